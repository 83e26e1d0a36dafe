#include "sdl/x11_title.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <cstdint>

namespace tornel::sdl {

std::string latin1Title(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        int extra = lead < 0x80             ? 0
                    : (lead & 0xE0) == 0xC0 ? 1
                    : (lead & 0xF0) == 0xE0 ? 2
                    : (lead & 0xF8) == 0xF0 ? 3
                                            : -1;
        std::uint32_t code = extra <= 0 ? lead : lead & (0x3Fu >> extra);
        bool wellFormed = extra >= 0 && i + static_cast<std::size_t>(extra) < utf8.size();
        for (int k = 1; wellFormed && k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) wellFormed = false;
            code = code << 6 | (next & 0x3F);
        }
        // An overlong form (C0 and C1 leads) is not well-formed either.
        if (extra == 1 && code < 0x80) wellFormed = false;
        if (!wellFormed) {
            out += '?';
            ++i;
            continue;
        }
        out += code <= 0xFF ? static_cast<char>(code) : '?';
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

void fixX11TitleProperty(SDL_Window* window, std::string_view utf8) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    const std::string latin1 = latin1Title(utf8);
    Display* display = info.info.x11.display;
    const auto* bytes = reinterpret_cast<const unsigned char*>(latin1.data());
    const int length = static_cast<int>(latin1.size());
    for (Atom property : {XA_WM_NAME, XA_WM_ICON_NAME})
        XChangeProperty(display, info.info.x11.window, property, XA_STRING, 8, PropModeReplace,
                        bytes, length);
    XFlush(display);
#else
    (void)window;
    (void)utf8;
#endif
}

}  // namespace tornel::sdl
