// tornel_sound_sheet out.png
// Draws a spectrogram of every sound of the embedded bank into one labelled PNG, with
// each sound's measured loudness (full range and on a small speaker, above 600 Hz), peak and
// level above 1 kHz, and prints the same
// figures as a table. For reviewing the bank as a set: levels, brightness and endings.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "sounds/loudness.h"
#include "sounds/sound_resources.h"

namespace {

using tornel::assets::kBankSampleRate;

// Four tiles per row; 28 sounds make 7 rows by the ceiling division in main.
constexpr int kColumns = 4;
constexpr int kTileWidth = 440;
constexpr int kTileHeight = 160;
constexpr int kLabelHeight = 34;
constexpr int kGap = 14;
// 2048 samples at 44.1 kHz span about 46 ms, with bins about 21.5 Hz apart.
constexpr int kFftSize = 2048;
constexpr double kLowest = 40.0;  // Hz at the foot of each spectrogram
constexpr double kHighest = 20000.0;
// Levels between the floor and kTop map linearly onto heat's 0..1.
constexpr double kFloor = -90.0;  // dB of full scale drawn black
constexpr double kTop = -6.0;     // and drawn pale yellow

// The samples of one of our WAV files (PCM 16-bit mono), from its data chunk.
std::vector<double> samplesOf(std::span<const std::uint8_t> file) {
    std::vector<double> out;
    // Skips the 12-byte RIFF header, then walks chunks made of a 4-byte id and a 4-byte
    // little-endian size. A file without a data chunk yields no samples.
    for (std::size_t at = 12; at + 8 <= file.size();) {
        const std::uint32_t size = file[at + 4] | file[at + 5] << 8 | file[at + 6] << 16 |
                                   static_cast<std::uint32_t>(file[at + 7]) << 24;
        const bool data = std::equal(file.begin() + at, file.begin() + at + 4, "data");
        at += 8;
        if (data) {
            // The end is clamped to the file, so a data chunk whose size runs past it is read only
            // as far as the bytes go; dividing by 32768 puts samples in -1..1.
            for (std::size_t i = at; i + 1 < std::min<std::size_t>(at + size, file.size()); i += 2)
                out.push_back(static_cast<std::int16_t>(file[i] | file[i + 1] << 8) / 32768.0);
            break;
        }
        // RIFF chunks are padded to an even length, so an odd size skips one more byte.
        at += size + size % 2;
    }
    return out;
}

// In-place iterative radix-2 transform; the length must be a power of two, as kFftSize is.
void fft(std::vector<std::complex<double>>& a) {
    const std::size_t n = a.size();
    // Bit-reversal reordering: j is kept as i with its bits reversed, incremented from the top bit
    // down.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (std::size_t len = 2; len <= n; len <<= 1) {
        // Twiddle factor e^(-2πi/len) for butterflies of this length.
        const std::complex<double> step = std::polar(1.0, -2 * std::numbers::pi / len);
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> w = 1;
            for (std::size_t k = 0; k < len / 2; ++k, w *= step) {
                const auto u = a[i + k], v = a[i + k + len / 2] * w;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
            }
        }
    }
}

// Black through purple and orange to pale yellow as the level rises.
void heat(double v, unsigned char* bgr) {
    // v is 0 at kFloor and 1 at kTop; values outside are clamped.
    v = std::clamp(v, 0.0, 1.0);
    const double r = std::clamp(1.6 * v - 0.05, 0.0, 1.0);
    const double g = std::clamp(1.8 * v * v, 0.0, 1.0);
    const double b = std::clamp(
        0.5 * std::sin(std::numbers::pi * v * 1.3) + std::max(0.0, 3 * v - 2.2), 0.0, 1.0);
    // Written as bytes blue, green, red, which is the byte order of cairo's native-endian RGB24
    // pixel on a little-endian machine.
    bgr[0] = static_cast<unsigned char>(255 * b);
    bgr[1] = static_cast<unsigned char>(255 * g);
    bgr[2] = static_cast<unsigned char>(255 * r);
}

// The spectrogram of `s` stretched over the tile: time across, log frequency up.
cairo_surface_t* spectrogram(const std::vector<double>& s) {
    cairo_surface_t* img = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kTileWidth, kTileHeight);
    unsigned char* data = cairo_image_surface_get_data(img);
    const int stride = cairo_image_surface_get_stride(img);
    std::vector<double> window(kFftSize);
    double windowSum = 0;
    for (int i = 0; i < kFftSize; ++i) {
        // Hann window. A windowed sine of amplitude A peaks near A * windowSum / 2, so 2 * mag /
        // windowSum reads a full-scale sine as about 0 dB.
        window[i] = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / kFftSize);
        windowSum += window[i];
    }
    std::vector<std::complex<double>> bins(kFftSize);
    for (int x = 0; x < kTileWidth; ++x) {
        // Column centre in samples: x = 0 over 440 columns of a 44100-sample sound gives about
        // 50.1.
        const double centre = (x + 0.5) / kTileWidth * static_cast<double>(s.size());
        for (int i = 0; i < kFftSize; ++i) {
            // Each frame is centred on that sample, with zeros where it reaches past either end.
            const long long at = std::llround(centre) - kFftSize / 2 + i;
            const double v = at >= 0 && at < static_cast<long long>(s.size()) ? s[at] : 0.0;
            bins[i] = v * window[i];
        }
        fft(bins);
        for (int y = 0; y < kTileHeight; ++y) {
            // Row 0 is the top, so frequency falls going down on a log scale; the middle row reads
            // about sqrt(40 × 20000) ≈ 894 Hz.
            const double f = kLowest * std::pow(kHighest / kLowest, 1.0 - (y + 0.5) / kTileHeight);
            // Fractional bin index; 20 kHz gives about 928.8, so lo + 1 stays well inside 2048
            // bins.
            const double bin = f * kFftSize / kBankSampleRate;
            const auto lo = static_cast<std::size_t>(bin);
            const double frac = bin - static_cast<double>(lo);
            const double mag = (1 - frac) * std::abs(bins[lo]) + frac * std::abs(bins[lo + 1]);
            // The floor of 1e-9 (-180 dB) keeps log10 away from zero in silent frames.
            const double db = 20 * std::log10(std::max(2 * mag / windowSum, 1e-9));
            heat((db - kFloor) / (kTop - kFloor), data + y * stride + 4 * x);
        }
    }
    cairo_surface_mark_dirty(img);
    return img;
}

