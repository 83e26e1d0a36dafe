// The fourteen reel symbols. Each is drawn in a 100 x 100 square over the common
// cell background, bright and outlined so that it reads at a glance on a moving reel.
#include <algorithm>
#include <cmath>

#include "engine/strips.h"
#include "pictures/motifs.h"
#include "pictures/paint_kit.h"
#include "pictures/painters.h"
#include "pictures/symbol_art.h"
#include "pictures/symbol_cells.h"

namespace tornel::assets {
using namespace engine;  // the symbols and strips the pictures show
using namespace paint;

namespace {

const Rgb kOutline = hex(0x2A2238);

// Paints the whole 100 x 100 cell, so it covers whatever was under it, and every symbol and
// overlay cell starts from it. The radial gradient's inner circle sits a little above the middle,
// at y 46. Its outer radius of 74 reaches past the corners, which lie about 70.7 from (50, 50), so
// the corners fall at about 0.96 of the way to the edge colour.
void cellBackground(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, 100, 100);
    setRadial(cr, 50, 46, 4, 50, 50, 74,
              {{0.0, palette::reelWhite}, {0.6, hex(0xF6F6FB)}, {1.0, palette::reelEdge}});
    cairo_fill(cr);
    // Faint seams between the cells of a strip.
    cairo_rectangle(cr, 0, 0, 100, 0.6);
    // The top and bottom strips, each 0.6 high, go into one path and are filled together. When
    // cells are stacked into a strip, the bottom seam of one cell meets the top seam of the next
    // as a single 1.2-wide line.
    cairo_rectangle(cr, 0, 99.4, 100, 0.6);
    setColour(cr, hex(0xB8BED2), 0.8);
    cairo_fill(cr);
}

// Strokes the current path, which cairo then clears; that is why callers start new shapes straight
// after it. It leaves round joins and caps set on the context, so later strokes at the same save
// level inherit them. The defaults give the common dark ink at full opacity.
void outline(cairo_t* cr, double width, Rgb colour = kOutline, double alpha = 1.0) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, width);
    setColour(cr, colour, alpha);
    cairo_stroke(cr);
}

// ---- Card royals ------------------------------------------------------------------

struct RoyalLook {
    const char* letter;
    // top and bottom are the ends of the body gradient, rim is the dark outer stroke and glow is
    // the halo colour.
    Rgb top, bottom, rim, glow;
};

// Layers the letter from the outside in: halo, shadow, a 7-wide dark stroke, a 3.2-wide gold
// stroke, then the body fill. Strokes are centred on the path, so outside the glyph the gold shows
// from 0 to 1.6 units and the dark rim from 1.6 to 3.5. The fill hides the inner halves of both
// strokes.
void royal(cairo_t* cr, const RoyalLook& look) {
    halo(cr, 50, 50, 46, look.glow, 0.35);
    cairo_new_path(cr);
    textPath(cr, look.letter, Face::serif, 50, 51, 66, 74);
    // The letter path is copied because the fill below consumes it, and the gloss needs the glyph
    // again as a clip. The copy belongs to this function and is destroyed at its end.
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Shadow, dark rim, coloured body.
    pathShadow(cr, 2.2, 3.0, 0.45);
    cairo_set_line_width(cr, 7);
    setColour(cr, look.rim);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 3.2);
    setLinear(cr, 0, 12, 0, 90,
              {{0.0, palette::goldPale}, {0.5, palette::gold}, {1.0, palette::goldDeep}});
    cairo_stroke_preserve(cr);
    setLinear(cr, 0, 14, 0, 88,
              {{0.0, lighter(look.top, 0.25)},
               {0.35, look.top},
               {0.75, look.bottom},
               {1.0, darker(look.bottom, 0.3)}});
    cairo_fill(cr);
    // Glossy upper half.
    cairo_save(cr);
    // Clipping to the copied glyph keeps the gloss ellipse inside the letter. The surrounding save
    // and restore lift the clip again before the sparkles are drawn.
    cairo_append_path(cr, path);
    cairo_clip(cr);
    cairo_new_path(cr);
    ellipse(cr, 36, 22, 46, 30);
    setLinear(cr, 0, 0, 0, 50, {{0.0, {1, 1, 1}, 0.65}, {1.0, {1, 1, 1}, 0.05}});
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_path_destroy(path);
    sparkle(cr, 76, 20, 7);
    sparkle(cr, 22, 82, 4.5, 0.8);
}

// ---- Cockatoo ---------------------------------------------------------------------

void feather(cairo_t* cr, double bx, double by, double tx, double ty, double width) {
    // A curved plume from base to tip, bulging to one side.
    const double dx = tx - bx, dy = ty - by;
    // len is the distance from base to tip, and (nx, ny) is the unit normal to that line scaled by
    // width, so the plume's base spans exactly width. For the first crest plume, base (47, 27) and
    // tip (63, 12) give dx 16, dy -15, len about 21.9 and a normal of about (2.33, 2.48). A tip
    // equal to its base makes len zero.
    const double len = std::hypot(dx, dy);
    const double nx = -dy / len * width, ny = dx / len * width;
    cairo_move_to(cr, bx - nx * 0.5, by - ny * 0.5);
    // The outgoing curve leans towards -n, by the full normal near the base and by 0.6 of it near
    // the tip. The return curve leans towards +n by less, so the plume bulges to one side and
    // closes to a point at the tip.
    cairo_curve_to(cr, bx + dx * 0.4 - nx, by + dy * 0.4 - ny, tx - dx * 0.15 - nx * 0.6,
                   ty - dy * 0.15 - ny * 0.6, tx, ty);
    cairo_curve_to(cr, tx - dx * 0.2 + nx * 0.5, ty - dy * 0.2 + ny * 0.5, bx + dx * 0.4 + nx * 0.6,
                   by + dy * 0.4 + ny * 0.6, bx + nx * 0.5, by + ny * 0.5);
    cairo_close_path(cr);
}

// Draws the leaf in its own frame, translated to the base and rotated by angle in radians, with 0
// pointing along +x. The upper edge bulges by up to 0.22 of the length and the lower edge by 0.16,
// which makes the leaf lopsided. The midrib stops at 0.9 of the length. save and restore keep the
// transform from reaching the caller.
void gumLeaf(cairo_t* cr, double bx, double by, double angle, double length, Rgb colour) {
    cairo_save(cr);
    cairo_translate(cr, bx, by);
    cairo_rotate(cr, angle);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, length * 0.3, -length * 0.22, length * 0.75, -length * 0.16, length, 0);
    cairo_curve_to(cr, length * 0.7, length * 0.12, length * 0.3, length * 0.16, 0, 0);
    cairo_close_path(cr);
    setLinear(cr, 0, -length * 0.2, 0, length * 0.2,
              {{0.0, lighter(colour, 0.3)}, {1.0, darker(colour, 0.25)}});
    cairo_fill_preserve(cr);
    outline(cr, 0.8, darker(colour, 0.55));
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, length * 0.9, 0);
    outline(cr, 0.5, darker(colour, 0.4), 0.7);
    cairo_restore(cr);
}

// Strokes the same curve twice: a dark stroke 2 units wider, then the bark gradient on top, which
// leaves a 1-unit dark edge on each side. The control points dip 4 below the start and rise 3
// above the end, giving a slight S. The gradient spans from the higher end minus width to the
// lower end plus width; for the cockatoo's branch (y 86 to 80, width 6.5) that is 73.5 to 92.5.
void branch(cairo_t* cr, double x0, double y0, double x1, double y1, double width) {
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, x0 + (x1 - x0) * 0.35, y0 + 4, x0 + (x1 - x0) * 0.65, y1 - 3, x1, y1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, width + 2);
    setColour(cr, hex(0x3B2410));
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, width);
    setLinear(cr, 0, std::min(y0, y1) - width, 0, std::max(y0, y1) + width,
              {{0.0, hex(0xB98A5A)}, {0.5, hex(0x8A5A2E)}, {1.0, hex(0x5A3818)}});
    cairo_stroke(cr);
}

