// The machine under autoplay and the simulator's paid spin, fed the same seeded stream, book the
// same money: credit, statistics, meters and counts agree after every one of 2,000 paid spins.
#include <vector>

#include "engine/round.h"
#include "support/feature_fixture.h"

namespace tornel::testing {
namespace {

constexpr std::uint64_t kSeed = 20261213;
constexpr int kSpins = 2000;
constexpr std::size_t kDraws = 200'000;  // more than 2,000 spins with their features take

// The money and counts of an account, in one comparable value.
std::vector<std::int64_t> booked(const engine::Account& a) {
    return {a.bank,        a.games,        a.wager,    a.total,    a.amountinvested,
            a.jackpotbank, a.howmanyspins, a.grandwon, a.majorwon, a.minorwon,
            a.grand,       a.major,        a.minor};
}

// Counts the draws the simulator takes, to compare with what the machine took.
class CountingRandom final : public engine::Random {
public:
    explicit CountingRandom(std::uint64_t seed) : r_(seed) {}
    double next() override {
        ++taken;
        return r_.next();
    }
    std::size_t taken = 0;

private:
    engine::SystemRandom r_;
};

class EngineAgreement : public FeatureTest {};

TEST_F(EngineAgreement, MachineAndSimulatorBookTheSameMoneyOverSeededAutoplay) {
    engine::SystemRandom seeded(kSeed);
    for (std::size_t i = 0; i < kDraws; ++i) platform.random_.push(seeded.next());
    noticeSeen();
    s().bank = 5'000'000;
    s().reelspeed = 1;
    s().machinepay = 3;  // a payout level that throws out some wins and keeps others
    ui->clickControl(ctl("payline", 3));  // 10 lines
    s().bet.coinsperline = 2;             // autoplay plays on at the bet last chosen
    const engine::Bet bet{s().bet.linesplayed, s().bet.coinsperline};
    ASSERT_EQ(bet.lines, 10);

    // Before every automatic spin autoplay takes any series total: the spin before it is then
    // settled, and the account is read.
    std::vector<std::vector<std::int64_t>> machineBooks;
    std::vector<std::size_t> machineDraws;
    auto realTakeWin = machine->autoplay.takewin;
    machine->autoplay.takewin = [&] {
        realTakeWin();
        machineBooks.push_back(booked(s()));
        machineDraws.push_back(kDraws - platform.random_.remaining());
    };
    const engine::Account start = s();
    ui->clickControl(ctl("autoplayon"));
    for (int t = 0; t < 36'000'000 && machineBooks.size() < kSpins; t += 1000) ui->runFor(1000);
    ASSERT_EQ(machineBooks.size(), static_cast<std::size_t>(kSpins));

    engine::Account account = start;
    CountingRandom random(kSeed);
    int series = 0, boards = 0, jackpots = 0;
    for (int i = 0; i < kSpins; ++i) {
        const engine::RoundResult r = engine::playPaidSpin(random, account, bet, 3);
        series += r.series, boards += r.board, jackpots += r.jackpotWon;
        ASSERT_EQ(booked(account), machineBooks[static_cast<std::size_t>(i)]) << "spin " << i + 1;
        ASSERT_EQ(random.taken, machineDraws[static_cast<std::size_t>(i)]) << "spin " << i + 1;
    }
    // The seed reaches every feature, so the agreement covers them all.
    EXPECT_GT(series, 0);
    EXPECT_GT(boards, 0);
    EXPECT_GT(jackpots, 0);
}

}  // namespace
}  // namespace tornel::testing
