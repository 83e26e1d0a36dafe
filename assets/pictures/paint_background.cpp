// The main window's background, the cabinet itself, and the game icon. The labels,
// reels, markers and buttons lie over it at the places the window layout gives; the
// cabinet leaves room for each and frames it.
#include <cmath>

#include "layout/layout.h"
#include "pictures/motifs.h"
#include "pictures/paint_kit.h"
#include "pictures/painters.h"
#include "pictures/panel_buttons.h"

namespace tornel::assets {
using namespace paint;

namespace {

// Places in the main window, twips. Those of the controls come from the window
// layout; the rest is the cabinet's own design around them.
namespace layout {
constexpr double kTopBarBottom = 925;  // the meter bar
constexpr double kGlassLeft = 770, kGlassRight = 11010, kGlassTop = 60, kGlassBottom = 880;
constexpr double kRowSplit = 486;  // between the credit row and the jackpot row

constexpr double kReelLeft = tornel::layout::kReelWindowLeft1,
                 kReelPitch = tornel::layout::kReelPitch, kReelWidth = tornel::layout::kCellSize;
constexpr double kReelTop = tornel::layout::kReelWindowTop,
                 kReelHeight = 3 * tornel::layout::kCellSize;
constexpr int kReels = 5;
constexpr double kBankLeft = 958, kBankRight = 11043, kBankTop = 948, kBankBottom = 6740;

constexpr double kRailTop = 955, kRailBottom = 6690, kRailWidth = 840;
constexpr double kLeftRail = 100, kRightRail = 11120;  // markers at 130 and 11150

constexpr double kDeckTop = tornel::layout::kPanelTop;  // the button panel lies from here down
}  // namespace layout

// One compartment of the meter display: a caption and the area the value labels use.
struct MeterCaption {
    const char* text;
    double left, right;  // where the caption may sit, clear of the labels
    bool firstRow;
    Rgb pill;  // jackpot captions sit on a coloured pill; black = plain gold caption
};
constexpr MeterCaption kCaptions[] = {
    {"CREDIT", 860, 2290, true, {0, 0, 0}},
    {"WIN", 4830, 5790, true, {0, 0, 0}},
    {"GRAND", 1620, 2990, false, palette::jackpotGrand},
    {"MAJOR", 5000, 6370, false, palette::jackpotMajor},
    {"MINOR", 8380, 9720, false, palette::jackpotMinor},
};
// Vertical dividers of the meter display: x, and which row.
constexpr struct {
    double x;
    bool firstRow;
} kDividers[] = {{4735, true}, {7458, true}, {4420, false}, {8110, false}};

// The cabinet shows only beside the reel bank: the meter bar, the reel bank, the light
// ledge and the button deck cover the rest. Its cheap linear gradient fills the whole
// window (corners of the frames show through), but the glow and the pinstripes, which
// were most of the background's cost, are painted only in the two side panels.
void cabinetBody(cairo_t* cr, double W, double H) {
    using namespace layout;
    cairo_rectangle(cr, 0, 0, W, H);
    setLinear(
        cr, 0, 0, 0, H,
        {{0.0, hex(0x1C1864)}, {0.35, hex(0x2C1A78)}, {0.7, hex(0x24125E)}, {1.0, hex(0x0E0832)}});
    cairo_fill(cr);
    const double top = kTopBarBottom, height = kDeckTop - kTopBarBottom;
    const double sides[][2] = {{0, kBankLeft}, {kBankRight, W}};
    for (const auto& side : sides) {
        const double left = side[0], width = side[1] - side[0];
        cairo_save(cr);
        cairo_rectangle(cr, left, top, width, height);
        cairo_clip(cr);
        // A violet glow behind the reels gives the cabinet depth.
        cairo_rectangle(cr, left, top, width, height);
        setRadial(cr, W / 2, 3800, 500, W / 2, 3800, 7600,
                  {{0.0, hex(0x8A40E0), 0.45}, {1.0, hex(0x8A40E0), 0.0}});
        cairo_fill(cr);
        // Fine diagonal pinstripes, the brushed finish of the side panels; they run on
        // one grid across both panels.
        const double first = std::floor((left - (top + height)) / 120) * 120;
        for (double x = first; x < left + width + 120; x += 120) {
            cairo_move_to(cr, x, top + height);
            cairo_line_to(cr, x + height, top);
        }
        cairo_set_line_width(cr, 12);
        setColour(cr, {1, 1, 1}, 0.025);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
}

void meterBar(cairo_t* cr, double W) {
    using namespace layout;
    // The bar itself, a little darker than the cabinet, with a gold trim below.
    cairo_rectangle(cr, 0, 0, W, kTopBarBottom);
    setLinear(cr, 0, 0, 0, kTopBarBottom,
              {{0.0, hex(0x262080)}, {0.5, palette::cabinetDeep}, {1.0, hex(0x0E0B3A)}});
    cairo_fill(cr);
    cairo_rectangle(cr, 0, kTopBarBottom - 28, W, 44);
    setGold(cr, 0, kTopBarBottom - 28, 0, kTopBarBottom + 16);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, kTopBarBottom + 16, W, 14);
    setColour(cr, {0, 0, 0}, 0.5);
    cairo_fill(cr);

    // One long glass display, framed in gold.
    const double gx = kGlassLeft, gy = kGlassTop, gw = kGlassRight - kGlassLeft,
                 gh = kGlassBottom - kGlassTop;
    bevelFrame(cr, gx - 45, gy - 45, gw + 90, gh + 90, 140, 45, true);
    glassWindow(cr, gx, gy, gw, gh, 100);

    // Row divider and compartment dividers: thin gold lines with a dark groove.
    auto groove = [&](double x0, double y0, double x1, double y1) {
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        cairo_set_line_width(cr, 26);
        setColour(cr, {0, 0, 0}, 0.7);
        cairo_stroke(cr);
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        cairo_set_line_width(cr, 10);
        setColour(cr, palette::goldDeep, 0.9);
        cairo_stroke(cr);
    };
    groove(gx + 30, kRowSplit, gx + gw - 30, kRowSplit);
    for (const auto& d : kDividers) {
        const double y0 = d.firstRow ? gy + 40 : kRowSplit + 40;
        const double y1 = d.firstRow ? kRowSplit - 40 : gy + gh - 40;
        groove(d.x, y0, d.x, y1);
    }

    for (const MeterCaption& c : kCaptions) {
        const double top = c.firstRow ? gy : kRowSplit;
        const double bottom = c.firstRow ? kRowSplit : gy + gh;
        const double cy = (top + bottom) / 2;
        const double w = c.right - c.left;
        if (c.pill.r == 0 && c.pill.g == 0 && c.pill.b == 0) {
            drawGoldText(cr, c.text, Face::sans, c.left + w / 2, cy, w * 0.9, 170);
            continue;
        }
        const double ph = (bottom - top) * 0.72;
        roundedRect(cr, c.left, cy - ph / 2, w, ph, ph / 2);
        setLinear(cr, 0, cy - ph / 2, 0, cy + ph / 2,
                  {{0.0, lighter(c.pill, 0.45)}, {0.5, c.pill}, {1.0, darker(c.pill, 0.5)}});
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 22);
        setGold(cr, 0, cy - ph / 2, 0, cy + ph / 2);
        cairo_stroke(cr);
        gloss(cr, c.left, cy - ph / 2, w, ph, ph / 2, 0.45);
        drawLettering(cr, c.text, Face::sans, c.left + w / 2, cy, w * 0.78, ph * 0.5,
                      {{1, 1, 1}, hex(0xFFF0B0), darker(c.pill, 0.7), 14, 0});
    }
    // A star beside the jackpot row, where no label lies.
    for (int i = 0; i < 3; ++i) {
        const double sx = 1000 + i * 190, sy = (kRowSplit + kGlassBottom) / 2 + (i == 1 ? -40 : 30);
        star(cr, sx, sy, i == 1 ? 95 : 70, i == 1 ? 42 : 30, 7);
    }
    setGold(cr, 0, kRowSplit, 0, kGlassBottom);
    cairo_fill(cr);
}

void markerRail(cairo_t* cr, double x) {
    using namespace layout;
    const double y = kRailTop, h = kRailBottom - kRailTop;
    bevelFrame(cr, x - 30, y - 30, kRailWidth + 60, h + 60, 90, 30, true);
    roundedRect(cr, x, y, kRailWidth, h, 60);
    setColour(cr, palette::rail);
    cairo_fill(cr);
}

void reelBank(cairo_t* cr) {
    using namespace layout;
    const double x = kBankLeft, y = kBankTop, w = kBankRight - kBankLeft,
                 h = kBankBottom - kBankTop;
    // Deep shadow box behind the reels, then the gold frame around the whole bank.
    roundedRect(cr, x, y, w, h, 70);
    setColour(cr, hex(0x07061A));
    cairo_fill(cr);
    bevelFrame(cr, x, y, w, h, 70, 62, true);
    for (int k = 0; k < kReels; ++k) {
        const double rx = kReelLeft + k * kReelPitch;
        // Chrome bezel just outside the reel window (the strip covers the window itself).
        bevelFrame(cr, rx - 40, kReelTop - 40, kReelWidth + 80, kReelHeight + 80, 50, 40, false);
        // The empty reel, seen only when the strips are hidden (the payline viewer):
        // a slate chart of the three cells on which every line colour stands out.
        cairo_rectangle(cr, rx, kReelTop, kReelWidth, kReelHeight);
        setLinear(cr, 0, kReelTop, 0, kReelTop + kReelHeight,
                  {{0.0, hex(0x4A5580)}, {0.5, hex(0x5A6690)}, {1.0, hex(0x4A5580)}});
        cairo_fill(cr);
        for (int row = 0; row < 3; ++row) {
            const double inset = 90;
            roundedRect(cr, rx + inset, kReelTop + row * kReelWidth + inset, kReelWidth - 2 * inset,
                        kReelWidth - 2 * inset, 160);
            setColour(cr, {1, 1, 1}, 0.07);
            cairo_fill_preserve(cr);
            cairo_set_line_width(cr, 18);
            setColour(cr, {1, 1, 1}, 0.22);
            cairo_stroke(cr);
        }
        // The curve of the drum darkens the top and the bottom.
        cairo_rectangle(cr, rx, kReelTop, kReelWidth, kReelHeight);
        setLinear(cr, 0, kReelTop, 0, kReelTop + kReelHeight,
                  {{0.0, {0, 0, 0}, 0.45},
                   {0.08, {0, 0, 0}, 0.2},
                   {0.22, {0, 0, 0}, 0.0},
                   {0.78, {0, 0, 0}, 0.0},
                   {0.92, {0, 0, 0}, 0.2},
                   {1.0, {0, 0, 0}, 0.45}});
        cairo_fill(cr);
    }
}

void lightLedge(cairo_t* cr, double W) {
    using namespace layout;
    const double top = kBankBottom + 20, bottom = kDeckTop - 10;
    cairo_rectangle(cr, 0, top, W, bottom - top);
    setLinear(cr, 0, top, 0, bottom,
              {{0.0, hex(0x0A0828)}, {0.5, hex(0x1E1458)}, {1.0, hex(0x0A0828)}});
    cairo_fill(cr);
    // A row of bulbs, warm white and gold in turn.
    const double cy = (top + bottom) / 2;
    int i = 0;
    for (double bx = 300; bx < W - 150; bx += 330, ++i) {
        bulb(cr, bx, cy, 42, i % 2 ? palette::goldLight : hex(0xFFF6E0));
    }
    cairo_rectangle(cr, 0, bottom - 16, W, 26);
    setGold(cr, 0, bottom - 16, 0, bottom + 10);
    cairo_fill(cr);
}

void buttonDeck(cairo_t* cr, double W, double H) {
    using namespace layout;
    // The console under the button panel; seen when the panel is hidden.
    cairo_rectangle(cr, 0, kDeckTop, W, H - kDeckTop);
    setLinear(cr, 0, kDeckTop, 0, H,
              {{0.0, hex(0x2A1670)}, {0.4, hex(0x1A0E50)}, {1.0, palette::night}});
    cairo_fill(cr);
    // Sunburst behind the emblem.
    const double cx = W / 2, cy = 7850;
    cairo_save(cr);
    cairo_rectangle(cr, 0, kDeckTop, W, H - kDeckTop);
    cairo_clip(cr);
    cairo_new_path(cr);
    sunburstPath(cr, cx, cy, 5200, 36);
    setRadial(cr, cx, cy, 300, cx, cy, 5200,
              {{0.0, hex(0xB070FF), 0.35}, {1.0, hex(0xB070FF), 0.0}});
    cairo_fill(cr);
    cairo_restore(cr);
    // The emblem, stacked: the free-spin banners (from left 1600, the narrowest to 8200, from
    // top 7400 to 8750) and the payline view's return button (top 7000 to 8260) cover it whole,
    // so none of its letters shows beside or below them.
    const Lettering title{palette::goldPale, hex(0xE08A00), hex(0x3A0A06), 32, 32};
    drawLettering(cr, "TORNEL", Face::sans, cx, cy - 230, 3600, 350, title);
    drawLettering(cr, "SLOTS", Face::sans, cx, cy + 190, 3600, 350, title);
    drawGoldText(cr, "25 LINES", Face::sans, cx, cy + 660, 1600, 170);
    for (int side = -1; side <= 1; side += 2) {
        star(cr, cx + side * 1250, cy + 660, 100, 44, 7);
        setGold(cr, 0, cy + 560, 0, cy + 760);
        cairo_fill(cr);
    }
}

}  // namespace

