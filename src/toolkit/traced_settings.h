#pragma once

#include <string>
#include <vector>

#include "toolkit/settings_store.h"
#include "toolkit/trace.h"

namespace tornel::toolkit {

// Passes every read and write to the real store and traces what each commit sends to the disk:
// one line per value written since the last commit, saying whether the commit saved it.
class TracedSettings final : public SettingsStore {
public:
    TracedSettings(SettingsStore& inner, Trace& trace) : inner_(inner), trace_(trace) {}
    std::optional<std::string> get(std::string_view app, std::string_view section,
                                   std::string_view key) override {
        return inner_.get(app, section, key);
    }
    bool set(std::string_view app, std::string_view section, std::string_view key,
             std::string_view value) override {
        const bool taken = inner_.set(app, section, key, value);
        if (taken)
            pending_.push_back(
                {std::string(app), std::string(section), std::string(key), std::string(value)});
        return taken;
    }
    bool commit() override {
        const bool saved = inner_.commit();
        for (const Pending& p : pending_)
            trace_.event("store")
                .str("app", p.app)
                .str("section", p.section)
                .str("key", p.key)
                .str("value", p.value)
                .flag("saved", saved);
        pending_.clear();
        return saved;
    }
    std::string failure() const override { return inner_.failure(); }
    std::string unreadable(std::string_view app) override { return inner_.unreadable(app); }
    std::string keepAside(std::string_view app, std::string_view ending) override {
        return inner_.keepAside(app, ending);
    }

private:
    struct Pending {
        std::string app, section, key, value;
    };
    SettingsStore& inner_;
    Trace& trace_;
    std::vector<Pending> pending_;
};

}  // namespace tornel::toolkit
