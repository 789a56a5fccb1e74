/*
 * Drives the Dragon Tiger screen through TableWorld, whose calls stand in for the player's taps
 * and for the messages of the feed, and reads back labels, classes and the bets sent. A bet passes
 * local checks, shows as pending and is then accepted or refused, while its round goes from open
 * through locked and drawn to settled. The round number ties the two together: a message about an
 * earlier round may move the balance but must leave the current round alone. The card reveal takes
 * time, which passes through Advance, so checks made before that call see what is being held back.
 */
#include "Games/DragonTiger/DragonTigerScreen.h"

#include "GameArt/Table/PlayingCardElement.h"
#include "GameKit/RoundCards/RoundProofSheet.h"
#include "GameKit/RoundCards/StakeRail.h"
#include "ScreenTestKit.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace Casino::Games::DragonTiger {
namespace {

using Models::Money;
using Models::RoundPhase;
using Testing::TableWorld;

TEST(DragonTigerScreen, StartsItsFeedOnceTheTimingsResolve)
{
    TableWorld world;
    // The world has been built and nothing more, so the feed starts without any action by the
    // player.
    EXPECT_TRUE(world.Screen->FeedStarted());
    EXPECT_EQ(world.Feed->Subscribes, 1);
    EXPECT_EQ(world.Text("chance-dragon"), "46.27%");
    EXPECT_EQ(world.Text("betline-total"), "No bets on this round");
    EXPECT_EQ(world.Text("balance-amount"), "\u2014") << "an unknown balance is not shown as zero";
    // Detaching must end the one subscription made above, or the feed would go on calling a screen
    // that is no longer shown.
    world.Screen->Detach();
    EXPECT_EQ(world.Feed->Unsubscribes, 1);
}

// The local checks of a tap, in order; each row says what the tap shows and whether it is sent.
struct TapRow
{
    // Names the test case, so it has to differ from row to row.
    const char* Why;
    std::function<void(TableWorld&)> Setup;
    // The exact text of the error line; empty means that the tap raised no complaint.
    const char* Error;
    // Bets that reached the feed after one tap: 0 when a local check stopped it.
    std::size_t Sent;
};

class DragonTigerTap : public ::testing::TestWithParam<TapRow>
{
};

TEST_P(DragonTigerTap, ChecksLocallyBeforeSending)
{
    const TapRow& row = GetParam();
    TableWorld world;
    row.Setup(world);
    world.Tap("dragon");
    EXPECT_EQ(world.Text("betline-error"), row.Error);
    EXPECT_EQ(world.Feed->Bets.size(), row.Sent);
}

// Rows that do not set the rail rely on its starting stake of 100, which is why a maximum of 50 or
// a balance of 99 is enough to stop the tap. Each refused row breaks one rule and meets the
// others, so the message shows which check answered.
INSTANTIATE_TEST_SUITE_P(Table, DragonTigerTap,
                         ::testing::Values(TapRow{"bets closed before any round opened",
                                                  [](TableWorld& w) { w.SetBalance("1000"); },
                                                  "Bets are closed for this round.", 0},
                                           TapRow{"below the server's minimum",
                                                  [](TableWorld& w) {
                                                      // The extra text is spliced into the event's JSON,
                                                      // so it has to begin with a comma.
                                                      w.Open(5, ",\"minStake\":\"20\"");
                                                      w.SetBalance("1000");
                                                      w.Screen->Rail()->Set(Money::Parse("10"));
                                                  },
                                                  "The smallest bet on this table is \u20b920.00.", 0},
                                           TapRow{"a later minimum of 0 leaves the earlier one in force",
                                                  [](TableWorld& w) {
                                                      w.Open(5, ",\"minStake\":\"20\"");
                                                      // A minimum of 0 counts as none given: the 20 from
                                                      // round 5 still applies, and a stake of 10 is
                                                      // refused in round 6.
                                                      w.Open(6, ",\"minStake\":\"0\"");
                                                      w.SetBalance("1000");
                                                      w.Screen->Rail()->Set(Money::Parse("10"));
                                                  },
                                                  "The smallest bet on this table is \u20b920.00.", 0},
                                           TapRow{"above the server's maximum",
                                                  [](TableWorld& w) {
                                                      w.Open(5, ",\"maxStake\":\"50\"");
                                                      w.SetBalance("1000");
                                                  },
                                                  "This table takes at most \u20b950.00 a bet.", 0},
                                           TapRow{"above the balance",
                                                  [](TableWorld& w) {
                                                      w.Open(5);
                                                      w.SetBalance("99");
                                                  },
                                                  "Not enough balance for this bet.", 0},
                                           TapRow{"an unknown balance leaves the judgement to the server",
                                                  [](TableWorld& w) { w.Open(5); }, "", 1},
                                           TapRow{"an accepted tap",
                                                  [](TableWorld& w) {
                                                      w.Open(5);
                                                      w.SetBalance("1000");
                                                  },
                                                  "", 1}),
                         TestNames::From(&TapRow::Why));

TEST(DragonTigerScreen, TheRoundTotalCapsWhatOnePlayerStakesOnARound)
{
    TableWorld world;
    world.Open(5);
    world.SetBalance("500000");
    // Setting the rail directly allows a stake that is not a preset, here 50 short of the round's
    // limit.
    world.Screen->Rail()->Set(Money::Parse("149950"));
    world.Tap("tiger");
    world.Ack(0, true, 5);
    world.Screen->Rail()->Set(Money::Parse("100"));
    // 149950 + 100 = 150050 is over the limit, so this tap stays on the screen and is not sent.
    world.Tap("dragon");
    EXPECT_EQ(world.Text("betline-error"), "One round takes at most \u20b9150000.00 across all bets.");
    // 149950 + 50 = 150000 is exactly the limit, which is still allowed, so the feed has two bets
    // in all.
    world.Screen->Rail()->Set(Money::Parse("50"));
    world.Tap("dragon");
    EXPECT_EQ(world.Feed->Bets.size(), 2U) << "50 still fits under 150000";
}

TEST(DragonTigerScreen, AcceptedBetsAddUpAndARefusalFallsBackToTheAcceptedTotal)
{
    TableWorld world;
    world.Open(5);
    world.SetBalance("1000");
    world.Tap("dragon");
    EXPECT_TRUE(world.Cell("dragon")->HasClass("is-pending"));
    // The stake is shown on the cell as soon as the tap is sent, before the table has answered.
    EXPECT_EQ(world.Text("stakeon-dragon"), "\u20b9100.00");
    world.Ack(0, true, 5, "900");
    world.Tap("dragon");
    // The second 100 is taken back and the first stays. The 0 passed with the refusal must not
    // reach the shown balance, which is checked as 900.00 below.
    world.Ack(1, false, 5, "0", "insufficient_funds");
    EXPECT_TRUE(world.Cell("dragon")->HasClass("is-staked"));
    EXPECT_FALSE(world.Cell("dragon")->HasClass("is-pending"));
    EXPECT_EQ(world.Text("stakeon-dragon"), "\u20b9100.00");
    EXPECT_EQ(world.Text("betline-error"), "Not enough balance for this bet.");
    EXPECT_EQ(world.Text("betline-total"), "On the table  \u20b9100.00");
    EXPECT_EQ(world.Text("balance-amount"), "900.00");
    // A refusal does not block the cell: the next bet goes out, and its 100 is added to the
    // accepted 100.
    world.Tap("dragon");
    world.Ack(2, true, 5, "800");
    EXPECT_EQ(world.Text("stakeon-dragon"), "\u20b9200.00");
    // The wire form carries four decimals, where the labels show two.
    EXPECT_EQ(world.Screen->RoundTotal().ToWire(), "200.0000");
}

TEST(DragonTigerScreen, AnAnswerForAnEarlierRoundMovesOnlyTheBalance)
{
    TableWorld world;
    world.Open(5);
    world.SetBalance("1000");
    world.Tap("dragon");
    // Round 6 opens while the bet on round 5 is still unanswered, so the pending stake must leave
    // the cell with its round.
    world.Open(6);
    // The bet was accepted, so the money has really moved and 900 is shown, but the stake belongs
    // to round 5 and must not count towards the total of round 6.
    world.Ack(0, true, 5, "900");
    EXPECT_EQ(world.Screen->RoundTotal(), Money::Zero);
    EXPECT_EQ(world.Screen->StakedOn("dragon"), Money::Zero);
    EXPECT_FALSE(world.Cell("dragon")->HasClass("is-staked"));
    EXPECT_EQ(world.Text("stakeon-dragon"), "");
    EXPECT_EQ(world.Text("balance-amount"), "900.00");
}

TEST(DragonTigerScreen, ASettlementOfAnEarlierRoundMovesOnlyTheBalance)
{
    TableWorld world;
    world.Open(6);
    world.SetBalance("1000");
    // The last argument is raw JSON, hence the quotes inside the string. Showing this result would
    // put a banner for round 5 over the open betting of round 6, so only its balance is used.
    world.Settle(
        5, R"([{"betId":1,"stake":"100","selection":"dragon","multiplier":"2","payout":"200","won":true}])",
        "\"1200\"");
    EXPECT_EQ(world.Screen->Phase(), RoundPhase::Open);
    EXPECT_FALSE(world.Get<Platform::Ui::Element>("result")->HasClass("is-shown"));
    EXPECT_EQ(world.Text("balance-amount"), "1200.00");
}

TEST(DragonTigerScreen, RoundNumbersOnlyMoveForward)
{
    TableWorld world;
    world.Open(8);
    // An opening with a lower number arrives late and is ignored; going back to it would reopen a
    // round that is already past.
    world.Open(7);
    EXPECT_EQ(world.Screen->RoundId(), 8);
    // Round 0 stands for an event without a number and applies to the current round, which keeps
    // its number 8.
    world.Lock(0);
    EXPECT_EQ(world.Screen->Phase(), RoundPhase::Locked) << "a locked event without a number is applied";
    EXPECT_EQ(world.Screen->RoundId(), 8);
    EXPECT_EQ(world.Text("phase-label"), "DEALING");
    EXPECT_FALSE(world.Cell("dragon")->EnabledSelf());
    // A numbered event is held to its number, so a draw for round 7 cannot put cards on round 8.
    world.Draw(7);
    EXPECT_EQ(world.Screen->Phase(), RoundPhase::Locked) << "an older draw is dropped";
}

TEST(DragonTigerScreen, AResyncIntoALaterRoundClearsTheOldRoundsStakes)
{
    TableWorld world;
    world.Open(5);
    world.SetBalance("1000");
    world.Tap("dragon");
    world.Ack(0, true, 5);
    EXPECT_TRUE(world.Cell("dragon")->HasClass("is-staked"));
    // The screen was away while rounds 6 to 8 went by and learns of round 9 from the
    // subscription's answer alone, so this has to clear the table just as an opening would.
    world.Feed->Resync.Raise(Models::SubscribeAck::FromJson(
        Net::JsonValue::Parse(
            R"({"ok":true,"gameSlug":"dragon_tiger","round":{"roundId":9,"phase":"open","locksInMs":4000}})"),
        world.Now()));
    EXPECT_EQ(world.Screen->RoundId(), 9);
    EXPECT_FALSE(world.Cell("dragon")->HasClass("is-staked"));
    EXPECT_EQ(world.Screen->RoundTotal(), Money::Zero);
    EXPECT_EQ(world.Text("betline-total"), "No bets on this round");

    // A resync into the same round keeps what the player has on it.
    world.Tap("tiger");
    // The first argument counts all bets sent since the world was made, so the tiger bet is number
    // 1 although it is the first of round 9.
    world.Ack(1, true, 9);
    world.Feed->Resync.Raise(Models::SubscribeAck::FromJson(
        Net::JsonValue::Parse(
            R"({"ok":true,"gameSlug":"dragon_tiger","round":{"roundId":9,"phase":"open"}})"),
        world.Now()));
    // Clearing on every resync would hide a bet that still stands; the unchanged round number is
    // what keeps it.
    EXPECT_TRUE(world.Cell("tiger")->HasClass("is-staked"));
}

// A player who joins after the draw gets the finished picture. No time is advanced here, so the
// cards must be face up and the seats marked by the resync itself, without a reveal.
TEST(DragonTigerScreen, ASnapshotOfADrawnRoundShowsBothCardsAtOnce)
{
    TableWorld world;
    world.Feed->Resync.Raise(
        Models::SubscribeAck::FromJson(Net::JsonValue::Parse(R"({"ok":true,"gameSlug":"dragon_tiger",
        "round":{"roundId":4,"phase":"drawn","outcome":{"dragon":{"rank":2,"suit":"c"},"tiger":{"rank":11,"suit":"d"},
        "result":"tiger"}}})"),
                                       world.Now()));
    EXPECT_EQ(world.Text("phase-label"), "RESULT");
    EXPECT_EQ(world.Text("phase-clock"), "");
    EXPECT_TRUE(world.Get<Platform::Ui::Element>("seat-tiger")->HasClass("is-won"));
    EXPECT_TRUE(world.Get<Platform::Ui::Element>("seat-dragon")->HasClass("is-beaten"));
    // The query returns the dragon's card first and the tiger's second, so index 1 is the 11 of
    // diamonds.
    const auto cards = world.Get<Platform::Ui::Element>("felt")->Query<Table::PlayingCardElement>();
    ASSERT_EQ(cards.size(), 2U);
    EXPECT_FALSE(cards[0]->FaceDown());
    EXPECT_EQ(cards[1]->Current().Rank, 11);
    EXPECT_EQ(world.Text("seat-tiger-note"), "BIG  \u00b7  ODD  \u00b7  DIAMOND");
}

