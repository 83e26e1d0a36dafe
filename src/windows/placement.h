// Where the side windows appear (plain functions on the window model).
#pragma once

#include "toolkit/ui.h"

namespace tornel::windows {

// Moves a window to a place in twips from the top-left corner of the game window's client area,
// so it opens over the game wherever the game stands. A window that would leave the screen is
// brought back onto it.
void placeongame(toolkit::Ui& ui, const toolkit::Window& game, toolkit::Window& w, int left,
                 int top);
// Centres a window on the game window, halving the differences in whole twips.
void centreongame(toolkit::Ui& ui, const toolkit::Window& game, toolkit::Window& w);

}  // namespace tornel::windows
