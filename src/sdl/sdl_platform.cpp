#include "sdl/sdl_platform.h"

#include <SDL_ttf.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "sdl/video_start.h"
#include "sdl/window_scale.h"
#include "toolkit/message_box.h"
#include "toolkit/ui.h"

extern char** environ;

namespace tornel::sdl {

using toolkit::InputEvent;

SdlPlatform::Session::Session() {
    // Short pauses should end when asked, not up to the kernel's default slack later.
    prctl(PR_SET_TIMERSLACK, 1UL, 0, 0, 0);
    // The window model is drawn in software; a GPU-backed window surface would only load the
    // GL stack and triple the memory for nothing.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // A click that brings the window to the front also acts: coins, bets and the door need no
    // second click after switching windows.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    startVideo();
    if (TTF_Init() != 0)
        std::fprintf(stderr, "tornelslots: no text rendering: %s\n", TTF_GetError());
}

SdlPlatform::Session::~Session() {
    if (TTF_WasInit()) TTF_Quit();
    SDL_Quit();
}

// The main window's client area at scale 1.
constexpr toolkit::Size kMainWindow{820, 602};

SdlPlatform::SdlPlatform(int scale, std::filesystem::path settingsFolder, bool fitDisplay)
    : scale_(fitDisplay ? scaleForDisplay(scale, kMainWindow) : std::max(scale, 1)),
      renderer_(fonts_, scale_),
      settings_(settingsFolder),
      recall_(std::move(settingsFolder)) {
    if (const char* d = SDL_GetCurrentVideoDriver()) videoDriver_ = d;
    std::fprintf(stderr, "tornelslots: video driver %s\n", videoDriver_.c_str());
    if (offscreen())
        std::fprintf(stderr,
                     "tornelslots: no display: the window is drawn offscreen and cannot be seen\n");
    cursors_[0] = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    cursors_[1] = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAIT);
    cursors_[2] = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
}

SdlPlatform::~SdlPlatform() {
    // The desktop is never left in another mode.
    display_.restore(mainWindow());
    for (auto& [w, n] : natives_)
        if (n.window) SDL_DestroyWindow(n.window);
    natives_.clear();
    for (SDL_Cursor* c : cursors_)
        if (c) SDL_FreeCursor(c);
    audio_.reset();
}

Audio& SdlPlatform::audio() {
    // Opened when the first sound is loaded: probing for a device can take a while where there
    // is none, and the window is already up by then.
    if (!audio_) {
        audio_ = std::make_unique<Audio>();
        if (audio_->available())
            std::fprintf(stderr, "tornelslots: audio driver %s\n", audio_->driver().c_str());
        else
            std::fprintf(stderr, "tornelslots: no audio device (%s): the game plays silent\n",
                         SDL_GetError());
    }
    return *audio_;
}

bool SdlPlatform::offscreen() const {
    return unseenVideoDriver(videoDriver_);
}

SDL_Surface* SdlPlatform::surfaceOf(const std::string& window) {
    for (auto& [w, n] : natives_)
        if (w->name() == window && n.window) return SDL_GetWindowSurface(n.window);
    return nullptr;
}

SDL_Window* SdlPlatform::mainWindow() const {
    auto it = natives_.find(mainModel_);
    return it == natives_.end() ? nullptr : it->second.window;
}

const toolkit::Window* SdlPlatform::modelOf(Uint32 windowId) const {
    SDL_Window* sw = SDL_GetWindowFromID(windowId);
    for (auto& [w, n] : natives_)
        if (n.window == sw) return w;
    return nullptr;
}

void SdlPlatform::waitInput(std::int64_t deadline, std::vector<InputEvent>& out) {
    SDL_Event e;
    int got;
    if (audio_) audio_->idle();
    if (deadline < 0) {
        got = SDL_WaitEvent(&e);
    } else {
        std::int64_t left = deadline - clock_.nowMicros();
        if (left <= 0) {
            got = SDL_PollEvent(&e);
        } else if (left > 2000) {
            // SDL waits in whole milliseconds: wake a little early and finish below.
            got = SDL_WaitEventTimeout(&e, static_cast<int>(left / 1000 - 1));
        } else {
            got = SDL_PollEvent(&e);
            if (!got) {
                // The last stretch of a short pause: sleep to just before the deadline, then
                // watch the clock for the rest, so a 2 ms frame lasts 2 ms.
                constexpr std::int64_t kSpin = 150;
                if (left > kSpin) {
                    timespec ts{0, static_cast<long>(left - kSpin) * 1000};
                    nanosleep(&ts, nullptr);
                }
                while (clock_.nowMicros() < deadline) {
                }
            }
        }
    }
    while (got) {
        translate(e, out);
        got = SDL_PollEvent(&e);
    }
}

