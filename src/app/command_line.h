#pragma once

#include <string>
#include <vector>

namespace tornel::app {

struct Options {
    bool help = false;
    bool version = false;
    int scale = 1;      // 0: the largest at which the window fits the screen
    std::string error;  // set when the command line cannot be taken
};

Options parseCommandLine(const std::vector<std::string>& args);
std::string usageText();

}  // namespace tornel::app
