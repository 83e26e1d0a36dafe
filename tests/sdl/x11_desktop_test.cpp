// The game's windows on a real X server (Xvfb of its own), bare and under openbox: side windows
// are modal dialogs placed on the game, a message box gives the keyboard and the front back to
// the window that opened it, and an X error is told without ending the game. Skipped where Xvfb
// (or, for the window-manager cases, openbox) is not installed.
#include "sdl/x11_desktop.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "sdl/sdl_platform.h"
#include "toolkit/ui.h"
#include "windows/side_windows.h"

// Xlib's names (None, KeyPress, Bool ...) are macros: after everything else.
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// An environment variable set for the life of the object, then put back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

pid_t spawnQuiet(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int e = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return e == 0 ? pid : -1;
}

bool installed(const char* program) {
    std::string path = std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin";
    std::size_t i = 0;
    while (i <= path.size()) {
        std::size_t j = path.find(':', i);
        if (j == std::string::npos) j = path.size();
        if (access((path.substr(i, j - i) + "/" + program).c_str(), X_OK) == 0) return true;
        i = j + 1;
    }
    return false;
}

// A bare Xvfb of its own (started with -noreset), and openbox on it when asked.
class XServer {
public:
    explicit XServer(bool windowManager) {
        if (!installed("Xvfb") || (windowManager && !installed("openbox"))) return;
        int fds[2];
        if (pipe(fds) != 0) return;
        xvfb_ = spawnQuiet({"Xvfb", "-displayfd", std::to_string(fds[1]), "-noreset", "-screen",
                            "0", "1280x1024x24", "-nolisten", "tcp"});
        close(fds[1]);
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        char c = 0;
        while (xvfb_ > 0 && poll(&p, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
            number.push_back(c);
        close(fds[0]);
        if (number.empty()) return;
        display_ = ":" + number;
        if (windowManager) {
            ScopedEnv env("DISPLAY", display_);
            wm_ = spawnQuiet({"openbox", "--sm-disable"});
            if (wm_ < 0 || !waitForWindowManager()) {
                display_.clear();
                return;
            }
        }
    }
    ~XServer() {
        for (pid_t pid : {wm_, xvfb_})
            if (pid > 0) {
                kill(pid, SIGTERM);
                waitpid(pid, nullptr, 0);
            }
    }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;
    const std::string& display() const { return display_; }

private:
    bool waitForWindowManager() {
        Display* d = XOpenDisplay(display_.c_str());
        if (!d) return false;
        Atom check = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", False);
        bool up = false;
        for (int i = 0; i < 100 && !up; ++i) {
            Atom type = 0;
            int format = 0;
            unsigned long n = 0, after = 0;
            unsigned char* data = nullptr;
            up = XGetWindowProperty(d, DefaultRootWindow(d), check, 0, 1, False, XA_WINDOW, &type,
                                    &format, &n, &after, &data) == Success &&
                 n == 1;
            if (data) XFree(data);
            if (!up) usleep(50000);
        }
        XCloseDisplay(d);
        return up;
    }
    pid_t xvfb_ = -1, wm_ = -1;
    std::string display_;
};

// Our own look at the desktop, as xprop and xwininfo would take it.
class Desktop {
public:
    explicit Desktop(const std::string& display) : d_(XOpenDisplay(display.c_str())) {}
    ~Desktop() {
        if (d_) XCloseDisplay(d_);
    }
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;
    Atom atom(const char* name) { return XInternAtom(d_, name, False); }
    std::vector<unsigned long> property(Window w, const char* name, Atom type) {
        std::vector<unsigned long> out;
        Atom actual = 0;
        int format = 0;
        unsigned long n = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(d_, w, atom(name), 0, 4096, False, type, &actual, &format, &n,
                               &after, &data) == Success &&
            data && format == 32)
            out.assign(reinterpret_cast<unsigned long*>(data),
                       reinterpret_cast<unsigned long*>(data) + n);
        if (data) XFree(data);
        return out;
    }
    bool has(Window w, const char* name, const char* value) {
        auto atoms = property(w, name, XA_ATOM);
        return std::find(atoms.begin(), atoms.end(), atom(value)) != atoms.end();
    }
    Window transientFor(Window w) {
        Window owner = 0;
        return XGetTransientForHint(d_, w, &owner) ? owner : 0;
    }
    // Top-left corner of the client area on the screen.
    std::pair<int, int> place(Window w) {
        int x = 0, y = 0;
        Window child = 0;
        XSync(d_, False);
        XTranslateCoordinates(d_, w, DefaultRootWindow(d_), 0, 0, &x, &y, &child);
        return {x, y};
    }
    std::pair<int, int> size(Window w) {
        XWindowAttributes a{};
        XGetWindowAttributes(d_, w, &a);
        return {a.width, a.height};
    }
    Window focus() {
        Window f = 0;
        int revert = 0;
        XGetInputFocus(d_, &f, &revert);
        return f;
    }
    // The top-level window (a frame under a window manager) holding `w`.
    Window topLevel(Window w) {
        for (;;) {
            Window root = 0, parent = 0, *children = nullptr;
            unsigned int n = 0;
            if (!XQueryTree(d_, w, &root, &parent, &children, &n)) return w;
            if (children) XFree(children);
            if (parent == root || parent == 0) return w;
            w = parent;
        }
    }
    // Whether `upper` lies above `lower` among the screen's top-level windows.
    bool above(Window upper, Window lower) {
        upper = topLevel(upper);
        lower = topLevel(lower);
        Window root = 0, parent = 0, *children = nullptr;
        unsigned int n = 0;
        XQueryTree(d_, DefaultRootWindow(d_), &root, &parent, &children, &n);
        int iu = -1, il = -1;
        for (unsigned int i = 0; i < n; ++i) {
            if (children[i] == upper) iu = static_cast<int>(i);
            if (children[i] == lower) il = static_cast<int>(i);
        }
        if (children) XFree(children);
        return iu >= 0 && il >= 0 && iu > il;  // later children lie on top
    }

private:
    Display* d_;
};

// Lets the game run until `done` holds or five seconds pass: the desktop answers in its own time,
// slower on a busy machine.
template <typename Done>
bool settle(tornel::toolkit::Ui& ui, Done done) {
    for (int i = 0; i < 50; ++i) {
        ui.runFor(100);
        if (done()) return true;
    }
    return false;
}

Window xidOf(SDL_Window* w) {
    return static_cast<Window>(tornel::sdl::x11WindowOf(w));
}

class X11DesktopTest : public ::testing::TestWithParam<bool> {};

TEST_P(X11DesktopTest, SideWindowsAreModalDialogsOnTheGameAndMessageBoxesGiveTheKeyboardBack) {
    const bool wm = GetParam();
    XServer server(wm);
    if (server.display().empty()) GTEST_SKIP() << (wm ? "Xvfb or openbox" : "Xvfb") << " missing";
    ScopedEnv display("DISPLAY", server.display());
    ScopedEnv driver("SDL_VIDEODRIVER", "x11");
    fs::path folder = fs::temp_directory_path() / ("tornel-x11-" + std::to_string(::getpid()));
    {
        tornel::sdl::SdlPlatform platform(1, folder);
        ASSERT_EQ(platform.videoDriver(), "x11");
        Desktop desk(server.display());
        tornel::toolkit::Ui ui(platform);
        tornel::machine::Machine machine(ui);
        tornel::windows::SideWindows side(machine);
        machine.load();
        const int errors = tornel::sdl::x11ErrorsSeen();
        // The game away from the screen's corner, as a player may have put it.
        machine.tornel().move(300 * 15, 120 * 15);
        Window game = 0;
        settle(ui, [&] {
            game = xidOf(platform.windowOf("tornel"));
            return game && desk.place(game) == std::make_pair(300, 120);
        });
        ASSERT_NE(game, 0u);
        EXPECT_TRUE(desk.has(game, "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_NORMAL"));
        auto [gx, gy] = desk.place(game);
        EXPECT_EQ(gx, 300);
        EXPECT_EQ(gy, 120);

        side.menu.btnoptionsmousedown();
        Window options = 0;
        // At 930, 1305 twips on the game: 62, 87 pixels from its corner.
        settle(ui, [&] {
            options = xidOf(platform.windowOf("frmtorneloptions"));
            return options && desk.place(options) == std::make_pair(gx + 62, gy + 87);
        });
        ASSERT_NE(options, 0u);
        EXPECT_TRUE(desk.has(options, "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_DIALOG"));
        EXPECT_TRUE(desk.has(options, "_NET_WM_STATE", "_NET_WM_STATE_MODAL"));
        EXPECT_EQ(desk.transientFor(options), game);
        EXPECT_FALSE(desk.property(options, "_NET_WM_ICON", XA_CARDINAL).empty());
        auto motif = desk.property(options, "_MOTIF_WM_HINTS", desk.atom("_MOTIF_WM_HINTS"));
        ASSERT_EQ(motif.size(), 5u);
        EXPECT_EQ(motif[1] & ((1 << 3) | (1 << 4)), 0u);  // neither minimise nor maximise
        if (wm) {
            // Openbox draws no box the Motif hints leave out, and allows no maximising of a
            // dialog (it keeps minimising in its window menu whatever the hints say).
            for (const char* action :
                 {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT"})
                EXPECT_FALSE(desk.has(options, "_NET_WM_ALLOWED_ACTIONS", action)) << action;
            EXPECT_TRUE(desk.has(options, "_NET_WM_ALLOWED_ACTIONS", "_NET_WM_ACTION_CLOSE"));
        }
        auto [ox, oy] = desk.place(options);
        EXPECT_EQ(ox - gx, 62);
        EXPECT_EQ(oy - gy, 87);

        // Enter in the empty name box: "Nothing Entered", answered by a key a moment later.
        Window box = 0;
        std::pair<int, int> boxPlace, boxSize;
        tornel::toolkit::Timer& answer = ui.createTimer("answer", 500);
        answer.onTick = [&] {
            tornel::toolkit::Window* w = ui.findWindow("msgbox");
            if (!w) return;
            box = xidOf(platform.windowOf("msgbox"));
            boxPlace = desk.place(box);
            boxSize = desk.size(box);
            EXPECT_EQ(desk.transientFor(box), options);
            answer.setEnabled(false);
            ui.pressKey(*w, 13);
        };
        answer.setEnabled(true);
        ui.pressKey(side.options.window(), 13);
        ASSERT_NE(box, 0u);
        settle(ui, [&] { return desk.focus() == options; });
        // Centred on the options window.
        auto [ow, oh] = desk.size(options);
        EXPECT_NEAR(boxPlace.first + boxSize.first / 2, ox + ow / 2, 1);
        EXPECT_NEAR(boxPlace.second + boxSize.second / 2, oy + oh / 2, 1);
        // The options window has the keyboard and the front again, over the game.
        EXPECT_EQ(desk.focus(), options);
        EXPECT_TRUE(desk.above(options, game));
        EXPECT_EQ(tornel::sdl::x11ErrorsSeen(), errors);

        side.options.okplayer();
        settle(ui, [&] { return desk.focus() == game; });
        EXPECT_EQ(desk.focus(), game);
    }
    fs::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Desktops, X11DesktopTest, ::testing::Values(false, true),
                         [](const auto& info) {
                             return info.param ? "UnderOpenbox" : "WithoutWindowManager";
                         });

TEST(X11Errors, AnErrorIsToldAndPlayGoesOn) {
    XServer server(false);
    if (server.display().empty()) GTEST_SKIP() << "Xvfb missing";
    ScopedEnv display("DISPLAY", server.display());
    ScopedEnv driver("SDL_VIDEODRIVER", "x11");
    fs::path folder = fs::temp_directory_path() / ("tornel-x11e-" + std::to_string(::getpid()));
    {
        tornel::sdl::SdlPlatform platform(1, folder);
        ASSERT_EQ(platform.videoDriver(), "x11");
        tornel::toolkit::Ui ui(platform);
        tornel::toolkit::Window& main = ui.createWindow("main", 3000, 3000);
        ui.showWindow(main);
        tornel::toolkit::Window& probe = ui.createWindow("probe", 1500, 1500);
        ui.showWindow(probe);
        ui.runFor(100);
        Window gone = xidOf(platform.windowOf("probe"));
        ASSERT_NE(gone, 0u);
        ui.closeWindow(probe);
        // A message to the window just destroyed, on the game's own connection.
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        ASSERT_TRUE(SDL_GetWindowWMInfo(platform.windowOf("main"), &info));
        Display* d = info.info.x11.display;
        const int before = tornel::sdl::x11ErrorsSeen();
        testing::internal::CaptureStderr();
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = gone;
        e.xclient.format = 32;
        e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
        XSendEvent(d, gone, False, NoEventMask, &e);
        XSync(d, False);
        std::string told = testing::internal::GetCapturedStderr();
        EXPECT_EQ(tornel::sdl::x11ErrorsSeen(), before + 1);
        EXPECT_NE(told.find("X error"), std::string::npos) << told;
        EXPECT_NE(told.find("BadWindow"), std::string::npos) << told;
        // Still here, still drawing and taking input.
        main.setCaption("still playing");
        ui.runFor(100);
        EXPECT_NE(platform.surfaceOf("main"), nullptr);
    }
    fs::remove_all(folder);
}

}  // namespace
