/*
 * Runs the live shared-round feed under different rule sets and checks what the rules change:
 * which demo history rows become a personal settlement, what follows a bet reply without a
 * balance, and how a structured selection is sent. The rebuild table installs a router with a
 * fixed history, asks one feed twice for the same round and compares the bets handed back. The bet
 * tests queue the reply first, place the bet and then run the loop until idle, since the answer
 * arrives there.
 */
#include "GameKit/SharedRounds/LiveSharedRoundFeed.h"

#include "GameKit/Rounds/DemoRouterFakes.h"
#include "GameKit/Rounds/FeedTestSupport.h"
#include "Json/JsonValue.h"
#include "Models/RoundEvents.h"
#include "Net/Rest/DemoRouting.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::SharedRounds {
namespace {

using Rounds::Testing::FeedWorld;
using Rounds::Testing::HistoryRouter;

// A demo history with a row of every kind a rebuild must tell apart.
constexpr const char* kHistory = R"({"bets":[
  {"betId":9,"roundId":41,"stake":"10","payout":"20","multiplier":"2","status":"won","selection":"big",
   "settledAt":"2026-12-31T10:00:00Z"},
  {"betId":8,"roundId":41,"stake":"10","status":"void","selection":"odd","settledAt":"2026-12-31T10:00:00Z"},
  {"betId":7,"stake":"5","payout":"0","status":"lost","selection":"small","settledAt":"2026-12-31T10:00:00Z"},
  {"betId":6,"roundId":41,"stake":"10","status":"open","selection":"even"},
  {"betId":4,"roundId":41,"stake":"10","payout":"5","status":"refunded","selection":"even",
   "settledAt":"2026-12-31T10:00:00Z"},
  {"betId":5,"roundId":40,"stake":"10","payout":"0","status":"lost","selection":"big",
   "settledAt":"2026-12-31T09:59:00Z"}]})";

struct RebuildRow
{
    const char* Why;
    SharedFeedRules Rules;
    int64_t Round;
    // The bets of each of two reads in a row; an empty list is no callback.
    std::vector<int64_t> First;
    // Empty beside a filled First means that the first read already used up those bets.
    std::vector<int64_t> Second;
    // Whether the history was read at all.
    bool Read = true;
};

class SharedFeedDemoRebuild : public ::testing::TestWithParam<RebuildRow>
{
protected:
    // The installed router is static state and would otherwise still be in place for the next
    // test.
    void TearDown() override { Net::DemoRouting::ResetForTests(); }
};

TEST_P(SharedFeedDemoRebuild, TakesTheRowsItsRulesCount)
{
    const RebuildRow& row = GetParam();
    FeedWorld world;
    auto router = std::make_shared<HistoryRouter>(std::string(row.Rules.Slug), kHistory);
    Net::DemoRouting::Install(router);
    // One feed serves both reads, because what it remembers from the first decides the second.
    LiveSharedRoundFeed feed(row.Rules, world.Context());
    std::vector<std::vector<int64_t>> heard;
    const auto read = [&] {
        feed.FetchDemoSettlement(row.Round, [&](const Models::RoundSettledEvent& e) {
            EXPECT_EQ(e.RoundId, row.Round);
            EXPECT_TRUE(e.IsPersonal);
            std::vector<int64_t> ids;
            for (const Models::SettledBet& bet : e.Bets)
                ids.push_back(bet.BetId);
            heard.push_back(ids);
        });
        // Finishes this read before the next one starts, so the two never overlap.
        world.Loop.RunUntilIdle();
    };
    read();
    read();

    // Reads that hand back nothing are left out, since the handler is not called for them. For
    // kDice and round 41, {9, 8} followed by {} becomes the single entry {{9, 8}}.
    std::vector<std::vector<int64_t>> expected;
    if (!row.First.empty()) expected.push_back(row.First);
    if (!row.Second.empty()) expected.push_back(row.Second);
    EXPECT_EQ(heard, expected);
    // Silence alone cannot tell a skipped read from one that found nothing; the limits the router
    // recorded can.
    EXPECT_EQ(!router->Limits.empty(), row.Read);
}

