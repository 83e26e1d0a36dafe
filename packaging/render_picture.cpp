// Writes one picture of the bank to a PNG file: render_picture NAME SCALE OUT.png
#include <cairo.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "pictures/picture_bank.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s NAME SCALE OUT.png\n", argv[0]);
        return 2;
    }
    // A SCALE that is not a number reaches renderPicture as 0, because that is what atoi gives.
    int scale = std::atoi(argv[2]);
    tornel::assets::Bitmap bmp = tornel::assets::renderPicture(argv[1], scale);
    // A width of 0 is taken to mean that the bank has no such picture at this scale.
    if (bmp.width == 0) {
        std::fprintf(stderr, "%s: no picture '%s' at scale %s\n", argv[0], argv[1], argv[2]);
        return 1;
    }
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, bmp.width, bmp.height);
    unsigned char* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    // Cairo requires a flush before its pixel memory is touched directly and mark_dirty after it.
    cairo_surface_flush(s);
    for (int y = 0; y < bmp.height; ++y) {
        // Rows start stride bytes apart, and that may be more than the width times four.
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < bmp.width; ++x) {
            // Cairo keeps premultiplied alpha; the bank gives straight alpha.
            std::uint32_t p = bmp.pixels[static_cast<std::size_t>(y) * bmp.width + x];
            std::uint32_t a = p >> 24;
            // This rounds to the nearest value: alpha 128 and channel 200 give (25600 + 127) / 255
            // = 100.
            auto pm = [a](std::uint32_t c) { return (c * a + 127) / 255; };
            row[x] = (a << 24) | (pm((p >> 16) & 0xff) << 16) | (pm((p >> 8) & 0xff) << 8) |
                     pm(p & 0xff);
        }
    }
    cairo_surface_mark_dirty(s);
    cairo_status_t st = cairo_surface_write_to_png(s, argv[3]);
    // The surface is freed before the status is checked, so both the failing and the passing path
    // release it.
    cairo_surface_destroy(s);
    if (st != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[3]);
        return 1;
    }
    return 0;
}
