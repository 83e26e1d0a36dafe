// The jackpot sequence: the ring frame with its sixteen tiles, the ball with its two glint
// frames, and the twelve banners of the image list jackpotwin:
//   1-4   MINOR JACKPOT, four sparkle frames
//   5-8   MAJOR JACKPOT, four sparkle frames
//   9-12  GRAND JACKPOT, four sparkle frames
#include <cmath>
#include <string>

#include "pictures/jackpot_ring.h"
#include "pictures/paint_kit.h"
#include "pictures/painters.h"

namespace tornel::assets {
using namespace paint;

namespace {

struct PrizeLook {
    const char* name;
    Rgb colour;
};
PrizeLook lookOf(Jackpot prize) {
    switch (prize) {
        case Jackpot::grand:
            return {"GRAND", palette::jackpotGrand};
        case Jackpot::major:
            return {"MAJOR", palette::jackpotMajor};
        case Jackpot::minor:
            break;
    }
    return {"MINOR", palette::jackpotMinor};
}

// Tiles are centred across the ball's place; the ball rests in the lower part of the tile,
// in a socket, so that the tile's name stays readable under the ball.
constexpr double kTileWidth = 1440, kTileAbove = 690, kTileBelow = 380;
constexpr double kSocketRadius = 330;
constexpr double kBallRadius = 285;

struct Centre {
    double x, y;
};
Centre ballCentre(const BallPlace& place) {
    return {place.ballLeft + kJackpotBallSize / 2.0, place.ballTop + kJackpotBallSize / 2.0};
}

void ringTile(cairo_t* cr, const RingTile& tile, const BallPlace& place) {
    const PrizeLook look = lookOf(tile.prize);
    const Centre c = ballCentre(place);
    const double x = c.x - kTileWidth / 2, y = c.y - kTileAbove, w = kTileWidth,
                 h = kTileAbove + kTileBelow, r = 140;
    cairo_new_path(cr);
    roundedRect(cr, x, y, w, h, r);
    pathShadow(cr, 25, 45, 0.5);
    setLinear(
        cr, 0, y, 0, y + h,
        {{0.0, lighter(look.colour, 0.35)}, {0.45, look.colour}, {1.0, darker(look.colour, 0.5)}});
    cairo_fill(cr);
    gloss(cr, x, y, w, h * 0.6, r, 0.4);
    bevelFrame(cr, x, y, w, h, r, 50, true);
    drawLettering(cr, look.name, Face::sans, c.x, y + 230, w * 0.76, 230,
                  {{1, 1, 1}, hex(0xFFF0B0), darker(look.colour, 0.7), 22, 18});
    // The socket the ball lands in, ringed with small lamps.
    cairo_new_path(cr);
    cairo_arc(cr, c.x, c.y, kSocketRadius, 0, 2 * M_PI);
    setRadial(cr, c.x, c.y - kSocketRadius * 0.4, 20, c.x, c.y, kSocketRadius,
              {{0.0, darker(look.colour, 0.55)}, {1.0, darker(look.colour, 0.85)}});
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 28);
    setChrome(cr, c.x, c.y - kSocketRadius, c.x, c.y + kSocketRadius);
    cairo_stroke(cr);
    for (int i = 0; i < 10; ++i) {
        const double a = i * 2 * M_PI / 10;
        bulb(cr, c.x + (kSocketRadius + 75) * std::cos(a), c.y + (kSocketRadius + 75) * std::sin(a),
             26, i % 2 ? palette::goldLight : hex(0xFFF6E0));
    }
}

}  // namespace

