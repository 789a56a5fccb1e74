#include "Games/SevenUpDown/LiveSevenUpDownFeed.h"

#include "GameKit/Rounds/FeedTestSupport.h"
#include "Models/Money.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace Casino::Games::SevenUpDown {
namespace {

using Rounds::Testing::FeedWorld;

struct BodyRow
{
    const char* Why;
    int64_t RoundId;
    const char* Reply;
    const char* Body;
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
    world.Transport->ReplyJson(200, row.Reply);
    std::optional<SudBetAck> ack;
    feed.PlaceBet("total_7", Models::Money::Parse("10"), row.RoundId, [&](const SudBetAck& a) { ack = a; });
    world.Loop.RunUntilIdle();
    ASSERT_TRUE(ack.has_value()) << row.Why;
    EXPECT_TRUE(ack->Ok) << row.Why;
    EXPECT_EQ(world.Transport->Requests().at(0).Url.ends_with("/games/seven_up_down/bet"), true) << row.Why;
    EXPECT_EQ(world.Transport->Requests().at(0).Body, row.Body) << row.Why;
    EXPECT_EQ(ack->RoundId, row.AckRound) << row.Why;
    EXPECT_EQ(ack->Balance.has_value(), row.HasBalance) << row.Why;
}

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

} // namespace
} // namespace Casino::Games::SevenUpDown
