/*
 * Checks how ShowFeed makes up a round's settlement in demo play from the player's bet history and
 * credits. The first tests hand a parsed history page straight to DemoSettlementOf, which gathers
 * the finished bets of one round. The later ones go through FetchDemoSettlement, with a
 * HistoryRouter set as the Api's demo router and, where the balance matters, a CreditsView. Those
 * tests run the world's loop until idle before they look at what was read, heard or logged.
 */
#include "GameKit/GameShows/ShowFeed.h"

#include "GameKit/Rounds/DemoRouterFakes.h"
#include "GameKit/Rounds/FeedTestSupport.h"
#include "Models/BetHistory.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::GameShows {
namespace {

using Rounds::Testing::CreditsView;
using Rounds::Testing::FeedWorld;
using Rounds::Testing::HistoryRouter;

// Bets of rounds 7 and 8 and one without a round, newest first as the server sends them.
constexpr const char* kPage =
    R"({"bets":[)"
    R"({"betId":1,"roundId":8,"stake":"10","status":"won","payout":"20","multiplier":"2"},)"
    R"({"betId":2,"roundId":7,"stake":"10","status":"open","selection":"n1"},)"
    R"({"betId":3,"roundId":7,"stake":"10","status":"won","payout":"50","multiplier":"5",)"
    R"("selection":"n5"},)"
    R"({"betId":4,"stake":"10","status":"lost","selection":"n2"},)"
    R"({"betId":5,"roundId":7,"stake":"20","status":"lost","selection":{"position":"n2"}},)"
    R"({"betId":6,"roundId":7,"stake":"5","status":"void"}]})";

struct RebuildRow
{
    const char* Why;
    int64_t RoundId;
    // The bet ids the settlement carries, in page order; none for no settlement.
    std::optional<std::vector<int64_t>> Bets;
};

class ShowDemoRebuild : public ::testing::TestWithParam<RebuildRow>
{
};

TEST_P(ShowDemoRebuild, KeepsTheFinishedBetsOfThatRoundOnly)
{
    const RebuildRow& row = GetParam();
    const Models::GameHistoryPage page = Models::GameHistoryPage::FromJson(Net::JsonValue::Parse(kPage));
    const std::optional<Models::RoundSettledEvent> settled =
        ShowFeed::DemoSettlementOf(page, "crazy_time", row.RoundId, "480.5");
    // An assertion that stops the test on a mismatch. Past the next line both optionals hold a
    // value, which the dereference of row.Bets below relies on.
    ASSERT_EQ(settled.has_value(), row.Bets.has_value());
    if (!settled) return;
    std::vector<int64_t> ids;
    for (const Models::SettledBet& bet : settled->Bets)
        ids.push_back(bet.BetId);
    EXPECT_EQ(ids, *row.Bets);
    EXPECT_EQ(settled->RoundId, row.RoundId);
}

// For round 7, bet 2 drops out as open and bet 4 as it has no round, which leaves 3, 5 and 6 in
// page order. Round 9 matches nothing and gives nullopt, not a settlement with an empty list. The
// row for round 0 makes sure that bet 4, which names no round, is not gathered by asking for zero.
INSTANTIATE_TEST_SUITE_P(
    Table, ShowDemoRebuild,
    ::testing::Values(
        RebuildRow{"won lost and void bets of the round, open ones and a roundless one left out", 7,
                   std::vector<int64_t>{3, 5, 6}},
        RebuildRow{"another round's bet alone", 8, std::vector<int64_t>{1}},
        RebuildRow{"a round with no finished bet gives no settlement", 9, std::nullopt},
        RebuildRow{"round 0 names no round: nothing is gathered", 0, std::nullopt},
        RebuildRow{"a negative round likewise", -1, std::nullopt}),
    TestNames::From(&RebuildRow::Why));

TEST(ShowDemoRebuild, EachBetIsCopiedWithItsDefaultsAndTheCreditsAreTheBalance)
{
    const Models::GameHistoryPage page = Models::GameHistoryPage::FromJson(Net::JsonValue::Parse(kPage));
    const Models::RoundSettledEvent settled = *ShowFeed::DemoSettlementOf(page, "crazy_time", 7, "480.5");
    EXPECT_EQ(settled.GameSlug, "crazy_time");
    EXPECT_TRUE(settled.IsPersonal);
    EXPECT_EQ(settled.Balance, Models::Money::Parse("480.5"));
    // The history page holds no round outcome, user or table-wide bet count, so these fields keep
    // their empty values. BetCount stays 0 even though three bets are carried.
    EXPECT_TRUE(settled.Outcome.IsNull());
    EXPECT_EQ(settled.UserId, 0);
    EXPECT_EQ(settled.BetCount, 0);
    // Stops the test before the indexing below if the count is off. Index 0 is bet 3, index 1 is
    // bet 5 and index 2 is bet 6.
    ASSERT_EQ(settled.Bets.size(), 3U);
    EXPECT_TRUE(settled.Bets[0].Won);
    EXPECT_EQ(settled.Bets[0].Payout, Models::Money::Parse("50"));
    EXPECT_EQ(settled.Bets[0].Selection.AsString(""), "n5");
    EXPECT_FALSE(settled.Bets[1].Won);
    EXPECT_TRUE(settled.Bets[1].Payout.IsZero()) << "no payout reads zero";
    EXPECT_EQ(settled.Bets[1].Multiplier, Models::Multiplier::Zero) << "no multiplier reads zero";
    // The selection passes through in the shape the page gave it: a plain string for bet 3, an
    // object with a position for bet 5.
    EXPECT_EQ(settled.Bets[1].Selection["position"].AsString(""), "n2");
    EXPECT_FALSE(settled.Bets[2].Won) << "a void bet is no win";
    EXPECT_EQ(settled.Bets[2].Stake, Models::Money::Parse("5"));
}

TEST(ShowDemoRebuild, UnreadableCreditsReadAsZero)
{
    const Models::GameHistoryPage page = Models::GameHistoryPage::FromJson(Net::JsonValue::Parse(kPage));
    EXPECT_EQ(ShowFeed::DemoSettlementOf(page, "crazy_time", 7, "")->Balance, Models::Money::Zero);
}

// A FeedWorld switched to demo play by the router it sets on its Api. Passing nullopt as the page
// makes the history read fail.
struct DemoWorld : FeedWorld
{
    std::shared_ptr<HistoryRouter> Router;
    std::vector<Models::RoundSettledEvent> Heard;

