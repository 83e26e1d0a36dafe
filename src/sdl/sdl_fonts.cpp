/*
 * Opens TrueType fonts found through fontconfig and keeps them. get turns points into pixels and
 * looks in the cache by family, pixel size, bold and italic. Only on a miss does it ask resolve
 * for a file, which also says whether bold must be drawn. A failed lookup is kept as null too, so
 * it is not tried again.
 */
#include "sdl/sdl_fonts.h"

#include <fontconfig/fontconfig.h>

#include <cmath>

namespace tornel::sdl {

FontCache::~FontCache() {
    for (auto& [key, f] : open_)
        if (f) TTF_CloseFont(f);
}

std::string FontCache::resolve(const toolkit::Font& font, bool& synthesiseBold) {
    synthesiseBold = false;
    std::string path;
    FcPattern* pat = FcPatternCreate();
    FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(font.family.c_str()));
    FcPatternAddInteger(pat, FC_WEIGHT, font.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pat, FC_SLANT, font.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result;
    if (FcPattern* match = FcFontMatch(nullptr, pat, &result)) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
            path = reinterpret_cast<const char*>(file);
        int weight = 0;
        // A bold request that only a lighter face matches gets a drawn bold style instead.
        if (font.bold && FcPatternGetInteger(match, FC_WEIGHT, 0, &weight) == FcResultMatch &&
            weight < FC_WEIGHT_DEMIBOLD)
            synthesiseBold = true;
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
    return path;
}

TTF_Font* FontCache::get(const toolkit::Font& font, double scale) {
    // Points at 96 dots per inch, as the window system the game was made for.
    int px = std::max(1, static_cast<int>(std::lround(font.points * 96.0 / 72.0 * scale)));
    auto key = std::make_tuple(font.family, px, font.bold, font.italic);
    auto it = open_.find(key);
    if (it != open_.end()) return it->second;
    bool synthBold = false;
    std::string path = resolve(font, synthBold);
    TTF_Font* f = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), px);
    if (f && synthBold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
    if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    open_[key] = f;
    return f;
}

}  // namespace tornel::sdl
