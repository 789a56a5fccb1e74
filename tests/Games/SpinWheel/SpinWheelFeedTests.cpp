/*
 * Runs the live feed against a fake server side: rounds are pushed as socket events or a snapshot,
 * bets go through a fake transport, and demo history comes from an installed router. The feed
 * turns these into events or callbacks, which the tests collect and compare. Draw events need
 * Subscribe first, while PlaceBet and FetchDemoSettlement are called without it and answer once
 * the world's loop has run. The router is state shared by the process, so the tests that install
 * one also reset it.
 */
#include "Games/SpinWheel/LiveSpinWheelFeed.h"

#include "GameKit/Rounds/DemoRouterFakes.h"
#include "GameKit/Rounds/FeedTestSupport.h"
#include "Json/JsonValue.h"
#include "Net/Rest/DemoRouting.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::SpinWheel {
namespace {

using Rounds::Testing::CreditsView;
using Rounds::Testing::FeedWorld;
using Rounds::Testing::HistoryRouter;

// One drawn payload and what must be read from it. An empty optional is a tier key the feed could
// not read, which is not the same as an empty string; a missing position reads as -1.
struct OutcomeRow
{
    const char* Why;
    const char* Outcome;
    int Position;
    std::optional<std::string> Calm;
    std::optional<std::string> Steady;
    std::optional<std::string> Wild;
};

class SpinOutcomeReading : public ::testing::TestWithParam<OutcomeRow>
{
};

TEST_P(SpinOutcomeReading, ADrawnRoundIsRaisedWithItsPositionAndTierKeys)
{
    const OutcomeRow& row = GetParam();
    FeedWorld world;
    LiveSpinWheelFeed feed(world.Api, world.Socket);
    std::vector<SpinOutcome> drawn;
    auto hook = feed.Drawn().Subscribe([&](const SpinOutcome& o) { drawn.push_back(o); });
    feed.Subscribe();
    world.Push("round.drawn",
               std::string(R"({"roundId":7,"gameSlug":"spin_wheel","outcome":)") + row.Outcome + "}");

    ASSERT_EQ(drawn.size(), 1U);
    EXPECT_EQ(drawn[0].Position, row.Position);
    EXPECT_EQ(drawn[0].CalmTier, row.Calm);
    EXPECT_EQ(drawn[0].SteadyTier, row.Steady);
    EXPECT_EQ(drawn[0].WildTier, row.Wild);
    EXPECT_EQ(feed.Phase(), Models::RoundPhase::Drawn);
}

// Reading is lenient and the range is left to the listener: a quoted 12 becomes the position 12
// and the number 3 becomes the text 3, while 77 goes through although the wheel has fifty
// positions.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, SpinOutcomeReading,
    ::testing::Values(
        OutcomeRow{"a whole outcome",
                   R"({"position":23,"tiers":{"calm":"calm_5","steady":"steady_1","wild":"wild_0"}})", 23,
                   "calm_5", "steady_1", "wild_0"},
        OutcomeRow{"no tiers gives three missing keys", R"({"position":4})", 4, std::nullopt, std::nullopt,
                   std::nullopt},
        OutcomeRow{"no position", R"({"tiers":{"calm":"calm_1"}})", -1, "calm_1", std::nullopt, std::nullopt},
        OutcomeRow{"a number keeps its text, an array or object is none",
                   R"({"position":"12","tiers":{"calm":3,"steady":[1],"wild":{"t":1}}})", 12, "3",
                   std::nullopt, std::nullopt},
        OutcomeRow{"a position off the wheel is passed on as sent", R"({"position":77,"tiers":{}})", 77,
                   std::nullopt, std::nullopt, std::nullopt}),
    TestNames::From(&OutcomeRow::Why));

