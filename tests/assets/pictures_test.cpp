/*
 * Checks the picture bank against what the game needs. The catalogue must hold each named picture
 * at its twip size and nothing else. renderPicture() must turn a name and a scale into a non-blank
 * bitmap of the matching pixel size. The drawn artwork must agree with the engine's tables: strip
 * cells with symbolAt() through stripPositionOfCell(), line markers with kLineColours, the jackpot
 * frame with kJackpotRing, and the shown pays with kPayTable. The pixel helpers read a pixel's top
 * byte as alpha and the next three bytes as red, green and blue, and one test clears the shared
 * render cache so that several threads can race to fill it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/pay_table.h"
#include "engine/strips.h"
#include "pictures/feature_pictures.h"
#include "pictures/jackpot_ring.h"
#include "pictures/line_colours.h"
#include "pictures/panel_buttons.h"
#include "pictures/paytable_values.h"
#include "pictures/picture_bank.h"

namespace {

using tornel::assets::Bitmap;
using tornel::assets::findPicture;
using tornel::assets::pictureCatalogue;
using tornel::assets::renderPicture;
using tornel::engine::Symbol;

// Fifteen twips make one pixel at scale 1, rounded to the nearest: 960 twips are 64 pixels at
// scale 1 and 256 pixels at scale 4, as the icon check further down expects.
int expectedPixels(int twips, int scale) {
    return static_cast<int>(std::lround(twips * scale / 15.0));
}

// ---- Catalogue ----------------------------------------------------------------------

TEST(PictureCatalogue, HoldsEveryPictureTheWindowsNameWithItsSize) {
    struct Expected {
        std::string name;
        int width, height;
    };
    // Every picture the catalogue should hold, as a name with its width and height in twips; the
    // image list entries, the recall pictures and the strips are appended below before the
    // comparison.
    std::vector<Expected> expected = {
        {"tornel", 12300, 9030},
        {"icon", 960, 960},
        {"picIcon", 480, 480},
        {"Image2", 735, 945},
        {"btnopenmenu", 964, 980},
        {"LABLASTBET", 1590, 285},
        {"LABTHISWIN", 1665, 285},
        {"msgicon:information", 480, 480},
        {"msgicon:exclamation", 480, 480},
        {"msgicon:question", 480, 480},
        {"msgicon:critical", 480, 480},
        {"menupic", 1815, 2655},
        {"about", 1560, 510},
        {"mnuviewpaytable", 1560, 510},
        {"viewpaylines", 1560, 510},
        {"xit", 1560, 510},
        {"tornelpays", 7470, 8250},
        {"panfreespin", 12300, 2085},
        {"payline(1)", 915, 615},
        {"payline(2)", 900, 630},
        {"payline(3)", 885, 615},
        {"payline(4)", 840, 630},
        {"payline(5)", 840, 630},
        {"pplay(1)", 945, 660},
        {"pplay(2)", 930, 660},
        {"pplay(3)", 900, 660},
        {"pplay(4)", 870, 660},
        {"pplay(5)", 840, 660},
        {"pplay(6)", 855, 660},
        {"coinsin", 960, 690},
        {"notes", 1155, 660},
        {"autoplayon", 840, 630},
        {"autoplayoff", 855, 615},
        {"btnoptions", 1140, 615},
        {"doublebutton", 1590, 1455},
        {"dollar1", 1095, 735},
        {"halfcoin1", 615, 735},
        {"ctlfrees1", tornel::assets::kFreeGamesBannerWidth,
         tornel::assets::kFreeGamesBannerHeight},
        {"ctrlfreesleft1", tornel::assets::kSpinsLeftBannerWidth,
         tornel::assets::kSpinsLeftBannerHeight},
        {"freespinscompleted1", tornel::assets::kCompletedBannerWidth,
         tornel::assets::kCompletedBannerHeight},
        {"multiplyer", tornel::assets::kBoardWidth, tornel::assets::kBoardHeight},
        {"pannomoney", 9405, 2220},
        {"takewin", 1575, 735},
        {"Btnreturn2game", 9060, 1260},
        {"jackpotframe", 10095, 5790},
        {"jackpotball11", 1800, 1800},
        {"jackpotball21", 1800, 1800},
        {"jackpotball31", 1800, 1800},
        {"pandouble", 4080, 5880},
        {"gamblewin", 2250, 450},
        {"gamblelose", 2250, 450},
        {"betred", 1020, 450},
        {"cancelbet", 1560, 450},
        {"betblack", 1020, 450},
    };
    // The image lists, with the number of pictures each holds.
    auto list = [&](const std::string& name, int count, int width, int height) {
        // Entries are named list:1 to list:count, the keys that PictureRef builds for image list
        // entries.
        for (int i = 1; i <= count; ++i)
            expected.push_back({name + ":" + std::to_string(i), width, height});
    };
    list("linepics", 50, 780, 405);
    list("symbol", 14, 1875, 1875);
    list("ImageList1", 20, 1875, 1875);
    list("morphing", 8, 1875, 1875);
    list("imagelistcards", 24, 1500, 2295);  // 100 x 153 pixels
    list("cardholder", 24, 1560, 2355);      // the cards fitted to their controls
    // Only the suit numbers 6 to 9 exist, each in two sizes.
    for (int suit = 6; suit <= 9; ++suit) {
        expected.push_back({"suitbutton:" + std::to_string(suit), 810, 810});
        expected.push_back({"suithistory:" + std::to_string(suit), 495, 495});
    }
    list("jackpotwin", 12, 6645, 855);
    // The recall window: its picture, its small cells and balls, its three buttons.
    expected.push_back({"tornelrecall", 8700, 7260});
    // As many entries as the symbol list, because the recall window picks the entry by symbol
    // code.
    list("recallcell", 14, 900, 900);
    // Only entries 9 to 11, the three that the recall window chooses between by multiplier.
    for (int ball = 9; ball <= 11; ++ball)
        expected.push_back({"recallball:" + std::to_string(ball), 480, 480});
    list("recallbutton", 3, 1500, 480);
    for (const char* strip :
         {"reel1", "reel2", "reel3", "reel4", "reel5", "reel2free", "reel3free", "reel4free"}) {
        // A strip's 54375 twips hold 29 cells of the symbols' 1875 twips.
        expected.push_back({strip, 1875, 54375});
    }
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.name);
        const auto* info = findPicture(e.name);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->name, e.name);
        EXPECT_EQ(info->widthTwips, e.width);
        EXPECT_EQ(info->heightTwips, e.height);
    }
    // With equal sizes and every expected name found, the catalogue holds nothing else, provided
    // its names are unique, which the set checks next.
    EXPECT_EQ(pictureCatalogue().size(), expected.size());

    std::set<std::string> names;
    for (const auto& info : pictureCatalogue()) names.insert(info.name);
    EXPECT_EQ(names.size(), pictureCatalogue().size()) << "names must be unique";
}

TEST(PictureCatalogue, UnknownNamesAreNotFound) {
    // Near misses must fail: another letter case, an image list's bare name, entry 0, an entry one
    // past the list's end, a zero-padded number, a sixth payline, and free strips for reels 1 and
    // 5, which have none.
    for (const char* name : {"", "Tornel", "linepics", "linepics:0", "linepics:51", "symbol:15",
                             "ImageList1:0", "ImageList1:21", "morphing:9", "imagelistcards:25",
                             "jackpotwin:13", "payline(6)", "payline:1", "pplay(0)",
                             "msgicon:warning", "reel6", "reel1free", "reel5free", "symbol:01"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(findPicture(name), nullptr);
    }
}

// ---- Rendering ----------------------------------------------------------------------

TEST(RenderPicture, EveryPictureHasItsPixelSizeAndIsNotBlank) {
    // Two scales, so that each catalogue entry is checked for both the twip rounding and a doubled
    // render.
    for (int scale : {1, 2}) {
        for (const auto& info : pictureCatalogue()) {
            SCOPED_TRACE(info.name + " at scale " + std::to_string(scale));
            const Bitmap b = renderPicture(info.name, scale);
            ASSERT_EQ(b.width, expectedPixels(info.widthTwips, scale));
            ASSERT_EQ(b.height, expectedPixels(info.heightTwips, scale));
            ASSERT_EQ(b.pixels.size(), static_cast<std::size_t>(b.width) * b.height);
            // A bitmap whose every pixel equals its first pixel counts as blank.
            const bool uniform = std::all_of(b.pixels.begin(), b.pixels.end(),
                                             [&](std::uint32_t p) { return p == b.pixels[0]; });
            EXPECT_FALSE(uniform);
        }
    }
}

TEST(RenderPicture, UnknownNameOrScaleOutsideOneToFourGivesAnEmptyBitmap) {
    struct Case {
        const char* name;
        int scale;
    };
    // Scales 0, 5 and -1 and an unknown name each give a 0 by 0 bitmap with no pixels, while scale
    // 4 is still accepted and gives the 960-twip icon 256 pixels.
    for (const Case& c :
         {Case{"nosuchpicture", 1}, Case{"tornel", 0}, Case{"tornel", 5}, Case{"symbol:1", -1}}) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.scale));
        const Bitmap b = renderPicture(c.name, c.scale);
        EXPECT_EQ(b.width, 0);
        EXPECT_EQ(b.height, 0);
        EXPECT_TRUE(b.pixels.empty());
    }
    EXPECT_EQ(renderPicture("icon", 4).width, 256);
}

TEST(RenderPicture, OpaquePicturesHandOutStraightAlpha) {
    // The plain overlay cell is opaque light blue; premultiplied or missing alpha
    // would show here.
    const Bitmap cell = renderPicture("ImageList1:12", 1);
    // ImageList1 cells are 1875 twips, 125 pixels at scale 1, so (62, 62) is their centre.
    const std::uint32_t centre = cell.pixels[62 * cell.width + 62];
    EXPECT_EQ(centre >> 24, 0xFFu);
    const int r = (centre >> 16) & 0xFF, g = (centre >> 8) & 0xFF, b = centre & 0xFF;
    EXPECT_GT(b, 200);
    EXPECT_GT(b, r);
    EXPECT_GT(g, r);
}

// ---- Line markers -------------------------------------------------------------------

double colourDistance(std::uint32_t pixel, std::uint32_t rgb) {
    const double dr = double((pixel >> 16) & 0xFF) - ((rgb >> 16) & 0xFF);
    const double dg = double((pixel >> 8) & 0xFF) - ((rgb >> 8) & 0xFF);
    const double db = double(pixel & 0xFF) - (rgb & 0xFF);
    return std::sqrt(dr * dr + dg * dg + db * db);
}

TEST(LineMarkers, LitMarkersShowTheLineColourAndUnlitOnesDoNot) {
    // Sample the marker body beside the number, below the gloss.
    for (int line = 1; line <= tornel::assets::kLineCount; ++line) {
        SCOPED_TRACE("line " + std::to_string(line));
        const std::uint32_t colour = tornel::assets::kLineColours[line - 1];
        const Bitmap lit = renderPicture("linepics:" + std::to_string(line), 2);
        const Bitmap unlit = renderPicture("linepics:" + std::to_string(line + 25), 2);
        // At scale 2 a marker of 780 by 405 twips is 104 by 54 pixels, so the sample falls at x
        // 20, y 32.
        const int x = lit.width / 5, y = lit.height * 6 / 10;
        const std::uint32_t litPixel = lit.pixels[y * lit.width + x];
        const std::uint32_t unlitPixel = unlit.pixels[y * unlit.width + x];
        EXPECT_LT(colourDistance(litPixel, colour), 90.0);
        // The unlit sample must lie more than 40 further from the line colour than the lit sample.
        EXPECT_GT(colourDistance(unlitPixel, colour), colourDistance(litPixel, colour) + 40.0);
    }
}

// ---- Strips -------------------------------------------------------------------------

TEST(StripTables, HoldTheSpecialSymbolsWhereTheGameExpectsThem) {
    using tornel::engine::kFreeSpinStrips;
    using tornel::engine::kReelStrips;
    using tornel::engine::symbolAt;
    auto count = [](const tornel::engine::Strip& s, Symbol sym) {
        return std::count(s.begin(), s.end(), sym);
    };
    // Strip positions count from 1: reel 1 holds its flag at position 4 and reel 5 holds its flag
    // at position 15.
    EXPECT_EQ(symbolAt(kReelStrips[0], 4), Symbol::flag);
    EXPECT_EQ(symbolAt(kReelStrips[4], 15), Symbol::flag);
    // Expected counts per reel, with reel 1 at index 0; every reel has exactly one map.
    const int flags[] = {1, 0, 0, 0, 1}, bells[] = {2, 2, 0, 0, 0}, logos[] = {0, 0, 1, 0, 0};
    for (int r = 0; r < 5; ++r) {
        SCOPED_TRACE("reel " + std::to_string(r + 1));
        EXPECT_EQ(count(kReelStrips[r], Symbol::map), 1);
        EXPECT_EQ(count(kReelStrips[r], Symbol::flag), flags[r]);
        EXPECT_EQ(count(kReelStrips[r], Symbol::bell), bells[r]);
        EXPECT_EQ(count(kReelStrips[r], Symbol::logo), logos[r]);
    }
    // Free-spin strips of reels 2 to 4 keep every ordinary symbol and lose the specials.
    for (int r = 1; r <= 3; ++r) {
        SCOPED_TRACE("free reel " + std::to_string(r + 1));
        for (int p = 1; p <= 24; ++p) {
            const Symbol normal = symbolAt(kReelStrips[r], p),
                         free = symbolAt(kFreeSpinStrips[r], p);
            // No code above 10 may appear on a free strip. Where the normal strip holds such a
            // code, the free strip may hold anything up to 10, so only the other positions must
            // match.
            EXPECT_LE(static_cast<int>(free), 10) << "position " << p;
            if (static_cast<int>(normal) <= 10) {
                EXPECT_EQ(free, normal) << "position " << p;
            }
        }
    }
    EXPECT_EQ(symbolAt(kFreeSpinStrips[1], 16), Symbol::queen);
    EXPECT_EQ(symbolAt(kFreeSpinStrips[2], 6), Symbol::koala);
    EXPECT_EQ(symbolAt(kFreeSpinStrips[3], 7), Symbol::bridge);
}

TEST(StripTables, ExtraCellsContinueTheStripAsALoop) {
    using tornel::engine::stripPositionOfCell;
    // Cell 0 wraps to position 24 and cells from 25 on start again at 1, so cell 28 shows position
    // 4; cells 1 to 24 show their own positions.
    const int cells[] = {0, 1, 12, 24, 25, 26, 28};
    const int positions[] = {24, 1, 12, 24, 1, 2, 4};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(stripPositionOfCell(cells[i]), positions[i]);
}

// Mean absolute channel difference between a cell of the strip and a symbol picture.
double cellDifference(const Bitmap& strip, int cell, const Bitmap& symbol) {
    double sum = 0;
    const int top = cell * symbol.height;
    for (int y = 0; y < symbol.height; ++y) {
        for (int x = 0; x < symbol.width; ++x) {
            const std::uint32_t a = strip.pixels[(top + y) * strip.width + x];
            const std::uint32_t b = symbol.pixels[y * symbol.width + x];
            for (int shift = 0; shift < 24; shift += 8) {
                sum += std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF));
            }
        }
    }
    return sum / (symbol.width * symbol.height * 3.0);
}

TEST(StripPictures, EveryCellShowsTheSymbolOfItsStripPosition) {
    std::vector<Bitmap> symbols;
    for (int code = 1; code <= tornel::engine::kSymbolCount; ++code) {
        symbols.push_back(renderPicture("symbol:" + std::to_string(code), 1));
    }
    struct StripCase {
        const char* name;
        const tornel::engine::Strip& strip;
    };
    const StripCase strips[] = {
        {"reel1", tornel::engine::kReelStrips[0]},
        {"reel2", tornel::engine::kReelStrips[1]},
        {"reel3", tornel::engine::kReelStrips[2]},
        {"reel4", tornel::engine::kReelStrips[3]},
        {"reel5", tornel::engine::kReelStrips[4]},
        {"reel2free", tornel::engine::kFreeSpinStrips[1]},
        {"reel3free", tornel::engine::kFreeSpinStrips[2]},
        {"reel4free", tornel::engine::kFreeSpinStrips[3]},
    };
    for (const StripCase& s : strips) {
        const Bitmap strip = renderPicture(s.name, 1);
        for (int cell = 0; cell < tornel::engine::kStripPictureCells; ++cell) {
            SCOPED_TRACE(std::string(s.name) + " cell " + std::to_string(cell));
            int best = 0;
            double bestDifference = std::numeric_limits<double>::max();
            for (int code = 1; code <= tornel::engine::kSymbolCount; ++code) {
                // The nearest symbol must be the strip's own, and its difference must stay under
                // 1.0 per channel on average, so the cell is almost identical to the symbol and
                // not merely closest to it.
                const double d = cellDifference(strip, cell, symbols[code - 1]);
                if (d < bestDifference) {
                    bestDifference = d;
                    best = code;
                }
            }
            const Symbol expected =
                tornel::engine::symbolAt(s.strip, tornel::engine::stripPositionOfCell(cell));
            EXPECT_EQ(best, static_cast<int>(expected));
            EXPECT_LT(bestDifference, 1.0);
        }
    }
}

TEST(StripPictures, AtAFractionalScaleTheCellsArePaintedWithTheirSymbols) {
    // A window fitted to a screen draws at scales such as 1.75: the strip's cells cannot be
    // copied on whole pixels there, and are painted from the artwork instead.
    const double scale = 1.75;
    std::vector<Bitmap> symbols;
    for (int code = 1; code <= tornel::engine::kSymbolCount; ++code)
        symbols.push_back(renderPicture("symbol:" + std::to_string(code), scale));
    const Bitmap strip = renderPicture("reel1", scale);
    const auto* info = findPicture("reel1");
    ASSERT_NE(info, nullptr);
    // At 1.75 the 54375-twip strip is lround(6343.75) = 6344 pixels tall.
    EXPECT_EQ(strip.width, std::lround(info->widthTwips * scale / 15));
    EXPECT_EQ(strip.height, std::lround(info->heightTwips * scale / 15));
    // Only the first three cells are compared, stepping by the symbol bitmap's own rounded height.
    for (int cell = 0; cell < 3; ++cell) {
        SCOPED_TRACE("cell " + std::to_string(cell));
        int best = 0;
        double bestDifference = std::numeric_limits<double>::max();
        for (int code = 1; code <= tornel::engine::kSymbolCount; ++code) {
            const double d = cellDifference(strip, cell, symbols[code - 1]);
            if (d < bestDifference) {
                bestDifference = d;
                best = code;
            }
        }
        EXPECT_EQ(best,
                  static_cast<int>(tornel::engine::symbolAt(
                      tornel::engine::kReelStrips[0], tornel::engine::stripPositionOfCell(cell))));
    }
    // Fractional scales below 1 or above 4 still give an empty bitmap.
    for (double outside : {0.25, 9.0})
        EXPECT_EQ(renderPicture("reel1", outside).width, 0) << outside;
}

TEST(StripPictures, ThreadsRenderingAtOnceGetTheSameStripsAsOneThreadAlone) {
    // The kept symbol cells are shared between threads; start from an empty cache so the
    // threads race to fill it.
    const char* names[] = {"reel1", "reel3", "reel3free", "reel4"};
    // Cleared first so that the four threads race to fill the cache, and cleared again afterwards
    // so that the single-thread renders below are made afresh and not read back from what the
    // threads left.
    tornel::assets::clearPictureCache();
    std::vector<Bitmap> together(std::size(names));
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < std::size(names); ++i) {
        // Each thread writes only its own slot of together, captured by index.
        threads.emplace_back([&, i] { together[i] = renderPicture(names[i], 2); });
    }
    for (auto& t : threads) t.join();
    tornel::assets::clearPictureCache();
    for (std::size_t i = 0; i < std::size(names); ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(together[i].pixels, renderPicture(names[i], 2).pixels);
    }
}

// ---- Shared helpers of the sections below --------------------------------------------

std::uint32_t alphaAt(const Bitmap& b, int x, int y) {
    // Alpha is the top byte of a pixel.
    return b.pixels[static_cast<std::size_t>(y) * b.width + x] >> 24;
}

double luminanceAt(std::uint32_t p) {
    // The common luma weights applied to the red, green and blue bytes.
    return 0.299 * ((p >> 16) & 0xFF) + 0.587 * ((p >> 8) & 0xFF) + 0.114 * (p & 0xFF);
}

// Mean luminance of the box (x, y, w, h) of a bitmap, pixels weighted by their alpha.
double meanLuminance(const Bitmap& b, int x, int y, int w, int h) {
    double sum = 0, weight = 0;
    for (int row = y; row < y + h; ++row) {
        for (int col = x; col < x + w; ++col) {
            const std::uint32_t p = b.pixels[static_cast<std::size_t>(row) * b.width + col];
            const double a = (p >> 24) / 255.0;
            sum += luminanceAt(p) * a;
            weight += a;
        }
    }
    // A fully transparent box has no weight and gives 0 rather than a division by zero.
    return weight > 0 ? sum / weight : 0;
}

// Mean absolute channel difference of two bitmaps of one size.
double pictureDifference(const Bitmap& a, const Bitmap& b) {
    double sum = 0;
    // Unlike cellDifference() this counts all four bytes, alpha included, and reads both bitmaps
    // over a's pixel count.
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        for (int shift = 0; shift < 32; shift += 8) {
            sum +=
                std::abs(int((a.pixels[i] >> shift) & 0xFF) - int((b.pixels[i] >> shift) & 0xFF));
        }
    }
    return sum / (a.pixels.size() * 4.0);
}

// ---- Animations ---------------------------------------------------------------------

TEST(Animations, LoopsStepEvenlyIncludingTheStepBackToTheFirstFrame) {
    // A loop that jumps (a frame missing or shown twice) has one step far larger or
    // smaller than the others; the step from the last frame to the first counts too.
    struct Loop {
        const char* list;
        int first, last;
    };
    for (const Loop& loop :
         {Loop{"ImageList1", 13, 20}, Loop{"ImageList1", 1, 7}, Loop{"morphing", 2, 7}}) {
        SCOPED_TRACE(std::string(loop.list) + " " + std::to_string(loop.first));
        std::vector<Bitmap> frames;
        for (int i = loop.first; i <= loop.last; ++i) {
            frames.push_back(renderPicture(std::string(loop.list) + ":" + std::to_string(i), 1));
        }
        std::vector<double> steps;
        for (std::size_t i = 0; i < frames.size(); ++i) {
            // The modulo pairs the last frame with the first, so a loop of 8 frames gives 8 steps.
            steps.push_back(pictureDifference(frames[i], frames[(i + 1) % frames.size()]));
        }
        const auto [low, high] = std::minmax_element(steps.begin(), steps.end());
        EXPECT_GT(*low, 0.3) << "two frames alike";
        // Each step must exceed 0.3 and the largest must stay under 2.5 times the smallest: steps
        // of 1.0 and 2.4 pass, steps of 1.0 and 2.6 fail.
        EXPECT_LT(*high, *low * 2.5) << "the loop jumps";
    }
}

// ---- Cards --------------------------------------------------------------------------

TEST(Cards, AreTransparentOutsideTheCardAndWhereThePeeledBackShowsTheFace) {
    for (int i = 1; i <= 24; ++i) {
        SCOPED_TRACE("imagelistcards:" + std::to_string(i));
        const Bitmap card = renderPicture("imagelistcards:" + std::to_string(i), 1);
        ASSERT_EQ(card.width, 100);
        ASSERT_EQ(card.height, 153);
        // Each of the 24 frames must be 100 by 153 pixels, with its top-left and bottom-right
        // pixels transparent.
        EXPECT_EQ(alphaAt(card, 0, 0), 0u);
        EXPECT_EQ(alphaAt(card, 99, 152), 0u);
    }
    const Bitmap ace = renderPicture("imagelistcards:1", 1);
    const Bitmap covered = renderPicture("imagelistcards:10", 1);
    const Bitmap bare = renderPicture("imagelistcards:24", 1);
    // At the centre (50, 76) the ace and frame 10 are opaque, while frame 24 is transparent there
    // and at (92, 145) near its lower corner.
    EXPECT_EQ(alphaAt(ace, 50, 76), 255u);
    EXPECT_EQ(alphaAt(covered, 50, 76), 255u);
    EXPECT_EQ(alphaAt(bare, 50, 76), 0u);
    EXPECT_EQ(alphaAt(bare, 92, 145), 0u);
    // Frame by frame the back uncovers more of the face.
    auto opaque = [](const Bitmap& b) {
        return std::count_if(b.pixels.begin(), b.pixels.end(),
                             [](std::uint32_t p) { return (p >> 24) == 0xFF; });
    };
    // Opaque pixel counts must fall strictly at each of the 14 steps from frame 10 to frame 24.
    for (int i = 10; i < 24; ++i) {
        SCOPED_TRACE("peel frame " + std::to_string(i));
        EXPECT_GT(opaque(renderPicture("imagelistcards:" + std::to_string(i), 1)),
                  opaque(renderPicture("imagelistcards:" + std::to_string(i + 1), 1)));
    }
}

// ---- Button panel -------------------------------------------------------------------

TEST(ButtonPanel, ShowsEachButtonPressedWhereTheButtonLies) {
    // A button shows its press by hiding itself, so the panel under it must look like the
    // same button pushed in: darker, but not empty.
    const Bitmap panel = renderPicture("panfreespin", 1);
    for (const auto& button : tornel::assets::kPanelButtons) {
        SCOPED_TRACE(button.name);
        const Bitmap up = renderPicture(button.name, 1);
        // Button places are in twips and are converted at scale 1, like the panel.
        const int x = expectedPixels(button.left, 1), y = expectedPixels(button.top, 1);
        // The middle half of the button, where its face and captions are.
        const int w = up.width / 2, h = up.height / 2;
        // The box starts a quarter of the button in from the left and top and spans half its width
        // and height, both on the panel and in the button's own picture.
        const double pressed = meanLuminance(panel, x + w / 2, y + h / 2, w, h);
        const double raised = meanLuminance(up, w / 2, h / 2, w, h);
        // The pressed luminance must lie between 30% and 85% of the raised one: with raised at
        // 200, between 60 and 170.
        EXPECT_LT(pressed, raised * 0.85);
        EXPECT_GT(pressed, raised * 0.3);
    }
}

TEST(ButtonPanel, SpansTheWindowAndLeavesNoStripBehindIt) {
    // The panel is as wide as the window, so nothing of the window shows beside it. When the
    // panel is hidden (the payline view, free spins, take win) the window's deck runs on to its
    // right edge: its last 16 px look like the 16 px before them, not like a strip of panel.
    constexpr int kPanelTop = 6960;  // twips, where the window places the panel
    auto channels = [](std::uint32_t p) {
        return std::array<int, 3>{int(p >> 16 & 255), int(p >> 8 & 255), int(p & 255)};
    };
    for (int scale : {1, 2}) {
        SCOPED_TRACE("scale " + std::to_string(scale));
        const Bitmap panel = renderPicture("panfreespin", scale);
        const Bitmap window = renderPicture("tornel", scale);
        ASSERT_EQ(panel.width, window.width);
        // The panel top of 6960 twips is 464 pixels at scale 1 and 928 at scale 2.
        const int top = expectedPixels(kPanelTop, scale);
        const int strip = 16 * scale;
        int differing = 0;
        for (int y = top; y < window.height; ++y)
            for (int x = window.width - strip; x < window.width; ++x) {
                const auto edge = channels(window.pixels[y * window.width + x]);
                // Each pixel in the last strip columns is compared with the pixel strip columns to
                // its left; one channel differing by more than 6 counts the pixel.
                const auto before = channels(window.pixels[y * window.width + x - strip]);
                for (int c = 0; c < 3; ++c)
                    if (std::abs(edge[c] - before[c]) > 6) {
                        ++differing;
                        break;
                    }
            }
        // Fewer than 2% of the compared pixels may differ. At scale 1 the window's 9030 twips are
        // 602 pixels, 138 rows below the panel top, so 138 × 16 / 50 allows at most 44.
        EXPECT_LT(differing, (window.height - top) * strip / 50) << differing;
    }
}

// ---- Jackpot ------------------------------------------------------------------------

TEST(JackpotRing, TilesPayOneGrandThreeMajorsAndTwelveMinorsAndShowTheirColour) {
    using tornel::assets::Jackpot;
    using tornel::assets::kJackpotRing;
    const Bitmap frame = renderPicture("jackpotframe", 1);
    int counts[3] = {};
    for (std::size_t p = 0; p < kJackpotRing.size(); ++p) {
        SCOPED_TRACE("position " + std::to_string(p + 1));
        const auto& tile = kJackpotRing[p];
        const auto& place = tornel::assets::kJackpotBallPlaces[p];
        // The prize values index a 3-entry array, and every tile adds to exactly one count.
        ++counts[static_cast<int>(tile.prize)];
        // The tile's face beside the socket the ball lands in (the middle of the ball
        // picture): red for the grand, blue for a major, green for a minor.
        const int x = expectedPixels(place.ballLeft + 900 - 600, 1);
        const int y = expectedPixels(place.ballTop + 900 + 200, 1);
        const std::uint32_t pixel = frame.pixels[static_cast<std::size_t>(y) * frame.width + x];
        const int r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
        // The tile's own colour channel must exceed both of the other channels by more than 40, or
        // by more than 30 for green.
        switch (tile.prize) {
            case Jackpot::grand:
                EXPECT_GT(r, std::max(g, b) + 40);
                break;
            case Jackpot::major:
                EXPECT_GT(b, std::max(r, g) + 40);
                break;
            case Jackpot::minor:
                EXPECT_GT(g, std::max(r, b) + 30);
                break;
        }
    }
    // The three counts together cover every tile, so the ring holds 16 tiles.
    EXPECT_EQ(counts[static_cast<int>(Jackpot::grand)], 1);
    EXPECT_EQ(counts[static_cast<int>(Jackpot::major)], 3);
    EXPECT_EQ(counts[static_cast<int>(Jackpot::minor)], 12);
    // Position 4 (index 3) is the grand, and positions 7, 10 and 13 are the majors.
    EXPECT_EQ(kJackpotRing[3].prize, Jackpot::grand);
    for (int major : {7, 10, 13}) EXPECT_EQ(kJackpotRing[major - 1].prize, Jackpot::major);
}

// ---- Pay table ----------------------------------------------------------------------

TEST(PayTablePicture, ShowsThePaysTheEvaluationPays) {
    using tornel::assets::kShownLinePays;
    // Each engine pay row must be shown with the same pays for two to five; the size check after
    // the loop rules out extra shown rows.
    for (const auto& pay : tornel::engine::kPayTable) {
        SCOPED_TRACE(static_cast<int>(pay.symbol));
        const auto shown = std::find_if(kShownLinePays.begin(), kShownLinePays.end(),
                                        [&](const auto& s) { return s.symbol == pay.symbol; });
        ASSERT_NE(shown, kShownLinePays.end());
        EXPECT_EQ(shown->two, pay.two);
        EXPECT_EQ(shown->three, pay.three);
        EXPECT_EQ(shown->four, pay.four);
        EXPECT_EQ(shown->five, pay.five);
    }
    EXPECT_EQ(kShownLinePays.size(), tornel::engine::kPayTable.size());
    for (int maps = 2; maps <= 5; ++maps) {
        // The shown scatter pays start at index 0 for two maps, while kScatterPay is indexed by
        // the map count.
        EXPECT_EQ(tornel::assets::kShownScatterPays[maps - 2], tornel::engine::kScatterPay[maps]);
    }
}

}  // namespace