// Drawn back to front so each part covers the base of the one before: halo, branch and leaves,
// tail, body, wing, feet, crest, then head. The crest comes before the head so the head disc hides
// the roots of the plumes.
void cockatoo(cairo_t* cr) {
    halo(cr, 50, 48, 48, hex(0x5CC8F0), 0.45);
    branch(cr, 4, 86, 97, 80, 6.5);
    gumLeaf(cr, 86, 81, -0.5, 14, hex(0x6E9E6A));
    gumLeaf(cr, 12, 86, 2.7, 12, hex(0x6E9E6A));

    const Rgb white = hex(0xFBFCFF), shade = hex(0xC9D2E4);
    // Tail: a fan of long white feathers behind the branch and the body.
    for (int i = 0; i < 3; ++i) {
        // spread is -4.5, 0 and 4.5 for the three feathers. Its multipliers grow from 0.3 at the
        // root to 1.8 at the tip, so the feathers share a root near (58, 70) and fan out towards
        // the bottom edge.
        const double spread = (i - 1) * 4.5;
        cairo_new_path(cr);
        cairo_move_to(cr, 58 + spread * 0.3, 70);
        cairo_curve_to(cr, 62 + spread, 80, 67 + spread * 1.4, 90, 71 + spread * 1.8, 97);
        cairo_curve_to(cr, 74 + spread * 1.8, 99, 78 + spread * 1.8, 97, 78 + spread * 1.6, 94);
        cairo_curve_to(cr, 75 + spread, 84, 72 + spread * 0.5, 76, 68 + spread * 0.3, 68);
        cairo_close_path(cr);
        setLinear(cr, 58, 70, 80, 98, {{0.0, white}, {0.7, hex(0xEEF0F6)}, {1.0, hex(0xF2E6A0)}});
        cairo_fill_preserve(cr);
        outline(cr, 1.1);
    }
    // Body.
    cairo_new_path(cr);
    cairo_move_to(cr, 33, 40);
    cairo_curve_to(cr, 25, 54, 30, 72, 44, 80);
    cairo_curve_to(cr, 53, 85, 63, 82, 69, 75);
    cairo_curve_to(cr, 75, 66, 71, 52, 62, 43);
    cairo_curve_to(cr, 55, 35, 41, 32, 33, 40);
    cairo_close_path(cr);
    setLinear(cr, 30, 40, 72, 80, {{0.0, white}, {0.6, hex(0xEEF1F8)}, {1.0, shade}});
    cairo_fill_preserve(cr);
    outline(cr, 1.4);
    // Wing, with a hint of the yellow underwing.
    cairo_new_path(cr);
    cairo_move_to(cr, 48, 46);
    cairo_curve_to(cr, 62, 42, 76, 54, 74, 72);
    cairo_curve_to(cr, 73, 80, 68, 86, 62, 88);
    cairo_curve_to(cr, 60, 76, 55, 60, 48, 46);
    cairo_close_path(cr);
    setLinear(cr, 48, 46, 74, 88, {{0.0, hex(0xF4F6FB)}, {0.7, shade}, {1.0, hex(0xE9DC8A)}});
    cairo_fill_preserve(cr);
    outline(cr, 1.2);
    // The three wing lines go into one path and are stroked by a single outline call.
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, 56 + i * 4, 56 + i * 5);
        cairo_curve_to(cr, 62 + i * 3, 62 + i * 5, 66 + i * 2, 70 + i * 4, 64 + i * 1.5,
                       80 + i * 2);
    }
    outline(cr, 0.7, hex(0x8C96AC), 0.8);
    // Feet gripping the branch.
    setColour(cr, hex(0x6C6F7A));
    for (double fx : {44.0, 53.0}) {
        cairo_new_path(cr);
        ellipse(cr, fx, 82.5, 3.4, 2.6);
        cairo_fill(cr);
    }
    // Crest: a raised fan of sulphur-yellow plumes.
    const struct {
        // Each plume is a base, a tip and a width. The bases sit close together on the back of the
        // head, x 39 to 47, while the tips fan out from x 27 to 63.
        double bx, by, tx, ty, w;
    } plumes[] = {
        {47, 27, 63, 12, 3.4}, {45, 26, 56, 4, 3.8}, {43, 26, 46, 1, 4.0},
        {41, 27, 36, 3, 3.8},  {39, 28, 27, 9, 3.4},
    };
    for (const auto& p : plumes) {
        cairo_new_path(cr);
        feather(cr, p.bx, p.by, p.tx, p.ty, p.w);
        setLinear(cr, p.bx, p.by, p.tx, p.ty,
                  {{0.0, hex(0xFFF3A0)}, {0.5, hex(0xFFD62E)}, {1.0, hex(0xF0A800)}});
        cairo_fill_preserve(cr);
        outline(cr, 0.9, hex(0x9A6A00));
    }
    // Head.
    cairo_new_path(cr);
    cairo_arc(cr, 40, 34, 12.5, 0, 2 * M_PI);
    setRadial(cr, 36, 30, 2, 40, 34, 13, {{0.0, white}, {0.8, hex(0xF0F3FA)}, {1.0, shade}});
    cairo_fill_preserve(cr);
    outline(cr, 1.4);
    // Yellow cheek blush.
    cairo_new_path(cr);
    ellipse(cr, 42, 38, 4.5, 3.2);
    setRadial(cr, 42, 38, 0, 42, 38, 4.5, {{0.0, hex(0xFFE066), 0.8}, {1.0, hex(0xFFE066), 0.0}});
    cairo_fill(cr);
    // Beak: a dark hooked bill.
    cairo_new_path(cr);
    // The upper bill hooks down from the face to a point at (21, 43). The small dark shape that
    // follows is the lower mandible, tucked under it.
    cairo_move_to(cr, 30.5, 29);
    cairo_curve_to(cr, 23, 28.5, 18.5, 35, 21, 43);
    cairo_curve_to(cr, 23, 39.5, 26.5, 38.5, 30.5, 39.5);
    cairo_close_path(cr);
    setLinear(cr, 20, 28, 31, 42, {{0.0, hex(0x707484)}, {1.0, hex(0x23252E)}});
    cairo_fill_preserve(cr);
    outline(cr, 0.9, hex(0x15161C));
    cairo_new_path(cr);
    cairo_move_to(cr, 30, 39);
    cairo_curve_to(cr, 26.5, 40, 25.5, 43.5, 28.5, 44.5);
    cairo_curve_to(cr, 31, 44, 31.5, 41.5, 31.5, 39.5);
    cairo_close_path(cr);
    setColour(cr, hex(0x3A3C46));
    cairo_fill(cr);
    // Eye: black, in a pale blue ring.
    cairo_new_path(cr);
    // Three discs make the eye: the pale ring, the dark eye inside it, and a small white highlight
    // set up and to the left.
    cairo_arc(cr, 37, 31.5, 3.6, 0, 2 * M_PI);
    setColour(cr, hex(0xCFE6FF));
    cairo_fill_preserve(cr);
    outline(cr, 0.6, hex(0x7090B0));
    cairo_arc(cr, 37, 31.5, 2.3, 0, 2 * M_PI);
    setColour(cr, hex(0x0E0E14));
    cairo_fill(cr);
    cairo_arc(cr, 36.2, 30.6, 0.8, 0, 2 * M_PI);
    setColour(cr, {1, 1, 1});
    cairo_fill(cr);
}

// ---- Fun-park gate ----------------------------------------------------------------

void tower(cairo_t* cr, double x, double w) {
    // Each tower spans y 26 to 96. Stripes 4.5 high start every 9, giving eight red bands from 26
    // to 93.5 with white between them. The clip keeps the stripes and the side shading inside the
    // body, and the restore lifts it before the outline is drawn.
    const double top = 26, bottom = 96;
    cairo_new_path(cr);
    cairo_rectangle(cr, x, top, w, bottom - top);
    setColour(cr, hex(0xFFFFFF));
    cairo_fill(cr);
    cairo_save(cr);
    cairo_rectangle(cr, x, top, w, bottom - top);
    cairo_clip(cr);
    for (double y = top; y < bottom; y += 9) {
        cairo_rectangle(cr, x, y, w, 4.5);
    }
    setColour(cr, hex(0xE8283A));
    cairo_fill(cr);
    cairo_rectangle(cr, x, top, w, bottom - top);
    setLinear(cr, x, 0, x + w, 0,
              {{0.0, {1, 1, 1}, 0.35}, {0.4, {1, 1, 1}, 0.0}, {1.0, {0, 0, 0}, 0.35}});
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_rectangle(cr, x, top, w, bottom - top);
    outline(cr, 1.2);
    // Pointed roof with a ball on the spire.
    cairo_move_to(cr, x - 2.5, top + 0.5);
    // The roof overhangs the body by 2.5 on each side and peaks 17 above its top. The gold ball
    // sits 1.5 higher still.
    cairo_line_to(cr, x + w / 2, top - 17);
    cairo_line_to(cr, x + w + 2.5, top + 0.5);
    cairo_close_path(cr);
    setLinear(cr, x, 0, x + w, 0, {{0.0, hex(0x5BB8FF)}, {1.0, hex(0x1A4FB0)}});
    cairo_fill_preserve(cr);
    outline(cr, 1.2);
    cairo_arc(cr, x + w / 2, top - 18.5, 2.4, 0, 2 * M_PI);
    setGold(cr, x, top - 21, x + w, top - 16);
    cairo_fill_preserve(cr);
    outline(cr, 0.8);
}

