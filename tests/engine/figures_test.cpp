// The exact figures, the simulator's reproducibility and the generator's fairness.
#include "engine/figures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/features.h"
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

// The sheet at one line with every outcome standing, its rows counted by hand on the strips. The
// line is the middle row, which shows positions 2 to 23; a full cycle is 2 x 22^5 outcomes, and
// the void ones (both wilds and three maps: 81 stop sets, each with both tosses) do not stand.
TEST(ParSheet, CombinationRowsAsCountedOnTheStrips) {
    const ParSheet p = parSheet(Bet{1, 1}, 1);
    const std::int64_t cycle = 2LL * 22 * 22 * 22 * 22 * 22;
    EXPECT_EQ(p.cycle, cycle);
    EXPECT_EQ(p.standing, cycle - 2 * 81);
    auto row = [&](Symbol s, int count) {
        for (const auto& c : p.combinations)
            if (c.symbol == s && c.count == count) return c;
        ADD_FAILURE() << symbolName(s) << " " << count;
        return ParSheet::Combination{};
    };
    struct Case {
        Symbol symbol;
        int count, pay;
        std::int64_t hits;
    };
    const Case cases[] = {
        // Koala or flag in the middle: reel 1 at 2 stops, reels 2 to 4 at 2, reel 5 at 3 (its
        // flag too); none of them shows three maps.
        {Symbol::koala, 5, 1500, 2 * 2 * 2 * 2 * 3 * 2},
        // Cockatoo or flag on reel 1 (3 stops), a cockatoo on reel 2 (2), anything but one on
        // reel 3 (22 - 3), anything on reels 4 and 5.
        {Symbol::cockatoo, 2, 2, 3 * 2 * 19 * 22 * 22 * 2},
        // A map shows on reels 1, 2, 4 and 5 at 3 stops each, on reel 3 at 1; reel 1 then shows
        // no flag, so none is void. The scatter pays 20 times the bet.
        {Symbol::map, 5, 20, 3 * 3 * 1 * 3 * 3 * 2},
    };
    for (const Case& c : cases) {
        const auto r = row(c.symbol, c.count);
        EXPECT_EQ(r.pay, c.pay) << symbolName(c.symbol) << c.count;
        EXPECT_EQ(r.hits, c.hits) << symbolName(c.symbol) << c.count;
        const double probability = static_cast<double>(c.hits) / static_cast<double>(p.standing);
        EXPECT_NEAR(r.probability, probability, 1e-15);
        EXPECT_NEAR(r.contribution, probability * c.pay, 1e-13);
    }
    // Ten symbols pay three to five of a kind, the cockatoo two as well, and two to five maps.
    EXPECT_EQ(p.combinations.size(), 35u);

    // At payout 5 a five-koala line is a win the check looks at: it stands on one draw in five,
    // and the cycle has five times the outcomes.
    const ParSheet tight = parSheet(Bet{1, 1}, 5);
    EXPECT_EQ(tight.cycle, 5 * cycle);
    for (const auto& c : tight.combinations)
        if (c.symbol == Symbol::koala && c.count == 5) {
            EXPECT_EQ(c.hits, 96);
        }
}

// The sheet's rows and parts add up to the return the exact figures give, at a loose and a tight
// payout check and several bets; the jackpots to their expected share at the bet.
TEST(ParSheet, ContributionsSumToTheExactReturn) {
    const std::vector<Figures> rtp = exactFigures({1, 5, 10, 15, 25}, {5, 3, 2, 1});
    struct Case {
        int lines, level, coins;
    };
    for (const Case& c : {Case{1, 5, 20}, Case{1, 2, 1}, Case{15, 3, 1}, Case{25, 1, 3}}) {
        const auto f = *std::find_if(rtp.begin(), rtp.end(), [&](const Figures& r) {
            return r.lines == c.lines && r.payout == c.level;
        });
        const Bet bet{c.lines, c.coins};
        const ParSheet p = parSheet(bet, c.level);
        const std::string at =
            std::to_string(c.lines) + " lines, payout " + std::to_string(c.level);
        double rows = 0;
        for (const auto& row : p.combinations) rows += row.contribution;
        EXPECT_NEAR(rows, f.paidSpinReturn, 1e-9) << at;
        EXPECT_NEAR(p.figures.paidSpinReturn, f.paidSpinReturn, 1e-12) << at;
        EXPECT_NEAR(p.figures.freeSpinReturn, f.freeSpinReturn, 1e-12) << at;
        EXPECT_NEAR(p.figures.multiplyReturn, f.multiplyReturn, 1e-12) << at;
        EXPECT_NEAR(f.paidSpinReturn + f.freeSpinReturn + f.multiplyReturn, f.returnWithoutJackpots,
                    1e-12)
            << at;
        EXPECT_EQ(p.figures.acceptance, f.acceptance) << at;

        double jackpots = 0, chance = 0;
        for (const auto& j : p.jackpots) jackpots += j.contributionAtBet, chance += j.probability;
        EXPECT_NEAR(jackpots, jackpotReturn(f, bet), 1e-12) << at;
        EXPECT_NEAR(chance, f.pJackpot, 1e-15) << at;
        EXPECT_EQ(p.jackpots[2].kind, Jackpot::grand);
        EXPECT_EQ(p.jackpots[2].prizeAtBase, 2000000);

        ASSERT_EQ(p.confidence.size(), 4u);
        for (const auto& band : p.confidence) {
            const double spread = p.sdWithoutJackpots / std::sqrt(static_cast<double>(band.spins));
            EXPECT_NEAR(band.high95 - f.returnWithoutJackpots, 1.959964 * spread, 1e-6 * spread);
            EXPECT_NEAR(f.returnWithoutJackpots - band.low90, 1.644854 * spread, 1e-6 * spread);
        }
    }
}

