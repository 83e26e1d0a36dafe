// The about window `abouttornel`: the game's icon, name and version, and a link to its web page.
// Created when shown and destroyed when closed (holds the open window's handles).
#pragma once

#include "machine/machine.h"

namespace tornel::windows {

// The product web page the about window opens.
inline constexpr const char* kProductPage = "https://tornelslots.github.io/";

class AboutWindow {
public:
    explicit AboutWindow(machine::Machine& m) : c_(m.c) {}
    AboutWindow(const AboutWindow&) = delete;
    AboutWindow& operator=(const AboutWindow&) = delete;

    bool isopen() const { return w_ != nullptr; }
    toolkit::Window& window() const;
    // Disables the main window and shows the about box over it.
    void show();
    // OK, Enter, Esc or the close box: the main window takes input again.
    void cmdOK();
    void cmdtornel();

private:
    machine::Context& c_;
    toolkit::Window* w_ = nullptr;
};

}  // namespace tornel::windows
