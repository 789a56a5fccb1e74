/*
 * Drives a roulette client over a scripted transport and compares the lines it writes to a
 * journal. A bet run sends its selections one at a time, waiting for each reply, and ends at the
 * first refusal or unreadable stake with a single line giving the round, the accepted count, the
 * stake, the balance and the error. Replies are queued or held before the call, and the loop is
 * run until idle before an answer is checked, except for the empty tray. Disposing or destroying
 * the client while a request is out must leave the journal empty and send no further bet.
 */
#include "GameKit/Roulette/ProbeClient.h"
#include "GameKit/Roulette/RouletteLayout.h"
#include "GameKit/Roulette/RouletteTestWorld.h"

#include "TestNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::Roulette {
namespace {

using Platform::Net::HttpResult;
using Testing::ProbeClient;
using Testing::RouletteWorld;
using Testing::ScreenJournal;

constexpr const char* kOpen = R"({"roundId":41,"gameSlug":"roulette_probe","locksInMs":8000})";

// The order matters: in the refusal test the second selection is turned down, and the third shows
// that nothing goes out after it.
std::vector<RouletteSelection> Tray()
{
    return {RouletteSelection(RouletteBetType::Street, {0, 2, 3}, "5.0000"),
            RouletteSelection(RouletteBetType::Red, RouletteLayout::Reds(), "700.0000"),
            RouletteSelection(RouletteBetType::Straight, {17}, "2.0000")};
}

// The stake in the reply is 5 whatever was sent. A run of 1.5000 is still reported as
// staked=1.5000, so the client adds up what it sent, not what the reply says.
std::string Accepted(int64_t roundId, const char* balance)
{
    return R"({"betId":1,"roundId":)" + std::to_string(roundId) + R"(,"stake":"5","balance":")" + balance +
           "\"}";
}

TEST(RouletteClientBets, AnEmptyTrayAnswersAtOnceWithoutARequest)
{
    RouletteWorld world;
    world.SignIn();
    ScreenJournal journal;
    ProbeClient client(world, journal);
    // The loop is not run in this test, so the answer has to arrive before PlaceBets returns.
    client.PlaceBets("not a round", {});
    EXPECT_EQ(journal.Lines,
              std::vector<std::string>{"placed not a round accepted=0 staked=0.0000 bal=- error=- message=-"})
        << "the round id is handed back as given";
    EXPECT_EQ(world.Transport->Count(), 0U);
}

TEST(RouletteClientBets, SendsTheTrayInOrderAndStopsAtTheFirstRefusal)
{
    RouletteWorld world;
    world.SignIn();
    ScreenJournal journal;
    ProbeClient client(world, journal);
    // Queued replies answer the requests in order, so bet one is accepted and bet two refused. The
    // report keeps the first bet's stake and balance beside the second's error.
    world.Transport->ReplyJson(200, Accepted(41, "995"));
    world.Transport->ReplyJson(409, R"({"error":"stake_out_of_range","message":"Too much on red."})");
    client.PlaceBets("41", Tray());
    world.Loop.RunUntilIdle();

    ASSERT_EQ(world.Transport->Count(), 2U) << "the third selection is never sent";
    EXPECT_TRUE(world.Transport->Requests()[0].Url.ends_with("/games/roulette_probe/bet"));
    // The street 0-2-3 goes out under the wire name trio, with its numbers unchanged.
    EXPECT_EQ(world.Body(0)["selection"].ToJson(), R"({"type":"trio","numbers":[0,2,3]})");
    EXPECT_EQ(world.Body(0)["stake"].AsString(""), "5.0000");
    EXPECT_EQ(world.Body(0)["roundId"].AsLong(0), 41);
    EXPECT_EQ(world.Body(1)["selection"]["type"].AsString(""), "red");
    EXPECT_EQ(world.Body(1)["selection"]["numbers"].Count(), 18);
    EXPECT_EQ(journal.Lines, std::vector<std::string>{"placed 41 accepted=1 staked=5.0000 bal=995.0000 "
                                                      "error=stake_out_of_range message=Too much on red."});
}

