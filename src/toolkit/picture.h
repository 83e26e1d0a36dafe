#pragma once

#include <string>

namespace tornel::toolkit {

// A picture held by a control: either a named picture of the bank or entry `index` (from 1) of
// an image list. An empty reference is no picture.
struct PictureRef {
    std::string name;  // picture name, or the image list's name when index > 0
    int index = 0;

    bool empty() const { return name.empty(); }
    // The name under which the picture bank draws it: "tornel", "ImageList1:12".
    std::string key() const { return index > 0 ? name + ":" + std::to_string(index) : name; }
    bool operator==(const PictureRef&) const = default;
};

// An image list of the window toolkit: pictures indexed from 1.
struct ImageList {
    std::string name;
    int count = 0;
    PictureRef operator[](int i) const { return {name, i}; }
};

}  // namespace tornel::toolkit
