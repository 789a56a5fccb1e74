/*
 * Works the Sic Bo screen through a feed driven by hand and reads back what the player would see
 * and hear: label texts, style classes, recorded cues and the bets that reached the feed. A usual
 * round runs Open, SetBalance, Tap, Ack, Lock, Roll, Advance and Settle, with Ack naming a bet by
 * its index in the order sent. The clock is moved by hand, so a case stops between two landings
 * simply by choosing how far to advance. A whole roll takes kRevealMs plus three steps of kFastMs:
 * the first die lands at the reveal, the other two follow a step apart, and the total comes one
 * step later. The rows of the parameterised tables each start from a fresh world.
 */
#include "Games/SicBo/SicBoScreen.h"

#include "GameKit/Live/PublishedPrices.h"
#include "GameKit/RoundCards/StakeRail.h"
#include "Games/support/RecordingFeedback.h"
#include "Net/Rest/RestTestSupport.h"
#include "SicBoTestKit.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace Casino::Games::SicBo {
namespace {

using Models::Money;
using Models::RoundPhase;
using Testing::kFastMs;
using Testing::kRevealMs;
using Testing::TableWorld;

// Building the world already mounts the screen, so the first checks read a table that no round has
// reached yet.
TEST(SicBoScreen, StartsItsFeedOnceTheTimingsResolveAndLetsItGoOnDetach)
{
    TableWorld world;
    EXPECT_TRUE(world.Screen->FeedStarted());
    EXPECT_EQ(world.Feed->Subscribes, 1);
    EXPECT_EQ(world.Text("betline-total"), "No bets on this round");
    EXPECT_EQ(world.Text("players"), "no bets yet");
    EXPECT_EQ(world.Text("balance-amount"), "\u2014") << "an unknown balance is not zero";
    // Before any draw the basin holds a sample roll, and both the wording and the is-example class
    // mark it so that nobody reads it as a result.
    EXPECT_EQ(world.Text("total-verdict"), "EXAMPLE ROLL  \u00b7  NOT A RESULT");
    EXPECT_TRUE(world.Has("total", "is-example"));
    EXPECT_TRUE(world.Has("group-main", "is-shown"));
    EXPECT_FALSE(world.Enabled("repeat-last"));
    // The tabs exclude each other: showing the combos group has to hide the main one, so both
    // sides are checked.
    world.Press("tab-combos");
    EXPECT_TRUE(world.Has("group-combos", "is-shown"));
    EXPECT_FALSE(world.Has("group-main", "is-shown"));
    EXPECT_TRUE(world.Has("tab-combos", "is-selected"));
    // Detach has to balance the single Subscribe with a single Unsubscribe; a second one would
    // fail this count as well.
    world.Screen->Detach();
    EXPECT_EQ(world.Feed->Unsubscribes, 1);
}

// The reply prices small and big alone, so this case covers both paths: a priced cell takes the
// server's multiplier, with "2.0000" shown as "2x", while combo_2_5 keeps the text it was laid out
// with.
TEST(SicBoScreen, PublishedPricesRelabelTheirCellsAndTheRestKeepTheLayoutsText)
{
    auto transport = std::make_shared<Net::Testing::FakeTransport>();
    Live::PublishedPrices::SetTransportForTests(transport);
    transport->ReplyJson(200, R"({"gameSlug":"sic_bo","prices":{"published":true,"selections":[
      {"label":"small","maxMultiplier":"2.0000"},{"label":"big","maxMultiplier":"2.0000"}]}})");
    // The world is put together by hand here because the API client must be in the context before
    // Mount attaches the screen.
    RoundCards::Testing::RoundTableWorld<SicBoScreen> world(Testing::kTableCss);
    world.Context.Api = std::make_shared<Net::ApiClient>(
        Net::Testing::TestConfig(), std::make_shared<Net::Testing::MemoryTokenStorage>(), transport);
    world.Mount(Testing::kTableXml, "SicBoTest.xml");
    auto* odds = world.Cell("small")->Q<Platform::Ui::Label>({}, SicBoScreen::kOddsClass);
    // The label may change a few frames after mounting. The loop stops as soon as it does and
    // gives up after 20 frames, so a reply that never arrives fails the check below instead of
    // hanging the run.
    for (int i = 0; i < 20 && odds->Text() != "2x"; ++i)
        world.Frames(1);
    // The transport is set through a static call and would outlive this test. It is put back
    // before the first ASSERT, since a failing ASSERT returns at once and would leave the fake in
    // place for later tests.
    Live::PublishedPrices::SetTransportForTests(nullptr);
    ASSERT_EQ(transport->Requests().size(), 1U);
    EXPECT_TRUE(transport->Requests()[0].Url.ends_with("/games/sic_bo/prices"));
    EXPECT_EQ(odds->Text(), "2x");
    EXPECT_EQ(world.Cell("combo_2_5")->Q<Platform::Ui::Label>({}, SicBoScreen::kOddsClass)->Text(), "6x")
        << "a key the server does not price keeps the layout's text";
}

// Attaches the screen by hand to a context that was given no transport. The feed must stay
// unstarted and the phase Unknown, which shares its "NEXT ROUND" label with a settled round, so
// the phase itself is checked as well as the text.
TEST(SicBoScreen, WithoutTransportAsksThePlayerToSignIn)
{
    RoundCards::Testing::RoundTableWorld<SicBoScreen> world(Testing::kTableCss);
    const auto document = Platform::Ui::UiDocument::Parse(Testing::kTableXml, "SicBoTest.xml");
    document->Instantiate(world.World.panel.Root());
    world.Screen = std::make_unique<SicBoScreen>();
    world.Screen->Attach(&world.World.panel.Root(), world.Context);
    world.Frames(3);
    EXPECT_FALSE(world.Screen->FeedStarted());
    EXPECT_EQ(world.Text("betline-error"), "Not signed in. Sign in to join the table.");
    EXPECT_EQ(world.Screen->Phase(), RoundPhase::Unknown);
    EXPECT_EQ(world.Text("phase-label"), "NEXT ROUND");
}

