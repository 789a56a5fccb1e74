/*
 * Drives the socket client through connecting, joining, losing the connection and retrying,
 * against scripted sockets and a loop whose time the tests advance by hand. A test scripts the
 * upcoming sockets, connects, runs the loop, then compares the frames the client sent with the
 * errors, counters and reconnect delays the fixture recorded. A socket's script has to be in place
 * before the attempt that takes it. Failures are grouped by stage: opening handshake, namespace
 * join, and established connection. They differ in error code, state and whether a disconnect is
 * raised, but they all end in a backoff wait.
 */
#include "Net/Realtime/ReconnectBackoff.h"
#include "Net/Realtime/SocketClientTestSupport.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Casino::Net::Testing {
namespace {

TEST_F(SocketClientTest, SignedInClientOpensThenJoinsTheThreeNamespacesWithItsToken)
{
    SignIn("tok-1");
    // Made explicitly so that the idle state can be read before connecting; tests that go straight
    // to ConnectServed get their client there.
    MakeClient();
    EXPECT_EQ(client->State(), SocketState::Idle);
    EXPECT_EQ(client->HeartbeatSeconds(), 0.0F);

    ScriptedWebSocket& socket = ConnectServed();

    EXPECT_EQ(socket.ConnectedUri(), "wss://game.test/socket.io/?EIO=4&transport=websocket");
    EXPECT_TRUE(socket.KeepAliveDisabled());
    // In "40" the 4 is an Engine.IO message and the 0 a Socket.IO connect; the namespace and the
    // auth object follow. The comparison also fixes the join order, which the restore order below
    // repeats.
    EXPECT_EQ(socket.Sent(), (Strings{R"(40/rt,{"token":"tok-1"})", R"(40/seats,{"token":"tok-1"})",
                                      R"(40/arena,{"token":"tok-1"})"}));
    EXPECT_EQ(client->State(), SocketState::Connected);
    EXPECT_TRUE(client->IsConnected());
    EXPECT_EQ(connectedCount, 1);
    for (std::string_view ns : SocketClient::kNamespaces)
        EXPECT_TRUE(client->IsNamespaceConnected(ns)) << ns;
    EXPECT_FLOAT_EQ(client->HeartbeatSeconds(), 25.0F);
    EXPECT_EQ(*restoreOrder, (Strings{"/rt", "/seats", "/arena"}));
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(log.Contains("[socket] connecting to wss://game.test/socket.io/?EIO=4&transport=websocket"));
    EXPECT_TRUE(log.Contains("[socket] handshake: ping every 25000ms, timeout 20000ms"));
    EXPECT_TRUE(log.Contains("[socket] joined /arena"));
}

// Without a session a refused namespace is left out and the attempt still succeeds. The same
// refusal for a signed-in client fails the whole attempt, as the refusal tests below show.
TEST_F(SocketClientTest, GuestJoinsWithoutAuthAndCarriesOnWithoutARefusedNamespace)
{
    ServerScript script;
    script.Refusals["/seats"] = R"({"message":"Unauthorized: sign in first"})";
    ScriptedWebSocket& socket = ConnectServed(script);

    EXPECT_EQ(socket.Sent(), (Strings{"40/rt,", "40/seats,", "40/arena,"}));
    EXPECT_EQ(client->State(), SocketState::Connected);
    EXPECT_TRUE(client->IsNamespaceConnected("/rt"));
    EXPECT_FALSE(client->IsNamespaceConnected("/seats"));
    EXPECT_TRUE(client->IsNamespaceConnected("/arena"));
    EXPECT_TRUE(log.Contains(
        "[socket] guest: /seats refused (Unauthorized: sign in first) \u2014 continuing without it"));
    EXPECT_EQ(refresher.Exchanges, 0) << "a guest has nothing to refresh";
    EXPECT_EQ(*restoreOrder, (Strings{"/rt", "/arena"})) << "a namespace not joined is not restored";
    EXPECT_TRUE(errors.empty());
}

TEST_F(SocketClientTest, PingsAndOtherNamespacesEventsAreHandledWhileAJoinWaits)
{
    ServerScript script;
    // While /seats waits for its answer, the server sends a ping, an event for the already joined
    // /rt, and text that is no packet. The last one must be skipped without ending the join.
    script.BeforeAnswer["/seats"] = {"2", R"(42/rt,["round.open",{"roundId":1}])", "garbage"};
    ScriptedWebSocket& socket = ConnectServed(script);

    // The place of the pong "3" is the point: it goes out after the /seats request and before
    // /arena, so a pending join neither holds back pongs nor lets the next join start.
    EXPECT_EQ(socket.Sent(), (Strings{"40/rt,", "40/seats,", "3", "40/arena,"}));
    ASSERT_EQ(ChannelOf("/rt").Events.size(), 1U);
    EXPECT_EQ(ChannelOf("/rt").Events[0].Name, "round.open");
    EXPECT_EQ(ChannelOf("/rt").Events[0].Payload, R"({"roundId":1})");
    EXPECT_EQ(client->State(), SocketState::Connected);
}

struct HandshakeFailure
{
    const char* Name;
    // What the server does after the WebSocket opened; empty for nothing at all.
    std::vector<std::string> Frames;
    // The close is queued after the frames, so a row that sets both would deliver its frames
    // first.
    bool Close;
    // Zero means the failure shows without time passing; otherwise it is the exact deadline at
    // which the error must appear.
    int64_t WaitMs;
    const char* Code;
};

class SocketClientHandshakeTest : public SocketClientTest,
                                  public ::testing::WithParamInterface<HandshakeFailure>
{
};

TEST_P(SocketClientHandshakeTest, AnAttemptWithoutAnOpenPacketFailsAndRetriesAfterTheFirstStep)
{
    const HandshakeFailure& row = GetParam();
    MakeClient();
    ScriptedWebSocket& socket = sockets.Upcoming(0);
    for (const std::string& frame : row.Frames)
        socket.QueueText(frame);
    if (row.Close) socket.QueueClose();
    client->Connect();
    if (row.WaitMs > 0) {
        // Stops one millisecond short of the deadline, and the remaining millisecond follows
        // below, so a timeout that fires early or late fails the test.
        loop.Advance(row.WaitMs - 1);
        EXPECT_TRUE(errors.empty()) << "not before the bound";
    }
    // Nothing has run the loop since Connect in the rows without a wait, so even an advance of 0
    // is needed to let the queued frames be handled.
    loop.Advance(row.WaitMs > 0 ? 1 : 0);

    ASSERT_EQ(errors.size(), 1U);
    const std::optional<ApiException> error = ApiFailure(errors[0]);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Code(), row.Code);
    ExpectFirstBackoff(reconnects);
    EXPECT_EQ(disconnectedCount, 0) << "a connection never reached is not lost";
    EXPECT_EQ(connectedCount, 0);
    EXPECT_EQ(client->State(), SocketState::Connecting) << "Connecting during the first wait";
    // The failed attempt must give up its socket exactly once, before the retry takes a new one.
    EXPECT_EQ(socket.DisposeCount(), 1);

