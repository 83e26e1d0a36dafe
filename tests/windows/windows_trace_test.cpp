// A scripted session through every side window, traced: what the player sees and hears and what
// reaches the store, checked against a trace read and approved by hand. Set
// TORNEL_UPDATE_TRACES=1 to write it anew after an intended change, then read the difference.
#include "support/approved_trace.h"
#include "support/outcome_script.h"
#include "support/windows_fixture.h"

namespace tornel::testing {
namespace {

class WindowsTrace : public WindowsTest {
protected:
    // What the player notices, the main window's state and the record's settings on the store;
    // the flood of pictures and timers stays out.
    std::vector<std::string> seen() const {
        std::vector<std::string> out;
        auto has = [](const std::string& l, const char* s) {
            return l.find(s) != std::string::npos;
        };
        for (const auto& l : trace.lines) {
            const bool store = has(l, "\"ev\":\"store\"");
            if ((!store && (has(l, "\"sound\"") || has(l, "\"caption\"") || has(l, "\"reels\"") ||
                            has(l, "\"msgbox\"") || has(l, "\"window\""))) ||
                (has(l, "\"ev\":\"enabled\"") && has(l, "\"control\":\"tornel\"")) ||
                (store &&
                 (has(l, "\"currentplayer\"") || has(l, "\"bank\"") || has(l, "\"reelspeed\"") ||
                  has(l, "\"soundonoff\"") || has(l, "\"machinepay\"") || has(l, "\"winroll\""))))
                out.push_back(l);
        }
        return out;
    }
    void menu(const char* button) {
        ctl("menupic").setVisible(true);
        ui->clickControl(ctl(button));
        ui->runFor(300);
    }
};

TEST_F(WindowsTrace, EveryWindowOpenedChangedAndClosed) {
    for (auto [key, value] : {std::pair{"currentplayer", "ann"},
                              {"bank", "1200"},
                              {"games", "3"},
                              {"wager", "75"},
                              {"total", "60"},
                              {"soundonoff", "-1"}})
        platform.store.set("tornelslot", "player1", key, value);
    auto& m = startWithWindows();
    ui->runFor(500);

    menu("about");
    ui->pressKey(side->about.window(), 27);
    menu("mnuviewpaytable");
    ui->clickControl(side->pays.window()("btnunloadpays"));

    toolkit::Window& options = openOptions();
    ui->runFor(300);
    ui->clickControl(opt("machine", 2));
    typeLine(options, "Zoë");
    ui->clickControl(opt("setspeed", 2));
    ui->clickControl(opt("sounds", 2));
    ui->clickControl(opt("wincounter", 1));
    ui->clickControl(opt("Amtpayout", 1));
    ui->clickControl(opt("btnokplayer"));
    ui->runFor(300);

    // Slot 2 plays on its own settings: no sound, speed 4, the payout draw out of 3.
    ui->clickControl(ctl("notes"));
    scriptOutcome(platform.random_, {1, 1, 20, 1, 1});
    ui->clickControl(ctl("pplay", 1));
    ui->runFor(3000);

    openOptions();
    ui->post({toolkit::InputEvent::Kind::Close, "frmtorneloptions"});
    ui->runFor(300);
    menu("xit");
    ASSERT_TRUE(m.ended());

    expectApprovedTrace(seen(), "windows_trace.jsonl");
}

}  // namespace
}  // namespace tornel::testing