void funpark(cairo_t* cr) {
    halo(cr, 50, 50, 48, hex(0xFF7AD0), 0.35);
    // The towers go first, at x 4 and 81 and 15 wide each, so the crown of rays and the face
    // overlap their inner edges.
    tower(cr, 4, 15);
    tower(cr, 81, 15);
    // The crown of rays behind the face.
    cairo_save(cr);
    cairo_new_path(cr);
    const int rays = 18;
    // Eighteen wedges cover the angles pi to 2 pi, which is the upper half of the circle because y
    // grows downwards. Each wedge is filled on its own so the colours can alternate. Odd i takes
    // the first colour, so the leftmost wedge (i = 0) takes the second.
    for (int i = 0; i < rays; ++i) {
        const double a0 = M_PI + i * M_PI / rays, a1 = a0 + M_PI / rays;
        cairo_move_to(cr, 50, 52);
        cairo_arc(cr, 50, 52, 40, a0, a1);
        cairo_close_path(cr);
        setColour(cr, i % 2 ? hex(0xFFD22E) : hex(0xFF5A1F));
        cairo_fill(cr);
    }
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_arc(cr, 50, 52, 40, M_PI, 2 * M_PI);
    outline(cr, 1.2);
    // Bulbs along the crown.
    for (int i = 0; i <= 10; ++i) {
        // Eleven bulbs, i from 0 to 10, sit every pi/10 on radius 37, just inside the crown's edge
        // at 40. Both ends of the half circle get one.
        const double a = M_PI + i * M_PI / 10;
        bulb(cr, 50 + 37 * std::cos(a), 52 + 37 * std::sin(a), 1.6,
             i % 2 ? hex(0xFFF5B0) : hex(0x9FF0FF));
    }
    // Face.
    cairo_new_path(cr);
    cairo_arc(cr, 50, 56, 28, 0, 2 * M_PI);
    setRadial(cr, 43, 46, 3, 50, 56, 29,
              {{0.0, hex(0xFFF2C4)}, {0.6, hex(0xFFD27A)}, {1.0, hex(0xE89A3A)}});
    cairo_fill_preserve(cr);
    outline(cr, 1.5);
    // Rosy cheeks.
    for (double cx : {32.5, 67.5}) {
        cairo_new_path(cr);
        ellipse(cr, cx, 60, 5.5, 4);
        setRadial(cr, cx, 60, 0, cx, 60, 5.5, {{0.0, hex(0xFF6F7F), 0.8}, {1.0, hex(0xFF6F7F), 0}});
        cairo_fill(cr);
    }
    // Eyes and brows.
    for (double ex : {40.0, 60.0}) {
        cairo_new_path(cr);
        ellipse(cr, ex, 46, 5.6, 6.8);
        setColour(cr, {1, 1, 1});
        cairo_fill_preserve(cr);
        outline(cr, 1.2);
        cairo_arc(cr, ex + 1.4, 47.5, 3.0, 0, 2 * M_PI);
        setColour(cr, hex(0x1E3C8C));
        cairo_fill(cr);
        cairo_arc(cr, ex + 1.6, 47.7, 1.5, 0, 2 * M_PI);
        setColour(cr, hex(0x05050A));
        cairo_fill(cr);
        cairo_arc(cr, ex + 0.6, 46.3, 0.9, 0, 2 * M_PI);
        setColour(cr, {1, 1, 1});
        cairo_fill(cr);
        cairo_move_to(cr, ex - 6, 37);
        cairo_curve_to(cr, ex - 3, 33.5, ex + 3, 33.5, ex + 6, 36.5);
        outline(cr, 2.2, hex(0x5A2A0A));
    }
    // Nose.
    cairo_new_path(cr);
    ellipse(cr, 50, 55, 3.6, 3.0);
    setRadial(cr, 49, 54, 0.3, 50, 55, 3.8, {{0.0, hex(0xFFD0A0)}, {1.0, hex(0xE0702A)}});
    cairo_fill(cr);
    // The huge grin: the gate's entrance, upper teeth and all.
    cairo_new_path(cr);
    cairo_move_to(cr, 28, 60);
    cairo_curve_to(cr, 36, 64, 64, 64, 72, 60);
    cairo_curve_to(cr, 70, 76, 60, 83, 50, 83);
    cairo_curve_to(cr, 40, 83, 30, 76, 28, 60);
    cairo_close_path(cr);
    // The mouth path is copied for three uses: the fill here, the clip for the teeth and tongue,
    // and the outline after the clip is lifted. Drawing the outline after the restore keeps it
    // from being cut in half by its own clip.
    cairo_path_t* mouth = cairo_copy_path(cr);
    setLinear(cr, 0, 60, 0, 83, {{0.0, hex(0x5A0812)}, {1.0, hex(0xB0182A)}});
    cairo_fill(cr);
    cairo_save(cr);
    cairo_append_path(cr, mouth);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 26, 58);
    cairo_curve_to(cr, 36, 63, 64, 63, 74, 58);
    cairo_line_to(cr, 74, 67);
    cairo_curve_to(cr, 64, 71.5, 36, 71.5, 26, 67);
    cairo_close_path(cr);
    setColour(cr, hex(0xFFFDF4));
    cairo_fill(cr);
    // The tooth gaps start at x 34 and step 5.3 while they stay at most 66: 34, 39.3 and on up to
    // 65.8, seven lines in all.
    for (double tx = 34; tx <= 66; tx += 5.3) {
        cairo_move_to(cr, tx, 60);
        cairo_line_to(cr, tx, 71);
    }
    outline(cr, 0.6, hex(0xA09A88));
    cairo_new_path(cr);
    ellipse(cr, 50, 80, 9, 4.5);
    setColour(cr, hex(0xFF6F86));
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_append_path(cr, mouth);
    outline(cr, 1.5);
    cairo_path_destroy(mouth);
}

// ---- Opera house ------------------------------------------------------------------

void shell(cairo_t* cr, double left, double right, double base, double tipX, double tipY,
           bool facingLeft) {
    cairo_save(cr);
    if (!facingLeft) {
        // Mirror about the shell's own middle.
        const double mid = (left + right) / 2;
        // Draws one sail from its base span [left, right] on y = base up to a tip at (tipX, tipY).
        // The shape is always built leaning left, and a right-facing shell is mirrored about the
        // middle of its span. The tip is pre-mirrored so it lands where the caller put it: for
        // shell(70, 88, 69, 89, 46, false), mid is 79, the tip is drawn at 69 and shows at 158 -
        // 69 = 89.
        cairo_translate(cr, mid, 0);
        cairo_scale(cr, -1, 1);
        cairo_translate(cr, -mid, 0);
        // The mirror maps [left, right] onto itself; only the tip moves.
        tipX = 2 * mid - tipX;
    }
    // h is the shell's height above its base, 23 for that same shell. The curves, the ribs and the
    // open face all scale with it.
    const double h = base - tipY;
    cairo_new_path(cr);
    cairo_move_to(cr, right, base);
    cairo_curve_to(cr, right - 2, base - h * 0.55, tipX + (right - tipX) * 0.5, tipY + h * 0.05,
                   tipX, tipY);
    cairo_curve_to(cr, tipX - 3, tipY + h * 0.35, left - 1, base - h * 0.3, left, base);
    cairo_close_path(cr);
    cairo_path_t* path = cairo_copy_path(cr);
    setLinear(cr, left, tipY, right, base,
              {{0.0, hex(0xFFFFFF)}, {0.55, hex(0xF1EEE6)}, {1.0, hex(0xB9C0CF)}});
    cairo_fill(cr);
    // Tiled ribs and the shaded open face under the shell.
    cairo_save(cr);
    cairo_append_path(cr, path);
    cairo_clip(cr);
    // Three ribs start at a quarter, a half and three quarters of the base and all run to the tip,
    // fanning over the shell inside its clip.
    for (int i = 1; i <= 3; ++i) {
        const double t = i / 4.0;
        cairo_move_to(cr, left + (right - left) * t, base);
        cairo_curve_to(cr, left + (right - left) * t - 1, base - h * 0.5,
                       tipX + (right - tipX) * t * 0.5, tipY + h * 0.2, tipX, tipY);
    }
    outline(cr, 0.5, hex(0x9AA3B5), 0.8);
    // The open face is a low arch, 0.22 h high, across the base. It is filled with a dark gradient
    // to show the hollow under the sail.
    cairo_new_path(cr);
    cairo_move_to(cr, left, base);
    cairo_curve_to(cr, left + (right - left) * 0.3, base - h * 0.22, left + (right - left) * 0.7,
                   base - h * 0.22, right, base);
    cairo_close_path(cr);
    setLinear(cr, 0, base - h * 0.22, 0, base, {{0.0, hex(0xC98E5E)}, {1.0, hex(0x7A4A2A)}});
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_append_path(cr, path);
    outline(cr, 1.0, hex(0x4A5068));
    cairo_path_destroy(path);
    // Closes the outer save, which undoes any mirror, so the next shell starts from the caller's
    // transform.
    cairo_restore(cr);
}

void operahouse(cairo_t* cr) {
    halo(cr, 50, 46, 48, hex(0x6CC6FF), 0.45);
    // Harbour water.
    cairo_new_path(cr);
    cairo_rectangle(cr, 2, 76, 96, 20);
    setLinear(cr, 0, 76, 0, 96, {{0.0, hex(0x2E9CE8)}, {1.0, hex(0x0A3E92)}});
    cairo_fill(cr);
    // Three rows of wavelets, each row shifted 7 right and 5 down from the one before, with one
    // wavelet every 18 across. All of them go into one path and are stroked once.
    for (int row = 0; row < 3; ++row) {
        for (double x = 6 + row * 7; x < 94; x += 18) {
            cairo_move_to(cr, x, 81 + row * 5);
            cairo_curve_to(cr, x + 2, 79.5 + row * 5, x + 4, 79.5 + row * 5, x + 6, 81 + row * 5);
        }
    }
    outline(cr, 0.9, {1, 1, 1}, 0.75);
    // Podium with steps.
    cairo_new_path(cr);
    cairo_move_to(cr, 8, 77);
    cairo_line_to(cr, 92, 77);
    cairo_line_to(cr, 88, 68);
    cairo_line_to(cr, 14, 68);
    cairo_close_path(cr);
    setLinear(cr, 0, 68, 0, 77, {{0.0, hex(0xF2C9A0)}, {1.0, hex(0xB9774A)}});
    cairo_fill_preserve(cr);
    outline(cr, 1.0, hex(0x5A3418));
    for (double y : {71.0, 74.0}) {
        cairo_move_to(cr, 12, y);
        cairo_line_to(cr, 90, y);
    }
    outline(cr, 0.5, hex(0x8A5230), 0.8);
    // Shells, back to front.
    shell(cr, 70, 88, 69, 89, 46, false);
    shell(cr, 58, 78, 69, 60, 40, true);
    shell(cr, 40, 64, 69, 42, 28, true);
    shell(cr, 20, 48, 69, 24, 14, true);
    shell(cr, 10, 24, 69, 12, 52, true);
    sparkle(cr, 82, 16, 5);
}

// ---- Bush hat ---------------------------------------------------------------------

