// The buttons of the button panel, as constant data: their places on the panel, their
// look and their captions. The bank paints each button as its own picture and, at the
// same places, the panel under them: a button shows a press by hiding itself, so the
// panel shows the button pressed.
#pragma once

#include <array>

namespace tornel::assets {

enum class ButtonLook { lines, bet, autoplayOn, autoplayOff, options, coins, notes, gamble };

struct PanelButton {
    const char* name;              // the picture name: the control, "name(index)" in an array
    int left, top, width, height;  // twips, in the panel
    ButtonLook look;
    const char* big;    // the large caption
    const char* small;  // the small caption
    bool smallOnTop;    // else the small caption is under the large one
};

// The panel spans the window's width, so the window behind it never shows a strip of panel
// metal of its own when the panel is hidden.
inline constexpr int kPanelWidth = 12300, kPanelHeight = 2085;  // twips

inline constexpr std::array<PanelButton, 17> kPanelButtons = {{
    {"payline(1)", 620, 180, 915, 615, ButtonLook::lines, "1", "LINE", false},
    {"payline(2)", 1575, 180, 900, 630, ButtonLook::lines, "5", "LINES", false},
    {"payline(3)", 2520, 180, 885, 615, ButtonLook::lines, "10", "LINES", false},
    {"payline(4)", 3490, 180, 840, 630, ButtonLook::lines, "15", "LINES", false},
    {"payline(5)", 4455, 180, 840, 630, ButtonLook::lines, "ALL", "LINES", false},
    {"autoplayon", 5380, 180, 840, 630, ButtonLook::autoplayOn, "ON", "AUTO", true},
    {"autoplayoff", 6345, 180, 855, 615, ButtonLook::autoplayOff, "OFF", "AUTO", true},
    {"btnoptions", 7320, 180, 1140, 615, ButtonLook::options, "OPTIONS", "", false},
    {"doublebutton", 8640, 180, 1590, 1455, ButtonLook::gamble, "GAMBLE", "DOUBLE UP", false},
    {"pplay(1)", 465, 810, 945, 660, ButtonLook::bet, "1", "BET", true},
    {"pplay(2)", 1460, 810, 930, 660, ButtonLook::bet, "2", "BET", true},
    {"pplay(3)", 2440, 810, 900, 660, ButtonLook::bet, "3", "BET", true},
    {"pplay(4)", 3430, 810, 870, 660, ButtonLook::bet, "5", "BET", true},
    {"pplay(5)", 4440, 810, 840, 660, ButtonLook::bet, "10", "BET", true},
    {"pplay(6)", 5400, 810, 855, 660, ButtonLook::bet, "20", "BET", true},
    {"coinsin", 6360, 810, 960, 690, ButtonLook::coins, "COINS", "INSERT", true},
    {"notes", 7380, 810, 1155, 660, ButtonLook::notes, "NOTES", "INSERT", true},
}};

// The coin animation over the panel's coin slot: the coin above the slot, then half in it.
inline constexpr int kDollarLeft = 10680, kDollarTop = 0, kDollarWidth = 1095, kDollarHeight = 735;
inline constexpr int kHalfCoinLeft = 10605, kHalfCoinTop = 550, kHalfCoinWidth = 615,
                     kHalfCoinHeight = 735;

}  // namespace tornel::assets
