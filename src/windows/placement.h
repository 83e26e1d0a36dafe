// Where the side windows appear (a plain function on the window model).
#pragma once

#include "toolkit/ui.h"

namespace tornel::windows {

// Moves a window to the middle of the screen, halving the differences in whole twips.
void centreonscreen(toolkit::Ui& ui, toolkit::Window& w);

}  // namespace tornel::windows