void hat(cairo_t* cr) {
    halo(cr, 50, 52, 48, hex(0xF5B041), 0.4);
    // Corks on strings hanging from the brim.
    const double corks[] = {20, 33, 50, 67, 80};
    for (double cx : corks) {
        // The strings hang from a curve that is lowest at the middle: attach is 78 at x 50 and
        // about 74.3 at x 20. fmod(cx * 7, 5) gives the five corks lengths of 10, 11, 10, 14 and
        // 10. The corks are drawn before the brim, so the brim hides the top of each string, which
        // starts 2 above attach.
        const double attach = 70 + 8 * (1 - std::pow((cx - 50) / 44, 2));
        const double length = 10 + std::fmod(cx * 7, 5);
        cairo_move_to(cr, cx, attach - 2);
        cairo_line_to(cr, cx, attach + length);
        outline(cr, 0.7, hex(0x3A2A1A));
        cairo_new_path(cr);
        roundedRect(cr, cx - 2.6, attach + length, 5.2, 8, 1.4);
        setLinear(cr, cx - 2.6, 0, cx + 2.6, 0,
                  {{0.0, hex(0xF6DDA8)}, {0.5, hex(0xD9A862)}, {1.0, hex(0x9E6A2C)}});
        cairo_fill_preserve(cr);
        outline(cr, 0.8, hex(0x5A3A14));
    }
    // Brim, curled up at the sides.
    cairo_new_path(cr);
    cairo_move_to(cr, 4, 58);
    cairo_curve_to(cr, 6, 46, 26, 54, 50, 54);
    cairo_curve_to(cr, 74, 54, 94, 46, 96, 58);
    cairo_curve_to(cr, 97, 74, 74, 82, 50, 82);
    cairo_curve_to(cr, 26, 82, 3, 74, 4, 58);
    cairo_close_path(cr);
    setLinear(cr, 0, 50, 0, 82, {{0.0, hex(0x9A6230)}, {0.5, hex(0x7A4A20)}, {1.0, hex(0x4E2C10)}});
    cairo_fill_preserve(cr);
    outline(cr, 1.5);
    // Shadow of the crown on the brim.
    cairo_new_path(cr);
    ellipse(cr, 50, 65, 27, 7);
    setRadial(cr, 50, 65, 4, 50, 65, 28, {{0.0, {0, 0, 0}, 0.45}, {1.0, {0, 0, 0}, 0.0}});
    cairo_fill(cr);
    // Crown with the pinch on top.
    cairo_new_path(cr);
    cairo_move_to(cr, 28, 64);
    cairo_curve_to(cr, 26, 50, 26, 36, 30, 27);
    cairo_curve_to(cr, 35, 20, 43, 22, 50, 27);
    cairo_curve_to(cr, 57, 22, 65, 20, 70, 27);
    cairo_curve_to(cr, 74, 36, 74, 50, 72, 64);
    cairo_curve_to(cr, 62, 68, 38, 68, 28, 64);
    cairo_close_path(cr);
    cairo_path_t* crown = cairo_copy_path(cr);
    setLinear(
        cr, 26, 0, 74, 0,
        {{0.0, hex(0xD8A068)}, {0.35, hex(0xB07638)}, {0.75, hex(0x80501E)}, {1.0, hex(0x5A3410)}});
    cairo_fill(cr);
    // Inside the crown's clip go the pinch crease, a soft highlight and the band. The clip trims
    // the bottom of the band's rectangle at 70 to the crown's lower edge.
    cairo_save(cr);
    cairo_append_path(cr, crown);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 50, 27);
    cairo_curve_to(cr, 49, 33, 49, 38, 50, 44);
    outline(cr, 2.2, hex(0x4A2A0C), 0.6);
    cairo_move_to(cr, 36, 30);
    cairo_curve_to(cr, 39, 36, 40, 44, 39, 52);
    outline(cr, 1.5, hex(0xFFE0B0), 0.35);
    // Leather band with a gold buckle.
    cairo_new_path(cr);
    cairo_move_to(cr, 24, 54);
    cairo_curve_to(cr, 38, 59, 62, 59, 76, 54);
    cairo_line_to(cr, 76, 70);
    cairo_line_to(cr, 24, 70);
    cairo_close_path(cr);
    setLinear(cr, 0, 54, 0, 66, {{0.0, hex(0x4A2A10)}, {1.0, hex(0x241206)}});
    cairo_fill(cr);
    cairo_restore(cr);
    // The outline and buckle come after the clip is lifted so they are not cut at the crown's
    // edge. The buckle is only stroked, so the band shows through it.
    cairo_append_path(cr, crown);
    outline(cr, 1.5);
    cairo_path_destroy(crown);
    cairo_new_path(cr);
    roundedRect(cr, 60, 57.5, 6, 6, 1);
    setGold(cr, 60, 57, 66, 64);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    // Brim edge stitching catches the light.
    cairo_move_to(cr, 8, 64);
    cairo_curve_to(cr, 18, 76, 82, 76, 92, 64);
    outline(cr, 0.6, hex(0xE0B47A), 0.6);
    sparkle(cr, 30, 33, 4, 0.7);
}

// ---- Koala ------------------------------------------------------------------------

void koalaEar(cairo_t* cr, double cx, double cy, double r, double side) {
    // side is -1 for the left ear and +1 for the right. It shifts the pale inner ear and its pink
    // centre outwards, away from the head: with r 15 the left ear's inner disc is centred at 24 -
    // 1.8 = 22.2.
    const Rgb fur = hex(0x8F99A8);
    cairo_new_path(cr);
    // A fluffy rim: a ring of small bumps.
    for (int i = 0; i < 22; ++i) {
        const double a = i * 2 * M_PI / 22;
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + r * 0.9 * std::cos(a), cy + r * 0.9 * std::sin(a), r * 0.17, 0,
                  2 * M_PI);
    }
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r * 0.9, 0, 2 * M_PI);
    setColour(cr, fur);
    cairo_fill_preserve(cr);
    outline(cr, 1.0, hex(0x3A4050));
    cairo_new_path(cr);
    cairo_arc(cr, cx + side * r * 0.12, cy + r * 0.06, r * 0.62, 0, 2 * M_PI);
    setRadial(cr, cx + side * r * 0.12, cy, 0, cx + side * r * 0.12, cy, r * 0.62,
              {{0.0, hex(0xFFFFFF)}, {0.7, hex(0xEEF0F4)}, {1.0, hex(0xC4CAD6)}});
    cairo_fill(cr);
    cairo_arc(cr, cx + side * r * 0.05, cy + r * 0.1, r * 0.3, 0, 2 * M_PI);
    setColour(cr, hex(0xE8C4CC), 0.7);
    cairo_fill(cr);
}

void koala(cairo_t* cr) {
    // Order matters here: body, then branch and leaves, then paws over the branch, then the ears,
    // then the head over the inner halves of the ears, and the face details last.
    halo(cr, 50, 50, 48, hex(0x8BD17C), 0.45);
    // Body and the eucalyptus branch it hugs.
    cairo_new_path(cr);
    ellipse(cr, 50, 92, 30, 18);
    setLinear(cr, 0, 74, 0, 100, {{0.0, hex(0x9AA3B0)}, {1.0, hex(0x6C7584)}});
    cairo_fill_preserve(cr);
    outline(cr, 1.3, hex(0x3A4050));
    branch(cr, 2, 90, 98, 78, 7);
    gumLeaf(cr, 90, 79, -0.9, 14, hex(0x7DAE7A));
    gumLeaf(cr, 92, 78, 0.2, 12, hex(0x6A9A6A));
    gumLeaf(cr, 8, 89, 3.6, 13, hex(0x7DAE7A));
    for (double px : {34.0, 64.0}) {
        // py follows the branch as it rises to the right: 88 at x 34 and 84.4 at x 64, a slope of
        // -0.12 against the branch's slope of -0.125.
        const double py = 88 - (px - 34) * 0.12;
        cairo_new_path(cr);
        ellipse(cr, px, py - 2, 7.5, 5.5);
        setLinear(cr, 0, py - 8, 0, py + 4, {{0.0, hex(0xB7BFCB)}, {1.0, hex(0x7C8594)}});
        cairo_fill_preserve(cr);
        outline(cr, 1.1, hex(0x3A4050));
        for (int c = -1; c <= 1; ++c) {
            cairo_move_to(cr, px + c * 2.6, py + 1);
            cairo_line_to(cr, px + c * 2.8, py + 3.4);
        }
        outline(cr, 1.0, hex(0x22252C));
    }
    koalaEar(cr, 24, 30, 15, -1);
    koalaEar(cr, 76, 30, 15, 1);
    // Head.
    cairo_new_path(cr);
    ellipse(cr, 50, 49, 27, 24);
    setRadial(cr, 42, 38, 3, 50, 50, 28,
              {{0.0, hex(0xCDD3DC)}, {0.65, hex(0xA5AEBB)}, {1.0, hex(0x7A8494)}});
    cairo_fill_preserve(cr);
    outline(cr, 1.5, hex(0x3A4050));
    // Pale chin and muzzle.
    cairo_new_path(cr);
    ellipse(cr, 50, 64, 12, 6.5);
    setRadial(cr, 50, 64, 1, 50, 64, 12, {{0.0, hex(0xF2F4F7)}, {1.0, hex(0xF2F4F7), 0.0}});
    cairo_fill(cr);
    // Eyes.
    for (double ex : {37.5, 62.5}) {
        cairo_new_path(cr);
        ellipse(cr, ex, 46, 3.2, 3.6);
        setColour(cr, hex(0x0E0F14));
        cairo_fill(cr);
        cairo_arc(cr, ex - 0.9, 44.9, 1.1, 0, 2 * M_PI);
        setColour(cr, {1, 1, 1});
        cairo_fill(cr);
    }
    // The big leathery nose.
    cairo_new_path(cr);
    cairo_move_to(cr, 50, 44);
    cairo_curve_to(cr, 57, 44, 58.5, 50, 58, 56);
    cairo_curve_to(cr, 57.5, 62, 54, 64, 50, 64);
    cairo_curve_to(cr, 46, 64, 42.5, 62, 42, 56);
    cairo_curve_to(cr, 41.5, 50, 43, 44, 50, 44);
    cairo_close_path(cr);
    setLinear(cr, 42, 44, 58, 64,
              {{0.0, hex(0x4A4C58)}, {0.5, hex(0x24252C)}, {1.0, hex(0x0C0C10)}});
    cairo_fill(cr);
    cairo_new_path(cr);
    ellipse(cr, 47.5, 49, 2.2, 3.6);
    setColour(cr, {1, 1, 1}, 0.45);
    cairo_fill(cr);
    // Smile.
    cairo_move_to(cr, 45, 67);
    cairo_curve_to(cr, 47.5, 69.5, 52.5, 69.5, 55, 67);
    outline(cr, 1.1, hex(0x3A4050));
}

// ---- Old penny --------------------------------------------------------------------

