#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/platform.h"
#include "toolkit/reported_settings.h"
#include "toolkit/sound_service.h"
#include "toolkit/timer.h"
#include "toolkit/trace.h"
#include "toolkit/traced_settings.h"
#include "toolkit/window.h"

namespace tornel::toolkit {

// The toolkit's hub: the open windows, the timers, the input queue and the event loop, on one
// thread. Handlers run from here; the game's blocking steps (doevents, pause) come back here.
class Ui {
public:
    explicit Ui(Platform& platform);
    ~Ui();
    Ui(const Ui&) = delete;
    Ui& operator=(const Ui&) = delete;

    Platform& platform() { return platform_; }
    Trace& trace() { return trace_; }
    SoundService& sounds() { return sounds_; }
    SettingsStore& settings() { return settings_; }
    // The game is ending: a save that fails from here on is told again, even when an earlier
    // failure was told already.
    void ending() { settings_.setEnding(); }
    Random& random();
    std::int64_t now() const;

    // Windows. A created window stays hidden until shown; closing destroys it.
    Window& createWindow(const std::string& name, int clientWidth, int clientHeight);
    void showWindow(Window& w);
    void closeWindow(Window& w);
    Window* findWindow(const std::string& name) const;
    // The window the player deals with now: a modal one, else the latest shown that takes
    // input, else the first window. A window created meanwhile belongs to it.
    Window* activeWindow() const;
    const std::vector<std::unique_ptr<Window>>& windows() const { return windows_; }

    // Of two timers due at the same moment, the one created first ticks first.
    Timer& createTimer(const std::string& name, int interval);
    // Puts the named timers first in that order, as given, before the loop runs: for timers
    // created by several owners whose ticks must keep an order of their own.
    void orderTimers(std::initializer_list<std::string_view> names);
    Timer* findTimer(const std::string& name) const;
    const std::vector<std::unique_ptr<Timer>>& timers() const { return timers_; }

    // The event loop: dispatch input and timer ticks until quit() is called.
    void run();
    void quit() { quit_ = true; }
    bool quitting() const { return quit_; }
    // Runs the loop until the clock reaches t (on a virtual clock this takes no time).
    void runUntil(std::int64_t t);
    void runFor(std::int64_t ms) { runUntil(now() + ms); }
    // Lets pending input, due timers and drawing run once, then returns.
    void doevents();
    // The game's blocking pause: the screen shows the current state, no handler runs, and
    // input that arrives waits in the queue until the pause is over.
    void pause(int ms);
    bool pausing() const { return pauseDepth_ > 0; }

    // Input from the desktop, or from a test as if from the desktop. Queued, then dispatched by
    // the loop in order.
    void post(InputEvent e) { queue_.push_back(std::move(e)); }
    void dispatch(const InputEvent& e);
    // Shortcuts for tests and scripted sessions: press and release on a control's centre.
    void clickControl(Control& c);
    void pressKey(Window& w, int key, const std::string& text = {});

    MsgAnswer messageBox(std::string_view text, std::string_view title, MsgIcon icon,
                         MsgButtons buttons);
    // Runs the loop until `w` is closed, taking input only for it.
    void runModal(Window& w);
    void setPointer(Pointer p);
    bool openUrl(std::string_view url);
    int lastOpenError() const;
    Size measureText(const Font& f, std::string_view text) {
        return platform_.measureText(f, text);
    }

private:
    friend class Timer;
    friend class Window;
    // Destroys a window closed while one of its handlers ran, once the last has returned.
    void destroyClosed(Window& w);
    // A window that stops taking input lets go of the mouse: a press held on it and the
    // control under the pointer are forgotten, and its tip goes.
    void windowDisabled(Window& w);
    void step(std::int64_t deadline, bool wait);
    void dispatchQueued();
    // The close request an input makes during a pause: the desktop's quit, a window's close box
    // or a press on a control that closes its window, where that window may take it now.
    std::optional<InputEvent> closeRequestOf(const InputEvent& e) const;
    void fireDueTimers();
    std::int64_t nextTimerDue() const;
    void traceInput(const Control& c, std::string_view event, int key = -1);
    Window* modalWindow() const;
    void showTooltip();
    void hideTooltip();
    void reportSaveFailure(const std::string& message);

    Platform& platform_;
    Trace trace_;
    SoundService sounds_;
    TracedSettings traced_;
    ReportedSettings settings_;
    std::vector<std::unique_ptr<Window>> windows_;
    std::vector<std::unique_ptr<Window>> closed_;  // closed, waiting for their handlers to end
    std::vector<std::unique_ptr<Timer>> timers_;
    std::deque<InputEvent> queue_;
    std::vector<InputEvent> incoming_;
    Control* capture_ = nullptr;
    Control* hover_ = nullptr;
    std::int64_t hoverSince_ = 0;
    int mouseX_ = 0, mouseY_ = 0;
    bool tipDone_ = false;  // shown, or dismissed by a press, for the control under the mouse
    Control* tip_ = nullptr;
    bool quit_ = false;
    int pauseDepth_ = 0;
    // The time the running tick spent letting events run, and how deep those passes are nested.
    std::int64_t letRun_ = 0;
    int letRunDepth_ = 0;
};

}  // namespace tornel::toolkit
