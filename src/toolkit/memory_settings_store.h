#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "toolkit/settings_store.h"
#include "toolkit/settings_text.h"

namespace tornel::toolkit {

// A settings store that never touches the disk, for tests of the game. It matches and refuses
// names and values exactly as the file store does.
class MemorySettingsStore final : public SettingsStore {
public:
    std::optional<std::string> get(std::string_view app, std::string_view section,
                                   std::string_view key) override {
        const auto it = values_.find(address(app, section, key));
        if (it == values_.end()) return std::nullopt;
        return it->second;
    }

    bool set(std::string_view app, std::string_view section, std::string_view key,
             std::string_view value) override {
        if (!settings_text::isStorable(app, section, key, value)) return false;
        values_[address(app, section, key)] = std::string(value);
        return true;
    }

    bool commit() override {
        ++commitCount_;
        if (commitResult_) committed_ = values_;
        return commitResult_;
    }
    std::string failure() const override {
        return commitResult_ ? std::string() : "cannot write the settings (a test disk refuses)";
    }

    std::string unreadable(std::string_view app) override {
        const auto it = unreadable_.find(settings_text::foldName(app));
        return it == unreadable_.end() ? std::string() : it->second;
    }
    std::string keepAside(std::string_view app, std::string_view ending) override {
        std::string copy = settings_text::foldName(app) + ".ini." + std::string(ending);
        if (std::find(keptAside_.begin(), keptAside_.end(), copy) == keptAside_.end())
            keptAside_.push_back(copy);
        return copy;
    }

    // Lets a test play an application whose file could not be read, and why.
    void setUnreadable(std::string_view app, std::string why) {
        unreadable_[settings_text::foldName(app)] = std::move(why);
    }
    // The copies asked for with keepAside, in order.
    const std::vector<std::string>& keptAside() const { return keptAside_; }

    // A value as the last commit that worked left it: what a restart would read.
    std::optional<std::string> committed(std::string_view app, std::string_view section,
                                         std::string_view key) const {
        const auto it = committed_.find(address(app, section, key));
        if (it == committed_.end()) return std::nullopt;
        return it->second;
    }

    // How many times the game asked for a save.
    int commitCount() const { return commitCount_; }
    // Lets a test play a disk that refuses to save; the values stay readable, as with the file.
    void setCommitResult(bool result) { commitResult_ = result; }

private:
    using Address = std::tuple<std::string, std::string, std::string>;

    static Address address(std::string_view app, std::string_view section, std::string_view key) {
        return {settings_text::foldName(app), settings_text::foldName(section),
                settings_text::foldName(key)};
    }

    std::map<Address, std::string> values_;
    std::map<Address, std::string> committed_;
    std::map<std::string, std::string> unreadable_;
    std::vector<std::string> keptAside_;
    int commitCount_ = 0;
    bool commitResult_ = true;
};

}  // namespace tornel::toolkit