void penny(cairo_t* cr) {
    halo(cr, 50, 50, 48, hex(0xFFB066), 0.4);
    const double cx = 50, cy = 50;
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, 44, 0, 2 * M_PI);
    pathShadow(cr, 1.5, 2.5, 0.5);
    setLinear(
        cr, 10, 10, 90, 90,
        {{0.0, hex(0xFFD9B0)}, {0.3, hex(0xD88A4A)}, {0.6, hex(0x9A4E1E)}, {1.0, hex(0x5E2A0C)}});
    cairo_fill(cr);
    // The field, slightly sunk below the rim.
    cairo_arc(cr, cx, cy, 39.5, 0, 2 * M_PI);
    setRadial(cr, 42, 40, 4, cx, cy, 40,
              {{0.0, hex(0xF7B27A)}, {0.6, hex(0xD67E42)}, {1.0, hex(0xA4552A)}});
    cairo_fill_preserve(cr);
    outline(cr, 0.9, hex(0x6A300E), 0.8);
    // Beaded inner border.
    for (int i = 0; i < 60; ++i) {
        // Sixty beads of radius 0.7 sit on radius 37. Each is its own sub-path so they do not
        // join, and all are filled in one call.
        const double a = i * 2 * M_PI / 60;
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + 37 * std::cos(a), cy + 37 * std::sin(a), 0.7, 0, 2 * M_PI);
    }
    setColour(cr, hex(0x8A4216), 0.8);
    cairo_fill(cr);
    // The kangaroo in relief: a lit edge above, a shadow below.
    cairo_save(cr);
    // The kangaroo is filled three times: a light copy shifted up and left, a dark copy shifted
    // down and right, then the true shape on top. Only thin slivers of the two copies show, lit on
    // the upper-left edges and shadowed on the lower-right, which reads as raised relief.
    cairo_translate(cr, -0.6, -0.6);
    motifs::kangarooPath(cr, 26, 27, 48, 39);
    setColour(cr, hex(0xFFE6C8));
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, 0.6, 0.7);
    motifs::kangarooPath(cr, 26, 27, 48, 39);
    setColour(cr, hex(0x5A2408), 0.8);
    cairo_fill(cr);
    cairo_restore(cr);
    motifs::kangarooPath(cr, 26, 27, 48, 39);
    setLinear(cr, 26, 27, 74, 66, {{0.0, hex(0xC8783E)}, {1.0, hex(0x8A4418)}});
    cairo_fill(cr);
    // Ground line under the kangaroo.
    cairo_move_to(cr, 30, 63);
    cairo_line_to(cr, 74, 63);
    outline(cr, 0.9, hex(0x7A3A12), 0.8);
    // Legends, engraved.
    for (int pass = 0; pass < 2; ++pass) {
        cairo_save(cr);
        if (pass == 0) cairo_translate(cr, 0.35, 0.45);
        cairo_new_path(cr);
        arcText(cr, "AUSTRALIA", Face::sans, cx, cy, 28.5, 7.2, true);
        arcText(cr, "ONE PENNY", Face::sans, cx, cy, 27.5, 7.2, false);
        setColour(cr, pass == 0 ? hex(0xFFD8AE) : hex(0x6A2C0A), pass == 0 ? 0.7 : 1.0);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    // Polished glint.
    cairo_new_path(cr);
    // The glint arc runs from 1.05 pi to 1.45 pi, which is the upper-left quarter of the rim
    // because y grows downwards.
    cairo_arc(cr, cx, cy, 42, M_PI * 1.05, M_PI * 1.45);
    outline(cr, 2.0, {1, 1, 1}, 0.55);
    sparkle(cr, 24, 24, 6);
}

// ---- Arch bridge ------------------------------------------------------------------

struct Curve {
    // A cubic Bezier through the same four points that cairo_curve_to takes, so x(t) and y(t) give
    // points exactly on the stroked curve. The bridge uses these points to attach its truss and
    // hangers to the chords.
    double x0, y0, x1, y1, x2, y2, x3, y3;
    // Bernstein form with u = 1 - t, so t runs from (x0, y0) at 0 to (x3, y3) at 1. For the
    // bridge's upper chord, t = 0.5 gives x = (17 + 117 + 183 + 83) / 8 = 50 and y = (62 + 6 + 6 +
    // 62) / 8 = 17.
    double x(double t) const {
        const double u = 1 - t;
        return u * u * u * x0 + 3 * u * u * t * x1 + 3 * u * t * t * x2 + t * t * t * x3;
    }
    double y(double t) const {
        const double u = 1 - t;
        return u * u * u * y0 + 3 * u * u * t * y1 + 3 * u * t * t * y2 + t * t * t * y3;
    }
    void path(cairo_t* cr) const {
        // Starts with a move_to, so each call begins a fresh sub-path instead of joining onto what
        // came before.
        cairo_move_to(cr, x0, y0);
        cairo_curve_to(cr, x1, y1, x2, y2, x3, y3);
    }
};

// A tapering stone pier from y 78 up to 36, narrowing by 1.5 on each side. It has mortar lines
// every 6 from 42 to 72, a dark opening, and a cap 3 high that sticks out 0.5 on each side.
void pylon(cairo_t* cr, double x, double w) {
    cairo_new_path(cr);
    cairo_move_to(cr, x, 78);
    cairo_line_to(cr, x + 1.5, 36);
    cairo_line_to(cr, x + w - 1.5, 36);
    cairo_line_to(cr, x + w, 78);
    cairo_close_path(cr);
    setLinear(cr, x, 0, x + w, 0,
              {{0.0, hex(0xF4E2C0)}, {0.5, hex(0xD9BE90)}, {1.0, hex(0x9E8458)}});
    cairo_fill_preserve(cr);
    outline(cr, 1.1, hex(0x4A3A22));
    for (double y = 42; y < 78; y += 6) {
        cairo_move_to(cr, x + 1, y);
        cairo_line_to(cr, x + w - 1, y);
    }
    outline(cr, 0.45, hex(0x8A7048), 0.8);
    cairo_new_path(cr);
    cairo_rectangle(cr, x + w * 0.3, 42, w * 0.4, 10);
    setColour(cr, hex(0x6A5434), 0.55);
    cairo_fill(cr);
    cairo_rectangle(cr, x - 0.5, 33.5, w + 1, 3);
    setColour(cr, hex(0xB89A68));
    cairo_fill_preserve(cr);
    outline(cr, 0.8, hex(0x4A3A22));
}

void bridge(cairo_t* cr) {
    halo(cr, 50, 42, 50, hex(0x7CCBFF), 0.5);
    // Water.
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 76, 100, 24);
    setLinear(cr, 0, 76, 0, 100, {{0.0, hex(0x38A8F0)}, {1.0, hex(0x0A3A8A)}});
    cairo_fill(cr);
    for (int row = 0; row < 3; ++row) {
        for (double x = 4 + row * 9; x < 96; x += 20) {
            cairo_move_to(cr, x, 82 + row * 5.5);
            cairo_curve_to(cr, x + 2, 80.5 + row * 5.5, x + 4, 80.5 + row * 5.5, x + 6,
                           82 + row * 5.5);
        }
    }
    outline(cr, 0.9, {1, 1, 1}, 0.7);
    // The arch: two chords joined by a truss.
    const Curve upper{17, 62, 39, 2, 61, 2, 83, 62};
    const Curve lower{20, 74, 40, 21, 60, 21, 80, 74};
    const Rgb steel = hex(0x58647A), steelLight = hex(0xA8B4C8);
    constexpr int panels = 14;
    // Fifteen verticals join the chords at t = i/14. Between them the diagonals alternate: upper
    // to next lower on even panels, lower to next upper on odd ones, which makes a zigzag. All the
    // lines go into one path and are stroked before the chords, so the chords cover their ends.
    for (int i = 0; i <= panels; ++i) {
        const double t = static_cast<double>(i) / panels;
        cairo_move_to(cr, upper.x(t), upper.y(t));
        cairo_line_to(cr, lower.x(t), lower.y(t));
        if (i < panels) {
            const double t2 = static_cast<double>(i + 1) / panels;
            if (i % 2 == 0) {
                cairo_move_to(cr, upper.x(t), upper.y(t));
                cairo_line_to(cr, lower.x(t2), lower.y(t2));
            } else {
                cairo_move_to(cr, lower.x(t), lower.y(t));
                cairo_line_to(cr, upper.x(t2), upper.y(t2));
            }
        }
    }
    outline(cr, 1.0, steel);
    // Each chord is stroked twice, first dark and 3.6 wide, then light and 2 wide, which leaves a
    // 0.8 dark edge on each side. path() is called before each stroke because the stroke clears
    // the path.
    for (const Curve* c : {&upper, &lower}) {
        c->path(cr);
        outline(cr, 3.6, hex(0x2A3040));
        c->path(cr);
        outline(cr, 2.0, steelLight);
    }
    // Hangers from the lower chord down to the deck.
    for (int i = 3; i <= 11; ++i) {
        const double t = static_cast<double>(i) / panels;
        if (lower.y(t) < 57) {
            cairo_move_to(cr, lower.x(t), lower.y(t));
            cairo_line_to(cr, lower.x(t), 58);
        }
    }
    outline(cr, 0.8, steel);
    // Deck.
    cairo_new_path(cr);
    cairo_rectangle(cr, 1, 57, 98, 5);
    setLinear(cr, 0, 57, 0, 62, {{0.0, hex(0xB8C2D4)}, {0.5, hex(0x6A768C)}, {1.0, hex(0x343C4E)}});
    cairo_fill_preserve(cr);
    outline(cr, 0.9, hex(0x1E2430));
    for (double x = 3; x < 98; x += 4) {
        cairo_move_to(cr, x, 57.3);
        cairo_line_to(cr, x + 2, 61.7);
    }
    outline(cr, 0.4, hex(0x2A3040), 0.7);
    pylon(cr, 6, 13);
    // The pylons come after the deck, so they stand in front of its ends.
    pylon(cr, 81, 13);
    // Flags on the crown of the arch.
    for (double fx : {46.0, 54.0}) {
        cairo_move_to(cr, fx, 17);
        cairo_line_to(cr, fx, 9);
        outline(cr, 0.6, hex(0x2A3040));
        cairo_new_path(cr);
        cairo_rectangle(cr, fx, 9, 4.5, 2.6);
        setColour(cr, hex(0x1A3A9A));
        cairo_fill(cr);
    }
}

