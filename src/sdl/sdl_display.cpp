/*
 * Switches the main window into a fullscreen display mode of an exact size and back. change
 * accepts only an exact closest mode, then checks what the display reports and undoes the switch
 * if it differs; switched_ makes restore act only after a switch.
 */
#include "sdl/sdl_display.h"

namespace tornel::sdl {

toolkit::Size DisplayMode::screen() const {
    SDL_DisplayMode m{};
    if (SDL_GetCurrentDisplayMode(0, &m) != 0) return {0, 0};
    return {m.w, m.h};
}

bool DisplayMode::change(SDL_Window* window, int width, int height) {
    if (!window) return false;
    int display = SDL_GetWindowDisplayIndex(window);
    if (display < 0) display = 0;
    SDL_DisplayMode want{0, width, height, 0, nullptr}, closest{};
    if (!SDL_GetClosestDisplayMode(display, &want, &closest)) return false;
    // A nearer mode of another size is refused, not used.
    if (closest.w != width || closest.h != height) return false;
    if (SDL_SetWindowDisplayMode(window, &closest) != 0 ||
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN) != 0) {
        SDL_SetWindowFullscreen(window, 0);
        return false;
    }
    // Set before the check so the restore below leaves fullscreen.
    switched_ = true;
    // A bare X server or Wayland may accept the request and change nothing.
    SDL_DisplayMode now{};
    if (SDL_GetCurrentDisplayMode(display, &now) != 0 || now.w != width || now.h != height) {
        restore(window);
        return false;
    }
    return true;
}

bool DisplayMode::restore(SDL_Window* window) {
    if (!switched_ || !window) return true;
    // Leaving fullscreen gives the display back its desktop mode.
    bool ok = SDL_SetWindowFullscreen(window, 0) == 0;
    switched_ = !ok;
    return ok;
}

}  // namespace tornel::sdl