// Draws without an outcome and the late draw of round 8 must leave the list empty, so it ends as
// exactly {31}. The snapshot carries round 9 already in its drawn phase, so a feed that missed the
// push still raises the draw.
TEST(SpinWheelFeedDrawn, ANullOutcomeOrAnOlderRoundRaisesNothingAndASnapshotRaisesTheDraw)
{
    FeedWorld world;
    LiveSpinWheelFeed feed(world.Api, world.Socket);
    std::vector<int> positions;
    auto hook = feed.Drawn().Subscribe([&](const SpinOutcome& o) { positions.push_back(o.Position); });
    feed.Subscribe();
    world.Push("round.drawn", R"({"roundId":7,"gameSlug":"spin_wheel","outcome":null})");
    world.Push("round.drawn", R"({"roundId":7,"gameSlug":"spin_wheel"})");
    EXPECT_TRUE(positions.empty());
    world.Push("round.open", R"({"roundId":9,"gameSlug":"spin_wheel","locksInMs":1000})");
    world.Push("round.drawn", R"({"roundId":8,"gameSlug":"spin_wheel","outcome":{"position":3}})");
    EXPECT_TRUE(positions.empty()) << "round 8 is older than round 9";
    world.Snapshot(
        R"({"ok":true,"gameSlug":"spin_wheel","round":{"roundId":9,"phase":"drawn","outcome":{"position":31}}})");
    EXPECT_EQ(positions, std::vector<int>{31});
}

TEST(SpinWheelFeedDrawn, TheSelectionIsSentAsTheRingKey)
{
    FeedWorld world;
    world.SignIn(7);
    LiveSpinWheelFeed feed(world.Api, world.Socket);
    // The reply is queued before the bet is sent. It names no ring, so the selection in the
    // acknowledgement must come from the call itself.
    world.Transport->ReplyJson(200, R"({"betId":5,"stake":"25.0000","balance":"975.0000"})");
    std::vector<Rounds::BetAck> acks;
    feed.PlaceBet("wild", "25.0000", [&](const Rounds::BetAck& a) { acks.push_back(a); });
    world.Loop.RunUntilIdle();
    ASSERT_EQ(acks.size(), 1U);
    EXPECT_EQ(acks[0].Selection, "wild");
    EXPECT_FALSE(acks[0].Error.has_value());
    const Net::JsonValue sent = Net::JsonValue::Parse(world.Transport->Requests().back().Body);
    EXPECT_EQ(sent["selection"].AsString(""), "wild");
    EXPECT_TRUE(world.Transport->Requests().back().Url.ends_with("/games/spin_wheel/bet"));
}

// Each bet tries one rule. 9 is a plain win; 8 has no payout or multiplier and a stake with five
// decimals; 7 has no round id; 6 and 5 have a status that does not count as settled; 4 has a
// selection that is no text; 3 belongs to round 40.
constexpr const char* kHistory = R"({"bets":[
  {"betId":9,"roundId":41,"stake":"10","payout":"15","multiplier":"1.50","status":"won","selection":"calm","settledAt":"2026-01-01T00:00:00Z"},
  {"betId":8,"roundId":41,"stake":"10.00005","status":"void","selection":"wild"},
  {"betId":7,"stake":"5","payout":"0","multiplier":"0","status":"lost","selection":"steady"},
  {"betId":6,"roundId":41,"stake":"10","status":"open","selection":"steady"},
  {"betId":5,"roundId":41,"stake":"10","status":"unknown","selection":"calm"},
  {"betId":4,"roundId":41,"stake":"10","payout":"0","status":"lost","selection":[1]},
  {"betId":3,"roundId":40,"stake":"20","payout":"0","status":"lost","selection":"wild"}]})";

// One demo read: the game in demo play, the round asked for and the history page served. A Page
// without a value makes the read fail.
struct DemoRow
{
    const char* Why;
    const char* DemoSlug;
    int64_t Round;
    std::optional<std::string> Page;
    // BetId:selection:stake:multiplier:payout:won, in page order; empty: no result at all.
    std::vector<std::string> Bets;
    bool Warned;
};

class SpinWheelDemoSettlement : public ::testing::TestWithParam<DemoRow>
{
protected:
    // The router is installed for the whole process; without the reset the next test would still
    // be routed to this one's history.
    void TearDown() override { Net::DemoRouting::ResetForTests(); }
};

