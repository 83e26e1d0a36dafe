/*
 * Prints the machine's figures for the --rtp, --par and --simulate commands in place of the game.
 * Each command takes Options already read by parseCommandLine. A 0 for lines or payout means every
 * value for --rtp and the default for the other two. Each asks the engine for the numbers and
 * writes them to stdout. A simulation's seed and progress line go to stderr, so stdout holds only
 * the figures. The par sheet is computed once and handed to one of three writers, which share the
 * symbol order of kAllSymbols. Each command returns 0.
 */
#include "app/figures_commands.h"

#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "engine/figures.h"
#include "engine/simulation.h"

namespace tornel::app {

namespace {
std::vector<int> chosen(int value, std::vector<int> all) {
    return value != 0 ? std::vector<int>{value} : all;
}

// A zero wager, as when no spins were played, gives 0 instead of a division by zero.
double ratio(std::int64_t a, std::int64_t b) {
    return b > 0 ? static_cast<double>(a) / static_cast<double>(b) : 0.0;
}
}  // namespace

int printExactFigures(const Options& o) {
    // One walk over the reels gives every number of lines and every level.
    for (const engine::Figures& f : engine::exactFigures(chosen(o.lines, {1, 5, 10, 15, 25}),
                                                         chosen(o.payout, {5, 3, 2, 1}))) {
        // One line is printed for each Figures the engine returns, as a JSON object with six
        // decimals per figure.
        std::printf(
            "{\"lines\": %d, \"payout\": %d, \"return_without_jackpots\": %.6f, "
            "\"paid_spin_return\": %.6f, \"free_spin_return\": %.6f, "
            "\"multiply_return\": %.6f, \"hit_frequency\": %.6f, \"p_free_spins\": %.6f, "
            "\"p_multiply\": %.6f, \"p_jackpot\": %.6f, \"acceptance\": %.6f}\n",
            f.lines, f.payout, f.returnWithoutJackpots, f.paidSpinReturn, f.freeSpinReturn,
            f.multiplyReturn, f.hitFrequency, f.pFreeSpins, f.pMultiply, f.pJackpot, f.acceptance);
    }
    return 0;
}

namespace {

using engine::ParSheet;
using engine::Symbol;

// Sets the order of every strip listing in all three formats; the strip counts of a symbol left
// out here are not printed.
constexpr Symbol kAllSymbols[] = {
    Symbol::jack,  Symbol::king, Symbol::cockatoo, Symbol::funpark, Symbol::operahouse,
    Symbol::queen, Symbol::hat,  Symbol::koala,    Symbol::penny,   Symbol::bridge,
    Symbol::flag,  Symbol::map,  Symbol::bell,     Symbol::logo,
};

// Counts are looked up with the symbol's enum value as the index.
int stripCount(const std::array<int, engine::kSymbolCount + 1>& counts, Symbol s) {
    return counts[static_cast<std::size_t>(s)];
}

struct Figure {
    const char* key;
    double value;
};
// JSON and csv both use this list, so they give these figures under the same keys and in this
// order.
std::vector<Figure> wholeGame(const ParSheet& p) {
    const engine::Figures& f = p.figures;
    return {{"paid_spin_return", f.paidSpinReturn},
            {"free_spin_return", f.freeSpinReturn},
            {"multiply_return", f.multiplyReturn},
            {"return_without_jackpots", f.returnWithoutJackpots},
            {"hit_frequency", f.hitFrequency},
            {"p_free_spins", f.pFreeSpins},
            {"p_multiply", f.pMultiply},
            {"p_jackpot", f.pJackpot},
            {"acceptance", f.acceptance}};
}

// Writes the sheet by hand as a single line: the strips, the combinations, the whole-game figures
// as top-level keys, the jackpots, the standard deviation and the confidence rows. Commas come
// from the first flags, or from the reel index for reels.
void printJson(const ParSheet& p) {
    std::printf("{\"strips\": [");
    for (int reel = 0; reel < engine::kReelCount; ++reel) {
        const auto r = static_cast<std::size_t>(reel);
        std::printf("%s{", reel ? ", " : "");
        // The first letter picks the strips, so each reel becomes {"base": {...}, "free": {...}}
        // with one count per symbol of kAllSymbols.
        for (const auto* which : {"base", "free"}) {
            const auto& counts = which[0] == 'b' ? p.baseStrips[r] : p.freeStrips[r];
            std::printf("%s\"%s\": {", which[0] == 'b' ? "" : ", ", which);
            bool first = true;
            for (Symbol s : kAllSymbols) {
                std::printf("%s\"%s\": %d", first ? "" : ", ", engine::symbolName(s),
                            stripCount(counts, s));
                first = false;
            }
            std::printf("}");
        }
        std::printf("}");
    }
    std::printf("], \"combinations\": [");
    bool first = true;
    for (const ParSheet::Combination& c : p.combinations) {
        std::printf(
            "%s{\"symbol\": \"%s\", \"count\": %d, \"pay\": %d, \"hits\": %lld, "
            "\"probability\": %.15g, \"contribution\": %.15g}",
            first ? "" : ", ", engine::symbolName(c.symbol), c.count, c.pay,
            static_cast<long long>(c.hits), c.probability, c.contribution);
        first = false;
    }
    std::printf("]");
    // %.15g keeps up to 15 significant digits.
    for (const Figure& g : wholeGame(p)) std::printf(", \"%s\": %.15g", g.key, g.value);
    std::printf(", \"jackpots\": {");
    first = true;
    // Jackpots form an object keyed by each jackpot's name, not an array.
    for (const ParSheet::JackpotFigures& j : p.jackpots) {
        std::printf(
            "%s\"%s\": {\"probability\": %.15g, \"prize_at_base\": %d, "
            "\"contribution_at_bet\": %.15g}",
            first ? "" : ", ", engine::jackpotName(j.kind), j.probability, j.prizeAtBase,
            j.contributionAtBet);
        first = false;
    }
    // The confidence array ends the object; each row gives the 90 and 95 % bounds for one number
    // of spins.
    std::printf("}, \"sd_without_jackpots\": %.15g, \"confidence\": [", p.sdWithoutJackpots);
    first = true;
    for (const ParSheet::Confidence& c : p.confidence) {
        std::printf(
            "%s{\"spins\": %lld, \"low90\": %.15g, \"high90\": %.15g, \"low95\": %.15g, "
            "\"high95\": %.15g}",
            first ? "" : ", ", static_cast<long long>(c.spins), c.low90, c.high90, c.low95,
            c.high95);
        first = false;
    }
    std::printf("]}\n");
}

// Blocks of rows, each with its own heading row, parted by an empty line.
void printCsv(const ParSheet& p) {
    // The first block holds the bet and level, then the figures of wholeGame, then the deviation
    // and the cycle counts.
    std::printf("figure,value\nlines,%d\ncoins,%d\npayout,%d\n", p.bet.lines, p.bet.coins,
                p.payout);
    // %.15g is used here too, so the csv keeps the same precision as the JSON sheet.
    for (const Figure& g : wholeGame(p)) std::printf("%s,%.15g\n", g.key, g.value);
    std::printf("sd_without_jackpots,%.15g\ncycle,%lld\nstanding,%lld\n", p.sdWithoutJackpots,
                static_cast<long long>(p.cycle), static_cast<long long>(p.standing));

    std::printf("\nreel,strips");
    for (Symbol s : kAllSymbols) std::printf(",%s", engine::symbolName(s));
    // All five base rows come first, then the five free rows, with reels numbered from 1.
    for (const auto* which : {"base", "free"})
        for (int reel = 0; reel < engine::kReelCount; ++reel) {
            const auto r = static_cast<std::size_t>(reel);
            std::printf("\n%d,%s", reel + 1, which);
            for (Symbol s : kAllSymbols)
                std::printf(",%d",
                            stripCount(which[0] == 'b' ? p.baseStrips[r] : p.freeStrips[r], s));
        }

    // The first newline ends the last strip row, and the second leaves the empty line between
    // blocks.
    std::printf("\n\nsymbol,count,pay,hits,probability,contribution\n");
    for (const ParSheet::Combination& c : p.combinations)
        std::printf("%s,%d,%d,%lld,%.15g,%.15g\n", engine::symbolName(c.symbol), c.count, c.pay,
                    static_cast<long long>(c.hits), c.probability, c.contribution);

    // Each block holds the same rows as its JSON counterpart, as plain numbers.
    std::printf("\njackpot,probability,prize_at_base,contribution_at_bet\n");
    for (const ParSheet::JackpotFigures& j : p.jackpots)
        std::printf("%s,%.15g,%d,%.15g\n", engine::jackpotName(j.kind), j.probability,
                    j.prizeAtBase, j.contributionAtBet);

    std::printf("\nspins,low90,high90,low95,high95\n");
    for (const ParSheet::Confidence& c : p.confidence)
        std::printf("%lld,%.15g,%.15g,%.15g,%.15g\n", static_cast<long long>(c.spins), c.low90,
                    c.high90, c.low95, c.high95);
}

std::string percent(double v) {
    char text[40];
    // 0.9512 becomes "95.1200 %".
    std::snprintf(text, sizeof text, "%.4f %%", 100 * v);
    return text;
}

std::string oneIn(double probability) {
    // 0.25 becomes "1 in 4.0"; a chance of 0 or less becomes "never" and so avoids a division by
    // zero.
    if (probability <= 0) return "never";
    char text[40];
    std::snprintf(text, sizeof text, "1 in %.1f", 1 / probability);
    return text;
}

// For a non-negative amount, 12345 cents becomes "$123.45".
std::string dollars(std::int64_t cents) {
    char text[40];
    std::snprintf(text, sizeof text, "$%lld.%02lld", static_cast<long long>(cents / 100),
                  static_cast<long long>(cents % 100));
    return text;
}

// Prints the sheet as Markdown tables under headings: the return by part, the chances, the pays,
// the jackpots, the volatility and the strip counts.
void printMarkdown(const ParSheet& p) {
    const engine::Figures& f = p.figures;
    double jackpots = 0;
    // This is the jackpots' return at this coin count; it is printed on its own row and added to
    // the return without jackpots for the final row.
    for (const ParSheet::JackpotFigures& j : p.jackpots) jackpots += j.contributionAtBet;
    std::printf("# PAR sheet: %d line%s, %d coin%s a line, payout check 1 in %d\n\n", p.bet.lines,
                p.bet.lines == 1 ? "" : "s", p.bet.coins, p.bet.coins == 1 ? "" : "s", p.payout);
    std::printf(
        "Exact figures: every stop of every reel, the logo's toss, the payout check, the "
        "free-spin strips and the multipliers' draws, walked through the game's own rules. "
        "Returns are per unit bet; chances are per paid spin that stands.\n\n");

    // The without-jackpots row prints the engine's own figure, not a sum of the rows above it.
    std::printf("## Where the return comes from\n\n| Part | Return |\n|---|---:|\n");
    std::printf("| Line and scatter pays of the paid spins | %s |\n",
                percent(f.paidSpinReturn).c_str());
    std::printf("| Free-spin series (the entering win again, nine free spins) | %s |\n",
                percent(f.freeSpinReturn).c_str());
    std::printf("| Multiply your bet (the multipliers' pay) | %s |\n",
                percent(f.multiplyReturn).c_str());
    std::printf("| **Without the jackpots** | **%s** |\n",
                percent(f.returnWithoutJackpots).c_str());
    std::printf("| Jackpots at %d coin%s a line | %s |\n", p.bet.coins, p.bet.coins == 1 ? "" : "s",
                percent(jackpots).c_str());
    std::printf("| **With the jackpots** | **%s** |\n\n",
                percent(f.returnWithoutJackpots + jackpots).c_str());

    std::printf("## Chances per paid spin\n\n| Event | Chance | Every |\n|---|---:|---:|\n");
    const std::pair<const char*, double> events[] = {
        {"The spin pays something (hit frequency)", f.hitFrequency},
        {"Free-spin series (two flags)", f.pFreeSpins},
        {"Multiply your bet (three maps or more)", f.pMultiply},
        {"Jackpot (three jackpot symbols)", f.pJackpot}};
    // Each event gets its chance and, through oneIn, how many paid spins one event comes in.
    for (const auto& [name, value] : events)
        std::printf("| %s | %s | %s |\n", name, percent(value).c_str(), oneIn(value).c_str());
    std::printf("| A drawn outcome stands (acceptance) | %s | |\n", percent(f.acceptance).c_str());

    std::printf(
        "\n## Pays\n\nA full cycle is every combination of a paid spin's draws (the five "
        "stops, the logo's toss and the payout check): %lld outcomes, of which %lld stand. Line "
        "pays count the lines that show them (probability per line played); maps count spins "
        "(probability per spin). Pays are in coins for one coin a line.\n\n"
        "| Symbol | Of a kind | Pays | Hits per cycle | Probability | Every | Contribution |\n"
        "|---|---:|---:|---:|---:|---:|---:|\n",
        static_cast<long long>(p.cycle), static_cast<long long>(p.standing));
    // The sum of the rows' contributions, shown as the All pays row.
    double total = 0;
    for (const ParSheet::Combination& c : p.combinations) {
        std::printf("| %s | %d | %d | %lld | %.6e | %s | %s |\n", engine::symbolName(c.symbol),
                    c.count, c.pay, static_cast<long long>(c.hits), c.probability,
                    oneIn(c.probability).c_str(), percent(c.contribution).c_str());
        total += c.contribution;
    }
    // The empty cells give the total row all seven columns.
    std::printf("| **All pays** | | | | | | **%s** |\n\n", percent(total).c_str());

    std::printf(
        "## Jackpots at %d coin%s a line\n\nEach pays its meter, which starts at its base "
        "and grows with every paid spin that closes the ordinary way; the contribution counts "
        "the base when won and the meter's growth.\n\n"
        "| Jackpot | Chance | Every | Base | Contribution |\n|---|---:|---:|---:|---:|\n",
        p.bet.coins, p.bet.coins == 1 ? "" : "s");
    // prizeAtBase is taken as cents and printed as dollars.
    for (const ParSheet::JackpotFigures& j : p.jackpots)
        std::printf("| %s | %.6e | %s | %s | %s |\n", engine::jackpotName(j.kind), j.probability,
                    oneIn(j.probability).c_str(), dollars(j.prizeAtBase).c_str(),
                    percent(j.contributionAtBet).c_str());

    std::printf(
        "\n## Volatility\n\nStandard deviation of one paid spin's return without the "
        "jackpots: **%.4f** bets. A session's return without the jackpots lies, by the normal "
        "approximation:\n\n| Paid spins | 90 %% range | 95 %% range |\n|---:|---|---|\n",
        p.sdWithoutJackpots);
    for (const ParSheet::Confidence& c : p.confidence)
        std::printf("| %lld | %s to %s | %s to %s |\n", static_cast<long long>(c.spins),
                    percent(c.low90).c_str(), percent(c.high90).c_str(), percent(c.low95).c_str(),
                    percent(c.high95).c_str());

    std::printf(
        "\n## Reel strips\n\nHow often each symbol lies on the 24 positions of a strip; in "
        "brackets where the free-spin strip differs (reels 1 and 5 stand wild during free "
        "spins).\n\n| Symbol | Reel 1 | Reel 2 | Reel 3 | Reel 4 | Reel 5 |\n"
        "|---|---:|---:|---:|---:|---:|\n");
    // Each row is one symbol of kAllSymbols across the five reels.
    for (Symbol s : kAllSymbols) {
        std::printf("| %s |", engine::symbolName(s));
        for (int reel = 0; reel < engine::kReelCount; ++reel) {
            const auto r = static_cast<std::size_t>(reel);
            // A count in brackets appears only where the free-spin strip differs from the base
            // strip, as in " 3 (0) |".
            const int base = stripCount(p.baseStrips[r], s), free = stripCount(p.freeStrips[r], s);
            if (base == free)
                std::printf(" %d |", base);
            else
                std::printf(" %d (%d) |", base, free);
        }
        std::printf("\n");
    }
}

}  // namespace

int printParSheet(const Options& o) {
    // 0 lines means 25. Coins come as given, 1 by default in Options.
    const engine::Bet bet{o.lines != 0 ? o.lines : 25, o.coins};
    // The sheet is computed once for the bet and level. Any format other than json or csv prints
    // Markdown.
    const ParSheet sheet = engine::parSheet(bet, o.payout != 0 ? o.payout : 5);
    if (o.format == "json")
        printJson(sheet);
    else if (o.format == "csv")
        printCsv(sheet);
    else
        printMarkdown(sheet);
    return 0;
}

int printSimulation(const Options& o) {
    const engine::Bet bet{o.lines != 0 ? o.lines : 25, o.coins};
    const int level = o.payout != 0 ? o.payout : 5;
    std::uint64_t seed = o.seed;
    // Without --seed, the seed comes from two draws of random_device, the first shifted up 32
    // bits. It is printed on stderr so the run can be repeated with --seed.
    if (!o.seeded) {
        std::random_device dev;
        seed = (static_cast<std::uint64_t>(dev()) << 32) ^ dev();
        std::fprintf(stderr, "seed %llu\n", static_cast<unsigned long long>(seed));
    }
    // Timed from just before the run, for both the progress test and the seconds printed.
    const auto start = std::chrono::steady_clock::now();
    auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    // Set inside the callback and read after the run.
    bool shown = false;
    const engine::SimulationTotals t =
        engine::simulate(o.simulate, bet, level, seed, [&](std::int64_t done) {
            if (elapsed() < 1.0) return;
            std::fprintf(stderr, "\r%lld of %lld spins (%.0f %%)", static_cast<long long>(done),
                         o.simulate,
                         100.0 * static_cast<double>(done) / static_cast<double>(o.simulate));
            shown = true;
        });
    const double seconds = elapsed();
    // When a progress line was shown, it is finished at 100 % with a newline.
    if (shown) std::fprintf(stderr, "\r%lld of %lld spins (100 %%)\n", o.simulate, o.simulate);

    // This is the money won without the jackpots. The return adds the jackpots back, and both
    // figures are divided by the wager through ratio.
    const std::int64_t withoutJackpots = t.wonLines + t.wonFreeSpins + t.wonMultiply;
    std::printf(
        "{\"spins\": %lld, \"wager\": %lld, \"won_lines\": %lld, \"won_free_spins\": %lld, "
        "\"won_multiply\": %lld, \"won_jackpots\": %lld, \"hits\": %lld, "
        "\"free_spin_series\": %lld, \"multiply_features\": %lld, \"jackpots_grand\": %lld, "
        "\"jackpots_major\": %lld, \"jackpots_minor\": %lld, \"return\": %.6f, "
        "\"return_without_jackpots\": %.6f, \"seconds\": %.3f, \"spins_per_second\": %.0f}\n",
        static_cast<long long>(t.spins), static_cast<long long>(t.wager),
        static_cast<long long>(t.wonLines), static_cast<long long>(t.wonFreeSpins),
        static_cast<long long>(t.wonMultiply), static_cast<long long>(t.wonJackpots),
        static_cast<long long>(t.hits), static_cast<long long>(t.series),
        static_cast<long long>(t.boards), static_cast<long long>(t.grand),
        static_cast<long long>(t.major), static_cast<long long>(t.minor),
        ratio(withoutJackpots + t.wonJackpots, t.wager), ratio(withoutJackpots, t.wager), seconds,
        seconds > 0 ? static_cast<double>(t.spins) / seconds : 0.0);
    return 0;
}

}  // namespace tornel::app
