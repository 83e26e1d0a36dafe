/*
 * Supplies the shared drawing vocabulary for the picture bank: colour arithmetic on plain RGB
 * triples, gradient sources, path builders and composite pieces such as frames, glass windows,
 * buttons, lights and lettering. The functions share one piece of state, the cairo context, and
 * mostly follow one order: build a path, set a source, then fill or stroke. Path builders like
 * roundedRect, star and ellipse only append to the current path, so several shapes can be combined
 * before one fill. Composite pieces wrap their work in cairo_save/cairo_restore so that source,
 * clip, fill rule and line width return to the caller's settings.
 */
#include "pictures/paint_kit.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace tornel::assets::paint {

// Straight per-channel interpolation with no clamping, so t outside 0..1 extrapolates; a.r = 0.2,
// b.r = 1.0, t = 0.5 gives 0.6.
Rgb mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
// Each channel moves the fraction t of the way to 1, so lighter with t = 0.4 turns 0.5 into 0.7.
Rgb lighter(Rgb c, double t) {
    return mix(c, {1, 1, 1}, t);
}
Rgb darker(Rgb c, double t) {
    return mix(c, {0, 0, 0}, t);
}
// The weights sum to 1, so white gives 1.0 and black 0.0; green counts most.
double luminance(Rgb c) {
    return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
}

