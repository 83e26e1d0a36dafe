#pragma once

#include <functional>
#include <string>

#include "toolkit/settings_store.h"

namespace tornel::toolkit {

// Passes everything to the real store and tells the player when progress cannot be saved: the
// first save that fails is reported once, and every later save tries again. Once the game is
// ending, a failing save is told again, since what it held is lost with the game.
class ReportedSettings final : public SettingsStore {
public:
    using Report = std::function<void(const std::string& message)>;
    ReportedSettings(SettingsStore& inner, Report report)
        : inner_(inner), report_(std::move(report)) {}

    std::optional<std::string> get(std::string_view app, std::string_view section,
                                   std::string_view key) override {
        return inner_.get(app, section, key);
    }
    bool set(std::string_view app, std::string_view section, std::string_view key,
             std::string_view value) override {
        return inner_.set(app, section, key, value);
    }
    bool commit() override;
    std::string failure() const override { return inner_.failure(); }
    std::string unreadable(std::string_view app) override { return inner_.unreadable(app); }
    std::string keepAside(std::string_view app, std::string_view ending) override {
        return inner_.keepAside(app, ending);
    }

    // The saves from here on are the game's last: a failure is told once more.
    void setEnding() { ending_ = true; }

    // The words the player reads when a save fails, in short lines; ending, when the game ends
    // without it.
    static std::string message(const std::string& failure, bool ending = false);

private:
    SettingsStore& inner_;
    Report report_;
    bool reported_ = false;
    bool ending_ = false;
    bool reportedEnding_ = false;
};

}  // namespace tornel::toolkit
