#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/random.h"
#include "toolkit/font.h"
#include "toolkit/geometry.h"

namespace tornel::toolkit {

class Clock;
using engine::Random;  // the engine's random source, provided by the platform
class SettingsStore;
class Ui;
class Window;

// The arrow keys left and right, as key codes beyond every character's.
inline constexpr int kKeyLeft = 0x110025, kKeyRight = 0x110027;

// Input as the desktop delivers it, addressed to a window; places in twips of its client area.
struct InputEvent {
    // Leave: the pointer left the window, or the window lost the focus or moved under it.
    enum class Kind { MouseDown, MouseUp, MouseMove, KeyPress, Close, Quit, Leave };
    InputEvent() = default;
    InputEvent(Kind k, std::string win = {}, int px = 0, int py = 0)
        : kind(k), window(std::move(win)), x(px), y(py) {}

    Kind kind = Kind::MouseMove;
    std::string window;
    int x = 0;
    int y = 0;
    int button = 1;
    int key = 0;       // KeyPress: the character code (13 Enter, 27 Esc, 8 backspace, 32 space)
    std::string text;  // KeyPress: the typed character as UTF-8, empty for control keys
};

enum class MsgIcon { None, Information, Exclamation, Question, Critical };
// YesNoDefaultNo: Yes and No with No as the default, the answer Enter gives.
enum class MsgButtons { Ok, YesNo, YesNoDefaultNo };
enum class MsgAnswer { Ok, Yes, No };
enum class Pointer { Default, Hourglass, Hand };

// What the game needs from the machine it runs on. The SDL backend is the real one; tests use a
// fake that runs on a virtual clock and answers from a script.
class Platform {
public:
    virtual ~Platform() = default;

    virtual const Clock& clock() const = 0;
    // Waits until input arrives or the clock reaches `deadlineMicros` (no deadline when
    // negative) and appends what arrived.
    virtual void waitInput(std::int64_t deadlineMicros, std::vector<InputEvent>& out) = 0;
    // Draws what changed in the open windows.
    virtual void present(Ui& ui) = 0;
    // A window is about to be destroyed: let go of what was made for it.
    virtual void windowClosed(Window& window) = 0;
    // Size of a text in twips, as the renderer will draw it.
    virtual Size measureText(const Font& font, std::string_view text) = 0;

    // Sounds: one channel; a new sound replaces the one playing.
    virtual int loadSound(std::string_view name, std::span<const std::uint8_t> wav) = 0;
    virtual void playSound(int id, bool loop) = 0;
    virtual void stopSound() = 0;

    virtual SettingsStore& settings() = 0;
    // Each player's recall of their last rounds, kept beside the settings but apart from them:
    // a fault of its files never stops a save of the player's record.
    virtual SettingsStore& recallStore() = 0;
    virtual MsgAnswer messageBox(Ui& ui, std::string_view text, std::string_view title,
                                 MsgIcon icon, MsgButtons buttons) = 0;

    // The screen in pixels; switching the display mode for this program only.
    virtual Size screenSize() = 0;
    virtual bool changeDisplayMode(int width, int height) = 0;
    virtual bool restoreDisplayMode() = 0;

    virtual bool openUrl(std::string_view url) = 0;
    // Why the last openUrl failed: an error number of the system or the opener, 0 when unknown.
    virtual int lastOpenError() const { return 0; }
    virtual void setPointer(Pointer pointer) = 0;
    virtual Random& random() = 0;
};

}  // namespace tornel::toolkit
