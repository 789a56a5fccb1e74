/*
 * Drives the whole Neon Time screen from outside: a test raises server events through its NtWorld,
 * steps time with Advance, then reads element texts, style classes, sound cues and the calls the
 * hand feed recorded. The feed answers nothing by itself, so a test can place an answer, a
 * settlement or a snapshot at an exact moment of the round. A round runs through Open, Lock, Draw
 * and Settle, and the landing animation between Draw and its end is where much of the ordering is
 * checked. Cases that need a changed Context or feed build the world unmounted, change it, and
 * call Mount afterwards. A few cases call the screen's static helpers directly with tables of
 * inputs.
 */
#include "Games/NeonTime/NtScreenWorld.h"

#include "GameArt/Wheels/WheelElement.h"
#include "GameArt/Wheels/WheelSpin.h"
#include "GameKit/RoundCards/RoundTableWorld.h"

#include <gtest/gtest.h>

#include <functional>

namespace Casino::Games::NeonTime::Testing {
namespace {

using Client::Feel::GameSound;
using Models::RoundPhase;
using Platform::Ui::Element;

// A landing of the test's timings lasts 3 reveal beats (120 ms) and a 20 ms wobble.
constexpr int64_t kPastLandingMs = 400;
// The default currency's symbol, as the amount texts write it.
#define RS "\u20b9"

// Reads the strip in child order, which is newest spin first. A child without a glyph label gives
// "(empty)"; the layout's history-empty placeholder is such a child, so a test can tell it from a
// real spin.
std::vector<std::string> HistoryGlyphs(NtWorld& w)
{
    std::vector<std::string> glyphs;
    Element* strip = w.Get<Element>("history");
    for (std::size_t i = 0; i < strip->ChildCount(); ++i) {
        Element* item = strip->ChildAt(i);
        auto* glyph = item->Q<Platform::Ui::Label>({}, "show-wheel__history-glyph");
        glyphs.push_back(glyph != nullptr ? glyph->Text() : "(empty)");
    }
    return glyphs;
}

// The rows share one world and build on each other: each step moves round 1 to its next phase, so
// they cannot be reordered or run alone.
TEST(NeonTimeScreenTests, EachPhaseHasItsWordToneAndTheClockReadsWholeSecondsUp)
{
    NtWorld w;
    struct Row
    {
        std::function<void(NtWorld&)> Step;
        const char* Word;
        const char* Tone;
    };
    const Row rows[] = {
        {[](NtWorld& x) { x.Open(1, 6001); }, "BETS OPEN", "show-wheel__phase-label--open"},
        {[](NtWorld& x) { x.Lock(1); }, "SPINNING", "show-wheel__phase-label--locked"},
        {[](NtWorld& x) { x.Draw(1, 1, "n1"); }, "RESULT", "show-wheel__phase-label--locked"},
        {[](NtWorld& x) { x.Settle(1, "[]"); }, "NEXT SPIN", "show-wheel__phase-label--settled"},
    };
    for (const Row& row : rows) {
        row.Step(w);
        EXPECT_EQ(w.Text("phase-label"), row.Word);
        EXPECT_TRUE(w.Has("phase-label", row.Tone)) << row.Word;
        // The bar counts as locked in each phase but the open one, so it is still locked after the
        // settlement, although the label's tone has moved on to settled.
        EXPECT_EQ(w.Has("phase-bar", "show-wheel__phase-bar--locked"), std::string(row.Word) != "BETS OPEN")
            << row.Word;
        // The clock rounds up: 6001 ms is just over six seconds and reads "7s". Rounding down
        // would show "0s" while bets could still be placed.
        if (std::string(row.Word) == "BETS OPEN") {
            EXPECT_EQ(w.Text("phase-clock"), "7s");
        }
    }
    w.Open(2, 1);
    EXPECT_EQ(w.Text("phase-clock"), "1s") << "1 ms left reads one second";
    // Once the time is used up the clock goes blank and does not stay at "0s", although no Lock
    // event has arrived yet.
    w.Advance(100);
    EXPECT_EQ(w.Text("phase-clock"), "");
}

// No round is opened here: the shares come from the rim itself and are filled in when the screen
// mounts. Each text is the position's segment count over the 60 segments of the rim.
TEST(NeonTimeScreenTests, TheBoardShowsEachPositionsShareOfTheRim)
{
    NtWorld w;
    EXPECT_EQ(w.Text("share-n1"), "20/60");
    EXPECT_EQ(w.Text("share-n10"), "6/60");
    EXPECT_EQ(w.Text("share-bazaar_dash"), "4/60");
}

TEST(NeonTimeScreenTests, ABetGoesOutAndItsAnswerStakesTheCellAndKeepsAPickableBetsId)
{
    NtWorld w;
    // After StakeOpen one bet of 100 has gone out and been accepted, which leaves 900 of the
    // balance. The next checks read that state without a further event.
    w.StakeOpen(1, "bazaar_dash");
    ASSERT_EQ(w.Feed->Bets.size(), 1u);
    EXPECT_EQ(w.Feed->Bets[0].Position, "bazaar_dash");
    EXPECT_EQ(w.Feed->Bets[0].RoundId, 1);
    EXPECT_EQ(w.Text("stakeon-bazaar_dash"), "100.00");
    EXPECT_TRUE(w.Has("bet-bazaar_dash", "is-staked"));
    EXPECT_EQ(w.Text("betline-total"), "On the wheel  " RS "100.00");
    EXPECT_EQ(w.Text("balance-amount"), "900.00");
    w.Tap("n1");
    // The first argument is the index into Feed->Bets, so 1 answers the tap on n1 and 2 the second
    // tap on bazaar_dash. Index 0 was answered within StakeOpen.
    w.Ack(1, true, 1, "800");
    w.Tap("bazaar_dash");
    w.Ack(2, true, 1, "700");
    // The id 102 belongs to the third bet and has replaced the id kept from the first bet on the
    // same position. The comparator is part of the map's type, so the expected value has to name
    // std::less<> for the comparison to compile.
    EXPECT_EQ(w.Screen->PickableBets(), (std::map<std::string, int64_t, std::less<>>{{"bazaar_dash", 102}}))
        << "the latest bet on the pickable position, and none for a number";
    // Accepted stakes add up on the cell, 100 + 100 = 200, while the pickable map holds one id for
    // the position.
    EXPECT_EQ(w.Text("stakeon-bazaar_dash"), "200.00");
    w.Open(2);
    EXPECT_TRUE(w.Screen->PickableBets().empty()) << "a new round forgets them";
    EXPECT_EQ(w.Text("betline-total"), "No bets on this spin");
}

// Covers the checks made before a bet is sent. Each row changes one condition, and the tap must
// then leave the feed untouched and explain itself in the bet line.
TEST(NeonTimeScreenTests, TapsTheWheelCannotTakeNeverGoOut)
{
    struct Row
    {
        const char* Why;
        std::function<void(NtWorld&)> Setup;
        std::string Error;
    };
    // The rail starts at a stake of 100, and that is what most rows are refused for: 100 is above
    // a maximum of 50 and above a balance of 50. The minimum row first has to lower the stake to
    // 10, because 100 would satisfy a minimum of 20.
    const Row rows[] = {
        {"between rounds", [](NtWorld& x) { x.Settle(1, "[]"); }, "Bets open again in a moment."},
        {"below the server's minimum",
         [](NtWorld& x) {
             x.Open(2, 5000, ",\"minStake\":\"20\"");
             x.Press("stake-10");
         },
         "The smallest bet on this wheel is " RS "20.00."},
        {"above the server's maximum", [](NtWorld& x) { x.Open(2, 5000, ",\"maxStake\":\"50\""); },
         "This wheel takes at most " RS "50.00 a bet."},
        {"a server minimum of 0 leaves the board's 10 (the rail cannot go lower), a maximum kept from "
         "the round before",
         [](NtWorld& x) {
             x.Open(2, 5000, ",\"maxStake\":\"50\"");
             // Round 3 names no maxStake, so the 50 from round 2 still applies and the stake of
             // 100 is refused by it, not by the minimum of 0.
             x.Open(3, 5000, ",\"minStake\":\"0\"");
         },
         "This wheel takes at most " RS "50.00 a bet."},
        {"above the balance",
         [](NtWorld& x) {
             x.Open(2);
             x.PushBalance("50");
         },
         "Not enough balance for this bet."},
    };
    for (const Row& row : rows) {
        // A fresh world for each row keeps limits and balances from leaking into the next. The
        // open round and the balance of 1000 would let the tap through, so a refusal can be put
        // down to Setup alone.
        NtWorld w;
        w.Open(1);
        w.PushBalance("1000");
        row.Setup(w);
        w.Tap("n1");
        EXPECT_TRUE(w.Feed->Bets.empty()) << row.Why;
        EXPECT_EQ(w.Text("betline-error"), row.Error) << row.Why;
        // A refused tap must not leave a pending stake on the cell either, since no answer would
        // ever come to clear it.
        EXPECT_EQ(w.Text("stakeon-n1"), "") << row.Why;
    }
}

TEST(NeonTimeScreenTests, ARefusedBetFallsBackToTheCellsAcceptedTotal)
{
    NtWorld w;
    w.StakeOpen(1, "n2");
    w.Tap("n2");
    // One 100 is accepted and another is on its way, yet the cell reads 100 and not 200: while
    // pending it shows the new stake alone. The amount is the same before and after the refusal,
    // so the is-pending class is what tells the two states apart.
    EXPECT_EQ(w.Text("stakeon-n2"), "100.00") << "pending shows the stake just sent";
    EXPECT_TRUE(w.Has("bet-n2", "is-pending"));
    w.Ack(1, false, 1, "0", "round_closed");
    EXPECT_EQ(w.Text("stakeon-n2"), "100.00");
    EXPECT_FALSE(w.Has("bet-n2", "is-pending"));
    EXPECT_TRUE(w.Has("bet-n2", "is-staked"));
    EXPECT_EQ(w.Text("betline-error"), "Betting closed before this reached the wheel.");
    // The round's total counts accepted stakes, so the refused 100 adds nothing and the total
    // stays at the first bet's 100.
    EXPECT_EQ(w.Screen->RoundTotal(), Models::Money::Parse("100"));
}

TEST(NeonTimeScreenTests, AnAnswerOfAnEarlierRoundMovesOnlyTheBalance)
{
    NtWorld w;
    w.Open(1);
    w.PushBalance("1000");
    w.Tap("bazaar_dash");
    // Round 2 opens while the bet of round 1 is still unanswered. The order matters: answered
    // before this line, the bet would have staked the cell in its own round.
    w.Open(2);
    w.Ack(0, true, 1, "900");
    // The balance belongs to the account and not to a round, so a late answer still updates it:
    // 1000 less the stake of 100 is 900.
    EXPECT_EQ(w.Text("balance-amount"), "900.00");
    EXPECT_EQ(w.Text("stakeon-bazaar_dash"), "");
    EXPECT_FALSE(w.Has("bet-bazaar_dash", "is-staked"));
    EXPECT_TRUE(w.Screen->RoundTotal().IsZero());
    EXPECT_TRUE(w.Screen->PickableBets().empty()) << "the earlier round's bet cannot pick in this one";
    EXPECT_EQ(w.Text("betline-total"), "No bets on this spin");
}

// The rail works with no round open, as here. Its lower bound is the board's minimum of 10; a
// server maximum is checked when a bet is tapped and does not limit the rail.
TEST(NeonTimeScreenTests, TheStakeRailKeepsToTheBoardMinimumWithNoCeiling)
{
    NtWorld w;
    EXPECT_EQ(w.Text("stake-amount"), "100.00");
    w.Press("stake-10");
    w.Press("stake-minus");
    EXPECT_EQ(w.Text("stake-amount"), "10.00") << "minus at 10 stays 10";
    w.Press("stake-plus");
    w.Press("stake-half");
    EXPECT_EQ(w.Text("stake-amount"), "10.00") << "half of 20 is the minimum";
    w.Press("stake-500");
    // Five doublings from 500 give 1000, 2000, 4000, 8000 and 16000. The result also shows that
    // the amount text groups its thousands.
    for (int i = 0; i < 5; ++i)
        w.Press("stake-double");
    EXPECT_EQ(w.Text("stake-amount"), "16,000.00");
}

TEST(NeonTimeScreenTests, TheWheelLandsOnTheServersSegmentAndTheHubReadsIt)
{
    NtWorld w;
    w.Open(1);
    EXPECT_EQ(w.Text("hub-caption"), "BETS OPEN");
    EXPECT_EQ(w.Text("hub-value"), "");
    w.Lock(1);
    EXPECT_EQ(w.Text("hub-caption"), "SPINNING");
    EXPECT_TRUE(w.Has("board", "is-locked"));
    // Segment 20 of the rim is the vault, so the index and the landed key agree. The outcome
    // arrives while the wheel still turns, and the screen must not give it away before the landing
    // ends.
    w.Draw(1, 20, "vault", R"(,"bonus":{"type":"vault","slot":36})");
    EXPECT_TRUE(w.Screen->RevealRunning());
    EXPECT_EQ(w.Text("hub-caption"), "SPINNING") << "the hub waits for the landing";
    // Moves the clock beyond the end of the landing, after which the hub, the board and the bonus
    // card may all show the result.
    w.Advance(kPastLandingMs);
    EXPECT_FALSE(w.Screen->RevealRunning());
    EXPECT_EQ(w.Text("hub-caption"), "STOPPED ON");
    EXPECT_EQ(w.Text("hub-value"), "THE VAULT");
    EXPECT_TRUE(w.Has("hub-value", "nt__readout-value--long")) << "nine characters read long";
    EXPECT_TRUE(w.Has("bet-vault", "is-landed"));
    EXPECT_FALSE(w.Has("bet-n1", "is-landed"));
    EXPECT_EQ(w.Count(GameSound::BallDrop), 1);
    // The plain stage's card names the bonus until the theatres tell it.
    EXPECT_TRUE(w.Has("bonus-card", "is-shown"));
    EXPECT_EQ(w.Text("bonus-title"), "THE VAULT");
    // A new round clears what belonged to the old one, the card and the landed mark, but the hub
    // keeps the last result under the caption "LAST".
    w.Open(2);
    EXPECT_EQ(w.Text("hub-caption"), "LAST");
    EXPECT_EQ(w.Text("hub-value"), "THE VAULT");
    EXPECT_FALSE(w.Has("bonus-card", "is-shown"));
    EXPECT_FALSE(w.Has("bet-vault", "is-landed"));
    // The hub value is reused from round to round, so a short result such as "10" must also take
    // off the long-text class that "THE VAULT" put on.
    w.Spin(2, 34, "n10");
    EXPECT_EQ(w.Text("hub-value"), "10");
    EXPECT_FALSE(w.Has("hub-value", "nt__readout-value--long"));
}

// A null outcome still moves the phase on, but there is no segment to land on, so no reveal starts
// and nothing enters the history.
TEST(NeonTimeScreenTests, AnOutcomeWithoutALandingShowsTheResultPhaseOnly)
{
    NtWorld w;
    w.Open(1);
    w.Lock(1);
    w.Feed->Drawn.Raise(
        Models::RoundDrawnEvent::FromJson(Net::JsonValue::Parse(R"({"roundId":1,"outcome":null})")));
    EXPECT_EQ(w.Text("phase-label"), "RESULT");
    EXPECT_FALSE(w.Screen->RevealRunning());
    // The wait is as long as a landing would take, so an entry that arrived late would show up in
    // the check below.
    w.Advance(kPastLandingMs);
    EXPECT_TRUE(w.Screen->Spins().empty());
}

TEST(NeonTimeScreenTests, ASettlementDuringTheLandingWaitsAndALaterOneReplacesIt)
{
    NtWorld w;
    w.StakeOpen(1, "n10");
    w.Lock(1);
    w.Draw(1, 34, "n10");
    // Two settlements of the same round arrive during one landing. The first says nothing was
    // paid, the second pays 960 and brings the balance to 900 + 960 = 1860; only the latest may be
    // shown once the wheel has stopped.
    w.Settle(1, "[" + NtWorld::BetJson("n10", "100", "0") + "]", "\"900\"");
    w.Settle(1, "[" + NtWorld::BetJson("n10", "100", "960") + "]", "\"1860\"");
    EXPECT_FALSE(w.Has("result", "is-shown")) << "held for the landing";
    // The phase label follows the settlement at once. What is held back is the outcome for the
    // player: the banner, the cell's result and the sound.
    EXPECT_EQ(w.Text("phase-label"), "NEXT SPIN");
    w.Advance(kPastLandingMs);
    EXPECT_TRUE(w.Has("result", "is-shown"));
    EXPECT_EQ(w.Text("result-label"), "WON");
    // The 960 can only come from the second settlement, which proves that the held one was
    // replaced and not queued behind the first.
    EXPECT_EQ(w.Text("result-amount"), "+" RS "960.00");
    EXPECT_EQ(w.Text("stakeon-n10"), "+960.00");
    EXPECT_TRUE(w.Has("bet-n10", "is-won"));
    EXPECT_EQ(w.Count(GameSound::CashOutDing), 1) << "presented once";
}

// A payout has to be greater than the stake to count as won. The settlements arrive without a draw
// before them, so there is no landing to wait for and the banner can be read straight away.
TEST(NeonTimeScreenTests, TheBannerSaysWonOnlyWhenThePayoutBeatsTheStake)
{
    struct Row
    {
        const char* Why;
        std::string Bets;
        const char* Word;
        const char* Amount;
        const char* Cell;
    };
    // A win shows the whole payout, 290 on a stake of 100, and not the profit of 190. A payout of
    // 100 on a stake of 100 reads as lost, and the amount shown is the stake of 100 and not the
    // net result of 0.
    const Row rows[] = {
        {"a win", "[" + NtWorld::BetJson("n1", "100", "290") + "]", "WON", "+" RS "290.00", "is-won"},
        {"a payout equal to the stake", "[" + NtWorld::BetJson("n1", "100", "100") + "]", "LOST",
         "\u2212" RS "100.00", "is-lost"},
        {"nothing back", "[" + NtWorld::BetJson("n1", "100", "0") + "]", "LOST", "\u2212" RS "100.00",
         "is-lost"},
    };
    for (const Row& row : rows) {
        NtWorld w;
        w.StakeOpen(1, "n1");
        w.Settle(1, row.Bets);
        EXPECT_EQ(w.Text("result-label"), row.Word) << row.Why;
        EXPECT_EQ(w.Text("result-amount"), row.Amount) << row.Why;
        EXPECT_TRUE(w.Has("bet-n1", row.Cell)) << row.Why;
    }
    NtWorld none;
    none.Open(1);
    none.Settle(1, "[]");
    EXPECT_FALSE(none.Has("result", "is-shown")) << "a settlement without bets shows no banner";
}

// A snapshot can end the landing early, and the settlement waiting for that landing must then be
// shown by the snapshot's path, since the animation's own end will not come.
TEST(NeonTimeScreenTests, ASnapshotThatLaysTheLandingDownPresentsTheSettlementHeldForIt)
{
    NtWorld w;
    w.StakeOpen(1, "n2");
    w.Lock(1);
    w.Draw(1, 2, "n2");
    w.Settle(1, "[" + NtWorld::BetJson("n2", "100", "385") + "]", "\"1285\"");
    // Guards the premise: if the landing were already over here, the settlement would have been
    // shown in the ordinary way and the rest would prove nothing.
    ASSERT_TRUE(w.Screen->RevealRunning());
    w.Resync(
        R"({"roundId":1,"phase":"settled","nextRoundInMs":3000,"outcome":{"position":2,"landed":"n2"}})");
    EXPECT_FALSE(w.Screen->RevealRunning());
    EXPECT_EQ(w.Text("hub-caption"), "STOPPED ON");
    EXPECT_TRUE(w.Has("bet-n2", "is-landed"));
    EXPECT_TRUE(w.Has("result", "is-shown")) << "the held settlement is not lost with the landing";
    EXPECT_EQ(w.Text("result-label"), "WON");
    // Runs the clock past the moment the landing would have ended, so that a leftover end of the
    // animation would have had its chance to present the settlement a second time.
    w.Advance(kPastLandingMs);
    EXPECT_EQ(w.Count(GameSound::CashOutDing), 1) << "and not presented twice";
    EXPECT_TRUE(w.Screen->Spins().empty()) << "a snapshot's landing enters no history";
}

TEST(NeonTimeScreenTests, AResyncIntoOpenKeepsTheStakesAndIntoLockedSpinsTheWheelAgain)
{
    NtWorld w;
    w.StakeOpen(1, "n1");
    // The snapshot names the same round 1, so the stake already accepted stays on the cell and in
    // the round's total, although the snapshot itself lists no bets.
    w.Resync(R"({"roundId":1,"phase":"open","locksInMs":3000})");
    EXPECT_EQ(w.Text("stakeon-n1"), "100.00");
    EXPECT_EQ(w.Screen->RoundTotal(), Models::Money::Parse("100"));
    EXPECT_EQ(w.Text("phase-label"), "BETS OPEN");
    w.Resync(R"({"roundId":1,"phase":"locked","drawsInMs":2000})");
    EXPECT_EQ(w.Text("phase-label"), "SPINNING");
    EXPECT_EQ(w.Text("hub-caption"), "SPINNING");
    // No Lock event is raised in this test, so the one loop start counted here must come from the
    // locked snapshot.
    EXPECT_EQ(std::count_if(w.Feedback->Cues.begin(), w.Feedback->Cues.end(),
                            [](const auto& cue) {
                                return cue.What == Games::Testing::RecordingFeedback::Kind::LoopStart &&
                                       cue.Sound == GameSound::WheelBed;
                            }),
              1)
        << "the spin loop starts again";
}

TEST(NeonTimeScreenTests, TheHistoryKeepsTwelveSpinsNewestFirstAndTheDroughtCountsBack)
{
    NtWorld w;
    // Before the first spin the strip holds just its placeholder, and the drought line is blank
    // because there is nothing to count.
    EXPECT_EQ(HistoryGlyphs(w), std::vector<std::string>{"(empty)"});
    EXPECT_EQ(w.Text("drought"), "");
    w.Spin(1, 20, "vault");
    EXPECT_EQ(HistoryGlyphs(w), std::vector<std::string>{"THE VAULT"}) << "the empty mark goes";
    EXPECT_TRUE(w.Get<Element>("history")->ChildAt(0)->HasClass("show-wheel__history-item--bonus"));
    EXPECT_EQ(w.Text("drought"), "BONUS LAST SPIN");
    EXPECT_FALSE(w.Has("drought", "is-dry"));
    // Three spins on n1 follow the vault, so the newest bonus lies three places back and the line
    // reads "NO BONUS FOR 3".
    for (int round = 2; round <= 4; ++round)
        w.Spin(round, 1, "n1");
    EXPECT_EQ(w.Text("drought"), "NO BONUS FOR 3");
    EXPECT_TRUE(w.Has("drought", "is-dry"));
    // Nine more spins make 1 + 3 + 9 = 13, one over the limit of twelve, so the oldest, the vault,
    // drops out. The oldest one left is the n1 of round 2.
    for (int round = 5; round <= 13; ++round)
        w.Spin(round, 2, "n2");
    EXPECT_EQ(w.Screen->Spins().size(), 12u);
    EXPECT_EQ(w.Get<Element>("history")->ChildCount(), 12u);
    EXPECT_EQ(HistoryGlyphs(w).front(), "2");
    EXPECT_EQ(HistoryGlyphs(w).back(), "1") << "the vault fell off the end";
    // With the vault gone the wording changes from "FOR" to "IN": the screen no longer knows how
    // long the drought is, just that none of the twelve spins it keeps was a bonus.
    EXPECT_EQ(w.Text("drought"), "NO BONUS IN 12");
}

TEST(NeonTimeScreenTests, TheDroughtReadsTheNewestBonus)
{
    struct Row
    {
        std::deque<std::string> Spins;
        const char* Text;
        bool Dry;
    };
    // The lists run newest first, so the index of the first bonus is the number of spins since it:
    // bazaar_dash at index 3 gives "NO BONUS FOR 3", and duel at index 0 gives "BONUS LAST SPIN".
    // An unknown key such as "mystery" counts as an ordinary spin.
    const Row rows[] = {
        {{}, "", false},
        {{"duel", "n1"}, "BONUS LAST SPIN", false},
        {{"n1", "n2", "n5", "bazaar_dash"}, "NO BONUS FOR 3", true},
        {{"n1", "mystery"}, "NO BONUS IN 2", true},
    };
    for (const Row& row : rows) {
        const auto drought = NeonTimeScreen::DroughtOf(row.Spins);
        EXPECT_EQ(drought.Text, row.Text);
        EXPECT_EQ(drought.Dry, row.Dry) << row.Text;
    }
}

// The rail and the count are filled separately: a name adds an entry even when the count is 0, and
// a count of 0 leaves the count text blank.
TEST(NeonTimeScreenTests, TheLiveRailHoldsTheThreeNewestNamedBetsOfThisRound)
{
    NtWorld w;
    w.Open(5);
    EXPECT_FALSE(w.Has("live", "is-shown"));
    w.Peer(5, "", "0", 0);
    EXPECT_FALSE(w.Has("live", "is-shown")) << "no count and no name change nothing";
    w.Peer(5, "Ana", "20", 0);
    EXPECT_TRUE(w.Has("live", "is-shown")) << "a name enters the rail while the count is unknown";
    EXPECT_EQ(w.Text("live-count"), "");
    w.Peer(5, "Bo", "30", 1);
    EXPECT_EQ(w.Text("live-count"), "1 BET");
    w.Peer(5, "Cy", "40", 2);
    w.Peer(5, "Di", "50", 12);
    // The bet of round 4 carries a count of 40, higher than the present 12, so the check below
    // would catch a screen that took the count without comparing the round.
    w.Peer(4, "Old", "99", 40);
    EXPECT_EQ(w.Text("live-count"), "12 BETS") << "another round's bet is ignored";
    Element* rail = w.Get<Element>("live-rail");
    // Ana, Bo, Cy and Di were all named in round 5; Di, as the newest, stands first and Ana has
    // been pushed out.
    ASSERT_EQ(rail->ChildCount(), 3u);
    EXPECT_EQ(rail->ChildAt(0)->Q<Platform::Ui::Label>({}, "nt__live-name")->Text(), "Di");
    EXPECT_EQ(rail->ChildAt(0)->Q<Platform::Ui::Label>({}, "nt__live-stake")->Text(), RS "50.00");
    EXPECT_EQ(rail->ChildAt(2)->Q<Platform::Ui::Label>({}, "nt__live-name")->Text(), "Bo");
    // A snapshot lists its bets oldest first, so the rail is filled from the end: R, then Q past
    // the nameless entry, then P. The second argument is further JSON that joins the round in the
    // same answer.
    w.Resync(R"({"roundId":5,"phase":"open","locksInMs":3000})",
             R"(,"betCount":4,"bets":[{"displayName":"P","stake":"1"},{"displayName":"Q","stake":"2"},)"
             R"({"displayName":"","stake":"3"},{"displayName":"R","stake":"4"}])");
    ASSERT_EQ(rail->ChildCount(), 3u);
    EXPECT_EQ(rail->ChildAt(0)->Q<Platform::Ui::Label>({}, "nt__live-name")->Text(), "R")
        << "read from the last, skipping the nameless";
    EXPECT_EQ(rail->ChildAt(2)->Q<Platform::Ui::Label>({}, "nt__live-name")->Text(), "P");
    EXPECT_EQ(w.Text("live-count"), "4 BETS");
    w.Open(6);
    EXPECT_EQ(rail->ChildCount(), 0u);
    EXPECT_EQ(w.Text("live-count"), "");
    EXPECT_TRUE(w.Has("live", "is-shown")) << "the band stays once shown";
}

// The table's settlement is public and carries no result for this player. In a signed-in world it
// closes the phase, but it neither asks for a demo settlement nor raises the banner.
TEST(NeonTimeScreenTests, TheTablesSettlementOfThisRoundClosesItOutsideDemoPlayToo)
{
    NtWorld w;
    w.Open(3);
    w.PublicSettle(2);
    EXPECT_EQ(w.Text("phase-label"), "BETS OPEN") << "another round's is ignored";
    w.PublicSettle(3);
    EXPECT_EQ(w.Text("phase-label"), "NEXT SPIN");
    EXPECT_TRUE(w.Feed->DemoAsked.empty());
    EXPECT_FALSE(w.Has("result", "is-shown")) << "the player's own settlement carries the banner";
}

TEST(NeonTimeScreenTests, InDemoPlayTheTablesSettlementBringsTheDemoOne)
{
    // Built signed out and unmounted, because the demo view has to be in the Context before the
    // screen starts and reads it.
    NtWorld w(false, false);
    auto demo = std::make_shared<RoundCards::Testing::HandDemoView>();
    w.Context.Demo = demo;
    w.Mount();
    EXPECT_EQ(w.Text("balance-amount"), "500.00") << "the demo credits";
    w.Open(4);
    w.Tap("n1");
    w.Ack(0, true, 4, "400");
    w.PublicSettle(4);
    // The public settlement is the signal to act: the screen asks the feed once for the demo
    // result of round 4 and refreshes the credits once.
    ASSERT_EQ(w.Feed->DemoAsked, std::vector<int64_t>{4});
    EXPECT_EQ(demo->Refreshes, 1);
    // Plays the feed's answer by hand, through the handler that was kept when the screen asked.
    // Until this call no result can be shown, since the table's settlement held none.
    w.Feed->OnDemo(Models::RoundSettledEvent::FromJson(
        Net::JsonValue::Parse("{\"roundId\":4,\"bets\":[" + NtWorld::BetJson("n1", "100", "290") + "]}"),
        w.Now()));
    EXPECT_EQ(w.Text("result-label"), "WON");
    // Demo amounts are written in credits and without the currency symbol, so that they cannot be
    // taken for money.
    EXPECT_EQ(w.Text("result-amount"), "+290.00 CREDITS");
    EXPECT_EQ(demo->Wins, 1);
}

TEST(NeonTimeScreenTests, AGuestWhereDemoPlayIsRefusedSeesWhyOnTheDemoCard)
{
    NtWorld w(false, false);
    auto demo = std::make_shared<RoundCards::Testing::HandDemoView>();
    demo->Active = false;
    // The reason is deliberately untidy, with spaces at both ends, a small first letter and no
    // full stop. The card must show it trimmed, capitalised and closed with a full stop.
    demo->Refusal = "  practice credits are not offered on this wheel ";
    w.Context.Demo = demo;
    w.Mount();
    EXPECT_TRUE(w.Has("demo-card", "is-shown"));
    EXPECT_EQ(w.Text("demo-head"), "NEON TIME CANNOT BE PLAYED IN DEMO");
    EXPECT_EQ(w.Text("demo-line"), "Practice credits are not offered on this wheel.");
    EXPECT_EQ(w.Text("demo-next"),
              "The wheel runs for everyone \u2014 watch a spin, then sign in to play it for real.");
    // The same refusing demo view is used with a session. A signed-in player does not need demo
    // play, so the card stays hidden and its texts are not even filled in.
    NtWorld signedIn(true, false);
    signedIn.Context.Demo = demo;
    signedIn.Mount();
    EXPECT_FALSE(signedIn.Has("demo-card", "is-shown"));
    EXPECT_EQ(signedIn.Text("demo-head"), "");
}

TEST(NeonTimeScreenTests, TheWheelCarriesAMarkOnEverySpokeOfTheRim)
{
    NtWorld w;
    ASSERT_NE(w.Screen->Wheel(), nullptr);
    auto* labels = w.Get<Element>("wheel-stack")->Q<Element>({}, "show-wheel__rim-labels");
    ASSERT_NE(labels, nullptr);
    ASSERT_EQ(labels->ChildCount(), 60u);
    // The first child of a spoke is its text label. The cast is unchecked, so a change in how the
    // rim labels are nested has to be followed here.
    const auto mark = [labels](std::size_t spoke) {
        return static_cast<Platform::Ui::Label*>(labels->ChildAt(spoke)->ChildAt(0));
    };
    EXPECT_EQ(mark(0)->Text(), "BD");
    EXPECT_TRUE(mark(0)->HasClass("show-wheel__rim-mark--bonus"));
    EXPECT_TRUE(mark(0)->HasClass("nt__rim-mark--dash"));
    // Each of the 60 segments spans 6 degrees and its mark sits in the middle: segment 0 at 3
    // degrees and segment 59 at 59 * 6 + 3 = 357.
    EXPECT_FLOAT_EQ(labels->ChildAt(0)->Resolved().Rotate(), 3.0f);
    EXPECT_EQ(mark(59)->Text(), "5");
    EXPECT_FALSE(mark(59)->HasClass("show-wheel__rim-mark--bonus"));
    EXPECT_TRUE(mark(59)->HasClass("nt__rim-mark--n5"));
    EXPECT_FLOAT_EQ(labels->ChildAt(59)->Resolved().Rotate(), 357.0f);
    // The spin has to tick once for each segment, so this number must follow the rim's size.
    EXPECT_EQ(w.Screen->Spin()->TickSegments, 60);
}

TEST(NeonTimeScreenTests, TheWheelFitsBetweenTheBandsAboveAndBelowIt)
{
    struct Row
    {
        float W, H, Crown, Foot;
        std::optional<float> Side;
    };
    // In the first row the width decides: 300 gives a side of 372, or 1.24 times the width, so the
    // wheel may be wider than its frame. In the second the height decides: 300 - 40 - 60 = 200. In
    // the third nothing is left between the bands, and there is no side at all, which differs from
    // a side of 0.
    const Row rows[] = {
        {300, 600, 0, 0, 372.0f},
        {400, 300, 40, 60, 200.0f},
        {400, 100, 40, 60, std::nullopt},
    };
    for (const Row& row : rows) {
        const auto fit = NeonTimeScreen::FitOf(row.W, row.H, row.Crown, row.Foot);
        EXPECT_EQ(fit.Side, row.Side) << row.W << "x" << row.H;
        EXPECT_EQ(fit.Crown, row.Crown);
        EXPECT_EQ(fit.Foot, row.Foot);
    }
    // The world's frame: the crown is the taller top band's inset, the foot the verdict's.
    NtWorld w;
    // The values read below are results of layout, so some frames have to run first.
    w.Frames(3);
    // The rail ends at 40 px and the live band at 4 + 20 = 24 px, so the crown is 40. With the
    // verdict's 60 as the foot, the frame's 300 px leave 200 for the wheel.
    EXPECT_NEAR(w.Get<Element>("wheel-stack")->Resolved().Width(), 200.0f, 0.5f);
    EXPECT_NEAR(w.Get<Element>("wheel-frame")->Resolved().PaddingTop(), 40.0f, 0.5f);
    EXPECT_NEAR(w.Get<Element>("wheel-frame")->Resolved().PaddingBottom(), 60.0f, 0.5f);
}

// A bonus stage that notes each moment the screen hands it.
class NotingStage final : public NtBonusStage
{
public:
    // The notes are held by reference and belong to the test, so they can still be read after the
    // screen has let its stage go. The vector must therefore outlive the stage.
    NotingStage(Platform::Ui::Element* root, std::vector<std::string>& notes)
        : NtBonusStage(root), _notes(notes)
    {
    }
    void OnRoundOpen() override { _notes.push_back("open"); }
    void OnBonusAnnounced(const Models::RoundBonusEvent& bonus) override
    {
        _notes.push_back("bonus " + bonus.Bonus);
    }
    void AdoptSnapshotBonus(const Models::SubscribeAck&) override { _notes.push_back("snapshot"); }
    // Ticks are counted and kept out of the notes, because their number depends on how the clock
    // is stepped and would upset the exact comparison of the list.
    void Tick() override { ++Ticks; }
    void OnDrawn() override { _notes.push_back("drawn"); }
    void ShowLanded(const NtOutcome& outcome) override { _notes.push_back("landed " + outcome.Landed); }
    void OnSettledDash(const Models::SettledBet& bet) override
    {
        _notes.push_back("dash " + std::to_string(bet.BetId));
    }
    void OnPresented(const NtOutcome& outcome) override { _notes.push_back("presented " + outcome.Landed); }
    void Stop() override { _notes.push_back("stop"); }
    int Ticks = 0;

private:
    std::vector<std::string>& _notes;
};

TEST(NeonTimeScreenTests, TheBonusStageHearsEachMomentOfTheRound)
{
    // Before the world: the screen's stop at its end still notes.
    std::vector<std::string> notes;
    // Mounting is done by hand below, because the stage factory has to be in place before the
    // screen is attached.
    NtWorld w(true, false);
    NotingStage* stage = nullptr;
    const auto document = Platform::Ui::UiDocument::Parse(kScreenXml, "NeonTimeTest.xml");
    document->Instantiate(w.World.panel.Root());
    w.Screen = std::make_unique<NeonTimeScreen>([feed = w.Feed] { return feed; });
    // The factory runs while the screen is being attached, and the screen it is given must be the
    // very one that w.Screen holds. It captures locals by reference, which is fine as they all
    // live to the end of the test.
    w.Screen->UseBonusStage([&](Platform::Ui::Element* root, NeonTimeScreen& screen) {
        EXPECT_EQ(&screen, w.Screen.get());
        auto made = std::make_unique<NotingStage>(root, notes);
        // The raw pointer is taken before ownership passes to the screen. It stays usable for
        // reading Ticks as long as the screen keeps the stage.
        stage = made.get();
        return made;
    });
    w.Screen->Attach(&w.World.panel.Root(), w.Context);
    w.Frames(3);
    ASSERT_NE(stage, nullptr);
    w.StakeOpen(1, "bazaar_dash");
    w.Lock(1);
    const auto bonus = [&w](int64_t round) {
        w.Feed->Bonus.Raise(Models::RoundBonusEvent::FromJson(
            Net::JsonValue::Parse("{\"roundId\":" + std::to_string(round) +
                                  R"(,"gameSlug":"neon_time","bonus":"bazaar_dash"})"),
            w.Now()));
    };
    // Round 9 is not the current round, so its announcement must leave no note. Raising it first
    // shows that it does not block the right one that follows.
    bonus(9);
    bonus(1);
    w.Advance(300);
    EXPECT_GE(stage->Ticks, 2) << "the round clock ticks the pick window";
    w.Draw(1, 0, "bazaar_dash", R"(,"bonus":{"type":"bazaar_dash"})");
    // "drawn" is noted when the outcome arrives and "landed" when the wheel has stopped, so the
    // settlement below comes after the landing and is presented at once.
    w.Advance(kPastLandingMs);
    w.Settle(1, "[" + NtWorld::BetJson("bazaar_dash", "100", "500") + "]");
    w.Resync(R"({"roundId":1,"phase":"locked","drawsInMs":1000})", R"(,"bonus":null)");
    // Detaching comes before the comparison, so that the closing "stop" is part of the list.
    w.Screen->Detach();
    // The 100 in "dash 100" is the settled bet's id, not its stake, which is also 100 here. The
    // dash bet is handed over before the general "presented", and the tick count is left out of
    // the list.
    EXPECT_EQ(notes, (std::vector<std::string>{"open", "bonus bazaar_dash", "drawn", "landed bazaar_dash",
                                               "dash 100", "presented bazaar_dash", "snapshot", "stop"}))
        << "another round's announcement is not handed on";
}

TEST(NeonTimeScreenTests, WithoutATransportTheScreenSaysSoAndRunsNoClock)
{
    NtWorld w(true, false);
    // The feed is removed before mounting, so the screen starts with no transport at all, which is
    // not the same as losing one later.
    w.Feed = nullptr;
    w.Mount();
    EXPECT_EQ(w.Text("phase-label"), "NEXT SPIN");
    // The world is signed in, yet without a feed no balance can be read, so a dash stands in its
    // place and not a zero.
    EXPECT_EQ(w.Text("balance-amount"), "\u2014");
    EXPECT_FALSE(w.Screen->FeedStarted());
    EXPECT_EQ(w.Screen->Phase(), RoundPhase::Unknown);
    // With no phase known the board is treated as closed, and the tap gets the same words as a tap
    // between two rounds.
    w.Tap("n1");
    EXPECT_EQ(w.Text("betline-error"), "Bets open again in a moment.");
}

TEST(NeonTimeScreenTests, LeavingLetsTheRoomGoAndLateAnswersChangeNothing)
{
    NtWorld w;
    w.Open(1);
    w.PushBalance("1000");
    w.Tap("n1");
    // A second hold on the feed keeps it, its counters and the unanswered bet's handler alive for
    // the checks after the screen is gone.
    auto feed = w.Feed;
    // The screen is destroyed with a bet still on its way. That has to unsubscribe once and take
    // its handlers off the feed's events.
    w.Screen.reset();
    EXPECT_EQ(feed->Unsubscribes, 1);
    EXPECT_EQ(feed->Opened.HandlerCount(), 0u);
    EXPECT_EQ(feed->Peer.HandlerCount(), 0u);
    // Under the sanitizers this is where a screen that kept a raw hook would be caught.
    feed->Bets[0].OnAck(NtBetAck{true, 1, 1, Models::Money::Parse("900"), {}, {}});
    feed->Opened.Raise(Models::RoundOpenEvent{});
    // The open event raised above found no listener, so the count is still the one subscription
    // made at the start.
    EXPECT_EQ(feed->Subscribes, 1);
}

TEST(NeonTimeScreenTests, DescribeTurnsCodesIntoTheWheelsWords)
{
    struct Row
    {
        const char* Code;
        std::optional<std::string> Message;
        const char* Text;
    };
    // A server message is shown for a stake out of range and for an unknown code, where it says
    // more than the screen can. "unauthorized" keeps the screen's own words even with a message
    // present, and an unknown code without one gets the general line.
    const Row rows[] = {
        {"stake_out_of_range", "Stakes run 10 to 5000.", "Stakes run 10 to 5000."},
        {"stake_out_of_range", std::nullopt, "That stake is outside this wheel's limits."},
        {"unauthorized", "ignored", "Sign in again to keep playing."},
        {"account_inactive", std::nullopt, "This account cannot place bets."},
        {"cancelled", std::nullopt, "That bet was cancelled."},
        {"not_found", std::nullopt, "This wheel is not accepting bets."},
        {"game_unavailable", std::nullopt, "This wheel is closed right now."},
        {"invalid_state", "", "The spin moved on before this reached us."},
        {"something_new", "Try later.", "Try later."},
        {"something_new", std::nullopt, "Something went wrong. Try again."},
    };
    for (const Row& row : rows)
        EXPECT_EQ(NeonTimeScreen::Describe(row.Code, row.Message), row.Text) << row.Code;
}

} // namespace
} // namespace Casino::Games::NeonTime::Testing
