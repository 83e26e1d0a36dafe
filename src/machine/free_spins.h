// Free spins: the award with its banner, the bookkeeping after every spin of a series, the rest
// before each next free spin and the series end.
#pragma once

#include "machine/context.h"

namespace tornel::machine {

class Autoplay;
class LineFlash;
class RecordStore;
class Scatters;
class WildWave;
class WinCounter;

class FreeSpins {
public:
    FreeSpins(Context& c, RecordStore& record, WildWave& wildwave, Scatters& scatters,
              LineFlash& lineflash, WinCounter& counter, Autoplay& autoplay);
    // The wild on reels 1 and 5 in a paid spin: the series is awarded, with this paid spin as its
    // first; its bookkeeping starts the rest before the next.
    void freespinstart();
    // Tick of `tmrfrees`: the award banner blinks for 2 s, then the spins left show.
    void tmrfrees();
    // After every spin of a series: its win into the total, and the next spin or the end.
    void freespinbookkeeping();
    // Tick of `Timerrespin`: the next free spin once the last one has rested.
    void timerrespin();
    // The spins of a series play (from the award to the series end).
    bool playing() const { return c_.s.free.freespinmode == SeriesMode::playing; }
    // The series has ended and its total waits for take win.
    bool totalwaiting() const { return !playing() && c_.s.free.freespinsplayed != 0; }
    // From the award until take win collects the total.
    bool inseries() const { return playing() || totalwaiting(); }

private:
    void seriesend();
    Context& c_;
    RecordStore& record_;
    WildWave& wildwave_;
    Scatters& scatters_;
    LineFlash& lineflash_;
    WinCounter& counter_;
    Autoplay& autoplay_;
    toolkit::Timer& tmrfrees_;
    toolkit::Timer& Timerrespin_;
};

}  // namespace tornel::machine
