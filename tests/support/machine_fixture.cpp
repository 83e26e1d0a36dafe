/*
 * Holds a Ui on the fake platform whose trace goes to an in-memory sink, builds and loads the
 * machine only when start() is called, and answers questions about what a run left behind: trace
 * lines, stored keys, timers and sounds played. Anything that reaches through machine needs
 * start() to have run first.
 */
#include "support/machine_fixture.h"

#include <algorithm>
#include <stdexcept>

namespace tornel::testing {

MachineTest::MachineTest() {
    ui = std::make_unique<toolkit::Ui>(platform);
    ui->trace().addSink(&trace);
}

MachineTest::~MachineTest() {
    // The machine was built on *ui, so it is destroyed before the Ui.
    machine.reset();
    ui.reset();
}

machine::Machine& MachineTest::start() {
    machine = std::make_unique<machine::Machine>(*ui);
    machine->load();
    return *machine;
}

std::optional<std::string> MachineTest::stored(const std::string& app, const std::string& section,
                                               const std::string& key) {
    return platform.store.get(app, section, key);
}

std::vector<std::string> MachineTest::traced(const std::string& ev) const {
    std::vector<std::string> out;
    // The closing quote is part of the needle, so "spin" does not match a line whose ev is
    // "spinend".
    std::string needle = "\"ev\":\"" + ev + "\"";
    for (const auto& l : trace.lines)
        if (l.find(needle) != std::string::npos) out.push_back(l);
    return out;
}

std::vector<std::int64_t> MachineTest::timesOf(std::initializer_list<std::string> parts) const {
    std::vector<std::int64_t> out;
    for (const auto& l : trace.lines)
        if (std::all_of(parts.begin(), parts.end(),
                        [&](const std::string& p) { return l.find(p) != std::string::npos; }))
            out.push_back(std::stoll(l.substr(l.find("\"t\":") + 4)));
    return out;
}

toolkit::Timer& MachineTest::timer(const std::string& name) {
    toolkit::Timer* t = ui->findTimer(name);
    if (!t) throw std::logic_error("no timer " + name);
    return *t;
}

std::vector<std::string> MachineTest::soundNames() const {
    std::vector<std::string> out;
    for (const auto& s : platform.sounds) out.push_back(s.name);
    return out;
}

}  // namespace tornel::testing
