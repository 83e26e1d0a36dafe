// The symbol artwork, shared by the single symbol pictures and the reel strips.
#pragma once

#include <cairo.h>

namespace tornel::assets {

// Paints one symbol cell (background and symbol) into the square 0..100 x 0..100 of
// the current user space. `code` is the symbol code 1..14.
void drawSymbolCell(cairo_t* cr, int code);
// The animated variants of symbols, for the overlays of the reel cells; each paints a
// whole cell like drawSymbolCell. The default pose of each is the still symbol.
struct MapPose {
    double hop = 0;              // the kangaroo's height in its jump, 0..1
    double tilt = 0;             // its lean, radians; positive tips the nose down
    double glow = 1;             // strength of the halo
    double rays = 0;             // strength of the light rays behind the map, 0 = none
    double turn = 0;             // turn of those rays, radians
    double twinkles[3][3] = {};  // x, y, size of up to three twinkles; size 0 = none
};
void drawMapCell(cairo_t* cr, const MapPose& pose);
// The wild flag waving; the wave repeats when `phase` grows by 2 pi.
void drawWildFlagCell(cairo_t* cr, double phase);
// The jackpot bell swung by `swing` radians (positive to the right).
void drawBellCell(cairo_t* cr, double swing);
// A blue bell with a thumbs-down: the jackpot chance missed.
void drawSadBellCell(cairo_t* cr);
// Paints only the empty reel background of a cell, in the same square.
void drawCellBackground(cairo_t* cr);

}  // namespace tornel::assets
