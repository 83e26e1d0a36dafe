// The pay table window `tornelpays`.
#include "windows/pay_table_window.h"

#include <stdexcept>

#include "windows/placement.h"

namespace tornel::windows {

namespace {
constexpr int kWidth = 7470, kHeight = 8250;
constexpr toolkit::Rect kClose{6120, 1680, 1155, 645};
}  // namespace

toolkit::Window& PayTableWindow::window() const {
    if (!w_) throw std::logic_error("the pay table window is not open");
    return *w_;
}

void PayTableWindow::show() {
    if (w_) return;
    c_.w.pannomoney->setVisible(false);
    c_.w.tornel.setEnabled(false);
    toolkit::Window& w = c_.ui.createWindow("tornelpays", kWidth, kHeight);
    w_ = &w;
    w.setCaption("TORNELSLOTS  PAYTABLE");
    w.move(-60, 1545);
    w.setPicture({"tornelpays", 0});
    w.setFont(toolkit::Font{"Arial", 9.75, true, false});
    toolkit::Control& close = w.add(toolkit::ControlKind::CommandButton, "btnunloadpays");
    close.setBounds(kClose);
    close.setCaption("CLOSE");
    close.onClick = [this] { unloadpays(); };
    w.onCloseRequest = [this] { unloadpays(); };
    c_.ui.showWindow(w);
    centreonscreen(c_.ui, w);
}

void PayTableWindow::unloadpays() {
    if (!w_) return;
    c_.w.tornel.setEnabled(true);
    toolkit::Window& w = *w_;
    w_ = nullptr;
    c_.ui.closeWindow(w);
}

}  // namespace tornel::windows
