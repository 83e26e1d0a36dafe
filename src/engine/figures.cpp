#include "engine/figures.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <thread>
#include <unordered_map>

#include "engine/bet_table.h"
#include "engine/ending.h"
#include "engine/features.h"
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

// Answers every draw with its largest value: never the one value in `level` that lets a big win
// stand.
class LastRandom final : public Random {
public:
    double next() override { return 0.0; }
    int draw(int n) override { return n; }
};

// Every way one reel can draw (each equally likely), from a reel's draws learnt by drawing it: a
// standing reel draws nothing and has one way.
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

constexpr int kLineCounts = 5;  // the numbers of lines the line buttons offer
constexpr int kSumLimit = 64;   // every line sum of reel weights lies below this
static_assert(kReelWeight[1] + kReelWeight[2] + kReelWeight[3] + kReelWeight[4] + kReelWeight[5] <
              kSumLimit);

// Whether a line sum of a symbol, with `drawn` reels drawn, can still pay: whether the engine's
// line pays pay that symbol on a line with that sum, for some choice of the reels still to come.
// A sum that cannot is dropped, so windows that differ only where nothing can pay any more are
// walked once.
using Alive = std::array<std::array<std::array<bool, kSumLimit>, kWild + 1>, kReels + 1>;
Alive aliveSums() {
    Alive alive{};
    for (int code = 1; code <= kWild; ++code)
        for (int drawn = 1; drawn <= kReels; ++drawn)
            for (int sum = 0; sum < kSumLimit; ++sum)
                for (unsigned later = 0; later < 32 && !alive[drawn][code][sum]; ++later) {
                    int s = sum;
                    for (int reel = drawn + 1; reel <= kReels; ++reel)
                        if (later & (1u << (reel - 1))) s += kReelWeight[reel];
                    if (s >= kSumLimit) continue;
                    Outcome o;
                    o.sums[code][1] = static_cast<std::int16_t>(s);
                    linePays(o, 1, [&](Symbol paid, int, int) {
                        if (static_cast<int>(paid) == code) alive[drawn][code][sum] = true;
                    });
                }
    return alive;
}

// A window drawn so far, reduced to what the pays and the features read of it.
struct Node {
    Outcome o;
    std::int16_t mapReels = 0;  // reels showing a map: one multiplier each

    bool operator==(const Node& n) const {
        return o.sums == n.o.sums && o.scattercount == n.o.scattercount &&
               o.wildreels == n.o.wildreels && o.jackpotsymbols == n.o.jackpotsymbols &&
               mapReels == n.mapReels;
    }
};
struct NodeHash {
    std::size_t operator()(const Node& n) const {
        std::uint64_t h = 1469598103934665603ULL;
        auto mix = [&](std::uint64_t v) { h = (h ^ v) * 1099511628211ULL; };
        for (const Lines& l : n.o.sums) {
            std::uint64_t words[sizeof(Lines) / 8 + 1]{};
            std::memcpy(words, l.data(), sizeof(Lines));
            for (std::uint64_t w : words) mix(w);
        }
        mix(static_cast<std::uint64_t>(n.o.scattercount) | n.o.wildreels << 8 |
            n.o.jackpotsymbols << 16 | static_cast<std::uint64_t>(n.mapReels) << 24);
        return static_cast<std::size_t>(h ^ (h >> 29));
    }
};

// Draws reel `reel` the chosen way into a copy of the node.
Node drawn(const Node& n, int reel, const std::vector<int>& way, DrawMode mode) {
    Node next = n;
    PathRandom r(way);
    drawReel(next.o, reel, r, mode);
    next.mapReels = static_cast<std::int16_t>(next.mapReels + (next.o.scattercell[reel] > 0));
    return next;
}

// Forgets what no pay or feature reads: where things lie, and the sums that cannot pay.
void reduce(Node& n, int reelsDrawn) {
    static const Alive kAlive = aliveSums();
    Outcome& o = n.o;
    o.stops = {};
    o.logotoss = 0;
    o.wildcell = {};
    o.scattercell = {};
    o.jackpotcell = {};
    for (int code = 1; code <= kWild; ++code) {
        const auto& alive = kAlive[reelsDrawn][code];
        // Zero stands for a dropped sum only where no reel to come can make it pay.
        if (alive[0]) continue;
        for (int line = 1; line <= kLines; ++line) {
            std::int16_t& s = o.sums[code][line];
            if (!alive[s]) s = 0;
        }
    }
}

