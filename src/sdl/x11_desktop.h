// What the game asks of an X11 desktop beyond SDL: X errors that are told rather than fatal,
// side windows marked as modal dialogs without minimise or maximise boxes, and the title in the
// older title property. Elsewhere (Wayland, offscreen) each call does nothing. Holds the count of
// X errors seen.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string_view>

namespace tornel::sdl {

// Replaces Xlib's default error handler, which ends the program, with one that writes the error
// to stderr and lets play go on. Call once SDL's video has started.
void installX11ErrorHandler();
// X errors written so far.
int x11ErrorsSeen();
// Waits for the X server to answer everything sent so far, so an error it brings is told by the
// handler above: SDL puts Xlib's fatal handler back as its video ends. Call before SDL quits.
void settleX11();

// Before the window is first shown: the desktop treats it as a modal dialog (state MODAL, only
// the move and close functions, a title with a close box and no other box).
void markModalDialog(SDL_Window* window);

// Waits until the X connection of `any` (a window of ours) has input or `timeoutMs` pass (none
// when negative). False when the window is not on X11: the caller waits through SDL then.
// SDL's own wait sends a wake-up message to our newest window through a second connection to
// the X server; a message box that closes at once can be gone by the time the server takes it,
// and the server answers with an X error. Waiting here, SDL sends nothing to our windows.
bool waitX11Input(SDL_Window* any, int timeoutMs);

// Whether the X server gives the keyboard to this window now (SDL learns of it a little later).
bool x11HasFocus(SDL_Window* window);

// The X window of an SDL window, 0 when it is not on X11.
std::uint64_t x11WindowOf(SDL_Window* window);

// On X11, rewrites the window's WM_NAME and WM_ICON_NAME in Latin-1. SDL stores them as the
// UTF-8 bytes under the STRING type, which a window manager that reads them shows garbled;
// _NET_WM_NAME keeps the UTF-8 title. Does nothing under any other video driver.
void fixX11TitleProperty(SDL_Window* window, std::string_view utf8);

}  // namespace tornel::sdl
