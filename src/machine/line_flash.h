// Winning-line presentation: the paying lines shown one after another over the reels, each
// drawn from the line table with its marker and the cells of its run blinking.
#pragma once

#include "machine/context.h"

namespace tornel::machine {

// Draws a payline with the window's segments: the ones it uses take its end points and colour
// and are shown or hidden as asked; the ones above are hidden.
void drawsegments(const MainWindow& w, int line, bool shown);

class FreeSpins;
class WildWave;

class LineFlash {
public:
    LineFlash(Context& c, WildWave& wildwave, FreeSpins& freespins);
    void start();
    void stop();
    // One tick of `tmrlineflash`: the next step of the show, or its end when nothing paid.
    void tmrlineflash();

private:
    // Picks the line this tick shows, moving on after five ticks or past a line that did not
    // pay; false when no played line paid.
    bool chooseline();
    void blinkrun(int line, bool shown);

    Context& c_;
    WildWave& wildwave_;
    FreeSpins& freespins_;
    toolkit::Timer& tmrlineflash_;
};

}  // namespace tornel::machine