// Sums over outcomes, weighted by how many ways of the cycle show them, kept apart by whether the
// payout check can throw the outcome out (a win above twice the bet) or always keeps it. Whole
// numbers, so the sums are exact; wins in coins at one coin a line.
struct Part {
    std::int64_t outcomes = 0, win = 0, win2 = 0, hits = 0, series = 0, seriesWin = 0,
                 seriesWin2 = 0, jackpots = 0, closes = 0;
    std::array<std::int64_t, kReels + 1> boards{}, boardWin{};  // by the reels showing a map
    std::array<std::array<std::int64_t, 6>, kSymbolCount + 1> lineHits{};  // [symbol][run]
    std::array<std::int64_t, kReels + 1> scatterHits{};                    // by maps shown
    Part& operator+=(const Part& p) {
        outcomes += p.outcomes, win += p.win, win2 += p.win2, hits += p.hits;
        series += p.series, seriesWin += p.seriesWin, seriesWin2 += p.seriesWin2;
        jackpots += p.jackpots, closes += p.closes;
        for (std::size_t i = 0; i < boards.size(); ++i) {
            boards[i] += p.boards[i], boardWin[i] += p.boardWin[i];
            scatterHits[i] += p.scatterHits[i];
        }
        for (std::size_t s = 0; s < lineHits.size(); ++s)
            for (std::size_t k = 0; k < lineHits[s].size(); ++k) lineHits[s][k] += p.lineHits[s][k];
        return *this;
    }
};
struct Tally {
    std::int64_t drawn = 0;
    std::array<Part, kLineCounts> kept, checked;  // per number of lines
    Tally& operator+=(const Tally& t) {
        drawn += t.drawn;
        for (int i = 0; i < kLineCounts; ++i) kept[i] += t.kept[i], checked[i] += t.checked[i];
        return *this;
    }
};

// Books one whole window, shown by `ways` ways of the cycle, at every number of lines.
void count(Tally& t, const Node& n, std::int64_t ways) {
    const Outcome& o = n.o;
    t.drawn += ways;
    if (voided(o)) return;
    struct Paying {
        int line, symbol, run;
    };
    std::array<Paying, kLines * kPayTable.size()> paying{};
    std::size_t payingCount = 0;
    std::array<std::int32_t, kLines + 1> lineWin{};
    for (int line = 1; line <= kLines; ++line)
        linePays(o, line, [&](Symbol s, int run, int multiple) {
            lineWin[line] += multiple;
            paying[payingCount++] = {line, static_cast<int>(s), run};
        });
    LastRandom thrownOut;
    std::int32_t lineSum = 0;
    int counted = 0;
    for (int i = 0; i < kLineCounts; ++i) {
        const int lines = kLinesOfButton[static_cast<std::size_t>(i + 1)];
        while (counted < lines) lineSum += lineWin[++counted];
        const std::int64_t win = lineSum + scatterpay(o.scattercount, lines);
        // Any level above one tells the wins the check looks at from those it always keeps.
        Part& p = winStands(thrownOut, static_cast<std::int32_t>(win), lines, 5) ? t.kept[i]
                                                                                 : t.checked[i];
        p.outcomes += ways;
        p.win += ways * win;
        p.win2 += ways * win * win;
        p.hits += win > 0 ? ways : 0;
        // The machine's order: a series comes before the board, and either keeps the meters still.
        const PaidSpinEnding ending = endingOf(o);
        if (ending.ending == Ending::series) {
            p.series += ways;
            p.seriesWin += ways * win;
            p.seriesWin2 += ways * win * win;
        } else if (ending.ending == Ending::board) {
            p.boards[static_cast<std::size_t>(n.mapReels)] += ways;
            p.boardWin[static_cast<std::size_t>(n.mapReels)] += ways * win;
        } else {
            p.closes += ways;
        }
        p.jackpots += ending.jackpot ? ways : 0;
        p.scatterHits[static_cast<std::size_t>(o.scattercount)] += ways;
        for (std::size_t k = 0; k < payingCount; ++k)
            if (paying[k].line <= lines)
                p.lineHits[static_cast<std::size_t>(paying[k].symbol)]
                          [static_cast<std::size_t>(paying[k].run)] += ways;
    }
}

