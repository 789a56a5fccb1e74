// Reading the server's blackjack replies into the flat view: the table's state from status,
// phase and dealt flag, each hand's outcome, the active hand and its moves, the offers, and the
// amounts kept exactly as sent.
#include "Games/Blackjack/BlackjackView.h"

#include "Json/JsonValue.h"
#include "Models/BetResponse.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <string>

namespace Casino::Games::Blackjack {
namespace {

using Models::InstantStatus;

// Builds the wire model from literal JSON text, so every test that calls this runs the reply
// through InstantBetState::FromJson first and BlackjackView::From second, and a change in either
// step can fail it.
Models::InstantBetState StateOf(const std::string& json)
{
    return Models::InstantBetState::FromJson(Net::JsonValue::Parse(json));
}

// One case of the state mapping. Why becomes the test's name through TestNames::From, and gtest
// refuses duplicate names within a suite, so a new row needs its own wording.
struct StateRow
{
    const char* Why;
    InstantStatus Status;
    // Kept as the raw wire word, not an enum, so that a row can carry a phase with no state of its
    // own.
    const char* Phase;
    bool Dealt;
    BlackjackState Expected;
};

class BlackjackTableState : public ::testing::TestWithParam<StateRow>
{
};

// The rows pin an order of precedence: a void status wins over everything, an undealt bet comes
// next, and only a dealt one has its phase read. For example, an open bet in phase "player" is
// Dealing while undealt and PlayerActing once dealt.
TEST_P(BlackjackTableState, FollowsStatusThenDealtThenPhase)
{
    const StateRow& row = GetParam();
    EXPECT_EQ(BlackjackView::StateOf(row.Status, row.Phase, row.Dealt), row.Expected);
}

// The first row would read as Settled if the phase were looked at before the status. The last
// shows that a dealt bet in an unrecognised phase falls back to Idle.
INSTANTIATE_TEST_SUITE_P(
    Cases, BlackjackTableState,
    ::testing::Values(
        StateRow{"a void dealt hand", InstantStatus::Void, "settled", true, BlackjackState::Void},
        StateRow{"a void undealt bet", InstantStatus::Void, "betting", false, BlackjackState::Void},
        StateRow{"undealt whatever the phase", InstantStatus::Open, "player", false, BlackjackState::Dealing},
        StateRow{"the insurance offer", InstantStatus::Open, "insurance", true, BlackjackState::Insurance},
        StateRow{"the player acts", InstantStatus::Open, "player", true, BlackjackState::PlayerActing},
        StateRow{"settled", InstantStatus::Won, "settled", true, BlackjackState::Settled},
        StateRow{"an unknown phase", InstantStatus::Open, "dealer", true, BlackjackState::Idle}),
    TestNames::From(&StateRow::Why));

// Hand holds the JSON of a single hand with just the fields its case needs; a field left out
// counts as not set.
struct OutcomeRow
{
    const char* Why;
    const char* Hand;
    HandOutcome Expected;
};

class BlackjackOutcome : public ::testing::TestWithParam<OutcomeRow>
{
};

// The order is busted, then result, then stood. Checking stood before result would turn the
// natural into Stood, and checking result first would turn the bust into Won.
TEST_P(BlackjackOutcome, TakesTheFirstMatch)
{
    EXPECT_EQ(BlackjackView::OutcomeOf(Net::JsonValue::Parse(GetParam().Hand)), GetParam().Expected);
}

// The stood flag arrives as true, 1 or 0 in these rows, and the numbers must read as booleans. A
// null or unknown result decides nothing and leaves the choice to stood: "later" with stood 0 is
// Live.
INSTANTIATE_TEST_SUITE_P(
    Cases, BlackjackOutcome,
    ::testing::Values(
        OutcomeRow{"a bust beats a win result", R"({"busted":true,"result":"win"})", HandOutcome::Bust},
        OutcomeRow{"a natural", R"({"result":"blackjack","stood":true})", HandOutcome::Blackjack},
        OutcomeRow{"a win", R"({"result":"win"})", HandOutcome::Won},
        OutcomeRow{"a loss", R"({"result":"lose"})", HandOutcome::Lost},
        OutcomeRow{"a push", R"({"result":"push"})", HandOutcome::Push},
        OutcomeRow{"stood and waiting", R"({"result":null,"stood":1})", HandOutcome::Stood},
        OutcomeRow{"still live", R"({"result":"later","stood":0})", HandOutcome::Live}),
    TestNames::From(&OutcomeRow::Why));

// Both hands are sent with hit allowed, but activeHand is 1, so only the second may keep its
// moves. The JSON also mixes the forms a value can arrive in: stakes as number and string, a flag
// as 1, a card as text and as an object.
TEST(BlackjackViewReading, ASplitTableGivesMovesOnlyToTheActiveHand)
{
    const BlackjackView v = BlackjackView::From(StateOf(R"({"betId":31,"status":"open","stake":"100.0000",
      "balance":"700.5","view":{"phase":"player","dealt":true,"baseStake":"100.0000","dealer":["Kd"],
      "dealerTotal":10,"activeHand":1,"hands":[
        {"cards":["8s","Kh"],"total":18,"stood":true,"stake":100,"legal":{"hit":true}},
        {"cards":["8h",{"rank":1,"suit":"d"}],"total":19,"soft":true,"stake":"100.0000","doubled":false,
         "legal":{"hit":true,"stand":true,"double":1,"split":false}}]}})"));
    EXPECT_EQ(v.State, BlackjackState::PlayerActing);
    EXPECT_EQ(v.BetId, "31");
    // The balance is brought to four decimals, unlike the hand stakes checked below, where 100
    // stays "100".
    EXPECT_EQ(v.Balance, "700.5000");
    EXPECT_TRUE(v.Dealer.HoleCardDown) << "one dealer card: the hole card is down";
    EXPECT_EQ(v.Dealer.Total, 10);
    // Stops the test here if a hand is missing, because the lines below index both of them
    // directly.
    ASSERT_EQ(v.HandCount(), 2U);
    EXPECT_EQ(v.ActiveHand, 1);
    const BlackjackHand& first = (*v.Hands)[0];
    const BlackjackHand& second = (*v.Hands)[1];
    EXPECT_FALSE(first.CanHit) << "a hand that is not active has no moves, whatever the wire says";
    EXPECT_EQ(first.Outcome, HandOutcome::Stood);
    EXPECT_EQ(first.Stake, "100") << "a JSON number keeps its digits";
    EXPECT_EQ(second.Stake, "100.0000") << "a JSON string keeps its text";
    EXPECT_TRUE(second.CanHit);
    EXPECT_TRUE(second.CanStand);
    EXPECT_TRUE(second.CanDouble);
    EXPECT_FALSE(second.CanSplit);
    EXPECT_TRUE(second.IsSoft);
    // The object with rank 1 and suit d comes out as "Ad", the same text form as the card sent as
    // a string.
    EXPECT_EQ(second.Cards, (CardTexts{"8h", "Ad"}));
}

// Index 5 points past the two hands, so it becomes -1 and Active() gives null. Neither hand gets a
// move, although both were sent with hit allowed.
TEST(BlackjackViewReading, AnActiveHandOutsideTheHandsIsNone)
{
    const BlackjackView v =
        BlackjackView::From(StateOf(R"({"betId":31,"status":"open","view":{"phase":"player",
      "dealt":true,"activeHand":5,"hands":[{"cards":["8s"],"legal":{"hit":true}},{"cards":["8h"],"legal":{"hit":true}}]}})"));
    EXPECT_EQ(v.ActiveHand, -1);
    EXPECT_EQ(v.Active(), nullptr);
    for (const BlackjackHand& hand : *v.Hands)
        EXPECT_FALSE(hand.CanHit || hand.CanStand || hand.CanDouble || hand.CanSplit);
}

// Here activeHand 0 is a valid index, yet the phase is insurance, so it is still dropped and the
// hand's hit with it. The offers come from the view's own legal object, not from the one inside
// the hand.
TEST(BlackjackViewReading, TheActiveHandCountsOnlyWhileThePlayerActs)
{
    const BlackjackView v =
        BlackjackView::From(StateOf(R"({"betId":31,"status":"open","view":{"phase":"insurance",
      "dealt":true,"activeHand":0,"dealer":["As"],"hands":[{"cards":["Ts","9h"],"legal":{"hit":true}}],
      "legal":{"insure":true,"evenMoney":false,"maxInsurance":"50.0000"}}})"));
    EXPECT_EQ(v.State, BlackjackState::Insurance);
    EXPECT_EQ(v.ActiveHand, -1);
    EXPECT_TRUE(v.InsuranceOffered);
    EXPECT_FALSE(v.EvenMoneyOffered);
    EXPECT_EQ(v.InsuranceMax, "50.0000");
    EXPECT_FALSE((*v.Hands)[0].CanHit);
}

