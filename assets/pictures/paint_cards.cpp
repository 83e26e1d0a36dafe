// The gamble's playing cards, the image list imagelistcards (every picture 100 x 153
// pixels at scale 1):
//   1-4   faces of the aces of hearts, clubs, diamonds and spades
//   5     the card back
//   6-9   small suit symbols: hearts, clubs, diamonds, spades
//   10-24 the back peeling away from the face, from fully covered (10) to an almost
//         bare face (24); they are drawn over a face, so where the face shows they are
//         transparent
// Outside the rounded card every picture is transparent. The list's mask colour is white,
// so the opaque parts use an off-white that a colour key would not cut out.
#include <algorithm>
#include <cmath>

#include "pictures/motifs.h"
#include "pictures/paint_kit.h"
#include "pictures/painters.h"

namespace tornel::assets {
using namespace paint;
using motifs::Suit;

namespace {

constexpr Rgb kCardWhite = hex(0xFBFBF7);
constexpr Rgb kRedInk = hex(0xD0101E);
constexpr Rgb kBlackInk = hex(0x15151C);
constexpr int kFirstPeel = 10, kLastPeel = 24;

// A white gloss over the upper part of a suit, inside its outline; `spread` is the
// highlight's half width as a share of the suit's size.
void suitGloss(cairo_t* cr, Suit suit, double cx, double cy, double size, double spread,
               double alpha) {
    cairo_save(cr);
    cairo_new_path(cr);
    motifs::suitPath(cr, suit, cx, cy, size);
    cairo_clip(cr);
    cairo_new_path(cr);
    ellipse(cr, cx - size * 0.12, cy - size * 0.3, size * spread, size * 0.22);
    setLinear(cr, 0, cy - size * 0.5, 0, cy - size * 0.05,
              {{0.0, {1, 1, 1}, alpha}, {1.0, {1, 1, 1}, 0.0}});
    cairo_fill(cr);
    cairo_restore(cr);
}

// The card's outline in a picture of W x H user units.
void cardShape(cairo_t* cr, double W, double H) {
    const double m = W * 0.02;
    roundedRect(cr, m, m, W - 2 * m, H - 2 * m, W * 0.08);
}

// A suit filled with its ink, lit from the top left.
void fillSuit(cairo_t* cr, Suit suit, double cx, double cy, double size) {
    const Rgb ink = motifs::isRed(suit) ? kRedInk : kBlackInk;
    cairo_new_path(cr);
    motifs::suitPath(cr, suit, cx, cy, size);
    setLinear(cr, cx - size / 2, cy - size / 2, cx + size / 2, cy + size / 2,
              {{0.0, lighter(ink, motifs::isRed(suit) ? 0.3 : 0.25)},
               {0.6, ink},
               {1.0, darker(ink, 0.3)}});
    cairo_fill(cr);
}

void cardFace(cairo_t* cr, double W, double H, Suit suit) {
    cairo_new_path(cr);
    cardShape(cr, W, H);
    setLinear(cr, 0, 0, W, H, {{0.0, kCardWhite}, {1.0, hex(0xECEDF2)}});
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, W * 0.012);
    setColour(cr, hex(0x9098A8));
    cairo_stroke(cr);
    const Rgb ink = motifs::isRed(suit) ? kRedInk : kBlackInk;
    // Corner indices, the lower one turned upside down.
    for (int corner = 0; corner < 2; ++corner) {
        cairo_save(cr);
        if (corner == 1) {
            cairo_translate(cr, W, H);
            cairo_rotate(cr, M_PI);
        }
        cairo_new_path(cr);
        textPath(cr, "A", Face::sans, W * 0.14, H * 0.1, W * 0.16, H * 0.085);
        setColour(cr, ink);
        cairo_fill(cr);
        fillSuit(cr, suit, W * 0.14, H * 0.2, W * 0.13);
        cairo_restore(cr);
    }
    // The ace's big pip, on a faint ring for the ace's flourish.
    const double cx = W / 2, cy = H / 2, size = W * 0.56;
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, W * 0.36, 0, 2 * M_PI);
    setRadial(cr, cx, cy, W * 0.1, cx, cy, W * 0.36,
              {{0.0, lighter(ink, 0.85), 0.6}, {1.0, lighter(ink, 0.85), 0.0}});
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, W * 0.36, 0, 2 * M_PI);
    cairo_set_line_width(cr, W * 0.01);
    setGold(cr, cx, cy - W * 0.36, cx, cy + W * 0.36);
    cairo_stroke(cr);
    cairo_new_path(cr);
    motifs::suitPath(cr, suit, cx + W * 0.012, cy + W * 0.02, size);
    setColour(cr, {0, 0, 0}, 0.25);
    cairo_fill(cr);
    fillSuit(cr, suit, cx, cy, size);
    suitGloss(cr, suit, cx, cy, size, 0.4, 0.55);
}

