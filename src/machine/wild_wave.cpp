// The wild flags' wave on `Timer4`: frames 13 to 20 of the cell pictures, one every 20 ms.
#include "machine/wild_wave.h"

namespace tornel::machine {

namespace {
constexpr int kFirstWildFrame = 13, kLastWildFrame = 20;
}  // namespace

WildWave::WildWave(Context& c) : c_(c), Timer4_(c.ui.createTimer("Timer4", 20)) {
    Timer4_.onTick = [this] { timer4(); };
}

void WildWave::start() {
    Timer4_.start();
}

void WildWave::stop() {
    Timer4_.stop();
}

void WildWave::timer4() {
    auto& n = c_.s.counter;
    ++n.wildframe;
    if (n.wildframe > kLastWildFrame || n.wildframe < kFirstWildFrame)
        n.wildframe = kFirstWildFrame;
    const toolkit::PictureRef flag{"ImageList1", n.wildframe};
    if (c_.s.free.freespins >= 1) {
        // During a series the whole of reels 1 and 5 waves as wild.
        for (int cell : {1, 2, 3, 13, 14, 15}) {
            c_.w.flasher(cell).setPicture(flag);
            c_.w.flasher(cell).setVisible(true);
        }
        return;
    }
    const auto& o = c_.s.spin.outcome;
    if (int cell = o.wildcell[1]; cell >= 1 && cell <= 3) c_.w.flasher(cell).setPicture(flag);
    if (int cell = o.wildcell[5]; cell >= 13 && cell <= 15) c_.w.flasher(cell).setPicture(flag);
}

}  // namespace tornel::machine
