// tornel_state_preview: draws the main window in one of the game's presentation states with the
// real renderer, offscreen, and writes the picture to a PNG, so the art can be reviewed in place.
//
//   tornel_state_preview STATE OUT.png [scale]
//
// The tool builds the real machine and runs its start-up, then sets the state up directly; it
// never plays the game. For presentations that take a whole sequence of play to reach, the tool
// adds or changes the controls itself and places the pictures where the game shows them, for
// review. Where the game's layout
// gives no place yet (the multiplier board, the label beside the spins-left banner), the tool
// says so beside its choice.
#include <SDL.h>
#include <cairo.h>
#include <stdlib.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/recall.h"
#include "engine/round.h"
#include "layout/jackpot_layout.h"
#include "layout/layout.h"
#include "machine/line_flash.h"
#include "machine/machine.h"
#include "pictures/feature_pictures.h"
#include "pictures/jackpot_ring.h"
#include "sdl/sdl_platform.h"
#include "toolkit/ui.h"
#include "windows/side_windows.h"

namespace {

namespace fs = std::filesystem;
using tornel::machine::Machine;
using tornel::toolkit::Align;
using tornel::toolkit::Colour;
using tornel::toolkit::Control;
using tornel::toolkit::ControlKind;
using tornel::toolkit::Font;
using tornel::toolkit::Rect;
using tornel::toolkit::Window;
namespace assets = tornel::assets;

// ---------------------------------------------------------------------------------------------
// Placement tables. Places are twips in the control's container (the main window unless a
// table says otherwise), 15 twips to a pixel at scale 1.

// A picture control the tool adds: name and array index (0 for a plain control), kind, place
// and the picture it shows (entry `pictureIndex` of an image list when above 0).
struct Piece {
    const char* name;
    int index;
    ControlKind kind;
    Rect place;
    const char* picture;
    int pictureIndex;
};

// A label the tool adds. Width 0: the label takes the size of its text.
struct Text {
    const char* name;
    Rect place;
    const char* family;
    double points;
    Colour fore;
    bool opaque;
    Colour back;
    Align align;
    const char* caption;
};

constexpr Colour kBlack{0, 0, 0};
constexpr Colour kWhite{255, 255, 255};
constexpr Colour kYellow{255, 255, 0};
constexpr Colour kRed{255, 0, 0};
constexpr Colour kBlue{0, 0, 255};

using tornel::layout::restTop;
using Stops = std::array<int, 5>;  // reels 1 to 5

// Every meter gets something to show: a note's worth of credit and grown jackpot meters.
constexpr std::int32_t kCredit = 5000;
constexpr std::int32_t kGrand = 2012350, kMajor = 207410, kMinor = 4480;

// The win state shows line 6 (top, top, middle, top, top); the viewer draws line 14 (six
// segments, the last drawn right to left). Both come from the game's line table.
constexpr int kWinLine = 6, kViewerLine = 14;

// Spin: the strips caught mid-motion, between resting places.
constexpr Stops kSpinTops{-9100, -23975, -38450, -14800, -31260};

// Win: stops 1, 11, 4, 2, 1 put the fun park on line 6 on reels 1 to 4 (four of a kind, 250
// coins at 1 coin a line); the paid run covers cells 1, 6, 8 and 12.
constexpr Stops kWinStops{1, 11, 4, 2, 1};
constexpr std::array kWinCells{1, 6, 8, 12};

// Wild: stops 2 and 13 put the flag in the bottom row of reels 1 and 5. Every cell of reels 1
// and 5 waves, as during a free-spin series; each cell shows another frame, so six of the eight
// flag frames are seen at once (frames 19 and 20 show in the free-spins state).
constexpr Stops kWildStops{2, 7, 15, 9, 13};
struct CellPicture {
    int cell;
    int picture;  // ImageList1 entry
};
constexpr std::array kWildCells{CellPicture{1, 13},  CellPicture{2, 14},  CellPicture{3, 15},
                                CellPicture{13, 16}, CellPicture{14, 17}, CellPicture{15, 18}};

// Gamble: a 250-coin win taken to the gamble and won once on red with the ace of hearts; the
// history row is full, as after five draws or more (hearts on the right, the newest).
constexpr std::int32_t kGambled = 250;
constexpr std::array<int, 5> kHistorySuits{7, 9, 8, 7, 6};  // imagelistcards' small suits

// Jackpot: the show phase of a grand jackpot, the ball glinting on the grand tile (ring
// position 4) and the second grand banner.
constexpr int kLandingTile = 4;
constexpr int kGrandBanner = 10;

// Multiplier: three maps (reels 1, 3 and 5) turned into their multipliers x2, x5 and x10 on a
// bet of 25: the board reads 25 x 17 = 425, in its place over the button panel's.
constexpr Stops kMultiplierStops{11, 1, 1, 1, 8};
constexpr std::array kMultiplierCells{CellPicture{2, 9}, CellPicture{7, 10}, CellPicture{14, 11}};
using tornel::layout::kPanelHeight;
using tornel::layout::kPanelTop;
using tornel::layout::kWindowWidth;
constexpr Rect kBoardPlace{tornel::layout::kBoardLeft, tornel::layout::kBoardTop,
                           assets::kBoardWidth, assets::kBoardHeight};
constexpr std::array<const char*, 3> kBoardLabels{"lblbet", "lblmultiplyer", "lbltotalxby"};
constexpr std::array<const char*, 3> kBoardCaptions{"25", "17", "425"};

// Free spins: the banners slide in over the place of the button panel. During the series the
// free-spin strips turn on reels 2 to 4 and the whole of reels 1 and 5 waves (flag frames 19
// and 20 here).
using tornel::layout::kBannerLeft;
using tornel::layout::kBannerTop;
constexpr Piece kFreeGamesBanner{
    "ctlfrees1",
    0,
    ControlKind::PictureBox,
    {kBannerLeft, kBannerTop, assets::kFreeGamesBannerWidth, assets::kFreeGamesBannerHeight},
    "ctlfrees1",
    0};
constexpr Piece kSpinsLeftBanner{
    "ctrlfreesleft1",
    0,
    ControlKind::PictureBox,
    {kBannerLeft, kBannerTop, assets::kSpinsLeftBannerWidth, assets::kSpinsLeftBannerHeight},
    "ctrlfreesleft1",
    0};
constexpr Piece kCompletedBanner{
    "freespinscompleted1",
    0,
    ControlKind::PictureBox,
    {kBannerLeft, kBannerTop, assets::kCompletedBannerWidth, assets::kCompletedBannerHeight},
    "freespinscompleted1",
    0};
constexpr Piece kTakeWin{
    "takewin",
    0,
    ControlKind::Image,
    {tornel::layout::kTakeWinPlace.left, tornel::layout::kTakeWinPlace.top,
     tornel::layout::kTakeWinPlace.width, tornel::layout::kTakeWinPlace.height},
    "takewin",
    0};
// The spins-left number beside its banner; the layout gives it no place yet, so the tool puts
// it just right of the banner, centred on it.
using tornel::layout::kSpinsLeftGap;
constexpr Stops kFreeSpinStops{2, 5, 12, 3, 13};
constexpr std::array kFreeSpinCells{CellPicture{1, 19},  CellPicture{2, 19},  CellPicture{3, 19},
                                    CellPicture{13, 20}, CellPicture{14, 20}, CellPicture{15, 20}};

// ---------------------------------------------------------------------------------------------
// Helpers that change the window model.

Control& add(Window& w, const Piece& p, Control* parent = nullptr) {
    Control& c = w.add(p.kind, p.name, p.index, parent);
    c.setBounds(p.place);
    if (p.picture) c.setPicture({p.picture, p.pictureIndex});
    return c;
}

Control& add(Window& w, const Text& t, Control* parent = nullptr) {
    Control& c = w.add(ControlKind::Label, t.name, 0, parent);
    c.setFont(Font{t.family, t.points, true, false});
    c.setForeColour(t.fore);
    c.setTransparent(!t.opaque);
    c.setBackColour(t.back);
    c.setAlignment(t.align);
    c.setBounds(t.place);
    c.setAutoSize(t.place.width == 0);
    c.setCaption(t.caption);
    return c;
}

void setStops(Machine& m, const Stops& stops) {
    for (int reel = 1; reel <= 5; ++reel)
        m.tornel()("reel" + std::to_string(reel)).move(0, restTop(stops[reel - 1]));
}

// The free-spin strips of reels 2 to 4 in place of the normal ones.
void showFreeSpinStrips(Machine& m, const Stops& stops) {
    setStops(m, stops);
    for (int reel = 2; reel <= 4; ++reel) {
        m.tornel()("reel" + std::to_string(reel)).setVisible(false);
        Control& free = m.tornel()("reel" + std::to_string(reel) + "free");
        free.move(0, restTop(stops[reel - 1]));
        free.setVisible(true);
    }
}

void showCells(Machine& m, std::span<const CellPicture> cells) {
    for (const CellPicture& c : cells) {
        Control& f = m.tornel()("flasher", c.cell);
        f.setPicture({"ImageList1", c.picture});
        f.setVisible(true);
    }
}

void setCredit(Machine& m, std::int32_t bank) {
    m.s().bank = bank;
    m.credit.showcredit();
}

void meters(Machine& m, const char* win, const char* winMoney, const char* lastBet) {
    m.tornel()("LABWIN").setCaption(win);
    m.tornel()("lblwin").setCaption(winMoney);
    m.tornel()("lbllast").setCaption(lastBet);
}

// During free spins and the multiplier feature the top bar shows THIS WIN and the current win in
// place of LAST BET.
void thisWinMeter(Machine& m, const char* currentWin) {
    m.tornel()("LABLASTBET").setVisible(false);
    m.tornel()("lbllast").setVisible(false);
    m.tornel()("LABTHISWIN").setVisible(true);
    m.tornel()("Lblcurrentwin").setCaption(currentWin);
    m.tornel()("Lblcurrentwin").setVisible(true);
}

// ---------------------------------------------------------------------------------------------
// The states.

struct Preview {
    Machine& m;
    tornel::windows::SideWindows& side;
    std::string window = "tornel";  // the window whose picture is written
};

void rest(Preview&) {}

void spin(Preview& p) {
    Machine& m = p.m;
    for (int reel = 1; reel <= 5; ++reel)
        m.tornel()("reel" + std::to_string(reel)).move(0, kSpinTops[reel - 1]);
    setCredit(m, kCredit - 25);
    meters(m, "          Good Luck", " ", "25");
}

void win(Preview& p) {
    Machine& m = p.m;
    setStops(m, kWinStops);
    tornel::machine::drawsegments(m.c.w, kWinLine, true);
    // The shown half of the blink: segments and the run's cells on, the line's marker off.
    for (int cell : kWinCells) m.tornel()("flasher", cell).setVisible(true);
    m.tornel()("lin", kWinLine).setVisible(false);
    setCredit(m, kCredit - 25 + 250);
    meters(m, "250", "$ 2.5", "25");
    m.tornel()("doublebutton").setEnabled(true);
}

void wild(Preview& p) {
    Machine& m = p.m;
    setStops(m, kWildStops);
    showCells(m, kWildCells);
    setCredit(m, kCredit - 25);
    meters(m, "    No Win", " ", "25");
}

void gamble(Preview& p) {
    Machine& m = p.m;
    setStops(m, kWinStops);
    setCredit(m, kCredit - 25 + kGambled);
    m.s().spin.spinwin = kGambled;
    m.gamble.doublebuttonmousedown();  // the game's own opening of the panel
    // Then as after a winning call on red: twice the amount at risk, the ace of hearts, WIN.
    auto& g = m.gamble;
    m.s().gamble.riskamount = 2 * kGambled;
    g.risklab->setCaption("At Risk  " + std::to_string(2 * kGambled));
    g.lblblackred->setCaption("Black/Red Win = " + std::to_string(4 * kGambled));
    g.lblsuit->setCaption("Suit Win = " + std::to_string(8 * kGambled));
    g.piccardholder->setPicture({"cardholder", 1});
    for (int slot = 1; slot <= 5; ++slot) {
        g.historypic(slot).setPicture({"suithistory", kHistorySuits[slot - 1]});
        g.historypic(slot).setVisible(true);
    }
    g.gamblewin->move(700, 4800);
    g.gamblewin->setVisible(true);
}

void jackpot(Preview& p) {
    Machine& m = p.m;
    setStops(m, kWinStops);
    setCredit(m, kCredit - 25 + 250);
    meters(m, "250", "$ 2.5", "25");
    m.tornel()("panfreespin").setVisible(false);
    auto& j = m.jackpot;
    j.jackpotframe->setVisible(true);
    j.jackpotpicture->setPicture({"jackpotwin", kGrandBanner});
    j.jackpotpicture->setVisible(true);
    const auto& tile = tornel::layout::ballPlace(kLandingTile);
    Control& ball = *j.jackpotball21;  // a glint
    ball.move(tile.ballLeft, tile.ballTop);
    ball.setVisible(true);
}

void multiplier(Preview& p) {
    Machine& m = p.m;
    Window& w = m.tornel();
    setStops(m, kMultiplierStops);
    showCells(m, kMultiplierCells);
    m.tornel()("panfreespin").setVisible(false);
    setCredit(m, kCredit - 25);
    meters(m, "125", "$ 1.25", "25");
    thisWinMeter(m, "125");
    Control& board =
        add(w, Piece{"multiplyer", 0, ControlKind::PictureBox, kBoardPlace, "multiplyer", 0});
    // Each label fills the width of its window on the board, its text centred both ways.
    const Font font{"Arial", 18, true, false};
    const int textHeight = m.ui().measureText(font, "0").height;
    for (int i = 0; i < 3; ++i) {
        const assets::BoardWindow& bw = assets::kBoardWindows[i];
        add(w,
            Text{kBoardLabels[i],
                 {bw.left, bw.top + (bw.height - textHeight) / 2, bw.width, textHeight},
                 "Arial",
                 18,
                 kYellow,
                 false,
                 kWhite,
                 Align::Center,
                 kBoardCaptions[i]},
            &board);
    }
}

// The free-spin series as it plays: strips, waving wilds, the spins-left banner and its count.
void freeSpinSeries(Machine& m) {
    showFreeSpinStrips(m, kFreeSpinStops);
    showCells(m, kFreeSpinCells);
    m.tornel()("panfreespin").setVisible(false);
    setCredit(m, kCredit - 25);
    meters(m, "180", "$ 1.8", "25");
    thisWinMeter(m, "40");
}

void freespins(Preview& p) {
    Machine& m = p.m;
    Window& w = m.tornel();
    freeSpinSeries(m);
    Control& banner = add(w, kSpinsLeftBanner);
    Control& left = add(
        w, Text{"spinsleft", {0, 0, 0, 0}, "Arial", 24, kYellow, false, kWhite, Align::Left, "8"});
    left.move(banner.left() + banner.width() + kSpinsLeftGap,
              banner.top() + (banner.height() - left.height()) / 2);
}

// The award: the entering spin's wilds on reels 1 and 5, the banner in its place.
void freespinsAwarded(Preview& p) {
    Machine& m = p.m;
    setStops(m, kWildStops);
    m.tornel()("panfreespin").setVisible(false);
    setCredit(m, kCredit - 25);
    meters(m, "40", "$ 0.4", "25");
    thisWinMeter(m, "40");
    add(m.tornel(), kFreeGamesBanner);
}

// The series over, waiting for take win.
void freespinsOver(Preview& p) {
    Machine& m = p.m;
    freeSpinSeries(m);
    meters(m, "1460", "$ 14.6", "25");
    add(m.tornel(), kCompletedBanner);
    add(m.tornel(), kTakeWin);
}

void nocredit(Preview& p) {
    Machine& m = p.m;
    setCredit(m, 10);
    meters(m, "    No Win", " ", "25");
    m.tornel()("pannomoney").setVisible(true);
}

void menu(Preview& p) {
    p.m.tornel()("menupic").setVisible(true);
}

void paylines(Preview& p) {
    Machine& m = p.m;
    m.viewer.viewpaylines();
    m.viewer.drawline(kViewerLine);
}

void paytable(Preview& p) {
    p.side.pays.show();
    p.window = "tornelpays";
}

void options(Preview& p) {
    p.side.menu.btnoptionsmousedown();
    p.window = "frmtorneloptions";
}

void about(Preview& p) {
    p.side.about.show();
    p.window = "abouttornel";
}

// The recall: a few rounds played by the engine from a fixed seed until one of the kind shown
// comes up, stored as the game stores them, and the window opened on the newest.
using RoundKind = bool (*)(const tornel::engine::RecallRound&);
void recallOf(Preview& p, RoundKind kind, bool gamble) {
    namespace engine = tornel::engine;
    engine::SystemRandom random(20);
    engine::Account account;
    account.bank = 100 * kCredit;  // enough for every spin until the kind comes up
    account.grand = kGrand;
    account.major = kMajor;
    account.minor = kMinor;
    std::vector<engine::RecallRound> rounds;
    for (int n = 0; n < 200000; ++n) {
        engine::RecallRound r;
        r.time = 1765600000 + 30 * n;
        r.ended = engine::RecallRound::Ended::played;
        engine::playPaidSpin(random, account, engine::Bet{25, 2}, 5, &r);
        rounds.push_back(r);
        if (kind(r)) break;
    }
    engine::RecallRound& last = rounds.back();
    if (gamble) {
        // Red called and won, then a suit called and lost.
        last.gamble = {
            {engine::Call{engine::Call::red}, engine::Card::diamonds, last.win, 2 * last.win},
            {engine::Call::onSuit(engine::Card::spades), engine::Card::clubs, 2 * last.win, 0}};
        last.creditAfter -= last.win;
    }
    const std::size_t from = rounds.size() > 3 ? rounds.size() - 3 : 0;
    auto& store = p.m.ui().platform().recallStore();
    for (std::size_t i = from; i < rounds.size(); ++i)
        store.set("tornelrecall1", "rounds", std::to_string(i - from + 1),
                  engine::recallText(rounds[i]));
    p.side.recall.show();
    p.window = "tornelrecall";
}

void recallWin(Preview& p) {
    recallOf(
        p,
        [](const tornel::engine::RecallRound& r) {
            return r.spin.paid.size() >= 2 && !r.series && !r.board;
        },
        false);
}

void recallSeries(Preview& p) {
    recallOf(
        p, [](const tornel::engine::RecallRound& r) { return r.series; }, false);
}

void recallBoard(Preview& p) {
    recallOf(
        p, [](const tornel::engine::RecallRound& r) { return r.board; }, false);
}

void recallJackpot(Preview& p) {
    recallOf(
        p, [](const tornel::engine::RecallRound& r) { return r.jackpot; }, false);
}

void recallGamble(Preview& p) {
    recallOf(
        p,
        [](const tornel::engine::RecallRound& r) {
            return !r.spin.paid.empty() && !r.series && !r.board;
        },
        true);
}

using SetUp = void (*)(Preview&);
struct State {
    const char* name;
    const char* shows;
    SetUp setUp;
};
constexpr std::array kStates{
    State{"rest", "the window after start-up, with credit", rest},
    State{"spin", "the reels mid-motion", spin},
    State{"win", "a winning line flashed over the reels, its cells lit", win},
    State{"wild", "the waving flag over reels 1 and 5", wild},
    State{"gamble", "the gamble panel after a winning draw", gamble},
    State{"jackpot", "the jackpot ring showing a grand jackpot", jackpot},
    State{"multiplier", "the multiply-your-bet board and the multipliers on the maps", multiplier},
    State{"freespins", "a free-spin series: spins-left banner, THIS WIN", freespins},
    State{"freespins-awarded", "the free games awarded banner", freespinsAwarded},
    State{"freespins-over", "the free spins completed banner and take win", freespinsOver},
    State{"paytable", "the pay table window", paytable},
    State{"options", "the options window", options},
    State{"about", "the about window", about},
    State{"recall", "the recall window on a round of line wins", recallWin},
    State{"recall-series", "the recall window on a round with a free-spin series", recallSeries},
    State{"recall-board", "the recall window on a round with the multiply board", recallBoard},
    State{"recall-jackpot", "the recall window on a round that won a jackpot", recallJackpot},
    State{"recall-gamble", "the recall window on a round whose win was gambled", recallGamble},
    State{"nocredit", "the not-enough-credit panel", nocredit},
    State{"menu", "the menu panel", menu},
    State{"paylines", "the payline viewer drawing line 14", paylines},
};

// ---------------------------------------------------------------------------------------------
// Output.

// The drawn window surface as a PNG, through a cairo image of the same pixels.
bool writePng(SDL_Surface* drawn, const std::string& path) {
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return false;
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, argb->w, argb->h);
    bool ok = cairo_surface_status(image) == CAIRO_STATUS_SUCCESS;
    if (ok) {
        cairo_surface_flush(image);
        unsigned char* to = cairo_image_surface_get_data(image);
        const int stride = cairo_image_surface_get_stride(image);
        SDL_LockSurface(argb);
        for (int y = 0; y < argb->h; ++y) {
            const auto* from = reinterpret_cast<const std::uint32_t*>(
                static_cast<const unsigned char*>(argb->pixels) + y * argb->pitch);
            auto* row = reinterpret_cast<std::uint32_t*>(to + y * stride);
            // The window is opaque; its surface may leave the alpha byte unset.
            for (int x = 0; x < argb->w; ++x) row[x] = from[x] | 0xFF000000u;
        }
        SDL_UnlockSurface(argb);
        cairo_surface_mark_dirty(image);
        ok = cairo_surface_write_to_png(image, path.c_str()) == CAIRO_STATUS_SUCCESS;
    }
    cairo_surface_destroy(image);
    SDL_FreeSurface(argb);
    return ok;
}