void paintJackpotFrame(const Canvas& canvas) {
    cairo_t* cr = canvas.cr;
    const double W = canvas.width, H = canvas.height;
    // The cabinet panel behind the ring.
    cairo_rectangle(cr, 0, 0, W, H);
    setLinear(cr, 0, 0, 0, H,
              {{0.0, hex(0x24126A)}, {0.5, palette::cabinetPurple}, {1.0, palette::night}});
    cairo_fill(cr);
    const double cx = W / 2, cy = H / 2;
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, W, H);
    cairo_clip(cr);
    cairo_new_path(cr);
    sunburstPath(cr, cx, cy, 6000, 40);
    setRadial(cr, cx, cy, 200, cx, cy, 5600,
              {{0.0, hex(0xC080FF), 0.45}, {1.0, hex(0xC080FF), 0.0}});
    cairo_fill(cr);
    cairo_restore(cr);
    bevelFrame(cr, 0, 0, W, H, 120, 60, true);
    // The track the ball runs on, through the middle of every socket.
    const Centre first = ballCentre(kJackpotBallPlaces[0]);
    const Centre corner = ballCentre(kJackpotBallPlaces[8]);
    cairo_new_path(cr);
    roundedRect(cr, first.x, first.y, corner.x - first.x, corner.y - first.y, 500);
    cairo_set_line_width(cr, 170);
    setColour(cr, {0, 0, 0}, 0.5);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 110);
    setChrome(cr, 0, first.y, 0, corner.y);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 30);
    setColour(cr, palette::chromeDeep);
    cairo_stroke(cr);
    for (std::size_t p = 0; p < kJackpotRing.size(); ++p)
        ringTile(cr, kJackpotRing[p], kJackpotBallPlaces[p]);
    // The middle: the title over the place where the banner will be shown.
    drawLettering(cr, "JACKPOT", Face::sans, cx, 1900, 5200, 620,
                  {palette::goldPale, hex(0xE08A00), hex(0x3A0A06), 40, 40});
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_path(cr);
        star(cr, cx + side * 3050, 1900, 230, 100, 5);
        setGold(cr, 0, 1670, 0, 2130);
        cairo_fill(cr);
    }
    const double bx = kJackpotBannerLeft, by = kJackpotBannerTop, bw = kJackpotBannerWidth,
                 bh = kJackpotBannerHeight;
    glassWindow(cr, bx, by, bw, bh, 160);
    drawLettering(cr, "WHERE WILL THE BALL STOP?", Face::sans, cx, by + bh / 2, bw * 0.8, 220,
                  {hex(0xB8C0E0), hex(0x7A84B0), palette::night, 0, 0});
    int i = 0;
    for (double x = bx + 150; x <= bx + bw - 150; x += 300, ++i) {
        bulb(cr, x, by + bh + 250, 38, i % 2 ? palette::goldLight : hex(0xFFF6E0));
    }
}

void paintJackpotBall(const Canvas& canvas) {
    cairo_t* cr = canvas.cr;
    const double cx = canvas.width / 2, cy = canvas.height / 2, r = kBallRadius;
    // The light of the ball on the tile under it.
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r * 2.6, 0, 2 * M_PI);
    setRadial(cr, cx, cy, r * 0.8, cx, cy, r * 2.6,
              {{0.0, hex(0xFFF2A0), 0.55}, {1.0, hex(0xFFF2A0), 0.0}});
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    pathShadow(cr, r * 0.08, r * 0.14, 0.55);
    setRadial(
        cr, cx - r * 0.35, cy - r * 0.4, r * 0.05, cx, cy, r,
        {{0.0, {1, 1, 1}}, {0.3, hex(0xFFF4C0)}, {0.75, palette::gold}, {1.0, palette::goldDark}});
    cairo_fill(cr);
    // A red star on the ball, and its gloss.
    cairo_new_path(cr);
    star(cr, cx + r * 0.06, cy + r * 0.08, r * 0.5, r * 0.22, 5);
    setLinear(cr, 0, cy - r * 0.4, 0, cy + r * 0.55, {{0.0, hex(0xFF5A5A)}, {1.0, hex(0xA0060E)}});
    cairo_fill(cr);
    cairo_new_path(cr);
    ellipse(cr, cx - r * 0.2, cy - r * 0.5, r * 0.5, r * 0.28);
    setLinear(cr, 0, cy - r * 0.8, 0, cy - r * 0.2,
              {{0.0, {1, 1, 1}, 0.85}, {1.0, {1, 1, 1}, 0.0}});
    cairo_fill(cr);
    // Glints: the second picture has a small twinkle, the third a large flare.
    if (canvas.index >= 2) {
        const bool flare = canvas.index == 3;
        const double gx = cx + r * (flare ? 0.45 : -0.45), gy = cy - r * (flare ? 0.45 : 0.5);
        const double size = flare ? r * 1.6 : r * 0.9;
        cairo_new_path(cr);
        cairo_arc(cr, gx, gy, size * 0.6, 0, 2 * M_PI);
        setRadial(cr, gx, gy, 0, gx, gy, size * 0.6,
                  {{0.0, {1, 1, 1}, 0.9}, {1.0, {1, 1, 1}, 0.0}});
        cairo_fill(cr);
        sparkle(cr, gx, gy, size);
        if (flare) {
            cairo_save(cr);
            cairo_translate(cr, gx, gy);
            cairo_rotate(cr, M_PI / 4);
            sparkle(cr, 0, 0, size * 0.55, 0.8);
            cairo_restore(cr);
        }
    }
}

