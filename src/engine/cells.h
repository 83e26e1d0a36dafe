// The fifteen visible cells (constants, no state): the rows of a reel and the number of each
// cell, by which the outcome names the cells a win lies in.
#pragma once

#include <array>

namespace tornel::engine {

enum Row { Top = 0, Middle = 1, Bottom = 2 };

// Cell numbers of the fifteen visible cells, [reel 1..5][row]: they run down reel 1, up reel 2,
// down reel 3, up reel 4 and down reel 5, as the overlays `flasher(1)` to `flasher(15)` lie.
inline constexpr std::array<std::array<int, 3>, 6> kCellNumber{{
    {0, 0, 0},
    {1, 2, 3},
    {6, 5, 4},
    {7, 8, 9},
    {12, 11, 10},
    {13, 14, 15},
}};

}  // namespace tornel::engine
