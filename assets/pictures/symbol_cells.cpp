/*
 * Renders each symbol cell once per (code, scale) pair and keeps it in a mutex-guarded map, so
 * reel strips and symbol pictures are composed by copying pixels instead of painting the artwork
 * again. symbolCell checks the map, paints a missing cell with renderCell outside the lock, then
 * stores it. prepareSymbolCells fills in every code of a scale across threads. blitSymbolCell
 * copies a kept cell straight into a cairo image target. Cells stay in cairo's premultiplied
 * ARGB32 layout, so the copy needs no conversion.
 */
#include "pictures/symbol_cells.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/strips.h"
#include "pictures/paint_kit.h"
#include "pictures/symbol_art.h"

namespace tornel::assets {
using namespace engine;  // the symbols and strips the pictures show
namespace {

// 1875 twips at 15 twips per pixel; scale 2 gives 250-pixel cells.
constexpr int kCellPixelsAtScale1 = 125;  // 1875 twips

struct Cache {
    std::mutex mutex;
    // Keyed by (code, scale). Callers hold shared_ptr copies, so a cell they hold outlives
    // clearSymbolCells emptying the map.
    std::map<std::pair<int, int>, std::shared_ptr<const CellImage>> cells;
};
Cache& cache() {
    static Cache instance;
    return instance;
}

std::shared_ptr<const CellImage> renderCell(int code, int scale) {
    auto cell = std::make_shared<CellImage>();
    cell->size = kCellPixelsAtScale1 * scale;
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cell->size, cell->size);
    cairo_t* cr = cairo_create(surface);
    paint::prepareContext(cr);
    // The artwork fills a 0..100 square, so scaling by size / 100 covers the cell, e.g. 2.5 for a
    // 250-pixel cell.
    cairo_scale(cr, cell->size / 100.0, cell->size / 100.0);
    drawSymbolCell(cr, code);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    cell->pixels.resize(static_cast<std::size_t>(cell->size) * cell->size);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < cell->size; ++y) {
        // Copied row by row because cairo's stride may pad each row beyond size * 4 bytes, while
        // CellImage rows are packed.
        std::memcpy(cell->pixels.data() + static_cast<std::size_t>(y) * cell->size,
                    data + static_cast<std::size_t>(y) * stride,
                    static_cast<std::size_t>(cell->size) * 4);
    }
    cairo_surface_destroy(surface);
    return cell;
}

}  // namespace

std::shared_ptr<const CellImage> symbolCell(int code, int scale) {
    Cache& c = cache();
    const auto key = std::make_pair(code, scale);
    {
        std::lock_guard lock(c.mutex);
        if (auto it = c.cells.find(key); it != c.cells.end()) return it->second;
    }
    // Painted outside the lock so that other cells can be painted meanwhile; should two
    // threads paint the same cell, the first one kept wins and both pictures are equal.
    auto cell = renderCell(code, scale);
    std::lock_guard lock(c.mutex);
    // emplace leaves an existing entry in place, so a cell painted by a thread that lost the race
    // is dropped and the stored one is returned.
    return c.cells.emplace(key, std::move(cell)).first->second;
}

void prepareSymbolCells(int scale) {
    std::vector<int> missing;
    {
        Cache& c = cache();
        std::lock_guard lock(c.mutex);
        for (int code = 1; code <= kSymbolCount; ++code) {
            if (!c.cells.contains({code, scale})) missing.push_back(code);
        }
    }
    // hardware_concurrency may report 0, hence the floor of one core.
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t workers = std::min<std::size_t>(cores, missing.size());
    // With one core, or zero or one cells missing, no thread is started.
    if (workers <= 1) {
        for (int code : missing) symbolCell(code, scale);
        return;
    }
    // Worker w paints the cells w, w + workers, ...; this thread is worker 0.
    auto work = [&](std::size_t w) {
        // With 14 missing cells and 4 workers, worker 1 paints entries 1, 5, 9 and 13.
        for (std::size_t i = w; i < missing.size(); i += workers) symbolCell(missing[i], scale);
    };
    std::vector<std::thread> threads;
    for (std::size_t w = 1; w < workers; ++w) threads.emplace_back(work, w);
    work(0);
    for (auto& t : threads) t.join();
}

void blitSymbolCell(cairo_t* cr, int code, int scale, double x, double y) {
    const auto cell = symbolCell(code, scale);
    // Only the corner goes through the transform; the cell keeps its size for `scale` and is
    // copied raw, ignoring cairo's clip and operator.
    cairo_user_to_device(cr, &x, &y);
    const int left = static_cast<int>(std::lround(x)), top = static_cast<int>(std::lround(y));
    cairo_surface_t* target = cairo_get_target(cr);
    // Flushed so pending cairo drawing lands before the bytes are overwritten; the dirty mark
    // below makes cairo reread them.
    cairo_surface_flush(target);
    unsigned char* data = cairo_image_surface_get_data(target);
    const int stride = cairo_image_surface_get_stride(target);
    const int width = cairo_image_surface_get_width(target);
    const int height = cairo_image_surface_get_height(target);
    // Clipping example: left = -10, size 125 and width 600 give x0 = 0 and x1 = 115, with the copy
    // starting at column 10 of the cell.
    const int x0 = std::max(left, 0), x1 = std::min(left + cell->size, width);
    const int y0 = std::max(top, 0), y1 = std::min(top + cell->size, height);
    // cairo returns null data for a target that is not an image surface; nothing is copied then.
    if (data == nullptr || x0 >= x1 || y0 >= y1) return;
    for (int row = y0; row < y1; ++row) {
        const std::uint32_t* from =
            cell->pixels.data() + static_cast<std::size_t>(row - top) * cell->size + (x0 - left);
        std::memcpy(data + static_cast<std::size_t>(row) * stride + x0 * 4, from,
                    static_cast<std::size_t>(x1 - x0) * 4);
    }
    cairo_surface_mark_dirty_rectangle(target, x0, y0, x1 - x0, y1 - y0);
}

void clearSymbolCells() {
    Cache& c = cache();
    std::lock_guard lock(c.mutex);
    c.cells.clear();
}

}  // namespace tornel::assets
