#pragma once

// What text a settings store accepts and how it compares names. Shared by the file store and the
// in-memory store so that both refuse and match exactly the same things. Everything a store
// accepts survives being written as an INI line and parsed back.

#include <cstdint>
#include <string>
#include <string_view>

namespace tornel::toolkit::settings_text {

inline char foldAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
}

// Names are matched like the Windows profile functions do for the game's ASCII names.
inline bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (foldAscii(a[i]) != foldAscii(b[i])) return false;
    }
    return true;
}

inline std::string foldName(std::string_view name) {
    std::string out(name);
    for (char& c : out) c = foldAscii(c);
    return out;
}

inline bool isControl(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7F;
}

inline bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// Well-formed UTF-8: no overlong forms, no surrogates, nothing beyond U+10FFFF.
inline bool isValidUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto lead = static_cast<unsigned char>(s[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        std::size_t len = 0;
        std::uint32_t cp = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            len = 2;
            cp = lead & 0x1Fu;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            len = 3;
            cp = lead & 0x0Fu;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            len = 4;
            cp = lead & 0x07u;
        } else {
            return false;
        }
        if (s.size() - i < len) return false;
        for (std::size_t k = 1; k < len; ++k) {
            const auto cont = static_cast<unsigned char>(s[i + k]);
            if ((cont & 0xC0u) != 0x80u) return false;
            cp = (cp << 6) | (cont & 0x3Fu);
        }
        if (len == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) return false;
        if (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) return false;
        i += len;
    }
    return true;
}

inline bool isPrintableUtf8(std::string_view s) {
    for (char c : s) {
        if (isControl(c)) return false;
    }
    return isValidUtf8(s);
}

inline bool hasOuterBlank(std::string_view s) {
    return !s.empty() && (isBlank(s.front()) || isBlank(s.back()));
}

// Any printable text: the file writer quotes what would otherwise lose its outer spaces or quotes.
inline bool isStorableValue(std::string_view value) {
    return isPrintableUtf8(value);
}

// A key must not be mistaken for a comment or a section header, nor hold the '=' that ends it.
inline bool isStorableKey(std::string_view key) {
    if (key.empty() || hasOuterBlank(key) || !isPrintableUtf8(key)) return false;
    if (key.front() == ';' || key.front() == '#' || key.front() == '[') return false;
    return key.find('=') == std::string_view::npos;
}

inline bool isStorableSection(std::string_view section) {
    if (hasOuterBlank(section) || !isPrintableUtf8(section)) return false;
    return section.find_first_of("[]") == std::string_view::npos;
}

// An application names a file in the settings folder, so it is kept to a plain file name that
// cannot leave the folder nor collide with the hidden temporary files of a save.
inline bool isStorableApp(std::string_view app) {
    if (app.empty() || app.size() > 64 || app.front() == '.') return false;
    for (char c : app) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
        if (!plain) return false;
    }
    return true;
}

inline bool isStorable(std::string_view app, std::string_view section, std::string_view key,
                       std::string_view value) {
    return isStorableApp(app) && isStorableSection(section) && isStorableKey(key) &&
           isStorableValue(value);
}

}  // namespace tornel::toolkit::settings_text
