// Symbol cells rendered once per scale and kept: the reel strips and the symbol pictures
// are composed by copying these pixels instead of painting the artwork again.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace tornel::assets {

// One symbol cell at one scale, in cairo's own pixel layout (premultiplied ARGB32).
struct CellImage {
    int size = 0;  // pixels, width and height
    std::vector<std::uint32_t> pixels;
};

// The cell of symbol `code` (1..14) at `scale`; rendered on first use. Safe to call from
// several threads at once.
std::shared_ptr<const CellImage> symbolCell(int code, int scale);
// Renders every symbol cell of `scale` not yet kept, spread over the processor's cores.
void prepareSymbolCells(int scale);
// Copies the cell of symbol `code` into the picture `cr` draws on, its top-left corner at
// the user-space point (x, y); the copy is clipped to the picture.
void blitSymbolCell(cairo_t* cr, int code, int scale, double x, double y);
// Forgets every kept cell (benchmarks use it to measure a cold start).
void clearSymbolCells();

}  // namespace tornel::assets