// Every window of one draw mode, walked reel by reel: each line's partial sums are carried from
// one reel to the next, and windows that look alike to every line and feature are walked once,
// with the number of ways that lead to them. The last reel's windows are shared among threads.
Tally enumerate(DrawMode mode, int threads) {
    std::vector<std::pair<Node, std::int64_t>> level{{Node{}, 1}};
    for (int reel = 1; reel < kReels; ++reel) {
        const auto ways = reelPaths(reel, mode);
        std::unordered_map<Node, std::int64_t, NodeHash> next;
        next.reserve(level.size() * 4);
        for (const auto& [node, count] : level) {
            for (const auto& way : ways) {
                Node child = drawn(node, reel, way, mode);
                reduce(child, reel);
                next[child] += count;
            }
        }
        level.assign(next.begin(), next.end());
    }
    const auto last = reelPaths(kReels, mode);
    const int n = std::max(1, std::min<int>(threads, static_cast<int>(level.size())));
    std::vector<Tally> tallies(static_cast<std::size_t>(n));
    auto work = [&](int t) {
        Tally& tally = tallies[static_cast<std::size_t>(t)];
        for (std::size_t i = static_cast<std::size_t>(t); i < level.size();
             i += static_cast<std::size_t>(n))
            for (const auto& way : last)
                count(tally, drawn(level[i].first, kReels, way, mode), level[i].second);
    };
    std::vector<std::thread> pool;
    for (int t = 1; t < n; ++t) pool.emplace_back(work, t);
    work(0);
    for (auto& th : pool) th.join();
    Tally all;
    for (const Tally& t : tallies) all += t;
    return all;
}

struct Walked {
    Tally paid, free;
};

Walked walk(int threads) {
    if (threads < 1) threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    return {enumerate(DrawMode{}, threads), enumerate(seriesDrawMode(kFreeSpins, true), threads)};
}

int lineIndex(int lines) {
    for (int i = 0; i < kLineCounts; ++i)
        if (kLinesOfButton[static_cast<std::size_t>(i + 1)] == lines) return i;
    return kLineCounts - 1;
}

// A map's multiplier over the 25 values of its draw: its mean and the mean of its square.
struct MultiplierMoments {
    double mean = 0, square = 0;
};
MultiplierMoments multiplierMoments() {
    MultiplierMoments m;
    for (int d = 1; d <= kMultiplierDraw; ++d) {
        m.mean += multiplierOf(d);
        m.square += multiplierOf(d) * multiplierOf(d);
    }
    m.mean /= kMultiplierDraw, m.square /= kMultiplierDraw;
    return m;
}

// The sums of one number of lines at one level, as chances and means over the outcomes that
// stand: an outcome the payout check looks at stands one time in `level`, and a spin draws again
// until one stands.
struct Standing {
    const Part& kept;
    const Part& checked;
    double keep;
    double of(std::int64_t x, std::int64_t y) const {
        return static_cast<double>(x) + keep * static_cast<double>(y);
    }
    template <typename F>
    double mean(F field) const {
        return of(field(kept), field(checked)) / of(kept.outcomes, checked.outcomes);
    }
};

int levelOf(int level) {
    return level < 1 ? 5 : level;
}

