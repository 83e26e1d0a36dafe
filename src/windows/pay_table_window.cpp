// The pay table window `tornelpays`.
#include "windows/pay_table_window.h"

#include <cstdio>
#include <stdexcept>

#include "engine/return_figures.h"
#include "windows/placement.h"

namespace tornel::windows {

namespace {
constexpr int kPictureHeight = 8250;
// Below the picture, the machine's return at the player's bet.
constexpr int kReturnHeight = 600;
constexpr int kWidth = 7470, kHeight = kPictureHeight + kReturnHeight;
constexpr toolkit::Rect kClose{6120, 1680, 1155, 645};
constexpr toolkit::Rect kReturn{120, kPictureHeight + 30, kWidth - 240, kReturnHeight - 60};

struct PayoutName {
    int level;
    const char* name;
};
constexpr PayoutName kPayoutNames[] = {{5, "Realistic"}, {3, "Loose"}, {2, "Dream Machine !!"}};

}  // namespace

std::string returntext(int lines, int coins, int machinepay) {
    const int level = machinepay < 1 ? 5 : machinepay;
    const char* name = nullptr;
    for (const auto& p : kPayoutNames)
        if (p.level == level) name = p.name;
    for (const engine::Figures& f : engine::kReturnFigures) {
        if (f.lines != lines || f.payout != level || !name) continue;
        // The jackpots are worth the same a spin whatever the coins bet, many times a small
        // bet: as a share of the bet they would read as a return of thousands of per cent, so
        // they are stated as money a spin.
        const engine::Bet bet{lines, coins};
        const double jackpotcents = engine::jackpotReturn(f, bet) * bet.total();
        char text[200];
        std::snprintf(text, sizeof text,
                      "Return at %d line%s, %s: %.2f %% of the bet without the jackpots;\n"
                      "the jackpots add about $%.2f a spin on average at %d coin%s a line",
                      lines, lines == 1 ? "" : "s", name, 100 * f.returnWithoutJackpots,
                      jackpotcents / 100, coins, coins == 1 ? "" : "s");
        return text;
    }
    return "";
}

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
    toolkit::Control& figures = w.add(toolkit::ControlKind::Label, "lblreturn");
    figures.setBounds(kReturn);
    figures.setCaption(returntext(c_.s.bet.linesplayed, c_.s.bet.coinsperline, c_.s.machinepay));
    w.onCloseRequest = [this] { unloadpays(); };
    c_.ui.showWindow(w);
    centreongame(c_.ui, c_.w.tornel, w);
}

void PayTableWindow::unloadpays() {
    if (!w_) return;
    c_.w.tornel.setEnabled(true);
    toolkit::Window& w = *w_;
    w_ = nullptr;
    c_.ui.closeWindow(w);
}

}  // namespace tornel::windows