// The flags go by position. The third sets kDice apart from kCards: only rows naming the asked
// round count, each bet once, and round 0 is not read. The fourth sets kLottery apart from kDice:
// a refunded row with a settlement time counts too.
constexpr SharedFeedRules kCards{"sic_bo", true, true};
constexpr SharedFeedRules kDice{"sic_bo", true, true, true};
constexpr SharedFeedRules kLottery{"lottery", true, true, true, true};

// For kCards and round 41, bets 9 and 8 name the round and bet 7 names none, so all three are
// taken. Bet 6 is open, bet 4 is refunded and bet 5 belongs to round 40. Asking for round 0 lets
// bet 5 in as well. Only kLottery adds bet 4.
INSTANTIATE_TEST_SUITE_P(
    Table, SharedFeedDemoRebuild,
    ::testing::Values(
        RebuildRow{
            "a card table also takes rows without a round, on every read", kCards, 41, {9, 8, 7}, {9, 8, 7}},
        RebuildRow{
            "a card table takes every settled row for no round", kCards, 0, {9, 8, 7, 5}, {9, 8, 7, 5}},
        RebuildRow{"per round: only that round's rows, each bet once", kDice, 41, {9, 8}, {}},
        RebuildRow{"per round: no rebuild and no read for no round", kDice, 0, {}, {}, false},
        RebuildRow{"per round: another round has its own bets", kDice, 40, {5}, {}},
        RebuildRow{"settled by time: a part return counts, an open row never", kLottery, 41, {9, 8, 4}, {}}),
    TestNames::From(&RebuildRow::Why));

TEST(SharedFeedBalance, AnAnswerWithoutABalanceLeavesTheBalanceAloneWhenTheRulesSaySo)
{
    FeedWorld world;
    world.SignIn(7);
    LiveSharedRoundFeed feed(SharedFeedRules{"sic_bo", true, true, true, false, false}, world.Context());
    int pushes = 0;
    // Held until the end of the test so that the handler stays subscribed while the bet is
    // answered.
    const Platform::Subscription hook =
        feed.BalanceChanged().Subscribe([&](const Models::BalanceChangedEvent&) { ++pushes; });
    world.Transport->ReplyJson(200, R"({"betId":31,"roundId":12})");
    std::optional<BetAck> ack;
    feed.PlaceBet("big", Models::Money::Parse("10"), 12, [&](const BetAck& a) { ack = a; });
    world.Loop.RunUntilIdle();
    // Stops here if no answer came, as the lines below dereference the ack.
    ASSERT_TRUE(ack.has_value());
    EXPECT_TRUE(ack->Ok);
    EXPECT_FALSE(ack->Balance.has_value()) << "a missing balance is never read as zero";
    EXPECT_EQ(pushes, 0);
    EXPECT_EQ(world.Transport->Count(), 1U) << "no balance read follows";
}

TEST(SharedFeedBet, ATicketIsSentAsItsOwnObjectInTheKeyOrder)
{
    FeedWorld world;
    world.SignIn(7);
    LiveSharedRoundFeed feed(SharedFeedRules{"lottery"}, world.Context());
    world.Transport->ReplyJson(200, R"({"betId":3,"roundId":8,"balance":"90"})");
    Net::JsonValue ticket = Net::JsonValue::Object();
    ticket.Set("kind", Net::JsonValue::Str("straight")).Set("digits", Net::JsonValue::Str("0427"));
    std::optional<BetAck> ack;
    feed.PlaceSelectionBet(ticket, Models::Money::Parse("10"), 8, [&](const BetAck& a) { ack = a; });
    world.Loop.RunUntilIdle();
    ASSERT_TRUE(ack.has_value());
    EXPECT_EQ(ack->RoundId, 8);
    // Comparing the whole text fixes the field order, the ticket's keys in the order they were set
    // and the stake's four decimals. The digits travel as a string, so 0427 keeps its leading
    // zero.
    EXPECT_EQ(world.Transport->Requests().at(0).Body,
              R"({"stake":"10.0000","selection":{"kind":"straight","digits":"0427"},"roundId":8})");
}

} // namespace
} // namespace Casino::Games::SharedRounds
