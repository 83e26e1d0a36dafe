// The side windows of the game, above the machine: the options window, the pay table, the about
// box, the recall of the last rounds, and the menu and options buttons of the main window that
// open them (the H key opens the recall). Built once after the
// machine, before its start-up.
#pragma once

#include "machine/machine.h"
#include "windows/about_window.h"
#include "windows/menu.h"
#include "windows/options_window.h"
#include "windows/pay_table_window.h"
#include "windows/recall_window.h"

namespace tornel::windows {

struct SideWindows {
    explicit SideWindows(machine::Machine& m)
        : options(m), pays(m), about(m), menu(m, about, pays, options), recall(m) {}
    SideWindows(const SideWindows&) = delete;
    SideWindows& operator=(const SideWindows&) = delete;

    OptionsWindow options;
    PayTableWindow pays;
    AboutWindow about;
    Menu menu;
    RecallWindow recall;
};

}  // namespace tornel::windows
