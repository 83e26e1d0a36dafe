#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <string>

#include "engine/random.h"
#include "sdl/sdl_audio.h"
#include "sdl/sdl_display.h"
#include "sdl/sdl_fonts.h"
#include "sdl/sdl_renderer.h"
#include "toolkit/clock.h"
#include "toolkit/platform.h"
#include "toolkit/settings_file.h"
#include "toolkit/sound_device.h"

namespace tornel::sdl {

// The real platform: SDL2 windows drawn in software, SDL_mixer sounds, the settings files, the
// desktop's opener for web addresses. Each window's frame is drawn in memory and handed to the
// window through an SDL renderer's streaming texture, changed rectangles only: the software
// renderer where the back end has a window surface (X11), else the back end's own (Wayland).
class SdlPlatform final : public toolkit::Platform {
public:
    // Throws std::runtime_error when no video system at all can be started. With fitDisplay the
    // scale is lowered to the largest at which the main window fits the screen, and a scale of 0
    // takes that largest.
    SdlPlatform(int scale, std::filesystem::path settingsFolder, bool fitDisplay = false);
    int scale() const { return scale_; }
    ~SdlPlatform() override;

    const std::string& videoDriver() const { return videoDriver_; }
    bool offscreen() const;
    Audio& audio();
    // When the first window was first drawn, on the platform's clock (microseconds); -1 before.
    std::int64_t firstFrameMicros() const { return firstFrame_; }
    Renderer& renderer() { return renderer_; }
    // F11: the main window fills the display it is on, its frame drawn at the scale that fits
    // with its aspect kept, centred; again, it is a window at its size. Kept in the settings for
    // the next start.
    void toggleFullscreen();
    bool fullscreen() const { return fullscreen_; }
    // The scale the main window's frame is drawn at: the game's, or the fitted one.
    double frameScale() const;
    // The drawn frame of an open window, for tests that read pixels back.
    SDL_Surface* surfaceOf(const std::string& window);
    // The desktop's window of an open window, for tests that ask the desktop about it.
    SDL_Window* windowOf(const std::string& window) const;
    // The SDL renderer that shows an open window's frame ("software", "opengles2" ...); empty
    // when it has none.
    std::string painterOf(const std::string& window);

    const toolkit::Clock& clock() const override { return clock_; }
    void waitInput(std::int64_t deadline, std::vector<toolkit::InputEvent>& out) override;
    void present(toolkit::Ui& ui) override;
    void windowClosed(toolkit::Window& window) override;
    toolkit::Size measureText(const toolkit::Font& font, std::string_view text) override;

    int loadSound(std::string_view name, std::span<const std::uint8_t> wav) override;
    void playSound(int id, bool loop) override { sound().play(id, loop); }
    void stopSound() override { sound().stop(); }
    // The sound device went away (as SDL_AUDIODEVICEREMOVED tells): the game plays on silent
    // and asks for it again every few seconds.
    void soundDeviceLost();
    const toolkit::SoundKeeper& soundKeeper() { return sound(); }

    toolkit::SettingsStore& settings() override { return settings_; }
    toolkit::SettingsStore& recallStore() override { return recall_; }
    toolkit::MsgAnswer messageBox(toolkit::Ui& ui, std::string_view text, std::string_view title,
                                  toolkit::MsgIcon icon, toolkit::MsgButtons buttons) override;

    toolkit::Size screenSize() override { return display_.screen(); }
    bool changeDisplayMode(int width, int height) override;
    bool restoreDisplayMode() override;
    bool openUrl(std::string_view url) override;
    int lastOpenError() const override { return openError_; }
    void setPointer(toolkit::Pointer pointer) override;
    engine::Random& random() override { return random_; }

    // Ends the program at once, once everything the player owns is on disk: the desktop gets its
    // mode back and the windows go, but the sound device is left to the system, since closing it
    // waits for its buffer to drain (up to 2 s where sound goes through a sound server), and
    // nothing else is freed, since that shows the player nothing.
    [[noreturn]] void endProgram(int status);

private:
    // Starts SDL and its text rendering before every other member and ends them after.
    struct Session {
        Session();
        ~Session();
        Session(const Session&) = delete;
        Session& operator=(const Session&) = delete;
    };
    struct Native {
        SDL_Window* window = nullptr;
        // The frame drawn in memory, and what hands it to the window.
        SDL_Surface* canvas = nullptr;
        SDL_Renderer* painter = nullptr;
        SDL_Texture* texture = nullptr;
        std::string caption;
        int left = 0, top = 0;
        bool fresh = true;
        bool software = false;    // the painter is SDL's software renderer
        bool shown = false;       // a frame has reached the window
        bool undrawable = false;  // said once
        // The scale the frame is drawn at when the window is fitted to another size; 0 when
        // it is drawn at the game's scale.
        double fit = 0;
        bool whole = true;  // the next frame goes whole, bars and all
    };
    // One event, waiting up to `timeoutMs` (no limit when negative); 0 when none came.
    int waitEvent(SDL_Event& e, int timeoutMs);
    void translate(const SDL_Event& e, std::vector<toolkit::InputEvent>& out);
    const toolkit::Window* modelOf(Uint32 windowId) const;
    SDL_Window* mainWindow() const;
    void open(toolkit::Ui& ui, toolkit::Window& w, Native& n);
    void moved(toolkit::Window& w, int x, int y);
    // The desktop's window of the open window named, nullptr when there is none.
    SDL_Window* nativeOf(const toolkit::Ui& ui, const std::string& name) const;
    // Before a window that has the keyboard goes, the window that opened it takes it back.
    void returnFocus(const toolkit::Ui& ui, const toolkit::Window& window, SDL_Window* leaving);
    // Gives an open window its canvas, renderer and texture; false when it cannot be drawn.
    bool makePainter(Native& n);
    // (Re)makes the frame the window is drawn into, width x height pixels.
    bool makeCanvas(Native& n, int width, int height);
    // The main window's frame drawn at the scale that fits the window's present size.
    void fitFrame(toolkit::Window& w, Native& n);
    // A pointer position in a window's pixels, in its twips.
    int toTwips(const toolkit::Window& w, int pixels) const;
    void destroy(Native& n);
    // A window the back end cannot draw: said on stderr and in the trace. Before the first
    // window, a back end other than X11 gives way to X11 where a display of it is there.
    void undrawable(toolkit::Ui& ui, toolkit::Window& w);
    bool fallBackToX11();
    toolkit::SoundKeeper& sound();

    Session session_;
    int scale_;
    std::string videoDriver_;
    toolkit::RealClock clock_;
    FontCache fonts_;
    Renderer renderer_;
    // Draws the main window at its fitted scale, with pictures of that scale.
    std::unique_ptr<Renderer> fitted_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<toolkit::SoundKeeper> keeper_;
    DisplayMode display_;
    toolkit::SettingsFile settings_;
    toolkit::SettingsFile recall_;
    engine::SystemRandom random_;
    std::map<const toolkit::Window*, Native> natives_;
    // Side windows closed on Wayland, hidden and kept by name for their next opening.
    std::multimap<std::string, Native> parked_;
    const toolkit::Window* mainModel_ = nullptr;
    std::int64_t firstFrame_ = -1;
    bool fullscreen_ = false;
    int openError_ = 0;
    SDL_Cursor* cursors_[3] = {nullptr, nullptr, nullptr};
};

}  // namespace tornel::sdl
