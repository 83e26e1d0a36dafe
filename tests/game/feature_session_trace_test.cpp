// A seeded session that reaches the multiply-your-bet feature and a free-spin series, traced
// from start to end and checked against a trace that was read and approved by hand.
#include "support/approved_trace.h"
#include "support/feature_fixture.h"

namespace tornel::testing {
namespace {

// With this seed the first spin shows three maps and the second the wild on reels 1 and 5.
constexpr std::uint64_t kSeed = 4850;

class FeatureSessionTrace : public FeatureTest {};

TEST_F(FeatureSessionTrace, MultipliersThenASeriesTakenThenASpin) {
    engine::SystemRandom seeded(kSeed);
    for (int i = 0; i < 500; ++i) platform.random_.push(seeded.next());

    bet(1);
    ASSERT_GE(s().spin.outcome.scattercount, 3);
    runUntil([&] { return s().scatter.multactive == 0 && !timer("Timerscatters").enabled(); }, 100);
    ui->runFor(1000);

    bet(1);
    ASSERT_EQ(s().free.freespins, 10);
    runUntil([&] { return ctl("takewin").visible(); }, 100);
    ASSERT_TRUE(ctl("takewin").visible());
    ui->runFor(1000);
    ui->clickControl(ctl("takewin"));
    ui->runFor(1000);

    bet(1);
    ui->runFor(2000);
    ui->clickControl(ctl("Image2"));
    ASSERT_TRUE(machine->ended());
    EXPECT_EQ(s().howmanyspins, 1);
    expectApprovedTrace(playerSees(trace.lines), "feature_session_trace.jsonl");
}

}  // namespace
}  // namespace tornel::testing
