// The pictures of the features that lie over the reels or the panel: the free-spin banners,
// the multiplier board, the not-enough-credit panel, the take-win button and the
// return-to-game invitation of the payline viewer.
#include <algorithm>
#include <cmath>

#include "pictures/feature_pictures.h"
#include "pictures/motifs.h"
#include "pictures/paint_kit.h"
#include "pictures/painters.h"

namespace tornel::assets {
using namespace paint;

namespace {

// A glossy pill in `colour`, framed in gold, with gold lettering and stars at its ends.
void pillBanner(cairo_t* cr, double W, double H, Rgb colour, const char* text, double textW) {
    // A radius of 0.45 of the height makes the ends nearly semicircular.
    const double r = H * 0.45;
    // Clears any leftover path so the fill covers only the pill.
    cairo_new_path(cr);
    roundedRect(cr, 0, 0, W, H, r);
    setLinear(cr, 0, 0, 0, H,
              {{0.0, lighter(colour, 0.4)}, {0.5, colour}, {1.0, darker(colour, 0.55)}});
    cairo_fill(cr);
    cairo_save(cr);
    roundedRect(cr, 0, 0, W, H, r);
    // The rays reach 0.6 of the width from the centre and would overrun the ends; the clip cuts
    // them at the pill's edge, and the restore lifts it before the gloss and the frame.
    cairo_clip(cr);
    // Sunburst behind the lettering.
    cairo_new_path(cr);
    sunburstPath(cr, W / 2, H / 2, W * 0.6, 36);
    // The glow fades from half-opaque at the centre to clear at half the width, so the rays die
    // out toward the ends.
    setRadial(cr, W / 2, H / 2, H * 0.2, W / 2, H / 2, W * 0.5,
              {{0.0, lighter(colour, 0.5), 0.5}, {1.0, lighter(colour, 0.5), 0.0}});
    cairo_fill(cr);
    cairo_restore(cr);
    gloss(cr, 0, 0, W, H, r, 0.35);
    bevelFrame(cr, 0, 0, W, H, r, H * 0.07, true);
    drawLettering(cr, text, Face::sans, W / 2, H * 0.52, textW, H * 0.42,
                  {palette::goldPale, hex(0xE08A00), hex(0x2A0604), H * 0.04, H * 0.04});
}

// The national flag on a short pole, for the free-spin banners' ends.
void smallFlag(cairo_t* cr, double x, double y, double h) {
    cairo_new_path(cr);
    // The pole starts 0.1h above the flag and runs 1.1h down.
    roundedRect(cr, x - h * 0.05, y - h * 0.1, h * 0.08, h * 1.1, h * 0.03);
    setGold(cr, x - h * 0.05, 0, x + h * 0.03, 0);
    cairo_fill(cr);
    cairo_new_path(cr);
    // The flag's own rectangle casts the shadow before the flag is painted over it.
    cairo_rectangle(cr, x + h * 0.03, y, h * 1.2, h * 0.6);
    pathShadow(cr, h * 0.03, h * 0.05, 0.5);
    // The flag is 1.2h by 0.6h, twice as wide as high as paintAustralianFlag expects.
    motifs::paintAustralianFlag(cr, x + h * 0.03, y, h * 1.2, h * 0.6);
    // The flag painter leaves no path behind, so the rectangle is rebuilt for the outline.
    cairo_new_path(cr);
    cairo_rectangle(cr, x + h * 0.03, y, h * 1.2, h * 0.6);
    cairo_set_line_width(cr, h * 0.02);
    setColour(cr, palette::night);
    cairo_stroke(cr);
}

void freeSpinBanner(const Canvas& canvas, Rgb colour, const char* text) {
    cairo_t* cr = canvas.cr;
    const double W = canvas.width, H = canvas.height;
    // The text box W − 2.6H leaves each end to a flag. With H = 1000 the text spans 1300 to
    // W−1300, the left flag about 464 to 1040, and the right flag about W−1106 to W−530.
    pillBanner(cr, W, H, colour, text, W - 2.6 * H);
    smallFlag(cr, H * 0.45, H * 0.26, H * 0.48);
    smallFlag(cr, W - H * 1.12, H * 0.26, H * 0.48);
}

void sunkWindow(cairo_t* cr, const BoardWindow& w) {
    // The glass sits exactly on the layout's window, so the labels placed by the same numbers fall
    // inside it.
    glassWindow(cr, w.left, w.top, w.width, w.height, 120);
}

// An exclamation sign in a gold-rimmed red disc.
void warningDisc(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    // The shadow is cast first; the highlight sits up and left of the centre, then the gold rim is
    // stroked.
    pathShadow(cr, r * 0.05, r * 0.1, 0.5);
    setRadial(cr, cx - r * 0.3, cy - r * 0.35, r * 0.1, cx, cy, r,
              {{0.0, hex(0xFF7A7A)}, {0.6, palette::red}, {1.0, palette::redDeep}});
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, r * 0.12);
    setGold(cr, cx, cy - r, cx, cy + r);
    cairo_stroke(cr);
    cairo_new_path(cr);
    // A tapered bar from 0.6r above the centre to 0.2r below, and a dot at 0.45r below; both
    // sub-paths are filled white together.
    cairo_move_to(cr, cx - r * 0.16, cy - r * 0.6);
    cairo_line_to(cr, cx + r * 0.16, cy - r * 0.6);
    cairo_line_to(cr, cx + r * 0.09, cy + r * 0.2);
    cairo_line_to(cr, cx - r * 0.09, cy + r * 0.2);
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy + r * 0.45, r * 0.13, 0, 2 * M_PI);
    setColour(cr, {1, 1, 1});
    cairo_fill(cr);
    cairo_new_path(cr);
    // A soft highlight over the upper part, fading to clear by 0.2r above the centre.
    ellipse(cr, cx, cy - r * 0.5, r * 0.6, r * 0.32);
    setLinear(cr, 0, cy - r * 0.85, 0, cy - r * 0.2,
              {{0.0, {1, 1, 1}, 0.55}, {1.0, {1, 1, 1}, 0.0}});
    cairo_fill(cr);
}

