#include "sdl/sdl_platform.h"

#include <SDL_ttf.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "sdl/video_start.h"
#include "sdl/window_scale.h"
#include "sdl/x11_desktop.h"
#include "sdl/x11_title.h"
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
    // An X error (a request naming a window the desktop has just dropped) is told, not fatal.
    installX11ErrorHandler();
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
    for (auto& [w, n] : natives_) destroy(n);
    natives_.clear();
    for (auto& [name, n] : parked_) destroy(n);
    parked_.clear();
    for (SDL_Cursor* c : cursors_)
        if (c) SDL_FreeCursor(c);
    keeper_.reset();
    audio_.reset();
    settleX11();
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
        keeper_ = std::make_unique<toolkit::SoundKeeper>(
            *audio_, audio_->available(), [](const std::string& note) {
                std::fprintf(stderr, "tornelslots: %s\n", note.c_str());
            });
    }
    return *audio_;
}

toolkit::SoundKeeper& SdlPlatform::sound() {
    audio();
    return *keeper_;
}

void SdlPlatform::soundDeviceLost() {
    if (keeper_) keeper_->lost(clock_.nowMicros());
}

bool SdlPlatform::offscreen() const {
    return unseenVideoDriver(videoDriver_);
}

SDL_Surface* SdlPlatform::surfaceOf(const std::string& window) {
    for (auto& [w, n] : natives_)
        if (w->name() == window && n.window) return n.canvas;
    return nullptr;
}

double SdlPlatform::frameScale() const {
    auto it = natives_.find(mainModel_);
    return it != natives_.end() && it->second.fit > 0 ? it->second.fit : scale_;
}

SDL_Window* SdlPlatform::windowOf(const std::string& window) const {
    for (auto& [w, n] : natives_)
        if (w->name() == window) return n.window;
    return nullptr;
}

