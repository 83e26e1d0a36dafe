// The menu that drops from the top-right corner: its panel and its four buttons (about,
// pay table, payline viewer, exit). The buttons are push buttons whose face is the
// picture, so each picture fills its button.
#include <cmath>

#include "pictures/paint_kit.h"
#include "pictures/painters.h"

namespace tornel::assets {
using namespace paint;

namespace {

enum class MenuIcon { about, paytable, paylines, exit };

struct MenuButtonLook {
    const char* text;
    Rgb colour;
    MenuIcon icon;
};
// Indexed by the painter index: 1 about, 2 pay table, 3 paylines, 4 exit.
constexpr MenuButtonLook kMenuButtons[] = {
    {"ABOUT", hex(0x1F6FE0), MenuIcon::about},
    {"PAY TABLE", hex(0x1FA24A), MenuIcon::paytable},
    {"PAYLINES", hex(0x8E3FD0), MenuIcon::paylines},
    {"EXIT GAME", hex(0xD8202A), MenuIcon::exit},
};

// The sign in a white disc at the button's left.
void menuIcon(cairo_t* cr, MenuIcon icon, double cx, double cy, double r, Rgb colour) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    setRadial(cr, cx - r * 0.3, cy - r * 0.3, r * 0.1, cx, cy, r,
              {{0.0, {1, 1, 1}}, {1.0, hex(0xD8DEEA)}});
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, r * 0.12);
    setGold(cr, cx, cy - r, cx, cy + r);
    cairo_stroke(cr);
    const Rgb ink = darker(colour, 0.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    switch (icon) {
        case MenuIcon::about:
            cairo_new_path(cr);
            textPath(cr, "i", Face::serif, cx, cy, r, r * 1.25);
            setColour(cr, ink);
            cairo_fill(cr);
            break;
        case MenuIcon::paytable:
            cairo_new_path(cr);
            textPath(cr, "$", Face::sans, cx, cy, r, r * 1.3);
            setColour(cr, ink);
            cairo_fill(cr);
            break;
        case MenuIcon::paylines:
            cairo_new_path(cr);
            cairo_move_to(cr, cx - r * 0.62, cy + r * 0.25);
            cairo_line_to(cr, cx - r * 0.25, cy - r * 0.35);
            cairo_line_to(cr, cx + r * 0.1, cy + r * 0.35);
            cairo_line_to(cr, cx + r * 0.62, cy - r * 0.3);
            cairo_set_line_width(cr, r * 0.24);
            setColour(cr, ink);
            cairo_stroke(cr);
            break;
        case MenuIcon::exit:
            cairo_new_path(cr);
            cairo_arc(cr, cx, cy + r * 0.05, r * 0.5, -M_PI / 2 + 0.65, 3 * M_PI / 2 - 0.65);
            cairo_move_to(cr, cx, cy - r * 0.6);
            cairo_line_to(cr, cx, cy - r * 0.05);
            cairo_set_line_width(cr, r * 0.2);
            setColour(cr, ink);
            cairo_stroke(cr);
            break;
    }
}

}  // namespace

void paintMenuPanel(const Canvas& canvas) {
    cairo_t* cr = canvas.cr;
    const double W = canvas.width, H = canvas.height;
    cairo_rectangle(cr, 0, 0, W, H);
    setCabinet(cr, 0, 0, 0, H);
    cairo_fill(cr);
    brushedFinish(cr, W, H, 0.04);
    bevelFrame(cr, 0, 0, W, H, 90, 55, true);
    // Three lamps along the foot, under the last button.
    for (int i = -1; i <= 1; ++i) {
        bulb(cr, W / 2 + i * 300, H - 120, 34, i == 0 ? palette::goldLight : hex(0xFFF6E0));
    }
}

void paintMenuButton(const Canvas& canvas) {
    cairo_t* cr = canvas.cr;
    const double W = canvas.width, H = canvas.height;
    const MenuButtonLook& look = kMenuButtons[canvas.index - 1];
    // The face fills the button: a dark edge, then the glossy face.
    cairo_rectangle(cr, 0, 0, W, H);
    setColour(cr, palette::cabinetDeep);
    cairo_fill(cr);
    const double m = H * 0.04;
    buttonFace(cr, m, m, W - 2 * m, H - 2 * m, look.colour, false);
    menuIcon(cr, look.icon, H * 0.55, H / 2, H * 0.3, look.colour);
    drawLettering(cr, look.text, Face::sans, W * 0.625, H * 0.52, W * 0.58, H * 0.34,
                  {{1, 1, 1}, hex(0xFFF0B0), darker(look.colour, 0.72), H * 0.04, 0});
}

}  // namespace tornel::assets
