/*
 * Follows a demo settlement from the history page to the table. The first half asks the live feed
 * directly and checks which bets of the page become a personal settlement event. The second half
 * puts RoundTableFlow in front of the same feed and checks whether the answer is presented, held
 * or dropped, given what the table did while the read was out. Both halves install a HistoryRouter
 * in the shared demo routing before they fetch and reset it afterwards, and answers arrive when
 * the test runs the loop.
 */
#include "GameKit/SharedRounds/LiveSharedRoundFeed.h"

#include "GameKit/RoundCards/RoundTableFlow.h"
#include "GameKit/RoundCards/RoundTableWorld.h"

#include "GameKit/Rounds/DemoRouterFakes.h"
#include "GameKit/Rounds/FeedTestSupport.h"
#include "Json/JsonValue.h"
#include "Models/RoundEvents.h"
#include "Net/Rest/DemoRouting.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Casino::Games::RoundCards {
namespace {

using Rounds::Testing::FeedWorld;
using Rounds::Testing::HistoryRouter;

// Five bets that differ in what decides their fate: 9 won and 8 void in round 41, 7 lost but
// without a round, 6 still open, and 5 lost in round 40. Bet 8 has no payout, so a void bet must
// be readable without one.
constexpr const char* kHistory = R"({"bets":[
  {"betId":9,"roundId":41,"stake":"10","payout":"20","multiplier":"2","status":"won","selection":"dragon"},
  {"betId":8,"roundId":41,"stake":"10","status":"void","selection":"tie"},
  {"betId":7,"stake":"5","payout":"0","status":"lost","selection":"tiger"},
  {"betId":6,"roundId":41,"stake":"10","status":"open","selection":"tiger_big"},
  {"betId":5,"roundId":40,"stake":"10","payout":"0","status":"lost","selection":"dragon"}]})";

struct DemoRow
{
    const char* Why;
    const char* Slug;
    // Passed to the feed's rules. With true a void bet belongs to the settlement, with false only
    // won and lost ones do.
    bool KeepVoid;
    int64_t Round;
    // With no page the router fails the read, which is different from a page on which no bet
    // qualifies: the first is logged as a warning, the second is not.
    std::optional<std::string> Page;
    std::vector<int64_t> BetIds; // empty: no callback
    bool Warned;
};

class CardDemoSettlement : public ::testing::TestWithParam<DemoRow>
{
protected:
    // The installed router is shared by the whole process, so leaving it in place would carry demo
    // play into the next test. TearDown also runs when an ASSERT ends the body early.
    void TearDown() override { Net::DemoRouting::ResetForTests(); }
};

// Fetches once and compares the event built from the page. Rows that expect no callback stop after
// the log check; the others go on to the event's fields, its bets in page order and the size of
// the page asked for.
TEST_P(CardDemoSettlement, RebuildsThePlayersSettlementFromTheDemoHistory)
{
    const DemoRow& row = GetParam();
    FeedWorld world;
    auto router = std::make_shared<HistoryRouter>(row.Slug, row.Page);
    Net::DemoRouting::Install(router);
    SharedRounds::LiveSharedRoundFeed feed(SharedRounds::SharedFeedRules{"dragon_tiger", row.KeepVoid, true},
                                           world.Context());
    std::vector<Models::RoundSettledEvent> heard;
    feed.FetchDemoSettlement(row.Round, [&](const Models::RoundSettledEvent& e) { heard.push_back(e); });
    // Runs the queued work until the answer has been handled. It must finish inside the test,
    // because the callback writes to a local vector by reference.
    world.Loop.RunUntilIdle();

    EXPECT_EQ(world.Log.Contains("dragon_tiger: demo settlement read failed \u2014 "), row.Warned);
    if (row.BetIds.empty()) {
        EXPECT_TRUE(heard.empty());
        return;
    }
    // An ASSERT, because the next line takes the first element. The count also catches a
    // settlement delivered twice.
    ASSERT_EQ(heard.size(), 1U);
    const Models::RoundSettledEvent& e = heard[0];
    EXPECT_TRUE(e.IsPersonal);
    EXPECT_EQ(e.RoundId, row.Round);
    EXPECT_EQ(e.GameSlug, "dragon_tiger");
    ASSERT_TRUE(e.Balance.has_value()) << "the credits, zero while no demo session is open";
    std::vector<int64_t> ids;
    for (const Models::SettledBet& bet : e.Bets)
        ids.push_back(bet.BetId);
    EXPECT_EQ(ids, row.BetIds);
    for (const Models::SettledBet& bet : e.Bets)
        EXPECT_EQ(bet.Won, bet.BetId == 9) << bet.BetId << ": only a won status wins, a void one does not";
    EXPECT_EQ(router->Limits, std::vector<int32_t>{SharedRounds::LiveSharedRoundFeed::kDemoHistoryPage});
}