// A result shown while the cards turn would give away the outcome. Both the settlement and the
// separate balance event are therefore kept until the reveal is over, and the shown balance stays
// at 900.00 until then.
TEST(DragonTigerScreen, ASettlementDuringTheRevealWaitsForItsEnd)
{
    TableWorld world;
    world.Open(5);
    world.SetBalance("1000");
    world.Tap("dragon");
    world.Ack(0, true, 5);
    world.Lock(5);
    world.Draw(5, "dragon");
    EXPECT_TRUE(world.Screen->RevealRunning());
    world.Settle(
        5, R"([{"betId":100,"stake":"100","selection":"dragon","multiplier":"2","payout":"200","won":true}])",
        "\"1100\"");
    world.Feed->Balance.Raise(
        Models::BalanceChangedEvent::FromJson(Net::JsonValue::Parse(R"({"balance":"1100"})")));
    EXPECT_FALSE(world.Get<Platform::Ui::Element>("result")->HasClass("is-shown"));
    EXPECT_EQ(world.Text("balance-amount"), "900.00") << "the money waits for the verdict too";
    // Well past the end of the reveal, so everything that was held comes out in this one step:
    // balance, banner, winning cell, bead and next phase.
    world.Advance(200);
    EXPECT_EQ(world.Text("balance-amount"), "1100.00");
    EXPECT_FALSE(world.Screen->RevealRunning());
    EXPECT_TRUE(world.Get<Platform::Ui::Element>("result")->HasClass("is-shown"));
    EXPECT_EQ(world.Text("result-label"), "WON");
    // The banner shows the whole payout of 200, not the gain of 100 over the stake.
    EXPECT_EQ(world.Text("result-amount"), "+\u20b9200.00");
    EXPECT_TRUE(world.Cell("dragon")->HasClass("is-won"));
    EXPECT_EQ(world.Text("road-counts"), "D 1   \u00b7   T 0   \u00b7   = 0");
    EXPECT_EQ(world.Text("phase-label"), "NEXT ROUND");
}

