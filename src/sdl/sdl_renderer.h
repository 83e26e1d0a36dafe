#pragma once

#include <SDL.h>

#include <list>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "sdl/sdl_fonts.h"
#include "toolkit/window.h"

namespace tornel::sdl {

// Draws the window model into a software surface at the scale in use (fractional for a window
// fitted to a screen), only inside the regions
// that changed. Pictures come from the picture bank, drawn at that scale and kept.
class Renderer {
public:
    Renderer(FontCache& fonts, double scale);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    double scale() const { return scale_; }
    // Draws the parts of `w` inside `dirty` (window twips) and returns them in pixels.
    std::vector<SDL_Rect> draw(const toolkit::Window& w, SDL_Surface* target,
                               const std::vector<toolkit::Rect>& dirty);
    toolkit::Size measureText(const toolkit::Font& font, std::string_view text);
    // The picture of a name at this scale; nullptr when the bank has none.
    SDL_Surface* picture(const std::string& key);
    SDL_Surface* picture(const toolkit::PictureRef& ref);
    SDL_Rect toPixels(const toolkit::Rect& r) const;
    // Pictures that were asked for and are missing from the bank.
    const std::vector<std::string>& missingPictures() const { return missing_; }

private:
    void drawControl(const toolkit::Control& c, SDL_Surface* target, const SDL_Rect& clip);
    void drawText(SDL_Surface* target, const toolkit::Font& font, toolkit::Colour colour,
                  const std::string& text, const SDL_Rect& box, toolkit::Align align,
                  bool centreVertically, bool wordWrap = false);
    std::vector<std::string> wrap(TTF_Font* f, const std::string& text, int width);
    SDL_Surface* textSurface(const toolkit::Font& font, toolkit::Colour colour,
                             const std::string& line);
    void drawLine(SDL_Surface* target, const toolkit::Control& c);
    void drawBevel(SDL_Surface* target, const SDL_Rect& r, bool raised);
    void drawFrame(SDL_Surface* target, const toolkit::Control& c, const SDL_Rect& r);
    void drawOption(SDL_Surface* target, const toolkit::Control& c, const SDL_Rect& r);
    SDL_Surface* background(const toolkit::Window& w);
    void fill(SDL_Surface* target, const SDL_Rect& r, toolkit::Colour c);

    // A length in pixels at scale 1 brought to this scale.
    int px(int pixelsAtScale1) const;

    FontCache& fonts_;
    double scale_;
    int unit_;  // a line's width: a whole pixel or more
    std::unordered_map<std::string, SDL_Surface*> pictures_;
    std::vector<std::string> missing_;
    std::map<std::string, SDL_Surface*> texts_;
    std::unordered_map<std::string, SDL_Surface*> backgrounds_;
};

}  // namespace tornel::sdl