// A settings folder of the tool's own, so no player's record is read or written.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "tornel-preview-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

int usage() {
    std::fprintf(stderr, "usage: tornel_state_preview STATE OUT.png [scale 1-4]\nstates:\n");
    for (const State& s : kStates) std::fprintf(stderr, "  %-18s %s\n", s.name, s.shows);
    return 2;
}

int preview(const State& state, const std::string& out, int scale) {
    TempFolder settings;
    tornel::sdl::SdlPlatform platform(scale, settings.path());
    tornel::toolkit::Ui ui(platform);
    Machine machine(ui);
    tornel::windows::SideWindows side(machine);
    machine.load();
    machine.s().bank = kCredit;
    machine.s().grand = kGrand;
    machine.s().major = kMajor;
    machine.s().minor = kMinor;
    machine.showrecord();

    Preview p{machine, side};
    state.setUp(p);
    for (const auto& w : ui.windows()) w->invalidateAll();
    platform.present(ui);

    int rc = 0;
    for (const std::string& name : platform.renderer().missingPictures()) {
        std::fprintf(stderr, "tornel_state_preview: no picture \"%s\" in the bank\n", name.c_str());
        rc = 1;
    }
    SDL_Surface* drawn = platform.surfaceOf(p.window);
    if (!drawn) {
        std::fprintf(stderr, "tornel_state_preview: window %s was not drawn\n", p.window.c_str());
        return 1;
    }
    if (!writePng(drawn, out)) {
        std::fprintf(stderr, "tornel_state_preview: cannot write %s\n", out.c_str());
        return 1;
    }
    std::printf("%s: %s (%dx%d, scale %d)\n", state.name, out.c_str(), drawn->w, drawn->h, scale);
    return rc;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) return usage();
    const State* state = nullptr;
    for (const State& s : kStates)
        if (std::string_view(argv[1]) == s.name) state = &s;
    if (!state) return usage();
    int scale = 1;
    if (argc == 4) {
        scale = std::atoi(argv[3]);
        if (scale < 1 || scale > 4) return usage();
    }
    // Drawn offscreen and silent unless the caller chose otherwise.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    try {
        return preview(*state, argv[2], scale);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tornel_state_preview: %s\n", e.what());
        return 1;
    }
}