    explicit DemoWorld(std::string_view slug, std::optional<std::string> page = std::string(kPage))
        : Router(std::make_shared<HistoryRouter>(std::string(slug), std::move(page)))
    {
        Api->SetDemoRouter(Router);
    }
    // The handler keeps a pointer to this world, so the world must outlive any read still waiting
    // for its answer.
    [[nodiscard]] ShowFeed::SettlementHandler Note()
    {
        return [this](const Models::RoundSettledEvent& e) { Heard.push_back(e); };
    }
};

TEST(ShowDemoSettlement, ReadsTheShowsHistoryPageInDemoPlay)
{
    // The two rules differ in slug and history limit, so the expected reads are "crazy_time 20"
    // and "color_prediction 25". Each gets a new world, so Reads and Heard start empty.
    for (const ShowFeedRules rules :
         {ShowFeedRules{"crazy_time", 20, true}, ShowFeedRules{"color_prediction", 25, false}}) {
        DemoWorld world(rules.Slug);
        ShowFeed feed(rules, world.Api, world.Socket, std::make_shared<CreditsView>("480.5000"));
        feed.FetchDemoSettlement(7, world.Note());
        world.Loop.RunUntilIdle();
        EXPECT_EQ(world.Router->Reads, std::vector<std::string>{std::string(rules.Slug) + " " +
                                                                std::to_string(rules.DemoHistoryLimit)});
        ASSERT_EQ(world.Heard.size(), 1U);
        EXPECT_EQ(world.Heard[0].Bets.size(), 3U);
        EXPECT_EQ(world.Heard[0].Balance, Models::Money::Parse("480.5"));
        EXPECT_TRUE(world.Transport->Requests().empty()) << "the demo layer answers";
    }
}

TEST(ShowDemoSettlement, AsksNothingOutsideDemoPlayForRoundZeroOrWithoutACallback)
{
    // No demo router is set here, so the player is in live play and the fetch must end without a
    // request or a call.
    FeedWorld live;
    live.SignIn(7);
    ShowFeed liveFeed({"crazy_time", 20, true}, live.Api, live.Socket);
    int heard = 0;
    liveFeed.FetchDemoSettlement(7, [&](const Models::RoundSettledEvent&) { ++heard; });
    live.Loop.RunUntilIdle();
    EXPECT_TRUE(live.Transport->Requests().empty());

    DemoWorld world("crazy_time");
    ShowFeed feed({"crazy_time", 20, true}, world.Api, world.Socket);
    // Counts into the same variable as the live feed above, so the single check at the end covers
    // both.
    feed.FetchDemoSettlement(0, [&](const Models::RoundSettledEvent&) { ++heard; });
    feed.FetchDemoSettlement(7, nullptr);
    world.Loop.RunUntilIdle();
    EXPECT_TRUE(world.Router->Reads.empty());
    EXPECT_EQ(heard, 0);
}

TEST(ShowDemoSettlement, AFailedReadIsLoggedWithTheGamesTextAndCallsNothing)
{
    DemoWorld world("dream_catcher", std::nullopt);
    ShowFeed feed({"dream_catcher", 25, false}, world.Api, world.Socket);
    feed.FetchDemoSettlement(7, world.Note());
    world.Loop.RunUntilIdle();
    EXPECT_TRUE(world.Heard.empty());
    EXPECT_TRUE(world.Log.Contains("dream_catcher: demo settlement read failed \u2014 gone"));
}

} // namespace
} // namespace Casino::Games::GameShows
