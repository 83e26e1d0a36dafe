// The overlays of the reel cells: the image lists ImageList1 and morphing. Every picture
// is a whole cell, so an overlay shown over a cell replaces the symbol under it.
//
// ImageList1                              morphing
//   1-7   map scatter, one hop per loop       1     the still jackpot bell
//   8     map scatter lit up, at rest         2-7   the bell swinging, one swing per loop
//   9     multiplier ball x2                  8     blue bell with a thumbs-down
//   10    multiplier ball x5
//   11    multiplier ball x10
//   12    plain light-blue cell (paint_strips.cpp)
//   13-20 the wild flag waving, one wave per loop
#include <algorithm>
#include <cmath>
#include <string>

#include "pictures/paint_kit.h"
#include "pictures/painters.h"
#include "pictures/symbol_art.h"

namespace tornel::assets {
using namespace paint;

namespace {

constexpr int kMapLoopFrames = 7;  // the scatter animation cycles pictures 1 to 7
constexpr int kFlagFirst = 13, kFlagFrames = 8;
constexpr int kBellFirstSwing = 2, kBellSwingFrames = 6;
constexpr double kBellSwing = 0.2;  // radians at the top of a swing

MapPose mapPose(int frame) {
    MapPose pose;
    if (frame > kMapLoopFrames) {
        // At rest, lit up: the frame after the loop.
        pose.glow = 1.4;
        pose.rays = 0.8;
        pose.turn = M_PI / 12;
        pose.twinkles[0][0] = 12, pose.twinkles[0][1] = 14, pose.twinkles[0][2] = 6;
        pose.twinkles[1][0] = 90, pose.twinkles[1][1] = 20, pose.twinkles[1][2] = 5;
        pose.twinkles[2][0] = 86, pose.twinkles[2][1] = 62, pose.twinkles[2][2] = 4;
        return pose;
    }
    // Phase t runs over [0, 1) so that the last frame leads smoothly back to the first.
    const double t = static_cast<double>(frame - 1) / kMapLoopFrames;
    pose.hop = std::sin(M_PI * t);
    pose.tilt = -0.14 * std::sin(2 * M_PI * t);  // nose up taking off, down landing
    pose.glow = 1.0 + 0.3 * std::sin(2 * M_PI * t);
    pose.rays = 0.55;
    pose.turn = t * M_PI / 6;  // the twelve rays repeat every 30 degrees
    const double spots[3][2] = {{12, 14}, {90, 20}, {86, 62}};
    for (int k = 0; k < 3; ++k) {
        pose.twinkles[k][0] = spots[k][0];
        pose.twinkles[k][1] = spots[k][1];
        pose.twinkles[k][2] = std::max(0.0, 6 * std::sin(2 * M_PI * (t + k / 3.0)));
    }
    return pose;
}

struct BallLook {
    const char* text;
    Rgb colour;
};
constexpr BallLook kBalls[] = {
    {"\u00D72", hex(0x22B04C)},
    {"\u00D75", hex(0x1F6FE0)},
    {"\u00D710", hex(0xE0202A)},
};

// A glossy multiplier ball on the reel: a coloured sphere with the multiplier on a
// white disc, as in a lottery draw.
void multiplierBall(cairo_t* cr, const BallLook& look) {
    drawCellBackground(cr);
    halo(cr, 50, 50, 50, look.colour, 0.45);
    // Rays behind the ball.
    cairo_new_path(cr);
    sunburstPath(cr, 50, 50, 50, 16);
    setRadial(cr, 50, 50, 10, 50, 50, 50,
              {{0.0, lighter(look.colour, 0.4), 0.55}, {1.0, lighter(look.colour, 0.4), 0.0}});
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_arc(cr, 50, 50, 39, 0, 2 * M_PI);
    pathShadow(cr, 1.5, 2.5, 0.5);
    setRadial(
        cr, 38, 34, 3, 50, 50, 40,
        {{0.0, lighter(look.colour, 0.6)}, {0.5, look.colour}, {1.0, darker(look.colour, 0.55)}});
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.4);
    setColour(cr, darker(look.colour, 0.7));
    cairo_stroke(cr);
    // The white disc with the multiplier.
    cairo_arc(cr, 50, 51, 23.5, 0, 2 * M_PI);
    setRadial(cr, 46, 45, 2, 50, 51, 24,
              {{0.0, {1, 1, 1}}, {0.8, hex(0xF2F4F8)}, {1.0, hex(0xC8CEDA)}});
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.6);
    setGold(cr, 0, 27, 0, 75);
    cairo_stroke(cr);
    const double width = std::string_view(look.text).size() > 3 ? 38 : 30;
    drawLettering(cr, look.text, Face::sans, 50, 51.5, width, 20,
                  {lighter(look.colour, 0.1), darker(look.colour, 0.45), {1, 1, 1}, 0, 0});
    // Gloss over the top of the sphere and a twinkle.
    cairo_new_path(cr);
    ellipse(cr, 46, 25, 24, 12);
    setLinear(cr, 0, 13, 0, 37, {{0.0, {1, 1, 1}, 0.75}, {1.0, {1, 1, 1}, 0.0}});
    cairo_fill(cr);
    sparkle(cr, 80, 22, 6);
    sparkle(cr, 20, 78, 4, 0.8);
}

}  // namespace

void paintImageList1(const Canvas& canvas) {
    cairo_t* cr = canvas.cr;
    cairo_scale(cr, canvas.width / 100.0, canvas.height / 100.0);
    const int i = canvas.index;
    if (i <= 8) {
        drawMapCell(cr, mapPose(i));
    } else if (i <= 11) {
        multiplierBall(cr, kBalls[i - 9]);
    } else {
        drawWildFlagCell(cr, 2 * M_PI * (i - kFlagFirst) / kFlagFrames);
    }
}

void paintMorphing(const Canvas& canvas) {
    cairo_t* cr = canvas.cr;
    cairo_scale(cr, canvas.width / 100.0, canvas.height / 100.0);
    const int i = canvas.index;
    if (i == 1) {
        drawBellCell(cr, 0.0);
    } else if (i <= 7) {
        // Half a step off zero, so the six frames swing right, left and back without
        // showing the middle twice.
        const double t = (i - kBellFirstSwing + 0.5) / kBellSwingFrames;
        drawBellCell(cr, kBellSwing * std::sin(2 * M_PI * t));
    } else {
        drawSadBellCell(cr);
    }
}

}  // namespace tornel::assets
