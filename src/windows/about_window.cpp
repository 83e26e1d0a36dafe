// The about window `abouttornel`.
#include "windows/about_window.h"

#include <stdexcept>

#include "windows/execute_link.h"
#include "windows/placement.h"

namespace tornel::windows {

using toolkit::ControlKind;

namespace {
constexpr int kWidth = 5730, kHeight = 1845;
constexpr toolkit::Colour kFace{240, 240, 240};
constexpr toolkit::Colour kBlue{0, 0, 255};
}  // namespace

toolkit::Window& AboutWindow::window() const {
    // Throws rather than returning null, so callers check `isopen()` first.
    if (!w_) throw std::logic_error("the about window is not open");
    return *w_;
}

void AboutWindow::show() {
    // A second `show` while the box is open leaves the existing window as it is.
    if (w_) return;
    // The main window stops taking input while the box is up; `cmdOK` enables it again.
    c_.w.tornel.setEnabled(false);
    toolkit::Window& w = c_.ui.createWindow("abouttornel", kWidth, kHeight);
    w_ = &w;
    w.setCaption("About tornelslots");
    w.move(2340, 1935);
    w.setBackColour(kFace);
    w.setFont(toolkit::Font{"Arial", 8.25, false, false});
    // Enter and Esc press OK, whatever has the focus.
    w.setKeyPreview(true);
    w.onKeyPress = [this](int& key) {
        // 13 is Enter and 27 is Esc. Zeroing the key swallows it, so the focused control never
        // sees it.
        if (key != 13 && key != 27) return;
        key = 0;
        cmdOK();
    };
    w.onCloseRequest = [this] { cmdOK(); };

    auto& icon = w.add(ControlKind::Image, "picIcon");
    icon.setBounds({60, 120, 480, 480});
    icon.setPicture({"picIcon", 0});
    auto& title = w.add(ControlKind::Label, "lblTitle");
    title.setBounds({840, 120, 2982, 825});
    title.setBackColour(kFace);
    title.setFont(toolkit::Font{"Arial", 12, true, false});
    title.setCaption("Tornelslots\nVersion " TORNEL_VERSION);
    // The title stays hidden until the window has been shown.
    title.setVisible(false);
    auto& ok = w.add(ControlKind::CommandButton, "cmdOK");
    ok.setBounds({4080, 360, 1260, 345});
    ok.setCaption("OK");
    ok.setBorderWidth(2);  // the default button
    ok.onClick = [this] { cmdOK(); };
    auto& see = w.add(ControlKind::Label, "Label2");
    see.setBounds({180, 960, 2175, 375});
    see.setBackColour(kFace);
    see.setForeColour(kBlue);
    see.setFont(toolkit::Font{"Arial", 12, true, false});
    see.setCaption("See More Slots At :-");
    auto& link = w.add(ControlKind::CommandButton, "cmdtornel");
    link.setBounds({2400, 960, 2715, 333});
    link.setCaption("Tornel-Slots");
    link.onClick = [this] { cmdtornel(); };

    c_.ui.showWindow(w);
    title.setVisible(true);
    // Resizing to the same size still marks the whole client area dirty after the title appears.
    w.resizeClient(kWidth, kHeight);
    // Centred on the main window only after showing, once the window exists on screen.
    centreongame(c_.ui, c_.w.tornel, w);
}

void AboutWindow::cmdOK() {
    if (!w_) return;
    toolkit::Window& w = *w_;
    // `w_` is cleared before closing, so a close request or key that reaches `cmdOK` during the
    // close finds it null and returns.
    w_ = nullptr;
    c_.ui.closeWindow(w);
    c_.w.tornel.setEnabled(true);
}

void AboutWindow::cmdtornel() {
    ExecuteLink(c_.ui, kProductPage);
}

}  // namespace tornel::windows