TEST(DragonTigerScreen, AResyncMidRevealLaysTheCardsAndShowsTheSettlementItHeld)
{
    TableWorld world;
    world.Open(5);
    world.SetBalance("1000");
    world.Tap("dragon");
    world.Ack(0, true, 5);
    world.Lock(5);
    world.Draw(5, "dragon");
    world.Settle(
        5, R"([{"betId":100,"stake":"100","selection":"dragon","multiplier":"2","payout":"200","won":true}])",
        "\"1100\"");
    ASSERT_FALSE(world.Get<Platform::Ui::Element>("result")->HasClass("is-shown"))
        << "held while the cards turn";
    // The link drops and comes back inside the same round's reveal.
    world.Resync(R"({"roundId":5,"phase":"drawn","outcome":{"dragon":{"rank":12,"suit":"h"},)"
                 R"("tiger":{"rank":3,"suit":"s"},"result":"dragon"}})");
    EXPECT_TRUE(world.Get<Platform::Ui::Element>("seat-dragon")->HasClass("is-won"));
    EXPECT_TRUE(world.Get<Platform::Ui::Element>("result")->HasClass("is-shown"))
        << "the held settlement is shown, not lost";
    EXPECT_EQ(world.Text("result-label"), "WON");
    EXPECT_EQ(world.Text("result-amount"), "+\u20b9200.00");
}