void cardBack(cairo_t* cr, double W, double H) {
    cairo_new_path(cr);
    cardShape(cr, W, H);
    setColour(cr, kCardWhite);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, W * 0.012);
    setColour(cr, hex(0x9098A8));
    cairo_stroke(cr);
    const double m = W * 0.08;
    const double x = m, y = m, w = W - 2 * m, h = H - 2 * m, r = W * 0.05;
    cairo_save(cr);
    roundedRect(cr, x, y, w, h, r);
    cairo_clip(cr);
    cairo_rectangle(cr, x, y, w, h);
    setCabinet(cr, 0, y, 0, y + h);
    cairo_fill(cr);
    // A gold lattice of diamonds.
    const double step = w / 6;
    for (double d = -h; d < w + h; d += step) {
        cairo_move_to(cr, x + d, y);
        cairo_line_to(cr, x + d + h, y + h);
        cairo_move_to(cr, x + d, y + h);
        cairo_line_to(cr, x + d + h, y);
    }
    cairo_set_line_width(cr, W * 0.012);
    setColour(cr, palette::goldLight, 0.45);
    cairo_stroke(cr);
    cairo_restore(cr);
    roundedRect(cr, x, y, w, h, r);
    cairo_set_line_width(cr, W * 0.02);
    setGold(cr, x, y, x + w * 0.3, y + h);
    cairo_stroke(cr);
    // The medallion: a kangaroo against an outback sun.
    const double cx = W / 2, cy = H / 2, rad = W * 0.27;
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, rad, 0, 2 * M_PI);
    setRadial(cr, cx, cy - rad * 0.3, rad * 0.1, cx, cy, rad,
              {{0.0, hex(0xFFF08A)}, {0.55, hex(0xFFA52A)}, {1.0, hex(0xE04A10)}});
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, W * 0.03);
    setGold(cr, cx - rad, cy - rad, cx + rad, cy + rad);
    cairo_stroke(cr);
    motifs::kangarooPath(cr, cx - rad * 0.8, cy - rad * 0.78, rad * 1.5, rad * 1.5);
    setColour(cr, hex(0x1A0A06));
    cairo_fill(cr);
}

void smallSuit(cairo_t* cr, double W, double H, Suit suit) {
    const double size = W * 0.8, cx = W / 2, cy = H / 2;
    cairo_new_path(cr);
    motifs::suitPath(cr, suit, cx, cy, size);
    pathShadow(cr, W * 0.015, W * 0.03, 0.45);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, W * 0.05);
    setColour(cr, kCardWhite);
    cairo_stroke_preserve(cr);
    cairo_new_path(cr);
    fillSuit(cr, suit, cx, cy, size);
    suitGloss(cr, suit, cx, cy, size, 0.42, 0.6);
}

// Adds the half plane on the side of the line through p (direction v) that n points to.
void halfPlane(cairo_t* cr, Point p, Point v, Point n) {
    constexpr double big = 1e5;
    cairo_move_to(cr, p.x - v.x * big, p.y - v.y * big);
    cairo_line_to(cr, p.x + v.x * big, p.y + v.y * big);
    cairo_line_to(cr, p.x + v.x * big + n.x * big, p.y + v.y * big + n.y * big);
    cairo_line_to(cr, p.x - v.x * big + n.x * big, p.y - v.y * big + n.y * big);
    cairo_close_path(cr);
}