// ---- Flag (wild) ------------------------------------------------------------------

// The national flag on its pole, waving: the flat flag is painted in thin vertical
// slices, each shifted by the wave and shaded by its slope.
void wavingFlag(cairo_t* cr, double x, double y, double w, double h, double phase) {
    constexpr int slices = 48;
    const double amplitude = h * 0.09;
    // k fits 1.15 wavelengths across the width. The wave's height grows along the flag, from 0.2
    // of the amplitude at the pole to the full amplitude at the free end. For the wild flag, h 41
    // gives an amplitude of 3.69: at most about 0.74 at the pole and 3.69 at the far edge.
    const double k = 2 * M_PI * 1.15 / w;
    auto offset = [&](double sx) {
        return amplitude * std::sin(k * (sx - x) - phase) * ((sx - x) / w * 0.8 + 0.2);
    };
    const double step = w / slices;
    for (int i = 0; i < slices; ++i) {
        const double sx = x + i * step;
        const double mid = sx + step / 2;
        const double dy = offset(mid);
        // slope is how far the wave rises over one unit at the middle of the slice. It is scaled
        // by 2.2 and clamped to ±0.45. A positive slope, with the edge running downwards to the
        // right, darkens the slice with black; a negative one lightens it with white at 0.8 of
        // that strength.
        const double slope = (offset(mid + 0.5) - offset(mid - 0.5));
        cairo_save(cr);
        // Slices overlap slightly so no seam shows between them.
        cairo_rectangle(cr, sx, y + dy - 1, step + (i + 1 < slices ? step * 0.6 : 0), h + 2);
        cairo_clip(cr);
        cairo_translate(cr, 0, dy);
        // The whole flag is painted for every slice, and only the clipped slice survives, shifted
        // down by dy.
        motifs::paintAustralianFlag(cr, x, y, w, h);
        cairo_rectangle(cr, x, y, w, h);
        const double light = std::clamp(slope * 2.2, -0.45, 0.45);
        if (light > 0) {
            setColour(cr, {0, 0, 0}, light);
        } else {
            setColour(cr, {1, 1, 1}, -light * 0.8);
        }
        cairo_fill(cr);
        cairo_restore(cr);
    }
    // Outline along the waving edges.
    cairo_new_path(cr);
    // The path runs along the top edge from left to right and back along the bottom edge from
    // right to left, so the outline follows the same offsets as the slices. On the empty path, the
    // first line_to acts as a move_to.
    for (int i = 0; i <= slices; ++i) {
        const double sx = x + i * step;
        cairo_line_to(cr, sx, y + offset(sx));
    }
    for (int i = slices; i >= 0; --i) {
        const double sx = x + i * step;
        cairo_line_to(cr, sx, y + h + offset(sx));
    }
    cairo_close_path(cr);
    outline(cr, 0.9, hex(0x0A0F30));
}

// phase moves the wave along the flag. drawSymbolCell passes 0 for the still symbol, and the
// animated frames pass 2 pi (i - 13) / 8, from 0 up to 7/4 pi. The flag hangs from the pole's
// right edge at x 10.6.
void flag(cairo_t* cr, double phase) {
    halo(cr, 50, 50, 50, hex(0xFF4A3A), 0.35);
    // Pole.
    cairo_new_path(cr);
    roundedRect(cr, 7, 8, 3.6, 64, 1.5);
    setGold(cr, 7, 0, 10.6, 0);
    cairo_fill_preserve(cr);
    outline(cr, 0.8, palette::goldDark);
    cairo_arc(cr, 8.8, 7.5, 3.4, 0, 2 * M_PI);
    setRadial(cr, 7.8, 6.5, 0.3, 8.8, 7.5, 3.5,
              {{0.0, palette::goldPale}, {1.0, palette::goldDeep}});
    cairo_fill_preserve(cr);
    outline(cr, 0.8, palette::goldDark);
    wavingFlag(cr, 10.6, 12, 82, 41, phase);
    // WILD in gold on a red glow.
    cairo_new_path(cr);
    ellipse(cr, 52, 79, 44, 13);
    setRadial(cr, 52, 79, 2, 52, 79, 44, {{0.0, hex(0xFF2A1A), 0.7}, {1.0, hex(0xFF2A1A), 0.0}});
    cairo_fill(cr);
    drawLettering(cr, "WILD", Face::sans, 52, 79, 80, 21,
                  {palette::goldPale, hex(0xE07800), hex(0x6A0608), 2.2, 1.6});
    sparkle(cr, 90, 68, 5);
    sparkle(cr, 14, 90, 4, 0.8);
}

// ---- Map with kangaroo (scatter) -------------------------------------------------

void ribbon(cairo_t* cr, double cx, double cy, double w, double h, const char* text) {
    // Each tail starts 4 inside the band, sticks out 6 beyond it, and has its outer end notched 3
    // inwards (ox + side * -3) to make a fork. The tails reach from 0.2 h above the centre to h
    // below it. They are drawn before the band, so the band covers their inner ends.
    const double x0 = cx - w / 2, x1 = cx + w / 2;
    // Tails behind the band.
    for (int side = -1; side <= 1; side += 2) {
        const double ex = side < 0 ? x0 + 4 : x1 - 4;
        const double ox = side < 0 ? x0 - 6 : x1 + 6;
        cairo_new_path(cr);
        cairo_move_to(cr, ex, cy - h * 0.2);
        cairo_line_to(cr, ox, cy - h * 0.2);
        cairo_line_to(cr, ox + side * -3, cy + h * 0.4);
        cairo_line_to(cr, ox, cy + h);
        cairo_line_to(cr, ex, cy + h);
        cairo_close_path(cr);
        setColour(cr, hex(0x8A0A14));
        cairo_fill_preserve(cr);
        outline(cr, 0.9, hex(0x3A0206));
    }
    cairo_new_path(cr);
    cairo_move_to(cr, x0, cy - h / 2);
    // Both the top and the bottom edge bow upwards by about 3 at the middle.
    cairo_curve_to(cr, cx - w * 0.2, cy - h / 2 - 3, cx + w * 0.2, cy - h / 2 - 3, x1, cy - h / 2);
    cairo_line_to(cr, x1, cy + h / 2);
    cairo_curve_to(cr, cx + w * 0.2, cy + h / 2 - 3, cx - w * 0.2, cy + h / 2 - 3, x0, cy + h / 2);
    cairo_close_path(cr);
    setLinear(cr, 0, cy - h / 2, 0, cy + h / 2,
              {{0.0, hex(0xFF5A5A)}, {0.5, hex(0xD8101E)}, {1.0, hex(0x8A0610)}});
    cairo_fill_preserve(cr);
    outline(cr, 1.0, hex(0x3A0206));
    // The lettering box is 84% of the band's width and 56% of its height, raised 1.2 above the
    // centre.
    drawLettering(cr, text, Face::sans, cx, cy - 1.2, w * 0.84, h * 0.56,
                  {{1, 1, 1}, hex(0xFFE27A), hex(0x4A0206), 1.0, 0.0});
}

