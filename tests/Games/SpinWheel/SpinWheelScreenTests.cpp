/*
 * Drives the screen through SpinWorld, which mounts it, raises feed events by hand, presses its
 * controls and moves the clock. A round runs through Open, bets, Lock, Draw, the landing and
 * Settle; the tests stop at points on that path and read labels, classes, wheel bands, sounds or
 * toasts. A draw is marked on the bands at once but shown only when the landing's time has passed,
 * and a player's result waits for that moment. The selected ring is shared by the slip, the
 * wheel's light and the history's colours, so one tap changes them together.
 */
#include "Games/SpinWheel/SpinWheelScreen.h"

#include "App/AppTestSupport.h"
#include "Feel/Money/Money.h"
#include "Feel/Sound/GameSound.h"
#include "GameArt/Wheels/WheelElement.h"
#include "GameArt/Wheels/WheelSpin.h"
#include "Games/SpinWheel/ContractErrorCopy.h"
#include "Json/JsonValue.h"
#include "Net/Realtime/RealtimeChannel.h"
#include "Net/Realtime/SocketClient.h"
#include "Net/Rest/RestTestSupport.h"
#include "SpinScreenWorld.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::SpinWheel {
namespace {

using Client::Feel::GameSound;
using Models::RoundPhase;
using Platform::Decimal;
using Testing::kRevealDoneMs;
using Testing::SpinWorld;

// Decimals compare by value and not by text, so D("100") matches a stake that the feed sent as
// 100.0000.
Decimal D(const char* text)
{
    return Decimal::Parse(text);
}

// --- stakes

struct StakeRow
{
    const char* Why;
    const char* Start;
    const char* Cap; // nullptr: the round names none
    const char* Button;
    const char* After;
    // Whether the press sounds BetTick. A press that leaves the stake where it was makes no sound.
    bool Ticks;
};

class StakeRule : public ::testing::TestWithParam<StakeRow>
{
};

TEST_P(StakeRule, KeepsTheStakeAtTheMinimumAndUnderTheRoundsCap)
{
    const StakeRow& row = GetParam();
    SpinWorld world;
    world.Mount();
    world.Open(1, row.Cap ? std::optional<std::string>(row.Cap) : std::nullopt);
    // Reach the start through the controls the player has.
    while (world.Screen->Stake() > D(row.Start))
        world.Press("stake-minus");
    // At most one of the two loops has work to do: a start of 30 is reached downwards from the
    // opening stake of 100, a start of 200 upwards.
    while (world.Screen->Stake() < D(row.Start))
        world.Press("stake-plus");
    // The steps could jump over a start value, so a row whose start cannot be hit exactly stops
    // here instead of testing another stake.
    ASSERT_EQ(world.Screen->Stake(), D(row.Start));
    // Reaching the start has already ticked, so only ticks above this count belong to the button
    // under test.
    const int ticks = world.CountOf(GameSound::BetTick);
    world.Press(row.Button);
    EXPECT_EQ(world.Screen->Stake(), D(row.After));
    EXPECT_EQ(world.CountOf(GameSound::BetTick) > ticks, row.Ticks);
    EXPECT_EQ(world.Text("stake-amount"), Client::Feel::Money::ToDisplay(D(row.After)));
}

// Half of 10 is 5, which rises to the minimum of 10, so nothing moved and nothing ticks. Twice 15
// is 30, which the cap of 25 cuts to 25; that is still a move, so it ticks. A cap of "0" limits
// nothing: 200 becomes 400.
INSTANTIATE_TEST_SUITE_P(
    Rows, StakeRule,
    ::testing::Values(
        StakeRow{"minus at the minimum stays without a tick", "10", nullptr, "stake-minus", "10", false},
        StakeRow{"half takes the whole part", "30", nullptr, "stake-half", "15", true},
        StakeRow{"half below the minimum rises to it", "10", nullptr, "stake-half", "10", false},
        StakeRow{"no cap doubles freely", "100", nullptr, "stake-double", "200", true},
        StakeRow{"a zero cap is none", "200", "0", "stake-double", "400", true},
        StakeRow{"doubling stops at the cap", "15", "25", "stake-double", "25", true}),
    TestNames::From(&StakeRow::Why));

TEST(SpinStakeRule, TheCapWinsOverTheMinimumAndHalvingKeepsTheWholePart)
{
    // The minimum is applied before the cap, so the cap has the last word: 6 rises to 10, but 100
    // under a cap of 5 ends at 5, below the minimum. A cap of zero stands for no cap.
    EXPECT_EQ(SpinWheelScreen::RuleStake(D("6"), Decimal::Zero), D("10"));
    EXPECT_EQ(SpinWheelScreen::RuleStake(D("100"), D("5")), D("5")) << "a cap under the minimum wins";
    SpinWorld world;
    world.Mount();
    world.Open(1, "25.0000");
    EXPECT_EQ(world.Screen->Stake(), D("25")) << "the opening caps the stake";
    world.Press("stake-half");
    EXPECT_EQ(world.Screen->Stake(), D("12")) << "the whole part of 12.5";
    world.Press("stake-half");
    EXPECT_EQ(world.Screen->Stake(), D("10")) << "6 rises to the minimum";
    // The cap is applied as the round opens, without a press, and takes the stake from 10 to below
    // the minimum.
    world.Open(2, "5.0000");
    EXPECT_EQ(world.Screen->Stake(), D("5"));
    world.Open(3, "");
    world.Press("stake-double");
    EXPECT_EQ(world.Screen->Stake(), D("10")) << "an empty cap is none, and 5 doubles to the minimum";
}

// --- the ring rail

TEST(SpinRingRail, ShowsPayingCountsMixBarsAndTheSelectedRing)
{
    SpinWorld world;
    world.Mount();
    // Ten mix segments stand for fifty positions, about five each: wild's 10 paying positions fill
    // the last two, and calm's 5 blank ones the first. The order runs from blank to the best tier.
    const std::vector<std::string> prices{"45/50 PAY", "24/50 PAY", "10/50 PAY"};
    const std::vector<std::vector<std::string>> mixes{
        {"blank", "under", "under", "small", "small", "small", "small", "small", "small", "good"},
        {"blank", "blank", "blank", "blank", "blank", "small", "small", "small", "good", "big"},
        {"blank", "blank", "blank", "blank", "blank", "blank", "blank", "blank", "small", "big"}};
    for (int ring = 0; ring < 3; ++ring) {
        EXPECT_EQ(world.RingText(ring, "spin__ring-odds"), prices[static_cast<std::size_t>(ring)]);
        EXPECT_EQ(world.RingText(ring, "spin__ring-result"), "\u2014");
        const auto segments = world.Ring(ring)->Query<Platform::Ui::Element>({}, "spin__ring-mix-seg");
        ASSERT_EQ(segments.size(), 10U);
        for (std::size_t i = 0; i < 10; ++i)
            EXPECT_TRUE(segments[i]->HasClass("spin__ink--" + mixes[static_cast<std::size_t>(ring)][i]))
                << ring << " segment " << i;
        EXPECT_TRUE(segments[9]->HasClass("is-last"));
    }
    EXPECT_TRUE(world.Ring(0)->HasClass("is-selected"));
    EXPECT_EQ(world.Text("slip-action-label"), "PLACE ON CALM");
    // The rail is marked as locked while no round is open, so a round is opened before the ring is
    // tapped.
    world.Open(1);
    world.TapRing(1);
    EXPECT_TRUE(world.Ring(1)->HasClass("is-selected"));
    EXPECT_FALSE(world.Ring(0)->HasClass("is-selected"));
    EXPECT_EQ(world.Text("slip-action-label"), "PLACE ON STEADY");
    // Selection also reaches the wheel: the band of the ring left behind is muted and loses its
    // pips, and only the chosen band carries those of its rim.
    const auto& bands = world.Screen->Wheel()->Bands();
    EXPECT_TRUE(bands[0].Muted);
    EXPECT_FALSE(bands[1].Muted);
    EXPECT_TRUE(bands[0].Pips.empty());
    EXPECT_EQ(bands[1].Pips, SpinRings::RimPips(1));
}

// --- the round flow and bets

TEST(SpinRoundFlow, TakesBetsOnlyWhileOpenOneAtATimeEachOnItsRing)
{
    SpinWorld world;
    world.Mount();
    EXPECT_EQ(world.Text("countdown-label"), "WAITING FOR ROUND");
    EXPECT_EQ(world.Text("round-meta"), "WAITING FOR A ROUND");
    world.Press("slip-action");
    EXPECT_TRUE(world.Feed->Bets.empty()) << "no round open";
    EXPECT_TRUE(world.Has("ring-board", "is-locked"));

    world.Open(5);
    EXPECT_EQ(world.Text("countdown-label"), "BETS OPEN");
    EXPECT_EQ(world.Text("round-meta"), "ROUND #5");
    EXPECT_FALSE(world.Has("ring-board", "is-locked"));
    // Two presses with no answer between them must send one bet, because the slip stays busy until
    // the feed answers. A second bet here would stake the player twice.
    world.Press("slip-action");
    world.Press("slip-action");
    ASSERT_EQ(world.Feed->Bets.size(), 1U) << "the second press waits for the first answer";
    EXPECT_EQ(world.Feed->Bets[0].Selection, "calm");
    EXPECT_EQ(world.Feed->Bets[0].Stake, "100.0000");
    EXPECT_TRUE(world.Has("slip", "is-loading"));
    // The balance shown is the one named in the answer; the screen does not subtract the stake
    // itself.
    world.Feed->Accept(0, "100.0000", "900.0000");
    EXPECT_FALSE(world.Has("slip", "is-loading"));
    EXPECT_EQ(world.Text("balance-amount"), world.Context.Amounts().BalanceFigure(D("900")));

    world.TapRing(2);
    world.BetAndAccept("100.0000");
    EXPECT_TRUE(world.Ring(0)->HasClass("is-staked"));
    EXPECT_TRUE(world.Ring(2)->HasClass("is-staked"));
    EXPECT_FALSE(world.Ring(1)->HasClass("is-staked"));
    EXPECT_EQ(world.Screen->StakedOn(2), D("100"));
    EXPECT_EQ(world.RingText(2, "spin__ring-stake"), world.Context.Amounts().Amount(D("100")) + " on");

    // An answer naming no ring books on the ring selected when it arrives.
    world.Press("slip-action");
    // The third bet goes out on wild, then steady is selected before the answer comes. As
    // "jackpot" names no ring, steady gets the 100 and wild keeps only the 100 from its earlier
    // bet.
    world.TapRing(1);
    world.Feed->Accept(2, "100.0000", "700.0000", "jackpot");
    EXPECT_EQ(world.Screen->StakedOn(1), D("100"));
    EXPECT_EQ(world.Screen->StakedOn(2), D("100"));

    // Stakes are cleared on a change of round id and not on each opening, so a repeated opening
    // does not wipe bets already taken.
    world.Open(5);
    EXPECT_EQ(world.Screen->StakedOn(2), D("100")) << "the same round opened again keeps its stakes";
    world.Lock(5);
    EXPECT_EQ(world.Text("countdown-label"), "SPINNING");
    EXPECT_EQ(world.Text("hub-cap"), "SPINNING");
    EXPECT_TRUE(world.Has("countdown-bar", "is-locked"));
    world.Press("slip-action");
    EXPECT_EQ(world.Feed->Bets.size(), 3U) << "locked";
    world.Open(6);
    EXPECT_EQ(world.Screen->StakedOn(2), Decimal::Zero) << "a new round clears the stakes";
    EXPECT_FALSE(world.Ring(2)->HasClass("is-staked"));
}

// An id of 0 cannot show that two openings are the same round, so the rule that keeps stakes for a
// repeated id does not hold for it.
TEST(SpinRoundFlow, ARoundWithoutAnIdIsClearedEveryTime)
{
    SpinWorld world;
    world.Mount();
    world.Open(0);
    world.BetAndAccept();
    EXPECT_EQ(world.Screen->StakedOn(0), D("100"));
    world.Open(0);
    EXPECT_EQ(world.Screen->StakedOn(0), Decimal::Zero);
}

TEST(SpinRoundFlow, AnAnswerForAnEarlierRoundMovesOnlyTheBalance)
{
    SpinWorld world;
    world.Mount();
    world.Open(5);
    world.TapRing(2);
    world.Press("slip-action");
    // Round 6 opens while the bet of round 5 is still unanswered. The late answer must update the
    // balance and free the slip, or the player could not bet again, but must book no stake on the
    // new round.
    world.Open(6);
    world.Feed->Accept(0, "100.0000", "800.0000");
    EXPECT_EQ(world.Screen->StakedOn(2), Decimal::Zero) << "round 6 shows no stake of round 5";
    EXPECT_FALSE(world.Ring(2)->HasClass("is-staked"));
    EXPECT_EQ(world.Text("balance-amount"), world.Context.Amounts().BalanceFigure(D("800")));
    EXPECT_FALSE(world.Screen->Busy());
}

// A refusal code as the server sends it and the exact line the slip shows for it.
struct RefusalRow
{
    const char* Code;
    const char* Text;
};

// Codes are matched with their case: "invalid_state" has its own copy, while "Invalid_State" falls
// back to the same line as internal_error.
TEST(SpinRoundFlow, ARefusalShowsItsCopyUntilTheNextAcceptedBet)
{
    const std::vector<RefusalRow> rows{
        {"validation_error", "That stake is outside the limits."},
        {"insufficient_funds", "Not enough balance for this bet."},
        {"invalid_state", "Betting closed for this round."},
        {"unauthorized", "Sign in again to keep playing."},
        {"self_excluded", "Demo play is not available on this account."},
        {"demo_not_available", "This wheel cannot be played in demo."},
        {"demo_credits_exhausted", "Out of demo credits."},
        {"demo_session_expired", "The demo session ended. Start another, it is free."},
        {"demo_rate_limited", "Too many demo bets. Wait a moment."},
        {"demo_topup_refused", "You still have demo credits to play with."},
        {"internal_error", "Try again."},
        {"Invalid_State", "Try again."}};
    // One world serves the whole table, so each refusal must also free the slip; if one left it
    // busy, the next press would send no bet and the next row would refuse an old one.
    SpinWorld world;
    world.Mount();
    world.Open(1);
    for (const RefusalRow& row : rows) {
        world.Press("slip-action");
        world.Feed->Refuse(world.Feed->Bets.size() - 1, row.Code);
        EXPECT_EQ(world.Text("slip-error"), row.Text) << row.Code;
        EXPECT_TRUE(world.Has("slip", "is-error")) << row.Code;
    }
    // Twelve refused bets have left no stake behind. The accepted one that follows is what takes
    // the error off the slip.
    EXPECT_EQ(world.Screen->StakedOn(0), Decimal::Zero);
    world.BetAndAccept();
    EXPECT_FALSE(world.Has("slip", "is-error"));
}

TEST(SpinRoundFlow, WithoutAFeedABetSaysSoAndTheWarningIsLogged)
{
    SpinWorld world;
    // The feed is taken away before Mount, so the screen comes up with none: it logs the warning
    // and reports itself as not wired.
    world.Feed = nullptr;
    world.Mount();
    EXPECT_TRUE(
        world.Log.Contains("spin_wheel: no live transport \u2014 AppRoot has not built the session yet."));
    EXPECT_FALSE(world.Screen->Wired());
}

TEST(SpinRoundFlow, TheCountdownReadsTheSecondsLeftAndTheMetaTheBetCount)
{
    SpinWorld world;
    world.Mount();
    world.Open(9, std::nullopt, 4000);
    // The seconds are rounded up: 4000 less 150 leaves 3850 ms, shown as 4s, and a second later
    // 2850 ms are left, shown as 3s.
    world.Advance(150);
    EXPECT_EQ(world.Text("countdown-label"), "BETS OPEN \u00b7 4s");
    world.Advance(1000);
    EXPECT_EQ(world.Text("countdown-label"), "BETS OPEN \u00b7 3s");
    world.Lock(9);
    world.Draw(3);
    world.Settle(9, 1);
    EXPECT_EQ(world.Text("countdown-label"), "NEXT ROUND");
    EXPECT_EQ(world.Text("round-meta"), "ROUND #9  \u00b7  1 BET");
    world.Settle(9, 4);
    EXPECT_EQ(world.Text("round-meta"), "ROUND #9  \u00b7  4 BETS");
    // A count of 0 is read as no count given, so the 4 of the settlement before it stays.
    world.Settle(9, 0);
    EXPECT_EQ(world.Text("round-meta"), "ROUND #9  \u00b7  4 BETS") << "no count keeps the last";
}

TEST(SpinRoundFlow, TheTablesPublicBetsCountOnlyThisGamesRoundAndNeverAPersonalSettlement)
{
    SpinWorld world;
    world.Mount();
    auto transport = std::make_shared<Net::Testing::FakeTransport>();
    auto api = std::make_shared<Net::ApiClient>(
        Net::Testing::TestConfig(), std::make_shared<Net::Testing::MemoryTokenStorage>(), transport);
    auto socket = std::make_shared<Net::SocketClient>(
        *api, [] { return std::make_shared<App::Testing::OfflineWebSocket>(); });
    // Swapping the feed on a mounted screen must unsubscribe the old one, or both feeds would
    // drive the same table.
    world.Screen->UseLiveTransport(api, socket);
    EXPECT_EQ(world.Feed->Unsubscribes, 1) << "the hand feed let go for the live one";
    EXPECT_TRUE(world.Screen->Wired());
    // Events are dispatched straight into the socket's realtime channel, so the live feed reads
    // real payloads without a connection.
    const auto push = [&](std::string_view event, const std::string& payload) {
        socket->Rt().Dispatch(event, Net::JsonValue::Parse(payload));
    };
    push("round.open", R"({"roundId":12,"gameSlug":"spin_wheel","locksInMs":5000})");
    EXPECT_EQ(world.Text("round-meta"), "ROUND #12");
    // betCount is the round's total and not a step, so the label takes the 3 as it is.
    push("round.bet",
         R"({"roundId":12,"gameSlug":"spin_wheel","displayName":"Meera","stake":"50","betCount":3})");
    EXPECT_EQ(world.Text("round-meta"), "ROUND #12  \u00b7  3 BETS");
    push("round.bet",
         R"({"roundId":11,"gameSlug":"spin_wheel","displayName":"Dev","stake":"50","betCount":9})");
    push("round.bet", R"({"roundId":12,"gameSlug":"keno","displayName":"Dev","stake":"50","betCount":8})");
    EXPECT_EQ(world.Text("round-meta"), "ROUND #12  \u00b7  3 BETS") << "another round or game";
    // A settlement with userId and bets is for one player. Its betCount of 7 must not replace the
    // table's 3, whereas the public one after it sets 5.
    push("round.settled", R"({"roundId":12,"gameSlug":"spin_wheel","userId":7,"bets":[],"betCount":7})");
    EXPECT_EQ(world.Text("round-meta"), "ROUND #12  \u00b7  3 BETS") << "a personal settlement";
    push("round.settled", R"({"roundId":12,"gameSlug":"spin_wheel","betCount":5,"nextRoundInMs":2000})");
    EXPECT_EQ(world.Text("round-meta"), "ROUND #12  \u00b7  5 BETS");
    // The screen lets go of its live feed before the socket under it is disposed.
    world.Screen->Detach();
    socket->Dispose();
}

// --- the reveal

TEST(SpinReveal, LandsOnTheDrawnPositionAndReadsEachRingsTier)
{
    SpinWorld world;
    world.Mount();
    world.Open(3);
    world.Lock(3);
    EXPECT_TRUE(world.Screen->Spin()->IsSpinning());
    world.Draw(23, "calm_5", "steady_1", "wild_0");
    EXPECT_EQ(world.Text("countdown-label"), "LANDING");
    EXPECT_EQ(world.Text("hub-pos"), "\u2014");
    // The draw marks position 23 on each band at once, while the light, held in Recalled, stays
    // off until the landing. Lighting it earlier would give the result away while the wheel still
    // turns.
    for (int ring = 0; ring < 3; ++ring) {
        const auto& band = world.Screen->Wheel()->Bands()[static_cast<std::size_t>(ring)];
        EXPECT_EQ(band.Marked, 23);
        EXPECT_EQ(band.Recalled, Wheels::WheelBand::None) << "nothing is lit while the wheel turns";
    }
    world.Advance(kRevealDoneMs);
    EXPECT_TRUE(world.Screen->Landed());
    // Landed, the selected ring's pocket alone takes the glaze.
    EXPECT_TRUE(world.Screen->Wheel()->HasClass("is-landed"));
    EXPECT_EQ(world.Screen->Wheel()->Bands()[0].Recalled, 23);
    EXPECT_EQ(world.Screen->Wheel()->Bands()[1].Recalled, Wheels::WheelBand::None);
    EXPECT_EQ(world.Screen->Wheel()->Bands()[2].Recalled, Wheels::WheelBand::None);
    // The tiers come from the keys: calm_5 reads 3.50, steady_1 reads 1.50 and wild_0 reads 0.00,
    // which gives its row the blank class.
    EXPECT_EQ(world.RingText(0, "spin__ring-result"), "3.50\u00d7");
    EXPECT_EQ(world.RingText(1, "spin__ring-result"), "1.50\u00d7");
    EXPECT_EQ(world.RingText(2, "spin__ring-result"), "0.00\u00d7");
    EXPECT_TRUE(world.Ring(0)->HasClass("spin__ring--good"));
    EXPECT_TRUE(world.Ring(2)->HasClass("spin__ring--blank"));
    EXPECT_EQ(world.Text("hub-cap"), "POSITION");
    // Positions count from zero and the hub from one, so 23 is shown as 24. The caption and the
    // multiplier are those of the selected ring, calm.
    EXPECT_EQ(world.Text("hub-pos"), "24");
    EXPECT_EQ(world.Text("hub-caption"), "ON CALM");
    EXPECT_EQ(world.Text("hub-note"), "POSITION 24");
    EXPECT_EQ(world.Text("hub-mult-value"), "3.50");
    EXPECT_FALSE(world.Has("hub-mult", "is-idle"));
    EXPECT_TRUE(world.Has("wheel-strip", "is-landed"));
    ASSERT_EQ(world.Screen->History().size(), 1U);
    EXPECT_EQ(world.Text("history-note"), "Last 1 spin you watched, read on CALM");
}

// One draw for calm. A Key without a value and an empty Key are separate cases that must both fall
// back to the rim.
struct TierRow
{
    const char* Why;
    std::optional<std::string> Key;
    int Position;
    const char* Shown;
};

class SpinTierSource : public ::testing::TestWithParam<TierRow>
{
};

// The rim is used only when there is no key. At position 13 the rim pays 2.00, yet "calm_x" there
// reads 0.00: a key that names no tier is not replaced by the rim, so the screen shows no price
// the server did not name.
TEST_P(SpinTierSource, ARingsResultComesFromItsKeyOrElseThePrintedRim)
{
    const TierRow& row = GetParam();
    SpinWorld world;
    world.Mount();
    world.Open(3);
    world.Lock(3);
    world.Draw(row.Position, row.Key, std::nullopt, std::nullopt);
    world.Advance(kRevealDoneMs);
    EXPECT_EQ(world.RingText(0, "spin__ring-result"), row.Shown);
}

INSTANTIATE_TEST_SUITE_P(Rows, SpinTierSource,
                         ::testing::Values(TierRow{"the key's tier", "calm_4", 0, "2.00\u00d7"},
                                           TierRow{"the rim without a key", std::nullopt, 13, "2.00\u00d7"},
                                           TierRow{"the rim for an empty key", "", 6, "0.00\u00d7"},
                                           TierRow{"a key of no tier reads nothing", "calm_x", 13,
                                                   "0.00\u00d7"}),
                         TestNames::From(&TierRow::Why));

TEST(SpinReveal, APublishedPriceOfATierWinsOverTheTable)
{
    SpinOutcome outcome{3, "calm_2", std::nullopt, "wild_1"};
    // Only calm_2 has a published price, so the three rings take three ways: calm reads the 1.20
    // from this map, wild_1 falls back to the table's 1.90, and steady, which has no key, reads
    // the rim at position 3.
    const std::map<std::string, Decimal> prices{{"calm_2", D("1.20")}};
    EXPECT_EQ(SpinWheelScreen::TierMultiplier(outcome, 0, prices), D("1.20"));
    EXPECT_EQ(SpinWheelScreen::TierMultiplier(outcome, 2, prices), D("1.90"));
    EXPECT_EQ(SpinWheelScreen::TierMultiplier(outcome, 1, prices), SpinRings::MultiplierAt(1, 3));
}

TEST(SpinReveal, APositionOffTheWheelIsNeverLandedOnAsIfDrawn)
{
    SpinWorld world;
    world.Mount();
    world.Open(3);
    world.Lock(3);
    // The wheel has positions 0 to 49, so 77 cannot be landed on. The spin stops and no band is
    // marked, but the three keys are still good and give the rings their results.
    world.Draw(77, "calm_5", "steady_4", "wild_4");
    EXPECT_TRUE(world.Log.Contains("spin_wheel: drawn position 77 is off the wheel"));
    EXPECT_FALSE(world.Screen->Spin()->IsSpinning());
    EXPECT_FALSE(world.Screen->Spin()->IsLanding());
    for (const auto& band : world.Screen->Wheel()->Bands())
        EXPECT_EQ(band.Marked, Wheels::WheelBand::None);
    world.Advance(kRevealDoneMs);
    EXPECT_EQ(world.RingText(2, "spin__ring-result"), "15.00\u00d7") << "the tiers still read";
    EXPECT_EQ(world.Text("hub-pos"), "\u2014") << "no position is claimed";
    EXPECT_EQ(world.Text("hub-note"), "");
    EXPECT_TRUE(world.Screen->History().empty());
    // Landed must still become true here, because a result that arrives early is held until then
    // and would otherwise stay held.
    EXPECT_TRUE(world.Screen->Landed()) << "a result can still be presented";
    world.Settle(3);
    world.Open(4);
    EXPECT_EQ(world.Text("hub-cap"), "EXAMPLE") << "no last spin was drawn on the wheel";
}

TEST(SpinReveal, ARevealCutShortByTheNextRoundWritesNothingIntoIt)
{
    SpinWorld world;
    world.Mount();
    world.Open(1);
    world.Lock(1);
    world.Draw(23, "calm_5", "steady_1", "wild_0");
    // 20 ms is well inside the reveal. After the next opening the clock runs past the old reveal's
    // end, so a step left over from round 1 would show up in the labels of round 2.
    world.Advance(20);
    world.Open(2);
    world.Advance(kRevealDoneMs);
    for (int ring = 0; ring < 3; ++ring)
        EXPECT_EQ(world.RingText(ring, "spin__ring-result"), "\u2014") << ring;
    // The interrupted draw still counts as the last spin in the hub, but its 3.50 on calm is not
    // carried over: the multiplier reads 0.00.
    EXPECT_EQ(world.Text("hub-cap"), "LAST SPIN");
    EXPECT_EQ(world.Text("hub-mult-value"), "0.00");
    EXPECT_FALSE(world.Screen->Landed());
}

TEST(SpinReveal, TheHistoryKeepsTwentyNewestFirstColouredByTheSelectedRing)
{
    SpinWorld world;
    world.Mount();
    EXPECT_EQ(world.Text("history-note"), SpinWheelScreen::kEmptyHistoryNote);
    EXPECT_EQ(world.Text("context-toggle-label"), "LAST");
    for (int round = 1; round <= 21; ++round) {
        world.Open(round);
        world.Lock(round);
        // Round 1 draws 16, round 2 draws 17 and round 21 draws 36. With twenty kept, the newest
        // at the front is 36 and the oldest left at the back is 17.
        world.Draw((round + 15) % 50);
        world.Advance(kRevealDoneMs);
    }
    const auto& history = world.Screen->History();
    ASSERT_EQ(history.size(), 20U);
    EXPECT_EQ(history.front().Position, 36);
    EXPECT_EQ(history.back().Position, 17) << "the first draw fell out";
    EXPECT_EQ(world.Text("context-toggle-label"), "LAST 20");
    const auto items =
        world.Get<Platform::Ui::Element>("history")->Query<Platform::Ui::Element>({}, "spin__history-item");
    ASSERT_EQ(items.size(), 20U);
    EXPECT_EQ(items[0]->Q<Platform::Ui::Label>({}, "spin__history-value")->Text(), "37");
    // Position 36 pays 2.00 on calm (good) and nothing on steady (blank).
    EXPECT_TRUE(items[0]->HasClass("spin__history-item--good"));
    // Opening round 22 makes the rail available again. The tap then recolours entries already
    // listed, since their colour is read on the selected ring and not fixed when they were added.
    world.Open(22);
    world.TapRing(1);
    const auto recoloured =
        world.Get<Platform::Ui::Element>("history")->Query<Platform::Ui::Element>({}, "spin__history-item");
    EXPECT_TRUE(recoloured[0]->HasClass("spin__history-item--blank"));
    EXPECT_EQ(world.Text("history-note"), "Last 20 spins you watched, read on STEADY");
    world.Press("context-toggle");
    EXPECT_TRUE(world.Has("context", "is-open"));
    EXPECT_TRUE(world.Has("context-toggle", "is-open"));
    world.Press("context-toggle");
    EXPECT_FALSE(world.Has("context", "is-open"));
}

TEST(SpinReveal, RestsOnTheExampleUntilTheFirstDrawThenShowsTheLastSpin)
{
    SpinWorld world;
    world.Mount();
    EXPECT_EQ(world.Text("hub-cap"), "EXAMPLE");
    EXPECT_EQ(world.Text("hub-pos"), "13");
    EXPECT_EQ(world.Text("hub-caption"), "EXAMPLE");
    EXPECT_EQ(world.Text("hub-note"), "NOT A RESULT");
    EXPECT_TRUE(world.Has("hub", "is-example"));
    EXPECT_TRUE(world.Has("wheel-strip", "is-example"));
    world.Open(1);
    // The lock takes the example marks away before any draw, so a turning wheel does not carry the
    // words meant for the resting picture.
    world.Lock(1);
    EXPECT_FALSE(world.Has("hub", "is-example"));
    EXPECT_FALSE(world.Has("wheel-strip", "is-example"));
    world.Draw(40);
    world.Advance(kRevealDoneMs);
    world.Settle(1);
    world.Open(2);
    EXPECT_EQ(world.Text("hub-cap"), "LAST SPIN");
    EXPECT_EQ(world.Text("hub-pos"), "41");
    // Between rounds the last spin is not limited to the selected ring: wild's band holds position
    // 40 although calm is selected. During a landing only the selected band is lit.
    EXPECT_EQ(world.Screen->Wheel()->Bands()[2].Recalled, 40);
    EXPECT_EQ(world.Text("hub-mult-value"), "0.00");
    EXPECT_TRUE(world.Has("hub-mult", "is-idle"));
}

TEST(SpinReveal, TheLitPocketStaysInsideTheRimAndFollowsTheSelectedRing)
{
    SpinWorld world;
    world.Mount();
    for (const auto& band : world.Screen->Wheel()->Bands())
        EXPECT_LE(band.OuterRatio, Wheels::WheelElement::ChromeRimLip) << "no pocket reaches under the rim";
    world.Open(3);
    world.Screen->PreviewLandOn(5);
    // A preview has no lock and draw of its own to wait for and turns the wheel itself, so it is
    // given three reveal times more than a drawn round.
    world.Advance(3 * Testing::kRevealMs + kRevealDoneMs);
    ASSERT_EQ(world.Screen->Wheel()->Bands()[0].Recalled, 5);
    // Moving the selection after the landing must put out calm's pocket as it lights wild's, so
    // that one pocket is lit at a time.
    world.TapRing(2);
    EXPECT_EQ(world.Screen->Wheel()->Bands()[0].Recalled, Wheels::WheelBand::None);
    EXPECT_EQ(world.Screen->Wheel()->Bands()[2].Recalled, 5);
    world.Lock(3);
    for (const auto& band : world.Screen->Wheel()->Bands())
        EXPECT_EQ(band.Recalled, Wheels::WheelBand::None) << "the lock puts the light out";
}

TEST(SpinReveal, APreviewLandsAndRevealsAPositionOutsideAnyRound)
{
    SpinWorld world;
    world.Mount();
    // 50 is the first number past the wheel and -1 the last before it; both must be ignored
    // without starting a spin.
    world.Screen->PreviewLandOn(50);
    world.Screen->PreviewLandOn(-1);
    EXPECT_FALSE(world.Screen->Spin()->IsSpinning()) << "off the wheel: nothing";
    world.Screen->PreviewLandOn(5);
    EXPECT_TRUE(world.Screen->Spin()->IsSpinning());
    world.Advance(3 * Testing::kRevealMs + kRevealDoneMs);
    EXPECT_EQ(world.Text("hub-pos"), "6");
    EXPECT_EQ(world.RingText(0, "spin__ring-result"), "1.10\u00d7") << "the printed rim, no keys";
    // A preview goes through the same reveal as a draw, so it is added to the history as well.
    ASSERT_EQ(world.Screen->History().size(), 1U);
    EXPECT_EQ(world.Screen->History().front().Position, 5);
}

// --- the player's result

TEST(SpinResult, AResultBeforeTheLandingWaitsForTheHubAndOneAfterShowsAtOnce)
{
    SpinWorld world;
    world.Mount();
    world.Open(4);
    world.BetAndAccept();
    world.Lock(4);
    world.Draw(23);
    // The result comes after the draw but before the landing. Showing it now would tell the
    // outcome ahead of the wheel, so the screen holds it and leaves the ring unmarked.
    world.Result(4, {SpinWorld::Bet("calm", "100.0000", "3.50", "350.0000")}, "1250.0000");
    EXPECT_TRUE(world.Screen->HoldsResult());
    EXPECT_FALSE(world.Ring(0)->HasClass("is-won"));
    world.Advance(kRevealDoneMs);
    EXPECT_FALSE(world.Screen->HoldsResult());
    EXPECT_TRUE(world.Ring(0)->HasClass("is-won"));
    EXPECT_EQ(world.Text("stamp-amount"), world.Context.Amounts().Amount(D("350")));
    EXPECT_TRUE(world.Has("wheel-strip", "is-paid"));
    EXPECT_EQ(world.Text("balance-amount"), world.Context.Amounts().BalanceFigure(D("1250")));
    EXPECT_EQ(world.CountOf(GameSound::CashOutDing, 1.0f), 1);
    EXPECT_EQ(world.CountOf(GameSound::CoinShimmer, 0.6f), 1);
    // The toast is read only after two more frames, while the ring, the stamp and the balance are
    // there as soon as the landing is done.
    world.Frames(2);
    EXPECT_EQ(world.ToastTitles(), std::vector<std::string>{"Collected"});

    // With the wheel already landed nothing is held: the second result marks wild in the same
    // call, even though it brings no balance.
    world.Result(4, {SpinWorld::Bet("wild", "10.0000", "0", "0")}, std::nullopt);
    EXPECT_TRUE(world.Ring(2)->HasClass("is-lost")) << "after the landing, at once";
}

TEST(SpinResult, AResultOfAnOlderRoundOrWithoutBetsChangesNothingAndRoundZeroIsTaken)
{
    SpinWorld world;
    world.Mount();
    world.Open(8);
    world.Lock(8);
    world.Draw(1);
    world.Advance(kRevealDoneMs);
    // Round 7 is behind the current round 8, and the result for round 8 has no bets, so neither
    // marks a ring or raises a toast. Round 0 names no round and is taken as the current one.
    world.Result(7, {SpinWorld::Bet("calm", "10.0000", "0.50", "5.0000")});
    world.Result(8, {});
    EXPECT_FALSE(world.Ring(0)->HasClass("is-part"));
    EXPECT_TRUE(world.ToastTitles().empty());
    world.Result(0, {SpinWorld::Bet("calm", "10.0000", "0.50", "5.0000")});
    EXPECT_TRUE(world.Ring(0)->HasClass("is-part"));
}

// The bets of one result and what the table must make of them: one toast for the totals, the
// sounds for it, and a class for each ring.
struct VerdictRow
{
    const char* Why;
    std::vector<Rounds::MyBet> Bets;
    const char* Title;
    const char* ToastClass;
    int Thumps;
    int Dings;
    std::vector<const char*> RingClass; // per ring, "" for untouched
};

class SpinVerdict : public ::testing::TestWithParam<VerdictRow>
{
};

// The verdict is given twice: the toast and the sounds judge the sum of the bets, each ring its
// own bets. A round can therefore be part back as a whole while one of its rings is lost.
TEST_P(SpinVerdict, JudgesTheTotalsAndEachStakedRing)
{
    const VerdictRow& row = GetParam();
    SpinWorld world;
    world.Mount();
    world.Open(2);
    world.Lock(2);
    world.Draw(1);
    world.Advance(kRevealDoneMs);
    world.Result(2, row.Bets);
    world.Frames(2);
    EXPECT_EQ(world.ToastTitles(), std::vector<std::string>{row.Title});
    EXPECT_EQ(
        world.Get<Platform::Ui::Element>("toasts")->Query<Platform::Ui::Element>({}, row.ToastClass).size(),
        1U);
    EXPECT_EQ(world.CountOf(GameSound::BustThump), row.Thumps);
    EXPECT_EQ(world.CountOf(GameSound::CashOutDing), row.Dings);
    for (int ring = 0; ring < 3; ++ring) {
        const std::string cls = row.RingClass[static_cast<std::size_t>(ring)];
        // Each ring is tested against the three verdict classes, so a wrong extra class fails as
        // well as a missing one.
        for (const char* verdict : {"is-won", "is-part", "is-lost"})
            EXPECT_EQ(world.Ring(ring)->HasClass(verdict), cls == verdict) << ring << " " << verdict;
    }
}

// A win needs a total payout above the total stake. 50 back from 200 is part back, and so is 100
// from 100; 150 from 10 is a win; 0 back is a loss. Part back makes neither sound. "jackpot"
// belongs to no ring, so it marks none, yet its lost 10 still decides the toast.
INSTANTIATE_TEST_SUITE_P(
    Rows, SpinVerdict,
    ::testing::Values(VerdictRow{"calm part back and wild lost",
                                 {SpinWorld::Bet("calm", "100.0000", "0.50", "50.0000"),
                                  SpinWorld::Bet("wild", "100.0000", "0", "0")},
                                 "Part back",
                                 "toast--pending",
                                 0,
                                 0,
                                 {"is-part", "", "is-lost"}},
                      VerdictRow{"a payout equal to the stake is no win",
                                 {SpinWorld::Bet("steady", "100.0000", "1.00", "100.0000")},
                                 "Part back",
                                 "toast--pending",
                                 0,
                                 0,
                                 {"", "is-part", ""}},
                      VerdictRow{"a win",
                                 {SpinWorld::Bet("wild", "10.0000", "15.00", "150.0000")},
                                 "Collected",
                                 "toast--win",
                                 0,
                                 1,
                                 {"", "", "is-won"}},
                      VerdictRow{"a loss thumps",
                                 {SpinWorld::Bet("calm", "10.0000", "0", "0")},
                                 "No return",
                                 "toast--loss",
                                 1,
                                 0,
                                 {"is-lost", "", ""}},
                      VerdictRow{"a bet on no ring still counts in the totals",
                                 {SpinWorld::Bet("jackpot", "10.0000", "0", "0")},
                                 "No return",
                                 "toast--loss",
                                 1,
                                 0,
                                 {"", "", ""}}),
    TestNames::From(&VerdictRow::Why));

TEST(SpinResult, AHeldResultIsDroppedAtTheNextLock)
{
    SpinWorld world;
    world.Mount();
    world.Open(4);
    world.Lock(4);
    // No draw has come, so the result is held. The next lock starts a new spin and must drop it,
    // even with the same round id, or it would be shown at the wrong landing.
    world.Result(4, {SpinWorld::Bet("calm", "10.0000", "0", "0")});
    EXPECT_TRUE(world.Screen->HoldsResult());
    world.Lock(4);
    EXPECT_FALSE(world.Screen->HoldsResult());
}

// --- demo play and the screen's life

TEST(SpinLife, InDemoPlayASettlementAsksTheFeedForTheRoundsResult)
{
    SpinWorld world;
    auto demo = std::make_shared<RoundCards::Testing::HandDemoView>();
    // The demo view goes into the context before Mount, and from then on the balance shown is its
    // 500.
    world.Context.Demo = demo;
    world.Mount();
    EXPECT_EQ(world.Text("balance-amount"), Client::Feel::Money::ToDisplay(D("500")));
    world.Open(6);
    world.Lock(6);
    world.Draw(23);
    world.Advance(kRevealDoneMs);
    // A settlement does not carry the player's own bets in demo play, so the screen refreshes the
    // credits and asks the feed once for round 6.
    world.Settle(6);
    EXPECT_EQ(demo->Refreshes, 1);
    ASSERT_EQ(world.Feed->DemoReads.size(), 1U);
    EXPECT_EQ(world.Feed->DemoReads[0].RoundId, 6);
    // The test answers the stored request by hand. From here a demo result takes the normal path
    // to the ring and also reports the win to the demo view.
    world.Feed->DemoReads[0].OnResult(
        {6, {SpinWorld::Bet("calm", "10.0000", "3.50", "35.0000")}, "525.0000"});
    EXPECT_TRUE(world.Ring(0)->HasClass("is-won"));
    EXPECT_EQ(demo->Wins, 1);
    EXPECT_EQ(world.Text("balance-amount"), Client::Feel::Money::ToDisplay(D("500")))
        << "the bound credits drive the balance, not the result";
}

TEST(SpinLife, AfterTheScreenStopsNoAnswerResultOrTimerReachesIt)
{
    SpinWorld world;
    auto demo = std::make_shared<RoundCards::Testing::HandDemoView>();
    world.Context.Demo = demo;
    world.Mount();
    world.Open(6);
    world.Press("slip-action");
    world.Lock(6);
    world.Draw(23);
    world.Settle(6);
    ASSERT_EQ(world.Feed->Subscribes, 1);
    // A second reference to the feed is held for the calls made after the screen has let go.
    auto feed = world.Feed;
    // Detached with three things under way: a bet without an answer, a demo read and a landing.
    // Each could still call back into the screen.
    world.Screen->Detach();
    EXPECT_EQ(feed->Unsubscribes, 1);
    EXPECT_EQ(feed->OpenedEvent.HandlerCount(), 0U);
    EXPECT_EQ(feed->DrawnEvent.HandlerCount(), 0U);
    // Both late answers must be dropped. Either one let through would mark calm as staked or won
    // on a table that has stopped.
    feed->Accept(0, "100.0000");
    feed->DemoReads[0].OnResult({6, {SpinWorld::Bet("calm", "10.0000", "3.50", "35.0000")}, "525.0000"});
    world.Advance(kRevealDoneMs);
    EXPECT_FALSE(world.Ring(0)->HasClass("is-staked"));
    EXPECT_FALSE(world.Ring(0)->HasClass("is-won"));
    EXPECT_EQ(world.Text("hub-cap"), "LANDING") << "the landing stopped where it was";
    // With the screen destroyed the stored answer is called once more. Nothing is left to read, so
    // the test is that the callback touches no freed object.
    world.Screen.reset();
    feed->Accept(0, "100.0000");
}

} // namespace
} // namespace Casino::Games::SpinWheel
