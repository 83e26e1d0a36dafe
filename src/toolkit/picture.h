#pragma once

#include <string>
#include <vector>

namespace tornel::toolkit {

// A picture held by a control: either a named picture of the bank or entry `index` (from 1) of
// an image list, optionally with entry `overlay` of the same list drawn over it (its transparent
// parts letting the first show through). An empty reference is no picture.
struct PictureRef {
    std::string name;  // picture name, or the image list's name when index > 0
    int index = 0;
    int overlay = 0;

    bool empty() const { return name.empty(); }
    // The name under which the picture bank draws it: "tornel", "ImageList1:12"; an overlaid
    // pair is "imagelistcards:1+12".
    std::string key() const {
        if (index <= 0) return name;
        std::string k = name + ":" + std::to_string(index);
        return overlay > 0 ? k + "+" + std::to_string(overlay) : k;
    }
    // The picture drawn first, without the overlay.
    PictureRef base() const { return {name, index, 0}; }
    PictureRef top() const { return {name, overlay, 0}; }
    // The pictures of the bank it draws: itself, or the entry and its overlay. An image list's
    // own name is no picture.
    std::vector<PictureRef> parts() const {
        if (empty()) return {};
        if (overlay > 0) return {base(), top()};
        return {*this};
    }
    bool operator==(const PictureRef&) const = default;
};

// An image list of the window toolkit: pictures indexed from 1.
struct ImageList {
    std::string name;
    int count = 0;
    PictureRef operator[](int i) const { return {name, i}; }
    // Entry i with entry j drawn over it.
    PictureRef overlay(int i, int j) const { return {name, i, j}; }
};

}  // namespace tornel::toolkit
