// The pay table window `tornelpays`: one picture of the pay table and a CLOSE button. Created
// when shown and destroyed when closed (holds the open window's handles).
#pragma once

#include "machine/machine.h"

namespace tornel::windows {

class PayTableWindow {
public:
    explicit PayTableWindow(machine::Machine& m) : c_(m.c) {}
    PayTableWindow(const PayTableWindow&) = delete;
    PayTableWindow& operator=(const PayTableWindow&) = delete;

    bool isopen() const { return w_ != nullptr; }
    toolkit::Window& window() const;
    // Disables the main window and shows the pay table over it.
    void show();
    // CLOSE or the close box: the main window takes input again.
    void unloadpays();

private:
    machine::Context& c_;
    toolkit::Window* w_ = nullptr;
};

}  // namespace tornel::windows
