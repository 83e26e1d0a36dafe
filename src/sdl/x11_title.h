// The window title as the X server's older title property holds it.
#pragma once

#include <string>
#include <string_view>

struct SDL_Window;

namespace tornel::sdl {

// `utf8` as Latin-1, the encoding of a STRING property: each character beyond Latin-1, and
// each byte that is not part of well-formed UTF-8, becomes '?'.
std::string latin1Title(std::string_view utf8);

// On X11, rewrites the window's WM_NAME and WM_ICON_NAME in Latin-1. SDL stores them as the
// UTF-8 bytes under the STRING type, which a window manager that reads them shows garbled;
// _NET_WM_NAME keeps the UTF-8 title. Does nothing under any other video driver.
void fixX11TitleProperty(SDL_Window* window, std::string_view utf8);

}  // namespace tornel::sdl
