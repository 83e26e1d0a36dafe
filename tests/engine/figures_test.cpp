// The exact figures, the simulator's reproducibility and the generator's fairness.
#include "engine/figures.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/outcome.h"
#include "engine/simulation.h"

namespace tornel::engine {
namespace {

// At one line, one pass gives every payout level. With every outcome standing (payout 1) the
// chances follow from where the special symbols lie on the strips, counted by hand: a stop shows
// its position and the two below it. A tighter payout check keeps fewer big wins, so the return
// and the share of outcomes that stand fall with it.
TEST(ExactFigures, ChancesAsCountedOnTheStripsAndReturnFallingWithThePayoutCheck) {
    const double all = std::pow(22.0, 5);
    // A flag on reel 1 (position 4) shows at 3 stops of 22, on reel 5 (position 15) at 3.
    const double bothWilds = 3.0 * 3.0 / (22 * 22);
    // Both wilds and three maps: the wild stops show no map on reels 1 and 5, so the maps are
    // those of reel 2 (3 stops), reel 3 (1 stop) and reel 4 (3 stops). Never shown.
    const double voidChance = 3 * 3 * 3 * 1 * 3 / all;
    // Bells on reel 1 at 6 stops, reel 2 at 6, the logo on reel 3 at 3 and a live toss.
    const double jackpot = 6.0 * 6 * 3 / (22 * 22 * 22) / 2;
    // Maps: reel by reel the stops that show one.
    const std::array<double, 5> map{3 / 22.0, 3 / 22.0, 1 / 22.0, 3 / 22.0, 3 / 22.0};
    double threeOrMore = 0, mapsOfBoards = 0;
    for (int set = 0; set < 32; ++set) {
        double p = 1;
        int maps = 0;
        for (int r = 0; r < 5; ++r) {
            const bool shown = set & (1 << r);
            p *= shown ? map[static_cast<std::size_t>(r)] : 1 - map[static_cast<std::size_t>(r)];
            maps += shown;
        }
        if (maps >= 3) threeOrMore += p, mapsOfBoards += p * maps;
    }
    const double stands = 1 - voidChance;
    const double perMap = (10 + 5 * 5 + 2 * 19) / 25.0;  // x10 once, x5 five times, x2 19 times

    const auto levels = exactFigures(1, {5, 3, 2, 1});
    ASSERT_EQ(levels.size(), 4u);
    const Figures& f = levels[3];
    EXPECT_EQ(f.lines, 1);
    EXPECT_EQ(f.payout, 1);
    EXPECT_NEAR(f.acceptance, stands, 1e-12);
    EXPECT_NEAR(f.pFreeSpins, (bothWilds - voidChance) / stands, 1e-12);
    EXPECT_NEAR(f.pJackpot, jackpot / stands, 1e-12);
    EXPECT_NEAR(f.pMultiply, (threeOrMore - voidChance) / stands, 1e-12);
    EXPECT_NEAR(f.multiplyReturn, (mapsOfBoards - 3 * voidChance) / stands * perMap, 1e-12);
    EXPECT_NEAR(f.pMetersGrow, 1 - f.pFreeSpins - f.pMultiply, 1e-12);

    for (std::size_t i = 0; i < levels.size(); ++i) {
        const Figures& l = levels[i];
        EXPECT_NEAR(l.returnWithoutJackpots, l.paidSpinReturn + l.freeSpinReturn + l.multiplyReturn,
                    1e-12);
        if (i == 0) continue;
        EXPECT_LT(levels[i - 1].returnWithoutJackpots, l.returnWithoutJackpots) << i;
        EXPECT_LT(levels[i - 1].acceptance, l.acceptance) << i;
    }
}

TEST(Simulation, SameSeedSameFiguresAndEverySpinCounted) {
    const Bet bet{15, 3};
    const SimulationTotals a = simulate(30001, bet, 2, 77);
    const SimulationTotals b = simulate(30001, bet, 2, 77);
    const SimulationTotals c = simulate(30001, bet, 2, 78);
    auto fields = [](const SimulationTotals& t) {
        return std::array<std::int64_t, 14>{
            t.spins, t.wager,  t.wonLines, t.wonFreeSpins, t.wonMultiply, t.wonJackpots,
            t.hits,  t.series, t.boards,   t.grand,        t.major,       t.minor};
    };
    EXPECT_EQ(fields(a), fields(b));
    EXPECT_NE(fields(a), fields(c));
    EXPECT_EQ(a.spins, 30001);
    EXPECT_EQ(a.wager, 30001 * 45);
    EXPECT_GT(a.series, 0);
    EXPECT_GT(a.boards, 0);
}

// Every reel's stops, and the logo's toss, over 10^7 draws: a chi-square test at 99 %.
TEST(Generator, ReelStopsAreUniform) {
    SystemRandom random(20261213);
    constexpr int kOutcomes = 2'000'000;  // five stops each
    std::array<std::array<std::int64_t, 23>, 6> seen{};
    std::array<std::int64_t, 3> tosses{};
    for (int i = 0; i < kOutcomes; ++i) {
        const Outcome o = drawOutcome(random, DrawMode{});
        for (int reel = 1; reel <= 5; ++reel) ++seen[static_cast<std::size_t>(reel)][o.stops[reel]];
        ++tosses[static_cast<std::size_t>(o.logotoss)];
    }
    // The 99 % points of chi-square with 21 and 1 degrees of freedom.
    constexpr double kStops99 = 38.932, kToss99 = 6.635;
    const double expected = kOutcomes / 22.0;
    for (int reel = 1; reel <= 5; ++reel) {
        double chi = 0;
        for (int stop = 1; stop <= 22; ++stop) {
            const double d = seen[static_cast<std::size_t>(reel)][stop] - expected;
            chi += d * d / expected;
        }
        EXPECT_LT(chi, kStops99) << "reel " << reel;
    }
    const double half = kOutcomes / 2.0;
    const double tossChi =
        ((tosses[1] - half) * (tosses[1] - half) + (tosses[2] - half) * (tosses[2] - half)) / half;
    EXPECT_LT(tossChi, kToss99);
}

}  // namespace
}  // namespace tornel::engine
