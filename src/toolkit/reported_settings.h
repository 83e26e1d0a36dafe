#pragma once

#include <functional>
#include <string>

#include "toolkit/settings_store.h"

namespace tornel::toolkit {

// Passes everything to the real store and tells the player when progress cannot be saved: the
// first save that fails is reported once, and every later save tries again.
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

    // The words the player reads when a save fails, in short lines.
    static std::string message(const std::string& failure);

private:
    SettingsStore& inner_;
    Report report_;
    bool reported_ = false;
};

}  // namespace tornel::toolkit
