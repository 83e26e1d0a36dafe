// The pay table window's picture: every line pay, the wild, the scatter with its
// multiply-your-bet feature, and the jackpots. The window's CLOSE button lies over it at
// the right, below the title; that place is left as a dark well.
#include <cmath>
#include <string>

#include "pictures/paint_kit.h"
#include "pictures/painters.h"
#include "pictures/paytable_values.h"
#include "pictures/symbol_art.h"

namespace tornel::assets {
using namespace paint;

namespace {

namespace layout {
// Paints the pay table picture in one pass. paintPayTable lays the background and frame, then the
// title and notes, the CLOSE well, the wild box, a two-column grid of linePayCell entries from
// kShownLinePays, and two specialBox panels for the scatter and jackpots. The layout constants are
// in picture units and fix where each part goes. leftText and textWidth set the same face and
// size, which lets payRow right-align a pay by measuring it first. symbolThumb draws a symbol cell
// clipped into a rounded square and frames it in gold.
constexpr double kMargin = 170;
// The place of the CLOSE button; paintPayTable leaves a dark well there.
constexpr double kCloseLeft = 6120, kCloseTop = 1680, kCloseWidth = 1155, kCloseHeight = 645;
constexpr double kGridTop = 2480, kRowHeight = 790, kColumnWidth = 3560;
constexpr double kThumb = 700;
constexpr double kSpecialsTop = 6480;
}  // namespace layout

const Rgb kText = hex(0xF4F0FF);

void symbolThumb(cairo_t* cr, Symbol symbol, double x, double y, double size) {
    cairo_save(cr);
    cairo_new_path(cr);
    roundedRect(cr, x, y, size, size, size * 0.1);
    pathShadow(cr, size * 0.03, size * 0.05, 0.5);
    cairo_clip(cr);
    cairo_translate(cr, x, y);
    // drawSymbolCell paints in a 100 x 100 square, so this scale maps it onto the thumbnail.
    cairo_scale(cr, size / 100, size / 100);
    drawSymbolCell(cr, static_cast<int>(symbol));
    // The restore also lifts the clip, so the gold frame below can be stroked across the
    // thumbnail's edge.
    cairo_restore(cr);
    cairo_new_path(cr);
    roundedRect(cr, x, y, size, size, size * 0.1);
    cairo_set_line_width(cr, size * 0.04);
    setGold(cr, x, y, x, y + size);
    cairo_stroke(cr);
}

// Plain text with its left edge at x and its capitals centred on y; cap height h.
void leftText(cairo_t* cr, const std::string& text, double x, double y, double h, Rgb colour,
              bool bold = true) {
    selectFace(cr, Face::sans, bold);
    // Font size h/0.73 makes the capitals h tall: for h 118 the size is about 161.6.
    cairo_set_font_size(cr, h / 0.73);  // Liberation Sans capitals are 0.73 of the size
    // The baseline sits h/2 below y, so the capitals are centred on y.
    cairo_move_to(cr, x, y + h / 2);
    cairo_text_path(cr, text.c_str());
    setColour(cr, colour);
    cairo_fill(cr);
}

double textWidth(cairo_t* cr, const std::string& text, double h) {
    selectFace(cr, Face::sans, true);
    cairo_set_font_size(cr, h / 0.73);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    // The advance, not the ink width, is used so that right - w ends where the text's pen stops.
    return e.x_advance;
}

// "5  ·········  1500": the run length in gold, the pay right-aligned in white.
void payRow(cairo_t* cr, int run, int pay, double x, double right, double y, double h) {
    leftText(cr, std::to_string(run) + "\u00D7", x, y, h, palette::goldLight);
    const std::string value = std::to_string(pay);
    const double w = textWidth(cr, value, h);
    // Dots run from 1.9h past x, every 0.45h, stopping 0.5h before the pay. For h 120: radius 8.4,
    // spacing 54, first dot at x + 228.
    for (double dx = x + h * 1.9; dx < right - w - h * 0.5; dx += h * 0.45) {
        cairo_new_path(cr);
        cairo_arc(cr, dx, y + h * 0.35, h * 0.07, 0, 2 * M_PI);
        setColour(cr, kText, 0.35);
        cairo_fill(cr);
    }
    leftText(cr, value, right - w, y, h, kText);
}

void linePayCell(cairo_t* cr, const ShownLinePay& pay, double x, double y) {
    using namespace layout;
    const double cellW = kColumnWidth - 100, cellH = kRowHeight - 90;
    cairo_new_path(cr);
    roundedRect(cr, x, y, cellW, cellH, 90);
    setColour(cr, {0, 0, 0}, 0.35);
    cairo_fill(cr);
    // The 700 thumbnail fills the 700-high cell, so its vertical offset is zero.
    symbolThumb(cr, pay.symbol, x + 10, y + (cellH - kThumb) / 2, kThumb);
    const int runs[4] = {5, 4, 3, 2};
    const int pays[4] = {pay.five, pay.four, pay.three, pay.two};
    // A zero pay for two symbols drops the last row, leaving runs 5, 4 and 3 in larger text.
    const int rows = pay.two > 0 ? 4 : 3;
    const double h = rows == 4 ? 120 : 132;
    // The rows share the cell height: 700 / 4.4 ≈ 159 for four rows, 700 / 3.4 ≈ 206 for three.
    const double pitch = cellH / (rows + 0.4);
    for (int i = 0; i < rows; ++i) {
        payRow(cr, runs[i], pays[i], x + kThumb + 200, x + cellW - 120, y + pitch * (i + 0.7), h);
    }
}

// A dark box framed in gold, for the wild and the special symbols.
void framedBox(cairo_t* cr, double x, double y, double w, double h) {
    cairo_new_path(cr);
    roundedRect(cr, x, y, w, h, 110);
    setColour(cr, {0, 0, 0}, 0.4);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 22);
    setGold(cr, x, y, x, y + h);
    cairo_stroke(cr);
}

// A framed box with a title for the special symbols.
void specialBox(cairo_t* cr, double x, double y, double w, double h, const char* title) {
    framedBox(cr, x, y, w, h);
    drawGoldText(cr, title, Face::sans, x + w / 2, y + 150, w * 0.8, 150);
}

}  // namespace

