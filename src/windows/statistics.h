// The options window's statistics lines: the texts each line shows at each moment (plain
// functions on the player record, no state).
#pragma once

#include <array>
#include <optional>
#include <string>

#include "machine/state.h"

namespace tornel::windows {

// When the lines are written; each moment keeps its own spacing of the texts.
enum class StatsMoment { opening, slotchange, deletion };

// The lines in the window's order, by the names of their labels.
inline constexpr std::array<const char*, 11> kStatisticsLabels{
    "lblcurrentplayer", "lblgames",     "lblwager",    "lbltotalwon", "lblwinlose",  "lblreturned",
    "lblinvested",      "lblfreespins", "lblgrandwon", "lblmajorwon", "lblminorwon",
};
inline constexpr std::size_t kReturnedLine = 5;

struct StatisticsLines {
    // One text per label; none where the line keeps what it showed.
    std::array<std::optional<std::string>, kStatisticsLabels.size()> text;
    // Games were played but nothing was wagered: the return cannot be worked out.
    bool returnUnworkable = false;
};

StatisticsLines statisticslines(const machine::PlayerRecord& r, StatsMoment moment);

}  // namespace tornel::windows