    // Index 0 counts from the next socket not yet handed out. The failed attempt has used the
    // first one, so this scripts the socket of the retry.
    Serve(0);
    loop.Advance(reconnects[0].second);
    EXPECT_EQ(client->State(), SocketState::Connected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SocketClientHandshakeTest,
    ::testing::Values(
        HandshakeFailure{"SocketIoMessageFirst", {R"(40/rt,{"sid":"x"})"}, false, 0, "bad_handshake"},
        HandshakeFailure{"UndecodableFirst", {"hello"}, false, 0, "bad_handshake"},
        HandshakeFailure{"PingFirst", {"2"}, false, 0, "bad_handshake"},
        HandshakeFailure{"PeerClosesAtOnce", {}, true, 0, "bad_handshake"},
        HandshakeFailure{"SilentServer", {}, false, SocketClient::kOpenTimeoutMs, "timeout"}),
    TestNames::From(&HandshakeFailure::Name));

// The ways the server lets the /seats join down: a WebSocket close, an Engine.IO close packet "1",
// a dropped connection, or no reaction at all.
enum class JoinEnd
{
    PeerCloses,
    EngineIoClose,
    Drops,
    Silent,
};

struct JoinFailure
{
    const char* Name;
    JoinEnd How;
    const char* Code;
    // Holds the namespace for a timeout, where one join can be blamed; it is empty when the
    // connection itself ended.
    const char* Path;
};

class SocketClientJoinTest : public SocketClientTest, public ::testing::WithParamInterface<JoinFailure>
{
};

// The server accepts /rt and then fails /seats, so the attempt breaks half joined. This shows that
// one good join is not enough to count as connected.
TEST_P(SocketClientJoinTest, AJoinThatIsNeverAnsweredFailsTheAttempt)
{
    const JoinFailure& row = GetParam();
    MakeClient();
    ScriptedWebSocket& socket = sockets.Upcoming(0);
    socket.QueueText(std::string(kDefaultHandshake));
    // The failure is tied to the /seats frame rather than queued up front, where it could strike
    // while /rt is still waiting. The hook has to be set before Connect to see the first join.
    socket.OnSent([&socket, how = row.How](const std::string& frame) {
        if (frame == "40/rt,") socket.QueueText("40/rt,{}");
        if (frame != "40/seats,") return;
        if (how == JoinEnd::PeerCloses) socket.QueueClose();
        if (how == JoinEnd::EngineIoClose) socket.QueueText("1");
        if (how == JoinEnd::Drops) socket.QueueDrop();
    });
    client->Connect();
    loop.RunUntilIdle();
    if (row.How == JoinEnd::Silent) {
        // Running the loop until idle has used up no time, so the full join timeout still lies
        // ahead when the wait starts.
        loop.Advance(SocketClient::kJoinTimeoutMs - 1);
        EXPECT_TRUE(errors.empty()) << "not before the join deadline";
        loop.Advance(1);
    }

    ASSERT_EQ(errors.size(), 1U);
    const std::optional<ApiException> error = ApiFailure(errors[0]);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Code(), row.Code);
    EXPECT_EQ(error->Path(), row.Path);
    EXPECT_EQ(socket.Sent(), (Strings{"40/rt,", "40/seats,"}));
    // The /rt join succeeded earlier in this attempt, so its flag has to be cleared when the
    // attempt fails.
    EXPECT_FALSE(client->IsNamespaceConnected("/rt"));
    EXPECT_EQ(connectedCount, 0);
    ExpectFirstBackoff(reconnects);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SocketClientJoinTest,
    ::testing::Values(JoinFailure{"PeerCloses", JoinEnd::PeerCloses, "socket_closed", ""},
                      JoinFailure{"EngineIoClose", JoinEnd::EngineIoClose, "socket_closed", ""},
                      JoinFailure{"Drops", JoinEnd::Drops, "socket_error", ""},
                      JoinFailure{"Silent", JoinEnd::Silent, "timeout", "/seats"}),
    TestNames::From(&JoinFailure::Name));