Figures figuresOf(const Walked& w, int lines, int level, double* sd = nullptr) {
    const int i = lineIndex(lines);
    const double keep = 1.0 / levelOf(level);
    const Standing paid{w.paid.kept[static_cast<std::size_t>(i)],
                        w.paid.checked[static_cast<std::size_t>(i)], keep};
    const Standing free{w.free.kept[static_cast<std::size_t>(i)],
                        w.free.checked[static_cast<std::size_t>(i)], keep};
    const double unit = Bet{lines, 1}.total();
    const MultiplierMoments m = multiplierMoments();
    const double perMultiplier = multiplierWin(Bet{lines, 1}, 1);
    const int freeSpins = kFreeSpins - 1;  // after the entering spin

    const double freeWin = free.mean([](const Part& p) { return p.win; });
    const double freeWin2 = free.mean([](const Part& p) { return p.win2; });
    const double pSeries = paid.mean([](const Part& p) { return p.series; });
    const double seriesWin = paid.mean([](const Part& p) { return p.seriesWin; });
    double pBoards = 0, boardPay = 0;
    for (std::size_t r = 0; r <= kReels; ++r) {
        const double pb = paid.mean([r](const Part& p) { return p.boards[r]; });
        pBoards += pb;
        boardPay += pb * static_cast<double>(r) * m.mean * perMultiplier;
    }

    Figures f;
    f.lines = lines;
    f.payout = level;
    f.acceptance =
        paid.of(paid.kept.outcomes, paid.checked.outcomes) / static_cast<double>(w.paid.drawn);
    f.paidSpinReturn = paid.mean([](const Part& p) { return p.win; }) / unit;
    f.freeSpinReturn = (seriesWin + pSeries * freeSpins * freeWin) / unit;
    f.multiplyReturn = boardPay / unit;
    f.returnWithoutJackpots = f.paidSpinReturn + f.freeSpinReturn + f.multiplyReturn;
    f.hitFrequency = paid.mean([](const Part& p) { return p.hits; });
    f.pFreeSpins = pSeries;
    f.pMultiply = pBoards;
    f.pJackpot = paid.mean([](const Part& p) { return p.jackpots; });
    f.pMetersGrow = paid.mean([](const Part& p) { return p.closes; });

    if (sd) {
        // One paid spin returns X = W + S (W + F1 + ... + F9) + B M: its win W; for a series
        // (S) the entering win again and nine free spins that stand; for a board (B) the total
        // bet times one multiplier per map. The free spins and multipliers are drawn apart from
        // W, so E[X^2] follows from the walk's sums of W and W^2.
        const double freeVar = freeWin2 - freeWin * freeWin;
        double x2 = paid.mean([](const Part& p) { return p.win2; }) +
                    3 * paid.mean([](const Part& p) { return p.seriesWin2; }) +
                    4 * seriesWin * freeSpins * freeWin +
                    pSeries * (freeSpins * freeVar + freeSpins * freeSpins * freeWin * freeWin);
        for (std::size_t r = 0; r <= kReels; ++r) {
            const double maps = static_cast<double>(r);
            const double pb = paid.mean([r](const Part& p) { return p.boards[r]; });
            const double boardWin = paid.mean([r](const Part& p) { return p.boardWin[r]; });
            const double mean = maps * m.mean * perMultiplier;
            const double square = perMultiplier * perMultiplier *
                                  (maps * m.square + maps * (maps - 1) * m.mean * m.mean);
            x2 += pb * square + 2 * boardWin * mean;
        }
        const double x = f.returnWithoutJackpots * unit;
        *sd = std::sqrt(std::max(0.0, x2 - x * x)) / unit;
    }
    return f;
}

}  // namespace

std::vector<Figures> exactFigures(const std::vector<int>& lines, const std::vector<int>& levels,
                                  int threads) {
    const Walked w = walk(threads);
    std::vector<Figures> out;
    for (int l : lines)
        for (int level : levels) out.push_back(figuresOf(w, l, level));
    return out;
}

std::vector<Figures> exactFigures(int lines, const std::vector<int>& levels, int threads) {
    return exactFigures(std::vector<int>{lines}, levels, threads);
}

double jackpotReturn(const Figures& f, const Bet& bet) {
    double perSpin = 0;
    for (int position = 1; position <= kRingTiles; ++position)
        perSpin += f.pJackpot / kRingTiles * baseOf(ringTile(position).prize);
    for (const auto& g : kMeterGrowth) perSpin += f.pMetersGrow * g.step;
    return perSpin / bet.total();
}

const char* symbolName(Symbol s) {
    static constexpr const char* kNames[kSymbolCount + 1] = {
        "",      "jack",  "king",   "cockatoo", "funpark", "operahouse", "queen", "hat",
        "koala", "penny", "bridge", "flag",     "map",     "bell",       "logo"};
    const int code = static_cast<int>(s);
    return code >= 1 && code <= kSymbolCount ? kNames[code] : "";
}

const char* jackpotName(Jackpot j) {
    switch (j) {
        case Jackpot::grand:
            return "grand";
        case Jackpot::major:
            return "major";
        case Jackpot::minor:
            break;
    }
    return "minor";
}

