/*
 * Picks the whole-number drawing scale for a window so that it fits on the first display's usable
 * area, and reports on stderr when a requested scale had to be lowered.
 */
#include "sdl/window_scale.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>

namespace tornel::sdl {

// With any size unknown, the asked scale is kept, raised to at least 1. Otherwise the largest
// scale fitting both ways, with kFrameAllowance taken off the height, is clamped to 1..kMaxScale;
// asked 0 means that largest scale. A 640-wide window on a 1920-wide area allows 3 across; asking
// 5 when 2 fits gives 2.
int fittingScale(int asked, toolkit::Size usable, toolkit::Size window) {
    if (usable.width <= 0 || usable.height <= 0 || window.width <= 0 || window.height <= 0)
        return std::max(asked, 1);
    const int wide = usable.width / window.width;
    const int tall = (usable.height - kFrameAllowance) / window.height;
    const int largest = std::clamp(std::min(wide, tall), 1, kMaxScale);
    return asked == 0 ? largest : std::min(asked, largest);
}

int scaleForDisplay(int asked, toolkit::Size window) {
    SDL_Rect area{};
    toolkit::Size usable{};
    // If the usable bounds cannot be read, usable stays zero and the asked scale is kept.
    if (SDL_GetDisplayUsableBounds(0, &area) == 0) usable = {area.w, area.h};
    const int scale = fittingScale(asked, usable, window);
    if (asked > scale)
        std::fprintf(stderr,
                     "tornelslots: at --scale %d the window (%d x %d) is larger than the screen's "
                     "usable area (%d x %d); drawing it at --scale %d\n",
                     asked, window.width * asked, window.height * asked, usable.width,
                     usable.height, scale);
    return scale;
}

}  // namespace tornel::sdl
