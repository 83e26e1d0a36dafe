// The commands that print the machine's figures instead of starting the game.
#pragma once

#include "app/command_line.h"

namespace tornel::app {

// --rtp: one JSON line of exact figures per number of lines and payout level asked for.
int printExactFigures(const Options& o);
// --par: the sheet of one bet and payout level, as Markdown, csv or JSON.
int printParSheet(const Options& o);
// --simulate: one JSON object for the paid spins played, with a progress line on stderr while
// the run lasts more than a second.
int printSimulation(const Options& o);

}  // namespace tornel::app
