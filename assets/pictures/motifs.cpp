/*
 * Builds reusable outlines for the pictures: the kangaroo, the card suits and the map of the
 * continent are added to the current path without being filled, so the caller picks the source and
 * fills. Each builder wraps its transform in cairo_save/cairo_restore. The path is already stored
 * in device space, so it survives the restore while the scaling does not leak. The map projects
 * two fixed tables of coast points linearly into the caller's box. The flag painter, unlike the
 * rest, fills itself: a blue field, the Union Jack canton in a 1 by 0.5 unit box, then every star
 * in white.
 */
#include "pictures/motifs.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "pictures/paint_kit.h"

namespace tornel::assets::motifs {
using namespace paint;

namespace {

// Longitude and latitude of the coast, walked clockwise from the tip of Cape York.
struct LonLat {
    // Degrees east and degrees latitude, negative in the south.
    double lon, lat;
};
// Visited in order; the closing edge joins the last point back to the first.
constexpr LonLat kMainland[] = {
    {142.5, -10.7}, {143.5, -12.6}, {143.6, -14.0}, {145.3, -15.0}, {145.5, -16.9}, {146.3, -18.9},
    {148.6, -20.2}, {149.4, -21.5}, {150.8, -22.6}, {151.2, -23.8}, {153.1, -25.2}, {153.1, -27.0},
    {153.6, -28.6}, {153.0, -31.0}, {152.5, -32.4}, {151.3, -33.8}, {150.2, -35.7}, {149.9, -37.5},
    {147.7, -37.9}, {146.4, -39.1}, {145.0, -38.2}, {144.5, -38.3}, {143.5, -38.8}, {140.9, -38.0},
    {139.6, -36.9}, {139.2, -35.7}, {138.4, -35.6}, {138.5, -34.6}, {137.8, -32.6}, {137.4, -34.0},
    {136.9, -35.2}, {137.2, -33.7}, {135.9, -34.9}, {135.2, -33.6}, {134.1, -32.7}, {131.5, -31.5},
    {129.0, -31.7}, {126.0, -32.3}, {123.6, -33.9}, {120.0, -33.9}, {117.9, -35.1}, {115.1, -34.4},
    {115.7, -33.3}, {115.7, -31.8}, {115.0, -30.5}, {114.6, -28.8}, {113.5, -26.0}, {113.5, -24.0},
    {114.2, -21.8}, {116.5, -20.7}, {118.5, -20.3}, {121.0, -19.5}, {122.2, -17.9}, {123.6, -16.3},
    {125.0, -15.2}, {126.2, -14.0}, {127.8, -14.2}, {129.0, -14.9}, {129.7, -13.9}, {130.4, -12.6},
    {131.2, -12.2}, {132.6, -11.5}, {133.9, -11.9}, {136.0, -11.9}, {136.9, -12.3}, {136.2, -13.3},
    {135.5, -14.8}, {136.8, -15.9}, {138.2, -16.8}, {139.6, -17.5}, {140.8, -17.4}, {141.4, -15.5},
    {141.6, -12.6},
};
constexpr LonLat kTasmania[] = {
    {144.7, -40.7}, {146.5, -41.1}, {148.3, -40.9}, {148.3, -42.2},
    {147.3, -43.3}, {146.0, -43.6}, {145.2, -42.2},
};
// Latitude maps downward: -10.6 lands on the box's top edge and -43.7 on its bottom.
constexpr double kWest = 113.2, kEast = 153.7, kNorth = -10.6, kSouth = -43.7;

// Linear projection into the box. For example, lon 133.45, midway between kWest and kEast, lands
// at x + w/2. After cairo_new_sub_path, the first line_to acts as a move_to, so no stray edge
// joins the previous sub-path.
template <std::size_t N>
void coastPath(cairo_t* cr, const LonLat (&coast)[N], double x, double y, double w, double h) {
    cairo_new_sub_path(cr);
    for (const LonLat& p : coast) {
        cairo_line_to(cr, x + (p.lon - kWest) / (kEast - kWest) * w,
                      y + (p.lat - kNorth) / (kSouth - kNorth) * h);
    }
    cairo_close_path(cr);
}

// Stars of the flag; positions in flag units (2 wide, 1 high).
struct FlagStar {
    double x, y, outer;
    int points;
};
// The inner radius is not stored; paintAustralianFlag derives it from the point count.
constexpr FlagStar kFlagStars[] = {
    {0.5, 0.75, 0.15, 7},     // the Commonwealth Star
    {1.5, 0.833, 0.0714, 7},  // Southern Cross: Alpha
    {1.28, 0.43, 0.0714, 7},  // Beta
    {1.5, 0.167, 0.0714, 7},  // Gamma
    {1.72, 0.37, 0.0714, 7},  // Delta
    {1.62, 0.55, 0.042, 5},   // Epsilon
};

// Expects a user space already scaled to flag units, and paints the top-left 1 by 0.5 of it. The
// clip trims the diagonals' square caps to the canton.
void unionJack(cairo_t* cr) {
    // In a 1 x 0.5 canton; stripe widths follow the flag's 60 x 30 proportions.
    constexpr double u = 1.0 / 60;
    setColour(cr, hex(0x012169));
    cairo_rectangle(cr, 0, 0, 1, 0.5);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, 1, 0.5);
    cairo_clip(cr);
    // Square caps carry the diagonals past the corners, so the corners are fully covered before
    // the clip trims them.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
    setColour(cr, {1, 1, 1});
    cairo_set_line_width(cr, 6 * u);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 1, 0.5);
    cairo_move_to(cr, 0, 0.5);
    cairo_line_to(cr, 1, 0);
    cairo_stroke(cr);
    // The red saltire is counterchanged: below the diagonal at the hoist, above it at the fly.
    setColour(cr, hex(0xC8102E));
    cairo_set_line_width(cr, 2 * u);
    const double len = std::hypot(1.0, 0.5);
    // The falling diagonal runs along (1, 0.5); len = sqrt(1.25) ≈ 1.118, so the normal is about
    // (0.447, 0.894).
    const double nx = 0.5 / len, ny = 1.0 / len;  // unit normal of the falling diagonal
    // Shifting the red stroke 1u off the centre line keeps it inside one half of the 6u white
    // band.
    const double off = 1.0 * u;
    struct Arm {
        double x0, y0, x1, y1, sx, sy;
    };
    // Each arm runs from a corner to the centre (0.5, 0.25), shifted along its own signed normal.
    const Arm arms[] = {
        {0.0, 0.0, 0.5, 0.25, -nx, ny},   // hoist top: red below
        {0.0, 0.5, 0.5, 0.25, nx, ny},    // hoist bottom: red below
        {1.0, 0.5, 0.5, 0.25, nx, -ny},   // fly bottom: red above
        {1.0, 0.0, 0.5, 0.25, -nx, -ny},  // fly top: red above
    };
    for (const Arm& a : arms) {
        cairo_save(cr);
        // Clipping each arm to its 0.5 by 0.25 quarter stops the offset stroke from spilling past
        // the centre into the next quarter.
        cairo_rectangle(cr, std::min(a.x0, a.x1), std::min(a.y0, a.y1), 0.5, 0.25);
        cairo_clip(cr);
        cairo_move_to(cr, a.x0 + a.sx * off, a.y0 + a.sy * off);
        cairo_line_to(cr, a.x1 + a.sx * off, a.y1 + a.sy * off);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    // The crosses are painted after the saltires, so they cover the saltires' meeting point.
    setColour(cr, {1, 1, 1});
    cairo_rectangle(cr, 0.5 - 5 * u, 0, 10 * u, 0.5);
    cairo_rectangle(cr, 0, 0.25 - 5 * u, 1, 10 * u);
    cairo_fill(cr);
    setColour(cr, hex(0xC8102E));
    cairo_rectangle(cr, 0.5 - 3 * u, 0, 6 * u, 0.5);
    cairo_rectangle(cr, 0, 0.25 - 3 * u, 1, 6 * u);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace

// Designed in a 100 by 100 box and scaled to w by h, so the shape stretches when w and h differ. A
// few control points sit just outside 0..100.
void kangarooPath(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, w / 100.0, h / 100.0);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 97, 24);
    cairo_curve_to(cr, 95, 20, 91, 16, 86, 15);  // snout to forehead
    cairo_curve_to(cr, 86, 9, 84, 3, 81, 0);     // the near ear
    cairo_curve_to(cr, 79, 4, 78.5, 9, 78.5, 14);
    cairo_curve_to(cr, 77, 9, 76, 5, 74.5, 2);  // the far ear
    cairo_curve_to(cr, 72.5, 6, 72.5, 12, 73, 17);
    cairo_curve_to(cr, 72, 20, 70, 24, 67, 28);  // slim neck
    cairo_curve_to(cr, 60, 34, 50, 40, 42, 46);  // back, leaning forward
    cairo_curve_to(cr, 32, 53, 24, 62, 26, 70);  // the round haunch
    cairo_curve_to(cr, 18, 76, 8, 83, 1, 88);    // top of the long tail
    cairo_curve_to(cr, -0.5, 90, 0.5, 93, 3, 92.5);
    cairo_curve_to(cr, 12, 88, 22, 84, 30, 80);  // underside of the tail
    cairo_curve_to(cr, 31, 86, 34, 90, 38, 91);  // back of the hind leg
    cairo_curve_to(cr, 48, 92, 60, 93, 71, 93);  // sole of the long foot
    cairo_curve_to(cr, 73, 93, 73, 89.5, 71, 89.5);
    cairo_curve_to(cr, 62, 89, 54, 88, 48, 86);  // top of the foot
    cairo_curve_to(cr, 52, 82, 58, 77, 60, 70);  // shin and knee
    cairo_curve_to(cr, 61, 64, 60, 58, 62, 54);  // front of the thigh
    cairo_curve_to(cr, 66, 55, 72, 57, 76, 59);  // under the forearm
    cairo_line_to(cr, 79, 60);                   // paw
    cairo_curve_to(cr, 79, 58, 77, 55, 74, 53);
    cairo_curve_to(cr, 71, 50, 68, 48, 67, 46);  // back along the arm
    cairo_curve_to(cr, 69, 40, 73, 34, 78, 31);  // chest to throat
    cairo_curve_to(cr, 84, 29, 90, 29, 94, 28);  // jaw
    cairo_curve_to(cr, 96, 27.5, 98, 26, 97, 24);
    cairo_close_path(cr);
    // Only the transform is undone; the finished outline stays on the path for the caller.
    cairo_restore(cr);
}

