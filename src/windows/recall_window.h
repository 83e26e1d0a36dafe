// The recall window `tornelrecall`: the player's last rounds, newest first, one at a time: the
// reels as they stopped, drawn small with the lines that paid, and the money in words. The H
// key opens it between rounds; the arrow keys page; Esc closes it. Created when shown and
// destroyed when closed (holds the open window's handles and the page shown).
#pragma once

#include <string>
#include <vector>

#include "engine/recall.h"
#include "machine/machine.h"

namespace tornel::windows {

// The words of a round for the recall window: the heading, the money beside the reels, and
// what each part of the round paid.
struct RecallWords {
    std::string heading, money, detail;
};
RecallWords recallwords(const engine::RecallRound& r, int page, int pages);

class RecallWindow {
public:
    explicit RecallWindow(machine::Machine& m);
    RecallWindow(const RecallWindow&) = delete;
    RecallWindow& operator=(const RecallWindow&) = delete;

    bool isopen() const { return w_ != nullptr; }
    toolkit::Window& window() const;
    // Whether the H key may open it now: between rounds, with the reels in view and nothing
    // else open.
    bool canopen() const;
    // Disables the main window and shows the newest round over it.
    void show();
    // Older (Left) and newer (Right) rounds; nothing past either end.
    void older();
    void newer();
    // Esc, CLOSE or the close box: the main window takes input again.
    void unloadrecall();
    int page() const { return page_; }

private:
    void showpage();
    machine::Machine& m_;
    machine::Context& c_;
    toolkit::Window* w_ = nullptr;
    std::vector<engine::RecallRound> rounds_;  // oldest first, as read when opened
    int page_ = 0;                             // 0 is the newest
};

}  // namespace tornel::windows
