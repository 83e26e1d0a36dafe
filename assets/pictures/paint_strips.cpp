// Reel strips and the plain cell overlay.
#include "engine/strips.h"
#include "pictures/paint_kit.h"
#include "pictures/painters.h"
#include "pictures/symbol_art.h"
#include "pictures/symbol_cells.h"

namespace tornel::assets {
using namespace engine;  // the symbols and strips the pictures show
using namespace paint;

namespace {

// The cells are copied from the kept symbol cells: a strip is 29 cells, and painting
// each from its vector artwork made the strips the slowest pictures of the game.
void paintStripCells(const Canvas& canvas, const Strip& strip) {
    const double cell = canvas.width;  // cells are square
    if (!canvas.wholeScale()) {
        // At a fractional scale the cells do not fall on whole pixels: each is painted.
        for (int k = 0; k < kStripPictureCells; ++k) {
            cairo_save(canvas.cr);
            cairo_translate(canvas.cr, 0, k * cell);
            cairo_scale(canvas.cr, cell / 100.0, cell / 100.0);
            drawSymbolCell(canvas.cr, static_cast<int>(symbolAt(strip, stripPositionOfCell(k))));
            cairo_restore(canvas.cr);
        }
        return;
    }
    prepareSymbolCells(canvas.scale);
    for (int k = 0; k < kStripPictureCells; ++k) {
        blitSymbolCell(canvas.cr, static_cast<int>(symbolAt(strip, stripPositionOfCell(k))),
                       canvas.scale, 0, k * cell);
    }
}

}  // namespace

void paintStrip(const Canvas& canvas) {
    paintStripCells(canvas, kReelStrips[canvas.index - 1]);
}

void paintFreeSpinStrip(const Canvas& canvas) {
    paintStripCells(canvas, kFreeSpinStrips[canvas.index - 1]);
}

void paintPlainCell(const Canvas& canvas) {
    // A plain light-blue square: a blinking cell alternates between its symbol and this.
    // A soft rim keeps it from looking like a hole in the reel.
    cairo_t* cr = canvas.cr;
    const double W = canvas.width, H = canvas.height;
    cairo_rectangle(cr, 0, 0, W, H);
    setColour(cr, palette::cellBlue);
    cairo_fill(cr);
    const double rim = W * 0.025;
    cairo_set_line_width(cr, rim);
    cairo_rectangle(cr, rim / 2, rim / 2, W - rim, H - rim);
    setLinear(cr, 0, 0, W, H,
              {{0.0, lighter(palette::cellBlue, 0.5)}, {1.0, darker(palette::cellBlue, 0.12)}});
    cairo_stroke(cr);
}

}  // namespace tornel::assets
