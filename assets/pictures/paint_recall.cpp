// The recall window's picture, its small reel cells and its buttons: the cabinet's purple and
// gold, a glass for the reels, dark wells for the money in words.
#include <cmath>

#include "layout/recall_layout.h"
#include "pictures/paint_kit.h"
#include "pictures/painters.h"
#include "pictures/symbol_art.h"

namespace tornel::assets {
using namespace paint;
using namespace layout;

namespace {

// A dark well framed in gold, where labels lie.
void well(cairo_t* cr, double x, double y, double w, double h) {
    cairo_new_path(cr);
    roundedRect(cr, x, y, w, h, 110);
    setColour(cr, {0, 0, 0}, 0.42);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 20);
    setGold(cr, x, y, x, y + h);
    cairo_stroke(cr);
}

}  // namespace

void paintRecallWindow(const Canvas& canvas) {
    cairo_t* cr = canvas.cr;
    const double W = canvas.width, H = canvas.height;
    cairo_rectangle(cr, 0, 0, W, H);
    setLinear(cr, 0, 0, 0, H,
              {{0.0, hex(0x2E1A7E)}, {0.55, palette::cabinetPurple}, {1.0, palette::night}});
    cairo_fill(cr);
    brushedFinish(cr, W, H, 0.05);
    bevelFrame(cr, 0, 0, W, H, 100, 70, true);
    drawLettering(cr, "GAME RECALL", Face::sans, W / 2, 560, W * 0.6, 420,
                  {palette::goldPale, hex(0xE08A00), hex(0x3A0A06), 26, 26});
    // The glass of the reels, with a white ground under the cells as on the machine.
    glassWindow(cr, kRecallGlassLeft, kRecallGlassTop, kRecallGlassWidth, kRecallGlassHeight, 120);
    for (int reel = 0; reel < 5; ++reel) {
        const double x = kRecallReelsLeft + reel * kRecallPitch;
        cairo_new_path(cr);
        cairo_rectangle(cr, x - 12, kRecallReelsTop - 12, kRecallCell + 24, 3 * kRecallCell + 24);
        setChrome(cr, x, 0, x + kRecallCell, 0);
        cairo_fill(cr);
        cairo_rectangle(cr, x, kRecallReelsTop, kRecallCell, 3 * kRecallCell);
        setColour(cr, palette::reelWhite);
        cairo_fill(cr);
    }
    well(cr, kRecallSideLeft, kRecallSideTop, kRecallSideWidth, kRecallSideHeight);
    well(cr, kRecallDetailLeft, kRecallDetailTop, kRecallDetailWidth, kRecallDetailHeight);
    // The keys, between the buttons.
    const double hintLeft = kRecallNewerLeft + kRecallButtonWidth + 200;
    const double hintRight = kRecallCloseLeft - 200;
    drawGoldText(cr, "\u2190 \u2192  PAGE     ESC  CLOSES", Face::sans, (hintLeft + hintRight) / 2,
                 kRecallButtonTop + kRecallButtonHeight / 2.0, hintRight - hintLeft, 150);
}

void paintRecallCell(const Canvas& canvas) {
    cairo_t* cr = canvas.cr;
    cairo_scale(cr, canvas.width / 100.0, canvas.height / 100.0);
    drawSymbolCell(cr, canvas.index);
}

void paintRecallButton(const Canvas& canvas) {
    cairo_t* cr = canvas.cr;
    const double W = canvas.width, H = canvas.height;
    static constexpr const char* kCaptions[] = {"", "OLDER", "NEWER", "CLOSE"};
    const int i = canvas.index;
    buttonFace(cr, 0, 0, W, H, i == 3 ? palette::redDeep : palette::cabinetBlue, false);
    // The arrows point the way the rounds go: older to the left, newer to the right.
    const double arrow = i == 3 ? 0 : H * 0.32;
    const double textX = W / 2 + (i == 1 ? arrow / 2 : i == 2 ? -arrow / 2 : 0);
    drawLettering(cr, kCaptions[i], Face::sans, textX, H / 2, W * 0.6, H * 0.36,
                  {{1, 1, 1}, hex(0xFFF0B0), palette::ink, 10, 0});
    if (arrow > 0) {
        const double tip = i == 1 ? W * 0.12 : W * 0.88;
        const double back = i == 1 ? tip + arrow : tip - arrow;
        cairo_new_path(cr);
        cairo_move_to(cr, tip, H / 2);
        cairo_line_to(cr, back, H / 2 - arrow * 0.6);
        cairo_line_to(cr, back, H / 2 + arrow * 0.6);
        cairo_close_path(cr);
        setColour(cr, palette::goldLight);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 10);
        setColour(cr, palette::ink);
        cairo_stroke(cr);
    }
}

}  // namespace tornel::assets