// For round 41 with void bets kept, 9 and 8 match by round and 7 is taken because it names none; 6
// is open and 5 belongs to round 40. Round 0 switches the round filter off, so 5 joins them, while
// the open 6 still stays out. The last row plays the demo on another game, where the feed neither
// answers nor warns.
INSTANTIATE_TEST_SUITE_P(
    Table, CardDemoSettlement,
    ::testing::Values(
        DemoRow{"the round's settled bets and those without a round",
                "dragon_tiger",
                true,
                41,
                kHistory,
                {9, 8, 7},
                false},
        DemoRow{"a game that keeps only won and lost drops the void bet",
                "dragon_tiger",
                false,
                41,
                kHistory,
                {9, 7},
                false},
        DemoRow{"round 0 takes every settled bet", "dragon_tiger", true, 0, kHistory, {9, 8, 7, 5}, false},
        DemoRow{"no settled bet of the round gives no callback",
                "dragon_tiger",
                true,
                41,
                R"({"bets":[{"betId":6,"roundId":41,"stake":"10","status":"open"}]})",
                {},
                false},
        DemoRow{
            "a failed read is warned and answers nothing", "dragon_tiger", true, 41, std::nullopt, {}, true},
        DemoRow{"demo play on another game reads nothing", "andar_bahar", true, 41, kHistory, {}, false}),
    TestNames::From(&DemoRow::Why));

// A table's flow over the live card feed in demo play on its game: what the flow presents, holds
// and shows as the round shown after the demo settlement's read.
struct TableDemoWorld
{
    explicit TableDemoWorld(std::optional<std::string> page)
        : Router(std::make_shared<HistoryRouter>("dragon_tiger", std::move(page)))
    {
        // Holds the answer back until Answer is called, which gives a test time to change the
        // round or remove the table while the read is out.
        Router->Deferred = true;
        Net::DemoRouting::Install(Router);
        // Puts the table on round 41 before any fetch, so that an answer for 41 counts as current.
        Flow->ResyncRound(41);
    }
    ~TableDemoWorld() { Net::DemoRouting::ResetForTests(); }

    void Fetch(int64_t round)
    {
        Flow->FetchDemoSettlement(&Feed, &Demo, round, [this](const Models::RoundSettledEvent& e) {
            Presented.push_back(e.RoundId);
        });
    }
    // Two steps: the router releases its reply, then the loop carries it through the feed to the
    // flow. Without the second step the checks would run before the callback.
    void Answer()
    {
        Router->Answer();
        World.Loop.RunUntilIdle();
    }

    // Declared before Feed, which takes its context from this world while being built; members are
    // built in this order and destroyed in reverse.
    FeedWorld World;
    std::shared_ptr<HistoryRouter> Router;
    SharedRounds::LiveSharedRoundFeed Feed{SharedRounds::SharedFeedRules{"dragon_tiger", true, true},
                                           World.Context()};
    Testing::HandDemoView Demo;
    // Held by pointer so a test can destroy the flow alone while the feed and the router live on.
    std::unique_ptr<RoundTableFlow> Flow = std::make_unique<RoundTableFlow>();
    std::vector<int64_t> Presented;
};

