// The Teen Patti table's flow on the manual clock over a scripted client: the table start, the
// deal joined with its reveal beat, busy until the cards land, the fold confirmation, the stake
// rules, the error texts, the decision clock and the table's fold watch, and the mends: an
// unknown balance, a refused deal's text, a step refused because the hand moved on, a void.
#include "App/Frame/SheetStack.h"
#include "TeenPattiTestWorld.h"

#include "GameArt/Table/PlayingCardElement.h"
#include "GameArt/Table/SeatSpotElement.h"
#include "GameKit/Framework/InstantReplies.h"
#include "GameKit/Live/LiveGameClient.h"
#include "TestNames.h"

#include <gtest/gtest.h>

namespace Casino::Games::TeenPatti {
namespace {

using Platform::Decimal;
using Testing::Decision;
using Testing::Refused;
using Testing::Settled;

// Fixture for a table whose balance is known to be 500. Opening also sends out the reads of the
// last hands and of the newest win, which stay unanswered until a test calls client->PendingHands
// or client->PendingWins, so a test starts with the illustration on the felt and the strip still
// loading.
class TeenPattiFlow : public Testing::TeenPattiWorld
{
protected:
    // The order matters: the balance is asked for while the table opens, so there is nothing to
    // answer before Open has run.
    void SetUp() override
    {
        Open();
        client->AnswerBalance("500.0000");
    }
    // Counts the row's cards on one side. Zero for one side says nothing about the other: a row of
    // three backs gives 3 for faceDown true and 0 for false, just as an empty row gives 0 for
    // both.
    [[nodiscard]] int Cards(std::string_view row, bool faceDown) const
    {
        int n = 0;
        for (auto* card : Find(row)->Query<Table::PlayingCardElement>())
            if (card->FaceDown() == faceDown) ++n;
        return n;
    }
};

TEST_F(TeenPattiFlow, AnAnswerWithoutHandsEndsTheStripsLoadingAndKeepsTheIllustration)
{
    // The strip has to be loading first, otherwise the later check that it has stopped would pass
    // without the answer having done anything.
    ASSERT_TRUE(Has("history-strip", "is-loading"));
    client->PendingHands({});
    Frame();
    EXPECT_FALSE(Has("history-strip", "is-loading"));
    EXPECT_EQ(Find("history-strip-items")->ChildCount(), 0U);
    EXPECT_EQ(Text("status"), "ILLUSTRATION  \u00b7  A TRAIL TAKES A PURE SEQUENCE");
    EXPECT_EQ(Text("slip-action-label"), "DEAL");
}

TEST_F(TeenPattiFlow, TheTableStartsIdleWithTheIllustrationAndTheLastHandsReplaceIt)
{
    EXPECT_EQ(screen->View().State, TeenPattiState::Idle);
    EXPECT_EQ(Text("status"), "ILLUSTRATION  \u00b7  A TRAIL TAKES A PURE SEQUENCE");
    EXPECT_TRUE(Has("status", "is-demo"));
    EXPECT_EQ(Cards("player-hand", false), 3) << "the illustration's trail of nines";
    EXPECT_EQ(Cards("dealer-hand", false), 3);
    EXPECT_EQ(Text("slip-action-label"), "DEAL");
    EXPECT_EQ(Text("balance-amount"), "500.00");
    // The screen asks for as many hands as the trend strip has room for, so the limit and the
    // strip's depth have to move together.
    EXPECT_EQ(client->HandsLimit, TeenPattiScreen::TrendDepth);

    // Newest first from the server; a void neither counts nor reads as a loss.
    TeenPattiHandRecord win{"3",        HandResult::PlayerWins, "200.0000",
                            "400.0000", {"2h", "2d", "2c"},     {"Kh", "9c", "4d"}};
    // This record carries one player card and no dealer cards, so a count of three in the player
    // row below can't have come from it.
    TeenPattiHandRecord loss{"2", HandResult::DealerWins, "200.0000", "0.0000", {"5h"}, {}};
    TeenPattiHandRecord voided{"1", HandResult::Unknown, "100.0000", "0.0000", {}, {}, true};
    client->PendingHands({win, loss, voided});
    Frame();
    const auto items = Find("history-strip-items");
    ASSERT_EQ(items->ChildCount(), 3U);
    EXPECT_TRUE(items->ChildAt(0)->HasClass("history-strip__item--won")) << "the newest pill first";
    EXPECT_TRUE(items->ChildAt(1)->HasClass("history-strip__item--lost"));
    EXPECT_FALSE(items->ChildAt(2)->HasClass("history-strip__item--lost")) << "a void is no loss";
    EXPECT_EQ(Text("trend-pl"), "") << "an even run shows no figure";
    // The win adds 400 - 200 = 200 and the loss 0 - 200 = -200. The void would add another 0 - 100
    // = -100, so a sum of zero holds only if it was skipped.
    EXPECT_EQ(screen->SessionResult(), Decimal::Zero) << "200 won, 200 lost, the void left out";
    EXPECT_EQ(Text("status"), "LAST HAND  \u00b7  POST YOUR ANTE");
    EXPECT_FALSE(Has("status", "is-demo"));
    EXPECT_EQ(Cards("player-hand", false), 3) << "the newest hand with cards";
    EXPECT_EQ(Text("slip-action-label"), "DEAL AGAIN");
}

TEST_F(TeenPattiFlow, ADealAppliesOnlyOnceTheBeatAndTheReplyAreInAndStaysBusyUntilTheCardsLand)
{
    // A deal waits on two things, the server's reply and a fixed reveal beat on the clock. Here
    // the reply comes first, so the beat alone holds the hand back.
    Press("slip-action");
    // The ante travels as text with four decimals. It is asserted rather than expected because the
    // answer further down needs a deal that is really out.
    ASSERT_EQ(client->Deals, std::vector<std::string>{"100.0000"});
    EXPECT_TRUE(screen->Busy());
    EXPECT_TRUE(Has("slip", "is-loading"));
    EXPECT_EQ(Cards("player-hand", false), 0) << "the illustration is swept for good";

    client->AnswerDeal(Decision());
    Frame();
    EXPECT_EQ(screen->View().State, TeenPattiState::Idle) << "the reply waits for its beat";
    Run(RevealMs());
    ASSERT_EQ(screen->View().State, TeenPattiState::PlayerDecision);
    EXPECT_TRUE(Has("decision", "is-shown"));
    EXPECT_TRUE(Has("slip", "is-hidden"));
    EXPECT_EQ(Cards("dealer-hand", true), 3) << "three backs while the dealer is hidden";
    EXPECT_EQ(Text("clock-label"), "AUTO-FOLD IN 30") << "the clock runs from the view";
    EXPECT_TRUE(screen->Busy()) << "until the cards have landed";
    EXPECT_FALSE(Enabled("act-play"));

    // Applying the view starts the cards moving, and the buttons stay off until all three have
    // landed. The extra 32 ms let the frames that end the motion run.
    Run(DealMs(3) + 32);
    EXPECT_FALSE(screen->Busy());
    EXPECT_EQ(Cards("player-hand", false), 3);
    EXPECT_TRUE(Enabled("act-play"));
    EXPECT_TRUE(Enabled("act-fold"));
    EXPECT_EQ(Text("status"), "PLAY OR FOLD");
    EXPECT_EQ(Text("act-play-cost"), "₹100.00");
    // The fixture's 500 gives way to the balance that came with the deal's reply, so no separate
    // balance request has to be answered here.
    EXPECT_EQ(Text("balance-amount"), "900.00") << "the reply's balance";
}

TEST_F(TeenPattiFlow, TheFirstFoldOnlyArmsAndAPlayDisarmsIt)
{
    // The hand is a sequence, which earns an ante bonus, so the warning of the armed fold has to
    // name the bonus as well as the ante.
    DealToDecision(Decision("41", {"As", "Kd", "Qh"}, true, "sequence"));
    Press("act-fold");
    EXPECT_TRUE(client->Acts.empty());
    EXPECT_TRUE(Has("act-fold", "is-armed"));
    EXPECT_EQ(Text("act-fold-label"), "CONFIRM FOLD");
    EXPECT_EQ(Text("fold-warning"),
              "Press again to fold. You lose the ante AND the ante bonus this hand would have paid.");

    // Playing with the fold armed sends the play at once and clears the arming, so a fold armed
    // before a play can't be completed by one press after it.
    Press("act-play");
    ASSERT_EQ(client->Acts.size(), 1U);
    EXPECT_EQ(client->Acts[0], std::make_pair(std::string("41"), std::string("play")));
    EXPECT_FALSE(Has("act-fold", "is-armed"));
    client->AnswerAct(Refused("insufficient_funds", "Not enough balance."));
    Run(RevealMs() + 16);
    EXPECT_EQ(Text("slip-error"), "Not enough balance for the play bet. You can still fold.");
    EXPECT_EQ(screen->View().State, TeenPattiState::PlayerDecision) << "a refusal keeps the table";

    // Had the arming outlived the refused play, this single press would send a fold and the count
    // would be 2. It stays at 1, and the second press sends it.
    Press("act-fold");
    EXPECT_EQ(client->Acts.size(), 1U) << "after a refused play the fold arms again";
    Press("act-fold");
    ASSERT_EQ(client->Acts.size(), 2U);
    EXPECT_EQ(client->Acts[1].second, "fold");
}

TEST_F(TeenPattiFlow, APlayedHandsTurnKeepsTheDecisionsSpaceUnseenAndTheFeltItsHeight)
{
    DealToDecision();
    // Measured while the decision is fully shown, before the play, so that the later comparison
    // catches any jump of the felt while the cards turn.
    const float felt = Find("felt")->Layout().Height;
    Press("act-play");
    client->AnswerAct(Settled(HandResult::PlayerWins, "200.0000", "400.0000"));
    Run(RevealMs() + 16);
    ASSERT_EQ(screen->View().State, TeenPattiState::Settled);
    EXPECT_TRUE(Has("decision", "is-held")) << "its space, not its buttons, while the cards turn";
    EXPECT_TRUE(Has("slip", "is-hidden"));
    EXPECT_FLOAT_EQ(Find("felt")->Layout().Height, felt);
    Press("act-fold");
    EXPECT_EQ(client->Acts.size(), 1U) << "a held decision takes no step";

    // Once the cards have landed the held space is given up, and the settlement and the stake slip
    // come back in the same step. Until then the slip stays hidden although the state is already
    // Settled.
    Run(DealMs(3) + 32);
    EXPECT_FALSE(Has("decision", "is-shown"));
    EXPECT_FALSE(Has("decision", "is-held"));
    EXPECT_TRUE(Has("settle", "is-shown"));
    EXPECT_FALSE(Has("slip", "is-hidden"));

    // The held state must not leak into the next hand: if is-held stayed on, the new decision
    // would take its space with its buttons unseen.
    Press("slip-action");
    client->AnswerDeal(Decision("42"));
    Run(RevealMs() + 16);
    EXPECT_TRUE(Has("decision", "is-shown"));
    EXPECT_FALSE(Has("decision", "is-held")) << "the next decision shows whole";
}

TEST_F(TeenPattiFlow, StakeButtonsChangeNothingWhileTheHandIsOpen)
{
    // From the opening ante of 100 the plus button steps by 20. Moving off the default first makes
    // the later check stricter, since a reset to 100 would show up as well.
    Press("slip-plus");
    EXPECT_EQ(screen->Ante(), Decimal(120));
    DealToDecision();
    // If the buttons were live, doubling would turn 120 into 240. Both presses land on an open
    // hand, so the ante stays as it was when the hand was dealt.
    Press("slip-double");
    Press("slip-max");
    EXPECT_EQ(screen->Ante(), Decimal(120));
}

TEST_F(TeenPattiFlow, AnAnteAboveAKnownBalanceNeverReachesTheServer)
{
    // 100 plus four times 100 is 500, exactly the known balance. The next plus goes beyond it,
    // which the stake buttons allow: the balance is checked when the deal is pressed, not while
    // the ante is being set.
    Press("slip-plus100");
    Press("slip-plus100");
    Press("slip-plus100");
    Press("slip-plus100");
    ASSERT_EQ(screen->Ante(), Decimal(500));
    Press("slip-plus");
    Press("slip-action");
    // The refusal is local, so there is no request, no reveal beat and no busy state to wait for,
    // and the text is there right after the press.
    EXPECT_TRUE(client->Deals.empty());
    EXPECT_EQ(Text("slip-error"), "Not enough balance for this ante.");
    EXPECT_TRUE(Has("slip", "is-error"));
    EXPECT_FALSE(screen->Busy());
}

TEST_F(TeenPattiFlow, APlayWithoutTheBalanceForItLeavesOnlyTheFold)
{
    // The false marks a balance that doesn't cover the play bet. The warning then stands from the
    // start of the decision, without any press on the fold.
    DealToDecision(Decision("41", {"As", "Kd", "Qh"}, false));
    EXPECT_FALSE(Enabled("act-play"));
    EXPECT_TRUE(Enabled("act-fold"));
    EXPECT_EQ(Text("fold-warning"),
              "Not enough balance for the play bet of ₹100.00. Only fold is available on this hand.");
}

// One error reply and the text expected for it. Deal picks the wording for a refused deal or for a
// refused step, and Message is empty when the server sent no text. Why becomes the case's name, so
// it must differ from row to row or GoogleTest rejects the suite.
struct TextRow
{
    const char* Why;
    bool Deal;
    const char* Code;
    std::optional<std::string> Message;
    const char* Text;
};

// Needs no table: both describing functions are static and work from the code and message alone.
class ErrorText : public ::testing::TestWithParam<TextRow>
{
};

TEST_P(ErrorText, SpeaksOfWhatWasRefused)
{
    const TextRow& row = GetParam();
    EXPECT_EQ(row.Deal ? TeenPattiScreen::DescribeDeal(row.Code, row.Message)
                       : TeenPattiScreen::Describe(row.Code, row.Message),
              row.Text);
}

// The same code can read differently by request: insufficient_funds speaks of the play bet for a
// step and of the ante for a deal, and in both cases the server's text is passed over. For
// stake_out_of_range the server's text is shown as it came. The rows with no message pin the
// fallback wording.
INSTANTIATE_TEST_SUITE_P(
    Cases, ErrorText,
    ::testing::Values(TextRow{"a refused play keeps the fold", false, "insufficient_funds", "server text",
                              "Not enough balance for the play bet. You can still fold."},
                      TextRow{"a refused deal speaks of the ante", true, "insufficient_funds", "server text",
                              "Not enough balance for this ante."},
                      TextRow{"a step no longer open", false, "not_found", std::nullopt,
                              "That hand is no longer open."},
                      TextRow{"a deal on a missing game", true, "not_found", std::nullopt,
                              "Teen Patti is not available right now."},
                      TextRow{"a step on a settled hand", false, "invalid_state", std::nullopt,
                              "This hand is already settled."},
                      TextRow{"a move out of turn", false, "validation_error", std::nullopt,
                              "That move is not valid right now."},
                      TextRow{"the servers message wins elsewhere", false, "stake_out_of_range",
                              "Between 20 and 10000.", "Between 20 and 10000."},
                      TextRow{"a lost link", true, "timeout", std::nullopt,
                              "No connection to the table. Check your network."},
                      TextRow{"anything else", false, "malformed_response", std::nullopt,
                              "Something went wrong. Try again."}),
    TestNames::From(&TextRow::Why));

TEST_F(TeenPattiFlow, ARefusedDealShowsItsDealTextAndKeepsTheTable)
{
    Press("slip-action");
    client->AnswerDeal(Refused("insufficient_funds", "Not enough balance."));
    // A refusal is checked after the beat, like a good reply, because both pass through the same
    // wait.
    Run(RevealMs() + 16);
    EXPECT_EQ(Text("slip-error"), "Not enough balance for this ante.");
    EXPECT_EQ(screen->View().State, TeenPattiState::Idle);
    EXPECT_FALSE(screen->Busy());
    EXPECT_TRUE(client->Reads.empty()) << "no hand to read after a refused deal";
}

TEST_F(TeenPattiFlow, AStepRefusedBecauseTheHandMovedOnReadsTheBetOnceAndShowsItsEnd)
{
    DealToDecision();
    Press("act-play");
    // invalid_state on a step means the screen's picture of the hand is out of date. It therefore
    // reads bet 41 again instead of merely reporting the refusal, and that read brings the real
    // end of the hand.
    client->AnswerAct(Refused("invalid_state", "The bet is already settled."));
    Run(RevealMs() + 16);
    ASSERT_EQ(client->Reads, std::vector<std::string>{"41"});
    // The server's message is shown when there is one. With no message the same code falls back to
    // "This hand is already settled."
    EXPECT_EQ(Text("slip-error"), "The bet is already settled.");
    TeenPattiView folded = Settled(HandResult::Folded, "100.0000", "0.0000");
    client->AnswerRead(folded);
    Run(DealMs(3) + 32);
    EXPECT_EQ(screen->View().State, TeenPattiState::Settled);
    EXPECT_EQ(Text("status"), "FOLDED");
    EXPECT_FALSE(Has("slip", "is-hidden")) << "the slip is back for the next hand";
    EXPECT_EQ(client->Reads.size(), 1U);
}

TEST_F(TeenPattiFlow, AStoppedRequestLeavesBusyWithoutAText)
{
    Press("slip-action");
    // A cancelled request comes back like a refusal, but the player has nothing to act on, so the
    // screen ends its busy state and stays silent.
    client->AnswerDeal(Refused(std::string(Live::LiveGameClient::kCancelledCode)));
    Run(RevealMs() + 16);
    EXPECT_FALSE(screen->Busy());
    EXPECT_EQ(Text("slip-error"), "");
    EXPECT_FALSE(Has("slip", "is-error"));
}

TEST_F(TeenPattiFlow, TheClockWarnsThenHandsTheHandToTheTablesFoldAndReadsAtMostFifteenTimes)
{
    DealToDecision();
    Platform::Ui::Element* dial = Find("clock");
    // The 30 second clock starts with the view, and DealToDecision has already spent the cards'
    // landing time, which is why that is subtracted. This stops at about 19 s, with 11 s left. The
    // next runs reach about 20.3 s (9.7 left, warning), 25.3 s (4.7 left, urgent) and 30.3 s
    // (expired).
    Run(19000 - DealMs(3));
    EXPECT_FALSE(dial->HasClass("is-warn"));
    Run(1300);
    EXPECT_TRUE(dial->HasClass("is-warn")) << Text("clock-label");
    EXPECT_FALSE(dial->HasClass("is-urgent"));
    Run(5000);
    EXPECT_TRUE(dial->HasClass("is-urgent")) << Text("clock-label");
    Run(5000);
    EXPECT_EQ(Text("clock-label"), "TIME UP \u2014 THE TABLE IS FOLDING THIS HAND");
    EXPECT_TRUE(client->Acts.empty()) << "the screen never folds on its own";
    EXPECT_EQ(client->Reads.size(), 1U) << "the first read at expiry";
    // Forty seconds would hold twenty reads at one every 2 s, so the count stops because of the
    // limit and not for want of time. None of the reads is answered here, so the watch doesn't
    // wait for one reply before it asks again.
    Run(2000 * 20);
    EXPECT_EQ(client->Reads.size(), static_cast<std::size_t>(TeenPattiScreen::FoldWatchReads));
    EXPECT_EQ(screen->View().State, TeenPattiState::PlayerDecision);
    EXPECT_TRUE(Enabled("act-fold")) << "the hand stays playable after the last read";
}

TEST_F(TeenPattiFlow, TheFoldWatchAppliesOnlyASettledOrVoidRead)
{
    DealToDecision();
    Run(31000);
    ASSERT_FALSE(client->PendingReads.empty());
    // Neither a hand that is still open nor a refused read moves the table or ends the watch: the
    // settled answer that comes later is still taken.
    client->AnswerRead(Decision());
    client->AnswerRead(Refused("not_found"));
    Run(2000);
    EXPECT_EQ(screen->View().State, TeenPattiState::PlayerDecision);
    Run(2000);
    client->AnswerRead(Settled(HandResult::Folded, "100.0000", "0.0000"));
    Run(DealMs(3) + 32);
    EXPECT_EQ(screen->View().State, TeenPattiState::Settled);
    EXPECT_FALSE(Find("clock")->HasClass("is-shown"));
}

// ---- settlement

struct OutcomeRow
{
    const char* Why;
    HandResult Result;
    const char* Staked;
    const char* Returned;
    LegResult Ante, Bonus;
    const char* Status;
    const char* StatusClass;
    const char* Label;
    const char* VerdictClass;
    const char* Amount;
};

// TeenPattiWorld is already a GoogleTest fixture, so the rows come in through WithParamInterface;
// TestWithParam would bring in a second Test base. There is no SetUp here, so the test opens the
// table and answers the balance itself.
class TeenPattiOutcome : public Testing::TeenPattiWorld, public ::testing::WithParamInterface<OutcomeRow>
{
};

TEST_P(TeenPattiOutcome, ShowsTheStatusAndBadgeOfTheResult)
{
    const OutcomeRow& row = GetParam();
    Open();
    client->AnswerBalance("1000.0000");
    Press("slip-action");
    client->AnswerDeal(Decision());
    // Covers both the reveal beat and the landing of the cards, because the play button takes no
    // press before the cards are down.
    Run(RevealMs() + DealMs(3) + 48);
    Press("act-play");
    TeenPattiView settled = Settled(row.Result, row.Staked, row.Returned);
    // The legs are set from the row because the result alone doesn't decide the badge: the same
    // player win reads WON or ANTE BONUS depending on whether the ante leg won or was pushed.
    settled.Ante.Result = row.Ante;
    settled.Bonus.Result = row.Bonus;
    client->AnswerAct(settled);
    Run(RevealMs() + DealMs(3) + 48);
    EXPECT_EQ(Text("status"), row.Status);
    EXPECT_TRUE(Has("status", row.StatusClass));
    EXPECT_EQ(Text("verdict-label"), row.Label);
    EXPECT_TRUE(Has("verdict", row.VerdictClass));
    EXPECT_TRUE(Has("verdict", "is-shown"));
    EXPECT_EQ(Text("verdict-amount"), row.Amount);
    EXPECT_TRUE(Has("settle", "is-shown"));
    EXPECT_EQ(Text("slip-action-label"), "DEAL AGAIN");
    EXPECT_EQ(Text("slip-meta-label"), "Returned");
}

// For wins the status gives the net and the badge the whole return: 200 staked and 400 returned
// read "YOU WIN ₹200.00" next to "₹400.00". A loss that paid the bonus differs: the status names
// the full ₹400.00, and it keeps the loss class while the badge counts as won.
INSTANTIATE_TEST_SUITE_P(
    Cases, TeenPattiOutcome,
    ::testing::Values(
        OutcomeRow{"a win", HandResult::PlayerWins, "200.0000", "400.0000", LegResult::Won, LegResult::Won,
                   "YOU WIN ₹200.00", "tp__status--win", "WON", "verdict--won", "₹400.00"},
        OutcomeRow{"a win on the bonus alone", HandResult::PlayerWins, "200.0000", "300.0000",
                   LegResult::Push, LegResult::Won, "YOU WIN ₹100.00", "tp__status--win", "ANTE BONUS",
                   "verdict--won", "₹300.00"},
        OutcomeRow{"a dealer short", HandResult::DealerNotQualified, "200.0000", "300.0000", LegResult::Won,
                   LegResult::NotPlaced, "DEALER SHORT \u2014 YOU WIN ₹100.00", "tp__status--win",
                   "DEALER SHORT", "verdict--won", "₹300.00"},
        OutcomeRow{"a loss that paid the bonus", HandResult::DealerWins, "200.0000", "400.0000",
                   LegResult::Lost, LegResult::Won, "DEALER TAKES IT \u2014 ANTE BONUS PAID ₹400.00",
                   "tp__status--loss", "ANTE BONUS", "verdict--won", "₹400.00"},
        OutcomeRow{"a loss", HandResult::DealerWins, "200.0000", "0.0000", LegResult::Lost,
                   LegResult::NotPlaced, "DEALER TAKES IT", "tp__status--loss", "LOST", "verdict--lost", ""},
        OutcomeRow{"a tie", HandResult::Tie, "200.0000", "200.0000", LegResult::Push, LegResult::NotPlaced,
                   "TIE \u2014 STAKES RETURNED", "tp__status--push", "TIE", "verdict--push", "₹200.00"}),
    TestNames::From(&OutcomeRow::Why));

TEST_F(TeenPattiFlow, ASettledViewAppliedTwiceAnnouncesAndCountsOnce)
{
    DealToDecision();
    // Stops about 30.4 s into the clock, just past expiry, so the watch has sent its first read
    // and the second, 2 s later, is not yet due. The hand can still be played at this point.
    Run(30400 - DealMs(3));
    ASSERT_EQ(client->Reads.size(), 1U) << "the fold watch has a read out";
    Press("act-play");
    const TeenPattiView won = Settled(HandResult::PlayerWins, "200.0000", "400.0000");
    client->AnswerAct(won);
    Run(RevealMs() + DealMs(3) + 48);
    EXPECT_EQ(screen->SessionResult(), Decimal(200));
    EXPECT_EQ(Find("history-strip-items")->ChildCount(), 1U);
    // The fold watch's read of the same bet lands after the play's reply.
    client->AnswerRead(won);
    Run(DealMs(3) + 48);
    EXPECT_EQ(Text("status"), "YOU WIN ₹200.00");
    // The second view is the same bet settled again. Counted twice, the session would stand at 400
    // and the strip would hold two pills.
    EXPECT_EQ(screen->SessionResult(), Decimal(200));
    EXPECT_EQ(Find("history-strip-items")->ChildCount(), 1U);
    EXPECT_EQ(Text("trend-pl"), "+₹200.00");
    EXPECT_TRUE(Has("trend-pl", "is-up"));
}

TEST_F(TeenPattiFlow, ATrendReadAnsweredAfterAHandSettledLeavesThatHandsPill)
{
    DealToDecision();
    ASSERT_TRUE(client->PendingHands) << "the opening read of the last hands is still out";
    // The callback is taken out before the hand is played, so that the test decides when the old
    // answer arrives, here after the settlement.
    auto lateRead = std::move(client->PendingHands);
    Press("act-play");
    client->AnswerAct(Settled(HandResult::PlayerWins, "200.0000", "400.0000"));
    Run(RevealMs() + DealMs(3) + 48);
    ASSERT_EQ(Find("history-strip-items")->ChildCount(), 1U);

    // The read was asked before the hand was played: its rows are older than the strip.
    lateRead({TeenPattiHandRecord{"2", HandResult::DealerWins, "200.0000", "0.0000", {"5h"}, {}}});
    Frame();
    const auto items = Find("history-strip-items");
    ASSERT_EQ(items->ChildCount(), 1U);
    EXPECT_TRUE(items->ChildAt(0)->HasClass("history-strip__item--won"));
    // The late row is a loss of 200. Had it been added, the session would be 200 - 200 = 0, and
    // had it replaced the strip, the pill would read as lost.
    EXPECT_EQ(screen->SessionResult(), Decimal(200));
    EXPECT_FALSE(Has("history-strip", "is-loading")) << "the read has ended all the same";
}

TEST_F(TeenPattiFlow, AVoidIsShownAsVoidWithTheAnteReturnedAndLeadsOnToTheNextHand)
{
    DealToDecision();
    Press("act-play");
    TeenPattiView voided = Settled(HandResult::Unknown, "100.0000", "100.0000");
    // The state is overridden after the settled view is built, and the ante leg is marked lost on
    // purpose: Void has to outrank whatever the legs and the result say.
    voided.State = TeenPattiState::Void;
    voided.Ante.Result = LegResult::Lost;
    client->AnswerAct(voided);
    Run(RevealMs() + DealMs(3) + 48);
    EXPECT_EQ(Text("status"), "HAND VOID \u2014 ANTE RETURNED");
    EXPECT_EQ(Text("verdict-label"), "VOID");
    EXPECT_TRUE(Has("verdict", "verdict--push"));
    EXPECT_EQ(Text("verdict-amount"), "₹100.00");
    EXPECT_FALSE(Has("settle", "is-shown")) << "no leg of a void reads as lost";
    EXPECT_FALSE(Has("slip", "is-hidden"));
    EXPECT_EQ(screen->SessionResult(), Decimal::Zero);
    // A void still gets its pill in the strip, though not one marked as lost.
    ASSERT_EQ(Find("history-strip-items")->ChildCount(), 1U);
    EXPECT_FALSE(Find("history-strip-items")->ChildAt(0)->HasClass("history-strip__item--lost"));

    Press("slip-plus");
    EXPECT_EQ(screen->Ante(), Decimal(120)) << "the ante can change again";
    Press("slip-action");
    EXPECT_EQ(client->Deals.size(), 2U);
}

// ---- the mends around the balance

class UnknownBalance : public Testing::TeenPattiWorld
{
protected:
    // The balance request is left unanswered, so the table opens with a balance that is unknown,
    // which is a different case from a balance of zero.
    void SetUp() override { Open(); }
};

TEST_F(UnknownBalance, ReadsAsUnavailableIsAskedForAgainAndLeavesTheAnteToTheServer)
{
    EXPECT_EQ(client->BalanceAsks, 1);
    EXPECT_EQ(Text("balance-amount"), "\u2014");
    EXPECT_EQ(Text("slip-hint"), "Balance unavailable");
    Run(TeenPattiScreen::BalanceRetryMs + 32);
    EXPECT_EQ(client->BalanceAsks, 2) << "retried while unknown";

    // With no balance to cap it, max goes up to the table's own limit. The deal is then sent,
    // whereas a known balance below the ante would have stopped it on the screen.
    Press("slip-max");
    EXPECT_EQ(screen->Ante(), TeenPattiScreen::MaxAnte) << "max of an unknown balance is the table's";
    Press("slip-action");
    ASSERT_EQ(client->Deals.size(), 1U) << "an unknown balance is not zero: the server decides";
    client->AnswerDeal(Refused("insufficient_funds", "Not enough balance."));
    Run(RevealMs() + 16);
    EXPECT_EQ(Text("slip-error"), "Not enough balance for this ante.");

    client->AnswerBalance("250.0000");
    EXPECT_EQ(Text("balance-amount"), "250.00");
    // Two full retry periods pass without a new request, so the answer has ended the retry and not
    // just put it off.
    Run(TeenPattiScreen::BalanceRetryMs * 2);
    EXPECT_EQ(client->BalanceAsks, 2) << "no more asks once known";
}

TEST_F(TeenPattiFlow, TheSocialLineNamesTheTablesNewestWinner)
{
    ASSERT_TRUE(client->PendingWins);
    EXPECT_FALSE(Has("social", "is-shown"));
    // The same callback is called twice to play two successive answers. An empty name becomes
    // "someone" and the currency code picks the sign. The second win has a name but no payout, and
    // it has to hide a line that is already showing.
    client->PendingWins(TeenPattiWin{"", "400.0000", "4.0000", "USD"});
    EXPECT_EQ(Text("social-text"), "someone took $400.00 at this table") << "a nameless winner";
    EXPECT_TRUE(Has("social", "is-shown"));
    client->PendingWins(TeenPattiWin{"Asha", "", std::nullopt, "INR"});
    EXPECT_FALSE(Has("social", "is-shown")) << "a win without a payout hides the line";
}

TEST_F(TeenPattiFlow, TheUrgentClockBlinksUnlessMotionIsReduced)
{
    DealToDecision();
    // Leaves about 4 s on the clock. The four samples and the later second add 2 s in all, so the
    // dial stays in its urgent phase and never reaches expiry during the test.
    Run(26000 - DealMs(3));
    Platform::Ui::Element* dial = Find("clock");
    ASSERT_TRUE(dial->HasClass("is-urgent")) << Text("clock-label");
    std::vector<bool> blinks;
    for (int i = 0; i < 4; ++i) {
        Run(250);
        blinks.push_back(dial->HasClass("is-pulsing"));
    }
    EXPECT_NE(blinks[0], blinks[1]) << "on and off every tick";
    EXPECT_NE(blinks[1], blinks[2]);
    screen->SetReducedMotion(true);
    // Taken after the switch, because reduced motion may stop the blink in either phase: what
    // counts is that it no longer changes, not whether it is on or off.
    const bool held = dial->HasClass("is-pulsing");
    Run(1000);
    EXPECT_EQ(dial->HasClass("is-pulsing"), held) << "reduced motion leaves the blink where it was";
}

// ---- the ranking sheet and the layer's end

TEST_F(TeenPattiFlow, TheRankingSheetLightsTheHeldHandAndTheBackKeyClosesItAlone)
{
    ASSERT_EQ(Find("ranking-rows")->ChildCount(), TeenPattiScreen::Ranking.size());
    Press("ranking-toggle");
    Frame();
    EXPECT_TRUE(Has("ranking-sheet", "is-open"));
    EXPECT_TRUE(Has("ranking-sheet", "is-entered"));
    // The open sheet is registered in the shared sheet stack, and that is how the back key finds
    // it.
    EXPECT_EQ(context.Sheets->Count(), 1U);

    TeenPattiView pair = Decision();
    // The category is taken from the view, not worked out from the cards, so it must be set before
    // the hand is dealt. The sheet is already open by then and has to light its row while showing.
    pair.PlayerCategory = HandCategory::Pair;
    DealToDecision(pair);
    const auto* rows = Find("ranking-rows");
    EXPECT_TRUE(rows->ChildAt(4)->HasClass("is-live")) << "PAIR is the fifth row";
    EXPECT_FALSE(rows->ChildAt(0)->HasClass("is-live"));

    EXPECT_TRUE(context.Sheets->Dismiss());
    EXPECT_FALSE(Has("ranking-sheet", "is-open"));
    EXPECT_EQ(context.Sheets->Count(), 0U);
    EXPECT_EQ(screen->View().State, TeenPattiState::PlayerDecision) << "the hand is untouched";
}

TEST_F(TeenPattiFlow, ClosingTheLayerDisposesTheClientAndDropsLateReplies)
{
    Press("slip-action");
    // A copy of the callback is kept before the layer goes, standing for a reply the client can no
    // longer call back.
    auto late = client->PendingDeal;
    layer->Destroy();
    Frame();
    EXPECT_TRUE(client->Disposed);
    // A reply that was already on its way touches nothing of the closed layer (ASan checks).
    late(Decision());
    // Runs on well after the close, so that a timer left over from the deal's beat or the balance
    // retry would get its chance to fire.
    Run(2000);
    EXPECT_EQ(client->Deals.size(), 1U);
}

// The illustration's cards are see-through ghosts: the seat spots (ring, card outline and plus
// mark) would print across them, so they stand aside until the first deal brings them back.
TEST_F(TeenPattiFlow, TheIllustrationLiesOnTheFeltWithoutSeatMarksThroughIt)
{
    // Looks at the resolved display and not at a class, so it sees what the styles really do. A
    // missing spot also counts as not shown, which is why the checks after the deal matter: they
    // show that the element exists and comes back.
    auto spotShown = [this](std::string_view row) {
        auto* spot = Find(row)->Q<Table::SeatSpotElement>();
        return spot != nullptr && spot->Resolved().Display() != Platform::Ui::Display::None;
    };
    ASSERT_TRUE(Text("status").starts_with("ILLUSTRATION")) << Text("status");
    EXPECT_FALSE(spotShown("player-hand"));
    EXPECT_FALSE(spotShown("dealer-hand"));
    DealToDecision();
    EXPECT_TRUE(spotShown("player-hand"));
    EXPECT_TRUE(spotShown("dealer-hand"));
}

} // namespace
} // namespace Casino::Games::TeenPatti
