#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/settings_store.h"

namespace tornel::toolkit {

// Makes the settings folder and any missing parent, private to the user; true when it is there.
bool makeSettingsFolder(const std::filesystem::path& folder);

// The settings store on Linux: one INI file per application, `<folder>/<app>.ini` with the
// application name in lower case. A file is read once, on first access to its application, and
// the game is its only writer afterwards. commit() rewrites each changed file atomically, keeping
// the sections and keys the game did not touch. A file that exists but cannot be read is never
// replaced blindly: every later access tries to read it again, and once it can be read, what the
// game set meanwhile is laid over what it holds.
class SettingsFile final : public SettingsStore {
public:
    explicit SettingsFile(std::filesystem::path folder);

    std::optional<std::string> get(std::string_view app, std::string_view section,
                                   std::string_view key) override;
    bool set(std::string_view app, std::string_view section, std::string_view key,
             std::string_view value) override;
    bool commit() override;
    std::string failure() const override { return failure_; }
    std::string unreadable(std::string_view app) override;
    std::string keepAside(std::string_view app, std::string_view ending) override;

    // The parsed content of one file, in file order.
    struct Entry {
        std::string key;
        std::string value;
    };
    struct Section {
        std::string name;
        std::vector<Entry> entries;
    };

private:
    struct App {
        std::string name;
        std::vector<Section> sections;
        // The file's text as last read or written, for a copy kept aside.
        std::string onDisk;
        // The file exists but could not be read: replacing it would lose what it holds. The
        // sections then hold only what the game set since.
        bool unreadable = false;
        std::string whyUnreadable;
        bool changed = false;
        // A copy of onDisk to write beside the file, under this ending, before it is replaced.
        std::string keepEnding;
        std::string keepText;
    };

    // Reads the application's file into it: on first use, and again while it cannot be read.
    void read(App& a);
    std::filesystem::path pathOf(const App& a) const;
    // The application of that name, its file read on first use.
    App& appNamed(std::string_view name);

    std::filesystem::path folder_;
    std::vector<App> apps_;
    std::string failure_;
};

// The reader and the writer of one settings file's text, as the store uses them: parse takes
// whatever a file holds and keeps only what the writer could have written.
std::vector<SettingsFile::Section> parseSettingsText(std::string_view text);
std::string formatSettingsText(const std::vector<SettingsFile::Section>& sections);

}  // namespace tornel::toolkit