// Draws the stops given, one reel at a time.
class Stops final : public Random {
public:
    explicit Stops(int stop) : stop_(stop) {}
    double next() override { return 0.0; }
    int draw(int n) override { return n == 22 ? stop_ : 1; }

private:
    int stop_;
};

// The moments of a sum of draws, by adding one draw at a time to the distribution.
struct Moments {
    double mean = 0, square = 0;
};
Moments momentsOfSum(const std::map<std::int64_t, double>& one, int times) {
    std::map<std::int64_t, double> sum{{0, 1.0}};
    for (int t = 0; t < times; ++t) {
        std::map<std::int64_t, double> next;
        for (const auto& [a, pa] : sum)
            for (const auto& [b, pb] : one) next[a + b] += pa * pb;
        sum = next;
    }
    Moments m;
    for (const auto& [v, p] : sum) {
        m.mean += p * static_cast<double>(v);
        m.square += p * static_cast<double>(v) * static_cast<double>(v);
    }
    return m;
}

// The volatility at one line with every outcome standing, against every paid window walked one
// by one: the nine free spins' total and the multipliers' sum are distributions worked out by
// adding draws, and each window's return is squared as it stands.
TEST(ParSheet, VolatilityMatchesEveryWindowWalkedOneByOne) {
    const Bet bet{1, 1};
    // One free spin: reels 1 and 5 stand wild, reels 2 to 4 spin the free strips.
    std::map<std::int64_t, double> freeSpin;
    const DrawMode freeMode = seriesDrawMode(kFreeSpins, true);
    for (int a = 1; a <= 22; ++a)
        for (int b = 1; b <= 22; ++b)
            for (int c = 1; c <= 22; ++c) {
                Outcome o;
                const int stops[6] = {0, 1, a, b, c, 1};
                for (int reel = 1; reel <= 5; ++reel) {
                    Stops r(stops[reel]);
                    drawReel(o, reel, r, freeMode);
                }
                freeSpin[evaluate(o, bet).win] += 1.0 / (22 * 22 * 22);
            }
    const Moments series = momentsOfSum(freeSpin, kFreeSpins - 1);
    std::map<std::int64_t, double> multiplier;
    for (int d = 1; d <= kMultiplierDraw; ++d)
        multiplier[multiplierWin(bet, multiplierOf(d))] += 1.0 / kMultiplierDraw;
    std::array<Moments, 6> boards{};  // by the maps shown, one multiplier each
    for (int maps = 0; maps <= 5; ++maps)
        boards[static_cast<std::size_t>(maps)] = momentsOfSum(multiplier, maps);

    double n = 0, sum = 0, square = 0;
    std::array<Outcome, 6> drawn{};
    std::array<int, 6> stop{};
    auto walk = [&](auto& self, int reel) -> void {
        if (reel > 5) {
            const Outcome& o = drawn[5];
            if (voided(o)) return;
            const double w = evaluate(o, bet).win;
            double x = w, x2 = w * w;
            if (o.wildreels > 1) {
                x = 2 * w + series.mean;
                x2 = 4 * w * w + 4 * w * series.mean + series.square;
            } else if (o.scattercount > 2) {
                const Moments& m = boards[static_cast<std::size_t>(o.scattercount)];
                x = w + m.mean;
                x2 = w * w + 2 * w * m.mean + m.square;
            }
            n += 1, sum += x, square += x2;
            return;
        }
        for (stop[reel] = 1; stop[reel] <= 22; ++stop[reel]) {
            drawn[reel] = drawn[reel - 1];
            Stops r(stop[reel]);
            drawReel(drawn[reel], reel, r, DrawMode{});
            self(self, reel + 1);
        }
    };
    walk(walk, 1);
    const double mean = sum / n;
    const double sd = std::sqrt(square / n - mean * mean) / bet.total();

    const ParSheet p = parSheet(bet, 1);
    EXPECT_NEAR(p.figures.returnWithoutJackpots, mean / bet.total(), 1e-9);
    EXPECT_NEAR(p.sdWithoutJackpots, sd, 1e-9 * sd);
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
