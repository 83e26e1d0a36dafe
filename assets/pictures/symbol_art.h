// The symbol artwork, shared by the single symbol pictures and the reel strips.
#pragma once

#include <cairo.h>

namespace tornel::assets {

// Paints one symbol cell (background and symbol) into the square 0..100 x 0..100 of
// the current user space. `code` is the symbol code 1..14.
void drawSymbolCell(cairo_t* cr, int code);
// Paints only the empty reel background of a cell, in the same square.
void drawCellBackground(cairo_t* cr);

}  // namespace tornel::assets
