/*
 * Draws a window's controls into an SDL software surface at a possibly fractional scale,
 * repainting only the regions marked dirty. draw turns each dirty twip rectangle into pixels, lays
 * the window's background (a flattened cached picture or a plain fill), then draws the controls in
 * list order, each clipped to its containers and its own bounds, with drawControl choosing the
 * drawing by kind. Pictures, rendered text lines and flattened backgrounds are kept in
 * string-keyed maps of surfaces that the renderer owns and frees on destruction. A key with no
 * picture is cached as nullptr, so the bank is asked once per key. Lengths given in scale-1 pixels
 * pass through px, and edge thicknesses use unit_.
 */
#include "sdl/sdl_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "pictures/picture_bank.h"

namespace tornel::sdl {

using toolkit::Align;
using toolkit::Colour;
using toolkit::Control;
using toolkit::ControlKind;
using toolkit::kTwipsPerPixel;

namespace {

// Sizes below 1 are raised to 1, so a zero-sized box still yields a surface; blending is on so the
// result composites with its alpha. Returns nullptr when SDL cannot create the surface.
SDL_Surface* makeArgb(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, w), std::max(1, h), 32,
                                                    SDL_PIXELFORMAT_ARGB8888);
    if (s) SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
    return s;
}

SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{};
    // No overlap comes back as an all-zero rectangle, which is why callers test w and h for <= 0.
    if (!SDL_IntersectRect(&a, &b, &out)) return {0, 0, 0, 0};
    return out;
}

// Splits on '\n' and drops every '\r', so CRLF counts as one break. There is always at least one
// line: "a\r\nb\n" gives "a", "b", "", and empty text gives one empty line.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string cur;
    for (char ch : text) {
        if (ch == '\r') continue;
        if (ch == '\n') {
            lines.push_back(cur);
            cur.clear();
        } else {
            cur.push_back(ch);
        }
    }
    lines.push_back(cur);
    return lines;
}

}  // namespace

// unit_ is the scale rounded to a whole pixel, never below 1: scale 0.4 or 1.4 gives 1, 2.6 gives
// 3.
Renderer::Renderer(FontCache& fonts, double scale)
    : fonts_(fonts), scale_(scale), unit_(std::max(1, static_cast<int>(std::lround(scale)))) {}

// Rounds to the nearest pixel, halves away from zero: px(13) at scale 1.5 is 19.5, which becomes
// 20.
int Renderer::px(int pixelsAtScale1) const {
    return static_cast<int>(std::lround(pixelsAtScale1 * scale_));
}

// Entries can be nullptr (a missing picture, an empty text line), hence the checks.
Renderer::~Renderer() {
    for (auto& [k, s] : pictures_)
        if (s) SDL_FreeSurface(s);
    for (auto& [k, s] : texts_)
        if (s) SDL_FreeSurface(s);
    for (auto& [k, s] : backgrounds_)
        if (s) SDL_FreeSurface(s);
}

// Each edge is floored on its own and the size is the difference of edges, so rectangles that
// touch in twips also touch in pixels, without gaps or overlaps. At 15 twips a pixel and scale
// 1.5, left 100 gives 10 and right 250 gives 25, so the width is 15.
SDL_Rect Renderer::toPixels(const toolkit::Rect& r) const {
    auto px = [this](int t) {
        return static_cast<int>(std::floor(static_cast<double>(t) * scale_ / kTwipsPerPixel));
    };
    int l = px(r.left), t = px(r.top);
    return {l, t, px(r.right()) - l, px(r.bottom()) - t};
}