struct Refusal
{
    const char* Name;
    const char* Data;
    // The text expected at the end of the error message, taken from the data or, when that has
    // none, the fallback "rejected".
    const char* Reason;
    int Refreshes;
};

class SocketClientRefusalTest : public SocketClientTest, public ::testing::WithParamInterface<Refusal>
{
};

TEST_P(SocketClientRefusalTest, ASignedInRefusalFailsTheAttemptAndRefreshesOnlyWhenUnauthorized)
{
    const Refusal& row = GetParam();
    SignIn("tok-1");
    MakeClient();
    ServerScript refusing;
    refusing.Refusals["/rt"] = row.Data;
    // Both sockets are scripted before connecting, so here index 0 is the refused attempt and
    // index 1 the retry.
    ScriptedWebSocket& first = Serve(0, refusing);
    ScriptedWebSocket& second = Serve(1);
    client->Connect();
    loop.RunUntilIdle();

    ASSERT_EQ(errors.size(), 1U);
    const std::optional<ApiException> error = ApiFailure(errors[0]);
    ASSERT_TRUE(error);
    // The error code is Unauthorized for each row, even for "table full". It therefore cannot
    // decide about the token refresh; the reason text does.
    EXPECT_EQ(error->ErrorCode(), ApiErrorCode::Unauthorized);
    EXPECT_EQ(error->Code(), "namespace_rejected");
    EXPECT_EQ(error->Message(), std::string("The server refused the /rt namespace: ") + row.Reason);
    EXPECT_EQ(refresher.Exchanges, row.Refreshes);
    EXPECT_EQ(first.Sent().size(), 1U) << "the other namespaces are not tried";
    ExpectFirstBackoff(reconnects);

    loop.Advance(reconnects[0].second);
    // After a refresh the retry must send the new token, so the client may not hold on to the one
    // it read for the first attempt.
    const std::string token = row.Refreshes > 0 ? "tok-2" : "tok-1";
    ASSERT_FALSE(second.Sent().empty());
    EXPECT_EQ(second.Sent()[0], R"(40/rt,{"token":")" + token + R"("})");
    EXPECT_EQ(client->State(), SocketState::Connected);
}

