/*
 * Checks that the balance and the featured race belong to the player signed in now, whatever order
 * answers, pushes and session changes arrive in. SessionWorld loads a catalogue and records each
 * balance raised after that. Tests hold a request, change the session while it is in flight, then
 * release the answer and let the loop drain, so a late answer meets a new session. Pushes take a
 * second path to the same balance, and the tests compare both the value kept and the list of
 * values raised.
 */
#include "LobbyDataTestKit.h"
#include "Shell/Lobby/LiveLobbyData.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Casino::Shell {
namespace {

using LobbyTest::Catalogue;
using LobbyTest::LobbyWorld;
using Result = LobbyWorld::Result;

// A data object over a loaded catalogue, with every balance change written down.
struct SessionWorld : LobbyWorld
{
    // Signing in comes before the load, so a signed-in world starts with a balance of "250.5000".
    // The subscription comes last, which keeps that first balance out of Raised.
    explicit SessionWorld(bool signedIn)
    {
        if (signedIn) SignIn();
        Replies["/games"] = Result::Answered(200, Catalogue({R"({"slug":"crash","kind":"round"})"}));
        data = MakeData();
        EXPECT_EQ(Load(*data), true);
        hook = data->BalanceChanged().Subscribe([this](const std::string& b) { Raised.push_back(b); });
    }

    // The index of the held request to the path.
    [[nodiscard]] size_t HeldTo(std::string_view path) const
    {
        // Gives the first match, so with two requests held to one path a test must find the later
        // one in another way.
        for (size_t i = 0; i < Transport->HeldCount(); ++i)
            if (Transport->HeldAt(i).Request.Url.ends_with(path)) return i;
        ADD_FAILURE() << "nothing held to " << path;
        return 0;
    }