SDL_Surface* Renderer::picture(const toolkit::PictureRef& ref) {
    // A reference with no overlay is just its plain picture.
    if (ref.overlay <= 0) return picture(ref.key());
    std::string key = ref.key();
    auto it = pictures_.find(key);
    if (it != pictures_.end()) return it->second;
    // An image list's overlay: the second entry drawn over the first, once, then kept.
    SDL_Surface* out = nullptr;
    // Base and top go through the plain lookup, so each is also cached under its own key; the
    // combined surface is cached under ref.key(). When the base is missing, nullptr is cached for
    // the combination.
    SDL_Surface* base = picture(ref.base().key());
    SDL_Surface* top = picture(ref.top().key());
    if (base) {
        out = makeArgb(base->w, base->h);
        if (out) {
            // With blending off, the base's pixels, alpha included, are copied as they are instead
            // of being blended onto the fresh transparent surface. The next call puts back the
            // mode the plain lookup gave it: blend for surfaces with alpha, none for opaque ones.
            SDL_SetSurfaceBlendMode(base, SDL_BLENDMODE_NONE);
            SDL_BlitSurface(base, nullptr, out, nullptr);
            SDL_SetSurfaceBlendMode(base,
                                    base->format->Amask ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
            // The top picture is blended over the copy at the top-left corner, at its own size.
            if (top) SDL_BlitSurface(top, nullptr, out, nullptr);
        }
    }
    pictures_[key] = out;
    return out;
}

SDL_Surface* Renderer::picture(const std::string& key) {
    auto it = pictures_.find(key);
    if (it != pictures_.end()) return it->second;
    // The bank draws the picture at this scale; a bitmap with no width or height counts as
    // missing.
    assets::Bitmap bmp = assets::renderPicture(key, scale_);
    SDL_Surface* s = nullptr;
    if (bmp.width > 0 && bmp.height > 0) {
        bool opaque = true;
        // One pixel whose top (alpha) byte is not 0xff is enough to make the picture count as
        // translucent.
        for (std::uint32_t p : bmp.pixels)
            if ((p >> 24) != 0xff) {
                opaque = false;
                break;
            }
        // Opaque pictures are kept in the screen's own format and copied without blending,
        // which is what makes the reel animation cheap.
        s = SDL_CreateRGBSurfaceWithFormat(
            0, bmp.width, bmp.height, 32,
            opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888);
        if (s) {
            SDL_SetSurfaceBlendMode(s, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_LockSurface(s);
            // Copied row by row because the surface's pitch may exceed width * 4 bytes.
            for (int y = 0; y < bmp.height; ++y)
                std::memcpy(static_cast<char*>(s->pixels) + y * s->pitch,
                            bmp.pixels.data() + static_cast<std::size_t>(y) * bmp.width,
                            static_cast<std::size_t>(bmp.width) * 4);
            SDL_UnlockSurface(s);
        }
    } else {
        // The nullptr cached below means each missing key is listed here at most once.
        missing_.push_back(key);
    }
    pictures_[key] = s;
    return s;
}

// The fill is cut to the target's clip rectangle and does nothing when they do not meet. Surfaces
// that are not 32 bits per pixel fall back to SDL_FillRect.
void Renderer::fill(SDL_Surface* target, const SDL_Rect& r, Colour c) {
    // SDL's own fill streams past the cache and costs ~0.2 ms for one reel window; a plain
    // row fill keeps the reel animation's frames cheap.
    SDL_Rect area{};
    if (!SDL_IntersectRect(&r, &target->clip_rect, &area)) return;
    // SDL_MapRGB gives a fully opaque value on formats with alpha.
    Uint32 v = SDL_MapRGB(target->format, c.r, c.g, c.b);
    if (target->format->BytesPerPixel != 4) {
        SDL_FillRect(target, &area, v);
        return;
    }
    SDL_LockSurface(target);
    for (int y = area.y; y < area.y + area.h; ++y) {
        auto* row =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(target->pixels) + y * target->pitch);
        std::fill_n(row + area.x, area.w, v);
    }
    SDL_UnlockSurface(target);
}

// The font is opened at size factor 1 and the pixels are turned into twips, so the result does not
// depend on this renderer's scale. Width is the widest line, and empty lines add only height. With
// no font, a line is taken as 1.6 times the point size. Example: two lines, a line skip of 16 and
// 15 twips a pixel give a height of 480 twips.
toolkit::Size Renderer::measureText(const toolkit::Font& font, std::string_view text) {
    // Measured at scale 1, where a pixel is 15 twips.
    TTF_Font* f = fonts_.get(font, 1);
    auto lines = splitLines(std::string(text));
    int width = 0;
    for (const auto& l : lines) {
        int w = 0, h = 0;
        if (f && !l.empty() && TTF_SizeUTF8(f, l.c_str(), &w, &h) == 0) width = std::max(width, w);
    }
    int lineHeight = f ? TTF_FontLineSkip(f) : static_cast<int>(font.points * 1.6);
    return {width * kTwipsPerPixel, lineHeight * static_cast<int>(lines.size()) * kTwipsPerPixel};
}

SDL_Surface* Renderer::textSurface(const toolkit::Font& font, Colour colour,
                                   const std::string& line) {
    char key[128];
    // The key holds family, size to two decimals, bold and italic flags and colour, then the text
    // itself, so the same words in another style are kept apart.
    std::snprintf(key, sizeof key, "%s|%.2f|%d%d|%02x%02x%02x|", font.family.c_str(), font.points,
                  font.bold, font.italic, colour.r, colour.g, colour.b);
    std::string k = key + line;
    auto it = texts_.find(k);
    if (it != texts_.end()) return it->second;
    // Past 512 entries every cached text surface is freed and the cache starts over. A surface
    // returned earlier is therefore only good until the next call, and the callers here blit it
    // straight away.
    if (texts_.size() > 512) {
        for (auto& [kk, s] : texts_)
            if (s) SDL_FreeSurface(s);
        texts_.clear();
    }
    TTF_Font* f = fonts_.get(font, scale_);
    SDL_Surface* s = nullptr;
    // Empty lines and a missing font cache nullptr; drawText still moves down a line for them.
    if (f && !line.empty())
        s = TTF_RenderUTF8_Blended(f, line.c_str(), SDL_Color{colour.r, colour.g, colour.b, 255});
    texts_[k] = s;
    return s;
}

// Greedy wrapping of each paragraph at single spaces. A word is added while the joined line still
// measures within width, and a failed measurement counts as not fitting. A word wider than width
// alone starts a line and stays whole. An empty paragraph gives one empty line, so blank lines
// survive. Example: "ab cd" too wide as a whole gives "ab" and "cd".
std::vector<std::string> Renderer::wrap(TTF_Font* f, const std::string& text, int width) {
    std::vector<std::string> out;
    for (const std::string& para : splitLines(text)) {
        std::string line, word;
        auto fits = [&](const std::string& t) {
            int w = 0, h = 0;
            return TTF_SizeUTF8(f, t.c_str(), &w, &h) == 0 && w <= width;
        };
        std::size_t i = 0;
        // Going up to and including size() lets the last word, which has no space after it, be
        // handled: j becomes size() and i goes past the end.
        while (i <= para.size()) {
            std::size_t j = para.find(' ', i);
            if (j == std::string::npos) j = para.size();
            word = para.substr(i, j - i);
            std::string candidate = line.empty() ? word : line + " " + word;
            if (!line.empty() && !fits(candidate)) {
                out.push_back(line);
                line = word;
            } else {
                line = candidate;
            }
            i = j + 1;
        }
        out.push_back(line);
    }
    return out;
}

// Lines are a font line skip apart. Centring uses skip times the line count: a box 40 high with
// skip 16 and two lines starts 4 pixels down. Text taller than the box starts above it and is cut
// by the target's clip rectangle.
void Renderer::drawText(SDL_Surface* target, const toolkit::Font& font, Colour colour,
                        const std::string& text, const SDL_Rect& box, Align align,
                        bool centreVertically, bool wordWrap) {
    TTF_Font* f = fonts_.get(font, scale_);
    if (!f) return;
    auto lines = wordWrap ? wrap(f, text, box.w) : splitLines(text);
    int skip = TTF_FontLineSkip(f);
    int y = box.y;
    if (centreVertically) y += (box.h - skip * static_cast<int>(lines.size())) / 2;
    for (const auto& l : lines) {
        if (SDL_Surface* s = textSurface(font, colour, l)) {
            int x = box.x;
            // Integer halving: a 5-pixel spare width puts the text 2 pixels in.
            if (align == Align::Center) x += (box.w - s->w) / 2;
            if (align == Align::Right) x += box.w - s->w;
            SDL_Rect dst{x, y, s->w, s->h};
            SDL_BlitSurface(s, nullptr, target, &dst);
        }
        y += skip;
    }
}

// A three-tone edge, each line unit_ thick: a light top and left, a darker bottom and right, and a
// dark line just inside the bottom and right. Sunken swaps light and darker. Bottom and right are
// drawn last, so they own the corners.
void Renderer::drawBevel(SDL_Surface* target, const SDL_Rect& r, bool raised) {
    Colour light{255, 255, 255}, dark{105, 105, 105}, darker{40, 40, 40};
    if (!raised) std::swap(light, darker);
    int t = unit_;
    fill(target, {r.x, r.y, r.w, t}, light);
    fill(target, {r.x, r.y, t, r.h}, light);
    fill(target, {r.x, r.y + r.h - t, r.w, t}, darker);
    fill(target, {r.x + r.w - t, r.y, t, r.h}, darker);
    fill(target, {r.x + t, r.y + r.h - 2 * t, r.w - 2 * t, t}, dark);
    fill(target, {r.x + r.w - 2 * t, r.y + t, t, r.h - 2 * t}, dark);
}

void Renderer::drawFrame(SDL_Surface* target, const Control& c, const SDL_Rect& r) {
    TTF_Font* f = fonts_.get(c.font(), scale_);
    // The box starts half a line down, so the caption sits across its top edge; with no font,
    // px(6) is used.
    int half = f ? TTF_FontLineSkip(f) / 2 : px(6);
    SDL_Rect box{r.x, r.y + half, r.w, r.h - half};
    Colour etch{160, 160, 160}, hi{255, 255, 255};
    int t = unit_;
    // The grey lines run along the outer top and left and one unit inside the bottom and right,
    // and the white lines run outside those two. The edge looks etched, two units thick at the
    // bottom and right.
    fill(target, {box.x, box.y, box.w, t}, etch);
    fill(target, {box.x, box.y, t, box.h}, etch);
    fill(target, {box.x, box.y + box.h - 2 * t, box.w, t}, etch);
    fill(target, {box.x + box.w - 2 * t, box.y, t, box.h}, etch);
    fill(target, {box.x + t, box.y + box.h - t, box.w - t, t}, hi);
    fill(target, {box.x + box.w - t, box.y + t, t, box.h - t}, hi);
    if (!c.caption().empty()) {
        if (SDL_Surface* s = textSurface(c.font(), c.foreColour(), c.caption())) {
            // The gap starts px(8) from the left and is px(4) wider than the caption. Filling it
            // hides the top line behind the text; a transparent frame leaves the line showing
            // through.
            SDL_Rect gap{r.x + px(8), r.y, s->w + px(4), s->h};
            if (!c.transparent()) fill(target, gap, c.backColour());
            SDL_Rect dst{gap.x + px(2), r.y, s->w, s->h};
            SDL_BlitSurface(s, nullptr, target, &dst);
        }
    }
}

void Renderer::drawOption(SDL_Surface* target, const Control& c, const SDL_Rect& r) {
    // The circle is rebuilt on every call, d = px(13) pixels square.
    int d = px(13);
    SDL_Surface* dot = makeArgb(d, d);
    if (!dot) return;
    SDL_LockSurface(dot);
    double rad = d / 2.0;
    for (int y = 0; y < d; ++y)
        for (int x = 0; x < d; ++x) {
            double dist = std::hypot(x + 0.5 - rad, y + 0.5 - rad);
            // Coverage of a disc of the given radius at this pixel's centre: 1 well inside, 0
            // beyond half a pixel outside, linear between, which gives the anti-aliasing. The face
            // is scale_ smaller than the outer edge, so the ring is about scale_ pixels wide.
            auto cover = [&](double radius) { return std::clamp(radius - dist + 0.5, 0.0, 1.0); };
            double outer = cover(rad - 0.5), inner = cover(rad - 0.5 - scale_);
            double mark = c.value() ? cover(rad * 0.38) : 0.0;
            // Grey ring, white face, black dot.
            double v = 255.0 * inner * (1.0 - mark) + 110.0 * (outer - inner);
            auto a = static_cast<std::uint32_t>(std::clamp(outer, 0.0, 1.0) * 255.0);
            auto g =
                static_cast<std::uint32_t>(std::clamp(outer > 0 ? v / outer : 0.0, 0.0, 255.0));
            // pitch / 4 turns the byte pitch into a count of 32-bit pixels.
            static_cast<std::uint32_t*>(dot->pixels)[y * dot->pitch / 4 + x] =
                (a << 24) | (g << 16) | (g << 8) | g;
        }
    SDL_UnlockSurface(dot);
    SDL_Rect dst{r.x, r.y + (r.h - d) / 2, d, d};
    SDL_BlitSurface(dot, nullptr, target, &dst);
    SDL_FreeSurface(dot);
    // The caption starts px(4) past the circle and is centred vertically; a disabled button's
    // caption is grey.
    SDL_Rect text{r.x + d + px(4), r.y, r.w - d - px(4), r.h};
    drawText(target, c.font(), c.enabled() ? c.foreColour() : Colour{128, 128, 128}, c.caption(),
             text, Align::Left, true);
}

void Renderer::drawLine(SDL_Surface* target, const Control& c) {
    // An anti-aliased thick segment drawn through a small transparent surface.
    SDL_Rect box = toPixels(c.absoluteBounds());
    // Twips to pixels without flooring, so the end points keep their sub-pixel position inside the
    // box.
    double s = static_cast<double>(scale_) / kTwipsPerPixel;
    // End points are in the container's twips; bring them to the box's pixels.
    double offX = 0, offY = 0;
    // Every ancestor's left and top are added to get window twips, the same space absoluteBounds
    // uses.
    for (const Control* p = c.parent(); p; p = p->parent()) {
        offX += p->left();
        offY += p->top();
    }
    double x1 = (c.x1() + offX) * s - box.x, y1 = (c.y1() + offY) * s - box.y;
    double x2 = (c.x2() + offX) * s - box.x, y2 = (c.y2() + offY) * s - box.y;
    SDL_Surface* tmp = makeArgb(box.w, box.h);
    if (!tmp) return;
    SDL_LockSurface(tmp);
    double half = c.borderWidth() * scale_ / 2.0;
    double dx = x2 - x1, dy = y2 - y1, len2 = dx * dx + dy * dy;
    Colour col = c.foreColour();
    for (int y = 0; y < box.h; ++y) {
        auto* row =
            reinterpret_cast<std::uint32_t*>(static_cast<char*>(tmp->pixels) + y * tmp->pitch);
        for (int x = 0; x < box.w; ++x) {
            double px = x + 0.5, py = y + 0.5;
            // t is the pixel centre projected onto the segment, clamped to [0, 1], so the ends
            // come out round. A zero-length segment uses t = 0 and draws a dot of the border
            // width.
            double t =
                len2 > 0 ? std::clamp(((px - x1) * dx + (py - y1) * dy) / len2, 0.0, 1.0) : 0;
            double d = std::hypot(px - (x1 + t * dx), py - (y1 + t * dy));
            // Full alpha within half the border width of the segment, falling to none over one
            // pixel. Pixels outside the control's box are never drawn, so a thick line is cut at
            // its bounds.
            double a = std::clamp(half - d + 0.5, 0.0, 1.0);
            row[x] = a > 0 ? (static_cast<std::uint32_t>(a * 255) << 24) |
                                 (std::uint32_t{col.r} << 16) | (std::uint32_t{col.g} << 8) | col.b
                           : 0;
        }
    }
    SDL_UnlockSurface(tmp);
    SDL_Rect dst = box;
    SDL_BlitSurface(tmp, nullptr, target, &dst);
    SDL_FreeSurface(tmp);
}

void Renderer::drawControl(const Control& c, SDL_Surface* target, const SDL_Rect& clip) {
    // The clip is set here so that every fill and blit below stays inside it.
    SDL_SetClipRect(target, &clip);
    SDL_Rect r = toPixels(c.absoluteBounds());
    switch (c.kind()) {
        case ControlKind::Line:
            drawLine(target, c);
            return;
        case ControlKind::Image:
        case ControlKind::PictureBox: {
            // A PictureBox is filled only when it has no picture, so a picture with transparent
            // parts shows the window behind it; an Image is never filled.
            if (c.kind() == ControlKind::PictureBox && !c.transparent() && c.picture().empty())
                fill(target, r, c.backColour());
            if (!c.picture().empty())
                if (SDL_Surface* p = picture(c.picture())) {
                    // The picture is drawn at its own size from the top-left corner, not
                    // stretched; the clip cuts any overflow.
                    SDL_Rect dst{r.x, r.y, p->w, p->h};
                    SDL_BlitSurface(p, nullptr, target, &dst);
                }
            // A panel's caption, centred on it.
            if (!c.caption().empty() && c.kind() == ControlKind::PictureBox) {
                // Kept clear of the panel's frame and ornaments at the sides.
                int inset = r.w / 10;
                SDL_Rect inner{r.x + inset, r.y, r.w - 2 * inset, r.h};
                drawText(target, c.font(), c.foreColour(), c.caption(), inner, c.alignment(), true,
                         c.wordWrap());
            }
            return;
        }
        case ControlKind::Label: {
            if (!c.transparent()) fill(target, r, c.backColour());
            SDL_Rect text = r;
            if (c.bordered()) {
                drawBevel(target, r, false);
                // Two units clear the sunken bevel, whose bottom and right edges are two lines
                // thick.
                int inset = 2 * unit_;
                text = {r.x + inset, r.y + inset, r.w - 2 * inset, r.h - 2 * inset};
            }
            drawText(target, c.font(), c.enabled() ? c.foreColour() : Colour{128, 128, 128},
                     c.caption(), text, c.alignment(), false, c.wordWrap());
            return;
        }
        case ControlKind::Frame:
            if (!c.transparent()) fill(target, r, c.backColour());
            drawFrame(target, c, r);
            return;
        case ControlKind::CommandButton: {
            // A white back colour is drawn as light grey, so the button still stands out from a
            // white window.
            fill(target, r,
                 c.backColour() == Colour{255, 255, 255} ? Colour{225, 225, 225} : c.backColour());
            if (!c.picture().empty())
                if (SDL_Surface* p = picture(c.picture())) {
                    SDL_Rect dst{r.x + (r.w - p->w) / 2, r.y + (r.h - p->h) / 2, p->w, p->h};
                    SDL_BlitSurface(p, nullptr, target, &dst);
                }
            // The bevel is drawn after the picture, so the edge stays visible over a large
            // picture.
            drawBevel(target, r, true);
            if (c.borderWidth() > 1) {
                // The default button: a dark edge around the bevel.
                int t = unit_;
                Colour edge{0, 0, 0};
                // The black edge replaces the bevel's outer line on all four sides.
                fill(target, {r.x, r.y, r.w, t}, edge);
                fill(target, {r.x, r.y + r.h - t, r.w, t}, edge);
                fill(target, {r.x, r.y, t, r.h}, edge);
                fill(target, {r.x + r.w - t, r.y, t, r.h}, edge);
            }
            drawText(target, c.font(), c.enabled() ? c.foreColour() : Colour{128, 128, 128},
                     c.caption(), r, Align::Center, true);
            return;
        }
        case ControlKind::OptionButton:
            if (!c.transparent()) fill(target, r, c.backColour());
            drawOption(target, c, r);
            return;
        case ControlKind::TextBox: {
            fill(target, r, c.backColour());
            drawBevel(target, r, false);
            SDL_Rect inner{r.x + px(3), r.y, r.w - px(6), r.h};
            // A caption with a line break is drawn from the top inside the bevel. A single line
            // gets px(3) of padding at each side and is centred vertically.
            if (c.caption().find('\n') != std::string::npos) {
                // A box of several lines: line by line from the top, inside its sunken edge.
                int inset = 2 * unit_;
                SDL_Rect lines{r.x + inset, r.y + inset, r.w - 2 * inset, r.h - 2 * inset};
                drawText(target, c.font(), c.foreColour(), c.caption(), lines, Align::Left, false);
            } else {
                drawText(target, c.font(), c.foreColour(), c.caption(), inner, Align::Left, true);
            }
            // The caret goes one unit past the measured width of the whole caption and is as tall
            // as the font, or half the box with no font.
            if (c.window().focus() == &c) {
                // The caret after the text.
                TTF_Font* f = fonts_.get(c.font(), scale_);
                int w = 0, h = 0;
                if (f && !c.caption().empty()) TTF_SizeUTF8(f, c.caption().c_str(), &w, &h);
                int lh = f ? TTF_FontHeight(f) : r.h / 2;
                fill(target, {inner.x + w + unit_, r.y + (r.h - lh) / 2, unit_, lh}, {0, 0, 0});
            }
            return;
        }
    }
}

// Keyed by picture and back colour, so a new colour builds a new surface and the old one stays
// cached. A missing picture caches nullptr, and draw then fills with the plain colour. A window
// without a picture returns nullptr and caches nothing.
SDL_Surface* Renderer::background(const toolkit::Window& w) {
    if (w.picture().empty()) return nullptr;
    Colour c = w.backColour();
    char colour[16];
    std::snprintf(colour, sizeof colour, "#%02x%02x%02x", c.r, c.g, c.b);
    std::string key = w.picture().key() + colour;
    auto it = backgrounds_.find(key);
    if (it != backgrounds_.end()) return it->second;
    // The window's picture laid once over its back colour: every redraw then starts with a
    // plain copy instead of a blend.
    SDL_Surface* flat = nullptr;
    if (SDL_Surface* p = picture(w.picture().key())) {
        // The size is the client area in pixels; the picture is drawn at its own size from the
        // top-left corner, and the rest keeps the back colour.
        SDL_Rect size = toPixels({0, 0, w.clientWidth(), w.clientHeight()});
        flat = SDL_CreateRGBSurfaceWithFormat(0, size.w, size.h, 32, SDL_PIXELFORMAT_RGB888);
        if (flat) {
            fill(flat, {0, 0, size.w, size.h}, c);
            SDL_Rect dst{0, 0, p->w, p->h};
            SDL_BlitSurface(p, nullptr, flat, &dst);
            SDL_SetSurfaceBlendMode(flat, SDL_BLENDMODE_NONE);
        }
    }
    backgrounds_[key] = flat;
    return flat;
}

// Regions are handled in the order given, and a dirty rectangle off the surface is skipped. The
// regions that were drawn are returned in pixels.
std::vector<SDL_Rect> Renderer::draw(const toolkit::Window& w, SDL_Surface* target,
                                     const std::vector<toolkit::Rect>& dirty) {
    std::vector<SDL_Rect> done;
    SDL_Rect surfaceRect{0, 0, target->w, target->h};
    for (const toolkit::Rect& d : dirty) {
        SDL_Rect region = intersect(toPixels(d), surfaceRect);
        if (region.w <= 0 || region.h <= 0) continue;
        // With the clip on the region, blitting the whole background below only writes inside it.
        SDL_SetClipRect(target, &region);
        if (SDL_Surface* bg = background(w)) {
            SDL_Rect dst{0, 0, bg->w, bg->h};
            SDL_BlitSurface(bg, nullptr, target, &dst);
        } else {
            fill(target, region, w.backColour());
        }
        // Controls are drawn in list order, so a later one covers an earlier one.
        for (const Control* c : w.controls()) {
            if (!c->shown()) continue;
            // Children are clipped to their containers.
            SDL_Rect clip = region;
            // The loop stops once the clip is empty, as further ancestors cannot widen it.
            for (const Control* p = c->parent(); p && clip.w > 0; p = p->parent())
                clip = intersect(clip, toPixels(p->absoluteBounds()));
            if (c->kind() != ControlKind::Line)
                clip = intersect(clip, toPixels(c->absoluteBounds()));
            if (clip.w <= 0 || clip.h <= 0) continue;
            drawControl(*c, target, clip);
        }
        done.push_back(region);
    }
    // Removes the last clip, so later drawing on the target is not limited to it.
    SDL_SetClipRect(target, nullptr);
    return done;
}

}  // namespace tornel::sdl
