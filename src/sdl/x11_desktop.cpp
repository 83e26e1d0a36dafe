#include "sdl/x11_desktop.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <atomic>
#include <cstdio>
#include <vector>

#include "sdl/x11_title.h"

namespace tornel::sdl {

namespace {

std::atomic<int> errorsSeen{0};
Display* seenDisplay = nullptr;  // the game's connection, once a window of it was asked about

int reportX11Error(Display* display, XErrorEvent* e) {
    char text[256] = "";
    XGetErrorText(display, e->error_code, text, sizeof text);
    ++errorsSeen;
    std::fprintf(stderr,
                 "tornelslots: X error ignored: %s (request %d.%d, resource 0x%lx); play goes "
                 "on\n",
                 text, e->request_code, e->minor_code, e->resourceid);
    return 0;
}

struct X11Window {
    Display* display = nullptr;
    Window window = 0;
};

X11Window x11Of(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return {};
    seenDisplay = info.info.x11.display;
    return {info.info.x11.display, info.info.x11.window};
}

}  // namespace

void installX11ErrorHandler() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || SDL_strcmp(driver, "x11") != 0) return;
    // SDL swaps in a handler of its own around a few calls and puts this one back after.
    XSetErrorHandler(reportX11Error);
}

int x11ErrorsSeen() {
    return errorsSeen.load();
}

void settleX11() {
    if (seenDisplay) XSync(seenDisplay, False);
    seenDisplay = nullptr;
}

bool waitX11Input(SDL_Window* any, int timeoutMs) {
    X11Window x = x11Of(any);
    if (!x.display) return false;
    // XPending sends what is buffered and reads what has come; only an empty queue waits.
    if (XPending(x.display) > 0) return true;
    pollfd p{ConnectionNumber(x.display), POLLIN, 0};
    poll(&p, 1, timeoutMs);
    return true;
}

bool x11HasFocus(SDL_Window* window) {
    X11Window x = x11Of(window);
    if (!x.display) return false;
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(x.display, &focus, &revert);
    return focus == x.window;
}

std::uint64_t x11WindowOf(SDL_Window* window) {
    return x11Of(window).window;
}

void markModalDialog(SDL_Window* window) {
    X11Window x = x11Of(window);
    if (!x.display) return;
    // The window-manager state SDL set at creation, with MODAL added.
    Atom state = XInternAtom(x.display, "_NET_WM_STATE", False);
    Atom modal = XInternAtom(x.display, "_NET_WM_STATE_MODAL", False);
    std::vector<Atom> atoms{modal};
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(x.display, x.window, state, 0, 64, False, XA_ATOM, &type, &format,
                           &count, &after, &data) == Success &&
        data) {
        if (format == 32)
            for (unsigned long i = 0; i < count; ++i) {
                Atom a = reinterpret_cast<Atom*>(data)[i];
                if (a != modal) atoms.push_back(a);
            }
        XFree(data);
    }
    XChangeProperty(x.display, x.window, state, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(atoms.data()), static_cast<int>(atoms.size()));
    // Motif hints, which window managers read for the boxes of the title bar: move and close
    // only; border, title and window menu, no minimise or maximise box.
    constexpr long kFunctions = 1L << 0, kDecorations = 1L << 1;
    constexpr long kFuncMove = 1L << 2, kFuncClose = 1L << 5;
    constexpr long kDecorBorder = 1L << 1, kDecorTitle = 1L << 3, kDecorMenu = 1L << 4;
    long hints[5] = {kFunctions | kDecorations, kFuncMove | kFuncClose,
                     kDecorBorder | kDecorTitle | kDecorMenu, 0, 0};
    Atom motif = XInternAtom(x.display, "_MOTIF_WM_HINTS", False);
    XChangeProperty(x.display, x.window, motif, motif, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(hints), 5);
    XFlush(x.display);
}

void fixX11TitleProperty(SDL_Window* window, std::string_view utf8) {
    const X11Window x = x11Of(window);
    if (!x.display) return;
    const std::string latin1 = latin1Title(utf8);
    const auto* bytes = reinterpret_cast<const unsigned char*>(latin1.data());
    const int length = static_cast<int>(latin1.size());
    for (Atom property : {XA_WM_NAME, XA_WM_ICON_NAME})
        XChangeProperty(x.display, x.window, property, XA_STRING, 8, PropModeReplace, bytes,
                        length);
    XFlush(x.display);
}

}  // namespace tornel::sdl