    // Declared before hook so that the subscription is destroyed first.
    std::unique_ptr<LiveLobbyData> data;
    std::vector<std::string> Raised;
    Platform::Subscription hook;
};

TEST(LobbySession, SignOutClearsTheBalanceAndSaysSoWithTheEmptyText)
{
    SessionWorld world(true);
    ASSERT_EQ(world.data->Balance(), "250.5000");
    // The loop is not run after this: the balance must be gone, and listeners told, by the time
    // Clear returns.
    world.Api->Tokens()->Clear();
    EXPECT_FALSE(world.data->Balance().has_value());
    EXPECT_FALSE(world.data->BalanceInFlight());
    // Listeners get a plain string and cannot be handed a missing value, so the empty text stands
    // for no balance, while Balance() itself returns nullopt.
    EXPECT_EQ(world.Raised, std::vector<std::string>{""});
}

TEST(LobbySession, SignInWaitsForTheNewPlayersBalanceAndReadsIt)
{
    SessionWorld world(false);
    // The hold must come before SignIn, because signing in itself asks for the balance without any
    // Resume.
    world.Transport->HoldRequestsTo("/wallet/balance");
    world.SignIn();
    EXPECT_TRUE(world.data->BalanceInFlight());
    world.Transport->Release(world.HeldTo("/wallet/balance"),
                             Result::Answered(200, R"({"balance":"5.0000"})"));
    world.Loop.RunUntilIdle();
    EXPECT_EQ(world.data->Balance(), "5.0000");
    EXPECT_FALSE(world.data->BalanceInFlight());
    EXPECT_EQ(world.Raised, std::vector<std::string>{"5.0000"});
}

TEST(LobbySession, ABalanceAskedForBeforeASignOutIsDropped)
{
    SessionWorld world(true);
    world.Transport->HoldRequestsTo("/wallet/balance");
    world.data->Resume(world.host.get());
    world.Loop.RunUntilIdle();
    const size_t held = world.HeldTo("/wallet/balance");
    world.Api->Tokens()->Clear();
    // A successful answer that comes too late: 999.0000 must be neither kept nor raised, so the
    // empty text from the sign-out stays the only entry.
    world.Transport->Release(held, Result::Answered(200, R"({"balance":"999.0000"})"));
    world.Loop.RunUntilIdle();
    EXPECT_FALSE(world.data->Balance().has_value());
    EXPECT_EQ(world.Raised, std::vector<std::string>{""});
}

TEST(LobbySession, TheFormerPlayersBalanceNeverShowsForTheNextOne)
{
    SessionWorld world(true);
    world.Transport->HoldRequestsTo("/wallet/balance");
    world.data->Resume(world.host.get());
    world.Loop.RunUntilIdle();
    const size_t former = world.HeldTo("/wallet/balance");
    // Player 8 signs in directly over player 7 with no sign-out between, so no empty text is
    // raised on the way.
    world.SignIn(8, "refresh-token-8");
    // Both requests go to the same path, so HeldTo would find the former one; the newest is the
    // last held. The check that they differ shows that the sign-in sent a request of its own.
    const size_t next = world.Transport->HeldCount() - 1;
    ASSERT_NE(next, former);
    // Releasing the new answer first makes the former one arrive last, where it would overwrite
    // 8.0000 if it were accepted.
    world.Transport->Release(next, Result::Answered(200, R"({"balance":"8.0000"})"));
    world.Transport->Release(former, Result::Answered(200, R"({"balance":"7.0000"})"));
    world.Loop.RunUntilIdle();
    EXPECT_EQ(world.data->Balance(), "8.0000");
    EXPECT_EQ(world.Raised, std::vector<std::string>{"8.0000"});
}

TEST(LobbySession, ARaceAskedForBeforeASignOutIsDropped)
{
    SessionWorld world(true);
    world.Transport->HoldRequestsTo("/races");
    world.data->Resume(world.host.get());
    world.Loop.RunUntilIdle();
    const size_t held = world.HeldTo("/races");
    // The featured race follows the same rule as the balance: an answer to a request sent before
    // the sign-out is not taken.
    world.Api->Tokens()->Clear();
    world.Transport->Release(
        held, Result::Answered(200, R"({"open":[{"id":1,"name":"Sprint","state":"running"}]})"));
    world.Loop.RunUntilIdle();
    EXPECT_FALSE(world.data->FeaturedRace().has_value());
}

TEST(LobbySession, ATokenRefreshKeepsTheAnswersInFlight)
{
    SessionWorld world(true);
    world.Transport->HoldRequestsTo("/wallet/balance");
    world.data->Resume(world.host.get());
    world.Loop.RunUntilIdle();
    const size_t held = world.HeldTo("/wallet/balance");
    // The tokens change but the change is marked Refreshed, so it is still the same player's
    // session. Dropping answers here, as a sign-in does, would lose the 31.0000 already on its
    // way.
    world.Api->Tokens()->Adopt(
        Net::Testing::MakeSession("access-7b", "refresh-token-7", 7,
                                  world.Loop.Clock().UtcNow() + Platform::TimeSpan::FromMinutes(60)),
        Net::SessionChange::Refreshed);
    world.Transport->Release(held, Result::Answered(200, R"({"balance":"31.0000"})"));
    world.Loop.RunUntilIdle();
    EXPECT_EQ(world.data->Balance(), "31.0000");
}

// ---- balance pushes while the lobby is hidden (the pill shows on every tab)

struct PushCase
{
    const char* Why;
    const char* Payload;
    // The balance the pill is told; empty when the push is not the pill's.
    const char* Raised;
};

class LobbyBalancePush : public ::testing::TestWithParam<PushCase>
{
};

// Resume is never called here, so the push has to be handled by a listener that is in place
// without the lobby being opened.
TEST_P(LobbyBalancePush, TheChannelsPushReachesThePillWithoutTheLobbyOpen)
{
    const PushCase& row = GetParam();
    SessionWorld world(true);
    ASSERT_EQ(world.data->Balance(), "250.5000");
    world.Push("balance.changed", row.Payload);
    // An empty expectation checks two things: the balance stays at the loaded 250.5000 and nothing
    // is raised.
    const std::string expected = row.Raised;
    EXPECT_EQ(world.data->Balance(), expected.empty() ? "250.5000" : expected);
    EXPECT_EQ(world.Raised,
              expected.empty() ? std::vector<std::string>{} : std::vector<std::string>{expected});
}

// A push counts when its userId is a number equal to the player's and its currency is INR or left
// out. A missing currency is accepted, as in the 251.0000 refund, but a missing userId is not. The
// new balance is the text of the "balance" field.
INSTANTIATE_TEST_SUITE_P(
    Pushes, LobbyBalancePush,
    ::testing::Values(
        PushCase{
            "a payout of this player",
            R"({"userId":7,"balance":"200.5000","currency":"INR","delta":"-50.0000","reason":"withdrawal"})",
            "200.5000"},
        PushCase{"a refund naming the player in the default account",
                 R"({"userId":7,"balance":"251.0000","delta":"0.5000","reason":"refund"})", "251.0000"},
        PushCase{"a refund naming no player is nobody's",
                 R"({"balance":"251.0000","currency":"INR","delta":"0.5000","reason":"refund"})", ""},
        PushCase{"a user id that is not a number is nobody's",
                 R"({"userId":"abc","balance":"251.0000","currency":"INR"})", ""},
        PushCase{
            "another players deposit",
            R"({"userId":8,"balance":"900.0000","currency":"INR","delta":"600.0000","reason":"deposit"})",
            ""},
        PushCase{
            "a move in the euro account",
            R"({"userId":7,"balance":"40.0000","currency":"EUR","delta":"-10.0000","reason":"withdrawal"})",
            ""}),
    TestNames::From(&PushCase::Why));

TEST(LobbySession, APushTheCrashCardRelaysTooIsToldOnce)
{
    SessionWorld world(true);
    world.data->Resume(world.host.get());
    world.Loop.RunUntilIdle();
    // Forgets whatever Resume's own balance read may have raised, so that only the push and the
    // relays are compared.
    world.Raised.clear();
    world.Push("balance.changed", R"({"userId":7,"balance":"240.5000","currency":"INR","delta":"-10.0000"})");
    // The relay repeats the value already held and stays silent; 230.5000 differs from it and is
    // told. Both sources therefore share one current balance.
    world.Feed().Balance.Raise("240.5000");
    world.Feed().Balance.Raise("230.5000");
    EXPECT_EQ(world.Raised, (std::vector<std::string>{"240.5000", "230.5000"}));
}

TEST(LobbySession, APushAfterSignOutLeavesNoBalance)
{
    SessionWorld world(true);
    world.Api->Tokens()->Clear();
    // The payload would be accepted for player 7 while signed in. After Clear it matches nobody,
    // so only the sign-out's empty text is in Raised.
    world.Push("balance.changed", R"({"userId":7,"balance":"240.5000","currency":"INR"})");
    EXPECT_FALSE(world.data->Balance().has_value());
    EXPECT_EQ(world.Raised, std::vector<std::string>{""});
}

} // namespace
} // namespace Casino::Shell