// With no draw there is no reveal to wait for, so the verdict is immediate. There is also no
// outcome to make a bead from, which leaves the road's counts empty.
TEST(DragonTigerScreen, ASettlementBeforeAnyDrawIsShownAtOnceWithoutABead)
{
    TableWorld world;
    world.Open(5);
    world.Settle(
        5, R"([{"betId":1,"stake":"100","selection":"tie","multiplier":"0","payout":"0","won":false}])");
    EXPECT_EQ(world.Text("result-label"), "LOST");
    // A loss shows what was staked, with the true minus sign U+2212 and not a hyphen.
    EXPECT_EQ(world.Text("result-amount"), "\u2212\u20b9100.00");
    EXPECT_TRUE(world.Cell("tie")->HasClass("is-lost"));
    EXPECT_EQ(world.Text("road-counts"), "");
}

// One settlement and what it must show. The bets leave out the won flag, and two rows leave out
// the multiplier as well, so the verdict has to come from stakes and payouts.
struct VerdictRow
{
    const char* Why;
    const char* Bets;
    const char* Word;
    const char* Amount;
    const char* DragonClass;
    const char* TigerClass;
};

class DragonTigerVerdict : public ::testing::TestWithParam<VerdictRow>
{
};

TEST_P(DragonTigerVerdict, ComesFromTheSettledAmounts)
{
    const VerdictRow& row = GetParam();
    TableWorld world;
    world.Open(5);
    // The round is settled without a draw, so the verdict appears without advancing time.
    world.Settle(5, row.Bets);
    EXPECT_EQ(world.Text("result-label"), row.Word);
    EXPECT_EQ(world.Text("result-amount"), row.Amount);
    EXPECT_TRUE(world.Cell("dragon")->HasClass(row.DragonClass));
    EXPECT_TRUE(world.Cell("tiger")->HasClass(row.TigerClass));
}

