/*
 * Prints one JSON line per stored round of a player's recall, oldest first, optionally only the
 * last few.
 */
#include "app/history_command.h"

#include <cstdio>

#include "engine/recall.h"
#include "machine/recall.h"
#include "toolkit/settings_file.h"

namespace tornel::app {

int printHistory(const Options& o, const std::filesystem::path& folder) {
    toolkit::SettingsFile store(folder);
    // A player number of zero or below falls back to player 1.
    const int player = o.player > 0 ? o.player : 1;
    const auto rounds = machine::readRecall(store, player);
    // With 10 rounds and a last of 3, printing starts at index 7; a last of zero or below, or one
    // not below the round count, prints every round.
    const std::size_t from =
        o.last > 0 && static_cast<std::size_t>(o.last) < rounds.size() ? rounds.size() - o.last : 0;
    for (std::size_t i = from; i < rounds.size(); ++i)
        std::printf("%s\n", engine::recallJson(rounds[i]).c_str());
    // A failed flush of stdout turns into exit code 1.
    return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace tornel::app
