/*
 * Keeps a window's controls, their lookup by name and index, their drawing order, hit testing, the
 * regions to redraw and a change counter. Each added control is owned in `owned_` and linked into
 * its parent's `children_` or `top_level_`. From those lists `order_` is rebuilt and hit tests
 * walk, with later entries on top. Every visible change bumps `generation_`, and `invalidate`
 * gathers the dirty regions that `takeDirty` hands to the renderer. `HandlerScope` counts the
 * window's running handlers and asks the `Ui` to destroy a window closed meanwhile once the count
 * drops to zero.
 */
#include "toolkit/window.h"

#include <stdexcept>

#include "toolkit/ui.h"

namespace tornel::toolkit {

Window::Window(Ui& ui, std::string name, int clientWidth, int clientHeight)
    : ui_(ui), name_(std::move(name)), width_(clientWidth), height_(clientHeight) {
    // A new window starts with its whole client area dirty, so the first draw covers all of it.
    invalidateAll();
}

void Window::setCaption(std::string text) {
    // An unchanged caption returns early: no generation bump and no trace event.
    if (text == caption_) return;
    caption_ = std::move(text);
    ++generation_;
    ui_.trace().event("caption").str("control", name_).str("text", caption_);
}

void Window::move(int left, int top) {
    left_ = left;
    top_ = top;
    ++generation_;
}

void Window::resizeClient(int width, int height) {
    width_ = width;
    height_ = height;
    invalidateAll();
}

void Window::setEnabled(bool e) {
    if (e == enabled_) return;
    enabled_ = e;
    ui_.trace().event("enabled").str("control", name_).flag("value", e);
    // Only disabling tells the `Ui`, which drops a held press, the hovered control and its tip on
    // this window. Enabling needs nothing undone.
    if (!e) ui_.windowDisabled(*this);
}

void Window::setBackColour(Colour c) {
    back_ = c;
    invalidateAll();
}

void Window::setPicture(PictureRef p) {
    picture_ = std::move(p);
    invalidateAll();
}

Control& Window::add(ControlKind kind, const std::string& name, int index, Control* parent) {
    owned_.push_back(std::make_unique<Control>(*this, parent, kind, name, index));
    Control* c = owned_.back().get();
    if (parent)
        parent->children_.push_back(c);
    else
        top_level_.push_back(c);
    // The map keeps the latest control for a name and index pair.
    byName_[{name, index}] = c;
    // Drawing order: each container just before its children, in z-order.
    order_.clear();
    auto walk = [this](auto& self, const std::vector<Control*>& list) -> void {
        for (Control* x : list) {
            order_.push_back(x);
            self(self, x->children_);
        }
    };
    walk(walk, top_level_);
    return *c;
}

Control& Window::addElement(ControlKind kind, const std::string& name, int index, Control* parent) {
    Control& c = add(kind, name, index, parent);
    c.element_ = true;
    return c;
}

Control* Window::find(const std::string& name, int index) const {
    auto it = byName_.find({name, index});
    return it == byName_.end() ? nullptr : it->second;
}

Control& Window::operator()(const std::string& name, int index) const {
    Control* c = find(name, index);
    if (!c)
        throw std::logic_error("no control " + name + "(" + std::to_string(index) + ") on " +
                               name_);
    return *c;
}

Control* Window::hitTestIn(const std::vector<Control*>& list, int x, int y) const {
    // Walks back to front because later controls lie on top: of two overlapping buttons, the one
    // added later gets the click.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        Control* c = *it;
        // Lines and chrome never take the mouse. A hidden control is skipped together with all its
        // children.
        if (!c->visible_ || c->kind_ == ControlKind::Line || c->chrome_) continue;
        if (!c->absoluteBounds().contains(x, y)) continue;
        // A disabled control or container takes the click away from what lies below it.
        if (!c->enabled_) return nullptr;
        // Children are tried first, so the innermost control under the point wins over its
        // container.
        if (Control* inner = hitTestIn(c->children_, x, y)) return inner;
        return c;
    }
    return nullptr;
}

Control* Window::hitTest(int x, int y) const {
    return hitTestIn(top_level_, x, y);
}

void Window::invalidate(const Rect& r) {
    // The generation is bumped even when the clipped region is empty.
    Rect clipped = r.intersect({0, 0, width_, height_});
    ++generation_;
    if (clipped.empty()) return;
    // Merge with an overlapping region to keep the list short.
    for (Rect& d : dirty_)
        if (d.intersects(clipped)) {
            d = d.unite(clipped);
            return;
        }
    dirty_.push_back(clipped);
    // Past 32 regions, the list collapses into one rectangle covering the whole client area.
    if (dirty_.size() > 32) invalidateAll();
}

void Window::invalidateAll() {
    dirty_.assign(1, Rect{0, 0, width_, height_});
    ++generation_;
}

std::vector<Rect> Window::takeDirty() {
    std::vector<Rect> out;
    // The swap leaves `dirty_` empty, so `dirty()` is false until the next invalidation.
    out.swap(dirty_);
    return out;
}

Window::HandlerScope::HandlerScope(Window& w) : w_(w) {
    ++w_.running_;
}

Window::HandlerScope::~HandlerScope() {
    // Nested scopes delay destruction until the outermost one ends, and only a window closed while
    // a handler ran is destroyed here.
    if (--w_.running_ == 0 && w_.closing_) w_.ui_.destroyClosed(w_);
}

}  // namespace tornel::toolkit
