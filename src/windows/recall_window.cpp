// The recall window `tornelrecall`.
#include "windows/recall_window.h"

#include <ctime>
#include <stdexcept>

#include "engine/symbols.h"
#include "layout/line_shapes.h"
#include "layout/recall_layout.h"
#include "machine/money.h"
#include "windows/placement.h"

namespace tornel::windows {

namespace {

using engine::RecallRound;
using machine::moneytext;
using toolkit::ControlKind;

constexpr toolkit::Colour kWhite{0xF4, 0xF0, 0xFF};
constexpr toolkit::Colour kGold{0xFF, 0xD9, 0x68};
// Paid lines over the small reels, in pixels.
constexpr int kLineWidth = 3;
// Enough line controls for 25 paid lines drawn with as many segments as any shape may have;
// showpage() stops drawing at this count.
constexpr int kLineControls = 25 * layout::kMaxSegments;

// Formats the seconds as a std::time_t in local day, month, year and time; if the local conversion
// fails the buffer stays empty and so does the returned text.
std::string when(std::int64_t seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    char text[64] = "";
    if (localtime_r(&t, &tm)) std::strftime(text, sizeof text, "%d %b %Y, %H:%M:%S", &tm);
    return text;
}

// Upper-cases only a leading letter from a to z, by its distance of 32 from the capital; any other
// first character comes back unchanged, and so does an empty string.
std::string capital(std::string s) {
    if (!s.empty() && s[0] >= 'a' && s[0] <= 'z') s[0] = static_cast<char>(s[0] - 32);
    return s;
}

// Each paid line becomes one sentence, "Line N: R in a row, " followed by its pay, with three
// spaces between sentences. With no paid line the text says so. A scatter win above zero is added
// after either.
std::string spinwords(const engine::RecallSpin& s) {
    std::string t;
    for (const engine::RecallLine& l : s.paid) {
        if (!t.empty()) t += "   ";
        t += "Line " + std::to_string(l.line) + ": " + std::to_string(l.run) + " in a row, " +
             moneytext(l.pay) + ".";
    }
    if (t.empty()) t = "No line paid.";
    if (s.scatter > 0) t += "   The maps pay " + moneytext(s.scatter) + ".";
    return t;
}

}  // namespace

// The heading counts rounds from the oldest: page 0 is the newest, so with 5 rounds page 0 reads
// "Round 5 of 5" and page 4 reads "Round 1 of 5". The money text stacks the date, the bet, the
// lines and coins in singular or plural, the credits and then how the round ended. The detail text
// starts from the base spin and adds one part for each feature the round had, in a fixed order.
RecallWords recallwords(const RecallRound& r, int page, int pages) {
    RecallWords words;
    words.heading = "Round " + std::to_string(pages - page) + " of " + std::to_string(pages);
    words.money = when(r.time) + "\n\n" + "Bet " + moneytext(r.bet) + "\n" +
                  std::to_string(r.lines) + (r.lines == 1 ? " line" : " lines") + " \u00D7 " +
                  std::to_string(r.coins) + (r.coins == 1 ? " coin" : " coins") + "\n\n" +
                  "Credit before " + moneytext(r.creditBefore) + "\n" + "Won " + moneytext(r.win) +
                  "\n" + "Credit after " + moneytext(r.creditAfter) + "\n\n";
    switch (r.ended) {
        case RecallRound::Ended::played:
            words.money += "Played to its end.";
            break;
        case RecallRound::Ended::settled:
            words.money += "Settled as its end would have, when the game stopped.";
            break;
        case RecallRound::Ended::open:
            words.money += "Under way.";
            break;
    }
    std::string d = spinwords(r.spin);
    if (r.series) {
        d += "\nFree spins:";
        // The first free spin follows a space and the others follow a comma, so three spins read "
        // a, b, c"; a spin whose win is zero or less shows as nothing.
        for (std::size_t i = 0; i < r.freeSpins.size(); ++i) {
            const std::int32_t win = r.freeSpins[i].win;
            d += std::string(i ? ", " : " ") + (win > 0 ? moneytext(win) : "nothing");
        }
        d += ".   Series total " + moneytext(r.seriesTotal) + " (the entering win counts twice).";
    }
    if (r.board) {
        d += "\nMultipliers";
        // Multipliers are indexed by reel from 1 to 5, and a reel whose multiplier is not above
        // zero adds nothing, so the list names only the reels that had one.
        for (int reel = 1; reel <= 5; ++reel)
            if (r.multipliers[reel] > 0) d += " \u00D7" + std::to_string(r.multipliers[reel]);
        d += " on the maps pay " + moneytext(r.multiplyPay) + ".";
    }
    if (r.jackpot)
        d += "\n" + capital(engine::jackpotName(r.kind)) + " jackpot: the ball stopped on tile " +
             std::to_string(r.tile) + " and paid " + moneytext(r.prize) + ".";
    if (!r.gamble.empty()) {
        d += "\nGamble:";
        // Each card drawn is one sentence; won() picks between the "became" wording and the "lost"
        // wording.
        for (const engine::RecallCard& g : r.gamble) {
            d += ' ';
            d += capital(engine::callName(g.call));
            d += " called, ace of ";
            d += engine::cardName(g.card);
            d += " drawn: ";
            d += g.won() ? moneytext(g.before) + " became " + moneytext(g.after) + "."
                         : moneytext(g.before) + " lost.";
        }
    }
    words.detail = d;
    return words;
}

// The main window's previous key handler is moved into the new one and called last, so every key
// except the arrows and an allowed H still reaches it. The handler holds this, so the object must
// stay where it is for as long as the main window takes keys.
RecallWindow::RecallWindow(machine::Machine& m) : m_(m), c_(m.c) {
    // The H key opens the recall between rounds; any other key does what it did. The arrows
    // are for the recall alone.
    auto& tornel = c_.w.tornel;
    tornel.onKeyPress = [this, keypress = std::move(tornel.onKeyPress)](int& key) {
        if (key == toolkit::kKeyLeft || key == toolkit::kKeyRight) {
            key = 0;
            return;
        }
        if ((key == 'h' || key == 'H') && canopen()) {
            key = 0;
            show();
            return;
        }
        if (keypress) keypress(key);
    };
}

// Throws std::logic_error unless the window is open, so a caller only ever gets a handle that
// show() made and unloadrecall() has not yet cleared.
toolkit::Window& RecallWindow::window() const {
    if (!w_) throw std::logic_error("the recall window is not open");
    return *w_;
}

// Every condition must hold: no recall already open, no round, free-spin series or autoplay under
// way, the gamble panel hidden, panfreespin visible, the main window enabled and the program not
// quitting. Because show() disables the main window, the enabled test also refuses a second open.
bool RecallWindow::canopen() const {
    const auto& w = c_.w;
    return !w_ && !c_.round.open() && !m_.freespins.inseries() && !m_.autoplay.running() &&
           !m_.gamble.pandouble->visible() && w.panfreespin->visible() && w.tornel.enabled() &&
           !c_.ui.quitting();
}

// Returns at once when already open. The rounds are read only here, so later changes to the
// history do not reach an open window. The window is built in full and its first page filled by
// showpage() before it is shown and centred over the main window.
void RecallWindow::show() {
    if (w_) return;
    c_.sounds.play(machine::Sound::menuButton);
    rounds_ = c_.history.rounds(m_.record.slotnumber());
    page_ = 0;
    c_.w.pannomoney->setVisible(false);
    c_.w.tornel.setEnabled(false);
    toolkit::Window& w =
        c_.ui.createWindow("tornelrecall", layout::kRecallWidth, layout::kRecallHeight);
    w_ = &w;
    w.setCaption("TORNELSLOTS  GAME RECALL");
    w.setPicture({"tornelrecall", 0});
    w.setFont(toolkit::Font{"Arial", 9, false, false});
    w.setKeyPreview(true);
    // Esc (key 27), Left and Right are consumed by zeroing the key; any other key returns and is
    // left as it was.
    w.onKeyPress = [this](int& key) {
        if (key == 27)
            unloadrecall();
        else if (key == toolkit::kKeyLeft)
            older();
        else if (key == toolkit::kKeyRight)
            newer();
        else
            return;
        key = 0;
    };
    // The close box goes through unloadrecall() as well, so the main window is enabled again on
    // every way out.
    w.onCloseRequest = [this] { unloadrecall(); };

    using namespace layout;
    for (int reel = 1; reel <= 5; ++reel)
        for (int row = 0; row < 3; ++row) {
            // Cells are numbered reel + 5 × row, so the top row is 1 to 5 and the bottom row 11 to
            // 15; showpage() finds them by the same formula.
            auto& cell = w.add(ControlKind::Image, "recallcell", reel + 5 * row);
            cell.setBounds({kRecallReelsLeft + (reel - 1) * kRecallPitch,
                            kRecallReelsTop + row * kRecallCell, kRecallCell, kRecallCell});
        }
    for (int reel = 1; reel <= 5; ++reel) {
        // One ball per reel, hidden at the origin until showpage() moves it onto a map.
        auto& ball = w.add(ControlKind::Image, "recallball", reel);
        ball.setBounds({0, 0, kRecallBall, kRecallBall});
        ball.setVisible(false);
    }
    // All segments are made here and hidden; each page reuses them from number 1 upward.
    for (int k = 1; k <= kLineControls; ++k) {
        auto& seg = w.add(ControlKind::Line, "recallline", k);
        seg.setBorderWidth(kLineWidth);
        seg.setVisible(false);
    }
    // Every label shares transparency, word wrap and font face, and the bold ones are also larger;
    // the calls below do not use the returned pointer.
    auto label = [&](const char* name, toolkit::Rect r, toolkit::Colour colour, bool bold) {
        auto& l = w.add(ControlKind::Label, name);
        l.setBounds(r);
        l.setTransparent(true);
        l.setForeColour(colour);
        l.setWordWrap(true);
        l.setFont(toolkit::Font{"Arial", bold ? 11.25 : 9, bold, false});
        return &l;
    };
    label("lblround", {kRecallSideLeft + 150, kRecallSideTop + 120, kRecallSideWidth - 300, 330},
          kGold, true);
    label("lblmoney",
          {kRecallSideLeft + 150, kRecallSideTop + 480, kRecallSideWidth - 300,
           kRecallSideHeight - 560},
          kWhite, false);
    label("lbldetail",
          {kRecallDetailLeft + 180, kRecallDetailTop + 120, kRecallDetailWidth - 360,
           kRecallDetailHeight - 200},
          kWhite, false);
    // Each button's picture is its place in this table plus one, so btnolder, btnnewer and
    // btnclose take recallbutton 1, 2 and 3; a click calls the stored member through its pointer.
    const struct {
        const char* name;
        int left;
        void (RecallWindow::*press)();
    } buttons[] = {{"btnolder", kRecallOlderLeft, &RecallWindow::older},
                   {"btnnewer", kRecallNewerLeft, &RecallWindow::newer},
                   {"btnclose", kRecallCloseLeft, &RecallWindow::unloadrecall}};
    for (int i = 0; i < 3; ++i) {
        auto& b = w.add(ControlKind::Image, buttons[i].name);
        b.setBounds({buttons[i].left, kRecallButtonTop, kRecallButtonWidth, kRecallButtonHeight});
        b.setPicture({"recallbutton", i + 1});
        b.onClick = [this, press = buttons[i].press] { (this->*press)(); };
    }
    showpage();
    c_.ui.showWindow(w);
    centreongame(c_.ui, c_.w.tornel, w);
}

void RecallWindow::showpage() {
    using namespace engine;
    using namespace layout;
    toolkit::Window& w = *w_;
    const int pages = static_cast<int>(rounds_.size());
    // With no rounds only the cells need hiding. rounds_ is read in show() alone and page_ starts
    // at 0, so an empty list means no page ever made a ball or a line visible.
    if (pages == 0) {
        for (int cell = 1; cell <= 15; ++cell) w("recallcell", cell).setVisible(false);
        w("lblround").setCaption("No rounds yet");
        w("lblmoney")
            .setCaption("Each round this player plays is kept here: the last " +
                        std::to_string(kRecallRounds) + ".");
        w("lbldetail").setCaption("");
        w("btnolder").setEnabled(false);
        w("btnnewer").setEnabled(false);
        return;
    }
    // rounds_ is oldest first while page 0 is the newest, so the index counts back from the end:
    // with 5 rounds page 0 reads index 4 and page 4 reads index 0.
    const RecallRound& r = rounds_[static_cast<std::size_t>(pages - 1 - page_)];
    for (int reel = 1; reel <= 5; ++reel) {
        auto& ball = w("recallball", reel);
        // Each reel's ball is hidden first and shown only where a map with a multiplier stands; if
        // a reel has more than one such map, the lowest one keeps the ball, because each later row
        // moves it again.
        ball.setVisible(false);
        for (int row = 0; row < 3; ++row) {
            const int symbol = recalledSymbol(r.spin, reel, row);
            auto& cell = w("recallcell", reel + 5 * row);
            cell.setPicture({"recallcell", symbol});
            cell.setVisible(true);
            // The board's multiplier stands in the corner of its map.
            const int m = r.board ? r.multipliers[reel] : 0;
            if (m > 0 && symbol == static_cast<int>(Symbol::map)) {
                // Flush with the top-right corner of the cell.
                ball.move(cell.left() + kRecallCell - kRecallBall, cell.top());
                // A multiplier of 10 takes picture 11, a multiplier of 5 takes picture 10 and any
                // other value picture 9.
                ball.setPicture({"recallball", m == 10 ? 11 : m == 5 ? 10 : 9});
                ball.setVisible(true);
            }
        }
    }
    // k runs on across every paid line, so their segments fill the controls one after another. A
    // line number outside kLineShapes makes at() throw std::out_of_range. Drawing stops at
    // kLineControls, and the controls left over are hidden so that the previous page's lines are
    // cleared.
    int k = 1;
    for (const RecallLine& l : r.spin.paid) {
        const LineShape& shape = kLineShapes.at(static_cast<std::size_t>(l.line));
        for (int i = 0; i < shape.count && k <= kLineControls; ++i, ++k) {
            const Segment& s = shape.segments[static_cast<std::size_t>(i)];
            auto& seg = w("recallline", k);
            seg.setLine(recallX(s.x1), recallY(s.y1), recallX(s.x2), recallY(s.y2));
            seg.setForeColour(toolkit::Colour::rgb(shape.colour));
            seg.setVisible(true);
        }
    }
    for (; k <= kLineControls; ++k) w("recallline", k).setVisible(false);
    const RecallWords words = recallwords(r, page_, pages);
    w("lblround").setCaption(words.heading);
    w("lblmoney").setCaption(words.money);
    w("lbldetail").setCaption(words.detail);
    // Older stays enabled while an older round remains: with 5 rounds page 3 enables it and page 4
    // does not.
    w("btnolder").setEnabled(page_ + 1 < pages);
    w("btnnewer").setEnabled(page_ > 0);
}

void RecallWindow::older() {
    if (!w_ || page_ + 1 >= static_cast<int>(rounds_.size())) return;
    ++page_;
    showpage();
}

void RecallWindow::newer() {
    if (!w_ || page_ == 0) return;
    --page_;
    showpage();
}

// The main window is enabled before the close, and w_ is cleared before closeWindow(), so any call
// back into unloadrecall() during the close finds the window shut and returns.
void RecallWindow::unloadrecall() {
    if (!w_) return;
    c_.w.tornel.setEnabled(true);
    toolkit::Window& w = *w_;
    w_ = nullptr;
    c_.ui.closeWindow(w);
}

}  // namespace tornel::windows
