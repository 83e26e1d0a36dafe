#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/font.h"
#include "toolkit/geometry.h"
#include "toolkit/picture.h"

namespace tornel::toolkit {

class Window;

enum class ControlKind {
    Image,          // a picture that can be clicked
    PictureBox,     // a picture and a container
    Label,          // text
    Line,           // a line shape between two points
    Frame,          // a captioned border and a container
    CommandButton,  // a push button with a caption or a picture face
    OptionButton,   // one of a group of choices within its container
    TextBox,        // text the player can type (a locked one only shows its text)
};

enum class Align { Left, Center, Right };

struct MouseArgs {
    int button = 1;  // 1 left, 2 right, 4 middle
    int x = 0;       // twips from the control's top-left corner
    int y = 0;
};

// One control of a window, held as plain data. Every change goes through a setter, so the window
// learns what to redraw and the trace learns what the player sees.
class Control {
public:
    Control(Window& window, Control* parent, ControlKind kind, std::string name, int index);
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // Identity: the game's name, with the array index in brackets for control arrays.
    const std::string& name() const { return name_; }
    int index() const { return index_; }
    std::string id() const;
    ControlKind kind() const { return kind_; }
    Window& window() const { return window_; }
    Control* parent() const { return parent_; }
    const std::vector<Control*>& children() const { return children_; }

    // Place and size in twips inside the container (the window or a parent control).
    int left() const { return bounds_.left; }
    int top() const { return bounds_.top; }
    int width() const { return bounds_.width; }
    int height() const { return bounds_.height; }
    Rect bounds() const { return bounds_; }
    void move(int left, int top);
    void resize(int width, int height);
    void setBounds(Rect r);
    // Moves without tracing: the reel animation moves strips hundreds of times a spin and traces
    // their resting places once instead.
    void moveQuietly(int left, int top);
    // Bounds in window twips, whatever the nesting.
    Rect absoluteBounds() const;

    // Line shapes: end points in twips of the container, width in pixels.
    void setLine(int x1, int y1, int x2, int y2);
    int x1() const { return x1_; }
    int y1() const { return y1_; }
    int x2() const { return x2_; }
    int y2() const { return y2_; }
    int borderWidth() const { return borderWidth_; }
    void setBorderWidth(int px);

    bool visible() const { return visible_; }
    void setVisible(bool v);
    bool enabled() const { return enabled_; }
    void setEnabled(bool e);
    // Visible and enabled together with every container above it.
    bool shown() const;
    bool active() const;

    const std::string& caption() const { return caption_; }
    void setCaption(std::string text);
    const PictureRef& picture() const { return picture_; }
    void setPicture(PictureRef p);

    Colour foreColour() const { return fore_; }
    void setForeColour(Colour c);
    Colour backColour() const { return back_; }
    void setBackColour(Colour c);
    bool transparent() const { return transparent_; }
    void setTransparent(bool t);
    const Font& font() const { return font_; }
    void setFont(Font f);
    Align alignment() const { return align_; }
    void setAlignment(Align a);
    // An auto-size label takes the size of its text.
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool a);
    const std::string& tooltip() const { return tooltip_; }
    void setTooltip(std::string t) { tooltip_ = std::move(t); }
    // Captions of panels and labels that wrap at word boundaries to the control's width.
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool on) { wordWrap_ = on; }
    // Text boxes that keep their text: no typing, and a click leaves the focus where it was.
    bool locked() const { return locked_; }
    void setLocked(bool on) { locked_ = on; }
    int maxLength() const { return maxLength_; }
    void setMaxLength(int n) { maxLength_ = n; }
    // Labels with a sunken single border, as the statistics lines of the options window.
    bool bordered() const { return bordered_; }
    void setBordered(bool on);

    // Option buttons: the chosen one of its container. Choosing one clears the others and runs
    // its click handler, as a player's click does.
    bool value() const { return value_; }
    void setValue(bool v);

    // Toolkit chrome (the tooltip): never under the mouse, never traced.
    bool chrome() const { return chrome_; }
    void setChrome(bool on) { chrome_ = on; }

    // A control whose press asks to close its window (an exit door): honoured at once, even
    // during a blocking pause, as the window's close box is.
    bool closesWindow() const { return closesWindow_; }
    void setClosesWindow(bool on) { closesWindow_ = on; }

    // Runs the click handler at once, enabled or not, shown or not: pressing a command from code.
    void click();

    std::function<void()> onClick;
    std::function<void(const MouseArgs&)> onMouseDown;
    std::function<void(const MouseArgs&)> onMouseUp;
    std::function<void(const MouseArgs&)> onMouseMove;
    // Key presses while the control has the focus; setting the key to 0 swallows it.
    std::function<void(int& key)> onKeyPress;
    std::function<void()> onChange;  // text boxes: the text changed by typing

    // Typing into a text box: the printable text the player typed, or backspace.
    void typeText(const std::string& utf8);
    void typeBackspace();

private:
    friend class Window;
    void changed(const Rect& before);
    void refitText();

    Window& window_;
    Control* parent_;
    ControlKind kind_;
    std::string name_;
    int index_;
    std::vector<Control*> children_;

    Rect bounds_;
    int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    int borderWidth_ = 1;
    bool visible_ = true;
    bool enabled_ = true;
    std::string caption_;
    PictureRef picture_;
    Colour fore_{0, 0, 0};
    Colour back_{255, 255, 255};
    bool transparent_ = false;
    Font font_;
    Align align_ = Align::Left;
    bool autoSize_ = false;
    std::string tooltip_;
    int maxLength_ = 0;
    bool wordWrap_ = false;
    bool chrome_ = false;
    bool closesWindow_ = false;
    bool value_ = false;
    bool bordered_ = false;
    bool locked_ = false;
    bool element_ = false;  // one of a control array, whatever its index
};

}  // namespace tornel::toolkit