// The local checks of a tap, in order; each row says what the tap shows and whether it is sent.
struct TapRow
{
    const char* Why;
    // Runs on a fresh world before the tap and brings it to the state under test. A row that
    // leaves the stake rail alone bets its starting stake of 100.
    std::function<void(TableWorld&)> Setup;
    // The exact text expected on the bet line; an empty string means that the tap shows no
    // message.
    const char* Error;
    // How many bets reach the feed: 0 when the tap is stopped locally, 1 when it is sent.
    std::size_t Sent;
};

class SicBoTap : public ::testing::TestWithParam<TapRow>
{
};

// Each row makes one tap on "big". Several refusing rows break more than one limit at once, so the
// message that appears also proves which check comes first; swapping two checks in the screen
// would change the text.
TEST_P(SicBoTap, ChecksLocallyBeforeSending)
{
    const TapRow& row = GetParam();
    TableWorld world;
    row.Setup(world);
    world.Tap("big");
    EXPECT_EQ(world.Text("betline-error"), row.Error);
    EXPECT_EQ(world.Feed->Bets.size(), row.Sent);
}

INSTANTIATE_TEST_SUITE_P(Table, SicBoTap,
                         ::testing::Values(TapRow{"bets closed before any round opened",
                                                  [](TableWorld& w) { w.SetBalance("1000"); },
                                                  "Bets are closed for this round.", 0},
                                           TapRow{"a locked board takes no taps",
                                                  [](TableWorld& w) {
                                                      // No balance is set and no message is expected: a
                                                      // locked board disables its cells, so the tap ends
                                                      // there and none of the refusal texts appears.
                                                      w.Open(5);
                                                      w.Lock(5);
                                                  },
                                                  "", 0},
                                           TapRow{"below the server's minimum, before the maximum",
                                                  [](TableWorld& w) {
                                                      // The limits contradict each other on purpose. A
                                                      // stake of 10 is under the minimum of 20 and also
                                                      // over the maximum of 5, and the minimum has to be
                                                      // the one reported.
                                                      w.Open(5, ",\"minStake\":\"20\",\"maxStake\":\"5\"");
                                                      w.SetBalance("1000");
                                                      w.Screen->Rail()->Set(Money::Parse("10"));
                                                  },
                                                  "The smallest bet on this table is \u20b920.00.", 0},
                                           TapRow{"above the server's maximum, before the cap",
                                                  [](TableWorld& w) {
                                                      // 200000 is over the table maximum of 50, over the
                                                      // round cap of 150000 and over the balance of 1000;
                                                      // the maximum must win.
                                                      w.Open(5, ",\"maxStake\":\"50\"");
                                                      w.SetBalance("1000");
                                                      w.Screen->Rail()->Set(Money::Parse("200000"));
                                                  },
                                                  "This table takes at most \u20b950.00 a bet.", 0},
                                           TapRow{"past the round cap, before the balance",
                                                  [](TableWorld& w) {
                                                      // 150010 is just past the cap of 150000 and far past
                                                      // the balance of 10. The cap is reported, so it is
                                                      // checked before the money.
                                                      w.Open(5);
                                                      w.SetBalance("10");
                                                      w.Screen->Rail()->Set(Money::Parse("150010"));
                                                  },
                                                  "One round takes at most \u20b9150000.00 across all bets.",
                                                  0},
                                           TapRow{"above the balance",
                                                  [](TableWorld& w) {
                                                      // The starting stake of 100 against a balance of 99
                                                      // is short by one, which is enough for a refusal.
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

TEST(SicBoScreen, SendsTheKeyTheStakeAndTheRoundWithATick)
{
    auto feedback = std::make_shared<Games::Testing::RecordingFeedback>();
    TableWorld world(feedback);
    world.Open(42);
    world.SetBalance("1000");
    // Drops the cues gathered while the round opened, so that the count below covers the tap
    // alone.
    feedback->Cues.clear();
    world.Tap("combo_2_5");
    ASSERT_EQ(world.Feed->Bets.size(), 1U);
    EXPECT_EQ(world.Feed->Bets[0].Code, "combo_2_5");
    EXPECT_EQ(world.Feed->Bets[0].Stake, Money::Parse("100"));
    EXPECT_EQ(world.Feed->Bets[0].RoundId, 42);
    EXPECT_TRUE(world.Cell("combo_2_5")->HasClass("is-pending"));
    ASSERT_EQ(feedback->Cues.size(), 2U);
    // The second cue is the chip's tick. Its volume matters because the dice knock with the same
    // sound at another level.
    EXPECT_EQ(feedback->Cues[1].Sound, Client::Feel::GameSound::BetTick);
    EXPECT_FLOAT_EQ(feedback->Cues[1].Volume, SicBoScreen::kChipLevel);
}

// The cap is measured against accepted stakes plus the new one. While 149950 is unanswered it
// counts as nothing, so a further 60 is sent. Once it is accepted, 149950 + 60 = 150010 is
// refused, and 149950 + 50 = 150000 passes because the limit itself is allowed. The 60 sent
// earlier is still unanswered and stays out of both sums.
TEST(SicBoScreen, TheCapCountsOnlyAcceptedStakes)
{
    TableWorld world;
    world.Open(5);
    world.SetBalance("500000");
    world.Screen->Rail()->Set(Money::Parse("149950"));
    world.Tap("small");
    world.Screen->Rail()->Set(Money::Parse("60"));
    world.Tap("big");
    EXPECT_EQ(world.Feed->Bets.size(), 2U) << "the first stake is still unanswered";
    world.Ack(0, true, 5, "350050");
    world.Tap("big");
    EXPECT_EQ(world.Text("betline-error"), "One round takes at most \u20b9150000.00 across all bets.");
    world.Screen->Rail()->Set(Money::Parse("50"));
    world.Tap("big");
    EXPECT_EQ(world.Feed->Bets.size(), 3U) << "50 still fits under 150000";
}

// Three stakes of 20 go out, two on big and one on small, and are answered one by one. A cell
// shows its pending stake until the answers arrive, then falls back to what was accepted: 20 on
// big, after one acceptance and one refusal, and nothing on small.
TEST(SicBoScreen, CountsEachKeysAcceptedStakesAndFallsBackOnARefusal)
{
    TableWorld world;
    world.Open(5);
    world.SetBalance("1000");
    world.Screen->Rail()->Set(Money::Parse("20"));
    world.Tap("big");
    world.Tap("big");
    world.Tap("small");
    world.Ack(0, true, 5, "980");
    EXPECT_EQ(world.Text("stakeon-big"), "\u20b920.00");
    EXPECT_TRUE(world.Cell("big")->HasClass("is-staked"));
    // The refusal carries a balance of "0", which must not be shown; the last check of this test
    // still reads 980.00. The text "no money" is passed over too, as this code has wording of its
    // own.
    world.Ack(1, false, 5, "0", "insufficient_funds", "no money");
    EXPECT_EQ(world.Text("stakeon-big"), "\u20b920.00") << "the accepted total stays";
    EXPECT_TRUE(world.Cell("big")->HasClass("is-staked"));
    EXPECT_FALSE(world.Cell("big")->HasClass("is-pending"));
    EXPECT_EQ(world.Text("betline-error"), "Not enough balance for this bet.");
    // For this code the server's sentence is shown as it came, because it can name the actual
    // limit.
    world.Ack(2, false, 5, "0", "stake_out_of_range", "That bet takes at most 5.00.");
    EXPECT_EQ(world.Text("stakeon-small"), "") << "nothing accepted on small";
    EXPECT_FALSE(world.Cell("small")->HasClass("is-staked"));
    EXPECT_EQ(world.Text("betline-error"), "That bet takes at most 5.00.");
    EXPECT_EQ(world.Screen->CurrentStakeOn("big"), Money::Parse("20"));
    EXPECT_EQ(world.Screen->RoundTotal(), Money::Parse("20"));
    EXPECT_EQ(world.Text("betline-total"), "On the table  \u20b920.00");
    EXPECT_EQ(world.Text("balance-amount"), "980.00");
}

// The balance belongs to the player and not to a round, so a late answer still moves it from 1000
// to 900. The stake belongs to round 5, and counting it in round 6 would show a bet that is not on
// the board and use up part of that round's cap.
TEST(SicBoScreen, AnAnswerOfAnEarlierRoundMovesOnlyTheBalance)
{
    TableWorld world;
    world.Open(5);
    world.SetBalance("1000");
    world.Tap("big");
    world.Open(6);
    world.Ack(0, true, 5, "900");
    EXPECT_EQ(world.Text("balance-amount"), "900.00");
    EXPECT_EQ(world.Text("stakeon-big"), "") << "round 6's cell knows nothing of round 5's stake";
    EXPECT_FALSE(world.Cell("big")->HasClass("is-staked"));
    EXPECT_TRUE(world.Screen->RoundTotal().IsZero());
    EXPECT_TRUE(world.Screen->CurrentStakeOn("big").IsZero());
    EXPECT_EQ(world.Text("betline-total"), "No bets on this round");
}

// Two bets are left unanswered so that both endings are met: the first answer comes after Detach
// while the screen object still exists, the second after it has been destroyed. Neither may change
// the labels, which live in the panel and can still be read once the screen is gone.
TEST(SicBoScreen, AnAnswerAfterDetachOrDestructionReachesNothing)
{
    TableWorld world;
    world.Open(5);
    world.SetBalance("1000");
    world.Tap("big");
    world.Tap("small");
    world.Screen->Detach();
    world.Ack(0, true, 5, "900");
    EXPECT_EQ(world.Text("balance-amount"), "1000.00");
    EXPECT_EQ(world.Text("stakeon-big"), "\u20b9100.00") << "still the pending stake as it was sent";
    EXPECT_TRUE(world.Screen->RoundTotal().IsZero());
    world.Screen.reset();
    world.Ack(1, true, 5, "800");
    EXPECT_EQ(world.Text("balance-amount"), "1000.00");
}

// A round event with a lower id than the current one is dropped, be it an opening, a lock, a draw
// or a settlement. Without this, a late message about round 41 could close the board of round 42.
TEST(SicBoScreen, RoundIdsOnlyMoveForward)
{
    TableWorld world;
    world.Open(42);
    world.Open(41);
    EXPECT_EQ(world.Screen->RoundId(), 42);
    world.Lock(41);
    EXPECT_EQ(world.Screen->Phase(), RoundPhase::Open) << "a stale lock is dropped";
    world.Roll(41, 1, 2, 3);
    EXPECT_EQ(world.Screen->Phase(), RoundPhase::Open) << "a stale draw is dropped";
    world.Settle(41, "[" + TableWorld::BetRow(1, "big", "10", "20") + "]");
    EXPECT_FALSE(world.Has("result", "is-shown"));
    // 0 is lower than 42 and yet is not stale: it acts on the current round and leaves the id at
    // 42. An opening differs, as it takes over the id it carries, 0 included, and then the round
    // line stays empty.
    world.Lock(0);
    EXPECT_EQ(world.Screen->Phase(), RoundPhase::Locked) << "a round id of 0 is applied";
    EXPECT_EQ(world.Screen->RoundId(), 42);
    world.Open(0);
    EXPECT_EQ(world.Screen->RoundId(), 0) << "an opening names its round, whatever it is";
    EXPECT_EQ(world.Text("round-meta"), "");
    world.Open(43);
    EXPECT_EQ(world.Text("round-meta"), "round #43");
}

// A snapshot states where the table is now, so unlike an event it may move the round backwards,
// here from 5 to 4. What it keeps depends on the id: the same round holds on to its stakes,
// another round starts with an empty board.
TEST(SicBoScreen, ASnapshotOfAnotherRoundClearsTheOldRoundFirst)
{
    TableWorld world;
    world.Open(5);
    world.SetBalance("1000");
    world.Tap("big");
    world.Ack(0, true, 5);
    world.Resync(R"({"roundId":5,"phase":"open","locksInMs":3000})");
    EXPECT_EQ(world.Text("stakeon-big"), "\u20b9100.00") << "a rejoin of the same round keeps its stakes";
    world.Resync(R"({"roundId":4,"phase":"locked","drawsInMs":1000})", R"(,"betCount":3)");
    EXPECT_EQ(world.Screen->RoundId(), 4);
    EXPECT_EQ(world.Text("stakeon-big"), "");
    EXPECT_FALSE(world.Cell("big")->HasClass("is-staked"));
    EXPECT_TRUE(world.Screen->RoundTotal().IsZero());
    EXPECT_EQ(world.Screen->Phase(), RoundPhase::Locked);
    EXPECT_EQ(world.Text("players"), "3 bets this round");
    // No Advance follows: the outcome in a snapshot is shown at once without a roll. The single
    // child expected in the history is its caption.
    world.Resync(
        R"({"roundId":9,"phase":"settled","endsInMs":1000,"outcome":{"dice":[6,6,6],"total":18,"triple":true}})");
    EXPECT_EQ(world.Text("total-value"), "18") << "a rejoin after the draw lays the dice at once";
    EXPECT_EQ(world.Text("total-verdict"), "TRIPLE");
    EXPECT_EQ(world.Get<Platform::Ui::Element>("history")->ChildCount(), 1U) << "and marks no history";
}

// Walks the whole reveal one step at a time. The settlement arrives while the dice are still
// rolling, and showing it at once would give the result away, so the banner and the balance of
// 1100 have to wait until the total appears.
TEST(SicBoScreen, LandsTheDiceOneStaggerApartThenShowsTheTotal)
{
    auto feedback = std::make_shared<Games::Testing::RecordingFeedback>();
    TableWorld world(feedback);
    world.Open(7);
    world.SetBalance("1000");
    world.Tap("big");
    world.Ack(0, true, 7, "900");
    world.Lock(7);
    world.Roll(7, 6, 4, 1);
    EXPECT_TRUE(world.Has("die-a", "is-rolling"));
    EXPECT_EQ(world.Text("total-verdict"), "ROLLING");
    EXPECT_TRUE(world.Has("total", "is-pending"));
    EXPECT_TRUE(feedback->Looping());
    world.Settle(7, "[" + TableWorld::BetRow(1, "big", "100", "200") + "]", "\"1100\"");
    EXPECT_TRUE(world.Screen->HoldsSettlement()) << "held while the dice roll";
    EXPECT_EQ(world.Text("balance-amount"), "900.00") << "the money moves when the dice land";
    const auto at = [&](const char* die) { return world.Has(die, "is-landed"); };
    world.Advance(kRevealMs);
    EXPECT_TRUE(at("die-a"));
    EXPECT_FALSE(world.Has("die-b", "is-rolling") && at("die-b"));
    EXPECT_FALSE(at("die-b"));
    world.Advance(kFastMs);
    EXPECT_TRUE(at("die-b"));
    EXPECT_FALSE(at("die-c"));
    EXPECT_TRUE(feedback->Looping());
    // The third die ends the rattle, but the total is due one step later, so for this one step all
    // dice lie still with no number and no banner.
    world.Advance(kFastMs);
    EXPECT_TRUE(at("die-c"));
    EXPECT_FALSE(feedback->Looping()) << "the rattle stops with the last knock";
    EXPECT_FALSE(world.Has("result", "is-shown"));
    EXPECT_EQ(world.Text("total-value"), "\u2014");
    world.Advance(kFastMs);
    EXPECT_EQ(world.Text("total-value"), "11");
    EXPECT_EQ(world.Text("total-verdict"), "BIG  \u00b7  ODD");
    EXPECT_TRUE(world.Has("total", "is-big"));
    EXPECT_TRUE(world.Has("result", "is-shown"));
    EXPECT_EQ(world.Text("result-label"), "WON");
    EXPECT_EQ(world.Text("balance-amount"), "1100.00");
    EXPECT_FALSE(world.Screen->Rolling());
    // The chip and the dice share the BetTick sound, so the knocks are told apart by their volume,
    // within a small tolerance. One knock is expected for each die.
    int knocks = 0;
    for (const auto& cue : feedback->Cues)
        if (cue.Sound == Client::Feel::GameSound::BetTick &&
            std::abs(cue.Volume - SicBoScreen::kDieKnockLevel) < 0.001f)
            ++knocks;
    EXPECT_EQ(knocks, 3);
    EXPECT_EQ(world.Get<Platform::Ui::Element>("history")->ChildCount(), 2U);
}

// The loop starts at the floor of its pitch and volume and reaches the ceiling just as the first
// die lands, so the sound builds towards the landing. It goes on through the second die and ends
// with the third.
TEST(SicBoScreen, TheRattleRisesOverTheRevealAndStopsWithTheLastKnock)
{
    auto feedback = std::make_shared<Games::Testing::RecordingFeedback>();
    TableWorld world(feedback);
    world.Open(7);
    world.Lock(7);
    world.Roll(7, 3, 3, 3);
    ASSERT_TRUE(feedback->Looping());
    EXPECT_EQ(feedback->Loop().Sound, Client::Feel::GameSound::Rising);
    EXPECT_FLOAT_EQ(feedback->Loop().Pitch, SicBoScreen::kRattlePitchFloor);
    EXPECT_FLOAT_EQ(feedback->Loop().Volume, SicBoScreen::kRattleVolumeFloor);
    world.Advance(kRevealMs);
    EXPECT_NEAR(feedback->Loop().Pitch, SicBoScreen::kRattlePitchCeil, 0.001f) << "full by the landing";
    EXPECT_NEAR(feedback->Loop().Volume, SicBoScreen::kRattleVolumeCeil, 0.001f);
    world.Advance(3 * kFastMs);
    EXPECT_FALSE(feedback->Looping());
    EXPECT_TRUE(world.Has("die-a", "is-triple")) << "every die of a triple";
    EXPECT_TRUE(world.Has("die-c", "is-triple"));
    EXPECT_TRUE(world.Has("total", "is-triple"));
    EXPECT_EQ(world.Text("total-verdict"), "TRIPLE");
    world.Screen->Detach();
    EXPECT_FALSE(feedback->Looping());
}

// The draw comes without a lock before it, and the roll starts all the same. Detaching in the
// middle has to stop the loop and clear the rolling class, and advancing past the full roll shows
// that no later step still writes to the labels.
TEST(SicBoScreen, DetachingMidRollStopsTheRattle)
{
    auto feedback = std::make_shared<Games::Testing::RecordingFeedback>();
    TableWorld world(feedback);
    world.Open(7);
    world.Roll(7, 1, 2, 3);
    ASSERT_TRUE(feedback->Looping());
    world.Screen->Detach();
    EXPECT_FALSE(feedback->Looping());
    EXPECT_FALSE(world.Has("die-a", "is-rolling"));
    world.Advance(kRevealMs + 3 * kFastMs + 10);
    EXPECT_EQ(world.Text("total-value"), "\u2014") << "no landing step runs after detach";
}

// While the dice roll, one settlement is held at a time. The three payouts on a stake of 10 are 0,
// 20 and 5, which would read as LOST, WON and PART BACK, so the banner shows which one survived.
// The last carries round id 0 and is taken for the current round.
TEST(SicBoScreen, TheHeldSettlementIsReplacedByALaterOneAndDroppedByAnOpening)
{
    TableWorld world;
    world.Open(7);
    world.Lock(7);
    world.Roll(7, 1, 1, 2);
    world.Settle(7, "[" + TableWorld::BetRow(1, "small", "10", "0") + "]");
    world.Settle(7, "[" + TableWorld::BetRow(2, "small", "10", "20") + "]");
    ASSERT_TRUE(world.Screen->HoldsSettlement());
    world.Settle(0, "[" + TableWorld::BetRow(3, "small", "10", "5") + "]");
    world.Advance(kRevealMs + 3 * kFastMs + 5);
    EXPECT_EQ(world.Text("result-label"), "PART BACK") << "the later settlement replaced the held one";
    EXPECT_EQ(world.Text("result-amount"), "+\u20b95.00");

    // Round 8 is cut off before its dice land. Opening round 9 has to drop the held settlement as
    // well, or its banner would appear over a round that it does not belong to.
    world.Open(8);
    world.Lock(8);
    world.Roll(8, 3, 3, 4);
    world.Settle(8, "[" + TableWorld::BetRow(4, "small", "10", "20") + "]");
    ASSERT_TRUE(world.Screen->HoldsSettlement());
    world.Open(9);
    EXPECT_FALSE(world.Screen->HoldsSettlement());
    world.Advance(kRevealMs + 3 * kFastMs + 5);
    EXPECT_FALSE(world.Has("result", "is-shown")) << "a new round dropped it";
    EXPECT_EQ(world.Text("total-verdict"), "LAST ROLL") << "the cut roll leaves the last real one";
}

// Once a settlement has been shown, its round is closed to further ones, whereas one still held
// behind the dice can be replaced. Here the repeat would turn LOST into a win of 60 and set the
// balance to 5000; neither may happen.
TEST(SicBoScreen, ADuplicateSettlementOfARoundChangesNothing)
{
    TableWorld world;
    world.PlayRound(7, "small", "10", "0");
    EXPECT_EQ(world.Text("result-label"), "LOST");
    world.Settle(7, "[" + TableWorld::BetRow(2, "small", "10", "60") + "]", "\"5000\"");
    EXPECT_EQ(world.Text("result-label"), "LOST");
    EXPECT_NE(world.Text("balance-amount"), "5000.00");
}

struct BannerRow
{
    const char* Why;
    const char* Stake;
    // Together with the stake this decides the banner. On a stake of 10, a payout of 0 is LOST, 5
    // is PART BACK and 60 is WON.
    const char* Payout;
    const char* Word;
    // The stake with a minus sign after a loss, otherwise the full payout with a plus sign: 60
    // paid on a stake of 10 reads as 60, not 50.
    const char* Amount;
    const char* KindClass;
    // A part back has its own banner class but still marks its cell with is-won, so the two
    // classes are listed separately.
    const char* CellClass;
    const char* CellText;
};

class SicBoBanner : public ::testing::TestWithParam<BannerRow>
{
};

TEST_P(SicBoBanner, ShowsThePaidOrTheStaked)
{
    const BannerRow& row = GetParam();
    auto feedback = std::make_shared<Games::Testing::RecordingFeedback>();
    TableWorld world(feedback);
    world.PlayRound(7, "total_10", row.Stake, row.Payout);
    EXPECT_EQ(world.Text("result-label"), row.Word);
    EXPECT_EQ(world.Text("result-amount"), row.Amount);
    EXPECT_TRUE(world.Has("result", row.KindClass));
    EXPECT_TRUE(world.Cell("total_10")->HasClass(row.CellClass));
    EXPECT_EQ(world.Text("stakeon-total_10"), row.CellText);
    // The thump may come anywhere among the cues, so all of them are searched. It has to sound for
    // LOST and stay silent for the other two, a part back included.
    bool thump = false;
    for (const auto& cue : feedback->Cues)
        thump = thump || cue.Sound == Client::Feel::GameSound::BustThump;
    EXPECT_EQ(thump, std::string(row.Word) == "LOST");
}

INSTANTIATE_TEST_SUITE_P(
    Table, SicBoBanner,
    ::testing::Values(BannerRow{"a loss shows the stake", "10", "0", "LOST", "\u2212\u20b910.00",
                                "sb__result--lost", "is-lost", "\u20b910.00"},
                      BannerRow{"a part back shows what came back", "10", "5", "PART BACK", "+\u20b95.00",
                                "sb__result--push", "is-won", "+\u20b95.00"},
                      BannerRow{"a win shows the amount paid, not the net", "10", "60", "WON", "+\u20b960.00",
                                "sb__result--won", "is-won", "+\u20b960.00"}),
    TestNames::From(&BannerRow::Why));

// Repeat works from totals for each key, not from single taps: 20 + 20 on big and 20 on combo_2_5
// come back as two bets, 40 and 20. They land at indexes 3 and 4, behind the three bets of round
// 7.
TEST(SicBoScreen, RepeatPlacesLastRoundsStakesPerKeyUntilAStakeIsAccepted)
{
    TableWorld world;
    world.SetBalance("5000");
    world.Open(7);
    world.Screen->Rail()->Set(Money::Parse("20"));
    world.Tap("big");
    world.Tap("combo_2_5");
    world.Tap("big");
    for (std::size_t i = 0; i < 3; ++i)
        world.Ack(i, true, 7, "4940");
    world.Lock(7);
    EXPECT_FALSE(world.Enabled("repeat-last"));
    world.Roll(7, 2, 3, 5);
    world.Settle(7, "[" + TableWorld::BetRow(1, "big", "20", "0") + "," +
                        TableWorld::BetRow(2, "combo_2_5", "20", "120") + "," +
                        TableWorld::BetRow(3, "big", "20", "0") + "]");
    world.Advance(kRevealMs + 3 * kFastMs + 10);
    EXPECT_EQ(world.Text("stakeon-big"), "\u20b940.00") << "a cell shows its key's bets together";
    world.Open(8);
    EXPECT_TRUE(world.Enabled("repeat-last"));
    // The rail is moved to 500 to show that a repeat uses last round's stakes and ignores the
    // stake now selected.
    world.Screen->Rail()->Set(Money::Parse("500"));
    world.Press("repeat-last");
    ASSERT_EQ(world.Feed->Bets.size(), 5U);
    EXPECT_EQ(world.Feed->Bets[3].Code, "big");
    EXPECT_EQ(world.Feed->Bets[3].Stake, Money::Parse("40"));
    EXPECT_EQ(world.Feed->Bets[4].Code, "combo_2_5");
    EXPECT_EQ(world.Feed->Bets[4].Stake, Money::Parse("20"));
    EXPECT_TRUE(world.Enabled("repeat-last")) << "nothing of round 8 is accepted yet";
    // Accepting one of the two repeated bets is enough to switch the button off, which keeps a
    // second press from doubling stakes that already stand.
    world.Ack(3, true, 8);
    EXPECT_FALSE(world.Enabled("repeat-last"));
}

// The repeat needs 300 and the balance holds 250, so nothing is sent. The one bet counted is the
// original from round 7. The second press comes after the lock and meets a disabled button.
TEST(SicBoScreen, RepeatRefusesWhatTheBalanceCannotCover)
{
    TableWorld world;
    world.SetBalance("5000");
    world.PlayRound(7, "big", "300", "0");
    world.SetBalance("250");
    world.Open(8);
    world.Press("repeat-last");
    EXPECT_EQ(world.Text("betline-error"), "Not enough balance to repeat that round.");
    EXPECT_EQ(world.Feed->Bets.size(), 1U);
    world.Lock(8);
    world.Press("repeat-last");
    EXPECT_EQ(world.Feed->Bets.size(), 1U) << "a disabled button places nothing";
}

// The demo twin of the case above: the credits drop to 200, below the 300 needed. Besides its own
// wording, the refusal tells the demo view once that the credits have run out.
TEST(SicBoScreen, RepeatOnDemoCreditsNamesTheCredits)
{
    auto demo = std::make_shared<RoundCards::Testing::HandDemoView>();
    TableWorld world(nullptr, demo);
    world.PlayRound(7, "big", "300", "0");
    demo->Push(Platform::Decimal::Parse("200"));
    world.Open(8);
    world.Press("repeat-last");
    EXPECT_EQ(world.Text("betline-error"), "Not enough demo credits to repeat that round.");
    EXPECT_EQ(demo->OutOfCredits, 1);
    EXPECT_EQ(world.Feed->Bets.size(), 1U);
}

struct ClockRow
{
    const char* Why;
    int64_t LocksInMs;
    int64_t AfterMs;
    // The seconds left, rounded up, so that "1s" stays until the time is really gone; an empty
    // string once nothing is left.
    const char* Clock;
};

class SicBoClock : public ::testing::TestWithParam<ClockRow>
{
};

// Rounding up turns 59001 ms into 60s and 59000 ms into 59s, and the single millisecond left of
// 1001 after 1000 still reads 1s. The row that runs past its time still expects BETS OPEN, because
// a clock at its end does not close the betting.
TEST_P(SicBoClock, ReadsWholeSecondsRoundedUp)
{
    const ClockRow& row = GetParam();
    TableWorld world;
    // Has to be set before Open, so that the opening carries this row's time to the lock.
    world.LocksInMs = row.LocksInMs;
    world.Open(3);
    world.Advance(row.AfterMs);
    EXPECT_EQ(world.Text("phase-clock"), row.Clock);
    EXPECT_EQ(world.Text("phase-label"), "BETS OPEN");
    EXPECT_TRUE(world.Has("phase-label", "sb__phase-label--open"));
    EXPECT_TRUE(world.Has("phase-dot", "sb__phase-dot--open"));
}

INSTANTIATE_TEST_SUITE_P(Table, SicBoClock,
                         ::testing::Values(ClockRow{"a moment over a minute", 59001, 0, "60s"},
                                           ClockRow{"fifty nine whole seconds", 59000, 0, "59s"},
                                           ClockRow{"the last millisecond", 1001, 1000, "1s"},
                                           ClockRow{"nothing left", 1000, 1100, ""}),
                         TestNames::From(&ClockRow::Why));

TEST(SicBoScreen, NamesEachPhaseAndLocksTheBoard)
{
    TableWorld world;
    world.Open(3);
    EXPECT_FALSE(world.Has("board", "is-locked"));
    EXPECT_TRUE(world.Cell("big")->EnabledSelf());
    world.Lock(3);
    EXPECT_EQ(world.Text("phase-label"), "SHAKING");
    EXPECT_TRUE(world.Has("board", "is-locked"));
    EXPECT_FALSE(world.Cell("big")->EnabledSelf());
    EXPECT_TRUE(world.Has("phase-bar", "sb__phase-bar--locked"));
    world.Roll(3, 1, 2, 3);
    EXPECT_EQ(world.Text("phase-label"), "ROLLING");
    EXPECT_TRUE(world.Has("phase-dot", "sb__phase-dot--locked"));
    // This is the public settlement, which has no bets of the player in it. Its bet count shows at
    // once, but the label keeps saying ROLLING while the dice are in the air.
    world.Feed->Public.Raise(Models::RoundSettledEvent::FromJson(
        Net::JsonValue::Parse(R"({"roundId":3,"betCount":4,"nextRoundInMs":3000})"), world.Now()));
    EXPECT_EQ(world.Text("phase-label"), "ROLLING") << "a round without the player's bets waits";
    EXPECT_EQ(world.Text("players"), "4 bets this round");
    world.Advance(kRevealMs + 3 * kFastMs + 5);
    world.Settle(3, "[]");
    EXPECT_EQ(world.Text("phase-label"), "NEXT ROUND");
    EXPECT_FALSE(world.Has("result", "is-shown")) << "no bets, no banner";
}

// In demo play the credits are the only money shown: neither the balance of 1 in the bet's answer
// nor the pushed 2 replaces the 500. The player's own settlement is asked for from the demo
// history, first at the draw and again when the public settlement arrives.
TEST(SicBoScreen, InDemoPlayTheCreditsAreTheBalanceAndTheHistoryGivesTheSettlement)
{
    auto demo = std::make_shared<RoundCards::Testing::HandDemoView>();
    TableWorld world(nullptr, demo);
    EXPECT_EQ(world.Text("balance-amount"), "500.00");
    world.Open(11);
    world.Tap("big");
    world.Ack(0, true, 11, "1");
    world.PushBalance("2");
    EXPECT_EQ(world.Text("balance-amount"), "500.00") << "only the credits count";
    world.Lock(11);
    world.Roll(11, 6, 5, 4);
    ASSERT_EQ(world.Feed->DemoAsked.size(), 1U);
    EXPECT_EQ(world.Feed->DemoAsked[0], 11);
    world.Feed->Public.Raise(Models::RoundSettledEvent::FromJson(
        Net::JsonValue::Parse(R"({"roundId":11,"nextRoundInMs":3000})"), world.Now()));
    // The dice are still rolling here, yet the phase is already Settled; what waits for the
    // landing is the banner.
    EXPECT_EQ(world.Screen->Phase(), RoundPhase::Settled);
    EXPECT_EQ(demo->Refreshes, 1);
    ASSERT_EQ(world.Feed->DemoAsked.size(), 2U);
    // Stands for the answer from the demo history, marked as personal so that it counts as the
    // player's own. Its balance of 600 must not be shown either, as the credits stay at 500 until
    // the demo view changes them.
    Models::RoundSettledEvent rebuilt;
    rebuilt.RoundId = 11;
    rebuilt.IsPersonal = true;
    rebuilt.Balance = Money::Parse("600");
    Models::SettledBet bet;
    bet.BetId = 9;
    bet.Stake = Money::Parse("100");
    bet.Selection = Net::JsonValue::Str("big");
    bet.Payout = Money::Parse("200");
    bet.Multiplier = Models::Multiplier(Platform::Decimal(2));
    rebuilt.Bets.push_back(bet);
    world.Feed->OnDemo(rebuilt);
    world.Advance(kRevealMs + 3 * kFastMs + 5);
    EXPECT_EQ(world.Text("result-label"), "WON");
    EXPECT_EQ(world.Text("balance-amount"), "500.00");
    EXPECT_EQ(demo->Wins, 1);
}

// Opening round 4 after a round without a draw leaves the sample roll in place. After a real roll
// the next opening keeps the dice and their total of 6 but marks them stale, so they can't be
// taken for the new round's result.
TEST(SicBoScreen, ARoundOpeningKeepsTheLastRollStale)
{
    TableWorld world;
    world.Open(3);
    world.Open(4);
    EXPECT_EQ(world.Text("total-verdict"), "EXAMPLE ROLL  \u00b7  NOT A RESULT") << "no roll yet";
    world.Lock(4);
    world.Roll(4, 1, 2, 3);
    world.Advance(kRevealMs + 3 * kFastMs + 5);
    world.Open(5);
    EXPECT_EQ(world.Text("total-verdict"), "LAST ROLL");
    EXPECT_EQ(world.Text("total-value"), "6");
    EXPECT_TRUE(world.Has("total", "is-stale"));
    EXPECT_TRUE(world.Has("die-a", "is-stale"));
}

// The six totals are 4, 18, 10, 15, 6 and 13. Five are kept behind the caption, which makes six
// children, and the oldest, 4, is gone. Index 1 is then the triple 18, index 2 the small 10 and
// index 5 the big 13.
TEST(SicBoScreen, TheHistoryKeepsItsCaptionAndTheLastFiveTotals)
{
    TableWorld world;
    const int totals[][3] = {{1, 1, 2}, {6, 6, 6}, {2, 3, 5}, {6, 5, 4}, {1, 2, 3}, {4, 4, 5}};
    int64_t round = 20;
    for (const auto& dice : totals) {
        world.Open(round);
        world.Roll(round, dice[0], dice[1], dice[2]);
        world.Advance(kRevealMs + 3 * kFastMs + 5);
        ++round;
    }
    auto* history = world.Get<Platform::Ui::Element>("history");
    ASSERT_EQ(history->ChildCount(), 6U);
    // The cast is unchecked, so it relies on the caption being a label and staying the first
    // child.
    EXPECT_EQ(static_cast<Platform::Ui::Label*>(history->Children()[0].get())->Text(), "LAST");
    EXPECT_TRUE(history->Children()[1]->HasClass("sb__history-item--triple")) << "the first total went";
    EXPECT_TRUE(history->Children()[2]->HasClass("sb__history-item--small"));
    EXPECT_TRUE(history->Children()[5]->HasClass("sb__history-item--big"));
}

TEST(SicBoScreen, SizesTheDiceToTheirRow)
{
    TableWorld world;
    // The row has a size only after layout has run, so a few frames pass before the side is read.
    world.Frames(4);
    EXPECT_FLOAT_EQ(world.Screen->DieSide(), 90.0f) << "a 300 x 120 row, gap 10, sides 40..90";
}

struct SideRow
{
    const char* Why;
    float Width;
    // Empty when the row has no width yet; the smallest side must not stand in for a missing size.
    std::optional<float> Side;
};

class SicBoDieSide : public ::testing::TestWithParam<SideRow>
{
};

// Two gaps of 10 come off the width and the rest is split in three, then held between 40 and 90. A
// width of 300 gives 93.3 and is cut to 90, 150 gives 43.3 and is kept, and 90 gives 23.3 and is
// raised to 40.
TEST_P(SicBoDieSide, FitsThreeDiceBetweenTheBounds)
{
    const SideRow& row = GetParam();
    const auto side = SicBoScreen::DieSideFor(row.Width, 120, 10, 40, 90);
    // Comparing presence first, with an ASSERT, means that the expected side is dereferenced below
    // only when it holds a value.
    ASSERT_EQ(side.has_value(), row.Side.has_value());
    if (side) {
        EXPECT_NEAR(*side, *row.Side, 0.001f);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, SicBoDieSide,
                         ::testing::Values(SideRow{"a wide row is held to the largest", 300, 90.0f},
                                           SideRow{"a narrow row shares its width", 150, 130.0f / 3},
                                           SideRow{"a tiny row keeps the smallest", 90, 40.0f},
                                           SideRow{"a row with no size", 0, std::nullopt}),
                         TestNames::From(&SideRow::Why));

// The totals 10 and 11 sit on either side of the line between small and big. 18 would be big and
// even, but the triple flag replaces both words.
TEST(SicBoScreen, VerdictNamesTripleOrSizeAndParity)
{
    EXPECT_EQ(SicBoScreen::VerdictOf({6, 6, 6, 18, true}), "TRIPLE");
    EXPECT_EQ(SicBoScreen::VerdictOf({2, 3, 5, 10, false}), "SMALL  \u00b7  EVEN");
    EXPECT_EQ(SicBoScreen::VerdictOf({6, 4, 1, 11, false}), "BIG  \u00b7  ODD");
}

// The text comes from one of three places: the screen's own wording for a code it lists, the
// server's message for a code it doesn't, and a general sentence when there is neither.
// stake_out_of_range is listed too, but its own wording serves only when the server sends no text.
TEST(SicBoScreen, DescribesEachRefusal)
{
    EXPECT_EQ(SicBoScreen::Describe("round_closed", std::string("late")),
              "Betting closed before this reached the table.")
        << "a listed code ignores the server's text";
    EXPECT_EQ(SicBoScreen::Describe("stake_out_of_range", std::nullopt),
              "That stake is outside this table's limits.");
    EXPECT_EQ(SicBoScreen::Describe("weird", std::string("Server says no.")), "Server says no.");
    EXPECT_EQ(SicBoScreen::Describe("unknown", std::nullopt), "Something went wrong. Try again.");
    EXPECT_EQ(SicBoScreen::Describe("self_excluded", std::nullopt),
              "Demo play is not available on this account.");
}

} // namespace
} // namespace Casino::Games::SicBo