void prepareContext(cairo_t* cr) {
    cairo_font_options_t* fonts = cairo_font_options_create();
    cairo_font_options_set_hint_style(fonts, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(fonts, CAIRO_HINT_METRICS_OFF);
    // Grey antialiasing keeps glyph edges free of coloured subpixel fringes.
    cairo_font_options_set_antialias(fonts, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, fonts);
    cairo_font_options_destroy(fonts);
}

void setColour(cairo_t* cr, Rgb c, double alpha) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

namespace {
void addStops(cairo_pattern_t* pattern, std::initializer_list<Stop> stops) {
    for (const auto& s : stops) {
        cairo_pattern_add_color_stop_rgba(pattern, s.offset, s.colour.r, s.colour.g, s.colour.b,
                                          s.alpha);
    }
}
// The context takes its own reference to the pattern on cairo_set_source, so dropping this
// function's reference leaves the gradient alive for as long as it is the source.
void useAndRelease(cairo_t* cr, cairo_pattern_t* pattern) {
    cairo_set_source(cr, pattern);
    cairo_pattern_destroy(pattern);
}
}  // namespace

void setLinear(cairo_t* cr, double x0, double y0, double x1, double y1,
               std::initializer_list<Stop> stops) {
    cairo_pattern_t* pattern = cairo_pattern_create_linear(x0, y0, x1, y1);
    addStops(pattern, stops);
    useAndRelease(cr, pattern);
}

void setRadial(cairo_t* cr, double cx0, double cy0, double r0, double cx1, double cy1, double r1,
               std::initializer_list<Stop> stops) {
    cairo_pattern_t* pattern = cairo_pattern_create_radial(cx0, cy0, r0, cx1, cy1, r1);
    addStops(pattern, stops);
    useAndRelease(cr, pattern);
}

// Bright, dark, then bright again gives a second highlight at 0.8, like light reflected twice off
// a curved band.
void setGold(cairo_t* cr, double x0, double y0, double x1, double y1) {
    using namespace palette;
    setLinear(cr, x0, y0, x1, y1,
              {{0.0, goldPale},
               {0.22, goldLight},
               {0.48, goldDeep},
               {0.62, gold},
               {0.8, goldLight},
               {1.0, goldDeep}});
}

// The darkest band sits just past the middle, with light at both ends.
void setChrome(cairo_t* cr, double x0, double y0, double x1, double y1) {
    using namespace palette;
    setLinear(cr, x0, y0, x1, y1,
              {{0.0, chromeLight},
               {0.3, chrome},
               {0.5, chromeDark},
               {0.56, chromeDeep},
               {0.75, chrome},
               {1.0, chromeLight}});
}

void setCabinet(cairo_t* cr, double x0, double y0, double x1, double y1) {
    using namespace palette;
    setLinear(cr, x0, y0, x1, y1, {{0.0, cabinetViolet}, {0.5, cabinetPurple}, {1.0, cabinetDeep}});
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // r is clamped to half the shorter side and to zero or more; w = 40, h = 10, r = 8 becomes r =
    // 5, so the short ends turn into semicircles.
    r = std::max(0.0, std::min({r, w / 2, h / 2}));
    // Starting a new sub-path keeps the first arc from being joined to an earlier shape, so
    // several rectangles can share one path, as bevelFrame needs.
    cairo_new_sub_path(cr);
    // cairo_arc joins each arc to the previous one with a straight line, and those lines are the
    // rectangle's sides; the corners run clockwise on screen from the top right.
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void roundedPolygon(cairo_t* cr, std::initializer_list<Point> corners, double r) {
    // Copied into a vector for indexed access to each corner's neighbours, wrapping at both ends.
    const std::vector<Point> pts(corners);
    const std::size_t n = pts.size();
    cairo_new_sub_path(cr);
    for (std::size_t i = 0; i < n; ++i) {
        const Point& p = pts[i];
        // Adding n before the modulo keeps the unsigned index from wrapping below zero when i is
        // 0.
        const Point& prev = pts[(i + n - 1) % n];
        const Point& next = pts[(i + 1) % n];
        // Unit vectors along both edges from the corner; the arc's centre lies on their
        // bisector, where a circle of radius r touches both edges.
        const double lu = std::hypot(prev.x - p.x, prev.y - p.y);
        const double lv = std::hypot(next.x - p.x, next.y - p.y);
        const double ux = (prev.x - p.x) / lu, uy = (prev.y - p.y) / lu;
        const double vx = (next.x - p.x) / lv, vy = (next.y - p.y) / lv;
        // The clamp keeps rounding from pushing the dot product just outside acos's domain.
        const double angle = std::acos(std::clamp(ux * vx + uy * vy, -1.0, 1.0));
        // Distance from the corner to each tangent point; for a square corner (angle π/2) it is r
        // / tan(π/4) = r, and the centre lies r√2 along the bisector, at (r, r) from the corner.
        const double along = r / std::tan(angle / 2);
        // The sum of two unit vectors points along the bisector of the angle between them.
        const double bx = ux + vx, by = uy + vy, lb = std::hypot(bx, by);
        const double centre = r / std::sin(angle / 2);
        const double ox = p.x + bx / lb * centre, oy = p.y + by / lb * centre;
        const double a0 = std::atan2(p.y + uy * along - oy, p.x + ux * along - ox);
        double a1 = std::atan2(p.y + vy * along - oy, p.x + vx * along - ox);
        // cairo_arc sweeps towards increasing angles, clockwise on screen, matching the corner
        // order; adding 2π keeps the sweep positive when atan2 wraps around ±π.
        if (a1 < a0) a1 += 2 * M_PI;
        cairo_arc(cr, ox, oy, r, a0, a1);
    }
    cairo_close_path(cr);
}

void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
          double rotation) {
    cairo_new_sub_path(cr);
    // 2 × points vertices alternate outer and inner radius, π / points apart, starting straight
    // up; points = 4 gives 8 vertices 45° apart.
    for (int i = 0; i < points * 2; ++i) {
        const double a = rotation - M_PI / 2 + i * M_PI / points;
        const double r = (i % 2 == 0) ? outer : inner;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

// The unit circle is drawn under a scale of rx by ry; the path is stored in device space, so it
// keeps its elliptical shape after the restore resets the matrix.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void sunburstPath(cairo_t* cr, double cx, double cy, double r, int rays, double turn) {
    // Rays are spaced 2π / rays apart, so the default wedge π / rays is half the spacing; 12 rays
    // give 30° spacing and 15° wedges.
    sunburstPath(cr, cx, cy, r, rays, turn, M_PI / rays);
}

void sunburstPath(cairo_t* cr, double cx, double cy, double r, int rays, double turn,
                  double wedge) {
    for (int i = 0; i < rays; ++i) {
        const double a = turn + i * 2 * M_PI / rays;
        // Each wedge is a closed sub-path of its own running from the centre out to the arc.
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, r, a, a + wedge);
        cairo_close_path(cr);
    }
}

void bevelFrame(cairo_t* cr, double x, double y, double w, double h, double r, double width,
                bool gold) {
    cairo_save(cr);
    // Even-odd filling of the two nested rectangles leaves only the ring between them; the inner
    // radius shrinks by width so the corners stay concentric.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    roundedRect(cr, x, y, w, h, r);
    roundedRect(cr, x + width, y + width, w - 2 * width, h - 2 * width, std::max(0.0, r - width));
    if (gold) {
        // The gradient runs over a quarter of the width and the full height, so its bands lie
        // slanted across the frame.
        setGold(cr, x, y, x + w * 0.25, y + h);
    } else {
        setChrome(cr, x, y, x + w * 0.2, y + h);
    }
    cairo_fill(cr);
    // Light catches the outer edge, the inner edge falls into shadow.
    const double line = std::max(width * 0.12, 0.5);
    cairo_set_line_width(cr, line);
    // Inset by one line width so that the highlight sits inside the outer edge rather than
    // straddling it.
    roundedRect(cr, x + line, y + line, w - 2 * line, h - 2 * line, r);
    setColour(cr, {1, 1, 1}, 0.55);
    cairo_stroke(cr);
    roundedRect(cr, x + width, y + width, w - 2 * width, h - 2 * width, std::max(0.0, r - width));
    setColour(cr, gold ? palette::goldDark : palette::chromeDeep, 0.9);
    cairo_stroke(cr);
    roundedRect(cr, x, y, w, h, r);
    setColour(cr, palette::night, 0.8);
    cairo_stroke(cr);
    // Restores the fill rule, line width and source for the caller.
    cairo_restore(cr);
}

void glassWindow(cairo_t* cr, double x, double y, double w, double h, double r) {
    using namespace palette;
    cairo_save(cr);
    roundedRect(cr, x, y, w, h, r);
    setLinear(cr, 0, y, 0, y + h, {{0.0, glassTop}, {0.65, glassBottom}, {1.0, hex(0x1E2348)}});
    // The fill keeps the path so that it can become the clip; the later paints then stay inside
    // the window.
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    // Inner shadow along the top and left edges: the window is sunk into the panel.
    const double depth = std::min(w, h) * 0.16;
    // Past `depth` the gradient holds its last, transparent stop, so the rest of the window is
    // untouched.
    setLinear(cr, 0, y, 0, y + depth, {{0.0, {0, 0, 0}, 0.85}, {1.0, {0, 0, 0}, 0.0}});
    cairo_paint(cr);
    setLinear(cr, x, 0, x + depth, 0, {{0.0, {0, 0, 0}, 0.5}, {1.0, {0, 0, 0}, 0.0}});
    cairo_paint(cr);
    // A faint slanted reflection on the glass.
    cairo_new_path(cr);
    cairo_move_to(cr, x + w * 0.08, y);
    cairo_line_to(cr, x + w * 0.30, y);
    cairo_line_to(cr, x + w * 0.22, y + h);
    cairo_line_to(cr, x + w * 0.0, y + h);
    cairo_close_path(cr);
    setLinear(cr, 0, y, 0, y + h, {{0.0, {1, 1, 1}, 0.045}, {1.0, {1, 1, 1}, 0.0}});
    cairo_fill(cr);
    // Dropping the clip here lets the rim be stroked outside the window.
    cairo_restore(cr);
    // The rim: dark above, lit below, as a hollow catches the light.
    cairo_save(cr);
    const double line = std::max(std::min(w, h) * 0.035, 0.5);
    cairo_set_line_width(cr, line);
    // The rectangle grows by half a line width so that the stroke's inner edge meets the window
    // edge and the rim lies wholly outside it; the radius grows by the same amount to stay
    // concentric.
    roundedRect(cr, x - line / 2, y - line / 2, w + line, h + line, r + line / 2);
    setLinear(cr, 0, y, 0, y + h,
              {{0.0, {0, 0, 0}, 0.9}, {0.5, chromeDark, 0.9}, {1.0, chromeLight, 0.9}});
    cairo_stroke(cr);
    cairo_restore(cr);
}

void brushedFinish(cairo_t* cr, double w, double h, double alpha) {
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_clip(cr);
    // Strokes run at 45° from (x, h) up to (x + h, 0), 120 units apart; starting at −h makes the
    // first strokes cover the bottom-left corner.
    for (double x = -h; x < w; x += 120) {
        cairo_move_to(cr, x, h);
        cairo_line_to(cr, x + h, 0);
    }
    cairo_set_line_width(cr, 12);
    setColour(cr, {1, 1, 1}, alpha);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void strokeWhiteSign(cairo_t* cr, double width, double edgeWidth, Rgb edge, double edgeAlpha) {
    cairo_set_line_width(cr, edgeWidth);
    setColour(cr, edge, edgeAlpha);
    // The wider edge goes down first and the narrower white stroke on top, so the edge shows only
    // by the amount edgeWidth exceeds width.
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, width);
    setColour(cr, {1, 1, 1});
    cairo_stroke(cr);
}

void buttonFace(cairo_t* cr, double x, double y, double w, double h, Rgb colour, bool pressed) {
    // Proportions come from the shorter side; a 100 × 60 button has unit 60 and corner radius
    // 12.6.
    const double unit = std::min(w, h), r = unit * 0.21;
    cairo_save(cr);
    // Clears any leftover path so that pathShadow copies only this rectangle.
    cairo_new_path(cr);
    roundedRect(cr, x, y, w, h, r);
    // pathShadow keeps the path, so the fill below still has the rectangle.
    if (!pressed) pathShadow(cr, unit * 0.02, unit * 0.04, 0.55);
    if (pressed) {
        setLinear(
            cr, 0, y, 0, y + h,
            {{0.0, darker(colour, 0.2)}, {0.5, darker(colour, 0.35)}, {1.0, darker(colour, 0.6)}});
    } else {
        setLinear(cr, 0, y, 0, y + h,
                  {{0.0, lighter(colour, 0.4)}, {0.5, colour}, {1.0, darker(colour, 0.45)}});
    }
    cairo_fill(cr);
    if (pressed) {
        // Pushed in: the face lies in the shadow of the rim.
        cairo_save(cr);
        roundedRect(cr, x, y, w, h, r);
        cairo_clip(cr);
        cairo_rectangle(cr, x, y, w, h);
        // A dark band fades out over the top 30% of the face, clipped to the rounded shape.
        setLinear(cr, 0, y, 0, y + h * 0.3, {{0.0, {0, 0, 0}, 0.55}, {1.0, {0, 0, 0}, 0.0}});
        cairo_fill(cr);
        cairo_restore(cr);
    } else {
        gloss(cr, x, y, w, h, r, 0.45);
    }
    // The rim is 5.8% of the shorter side wide, 3.48 units on a 60-unit button.
    bevelFrame(cr, x, y, w, h, r, unit * 0.058, true);
    if (pressed) {
        // The final dark overlay dims face and rim together.
        roundedRect(cr, x, y, w, h, r);
        setColour(cr, {0, 0, 0}, 0.28);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void pathShadow(cairo_t* cr, double dx, double dy, double alpha) {
    // The path is copied so that it can be redrawn at each offset and then handed back unchanged.
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_save(cr);
    // Three offset layers give a soft edge without a blur pass.
    for (int i = 1; i <= 3; ++i) {
        cairo_new_path(cr);
        cairo_save(cr);
        // The translation applies while the path is appended, so the shifted copy keeps its offset
        // after the restore.
        cairo_translate(cr, dx * i / 3.0, dy * i / 3.0);
        cairo_append_path(cr, path);
        cairo_restore(cr);
        // Where all three layers overlap the shadow reaches 1 − (1 − alpha/2.2)³; alpha 0.55 gives
        // layers of 0.25 and about 0.58 in the core.
        cairo_set_source_rgba(cr, 0, 0, 0, alpha / 2.2);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // Puts the original path back, since each fill has used it up.
    cairo_new_path(cr);
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
}

void bulb(cairo_t* cr, double cx, double cy, double r, Rgb colour) {
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r * 2.2, 0, 2 * M_PI);
    // The glow disc reaches 2.2 times the bulb's radius and fades to transparent at its edge.
    setRadial(cr, cx, cy, r * 0.5, cx, cy, r * 2.2, {{0.0, colour, 0.55}, {1.0, colour, 0.0}});
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    // The inner circle of the gradient is shifted up and left by 0.3 r, which places the white
    // highlight off-centre.
    setRadial(cr, cx - r * 0.3, cy - r * 0.3, r * 0.1, cx, cy, r,
              {{0.0, {1, 1, 1}}, {0.45, lighter(colour, 0.35)}, {1.0, darker(colour, 0.35)}});
    cairo_fill(cr);
    cairo_restore(cr);
}

void halo(cairo_t* cr, double cx, double cy, double r, Rgb colour, double alpha) {
    // There is no save/restore here, so the gradient stays as the caller's source afterwards.
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    setRadial(cr, cx, cy, 0, cx, cy, r,
              {{0.0, colour, alpha}, {0.7, colour, alpha * 0.5}, {1.0, colour, 0.0}});
    cairo_fill(cr);
}

void sparkle(cairo_t* cr, double cx, double cy, double r, double alpha) {
    cairo_new_path(cr);
    // An inner radius of 22% gives four thin rays.
    star(cr, cx, cy, r, r * 0.22, 4);
    setColour(cr, {1, 1, 1}, alpha);
    cairo_fill(cr);
    // The centre dot overlaps the star's core, so that area is drawn twice and looks brighter.
    cairo_arc(cr, cx, cy, r * 0.28, 0, 2 * M_PI);
    cairo_fill(cr);
}

void gloss(cairo_t* cr, double x, double y, double w, double h, double r, double alpha) {
    cairo_save(cr);
    roundedRect(cr, x, y, w, h, r);
    cairo_clip(cr);
    cairo_new_path(cr);
    // The ellipse is centred above the top edge and its lower edge reaches y + 0.43 h, so after
    // clipping only the upper part of the face is lit.
    ellipse(cr, x + w / 2, y - h * 0.12, w * 0.62, h * 0.55);
    setLinear(cr, 0, y, 0, y + h * 0.45, {{0.0, {1, 1, 1}, alpha}, {1.0, {1, 1, 1}, alpha * 0.15}});
    cairo_fill(cr);
    cairo_restore(cr);
}

void selectFace(cairo_t* cr, Face face, bool bold) {
    // The first value also covers any Face value the switch does not list.
    const char* family = "Liberation Sans";
    switch (face) {
        case Face::sans:
            family = "Liberation Sans";
            break;
        case Face::serif:
            family = "Liberation Serif";
            break;
        case Face::rounded:
            family = "Comic Neue";
            break;
    }
    cairo_select_font_face(cr, family, CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
}

double textPath(cairo_t* cr, std::string_view text, Face face, double cx, double cy, double maxW,
                double maxH) {
    const std::string s(text);
    selectFace(cr, face);
    // Measure at a reference size, then scale: ink extents grow linearly with the size.
    constexpr double kReference = 100.0;
    cairo_set_font_size(cr, kReference);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    // Text with no ink, such as an empty or blank string, adds nothing to the path and returns 0.
    if (e.width <= 0 || e.height <= 0) return 0.0;
    // Text 250 × 70 at size 100 with maxW 100 and maxH 40 gives k = min(0.4, 0.571) = 0.4: size 40
    // and an ink box of 100 × 28.
    const double k = std::min(maxW / e.width, maxH / e.height);
    cairo_set_font_size(cr, kReference * k);
    // x_bearing and y_bearing offset the ink box from the origin, so this origin puts the box's
    // centre on (cx, cy) at the scaled size.
    cairo_move_to(cr, cx - (e.x_bearing + e.width / 2) * k, cy - (e.y_bearing + e.height / 2) * k);
    cairo_text_path(cr, s.c_str());
    return e.width * k;
}

void drawLettering(cairo_t* cr, std::string_view text, Face face, double cx, double cy, double maxW,
                   double maxH, const Lettering& look) {
    cairo_save(cr);
    cairo_new_path(cr);
    textPath(cr, text, face, cx, cy, maxW, maxH);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The shadow is drawn as stroke plus fill so that it spreads as wide as the outlined letters.
    if (look.shadow > 0) {
        cairo_path_t* path = cairo_copy_path(cr);
        cairo_save(cr);
        // The offset is applied before appending, so the copy is drawn down and to the right, 0.6
        // of the shadow offset across for each unit down.
        cairo_translate(cr, look.shadow * 0.6, look.shadow);
        cairo_new_path(cr);
        cairo_append_path(cr, path);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
        cairo_set_line_width(cr, look.outlineWidth * 2 + look.shadow * 0.5);
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
        cairo_restore(cr);
        cairo_new_path(cr);
        // Restores the unshifted letter path for the outline and fill.
        cairo_append_path(cr, path);
        cairo_path_destroy(path);
    }
    if (look.outlineWidth > 0) {
        setColour(cr, look.outline);
        // Doubled because the fill covers the inner half of the stroke, which leaves outlineWidth
        // visible.
        cairo_set_line_width(cr, look.outlineWidth * 2);
        cairo_stroke_preserve(cr);
    }
    // The gradient spans the maxH box, not the letters' own ink height.
    setLinear(cr, 0, cy - maxH / 2, 0, cy + maxH / 2,
              {{0.0, look.top}, {0.5, mix(look.top, look.bottom, 0.35)}, {1.0, look.bottom}});
    cairo_fill(cr);
    cairo_restore(cr);
}

void drawGoldText(cairo_t* cr, std::string_view text, Face face, double cx, double cy, double maxW,
                  double maxH) {
    cairo_save(cr);
    cairo_new_path(cr);
    textPath(cr, text, face, cx, cy, maxW, maxH);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColour(cr, palette::goldDark);
    // Half of this stroke lies under the fill, so the visible outline is 8% of maxH.
    cairo_set_line_width(cr, maxH * 0.16);
    cairo_stroke_preserve(cr);
    using namespace palette;
    setLinear(cr, 0, cy - maxH / 2, 0, cy + maxH / 2,
              {{0.0, goldPale}, {0.45, goldLight}, {0.55, gold}, {1.0, goldDeep}});
    cairo_fill(cr);
    cairo_restore(cr);
}

void arcText(cairo_t* cr, std::string_view text, Face face, double cx, double cy, double radius,
             double size, bool upper) {
    cairo_save(cr);
    selectFace(cr, face);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t capital;
    cairo_text_extents(cr, "H", &capital);
    // y_bearing is negative above the baseline, so its negation is the height of a capital.
    const double capHeight = -capital.y_bearing;
    double total = 0;
    for (char c : text) {
        const char glyph[2] = {c, 0};
        cairo_text_extents_t e;
        cairo_text_extents(cr, glyph, &e);
        // Total advance of the string, used to centre it on the top or bottom of the circle.
        total += e.x_advance;
    }
    // Upper text reads clockwise with its baseline on the circle; lower text reads
    // anticlockwise, upright, its tops on the circle.
    const double baseline = upper ? radius : radius + capHeight;
    double along = -total / 2;
    for (char c : text) {
        const char glyph[2] = {c, 0};
        cairo_text_extents_t e;
        cairo_text_extents(cr, glyph, &e);
        // The angle is arc length over radius; a glyph centred 10 units along a 100-unit baseline
        // turns 0.1 radians.
        const double mid = (along + e.x_advance / 2) / baseline;
        const double angle = upper ? -M_PI / 2 + mid : M_PI / 2 - mid;
        cairo_save(cr);
        cairo_translate(cr, cx + baseline * std::cos(angle), cy + baseline * std::sin(angle));
        // The rotation makes the baseline tangent to the circle: upper glyphs point outward, while
        // lower glyphs stay upright as they read anticlockwise from the bottom.
        cairo_rotate(cr, upper ? angle + M_PI / 2 : angle - M_PI / 2);
        // Each glyph is centred on its point of the circle by half its advance.
        cairo_move_to(cr, -e.x_advance / 2, 0);
        // Only the path is added; the caller fills or strokes it, and it outlives the restores
        // because cairo's path is not part of the saved state.
        cairo_text_path(cr, glyph);
        cairo_restore(cr);
        along += e.x_advance;
    }
    cairo_restore(cr);
}

}  // namespace tornel::assets::paint