ParSheet parSheet(const Bet& bet, int level, int threads) {
    const Walked w = walk(threads);
    ParSheet sheet;
    sheet.bet = bet;
    sheet.payout = levelOf(level);
    sheet.figures = figuresOf(w, bet.lines, sheet.payout, &sheet.sdWithoutJackpots);

    for (int reel = 1; reel <= kReelCount; ++reel)
        for (int position = 1; position <= kStripLength; ++position) {
            const auto r = static_cast<std::size_t>(reel - 1);
            ++sheet.baseStrips[r][static_cast<std::size_t>(stripSymbol(reel, position, false))];
            ++sheet.freeStrips[r][static_cast<std::size_t>(stripSymbol(reel, position, true))];
        }

    // Counted in whole ways: an outcome the payout check looks at stands on one of the `level`
    // values of its draw, any other on all of them.
    const int i = lineIndex(bet.lines);
    const Part& kept = w.paid.kept[static_cast<std::size_t>(i)];
    const Part& checked = w.paid.checked[static_cast<std::size_t>(i)];
    const std::int64_t times = sheet.payout;
    auto ways = [&](std::int64_t k, std::int64_t c) { return k * times + c; };
    sheet.cycle = w.paid.drawn * times;
    sheet.standing = ways(kept.outcomes, checked.outcomes);
    const double standing = static_cast<double>(sheet.standing);
    const double lines = bet.lines;
    for (const LinePay& pay : kPayTable) {
        const auto s = static_cast<std::size_t>(pay.symbol);
        for (int run = 2; run <= kReels; ++run) {
            const int multiple = run == 2   ? pay.two
                                 : run == 3 ? pay.three
                                 : run == 4 ? pay.four
                                            : pay.five;
            if (multiple == 0) continue;
            ParSheet::Combination c;
            c.symbol = pay.symbol;
            c.count = run;
            c.pay = multiple;
            c.hits = ways(kept.lineHits[s][static_cast<std::size_t>(run)],
                          checked.lineHits[s][static_cast<std::size_t>(run)]);
            c.probability = static_cast<double>(c.hits) / (standing * lines);
            c.contribution = c.probability * multiple;
            sheet.combinations.push_back(c);
        }
    }
    for (int maps = 1; maps <= kReels; ++maps) {
        if (scatterpay(maps, 1) == 0) continue;
        ParSheet::Combination c;
        c.symbol = Symbol::map;
        c.count = maps;
        c.pay = scatterpay(maps, bet.lines);
        c.hits = ways(kept.scatterHits[static_cast<std::size_t>(maps)],
                      checked.scatterHits[static_cast<std::size_t>(maps)]);
        c.probability = static_cast<double>(c.hits) / standing;
        c.contribution = c.probability * c.pay / lines;
        c.scatter = true;
        sheet.combinations.push_back(c);
    }

    const Figures& f = sheet.figures;
    int tiles[3] = {};
    for (int position = 1; position <= kRingTiles; ++position)
        ++tiles[static_cast<int>(ringTile(position).prize)];
    for (Jackpot j : {Jackpot::minor, Jackpot::major, Jackpot::grand}) {
        ParSheet::JackpotFigures& jf = sheet.jackpots[static_cast<std::size_t>(j)];
        jf.kind = j;
        jf.probability = f.pJackpot * tiles[static_cast<int>(j)] / kRingTiles;
        jf.prizeAtBase = baseOf(j);
        double grows = 0;
        for (const auto& g : kMeterGrowth)
            if (g.meter == meterOf(j)) grows = g.step;
        jf.contributionAtBet =
            (jf.probability * jf.prizeAtBase + f.pMetersGrow * grows) / bet.total();
    }

    // The 90 % and 95 % points of the normal distribution, either side of the mean.
    constexpr double kZ90 = 1.6448536269514722, kZ95 = 1.959963984540054;
    for (std::int64_t spins : {1'000LL, 10'000LL, 100'000LL, 1'000'000LL}) {
        const double spread = sheet.sdWithoutJackpots / std::sqrt(static_cast<double>(spins));
        const double mean = f.returnWithoutJackpots;
        sheet.confidence.push_back({spins, mean - kZ90 * spread, mean + kZ90 * spread,
                                    mean - kZ95 * spread, mean + kZ95 * spread});
    }
    return sheet;
}

}  // namespace tornel::engine
