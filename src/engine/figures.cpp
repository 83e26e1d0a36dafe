#include "engine/figures.h"

#include <algorithm>
#include <array>
#include <thread>

#include "engine/features.h"
#include "engine/jackpot.h"
#include "engine/ledger.h"
#include "engine/paylines.h"

namespace tornel::engine {

namespace {

// Answers a reel's draws from a chosen path, and records the size of each draw it is asked for.
class PathRandom final : public Random {
public:
    explicit PathRandom(const std::vector<int>& path, std::vector<int>* sizes = nullptr)
        : path_(path), sizes_(sizes) {}
    double next() override { return 0.0; }
    int draw(int n) override {
        if (sizes_) sizes_->push_back(n);
        return at_ < path_.size() ? path_[at_++] : 1;
    }

private:
    const std::vector<int>& path_;
    std::vector<int>* sizes_;
    std::size_t at_ = 0;
};

// Every way one reel can draw (each equally likely), and the outcome each way leaves, from a
// reel's draws learnt by drawing it: a standing reel draws nothing and has one way.
std::vector<std::vector<int>> reelPaths(int reel, DrawMode mode) {
    std::vector<std::vector<int>> done;
    std::vector<std::vector<int>> open{{}};
    while (!open.empty()) {
        std::vector<int> path = open.back();
        open.pop_back();
        std::vector<int> sizes;
        PathRandom r(path, &sizes);
        Outcome o;
        drawReel(o, reel, r, mode);
        if (sizes.size() == path.size()) {
            done.push_back(path);
            continue;
        }
        for (int k = sizes[path.size()]; k >= 1; --k) {
            std::vector<int> next = path;
            next.push_back(k);
            open.push_back(next);
        }
    }
    return done;
}

// Sums over outcomes, kept apart by whether the payout check can throw the outcome out (a win
// above twice the bet) or always keeps it. Whole numbers, so the sums are exact.
struct Part {
    std::int64_t outcomes = 0, win = 0, hits = 0, series = 0, seriesWin = 0, boards = 0,
                 boardMaps = 0, jackpots = 0, closes = 0;
    Part& operator+=(const Part& p) {
        outcomes += p.outcomes, win += p.win, hits += p.hits, series += p.series;
        seriesWin += p.seriesWin, boards += p.boards, boardMaps += p.boardMaps;
        jackpots += p.jackpots, closes += p.closes;
        return *this;
    }
};
struct Tally {
    std::int64_t drawn = 0;
    Part kept, checked;
    Tally& operator+=(const Tally& t) {
        drawn += t.drawn, kept += t.kept, checked += t.checked;
        return *this;
    }
};

void count(Tally& t, const Outcome& o, const Evaluation& e, const Bet& bet) {
    ++t.drawn;
    if (voided(o)) return;
    Part& p = e.win > 2 * (bet.coins * bet.lines) ? t.checked : t.kept;
    ++p.outcomes;
    p.win += e.win;
    p.hits += e.win > 0;
    // The machine's order: a series comes before the board, and either keeps the meters still.
    if (o.wildreels > 1) {
        ++p.series;
        p.seriesWin += e.win;
    } else if (o.scattercount > 2) {
        ++p.boards;
        p.boardMaps += o.scattercount;
    } else {
        ++p.closes;
    }
    p.jackpots += o.jackpotsymbols > 2;
}

struct Walk {
    const Bet& bet;
    const std::array<std::vector<std::vector<int>>, 6>& paths;
    DrawMode mode;
    Tally tally;

    Outcome apply(const Outcome& o, int reel, const std::vector<int>& path) const {
        Outcome next = o;
        PathRandom r(path);
        drawReel(next, reel, r, mode);
        return next;
    }