// A triangle pointing left (dir -1) or right (dir 1), in gold.
void arrowHead(cairo_t* cr, double cx, double cy, double size, int dir) {
    cairo_new_path(cr);
    // The tip lies at cx + dir*size and the back edge at cx − dir*0.6*size, so dir −1 points left.
    cairo_move_to(cr, cx + dir * size, cy);
    cairo_line_to(cr, cx - dir * size * 0.6, cy - size * 0.8);
    cairo_line_to(cr, cx - dir * size * 0.6, cy + size * 0.8);
    cairo_close_path(cr);
    pathShadow(cr, size * 0.05, size * 0.1, 0.5);
    setGold(cr, 0, cy - size, 0, cy + size);
    cairo_fill(cr);
}

}  // namespace

void paintFreeGamesBanner(const Canvas& canvas) {
    // The three banners differ only in colour and text; their size comes from the canvas.
    freeSpinBanner(canvas, hex(0xD8202A), "FREE GAMES AWARDED");
}
void paintSpinsLeftBanner(const Canvas& canvas) {
    freeSpinBanner(canvas, hex(0x3A2AB8), "FREE SPINS LEFT");
}
void paintCompletedBanner(const Canvas& canvas) {
    freeSpinBanner(canvas, hex(0x138D55), "FREE SPINS COMPLETED");
}

void paintMultiplierBoard(const Canvas& canvas) {
    cairo_t* cr = canvas.cr;
    const double W = canvas.width, H = canvas.height;
    cairo_new_path(cr);
    roundedRect(cr, 0, 0, W, H, 200);
    setCabinet(cr, 0, 0, 0, H);
    cairo_fill(cr);
    cairo_save(cr);
    roundedRect(cr, 0, 0, W, H, 200);
    cairo_clip(cr);
    cairo_new_path(cr);
    sunburstPath(cr, W / 2, H / 2, W * 0.6, 36);
    setRadial(cr, W / 2, H / 2, 100, W / 2, H / 2, W * 0.5,
              {{0.0, hex(0xC080FF), 0.4}, {1.0, hex(0xC080FF), 0.0}});
    cairo_fill(cr);
    cairo_restore(cr);
    bevelFrame(cr, 0, 0, W, H, 200, 70, true);
    const char* captions[3] = {"TOTAL BET", "MULTIPLIERS", "YOU WIN"};
    for (int i = 0; i < 3; ++i) {
        const BoardWindow& w = kBoardWindows[i];
        // Each caption is centred over its window at y 470, fitted to 95% of the window's width.
        drawGoldText(cr, captions[i], Face::sans, w.left + w.width / 2.0, 470, w.width * 0.95, 230);
        sunkWindow(cr, w);
    }
    // The signs between the windows: times, equals.
    const double midY = kBoardWindows[0].top + kBoardWindows[0].height / 2.0;
    // Midway between window 0's right edge and window 1's left edge. For example, left 200, width
    // 1000 and next left 1600 give 1400.
    const double x1 =
        (kBoardWindows[0].left + kBoardWindows[0].width + kBoardWindows[1].left) / 2.0;
    const double x2 =
        (kBoardWindows[1].left + kBoardWindows[1].width + kBoardWindows[2].left) / 2.0;
    drawLettering(cr, "\u00D7", Face::sans, x1, midY, 420, 360,
                  {palette::goldPale, palette::gold, palette::goldDark, 25, 20});
    drawLettering(cr, "=", Face::sans, x2, midY, 420, 240,
                  {palette::goldPale, palette::gold, palette::goldDark, 25, 20});
}

