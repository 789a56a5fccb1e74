// The reads that find an open bet again: the newest history row and, when it is open, the bet read
// afresh; and the read of a bet a refusal named, which answers only an open bet and turns every
// failure but a cancellation into no bet.
#include "GameKit/Ladder/LadderRequests.h"

#include "GameKit/Ladder/LadderTestWorld.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <exception>
#include <optional>

namespace Casino::Games::Ladder {
namespace {

struct LatestRow
{
    const char* Why;
    const char* History;
    // The reply of the bet read, or none when no read is expected.
    const char* Read;
    LatestBet::Kind Kind;
    int64_t BetId;
    Models::InstantStatus Status;
    const char* Payout;
};

class LadderLatestBet : public ::testing::TestWithParam<LatestRow>
{
};

TEST_P(LadderLatestBet, IsTheNewestRowReadAgainWhileOpen)
{
    const LatestRow& row = GetParam();
    Testing::LadderWorld world;
    world.Reply(200, row.History);
    if (row.Read) world.Reply(200, row.Read);
    std::optional<LatestBet> latest;
    [](Testing::LadderWorld& w, std::optional<LatestBet>& out) -> Platform::Task<> {
        out = co_await LadderRequests::LatestBetAsync(w.Kit.Api, "mines", {});
    }(world, latest)
                                                                      .Forget("test");
    world.Settle();
    ASSERT_TRUE(latest.has_value());
    ASSERT_EQ(world.Sent(), row.Read ? 2U : 1U);
    EXPECT_TRUE(world.UrlHas(0, "/games/mines/history?limit=1")) << world.Url(0);
    if (row.Read) {
        EXPECT_TRUE(world.Url(1).ends_with("/games/mines/bets/812")) << world.Url(1);
    }
    EXPECT_EQ(latest->What, row.Kind);
    if (row.Kind == LatestBet::Kind::Open) {
        ASSERT_TRUE(latest->Open.has_value());
        EXPECT_EQ(latest->Open->BetId, 812);
    } else {
        EXPECT_FALSE(latest->Open.has_value());
        EXPECT_EQ(latest->BetId, row.BetId);
        EXPECT_EQ(latest->Status, row.Status);
        EXPECT_EQ(latest->Payout ? latest->Payout->ToWire() : std::string("none"), row.Payout);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LadderLatestBet,
    ::testing::Values(
        LatestRow{"an empty history has no bet", R"({"bets":[]})", nullptr, LatestBet::Kind::None, 0,
                  Models::InstantStatus::Unknown, "none"},
        LatestRow{"a settled newest row is closed without a bet read",
                  R"({"bets":[{"betId":811,"status":"lost","payout":"0.0000"},{"betId":5,"status":"open"}]})",
                  nullptr, LatestBet::Kind::Closed, 811, Models::InstantStatus::Lost, "0.0000"},
        LatestRow{"an open newest row still open", R"({"bets":[{"betId":812,"status":"open"}]})",
                  R"({"betId":812,"status":"open","step":2})", LatestBet::Kind::Open, 812,
                  Models::InstantStatus::Open, "none"},
        LatestRow{"an open row settled meanwhile is closed as the bet read says",
                  R"({"bets":[{"betId":812,"status":"open"}]})",
                  R"({"betId":812,"status":"won","payout":"31.5000","multiplier":"3.1500"})",
                  LatestBet::Kind::Closed, 812, Models::InstantStatus::Won, "31.5000"}),
    TestNames::From(&LatestRow::Why));

struct ResumeRow
{
    const char* Why;
    int Status;
    const char* Reply;
    bool Open;
};

class LadderNamedRead : public ::testing::TestWithParam<ResumeRow>
{
};

TEST_P(LadderNamedRead, AnswersOnlyAnOpenBet)
{
    const ResumeRow& row = GetParam();
    Testing::LadderWorld world;
    world.Reply(row.Status, row.Reply);
    bool ended = false;
    std::optional<Models::InstantBetState> open;
    [](Testing::LadderWorld& w, std::optional<Models::InstantBetState>& out,
       bool& done) -> Platform::Task<> {
        out = co_await LadderRequests::OpenBetAsync(w.Kit.Api, "pump", 812, {});
        done = true;
    }(world, open, ended)
                          .Forget("test");
    world.Settle();
    ASSERT_TRUE(ended) << "no failure of the read reaches the caller";
    ASSERT_EQ(world.Sent(), 1U);
    EXPECT_TRUE(world.Url(0).ends_with("/games/pump/bets/812"));
    EXPECT_EQ(open.has_value(), row.Open);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LadderNamedRead,
    ::testing::Values(ResumeRow{"an open bet", 200, R"({"betId":812,"status":"open"})", true},
                      ResumeRow{"a settled bet", 200, R"({"betId":812,"status":"lost"})", false},
                      ResumeRow{"a refused read", 404, R"({"error":"not_found","message":"No such bet."})",
                                false},
                      ResumeRow{"a server failure", 500, R"({"error":"internal_error"})", false}),
    TestNames::From(&ResumeRow::Why));

TEST(LadderNamedReadStop, ACancelledReadFailsTheTask)
{
    Testing::LadderWorld world;
    world.Hold();
    Platform::CancellationTokenSource stop;
    bool cancelled = false;
    bool answered = false;
    [](Testing::LadderWorld& w, Platform::CancellationToken token, bool& cancel,
       bool& answer) -> Platform::Task<> {
        try {
            (void)co_await LadderRequests::OpenBetAsync(w.Kit.Api, "pump", 812, token);
            answer = true;
        } catch (...) {
            cancel = LadderRequests::IsCancellation(std::current_exception());
        }
    }(world, stop.Token(), cancelled, answered)
                            .Forget("test");
    world.Settle();
    stop.Cancel();
    world.Settle();
    EXPECT_TRUE(cancelled);
    EXPECT_FALSE(answered);
}

} // namespace
} // namespace Casino::Games::Ladder
