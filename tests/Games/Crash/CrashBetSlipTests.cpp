// The crash bet slips through whole rounds on the manual feed: the stake keys, the states a bet
// passes through, how it ends, and the answers that come late, fail or carry no balance.
#include "CrashScreenTestKit.h"

#include "Feel/Money/Money.h"
#include "Games/Crash/CrashBetsPanel.h"
#include "TestNames.h"

#include <gtest/gtest.h>

namespace Casino::Games::Crash::ScreenTest {
namespace {

using Platform::Decimal;
using State = CrashScreen::Slip::State;

// Gives each test round 50 open for bets and a balance of 1000, ten times the default stake. The
// tests then play the server by hand, raising feed events and calling the stored callbacks.
class CrashBetSlip : public ScreenWorld
{
protected:
    void SetUp() override
    {
        Open();
        OpenRound("50");
        PushBalance("1000.0000");
    }
    [[nodiscard]] CrashScreen::Slip& A() const { return screen->SlipA(); }
    [[nodiscard]] bool ActionEnabled(std::string_view slip = "slip-a") const
    {
        return Get<Platform::Ui::Button>(std::string(slip) + "-action").EnabledSelf();
    }
    // Locks round id and lets the curve start on the next frame.
    void Fly(const std::string& id)
    {
        LockRound(id, 0);
        Frame();
        // A fatal assertion in a helper leaves only the helper. The test that called Fly goes on,
        // so a failure here is the first message to read when later checks fail as well.
        ASSERT_EQ(screen->Phase(), CrashPhase::Running);
    }
    // Answers the newest cash-out still waiting. The call is moved out of the list before its
    // callback runs, so the list holds only unanswered calls and a new one added by the callback
    // is not lost. Bets are different: they stay in feed->Bets after their answer.
    void AnswerCashOut(const CashOutAck& ack)
    {
        ASSERT_FALSE(feed->CashOuts.empty());
        auto call = std::move(feed->CashOuts.back());
        feed->CashOuts.pop_back();
        call.OnAck(ack);
    }
    // Builds a failed answer for bet b1. The retryable flag decides what follows: true puts the
    // slip back to riding, false makes it wait for the settlement.
    static CashOutAck Refusal(std::string code, bool retryable)
    {
        CashOutAck ack;
        ack.BetId = "b1";
        ack.Error = std::move(code);
        ack.Retryable = retryable;
        return ack;
    }
    // The fields go in by position: bet id, multiplier, payout, won. The multiplier and the payout
    // are both strings, so swapping them would still compile.
    static MyBetSettlement Settlement(std::string betId, std::string m, std::string payout, bool won)
    {
        return {std::move(betId), std::move(m), std::move(payout), won};
    }
};

// The slip shows two decimals but sends four. Between the tap and the answer the state is Placing
// with the button off, so a second tap cannot send the bet twice.
TEST_F(CrashBetSlip, ANewSlipBetsOneHundredWithAutoCashOutAtTwo)
{
    EXPECT_EQ(Text("slip-a-amount"), "100.00");
    EXPECT_EQ(Text("slip-a-auto-value"), "2.00x");
    EXPECT_EQ(Text("slip-a-action-label"), "BET");
    EXPECT_EQ(A().CurrentState(), State::Ready);
    Tap("slip-a-action");
    ASSERT_EQ(feed->Bets.size(), 1U);
    EXPECT_EQ(feed->Bets[0].Stake, "100.0000");
    EXPECT_EQ(feed->Bets[0].AutoCashOut, "2.0000");
    EXPECT_EQ(A().CurrentState(), State::Placing);
    EXPECT_FALSE(ActionEnabled());
}

// Start is the stake before the key is pressed, Key the end of the button's name after "slip-a-",
// and Shown the amount text expected afterwards.
struct StakeRow
{
    const char* Start;
    const char* Key;
    const char* Balance;
    const char* Shown;
    const char* Why;
};

class StakeKeys : public CrashBetSlip, public ::testing::WithParamInterface<StakeRow>
{
};

// The bump is checked for each row, including those whose amount does not change: minus at 10
// still shows 10.00 and still bumps, so the player sees that the key was taken.
TEST_P(StakeKeys, KeepTheStakeAtLeastTheMinimumAndCutToCents)
{
    const StakeRow& row = GetParam();
    PushBalance(row.Balance);
    A().SetStake(Decimal::Parse(row.Start));
    Tap(std::string("slip-a-") + row.Key);
    EXPECT_EQ(Text("slip-a-amount"), row.Shown);
    EXPECT_TRUE(Get("slip-a-amount").HasClass("is-bumped"));
    Run(400);
    EXPECT_FALSE(Get("slip-a-amount").HasClass("is-bumped")) << "the bump is a moment";
}

// Half of 15 is 7.50 and is lifted to the minimum of 10. Max with 1234.5670 gives 1234.56 and not
// the rounded 1234.57, because rounding up would stake more than the balance holds. With an empty
// balance max still gives the minimum.
INSTANTIATE_TEST_SUITE_P(
    Rows, StakeKeys,
    ::testing::Values(StakeRow{"15", "half", "1000.0000", "10.00", "a half below the minimum"},
                      StakeRow{"10", "minus", "1000.0000", "10.00", "minus at the minimum"},
                      StakeRow{"100", "plus", "1000.0000", "110.00", "plus a step"},
                      StakeRow{"60", "double", "1000.0000", "120.00", "double"},
                      StakeRow{"100", "plus100", "1000.0000", "200.00", "quick add"},
                      StakeRow{"100", "max", "1234.5670", "1234.56", "max cuts to cents"},
                      StakeRow{"100", "max", "0.0000", "10.00", "max of nothing"}),
    TestNames::From(&StakeRow::Why));

// Both refusals happen in the client: an error shows and the feed receives no bet. The stake is
// set back to 100 before the lock so that the second refusal cannot be about the balance.
TEST_F(CrashBetSlip, BetsAreRefusedOutsideTheBettingWindowAndBeyondTheBalance)
{
    A().SetStake(Decimal(5000));
    Tap("slip-a-action");
    EXPECT_EQ(Text("slip-a-error"), "Not enough balance for this bet.");
    EXPECT_TRUE(Get("slip-a").HasClass("is-error"));
    EXPECT_TRUE(feed->Bets.empty());

    A().SetStake(Decimal(100));
    LockRound("50", 3000);
    EXPECT_TRUE(Get("slip-a").HasClass("is-disabled")) << "locked out without a bet";
    EXPECT_FALSE(ActionEnabled());
    // Called directly because the disabled button no longer passes taps on. The screen has to
    // check the betting window itself and not lean on the button's state.
    screen->RequestBet(A());
    EXPECT_EQ(Text("slip-a-error"), "Bets are closed for this round.");
    EXPECT_TRUE(feed->Bets.empty());
}

// An unknown balance is not a zero one: the server, not the slip, decides the bet.
TEST_F(CrashBetSlip, BeforeAnyBalanceArrivedABetStillGoesToTheServer)
{
    // SetUp already pushed a balance into the first screen, so that one is destroyed and a second
    // opened on a new feed that has sent none.
    auto fresh = std::make_shared<ManualCrashFeed>();
    feed = fresh;
    layer->Destroy();
    Frame();
    Open();
    OpenRound("51");
    Tap("slip-a-action");
    EXPECT_EQ(Text("slip-a-error"), "");
    EXPECT_EQ(fresh->Bets.size(), 1U);
}

// A known code without a message is turned into the screen's own text. With a code the screen has
// no text for, the server's message is shown instead.
TEST_F(CrashBetSlip, ARefusedBetShowsItsMessageOrTheTextOfItsCode)
{
    Tap("slip-a-action");
    BetPlaced refused;
    refused.Error = "round_closed";
    feed->Bets.back().OnPlaced(refused);
    EXPECT_EQ(Text("slip-a-error"), "The curve had already crashed when this reached the server.");
    EXPECT_EQ(A().CurrentState(), State::Ready);

    // The refusal put the slip back to Ready, so this tap sends a second bet, and Bets.back()
    // below is that new one.
    Tap("slip-a-action");
    refused.Error = "teapot";
    refused.Message = "The table is full.";
    feed->Bets.back().OnPlaced(refused);
    EXPECT_EQ(Text("slip-a-error"), "The table is full.");
}

// Follows one bet through Waiting, Riding, CashingOut and Won. What was won is taken from the
// answer, 1.42 and 142.0000, and not from the multiplier the curve has reached on the screen.
TEST_F(CrashBetSlip, ABetWaitsRidesAndCashesOutAtTheAcknowledgedMultiplier)
{
    PlaceAndAccept("b1", "50", "1.5000");
    EXPECT_EQ(Text("slip-a-auto-value"), "1.50x") << "the server's echo of the target";
    EXPECT_EQ(A().CurrentState(), State::Waiting);
    EXPECT_EQ(Text("slip-a-action-label"), "WAITING");
    EXPECT_EQ(Text("slip-a-action-value"), "\u20b9100.00");
    Fly("50");
    EXPECT_EQ(A().CurrentState(), State::Riding);
    EXPECT_TRUE(Get("slip-a-action").HasClass("betslip__action--cashout"));
    Run(2000);
    EXPECT_EQ(Text("slip-a-action-label"), "CASH OUT");
    // rfind with position 0 is a starts-with check. The amount itself moves with the curve, so the
    // test pins only the sign for an estimate and the currency.
    EXPECT_EQ(Text("slip-a-action-value").rfind("\u2248 \u20b9", 0), 0U) << Text("slip-a-action-value");

    Tap("slip-a-action");
    ASSERT_EQ(feed->CashOuts.size(), 1U);
    EXPECT_EQ(feed->CashOuts[0].BetId, "b1");
    EXPECT_EQ(A().CurrentState(), State::CashingOut);
    CashOutAck paid;
    paid.BetId = "b1";
    paid.Multiplier = "1.42";
    paid.Payout = "142.0000";
    AnswerCashOut(paid);
    EXPECT_EQ(A().CurrentState(), State::Won);
    EXPECT_EQ(Text("slip-a-action-label"), "WON");
    EXPECT_EQ(Text("slip-a-action-value"), "\u20b9142.00");
    EXPECT_EQ(Text("status"), "CASHED OUT AT 1.42x");
    EXPECT_TRUE(Get("verdict").HasClass("is-shown"));
    EXPECT_EQ(Text("verdict-label"), "CASHED OUT");
}

// A stake changed in mid-ride feeds only the estimate. The bet the server holds is still the
// 100.0000 that was sent.
TEST_F(CrashBetSlip, ChangingTheStakeDuringARideChangesTheEstimateButNotTheBet)
{
    PlaceAndAccept("b1", "50");
    Fly("50");
    Run(3000);
    Tap("slip-a-plus100");
    Run(500);
    // The estimate rolls behind the rising multiplier, but it is of the new stake: well past
    // what the old one would make at the multiplier shown now.
    const std::string shown = Text("slip-a-action-value");
    const std::string prefix = "\u2248 " + Client::Feel::Money::Symbol();
    ASSERT_EQ(shown.rfind(prefix, 0), 0U) << shown;
    const Decimal estimate = Decimal::Parse(shown.substr(prefix.size()));
    // The old stake would give 100 times the multiplier and the new one 200 times. Halfway, 150,
    // leaves room for the rolling number to lag and still rules out the old stake.
    EXPECT_GT(estimate, Decimal(150) * screen->LiveMultiplier()) << shown;
    EXPECT_EQ(feed->Bets.size(), 1U);
    EXPECT_EQ(feed->Bets[0].Stake, "100.0000");
}

// The crash alone does not make the bet lost. The slip waits in Settling until a settlement with
// its own bet id arrives.
TEST_F(CrashBetSlip, TheCrashSettlesTheSlipAndThePersonalSettlementDecides)
{
    PlaceAndAccept("b1", "50");
    Fly("50");
    Run(300);
    DrawRound("50", "1.10");
    EXPECT_EQ(A().CurrentState(), State::Settling);
    EXPECT_EQ(Text("slip-a-action-label"), "SETTLING");
    EXPECT_FALSE(ActionEnabled());
    feed->MySettled.Raise(Settlement("other", "0", "0", false));
    EXPECT_EQ(A().CurrentState(), State::Settling) << "another bet's settlement is not claimed";
    // The won flag is true but the payout is 0.0000: the payout outweighs the flag, so the player
    // is not shown a win of nothing.
    feed->MySettled.Raise(Settlement("b1", "1.10", "0.0000", true));
    EXPECT_EQ(A().CurrentState(), State::Lost) << "a win that pays nothing reads as lost";
    EXPECT_EQ(Text("slip-a-action-label"), "LOST");
}

// No tap is involved here: the target of 2.00 lies below the crash at 3.00 and the win arrives
// only as a settlement. By then the status tells of the crash and keeps doing so, unlike after a
// cash-out by hand.
TEST_F(CrashBetSlip, AnAutoCashOutSettlementPaysTheSlipAndLeavesTheStatusAlone)
{
    PlaceAndAccept("b1", "50", "2.0000");
    Fly("50");
    DrawRound("50", "3.00");
    feed->MySettled.Raise(Settlement("b1", "2.00", "200.0000", true));
    EXPECT_EQ(A().CurrentState(), State::Won);
    EXPECT_EQ(Text("slip-a-action-value"), "\u20b9200.00");
    EXPECT_TRUE(Get("verdict").HasClass("is-shown"));
    EXPECT_EQ(Text("status"), "CRASHED");
}

// No settlement is raised for round 50, so the slip is still Settling when round 51 opens. The new
// round must free it all the same, or a lost settlement would block the player from betting.
TEST_F(CrashBetSlip, TheNextRoundBringsEverySlipBackToReady)
{
    PlaceAndAccept("b1", "50");
    Fly("50");
    DrawRound("50", "1.00");
    OpenRound("51");
    EXPECT_EQ(A().CurrentState(), State::Ready);
    EXPECT_TRUE(A().BetId().empty());
    EXPECT_TRUE(ActionEnabled());
    EXPECT_FALSE(Get("slip-a").HasClass("is-disabled"));
}

// --- the failures a cash-out can meet

TEST_F(CrashBetSlip, ACashOutLostToTheNetworkKeepsTheBetRidingSoThePlayerCanRetry)
{
    PlaceAndAccept("b1", "50");
    Fly("50");
    // The three failures hit the same bet in turn. Each must leave the slip riding with its bet id
    // kept, or the next tap in the loop would send no cash-out to answer.
    for (const char* code : {"network_unreachable", "timeout", "rate_limited"}) {
        SCOPED_TRACE(code);
        Tap("slip-a-action");
        AnswerCashOut(Refusal(code, true));
        EXPECT_EQ(A().CurrentState(), State::Riding);
        EXPECT_TRUE(ActionEnabled());
        EXPECT_EQ(Text("slip-a-error"), CrashScreen::Describe(code));
        EXPECT_EQ(A().BetId(), "b1");
    }
    Tap("slip-a-action");
    CashOutAck paid;
    paid.BetId = "b1";
    paid.Multiplier = "1.30";
    paid.Payout = "130.0000";
    AnswerCashOut(paid);
    EXPECT_EQ(A().CurrentState(), State::Won);
}

// A refusal that cannot be retried does not say how the bet ended. The slip turns its button off
// and shows the reason, then takes the result from the settlement: 100 at 1.20 pays 120.00.
TEST_F(CrashBetSlip, ADefinitiveRefusalWaitsForTheSettlementToSayWonOrLost)
{
    PlaceAndAccept("b1", "50", "1.2000");
    Fly("50");
    Tap("slip-a-action");
    // The target already took the bet out on the server, so the tap found it gone.
    AnswerCashOut(Refusal("not_found", false));
    EXPECT_EQ(A().CurrentState(), State::Settling);
    EXPECT_EQ(Text("slip-a-error"), "That bet is no longer open.");
    EXPECT_FALSE(ActionEnabled());
    feed->MySettled.Raise(Settlement("b1", "1.20", "120.0000", true));
    EXPECT_EQ(A().CurrentState(), State::Won);
    EXPECT_EQ(Text("slip-a-action-value"), "\u20b9120.00");
}

// --- answers that come late

TEST_F(CrashBetSlip, ABetAcknowledgedAfterTheCurveStartedRidesAndCanBeCashedOut)
{
    // The bet is sent but not answered before the curve starts, so the slip is still Placing when
    // the round runs.
    Tap("slip-a-action");
    Fly("50");
    BetPlaced ack;
    ack.BetId = "b1";
    ack.RoundId = "50";
    feed->Bets.back().OnPlaced(ack);
    EXPECT_EQ(A().CurrentState(), State::Riding);
    Run(200);
    Tap("slip-a-action");
    EXPECT_EQ(feed->CashOuts.size(), 1U);
}

// The answer comes when there is nothing left to ride. Going to Riding would offer a cash-out on a
// finished round, and going to Ready would drop a bet that the server did take.
TEST_F(CrashBetSlip, ABetAcknowledgedAfterItsRoundCrashedWaitsForItsSettlement)
{
    Tap("slip-a-action");
    Fly("50");
    DrawRound("50", "1.04");
    BetPlaced ack;
    ack.BetId = "b1";
    ack.RoundId = "50";
    feed->Bets.back().OnPlaced(ack);
    EXPECT_EQ(A().CurrentState(), State::Settling);
    EXPECT_FALSE(ActionEnabled());
    feed->MySettled.Raise(Settlement("b1", "1.04", "0", false));
    EXPECT_EQ(A().CurrentState(), State::Lost);
}

TEST_F(CrashBetSlip, AnAcknowledgementArrivingAfterTheNextRoundOpenedIsBookedOnItsOwnRound)
{
    Tap("slip-a-action");
    Fly("50");
    DrawRound("50", "1.50");
    SettleRound("50");
    OpenRound("51");
    BetPlaced late;
    late.BetId = "b1";
    // The round id in the answer, not the round on the screen, says where the bet belongs. Without
    // that check the slip would hold b1 in round 51.
    late.RoundId = "50";
    feed->Bets.back().OnPlaced(late);
    EXPECT_EQ(A().CurrentState(), State::Ready) << "round 51 has no bet of this slip";
    EXPECT_TRUE(A().BetId().empty());
    // Locking and starting round 51 shows that the old bet was not kept in secret: a slip holding
    // one would turn to Riding here.
    LockRound("51", 0);
    Frame();
    EXPECT_EQ(A().CurrentState(), State::Ready);
    EXPECT_FALSE(A().IsRiding());
    // The old round's settlement still reaches the bet's row.
    feed->MySettled.Raise(Settlement("b1", "1.50", "0", false));
    // The slip let the bet go, but its row in the player's own list is still found by bet id and
    // marked as lost.
    EXPECT_NE(Get("my-bets").Q<Platform::Ui::Label>({}, "crash__bet-lost"), nullptr);
}

// The feed reports the missed round by its id, and a slip holding a bet of that round must drop
// it. Otherwise the button would offer to cash out a bet whose round is over.
TEST_F(CrashBetSlip, AReconnectIntoALaterRoundClearsTheOldRoundsStakes)
{
    PlaceAndAccept("b1", "50");
    Fly("50");
    // The snapshot after the reconnect is of round 53; the feed tells which round was missed.
    feed->Missed.Raise(std::string("50"));
    EXPECT_FALSE(A().IsRiding());
    EXPECT_TRUE(A().BetId().empty());
    EXPECT_NE(A().CurrentState(), State::Riding);
    Tap("slip-a-action");
    EXPECT_TRUE(feed->CashOuts.empty()) << "nothing of the old round to cash out";
}

// Neither answer has its Balance set, which means "not told" and not zero. The 1000.00 also shows
// that the slip takes no stake off by itself and waits for the server's figure.
TEST_F(CrashBetSlip, AReplyWithoutABalanceNeverZeroesTheShownBalance)
{
    Tap("slip-a-action");
    BetPlaced ack;
    ack.BetId = "b1";
    ack.RoundId = "50";
    feed->Bets.back().OnPlaced(ack);
    EXPECT_EQ(Text("balance-amount"), "1000.00");
    EXPECT_EQ(screen->Balance(), Decimal(1000));

    Fly("50");
    Tap("slip-a-action");
    CashOutAck paid;
    paid.BetId = "b1";
    paid.Multiplier = "1.01";
    paid.Payout = "101.0000";
    AnswerCashOut(paid);
    EXPECT_EQ(Text("balance-amount"), "1000.00");
}

TEST_F(CrashBetSlip, ABalanceInTheAcknowledgementIsShown)
{
    Tap("slip-a-action");
    BetPlaced ack;
    ack.BetId = "b1";
    ack.RoundId = "50";
    // The only difference from the test above is this field. The new balance is shown as the
    // server sent it, cut to two decimals.
    ack.Balance = "900.0000";
    feed->Bets.back().OnPlaced(ack);
    EXPECT_EQ(Text("balance-amount"), "900.00");
}

// --- resuming and the second slip

TEST_F(CrashBetSlip, AFreshSnapshotResumesTheOpenBetFromItsLiveView)
{
    PlaceAndAccept("b1", "50");
    Fly("50");
    // A reset makes the screen ask for the live view of the bet it still holds. The feed stores
    // the bet id with the callback, and the test answers it below.
    feed->Reset.Raise();
    ASSERT_EQ(feed->LiveReads.size(), 1U);
    EXPECT_EQ(feed->LiveReads[0].first, "b1");
    LiveBetView live;
    live.Present = true;
    live.BetId = "b1";
    live.Stake = "100.0000";
    // A cap in the live view turns on the slip's cap note.
    live.CapMultiplier = "1000.0000";
    feed->LiveReads[0].second(live);
    EXPECT_EQ(A().CurrentState(), State::Riding);
    EXPECT_TRUE(Get("slip-a-cap").HasClass("is-shown"));

    feed->Reset.Raise();
    // The same view with a cash-out multiplier means that the bet has left the round, so the slip
    // must not go on riding. A second reset made a second read, hence back().
    live.CashOutMultiplier = "1.80";
    feed->LiveReads.back().second(live);
    EXPECT_EQ(A().CurrentState(), State::Settling) << "already out: its settlement decides";
}

// The second slip goes through the same steps as the first, but with bet b2 and its own state, so
// nothing here may depend on slip A.
TEST_F(CrashBetSlip, TheSecondSlipIsShownOnDemandAndKeepsItsOwnBet)
{
    EXPECT_EQ(Get("slip-b").Resolved().Display(), Platform::Ui::Display::None);
    Tap("add-second-bet");
    Frame();
    EXPECT_EQ(Get("slip-b").Resolved().Display(), Platform::Ui::Display::Flex);
    EXPECT_EQ(Get("add-second-bet").Q<Platform::Ui::Label>()->Text(), "\u2212 remove second bet");
    Tap("slip-b-action");
    BetPlaced ack;
    ack.BetId = "b2";
    ack.RoundId = "50";
    feed->Bets.back().OnPlaced(ack);
    Tap("slip-b-remove");
    EXPECT_EQ(Get("add-second-bet").Q<Platform::Ui::Label>()->Text(), "\u2212 remove second bet");
    Fly("50");
    EXPECT_EQ(screen->SlipB().CurrentState(), State::Riding) << "a hidden slip still rides";
    DrawRound("50", "1.00");
    // Slip A holds no bet with this id, so the settlement must be passed on to B instead of being
    // dropped.
    feed->MySettled.Raise(Settlement("b2", "0", "0", false));
    EXPECT_EQ(screen->SlipB().CurrentState(), State::Lost) << "offered to B when A does not claim it";
}

// A visitor who is not signed in: no balance is pushed, and the flag is set before Open so that
// the screen is built for a guest from the start.
class GuestSlip : public ScreenWorld
{
protected:
    void SetUp() override
    {
        signedIn = false;
        Open();
        OpenRound("50");
    }
};

TEST_F(GuestSlip, AGuestWatchesWithTheStakeKeysOff)
{
    EXPECT_EQ(Text("slip-a-action-label"), "WATCHING LIVE");
    EXPECT_TRUE(Get("slip-a-action").HasClass("is-watching"));
    EXPECT_TRUE(Get("slip-a-guest").HasClass("is-shown"));
    EXPECT_EQ(Text("slip-a-guest"), "Watch the round \u2014 sign in to place a bet and ride it.");
    // The action button is told by its label and class above; here it is the keys that change the
    // stake or the target that must be off.
    for (const char* key : {"slip-a-minus", "slip-a-plus", "slip-a-auto"})
        EXPECT_FALSE(Get(key).EnabledSelf()) << key;
    EXPECT_EQ(screen->SlipA().CurrentState(), State::Watching);
}

} // namespace
} // namespace Casino::Games::Crash::ScreenTest