void SdlPlatform::translate(const SDL_Event& e, std::vector<InputEvent>& out) {
    auto twips = [this](int px) { return px * toolkit::kTwipsPerPixel / scale_; };
    switch (e.type) {
        case SDL_QUIT:
            out.push_back({InputEvent::Kind::Quit});
            return;
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            Uint32 id = e.type == SDL_MOUSEMOTION ? e.motion.windowID : e.button.windowID;
            const toolkit::Window* w = modelOf(id);
            if (!w) return;
            InputEvent ev;
            ev.window = w->name();
            if (e.type == SDL_MOUSEMOTION) {
                ev.kind = InputEvent::Kind::MouseMove;
                ev.x = twips(e.motion.x);
                ev.y = twips(e.motion.y);
                ev.button = 0;
            } else {
                ev.kind = e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::MouseDown
                                                        : InputEvent::Kind::MouseUp;
                ev.x = twips(e.button.x);
                ev.y = twips(e.button.y);
                ev.button = e.button.button == SDL_BUTTON_LEFT    ? 1
                            : e.button.button == SDL_BUTTON_RIGHT ? 2
                                                                  : 4;
            }
            out.push_back(std::move(ev));
            return;
        }
        case SDL_TEXTINPUT: {
            const toolkit::Window* w = modelOf(e.text.windowID);
            if (!w) return;
            // One key press per character typed.
            const char* p = e.text.text;
            while (*p) {
                unsigned char c = static_cast<unsigned char>(*p);
                int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
                std::string ch(p, strnlen(p, n));
                int code = c < 0x80 ? c : 0;
                if (c >= 0x80) {
                    code = c & (0xFF >> (n + 1));
                    for (std::size_t i = 1; i < ch.size(); ++i) code = (code << 6) | (ch[i] & 0x3F);
                }
                InputEvent ev{InputEvent::Kind::KeyPress, w->name()};
                ev.key = code;
                ev.text = ch;
                out.push_back(std::move(ev));
                p += ch.size();
            }
            return;
        }
        case SDL_KEYDOWN: {
            const toolkit::Window* w = modelOf(e.key.windowID);
            if (!w) return;
            int code = 0;
            switch (e.key.keysym.sym) {
                case SDLK_RETURN:
                case SDLK_KP_ENTER:
                    code = 13;
                    break;
                case SDLK_ESCAPE:
                    code = 27;
                    break;
                case SDLK_BACKSPACE:
                    code = 8;
                    break;
                case SDLK_LEFT:
                    code = toolkit::kKeyLeft;
                    break;
                case SDLK_RIGHT:
                    code = toolkit::kKeyRight;
                    break;
                default:
                    return;  // printable keys arrive as text
            }
            InputEvent ev{InputEvent::Kind::KeyPress, w->name()};
            ev.key = code;
            out.push_back(std::move(ev));
            return;
        }
        case SDL_WINDOWEVENT: {
            const toolkit::Window* w = modelOf(e.window.windowID);
            if (!w) return;
            switch (e.window.event) {
                case SDL_WINDOWEVENT_LEAVE:
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MOVED:
                    out.push_back({InputEvent::Kind::Leave, w->name()});
                    return;
                case SDL_WINDOWEVENT_CLOSE:
                    out.push_back({InputEvent::Kind::Close, w->name()});
                    return;
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                    // The desktop lost what was drawn: draw it all again.
                    const_cast<toolkit::Window*>(w)->invalidateAll();
                    return;
                default:
                    return;
            }
        }
        default:
            return;
    }
}

void SdlPlatform::open(toolkit::Window& w, Native& n) {
    int px = toolkit::kTwipsPerPixel;
    n.window = SDL_CreateWindow(w.caption().c_str(), w.left() * scale_ / px, w.top() * scale_ / px,
                                w.clientWidth() * scale_ / px, w.clientHeight() * scale_ / px,
                                SDL_WINDOW_SHOWN);
    if (!n.window) return;
    n.caption = w.caption();
    n.left = w.left();
    n.top = w.top();
    if (!w.icon().empty())
        if (SDL_Surface* icon = renderer_.picture(w.icon())) SDL_SetWindowIcon(n.window, icon);
    // Every other window belongs to the main window, so the desktop keeps it above the main
    // window, which takes no input while it is open.
    if (SDL_Window* owner = mainWindow(); owner && owner != n.window)
        SDL_SetWindowModalFor(n.window, owner);
    w.invalidateAll();
}

