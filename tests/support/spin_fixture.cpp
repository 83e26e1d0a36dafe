/*
 * Puts 10000 in player1's bank and sets its soundonoff to "-1" before start-up, then clears the
 * sounds start-up played, so tests see only their own.
 */
#include "support/spin_fixture.h"

namespace tornel::testing {

void SpinTest::SetUp() {
    platform.store.set("tornelslot", "player1", "bank", "10000");
    platform.store.set("tornelslot", "player1", "soundonoff", "-1");
    start();
    platform.sounds.clear();
}

void SpinTest::script(Stops stops, int logotoss, int payout) {
    scriptOutcome(platform.random_, stops, logotoss, payout, s().machinepay);
}

void SpinTest::bet(int index) {
    ui->clickControl(ctl("pplay", index));
}

}  // namespace tornel::testing
