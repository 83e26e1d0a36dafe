/*
 * Plain value types of the window model: rectangles and sizes in twips, and colours as red, green
 * and blue bytes.
 */
#pragma once

#include <algorithm>

namespace tornel::toolkit {

// Twips per pixel at scale 1: the window model measures everything in twips.
inline constexpr int kTwipsPerPixel = 15;

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int right() const { return left + width; }
    int bottom() const { return top + height; }
    // A zero or negative width or height counts as empty, and an empty rectangle intersects
    // nothing.
    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(int x, int y) const {
        return x >= left && x < right() && y >= top && y < bottom();
    }
    bool intersects(const Rect& o) const {
        return !empty() && !o.empty() && left < o.right() && o.left < right() && top < o.bottom() &&
               o.top < bottom();
    }
    Rect unite(const Rect& o) const {
        // An empty side gives the other side back unchanged, so uniting with a default Rect
        // returns the other.
        if (empty()) return o;
        if (o.empty()) return *this;
        int l = std::min(left, o.left), t = std::min(top, o.top);
        return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
    }
    Rect intersect(const Rect& o) const {
        int l = std::max(left, o.left), t = std::max(top, o.top);
        int r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        // No overlap gives the default all-zero Rect: {0,0,10,10} with {10,0,5,5} gives r = l =
        // 10.
        if (r <= l || b <= t) return {};
        return {l, t, r - l, b - t};
    }
    bool operator==(const Rect&) const = default;
};

struct Size {
    int width = 0;
    int height = 0;
};

struct Colour {
    unsigned char r = 0, g = 0, b = 0;
    bool operator==(const Colour&) const = default;
    // From the RRGGBB hexadecimal form the game's tables use.
    static constexpr Colour rgb(unsigned v) {
        // Each cast keeps the low byte, so 0xFF8000 gives red 255, green 128 and blue 0.
        return {static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 8),
                static_cast<unsigned char>(v)};
    }
};

}  // namespace tornel::toolkit