// The word is found in any case, in both spellings and inside a longer text. The data may be an
// object with a message or a bare JSON string.
INSTANTIATE_TEST_SUITE_P(
    Rows, SocketClientRefusalTest,
    ::testing::Values(Refusal{"Unauthorized", R"({"message":"Unauthorized"})", "Unauthorized", 1},
                      Refusal{"AnyCase", R"({"message":"jwt UNAUTHORIZED: expired"})",
                              "jwt UNAUTHORIZED: expired", 1},
                      Refusal{"BritishSpelling", R"({"message":"unauthorised"})", "unauthorised", 1},
                      Refusal{"DataIsTheText", R"("Unauthorized")", "Unauthorized", 1},
                      Refusal{"OtherReason", R"({"message":"table full"})", "table full", 0},
                      Refusal{"NoReason", "{}", "rejected", 0}),
    TestNames::From(&Refusal::Name));

struct Silence
{
    const char* Name;
    const char* Handshake;
    // Interval plus timeout plus 5000: the row "Short" gives 1000 + 500 + 5000 = 6500.
    int64_t BudgetMs;
    float HeartbeatSeconds;
};

class SocketClientSilenceTest : public SocketClientTest, public ::testing::WithParamInterface<Silence>
{
};

TEST_P(SocketClientSilenceTest, SilenceIsDeadExactlyAtIntervalPlusTimeoutPlusFiveSeconds)
{
    const Silence& row = GetParam();
    ServerScript script;
    script.Handshake = row.Handshake;
    ScriptedWebSocket& socket = ConnectServed(script);
    ASSERT_EQ(client->State(), SocketState::Connected);
    EXPECT_FLOAT_EQ(client->HeartbeatSeconds(), row.HeartbeatSeconds);

    // The budget runs from the last frame received. Connecting takes no loop time, so it can be
    // measured from here.
    loop.Advance(row.BudgetMs - 1);
    EXPECT_EQ(client->State(), SocketState::Connected);
    EXPECT_TRUE(errors.empty());

    loop.Advance(1);
    ASSERT_EQ(errors.size(), 1U);
    const std::optional<ApiException> error = ApiFailure(errors[0]);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Code(), "heartbeat_lost");
    EXPECT_EQ(error->ErrorCode(), ApiErrorCode::NetworkUnreachable);
    EXPECT_TRUE(log.Contains("[socket] heartbeat lost \u2014 the connection went quiet, tearing it down"));
    // Reconnecting rather than Connecting, because this client had been connected before; for the
    // same reason the disconnect is raised once.
    EXPECT_EQ(client->State(), SocketState::Reconnecting);
    EXPECT_EQ(disconnectedCount, 1);
    ExpectFirstBackoff(reconnects);
    EXPECT_EQ(socket.DisposeCount(), 1);
}