void paintMainWindow(const Canvas& canvas) {
    cairo_t* cr = canvas.cr;
    const double W = canvas.width, H = canvas.height;
    cabinetBody(cr, W, H);
    buttonDeck(cr, W, H);
    lightLedge(cr, W);
    markerRail(cr, layout::kLeftRail);
    markerRail(cr, layout::kRightRail);
    reelBank(cr);
    meterBar(cr, W);
}

void paintIcon(const Canvas& canvas) {
    cairo_t* cr = canvas.cr;
    const double W = canvas.width, H = canvas.height;
    const double m = W * 0.03, r = W * 0.2;
    roundedRect(cr, m, m, W - 2 * m, H - 2 * m, r);
    setLinear(cr, 0, 0, 0, H,
              {{0.0, palette::cabinetViolet},
               {0.55, palette::cabinetPurple},
               {1.0, palette::cabinetDeep}});
    cairo_fill(cr);
    // An outback sun with a kangaroo against it.
    const double cx = W / 2, cy = H * 0.5, sun = W * 0.36;
    cairo_arc(cr, cx, cy, sun, 0, 2 * M_PI);
    setRadial(cr, cx, cy - sun * 0.3, sun * 0.1, cx, cy, sun,
              {{0.0, hex(0xFFF08A)}, {0.55, hex(0xFFA52A)}, {1.0, hex(0xE04A10)}});
    cairo_fill(cr);
    motifs::kangarooPath(cr, cx - sun * 0.98, cy - sun * 0.92, sun * 1.75, sun * 1.75);
    setColour(cr, hex(0x1A0A06));
    cairo_fill(cr);
    bevelFrame(cr, m, m, W - 2 * m, H - 2 * m, r, W * 0.05, true);
}

}  // namespace tornel::assets
