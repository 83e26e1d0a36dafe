// The options window's statistics lines.
#include "windows/statistics.h"

#include <cmath>
#include <cstdint>

#include "windows/name_text.h"

namespace tornel::windows {

namespace {

// What follows a line's text when games were played.
enum class Figure {
    // Names the number appended to each line; name stands for the player's name, which the name
    // line appends at every moment.
    name,
    games,
    wager,
    total,
    winlose,
    returned,
    invested,
    freespins,
    grandwon,
    majorwon,
    minorwon
};

// A line's figure and its four texts, indexed by the column that statisticslines() picks: columns
// 0 and 2 carry no figure, columns 1 and 3 do.
struct LineTexts {
    Figure figure;
    // On opening without and with games, after a change of slot without and with games: each
    // place has its own spacing.
    const char* text[4];
};

// One entry per label, in kStatisticsLabels order, because statisticslines() builds out.text[i]
// from kLines[i]; the array's size is the label count.
constexpr std::array<LineTexts, kStatisticsLabels.size()> kLines{{
    {Figure::name,
     {"Current Player    ", "Current Player    ", "Current Player    ", "Current Player   "}},
    {Figure::games,
     {"Games Played      ", "Games Played            ", "Games Played          ",
      "Games Played            "}},
    {Figure::wager,
     {"Total Wagered     ", "Total Wagered           ", "Total Wagered         ",
      "Total Wagered           "}},
    {Figure::total,
     {"Total Won      ", "Total Won                   ", "Total Won          ",
      "Total Won                   "}},
    {Figure::winlose,
     {"Winning/Losing     ", "Winning/Losing ", "Winning/Losing      ", "Winning/Losing "}},
    {Figure::returned,
     {"Returned To Player     ", "Returned To Player     % ", "Returned To Player ",
      "Returned To Player     % "}},
    {Figure::invested,
     {"Total Invested      ", "Total Invested             ", "Total Invested     ",
      "Total Invested             "}},
    {Figure::freespins,
     {"Freespins Won     ", "Freespins Won            ", "Freespins Won     ",
      "Freespins Won     "}},
    {Figure::grandwon,
     {"Grand Jackpots Won     ", "Grand Jackpots Won     ", "Grand Jackpots Won     ",
      "Grand Jackpots Won     "}},
    {Figure::majorwon,
     {"Major jackpots Won     ", "Major jackpots Won     ", "Major jackpots Won     ",
      "Major jackpots Won     "}},
    {Figure::minorwon,
     {"Minor Jackpots Won     ", "Minor Jackpots Won     ", "Minor Jackpots Won     ",
      "Minor Jackpots Won     "}},
}};

}  // namespace

// Picks one text column for the moment and the record, then builds every line from that column.
// The name is appended to the name line always, and a figure to the other lines only where the
// column carries one.
StatisticsLines statisticslines(const machine::PlayerRecord& r, StatsMoment moment) {
    StatisticsLines out;
    // Any non-zero game count counts as played. Opening takes column 1 with games and column 0
    // without them, a change of slot takes column 3 or column 2, and a deletion always takes
    // column 3.
    const bool played = r.games != 0;
    // A deletion reads as a change of slot with games played.
    const int column = moment == StatsMoment::opening      ? (played ? 1 : 0)
                       : moment == StatsMoment::slotchange ? (played ? 3 : 2)
                                                           : 3;
    // Only the odd columns are followed by figures, so at opening or at a change of slot with no
    // games played every line but the name is text alone.
    const bool withFigures = column % 2 == 1;
    for (std::size_t i = 0; i < kLines.size(); ++i) {
        const LineTexts& line = kLines[i];
        std::string text = line.text[column];
        // After a deletion the return line and the three jackpot lines show the text of column 3
        // with no number after it.
        const bool plainAfterDeletion =
            moment == StatsMoment::deletion &&
            (line.figure == Figure::returned || line.figure == Figure::grandwon ||
             line.figure == Figure::majorwon || line.figure == Figure::minorwon);
        if (line.figure == Figure::name) {
            text += capitals(r.currentplayer);
        } else if (withFigures && !plainAfterDeletion) {
            // Worked wide: the difference of three amounts can leave 32 bits.
            std::int64_t figure = 0;
            switch (line.figure) {
                case Figure::games:
                    figure = r.games;
                    break;
                case Figure::wager:
                    figure = r.wager;
                    break;
                case Figure::total:
                    figure = r.total;
                    break;
                case Figure::winlose:
                    // For example, a bank of 500 with 100 of it in jackpotbank and 1000 invested
                    // gives -600.
                    figure = std::int64_t{r.bank} - r.jackpotbank - r.amountinvested;
                    break;
                case Figure::returned:
                    // Reached only when games were played and the moment is not a deletion, so the
                    // flag means games without wagers, and out.text[i] stays empty.
                    if (r.wager == 0) {
                        out.returnUnworkable = true;
                        continue;  // the line keeps what it showed
                    }
                    // In floating point, rounded down: 65 of 80 is 81.25, shown as 81.
                    figure = static_cast<std::int64_t>(
                        std::floor(static_cast<double>(r.total) / r.wager * 100.0));
                    break;
                case Figure::invested:
                    figure = r.amountinvested;
                    break;
                case Figure::freespins:
                    figure = r.howmanyspins;
                    break;
                case Figure::grandwon:
                    figure = r.grandwon;
                    break;
                case Figure::majorwon:
                    figure = r.majorwon;
                    break;
                case Figure::minorwon:
                    figure = r.minorwon;
                    break;
                // Never reached, because the name line is handled before the switch.
                case Figure::name:
                    break;
            }
            text += std::to_string(figure);
        }
        // The return line skipped above leaves its optional empty, which the header documents as
        // the line keeping what it showed.
        out.text[i] = std::move(text);
    }
    return out;
}

}  // namespace tornel::windows