// Missing or unreadable values fall back one by one to 25000 and 20000: "SubSecondInterval" keeps
// its 500 and gets 500 + 20000 + 5000 = 25500. Numbers sent as strings are accepted. The reported
// heartbeat is in whole seconds, so 500 ms reads as 0 while the budget still uses the 500.
INSTANTIATE_TEST_SUITE_P(
    Rows, SocketClientSilenceTest,
    ::testing::Values(Silence{"Announced", kDefaultHandshake.data(), 50000, 25.0F},
                      Silence{"NothingAnnounced", R"(0{"sid":"x"})", 50000, 25.0F},
                      Silence{"BrokenOpenJson", "0{not json", 50000, 25.0F},
                      Silence{"Short", R"(0{"sid":"x","pingInterval":1000,"pingTimeout":500})", 6500, 1.0F},
                      Silence{"NumericStrings", R"(0{"pingInterval":"2000","pingTimeout":"1000"})", 8000,
                              2.0F},
                      Silence{"SubSecondInterval", R"(0{"pingInterval":500})", 25500, 0.0F}),
    TestNames::From(&Silence::Name));

TEST_F(SocketClientTest, PingsAreAnsweredAtOnceAndAnyFrameRenewsTheBudget)
{
    constexpr int64_t kPingIntervalMs = 25000;
    constexpr int kPings = 6;
    // One second below the default budget of 50000. Three such waits add up to 147000, so the
    // connection survives only if each event starts the budget anew.
    constexpr int64_t kJustUnderBudgetMs = 49000;
    ScriptedWebSocket& socket = ConnectServed();
    for (int i = 0; i < kPings; ++i) {
        loop.Advance(kPingIntervalMs);
        socket.QueueText("2");
        // The pong has to be out before the next advance, as the check below looks at the last
        // frame sent.
        loop.RunUntilIdle();
        EXPECT_EQ(socket.Sent().back(), "3") << "ping " << i;
    }
    // Events, not pings, keep it alive as well.
    for (int i = 0; i < 3; ++i) {
        loop.Advance(kJustUnderBudgetMs);
        socket.QueueText(R"(42/rt,["feed.win",{}])");
        loop.RunUntilIdle();
    }
    EXPECT_EQ(client->State(), SocketState::Connected);
    EXPECT_TRUE(errors.empty());
    // The count matches the pings alone, so the three events were not answered.
    EXPECT_EQ(std::count(socket.Sent().begin(), socket.Sent().end(), "3"), kPings);
    EXPECT_EQ(ChannelOf("/rt").Events.size(), 3U);
}

TEST_F(SocketClientTest, EveryFailedAttemptWaitsItsSeededBackoffAndDisconnectedIsNotRaised)
{
    constexpr int kAttempts = 8;
    MakeClient();
    // Sockets 0 to 7 refuse; the ninth has no script, so the attempt that takes it stays open at
    // the end of the test.
    for (int i = 0; i < kAttempts; ++i)
        sockets.Upcoming(i).RefuseConnect();
    client->Connect();
    loop.RunUntilIdle();

    // Matches the client's delays only while the client draws once per failed attempt and nothing
    // else draws from its generator in between. The attempts have to be replayed in order,
    // starting with the first.
    Platform::Random replay(kSeed);
    for (int attempt = 1; attempt <= kAttempts; ++attempt) {
        // From the second round on this also proves that the last advance started an attempt and
        // that it failed.
        ASSERT_EQ(reconnects.size(), static_cast<std::size_t>(attempt));
        const auto [number, delay] = reconnects.back();
        EXPECT_EQ(number, attempt);
        EXPECT_EQ(delay, ReconnectBackoff::DelayMs(attempt, fields.ReconnectBaseDelayMs,
                                                   fields.ReconnectMaxDelayMs, replay))
            << "the delay comes from the shared generator";
        EXPECT_TRUE(log.Contains("[socket] reconnecting in " + std::to_string(delay) + "ms (attempt " +
                                 std::to_string(attempt) + ")"));
        // The state moves to Reconnecting once a second attempt has begun, even though no
        // connection was ever reached.
        EXPECT_EQ(client->State(), attempt == 1 ? SocketState::Connecting : SocketState::Reconnecting);
        loop.Advance(delay - 1);
        EXPECT_EQ(sockets.HandedOut().size(), static_cast<std::size_t>(attempt)) << "not before the delay";
        // The last millisecond completes the delay and starts the next attempt, whose refusal is
        // what the next round checks.
        loop.Advance(1);
    }
    EXPECT_EQ(errors.size(), static_cast<std::size_t>(kAttempts)) << "the next attempt is still under way";
    EXPECT_EQ(disconnectedCount, 0);
    EXPECT_TRUE(log.Contains("[socket] connection failed: WebSocketException: connection refused"));
}

