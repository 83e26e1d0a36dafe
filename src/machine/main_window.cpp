/*
 * Creates the main window `tornel` and all of its base controls once, in the constructor, and
 * binds each one to the named handle (`Ctl` or `CtlArray`) that the features use from then on.
 * `buildControls` lays out the reel windows and strips, the cell overlays, the line markers, the
 * flash segments, the top-bar meters and pictures, and the menu and no-money panels. It then hands
 * over to `buildButtonPanel` for the panel below the reels, and `buildFeatureControls` runs last.
 * Each layout table is paired with a handle array by position, so a table row and its handle must
 * stay in the same order. After that, `reel`, `reelfree`, `givebuttonsback` and `showthiswin` work
 * only through those handles.
 */
#include "machine/main_window.h"

#include <array>

#include "engine/cells.h"
#include "layout/layout.h"
#include "machine/money.h"

namespace tornel::machine {

using toolkit::Align;
using toolkit::Colour;
using toolkit::ControlKind;
using toolkit::Font;

namespace {

constexpr Colour kYellow{255, 255, 0};
constexpr Colour kWhite{255, 255, 255};
// The minor meter takes the desktop's colour on some systems; a fixed light blue reads on every
// backdrop of the top bar.
constexpr Colour kLightBlue{190, 220, 255};

// One row per top-bar label, bound by index to the `meters` handle array in `buildControls`.
struct MeterLayout {
    const char* name;
    int left, top, width, height;  // width 0: the label sizes itself to its text
    Colour colour;
    // Size in points of the bold Arial font the label is drawn with.
    double points;
    Align align;
    // Starting visibility only: `Lblcurrentwin` starts hidden until `showthiswin` shows it.
    bool visible;
};

// The meters of the top bar.
constexpr std::array kMeters{
    MeterLayout{"PANELBANK", 2355, 135, 0, 0, kYellow, 12, Align::Left, true},
    MeterLayout{"Lblcredit", 3588, 150, 1095, 330, kWhite, 9.75, Align::Left, true},
    MeterLayout{"LABWIN", 5850, 135, 0, 0, kYellow, 12, Align::Center, true},
    MeterLayout{"lblwin", 6458, 150, 975, 330, kWhite, 9.75, Align::Left, true},
    MeterLayout{"lbllast", 9735, 150, 0, 0, kYellow, 12, Align::Left, true},
    MeterLayout{"Lblcurrentwin", 9975, 150, 0, 0, kYellow, 12, Align::Center, false},
    MeterLayout{"lblgrand", 3075, 500, 1230, 315, kWhite, 12, Align::Left, true},
    MeterLayout{"lblmajor", 6437, 500, 1404, 315, kYellow, 12, Align::Left, true},
    MeterLayout{"lblminor", 9789, 500, 1020, 315, kLightBlue, 12, Align::Left, true},
    // Free spins still to come, over the place of the hidden button panel.
};

// `kind` picks a PictureBox or an Image; rows bind by index to the `pictures` handle array.
struct PictureLayout {
    const char* name;
    ControlKind kind;
    int left, top, width, height;
    bool visible;
    const char* picture;
    const char* tooltip;
};

// `LABTHISWIN` starts hidden at the place of `LABLASTBET`; `showthiswin` swaps the two.
constexpr std::array kPictures{
    PictureLayout{"LABLASTBET", ControlKind::PictureBox, 7482, 130, 1590, 285, true, "LABLASTBET",
                  ""},
    PictureLayout{"LABTHISWIN", ControlKind::PictureBox, 7482, 130, 1665, 285, false, "LABTHISWIN",
                  ""},
    PictureLayout{"Image2", ControlKind::Image, 0, 0, 735, 945, true, "Image2", "EXIT GAME"},
    PictureLayout{"btnopenmenu", ControlKind::Image, 11039, 0, 964, 980, true, "btnopenmenu", ""},
};

// Line-number markers: two columns of 13 beside the reels, top to bottom.
constexpr int kMarkerTop = 980, kMarkerPitch = 440, kMarkerWidth = 780, kMarkerHeight = 405;
constexpr int kMarkerLeftColumn = 130, kMarkerRightColumn = 11150;
// Together the two tables hold each marker from 1 to 26 once; row i sits at top 980 + i*440, so
// row 6 (top 3620) carries marker 1 on the left and 26 on the right.
constexpr std::array<int, 13> kLeftMarkers{4, 6, 2, 12, 8, 10, 1, 11, 9, 13, 3, 7, 5};
constexpr std::array<int, 13> kRightMarkers{25, 14, 18, 15, 22, 21, 26, 20, 23, 17, 16, 19, 24};

// The strip picture is 29 cells tall, while its window is only 3 cells tall.
constexpr int kStripHeight = 29 * layout::kCellSize;  // the strip picture's 29 cells

// The caption of the `pannomoney` panel, which is built hidden.
constexpr const char* kNoMoneyCaption =
    "Not enough credit for this bet !, reduce your bet or click the \"Coins  or Notes Button \" "
    "for more credit.";

// The button panel below the reels; every button shows its press by hiding itself.
struct ButtonLayout {
    const char* name;
    // The control-array index, from 1; 0 for a button that is not in an array.
    int index;
    int left, top, width, height;
    const char* tooltip;
};
// Order matters: 5 line buttons, then 6 bet buttons, then the single buttons in the order of
// `singles` in `buildButtonPanel`.
constexpr std::array kPanelButtons{
    ButtonLayout{"payline", 1, 620, 180, 915, 615, "Play 1 line"},
    ButtonLayout{"payline", 2, 1575, 180, 900, 630, "play 5 lines"},
    ButtonLayout{"payline", 3, 2520, 180, 885, 615, "play 10 lines"},
    ButtonLayout{"payline", 4, 3490, 180, 840, 630, "play 15 lines"},
    ButtonLayout{"payline", 5, 4455, 180, 840, 630, "play ALL lines"},
    ButtonLayout{"pplay", 1, 465, 810, 945, 660, "Bet 1 coin per line"},
    ButtonLayout{"pplay", 2, 1460, 810, 930, 660, "Bet 2 coins per line"},
    ButtonLayout{"pplay", 3, 2440, 810, 900, 660, "Bet 3 coins per line"},
    ButtonLayout{"pplay", 4, 3430, 810, 870, 660, "Bet 5 coins per line"},
    ButtonLayout{"pplay", 5, 4440, 810, 840, 660, "Bet 10 coins per line"},
    ButtonLayout{"pplay", 6, 5400, 810, 855, 660, "Bet 20 coins per line"},
    ButtonLayout{"coinsin", 0, 6360, 810, 960, 690, "Insert COINS"},
    ButtonLayout{"notes", 0, 7380, 810, 1155, 660, "Insert NOTES"},
    ButtonLayout{"autoplayon", 0, 5380, 180, 840, 630, "Turn autoplay ON"},
    ButtonLayout{"autoplayoff", 0, 6345, 180, 855, 615, "Turn autoplay OFF"},
    ButtonLayout{"btnoptions", 0, 7320, 180, 1140, 615, "Access game OPTIONS"},
    ButtonLayout{"doublebutton", 0, 8640, 180, 1590, 1455, "Gamble your win"},
};

}  // namespace

// The window is created in the initializer, so every `add` call in the build methods has a live
// window to add to.
MainWindow::MainWindow(toolkit::Ui& ui)
    : tornel(ui.createWindow("tornel", layout::kWindowWidth, layout::kWindowHeight)) {
    buildControls();
    buildFeatureControls(ui);
}

// Maps 1 to 5 onto the five strip handles, for example `reel(3)` gives `reel3`; any other k throws
// `out_of_range`.
toolkit::Control& MainWindow::reel(int k) const {
    const Ctl* reels[] = {&reel1, &reel2, &reel3, &reel4, &reel5};
    if (k < 1 || k > 5) throw std::out_of_range("reel " + std::to_string(k));
    return **reels[k - 1];
}

// Only reels 2 to 4 have free-spin strips, so k - 2 indexes them: `reelfree(2)` gives `reel2free`.
toolkit::Control& MainWindow::reelfree(int k) const {
    const Ctl* reels[] = {&reel2free, &reel3free, &reel4free};
    if (k < 2 || k > 4) throw std::out_of_range("free-spin reel " + std::to_string(k));
    return **reels[k - 2];
}

void MainWindow::buildControls() {
    auto& w = tornel;
    w.setCaption("Tornelslots");
    w.setBackColour(kWhite);
    w.setPicture({"tornel", 0});
    w.setFont(Font{"Comic Sans MS", 8.25, true, false});
    // Lets the window see keys before its controls, which is how the keyboard reaches the spin
    // commands; the payline viewer turns this off.
    w.setKeyPreview(true);
    w.setIcon("icon");

    // Reel windows with their strips; the free-spin strips lie under the normal ones.
    Ctl* windows[] = {&Picture1, &Picture2, &Picture3, &Picture4, &Picture5};
    Ctl* strips[] = {&reel1, &reel2, &reel3, &reel4, &reel5};
    // Reels 1 and 5 have no free-spin strip; their null entries are never used, because only reels
    // 2 to 4 bind.
    Ctl* freeStrips[] = {nullptr, &reel2free, &reel3free, &reel4free, nullptr};
    for (int reel = 1; reel <= 5; ++reel) {
        auto& win = w.add(ControlKind::PictureBox, "Picture" + std::to_string(reel));
        windows[reel - 1]->bind(win);
        // Each reel window is one cell wide and three cells tall.
        win.setBounds({layout::reelWindowLeft(reel), layout::kReelWindowTop, layout::kCellSize,
                       3 * layout::kCellSize});
        win.setBackColour(kWhite);
        if (reel >= 2 && reel <= 4) {
            std::string name = "reel" + std::to_string(reel) + "free";
            auto& free = w.add(ControlKind::Image, name, 0, &win);
            freeStrips[reel - 1]->bind(free);
            free.setBounds({0, 0, layout::kCellSize, kStripHeight});
            free.setPicture({name, 0});
            // `reel2free` and `reel3free` start visible; `reel4free` starts hidden.
            free.setVisible(reel != 4);
        }
        std::string name = "reel" + std::to_string(reel);
        auto& strip = w.add(ControlKind::Image, name, 0, &win);
        strips[reel - 1]->bind(strip);
        strip.setBounds({0, 0, layout::kCellSize, kStripHeight});
        strip.setPicture({name, 0});
    }

    // Cell overlays, one per visible cell, hidden until a presentation needs them.
    for (int reel = 1; reel <= 5; ++reel)
        for (int row = 0; row < 3; ++row) {
            // Each overlay is bound at the engine's cell number for this reel and row, so
            // `flasher(n)` covers cell n. Its top moves down one cell per row, so row 2 sits at
            // `kReelWindowTop` + 2 cells.
            int cell = engine::kCellNumber[reel][row];
            auto& f = w.add(ControlKind::PictureBox, "flasher", cell);
            flasher.bind(cell, f);
            f.setBounds({layout::reelWindowLeft(reel),
                         layout::kReelWindowTop + row * layout::kCellSize, layout::kCellSize,
                         layout::kCellSize});
            f.setVisible(false);
        }

    for (int i = 0; i < 13; ++i) {
        int top = kMarkerTop + i * kMarkerPitch;
        auto& left = w.add(ControlKind::Image, "lin", kLeftMarkers[i]);
        left.setBounds({kMarkerLeftColumn, top, kMarkerWidth, kMarkerHeight});
        lin.bind(kLeftMarkers[i], left);
        auto& right = w.add(ControlKind::Image, "lin", kRightMarkers[i]);
        right.setBounds({kMarkerRightColumn, top, kMarkerWidth, kMarkerHeight});
        lin.bind(kRightMarkers[i], right);
    }

    // Six hidden segments, 10 wide, whose ends are set later, when a payline is drawn.
    for (int i = 1; i <= 6; ++i) {
        auto& seg = w.add(ControlKind::Line, "Lineflash", i);
        Lineflash.bind(i, seg);
        seg.setBorderWidth(10);
        seg.setVisible(false);
    }

    // Must stay in the row order of `kMeters`.
    Ctl* meters[] = {&PANELBANK,     &Lblcredit, &LABWIN,   &lblwin,  &lbllast,
                     &Lblcurrentwin, &lblgrand,  &lblmajor, &lblminor};
    for (std::size_t i = 0; i < kMeters.size(); ++i) {
        const auto& m = kMeters[i];
        auto& l = w.add(ControlKind::Label, m.name);
        meters[i]->bind(l);
        l.setFont(Font{"Arial", m.points, true, false});
        l.setForeColour(m.colour);
        l.setTransparent(true);
        l.setAlignment(m.align);
        l.setBounds({m.left, m.top, m.width, m.height});
        // A zero width means the label sizes itself: `PANELBANK` grows to fit its text, while
        // `Lblcredit` keeps 1095 by 330.
        l.setAutoSize(m.width == 0);
        l.setVisible(m.visible);
    }

    // Must stay in the row order of `kPictures`.
    Ctl* pictures[] = {&LABLASTBET, &LABTHISWIN, &Image2, &btnopenmenu};
    for (std::size_t i = 0; i < kPictures.size(); ++i) {
        const auto& p = kPictures[i];
        auto& c = w.add(p.kind, p.name);
        pictures[i]->bind(c);
        c.setBounds({p.left, p.top, p.width, p.height});
        c.setPicture({p.picture, 0});
        c.setTooltip(p.tooltip);
        c.setVisible(p.visible);
    }

    auto& menu = w.add(ControlKind::PictureBox, "menupic");
    menupic.bind(menu);
    // The menu panel sits at the top right, just under `btnopenmenu` (0 to 980), and stays hidden
    // until the menu opens.
    menu.setBounds({10200, 960, 1815, 2655});
    menu.setPicture({"menupic", 0});
    menu.setVisible(false);
    auto& nomoney = w.add(ControlKind::PictureBox, "pannomoney");
    pannomoney.bind(nomoney);
    nomoney.setBounds({1440, 2880, 9405, 2220});
    nomoney.setPicture({"pannomoney", 0});
    nomoney.setFont(Font{"Arial", 14, true, false});
    nomoney.setForeColour({40, 16, 96});  // dark on the pale middle of the panel
    nomoney.setAlignment(Align::Center);
    nomoney.setWordWrap(true);
    nomoney.setCaption(kNoMoneyCaption);
    nomoney.setVisible(false);

    buildButtonPanel();
}

void MainWindow::buildButtonPanel() {
    auto& w = tornel;
    auto& panel = w.add(ControlKind::PictureBox, "panfreespin");
    panfreespin.bind(panel);
    // As wide as the window: its metal and trim reach the right edge.
    panel.setBounds({0, layout::kPanelTop, layout::kWindowWidth, layout::kPanelHeight});
    panel.setPicture({"panfreespin", 0});
    panel.setTooltip("For ease  use SPACE BAR to spin reels");

    // The table lists the five line buttons, the six bet buttons, then these, in this order.
    Ctl* singles[] = {&coinsin, &notes, &autoplayon, &autoplayoff, &btnoptions, &doublebutton};
    // Checks only the count (17 = 5 + 6 + 6), not the order of the rows.
    static_assert(kPanelButtons.size() == 5 + 6 + std::size(singles));
    for (std::size_t i = 0; i < kPanelButtons.size(); ++i) {
        const auto& b = kPanelButtons[i];
        auto& c = w.add(ControlKind::Image, b.name, b.index, &panel);
        // Indices 0 to 4 bind `payline`, 5 to 10 bind `pplay` and 11 to 16 bind `singles[i - 11]`;
        // for example, row 13 is `autoplayon`.
        if (i < 5)
            payline.bind(b.index, c);
        else if (i < 11)
            pplay.bind(b.index, c);
        else
            singles[i - 11]->bind(c);
        c.setBounds({b.left, b.top, b.width, b.height});
        c.setPicture({c.id(), 0});
        c.setTooltip(b.tooltip);
        // The pressed look: hidden while the mouse button is down.
        c.onMouseUp = [&c](const toolkit::MouseArgs&) { c.setVisible(true); };
        c.onMouseDown = [&c](const toolkit::MouseArgs&) { c.setVisible(false); };
    }
    for (int i = 1; i <= 6; ++i) {
        // The hidden spin commands: never shown, pressed by the bet buttons and the keyboard.
        auto& cmd = w.add(ControlKind::CommandButton, "play", i);
        play.bind(i, cmd);
        cmd.setVisible(false);
    }
    // The gamble button starts disabled; `spinreset` disables it again before every draw.
    doublebutton->setEnabled(false);

    struct Coin {
        Ctl* handle;
        const char* name;
        int left, top, width, height;
    };
    // The dollar and half-coin pictures are built hidden on the panel.
    for (auto c : {Coin{&dollar1, "dollar1", 10680, 0, 1095, 735},
                   Coin{&halfcoin1, "halfcoin1", 10605, 550, 615, 735}}) {
        auto& pic = w.add(ControlKind::Image, c.name, 0, &panel);
        c.handle->bind(pic);
        pic.setBounds({c.left, c.top, c.width, c.height});
        pic.setPicture({c.name, 0});
        pic.setVisible(false);
    }
}

// `pplay` and `play` both have 6 entries, so one loop re-enables them index by index. The hidden
// spin commands come back only with `spincommands`, and OPTIONS only with `options`.
void MainWindow::givebuttonsback(PanelBack extra) {
    for (int i = 1; i <= pplay.size(); ++i) {
        if (extra.spincommands) play(i).setEnabled(true);
        pplay(i).setEnabled(true);
    }
    for (int i = 1; i <= payline.size(); ++i) payline(i).setEnabled(true);
    coinsin->setEnabled(true);
    notes->setEnabled(true);
    if (extra.options) btnoptions->setEnabled(true);
}

// Swaps the LAST BET label and meter for THIS WIN. The win is in cents: 1250 shows "1250" in
// `LABWIN` and `Lblcurrentwin`, and "$ 12.5" in `lblwin`.
void MainWindow::showthiswin(std::int32_t win) {
    LABLASTBET->setVisible(false);
    lbllast->setVisible(false);
    LABTHISWIN->setVisible(true);
    Lblcurrentwin->setVisible(true);
    LABWIN->setCaption(std::to_string(win));
    lblwin->setCaption(moneytext(win));
    Lblcurrentwin->setCaption(std::to_string(win));
}

}  // namespace tornel::machine