void mapScatter(cairo_t* cr, const MapPose& pose) {
    // One routine serves the still symbol and every animated frame, all driven by the pose. The
    // rays appear only when pose.rays is above zero. The halo's strength scales with pose.glow:
    // 0.45 times 1.4 gives 0.63 for the lit-up rest frame.
    if (pose.rays > 0) {
        // Turning rays of light behind the map while it is animated.
        cairo_new_path(cr);
        sunburstPath(cr, 50, 46, 75, 12, pose.turn, M_PI / 14);
        setRadial(cr, 50, 46, 8, 50, 46, 70,
                  {{0.0, hex(0xFFD870), pose.rays}, {1.0, hex(0xFFD870), 0.0}});
        cairo_fill(cr);
    }
    halo(cr, 50, 46, 50, hex(0xFFB347), 0.45 * pose.glow);
    // Parchment.
    cairo_new_path(cr);
    cairo_move_to(cr, 8, 9);
    cairo_curve_to(cr, 30, 5, 70, 12, 92, 7);
    cairo_line_to(cr, 93, 78);
    cairo_curve_to(cr, 70, 82, 30, 75, 7, 79);
    cairo_close_path(cr);
    // The sheet is copied so it can serve again as the clip for the graticule and then for the
    // outline, after the fill has consumed it.
    cairo_path_t* sheet = cairo_copy_path(cr);
    pathShadow(cr, 1.5, 2.0, 0.45);
    setRadial(cr, 50, 42, 10, 50, 42, 58,
              {{0.0, hex(0xFFF6D8)}, {0.7, hex(0xF3DDA4)}, {1.0, hex(0xD4AE66)}});
    cairo_fill(cr);
    cairo_save(cr);
    cairo_append_path(cr, sheet);
    cairo_clip(cr);
    // Faint sea tint and graticule.
    for (double gx = 18; gx < 92; gx += 14) {
        cairo_move_to(cr, gx, 4);
        cairo_line_to(cr, gx, 84);
    }
    for (double gy = 16; gy < 80; gy += 13) {
        cairo_move_to(cr, 4, gy);
        cairo_line_to(cr, 96, gy);
    }
    outline(cr, 0.45, hex(0x9A7A44), 0.5);
    cairo_restore(cr);
    cairo_append_path(cr, sheet);
    outline(cr, 1.2, hex(0x7A5420));
    cairo_path_destroy(sheet);
    // The continent.
    cairo_new_path(cr);
    motifs::australiaPath(cr, 15, 12, 70, 62);
    pathShadow(cr, 0.8, 1.2, 0.35);
    setLinear(cr, 15, 12, 85, 74,
              {{0.0, hex(0xFFB64A)}, {0.5, hex(0xEE7A1E)}, {1.0, hex(0xB8420E)}});
    cairo_fill_preserve(cr);
    outline(cr, 1.1, hex(0x5A2406));
    // The kangaroo bounding across it; in the air it casts a shadow on the map and
    // leans forward.
    if (pose.hop > 0) {
        cairo_new_path(cr);
        // The shadow shrinks and fades as the kangaroo rises. At hop 1 it is 9 by 1.6 at alpha
        // 0.25, against 13 by 2.4 at alpha 0.45 when hop is near zero. At zero hop no shadow is
        // drawn.
        ellipse(cr, 52, 61.5, 13 - pose.hop * 4, 2.4 - pose.hop * 0.8);
        setColour(cr, hex(0x5A2406), 0.45 - pose.hop * 0.2);
        cairo_fill(cr);
    }
    cairo_save(cr);
    // The kangaroo is lifted by up to 10 and tilted about (49, 44). The path is built under this
    // transform, which is restored before stroking. cairo keeps the path points where they were
    // placed, so the shape stays lifted and tilted while the 2-unit stroke uses the untransformed
    // matrix.
    cairo_translate(cr, 49, 44 - pose.hop * 10);
    cairo_rotate(cr, pose.tilt);
    cairo_translate(cr, -49, -44);
    cairo_new_path(cr);
    motifs::kangarooPath(cr, 27, 26, 44, 36);
    cairo_restore(cr);
    setColour(cr, {1, 1, 1}, 0.55);
    cairo_set_line_width(cr, 2.0);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The white stroke goes down first, and the dark fill on top covers its inner half, leaving a
    // pale rim 1 unit wide around the kangaroo.
    cairo_stroke_preserve(cr);
    setColour(cr, hex(0x2A1204));
    cairo_fill(cr);
    // Compass star in the corner.
    cairo_new_path(cr);
    star(cr, 84, 66, 6, 1.6, 4);
    setColour(cr, hex(0x7A1A10));
    cairo_fill(cr);
    ribbon(cr, 50, 86, 74, 15, "SCATTER");
    // Twinkles with a size of zero or less are skipped. mapPose clamps the animated sizes at zero,
    // so each twinkle vanishes for part of the loop.
    for (const auto& twinkle : pose.twinkles) {
        if (twinkle[2] > 0) sparkle(cr, twinkle[0], twinkle[1], twinkle[2]);
    }
}

// ---- Bell -------------------------------------------------------------------------

// The colours of a bell: the golden jackpot bell, or the blue bell of a missed chance.
struct BellLook {
    Rgb halo;
    // Turns on both the sunburst behind the bell and the two sparkles drawn after it.
    bool rays;
    // Used as gradient stops at 0, 0.18, 0.3, 0.42, 0.75 and 1 of the way across x 14 to 86.
    Rgb body[6];  // across the body, left to right
    // Used as stops at 0, 0.3, 0.6 and 1 across x 12 to 88.
    Rgb lip[4];
    // edge colours the outlines and the sound arcs, bands colours the engraved lines, and the two
    // clapper colours are the ends of its radial gradient.
    Rgb edge, bands, clapperLight, clapperDark;
};
constexpr BellLook kGoldBell = {
    hex(0xFFD84A),
    true,
    {hex(0x8A5A05), hex(0xF2B830), hex(0xFFF4C0), hex(0xFFD24A), hex(0xD08A10), hex(0x6A3E02)},
    {hex(0x7A4A02), hex(0xFFE680), hex(0xE8A820), hex(0x6A3E02)},
    palette::goldDark,
    hex(0x9A6004),
    palette::goldPale,
    palette::goldDeep,
};
// Drawn only through drawSadBellCell, and always at zero swing; with rays false it gets no
// sunburst and no sparkles.
constexpr BellLook kBlueBell = {
    hex(0x8AA8D8),
    false,
    {hex(0x0A2260), hex(0x2F6FD0), hex(0xD6EAFF), hex(0x5C9EEE), hex(0x2456B0), hex(0x0A1E50)},
    {hex(0x0A2050), hex(0x9ACBFF), hex(0x3A78D0), hex(0x0A1E50)},
    hex(0x0A1A40),
    hex(0x1A4490),
    hex(0xDDEEFF),
    hex(0x2A5AA8),
};

// `swing` turns the bell about the bow it hangs from (radians, positive to the right);
// the clapper swings a little further, and a ringing bell sends out sound arcs.
void bell(cairo_t* cr, const BellLook& look, double swing) {
    halo(cr, 50, 50, 50, look.halo, 0.5);
    if (look.rays) {
        // Rays of luck behind the bell.
        cairo_save(cr);
        sunburstPath(cr, 50, 48, 48, 16);
        setRadial(cr, 50, 48, 10, 50, 48, 48,
                  {{0.0, hex(0xFFE680), 0.6}, {1.0, hex(0xFFE680), 0.0}});
        cairo_fill(cr);
        cairo_restore(cr);
    }
    // Sound arcs need a swing of more than 0.05 either way, so the still bells draw none. Their
    // strength reaches 1 at a swing of 0.35. At a swing of 0.2 it is about 0.57, which gives the
    // three arcs (radius 36, 43 and 50, width 2.2, 1.8 and 1.4) alphas of about 0.43, 0.31 and
    // 0.20.
    if (std::abs(swing) > 0.05) {
        // Sound arcs on the side the bell swings towards.
        const double side = swing > 0 ? 1 : -1;
        const double strength = std::min(1.0, std::abs(swing) / 0.35);
        for (int k = 0; k < 3; ++k) {
            const double r = 36 + k * 7;
            // Each arc spans 0.38 either side of its middle angle: 0.15 rad, just below the
            // horizontal on the right because y grows downwards, or pi - 0.15 on the left.
            const double mid = side > 0 ? 0.15 : M_PI - 0.15;
            cairo_new_path(cr);
            cairo_arc(cr, 50, 52, r, mid - 0.38, mid + 0.38);
            outline(cr, 2.2 - k * 0.4, look.edge, strength * (0.75 - k * 0.2));
        }
    }
    cairo_save(cr);
    // The bell turns about (50, 15), the knot of the bow, so it hangs from it. The bow itself is
    // drawn after the restore and stays still.
    cairo_translate(cr, 50, 15);
    cairo_rotate(cr, swing);
    cairo_translate(cr, -50, -15);
    // Clapper.
    cairo_save(cr);
    // Inside the bell's rotation, the clapper turns by a further 0.35 of the swing, 1.35 times the
    // swing in all: 0.27 for a swing of 0.2. It is drawn before the body, which hides its top, so
    // only the part below the lip shows (centre y 83, radius 7).
    cairo_translate(cr, 50, 15);
    cairo_rotate(cr, swing * 0.35);
    cairo_translate(cr, -50, -15);
    cairo_new_path(cr);
    cairo_arc(cr, 50, 83, 7, 0, 2 * M_PI);
    setRadial(cr, 48, 81, 0.5, 50, 83, 7, {{0.0, look.clapperLight}, {1.0, look.clapperDark}});
    cairo_fill_preserve(cr);
    outline(cr, 1.2, look.edge);
    cairo_restore(cr);
    // Body.
    cairo_new_path(cr);
    cairo_move_to(cr, 50, 16);
    cairo_curve_to(cr, 35, 16, 29, 27, 29, 41);
    cairo_curve_to(cr, 29, 57, 25, 65, 14, 73);
    cairo_curve_to(cr, 30, 79, 70, 79, 86, 73);
    cairo_curve_to(cr, 75, 65, 71, 57, 71, 41);
    cairo_curve_to(cr, 71, 27, 65, 16, 50, 16);
    cairo_close_path(cr);
    pathShadow(cr, 1.8, 2.4, 0.4);
    setLinear(cr, 14, 0, 86, 0,
              {{0.0, look.body[0]},
               {0.18, look.body[1]},
               {0.3, look.body[2]},
               {0.42, look.body[3]},
               {0.75, look.body[4]},
               {1.0, look.body[5]}});
    cairo_fill_preserve(cr);
    outline(cr, 1.5, look.edge);
    // Lip.
    cairo_new_path(cr);
    cairo_move_to(cr, 13, 72);
    cairo_curve_to(cr, 30, 78.5, 70, 78.5, 87, 72);
    cairo_curve_to(cr, 88, 74.5, 87, 76, 85, 77);
    cairo_curve_to(cr, 68, 82, 32, 82, 15, 77);
    cairo_curve_to(cr, 13, 76, 12, 74.5, 13, 72);
    cairo_close_path(cr);
    setLinear(cr, 12, 0, 88, 0,
              {{0.0, look.lip[0]}, {0.3, look.lip[1]}, {0.6, look.lip[2]}, {1.0, look.lip[3]}});
    cairo_fill_preserve(cr);
    outline(cr, 1.2, look.edge);
    // Engraved bands.
    cairo_move_to(cr, 29.5, 46);
    cairo_curve_to(cr, 40, 49, 60, 49, 70.5, 46);
    cairo_move_to(cr, 27, 60);
    cairo_curve_to(cr, 40, 64, 60, 64, 73, 60);
    outline(cr, 1.1, look.bands, 0.8);
    // Shine.
    cairo_move_to(cr, 39, 26);
    cairo_curve_to(cr, 35, 34, 35, 48, 33, 60);
    outline(cr, 2.4, {1, 1, 1}, 0.7);
    cairo_restore(cr);
    // Red bow on top, the bell's hanger.
    const Rgb bowTop = hex(0xFF4A4A), bowBottom = hex(0xA0060E);
    // The bow's two loops and tails are the same shapes, mirrored by side = -1 and +1. The knot
    // ellipse at (50, 15.5) is drawn last, over the point where they meet.
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_path(cr);
        cairo_move_to(cr, 50, 15);
        cairo_curve_to(cr, 50 + side * 8, 4, 50 + side * 20, 6, 50 + side * 17, 14);
        cairo_curve_to(cr, 50 + side * 15, 20, 50 + side * 6, 19, 50, 15);
        cairo_close_path(cr);
        setLinear(cr, 0, 5, 0, 20, {{0.0, bowTop}, {1.0, bowBottom}});
        cairo_fill_preserve(cr);
        outline(cr, 1.0, hex(0x4A0206));
        cairo_new_path(cr);
        cairo_move_to(cr, 50 + side * 1, 16);
        cairo_line_to(cr, 50 + side * 9, 27);
        cairo_line_to(cr, 50 + side * 5, 28);
        cairo_line_to(cr, 50 + side * 1, 22);
        cairo_close_path(cr);
        setColour(cr, bowBottom);
        cairo_fill_preserve(cr);
        outline(cr, 0.8, hex(0x4A0206));
    }
    cairo_new_path(cr);
    ellipse(cr, 50, 15.5, 3.6, 3.2);
    setColour(cr, bowTop);
    cairo_fill_preserve(cr);
    outline(cr, 0.9, hex(0x4A0206));
    if (look.rays) {
        sparkle(cr, 78, 24, 6);
        sparkle(cr, 22, 30, 3.5, 0.8);
    }
}

