/*
 * Parses the command line and runs exactly one action: usage, version, exact figures, par sheet,
 * simulation, history, or the game itself. A parse error is checked first, then the flags in a
 * fixed order, so the first flag set wins.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/figures_commands.h"
#include "app/game_session.h"
#include "app/history_command.h"
#include "toolkit/config_dir.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    tornel::app::Options o = tornel::app::parseCommandLine(args);
    // A parse error exits with code 2 before any other flag is looked at.
    if (!o.error.empty()) {
        std::fprintf(stderr, "tornelslots: %s (try --help)\n", o.error.c_str());
        return 2;
    }
    if (o.help) {
        std::fputs(tornel::app::usageText().c_str(), stdout);
        return 0;
    }
    if (o.version) {
        std::printf("tornelslots %s\n", TORNEL_VERSION);
        return 0;
    }
    // When several action flags are given, only the first of rtp, par, simulate and history in
    // this order runs.
    if (o.rtp) return tornel::app::printExactFigures(o);
    if (o.par) return tornel::app::printParSheet(o);
    if (o.simulate > 0) return tornel::app::printSimulation(o);
    if (o.history) return tornel::app::printHistory(o, tornel::toolkit::configFolder());
    // With no action flag, the game starts at the parsed scale.
    return tornel::app::runGame(o.scale);
}