// An empty Sent means the request has no roundId field at all; Reported is the round the screen is
// told.
struct RoundRow
{
    const char* Why;
    const char* RoundId;
    bool Opened; // round 41 was opened before the run
    std::optional<int64_t> Sent;
    int64_t Answered; // the acceptance's round id
    const char* Reported;
};

class RouletteClientBetRound : public ::testing::TestWithParam<RoundRow>
{
};

TEST_P(RouletteClientBetRound, SendsTheRoundItCanReadAndReportsTheServers)
{
    const RoundRow& row = GetParam();
    RouletteWorld world;
    world.SignIn();
    ScreenJournal journal;
    ProbeClient client(world, journal);
    client.Subscribe();
    if (row.Opened) world.Push("round.open", kOpen);
    // Drops whatever the subscription and the opening wrote, so that the one line left is the bet
    // report.
    journal.Lines.clear();
    world.Transport->ReplyJson(200, Accepted(row.Answered, "90"));
    client.PlaceBets(row.RoundId,
                     {RouletteSelection(RouletteBetType::Odd, RouletteLayout::Odds(), "1.5000")});
    world.Loop.RunUntilIdle();

    ASSERT_EQ(world.Transport->Count(), 1U);
    const Net::JsonValue body = world.Body(0);
    EXPECT_EQ(body.Has("roundId"), row.Sent.has_value()) << row.Why;
    if (row.Sent) {
        EXPECT_EQ(body["roundId"].AsLong(0), *row.Sent) << row.Why;
    }
    ASSERT_EQ(journal.Lines.size(), 1U);
    EXPECT_EQ(journal.Lines[0], std::string("placed ") + row.Reported +
                                    " accepted=1 staked=1.5000 bal=90.0000 error=- message=-")
        << row.Why;
}

// A readable id does not fall back to the open round: 0 and -3 go out without a round, even though
// 41 is open in the row for 0. The server's round is the one reported, 44 over 41, but where it
// answers 0 the client's own number stands, as with -3.
INSTANTIATE_TEST_SUITE_P(
    Table, RouletteClientBetRound,
    ::testing::Values(
        RoundRow{"a round id text is sent as its number", "52", false, 52, 52, "52"},
        RoundRow{"an unparsable id falls back to the round last opened", "#41", true, 41, 41, "41"},
        RoundRow{"an unparsable id before any round sends none", "soon", false, std::nullopt, 0, "0"},
        RoundRow{"round 0 sends no round id and reports the server's", "0", true, std::nullopt, 43, "43"},
        RoundRow{"a negative round sends none", "-3", false, std::nullopt, 0, "-3"},
        RoundRow{"the server's round wins over the one sent", "41", false, 41, 44, "44"}),
    TestNames::From(&RoundRow::Why));

class RouletteClientBetDisposal : public ::testing::TestWithParam<int>
{
};

TEST_P(RouletteClientBetDisposal, AClientDisposedDuringAnAwaitReportsNothingAndSendsNoMore)
{
    const int held = GetParam();
    RouletteWorld world;
    world.SignIn();
    ScreenJournal journal;
    ProbeClient client(world, journal);
    for (int i = 0; i < held; ++i)
        world.Transport->ReplyJson(200, Accepted(41, "90"));
    // Replies queued before the hold are still given, so with held = 2 the first two bets are
    // answered and the third is the one left waiting.
    world.Transport->Hold();
    client.PlaceBets("41", Tray());
    world.Loop.RunUntilIdle();
    ASSERT_EQ(world.Transport->HeldCount(), 1U);

    client.Dispose();
    world.Transport->Release(0, HttpResult::Answered(200, Accepted(41, "80")));
    world.Loop.RunUntilIdle();
    EXPECT_TRUE(journal.Lines.empty());
    // With held = 0 the count stays at 1 of 3. With held = 2 the whole tray has already gone out,
    // so there the empty journal is the telling check.
    EXPECT_EQ(world.Transport->Count(), static_cast<std::size_t>(held + 1)) << "no bet after the disposal";
}

