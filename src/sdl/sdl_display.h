#pragma once

#include <SDL.h>

#include "toolkit/geometry.h"

namespace tornel::sdl {

// The display mode of the running program. A switch is checked against what the display really
// did; where it did not switch, everything is put back and nothing has changed.
class DisplayMode {
public:
    ~DisplayMode() = default;
    toolkit::Size screen() const;
    bool change(SDL_Window* window, int width, int height);
    bool restore(SDL_Window* window);
    bool switched() const { return switched_; }

private:
    bool switched_ = false;
};

}  // namespace tornel::sdl
