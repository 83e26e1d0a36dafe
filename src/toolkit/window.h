#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/control.h"
#include "toolkit/font.h"
#include "toolkit/geometry.h"
#include "toolkit/picture.h"

namespace tornel::toolkit {

class Ui;

// A top-level window of the game and its controls. Controls later in the list lie on top.
class Window {
public:
    Window(Ui& ui, std::string name, int clientWidth, int clientHeight);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    Ui& ui() const { return ui_; }
    const std::string& name() const { return name_; }

    const std::string& caption() const { return caption_; }
    void setCaption(std::string text);
    // Place on the screen, in twips; size of the client area, in twips.
    int left() const { return left_; }
    int top() const { return top_; }
    void move(int left, int top);
    int clientWidth() const { return width_; }
    int clientHeight() const { return height_; }
    void resizeClient(int width, int height);

    bool visible() const { return visible_; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool e);
    bool keyPreview() const { return keyPreview_; }
    void setKeyPreview(bool on) { keyPreview_ = on; }
    bool modal() const { return modal_; }
    void setModal(bool m) { modal_ = m; }

    Colour backColour() const { return back_; }
    void setBackColour(Colour c);
    const PictureRef& picture() const { return picture_; }
    void setPicture(PictureRef p);
    const Font& font() const { return font_; }
    void setFont(Font f) { font_ = std::move(f); }
    const std::string& icon() const { return icon_; }
    void setIcon(std::string name) { icon_ = std::move(name); }
    // The window that opened this one, by name (empty for the first window): the desktop keeps
    // this one above it, and the keyboard and the front go back to it when this one goes.
    const std::string& owner() const { return owner_; }
    void setOwner(std::string name) { owner_ = std::move(name); }

    // Adds a control on top of its container; index > 0 makes it element `index` of an array.
    Control& add(ControlKind kind, const std::string& name, int index = 0,
                 Control* parent = nullptr);
    // Adds element `index` of a control array that counts from 0, as `setspeed(0)`.
    Control& addElement(ControlKind kind, const std::string& name, int index,
                        Control* parent = nullptr);
    Control* find(const std::string& name, int index = 0) const;
    // The control by name; a missing control is a fault of the program, not of the player.
    Control& operator()(const std::string& name, int index = 0) const;
    // Every control in drawing order (containers before their children).
    const std::vector<Control*>& controls() const { return order_; }
    // Top-level controls in z-order.
    const std::vector<Control*>& topLevel() const { return top_level_; }
    // The control under a point in window twips that takes the mouse: shown and enabled.
    Control* hitTest(int x, int y) const;

    Control* focus() const { return focus_; }
    void setFocus(Control* c) { focus_ = c; }

    // Marks a handler of this window as running. A window closed meanwhile leaves the screen
    // at once but is destroyed only when its last running handler returns, so a handler may
    // close its own window and go on through pauses.
    class HandlerScope {
    public:
        explicit HandlerScope(Window& w);
        ~HandlerScope();
        HandlerScope(const HandlerScope&) = delete;
        HandlerScope& operator=(const HandlerScope&) = delete;

    private:
        Window& w_;
    };
    bool closing() const { return closing_; }

    // Key preview handler; setting the key to 0 swallows it.
    std::function<void(int& key)> onKeyPress;
    std::function<void(const MouseArgs&)> onMouseMove;
    std::function<void(const MouseArgs&)> onMouseDown;
    // The close request (close box, window manager). The handler decides what to do.
    std::function<void()> onCloseRequest;

    // Regions that changed since the renderer last took them, in window twips.
    void invalidate(const Rect& r);
    void invalidateAll();
    bool dirty() const { return !dirty_.empty(); }
    std::vector<Rect> takeDirty();
    // Counts every change, so a renderer can tell a window it has not drawn yet.
    unsigned long generation() const { return generation_; }

private:
    friend class Ui;
    friend class Control;
    void setVisibleFlag(bool v) { visible_ = v; }
    Control* hitTestIn(const std::vector<Control*>& list, int x, int y) const;

    Ui& ui_;
    int running_ = 0;       // handlers of this window under way
    bool closing_ = false;  // closed while a handler ran; destroyed when the last one returns
    std::string name_;
    std::string caption_;
    int left_ = 0, top_ = 0, width_, height_;
    bool visible_ = false;
    bool enabled_ = true;
    bool keyPreview_ = false;
    bool modal_ = false;
    Colour back_{255, 255, 255};
    PictureRef picture_;
    Font font_;
    std::string icon_;
    std::string owner_;
    std::vector<std::unique_ptr<Control>> owned_;
    std::vector<Control*> order_;
    std::vector<Control*> top_level_;
    std::map<std::pair<std::string, int>, Control*> byName_;
    Control* focus_ = nullptr;
    std::vector<Rect> dirty_;
    unsigned long generation_ = 0;
};

}  // namespace tornel::toolkit
