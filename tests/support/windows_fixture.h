#pragma once

#include <memory>
#include <string>

#include "support/machine_fixture.h"
#include "windows/side_windows.h"

namespace tornel::testing {

// The machine with its side windows, on the fake platform.
class WindowsTest : public MachineTest {
protected:
    ~WindowsTest() override {
        side.reset();
        machine.reset();
    }
    machine::Machine& startWithWindows() {
        machine = std::make_unique<machine::Machine>(*ui);
        side = std::make_unique<windows::SideWindows>(*machine);
        machine->load();
        return *machine;
    }
    // A new game on a new Ui, for tests that play one case after another; the platform, its
    // store and its records stay.
    void fresh() {
        side.reset();
        machine.reset();
        ui = std::make_unique<toolkit::Ui>(platform);
        ui->trace().addSink(&trace);
    }
    // Presses the options button as a player does; the options window opens on the press.
    toolkit::Window& openOptions() {
        ui->runFor(250);  // the button shows again after its last press
        ui->clickControl(ctl("btnoptions"));
        return side->options.window();
    }
    toolkit::Control& opt(const std::string& name, int index = 0) {
        return side->options.window()(name, index);
    }
    // Types into the focused control of a window, one key a character, then Enter.
    void typeLine(toolkit::Window& w, const std::string& utf8) {
        for (std::size_t i = 0; i < utf8.size();) {
            std::size_t n = 1;
            while (i + n < utf8.size() && (static_cast<unsigned char>(utf8[i + n]) & 0xC0) == 0x80)
                ++n;
            ui->pressKey(w, static_cast<unsigned char>(utf8[i]), utf8.substr(i, n));
            i += n;
        }
        ui->pressKey(w, 13);
    }
    std::unique_ptr<windows::SideWindows> side;
};

}  // namespace tornel::testing