void paintPayTable(const Canvas& canvas) {
    using namespace layout;
    cairo_t* cr = canvas.cr;
    const double W = canvas.width, H = canvas.height;
    cairo_rectangle(cr, 0, 0, W, H);
    setLinear(cr, 0, 0, 0, H,
              {{0.0, hex(0x2E1A7E)}, {0.5, palette::cabinetPurple}, {1.0, palette::night}});
    cairo_fill(cr);
    bevelFrame(cr, 0, 0, W, H, 100, 70, true);
    // Title.
    drawLettering(cr, "TORNEL SLOTS", Face::sans, W / 2, 520, W * 0.8, 480,
                  {palette::goldPale, hex(0xE08A00), hex(0x3A0A06), 30, 30});
    drawLettering(cr, "PAY TABLE", Face::sans, W / 2, 1080, W * 0.5, 240,
                  {{1, 1, 1}, hex(0xFFD0E0), palette::redDeep, 20, 0});
    leftText(cr, "Line wins pay from left to right, starting on reel 1, on played lines.",
             kMargin + 60, 1430, 118, kText, false);
    leftText(cr, "Pays are in coins for each coin bet per line.", kMargin + 60, 1630, 118, kText,
             false);
    // The place of the CLOSE button.
    cairo_new_path(cr);
    // The well reaches 60 past the button's box on each side.
    roundedRect(cr, kCloseLeft - 60, kCloseTop - 60, kCloseWidth + 120, kCloseHeight + 120, 110);
    setColour(cr, {0, 0, 0}, 0.45);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 18);
    setGold(cr, 0, kCloseTop - 60, 0, kCloseTop + kCloseHeight + 60);
    cairo_stroke(cr);
    // The wild, beside the close button.
    const double wildX = kMargin, wildY = 1860, wildW = kCloseLeft - 160 - kMargin, wildH = 520;
    framedBox(cr, wildX, wildY, wildW, wildH);
    // The thumbnail keeps a 30 margin, so it is 460 square.
    symbolThumb(cr, Symbol::flag, wildX + 30, wildY + 30, wildH - 60);
    leftText(cr, "WILD on reels 1 and 5: stands for every line symbol.", wildX + wildH + 60,
             wildY + 150, 112, kText);
    leftText(cr,
             "Wild on reels 1 AND 5 together: " + std::to_string(kShownFreeSpins) + " FREE SPINS",
             wildX + wildH + 60, wildY + 370, 112, palette::goldLight);
    // The line pays, two columns by value.
    for (std::size_t i = 0; i < kShownLinePays.size(); ++i) {
        // Even indices go in the left column and odd ones in the right, so entries fill each row
        // before moving down.
        const double x = kMargin + 30 + (i % 2) * kColumnWidth;
        const double y = kGridTop + (i / 2) * kRowHeight;
        linePayCell(cr, kShownLinePays[i], x, y);
    }
    // Scatter and jackpot.
    const double boxW = (W - 2 * kMargin - 140) / 2, boxH = H - kSpecialsTop - kMargin;
    const double sx = kMargin, jx = kMargin + boxW + 140;
    specialBox(cr, sx, kSpecialsTop, boxW, boxH, "SCATTER");
    symbolThumb(cr, Symbol::map, sx + 60, kSpecialsTop + 320, 620);
    for (int n = 0; n < 4; ++n) {
        const double y = kSpecialsTop + 400 + n * 170;
        // The rows cover 2 to 5 maps and read kShownScatterPays[0] to [3].
        leftText(cr, std::to_string(n + 2) + " maps", sx + 760, y, 112, palette::goldLight);
        leftText(cr, "\u00D7" + std::to_string(kShownScatterPays[n]) + " total bet", sx + 1620, y,
                 112, kText);
    }
    std::string multipliers;
    for (int m : kShownMultipliers) {
        // Compares by value, so an earlier multiplier equal to the last also takes " or ".
        const bool last = m == kShownMultipliers.back();
        // For {2, 3, 5} this builds "×2, ×3 or ×5"; a single value gives just "×2", since the
        // empty check comes first.
        multipliers += std::string(multipliers.empty() ? "\u00D7"
                                   : last              ? " or \u00D7"
                                                       : ", \u00D7") +
                       std::to_string(m);
    }
    leftText(cr, "3 or more: each map becomes " + multipliers + ",", sx + 90, kSpecialsTop + 1150,
             104, kText, false);
    leftText(cr, "and the total bet is paid \u00D7 their sum.", sx + 90, kSpecialsTop + 1330, 104,
             kText, false);
    specialBox(cr, jx, kSpecialsTop, boxW, boxH, "JACKPOTS");
    const Symbol trio[3] = {Symbol::bell, Symbol::bell, Symbol::logo};
    for (int r = 0; r < 3; ++r) {
        // Thumbnails and labels sit 1000 apart, one for each reel.
        symbolThumb(cr, trio[r], jx + 200 + r * 1000, kSpecialsTop + 320, 600);
        leftText(cr, "reel " + std::to_string(r + 1), jx + 310 + r * 1000, kSpecialsTop + 1030, 100,
                 palette::goldLight);
    }
    const struct {
        const char* name;
        Rgb colour;
    } pills[] = {{"GRAND", palette::jackpotGrand},
                 {"MAJOR", palette::jackpotMajor},
                 {"MINOR", palette::jackpotMinor}};
    for (int k = 0; k < 3; ++k) {
        const double px = jx + 150 + k * 1020, py = kSpecialsTop + 1180, pw = 900, ph = 260;
        cairo_new_path(cr);
        // A corner radius of half the height rounds the ends of each pill fully.
        roundedRect(cr, px, py, pw, ph, ph / 2);
        setLinear(cr, 0, py, 0, py + ph,
                  {{0.0, lighter(pills[k].colour, 0.45)},
                   {0.5, pills[k].colour},
                   {1.0, darker(pills[k].colour, 0.5)}});
        cairo_fill(cr);
        drawLettering(cr, pills[k].name, Face::sans, px + pw / 2, py + ph / 2, pw * 0.75, ph * 0.5,
                      {{1, 1, 1}, hex(0xFFF0B0), darker(pills[k].colour, 0.7), 10, 0});
    }
}

}  // namespace tornel::assets