void paintNoMoneyPanel(const Canvas& canvas) {
    cairo_t* cr = canvas.cr;
    const double W = canvas.width, H = canvas.height;
    cairo_new_path(cr);
    roundedRect(cr, 0, 0, W, H, 220);
    setLinear(cr, 0, 0, 0, H, {{0.0, hex(0xA01018)}, {1.0, hex(0x500408)}});
    cairo_fill(cr);
    bevelFrame(cr, 0, 0, W, H, 220, 80, true);
    // The message lies on a pale card in the middle, where a dark caption reads well.
    const double m = 190, ends = 820;
    cairo_new_path(cr);
    roundedRect(cr, ends, m, W - 2 * ends, H - 2 * m, 140);
    setLinear(cr, 0, m, 0, H - m,
              {{0.0, hex(0xFFFDF0)}, {0.6, hex(0xFFF4D2)}, {1.0, hex(0xF2DFA8)}});
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 30);
    setColour(cr, palette::goldDeep);
    cairo_stroke(cr);
    // Centred 450 in from each end with radius 330, each disc spans 120 to 780, clear of the card
    // at 820.
    warningDisc(cr, ends / 2 + 40, H / 2, 330);
    warningDisc(cr, W - ends / 2 - 40, H / 2, 330);
}

void paintTakeWin(const Canvas& canvas) {
    cairo_t* cr = canvas.cr;
    const double W = canvas.width, H = canvas.height, m = H * 0.05;
    buttonFace(cr, m, m, W - 2 * m, H - 2 * m, hex(0x1FA24A), false);
    // Outline and shadow sizes scale with H.
    const Lettering look{{1, 1, 1}, hex(0xFFF0B0), hex(0x063A18), H * 0.035, 0};
    drawLettering(cr, "TAKE", Face::sans, W / 2, H * 0.32, W * 0.5, H * 0.2, look);
    drawLettering(cr, "WIN", Face::sans, W / 2, H * 0.64, W * 0.7, H * 0.34, look);
}

void paintReturnToGame(const Canvas& canvas) {
    cairo_t* cr = canvas.cr;
    const double W = canvas.width, H = canvas.height, m = H * 0.04;
    buttonFace(cr, m, m, W - 2 * m, H - 2 * m, hex(0x3A2AB8), false);
    // Arrows out to the line markers on both sides.
    for (int dir = -1; dir <= 1; dir += 2) {
        // Arrows sit 0.45H in from each end and point outward.
        const double cx = dir < 0 ? H * 0.45 : W - H * 0.45;
        arrowHead(cr, cx, H / 2, H * 0.2, dir);
    }
    // The two lines are centred at 32% and 64% of the height.
    drawLettering(cr, "MOVE THE MOUSE OVER THE LINE NUMBERS TO SEE EACH PAYLINE", Face::sans, W / 2,
                  H * 0.32, W * 0.78, H * 0.13,
                  {{1, 1, 1}, hex(0xD8DCFF), palette::night, H * 0.02, 0});
    drawLettering(cr, "CLICK HERE TO RETURN TO THE GAME", Face::sans, W / 2, H * 0.64, W * 0.8,
                  H * 0.22, {palette::goldPale, hex(0xE08A00), hex(0x2A0604), H * 0.03, H * 0.02});
}

}  // namespace tornel::assets
