/*
 * Drives LiveSevenUpDownFeed against a fake transport and a fake demo router. The bet tests queue
 * one reply, place a bet, run the loop until it is idle, and then compare the request body byte
 * for byte and the ack the callback received. The demo test installs a router that serves a fixed
 * bet history and checks which rows come back as a settlement. Replies arrive only while the loop
 * runs, so each check follows RunUntilIdle.
 */
#include "Games/SevenUpDown/LiveSevenUpDownFeed.h"

#include "GameKit/Rounds/DemoRouterFakes.h"
#include "GameKit/Rounds/FeedTestSupport.h"
#include "Models/Money.h"
#include "Models/RoundEvents.h"
#include "Net/Rest/DemoRouting.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::SevenUpDown {
namespace {

using Rounds::Testing::FeedWorld;
using Rounds::Testing::HistoryRouter;

// RoundId is what the caller passes in and Body is the exact text expected on the wire, so a
// change in field order or in the four decimals of the stake fails the row.
struct BodyRow
{
    const char* Why;
    int64_t RoundId;
    const char* Reply;
    const char* Body;
    // The round the ack must report. In the row that passes -4 the reply says 9 and the ack gives
    // 9, so the value is the reply's; a reply without a round gives 0.
    int64_t AckRound;
    bool HasBalance;
};

class SevenUpDownFeedBet : public ::testing::TestWithParam<BodyRow>
{
};

// The key goes as a JSON string after the stake, and the round only when there is one.
TEST_P(SevenUpDownFeedBet, SendsTheKeyInTheBodysOrder)
{
    const BodyRow& row = GetParam();
    FeedWorld world;
    world.SignIn(7);
    LiveSevenUpDownFeed feed(world.Context());
    // The reply is queued before the bet is placed, so that it is there when the loop carries the
    // request out.
    world.Transport->ReplyJson(200, row.Reply);
    std::optional<SudBetAck> ack;
    feed.PlaceBet("total_7", Models::Money::Parse("10"), row.RoundId, [&](const SudBetAck& a) { ack = a; });
    world.Loop.RunUntilIdle();
    // Stops the test here if the callback never ran, since the lines below dereference the ack.
    ASSERT_TRUE(ack.has_value()) << row.Why;
    EXPECT_TRUE(ack->Ok) << row.Why;
    EXPECT_EQ(world.Transport->Requests().at(0).Url.ends_with("/games/seven_up_down/bet"), true) << row.Why;
    EXPECT_EQ(world.Transport->Requests().at(0).Body, row.Body) << row.Why;
    EXPECT_EQ(ack->RoundId, row.AckRound) << row.Why;
    EXPECT_EQ(ack->Balance.has_value(), row.HasBalance) << row.Why;
}

// A round of 0 or below is left out of the body instead of being sent as a number. A reply without
// a balance leaves the ack's balance unset, not zero.
INSTANTIATE_TEST_SUITE_P(
    Rows, SevenUpDownFeedBet,
    ::testing::Values(BodyRow{"a known round", 12, R"({"betId":3,"roundId":12,"balance":"90"})",
                              R"({"stake":"10.0000","selection":"total_7","roundId":12})", 12, true},
                      BodyRow{"no round yet", 0, R"({"betId":3,"balance":"90"})",
                              R"({"stake":"10.0000","selection":"total_7"})", 0, true},
                      BodyRow{"a negative round", -4, R"({"betId":3,"roundId":9,"balance":"90"})",
                              R"({"stake":"10.0000","selection":"total_7"})", 9, true},
                      BodyRow{"an answer without a balance", 12, R"({"betId":3,"roundId":12})",
                              R"({"stake":"10.0000","selection":"total_7","roundId":12})", 12, false}));

// The demo history of a player: bets of round 41 (won, lost, void, open), one of round 40 and one
// with no round.
constexpr const char* kHistory = R"({"bets":[
  {"betId":9,"roundId":41,"stake":"10","payout":"23","multiplier":"2.3","status":"won","selection":"up"},
  {"betId":8,"roundId":41,"stake":"10","payout":"0","status":"lost","selection":"seven"},
  {"betId":7,"roundId":41,"stake":"10","status":"void","selection":"odd"},
  {"betId":6,"roundId":41,"stake":"10","status":"open","selection":"even"},
  {"betId":5,"roundId":40,"stake":"10","payout":"0","status":"lost","selection":"down"},
  {"betId":4,"stake":"10","payout":"0","status":"lost","selection":"down"}]})";

class SevenUpDownFeedDemo : public ::testing::Test
{
protected:
    // The installed router outlives the test body in static state, so it is reset here to keep it
    // from reaching the next test.
    void TearDown() override { Net::DemoRouting::ResetForTests(); }
};

// Only a real round is rebuilt, from its own settled rows, each bet once.
TEST_F(SevenUpDownFeedDemo, RebuildsARoundFromItsOwnSettledRowsOnce)
{
    FeedWorld world;
    auto router = std::make_shared<HistoryRouter>(std::string(LiveSevenUpDownFeed::kSlug), kHistory);
    Net::DemoRouting::Install(router);
    LiveSevenUpDownFeed feed(world.Context());
    // One inner list per settlement heard, so a callback that came with no bets would still show
    // up as an empty list.
    std::vector<std::vector<int64_t>> heard;
    const auto read = [&](int64_t round) {
        feed.FetchDemoSettlement(round, [&](const Models::RoundSettledEvent& e) {
            std::vector<int64_t> ids;
            for (const Models::SettledBet& bet : e.Bets)
                ids.push_back(bet.BetId);
            heard.push_back(ids);
        });
        world.Loop.RunUntilIdle();
    };
    read(0);
    EXPECT_TRUE(router->Limits.empty()) << "no round, no read";
    // The second read of the same round must not call back at all: its bets were already given,
    // and heard keeps a single entry.
    read(41);
    read(41);
    // From the six rows, 9, 8 and 7 belong to round 41 and are finished; 6 is still open, 5
    // belongs to round 40 and 4 names no round.
    const std::vector<std::vector<int64_t>> expected{{9, 8, 7}};
    EXPECT_EQ(heard, expected) << "the void bet counts; the open one, other rounds and a repeat do not";
}

} // namespace
} // namespace Casino::Games::SevenUpDown
