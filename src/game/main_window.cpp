/*
 * Builds the main window once, from the constructor: reel windows and strips, 15 cell overlays, 26
 * line markers, six flash segments, the top-bar meters and pictures, the button panel and the
 * timers. It then binds controls and timers to the machine's procedures. Most layouts are
 * constexpr tables walked by a loop. Every position is in twips, 15 to a pixel, as 12300 across
 * matches the 820-pixel client area. Controls are found later by name and index, so each must be
 * added before any lookup or handler binding that names it.
 */
#include <array>

#include "evaluation/cells.h"
#include "game/machine.h"

namespace tornel::game {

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

struct MeterLayout {
    const char* name;
    int left, top, width, height;  // width 0: the label sizes itself to its text
    Colour colour;
    double points;
    Align align;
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
};

struct PictureLayout {
    const char* name;
    ControlKind kind;
    int left, top, width, height;
    bool visible;
    const char* picture;
    const char* tooltip;
};

// LABLASTBET and LABTHISWIN share the spot at 7482, 130, and only LABLASTBET starts visible there;
// an empty tooltip means none.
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
constexpr std::array<int, 13> kLeftMarkers{4, 6, 2, 12, 8, 10, 1, 11, 9, 13, 3, 7, 5};
constexpr std::array<int, 13> kRightMarkers{25, 14, 18, 15, 22, 21, 26, 20, 23, 17, 16, 19, 24};

// 54375 is 29 × 1875; the strip runs far below its three-cell window, and the outcome sets reelpos
// to minus the stop in cells as the strip's rest top.
constexpr int kStripHeight = 54375;  // 29 cells

constexpr const char* kNoMoneyCaption =
    "Not enough credit for this bet !, reduce your bet or click the \"Coins  or Notes Button \" "
    "for more credit.";

// The button panel below the reels; every button shows its press by hiding itself.
struct ButtonLayout {
    const char* name;
    int index;
    int left, top, width, height;
    const char* tooltip;
};
// Positions are relative to the panfreespin panel the buttons are added to. Index 0 marks a single
// control, while payline 1 to 5 and pplay 1 to 6 form indexed arrays whose index is passed to
// their handlers.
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

// Timers of the main window and their intervals; all start stopped but the button refresh.
struct TimerLayout {
    const char* name;
    int interval;
};
// Intervals are in milliseconds: tmrcoins at 100 over its 30 ticks gives the 3 s of a coin press.
constexpr std::array kTimers{
    TimerLayout{"tmrshowbuttons", 200}, TimerLayout{"tmrcoins", 100},
    TimerLayout{"tmrtick", 100},        TimerLayout{"tmrautospin", 400},
    TimerLayout{"Timerrespin", 200},    TimerLayout{"tmrlineflash", 100},
    TimerLayout{"Timerscatters", 100},  TimerLayout{"tmrfrees", 100},
    TimerLayout{"Timerwincounter", 50}, TimerLayout{"Timer4", 20},
    TimerLayout{"tmrbell", 100},        TimerLayout{"tmrdecidejackpot", 100},
    TimerLayout{"tmrshowjackpot", 100},
};

}  // namespace

