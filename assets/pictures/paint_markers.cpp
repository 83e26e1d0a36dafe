// The line-number markers beside the reels: lit in the line's colour when the line
// is played, dimmed grey when it is not.
#include <string>

#include "pictures/line_colours.h"
#include "pictures/paint_kit.h"
#include "pictures/painters.h"

namespace tornel::assets {
using namespace paint;

namespace {

// A bar with pointed ends whose points reach 38% of the height inward; h = 50 gives 19. The path
// is cleared first.
void lozenge(cairo_t* cr, double x, double y, double w, double h) {
    const double point = h * 0.38;
    cairo_new_path(cr);
    cairo_move_to(cr, x + point, y);
    cairo_line_to(cr, x + w - point, y);
    cairo_line_to(cr, x + w, y + h / 2);
    cairo_line_to(cr, x + w - point, y + h);
    cairo_line_to(cr, x + point, y + h);
    cairo_line_to(cr, x, y + h / 2);
    cairo_close_path(cr);
}

}  // namespace

void paintLineMarker(const Canvas& canvas) {
    cairo_t* cr = canvas.cr;
    const double W = canvas.width, H = canvas.height;
    const bool lit = canvas.index <= kLineCount;
    const int line = lit ? canvas.index : canvas.index - kLineCount;
    const Rgb colour = hex(kLineColours[line - 1]);

    cairo_rectangle(cr, 0, 0, W, H);
    setColour(cr, palette::rail);
    cairo_fill(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);

    const double m = H * 0.07;
    const double x = m, y = m, w = W - 2 * m, h = H - 2 * m;
    // The unlit body is grey mixed 18% towards the line's colour, which keeps a trace of the
    // colour.
    const Rgb body = lit ? colour : mix(hex(0x3A3E4A), colour, 0.18);
    lozenge(cr, x, y, w, h);
    setLinear(cr, 0, y, 0, y + h,
              {{0.0, lighter(body, lit ? 0.55 : 0.15)},
               {0.48, body},
               {1.0, darker(body, lit ? 0.45 : 0.4)}});
    cairo_fill(cr);
    if (lit) {
        // Glass highlight over the upper half.
        cairo_save(cr);
        lozenge(cr, x, y, w, h);
        cairo_clip(cr);
        cairo_new_path(cr);
        ellipse(cr, W / 2, y - h * 0.05, w * 0.55, h * 0.5);
        setLinear(cr, 0, y, 0, y + h * 0.45, {{0.0, {1, 1, 1}, 0.7}, {1.0, {1, 1, 1}, 0.1}});
        cairo_fill(cr);
        cairo_restore(cr);
    }
    // Metal rim: gold when lit, dull chrome when not.
    lozenge(cr, x, y, w, h);
    // Half of this stroke falls outside the lozenge, 0.0375 H, which is less than the 0.07 H
    // margin, so the rim stays inside the canvas.
    cairo_set_line_width(cr, H * 0.075);
    if (lit) {
        setGold(cr, 0, y, 0, y + h);
    } else {
        setColour(cr, palette::chromeDark);
    }
    cairo_stroke(cr);

    const std::string text = std::to_string(line);
    const double textH = h * 0.56;
    // Two-digit numbers get a wider box; textPath scales to the tighter of the two limits.
    const double textW = line < 10 ? w * 0.3 : w * 0.5;
    cairo_new_path(cr);
    textPath(cr, text, Face::sans, W / 2, H / 2 + h * 0.02, textW, textH);
    if (lit) {
        // On light colours the number is filled in dark ink with a white edge, and on dark colours
        // the reverse; the fill goes over the stroke, which leaves half of the stroke as the edge.
        const bool light = luminance(colour) > 0.55;
        setColour(cr, light ? Rgb{1, 1, 1} : palette::ink, 0.95);
        cairo_set_line_width(cr, h * 0.12);
        cairo_stroke_preserve(cr);
        setColour(cr, light ? palette::ink : Rgb{1, 1, 1});
    } else {
        setColour(cr, hex(0x15161E), 0.8);
        cairo_set_line_width(cr, h * 0.08);
        cairo_stroke_preserve(cr);
        setColour(cr, hex(0x8C92A0));
    }
    cairo_fill(cr);
}

}  // namespace tornel::assets
