#include "pictures/picture_bank.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/strips.h"
#include "layout/layout.h"
#include "layout/recall_layout.h"
#include "pictures/feature_pictures.h"
#include "pictures/jackpot_ring.h"
#include "pictures/paint_kit.h"
#include "pictures/painters.h"
#include "pictures/panel_buttons.h"
#include "pictures/symbol_cells.h"

namespace tornel::assets {
using namespace engine;  // the symbols and strips the pictures show
using namespace layout;  // the places and sizes they are painted to
namespace {

constexpr int kTwipsPerPixel = 15;
constexpr int kCell = kCellSize;  // one symbol cell, twips

constexpr int kStripHeight = kCell * kStripPictureCells;

// The one table of the bank. A list row stands for the pictures "name:first" ..
// "name:last", each painted with its own index; a single row is the picture `name`,
// painted with index `first` (the reel number of a strip, the look of a shared painter,
// else 0). `group` is the family the contact sheet gives a row of its own.
//
// The image lists, index by index:
//   ImageList1      1-8 map scatter (1-7 one hop of the kangaroo per loop, 8 lit up at
//                   rest), 9 ball x2, 10 ball x5, 11 ball x10, 12 plain light-blue cell,
//                   13-20 the wild flag waving (one wave per loop)
//   morphing        1 still bell, 2-7 the bell swinging (one swing per loop),
//                   8 blue bell with a thumbs-down
//   linepics        1-25 lit markers of lines 1-25, 26-50 unlit markers of lines 1-25
//   imagelistcards  1-4 aces of hearts, clubs, diamonds, spades; 5 card back; 6-9 small
//                   hearts, clubs, diamonds, spades; 10-24 the back peeling off the face
//                   (cardholder, suitbutton, suithistory: the same, fitted to their controls)
//   jackpotwin      1-4 MINOR, 5-8 MAJOR, 9-12 GRAND jackpot banner, four sparkle frames
//   symbol          1-14 the symbols by their codes (strip_symbols.h)
// Controls of an array that have pictures of their own are named as the control is,
// "name(index)": the panel's payline(1)-(5) and pplay(1)-(6) (panel_buttons.h).
enum class Kind { single, list };
struct Family {
    const char* group;
    const char* name;
    Kind kind;
    int first;
    int last;
    int widthTwips;
    int heightTwips;
    Painter painter;
};
constexpr Family kFamilies[] = {
    // The main window, its corner buttons, meter captions and icon.
    {"window", "tornel", Kind::single, 0, 0, kWindowWidth, kWindowHeight, paintMainWindow},
    {"window", "icon", Kind::single, 0, 0, 960, 960, paintIcon},
    {"window", "picIcon", Kind::single, 0, 0, 480, 480, paintIcon},  // the about box's icon
    {"window", "Image2", Kind::single, 0, 0, 735, 945, paintExitButton},
    {"window", "btnopenmenu", Kind::single, 0, 0, 964, 980, paintMenuOpener},
    {"window", "LABLASTBET", Kind::single, 0, 0, 1590, 285, paintLastBetTitle},
    {"window", "LABTHISWIN", Kind::single, 0, 0, 1665, 285, paintThisWinTitle},
    // The message box icons.
    {"msgicon", "msgicon:information", Kind::single, 1, 1, 480, 480, paintMessageIcon},
    {"msgicon", "msgicon:exclamation", Kind::single, 2, 2, 480, 480, paintMessageIcon},
    {"msgicon", "msgicon:question", Kind::single, 3, 3, 480, 480, paintMessageIcon},
    {"msgicon", "msgicon:critical", Kind::single, 4, 4, 480, 480, paintMessageIcon},
    // The menu and the pay table window.
    {"menu", "menupic", Kind::single, 0, 0, 1815, 2655, paintMenuPanel},
    {"menu", "about", Kind::single, 1, 1, 1560, 510, paintMenuButton},
    {"menu", "mnuviewpaytable", Kind::single, 2, 2, 1560, 510, paintMenuButton},
    {"menu", "viewpaylines", Kind::single, 3, 3, 1560, 510, paintMenuButton},
    {"menu", "xit", Kind::single, 4, 4, 1560, 510, paintMenuButton},
    {"paytable", "tornelpays", Kind::single, 0, 0, 7470, 8250, paintPayTable},
    // The recall window, its small reel cells and its buttons.
    {"recall", "tornelrecall", Kind::single, 0, 0, kRecallWidth, kRecallHeight, paintRecallWindow},
    {"recall", "recallcell", Kind::list, 1, 14, kRecallCell, kRecallCell, paintRecallCell},
    {"recall", "recallball", Kind::list, 9, 11, kRecallBall, kRecallBall, paintImageList1},
    {"recall", "recallbutton", Kind::list, 1, 3, kRecallButtonWidth, kRecallButtonHeight,
     paintRecallButton},
    // The reels: line markers, symbols, cell overlays and strips.
    {"linepics", "linepics", Kind::list, 1, 50, 780, 405, paintLineMarker},
    {"symbol", "symbol", Kind::list, 1, 14, kCell, kCell, paintSymbol},
    {"ImageList1", "ImageList1", Kind::list, 1, 11, kCell, kCell, paintImageList1},
    {"ImageList1", "ImageList1", Kind::list, 12, 12, kCell, kCell, paintPlainCell},
    {"ImageList1", "ImageList1", Kind::list, 13, 20, kCell, kCell, paintImageList1},
    {"morphing", "morphing", Kind::list, 1, 8, kCell, kCell, paintMorphing},
    {"strip", "reel1", Kind::single, 1, 1, kCell, kStripHeight, paintStrip},
    {"strip", "reel2", Kind::single, 2, 2, kCell, kStripHeight, paintStrip},
    {"strip", "reel3", Kind::single, 3, 3, kCell, kStripHeight, paintStrip},
    {"strip", "reel4", Kind::single, 4, 4, kCell, kStripHeight, paintStrip},
    {"strip", "reel5", Kind::single, 5, 5, kCell, kStripHeight, paintStrip},
    {"strip", "reel2free", Kind::single, 2, 2, kCell, kStripHeight, paintFreeSpinStrip},
    {"strip", "reel3free", Kind::single, 3, 3, kCell, kStripHeight, paintFreeSpinStrip},
    {"strip", "reel4free", Kind::single, 4, 4, kCell, kStripHeight, paintFreeSpinStrip},
    // The button panel (its buttons are added from panel_buttons.h) and the coin animation.
    {"panel", "panfreespin", Kind::single, 0, 0, kPanelWidth, kPanelHeight, paintButtonPanel},
    {"panel", "dollar1", Kind::single, 0, 0, kDollarWidth, kDollarHeight, paintDollarCoin},
    {"panel", "halfcoin1", Kind::single, 0, 0, kHalfCoinWidth, kHalfCoinHeight, paintHalfCoin},
    // Free spins, the multiplier board, the credit warning, take win, back to the game.
    {"features", "ctlfrees1", Kind::single, 0, 0, kFreeGamesBannerWidth, kFreeGamesBannerHeight,
     paintFreeGamesBanner},
    {"features", "ctrlfreesleft1", Kind::single, 0, 0, kSpinsLeftBannerWidth,
     kSpinsLeftBannerHeight, paintSpinsLeftBanner},
    {"features", "freespinscompleted1", Kind::single, 0, 0, kCompletedBannerWidth,
     kCompletedBannerHeight, paintCompletedBanner},
    {"features", "multiplyer", Kind::single, 0, 0, kBoardWidth, kBoardHeight, paintMultiplierBoard},
    {"features", "pannomoney", Kind::single, 0, 0, 9405, 2220, paintNoMoneyPanel},
    {"features", "takewin", Kind::single, 0, 0, 1575, 735, paintTakeWin},
    {"features", "Btnreturn2game", Kind::single, 0, 0, 9060, 1260, paintReturnToGame},
    // The jackpot sequence.
    {"jackpot", "jackpotframe", Kind::single, 0, 0, kJackpotFrameWidth, kJackpotFrameHeight,
     paintJackpotFrame},
    {"jackpot", "jackpotball11", Kind::single, 1, 1, kJackpotBallSize, kJackpotBallSize,
     paintJackpotBall},
    {"jackpot", "jackpotball21", Kind::single, 2, 2, kJackpotBallSize, kJackpotBallSize,
     paintJackpotBall},
    {"jackpot", "jackpotball31", Kind::single, 3, 3, kJackpotBallSize, kJackpotBallSize,
     paintJackpotBall},
    {"jackpotwin", "jackpotwin", Kind::list, 1, 12, kJackpotBannerWidth, kJackpotBannerHeight,
     paintJackpotBanner},
    // The gamble.
    {"gamble", "pandouble", Kind::single, 0, 0, 4080, 5880, paintGamblePanel},
    {"gamble", "gamblewin", Kind::single, 0, 0, 2250, 450, paintGambleWin},
    {"gamble", "gamblelose", Kind::single, 0, 0, 2250, 450, paintGambleLose},
    {"imagelistcards", "imagelistcards", Kind::list, 1, 24, 1500, 2295,
     paintCard},  // 100 x 153 pixels
    // The same cards drawn at the size of the controls that show them: the card holder, the
    // suit buttons and the history row (suits 6-9 only).
    {"imagelistcards", "cardholder", Kind::list, 1, 24, 1560, 2355, paintCard},
    {"imagelistcards", "suitbutton", Kind::list, 6, 9, 810, 810, paintCard},
    {"imagelistcards", "suithistory", Kind::list, 6, 9, 495, 495, paintCard},
    {"gamble", "betred", Kind::single, 1, 1, 1020, 450, paintGambleButton},
    {"gamble", "cancelbet", Kind::single, 2, 2, 1560, 450, paintGambleButton},
    {"gamble", "betblack", Kind::single, 3, 3, 1020, 450, paintGambleButton},
};

struct Entry {
    PictureInfo info;
    Painter painter;
    int index;
};

const std::vector<Entry>& entries() {
    static const std::vector<Entry> all = [] {
        std::vector<Entry> list;
        auto add = [&](const char* group, std::string name, int w, int h, Painter painter,
                       int index) {
            list.push_back({{std::move(name), w, h, group}, painter, index});
        };
        for (const Family& f : kFamilies) {
            if (f.kind == Kind::single) {
                add(f.group, f.name, f.widthTwips, f.heightTwips, f.painter, f.first);
            } else {
                for (int i = f.first; i <= f.last; ++i) {
                    add(f.group, std::string(f.name) + ":" + std::to_string(i), f.widthTwips,
                        f.heightTwips, f.painter, i);
                }
            }
            if (std::string_view(f.name) == "panfreespin") {
                // The panel's buttons come from the panel's own table, which also places them.
                for (std::size_t i = 0; i < kPanelButtons.size(); ++i) {
                    const PanelButton& b = kPanelButtons[i];
                    add("panel", b.name, b.width, b.height, paintPanelButton, static_cast<int>(i));
                }
            }
        }
        return list;
    }();
    return all;
}

const Entry* findEntry(std::string_view name) {
    for (const Entry& e : entries()) {
        if (e.info.name == name) return &e;
    }
    return nullptr;
}

int pixels(int twips, double scale) {
    return static_cast<int>(std::lround(static_cast<double>(twips) * scale / kTwipsPerPixel));
}

// Cairo keeps premultiplied pixels; the bank hands out straight alpha.
std::uint32_t unpremultiply(std::uint32_t p) {
    const std::uint32_t a = p >> 24;
    if (a == 0) return 0;
    if (a == 255) return p;
    auto channel = [&](int shift) {
        const std::uint32_t c = (p >> shift) & 0xFF;
        return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a) << shift;
    };
    return (a << 24) | channel(16) | channel(8) | channel(0);
}

}  // namespace

