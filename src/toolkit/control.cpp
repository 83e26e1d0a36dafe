/*
 * Each setter takes the absolute bounds before its change and hands them to changed(), which clips
 * the old and new areas by every container and invalidates both on the window. Setters the player
 * can see also write a trace event, unless the control is chrome. Option buttons find the others
 * of their group through the window's control list. Typing edits a text box's caption one whole
 * UTF-8 character at a time.
 */
#include "toolkit/control.h"

#include <algorithm>
#include <cstdlib>

#include "toolkit/ui.h"
#include "toolkit/window.h"

namespace tornel::toolkit {

Control::Control(Window& window, Control* parent, ControlKind kind, std::string name, int index)
    : window_(window), parent_(parent), kind_(kind), name_(std::move(name)), index_(index) {
    font_ = window.font();
    // An index above 0 makes id() add the index, as "Reel" with index 3 gives "Reel(3)"; index 0
    // gives the bare name.
    element_ = index > 0;
}

std::string Control::id() const {
    return element_ ? name_ + "(" + std::to_string(index_) + ")" : name_;
}

void Control::setBordered(bool on) {
    bordered_ = on;
    changed(absoluteBounds());
}

Rect Control::absoluteBounds() const {
    Rect r = bounds_;
    if (kind_ == ControlKind::Line) {
        // A line's bounds cover both end points and the pen's width.
        int pen = (borderWidth_ + 1) * kTwipsPerPixel;
        r = {std::min(x1_, x2_) - pen, std::min(y1_, y2_) - pen, std::abs(x2_ - x1_) + 2 * pen,
             std::abs(y2_ - y1_) + 2 * pen};
    }
    // Each container's left and top are offsets inside its own container, so adding them all up
    // gives window twips.
    for (Control* p = parent_; p; p = p->parent_) {
        r.left += p->bounds_.left;
        r.top += p->bounds_.top;
    }
    return r;
}

bool Control::shown() const {
    for (const Control* c = this; c; c = c->parent_)
        if (!c->visible_) return false;
    return true;
}

bool Control::active() const {
    for (const Control* c = this; c; c = c->parent_)
        if (!c->enabled_) return false;
    // Hidden controls are never active, whatever their enabled flags.
    return shown();
}

void Control::changed(const Rect& before) {
    // Only what shows through the containers needs drawing again: a reel strip is far taller
    // than its window.
    Rect visible = absoluteBounds();
    Rect was = before;
    for (const Control* p = parent_; p; p = p->parent_) {
        Rect clip = p->absoluteBounds();
        visible = visible.intersect(clip);
        was = was.intersect(clip);
    }
    // Both areas are invalidated, so the place left behind and the new place are drawn again; an
    // area clipped away entirely is empty.
    window_.invalidate(was);
    window_.invalidate(visible);
}

void Control::move(int left, int top) {
    // An unchanged place neither redraws nor traces.
    if (left == bounds_.left && top == bounds_.top) return;
    moveQuietly(left, top);
    if (auto& t = window_.ui().trace(); t.active() && !chrome_)
        t.event("move").str("control", id()).num("left", left).num("top", top);
}

void Control::moveQuietly(int left, int top) {
    if (left == bounds_.left && top == bounds_.top) return;
    Rect before = absoluteBounds();
    bounds_.left = left;
    bounds_.top = top;
    changed(before);
}

void Control::resize(int width, int height) {
    if (width == bounds_.width && height == bounds_.height) return;
    Rect before = absoluteBounds();
    // A negative size is kept as 0.
    bounds_.width = std::max(0, width);
    bounds_.height = std::max(0, height);
    changed(before);
}

void Control::setBounds(Rect r) {
    // No check for equal bounds: the area is always invalidated.
    Rect before = absoluteBounds();
    bounds_ = r;
    changed(before);
}

void Control::setLine(int x1, int y1, int x2, int y2) {
    if (x1 == x1_ && y1 == y1_ && x2 == x2_ && y2 == y2_) return;
    Rect before = absoluteBounds();
    x1_ = x1, y1_ = y1, x2_ = x2, y2_ = y2;
    changed(before);
}

void Control::setBorderWidth(int px) {
    Rect before = absoluteBounds();
    // The width stays at least 1 pixel.
    borderWidth_ = std::max(1, px);
    changed(before);
}

void Control::setVisible(bool v) {
    if (v == visible_) return;
    visible_ = v;
    changed(absoluteBounds());
    if (auto& t = window_.ui().trace(); t.active() && !chrome_)
        t.event("visible").str("control", id()).flag("value", v);
}

void Control::setEnabled(bool e) {
    if (e == enabled_) return;
    enabled_ = e;
    changed(absoluteBounds());
    if (auto& t = window_.ui().trace(); t.active() && !chrome_)
        t.event("enabled").str("control", id()).flag("value", e);
}

void Control::setCaption(std::string text) {
    if (text == caption_) return;
    caption_ = std::move(text);
    // These bounds already have the new caption but not the new size, so the area a shrinking
    // auto-size label leaves is redrawn.
    Rect before = absoluteBounds();
    refitText();
    changed(before);
    if (auto& t = window_.ui().trace(); t.active() && !chrome_)
        t.event("caption").str("control", id()).str("text", caption_);
}

void Control::refitText() {
    if (!autoSize_ || kind_ != ControlKind::Label) return;
    Size s = window_.ui().measureText(font_, caption_);
    bounds_.width = s.width;
    bounds_.height = s.height;
}

void Control::setPicture(PictureRef p) {
    if (p == picture_) return;
    picture_ = std::move(p);
    changed(absoluteBounds());
    if (!window_.ui().trace().active()) return;
    auto ev = window_.ui().trace().event("picture");
    ev.str("control", id());
    // An index above 0 means an entry of a picture list, else a picture by name.
    if (picture_.index > 0) {
        ev.str("list", picture_.name).num("index", picture_.index);
        if (picture_.overlay > 0) ev.num("overlay", picture_.overlay);
    } else
        ev.str("name", picture_.name);
}

void Control::setForeColour(Colour c) {
    if (c == fore_) return;
    fore_ = c;
    changed(absoluteBounds());
}

void Control::setBackColour(Colour c) {
    if (c == back_) return;
    back_ = c;
    changed(absoluteBounds());
}

void Control::setTransparent(bool t) {
    transparent_ = t;
    changed(absoluteBounds());
}

void Control::setFont(Font f) {
    Rect before = absoluteBounds();
    font_ = std::move(f);
    refitText();
    changed(before);
}

void Control::setAlignment(Align a) {
    align_ = a;
    changed(absoluteBounds());
}

void Control::setAutoSize(bool a) {
    Rect before = absoluteBounds();
    autoSize_ = a;
    refitText();
    changed(before);
}

void Control::setValue(bool v) {
    if (kind_ != ControlKind::OptionButton) {
        // Other kinds only store the value, with no redraw.
        value_ = v;
        return;
    }
    bool was = value_;
    // Only choosing clears the others, and without running their handlers; unchoosing one can
    // leave the group with none chosen.
    if (v) {
        // The others of the same container lose the choice.
        for (Control* c : window_.controls())
            if (c != this && c->kind_ == ControlKind::OptionButton && c->parent_ == parent_ &&
                c->value_) {
                c->value_ = false;
                c->changed(c->absoluteBounds());
            }
    }
    value_ = v;
    changed(absoluteBounds());
    // The handler runs only when the button goes from unchosen to chosen.
    if (v && !was && onClick) onClick();
}

void Control::click() {
    Window::HandlerScope running(window_);
    // An unchosen option button is chosen through setValue, which clears the others and runs
    // onClick; a chosen one runs onClick directly.
    if (kind_ == ControlKind::OptionButton && !value_) {
        setValue(true);  // runs the handler
        return;
    }
    if (onClick) onClick();
}

namespace {
std::size_t utf8Length(const std::string& s) {
    // Counts every byte that is not a continuation byte: the characters of well-formed UTF-8.
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}
}  // namespace

void Control::typeText(const std::string& utf8) {
    if (kind_ != ControlKind::TextBox || locked_) return;
    // Line breaks and other control characters cannot be typed into a one-line box.
    for (unsigned char c : utf8)
        if (c < 0x20 || c == 0x7f) return;
    // A limit of 0 means none. Text that would pass the limit is refused whole: with 5 allowed and
    // "abcd" typed, "ef" would make 6 and is refused.
    if (maxLength_ > 0 &&
        utf8Length(caption_) + utf8Length(utf8) > static_cast<std::size_t>(maxLength_))
        return;
    setCaption(caption_ + utf8);
    if (onChange) onChange();
}

void Control::typeBackspace() {
    if (kind_ != ControlKind::TextBox || locked_ || caption_.empty()) return;
    std::string t = caption_;
    std::size_t i = t.size();
    while (i > 0 && (static_cast<unsigned char>(t[i - 1]) & 0xC0) == 0x80) --i;
    t.erase(i > 0 ? i - 1 : 0);
    setCaption(t);
    if (onChange) onChange();
}

}  // namespace tornel::toolkit
