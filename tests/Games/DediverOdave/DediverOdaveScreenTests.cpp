/*
 * Checks the table's screen from outside: feed events, button presses and time go in, and label
 * texts, style classes, the road and the bets sent come out. OverWorld carries the screen, its
 * feed and the clock. Opening an over clears what belonged to the last one, while limits, the road
 * and the rebet offer carry on. A draw starts a reveal whose verdict comes 80 ms later, and a
 * settlement that arrives sooner is held until then. That is why many tests run 100 ms between a
 * draw and its settlement, or settle without a draw.
 */
#include "Games/DediverOdave/DediverOdaveScreen.h"

#include "DediverOdaveTestKit.h"
#include "GameArt/Table/PlayingCardElement.h"
#include "GameKit/RoundCards/RoundProofSheet.h"
#include "GameKit/RoundCards/StakeRail.h"
#include "Games/DediverOdave/CcPitchElement.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace Casino::Games::DediverOdave {
namespace {

using Models::Money;
using Models::RoundPhase;
using Testing::OverWorld;

// Finds the card by its type inside the named slot. Callers use the result without a null check,
// so the slot has to hold a card.
Table::PlayingCardElement* CardIn(OverWorld& w, std::string_view slot)
{
    return w.Get<Platform::Ui::Element>(slot)->Q<Table::PlayingCardElement>();
}

TEST(DediverOdaveScreen, StartsOnItsFeedWithTheBoardDrawnAndNoFigureYet)
{
    OverWorld world;
    EXPECT_TRUE(world.Screen->FeedStarted());
    EXPECT_EQ(world.Feed->Subscribes, 1);
    EXPECT_EQ(world.Feed->OnBalance, nullptr) << "no session: no balance read";
    EXPECT_EQ(world.Text("balance-amount"), "\u2014");
    EXPECT_EQ(world.Text("chance-batter"), "46.27%");
    EXPECT_EQ(world.Text("chance-batter_big"), "46.15%");
    EXPECT_EQ(world.Text("betline-total"), "No bets on this over");
    EXPECT_EQ(world.Text("more-bets-label"), "16 SIDE BETS");
    EXPECT_EQ(world.Text("rebet-label"), "REBET");
    // No over has ended with bets yet, so there is nothing to repeat.
    EXPECT_FALSE(world.Get<Platform::Ui::Button>("rebet")->EnabledSelf());
    EXPECT_EQ(world.Text("stake-limits"), "");
    EXPECT_EQ(world.Text("guest-cta-label"), "Sign in to play");
    EXPECT_TRUE(world.Has("guest-cta", "is-shown")) << "a guest outside demo play";
    EXPECT_TRUE(world.Has("rebet", "is-hidden"));
    EXPECT_TRUE(world.Has("pip-batter_suit_h", "cc__cell-pip--red"));
    EXPECT_TRUE(world.Has("pip-bowler_suit_s", "cc__cell-pip--black"));
    EXPECT_TRUE(world.Has("group-batter", "is-shown"));
    EXPECT_FALSE(world.Has("group-bowler", "is-shown"));
    auto* felt = world.Get<Platform::Ui::Element>("felt");
    // Stops the test here if the felt is empty, before the cast below looks at the child.
    ASSERT_NE(felt->ChildAt(0), nullptr);
    EXPECT_NE(dynamic_cast<CcPitchElement*>(felt->ChildAt(0)), nullptr) << "the pitch lies under the seats";
    EXPECT_TRUE(CardIn(world, "slot-batter")->FaceDown());
    EXPECT_EQ(world.Get<Platform::Ui::ScrollView>("history")->ContentContainer()->ChildCount(), 1U)
        << "the empty road's placeholder";
    // Leaving the table must end the one subscription that starting it opened, or the feed would
    // go on calling a screen that is gone.
    world.Screen->Detach();
    EXPECT_EQ(world.Feed->Unsubscribes, 1);
}

TEST(DediverOdaveScreen, LaysTheSeatsOutFromTheFeltAndFitsTheCardToItsSlot)
{
    OverWorld world;
    // The row and the card get their sizes from the laid-out felt and slot, so frames have to run
    // before the sizes can be read.
    world.Frames(2);
    const auto* row = world.Get<Platform::Ui::Element>("felt-row");
    EXPECT_NEAR(row->Layout().Height, 150.0f, 0.5f) << "half the felt's 300 px";
    // The slot is 100 x 140: the card takes the smaller of 140 / 1.4 and 100 x 0.72.
    EXPECT_NEAR(CardIn(world, "slot-batter")->Layout().Width, 72.0f, 0.5f);
}

// How one event after another moves the phase display and the board.
struct PhaseRow
{
    const char* Why;
    std::function<void(OverWorld&)> Events;
    RoundPhase Phase;
    const char* Label;
    const char* LabelClass;
    bool Locked;
    bool Charging;
};

class DediverOdavePhase : public ::testing::TestWithParam<PhaseRow>
{
};

TEST_P(DediverOdavePhase, FollowsTheEventsOnly)
{
    const PhaseRow& row = GetParam();
    OverWorld world;
    row.Events(world);
    world.Frames(1);
    EXPECT_EQ(world.Screen->Phase(), row.Phase);
    EXPECT_EQ(world.Text("phase-label"), row.Label);
    EXPECT_TRUE(world.Has("phase-label", row.LabelClass));
    // Needs no column of its own: the bar has its locked look in every phase but Open.
    EXPECT_EQ(world.Has("phase-bar", "cc__phase-bar--locked"), row.Phase != RoundPhase::Open);
    EXPECT_EQ(world.Has("board", "is-locked"), row.Locked);
    EXPECT_EQ(world.Has("betboard", "is-locked"), row.Locked);
    // The cell must really be disabled, not just styled as locked.
    EXPECT_EQ(world.Cell("batter")->EnabledSelf(), !row.Locked);
    EXPECT_EQ(CardIn(world, "slot-batter")->HasClass(Table::PlayingCardElement::kChargingClass),
              row.Charging);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DediverOdavePhase,
    ::testing::Values(PhaseRow{"an open over takes bets", [](OverWorld& w) { w.Open(5); }, RoundPhase::Open,
                               "BETS OPEN", "cc__phase-label--open", false, false},
                      PhaseRow{"the lock starts the bowling",
                               [](OverWorld& w) {
                                   w.Open(5);
                                   w.Lock(5);
                               },
                               RoundPhase::Locked, "BOWLING", "cc__phase-label--locked", true, true},
                      PhaseRow{"a draw without both cards keeps the cards charging",
                               [](OverWorld& w) {
                                   // The outcome has only a suit for the batter and nothing for
                                   // the bowler. The phase still follows the event, but there are
                                   // no two cards to turn, so the waiting look stays.
                                   w.Open(5);
                                   w.Lock(5);
                                   w.Feed->Drawn.Raise(
                                       Models::RoundDrawnEvent::FromJson(Net::JsonValue::Parse(
                                           R"({"roundId":5,"outcome":{"batter":{"suit":"h"}}})")));
                               },
                               RoundPhase::Drawn, "RESULT", "cc__phase-label--locked", true, true},
                      PhaseRow{"the player's settlement ends the over",
                               [](OverWorld& w) {
                                   w.Open(5);
                                   w.Lock(5);
                                   w.Draw(5);
                                   // Carries the over past its verdict at 80 ms, so the settlement
                                   // is taken at once and not held.
                                   w.Advance(100);
                                   w.Settle(5, "[]");
                               },
                               RoundPhase::Settled, "NEXT OVER", "cc__phase-label--settled", true, false},
                      PhaseRow{"a lock of an older over is dropped",
                               [](OverWorld& w) {
                                   // The lock names over 5 while 6 is open. Acting on it would
                                   // close bets on the wrong over.
                                   w.Open(6);
                                   w.Lock(5);
                               },
                               RoundPhase::Open, "BETS OPEN", "cc__phase-label--open", false, false},
                      PhaseRow{"an open without a positive id is taken",
                               [](OverWorld& w) {
                                   w.Open(6);
                                   // Were this open ignored, over 6 would still stand and the lock
                                   // of 3 would be dropped as older, as in the row above. Ending
                                   // in BOWLING proves that the open replaced it.
                                   w.Open(0);
                                   w.Lock(3);
                               },
                               RoundPhase::Locked, "BOWLING", "cc__phase-label--locked", true, true},
                      PhaseRow{"a public settlement outside demo play leaves the phase",
                               [](OverWorld& w) {
                                   // The event carries only the over and its bet count. Outside
                                   // demo play it must not end the over for the player.
                                   w.Open(5);
                                   w.Feed->Public.Raise(Models::RoundSettledEvent::FromJson(
                                       Net::JsonValue::Parse(R"({"roundId":5,"betCount":3})"), w.Now()));
                               },
                               RoundPhase::Open, "BETS OPEN", "cc__phase-label--open", false, false}),
    TestNames::From(&PhaseRow::Why));

TEST(DediverOdaveScreen, MovesTheBarAndClockOnTheTickAlone)
{
    OverWorld world;
    world.Open(5); // 8000 ms to the lock
    // Half of the 8000 ms have gone, so the bar should fill about 100 of its 200 px; the tolerance
    // leaves room for the tick.
    world.Advance(4000);
    EXPECT_NEAR(world.Get<Platform::Ui::Element>("phase-bar")->Layout().Width, 101.0f, 3.0f)
        << "half the 200 px track";
    // Just over 3000 ms remain. The clock rounds up to whole seconds, so it still says 4s until
    // the last of that second is gone.
    world.Advance(999 - 5);
    EXPECT_EQ(world.Text("phase-clock"), "4s") << "3001 ms left rounds up";
    // About 8290 ms in all, past the 8000 at which the lock was due. The clock empties, yet only a
    // lock event may close the over.
    world.Advance(3300);
    EXPECT_EQ(world.Text("phase-clock"), "");
    EXPECT_EQ(world.Screen->Phase(), RoundPhase::Open) << "the countdown running out moves no phase";
}

TEST(DediverOdaveScreen, RunsThePitchThroughTheOver)
{
    OverWorld world;
    CcPitchElement* pitch = world.Screen->Pitch();
    ASSERT_NE(pitch, nullptr);
    world.Open(5);
    world.Lock(5);
    // Time for beats at about 5, 25 and 45 ms at the kit's normal time of 20.
    world.Advance(50);
    EXPECT_TRUE(pitch->RunningUp());
    EXPECT_GE(pitch->Beats(), 2) << "a beat every normal time";
    // The draw ends the run-up at once but must not give the result away: the stumps fall with the
    // verdict, while the cards are still turning before it.
    world.Draw(5, "bowler");
    EXPECT_FALSE(pitch->RunningUp()) << "delivered";
    EXPECT_FALSE(pitch->Bowled()) << "the verdict waits for the cards";
    world.Advance(100);
    EXPECT_TRUE(pitch->Bowled());
    // A new over stands the stumps up and leaves the bowler waiting for its own lock.
    world.Open(6);
    EXPECT_FALSE(pitch->Bowled());
    EXPECT_FALSE(pitch->RunningUp());
}

// The local checks of a tap, in order; each row says what the tap shows and whether it is sent.
struct TapRow
{
    const char* Why;
    std::function<void(OverWorld&)> Setup;
    const char* Error;
    // Counts the feed's bets from the whole test, so a bet that Setup placed is included.
    std::size_t Sent;
};

class DediverOdaveTap : public ::testing::TestWithParam<TapRow>
{
};

TEST_P(DediverOdaveTap, ChecksLocallyBeforeSending)
{
    const TapRow& row = GetParam();
    OverWorld world;
    row.Setup(world);
    // Rows that do not set the rail tap with its starting stake of 100, which is what the maximum
    // and balance rows are measured against.
    world.Tap("batter");
    EXPECT_EQ(world.Text("betline-error"), row.Error);
    EXPECT_EQ(world.Feed->Bets.size(), row.Sent);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DediverOdaveTap,
    ::testing::Values(TapRow{"bets closed before any over opened", [](OverWorld& w) { w.SetBalance("1000"); },
                             "Bets are closed for this over.", 0},
                      TapRow{"bets closed once bowling",
                             [](OverWorld& w) {
                                 w.Open(5);
                                 w.Lock(5);
                                 // The lock disabled the cell. It is enabled again so the tap gets
                                 // through and meets the phase check itself, which must refuse
                                 // even when the button does not.
                                 w.Cell("batter")->SetEnabled(true);
                             },
                             "Bets are closed for this over.", 0},
                      TapRow{"below the server's minimum",
                             [](OverWorld& w) {
                                 w.Open(5, ",\"minStake\":\"20\"");
                                 w.SetBalance("1000");
                                 // A stake of 10 against a minimum of 20. The balance covers it,
                                 // so only the minimum can refuse.
                                 w.Screen->Rail()->Set(Money::Parse("10"));
                             },
                             "The smallest bet on this table is \u20b920.00.", 0},
                      TapRow{"a later minimum of 0 leaves the earlier one in force",
                             [](OverWorld& w) {
                                 w.Open(5, ",\"minStake\":\"20\"");
                                 // A limit of 0 counts as none given, so the 20 from over 5 still
                                 // refuses a stake of 10.
                                 w.Open(6, ",\"minStake\":\"0\"");
                                 w.Screen->Rail()->Set(Money::Parse("10"));
                             },
                             "The smallest bet on this table is \u20b920.00.", 0},
                      TapRow{"exactly the minimum is sent",
                             [](OverWorld& w) {
                                 w.Open(5, ",\"minStake\":\"20\"");
                                 // The limits include their own value: 20 passes a minimum of 20.
                                 // No balance is known here, so that check does not stand in the
                                 // way.
                                 w.Screen->Rail()->Set(Money::Parse("20"));
                             },
                             "", 1},
                      TapRow{"above the server's maximum",
                             [](OverWorld& w) {
                                 // The starting stake of 100 is over a maximum of 50.
                                 w.Open(5, ",\"maxStake\":\"50\"");
                                 w.SetBalance("1000");
                             },
                             "This table takes at most \u20b950.00 a bet.", 0},
                      TapRow{"exactly the maximum is sent",
                             [](OverWorld& w) {
                                 // The upper limit is inclusive as well: 100 passes a maximum of
                                 // 100.
                                 w.Open(5, ",\"maxStake\":\"100\"");
                                 w.SetBalance("1000");
                             },
                             "", 1},
                      TapRow{"past the over's total",
                             [](OverWorld& w) {
                                 w.Open(5);
                                 w.Screen->Rail()->Set(Money::Parse("150000"));
                                 w.Tap("bowler");
                                 // The accepted 150000 fills the over's total exactly, and the new
                                 // balance of 1000000 rules out a refusal for lack of money. The
                                 // next 10 would make 150010, so only the first bet is in the
                                 // feed.
                                 w.Ack(0, true, 5, "1000000");
                                 w.Screen->Rail()->Set(Money::Parse("10"));
                             },
                             "One over takes at most \u20b9150000.00 across all bets.", 1},
                      TapRow{"above the balance",
                             [](OverWorld& w) {
                                 w.Open(5);
                                 // One paisa short of the stake of 100, so the comparison has to
                                 // be made on exact amounts.
                                 w.SetBalance("99.99");
                             },
                             "Not enough balance for this bet.", 0},
                      TapRow{"an unknown balance is not zero: the server judges",
                             [](OverWorld& w) { w.Open(5); }, "", 1}),
    TestNames::From(&TapRow::Why));

TEST(DediverOdaveScreen, ShowsAStakePendingThenItsAcceptedOrUnchangedTotal)
{
    OverWorld world;
    world.Open(5);
    world.Tap("batter");
    // Names the bet by its index in the feed, then gives the answer, the over and the new balance.
    world.Ack(0, true, 5, "900");
    EXPECT_EQ(world.Text("stakeon-batter"), "\u20b9100.00");
    EXPECT_EQ(world.Text("balance-amount"), "900.00");
    world.Screen->Rail()->Set(Money::Parse("50"));
    world.Tap("batter");
    EXPECT_TRUE(world.Has("bet-batter", "is-pending"));
    EXPECT_EQ(world.Text("stakeon-batter"), "\u20b950.00") << "the pending bet's own stake";
    // The refusal carries a balance of 0, which must not reach the display. The cell goes back to
    // the 100 already accepted instead of going blank.
    world.Ack(1, false, 5, "0", "round_closed");
    EXPECT_EQ(world.Text("stakeon-batter"), "\u20b9100.00");
    EXPECT_TRUE(world.Has("bet-batter", "is-staked")) << "the earlier accepted bet stands";
    EXPECT_FALSE(world.Has("bet-batter", "is-pending"));
    EXPECT_EQ(world.Text("betline-error"), "Betting closed before this reached the table.");
    EXPECT_EQ(world.Text("balance-amount"), "900.00") << "a refusal moves no money";
    // The same 50 again, this time accepted, so it adds to what stands: 100 + 50 = 150 on the cell
    // and in the over's total.
    world.Tap("batter");
    world.Ack(2, true, 5, "850");
    EXPECT_EQ(world.Text("stakeon-batter"), "\u20b9150.00");
    EXPECT_EQ(world.Screen->RoundTotal(), Money::Parse("150"));
    EXPECT_EQ(world.Text("betline-total"), "On the table  \u20b9150.00");

    // Nothing was accepted on this cell before, so a refusal must leave it bare, unlike the
    // batter's cell above.
    world.Tap("tie");
    world.Ack(3, false, 5, "0", "insufficient_funds");
    EXPECT_FALSE(world.Has("bet-tie", "is-staked"));
    EXPECT_EQ(world.Text("stakeon-tie"), "");
    // Twelve fast times of 10 ms are 120, so 130 is just past the moment the message goes.
    world.Advance(130);
    EXPECT_EQ(world.Text("betline-error"), "") << "cleared after twelve fast times";
}

// Answers and settlements of an over that has ended, and a resync into a later one.
TEST(DediverOdaveScreen, ALateAnswerMovesOnlyTheBalance)
{
    OverWorld world;
    world.Open(5);
    world.Tap("batter");
    // The over changes while the bet is still unanswered, so its answer arrives in over 6.
    world.Open(6);
    world.Ack(0, true, 5, "777");
    EXPECT_EQ(world.Text("balance-amount"), "777.00");
    EXPECT_TRUE(world.Screen->RoundTotal().IsZero()) << "the stake was on over 5, whose totals are gone";
    EXPECT_EQ(world.Text("stakeon-batter"), "");
    EXPECT_FALSE(world.Has("bet-batter", "is-staked"));
    EXPECT_EQ(world.Text("betline-total"), "No bets on this over");
    // Had the late stake been booked on over 6, this open would have made it the bet to repeat and
    // the label would carry an amount.
    world.Open(7);
    EXPECT_EQ(world.Text("rebet-label"), "REBET") << "nor does it enter the rebet memory";
}

TEST(DediverOdaveScreen, ALateSettlementMovesOnlyTheBalance)
{
    OverWorld world;
    world.Open(6);
    world.Tap("batter");
    world.Ack(0, true, 6, "900");
    // The settlement is for over 5, while the stake on screen belongs to over 6. The balance is
    // the account's and is still true, but cells, banner, phase and road speak of one over and
    // must stay as they are. The balance is passed as JSON text, hence the inner quotes.
    world.Settle(5, "[" + OverWorld::Bet("batter", "100", "200", "2.0000") + "]", "\"1234\"");
    EXPECT_EQ(world.Text("balance-amount"), "1234.00");
    EXPECT_EQ(world.Screen->Phase(), RoundPhase::Open);
    EXPECT_TRUE(world.Has("bet-batter", "is-staked"));
    EXPECT_FALSE(world.Has("bet-batter", "is-won"));
    EXPECT_FALSE(world.Has("result", "is-shown"));
    EXPECT_TRUE(world.Screen->Road().empty());
}

TEST(DediverOdaveScreen, AResyncIntoALaterOverStartsItAfresh)
{
    OverWorld world;
    world.Open(5);
    world.Tap("batter");
    world.Ack(0, true, 5, "900");
    world.Lock(5);
    // The snapshot jumps from a locked over 5 to an open over 9, with no settlement or open event
    // in between. The screen has to clear the old stakes and waiting cards itself, and take the
    // count and last bet from the snapshot.
    world.Resync(R"({"roundId":9,"phase":"open","locksInMs":4000})",
                 R"(,"betCount":2,"bets":[{"displayName":"Meera","stake":"25.0000"}])");
    EXPECT_EQ(world.Screen->RoundId(), 9);
    EXPECT_EQ(world.Screen->Phase(), RoundPhase::Open);
    EXPECT_TRUE(world.Screen->RoundTotal().IsZero());
    EXPECT_FALSE(world.Has("bet-batter", "is-staked"));
    EXPECT_FALSE(CardIn(world, "slot-batter")->HasClass(Table::PlayingCardElement::kChargingClass));
    EXPECT_EQ(world.Text("pulse-count"), "2 bets on this over");
    EXPECT_EQ(world.Text("pulse-last"), "Meera  \u20b925.00");
    EXPECT_EQ(world.Text("rebet-label"), "REBET  \u20b9100.00") << "the ended over's bets can be repeated";

    // The same over again (a reconnect inside it) keeps what the player has on it.
    world.Tap("bowler");
    // Index 1, because the feed still holds the bet from over 5 at index 0.
    world.Ack(1, true, 9, "800");
    world.Resync(R"({"roundId":9,"phase":"open","locksInMs":3000})");
    // The same id marks the same over, so the 100 on the bowler is kept. Clearing on every resync
    // would hide a bet that still stands.
    EXPECT_EQ(world.Screen->RoundTotal(), Money::Parse("100"));
    EXPECT_TRUE(world.Has("bet-bowler", "is-staked"));
}

TEST(DediverOdaveScreen, AResyncInADrawnOverShowsTheCardsAtOnceWithoutABead)
{
    OverWorld world;
    // Joins with the batter on 2 and the bowler on 9, already drawn. The turn is not replayed:
    // faces, call and beaten seat are checked with no time run.
    world.Resync(R"({"roundId":4,"phase":"drawn","outcome":)" + OverWorld::Outcome("bowler", 2, 9) + "}");
    EXPECT_EQ(world.Text("phase-label"), "RESULT");
    EXPECT_FALSE(CardIn(world, "slot-batter")->FaceDown());
    EXPECT_EQ(world.Text("delivery"), "WICKET!");
    EXPECT_TRUE(world.Has("delivery", "cc__delivery--bowler"));
    EXPECT_TRUE(world.Has("seat-batter", "is-beaten"));
    EXPECT_FALSE(world.Has("seat-bowler", "is-beaten"));
    EXPECT_TRUE(world.Screen->Road().empty());
    // The settlement brings no cards with it, so the bead's result comes from the outcome the
    // snapshot left on the screen.
    world.Settle(4, "[]");
    ASSERT_EQ(world.Screen->Road().size(), 1U) << "the settlement of that over records it";
    EXPECT_TRUE(world.Screen->Road().back().IsBowler());
}

TEST(DediverOdaveScreen, AResyncMidRevealLaysTheCardsAndShowsTheSettlementItHeld)
{
    OverWorld world;
    world.Open(5);
    world.Tap("batter");
    world.Ack(0, true, 5, "900");
    world.Lock(5);
    world.Draw(5, "batter");
    // Arrives while the reveal runs, so it is held along with its balance of 1100.
    world.Settle(5, "[" + OverWorld::Bet("batter", "100", "200", "2.0000") + "]", "\"1100\"");
    ASSERT_FALSE(world.Has("result", "is-shown")) << "held while the cards turn";
    // The link drops and comes back inside the same over's reveal.
    world.Resync(R"({"roundId":5,"phase":"drawn","outcome":)" + OverWorld::Outcome("batter") + "}");
    EXPECT_EQ(world.Text("delivery"), "SIX!");
    // No time has run since the resync. Laying the cards at once also ends the wait, so the held
    // settlement has to be shown there; no later verdict would come to release it.
    EXPECT_TRUE(world.Has("result", "is-shown")) << "the held settlement is shown, not lost";
    EXPECT_EQ(world.Text("result-label"), "WON");
    EXPECT_EQ(world.Text("balance-amount"), "1100.00");
}

TEST(DediverOdaveScreen, HoldsASettlementUntilTheVerdictAndShowsTheLastOne)
{
    OverWorld world;
    world.Open(5);
    world.Tap("batter");
    world.Ack(0, true, 5, "900");
    world.Lock(5);
    world.Draw(5, "batter");
    EXPECT_TRUE(world.Screen->RevealRunning());
    // Two settlements for one over during the same reveal. The later one replaces the first, which
    // is why the cell must end up won and never take the lost look.
    world.Settle(5, "[" + OverWorld::Bet("batter", "100", "0", "0") + "]");
    world.Settle(5, "[" + OverWorld::Bet("batter", "100", "200", "2.0000") + "]", "\"1100\"");
    EXPECT_EQ(world.Text("balance-amount"), "900.00") << "the money waits for the verdict too";
    EXPECT_FALSE(world.Has("result", "is-shown"));
    EXPECT_EQ(world.Text("delivery"), "");
    // Half of the 80 ms have passed.
    world.Advance(40);
    EXPECT_FALSE(world.Has("result", "is-shown")) << "the verdict comes at 1.5 reveal + normal = 80 ms";
    // Now at 85 ms, past the verdict. Call, beaten seat, banner, cell and balance must all have
    // appeared together.
    world.Advance(45);
    EXPECT_EQ(world.Text("delivery"), "SIX!");
    EXPECT_TRUE(world.Has("delivery", "cc__delivery--batter"));
    EXPECT_TRUE(world.Has("seat-bowler", "is-beaten"));
    EXPECT_EQ(world.Text("seat-batter-note"), "BIG  \u00b7  EVEN  \u00b7  HEART");
    EXPECT_TRUE(world.Has("result", "is-shown"));
    EXPECT_EQ(world.Text("result-label"), "WON");
    EXPECT_EQ(world.Text("result-amount"), "+\u20b9200.00");
    EXPECT_TRUE(world.Has("bet-batter", "is-won")) << "only the second settlement is shown";
    EXPECT_EQ(world.Text("balance-amount"), "1100.00");
    EXPECT_FALSE(world.Has("bet-batter", "is-lost"));
    EXPECT_EQ(world.Text("stakeon-batter"), "+\u20b9200.00");
    // The chance label doubles as the place for the paid multiplier, so the next open has to put
    // the percentage back.
    EXPECT_EQ(world.Text("chance-batter"), "2.00x");
    EXPECT_TRUE(world.Has("chance-batter", "is-paid"));
    EXPECT_TRUE(world.Has("chance-batter", "mult--mid"));
    EXPECT_TRUE(world.Has("result", "mult--mid")) << "the banner carries the heat tier";
    // The over gets one bead, although two settlements came in for it.
    ASSERT_EQ(world.Screen->Road().size(), 1U);

    // The open must undo each mark the result left, from the paid label to the turned cards, or
    // the new over would start with the old one's look.
    world.Open(6);
    EXPECT_EQ(world.Text("chance-batter"), "46.27%") << "the win chance is back";
    EXPECT_FALSE(world.Has("chance-batter", "is-paid"));
    EXPECT_FALSE(world.Has("bet-batter", "is-won"));
    EXPECT_FALSE(world.Has("result", "is-shown"));
    EXPECT_TRUE(CardIn(world, "slot-batter")->FaceDown());
    EXPECT_EQ(world.Text("delivery"), "");
}

// The banner's word and amount, and each cell's look, for a settled over.
struct BannerRow
{
    const char* Why;
    std::string Bets;
    const char* Word;
    const char* Amount;
    const char* BatterClass;
};

class DediverOdaveBanner : public ::testing::TestWithParam<BannerRow>
{
};

// Compares the sum paid with the sum staked. Paid 200 on 110 is WON, 50 on 100 is HALF BACK, 200
// on 200 is HALF BACK too, and 0 on 120 is LOST. A return shows the whole payout, so the first row
// reads 200 and not the net 90; a loss shows the stakes with a minus.
TEST_P(DediverOdaveBanner, NamesTheOverByItsNet)
{
    const BannerRow& row = GetParam();
    OverWorld world;
    world.Open(5);
    // No cards were drawn, so the banner comes up at once. The stakes are read from the settlement
    // itself, as no bet was tapped here.
    world.Settle(5, row.Bets);
    EXPECT_EQ(world.Text("result-label"), row.Word);
    EXPECT_EQ(world.Text("result-amount"), row.Amount);
    EXPECT_TRUE(world.Has("bet-batter", row.BatterClass));
}

INSTANTIATE_TEST_SUITE_P(
    Table, DediverOdaveBanner,
    ::testing::Values(BannerRow{"a win pays more than the stakes",
                                "[" + OverWorld::Bet("batter", "100", "200", "2.0000") + "," +
                                    OverWorld::Bet("tie", "10", "0", "0") + "]",
                                "WON", "+\u20b9200.00", "is-won"},
                      BannerRow{"a tie gives the side bet half back",
                                "[" + OverWorld::Bet("batter", "100", "50", "0.5000") + "]", "HALF BACK",
                                "+\u20b950.00", "is-half"},
                      BannerRow{"a loss shows the stakes",
                                "[" + OverWorld::Bet("batter", "100", "0", "0") + "," +
                                    OverWorld::Bet("batter_pair", "20", "0", "0") + "]",
                                "LOST", "\u2212\u20b9120.00", "is-lost"},
                      BannerRow{"a push across bets is half back, not a win",
                                "[" + OverWorld::Bet("batter", "100", "0", "0") + "," +
                                    OverWorld::Bet("bowler", "100", "200", "2.0000") + "]",
                                "HALF BACK", "+\u20b9200.00", "is-lost"}),
    TestNames::From(&BannerRow::Why));

TEST(DediverOdaveScreen, KeepsThirtyBeadsWithTheirCountsAndTheNewestRun)
{
    OverWorld world;
    const char* results[] = {"batter", "batter", "tie", "bowler", "bowler", "bowler"};
    int64_t round = 1;
    for (const char* result : results) {
        world.Open(round);
        world.Draw(round, result);
        // Past the verdict at 80 ms, so each settlement is recorded straight away and not held
        // into the next over.
        world.Advance(100);
        world.Settle(round, "[]");
        ++round;
    }
    EXPECT_EQ(world.Text("road-counts"), "B 2   \u00b7   W 3   \u00b7   = 1");
    // Only the run at the newest end counts: three bowler results after the tie. The two batter
    // results at the start form no streak.
    EXPECT_EQ(world.Text("road-streak"), "W \u00d73");
    EXPECT_TRUE(world.Has("road-streak", "is-bowler"));
    // Overs 7 to 31 add 25 ties to the first 6 results, 31 in all, one more than the road keeps.
    for (; round <= 31; ++round) {
        world.Open(round);
        world.Draw(round, "tie");
        world.Advance(100);
        world.Settle(round, "[]");
    }
    ASSERT_EQ(world.Screen->Road().size(), 30U);
    EXPECT_EQ(world.Screen->Road().front().RoundId, 2) << "the 31st bead drops the oldest";
    EXPECT_EQ(world.Text("road-streak"), "") << "the newest is a tie";
    EXPECT_FALSE(world.Has("road-streak", "is-bowler"));
    EXPECT_EQ(world.Get<Platform::Ui::ScrollView>("history")->ContentContainer()->ChildCount(), 30U);

    // A tapped bead opens its over's proof, and an answer for another over is not shown.
    auto* bead = world.Get<Platform::Ui::ScrollView>("history")->ContentContainer()->ChildAt(29);
    // The beads run from oldest to newest, so index 29 is the last of the 30 and stands for over
    // 31.
    Platform::Testing::Click(*bead);
    ASSERT_NE(world.Screen->Proof(), nullptr);
    // Exactly one request, and for the bead's own over: with the oldest bead dropped, position and
    // over number no longer match.
    EXPECT_EQ(world.Feed->FairnessAsked, std::vector<int64_t>{31});
    EXPECT_EQ(world.Screen->Proof()->TitleRound(), 31);
}

TEST(DediverOdaveScreen, RecordsABeadOnlyWhenTheOversSettlementReachesTheScreen)
{
    OverWorld world;
    world.Open(1);
    world.Draw(1, "batter");
    world.Advance(100);
    // Over 1 reached its verdict but was never settled, so the next open must not record it on its
    // behalf.
    world.Open(2);
    EXPECT_TRUE(world.Screen->Road().empty()) << "no settlement, no bead";
    EXPECT_EQ(world.Text("road-counts"), "") << "an empty road counts nothing";
    world.Draw(2, "batter");
    world.Advance(100);
    // An empty list of bets is still a settlement, so a player who only watches gets a road as
    // well.
    world.Settle(2, "[]");
    ASSERT_EQ(world.Screen->Road().size(), 1U) << "a settlement without bets still records its over";
    EXPECT_EQ(world.Text("road-counts"), "B 1   \u00b7   W 0   \u00b7   = 0");
    EXPECT_EQ(world.Text("road-streak"), "") << "a run of one is no streak";
}

TEST(DediverOdaveScreen, CountsTheTableAndNamesTheLastOtherPlayer)
{
    OverWorld world;
    world.Open(5);
    EXPECT_EQ(world.Text("pulse-count"), "");
    // Raised with the player's name, the stake, the over's bet count so far and the over's id. The
    // count is a running total and not an increment, so the 4 below replaces the 1.
    world.Feed->Peer.Raise(SharedRounds::PeerBet{"Kabir", Money::Parse("250"), 1, 5});
    EXPECT_EQ(world.Text("pulse-count"), "1 bet on this over");
    EXPECT_EQ(world.Text("pulse-last"), "Kabir  \u20b9250.00");
    world.Feed->Peer.Raise(SharedRounds::PeerBet{"", Money::Parse("10"), 4, 5});
    EXPECT_EQ(world.Text("pulse-count"), "4 bets on this over");
    EXPECT_EQ(world.Text("pulse-last"), "Kabir  \u20b9250.00") << "a nameless bet keeps the line";
    // A total of 2 is behind the 4 already shown, so it is not taken; the larger figure stays
    // until the next over.
    world.Feed->Public.Raise(Models::RoundSettledEvent::FromJson(
        Net::JsonValue::Parse(R"({"roundId":5,"betCount":2})"), world.Now()));
    EXPECT_EQ(world.Text("pulse-count"), "4 bets on this over") << "the count only grows within an over";
    // Both lines belong to one over. The count starts again from nothing here, which is the only
    // way it may go down.
    world.Open(6);
    EXPECT_EQ(world.Text("pulse-count"), "");
    EXPECT_EQ(world.Text("pulse-last"), "");
}

TEST(DediverOdaveScreen, RebetsTheLastOverThatHadBets)
{
    OverWorld world;
    world.Open(5);
    world.Tap("batter");
    world.Ack(0, true, 5, "900");
    // The stakes differ on purpose, so the rebet can be seen to keep each bet's own amount.
    world.Screen->Rail()->Set(Money::Parse("50"));
    world.Tap("tie");
    world.Ack(1, true, 5, "850");
    world.Open(6);
    EXPECT_EQ(world.Text("rebet-label"), "REBET  \u20b9150.00");
    EXPECT_TRUE(world.Get<Platform::Ui::Button>("rebet")->EnabledSelf());
    // Over 6 ended without a bet. Replacing the memory with it would lose the offer, so only an
    // over with bets does so.
    world.Open(7);
    EXPECT_EQ(world.Text("rebet-label"), "REBET  \u20b9150.00") << "an over without bets keeps the offer";
    // The second press does not wait for answers to the first, so the feed holds 2 original bets
    // and then 2 for each press.
    world.Press("rebet");
    world.Press("rebet");
    ASSERT_EQ(world.Feed->Bets.size(), 6U) << "two presses send the bets twice";
    EXPECT_EQ(world.Feed->Bets[2].Code, "batter");
    // The rail stands at 50 by now, so the 100 comes from the remembered bet and not from the
    // current stake.
    EXPECT_EQ(world.Feed->Bets[2].Stake, Money::Parse("100"));
    EXPECT_EQ(world.Feed->Bets[3].Code, "tie");
    EXPECT_EQ(world.Feed->Bets[3].Stake, Money::Parse("50"));
    // Repeated bets are placed on the over that is open now, not on over 5 where they were first
    // made.
    EXPECT_EQ(world.Feed->Bets[4].RoundId, 7);
    world.Lock(7);
    // The offer is still there, but a rebet meets the same phase check as a tap, so nothing is
    // added to the feed.
    world.Press("rebet");
    EXPECT_EQ(world.Text("betline-error"), "Bets are closed for this over.");
    EXPECT_EQ(world.Feed->Bets.size(), 6U);
}

TEST(DediverOdaveScreen, ARebetWhoseMiddleBetFailsStillTriesTheRest)
{
    OverWorld world;
    world.Open(5, ",\"maxStake\":\"100000\"");
    for (const auto& [key, stake] :
         {std::pair{"batter", "100"}, std::pair{"tie", "100000"}, std::pair{"bowler", "50"}}) {
        world.Screen->Rail()->Set(Money::Parse(stake));
        world.Tap(key);
        // The newest bet is the last in the feed, hence size - 1. The large balance keeps the
        // money check from being the one that refuses later.
        world.Ack(world.Feed->Bets.size() - 1, true, 5, "500000");
    }
    world.Open(6, ",\"maxStake\":\"100000\"");
    world.Screen->Rail()->Set(Money::Parse("60000"));
    // Puts 60000 on over 6, which leaves room for the 100 and the 50 but not for 100000.
    world.Tap("batter_big");
    world.Ack(world.Feed->Bets.size() - 1, true, 6, "440000");
    world.Press("rebet"); // 100 fits, 100000 passes the over's 150000, 50 fits
    // Three bets from over 5, the 60000, and two of the three repeated: 60000 + 100 fits, another
    // 100000 would make 160100, and the final 50 fits again. Stopping at the first refusal would
    // leave only 5.
    ASSERT_EQ(world.Feed->Bets.size(), 6U);
    EXPECT_EQ(world.Feed->Bets[4].Code, "batter");
    EXPECT_EQ(world.Feed->Bets[5].Code, "bowler");
    EXPECT_EQ(world.Text("betline-error"), "") << "the last bet's passing clears the refusal";
}

// The kit's two guards, as this table wires them: the proof sheet keeps waiting for its own over
// when an earlier tap's answer arrives late, and doubling the stake stops at the largest amount.
TEST(DediverOdaveScreen, DropsAProofForAnotherOverAndSaturatesADoubledStake)
{
    OverWorld world;
    for (int64_t round = 1; round <= 2; ++round) {
        world.Open(round);
        world.Draw(round, "tie");
        world.Advance(100);
        world.Settle(round, "[]");
    }
    world.Screen->OpenRoundProof(1);
    // A copy of the first request's callback, taken before the second request can replace it in
    // the feed. Calling it later plays the late answer.
    const auto firstAnswer = world.Feed->OnFairness;
    world.Screen->OpenRoundProof(2);
    Models::RoundFairness record;
    record.RoundId = 1;
    record.Algo = "hmac-v1";
    record.SeedHash = "ab";
    record.ServerSeed = "cd";
    firstAnswer(record);
    ASSERT_NE(world.Screen->Proof(), nullptr);
    EXPECT_EQ(world.Screen->Proof()->TitleRound(), 2);
    // Counted after the late answer, so the growth checked below can only come from the record of
    // over 2.
    const std::size_t waiting = world.Screen->Proof()->Body()->ChildCount();
    record.RoundId = 2;
    world.Feed->OnFairness(record);
    EXPECT_GT(world.Screen->Proof()->Body()->ChildCount(), waiting) << "its own over's record fills it";

    const auto doubled = [&world](int times) {
        for (int i = 0; i < times; ++i)
            world.Press("stake-double");
        return world.Screen->Rail()->Stake();
    };
    // A hundred doublings ask for 2 to the power of 100 times the stake, far past a 64-bit
    // integer, so the rail has to stop at its ceiling and not wrap round.
    const Money high = doubled(100);
    EXPECT_TRUE(high.IsPositive()) << "no overflow into a negative or zero stake";
    // One more press from the ceiling must change nothing, which shows that the value is a resting
    // point and not a chance result of the hundred.
    EXPECT_EQ(doubled(1), high) << "stays at the largest amount";
}

TEST(DediverOdaveScreen, OpensAndClosesTheSideBetDrawerAndSwitchesTabs)
{
    OverWorld world;
    world.Press("more-bets");
    EXPECT_TRUE(world.Has("drawer", "is-open"));
    EXPECT_TRUE(world.Has("more-bets", "is-open"));
    EXPECT_EQ(world.Text("more-bets-label"), "HIDE SIDE BETS");
    // Choosing one tab shows its group and hides the other; the batter's group is the one shown at
    // the start.
    world.Press("tab-bowler");
    EXPECT_TRUE(world.Has("group-bowler", "is-shown"));
    EXPECT_TRUE(world.Has("tab-bowler", "is-selected"));
    EXPECT_FALSE(world.Has("group-batter", "is-shown"));
    // The same button closes the drawer, and its label goes back to the count of side bets.
    world.Press("more-bets");
    EXPECT_FALSE(world.Has("drawer", "is-open"));
    EXPECT_EQ(world.Text("more-bets-label"), "16 SIDE BETS");
}

TEST(DediverOdaveScreen, ShowsTheLimitsOnlyWhenBothAreKnown)
{
    OverWorld world;
    world.Open(5, ",\"minStake\":\"10\"");
    // With a minimum but no maximum there is no range to show, so the line stays blank.
    EXPECT_EQ(world.Text("stake-limits"), "");
    // This open brings only a maximum. The minimum of 10 is remembered from over 5, so the pair is
    // complete.
    world.Open(6, ",\"maxStake\":\"50000\"");
    EXPECT_EQ(world.Text("stake-limits"), "MIN \u20b910.00  MAX \u20b950000.00")
        << "limits last across overs";
}

struct DescribeRow
{
    const char* Why;
    const char* Code;
    // May be missing altogether or present but empty. The rows try both, and neither may leave the
    // player with a blank line.
    std::optional<std::string> Message;
    const char* Text;
};

class DediverOdaveDescribe : public ::testing::TestWithParam<DescribeRow>
{
};

// The server's own words win for a stake out of range and for a code the table does not know.
// Other known codes keep the table's sentence even if a message came along. Codes are
// case-sensitive, so INVALID_STATE counts as unknown and, with no message, gets the general
// sentence.
TEST_P(DediverOdaveDescribe, TurnsACodeIntoTheTablesWords)
{
    const DescribeRow& row = GetParam();
    EXPECT_EQ(DediverOdaveScreen::Describe(row.Code, row.Message), row.Text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DediverOdaveDescribe,
    ::testing::Values(DescribeRow{"the server's words for a stake out of range", "stake_out_of_range",
                                  "At most 500.00.", "At most 500.00."},
                      DescribeRow{"a stake out of range without words", "stake_out_of_range", "",
                                  "That stake is outside this table's limits."},
                      DescribeRow{"a known code ignores the message", "invalid_state", "ignored",
                                  "The round closed before this reached us."},
                      DescribeRow{"a known demo code", "demo_credits_exhausted", std::nullopt,
                                  "Out of demo credits."},
                      DescribeRow{"codes compare exactly", "INVALID_STATE", std::nullopt,
                                  "Something went wrong. Try again."},
                      DescribeRow{"an unknown code with words", "unknown", "The table is resting.",
                                  "The table is resting."}),
    TestNames::From(&DescribeRow::Why));

// Builds its world by hand, because OverWorld comes with a feed and here the factory returns none.
// The screen must still attach, say why it is idle and survive its ticks.
TEST(DediverOdaveScreen, WithoutATransportSaysSoAndStaysIdle)
{
    Platform::Testing::TestLoop loop;
    Games::Testing::PaintWorld world{Testing::kOverCss, {390, 844}};
    // The layout has to be in the panel before Attach, which is handed this root to work on.
    Platform::Ui::UiDocument::Parse(Testing::kOverXml, "t.xml")->Instantiate(world.panel.Root());
    DediverOdaveScreen screen([] { return std::shared_ptr<IDediverOdaveFeed>(); });
    screen.Attach(&world.panel.Root(), Client::Framework::GameContext::Offline());
    // Four steps of 5 ms, so the ticks run without a feed too and not just the attach.
    for (int64_t t = 5; t <= 20; t += 5) {
        loop.Advance(5);
        world.Update(t);
    }
    EXPECT_FALSE(screen.FeedStarted());
    EXPECT_EQ(world.panel.Root().Q<Platform::Ui::Label>("betline-error")->Text(),
              "Not signed in. Sign in to join the table.");
    EXPECT_EQ(world.panel.Root().Q<Platform::Ui::Label>("phase-label")->Text(), "NEXT OVER");
}

} // namespace
} // namespace Casino::Games::DediverOdave
