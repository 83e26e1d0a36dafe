// Display mode.
#pragma once

#include <cstdint>

#include "machine/context.h"

namespace tornel::machine {

// Asks the platform to switch the display to a size rounded to whole numbers and kept in the
// display state, or to restore it.
class DisplayMode {
public:
    explicit DisplayMode(Context& c) : c_(c) {}
    void changescreen(float width, float height);
    void restorescreen();

private:
    Context& c_;
};

}  // namespace tornel::machine
