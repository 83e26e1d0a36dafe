// The end of a spin: booking, the animation, the win sound and the settling of the spin.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/ending.h"
#include "engine/evaluation.h"
#include "machine/context.h"

namespace tornel::machine {

class Autoplay;
class ReelAnimation;
class JackpotMeters;
class RecordStore;
class FreeSpins;
class Scatters;
class Jackpots;
class LineFlash;
class WildWave;
class WinCounter;

class EndOfSpin {
public:
    EndOfSpin(Context& c, ReelAnimation& reels, JackpotMeters& meters, RecordStore& record,
              FreeSpins& freespins, Scatters& scatters, Jackpots& jackpot, LineFlash& lineflash,
              WildWave& wildwave, WinCounter& counter, Autoplay& autoplay);
    void evaluatespin(const engine::Spin& spin);
    // A plain paid spin closes: the meters grow, its win is paid and the round ends.
    void closepaidspin(const engine::PaidSpinEnding& ending);

private:
    Context& c_;
    ReelAnimation& reels_;
    JackpotMeters& meters_;
    RecordStore& record_;
    FreeSpins& freespins_;
    Scatters& scatters_;
    Jackpots& jackpot_;
    LineFlash& lineflash_;
    WildWave& wildwave_;
    WinCounter& counter_;
    Autoplay& autoplay_;
};

// The win sound of a paid spin's win in cents; none for no win.
std::optional<Sound> winsoundof(std::int32_t win);

}  // namespace tornel::machine
