// Free spins: the award with its banner, the bookkeeping after every spin of a series and the
// series end.
#pragma once

#include "machine/context.h"

namespace tornel::machine {

class RecordStore;

class FreeSpins {
public:
    FreeSpins(Context& c, RecordStore& record);
    // The wild on reels 1 and 5 in a paid spin: the series is awarded and its first spin queued.
    void freespinstart();
    // Tick of `tmrfrees`: the award banner blinks for 2 s, then the spins left show.
    void tmrfrees();
    // After every spin of a series: its win into the total, and the next spin or the end.
    void freespinbookkeeping();

private:
    void seriesend();
    Context& c_;
    RecordStore& record_;
};

}  // namespace tornel::machine
