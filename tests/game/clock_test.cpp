// The durations the game states, played on the virtual clock with winning lines flashing all
// along: autoplay's rest after a spin, the rest between free spins, autoplay's take win after a
// series, the award banner's blink, and the multiply board's opening and map turns. Each holds
// within a tenth; the figures are printed for the record.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "machine/sounds.h"
#include "support/feature_fixture.h"

namespace tornel::testing {
namespace {

constexpr Stops kWin30{1, 1, 20, 1, 1};  // 30 cents of lines at 25 lines x 1 coin

class GameClockTest : public FeatureTest {
protected:
    static std::string sound(machine::Sound which) {
        return "\"name\":\"" + std::string(machine::resourceOf(which)) + "\"";
    }
    static std::string shown(const std::string& control, bool value) {
        return "\"control\":\"" + control + "\",\"value\":" + (value ? "true" : "false");
    }
    // The first time at or after `from`, or -1.
    static std::int64_t firstFrom(const std::vector<std::int64_t>& times, std::int64_t from) {
        for (auto t : times)
            if (t >= from) return t;
        return -1;
    }
    // A measured duration against the stated one: printed, and held within a tenth.
    static void holds(const char* what, std::int64_t measured, std::int64_t stated) {
        std::printf("[ clock    ] %-48s %6lld ms (stated %lld)\n", what,
                    static_cast<long long>(measured), static_cast<long long>(stated));
        EXPECT_NEAR(static_cast<double>(measured), static_cast<double>(stated), stated / 10.0)
            << what;
    }
};

TEST_F(GameClockTest, AutoplayRestsOneAndAHalfSecondsAfterAWinningSpin) {
    noticeSeen();
    for (int i = 0; i < 4; ++i) script(kWin30);
    ui->clickControl(ctl("autoplayon"));
    ASSERT_TRUE(timer("tmrlineflash").enabled());
    runUntil([&] { return s().games == 4; });
    ASSERT_EQ(s().games, 4);
    const auto stops = timesOf({"\"ev\":\"reels\""});
    const auto starts = timesOf({sound(machine::Sound::spinStart)});
    ASSERT_GE(stops.size(), 3u);
    // Every spin rests 1.5 s and the 400 ms beat that checks it, counted from its settling: the
    // spin the press on AUTO ON played as well as those autoplay pressed itself.
    holds("autoplay: next spin after the one AUTO ON played",
          firstFrom(starts, stops[0]) - stops[0], 1500);
    for (int k = 1; k < 3; ++k)
        holds("autoplay: next spin after a winning spin", firstFrom(starts, stops[k]) - stops[k],
              1500);
}

TEST_F(GameClockTest, AFreeSpinSeriesUnderAutoplayKeepsItsRestsAndItsBanner) {
    noticeSeen();
    scriptSeries(kWildsBoth, {kFreeWin40, kFreeWin40, kFreeWin40, kFreeWin40, kFreeWin40,
                              kFreeWin40, kFreeWin40, kFreeWin40, kFreeWin40});
    script(kWin30);  // the paid spin autoplay plays once it took the total
    ui->clickControl(ctl("autoplayon"));
    ASSERT_TRUE(machine->freespins.playing());
    runUntil([&] { return s().games == 2; });
    ASSERT_EQ(s().games, 2);

    // The award banner: 200 ms on and 200 ms off for 2 s, then the spins left.
    const auto bannerOn = timesOf({shown("ctlfrees1", true)});
    const auto bannerOff = timesOf({shown("ctlfrees1", false)});
    const auto spinsLeft = timesOf({shown("ctrlfreesleft1", true)});
    ASSERT_GE(bannerOn.size(), 5u);
    const std::int64_t slidIn = bannerOn.front();
    for (std::size_t k = 1; k + 1 < bannerOn.size(); ++k) {
        const std::int64_t off = firstFrom(bannerOff, bannerOn[k]);
        holds("free spins: award banner on", off - bannerOn[k], 200);
        holds("free spins: award banner off", firstFrom(bannerOn, off) - off, 200);
    }
    holds("free spins: award banner, in all", firstFrom(spinsLeft, slidIn) - slidIn, 2000);

    // Each free spin starts 2.5 s after the one before was settled.
    const auto stops = timesOf({"\"ev\":\"reels\""});
    const auto freeStarts = timesOf({"\"control\":\"Lblcurrentwin\",\"text\":\"\""});
    ASSERT_EQ(stops.size(), 11u);  // the entering spin, nine free spins, the next paid one
    for (std::size_t k = 1; k < 9; ++k)
        holds("free spins: rest between free spins", firstFrom(freeStarts, stops[k]) - stops[k],
              2500);

    // Autoplay takes the series' total 4 s after the series ended, and plays on.
    const std::int64_t ended = timesOf({shown("freespinscompleted1", true)}).front();
    const std::int64_t next = firstFrom(timesOf({sound(machine::Sound::spinStart)}), ended);
    holds("autoplay: take win after a series", next - ended, 4000);
}

TEST_F(GameClockTest, TheBoardOpensEightSecondsAfterASpinThatAlsoPaysALine) {
    ui->clickControl(ctl("payline", 3));  // 10 lines
    script(kThreeMaps);
    multipliers({7, 2, 7});
    bet(2);
    ASSERT_GT(s().spin.spinwin, 100);  // the maps' 100 and a line's pay
    ASSERT_TRUE(timer("tmrlineflash").enabled());
    runUntil([&] { return s().scatter.multactive == 0 && s().waitingwin == 0; });
    const std::int64_t stopped = timesOf({"\"ev\":\"reels\""}).back();
    // Maps on reels 1, 3 and 5 turn at 3, 5 and 7 s, each with one chime.
    const machine::Sound chimes[] = {machine::Sound::mapReel1, machine::Sound::mapReel3,
                                     machine::Sound::mapReel5};
    const std::int64_t turns[] = {3000, 5000, 7000};
    for (int k = 0; k < 3; ++k) {
        auto rung = timesOf({sound(chimes[k])});
        std::erase_if(rung, [&](std::int64_t t) { return t <= stopped; });  // a map landing
        ASSERT_EQ(rung.size(), 1u) << k;
        holds("multiply: a map turns", rung.front() - stopped, turns[k]);
    }
    const std::int64_t board = timesOf({shown("multiplyer", true)}).front();
    holds("multiply: the board opens", board - stopped, 8000);
}

}  // namespace
}  // namespace tornel::testing
