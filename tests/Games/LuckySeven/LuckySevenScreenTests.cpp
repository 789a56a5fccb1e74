/*
 * Plays the server's part and the player's against a fresh LsWorld in each test that needs a
 * screen, then reads labels, style classes and the screen's getters. The usual path is Open,
 * SetBalance, Tap, Ack, Lock, Draw, Advance and Settle, and many tests leave out or reorder a step
 * to see what the screen does then. Time moves through the world's manual clock, so results that
 * wait for the card appear after an Advance. The round id ties it together: events of an earlier
 * round may move the balance but must leave the current round's stakes and phase alone. Tests with
 * many similar cases are tables of rows, and the last ones call static helpers with no world at
 * all.
 */
#include "Games/LuckySeven/LuckySevenScreen.h"

#include "GameArt/Table/PlayingCardElement.h"
#include "GameKit/RoundCards/StakeRail.h"
#include "LuckySevenTestKit.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace Casino::Games::LuckySeven {
namespace {

using Models::Money;
using Models::RoundPhase;
using Testing::LsWorld;

// A snapshot of round 7, used to move a table that stands on round 5 into a later round without an
// open event.
constexpr const char* kOpenView = R"({"roundId":7,"gameSlug":"lucky_seven","phase":"open","locksInMs":4000})";

TEST(LuckySevenScreen, StartsItsFeedWithTheBalanceUnknown)
{
    LsWorld world;
    EXPECT_TRUE(world.Screen->FeedStarted());
    EXPECT_EQ(world.Feed->Subscribes, 1);
    EXPECT_EQ(world.Text("balance-amount"), "\u2014") << "an unknown balance is not shown as zero";
    EXPECT_EQ(world.Text("card-caption"), "THE CARD THIS TABLE TURNS ON");
    EXPECT_EQ(world.Text("count-seven"), "\u2014");
    EXPECT_EQ(world.Text("drought"), "Collecting rounds as they settle.");
    // The feed subscription must end with the screen's detach, once for the one subscribe counted
    // above.
    world.Screen->Detach();
    EXPECT_EQ(world.Feed->Unsubscribes, 1);
}

// The shown phase after a run of events; each row names the label, its class and the board.
struct PhaseRow
{
    const char* Why;
    std::function<void(LsWorld&)> Events;
    RoundPhase Phase;
    const char* Label;
    const char* LabelClass;
    // Kept apart from Phase because the two can differ: after the lock deadline the phase is still
    // Open while the board is already locked.
    bool Locked;
    int64_t Round;
};

class LuckySevenPhases : public ::testing::TestWithParam<PhaseRow>
{
};

TEST_P(LuckySevenPhases, FollowTheServersEvents)
{
    const PhaseRow& row = GetParam();
    LsWorld world;
    row.Events(world);
    // The getter, the label and its class are checked together, so a phase that changes without
    // its display, or the other way round, fails.
    EXPECT_EQ(world.Screen->Phase(), row.Phase);
    EXPECT_EQ(world.Text("phase-label"), row.Label);
    EXPECT_TRUE(world.Has("phase-label", row.LabelClass));
    EXPECT_EQ(world.Has("board", "is-locked"), row.Locked);
    EXPECT_EQ(world.Screen->RoundId(), row.Round);
    // The class on the board is only its look; this checks that the cell really stops taking taps.
    EXPECT_EQ(world.Cell("below")->EnabledSelf(), !row.Locked);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LuckySevenPhases,
    ::testing::Values(PhaseRow{"an open round takes bets", [](LsWorld& w) { w.Open(5); }, RoundPhase::Open,
                               "BETS OPEN", "ls__phase-label--open", false, 5},
                      PhaseRow{"the lock cuts the deck",
                               [](LsWorld& w) {
                                   w.Open(5);
                                   w.Lock(5);
                               },
                               RoundPhase::Locked, "CUTTING", "ls__phase-label--locked", true, 5},
                      PhaseRow{"a lock without a round id keeps the current one",
                               [](LsWorld& w) {
                                   w.Open(5);
                                   // A round id of 0 stands for a lock that names no round, so it
                                   // applies to round 5 instead of being dropped as another
                                   // round's.
                                   w.Lock(0);
                               },
                               RoundPhase::Locked, "CUTTING", "ls__phase-label--locked", true, 5},
                      PhaseRow{"a drawn round draws",
                               [](LsWorld& w) {
                                   w.Open(5);
                                   w.Lock(5);
                                   w.Draw(5);
                               },
                               RoundPhase::Drawn, "DRAWING", "ls__phase-label--locked", true, 5},
                      PhaseRow{"a settled round waits for the next",
                               [](LsWorld& w) {
                                   w.Open(5);
                                   w.Lock(5);
                                   w.Settle(5, "[]");
                               },
                               RoundPhase::Settled, "NEXT ROUND", "ls__phase-label--settled", true, 5},
                      PhaseRow{"an open of an older round is dropped",
                               [](LsWorld& w) {
                                   w.Open(6);
                                   w.Lock(6);
                                   // Round 5 is behind the current 6. Taking it would reopen the
                                   // board and bring back a round that has passed.
                                   w.Open(5);
                               },
                               RoundPhase::Locked, "CUTTING", "ls__phase-label--locked", true, 6},
                      PhaseRow{"the lock deadline closes the board while the phase stays open",
                               [](LsWorld& w) {
                                   w.Open(5);
                                   // The kit's open round locks after 5000 ms, so 5100 ms is just
                                   // past the deadline with no lock event received. Bets stop on
                                   // the local clock, but the phase waits for the server.
                                   w.Advance(5100);
                               },
                               RoundPhase::Open, "BETS OPEN", "ls__phase-label--open", true, 5},
                      PhaseRow{
                          "a resync into a locked round locks",
                          [](LsWorld& w) { w.Resync(R"({"roundId":9,"phase":"locked","drawsInMs":900})"); },
                          RoundPhase::Locked, "CUTTING", "ls__phase-label--locked", true, 9}),
    TestNames::From(&PhaseRow::Why));

// 2005 ms is shown as 3s, where rounding down or to the nearest would give 2s. After 2995 + 2100 =
// 5095 ms the 5000 ms are over and the clock goes blank instead of showing 0s.
TEST(LuckySevenScreen, TheClockRoundsUpAndEmptiesAtZero)
{
    LsWorld world;
    world.Open(5);
    world.Advance(2995); // 2005 ms left
    EXPECT_EQ(world.Text("phase-clock"), "3s");
    world.Advance(2100);
    EXPECT_EQ(world.Text("phase-clock"), "");
}

// The local checks of a tap, in order; each row says what the tap shows and whether it is sent.
struct TapRow
{
    const char* Why;
    std::function<void(LsWorld&)> Setup;
    const char* Key;
    // An empty text means the tap raised no error.
    const char* Error;
    // Counts the bets sent over the whole row, those of Setup included. Where Setup taps once, a 1
    // here means the tap under test was not sent.
    std::size_t Sent;
    // The rail's stake after the tap, in wire form with four decimals. It shows whether a check
    // changed the stake or only refused it.
    const char* StakeAfter;
};

class LuckySevenTap : public ::testing::TestWithParam<TapRow>
{
};

TEST_P(LuckySevenTap, ChecksLocallyBeforeSending)
{
    const TapRow& row = GetParam();
    LsWorld world;
    row.Setup(world);
    world.Tap(row.Key);
    EXPECT_EQ(world.Text("betline-error"), row.Error);
    EXPECT_EQ(world.Feed->Bets.size(), row.Sent);
    EXPECT_EQ(world.Screen->Rail()->Stake().ToWire(), row.StakeAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LuckySevenTap,
    ::testing::Values(
        TapRow{"bets are closed before any round", [](LsWorld& w) { w.SetBalance("1000"); }, "below",
               "Bets are closed for this round.", 0, "100.0000"},
        TapRow{"a learned ceiling lowers the chip and asks again",
               [](LsWorld& w) {
                   // The first tap is sent and refused with a ceiling of 50, and the rail is then
                   // put back to 100. The second tap finds 100 above 50, lowers the stake to 50
                   // and stops there, so the player confirms the smaller bet with another tap.
                   w.Open(5);
                   w.SetBalance("1000");
                   w.Tap("seven");
                   w.Ack(0, false, 5, "1000", "stake_out_of_range", "That bet takes at most 50.");
                   w.Screen->Rail()->Set(Money::Parse("100"));
               },
               "seven", "That bet takes at most \u20b950.00. Chip lowered \u2014 tap again.", 1, "50.0000"},
        TapRow{"the round total is capped across all bets",
               [](LsWorld& w) {
                   // 149950 is accepted first, so another 100 would make 150050, over the cap of
                   // 150000. The balance of 850050 is ample, which leaves the cap as the reason.
                   // Unlike a cell's ceiling, this check does not lower the stake.
                   w.Open(5);
                   w.SetBalance("1000000");
                   w.Screen->Rail()->Set(Money::Parse("149950"));
                   w.Tap("red");
                   w.Ack(0, true, 5, "850050");
                   w.Screen->Rail()->Set(Money::Parse("100"));
               },
               "below", "One round takes at most \u20b9150000.00 across all bets.", 1, "100.0000"},
        TapRow{"more than the balance is refused",
               [](LsWorld& w) {
                   // The rail still holds its starting 100, twice the balance, so nothing is sent.
                   w.Open(5);
                   w.SetBalance("50");
               },
               "below", "Not enough balance for this bet.", 0, "100.0000"},
        TapRow{"an unknown balance leaves the judgement to the server", [](LsWorld& w) { w.Open(5); },
               "below", "", 1, "100.0000"},
        TapRow{"a round minimum raises the stake into the window",
               [](LsWorld& w) {
                   // The starting 100 is below the round's minimum of 250. The stake is raised and
                   // the bet goes out with the same tap, unlike the lowering to a ceiling, which
                   // asks for a second one.
                   w.Open(5, ",\"minStake\":\"250\"");
                   w.SetBalance("1000");
               },
               "below", "", 1, "250.0000"}),
    TestNames::From(&TapRow::Why));

// What a refusal teaches about one cell's ceiling.
struct CeilingRow
{
    const char* Why;
    const char* Code;
    const char* Message;
    // Null stands for a refusal without structured detail, which leaves the message text as the
    // source.
    const char* Details;
    const char* Ceiling; // MaxStakeOn("seven") afterwards
    // The text of the cap label on the cell, empty while no ceiling is known.
    const char* Cap;
};

class LuckySevenCeiling : public ::testing::TestWithParam<CeilingRow>
{
};

TEST_P(LuckySevenCeiling, IsLearnedFromTheRefusal)
{
    const CeilingRow& row = GetParam();
    LsWorld world;
    // The minimum of 20 is what makes the row with "At most 5." teach nothing: a ceiling of 5
    // would leave no stake to play. No server maximum is given, so "0.0000" below means that no
    // limit is known.
    world.Open(5, ",\"minStake\":\"20\"");
    world.SetBalance("100000");
    world.Tap("seven");
    world.Ack(0, false, 5, "100000", row.Code, row.Message, row.Details);
    EXPECT_EQ(world.Screen->MaxStakeOn("seven").ToWire(), row.Ceiling);
    // The kit's layout has no such label, so the screen must add it to the cell, and it has to
    // exist even when its text is empty. The assert comes first because the next check reads
    // through the pointer.
    const auto* cap = world.Cell("seven")->Q<Platform::Ui::Label>({}, "ls__cell-cap");
    ASSERT_NE(cap, nullptr);
    EXPECT_EQ(cap->Text(), row.Cap);
    EXPECT_FALSE(world.Has("bet-seven", "is-pending")) << "the pending mark always goes";
}

// The first row carries two figures, 9 in the text and 5000 in the detail, to show which one wins.
// In "Between 20 and 75." the first figure is the minimum, hence the rule that the last one
// counts. The final row has a readable 50 but another code, and only stake_out_of_range may set a
// ceiling.
INSTANTIATE_TEST_SUITE_P(
    Table, LuckySevenCeiling,
    ::testing::Values(CeilingRow{"the structured detail is read first", "stake_out_of_range", "At most 9.",
                                 R"({"maxStake":"5000.0000"})", "5000.0000", "MAX \u20b95000.00"},
                      CeilingRow{"a grouped figure is read whole", "stake_out_of_range",
                                 "That bet takes at most 5,000.00.", nullptr, "5000.0000",
                                 "MAX \u20b95000.00"},
                      CeilingRow{"the last figure of the text counts", "stake_out_of_range",
                                 "Between 20 and 75.", nullptr, "75.0000", "MAX \u20b975.00"},
                      CeilingRow{"a ceiling below the minimum is no ceiling", "stake_out_of_range",
                                 "At most 5.", nullptr, "0.0000", ""},
                      CeilingRow{"a text without a figure teaches nothing", "stake_out_of_range", "Too much.",
                                 nullptr, "0.0000", ""},
                      CeilingRow{"another refusal teaches nothing", "insufficient_funds", "At most 50.",
                                 nullptr, "0.0000", ""}),
    TestNames::From(&CeilingRow::Why));

// MaxStakeOn gives the lower of the learned ceiling and the server's maximum, so a learned 300
// under a maximum of 200 reads 200.
TEST(LuckySevenScreen, NewLimitsDropTheLearnedCeilings)
{
    LsWorld world;
    world.Open(5, ",\"maxStake\":\"200\"");
    world.SetBalance("100000");
    world.Tap("seven");
    world.Ack(0, false, 5, "100000", "stake_out_of_range", "At most 300.");
    EXPECT_EQ(world.Screen->MaxStakeOn("seven").ToWire(), "200.0000") << "the server maximum is lower";
    EXPECT_EQ(world.Screen->SafestStakeNow().ToWire(), "200.0000");
    world.Open(6, ",\"maxStake\":\"200\"");
    EXPECT_EQ(world.Screen->MaxStakeOn("seven").ToWire(), "200.0000") << "the same limits keep it";
    // With the maximum raised to 1000, a ceiling of 300 that was still held would show as 300.
    // Reading 1000 therefore proves that it was dropped, and the cell's cap text must go with it.
    world.Open(7, ",\"maxStake\":\"1000\"");
    EXPECT_EQ(world.Screen->MaxStakeOn("seven").ToWire(), "1000.0000") << "new limits drop it";
    EXPECT_EQ(world.Cell("seven")->Q<Platform::Ui::Label>({}, "ls__cell-cap")->Text(), "");
}

// Before any round the minimum is 10. A later limit may raise it to 25 or lower it to 5, so it
// isn't a running maximum, and a 0 counts as not given and leaves the 25 in place.
TEST(LuckySevenScreen, LimitsOnlyMoveOnPositiveValues)
{
    LsWorld world;
    EXPECT_EQ(world.Screen->MinStakeNow().ToWire(), "10.0000");
    world.Open(5, ",\"minStake\":\"25\"");
    EXPECT_EQ(world.Screen->MinStakeNow().ToWire(), "25.0000");
    world.Open(6, ",\"minStake\":\"0\"");
    EXPECT_EQ(world.Screen->MinStakeNow().ToWire(), "25.0000");
    world.Open(7, ",\"minStake\":\"5\"");
    EXPECT_EQ(world.Screen->MinStakeNow().ToWire(), "5.0000");
}

// The zone can be bet on from two places, the board cell and the half of the table, and both must
// show the same state: pending from the tap until the answer, then staked with the amount.
TEST(LuckySevenScreen, AnAcceptedBetMarksItsCellAndItsHalfMirror)
{
    LsWorld world;
    world.Open(5);
    world.SetBalance("1000");
    world.Tap("below");
    EXPECT_TRUE(world.Has("half-below", "is-pending"));
    world.Ack(0, true, 5, "900");
    EXPECT_TRUE(world.Has("bet-below", "is-staked"));
    EXPECT_TRUE(world.Has("half-below", "is-staked"));
    EXPECT_EQ(world.Text("stakeon-below"), "\u20b9100.00");
    EXPECT_EQ(world.Text("half-stake-below"), "\u20b9100.00");
    EXPECT_EQ(world.Text("betline-total"), "On the table  \u20b9100.00");
    EXPECT_EQ(world.Text("balance-amount"), "900.00");
    Platform::Testing::Click(*world.Get<Platform::Ui::Button>("half-above"));
    // Asserted, not just expected, because the next line reads the second bet by index.
    ASSERT_EQ(world.Feed->Bets.size(), 2U);
    EXPECT_EQ(world.Feed->Bets[1].Code, "above") << "a half-table tap bets on its zone";
}

TEST(LuckySevenScreen, AnAnswerForAnEarlierRoundOnlyMovesTheBalance)
{
    LsWorld world;
    world.Open(5);
    world.SetBalance("1000");
    world.Tap("below");
    // The next round opens while the bet of round 5 is still unanswered. The late answer carries a
    // true balance, but putting its stake on the table would show 100 in round 6 that nobody bet
    // there.
    world.Open(6);
    world.Ack(0, true, 5, "900");
    EXPECT_EQ(world.Text("balance-amount"), "900.00");
    EXPECT_TRUE(world.Screen->RoundTotal().IsZero());
    EXPECT_TRUE(world.Screen->CurrentStakeOn("below").IsZero());
    EXPECT_FALSE(world.Has("bet-below", "is-staked"));
    EXPECT_EQ(world.Text("betline-total"), "No bets on this round");
}

TEST(LuckySevenScreen, ASettlementOfAnEarlierRoundOnlyMovesTheBalance)
{
    LsWorld world;
    world.Open(6);
    world.SetBalance("1000");
    world.Tap("below");
    world.Ack(0, true, 6, "900");
    // The settled bet of round 5 is on "below", the very cell staked in round 6. A screen that
    // matched by cell without comparing the round would mark that stake as won. The last argument
    // is raw JSON, which is why the balance has quotes of its own.
    world.Settle(5, R"([{"betId":9,"stake":"50","selection":"below","payout":"100","multiplier":"2"}])",
                 "\"1100\"");
    EXPECT_EQ(world.Text("balance-amount"), "1100.00");
    EXPECT_EQ(world.Screen->Phase(), RoundPhase::Open);
    EXPECT_FALSE(world.Has("result", "is-shown"));
    EXPECT_TRUE(world.Has("bet-below", "is-staked"));
    EXPECT_FALSE(world.Has("bet-below", "is-won"));
    EXPECT_EQ(world.Screen->RoundTotal().ToWire(), "100.0000");
}

TEST(LuckySevenScreen, AResyncIntoALaterRoundClearsTheRoundsState)
{
    LsWorld world;
    world.Open(5);
    world.SetBalance("1000");
    world.Tap("below");
    world.Ack(0, true, 5, "900");
    // A resync alone is no reason to clear anything: after a reconnect within round 5 the player's
    // 100 must stay visible. Only the later snapshot of round 7 wipes stakes, marks and amounts.
    world.Resync(R"({"roundId":5,"phase":"open","locksInMs":3000})");
    EXPECT_EQ(world.Screen->RoundTotal().ToWire(), "100.0000") << "the same round keeps its stakes";
    world.Resync(kOpenView);
    EXPECT_EQ(world.Screen->RoundId(), 7);
    EXPECT_TRUE(world.Screen->RoundTotal().IsZero());
    EXPECT_FALSE(world.Has("bet-below", "is-staked"));
    EXPECT_EQ(world.Text("stakeon-below"), "");
    EXPECT_EQ(world.Screen->Phase(), RoundPhase::Open);
}

// The screen joins a round that is already over, so it gets rank, zone and phase from one
// snapshot. The clock is not advanced here, so the track mark, the zone word and the half tags
// must be there without a walk.
TEST(LuckySevenScreen, AResyncIntoASettledRoundShowsItsCardAtOnce)
{
    LsWorld world;
    world.Resync(
        R"({"roundId":8,"phase":"settled","endsInMs":2000,"outcome":{"card":{"rank":3,"suit":"c"},"zone":"below"}})");
    EXPECT_EQ(world.Text("zone-word"), "BELOW 7");
    EXPECT_TRUE(world.Has("track-3", "is-landed"));
    EXPECT_EQ(world.Text("half-tag-below"), "WINS");
    EXPECT_EQ(world.Text("half-tag-above"), "LOSES");
    EXPECT_EQ(world.Text("card-fair"), "TAP THE CARD TO VERIFY THIS ROUND");
    // Zones feeds the trend counts, which take in cards that land after a walk.
    EXPECT_TRUE(world.Screen->Zones().empty()) << "a card shown at once is not a landing";
}

// The draw starts a walk of 100 ms, and a settlement that comes in meanwhile is kept back, since a
// banner with WON would give the card away before the light stops.
TEST(LuckySevenScreen, ASettlementDuringTheWalkWaitsForTheLanding)
{
    LsWorld world;
    world.Open(5);
    world.SetBalance("1000");
    world.Tap("seven");
    world.Ack(0, true, 5, "900");
    world.Lock(5);
    world.Draw(5, 7, "h", "seven");
    EXPECT_TRUE(world.Screen->Revealing());
    // The layout's card slot is empty, so this element is one the screen has put there.
    const auto* card = world.Get<Platform::Ui::Element>("card")->Q<Games::Table::PlayingCardElement>();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->FaceDown()) << "the idle seven is not shown face up while the light walks";
    // 20 ms puts the light well inside the 100 ms walk.
    world.Advance(20);
    int lit = 0;
    // The place of the light is left open; what counts is that exactly one of the 13 ranks is lit,
    // so the previous one must go out at each step.
    for (int n = 1; n <= 13; ++n)
        lit += world.Has("track-" + std::to_string(n), "is-lit") ? 1 : 0;
    EXPECT_EQ(lit, 1) << "one light walks the track";
    world.Settle(5, R"([{"betId":100,"stake":"100","selection":"seven","payout":"1100","multiplier":"11"}])");
    EXPECT_FALSE(world.Has("result", "is-shown")) << "held while the walk runs";
    // 20 + 120 = 140 ms is past the 100 ms walk and the 10 ms flip, so the held settlement is
    // shown without another event.
    world.Advance(120);
    EXPECT_FALSE(world.Screen->Revealing());
    EXPECT_TRUE(world.Has("result", "is-shown"));
    EXPECT_EQ(world.Text("result-label"), "WON");
    // The amount is the payout of 1100 as sent, not the gain of 1000 after the stake.
    EXPECT_EQ(world.Text("result-amount"), "+\u20b91100.00");
    EXPECT_TRUE(world.Has("track-7", "is-landed"));
    EXPECT_EQ(world.Text("zone-word"), "LUCKY 7");
    EXPECT_EQ(world.Text("card-caption"), "RED  \u00b7  ODD  \u00b7  HEART");
    EXPECT_EQ(world.Text("half-tag-below"), "LOSES") << "a seven loses both halves";
    EXPECT_EQ(world.Text("half-tag-above"), "LOSES");
    EXPECT_TRUE(world.Has("bet-seven", "is-won"));
    EXPECT_EQ(world.Text("stakeon-seven"), "+\u20b91100.00");
    EXPECT_EQ(world.Text("drought"), "7 landed last round");
    EXPECT_EQ(world.Screen->LastSettledRound(), 5);
}

// The event is raised by hand because the world's Draw always writes a card. The phase moves on,
// but with no walk there is no landing, and a settlement held for one would never show.
TEST(LuckySevenScreen, ADrawWithoutACardStartsNoWalk)
{
    LsWorld world;
    world.Open(5);
    world.Feed->Drawn.Raise(
        Models::RoundDrawnEvent::FromJson(Net::JsonValue::Parse(R"({"roundId":5,"outcome":{}})")));
    EXPECT_EQ(world.Text("phase-label"), "DRAWING");
    EXPECT_FALSE(world.Screen->Revealing());
    world.Settle(5, R"([{"betId":1,"stake":"100","selection":"red","payout":"0","multiplier":"0"}])");
    EXPECT_TRUE(world.Has("result", "is-shown")) << "nothing to wait for";
}

struct BannerRow
{
    const char* Why;
    const char* Bets;
    // The bets array of the settlement. Nothing is tapped before it, so the banner must take its
    // sums from these figures alone.
    const char* Label;
    // What comes back for a win or part back, and the lost stakes with a minus sign for a loss.
    const char* Amount;
    const char* KindClass;
};

class LuckySevenBanner : public ::testing::TestWithParam<BannerRow>
{
};

TEST_P(LuckySevenBanner, NamesThePlayersResult)
{
    const BannerRow& row = GetParam();
    LsWorld world;
    world.Open(5);
    world.Settle(5, row.Bets);
    // An empty Label marks the row that expects no banner; its other texts are not compared.
    EXPECT_EQ(world.Has("result", "is-shown"), row.Label[0] != '\0');
    if (row.Label[0] == '\0') return;
    EXPECT_EQ(world.Text("result-label"), row.Label);
    EXPECT_EQ(world.Text("result-amount"), row.Amount);
    EXPECT_TRUE(world.Has("result", row.KindClass));
}

// The result is judged on the sums over all bets, not bet by bet. In the second row 200 comes back
// for 100 + 150 = 250 staked, so it is part back although one bet won. In the third the stakes 100
// + 50 make the 150 shown as lost.
INSTANTIATE_TEST_SUITE_P(
    Table, LuckySevenBanner,
    ::testing::Values(
        BannerRow{"more back than staked is a win",
                  R"([{"betId":1,"stake":"100","selection":"red","payout":"200","multiplier":"2"}])", "WON",
                  "+\u20b9200.00", "ls__result--won"},
        BannerRow{"something back but not more is part back",
                  R"([{"betId":1,"stake":"100","selection":"red","payout":"200","multiplier":"2"},)"
                  R"({"betId":2,"stake":"150","selection":"seven","payout":"0","multiplier":"0"}])",
                  "PART BACK", "+\u20b9200.00", "ls__result--push"},
        BannerRow{"nothing back is a loss of the stakes",
                  R"([{"betId":1,"stake":"100","selection":"red","payout":"0","multiplier":"0"},)"
                  R"({"betId":2,"stake":"50","selection":"odd","payout":"0","multiplier":"0"}])",
                  "LOST", "\u2212\u20b9150.00", "ls__result--lost"},
        BannerRow{"a settlement with no bets shows no banner", "[]", "", "", ""}),
    TestNames::From(&BannerRow::Why));

// The settlement names no selection, so the screen has to remember from the accepted answer that
// bet 100 was placed on suit_h.
TEST(LuckySevenScreen, ASettledBetWithoutItsSelectionFindsItsCellByBetId)
{
    LsWorld world;
    world.Open(5);
    world.SetBalance("1000");
    world.Tap("suit_h");
    world.Ack(0, true, 5, "900"); // bet id 100
    world.Settle(5, R"([{"betId":100,"stake":"100","payout":"0","multiplier":"0"}])");
    EXPECT_TRUE(world.Has("bet-suit_h", "is-lost"));
    // A lost cell goes on showing its stake, while a won one shows the payout.
    EXPECT_EQ(world.Text("stakeon-suit_h"), "\u20b9100.00");
}

TEST(LuckySevenScreen, TrendsCountTheLastTwentyAndTheHistoryKeepsTwelve)
{
    LsWorld world;
    // The fourth zone is empty on purpose, to see where a card without a zone is counted.
    const char* zones[] = {"below", "above", "seven", ""};
    for (int i = 0; i < 21; ++i) {
        const int64_t round = 10 + i;
        world.Open(round);
        // Ranks run from 1 to 13 and start again, with no regard to the zone: i = 1 draws rank 2
        // as "above". The counts must follow the zone the server sent.
        world.Draw(round, i % 13 + 1, "s", zones[i % 4]);
        // 130 ms outlasts the walk and the flip, so each card has landed and been counted before
        // the next round opens.
        world.Advance(130);
    }
    // The 21st landing pushes out the oldest, round 10, which was a "below". Without that limit
    // count-below would be 6.
    EXPECT_EQ(world.Screen->Zones().size(), 20U);
    // Newest first: rounds 30..11 are zones[(i) % 4] for i = 20..1; five of each.
    EXPECT_EQ(world.Text("count-below"), "5 / 20");
    EXPECT_EQ(world.Text("count-above"), "5 / 20");
    EXPECT_EQ(world.Text("count-seven"), "10 / 20") << "an empty zone counts as a seven";
    auto* history = world.Get<Platform::Ui::Element>("history");
    EXPECT_EQ(history->ChildCount(), 13U) << "the fixed head and twelve pills";
    EXPECT_EQ(history->ChildAt(0)->Name(), "history-head");
    // The placeholder is gone once there are pills; left in, it would also shift the child indexes
    // used here.
    EXPECT_EQ(world.Get<Platform::Ui::Element>("history-empty"), nullptr);
    EXPECT_TRUE(history->ChildAt(1)->HasClass("ls__history-item--below")) << "round 30 landed below";

    // A pill opens the fairness sheet of its own round.
    Platform::Testing::Click(*static_cast<Platform::Ui::Button*>(history->ChildAt(2)));
    const auto* sheet = world.Screen->ScreenRoot()->Q<Platform::Ui::Element>({}, "fairness");
    EXPECT_NE(sheet, nullptr) << "round 29's pill opens its sheet";
}

struct DroughtRow
{
    const char* Why;
    // The zones in the order they land, the reverse of how the history shows them.
    std::vector<const char*> Landed; // oldest first
    const char* Line;
};

class LuckySevenDrought : public ::testing::TestWithParam<DroughtRow>
{
};

TEST_P(LuckySevenDrought, TellsHowLongSinceTheLastSeven)
{
    const DroughtRow& row = GetParam();
    LsWorld world;
    // Ids must rise from round to round, as an open with an older id is dropped.
    int64_t round = 1;
    for (const char* zone : row.Landed) {
        world.Open(round);
        // Rank 5 is drawn even for "seven", so the line can only come from the zone.
        world.Draw(round, 5, "d", zone);
        world.Advance(130);
        ++round;
    }
    EXPECT_EQ(world.Text("drought"), row.Line);
}

// The count is of cards since the last seven: seven, above, below gives 2. Where no seven has
// landed, the line gives the number of cards seen, 3, and claims no more than that.
INSTANTIATE_TEST_SUITE_P(
    Table, LuckySevenDrought,
    ::testing::Values(
        DroughtRow{"two cards since the seven", {"seven", "above", "below"}, "7 not seen for 2 rounds here"},
        DroughtRow{"a seven last", {"below", "seven"}, "7 landed last round"},
        DroughtRow{"no seven at all", {"below", "above", "below"}, "No 7 in the last 3 here"}),
    TestNames::From(&DroughtRow::Why));

struct AmountRow
{
    const char* Why;
    const char* Text;
    const char* Amount;
};

class LuckySevenLastAmount : public ::testing::TestWithParam<AmountRow>
{
};

// This is the reader behind ceilings learned from a refusal's text. It is static and gives zero
// when there is no figure.
TEST_P(LuckySevenLastAmount, ReadsTheLastPositiveFigure)
{
    const AmountRow& row = GetParam();
    EXPECT_EQ(LuckySevenScreen::LastAmountIn(row.Text).ToWire(), row.Amount);
}

// A comma belongs to a figure when three digits follow directly. So "5,000.50" is one figure,
// while "10, 20" and "7,50" break at the comma and give 20 and 50. A zero at the end is passed
// over, and "between 40 and 0" falls back to 40.
INSTANTIATE_TEST_SUITE_P(
    Table, LuckySevenLastAmount,
    ::testing::Values(AmountRow{"a figure before a full stop", "At most 50.", "50.0000"},
                      AmountRow{"a grouped figure whole", "At most 5,000.50 here", "5000.5000"},
                      AmountRow{"two groups", "1,250,000", "1250000.0000"},
                      AmountRow{"a list is not a group", "10, 20", "20.0000"},
                      AmountRow{"a comma before two digits ends the figure", "7,50", "50.0000"},
                      AmountRow{"zero is not a figure", "between 40 and 0", "40.0000"},
                      AmountRow{"no figure", "Too much.", "0.0000"}),
    TestNames::From(&AmountRow::Why));

// For a stake out of range the server's text is preferred, as it may hold the figure, and a fixed
// sentence stands in when it is absent.
TEST(LuckySevenScreen, RefusalTextsFollowTheCode)
{
    EXPECT_EQ(LuckySevenScreen::Describe("stake_out_of_range", std::string("At most 9.")), "At most 9.");
    EXPECT_EQ(LuckySevenScreen::Describe("stake_out_of_range", std::nullopt),
              "That stake is outside this table's limits.");
    // Here the table's own sentence wins over the server's "x".
    EXPECT_EQ(LuckySevenScreen::Describe("round_closed", std::string("x")),
              "Betting closed before this reached the table.");
    // Codes are compared with their case, so this one counts as unknown. An unknown code shows the
    // server's text, or the general sentence if there is none.
    EXPECT_EQ(LuckySevenScreen::Describe("Round_Closed", std::string("Server text")), "Server text");
    EXPECT_EQ(LuckySevenScreen::Describe("weird", std::nullopt), "Something went wrong. Try again.");
}

} // namespace
} // namespace Casino::Games::LuckySeven