// The banner of a jackpot won: a ribbon in the jackpot's colour, its name in gold, and
// sparkles that move on from frame to frame (frame 0..3).
void paintJackpotBanner(const Canvas& canvas) {
    cairo_t* cr = canvas.cr;
    const double W = canvas.width, H = canvas.height;
    const Jackpot prize = canvas.index <= 4   ? Jackpot::minor
                          : canvas.index <= 8 ? Jackpot::major
                                              : Jackpot::grand;
    const int frame = (canvas.index - 1) % 4;
    const PrizeLook look = lookOf(prize);
    const double r = H * 0.45;
    cairo_new_path(cr);
    roundedRect(cr, 0, 0, W, H, r);
    setLinear(
        cr, 0, 0, 0, H,
        {{0.0, lighter(look.colour, 0.4)}, {0.5, look.colour}, {1.0, darker(look.colour, 0.55)}});
    cairo_fill(cr);
    // A band of light sweeping across, one quarter further each frame.
    cairo_save(cr);
    roundedRect(cr, 0, 0, W, H, r);
    cairo_clip(cr);
    const double sweep = W * (0.1 + 0.8 * frame / 3.0);
    cairo_new_path(cr);
    cairo_move_to(cr, sweep - H * 0.6, 0);
    cairo_line_to(cr, sweep + H * 0.2, 0);
    cairo_line_to(cr, sweep - H * 0.2, H);
    cairo_line_to(cr, sweep - H * 1.0, H);
    cairo_close_path(cr);
    setColour(cr, {1, 1, 1}, 0.22);
    cairo_fill(cr);
    cairo_restore(cr);
    gloss(cr, 0, 0, W, H, r, 0.35);
    bevelFrame(cr, 0, 0, W, H, r, H * 0.07, true);
    const std::string text = std::string(look.name) + " JACKPOT";
    drawLettering(cr, text, Face::sans, W / 2, H * 0.52, W * 0.74, H * 0.46,
                  {palette::goldPale, hex(0xE08A00), hex(0x2A0604), H * 0.045, H * 0.04});
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_path(cr);
        star(cr, W / 2 + side * W * 0.43, H / 2, H * 0.3, H * 0.13, 5, side * frame * M_PI / 10);
        setGold(cr, 0, H * 0.2, 0, H * 0.8);
        cairo_fill(cr);
    }
    // Twinkles along the top and bottom edges, clear of the lettering: eight places, each
    // frame lights a different half of them.
    const double spots[8][2] = {{0.16, 0.17}, {0.3, 0.85}, {0.42, 0.15}, {0.55, 0.86},
                                {0.68, 0.16}, {0.8, 0.85}, {0.22, 0.86}, {0.86, 0.17}};
    for (int k = 0; k < 8; ++k) {
        const int step = (k + frame) % 4;
        if (step >= 2) continue;
        sparkle(cr, W * spots[k][0], H * spots[k][1], H * (step == 0 ? 0.17 : 0.1));
    }
}

}  // namespace tornel::assets
