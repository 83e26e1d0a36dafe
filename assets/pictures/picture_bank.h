// The game's picture bank: every picture the windows name, drawn in code at the
// scale in use so that nothing is ever a stretched bitmap.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tornel::assets {
// 0xAARRGGBB, straight (not premultiplied) alpha, row-major, width*height entries.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};
struct PictureInfo {
    std::string name;
    int widthTwips;
    int heightTwips;
    std::string family;  // the group of pictures it belongs to, for review
};
const std::vector<PictureInfo>& pictureCatalogue();     // every picture the bank can draw
const PictureInfo* findPicture(std::string_view name);  // nullptr when unknown
// Pixel size = round(twips * scale / 15). Empty bitmap for an unknown name or scale outside 1..4.
// Safe to call from several threads at once.
Bitmap renderPicture(std::string_view name, int scale);
// The same at any scale from 0.5 to 8, fractional ones included (a window fitted to a screen).
Bitmap renderPicture(std::string_view name, double scale);
// The bank keeps the symbol cells it has rendered, so that the reel strips are composed by
// copying them; this forgets them (benchmarks measure a cold start with it).
void clearPictureCache();
}  // namespace tornel::assets