    // `group` holds outcomes drawn so far that pay alike (they differ only in what the line and
    // scatter pays never read, as the logo's toss), so the evaluation is shared down the tree.
    void walk(int reel, const std::vector<Outcome>& group) {
        if (reel > kReels) {
            const Evaluation first = evaluate(group[0], bet);
            for (const Outcome& o : group)
                count(tally, o, &o == &group[0] || samePays(o, group[0]) ? first : evaluate(o, bet),
                      bet);
            return;
        }
        const auto& ways = paths[reel];
        if (reel > 3) {
            // Deep in the tree, grouping costs more than it saves.
            std::vector<Outcome> next(group.size());
            for (const auto& way : ways) {
                for (std::size_t i = 0; i < group.size(); ++i) next[i] = apply(group[i], reel, way);
                walk(reel + 1, next);
            }
            return;
        }
        std::vector<std::vector<Outcome>> groups;
        for (const auto& way : ways) {
            std::vector<Outcome> next;
            for (const Outcome& o : group) next.push_back(apply(o, reel, way));
            auto same = std::find_if(groups.begin(), groups.end(),
                                     [&](const auto& g) { return samePays(g[0], next[0]); });
            if (same == groups.end())
                groups.push_back(std::move(next));
            else
                same->insert(same->end(), next.begin(), next.end());
        }
        for (const auto& g : groups) walk(reel + 1, g);
    }
};

// Every outcome of one draw mode at this bet; reel 1's ways are shared among the threads.
Tally enumerate(const Bet& bet, DrawMode mode, int threads) {
    std::array<std::vector<std::vector<int>>, 6> paths;
    for (int reel = 1; reel <= kReels; ++reel) paths[reel] = reelPaths(reel, mode);
    const auto& first = paths[1];
    const int n = std::max(1, std::min<int>(threads, static_cast<int>(first.size())));
    std::vector<Tally> tallies(static_cast<std::size_t>(n));
    auto work = [&](int t) {
        Walk w{bet, paths, mode, {}};
        for (std::size_t i = static_cast<std::size_t>(t); i < first.size();
             i += static_cast<std::size_t>(n)) {
            PathRandom r(first[i]);
            Outcome o;
            drawReel(o, 1, r, mode);
            w.walk(2, {o});
        }
        tallies[static_cast<std::size_t>(t)] = w.tally;
    };
    std::vector<std::thread> pool;
    for (int t = 1; t < n; ++t) pool.emplace_back(work, t);
    work(0);
    for (auto& th : pool) th.join();
    Tally all;
    for (const Tally& t : tallies) all += t;
    return all;
}

// The expected multiplier of one map, over the 25 values of its draw.
double expectedMultiplier() {
    double sum = 0;
    for (int d = 1; d <= kMultiplierDraw; ++d) sum += multiplierOf(d);
    return sum / kMultiplierDraw;
}

}  // namespace

std::vector<Figures> exactFigures(int lines, const std::vector<int>& levels, int threads) {
    if (threads < 1) threads = std::max(1u, std::thread::hardware_concurrency());
    const Bet bet{lines, 1};
    const double unit = bet.total();
    const Tally paid = enumerate(bet, DrawMode{}, threads);
    const Tally free = enumerate(bet, seriesDrawMode(kFreeSpins, true), threads);
    const double perMap = expectedMultiplier() * multiplierWin(bet, 1);

    std::vector<Figures> out;
    for (int level : levels) {
        // An outcome whose win the payout check looks at stands one time in `level`; a spin draws
        // again until one stands, so what a paid spin brings is the kept sums over the kept
        // outcomes.
        const double keep = 1.0 / (level < 1 ? 5 : level);
        auto standing = [&](const Tally& t, std::int64_t Part::*x) {
            return static_cast<double>(t.kept.*x) + keep * static_cast<double>(t.checked.*x);
        };
        const double stands = standing(paid, &Part::outcomes);
        auto perSpin = [&](std::int64_t Part::*x) { return standing(paid, x) / stands; };
        const double freeSpinWin = standing(free, &Part::win) / standing(free, &Part::outcomes);

        Figures f;
        f.lines = lines;
        f.payout = level;
        f.acceptance = stands / static_cast<double>(paid.drawn);
        f.paidSpinReturn = perSpin(&Part::win) / unit;
        f.freeSpinReturn =
            (perSpin(&Part::seriesWin) + perSpin(&Part::series) * (kFreeSpins - 1) * freeSpinWin) /
            unit;
        f.multiplyReturn = perSpin(&Part::boardMaps) * perMap / unit;
        f.returnWithoutJackpots = f.paidSpinReturn + f.freeSpinReturn + f.multiplyReturn;
        f.hitFrequency = perSpin(&Part::hits);
        f.pFreeSpins = perSpin(&Part::series);
        f.pMultiply = perSpin(&Part::boards);
        f.pJackpot = perSpin(&Part::jackpots);
        f.pMetersGrow = perSpin(&Part::closes);
        out.push_back(f);
    }
    return out;
}

double jackpotReturn(const Figures& f, const Bet& bet) {
    double perSpin = 0;
    for (int position = 1; position <= kRingTiles; ++position)
        perSpin += f.pJackpot / kRingTiles * baseOf(ringTile(position).prize);
    for (const auto& g : kMeterGrowth) perSpin += f.pMetersGrow * g.step;
    return perSpin / bet.total();
}

}  // namespace tornel::engine
