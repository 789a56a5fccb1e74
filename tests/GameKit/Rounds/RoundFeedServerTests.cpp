// A round feed against the development server: the real REST and realtime clients, the real
// clock, a server of the test's own playing short roulette rounds.

#include "FeedTestSupport.h"
#include "Net/Rest/ApiConfig.h"
#include "Platform/Net/NetService.h"
#include "Platform/Net/support/RealLoop.h"
#include "integration/support/DevServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

namespace Casino::Games::Rounds {
namespace {

using Models::RoundPhase;

using Testing::Journal;
using Testing::RecordingFeed;

constexpr std::string_view kSlug = "roulette";
// Long enough an open phase for a REST bet after its "round.open", short others.
constexpr std::string_view kOpenMs = "600";
// Passed to the server as --phase-ms, next to the separate length of the open phase. Short phases
// let whole rounds fit within the waiting bound.
constexpr std::string_view kPhaseMs = "150";
// A round and a half of these phases, twice over, and slack for the connection.
constexpr std::chrono::milliseconds kRoundBound{6000};

// Starts a server for each test, signs a player in over REST and builds a socket client on the
// same API client.
class RoundFeedServer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Skips where no server can be run. TearDown still runs after a skip, which is why it
        // checks the socket and the server before using them.
        if (auto why = Integration::DevServer::Unavailable()) GTEST_SKIP() << *why;
        server.Start();
        // The address is taken from the started server, so the configuration has to be built after
        // Start.
        Net::ApiConfigFields fields;
        fields.LocalBaseUrl = server.Origin();
        fields.UseLocalhost = true;
        auto config = std::make_shared<const Net::ApiConfig>(std::move(fields), "ApiConfig (dev server)");
        api = std::make_shared<Net::ApiClient>(config, std::make_shared<Net::Testing::MemoryTokenStorage>());
        socket = std::make_shared<Net::SocketClient>(*api);
        (void)loop.RunUntilComplete(api->LoginAsync(std::string("player1"), std::string("secret123")));
    }
    void TearDown() override
    {
        // The client side closes first, socket and then network service, and the server stops
        // last. Its exit code must be 0, and its error output is shown if it is not.
        if (socket) socket->Dispose();
        Platform::Net::NetService::Shutdown();
        if (server.IsRunning()) {
            EXPECT_EQ(server.Stop(), 0) << server.ErrorOutput();
        }
    }

    Platform::Net::Testing::RealLoop loop;
    // The server plays rounds for the one slug the feed follows.
    Integration::DevServer server{{"--round-slugs", std::string(kSlug), "--open-ms", std::string(kOpenMs),
                                   "--phase-ms", std::string(kPhaseMs)}};
    std::shared_ptr<Net::ApiClient> api;
    std::shared_ptr<Net::SocketClient> socket;
};

TEST_F(RoundFeedServer, FollowsARoundFromSnapshotToThePlayersOwnSettlement)
{
    RecordingFeed feed(api, socket, std::string(kSlug));
    Journal journal;
    journal.Attach(feed);
    feed.Subscribe();
    // The feed may join in the middle of a round, so any known phase will do here.
    ASSERT_TRUE(loop.RunUntil([&] { return feed.Phase() != RoundPhase::Unknown; }, kRoundBound))
        << "the subscription snapshot sets the phase";
    ASSERT_TRUE(loop.RunUntil([&] { return !journal.Balances.empty(); }, kRoundBound));
    EXPECT_EQ(journal.Balances[0].Reason, "snapshot");

    // A fresh round's opening, then a bet on it.
    const auto opened = [&] {
        // An "open" line stays in the journal after its round has locked, so the line alone is not
        // enough. The feed must also still be in the open phase, or the bet would come too late.
        return std::find_if(journal.Lines.begin(), journal.Lines.end(), [&](const std::string& line) {
            return line.starts_with("open ") && feed.Phase() == RoundPhase::Open;
        });
    };
    // Drops the lines heard so far, so that only an opening from now on counts.
    journal.Lines.clear();
    ASSERT_TRUE(loop.RunUntil([&] { return opened() != journal.Lines.end(); }, kRoundBound));
    // Noted before the bet, because the feed's current round moves on while the test waits.
    const int64_t round = feed.CurrentRoundId();
    std::optional<BetAck> ack;
    feed.PlaceBet("red", "1", [&](const BetAck& a) { ack = a; });
    ASSERT_TRUE(loop.RunUntil([&] { return ack.has_value(); }, kRoundBound));
    ASSERT_EQ(ack->Error, std::nullopt) << ack->Error.value_or("");
    EXPECT_EQ(ack->Stake, std::optional<std::string>("1.0000"));

    // Results are matched by round id, so one from another round cannot end the wait.
    ASSERT_TRUE(loop.RunUntil(
        [&] {
            return std::any_of(journal.Results.begin(), journal.Results.end(),
                               [&](const MyRoundResult& r) { return r.RoundId == round; });
        },
        kRoundBound));
    const MyRoundResult& mine = journal.Results.back();
    // The player placed a single bet, and its id must be the one the acknowledgement gave.
    ASSERT_EQ(mine.Bets.size(), 1U);
    EXPECT_EQ(mine.Bets[0].BetId, ack->BetId);
    EXPECT_EQ(mine.Bets[0].Selection, std::optional<std::string>("red"));
    EXPECT_EQ(mine.Bets[0].Stake, "1.0000");
    EXPECT_TRUE(mine.Balance.has_value());
    EXPECT_EQ(feed.Phase(), RoundPhase::Settled);
    ASSERT_FALSE(feed.Outcomes.empty()) << "the draw was published";
    EXPECT_NE(feed.Outcomes.back().find("\"number\""), std::string::npos) << feed.Outcomes.back();

    // The bet's debit was pushed to this player, and the public settlement of the round counted it.
    EXPECT_TRUE(std::any_of(journal.Balances.begin(), journal.Balances.end(), [](const BalanceChanged& b) {
        // A debit is a negative delta, with the same four decimal places as a stake.
        return b.Reason == "bet" && b.Delta == "-1.0000";
    }));
    EXPECT_TRUE(std::any_of(journal.Lines.begin(), journal.Lines.end(), [&](const std::string& line) {
        // The space after the round id keeps round 5 from matching round 50, and the one before
        // the final 1 keeps a count of 11 from passing.
        return line.starts_with("settled " + std::to_string(round) + " ") && line.ends_with(" 1");
    }));
    feed.Unsubscribe();
    // Unsubscribing forgets the round, so the phase returns to Unknown instead of staying Settled.
    EXPECT_EQ(feed.Phase(), RoundPhase::Unknown);
}

} // namespace
} // namespace Casino::Games::Rounds
