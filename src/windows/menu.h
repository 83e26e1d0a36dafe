// The menu panel's four picture buttons (about, pay table, payline viewer, exit) and the options
// button of the main window: what each does (handles to the main window's controls).
#pragma once

#include "machine/machine.h"

namespace tornel::windows {

class AboutWindow;
class OptionsWindow;
class PayTableWindow;

class Menu {
public:
    Menu(machine::Machine& m, AboutWindow& aboutWindow, PayTableWindow& pays,
         OptionsWindow& options);

    void aboutclick();
    void mnuviewpaytableclick();
    void viewpaylinesclick();
    void xitclick();
    void btnoptionsmousedown();

    machine::Ctl about, mnuviewpaytable, viewpaylines, xit;

private:
    machine::Machine& m_;
    machine::Context& c_;
    AboutWindow& about_;
    PayTableWindow& pays_;
    OptionsWindow& options_;
};

}  // namespace tornel::windows