// The amounts fit together: 50 of insurance returns 150, the losing hand returns 0, and 150 back
// on 150 wagered gives the multiplier 1.0000. The two dealer cards also mean the hole card is no
// longer down.
TEST(BlackjackViewReading, ASettlementCarriesItsTotalsAndInsurance)
{
    const BlackjackView v = BlackjackView::From(StateOf(R"({"betId":9,"status":"won","balance":"1150.0000",
      "view":{"phase":"settled","dealt":true,"dealer":["As","Kd"],"dealerTotal":21,"dealerNatural":true,
      "hands":[{"cards":["Ts","9h"],"total":19,"result":"lose","returned":"0.0000"}],"activeHand":-1,
      "insurance":{"amount":"50.0000","returned":"150.0000"},
      "settlement":{"wagered":"150.0000","returned":"150.0000","multiplier":"1.0000"}}})"));
    EXPECT_EQ(v.State, BlackjackState::Settled);
    EXPECT_FALSE(v.Dealer.HoleCardDown);
    EXPECT_TRUE(v.Dealer.IsBlackjack);
    EXPECT_EQ(v.InsuranceStake, "50.0000");
    EXPECT_EQ(v.InsurancePayout, "150.0000");
    EXPECT_EQ(v.TotalStaked, "150.0000");
    EXPECT_EQ(v.TotalReturned, "150.0000");
    EXPECT_EQ(v.SettlementMultiplier, "1.0000");
    EXPECT_EQ((*v.Hands)[0].Payout, "0.0000");
    EXPECT_EQ((*v.Hands)[0].Outcome, HandOutcome::Lost);
}

