// The button panel under the reels: its buttons, the panel itself with every button
// pressed in its place, and the coin animation over its coin slot.
#include <algorithm>
#include <cmath>

#include "pictures/motifs.h"
#include "pictures/paint_kit.h"
#include "pictures/painters.h"
#include "pictures/panel_buttons.h"

namespace tornel::assets {
using namespace paint;

namespace {

// Paints the button panel under the reels and its pieces. paintPanelButton draws one entry of
// kPanelButtons raised at the picture's origin. paintButtonPanel lays paintPanelMetal down first,
// then a dark well and a pressed copy of every button at its own left and top, then the hint text,
// and last the coin slot. paintDollarCoin and paintHalfCoin draw the same goldCoin; the half coin
// is centred on its picture's bottom edge, and kSlotTop and kSlotCentre are derived from the half
// coin's box. colourOf returns red for gamble and for any look its switch does not list.
Rgb colourOf(ButtonLook look) {
    switch (look) {
        case ButtonLook::lines:
            return hex(0x1C86D8);
        case ButtonLook::bet:
            return hex(0x1FA24A);
        case ButtonLook::autoplayOn:
            return hex(0xEE8A14);
        case ButtonLook::autoplayOff:
            return hex(0xB8402A);
        case ButtonLook::options:
            return hex(0x56658A);
        case ButtonLook::coins:
            return hex(0xD99A10);
        case ButtonLook::notes:
            return hex(0x138D75);
        case ButtonLook::gamble:
            break;
    }
    return hex(0xD8202A);
}

void gearPath(cairo_t* cr, double cx, double cy, double r) {
    constexpr int teeth = 8;
    cairo_new_sub_path(cr);
    for (int i = 0; i < teeth * 4; ++i) {
        // Four steps per tooth across 32 points, each step π/16 wide, starting half a step back so
        // that points 0 and 1 (outer) straddle angle 0.
        const double a = (i - 0.5) * M_PI / (teeth * 2);
        // i/2 pairs the points: 0,1 outer, 2,3 at 0.74r, 4,5 outer, and so on, giving 8 teeth.
        const double rr = (i / 2) % 2 == 0 ? r : r * 0.74;
        // With no current point after cairo_new_sub_path, the first cairo_line_to acts as a
        // move_to.
        cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
    cairo_close_path(cr);
    // The hole, wound the other way.
    cairo_new_sub_path(cr);
    // Under cairo's default winding fill rule, the opposite winding makes the hole empty when the
    // gear is filled.
    cairo_arc_negative(cr, cx, cy, r * 0.32, 0, -2 * M_PI);
    cairo_close_path(cr);
}

// A small playing card, for the gamble button.
void miniCard(cairo_t* cr, double cx, double cy, double w, double angle, motifs::Suit suit) {
    const double h = w * 1.45;
    // The card is drawn about the origin and turned by angle; cairo_restore undoes the translate
    // and rotate for the caller.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_new_path(cr);
    roundedRect(cr, -w / 2, -h / 2, w, h, w * 0.1);
    pathShadow(cr, w * 0.04, w * 0.06, 0.5);
    setLinear(cr, 0, -h / 2, 0, h / 2, {{0.0, hex(0xFFFFFF)}, {1.0, hex(0xE2E4EC)}});
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, w * 0.03);
    setColour(cr, hex(0x70788A));
    cairo_stroke(cr);
    const Rgb ink = motifs::isRed(suit) ? hex(0xD0101E) : hex(0x15151C);
    cairo_new_path(cr);
    motifs::suitPath(cr, suit, 0, h * 0.06, w * 0.62);
    setColour(cr, ink);
    cairo_fill(cr);
    cairo_new_path(cr);
    // The corner A reuses the suit's ink, which is still the current source.
    textPath(cr, "A", Face::sans, -w * 0.28, -h * 0.34, w * 0.3, w * 0.22);
    cairo_fill(cr);
    cairo_restore(cr);
}

void drawPanelButton(cairo_t* cr, const PanelButton& b, double x, double y, bool pressed) {
    // The margin, radii and stroke widths scale with the smaller side. For a 1000 x 600 button:
    // unit 600, margin 30, face 940 x 540.
    const double w = b.width, h = b.height, unit = std::min(w, h);
    const double m = unit * 0.05;
    const double fx = x + m, fy = y + m, fw = w - 2 * m, fh = h - 2 * m;
    const Rgb colour = colourOf(b.look);
    // Saved so that the line widths and sources set here do not reach the caller.
    cairo_save(cr);
    buttonFace(cr, fx, fy, fw, fh, colour, pressed);
    // A press moves the captions down a little.
    const double dy = pressed ? fh * 0.035 : 0;
    const Rgb textTop = pressed ? hex(0xC8CCD8) : Rgb{1, 1, 1};
    const Rgb textBottom = pressed ? hex(0xA0A6B8) : hex(0xFFF0B0);
    const Lettering big{textTop, textBottom, darker(colour, 0.72), unit * 0.035, 0};
    const Lettering small{textTop, textTop, darker(colour, 0.75), unit * 0.035, 0};
    const double cx = fx + fw / 2;
    if (b.look == ButtonLook::gamble) {
        miniCard(cr, cx - fw * 0.14, fy + fh * 0.34 + dy, fw * 0.3, -0.22, motifs::Suit::hearts);
        miniCard(cr, cx + fw * 0.14, fy + fh * 0.33 + dy, fw * 0.3, 0.2, motifs::Suit::spades);
        drawLettering(cr, b.big, Face::sans, cx, fy + fh * 0.74 + dy, fw * 0.84, fh * 0.13, big);
        drawLettering(cr, b.small, Face::sans, cx, fy + fh * 0.89 + dy, fw * 0.6, fh * 0.06, small);
    } else if (b.look == ButtonLook::options) {
        cairo_new_path(cr);
        gearPath(cr, fx + fw * 0.17, fy + fh / 2 + dy, fh * 0.22);
        cairo_set_line_width(cr, unit * 0.05);
        setColour(cr, darker(colour, 0.72));
        cairo_stroke_preserve(cr);
        setLinear(cr, 0, fy, 0, fy + fh, {{0.0, palette::goldPale}, {1.0, palette::gold}});
        cairo_fill(cr);
        drawLettering(cr, b.big, Face::sans, fx + fw * 0.6, fy + fh / 2 + dy, fw * 0.62, fh * 0.3,
                      big);
    } else {
        // smallOnTop swaps the two captions: small at 27% and big at 62% of the face height, or
        // big at 42% and small at 76%.
        const double bigY = b.smallOnTop ? 0.62 : 0.42, smallY = b.smallOnTop ? 0.27 : 0.76;
        drawLettering(cr, b.big, Face::sans, cx, fy + fh * bigY + dy, fw * 0.8, fh * 0.36, big);
        drawLettering(cr, b.small, Face::sans, cx, fy + fh * smallY + dy, fw * 0.8, fh * 0.2,
                      small);
    }
    if (pressed) {
        // Everything on a pushed-in button lies in the shadow of the rim.
        cairo_new_path(cr);
        // Drawn after the captions so the 22% black also dims the icons and text.
        roundedRect(cr, fx, fy, fw, fh, unit * 0.2);
        setColour(cr, {0, 0, 0}, 0.22);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// A gold one-dollar coin: reeded rim, "$1" struck in the field.
void goldCoin(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    pathShadow(cr, r * 0.05, r * 0.09, 0.5);
    setLinear(cr, cx - r, cy - r, cx + r, cy + r,
              {{0.0, palette::goldPale}, {0.4, palette::gold}, {1.0, palette::goldDark}});
    cairo_fill(cr);
    // 48 ticks, one every π/24 (7.5°), from 0.88r to 0.99r, form the reeded rim.
    for (int i = 0; i < 48; ++i) {
        const double a = i * M_PI / 24;
        cairo_move_to(cr, cx + r * 0.88 * std::cos(a), cy + r * 0.88 * std::sin(a));
        cairo_line_to(cr, cx + r * 0.99 * std::cos(a), cy + r * 0.99 * std::sin(a));
    }
    cairo_set_line_width(cr, r * 0.04);
    setColour(cr, palette::goldDark, 0.5);
    cairo_stroke(cr);
    // The field, at 0.84r, covers the inner ends of the ticks.
    cairo_arc(cr, cx, cy, r * 0.84, 0, 2 * M_PI);
    setRadial(cr, cx - r * 0.3, cy - r * 0.35, r * 0.05, cx, cy, r * 0.84,
              {{0.0, palette::goldPale}, {0.55, palette::goldLight}, {1.0, palette::goldDeep}});
    cairo_fill(cr);
    drawLettering(cr, "$1", Face::sans, cx, cy, r * 1.1, r * 0.8,
                  {palette::goldLight, palette::goldDeep, palette::goldDark, r * 0.05, 0});
    cairo_new_path(cr);
    ellipse(cr, cx - r * 0.15, cy - r * 0.5, r * 0.5, r * 0.25);
    setLinear(cr, 0, cy - r * 0.75, 0, cy - r * 0.25,
              {{0.0, {1, 1, 1}, 0.7}, {1.0, {1, 1, 1}, 0.0}});
    cairo_fill(cr);
}

constexpr double kCoinRadius = 290;
// The slot the coins drop into: its opening's top edge is where the half coin is cut.
constexpr double kSlotTop = kHalfCoinTop + kHalfCoinHeight;
constexpr double kSlotCentre = kHalfCoinLeft + kHalfCoinWidth / 2.0;

void coinSlot(cairo_t* cr) {
    // A fitting let into the panel, not a button: a recess sunk below the metal, with no frame
    // that stands out and no caption, and the gold-rimmed slot the coins drop into.
    const double plateX = kSlotCentre - 520, plateW = 1040, plateY = 900, plateH = 900;
    cairo_new_path(cr);
    roundedRect(cr, plateX, plateY, plateW, plateH, 220);
    setLinear(cr, 0, plateY, 0, plateY + plateH,
              {{0.0, hex(0x0C0630)}, {0.35, palette::cabinetDeep}, {1.0, hex(0x241360)}});
    cairo_fill(cr);
    // The recess's lower lip catches the light; its upper edge lies in shadow.
    cairo_new_path(cr);
    roundedRect(cr, plateX, plateY, plateW, plateH, 220);
    cairo_set_line_width(cr, 24);
    // Black at the top fading out by 70% of the height, then a light purple at the foot.
    setLinear(cr, 0, plateY, 0, plateY + plateH,
              {{0.0, {0, 0, 0}, 0.6}, {0.7, {0, 0, 0}, 0.0}, {1.0, hex(0x7A68C8), 0.7}});
    cairo_stroke(cr);
    const double sw = 520, sh = 110;
    cairo_new_path(cr);
    // The gold rim reaches 40 past the slot on each side.
    roundedRect(cr, kSlotCentre - sw / 2 - 40, kSlotTop - 40, sw + 80, sh + 80, 60);
    setGold(cr, 0, kSlotTop - 40, 0, kSlotTop + sh + 40);
    cairo_fill(cr);
    cairo_new_path(cr);
    roundedRect(cr, kSlotCentre - sw / 2, kSlotTop, sw, sh, 40);
    setLinear(cr, 0, kSlotTop, 0, kSlotTop + sh, {{0.0, {0, 0, 0}}, {1.0, hex(0x1A1A30)}});
    cairo_fill(cr);
}

}  // namespace

void paintPanelButton(const Canvas& canvas) {
    // Here canvas.index is used as a zero-based index into kPanelButtons.
    drawPanelButton(canvas.cr, kPanelButtons[canvas.index], 0, 0, false);
}

void paintPanelMetal(cairo_t* cr, double W, double H) {
    cairo_rectangle(cr, 0, 0, W, H);
    setLinear(cr, 0, 0, 0, H, {{0.0, hex(0x2E1A78)}, {0.45, hex(0x1C1058)}, {1.0, palette::night}});
    cairo_fill(cr);
    // Brushed finish and gold trim along the top and bottom edges.
    brushedFinish(cr, W, H, 0.03);
    // Gold trim: 40 high along the top, 30 along the bottom.
    cairo_rectangle(cr, 0, 0, W, 40);
    setGold(cr, 0, 0, 0, 40);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, H - 30, W, 30);
    setGold(cr, 0, H - 30, 0, H);
    cairo_fill(cr);
}

void paintButtonPanel(const Canvas& canvas) {
    cairo_t* cr = canvas.cr;
    const double W = canvas.width, H = canvas.height;
    paintPanelMetal(cr, W, H);
    // Each button sits in a dark well; under it the panel shows it pressed.
    for (const PanelButton& b : kPanelButtons) {
        // Each well extends 45 past the button on every side; its corner radius is 26% of the
        // button's smaller side.
        const double pad = 45;
        cairo_new_path(cr);
        roundedRect(cr, b.left - pad, b.top - pad, b.width + 2 * pad, b.height + 2 * pad,
                    std::min(b.width, b.height) * 0.26);
        setLinear(cr, 0, b.top - pad, 0, b.top + b.height + pad,
                  {{0.0, {0, 0, 0}, 0.7}, {1.0, {0, 0, 0}, 0.35}});
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 14);
        // The rim of the well fades from transparent at the top to pale gold at the foot.
        setLinear(cr, 0, b.top - pad, 0, b.top + b.height + pad,
                  {{0.0, {0, 0, 0}, 0.0}, {1.0, palette::goldLight, 0.5}});
        cairo_stroke(cr);
        drawPanelButton(cr, b, b.left, b.top, true);
    }
    drawGoldText(cr, "SPACE BAR SPINS AGAIN", Face::sans, 3300, 1760, 4400, 150);
    // Painted last so the slot lies over anything drawn before it.
    coinSlot(cr);
}

void paintDollarCoin(const Canvas& canvas) {
    cairo_t* cr = canvas.cr;
    const double W = canvas.width, H = canvas.height;
    const double cx = W * 0.42, cy = H * 0.55;
    // Streaks of its flight in from the upper right.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 3; ++i) {
        // Offsets of -0.55, 0 and +0.55 coin radii (−159.5, 0, 159.5) spread the three streaks.
        const double off = (i - 1) * kCoinRadius * 0.55;
        cairo_move_to(cr, cx + kCoinRadius * 0.9 + off * 0.3, cy - kCoinRadius * 0.4 + off);
        cairo_line_to(cr, W * 0.97, cy - kCoinRadius * 1.1 + off);
        cairo_set_line_width(cr, 40);
        // Each streak fades from 80% opacity at the coin's centre to nothing at the right edge.
        setLinear(cr, cx, 0, W, 0,
                  {{0.0, palette::goldLight, 0.8}, {1.0, palette::goldLight, 0.0}});
        cairo_stroke(cr);
    }
    // Drawn after the streaks so the coin covers their near ends.
    goldCoin(cr, cx, cy, kCoinRadius);
    sparkle(cr, cx - kCoinRadius * 0.6, cy - kCoinRadius * 0.6, 110);
}

void paintHalfCoin(const Canvas& canvas) {
    cairo_t* cr = canvas.cr;
    const double W = canvas.width, H = canvas.height;
    // The coin's lower half is already in the slot, whose opening is the picture's
    // bottom edge.
    goldCoin(cr, W / 2, H, kCoinRadius);
    sparkle(cr, W / 2 + kCoinRadius * 0.55, H - kCoinRadius * 0.75, 90);
}

}  // namespace tornel::assets
