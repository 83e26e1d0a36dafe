#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/random.h"
#include "toolkit/clock.h"
#include "toolkit/memory_settings_store.h"
#include "toolkit/platform.h"
#include "toolkit/sound_device.h"

namespace tornel::testing {

// The platform of the tests: a virtual clock, scripted input and answers, an in-memory store,
// and a record of every sound and message box.
class FakePlatform final : public toolkit::Platform {
public:
    struct SoundCall {
        std::string name;
        bool loop;
    };
    struct MessageCall {
        std::string text, title;
        toolkit::MsgIcon icon;
        toolkit::MsgButtons buttons;
    };

    toolkit::VirtualClock clock_;
    toolkit::MemorySettingsStore store;
    toolkit::MemorySettingsStore recall;  // the players' recall of their rounds
    engine::ScriptedRandom random_;
    std::vector<SoundCall> sounds;  // every sound started; "" for a stop
    // The sound device: whether one answers now, what it played, and what the platform said
    // of its comings and goings.
    bool soundDeviceThere = true;
    std::vector<SoundCall> heard;
    std::vector<std::string> soundNotes;
    std::vector<MessageCall> messages;
    std::deque<toolkit::MsgAnswer> answers;  // Ok when empty
    std::vector<std::string> closedWindows;
    toolkit::Size screen{1024, 768};
    toolkit::Size mode{1024, 768};
    bool modeSwitchWorks = true;
    int restoreRequests = 0;
    std::vector<std::string> urls;
    bool urlOpens = true;
    int urlError = 2;  // what lastOpenError tells after a failed open
    toolkit::Pointer pointer = toolkit::Pointer::Hourglass;
    int presents = 0;
    int failSoundLoads = 0;  // the next loads that fail

    const toolkit::Clock& clock() const override { return clock_; }
    void waitInput(std::int64_t deadline, std::vector<toolkit::InputEvent>& out) override;
    // Takes what changed, as a renderer would.
    void present(toolkit::Ui& ui) override;
    // Called at every frame the game would draw: tests read what the window shows then.
    std::function<void()> onPresent;
    void windowClosed(toolkit::Window& w) override;
    toolkit::Size measureText(const toolkit::Font& f, std::string_view text) override;

    int loadSound(std::string_view name, std::span<const std::uint8_t> wav) override;
    void playSound(int id, bool loop) override;
    void stopSound() override;
    // The device went away, as the real platform hears from SDL.
    void loseSoundDevice();
    const toolkit::SoundKeeper& soundKeeper() const { return keeper_; }

    toolkit::SettingsStore& settings() override { return store; }
    toolkit::SettingsStore& recallStore() override { return recall; }
    toolkit::MsgAnswer messageBox(toolkit::Ui&, std::string_view text, std::string_view title,
                                  toolkit::MsgIcon icon, toolkit::MsgButtons buttons) override;

    toolkit::Size screenSize() override { return mode; }
    bool changeDisplayMode(int width, int height) override;
    bool restoreDisplayMode() override;
    bool openUrl(std::string_view url) override;
    int lastOpenError() const override { return urlOpens ? 0 : urlError; }
    void setPointer(toolkit::Pointer p) override { pointer = p; }
    engine::Random& random() override { return random_; }

    // Input that arrives at a given time on the virtual clock.
    void schedule(std::int64_t at, toolkit::InputEvent e) {
        scripted_.push_back({at, std::move(e)});
    }

private:
    class Device final : public toolkit::SoundDevice {
    public:
        explicit Device(FakePlatform& p) : p_(p) {}
        bool reopen() override { return p_.soundDeviceThere; }
        void close() override {}
        bool working() override { return p_.soundDeviceThere; }
        void play(int id, bool loop) override;
        void stop() override { p_.heard.push_back({"", false}); }
        std::string name() const override { return "fake"; }

    private:
        FakePlatform& p_;
    };
    Device device_{*this};
    toolkit::SoundKeeper keeper_{device_, true,
                                 [this](const std::string& note) { soundNotes.push_back(note); }};
    std::vector<std::string> soundNames_;
    std::deque<std::pair<std::int64_t, toolkit::InputEvent>> scripted_;
};

}  // namespace tornel::testing
