// Australian motifs shared by several pictures: the kangaroo, the outline of the
// continent, the stars and the national flag.
#pragma once

#include <cairo.h>

namespace tornel::assets::motifs {

// Adds a kangaroo silhouette facing right, fitted in the box (x, y, w, h).
void kangarooPath(cairo_t* cr, double x, double y, double w, double h);
// Adds the outline of the mainland and Tasmania, fitted in the box (x, y, w, h).
void australiaPath(cairo_t* cr, double x, double y, double w, double h);
// The four card suits, in the order the gamble numbers them.
enum class Suit { hearts = 1, clubs, diamonds, spades };
// Adds the suit's outline to the path, fitted in the square of side `size` centred on (cx, cy).
void suitPath(cairo_t* cr, Suit suit, double cx, double cy, double size);
bool isRed(Suit suit);
// Paints the national flag flat in the box (x, y, w, h); w should be twice h.
void paintAustralianFlag(cairo_t* cr, double x, double y, double w, double h);

}  // namespace tornel::assets::motifs
