/*
 * Drives a SocketClient through connecting, cycling, disconnecting and disposing over scripted
 * sockets, and checks what it sends, raises and logs. Sockets are scripted before the attempt that
 * takes them, by an index counted from the next attempt. The calls under test then move as the
 * loop runs, and a back-off wait ends when the manual clock is advanced, often by the delay the
 * last Reconnecting event carried. The fixture's counters add up over a whole test.
 */
#include "Net/Realtime/SocketClientTestSupport.h"
#include "Net/Rest/ApiClient.h"
#include "Platform/Async/Yield.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Casino::Net::Testing {
namespace {

TEST_F(SocketClientTest, SessionChangedReauthenticatesWithTheNewTokenAfterTheFirstStep)
{
    // Signing in before the wiring exists keeps this first Adopt from cycling anything; the later
    // Adopt is the one that reaches Reauthenticate.
    SignIn("tok-1");
    ScriptedWebSocket& first = ConnectServed();
    // The first socket has been handed out by now, so index 0 means the next attempt, the one
    // after the cycle.
    ScriptedWebSocket& second = Serve(0);
    // The application root's wiring.
    const Platform::Subscription wiring =
        tokens->SessionChanged.Subscribe([this](SessionChange) { client->Reauthenticate(); });
    tokens->Adopt(SessionWith("tok-9", "refresh-9"));
    loop.RunUntilIdle();

    EXPECT_TRUE(log.Contains("[socket] session changed \u2014 cycling the socket to re-authenticate"));
    EXPECT_TRUE(log.Contains("[socket] socket cycled for re-auth"));
    EXPECT_TRUE(errors.empty()) << "a requested cycle is not an error";
    EXPECT_EQ(disconnectedCount, 1);
    EXPECT_EQ(first.DisposeCount(), 1);
    ExpectFirstBackoff(reconnects);

    loop.Advance(reconnects[0].second);
    EXPECT_EQ(second.Sent(), (Strings{R"(40/rt,{"token":"tok-9"})", R"(40/seats,{"token":"tok-9"})",
                                      R"(40/arena,{"token":"tok-9"})"}));
    EXPECT_EQ(connectedCount, 2);
}

TEST_F(SocketClientTest, ACycleDuringAFailingStreakStartsTheBackoffAgain)
{
    MakeClient();
    // Nothing has been handed out yet, so indexes 0 to 3 are attempts 1 to 4: two refused, one
    // left hanging for the cycle to interrupt, one served.
    sockets.Upcoming(0).RefuseConnect();
    sockets.Upcoming(1).RefuseConnect();
    ScriptedWebSocket& third = sockets.Upcoming(2);
    third.HoldConnect();
    ScriptedWebSocket& fourth = Serve(3);
    client->Connect();
    loop.RunUntilIdle();
    // The delay is read before the clock moves. The first advance runs attempt 2, which is refused
    // and adds a second entry; the next one starts attempt 3, which hangs and adds none, so the
    // size stays 2.
    loop.Advance(reconnects.back().second);
    loop.Advance(reconnects.back().second);
    ASSERT_EQ(reconnects.size(), 2U);
    ASSERT_EQ(client->State(), SocketState::Reconnecting) << "the third attempt is connecting";

    client->Resync("app resumed after 30s away");
    loop.RunUntilIdle();
    EXPECT_TRUE(log.Contains("[socket] resync: app resumed after 30s away"));
    EXPECT_TRUE(log.Contains("[socket] socket cycled for re-auth"));
    EXPECT_EQ(errors.size(), 2U) << "the cycled attempt is no error";
    ASSERT_EQ(reconnects.size(), 3U);
    EXPECT_EQ(reconnects.back().first, 1) << "not attempt 3";
    EXPECT_LE(reconnects.back().second, kFirstHighMs);
    EXPECT_EQ(third.DisposeCount(), 1);

    loop.Advance(reconnects.back().second);
    EXPECT_EQ(fourth.Sent().size(), 3U);
    EXPECT_EQ(client->State(), SocketState::Connected);
}

TEST_F(SocketClientTest, CycleCallsBeforeConnectConnect)
{
    struct Row
    {
        const char* Name;
        void (*Call)(SocketClient&);
    };
    const Row rows[] = {
        {"Reauthenticate", [](SocketClient& c) { c.Reauthenticate(); }},
        {"Resync", [](SocketClient& c) { c.Resync(); }},
    };
    for (const Row& row : rows) {
        if (client) client->Dispose();
        MakeClient();
        // The factory is shared by both rows and its list keeps growing, so each row is measured
        // against the count before it.
        const std::size_t before = sockets.HandedOut().size();
        Serve(0);
        row.Call(*client);
        loop.RunUntilIdle();
        EXPECT_EQ(sockets.HandedOut().size(), before + 1) << row.Name;
        EXPECT_EQ(client->State(), SocketState::Connected) << row.Name;
    }
    EXPECT_FALSE(log.Contains("resync: requested")) << "nothing to cycle before a connection";
}

TEST_F(SocketClientTest, ResyncWithoutAReasonSaysRequested)
{
    ConnectServed();
    Serve(0);
    client->Resync("");
    loop.RunUntilIdle();
    EXPECT_TRUE(log.Contains("[socket] resync: requested"));
    EXPECT_EQ(reconnects.size(), 1U);
}

TEST_F(SocketClientTest, ASecondConnectStartsNothingAndDisconnectLeavesItClosedUntilTheNext)
{
    ScriptedWebSocket& first = ConnectServed();
    client->Connect();
    loop.RunUntilIdle();
    EXPECT_EQ(sockets.HandedOut().size(), 1U);

    const Platform::Task<> disconnect = client->DisconnectAsync();
    loop.RunUntilComplete(disconnect);
    EXPECT_EQ(client->State(), SocketState::Closed);
    EXPECT_FALSE(client->IsConnected());
    EXPECT_EQ(disconnectedCount, 0);
    EXPECT_TRUE(reconnects.empty());
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(first.DisposeCount(), 1);
    // The configured maximum is the back-off's ceiling, so a reconnect that was still scheduled
    // would have taken a socket by now.
    loop.Advance(fields.ReconnectMaxDelayMs);
    EXPECT_EQ(sockets.HandedOut().size(), 1U) << "no reconnect after a disconnect";

    ScriptedWebSocket& second = Serve(0);
    client->Connect();
    loop.RunUntilIdle();
    EXPECT_EQ(client->State(), SocketState::Connected);
    EXPECT_EQ(second.Sent().size(), 3U);

    const Platform::Task<> again = client->DisconnectAsync();
    loop.RunUntilComplete(again);
    // The loop is not run between this call and the check, so the task must already be complete
    // when it is returned.
    const Platform::Task<> idle = client->DisconnectAsync();
    EXPECT_TRUE(idle.IsCompletedSuccessfully()) << "nothing to disconnect";
}

TEST_F(SocketClientTest, DisposeWhileConnectingEndsEverythingQuietly)
{
    MakeClient();
    ScriptedWebSocket& socket = sockets.Upcoming(0);
    socket.HoldConnect();
    client->Connect();
    loop.RunUntilIdle();
    EXPECT_EQ(client->State(), SocketState::Connecting);

    client->Dispose();
    loop.RunUntilIdle();
    EXPECT_EQ(client->State(), SocketState::Closed);
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(reconnects.empty());
    EXPECT_GE(socket.DisposeCount(), 1);

    client->Connect();
    loop.Advance(fields.ReconnectMaxDelayMs);
    EXPECT_EQ(sockets.HandedOut().size(), 1U) << "a disposed client never connects again";
    EXPECT_EQ(client->State(), SocketState::Closed);
}

// Plugged into a channel's OnRestore. It suspends once before throwing, so the failure reaches the
// client through the task it awaits, after the restore has begun.
Platform::Task<> ThrowingRestore(Platform::CancellationToken)
{
    co_await Platform::Yield();
    throw std::runtime_error("restore broke");
}

TEST_F(SocketClientTest, AFailedRestoreIsLoggedAndStopsTheLaterChannelsButNotTheConnection)
{
    MakeClient();
    ChannelOf("/seats").OnRestore = &ThrowingRestore;
    ConnectServed();

    // RecordingChannel notes its namespace before it calls OnRestore, so the failing /seats is
    // listed too and /arena is the one missing.
    EXPECT_EQ(*restoreOrder, (Strings{"/rt", "/seats"}));
    EXPECT_TRUE(log.Contains("[socket] restoring subscriptions failed: runtime_error: restore broke"));
    EXPECT_EQ(client->State(), SocketState::Connected);
    EXPECT_TRUE(errors.empty());
}

TEST_F(SocketClientTest, DemandSessionForPlayRaisesSignInRequiredOnlyWithoutASession)
{
    MakeClient();
    int raised = 0;
    const Platform::Subscription subscription = client->SignInRequired.Subscribe([&raised] { ++raised; });
    EXPECT_FALSE(client->DemandSessionForPlay());
    EXPECT_EQ(raised, 1);
    SignIn();
    EXPECT_TRUE(client->DemandSessionForPlay());
    EXPECT_EQ(raised, 1);
}

// Takes the transport's place where no REST call is expected: a call marks the test failed, and
// the canceled task lets the caller end, since ADD_FAILURE does not leave the function.
class UnusedTransport final : public IHttpTransport
{
public:
    [[nodiscard]] Platform::Task<Platform::Net::HttpResult> Send(Platform::Net::HttpRequest,
                                                                 Platform::CancellationToken) override
    {
        ADD_FAILURE() << "the realtime client sends no REST request";
        return Platform::Task<Platform::Net::HttpResult>::FromCanceled();
    }
};

TEST_F(SocketClientTest, OverTheRestClientItJoinsWithThatClientsSession)
{
    ApiClient api(std::make_shared<ApiConfig>(fields, "rest"), std::make_shared<MemoryTokenStorage>(),
                  std::make_shared<UnusedTransport>());
    // This store is separate from the fixture's tokens, so a join with rest-token shows which
    // store the client reads.
    api.Tokens()->Adopt(SessionWith("rest-token", "rest-refresh"));
    const auto overRest = std::make_shared<SocketClient>(api, sockets.Factory());
    EXPECT_EQ(overRest->Tokens(), api.Tokens());
    EXPECT_EQ(&overRest->Config(), &api.Config());

    ScriptedWebSocket& socket = Serve(0);
    overRest->Connect();
    loop.RunUntilIdle();
    ASSERT_FALSE(socket.Sent().empty());
    EXPECT_EQ(socket.Sent()[0], R"(40/rt,{"token":"rest-token"})");
    EXPECT_TRUE(overRest->IsConnected());
    // The fixture's destructor disposes its own client member, not this local one, so it has to be
    // ended here.
    overRest->Dispose();
}

TEST_F(SocketClientTest, AMissingTokenStoreIsRefused)
{
    EXPECT_THROW(SocketClient(nullptr, std::make_shared<ApiConfig>(fields, "test")), std::invalid_argument);
}

} // namespace
} // namespace Casino::Net::Testing
