// tornel_contact_sheet out.png [scale]
// Renders every picture of the bank into one labelled PNG, to review the art at a glance.
// Strips are cut to their first cells so the sheet stays a sensible size.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "pictures/picture_bank.h"

namespace {

using tornel::assets::Bitmap;

// Strips are cut to this many cells: toSurface gets a row limit of the bitmap's width times this,
// so a strip 100 px wide shows at most 800 rows.
constexpr int kStripCellsShown = 8;
// The sheet is this times the scale wide, so scale 3 gives 5400 px. A row wraps before a tile
// would pass sheetWidth minus kGap.
constexpr int kSheetWidth = 1800;  // pixels at scale 1
// Each tile's height adds this band under the picture, and the label's baseline is drawn 13 px
// into it.
constexpr int kLabelHeight = 18;
constexpr int kGap = 12;
// The same size is set on the measuring context and on the drawing context, so measured and drawn
// widths agree. It is not multiplied by the scale.
constexpr double kLabelFont = 12;

// A cairo surface holding the bitmap (premultiplied again), at most maxHeight rows.
cairo_surface_t* toSurface(const Bitmap& b, int maxHeight) {
    // Cairo's ARGB32 stores colour premultiplied by alpha, so each channel is scaled with
    // rounding. For example, channel 200 at alpha 128 gives (25600+127)/255 = 100. The caller owns
    // the returned surface and must destroy it.
    const int h = std::min(b.height, maxHeight);
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, b.width, h);
    unsigned char* data = cairo_image_surface_get_data(s);
    // Rows may be padded past width*4 bytes, so each row is addressed through the stride.
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < b.width; ++x) {
            // Source pixels are row-major with width pixels per row, indexed in size_t so y*width
            // is not formed in int.
            const std::uint32_t p = b.pixels[static_cast<std::size_t>(y) * b.width + x];
            const std::uint32_t a = p >> 24;
            auto pre = [&](int shift) {
                return ((((p >> shift) & 0xFF) * a + 127) / 255) << shift;
            };
            row[x] = (a << 24) | pre(16) | pre(8) | pre(0);
        }
    }
    // Required after writing the data directly, before the surface is used as a source.
    cairo_surface_mark_dirty(s);
    return s;
}

// One picture's place on the sheet. The surface is owned here until the drawing loop destroys it;
// w and h are the picture's size without the label band.
struct Tile {
    std::string name;
    cairo_surface_t* surface;
    int x, y, w, h;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s out.png [scale 1..4]\n", argv[0]);
        return 2;
    }
    // atoi gives 0 for text that is not a number, which the range check then rejects.
    const int scale = argc > 2 ? std::atoi(argv[2]) : 1;
    if (scale < 1 || scale > 4) {
        std::fprintf(stderr, "scale must be 1 to 4\n");
        return 2;
    }
    const int sheetWidth = kSheetWidth * scale;

    // Label widths, measured with the font the labels are written in.
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
    // A 1x1 scratch surface lets labels be measured before the sheet's size is known.
    cairo_t* measure = cairo_create(scratch);
    cairo_select_font_face(measure, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL,
                           CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(measure, kLabelFont);
    auto labelWidth = [&](const std::string& text) {
        cairo_text_extents_t e;
        cairo_text_extents(measure, text.c_str(), &e);
        // The pen advance is rounded up, so the tile is never narrower than its label's travel.
        return static_cast<int>(std::ceil(e.x_advance));
    };

    // Lay the pictures out in rows, in catalogue order.
    std::vector<Tile> tiles;
    // x,y is the top-left of the next tile; rowHeight is the tallest tileH in the current row.
    int x = kGap, y = kGap, rowHeight = 0;
    std::string lastGroup;
    for (const auto& info : tornel::assets::pictureCatalogue()) {
        const Bitmap b = tornel::assets::renderPicture(info.name, scale);
        // A picture counts as a strip when it is more than 20 times taller than wide in twips,
        // e.g. 1000 wide by 25000 high.
        const bool strip = info.heightTwips > info.widthTwips * 20;
        cairo_surface_t* s = toSurface(b, strip ? b.width * kStripCellsShown : b.height);
        const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
        const int tileW = std::max(w, labelWidth(info.name)), tileH = h + kLabelHeight;
        // Each family starts a row of its own.
        const bool newGroup = info.family != lastGroup;
        lastGroup = info.family;
        // The x > kGap test keeps the first tile from opening with an empty row, and puts a tile
        // wider than the sheet on a row of its own.
        if ((x + tileW > sheetWidth - kGap || newGroup) && x > kGap) {
            x = kGap;
            y += rowHeight + kGap;
            rowHeight = 0;
        }
        // The picture's own w and h are kept, not tileW, so the label lines up under the picture.
        tiles.push_back({info.name, s, x, y, w, h});
        x += tileW + kGap;
        rowHeight = std::max(rowHeight, tileH);
    }
    // Closes the last row and adds the bottom margin.
    const int sheetHeight = y + rowHeight + kGap;
    cairo_destroy(measure);
    cairo_surface_destroy(scratch);

    cairo_surface_t* sheet =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, sheetWidth, sheetHeight);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.32, 0.33, 0.36);
    cairo_paint(cr);
    cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL,
                           CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, kLabelFont);
    for (const Tile& t : tiles) {
        cairo_set_source_surface(cr, t.surface, t.x, t.y);
        cairo_paint(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_move_to(cr, t.x, t.y + t.h + 13);
        cairo_show_text(cr, t.name.c_str());
        // Each tile's surface is released as soon as it has been painted.
        cairo_surface_destroy(t.surface);
    }
    cairo_destroy(cr);
    const cairo_status_t status = cairo_surface_write_to_png(sheet, argv[1]);
    cairo_surface_destroy(sheet);
    // A failed write returns 1; usage errors return 2.
    if (status != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "cannot write %s: %s\n", argv[1], cairo_status_to_string(status));
        return 1;
    }
    return 0;
}