// The banner weighs the sums and each cell its own bet. In the first row 50 + 900 = 950 is above
// the 200 staked, so the round is won although the dragon cell got only half back. In the second,
// 50 of 200 is above nothing but below the stakes. In the third nothing returns, and the amount is
// the lost 30 + 70 = 100.
INSTANTIATE_TEST_SUITE_P(
    Table, DragonTigerVerdict,
    ::testing::Values(
        VerdictRow{"payouts above the stakes win, half back marks its cell",
                   R"([{"betId":1,"stake":"100","selection":"dragon","multiplier":"0.5","payout":"50"},
                       {"betId":2,"stake":"100","selection":"tiger","multiplier":"9","payout":"900"}])",
                   "WON", "+\u20b9950.00", "is-half", "is-won"},
        VerdictRow{"only half back", R"([{"betId":1,"stake":"100","selection":"dragon","payout":"50"},
                       {"betId":2,"stake":"100","selection":"tiger","payout":"0"}])",
                   "HALF BACK", "+\u20b950.00", "is-half", "is-lost"},
        VerdictRow{"nothing back", R"([{"betId":1,"stake":"30","selection":"dragon","payout":"0"},
                       {"betId":2,"stake":"70","selection":"tiger","payout":"0"}])",
                   "LOST", "\u2212\u20b9100.00", "is-lost", "is-lost"}),
    TestNames::From(&VerdictRow::Why));