const std::vector<PictureInfo>& pictureCatalogue() {
    static const std::vector<PictureInfo> catalogue = [] {
        std::vector<PictureInfo> list;
        for (const Entry& e : entries()) list.push_back(e.info);
        return list;
    }();
    return catalogue;
}

void clearPictureCache() {
    clearSymbolCells();
}

const PictureInfo* findPicture(std::string_view name) {
    const Entry* e = findEntry(name);
    return e ? &e->info : nullptr;
}

Bitmap renderPicture(std::string_view name, int scale) {
    if (scale < 1 || scale > 4) return {};
    return renderPicture(name, static_cast<double>(scale));
}

Bitmap renderPicture(std::string_view name, double scale) {
    const Entry* e = findEntry(name);
    if (e == nullptr || !(scale >= 0.5 && scale <= 8)) return {};
    // Details that must stay at least a pixel wide go by the nearest whole scale.
    const int whole = std::max(1, static_cast<int>(std::lround(scale)));
    Bitmap out;
    out.width = pixels(e->info.widthTwips, scale);
    out.height = pixels(e->info.heightTwips, scale);

    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, out.width, out.height);
    cairo_t* cr = cairo_create(surface);
    paint::prepareContext(cr);
    // User space = the picture's twips, stretched to land exactly on the rounded pixel size.
    cairo_scale(cr, static_cast<double>(out.width) / e->info.widthTwips,
                static_cast<double>(out.height) / e->info.heightTwips);
    e->painter({cr, static_cast<double>(e->info.widthTwips),
                static_cast<double>(e->info.heightTwips), e->index, whole, scale});
    cairo_destroy(cr);
    cairo_surface_flush(surface);

    out.pixels.resize(static_cast<std::size_t>(out.width) * out.height);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < out.height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < out.width; ++x) {
            out.pixels[static_cast<std::size_t>(y) * out.width + x] = unpremultiply(row[x]);
        }
    }
    cairo_surface_destroy(surface);
    return out;
}

}  // namespace tornel::assets