struct BareRow
{
    const char* Why;
    const char* Status;
    BlackjackState Expected;
};

// Covers replies that carry no view object at all, where the bet's status alone has to decide the
// state.
class BlackjackWithoutView : public ::testing::TestWithParam<BareRow>
{
};

TEST_P(BlackjackWithoutView, ReadsAsAnUndealtBet)
{
    const BlackjackView v = BlackjackView::From(
        StateOf(std::string(R"({"betId":4,"stake":"20.0000","status":")") + GetParam().Status + R"("})"));
    EXPECT_EQ(v.State, GetParam().Expected);
    // Hands is present but empty here, whereas BlackjackView::Nothing() leaves it without a value.
    // Code that reads Hands has to tell the two apart.
    ASSERT_TRUE(v.Hands.has_value());
    EXPECT_TRUE(v.Hands->empty());
    EXPECT_TRUE(v.Dealer.Cards.empty());
    EXPECT_TRUE(v.Dealer.HoleCardDown);
    // The reply has a stake of 20.0000 on the bet itself, and the view's Stake is still left
    // unset.
    EXPECT_FALSE(v.Stake.has_value());
}

// Without a view the bet counts as undealt, which gives Dealing, but a void status still comes
// first.
INSTANTIATE_TEST_SUITE_P(Cases, BlackjackWithoutView,
                         ::testing::Values(BareRow{"an open bet", "open", BlackjackState::Dealing},
                                           BareRow{"a voided bet", "void", BlackjackState::Void}),
                         TestNames::From(&BareRow::Why));

// This is the state with no bet behind it: the id is empty and Hands has no value, so Hands must
// be checked before it is dereferenced.
TEST(BlackjackViewReading, TheEmptyViewIsIdleWithoutHands)
{
    const BlackjackView v = BlackjackView::Nothing();
    EXPECT_EQ(v.State, BlackjackState::Idle);
    EXPECT_EQ(v.ActiveHand, -1);
    EXPECT_FALSE(v.Hands.has_value());
    EXPECT_TRUE(v.BetId.empty());
}

} // namespace
} // namespace Casino::Games::Blackjack