// Inverse of the row mapping in spectrogram, without its half-row offset; 1 kHz gives 160 × (1 −
// ln 25 / ln 500) ≈ 77.1.
double frequencyY(double f) {
    return kTileHeight * (1.0 - std::log(f / kLowest) / std::log(kHighest / kLowest));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s out.png\n", argv[0]);
        return 2;
    }
    const auto& table = tornel::assets::soundTable();
    // Ceiling division so a partly filled last row still gets space.
    const int rows = (static_cast<int>(table.size()) + kColumns - 1) / kColumns;
    const int width = kGap + kColumns * (kTileWidth + kGap);
    const int height = kGap + rows * (kLabelHeight + kTileHeight + kGap);
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.2, 0.21, 0.23);
    cairo_paint(cr);
    cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL,
                           CAIRO_FONT_WEIGHT_NORMAL);

    std::printf("%-16s %-10s %7s %7s %7s %9s %8s %10s\n", "sound", "role", "seconds", "target",
                "LUFS", ">600 LUFS", "peak dB", ">1 kHz dB");
    for (std::size_t i = 0; i < table.size(); ++i) {
        const auto& sound = table[i];
        const std::string name(sound.name);
        const std::string role(tornel::assets::roleName(sound.role));
        // An unknown name gives an empty span, hence no samples, and the loudness figures read
        // -inf.
        const auto samples = samplesOf(tornel::assets::findResource("WAVE", name));
        const double loudness = tornel::assets::maxLoudness(samples, sound.looped);
        const double peak = tornel::assets::peakLevel(samples);
        const double bright = tornel::assets::maxLevelAbove(samples, 1000, sound.looped);
        // Loudness heard on a speaker that gives nothing below 600 Hz, for comparison with the
        // full-range figure.
        const double small = tornel::assets::maxLoudnessAbove(samples, 600, sound.looped);
        std::printf("%-16s %-10s %7.2f %7.1f %7.1f %9.1f %8.1f %10.1f\n", name.c_str(),
                    role.c_str(), samples.size() / kBankSampleRate, sound.loudness, loudness, small,
                    peak, bright);

        // Tiles fill each row left to right, four per row.
        const int x = kGap + static_cast<int>(i % kColumns) * (kTileWidth + kGap);
        const int y = kGap + static_cast<int>(i / kColumns) * (kLabelHeight + kTileHeight + kGap);
        // snprintf truncates to 159 characters, so a long name only shortens the label.
        char line[160];
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_set_font_size(cr, 13);
        std::snprintf(line, sizeof line, "%s  %s  %.2f s%s", name.c_str(), role.c_str(),
                      samples.size() / kBankSampleRate, sound.looped ? "  looped" : "");
        cairo_move_to(cr, x, y + 13);
        cairo_show_text(cr, line);
        cairo_set_source_rgb(cr, 0.85, 0.85, 0.6);
        cairo_set_font_size(cr, 12);
        std::snprintf(line, sizeof line,
                      "%.1f LUFS (target %.1f, >600 Hz %.1f)  peak %.1f  >1 kHz %.1f dB", loudness,
                      sound.loudness, small, peak, bright);
        cairo_move_to(cr, x, y + 29);
        cairo_show_text(cr, line);

        cairo_surface_t* img = spectrogram(samples);
        // The spectrogram goes below the two label lines.
        cairo_set_source_surface(cr, img, x, y + kLabelHeight);
        cairo_paint(cr);
        cairo_surface_destroy(img);
        // Frequency guides at 100 Hz, 1 kHz and 10 kHz.
        cairo_set_line_width(cr, 1);
        cairo_set_font_size(cr, 10);
        for (double f : {100.0, 1000.0, 10000.0}) {
            // The half-pixel offset centres the 1-pixel line on a pixel row so it is drawn sharp.
            const double gy = y + kLabelHeight + std::round(frequencyY(f)) + 0.5;
            cairo_set_source_rgba(cr, 0.6, 0.9, 1.0, 0.35);
            cairo_move_to(cr, x, gy);
            cairo_line_to(cr, x + kTileWidth, gy);
            cairo_stroke(cr);
            cairo_move_to(cr, x + 3, gy - 3);
            cairo_show_text(cr, f < 1000 ? "100 Hz" : f < 10000 ? "1 kHz" : "10 kHz");
        }
    }
    cairo_destroy(cr);
    // The context is destroyed before writing; a write failure exits with 1, while bad arguments
    // exit with 2.
    const cairo_status_t status = cairo_surface_write_to_png(sheet, argv[1]);
    cairo_surface_destroy(sheet);
    if (status != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "cannot write %s: %s\n", argv[1], cairo_status_to_string(status));
        return 1;
    }
    return 0;
}
