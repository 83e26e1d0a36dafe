// The end of a spin: booking, the animation, the win sound and the settling of the spin.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/evaluation.h"
#include "machine/context.h"

namespace tornel::machine {

class ReelAnimation;
class JackpotMeters;
class RecordStore;
class Jackpots;

class EndOfSpin {
public:
    EndOfSpin(Context& c, ReelAnimation& reels, JackpotMeters& meters, RecordStore& record,
              Jackpots& jackpot);
    void evaluatespin(const engine::Spin& spin);
    void closepaidspin();

private:
    Context& c_;
    ReelAnimation& reels_;
    JackpotMeters& meters_;
    RecordStore& record_;
    Jackpots& jackpot_;
};

// The win sound of a paid spin's win in cents; none for no win.
std::optional<Sound> winsoundof(std::int32_t win);

}  // namespace tornel::machine
