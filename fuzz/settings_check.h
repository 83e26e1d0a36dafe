// What must hold for any bytes given to the settings-file reader: it never fails, keeps only
// names and values the writer can write, each section and key once, and what the writer makes of
// the result reads back the same. Shared by the fuzzer and the replay of its corpus in the tests.
#pragma once

#include <cstdint>
#include <string_view>

#include "toolkit/settings_file.h"
#include "toolkit/settings_text.h"

namespace tornel::fuzz {

// Empty when the bytes pass, else what failed.
inline const char* checkSettingsText(std::string_view text) {
    using namespace tornel::toolkit;
    const auto sections = parseSettingsText(text);
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const auto& s = sections[i];
        if (!settings_text::isStorableSection(s.name))
            return "a section name the writer cannot write";
        for (std::size_t j = 0; j < i; ++j)
            if (settings_text::sameName(sections[j].name, s.name)) return "a section kept twice";
        for (std::size_t k = 0; k < s.entries.size(); ++k) {
            const auto& e = s.entries[k];
            if (!settings_text::isStorableKey(e.key)) return "a key the writer cannot write";
            if (!settings_text::isStorableValue(e.value)) return "a value the writer cannot write";
            for (std::size_t m = 0; m < k; ++m)
                if (settings_text::sameName(s.entries[m].key, e.key)) return "a key kept twice";
        }
    }
    const auto again = parseSettingsText(formatSettingsText(sections));
    if (again.size() != sections.size()) return "sections lost in writing and reading back";
    for (std::size_t i = 0; i < sections.size(); ++i) {
        if (again[i].name != sections[i].name) return "a section renamed by writing";
        if (again[i].entries.size() != sections[i].entries.size()) return "keys lost in writing";
        for (std::size_t k = 0; k < sections[i].entries.size(); ++k)
            if (again[i].entries[k].key != sections[i].entries[k].key ||
                again[i].entries[k].value != sections[i].entries[k].value)
                return "a key or value changed by writing and reading back";
    }
    return "";
}

}  // namespace tornel::fuzz
