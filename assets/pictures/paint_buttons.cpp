// The corner buttons of the main window and the captions of the last-bet meter.
#include <cmath>

#include "pictures/paint_kit.h"
#include "pictures/painters.h"

namespace tornel::assets {
using namespace paint;

namespace {

// The corner plates share the cabinet's top-bar colours, so they sit in it seamlessly.
void cornerPlate(const Canvas& canvas) {
    cairo_t* cr = canvas.cr;
    const double W = canvas.width, H = canvas.height;
    cairo_rectangle(cr, 0, 0, W, H);
    setLinear(cr, 0, 0, 0, H,
              {{0.0, palette::cabinetBlue}, {0.6, palette::cabinetDeep}, {1.0, palette::night}});
    cairo_fill(cr);
    // Margin and frame width scale with the plate's width. For W = 200 the inset panel starts 10
    // units in, has a corner radius of 28, and its bevel is 11 wide.
    const double m = W * 0.05, frame = W * 0.055;
    roundedRect(cr, m, m, W - 2 * m, H - 2 * m, W * 0.14);
    setCabinet(cr, 0, m, 0, H - m);
    cairo_fill(cr);
    bevelFrame(cr, m, m, W - 2 * m, H - 2 * m, W * 0.14, frame, true);
}

// A glossy round push button with a metal ring.
void roundButton(cairo_t* cr, double cx, double cy, double r, Rgb colour) {
    cairo_new_path(cr);
    // The chrome disc is 1.12 r, and the coloured face of radius r is painted over it later. That
    // leaves a metal ring 0.12 r wide, about 7 units when r = 58.
    cairo_arc(cr, cx, cy, r * 1.12, 0, 2 * M_PI);
    pathShadow(cr, r * 0.04, r * 0.08, 0.5);
    setChrome(cr, cx - r, cy - r, cx + r * 0.4, cy + r);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    // The gradient's inner circle sits up and to the left of centre, so the face brightens towards
    // the top left.
    setRadial(cr, cx - r * 0.3, cy - r * 0.35, r * 0.1, cx, cy, r,
              {{0.0, lighter(colour, 0.55)}, {0.55, colour}, {1.0, darker(colour, 0.5)}});
    cairo_fill(cr);
    cairo_new_path(cr);
    ellipse(cr, cx, cy - r * 0.45, r * 0.7, r * 0.42);
    // The highlight ellipse sits 0.45 r above centre. Its white fades from 0.75 to 0.05 alpha
    // between 0.9 r above centre and the centre.
    setLinear(cr, 0, cy - r * 0.9, 0, cy, {{0.0, {1, 1, 1}, 0.75}, {1.0, {1, 1, 1}, 0.05}});
    cairo_fill(cr);
}

void meterTitle(const Canvas& canvas, const char* text) {
    cairo_t* cr = canvas.cr;
    const double W = canvas.width, H = canvas.height;
    cairo_rectangle(cr, 0, 0, W, H);
    setColour(cr, palette::glassTop);
    cairo_fill(cr);
    // The same width serves as inset and stroke width. The gold stroke is centred on the path, so
    // half of it falls inside the panel.
    const double line = H * 0.07;
    roundedRect(cr, line, line, W - 2 * line, H - 2 * line, H * 0.3);
    setLinear(cr, 0, 0, 0, H, {{0.0, hex(0x2A1060)}, {1.0, hex(0x12062E)}});
    // The path is kept after filling so the gold stroke can follow the same outline.
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, line);
    setGold(cr, 0, 0, 0, H);
    cairo_stroke(cr);
    drawGoldText(cr, text, Face::sans, W / 2, H / 2, W * 0.82, H * 0.52);
}

}  // namespace

void paintExitButton(const Canvas& canvas) {
    cairo_t* cr = canvas.cr;
    const double W = canvas.width, H = canvas.height;
    cornerPlate(canvas);
    // The button sits at 40% of the height, leaving room for the caption centred at 79%.
    const double cx = W / 2, cy = H * 0.4, r = W * 0.29;
    roundButton(cr, cx, cy, r, hex(0xE0202A));
    // The power sign.
    cairo_new_path(cr);
    // The arc starts with no current point, so it is not joined to anything. It leaves a gap of
    // 1.24 radians at the top, where the vertical bar goes.
    cairo_arc(cr, cx, cy + r * 0.05, r * 0.52, -M_PI / 2 + 0.62, 3 * M_PI / 2 - 0.62);
    cairo_move_to(cr, cx, cy - r * 0.62);
    cairo_line_to(cr, cx, cy - r * 0.05);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    strokeWhiteSign(cr, r * 0.14, r * 0.22, palette::redDeep, 0.7);
    drawGoldText(cr, "EXIT", Face::sans, cx, H * 0.79, W * 0.6, H * 0.13);
}

void paintMenuOpener(const Canvas& canvas) {
    cairo_t* cr = canvas.cr;
    const double W = canvas.width, H = canvas.height;
    cornerPlate(canvas);
    const double cx = W / 2, cy = H * 0.4, r = W * 0.24;
    roundButton(cr, cx, cy, r, hex(0x2A7AF0));
    // Three bars: the menu sign.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = -1; i <= 1; ++i) {
        // Bars lie 0.34 r apart, at i = -1, 0 and 1.
        const double y = cy + i * r * 0.34;
        cairo_move_to(cr, cx - r * 0.45, y);
        cairo_line_to(cr, cx + r * 0.45, y);
    }
    strokeWhiteSign(cr, r * 0.14, r * 0.2, hex(0x0A2A6A), 0.7);
    drawGoldText(cr, "MENU", Face::sans, cx, H * 0.79, W * 0.62, H * 0.13);
}

void paintLastBetTitle(const Canvas& canvas) {
    meterTitle(canvas, "LAST BET");
}
void paintThisWinTitle(const Canvas& canvas) {
    meterTitle(canvas, "THIS WIN");
}

}  // namespace tornel::assets
