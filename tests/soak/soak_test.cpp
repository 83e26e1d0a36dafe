// The soak: 100,000 autoplay spins on the virtual clock, headless, with every feature, and the
// money checked after each one. Run under the sanitizers, it also finds what only long play finds.
#include <gtest/gtest.h>

#include <memory>

#include "engine/random.h"
#include "machine/machine.h"
#include "support/fake_platform.h"
#include "toolkit/ui.h"

namespace tornel::testing {
namespace {

constexpr std::uint64_t kSeed = 1206;
constexpr int kSpins = 100'000;
constexpr std::int32_t kCredit = 20'000'000;
// Draws are fed in batches, so the queue never holds much more than a few spins take.
constexpr int kDrawsAhead = 5'000;

TEST(Soak, AutoplayKeepsTheMoneyAndMetersInOrder) {
    FakePlatform platform;
    platform.store.set("tornelslot", "notice", "autoplay", "-1");
    platform.store.set("tornelslot", "player1", "soundonoff", "-1");
    platform.store.set("tornelslot", "player1", "machinepay", "2");
    auto ui = std::make_unique<toolkit::Ui>(platform);
    auto machine = std::make_unique<machine::Machine>(*ui);
    machine->load();
    auto& s = machine->s();
    s.bank = kCredit;
    s.reelspeed = 1;

    // The machine draws from a seeded stream.
    engine::SystemRandom feed(kSeed);
    auto topUp = [&] {
        while (platform.random_.remaining() < kDrawsAhead) platform.random_.push(feed.next());
    };
    topUp();
    const std::int64_t startingCredit =
        std::int64_t{s.bank} - s.amountinvested + s.wager - s.total - s.jackpotbank;

    int checked = 0;
    auto realTakeWin = machine->autoplay.takewin;
    machine->autoplay.takewin = [&] {
        realTakeWin();
        ++checked;

        ASSERT_GE(s.bank, 0) << "spin " << checked;
        // Every payment counts in a statistic: the credit is the money put in less the wager
        // plus what was won and the jackpots.
        const std::int64_t booked =
            startingCredit + s.amountinvested - s.wager + s.total + s.jackpotbank;
        ASSERT_EQ(s.bank, booked) << "spin " << checked << ": credit against money put in "
                                  << "less wagered plus won and jackpots";
        ASSERT_EQ(s.games, checked);
        for (const auto& g : engine::kMeterGrowth) {
            ASSERT_GE(s.*g.meter, g.base) << "spin " << checked;
            ASSERT_LE(s.*g.meter, engine::kLargest) << "spin " << checked;
        }
        platform.sounds.clear();
        topUp();
    };

    ui->clickControl(machine->tornel()("autoplayon"));
    while (checked < kSpins && !::testing::Test::HasFatalFailure()) ui->runFor(1000);
    EXPECT_EQ(checked, kSpins);
    EXPECT_GT(s.howmanyspins, 0);
    EXPECT_GT(s.grandwon + s.majorwon + s.minorwon, 0);
    machine.reset();
    ui.reset();
}

}  // namespace
}  // namespace tornel::testing
