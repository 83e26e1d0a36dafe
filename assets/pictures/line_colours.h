// The colour of each payline (0xRRGGBB), as the line drawing paints it. The line
// markers are painted in the same colours; the payline drawing can read this table.
#pragma once

#include <array>
#include <cstdint>

namespace tornel::assets {

inline constexpr int kLineCount = 25;

// Index 0 is line 1. Lines 20 to 25 share the colour of line 4.
inline constexpr std::array<std::uint32_t, kLineCount> kLineColours = {
    0x00FFFF, 0x00FF00, 0xFFC0C0, 0xC000C0, 0x0000FF,  // 1-5
    0xC04000, 0xFF0000, 0xC0C0FF, 0x0000C0, 0xFFE0C0,  // 6-10
    0xFF00FF, 0x008080, 0xC0C000, 0xFFC0FF, 0x804040,  // 11-15
    0x800000, 0x00C0C0, 0xFF8000, 0xFFFF00, 0xC000C0,  // 16-20
    0xC000C0, 0xC000C0, 0xC000C0, 0xC000C0, 0xC000C0,  // 21-25
};

}  // namespace tornel::assets