// Maps a 100-unit design onto the square. For example, size 40 centred on (50,50) puts the heart's
// tip (50,92) at (50, 66.8).
void suitPath(cairo_t* cr, Suit suit, double cx, double cy, double size) {
    cairo_save(cr);
    cairo_translate(cr, cx - size / 2, cy - size / 2);
    cairo_scale(cr, size / 100.0, size / 100.0);
    cairo_new_sub_path(cr);
    switch (suit) {
        case Suit::hearts:
            cairo_move_to(cr, 50, 92);
            cairo_curve_to(cr, 35, 76, 4, 57, 4, 32);
            cairo_curve_to(cr, 4, 16, 16, 6, 29, 6);
            cairo_curve_to(cr, 40, 6, 47, 12, 50, 21);
            cairo_curve_to(cr, 53, 12, 60, 6, 71, 6);
            cairo_curve_to(cr, 84, 6, 96, 16, 96, 32);
            cairo_curve_to(cr, 96, 57, 65, 76, 50, 92);
            break;
        case Suit::diamonds:
            cairo_move_to(cr, 50, 3);
            cairo_curve_to(cr, 61, 20, 74, 36, 86, 50);
            cairo_curve_to(cr, 74, 64, 61, 80, 50, 97);
            cairo_curve_to(cr, 39, 80, 26, 64, 14, 50);
            cairo_curve_to(cr, 26, 36, 39, 20, 50, 3);
            break;
        case Suit::spades:
            cairo_move_to(cr, 50, 4);
            cairo_curve_to(cr, 62, 22, 95, 38, 95, 60);
            cairo_curve_to(cr, 95, 74, 84, 81, 73, 81);
            cairo_curve_to(cr, 64, 81, 57, 77, 54, 70);
            cairo_curve_to(cr, 55, 80, 59, 88, 67, 95);
            cairo_line_to(cr, 33, 95);
            cairo_curve_to(cr, 41, 88, 45, 80, 46, 70);
            cairo_curve_to(cr, 43, 77, 36, 81, 27, 81);
            cairo_curve_to(cr, 16, 81, 5, 74, 5, 60);
            cairo_curve_to(cr, 5, 38, 38, 22, 50, 4);
            break;
        case Suit::clubs:
            // Three leaves and a stem, all wound the same way so that they merge.
            cairo_arc(cr, 50, 28, 21, 0, 2 * M_PI);
            cairo_close_path(cr);
            cairo_new_sub_path(cr);
            cairo_arc(cr, 27, 58, 21, 0, 2 * M_PI);
            cairo_close_path(cr);
            cairo_new_sub_path(cr);
            cairo_arc(cr, 73, 58, 21, 0, 2 * M_PI);
            cairo_close_path(cr);
            cairo_new_sub_path(cr);
            // The small middle disc fills the gap where the three leaves meet above the stem.
            cairo_arc(cr, 50, 52, 12, 0, 2 * M_PI);
            cairo_close_path(cr);
            cairo_new_sub_path(cr);
            cairo_move_to(cr, 54, 58);
            cairo_curve_to(cr, 55, 76, 59, 87, 67, 95);
            cairo_line_to(cr, 33, 95);
            cairo_curve_to(cr, 41, 87, 45, 76, 46, 58);
            break;
    }
    // For clubs this closes the stem's open sub-path; for the other suits it closes the outline
    // back to its start.
    cairo_close_path(cr);
    cairo_restore(cr);
}

bool isRed(Suit suit) {
    return suit == Suit::hearts || suit == Suit::diamonds;
}

// Both coasts share one projection, so Tasmania lands in place below the mainland.
void australiaPath(cairo_t* cr, double x, double y, double w, double h) {
    coastPath(cr, kMainland, x, y, w, h);
    coastPath(cr, kTasmania, x, y, w, h);
}

void paintAustralianFlag(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // One flag unit is w/2 across and h down, turning the box into the flag's 2 by 1 units.
    cairo_scale(cr, w / 2.0, h);
    setColour(cr, hex(0x012169));
    cairo_rectangle(cr, 0, 0, 2, 1);
    cairo_fill(cr);
    unionJack(cr);
    setColour(cr, {1, 1, 1});
    for (const FlagStar& s : kFlagStars) {
        // Seven-pointed stars get an inner radius of 4/9 of the outer, five-pointed stars 0.42.
        // For example, the Commonwealth Star's 0.15 gives about 0.067.
        const double inner = s.points == 7 ? s.outer * 4 / 9 : s.outer * 0.42;
        star(cr, s.x, s.y, s.outer, inner, s.points);
    }
    // All the stars added in the loop are filled white in one go.
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace tornel::assets::motifs