void SdlPlatform::present(toolkit::Ui& ui) {
    // The game's first window is its main window: display modes and owners refer to it.
    if (!mainModel_ && !ui.windows().empty()) mainModel_ = ui.windows().front().get();
    for (auto& wp : ui.windows()) {
        toolkit::Window& w = *wp;
        Native& n = natives_[&w];
        if (!w.visible()) {
            if (n.window) {
                returnFocus(n.window);
                SDL_HideWindow(n.window);
            }
            continue;
        }
        if (!n.window) open(w, n);
        if (!n.window) continue;
        if (n.caption != w.caption()) {
            SDL_SetWindowTitle(n.window, w.caption().c_str());
            n.caption = w.caption();
        }
        if (n.left != w.left() || n.top != w.top()) {
            int px = toolkit::kTwipsPerPixel;
            SDL_SetWindowPosition(n.window, w.left() * scale_ / px, w.top() * scale_ / px);
            n.left = w.left();
            n.top = w.top();
        }
        if (!w.dirty()) continue;
        SDL_Surface* surface = SDL_GetWindowSurface(n.window);
        if (!surface) continue;
        auto rects = renderer_.draw(w, surface, w.takeDirty());
        if (!rects.empty()) {
            SDL_UpdateWindowSurfaceRects(n.window, rects.data(), static_cast<int>(rects.size()));
            if (firstFrame_ < 0) firstFrame_ = clock_.nowMicros();
        }
    }
}

void SdlPlatform::windowClosed(toolkit::Window& window) {
    if (&window == mainModel_) {
        // The desktop gets its own mode back before the window that changed it goes.
        display_.restore(mainWindow());
        mainModel_ = nullptr;
    }
    auto it = natives_.find(&window);
    if (it == natives_.end()) return;
    if (it->second.window) {
        returnFocus(it->second.window);
        SDL_DestroyWindow(it->second.window);
    }
    natives_.erase(it);
}

void SdlPlatform::returnFocus(SDL_Window* leaving) {
    // A desktop without a window manager gives the keyboard to nobody when the focused window
    // goes: the space bar would spin nothing, and a click does not bring the keyboard back.
    // Only a window that has the keyboard hands it on, so no other program loses it.
    SDL_Window* main = mainWindow();
    if (!main || main == leaving || SDL_GetKeyboardFocus() != leaving) return;
    SDL_RaiseWindow(main);
    SDL_SetWindowInputFocus(main);
}

void SdlPlatform::endProgram(int status) {
    display_.restore(mainWindow());
    for (auto& [w, n] : natives_)
        if (n.window) SDL_DestroyWindow(n.window);
    natives_.clear();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);  // the display server hears of it before the process ends
    std::fflush(nullptr);
    std::_Exit(status);
}

toolkit::Size SdlPlatform::measureText(const toolkit::Font& font, std::string_view text) {
    return renderer_.measureText(font, text);
}

int SdlPlatform::loadSound(std::string_view, std::span<const std::uint8_t> wav) {
    return audio().load(wav);
}

toolkit::MsgAnswer SdlPlatform::messageBox(toolkit::Ui& ui, std::string_view text,
                                           std::string_view title, toolkit::MsgIcon icon,
                                           toolkit::MsgButtons buttons) {
    return toolkit::runMessageBox(ui, text, title, icon, buttons);
}

bool SdlPlatform::changeDisplayMode(int width, int height) {
    return display_.change(mainWindow(), width, height);
}

bool SdlPlatform::restoreDisplayMode() {
    return display_.restore(mainWindow());
}

bool SdlPlatform::openUrl(std::string_view url) {
    // The address goes to the desktop's opener as one argument; no shell sees it.
    std::string u(url);
    openError_ = EINVAL;
    if (u.empty() || u[0] == '-') return false;
    char prog[] = "xdg-open";
    char* argv[] = {prog, u.data(), nullptr};
    pid_t pid = 0;
    if (int e = posix_spawnp(&pid, prog, nullptr, nullptr, argv, environ); e != 0) {
        openError_ = e;
        return false;
    }
    openError_ = 0;
    // The opener returns once the browser is on its way; give it a moment to say it failed.
    for (int i = 0; i < 40; ++i) {
        int status = 0;
        pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid) {
            // xdg-open's own exit status says why: 2 no such file, 3 no opener, 4 it failed.
            if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
            openError_ = WIFEXITED(status) ? WEXITSTATUS(status) : ECHILD;
            return false;
        }
        if (r < 0) {
            openError_ = errno;
            return false;
        }
        SDL_Delay(50);
    }
    return true;
}

void SdlPlatform::setPointer(toolkit::Pointer pointer) {
    SDL_Cursor* c = cursors_[static_cast<int>(pointer)];
    if (c) SDL_SetCursor(c);
}

}  // namespace tornel::sdl
