#include "app/command_line.h"

namespace tornel::app {

Options parseCommandLine(const std::vector<std::string>& args) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--scale" || a.rfind("--scale=", 0) == 0) {
            std::string v;
            if (a == "--scale") {
                if (i + 1 >= args.size()) {
                    o.error = "option '--scale' needs a number from 1 to 4 or 'auto'";
                    return o;
                }
                v = args[++i];
            } else {
                v = a.substr(8);
            }
            if (v == "auto") {
                o.scale = 0;
                continue;
            }
            if (v.size() != 1 || v[0] < '1' || v[0] > '4') {
                o.error = "option '--scale' takes a number from 1 to 4 or 'auto', not '" + v + "'";
                return o;
            }
            o.scale = v[0] - '0';
        } else {
            o.error = "unknown option '" + a + "'";
            return o;
        }
    }
    return o;
}

std::string usageText() {
    return "Usage: tornelslots [--scale N|auto] [--help] [--version]\n"
           "\n"
           "A five-reel, 25-line slot machine for the desktop.\n"
           "\n"
           "  --scale N     draw every window N times larger (1 to 4), for high-resolution\n"
           "                screens; a scale too large for the screen is lowered to the largest\n"
           "                that fits\n"
           "  --scale auto  the largest scale that fits the screen\n"
           "  --help        show this help and exit\n"
           "  --version     show the version and exit\n"
           "\n"
           "Player records are kept in $TORNELSLOTS_CONFIG_DIR, or else in\n"
           "$XDG_CONFIG_HOME/tornelslots (~/.config/tornelslots).\n"
           "Set TORNELSLOTS_TRACE to a file name to record what the game shows and plays.\n";
}

}  // namespace tornel::app
