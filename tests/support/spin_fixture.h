#pragma once

#include <array>

#include "support/machine_fixture.h"
#include "support/outcome_script.h"

namespace tornel::testing {

// A machine with credit, ready to spin with scripted reel stops.
class SpinTest : public MachineTest {
protected:
    void SetUp() override;
    // Queues the draws of one outcome: the five stops, the logo toss and the payout draw (none
    // when `payout` is 0: an outcome voided before the check draws nothing more).
    void script(Stops stops, int logotoss = 2, int payout = 1);
    // Presses the bet button of a coins-per-line index, as a player's click does.
    void bet(int index);
    std::string caption(const std::string& control, int index = 0) {
        return ctl(control, index).caption();
    }
};

}  // namespace tornel::testing
