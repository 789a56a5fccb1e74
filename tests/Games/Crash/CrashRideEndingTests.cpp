// How a ride ends when the answers do not come in the usual order: the server paying a target
// mid-flight, a cash-out that reached the server after its round was over, and a flight whose
// realtime link dropped.
#include "CrashScreenTestKit.h"

#include "TestNames.h"

#include <gtest/gtest.h>

namespace Casino::Games::Crash::ScreenTest {
namespace {

using Platform::Decimal;
using State = CrashScreen::Slip::State;

// Bet b1 read back after its round was over.
LiveBetView Settled(std::optional<std::string> cashOutMultiplier = {}, std::optional<std::string> payout = {})
{
    LiveBetView view;
    view.Present = true;
    view.BetId = "b1";
    view.Settled = true;
    // Left out, both figures stay empty, which the tests below use for a lost bet. A multiplier
    // without a payout stands for a win whose amount is not known yet.
    view.CashOutMultiplier = std::move(cashOutMultiplier);
    view.CashOutPayout = std::move(payout);
    return view;
}

// The tests here start one second into the flight of round 50, with bet b1 riding in slip A. The
// payouts they use fit a stake of 100: 1.50 pays 150.0000 and 1.22 pays 122.0000.
class CrashRideEnding : public ScreenWorld
{
protected:
    void SetUp() override
    {
        Open();
        OpenRound("50");
        PushBalance("1000.0000");
        PlaceAndAccept("b1", "50");
        // A start offset of 0 begins the curve at the current server time, but the slip rides only
        // once a tick has seen that, hence the frame that follows.
        LockRound("50", 0);
        Frame();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // slip that never took off.
        ASSERT_EQ(A().CurrentState(), State::Riding);
        Run(1000);
    }
    [[nodiscard]] CrashScreen::Slip& A() const { return screen->SlipA(); }
    [[nodiscard]] bool ActionEnabled() const
    {
        return Get<Platform::Ui::Button>("slip-a-action").EnabledSelf();
    }
    // Answers the newest cash-out the screen has sent. The ASSERT leaves only this helper when
    // nothing was sent; the calling test goes on to its own checks.
    void AnswerCashOut(const CashOutAck& ack)
    {
        ASSERT_FALSE(feed->CashOuts.empty());
        // The call is moved out and removed before it is answered, so anything the answer makes
        // the screen send lands in a list that no longer holds this one.
        auto call = std::move(feed->CashOuts.back());
        feed->CashOuts.pop_back();
        call.OnAck(ack);
    }
    void AnswerLiveRead(const LiveBetView& bet)
    {
        ASSERT_FALSE(feed->LiveReads.empty());
        auto read = std::move(feed->LiveReads.back());
        feed->LiveReads.pop_back();
        read.second(bet);
    }
    // Counts the rows of the player's own bets that are marked as lost.
    [[nodiscard]] std::size_t MyRowsLost() const
    {
        return Get("my-bets").Query<Platform::Ui::Element>({}, "crash__bet-lost").size();
    }
};

TEST_F(CrashRideEnding, TheServersOwnCashOutOfTheBetEndsTheRideAtThePaidMultiplier)
{
    // Raised first for a bet of another id: a slip that took any cash-out for its own would
    // already be won here, at 3.00.
    feed->MyCashedOut.Raise(MyBetSettlement{"other", "3.00", "300.0000", true});
    EXPECT_EQ(A().CurrentState(), State::Riding) << "another bet's cash-out is not this slip's";
    feed->MyCashedOut.Raise(MyBetSettlement{"b1", "1.50", "150.0000", true});
    EXPECT_EQ(A().CurrentState(), State::Won);
    EXPECT_EQ(Text("slip-a-action-label"), "WON");
    EXPECT_EQ(Text("slip-a-action-value"), "\u20b9150.00");
    EXPECT_FALSE(ActionEnabled());
    EXPECT_TRUE(Get("verdict").HasClass("is-shown"));
    // Half a second of further ticks, with the round still flying, since a tick that repainted the
    // riding slip would replace WON by the live offer.
    Run(500);
    EXPECT_EQ(Text("slip-a-action-label"), "WON") << "the ride does not come back with the next tick";
    DrawRound("50", "3.00");
    // The server reports the same bet a second time at the end of the round, and the slip has to
    // take that without leaving Won.
    feed->MySettled.Raise(MyBetSettlement{"b1", "1.50", "150.0000", true});
    EXPECT_EQ(A().CurrentState(), State::Won) << "the settlement that follows finds it ended";
}

TEST_F(CrashRideEnding, WhileThePlayersCashOutIsOnItsWayItsAnswerDecides)
{
    // The tap only sends the request. Until its answer comes the slip stays in CashingOut, and
    // AnswerCashOut finds the pending call in the feed.
    Tap("slip-a-action");
    ASSERT_EQ(A().CurrentState(), State::CashingOut);
    // The same event ends a ride in the test above. Here the slip is waiting for its own answer,
    // so the event must leave it as it is, and the win is shown once, by the ack.
    feed->MyCashedOut.Raise(MyBetSettlement{"b1", "1.22", "122.0000", true});
    EXPECT_EQ(A().CurrentState(), State::CashingOut);
    CashOutAck paid;
    paid.BetId = "b1";
    paid.Multiplier = "1.22";
    paid.Payout = "122.0000";
    AnswerCashOut(paid);
    EXPECT_EQ(A().CurrentState(), State::Won);
    EXPECT_EQ(Text("status"), "CASHED OUT AT 1.22x");
}

// A cash-out the server answers as already settled cashed nothing out: the answer says how the
// bet ended, and a lost one reads as lost.
struct LateRow
{
    const char* Why;
    std::string Multiplier;
    std::string Payout;
    State Ends;
    std::string Label;
    std::string Value;
    // Whether the win verdict is shown; only a bet that paid gets one.
    bool Verdict;
};

class CrashLateAnswer : public CrashRideEnding, public ::testing::WithParamInterface<LateRow>
{
};

// The tap goes out while the screen still believes the bet is riding, and the answer tells it that
// the bet was over. The row's multiplier and payout then decide between Lost and Won.
TEST_P(CrashLateAnswer, IsTheBetsSettlementNotAPayout)
{
    const LateRow& row = GetParam();
    Tap("slip-a-action");
    CashOutAck late;
    late.BetId = "b1";
    late.Multiplier = row.Multiplier;
    late.Payout = row.Payout;
    // This flag sets the answer apart from a normal paid one. With it set, the figures describe
    // how the bet ended and not a cash-out the tap achieved.
    late.AlreadySettled = true;
    AnswerCashOut(late);
    EXPECT_EQ(A().CurrentState(), row.Ends) << row.Why;
    EXPECT_EQ(Text("slip-a-action-label"), row.Label) << row.Why;
    EXPECT_EQ(Text("slip-a-action-value"), row.Value) << row.Why;
    EXPECT_EQ(Get("verdict").HasClass("is-shown"), row.Verdict) << row.Why;
    // rfind with position 0 matches only at the very start of the text, so npos means the status
    // does not begin with these words. It holds for the won row too: the bet paid, but not through
    // this tap.
    EXPECT_EQ(Text("status").rfind("CASHED OUT AT", 0), std::string::npos) << row.Why;
}

INSTANTIATE_TEST_SUITE_P(Table, CrashLateAnswer,
                         ::testing::Values(LateRow{"a lost bet", "0.0000", "0.0000", State::Lost, "LOST", "",
                                                   false},
                                           LateRow{"a bet its target paid earlier", "1.5000", "150.0000",
                                                   State::Won, "WON", "\u20b9150.00", true}),
                         TestNames::From(&LateRow::Why));

// Here the settlement overtakes the answer. The slip is already Lost when the late ack arrives,
// and the ack must neither change it nor bring up the verdict or replace the crash status.
TEST_F(CrashRideEnding, AnAnswerAfterTheSettlementEndedTheBetChangesNothing)
{
    Tap("slip-a-action");
    DrawRound("50", "1.30");
    feed->MySettled.Raise(MyBetSettlement{"b1", "0.0000", "0.0000", false});
    // Fatal, because the rest means something only if the settlement ended the bet before the
    // answer arrives.
    ASSERT_EQ(A().CurrentState(), State::Lost);
    CashOutAck late;
    late.BetId = "b1";
    late.Multiplier = "0.0000";
    late.Payout = "0.0000";
    late.AlreadySettled = true;
    AnswerCashOut(late);
    EXPECT_EQ(A().CurrentState(), State::Lost);
    EXPECT_EQ(Text("slip-a-action-label"), "LOST");
    EXPECT_FALSE(Get("verdict").HasClass("is-shown"));
    EXPECT_EQ(Text("status"), "CRASHED");
}

// --- the link

TEST_F(CrashRideEnding, AFlightWithoutItsLinkHoldsStillAndOffersNoCashOut)
{
    feed->Up = false;
    feed->Link.Raise(false);
    // Taken after the link dropped, so the three seconds that follow have to leave both the figure
    // and its text exactly where they stood.
    const Decimal held = screen->LiveMultiplier();
    const std::string shown = Text("mult-value");
    Run(3000);
    EXPECT_EQ(screen->LiveMultiplier(), held) << "no climbing figure without the server";
    EXPECT_EQ(Text("mult-value"), shown);
    EXPECT_TRUE(Get("mult").HasClass("is-stale"));
    EXPECT_EQ(Text("status"), "RECONNECTING");
    EXPECT_EQ(A().CurrentState(), State::Reconnecting);
    EXPECT_EQ(Text("slip-a-action-label"), "OFFLINE");
    EXPECT_EQ(Text("slip-a-action-value"), "");
    EXPECT_FALSE(ActionEnabled());
    // The button is disabled, and the empty list shows that a tap on it sends nothing to the
    // server.
    Tap("slip-a-action");
    EXPECT_TRUE(feed->CashOuts.empty());
}

// When the link returns, the fresh snapshot has the bet read back, and the read says how it ended
// (its settlement may have gone by unheard).
struct ReturnRow
{
    const char* Why;
    LiveBetView View;
    State Ends;
    std::string Label;
    std::string Value;
};

class CrashLinkReturns : public CrashRideEnding, public ::testing::WithParamInterface<ReturnRow>
{
};

// The link coming back is not enough to leave Reconnecting. Reset, raised here for the fresh
// snapshot, triggers the read, and the answer to that read settles the slip.
TEST_P(CrashLinkReturns, ReadsTheBetAndShowsHowItEnded)
{
    const ReturnRow& row = GetParam();
    feed->Link.Raise(false);
    Run(2000);
    feed->Link.Raise(true);
    EXPECT_EQ(A().CurrentState(), State::Reconnecting) << "nothing is known before the snapshot";
    feed->Reset.Raise();
    // Exactly one read is expected, as a second would ask for the same bet twice. The check is
    // fatal because the next line indexes the list.
    ASSERT_EQ(feed->LiveReads.size(), 1U);
    EXPECT_EQ(feed->LiveReads[0].first, "b1");
    AnswerLiveRead(row.View);
    EXPECT_EQ(A().CurrentState(), row.Ends) << row.Why;
    EXPECT_EQ(Text("slip-a-action-label"), row.Label) << row.Why;
    EXPECT_EQ(Text("slip-a-action-value"), row.Value) << row.Why;
}

INSTANTIATE_TEST_SUITE_P(Table, CrashLinkReturns,
                         ::testing::Values(ReturnRow{"lost in the crash", Settled(), State::Lost, "LOST", ""},
                                           ReturnRow{"cashed out by its target", Settled("1.80", "180.0000"),
                                                     State::Won, "WON", "\u20b9180.00"},
                                           ReturnRow{
                                               "cashed out, but the read does not say for how much: the "
                                               "settlement decides",
                                               Settled("1.80"), State::Settling, "SETTLING", ""}),
                         TestNames::From(&ReturnRow::Why));

TEST_F(CrashRideEnding, AFlightThatIsStillOnRidesAgainOnceTheServerIsHeard)
{
    feed->Link.Raise(false);
    Run(500);
    feed->Link.Raise(true);
    feed->Reset.Raise();
    // Settled keeps its default, so this is a bet the server still holds open, unlike the views
    // built by the helper at the top.
    LiveBetView open;
    open.Present = true;
    open.BetId = "b1";
    AnswerLiveRead(open);
    EXPECT_EQ(A().CurrentState(), State::Reconnecting) << "not before the round is heard of";
    // Puts the curve start 1.5 s in the past, so the very next tick finds the round running and
    // the slip can ride again.
    LockRound("50", -1500);
    Frame();
    EXPECT_EQ(A().CurrentState(), State::Riding);
    EXPECT_FALSE(Get("mult").HasClass("is-stale"));
    EXPECT_EQ(Text("status"), "RIDING");
}

TEST_F(CrashRideEnding, AReconnectIntoALaterRoundReadsTheMissedBetAndTellsHowItEnded)
{
    feed->Link.Raise(false);
    // Missed names the round that ended while the link was down. Round 53 opens next, so the slip
    // has to be freed for it while the fate of the bet on round 50 is still being read.
    feed->Missed.Raise(std::string("50"));
    OpenRound("53");
    ASSERT_FALSE(feed->LiveReads.empty());
    EXPECT_EQ(feed->LiveReads.back().first, "b1");
    AnswerLiveRead(Settled());
    EXPECT_EQ(A().CurrentState(), State::Ready) << "the slip is free for the round shown";
    EXPECT_EQ(Text("slip-a-error"), "Your bet on round 50 was lost.");
    EXPECT_TRUE(Get("slip-a").HasClass("is-noticed"));
    EXPECT_EQ(MyRowsLost(), 1U);
}

// On a slow link the read can answer before the screen hears of the round the link came back to.
TEST_F(CrashRideEnding, AMissedBetsEndToldBeforeTheNextOpenStaysThroughThatRound)
{
    feed->Link.Raise(false);
    feed->Missed.Raise(std::string("50"));
    ASSERT_FALSE(feed->LiveReads.empty());
    // The order is turned round from the test above: the read is answered while no new round has
    // been opened, so the notice exists before OpenRound and must survive it.
    AnswerLiveRead(Settled());
    ASSERT_EQ(Text("slip-a-error"), "Your bet on round 50 was lost.");
    OpenRound("53");
    EXPECT_EQ(Text("slip-a-error"), "Your bet on round 50 was lost.");
    EXPECT_TRUE(Get("slip-a").HasClass("is-noticed"));
    EXPECT_EQ(A().CurrentState(), State::Ready);
    // It was the news of round 53's open; the one after is news of its own.
    OpenRound("54");
    EXPECT_EQ(Text("slip-a-error"), "");
    EXPECT_FALSE(Get("slip-a").HasClass("is-noticed"));
}

// Neither Reset nor Missed is raised here. The opening of the next round is the only sign that
// round 50 is over, and it alone must cause the read.
TEST_F(CrashRideEnding, ABetWhoseSettlementWentByUnheardIsReadAtTheNextOpen)
{
    feed->Link.Raise(false);
    Run(500);
    feed->Link.Raise(true);
    // The snapshot found the round settled: nothing was raised, and the next round opens.
    OpenRound("51");
    ASSERT_EQ(feed->LiveReads.size(), 1U);
    EXPECT_EQ(feed->LiveReads[0].first, "b1");
    // The slip is free before the read has been answered; the result comes later as a notice and
    // does not hold up betting on round 51.
    EXPECT_EQ(A().CurrentState(), State::Ready);
    AnswerLiveRead(Settled("2.00", "200.0000"));
    EXPECT_EQ(Text("slip-a-error"), "Your bet on round 50 cashed out at 2.00x for \u20b9200.00.");
}

// The read says the bet is open, but the screen has already seen round 50 crash. The draw wins:
// the slip waits in Settling for the result instead of offering a cash-out on a finished flight.
TEST_F(CrashRideEnding, ALiveViewOfACrashedRoundNeverRidesAgain)
{
    DrawRound("50", "1.30");
    feed->Reset.Raise();
    LiveBetView open;
    open.Present = true;
    open.BetId = "b1";
    AnswerLiveRead(open);
    EXPECT_EQ(A().CurrentState(), State::Settling);
    EXPECT_NE(Text("slip-a-action-label"), "CASH OUT");
}

} // namespace
} // namespace Casino::Games::Crash::ScreenTest