TEST(DragonTigerScreen, ATappedBeadOpensItsRoundsProofAndALateAnswerForAnotherRoundIsDropped)
{
    TableWorld world;
    // Round 0 is no round, so no request goes out.
    world.Screen->OpenRoundProof(0);
    EXPECT_TRUE(world.Feed->FairnessAsked.empty());
    world.Screen->OpenRoundProof(12);
    // Keeps a copy of the callback for round 12, because opening round 13 puts a new one in its
    // place. Calling the copy later plays the part of a slow answer.
    auto answerFor12 = world.Feed->OnFairness;
    world.Screen->OpenRoundProof(13);
    EXPECT_EQ(world.Feed->FairnessAsked, (std::vector<int64_t>{12, 13}));
    Models::RoundFairness record;
    record.Algo = "hmac-v1";
    // The sheet is already titled for round 13, so filling it with this record would show one
    // round's proof under another's number.
    answerFor12(record);
    EXPECT_EQ(world.Screen->Proof()->Title(), "ROUND 13");
    EXPECT_EQ(world.Screen->Proof()->Body()->ChildCount(), 1U) << "still waiting for round 13";
    // An answer without a record must be taken as well; it leaves a single line in the body.
    world.Feed->OnFairness(std::nullopt);
    EXPECT_EQ(world.Screen->Proof()->Body()->ChildCount(), 1U);
    EXPECT_EQ(world.Screen->Proof()->Root()->Parent(), world.Get<Platform::Ui::Element>("toasts"));
}

// The code is matched exactly, capitals included. A closed round has fixed words that override the
// server's, while a stake out of range prefers the server's message and falls back to its own. An
// unknown code passes the server's message on, and an empty message gives the general text.
TEST(DragonTigerScreen, DescribesRefusalsByTheirExactCode)
{
    EXPECT_EQ(DragonTigerScreen::Describe("round_closed", "x"),
              "Betting closed before this reached the table.");
    EXPECT_EQ(DragonTigerScreen::Describe("stake_out_of_range", "Max 50."), "Max 50.");
    EXPECT_EQ(DragonTigerScreen::Describe("stake_out_of_range", std::nullopt),
              "That stake is outside this table's limits.");
    EXPECT_EQ(DragonTigerScreen::Describe("Round_Closed", "Server says no."), "Server says no.");
    EXPECT_EQ(DragonTigerScreen::Describe("unknown", ""), "Something went wrong. Try again.");
}

// With the kit's fast time of 10 ms the error stands for 12 × 10 = 120 ms. The checks fall at 100
// ms, when it must still be there, and at 140 ms, when it must be gone.
TEST(DragonTigerScreen, TheErrorLineClearsAfterTwelveFastTimes)
{
    TableWorld world;
    world.Tap("dragon");
    EXPECT_EQ(world.Text("betline-error"), "Bets are closed for this round.");
    world.Advance(100);
    EXPECT_EQ(world.Text("betline-error"), "Bets are closed for this round.");
    world.Advance(40);
    EXPECT_EQ(world.Text("betline-error"), "");
}

} // namespace
} // namespace Casino::Games::DragonTiger
