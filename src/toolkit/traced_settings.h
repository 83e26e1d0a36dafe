#pragma once

#include "toolkit/settings_store.h"
#include "toolkit/trace.h"

namespace tornel::toolkit {

// Passes every read and write to the real store and traces each value written.
class TracedSettings final : public SettingsStore {
public:
    TracedSettings(SettingsStore& inner, Trace& trace) : inner_(inner), trace_(trace) {}
    std::optional<std::string> get(std::string_view app, std::string_view section,
                                   std::string_view key) override {
        return inner_.get(app, section, key);
    }
    bool set(std::string_view app, std::string_view section, std::string_view key,
             std::string_view value) override {
        trace_.event("store")
            .str("app", app)
            .str("section", section)
            .str("key", key)
            .str("value", value);
        return inner_.set(app, section, key, value);
    }
    bool commit() override { return inner_.commit(); }
    std::string failure() const override { return inner_.failure(); }

private:
    SettingsStore& inner_;
    Trace& trace_;
};

}  // namespace tornel::toolkit
