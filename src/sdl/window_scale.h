#pragma once

#include "toolkit/geometry.h"

namespace tornel::sdl {

// The largest scale the game offers.
inline constexpr int kMaxScale = 4;
// Room left for the window's title bar and frame, which the usable area does not count.
inline constexpr int kFrameAllowance = 40;

// The scale to draw at: the one asked for when the window (its size at scale 1) fits the usable
// area of the display at that scale, else the largest that fits, never below 1. A scale of 0 asks
// for the largest that fits. An unknown usable area (0 x 0) keeps the scale asked for, 1 for 0.
int fittingScale(int asked, toolkit::Size usable, toolkit::Size window);

// The scale for the display the game opens on, with a note on stderr when the one asked for
// is lowered. SDL's video must be started.
int scaleForDisplay(int asked, toolkit::Size window);

}  // namespace tornel::sdl
