#include "toolkit/ui.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <stdexcept>
#include <utility>

#include "toolkit/clock.h"
#include "toolkit/message_box.h"

namespace tornel::toolkit {

Ui::Ui(Platform& platform)
    : platform_(platform),
      sounds_(platform, trace_),
      traced_(platform.settings(), trace_),
      settings_(traced_, [this](const std::string& message) { reportSaveFailure(message); }) {
    trace_.setClock(&platform.clock());
}

// A save that fails is told on stderr and in one calm message box; the game plays on.
void Ui::reportSaveFailure(const std::string& message) {
    std::string line = message;
    std::replace(line.begin(), line.end(), '\n', ' ');
    std::fprintf(stderr, "tornelslots: %s\n", line.c_str());
    messageBox(message, "Progress not saved", MsgIcon::Exclamation, MsgButtons::Ok);
}

Ui::~Ui() {
    for (auto& w : windows_) platform_.windowClosed(*w);
}

Random& Ui::random() {
    return platform_.random();
}

std::int64_t Ui::now() const {
    return platform_.clock().now();
}

Window& Ui::createWindow(const std::string& name, int clientWidth, int clientHeight) {
    Window* opener = activeWindow();
    windows_.push_back(std::make_unique<Window>(*this, name, clientWidth, clientHeight));
    if (opener) windows_.back()->setOwner(opener->name());
    return *windows_.back();
}

Window* Ui::activeWindow() const {
    if (Window* modal = modalWindow()) return modal;
    for (auto it = windows_.rbegin(); it != windows_.rend(); ++it)
        if ((*it)->visible() && (*it)->enabled()) return it->get();
    return windows_.empty() ? nullptr : windows_.front().get();
}

void Ui::windowDisabled(Window& w) {
    if (capture_ && &capture_->window() == &w) capture_ = nullptr;
    if (hover_ && &hover_->window() == &w) hover_ = nullptr;
    if (tip_ && &tip_->window() == &w) hideTooltip();
}

void Ui::showWindow(Window& w) {
    if (w.visible()) return;
    w.setVisibleFlag(true);
    w.invalidateAll();
    trace_.event("window").str("name", w.name()).str("state", "opened");
}

void Ui::closeWindow(Window& w) {
    auto it = std::find_if(windows_.begin(), windows_.end(),
                           [&](const auto& p) { return p.get() == &w; });
    if (it == windows_.end()) return;
    if (capture_ && &capture_->window() == &w) capture_ = nullptr;
    if (hover_ && &hover_->window() == &w) hover_ = nullptr;
    if (tip_ && &tip_->window() == &w) tip_ = nullptr;
    trace_.event("window").str("name", w.name()).str("state", "closed");
    platform_.windowClosed(w);
    std::unique_ptr<Window> owned = std::move(*it);
    windows_.erase(it);
    if (w.running_ > 0) {
        w.closing_ = true;
        w.setVisibleFlag(false);
        closed_.push_back(std::move(owned));
    }
}

void Ui::destroyClosed(Window& w) {
    std::erase_if(closed_, [&](const auto& p) { return p.get() == &w; });
}

Window* Ui::findWindow(const std::string& name) const {
    for (auto& w : windows_)
        if (w->name() == name) return w.get();
    return nullptr;
}

Timer& Ui::createTimer(const std::string& name, int interval) {
    timers_.push_back(std::make_unique<Timer>(*this, name, interval));
    return *timers_.back();
}

void Ui::orderTimers(std::initializer_list<std::string_view> names) {
    auto rank = [&](const std::unique_ptr<Timer>& t) {
        auto at = std::find(names.begin(), names.end(), t->name());
        return static_cast<std::size_t>(at - names.begin());
    };
    for (std::string_view name : names)
        if (std::none_of(timers_.begin(), timers_.end(),
                         [&](const auto& t) { return t->name() == name; }))
            throw std::invalid_argument("no timer " + std::string(name) + " to order");
    std::stable_sort(timers_.begin(), timers_.end(),
                     [&](const auto& a, const auto& b) { return rank(a) < rank(b); });
}

Timer* Ui::findTimer(const std::string& name) const {
    for (auto& t : timers_)
        if (t->name() == name) return t.get();
    return nullptr;
}

std::int64_t Ui::nextTimerDue() const {
    std::int64_t next = -1;
    for (auto& t : timers_)
        if (t->enabled_ && !t->running_ && (next < 0 || t->due_ < next)) next = t->due_;
    return next;
}

void Ui::fireDueTimers() {
    std::int64_t t = now();
    // Index loop: a handler may create timers.
    for (std::size_t i = 0; i < timers_.size(); ++i) {
        Timer& tm = *timers_[i];
        if (!tm.enabled_ || tm.running_ || tm.due_ > t) continue;
        const std::int64_t due = tm.due_;
        const std::int64_t start = now();
        const std::int64_t outerLetRun = std::exchange(letRun_, 0);
        const int outerDepth = std::exchange(letRunDepth_, 0);
        tm.running_ = true;
        tm.restarted_ = false;
        tm.held_ = 0;
        if (tm.onTick) tm.onTick();
        tm.running_ = false;
        const std::int64_t end = now();
        // The handler's own work (its pauses, a command it pressed) pushes its next tick back;
        // the time it let other events run does not.
        const std::int64_t own = std::max<std::int64_t>(0, end - start - letRun_);
        letRun_ = outerLetRun;
        letRunDepth_ = outerDepth;
        // The next tick keeps to the beat: one interval (read now) after this one was due. A
        // tick that came more than half an interval late (the loop was held) would fall closer
        // to the next beat than to its own: the beat starts afresh from it instead, so a long
        // block is never made up by a burst of ticks.
        const std::int64_t interval = std::max(1, tm.interval_);
        const std::int64_t beat = start - due > interval / 2 ? start : due;
        const std::int64_t next = tm.restarted_ ? tm.due_ : beat + own + interval + tm.held_;
        tm.due_ = next;
        if (quit_) return;
    }
}

namespace {
constexpr int kTooltipDelay = 600;  // ms the mouse rests on a control before its tip shows
}

void Ui::showTooltip() {
    Window& w = hover_->window();
    if (!tip_ || &tip_->window() != &w) {
        hideTooltip();
        tip_ = w.find("~tooltip");
        if (!tip_) {
            tip_ = &w.add(ControlKind::Label, "~tooltip");
            tip_->setChrome(true);
            tip_->setFont(Font{"Arial", 8, false, false});
            tip_->setBackColour({255, 255, 225});
            tip_->setForeColour({0, 0, 0});
            tip_->setAutoSize(true);
        }
    }
    tip_->setCaption(" " + hover_->tooltip() + " ");
    // Below the pointer, kept inside the window.
    int left = std::clamp(mouseX_, 0, std::max(0, w.clientWidth() - tip_->width()));
    int top = mouseY_ + 300;
    if (top + tip_->height() > w.clientHeight()) top = mouseY_ - tip_->height() - 60;
    tip_->move(left, std::max(0, top));
    tip_->setVisible(true);
}

void Ui::hideTooltip() {
    if (tip_) tip_->setVisible(false);
}

void Ui::step(std::int64_t deadline, bool wait) {
    std::int64_t next = nextTimerDue();
    if (hover_ && !tipDone_ && !hover_->tooltip().empty()) {
        std::int64_t tipAt = hoverSince_ + kTooltipDelay;
        if (next < 0 || tipAt < next) next = tipAt;
    }
    if (deadline >= 0 && (next < 0 || deadline < next)) next = deadline;
    incoming_.clear();
    if (!wait || !queue_.empty()) next = now();
    platform_.waitInput(next < 0 ? -1 : next * 1000, incoming_);
    for (auto& e : incoming_) queue_.push_back(std::move(e));
    dispatchQueued();
    if (!quit_) fireDueTimers();
    if (!quit_ && hover_ && !tipDone_ && !hover_->tooltip().empty() &&
        now() >= hoverSince_ + kTooltipDelay && hover_->shown()) {
        tipDone_ = true;
        showTooltip();
    }
    if (!quit_) platform_.present(*this);
}

void Ui::run() {
    while (!quit_) step(-1, true);
}

void Ui::runUntil(std::int64_t t) {
    while (!quit_ && now() < t) step(t, true);
    if (!quit_) step(now(), false);
}

void Ui::doevents() {
    if (pauseDepth_ > 0) return;
    // The time a tick lets events run is not its own (see fireDueTimers).
    const std::int64_t start = now();
    ++letRunDepth_;
    step(now(), false);
    if (--letRunDepth_ == 0) letRun_ += now() - start;
}

void Ui::pause(int ms) {
    ++pauseDepth_;
    // The pause counts from its call: drawing the frame happens inside it, not on top of it.
    const Clock& clock = platform_.clock();
    std::int64_t deadline = clock.nowMicros() + std::int64_t{std::max(0, ms)} * 1000;
    platform_.present(*this);
    while (clock.nowMicros() < deadline && !quit_) {
        incoming_.clear();
        platform_.waitInput(deadline, incoming_);
        // Input waits for the game; a request to close is honoured at once, so an exit or the
        // desktop ending the program never waits for a long pause.
        for (auto& e : incoming_) {
            if (auto close = closeRequestOf(e)) {
                dispatch(*close);
                if (quit_) break;
                continue;
            }
            queue_.push_back(std::move(e));
        }
        // Keep the windows drawn for the desktop (a window uncovered meanwhile).
        if (std::any_of(windows_.begin(), windows_.end(), [](const auto& w) { return w->dirty(); }))
            platform_.present(*this);
    }
    --pauseDepth_;
}

std::optional<InputEvent> Ui::closeRequestOf(const InputEvent& e) const {
    using Kind = InputEvent::Kind;
    if (e.kind == Kind::Quit) return e;
    Window* w = e.kind == Kind::Close || e.kind == Kind::MouseDown ? findWindow(e.window) : nullptr;
    // Where a message box is up or a side window holds this one, the request waits its turn.
    if (!w || !w->visible() || !w->enabled() || (modalWindow() && modalWindow() != w))
        return std::nullopt;
    if (e.kind == Kind::Close) return e;
    const Control* c = w->hitTest(e.x, e.y);
    if (c && c->closesWindow()) return InputEvent(Kind::Close, e.window);
    return std::nullopt;
}

void Ui::dispatchQueued() {
    while (!queue_.empty() && !quit_) {
        InputEvent e = std::move(queue_.front());
        queue_.pop_front();
        dispatch(e);
    }
}

Window* Ui::modalWindow() const {
    for (auto it = windows_.rbegin(); it != windows_.rend(); ++it)
        if ((*it)->visible() && (*it)->modal()) return it->get();
    return nullptr;
}

void Ui::traceInput(const Control& c, std::string_view event, int key) {
    auto ev = trace_.event("input");
    ev.str("control", c.id()).str("event", event);
    if (key >= 0) ev.num("key", key);
}

void Ui::dispatch(const InputEvent& e) {
    // The desktop asks the program to end: treat it as closing the first window, even while
    // a side window keeps that one disabled.
    const bool quit = e.kind == InputEvent::Kind::Quit;
    if (quit && windows_.empty()) return;
    Window* w = quit ? windows_.front().get() : findWindow(e.window);
    if (!w || !w->visible()) return;
    if (e.kind == InputEvent::Kind::Leave) {
        // Nothing is under the pointer any more: no tip may stay up, or show later, for what it
        // left.
        if (hover_ && &hover_->window() == w) hover_ = nullptr;
        if (tip_ && &tip_->window() == w) hideTooltip();
        return;
    }
    Window::HandlerScope running(*w);
    Window* modal = modalWindow();
    if (quit || e.kind == InputEvent::Kind::Close) {
        if (modal && modal != w) return;  // a message box is up: answer it first
        // A disabled window's close box waits, like the rest of it, for the window that
        // disabled it to close.
        if (!quit && !w->enabled()) return;
        trace_.event("input").str("control", w->name()).str("event", "close");
        if (w->onCloseRequest)
            w->onCloseRequest();
        else
            closeWindow(*w);
        return;
    }
    if ((modal && modal != w) || !w->enabled()) {
        // The release of a press held on this window still ends it, though nothing acts on it.
        if (e.kind == InputEvent::Kind::MouseUp && capture_ && &capture_->window() == w)
            capture_ = nullptr;
        return;
    }

    auto argsFor = [&](Control& c) {
        Rect b = c.absoluteBounds();
        return MouseArgs{e.button, e.x - b.left, e.y - b.top};
    };
    switch (e.kind) {
        case InputEvent::Kind::MouseDown: {
            hideTooltip();
            tipDone_ = true;
            Control* c = w->hitTest(e.x, e.y);
            capture_ = c;
            if (!c) {
                if (w->onMouseDown) w->onMouseDown({e.button, e.x, e.y});
                return;
            }
            traceInput(*c, "mousedown");
            if (c->kind() == ControlKind::TextBox && !c->locked()) w->setFocus(c);
            if (c->onMouseDown) c->onMouseDown(argsFor(*c));
            return;
        }
        case InputEvent::Kind::MouseUp: {
            Control* c = capture_;
            capture_ = nullptr;
            if (!c || &c->window() != w) return;
            traceInput(*c, "mouseup");
            if (c->onMouseUp) c->onMouseUp(argsFor(*c));
            // A press released over the control it began on is a click, even when the control
            // hid itself to show the press.
            if (c->absoluteBounds().contains(e.x, e.y) && c->enabled()) {
                traceInput(*c, "click");
                c->click();
            }
            return;
        }
        case InputEvent::Kind::MouseMove: {
            Control* c = capture_ && &capture_->window() == w ? capture_ : w->hitTest(e.x, e.y);
            mouseX_ = e.x;
            mouseY_ = e.y;
            if (c != hover_) {
                hover_ = c;
                hoverSince_ = now();
                tipDone_ = false;
                hideTooltip();
                if (c) traceInput(*c, "mousemove");
            }
            if (c) {
                if (c->onMouseMove) c->onMouseMove(argsFor(*c));
            } else if (w->onMouseMove) {
                w->onMouseMove({e.button, e.x, e.y});
            }
            return;
        }
        case InputEvent::Kind::KeyPress: {
            int key = e.key;
            trace_.event("input")
                .str("control", w->name())
                .str("event", "keypress")
                .num("key", key);
            Control* f = w->focus();
            if (f && !f->active()) f = nullptr;
            if ((w->keyPreview() || !f) && w->onKeyPress) w->onKeyPress(key);
            if (key == 0 || !f) return;
            if (f->onKeyPress) f->onKeyPress(key);
            if (key == 0) return;
            if (f->kind() == ControlKind::TextBox) {
                if (key == 8)
                    f->typeBackspace();
                else if (!e.text.empty() && key == e.key)
                    f->typeText(e.text);
            }
            return;
        }
        default:
            return;
    }
}

void Ui::clickControl(Control& c) {
    Rect b = c.absoluteBounds();
    int x = b.left + b.width / 2, y = b.top + b.height / 2;
    const std::string& win = c.window().name();
    post({InputEvent::Kind::MouseMove, win, x, y});
    post({InputEvent::Kind::MouseDown, win, x, y});
    post({InputEvent::Kind::MouseUp, win, x, y});
    dispatchQueued();
}

void Ui::pressKey(Window& w, int key, const std::string& text) {
    InputEvent e{InputEvent::Kind::KeyPress, w.name()};
    e.key = key;
    e.text = text;
    post(std::move(e));
    dispatchQueued();
}

MsgAnswer Ui::messageBox(std::string_view text, std::string_view title, MsgIcon icon,
                         MsgButtons buttons) {
    MsgAnswer a = platform_.messageBox(*this, text, title, icon, buttons);
    trace_.event("msgbox")
        .str("title", title)
        .str("text", text)
        .str("answer", a == MsgAnswer::Ok    ? "ok"
                       : a == MsgAnswer::Yes ? "yes"
                                             : "no");
    return a;
}

void Ui::runModal(Window& w) {
    // The modal window takes the mouse: a press held on another window is let go, as its
    // release will not come back to it.
    capture_ = nullptr;
    w.setModal(true);
    showWindow(w);
    // On screen before the loop waits: with no timer running nothing else would draw it.
    platform_.present(*this);
    auto open = [&] {
        return std::any_of(windows_.begin(), windows_.end(),
                           [&](const auto& p) { return p.get() == &w; });
    };
    while (!quit_ && open()) step(-1, true);
}

void Ui::setPointer(Pointer p) {
    platform_.setPointer(p);
}

bool Ui::openUrl(std::string_view url) {
    return platform_.openUrl(url);
}

int Ui::lastOpenError() const {
    return platform_.lastOpenError();
}

}  // namespace tornel::toolkit
