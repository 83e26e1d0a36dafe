// The command that prints a player's recall of their last rounds instead of starting the game.
#pragma once

#include <filesystem>

#include "app/command_line.h"

namespace tornel::app {

// --history: one JSON line per round kept in the folder's recall of the player, oldest first.
// Reads only: the game may run meanwhile.
int printHistory(const Options& o, const std::filesystem::path& folder);

}  // namespace tornel::app
