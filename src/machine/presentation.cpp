// Stopping the show of a spin's result: each owner stops its own timer.
#include "machine/presentation.h"

#include "machine/autoplay.h"
#include "machine/line_flash.h"
#include "machine/scatters.h"
#include "machine/wild_wave.h"
#include "machine/win_counter.h"

namespace tornel::machine {

Presentation::Presentation(LineFlash& lineflash, Scatters& scatters, WildWave& wildwave,
                           WinCounter& counter, Autoplay& autoplay)
    : lineflash_(lineflash),
      scatters_(scatters),
      wildwave_(wildwave),
      counter_(counter),
      autoplay_(autoplay) {}

void Presentation::stoppresenting(Stop what) {
    lineflash_.stop();
    scatters_.stopmaps();
    wildwave_.stop();
    if (what.counter) counter_.stop();
    if (what.autoplay) autoplay_.hold();
}

}  // namespace tornel::machine