void Machine::buildMainWindow() {
    namespace ev = evaluation;
    auto& w = tornel_;
    w.setCaption("Tornelslots");
    w.setBackColour(kWhite);
    w.setPicture({"tornel", 0});
    w.setFont(Font{"Comic Sans MS", 8.25, true, false});
    w.setKeyPreview(true);
    w.setIcon("icon");

    // Reel windows with their strips; the free-spin strips lie under the normal ones.
    for (int reel = 1; reel <= 5; ++reel) {
        // Each reel window is one cell wide and three cells tall, so it shows three rows of the
        // much taller child strips added below.
        auto& win = w.add(ControlKind::PictureBox, "Picture" + std::to_string(reel));
        win.setBounds(
            {ev::reelWindowLeft(reel), ev::kReelWindowTop, ev::kCellSize, 3 * ev::kCellSize});
        win.setBackColour(kWhite);
        // Only reels 2 to 4 get a free-spin strip, since reels 1 and 5 stand wild during free
        // spins. The free strip is added before the normal strip, and reel 4's starts hidden.
        if (reel >= 2 && reel <= 4) {
            std::string name = "reel" + std::to_string(reel) + "free";
            auto& free = w.add(ControlKind::Image, name, 0, &win);
            free.setBounds({0, 0, ev::kCellSize, kStripHeight});
            free.setPicture({name, 0});
            free.setVisible(reel != 4);
        }
        std::string name = "reel" + std::to_string(reel);
        auto& strip = w.add(ControlKind::Image, name, 0, &win);
        strip.setBounds({0, 0, ev::kCellSize, kStripHeight});
        strip.setPicture({name, 0});
    }

    // Cell overlays, one per visible cell, hidden until a presentation needs them.
    for (int reel = 1; reel <= 5; ++reel)
        for (int row = 0; row < 3; ++row) {
            // kCellNumber maps a reel and row to the cell number 1 to 15 used by the flasher array
            // and by wildcell, scattercell and jackpotcell.
            int cell = ev::kCellNumber[reel][row];
            auto& f = w.add(ControlKind::PictureBox, "flasher", cell);
            f.setBounds({ev::reelWindowLeft(reel), ev::kReelWindowTop + row * ev::kCellSize,
                         ev::kCellSize, ev::kCellSize});
            f.setVisible(false);
        }

    for (int i = 0; i < 13; ++i) {
        int top = kMarkerTop + i * kMarkerPitch;
        w.add(ControlKind::Image, "lin", kLeftMarkers[i])
            .setBounds({kMarkerLeftColumn, top, kMarkerWidth, kMarkerHeight});
        w.add(ControlKind::Image, "lin", kRightMarkers[i])
            .setBounds({kMarkerRightColumn, top, kMarkerWidth, kMarkerHeight});
    }

    for (int i = 1; i <= 6; ++i) {
        auto& seg = w.add(ControlKind::Line, "Lineflash", i);
        seg.setBorderWidth(10);
        seg.setVisible(false);
    }

    for (const auto& m : kMeters) {
        auto& l = w.add(ControlKind::Label, m.name);
        l.setFont(Font{"Arial", m.points, true, false});
        l.setForeColour(m.colour);
        l.setTransparent(true);
        l.setAlignment(m.align);
        l.setBounds({m.left, m.top, m.width, m.height});
        l.setAutoSize(m.width == 0);
        l.setVisible(m.visible);
    }

    for (const auto& p : kPictures) {
        auto& c = w.add(p.kind, p.name);
        c.setBounds({p.left, p.top, p.width, p.height});
        c.setPicture({p.picture, 0});
        c.setTooltip(p.tooltip);
        c.setVisible(p.visible);
    }
    // This is bound after the picture loop, since w("Image2") needs the control to exist.
    w("Image2").onClick = [this] { shutdown(); };

    auto& menu = w.add(ControlKind::PictureBox, "menupic");
    menu.setBounds({10200, 960, 1815, 2655});
    menu.setPicture({"menupic", 0});
    menu.setVisible(false);
    auto& nomoney = w.add(ControlKind::PictureBox, "pannomoney");
    nomoney.setBounds({1440, 2880, 9405, 2220});
    nomoney.setPicture({"pannomoney", 0});
    nomoney.setFont(Font{"Arial", 14, true, false});
    nomoney.setForeColour({40, 16, 96});  // dark on the pale middle of the panel
    nomoney.setAlignment(Align::Center);
    nomoney.setWordWrap(true);
    nomoney.setCaption(kNoMoneyCaption);
    nomoney.setVisible(false);

    buildButtonPanel();

    // Timers are created before the handler bindings, since timer() throws std::logic_error for a
    // name not yet created.
    for (const auto& t : kTimers) ui_.createTimer(t.name, t.interval);
    timer("tmrshowbuttons").onTick = [this] { tmrshowbuttons(); };
    timer("tmrcoins").onTick = [this] { tmrcoins(); };
    timer("tmrtick").onTick = [this] { tmrtick(); };
    timer("Timerwincounter").onTick = [this] { timerwincounter(); };
    timer("Timer4").onTick = [this] { timer4(); };
    // keypress takes the key by reference, so it can change the key the window goes on to use.
    w.onKeyPress = [this](int& key) { keypress(key); };

    w.onCloseRequest = [this] { requestclose(); };
}

void Machine::buildButtonPanel() {
    auto& w = tornel_;
    // The panel is the parent of every button and of the coin pictures, so their bounds are
    // relative to it.
    auto& panel = w.add(ControlKind::PictureBox, "panfreespin");
    panel.setBounds({0, 6960, 12060, 2085});
    panel.setPicture({"panfreespin", 0});
    panel.setTooltip("For ease  use SPACE BAR to spin reels");

    for (const auto& b : kPanelButtons) {
        auto& c = w.add(ControlKind::Image, b.name, b.index, &panel);
        c.setBounds({b.left, b.top, b.width, b.height});
        c.setPicture({c.id(), 0});
        c.setTooltip(b.tooltip);
        // The pressed look: hidden while the mouse button is down.
        c.onMouseUp = [&c](const toolkit::MouseArgs&) { c.setVisible(true); };
        c.onMouseDown = [&c](const toolkit::MouseArgs&) { c.setVisible(false); };
    }
    for (int i = 1; i <= 5; ++i)
        w("payline", i).onMouseDown = [this, i](const toolkit::MouseArgs&) { paylinemousedown(i); };
    for (int i = 1; i <= 6; ++i) {
        w("pplay", i).onMouseDown = [this, i](const toolkit::MouseArgs&) { pplaymousedown(i); };
        // The hidden spin commands: never shown, pressed by the bet buttons and the keyboard.
        auto& cmd = w.add(ControlKind::CommandButton, "play", i);
        cmd.setVisible(false);
        cmd.onClick = [this, i] { play(i); };
    }
    w("coinsin").onMouseDown = [this](const toolkit::MouseArgs&) { coinsinmousedown(); };
    w("notes").onMouseDown = [this](const toolkit::MouseArgs&) { notesmousedown(); };
    // The gamble button starts disabled, and spinreset disables it again at every spin.
    w("doublebutton").setEnabled(false);

    struct Coin {
        const char* name;
        int left, top, width, height;
    };
    // These are the two coin pictures that tmrcoins alternates; both stay hidden until a coins
    // press.
    for (auto c : {Coin{"dollar1", 10680, 0, 1095, 735}, Coin{"halfcoin1", 10605, 550, 615, 735}}) {
        auto& pic = w.add(ControlKind::Image, c.name, 0, &panel);
        pic.setBounds({c.left, c.top, c.width, c.height});
        pic.setPicture({c.name, 0});
        pic.setVisible(false);
    }
}

}  // namespace tornel::game
