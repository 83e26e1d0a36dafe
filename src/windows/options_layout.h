// The options window's controls as data: kind, container, place and caption, in the order they
// are created (later ones lie on top). Places are twips inside the container.
#pragma once

#include <array>

#include "toolkit/control.h"

namespace tornel::windows::options {

using toolkit::ControlKind;

// kLeft and kTop are the window's offset from the game window's corner, which placeongame adds to
// the game window's position before pulling the window back onto the screen; kWidth and kHeight
// are the size build passes to createWindow.
inline constexpr int kLeft = 930, kTop = 1305, kWidth = 8580, kHeight = 5745;
// Any other index, 0 included, makes build create the piece with addElement as an element of a
// control array, so 0 cannot mean a single control.
inline constexpr int kSingle = -1;  // not one of a control array

// How build styles a control after setting the face colour and caption: bordered adds a border and
// word wrap, red sets red text, entry a white background, and note a yellow background, red text
// and a locked box.
enum class Look { plain, bordered, red, entry, note };

// One row of kPieces; build creates the controls row by row, giving each these bounds and this
// caption.
struct Piece {
    const char* name;
    // The same index later finds the control through w(name, index), so the Elements ranges in the
    // options window (1 to 6 for machine, 0 to 4 for setspeed) must match the indices used here.
    int index;  // kSingle, or the element of an array (setspeed counts from 0)
    ControlKind kind;
    // build looks the parent up by name among controls already made, so a container must come
    // before its contents; a name with no single control is tried as element 1 of an array, which
    // is how the Amtpayout buttons find payout.
    const char* parent;  // nullptr: the window itself
    // Relative to the parent: setspeed(1), at left 720 inside Framespeed, which is at 4710 inside
    // Framemain, lies 4710 + 720 = 5430 twips from Framemain's left edge.
    int left, top, width, height;
    // Always set, even when empty; for the text boxes it is their starting text.
    const char* caption;
    Look look = Look::plain;
};

// Broken into lines by its \r\n pairs and shown in the locked Text1 box.
inline constexpr const char* kNote =
    "Note :- Some machines \r\nmay not support this \r\noption.\r\n";

// The element type and count are deduced from the list. Frame1 sits on the window, not in
// Framemain, and comes after it, so it lies over Framemain's right-hand part, from 6400 to 6400 +
// 1980 = 8380 twips across.
inline constexpr std::array kPieces{
    Piece{"Framemain", kSingle, ControlKind::Frame, nullptr, 0, 120, 8595, 5415, "Tornelslots "},
    Piece{"lblplayername", kSingle, ControlKind::Label, "Framemain", 240, 360, 4200, 255,
          "Input Players Name                                    Then Enter"},
    Piece{"player1", kSingle, ControlKind::TextBox, "Framemain", 1900, 240, 1455, 375, "",
          Look::entry},
    Piece{"lblcurrentplayer", kSingle, ControlKind::Label, "Framemain", 100, 720, 3375, 300, "",
          Look::red},
    Piece{"machine", 1, ControlKind::OptionButton, "Framemain", 100, 1200, 1500, 300, ""},
    Piece{"machine", 2, ControlKind::OptionButton, "Framemain", 100, 1560, 1500, 300, ""},
    Piece{"machine", 3, ControlKind::OptionButton, "Framemain", 100, 1920, 1500, 300, ""},
    Piece{"machine", 4, ControlKind::OptionButton, "Framemain", 100, 2280, 1500, 300, ""},
    Piece{"machine", 5, ControlKind::OptionButton, "Framemain", 100, 2640, 1500, 300, ""},
    Piece{"machine", 6, ControlKind::OptionButton, "Framemain", 100, 3000, 1500, 300, ""},
    Piece{"lblgames", kSingle, ControlKind::Label, "Framemain", 2000, 1200, 2500, 300, "",
          Look::bordered},
    Piece{"lblwager", kSingle, ControlKind::Label, "Framemain", 2000, 1560, 2500, 300, "",
          Look::bordered},
    Piece{"lbltotalwon", kSingle, ControlKind::Label, "Framemain", 2000, 1920, 2500, 300, "",
          Look::bordered},
    Piece{"lblwinlose", kSingle, ControlKind::Label, "Framemain", 2000, 2280, 2500, 300, "",
          Look::bordered},
    Piece{"lblreturned", kSingle, ControlKind::Label, "Framemain", 2000, 2640, 2500, 300, "",
          Look::bordered},
    Piece{"lblinvested", kSingle, ControlKind::Label, "Framemain", 2000, 3000, 2500, 300, "",
          Look::bordered},
    Piece{"lblfreespins", kSingle, ControlKind::Label, "Framemain", 2010, 3360, 2500, 300, "",
          Look::bordered},
    Piece{"lblgrandwon", kSingle, ControlKind::Label, "Framemain", 2010, 3720, 2500, 300, "",
          Look::bordered},
    Piece{"lblmajorwon", kSingle, ControlKind::Label, "Framemain", 2010, 4080, 2500, 300, "",
          Look::bordered},
    Piece{"lblminorwon", kSingle, ControlKind::Label, "Framemain", 2010, 4440, 2500, 300, "",
          Look::bordered},
    Piece{"Label1", kSingle, ControlKind::Label, "Framemain", 120, 3360, 1695, 855,
          "    Total won does not include any funds from jackpots.", Look::bordered},
    Piece{"Framecounter", kSingle, ControlKind::Frame, "Framemain", 4710, 330, 1600, 930,
          "Win Counter"},
    Piece{"wincounter", 1, ControlKind::OptionButton, "Framecounter", 105, 285, 1200, 250, ""},
    Piece{"wincounter", 2, ControlKind::OptionButton, "Framecounter", 105, 600, 1200, 250, ""},
    Piece{"soundonof", kSingle, ControlKind::Frame, "Framemain", 4710, 1380, 1600, 1020,
          "toggle sound"},
    Piece{"sounds", 1, ControlKind::OptionButton, "soundonof", 105, 375, 1200, 300, " ON"},
    Piece{"sounds", 2, ControlKind::OptionButton, "soundonof", 120, 630, 1300, 300, " OFF"},
    Piece{"Framespeed", kSingle, ControlKind::Frame, "Framemain", 4710, 2350, 3690, 1335,
          "Reel Speed"},
    Piece{"setspeed", 0, ControlKind::OptionButton, "Framespeed", 120, 360, 375, 300, "1"},
    Piece{"setspeed", 1, ControlKind::OptionButton, "Framespeed", 720, 360, 375, 300, "2"},
    Piece{"setspeed", 2, ControlKind::OptionButton, "Framespeed", 1320, 360, 375, 300, "3"},
    Piece{"setspeed", 3, ControlKind::OptionButton, "Framespeed", 1920, 360, 375, 300, "4"},
    Piece{"setspeed", 4, ControlKind::OptionButton, "Framespeed", 2520, 360, 375, 300, "5"},
    Piece{"fastslow", kSingle, ControlKind::Label, "Framespeed", 120, 720, 2895, 255,
          "<<<Faster                       Slower>>>"},
    Piece{"speedlab", kSingle, ControlKind::Label, "Framespeed", 135, 960, 2535, 270, ""},
    Piece{"payout", 1, ControlKind::Frame, "Framemain", 4740, 3700, 3660, 735, "Payout %"},
    Piece{"Amtpayout", 0, ControlKind::OptionButton, "payout", 120, 360, 1000, 300, "Realistic"},
    Piece{"Amtpayout", 1, ControlKind::OptionButton, "payout", 1200, 360, 735, 300, "Loose"},
    Piece{"Amtpayout", 2, ControlKind::OptionButton, "payout", 1920, 360, 1635, 300,
          "Dream Machine !!"},
    Piece{"Btndeletedetails", kSingle, ControlKind::CommandButton, "Framemain", 4680, 4800, 3615,
          435, "Delete Current Player"},
    Piece{"btnokplayer", kSingle, ControlKind::CommandButton, "Framemain", 120, 4800, 4335, 435,
          "O.K. Close and save changes"},
    Piece{"Frame1", kSingle, ControlKind::Frame, nullptr, 6400, 455, 1980, 2070, "Screen Size"},
    Piece{"cmdorigonal", kSingle, ControlKind::CommandButton, "Frame1", 50, 300, 1900, 300,
          "Origonal Screen Size"},
    Piece{"cmdlargescreen", kSingle, ControlKind::CommandButton, "Frame1", 50, 800, 1900, 300,
          "Large Size 800X600"},
    Piece{"Text1", kSingle, ControlKind::TextBox, "Frame1", 100, 1200, 1750, 705, kNote,
          Look::note},
};

}  // namespace tornel::windows::options
