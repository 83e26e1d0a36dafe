/*
 * Decodes the UTF-8 one sequence at a time and keeps each code point up to 0xFF as its single
 * Latin-1 byte.
 */
#include "sdl/x11_title.h"

#include <cstdint>

namespace tornel::sdl {

std::string latin1Title(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        int extra = lead < 0x80             ? 0
                    : (lead & 0xE0) == 0xC0 ? 1
                    : (lead & 0xF0) == 0xE0 ? 2
                    : (lead & 0xF8) == 0xF0 ? 3
                                            : -1;
        // The lead keeps only its payload bits: 0x3F shifted right by the count of continuation
        // bytes. For "é" (C3 A9) the lead gives C3 & 1F = 3, and the loop makes 3 << 6 | 0x29 =
        // 0xE9, kept as one byte.
        std::uint32_t code = extra <= 0 ? lead : lead & (0x3Fu >> extra);
        // The whole sequence must lie inside the string before any continuation byte is read.
        bool wellFormed = extra >= 0 && i + static_cast<std::size_t>(extra) < utf8.size();
        for (int k = 1; wellFormed && k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) wellFormed = false;
            code = code << 6 | (next & 0x3F);
        }
        // An overlong form (C0 and C1 leads) is not well-formed either.
        if (extra == 1 && code < 0x80) wellFormed = false;
        if (!wellFormed) {
            out += '?';
            // Only the bad lead is skipped, so the bytes after it are read again as sequences of
            // their own.
            ++i;
            continue;
        }
        out += code <= 0xFF ? static_cast<char>(code) : '?';
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

}  // namespace tornel::sdl
