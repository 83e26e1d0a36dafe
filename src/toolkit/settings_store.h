#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tornel::toolkit {

// Per-user store of text values addressed by application, section and key. Names are matched
// without regard to ASCII case. Values are UTF-8 text without control characters; names follow
// the rules of settings_text.h, so whatever is stored can be written to an INI file and read back
// unchanged.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // The stored text, or nullopt when the application, section or key is absent.
    virtual std::optional<std::string> get(std::string_view app, std::string_view section,
                                           std::string_view key) = 0;
    // Changes the value in memory; nothing reaches the disk before commit(). false when the value
    // cannot be stored (a control character, invalid UTF-8, or a name the file cannot hold); the
    // stored value is then unchanged.
    virtual bool set(std::string_view app, std::string_view section, std::string_view key,
                     std::string_view value) = 0;
    // Writes every application changed since the last commit, each file replaced atomically.
    // false when any write failed; the values stay in memory either way.
    virtual bool commit() = 0;
    // What the last failed commit could not do and where, in words for the player; empty after
    // a commit that succeeded.
    virtual std::string failure() const { return {}; }
    // Why the application's values could not be read, in words for the player; empty when they
    // were read or there are none. Such values read as absent, and nothing is saved over them
    // until they can be read again.
    virtual std::string unreadable(std::string_view /*app*/) { return {}; }
    // Asks that the application's stored values, as they stand now, be kept apart under the given
    // name ending before the next commit replaces them (a damaged record kept for whoever wants
    // to mend it). Returns where the copy goes.
    virtual std::string keepAside(std::string_view app, std::string_view ending) {
        return std::string(app) + "." + std::string(ending);
    }
};

}  // namespace tornel::toolkit
