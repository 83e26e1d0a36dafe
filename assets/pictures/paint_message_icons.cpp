// The icons of the message boxes: information, exclamation, question and critical, as
// glossy badges in the cabinet's style, on a transparent ground.
#include <cmath>

#include "pictures/paint_kit.h"
#include "pictures/painters.h"

namespace tornel::assets {
using namespace paint;

namespace {

// A glossy round badge filling most of the 100 x 100 square.
void roundBadge(cairo_t* cr, Rgb colour) {
    cairo_new_path(cr);
    cairo_arc(cr, 50, 50, 45, 0, 2 * M_PI);
    pathShadow(cr, 1.5, 3, 0.5);
    setRadial(cr, 38, 30, 4, 50, 50, 47,
              {{0.0, lighter(colour, 0.45)}, {0.6, colour}, {1.0, darker(colour, 0.45)}});
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 3.5);
    setLinear(cr, 0, 5, 0, 95, {{0.0, {1, 1, 1}, 0.95}, {1.0, palette::chrome, 0.9}});
    cairo_stroke(cr);
    cairo_arc(cr, 50, 50, 47, 0, 2 * M_PI);
    cairo_set_line_width(cr, 1.2);
    setColour(cr, darker(colour, 0.6));
    cairo_stroke(cr);
}

// The highlight over the top of a badge, drawn last so it lies over the sign too.
void badgeGloss(cairo_t* cr) {
    cairo_new_path(cr);
    ellipse(cr, 50, 28, 31, 19);
    setLinear(cr, 0, 9, 0, 47, {{0.0, {1, 1, 1}, 0.6}, {1.0, {1, 1, 1}, 0.0}});
    cairo_fill(cr);
}

// A white sign with a thin dark edge, so it stands out from the badge.
void fillSign(cairo_t* cr, Rgb edge) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 2.4);
    setColour(cr, edge, 0.8);
    cairo_stroke_preserve(cr);
    setLinear(cr, 0, 20, 0, 80, {{0.0, {1, 1, 1}}, {1.0, hex(0xDCE6F4)}});
    cairo_fill(cr);
}

void information(cairo_t* cr) {
    const Rgb blue = hex(0x1F6FE0);
    roundBadge(cr, blue);
    cairo_new_path(cr);
    cairo_arc(cr, 50, 27, 6.5, 0, 2 * M_PI);
    // The stem with a serif foot, as a printed lower-case i.
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 40, 40);
    cairo_line_to(cr, 56, 40);
    cairo_line_to(cr, 56, 71);
    cairo_line_to(cr, 61, 72);
    cairo_line_to(cr, 61, 78);
    cairo_line_to(cr, 39, 78);
    cairo_line_to(cr, 39, 72);
    cairo_line_to(cr, 44, 71);
    cairo_line_to(cr, 44, 46);
    cairo_line_to(cr, 40, 45.5);
    cairo_close_path(cr);
    fillSign(cr, darker(blue, 0.6));
    badgeGloss(cr);
}

void question(cairo_t* cr) {
    const Rgb blue = hex(0x1F6FE0);
    roundBadge(cr, blue);
    cairo_new_path(cr);
    textPath(cr, "?", Face::sans, 50, 51, 40, 54);
    fillSign(cr, darker(blue, 0.6));
    badgeGloss(cr);
}

void critical(cairo_t* cr) {
    const Rgb red = hex(0xD8202A);
    roundBadge(cr, red);
    cairo_new_path(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, 35, 35);
    cairo_line_to(cr, 65, 65);
    cairo_move_to(cr, 65, 35);
    cairo_line_to(cr, 35, 65);
    strokeWhiteSign(cr, 10, 14, darker(red, 0.6), 0.8);
    badgeGloss(cr);
}

void exclamation(cairo_t* cr) {
    // A warning triangle with rounded corners.
    cairo_new_path(cr);
    roundedPolygon(cr, {{50, 8}, {95, 88}, {5, 88}}, 9);
    pathShadow(cr, 1.5, 3, 0.5);
    setLinear(cr, 0, 8, 0, 92, {{0.0, hex(0xFFF3A0)}, {0.45, hex(0xFFD21E)}, {1.0, hex(0xE89A00)}});
    cairo_fill_preserve(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 3);
    setColour(cr, hex(0x8A5200));
    cairo_stroke(cr);
    // The exclamation mark: a tapering bar and a dot.
    cairo_new_path(cr);
    cairo_move_to(cr, 44, 33);
    cairo_curve_to(cr, 44, 29, 56, 29, 56, 33);
    cairo_line_to(cr, 53, 63);
    cairo_curve_to(cr, 52.5, 66, 47.5, 66, 47, 63);
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 50, 75, 5.5, 0, 2 * M_PI);
    setColour(cr, hex(0x1A1208));
    cairo_fill(cr);
    // Gloss along the upper part of the triangle.
    cairo_new_path(cr);
    cairo_move_to(cr, 50, 14);
    cairo_line_to(cr, 74, 56);
    cairo_curve_to(cr, 60, 50, 40, 50, 26, 56);
    cairo_close_path(cr);
    setLinear(cr, 0, 14, 0, 56, {{0.0, {1, 1, 1}, 0.55}, {1.0, {1, 1, 1}, 0.0}});
    cairo_fill(cr);
}

}  // namespace

void paintMessageIcon(const Canvas& canvas) {
    cairo_t* cr = canvas.cr;
    cairo_scale(cr, canvas.width / 100.0, canvas.height / 100.0);
    switch (canvas.index) {
        case 1:
            information(cr);
            break;
        case 2:
            exclamation(cr);
            break;
        case 3:
            question(cr);
            break;
        default:
            critical(cr);
            break;
    }
}

}  // namespace tornel::assets