std::string SdlPlatform::painterOf(const std::string& window) {
    SDL_RendererInfo info{};
    for (auto& [w, n] : natives_)
        if (w->name() == window && n.painter && SDL_GetRendererInfo(n.painter, &info) == 0)
            return info.name;
    return {};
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
    if (keeper_) {
        keeper_->tick(clock_.nowMicros());
        // A lost sound device is asked for again even while the game waits for input.
        if (std::int64_t retry = keeper_->nextTry();
            retry >= 0 && (deadline < 0 || retry < deadline))
            deadline = retry;
    }
    if (deadline < 0) {
        got = waitEvent(e, -1);
    } else {
        std::int64_t left = deadline - clock_.nowMicros();
        if (left <= 0) {
            got = SDL_PollEvent(&e);
        } else if (left > 2000) {
            // SDL waits in whole milliseconds: wake a little early and finish below.
            got = waitEvent(e, static_cast<int>(left / 1000 - 1));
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

int SdlPlatform::waitEvent(SDL_Event& e, int timeoutMs) {
    if (SDL_PollEvent(&e)) return 1;
    SDL_Window* any = mainWindow();
    for (auto& [w, n] : natives_)
        if (!any) any = n.window;
    // On X11 the game waits on the display's connection itself (see waitX11Input): nothing is
    // ever sent to a window of ours, so none can be gone when the server takes it. Waking for
    // input that makes no event of SDL's returns with none; the callers wait again.
    if (waitX11Input(any, timeoutMs)) return SDL_PollEvent(&e);
    return timeoutMs < 0 ? SDL_WaitEvent(&e) : SDL_WaitEventTimeout(&e, timeoutMs);
}

void SdlPlatform::translate(const SDL_Event& e, std::vector<InputEvent>& out) {
    switch (e.type) {
        case SDL_QUIT:
            out.push_back({InputEvent::Kind::Quit});
            return;
        case SDL_AUDIODEVICEREMOVED:
            // Only the game's own output device is open.
            if (!e.adevice.iscapture) soundDeviceLost();
            return;
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            Uint32 id = e.type == SDL_MOUSEMOTION ? e.motion.windowID : e.button.windowID;
            const toolkit::Window* w = modelOf(id);
            if (!w) return;
            InputEvent ev;
            ev.window = w->name();
            auto twips = [this, w](int px) { return toTwips(*w, px); };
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
            if (e.key.keysym.sym == SDLK_F11) {
                if (!e.key.repeat) toggleFullscreen();
                return;
            }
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
                case SDL_WINDOWEVENT_MOVED:
                    moved(*const_cast<toolkit::Window*>(w), e.window.data1, e.window.data2);
                    out.push_back({InputEvent::Kind::Leave, w->name()});
                    return;
                case SDL_WINDOWEVENT_LEAVE:
                case SDL_WINDOWEVENT_FOCUS_LOST:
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

void SdlPlatform::moved(toolkit::Window& w, int x, int y) {
    // The player or the desktop moved the window: the model keeps its real place, so the windows
    // it opens are placed on it.
    auto it = natives_.find(&w);
    if (it == natives_.end()) return;
    Native& n = it->second;
    // A move the game asked for and the desktop has not been told of yet wins over the report.
    const bool asked = w.left() != n.left || w.top() != n.top;
    n.left = x * toolkit::kTwipsPerPixel / scale_;
    n.top = y * toolkit::kTwipsPerPixel / scale_;
    if (!asked) w.move(n.left, n.top);
}

SDL_Window* SdlPlatform::nativeOf(const toolkit::Ui& ui, const std::string& name) const {
    const toolkit::Window* model = name.empty() ? nullptr : ui.findWindow(name);
    auto it = model ? natives_.find(model) : natives_.end();
    return it == natives_.end() ? nullptr : it->second.window;
}

void SdlPlatform::open(toolkit::Ui& ui, toolkit::Window& w, Native& n) {
    const int px = toolkit::kTwipsPerPixel;
    SDL_Window* main = mainWindow();
    const bool side = &w != mainModel_;
    const int width = w.clientWidth() * scale_ / px, height = w.clientHeight() * scale_ / px;
    int x = w.left() * scale_ / px, y = w.top() * scale_ / px;
    int borderTop = 0, borderLeft = 0;
    // A window manager puts the frame where asked; our places are of the client area, and the
    // dialog's frame is taken to be as wide as the game's.
    if (side && main &&
        SDL_GetWindowBordersSize(main, &borderTop, &borderLeft, nullptr, nullptr) == 0) {
        x -= borderLeft;
        y -= borderTop;
    }
    if (auto it = parked_.find(w.name()); it != parked_.end()) {
        // A side window opened before comes back as it was (see windowClosed).
        int pw = 0, ph = 0;
        SDL_GetWindowSize(it->second.window, &pw, &ph);
        if (pw == width && ph == height) {
            n = std::move(it->second);
            parked_.erase(it);
            SDL_SetWindowTitle(n.window, w.caption().c_str());
            SDL_SetWindowPosition(n.window, std::max(0, x), std::max(0, y));
        }
    }
    if (!n.window) {
        // Every other window is a dialog of the game: the desktop gives it no minimise or
        // maximise box and keeps it above the window that opened it, which takes no input
        // meanwhile.
        SDL_SetHint(SDL_HINT_X11_WINDOW_TYPE,
                    side ? "_NET_WM_WINDOW_TYPE_DIALOG" : "_NET_WM_WINDOW_TYPE_NORMAL");
        // Shown once its renderer is made: a renderer that needs GL would otherwise make SDL
        // recreate a window already on the desktop.
        n.window = SDL_CreateWindow(w.caption().c_str(), std::max(0, x), std::max(0, y), width,
                                    height, SDL_WINDOW_HIDDEN);
        SDL_ResetHint(SDL_HINT_X11_WINDOW_TYPE);
        if (!n.window) return;
        makePainter(n);
    }
    n.caption = w.caption();
    n.left = w.left();
    n.top = w.top();
    // The game's icon on every window of it.
    const std::string& icon =
        !w.icon().empty() ? w.icon() : (mainModel_ ? mainModel_->icon() : std::string());
    if (!icon.empty())
        if (SDL_Surface* picture = renderer_.picture(icon)) SDL_SetWindowIcon(n.window, picture);
    if (side) {
        SDL_Window* owner = nativeOf(ui, w.owner());
        if (!owner) owner = main;
        if (owner && owner != n.window) SDL_SetWindowModalFor(n.window, owner);
        if (owner) markModalDialog(n.window);
    }
    SDL_ShowWindow(n.window);
    w.invalidateAll();
}

bool SdlPlatform::makePainter(Native& n) {
    int width = 0, height = 0;
    SDL_GetWindowSize(n.window, &width, &height);
    // The software renderer copies into the window surface and loads no GL stack; a back end
    // without window surfaces (Wayland, in SDL 2.26) takes the renderer it has.
    n.painter = SDL_CreateRenderer(n.window, -1, SDL_RENDERER_SOFTWARE);
    if (!n.painter) n.painter = SDL_CreateRenderer(n.window, -1, 0);
    SDL_RendererInfo info{};
    n.software = n.painter && SDL_GetRendererInfo(n.painter, &info) == 0 &&
                 (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (n.painter && makeCanvas(n, width, height)) return true;
    std::string error = SDL_GetError();
    if (n.painter) SDL_DestroyRenderer(n.painter);
    n.painter = nullptr;
    SDL_SetError("%s", error.c_str());
    return false;
}

bool SdlPlatform::makeCanvas(Native& n, int width, int height) {
    if (n.canvas) SDL_FreeSurface(n.canvas);
    if (n.texture) SDL_DestroyTexture(n.texture);
    n.canvas = nullptr;
    n.texture = nullptr;
    // Wherever the window is larger than the frame (a fitted frame's bars, or a display mode
    // of the game's), the renderer places the frame, aspect kept and centred, and maps the
    // pointer back onto it.
    SDL_RenderSetLogicalSize(n.painter, width, height);
    n.whole = true;
    n.texture = SDL_CreateTexture(n.painter, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                  width, height);
    void* pixels = nullptr;
    int pitch = 0;
    SDL_RendererInfo info{};
    const bool software =
        SDL_GetRendererInfo(n.painter, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (n.texture && software && SDL_LockTexture(n.texture, nullptr, &pixels, &pitch) == 0) {
        // The software renderer's texture is a surface of its own that a lock hands out whole
        // and keeps: the frame is drawn straight into it, with no copy.
        n.canvas = SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch,
                                                      SDL_PIXELFORMAT_RGB888);
        SDL_UnlockTexture(n.texture);
        n.software = true;
    } else if (n.texture) {
        n.canvas = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
        n.software = false;
    }
    if (n.texture && n.canvas) return true;
    std::string error = SDL_GetError();
    if (n.canvas) SDL_FreeSurface(n.canvas);
    if (n.texture) SDL_DestroyTexture(n.texture);
    n.canvas = nullptr;
    n.texture = nullptr;
    SDL_SetError("%s", error.c_str());
    return false;
}

void SdlPlatform::fitFrame(toolkit::Window& w, Native& n) {
    int width = 0, height = 0;
    SDL_GetWindowSize(n.window, &width, &height);
    const int px = toolkit::kTwipsPerPixel;
    const int baseW = w.clientWidth() / px, baseH = w.clientHeight() / px;  // at scale 1
    if (baseW <= 0 || baseH <= 0 || width <= 0 || height <= 0) return;
    // At its own size, or in a display mode of the game's, the frame is drawn at the game's
    // scale as ever; at any other size (fullscreen, resized, maximised) it is drawn at the
    // largest scale that fits, aspect kept, so that nothing is ever a stretched bitmap.
    double fit = 0;
    int frameW = baseW * scale_, frameH = baseH * scale_;
    if (!display_.switched() && (width != frameW || height != frameH)) {
        fit = std::min(static_cast<double>(width) / baseW, static_cast<double>(height) / baseH);
        frameW = std::min(width, static_cast<int>(std::lround(baseW * fit)));
        frameH = std::min(height, static_cast<int>(std::lround(baseH * fit)));
    }
    if (fit == n.fit && n.canvas && n.canvas->w == frameW && n.canvas->h == frameH) return;
    if (fit > 0 && (!fitted_ || fitted_->scale() != fit))
        fitted_ = std::make_unique<Renderer>(fonts_, fit);
    if (!makeCanvas(n, frameW, frameH)) {
        // Too large to hold: the frame stays at the game's scale and the renderer stretches it.
        fit = 0;
        if (!makeCanvas(n, baseW * scale_, baseH * scale_)) return;
    }
    n.fit = fit;
    if (fit == 0) fitted_.reset();
    w.invalidateAll();
}

int SdlPlatform::toTwips(const toolkit::Window& w, int pixels) const {
    auto it = natives_.find(&w);
    const double fit = it == natives_.end() ? 0 : it->second.fit;
    if (fit <= 0) return pixels * toolkit::kTwipsPerPixel / scale_;
    // The last twip whose pixel is this one: a control is drawn from floor(left * fit / 15)
    // up to floor(right * fit / 15), so the pixel lands on the control drawn under it.
    return static_cast<int>(std::ceil((pixels + 1) * toolkit::kTwipsPerPixel / fit)) - 1;
}

void SdlPlatform::destroy(Native& n) {
    if (n.texture) SDL_DestroyTexture(n.texture);
    if (n.painter) SDL_DestroyRenderer(n.painter);
    if (n.window) SDL_DestroyWindow(n.window);
    if (n.canvas) SDL_FreeSurface(n.canvas);
    n = Native{};
}

void SdlPlatform::undrawable(toolkit::Ui& ui, toolkit::Window& w) {
    Native& n = natives_[&w];
    const std::string error = SDL_GetError();
    std::fprintf(stderr, "tornelslots: video driver %s cannot draw the window \"%s\" (%s)\n",
                 videoDriver_.c_str(), w.caption().c_str(), error.c_str());
    ui.trace()
        .event("window")
        .str("name", w.name())
        .str("state", "undrawable")
        .str("driver", videoDriver_)
        .str("error", error);
    n.undrawable = true;
    bool first = true;
    for (auto& [other, on] : natives_)
        if (other != &w && on.window) first = false;
    if (!first || !fallBackToX11()) return;
    std::fprintf(stderr, "tornelslots: video driver %s instead\n", videoDriver_.c_str());
    ui.trace().event("video").str("driver", videoDriver_);
    open(ui, w, n);
    if (!n.painter) undrawable(ui, w);
}

bool SdlPlatform::fallBackToX11() {
    const char* display = std::getenv("DISPLAY");
    if (videoDriver_ == "x11" || !display || !*display) return false;
    bool known = false;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i)
        if (std::string_view(SDL_GetVideoDriver(i)) == "x11") known = true;
    if (!known) return false;
    // Nothing else is open yet: the windows and pointers go with the video system.
    for (auto& [w, n] : natives_) destroy(n);
    for (SDL_Cursor*& c : cursors_) {
        if (c) SDL_FreeCursor(c);
        c = nullptr;
    }
    const std::string before = videoDriver_;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
    bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!started) {
        std::fprintf(stderr, "tornelslots: video driver x11 did not start either (%s)\n",
                     SDL_GetError());
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, before.c_str(), SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            throw std::runtime_error(std::string("cannot start the video system: ") +
                                     SDL_GetError());
    }
    if (const char* d = SDL_GetCurrentVideoDriver()) videoDriver_ = d;
    cursors_[0] = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    cursors_[1] = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAIT);
    cursors_[2] = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    return started;
}

void SdlPlatform::present(toolkit::Ui& ui) {
    // The game's first window is its main window: display modes and owners refer to it.
    if (!mainModel_ && !ui.windows().empty()) mainModel_ = ui.windows().front().get();
    for (auto& wp : ui.windows()) {
        toolkit::Window& w = *wp;
        Native& n = natives_[&w];
        if (!w.visible()) {
            if (n.window && (SDL_GetWindowFlags(n.window) & SDL_WINDOW_SHOWN)) {
                returnFocus(ui, w, n.window);
                SDL_HideWindow(n.window);
            }
            continue;
        }
        if (!n.window && !n.undrawable) {
            open(ui, w, n);
            // The player may resize or maximise the main window: its frame is fitted the same.
            if (&w == mainModel_ && n.window) SDL_SetWindowResizable(n.window, SDL_TRUE);
            if (&w == mainModel_ && n.window && !fullscreen_ &&
                settings_.get("tornelslots", "display", "fullscreen") == "1")
                toggleFullscreen();
        }
        if (!n.painter && !n.undrawable) undrawable(ui, w);
        if (!n.window) continue;
        if (n.caption != w.caption()) {
            SDL_SetWindowTitle(n.window, w.caption().c_str());
            fixX11TitleProperty(n.window, w.caption());
            n.caption = w.caption();
        }
        if (n.left != w.left() || n.top != w.top()) {
            int px = toolkit::kTwipsPerPixel;
            SDL_SetWindowPosition(n.window, w.left() * scale_ / px, w.top() * scale_ / px);
            n.left = w.left();
            n.top = w.top();
        }
        if (&w == mainModel_ && n.painter) fitFrame(w, n);
        if (!w.dirty() || !n.painter || !n.canvas) continue;
        Renderer& renderer = n.fit > 0 && fitted_ ? *fitted_ : renderer_;
        auto rects = renderer.draw(w, n.canvas, w.takeDirty());
        if (rects.empty()) continue;
        const int pitch = n.canvas->pitch;
        if (!n.software)
            for (const SDL_Rect& r : rects)
                SDL_UpdateTexture(n.texture, &r,
                                  static_cast<Uint8*>(n.canvas->pixels) + r.y * pitch + r.x * 4,
                                  pitch);
        int outW = 0, outH = 0;
        SDL_GetRendererOutputSize(n.painter, &outW, &outH);
        const bool exact = outW == n.canvas->w && outH == n.canvas->h;
        // A fitted frame lies pixel for pixel between its bars: once the bars are drawn, only
        // the changed rectangles go too, moved to where the frame lies.
        float sx = 0, sy = 0;
        SDL_RenderGetScale(n.painter, &sx, &sy);
        SDL_Rect view{};
        SDL_RenderGetViewport(n.painter, &view);
        bool whole = n.whole || (!exact && (sx != 1.0f || sy != 1.0f));
        for (const SDL_Rect& r : rects)
            if (!exact && r.w == n.canvas->w && r.h == n.canvas->h) whole = true;
        if (n.software && n.shown && !whole) {
            // The software renderer draws into the window surface, which keeps the rest of the
            // frame: only the changed rectangles are copied and sent to the display.
            for (const SDL_Rect& r : rects) SDL_RenderCopy(n.painter, n.texture, &r, &r);
            SDL_RenderFlush(n.painter);
            if (!exact)
                for (SDL_Rect& r : rects) {
                    r.x += view.x;
                    r.y += view.y;
                }
            SDL_UpdateWindowSurfaceRects(n.window, rects.data(), static_cast<int>(rects.size()));
        } else {
            // A GL back buffer holds nothing of the last frame; a scaled frame leaves bars.
            if (!exact) SDL_RenderClear(n.painter);
            SDL_RenderCopy(n.painter, n.texture, nullptr, nullptr);
            SDL_RenderPresent(n.painter);
            n.whole = false;
        }
        if (!n.shown) {
            n.shown = true;
            ui.trace().event("window").str("name", w.name()).str("state", "shown");
        }
        if (firstFrame_ < 0) firstFrame_ = clock_.nowMicros();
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
    // Forgotten before it goes, so nothing is ever asked of it again.
    Native gone = std::move(it->second);
    natives_.erase(it);
    if (!gone.window) return;
    returnFocus(window.ui(), window, gone.window);
    if (videoDriver_ == "wayland" && mainModel_) {
        // SDL 2.26 under libdecor keeps a destroyed window's toplevel alive with the window's
        // freed data; the compositor's next word to it crashes SDL (see docs/quirks.md). A side
        // window that goes is hidden instead and kept for its next opening.
        SDL_HideWindow(gone.window);
        gone.shown = false;
        gone.undrawable = false;
        parked_.emplace(window.name(), std::move(gone));
    } else {
        destroy(gone);
    }
}

void SdlPlatform::toggleFullscreen() {
    SDL_Window* main = mainWindow();
    if (!main) return;
    const bool want = !fullscreen_;
    if (SDL_SetWindowFullscreen(main, want ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        std::fprintf(stderr, "tornelslots: the window cannot go %s (%s)\n",
                     want ? "fullscreen" : "back from fullscreen", SDL_GetError());
        return;
    }
    fullscreen_ = want;
    // Back at its own size, whatever the back end did with the window meanwhile.
    if (!want && mainModel_) {
        const int px = toolkit::kTwipsPerPixel;
        SDL_SetWindowSize(main, mainModel_->clientWidth() * scale_ / px,
                          mainModel_->clientHeight() * scale_ / px);
    }
    if (mainModel_) const_cast<toolkit::Window*>(mainModel_)->invalidateAll();
    // The choice belongs to this installation, not to a player's record.
    settings_.set("tornelslots", "display", "fullscreen", fullscreen_ ? "1" : "0");
    settings_.commit();
}

void SdlPlatform::returnFocus(const toolkit::Ui& ui, const toolkit::Window& window,
                              SDL_Window* leaving) {
    // The window that opened this one comes to the front and takes the keyboard back: a message
    // box gives them back to the options or about window that asked, a side window to the game.
    // A desktop without a window manager would otherwise give the keyboard to nobody, and keep
    // the game over the options window. Only a window that has the keyboard hands it on, so no
    // other program loses it.
    if (SDL_GetKeyboardFocus() != leaving && !x11HasFocus(leaving)) return;
    SDL_Window* owner = nativeOf(ui, window.owner());
    if (!owner) owner = mainWindow();
    if (!owner || owner == leaving) return;
    SDL_RaiseWindow(owner);
    SDL_SetWindowInputFocus(owner);
}

void SdlPlatform::endProgram(int status) {
    display_.restore(mainWindow());
    for (auto& [w, n] : natives_) destroy(n);
    natives_.clear();
    settleX11();
    for (auto& [name, n] : parked_) destroy(n);
    parked_.clear();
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