INSTANTIATE_TEST_SUITE_P(Table, RouletteClientBetDisposal, ::testing::Values(0, 1, 2),
                         TestNames::From([](int held) { return "during bet " + std::to_string(held + 1); }));

TEST(RouletteClientBetDisposal, AClientDestroyedDuringAnAwaitReportsNothing)
{
    RouletteWorld world;
    world.SignIn();
    ScreenJournal journal;
    auto client = std::make_unique<ProbeClient>(world, journal);
    world.Transport->Hold();
    client->PlaceBets("41", Tray());
    world.Loop.RunUntilIdle();
    client.reset();
    // The reply arrives when the client no longer exists, so whatever resumes must not reach into
    // it.
    world.Transport->Release(0, HttpResult::Answered(200, Accepted(41, "80")));
    world.Loop.RunUntilIdle();
    EXPECT_TRUE(journal.Lines.empty());
    EXPECT_EQ(world.Transport->Count(), 1U);
}

TEST(RouletteClientBets, AStakeThatIsNotAnAmountEndsTheRunWithAnAnswer)
{
    RouletteWorld world;
    world.SignIn();
    ScreenJournal journal;
    ProbeClient client(world, journal);
    world.Transport->ReplyJson(200, Accepted(41, "95"));
    // The stake "five" cannot be read, so its request is not made. Unlike a disposal, this still
    // gives a report, and the first bet's 5.0000 and balance are kept in it.
    client.PlaceBets("41", {RouletteSelection(RouletteBetType::Straight, {7}, "5.0000"),
                            RouletteSelection(RouletteBetType::Straight, {8}, "five")});
    world.Loop.RunUntilIdle();
    EXPECT_EQ(world.Transport->Count(), 1U);
    EXPECT_EQ(journal.Lines,
              std::vector<std::string>{
                  "placed 41 accepted=1 staked=5.0000 bal=95.0000 error=validation_error message=-"});
}

struct BalanceRow
{
    const char* Why;
    std::optional<std::string> Reply; // none: the request fails
    bool DisposeFirst;
    std::vector<std::string> Heard;
};

class RouletteClientBalance : public ::testing::TestWithParam<BalanceRow>
{
};

TEST_P(RouletteClientBalance, ReadsTheWalletAndSwallowsFailures)
{
    const BalanceRow& row = GetParam();
    RouletteWorld world;
    world.SignIn();
    ScreenJournal journal;
    ProbeClient client(world, journal);
    world.Transport->Hold();
    client.Balance();
    world.Loop.RunUntilIdle();
    ASSERT_EQ(world.Transport->HeldCount(), 1U);
    if (row.DisposeFirst) client.Dispose();
    // The failure text is the word looked for in the log below, so a logged failure would show.
    world.Transport->Release(0, row.Reply ? HttpResult::Answered(200, *row.Reply)
                                          : HttpResult::ConnectionFailure("unreachable"));
    world.Loop.RunUntilIdle();
    EXPECT_EQ(journal.Lines, row.Heard) << row.Why;
    EXPECT_FALSE(world.Log.Contains("unreachable")) << "a failed read is silent";
}

INSTANTIATE_TEST_SUITE_P(
    Table, RouletteClientBalance,
    ::testing::Values(
        BalanceRow{
            "the balance in wire form", R"({"balance":"12.5","currency":"INR"})", false, {"balance 12.5000"}},
        BalanceRow{"a failed read says nothing", std::nullopt, false, {}},
        BalanceRow{"an answer after disposal reaches nobody", R"({"balance":"12.5"})", true, {}}),
    TestNames::From(&BalanceRow::Why));

} // namespace
} // namespace Casino::Games::Roulette