struct TableDemoRow
{
    const char* Why;
    std::optional<std::string> Page;
    bool RevealRunning;
    int64_t ShownMeanwhile; // 0: the table stays on round 41
    std::vector<int64_t> Presented;
    // Whether the flow keeps a settlement for later. Held and Presented are separate, since an
    // empty Presented can mean waiting, dropped or failed.
    bool Held;
};

class TableDemoSettlement : public ::testing::TestWithParam<TableDemoRow>
{
};

// Sets the table's state, fetches for round 41, optionally moves the table on, and only then lets
// the answer in. That order makes the flow judge the answer by the round shown on arrival, not by
// the one shown when it asked.
TEST_P(TableDemoSettlement, PresentsOrHoldsOnlyAFreshAnswer)
{
    const TableDemoRow& row = GetParam();
    TableDemoWorld world(row.Page);
    world.Flow->SetRevealRunning(row.RevealRunning);
    world.Fetch(41);
    if (row.ShownMeanwhile > 0) {
        // Must succeed for the row to mean anything: if round 42 were not admitted, the answer for
        // 41 would still be current.
        ASSERT_TRUE(world.Flow->AdmitRound(row.ShownMeanwhile));
    }
    world.Answer();

    // Expected in each row, so the credits are refreshed even when the history read fails or its
    // answer comes too late.
    EXPECT_EQ(world.Demo.Refreshes, 1) << "the credits are read again with the settlement";
    EXPECT_EQ(world.Presented, row.Presented) << row.Why;
    EXPECT_EQ(world.Flow->HoldsSettlement(), row.Held) << row.Why;
    EXPECT_EQ(world.Flow->RoundId(), row.ShownMeanwhile > 0 ? row.ShownMeanwhile : 41) << row.Why;
}

// The same page for 41 ends in three ways: presented on a quiet table, held while the reveal runs,
// and neither once the table shows 42. The failed read leaves nothing held, so no old settlement
// can surface later.
INSTANTIATE_TEST_SUITE_P(
    Table, TableDemoSettlement,
    ::testing::Values(
        TableDemoRow{"a settlement read is presented", kHistory, false, 0, {41}, false},
        TableDemoRow{"one read while the cards turn waits for them", kHistory, true, 0, {}, true},
        TableDemoRow{"one for a round the table has left is dropped", kHistory, false, 42, {}, false},
        TableDemoRow{"a failed read shows nothing", std::nullopt, false, 0, {}, false}),
    TestNames::From(&TableDemoRow::Why));

// A failure must not leave the flow waiting for an answer that will not come. After the failed
// read for 41 the page is replaced, the table moves to 42, and the second fetch has to present 42.
TEST(TableDemoSettlementRead, AFailedReadLeavesTheNextRoundsReadWorking)
{
    TableDemoWorld world(std::nullopt);
    world.Fetch(41);
    world.Answer();
    ASSERT_TRUE(world.Presented.empty());

    world.Router->SetPage(R"({"bets":[{"betId":3,"roundId":42,"stake":"10","payout":"0","status":"lost"}]})");
    ASSERT_TRUE(world.Flow->AdmitRound(42));
    world.Fetch(42);
    world.Answer();
    EXPECT_EQ(world.Presented, std::vector<int64_t>{42});
}

// Destroys the flow between the request and its answer. The feed still receives the reply, so the
// flow's callback must notice that its owner is gone and not touch it; the one recorded limit
// proves that the request had really been made.
TEST(TableDemoSettlementRead, AnAnswerAfterTheTableHasGoneReachesNobody)
{
    TableDemoWorld world(kHistory);
    world.Fetch(41);
    world.Flow.reset();
    world.Answer();
    EXPECT_TRUE(world.Presented.empty());
    EXPECT_EQ(world.Router->Limits.size(), 1U) << "the read went out; its answer found no table";
}

} // namespace
} // namespace Casino::Games::RoundCards
