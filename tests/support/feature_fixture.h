// A machine with credit for the reel features: scripted outcomes, multipliers and free spins.
#pragma once

#include "engine/bet_table.h"
#include "support/spin_fixture.h"

namespace tornel::testing {

// Outcomes found by walking the strips.
inline constexpr Stops kWildsBoth{2, 1, 20, 1, 13};  // both wilds, 47 cents at 25 x 1
inline constexpr Stops kFreeWin40{0, 1, 2, 1, 0};    // a free spin paying 40 at 25 x 1
inline constexpr Stops kFreeNoWin{0, 2, 7, 1, 0};    // a free spin paying nothing
inline constexpr Stops kTwoMaps{1, 7, 1, 1, 1};      // maps on reels 2 and 3, nothing else
inline constexpr Stops kThreeMaps{10, 1, 1, 1, 7};   // maps on reels 1, 3 and 5, cells 3, 7, 15

class FeatureTest : public SpinTest {
protected:
    // The game cut off without its exit, and started again on the same store.
    void restart() {
        machine.reset();
        ui = std::make_unique<toolkit::Ui>(platform);
        ui->trace().addSink(&trace);
        start();
    }
    // Multipliers for the maps from the left, as draws out of 25.
    void multipliers(std::initializer_list<int> draws) {
        for (int d : draws) platform.random_.pushDraw(d, 25);
    }
    // Runs the clock in steps of `step` until `done()` or a minute has passed.
    template <typename Done>
    void runUntil(Done&& done, int step = 10) {
        for (int t = 0; t < 60000 && !done(); t += step) ui->runFor(step);
    }
    // Scripts a whole series: the entering spin, then nine free spins.
    void scriptSeries(Stops entering, std::initializer_list<Stops> free) {
        script(entering);
        for (const auto& stops : free) script(stops);
    }
    // The values a label showed, in order, once each in a row.
    std::vector<std::string> captionsOf(const std::string& control) const {
        std::vector<std::string> out;
        const std::string needle = "\"ev\":\"caption\",\"control\":\"" + control + "\"";
        for (const auto& l : trace.lines) {
            if (l.find(needle) == std::string::npos) continue;
            const auto at = l.find("\"text\":\"") + 8;
            std::string text = l.substr(at, l.rfind('"') - at);
            if (out.empty() || out.back() != text) out.push_back(text);
        }
        return out;
    }
    bool seriesOver() { return !machine->freespins.playing() && s().free.freespinsplayed == 10; }
};

}  // namespace tornel::testing
