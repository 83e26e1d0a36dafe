#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "machine/machine.h"
#include "support/fake_platform.h"
#include "toolkit/trace.h"
#include "toolkit/ui.h"

namespace tornel::testing {

// A machine on the fake platform, with the trace recorded in memory.
class MachineTest : public ::testing::Test {
protected:
    MachineTest();
    ~MachineTest() override;
    // Builds the machine and runs its start-up.
    machine::Machine& start();
    // Stored text of a key of the player record ("tornelslot") or jackpots ("allslot").
    std::optional<std::string> stored(const std::string& app, const std::string& section,
                                      const std::string& key);
    // Trace lines whose "ev" is the given kind.
    std::vector<std::string> traced(const std::string& ev) const;
    std::vector<std::string> soundNames() const;
    // Clock times of the trace lines that contain every one of the given parts.
    std::vector<std::int64_t> timesOf(std::initializer_list<std::string> parts) const;
    // The autoplay notice as already shown on this installation: AUTO ON spins at once.
    void noticeSeen() { platform.store.set("tornelslot", "notice", "autoplay", "-1"); }
    // The main window's controls and timers by the names the game gives them.
    toolkit::Control& ctl(const std::string& name, int index = 0) {
        return machine->tornel()(name, index);
    }
    toolkit::Timer& timer(const std::string& name);
    machine::GameState& s() { return machine->s(); }

    FakePlatform platform;
    std::unique_ptr<toolkit::Ui> ui;
    toolkit::MemoryTraceSink trace;
    std::unique_ptr<machine::Machine> machine;
};

}  // namespace tornel::testing
