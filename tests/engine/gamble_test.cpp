// The gamble's rules: which calls a card wins, what they pay, and the raise that cannot be held.
#include "engine/gamble.h"

#include <gtest/gtest.h>

#include "engine/ledger.h"

namespace tornel::testing {
namespace {

using engine::Call;
using engine::Card;

// Each call is checked against all four cards, so this proves the winning cards and also that
// every other card loses. Colours pay 2 and suits pay 4.
TEST(GambleRules, EachCallWinsOnItsCardsAndPaysItsFactor) {
    struct Case {
        Call call;
        std::array<bool, 4> winsOn;  // hearts, clubs, diamonds, spades
        int factor;
    };
    const Case cases[] = {
        {{Call::red}, {true, false, true, false}, 2},
        {{Call::black}, {false, true, false, true}, 2},
        {Call::onSuit(Card::hearts), {true, false, false, false}, 4},
        {Call::onSuit(Card::clubs), {false, true, false, false}, 4},
        {Call::onSuit(Card::diamonds), {false, false, true, false}, 4},
        {Call::onSuit(Card::spades), {false, false, false, true}, 4},
    };
    for (const Case& c : cases) {
        // Card codes 1 to 4 are cast straight to Card, and winsOn is indexed by code - 1. So
        // winsOn's order of hearts, clubs, diamonds and spades must follow the codes, as the next
        // test's draws show: 1 is hearts, 2 clubs, 3 diamonds, 4 spades.
        for (int code = 1; code <= 4; ++code) {
            SCOPED_TRACE("call " + std::to_string(c.call.kind) + "/" +
                         std::to_string(static_cast<int>(c.call.card)) + " card " +
                         std::to_string(code));
            EXPECT_EQ(engine::callWins(c.call, static_cast<Card>(code)), c.winsOn[code - 1]);
        }
        EXPECT_EQ(engine::factorOf(c.call), c.factor);
    }
}

// The cases expect no raise in two situations: when the amount at risk times the call's factor
// passes kLargest, or when the credit beside it plus the raise passes kLargest. For example, 100
// on red raises to 200, and beside kLargest - 200 fills the credit exactly. Beside kLargest - 199
// is one over and gives nothing.
TEST(GambleRules, ARaiseBeyondTheAmountOrTheCreditIsNotMade) {
    struct Case {
        const char* what;
        std::int32_t risk;
        Call call;
        std::int32_t beside;  // the credit without the amount at risk
        std::optional<std::int32_t> raised;
    };
    const Case cases[] = {
        {"a colour doubles", 100, {Call::red}, 0, 200},
        {"a suit quadruples", 100, Call::onSuit(Card::spades), 0, 400},
        {"the largest amount that doubles",
         engine::kLargest / 2,
         {Call::black},
         0,
         engine::kLargest / 2 * 2},
        {"one cent more leaves 32 bits", engine::kLargest / 2 + 1, {Call::black}, 0, {}},
        {"a suit leaves 32 bits", 600000000, Call::onSuit(Card::hearts), 0, {}},
        {"the credit beside it could not hold it", 600000000, {Call::red}, 1000000000, {}},
        {"a raise that exactly fills the credit", 100, {Call::red}, engine::kLargest - 200, 200},
        {"one cent beyond a full credit", 100, {Call::red}, engine::kLargest - 199, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(engine::raisedStake(c.risk, c.call, c.beside), c.raised);
    }
}

TEST(GambleRules, TheCardIsOneDrawOfFour) {
    engine::ScriptedRandom r;
    // Each card comes from one scripted draw over 4. An empty script at the end shows drawCard
    // takes exactly one draw per card.
    for (int code : {3, 1, 4, 2}) r.pushDraw(code, 4);
    for (Card expected : {Card::diamonds, Card::hearts, Card::spades, Card::clubs})
        EXPECT_EQ(engine::drawCard(r), expected);
    EXPECT_EQ(r.remaining(), 0u);
}

}  // namespace
}  // namespace tornel::testing