TEST_F(SocketClientTest, ALostConnectionRaisesDisconnectedOnceThenJoinsAndRestoresAgain)
{
    SignIn("tok-1");
    ScriptedWebSocket& first = ConnectServed();
    // The first socket is already in use, so index 0 is the one the reconnect will take. It must
    // be scripted before the delay runs out.
    ScriptedWebSocket& second = Serve(0);
    first.QueueDrop();
    loop.RunUntilIdle();

    EXPECT_EQ(disconnectedCount, 1);
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_EQ(ApiFailure(errors[0])->Code(), "socket_error");
    ExpectFirstBackoff(reconnects);
    EXPECT_EQ(client->State(), SocketState::Reconnecting);
    for (std::string_view ns : SocketClient::kNamespaces)
        EXPECT_FALSE(client->IsNamespaceConnected(ns)) << ns;

    loop.Advance(reconnects[0].second);
    EXPECT_EQ(second.Sent().size(), 3U);
    EXPECT_EQ(client->State(), SocketState::Connected);
    EXPECT_EQ(connectedCount, 2);
    EXPECT_EQ(disconnectedCount, 1);
    // The restore runs again in join order after the reconnect, so what a channel restores has to
    // be repeatable.
    EXPECT_EQ(*restoreOrder, (Strings{"/rt", "/seats", "/arena", "/rt", "/seats", "/arena"}));
}

struct NormalEnd
{
    const char* Name;
    // True ends the connection with the Engine.IO packet "1", false with a WebSocket close.
    bool EngineClose;
};

class SocketClientServerCloseTest : public SocketClientTest, public ::testing::WithParamInterface<NormalEnd>
{
};

TEST_P(SocketClientServerCloseTest, AServerCloseIsNoErrorButStillReconnectsAndRejoinsAll)
{
    ScriptedWebSocket& first = ConnectServed();
    ScriptedWebSocket& second = Serve(0);
    // A server that dropped one namespace still gets all three joined next time.
    first.QueueText("41/seats,");
    // Run before the close is queued, so that losing one namespace is seen by itself: the
    // connection and /rt must stay up.
    loop.RunUntilIdle();
    EXPECT_FALSE(client->IsNamespaceConnected("/seats"));
    EXPECT_TRUE(client->IsNamespaceConnected("/rt"));
    EXPECT_TRUE(client->IsConnected());
    EXPECT_TRUE(log.Contains("[socket] server disconnected /seats"));

    if (GetParam().EngineClose)
        first.QueueText("1");
    else
        first.QueueClose();
    loop.RunUntilIdle();
    // The same two closes during a join give "socket_closed"; once connected they raise the
    // disconnect without an error.
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(disconnectedCount, 1);
    // The log line belongs to the Engine.IO close, so the row with a plain WebSocket close must
    // not have it.
    EXPECT_EQ(log.Contains("[socket] server closed the connection"), GetParam().EngineClose);
    ExpectFirstBackoff(reconnects);

    loop.Advance(reconnects[0].second);
    EXPECT_EQ(second.Sent(), (Strings{"40/rt,", "40/seats,", "40/arena,"}));
    EXPECT_TRUE(client->IsNamespaceConnected("/seats"));
}

INSTANTIATE_TEST_SUITE_P(Rows, SocketClientServerCloseTest,
                         ::testing::Values(NormalEnd{"WebSocketClose", false},
                                           NormalEnd{"EngineIoClose", true}),
                         TestNames::From(&NormalEnd::Name));

} // namespace
} // namespace Casino::Net::Testing
