#pragma once

#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>

#include "toolkit/font.h"

namespace tornel::sdl {

// Fonts by the names the game uses, resolved through fontconfig ("Arial" finds its
// metric-compatible Liberation Sans, "Comic Sans MS" finds Comic Neue), opened at pixel size for
// the scale in use and kept for the program's life.
class FontCache {
public:
    FontCache() = default;
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // nullptr when no font at all can be found; text then is not drawn.
    TTF_Font* get(const toolkit::Font& font, double scale);

private:
    std::string resolve(const toolkit::Font& font, bool& synthesiseBold);
    std::map<std::tuple<std::string, int, bool, bool>, TTF_Font*> open_;
};

}  // namespace tornel::sdl