// The back peeled from the lower right corner: the fold line has moved `amount` (0..1)
// of the way along the diagonal; beyond it the face shows, and the lifted part of the
// back curls over along the fold.
void peeledBack(cairo_t* cr, double W, double H, double amount) {
    const double diagonal = std::hypot(W, H);
    const Point u{-W / diagonal, -H / diagonal};  // from the corner towards the top left
    const Point v{-u.y, u.x};                     // along the fold
    const double along = amount * diagonal;
    const Point fold{W + u.x * along, H + u.y * along};
    const Point back{-u.x, -u.y};
    // The part still lying on the face.
    cairo_save(cr);
    cairo_new_path(cr);
    halfPlane(cr, fold, v, u);
    cairo_clip(cr);
    cardBack(cr, W, H);
    cairo_restore(cr);
    if (along <= 0) return;
    // The shadow the curl casts on the face beside the fold.
    const double shade = std::min(along, diagonal * 0.06);
    cairo_save(cr);
    cairo_new_path(cr);
    cardShape(cr, W, H);
    cairo_clip(cr);
    cairo_new_path(cr);
    halfPlane(cr, fold, v, back);
    setLinear(cr, fold.x, fold.y, fold.x + back.x * shade, fold.y + back.y * shade,
              {{0.0, {0, 0, 0}, 0.35}, {1.0, {0, 0, 0}, 0.0}});
    cairo_fill(cr);
    cairo_restore(cr);
    // The curl: the lifted card mirrored over the fold, a band at most `curl` wide, kept
    // inside the card's outline.
    const double curl = std::min(along, diagonal * 0.16);
    cairo_save(cr);
    cairo_new_path(cr);
    cardShape(cr, W, H);
    cairo_clip(cr);
    cairo_new_path(cr);
    halfPlane(cr, fold, v, u);
    cairo_clip(cr);
    cairo_new_path(cr);
    halfPlane(cr, {fold.x + u.x * curl, fold.y + u.y * curl}, v, back);
    cairo_clip(cr);
    // Mirror about the fold line.
    const double a = v.x * v.x - v.y * v.y, b = 2 * v.x * v.y;
    cairo_matrix_t mirror;
    cairo_matrix_init(&mirror, a, b, b, -a, fold.x - a * fold.x - b * fold.y,
                      fold.y - b * fold.x + a * fold.y);
    cairo_transform(cr, &mirror);
    cairo_new_path(cr);
    cardShape(cr, W, H);
    cairo_path_t* shape = cairo_copy_path(cr);
    pathShadow(cr, -u.x * W * 0.01, -u.y * W * 0.01, 0.3);
    // Paper lit at the ridge of the curl and shaded towards its edge.
    setLinear(cr, fold.x, fold.y, fold.x + back.x * curl, fold.y + back.y * curl,
              {{0.0, hex(0xB9BCC8)}, {0.35, hex(0xF4F4F0)}, {1.0, hex(0xD2D4DC)}});
    cairo_fill(cr);
    cairo_append_path(cr, shape);
    cairo_set_line_width(cr, W * 0.012);
    setColour(cr, hex(0x80889A));
    cairo_stroke(cr);
    cairo_path_destroy(shape);
    cairo_restore(cr);
}

}  // namespace

void paintCard(const Canvas& canvas) {
    cairo_t* cr = canvas.cr;
    const double W = canvas.width, H = canvas.height;
    const int i = canvas.index;
    if (i <= 4) {
        cardFace(cr, W, H, static_cast<Suit>(i));
    } else if (i == 5) {
        cardBack(cr, W, H);
    } else if (i <= 9) {
        smallSuit(cr, W, H, static_cast<Suit>(i - 5));
    } else {
        // The last frame stops short of a bare face: a last sliver of back remains.
        const double amount = 0.94 * (i - kFirstPeel) / (kLastPeel - kFirstPeel);
        peeledBack(cr, W, H, amount);
    }
}

}  // namespace tornel::assets
