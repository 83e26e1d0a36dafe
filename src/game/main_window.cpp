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
    MeterLayout{"lblgrand", 3075, 500, 1230, 315, kYellow, 12, Align::Left, true},
    MeterLayout{"lblmajor", 6437, 500, 1404, 315, kYellow, 12, Align::Left, true},
    MeterLayout{"lblminor", 9789, 500, 1020, 315, kYellow, 12, Align::Left, true},
};

struct PictureLayout {
    const char* name;
    ControlKind kind;
    int left, top, width, height;
    bool visible;
    const char* picture;
    const char* tooltip;
};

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

constexpr int kStripHeight = 54375;  // 29 cells

// Timers of the main window and their intervals; all start stopped but the button refresh.
struct TimerLayout {
    const char* name;
    int interval;
};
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
        auto& win = w.add(ControlKind::PictureBox, "Picture" + std::to_string(reel));
        win.setBounds(
            {ev::reelWindowLeft(reel), ev::kReelWindowTop, ev::kCellSize, 3 * ev::kCellSize});
        win.setBackColour(kWhite);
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
    w("Image2").onClick = [this] { shutdown(); };

    auto& menu = w.add(ControlKind::PictureBox, "menupic");
    menu.setBounds({10200, 960, 1815, 2655});
    menu.setVisible(false);
    auto& nomoney = w.add(ControlKind::PictureBox, "pannomoney");
    nomoney.setBounds({1440, 2880, 9405, 2220});
    nomoney.setVisible(false);

    for (const auto& t : kTimers) ui_.createTimer(t.name, t.interval);
    timer("tmrshowbuttons").onTick = [this] { tmrshowbuttons(); };

    w.onCloseRequest = [this] { requestclose(); };
}

void Machine::tmrshowbuttons() {
    // Undo the pressed look of a button whose MouseUp never came; visibility only.
    for (int i = 1; i <= 6; ++i)
        if (auto* c = tornel_.find("pplay", i)) c->setVisible(true);
    for (const char* name : {"btnoptions", "autoplayon", "doublebutton"})
        if (auto* c = tornel_.find(name)) c->setVisible(true);
    ui_.doevents();
}

}  // namespace tornel::game
