#include "support/spin_fixture.h"

namespace tornel::testing {

void SpinTest::SetUp() {
    platform.store.set("tornelslot", "player1", "bank", "10000");
    platform.store.set("tornelslot", "player1", "soundonoff", "-1");
    start();
    platform.sounds.clear();
}

void SpinTest::script(std::array<int, 5> stops, int logotoss, int payout) {
    auto& r = platform.random_;
    r.pushDraw(stops[0], 22);
    r.pushDraw(stops[1], 22);
    r.pushDraw(logotoss, 2);
    r.pushDraw(stops[2], 22);
    r.pushDraw(stops[3], 22);
    r.pushDraw(stops[4], 22);
    if (payout > 0) r.pushDraw(payout, s().machinepay < 1 ? 5 : s().machinepay);
}

void SpinTest::bet(int index) {
    ui->clickControl(machine->ctl("pplay", index));
}

}  // namespace tornel::testing
