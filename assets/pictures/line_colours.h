// The colour of each payline (0xRRGGBB), taken from the line drawing's table, so the line
// markers are painted in the colours the lines are drawn in.
#pragma once

#include <array>
#include <cstdint>

#include "layout/line_shapes.h"

namespace tornel::assets {

inline constexpr int kLineCount = 25;

// Index 0 is line 1.
inline constexpr std::array<std::uint32_t, kLineCount> kLineColours = [] {
    std::array<std::uint32_t, kLineCount> colours{};
    for (int line = 1; line <= kLineCount; ++line)
        colours[line - 1] = layout::kLineShapes[line].colour;
    return colours;
}();

}  // namespace tornel::assets