// A yellow hand giving the thumbs down, its fist at (cx, cy): the curled fingers stacked
// on the left, the thumb pointing down below the fist, the cuff above.
void thumbsDown(cairo_t* cr, double cx, double cy, double size) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Drawing units form a 40-unit frame centred on the fist. A size of 40 gives scale 1, which is
    // what drawSadBellCell uses at (74, 62).
    cairo_scale(cr, size / 40, size / 40);
    const Rgb skin = hex(0xFFC83D), skinDark = hex(0xE08A00), edge = hex(0x6A3A00);
    // Each part is shaded across its own x range, light on the left and dark on the right, instead
    // of all parts sharing one gradient.
    auto skinFill = [&](double x0, double x1) {
        setLinear(cr, x0, 0, x1, 0, {{0.0, lighter(skin, 0.35)}, {1.0, skinDark}});
    };
    // Cuff.
    cairo_new_path(cr);
    roundedRect(cr, -7, -24, 20, 9, 2);
    setLinear(cr, 0, -24, 0, -15, {{0.0, hex(0x5AA0FF)}, {1.0, hex(0x1A4FB0)}});
    cairo_fill_preserve(cr);
    outline(cr, 1.4, hex(0x0A2050));
    // Back of the hand.
    cairo_new_path(cr);
    roundedRect(cr, -8, -17, 20, 24, 7);
    skinFill(-8, 12);
    cairo_fill_preserve(cr);
    outline(cr, 1.6, edge);
    // Thumb, pointing down.
    cairo_new_path(cr);
    // The thumb runs from y 0 to 21, below the middle of the fist. The small pale patch near its
    // lower end is the nail.
    roundedRect(cr, 1, 0, 9, 21, 4.5);
    skinFill(1, 10);
    cairo_fill_preserve(cr);
    outline(cr, 1.6, edge);
    cairo_new_path(cr);
    roundedRect(cr, 2.8, 14.5, 5.4, 4.8, 2);
    setColour(cr, hex(0xFFEDC0));
    cairo_fill_preserve(cr);
    outline(cr, 0.8, edge, 0.7);
    // Four curled fingers stacked down the front of the fist.
    for (int f = 0; f < 4; ++f) {
        cairo_new_path(cr);
        roundedRect(cr, -15, -16 + f * 5.6, 16, 5.8, 2.9);
        skinFill(-15, 1);
        cairo_fill_preserve(cr);
        outline(cr, 1.3, edge);
    }
    cairo_restore(cr);
}

// ---- Title logo -------------------------------------------------------------------

void logo(cairo_t* cr) {
    halo(cr, 50, 50, 52, hex(0xB36BFF), 0.45);
    // The badge spans x 4 to 96 and y 16 to 84, with a corner radius of 12.
    const double x = 4, y = 16, w = 92, h = 68;
    cairo_new_path(cr);
    roundedRect(cr, x, y, w, h, 12);
    pathShadow(cr, 1.5, 2.5, 0.45);
    setLinear(cr, 0, y, 0, y + h,
              {{0.0, hex(0x4A1FA0)}, {0.55, hex(0x2A0E6E)}, {1.0, hex(0x14063E)}});
    cairo_fill(cr);
    // Sunburst inside the badge.
    cairo_save(cr);
    // The badge shape is built again to serve as a clip, so the 24-ray sunburst of radius 70 stays
    // inside it.
    roundedRect(cr, x, y, w, h, 12);
    cairo_clip(cr);
    cairo_new_path(cr);
    sunburstPath(cr, 50, 50, 70, 24);
    setRadial(cr, 50, 50, 4, 50, 50, 60, {{0.0, hex(0xC080FF), 0.55}, {1.0, hex(0xC080FF), 0.05}});
    cairo_fill(cr);
    cairo_restore(cr);
    bevelFrame(cr, x, y, w, h, 12, 3.4, true);
    // Southern Cross twinkles.
    const double stars[][3] = {{14, 25, 2.2}, {20, 32, 1.6}, {86, 74, 2.2}, {80, 68, 1.5}};
    for (const auto& s : stars) {
        cairo_new_path(cr);
        star(cr, s[0], s[1], s[2], s[2] * 0.45, 7);
        setColour(cr, {1, 1, 1}, 0.9);
        cairo_fill(cr);
    }
    drawLettering(cr, "TORNEL", Face::sans, 50, 40, 78, 20,
                  {palette::goldPale, hex(0xE08A00), hex(0x3A0A06), 1.8, 1.4});
    drawLettering(cr, "SLOTS", Face::sans, 50, 63.5, 58, 17,
                  {hex(0xFF8A8A), hex(0xC0001A), hex(0xFFE27A), 1.6, 1.4});
    sparkle(cr, 87, 18, 6);
}

}  // namespace

// Gives code outside this file the common background; the multiplier-ball overlays use it and draw
// their own content over it.
void drawCellBackground(cairo_t* cr) {
    cellBackground(cr);
}

// Sends a symbol code to its painter after painting the common background. The save and restore
// keep the joins, caps and sources that the painters set from reaching the caller. A code matching
// no case gets the background alone. The still flag takes phase 0, the bell no swing and the map a
// default pose; the animated frames come through the draw…Cell functions below.
void drawSymbolCell(cairo_t* cr, int code) {
    cairo_save(cr);
    cellBackground(cr);
    switch (static_cast<Symbol>(code)) {
        case Symbol::jack:
            // The royals take letter, top, bottom, rim and glow, and each one uses its top colour
            // again for the glow.
            royal(cr, {"J", hex(0x4CE07A), hex(0x0A7A3A), hex(0x04361A), hex(0x4CE07A)});
            break;
        case Symbol::king:
            royal(cr, {"K", hex(0xFF6A4A), hex(0xB0101A), hex(0x4A0508), hex(0xFF6A4A)});
            break;
        case Symbol::queen:
            royal(cr, {"Q", hex(0xC48BFF), hex(0x5A1AAE), hex(0x26084A), hex(0xC48BFF)});
            break;
        case Symbol::cockatoo:
            cockatoo(cr);
            break;
        case Symbol::funpark:
            funpark(cr);
            break;
        case Symbol::operahouse:
            operahouse(cr);
            break;
        case Symbol::hat:
            hat(cr);
            break;
        case Symbol::koala:
            koala(cr);
            break;
        case Symbol::penny:
            penny(cr);
            break;
        case Symbol::bridge:
            bridge(cr);
            break;
        case Symbol::flag:
            flag(cr, 0.0);
            break;
        case Symbol::map:
            mapScatter(cr, MapPose{});
            break;
        case Symbol::bell:
            bell(cr, kGoldBell, 0.0);
            break;
        case Symbol::logo:
            logo(cr);
            break;
    }
    cairo_restore(cr);
}

// Works like drawSymbolCell for a single symbol, but with the caller's pose, swing or phase.
// paint_reel_animations scales the context to 100 units before calling these functions.
void drawMapCell(cairo_t* cr, const MapPose& pose) {
    cairo_save(cr);
    cellBackground(cr);
    mapScatter(cr, pose);
    cairo_restore(cr);
}

void drawWildFlagCell(cairo_t* cr, double phase) {
    cairo_save(cr);
    cellBackground(cr);
    flag(cr, phase);
    cairo_restore(cr);
}

void drawBellCell(cairo_t* cr, double swing) {
    cairo_save(cr);
    cellBackground(cr);
    bell(cr, kGoldBell, swing);
    cairo_restore(cr);
}

void drawSadBellCell(cairo_t* cr) {
    cairo_save(cr);
    cellBackground(cr);
    bell(cr, kBlueBell, 0.0);
    // The hand is drawn after the bell, over its lower right, with its fist at (74, 62).
    thumbsDown(cr, 74, 62, 40);
    cairo_restore(cr);
}

void paintSymbol(const Canvas& canvas) {
    // The same pixels as the strips show: both come from the kept cell, or at a fractional
    // scale both are painted from the artwork.
    if (!canvas.wholeScale()) {
        cairo_save(canvas.cr);
        cairo_scale(canvas.cr, canvas.width / 100.0, canvas.height / 100.0);
        // canvas.index is used directly as the symbol code, and the 100-unit artwork is scaled to
        // the canvas size.
        drawSymbolCell(canvas.cr, canvas.index);
        cairo_restore(canvas.cr);
        return;
    }
    // At a whole scale, the kept cell for that code is copied to the canvas origin.
    blitSymbolCell(canvas.cr, canvas.index, canvas.scale, 0, 0);
}

}  // namespace tornel::assets
