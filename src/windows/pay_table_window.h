// The pay table window `tornelpays`: one picture of the pay table and a CLOSE button. Created
// when shown and destroyed when closed (holds the open window's handles).
#pragma once

#include <string>

#include "machine/machine.h"

namespace tornel::windows {

// The line under the pay table: the machine's exact return at these lines and payout level,
// without the jackpots and with their expected share at these coins a line. Empty for a payout
// level the game does not offer.
std::string returntext(int lines, int coins, int machinepay);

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