TEST_P(SpinWheelDemoSettlement, RebuildsTheRoundFromTheDemoHistory)
{
    const DemoRow& row = GetParam();
    FeedWorld world;
    auto router = std::make_shared<HistoryRouter>(row.DemoSlug, row.Page);
    Net::DemoRouting::Install(router);
    LiveSpinWheelFeed feed(world.Api, world.Socket);
    // The history page holds no balance, so the 480.5000 expected below can come only from this
    // view.
    feed.UseDemoView(std::make_shared<CreditsView>("480.5000"));
    std::vector<Rounds::MyRoundResult> heard;
    feed.FetchDemoSettlement(row.Round, [&](const Rounds::MyRoundResult& r) { heard.push_back(r); });
    world.Loop.RunUntilIdle();

    EXPECT_EQ(world.Log.Contains("spin_wheel: demo settlement read failed \u2014 "), row.Warned);
    if (std::string(row.DemoSlug) == "spin_wheel")
        EXPECT_EQ(router->Reads, std::vector<std::string>{"spin_wheel 25"});
    else
        EXPECT_TRUE(router->Reads.empty()) << "no request outside this game's demo play";
    // When no bet matches, the callback is not called at all, rather than called with an empty
    // list.
    if (row.Bets.empty()) {
        EXPECT_TRUE(heard.empty());
        return;
    }
    ASSERT_EQ(heard.size(), 1U);
    EXPECT_EQ(heard[0].RoundId, row.Round);
    EXPECT_EQ(heard[0].Balance, "480.5000");
    std::vector<std::string> bets;
    for (const Rounds::MyBet& b : heard[0].Bets)
        bets.push_back(std::to_string(b.BetId) + ":" + b.Selection.value_or("-") + ":" + b.Stake + ":" +
                       b.Multiplier + ":" + b.Payout + ":" + (b.Won ? "won" : "no"));
    EXPECT_EQ(bets, row.Bets);
}

// For round 41 bets 9, 8 and 4 remain. Bet 8's stake of 10.00005 comes out as 10.0000 and its
// missing multiplier and payout as a plain 0, while the payout of 0 sent with bet 4 becomes
// 0.0000. Round 0 lifts the round test but not the status test, so 6 and 5 stay out there too.
INSTANTIATE_TEST_SUITE_P(
    Table, SpinWheelDemoSettlement,
    ::testing::Values(
        DemoRow{"the round's settled bets only, with zero defaults",
                "spin_wheel",
                41,
                kHistory,
                {"9:calm:10.0000:1.50:15.0000:won", "8:wild:10.0000:0:0:no", "4:-:10.0000:0:0.0000:no"},
                false},
        DemoRow{"round 0 takes every settled bet under round 0",
                "spin_wheel",
                0,
                kHistory,
                {"9:calm:10.0000:1.50:15.0000:won", "8:wild:10.0000:0:0:no", "7:steady:5.0000:0:0.0000:no",
                 "4:-:10.0000:0:0.0000:no", "3:wild:20.0000:0:0.0000:no"},
                false},
        DemoRow{"a bet without a round id never matches a round",
                "spin_wheel",
                42,
                R"({"bets":[{"betId":7,"stake":"5","payout":"0","status":"lost","selection":"steady"}]})",
                {},
                false},
        DemoRow{"a failed read is warned and answers nothing", "spin_wheel", 41, std::nullopt, {}, true},
        DemoRow{"demo play on another game reads nothing", "keno", 41, kHistory, {}, false}),
    TestNames::From(&DemoRow::Why));

TEST(SpinWheelDemoSettlementLife, AReadAnsweredAfterTheFeedIsGoneReportsNothing)
{
    FeedWorld world;
    auto router = std::make_shared<HistoryRouter>("spin_wheel", kHistory);
    router->Deferred = true;
    Net::DemoRouting::Install(router);
    int heard = 0;
    {
        // The inner block ends the feed's life while its read is still waiting. The counter and
        // the router outlive it, so an answer that got through would be counted.
        LiveSpinWheelFeed feed(world.Api, world.Socket);
        feed.FetchDemoSettlement(41, [&](const Rounds::MyRoundResult&) { ++heard; });
        world.Loop.RunUntilIdle();
    }
    router->Answer();
    world.Loop.RunUntilIdle();
    EXPECT_EQ(heard, 0);
    // A plain test has no fixture to tear down, so the router is reset by hand.
    Net::DemoRouting::ResetForTests();
}

} // namespace
} // namespace Casino::Games::SpinWheel
