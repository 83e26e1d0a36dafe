// Line pays: which codes pay, how much, and what the results per line say.
#include "evaluation/paylines.h"
#include "evaluation/symbols.h"
#include "support/machine_fixture.h"

namespace tornel::testing {
namespace {

using evaluation::Symbol;
using enum evaluation::Symbol;

// This fixture runs evaluatelines directly on hand-built per-code sums, without playing a spin.
class LinePaysTest : public MachineTest {
protected:
    void SetUp() override { start(); }
    // Puts the five symbols on a line as the outcome would count them.
    void show(int line, std::array<Symbol, 5> reels, bool freeSpin = false) {
        auto& s = machine->s;
        for (int reel = 1; reel <= 5; ++reel) {
            Symbol sym = reels[reel - 1];
            bool wild = sym == flag || (freeSpin && (reel == 1 || reel == 5));
            int w = evaluation::kReelWeight[reel];
            for (int code = 1; code <= 10; ++code)
                if (wild || static_cast<int>(sym) == code) s.sum(code)[line] += w;
        }
    }
    std::int32_t pays(int lines, int coins) {
        auto& s = machine->s;
        s.linesplayed = static_cast<std::int16_t>(lines);
        s.coinsperline = static_cast<std::int16_t>(coins);
        // spinwin is zeroed first, so the result is only this evaluation's pay. The sums from show
        // stay in place.
        s.spinwin = 0;
        machine->evaluatelines();
        return s.spinwin;
    }
};

TEST_F(LinePaysTest, PaysByTheRunFromReelOne) {
    struct Case {
        const char* what;
        std::array<Symbol, 5> reels;
        bool freeSpin;
        int coins;
        std::int32_t win;
        // kind is the length of the paying run. For example, cockatoo on reels 1, 2 and 4 pays a
        // run of 2: 10 at 5 coins, which is 2 per coin.
        int kind;
    };
    const Case cases[] = {
        {"wild then king x3, queen", {flag, king, king, king, queen}, false, 3, 150, 4},
        {"wilds around king x3", {flag, king, king, king, flag}, false, 2, 350, 5},
        {"cockatoo 1,2,4", {cockatoo, cockatoo, jack, cockatoo, hat}, false, 5, 10, 2},
        {"cockatoo 1,2,3,5", {cockatoo, cockatoo, cockatoo, jack, cockatoo}, false, 1, 10, 3},
        {"king 2-5 behind a jack", {jack, king, king, king, king}, false, 1, 0, 0},
        {"map on reel 2 breaks it", {koala, map, koala, koala, koala}, false, 1, 0, 0},
        {"bell on reel 2 breaks it", {flag, bell, hat, hat, hat}, false, 1, 0, 0},
        {"koala five", {koala, koala, koala, koala, koala}, false, 20, 30000, 5},
        {"operahouse four",
         {operahouse, operahouse, operahouse, operahouse, jack},
         false,
         1,
         75,
         4},
        {"king five pays more than queen", {king, king, king, king, king}, false, 1, 175, 5},
        {"jack three", {jack, jack, jack, hat, hat}, false, 10, 50, 3},
        {"free: reels 2,3 make three", {jack, hat, hat, koala, jack}, true, 1, 20, 3},
        {"free: reels 2,3,4 make five", {jack, penny, penny, penny, jack}, true, 2, 250, 5},
        {"free: king on 2 and 4 pays nothing", {jack, king, hat, king, jack}, true, 1, 0, 0},
        {"free: cockatoo on 2 and 4 pays two",
         {jack, cockatoo, hat, cockatoo, jack},
         true,
         1,
         2,
         2},
        {"two wilds alone pay nothing", {flag, jack, hat, penny, flag}, false, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The state is cleared so that the previous case's sums do not add to this one's.
        machine->s = {};
        show(7, c.reels, c.freeSpin);
        EXPECT_EQ(pays(25, c.coins), c.win);
        EXPECT_EQ(machine->s.linekind[7], c.kind);
        // linewon marks the line's own number when the line pays, and 0 when it does not.
        EXPECT_EQ(machine->s.linewon[7], c.kind ? 7 : 0);
        // After 25 lines the cursor stands one past the last line played.
        EXPECT_EQ(machine->s.linecursor, 26);
    }
}

TEST_F(LinePaysTest, LinesAboveThePlayedOnesAreNotLookedAt) {
    show(6, {koala, koala, koala, koala, koala});
    show(2, {hat, hat, hat, jack, jack});
    EXPECT_EQ(pays(5, 1), 20);
    EXPECT_EQ(machine->s.linewon[6], 0);
    EXPECT_EQ(machine->s.linewon[2], 2);
    EXPECT_EQ(machine->s.linecursor, 6);
    EXPECT_EQ(pays(10, 1), 20 + 1500);
}

TEST(WinSounds, GrowWithTheWin) {
    struct Case {
        std::int32_t win;
        const char* sound;
    };
    // The sound changes between 10 and 11, 50 and 51, 300 and 301, and 750 and 751. Wins on either
    // side of those points can still share a sound elsewhere.
    for (auto c :
         {Case{1, "RESOURCE_ID_105"}, Case{10, "RESOURCE_ID_105"}, Case{11, "RESOURCE_ID_112"},
          Case{22, "RESOURCE_ID_117"}, Case{31, "RESOURCE_ID_114"}, Case{50, "RESOURCE_ID_115"},
          Case{51, "RESOURCE_ID_117"}, Case{101, "RESOURCE_ID_118"}, Case{150, "RESOURCE_ID_119"},
          Case{200, "RESOURCE_ID_120"}, Case{300, "RESOURCE_ID_117"}, Case{301, "RESOURCE_ID_122"},
          Case{750, "RESOURCE_ID_123"}, Case{751, "RESOURCE_ID_126"},
          Case{1001, "RESOURCE_ID_126"}})
        EXPECT_STREQ(game::winsoundof(c.win), c.sound) << c.win;
    // A zero win has no sound.
    EXPECT_EQ(game::winsoundof(0), nullptr);
}

}  // namespace
}  // namespace tornel::testing
