// What the link does where the server will not have it: calls on a namespace it did not join,
// links the server closes at once, a guest link that no namespace admits, and a cycle asked for
// during a long back-off wait.
#include "Net/Realtime/ChannelTestSupport.h"
#include "Net/Realtime/RealtimeChannel.h"
#include "Net/Realtime/ReconnectBackoff.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Casino::Net::Testing {
namespace {

constexpr std::string_view kRefusal = R"({"message":"Unauthorized: sign in to join"})";
constexpr std::string_view kNotJoined = SocketClient::kNotJoinedCode;

// One way for /seats to be absent from a live link, paired with one kind of call made on it.
struct NotJoinedCase
{
    const char* Why;
    // Refused at the join, else left by the server afterwards.
    bool Refused;
    bool Acknowledged;
};

class SocketClientNotJoinedTest : public SocketClientTest, public ::testing::WithParamInterface<NotJoinedCase>
{
};

// The server closes the whole link ("invalid state") for a packet on a namespace it did not
// admit, so such a call must fail before anything is sent.
TEST_P(SocketClientNotJoinedTest, ACallOnANamespaceTheLinkDoesNotCarryFailsAtOnceAndSendsNothing)
{
    const NotJoinedCase& row = GetParam();
    ServerScript script;
    if (row.Refused) script.Refusals["/seats"] = std::string(kRefusal);
    ScriptedWebSocket& socket = ConnectServed(script);
    if (!row.Refused) {
        // 41 is Socket.IO's disconnect packet for a single namespace: /seats is left while the
        // link itself stays up.
        socket.QueueText("41/seats,");
        loop.RunUntilIdle();
    }
    ASSERT_TRUE(client->IsConnected());
    ASSERT_FALSE(client->IsNamespaceConnected("/seats"));
    // Counted after the joins and the possible leave, so the later comparisons see just the calls
    // made below. With three joins sent, the failing call must leave the count at 3 and the /rt
    // call must raise it to 4.
    const std::size_t sent = socket.Sent().size();

    const JsonValue payload = JsonValue::Object().Set("tableId", 3);
    std::exception_ptr failure;
    if (row.Acknowledged) {
        const Platform::Task<JsonValue> call = client->EmitWithAckAsync("/seats", "seat.resync", payload);
        loop.RunUntilIdle();
        ASSERT_TRUE(call.IsFaulted()) << row.Why;
        failure = call.Exception();
    } else {
        const Platform::Task<> call = client->EmitAsync("/seats", "seat.resync", payload);
        loop.RunUntilIdle();
        ASSERT_TRUE(call.IsFaulted()) << row.Why;
        failure = call.Exception();
    }
    const std::optional<ApiException> error = ApiFailure(failure);
    ASSERT_TRUE(error) << row.Why;
    EXPECT_EQ(error->Code(), kNotJoined) << row.Why;
    EXPECT_EQ(error->ErrorCode(), ApiErrorCode::NetworkUnreachable) << row.Why;
    EXPECT_EQ(error->Path(), "/seats/seat.resync") << row.Why;
    EXPECT_EQ(socket.Sent().size(), sent) << row.Why << ": nothing sent";
    EXPECT_EQ(client->PendingAckCount(), 0U) << row.Why;

    // The namespaces the link carries still take calls.
    (void)client->EmitAsync("/rt", "round.unsubscribe", JsonValue::Object().Set("gameSlug", "crash"));
    loop.RunUntilIdle();
    EXPECT_EQ(socket.Sent().size(), sent + 1) << row.Why;
    EXPECT_TRUE(client->IsConnected()) << row.Why << ": the link stays";
}

// The Why texts also feed the name generator, and gtest does not accept duplicate parameter names,
// so a new row needs a text of its own.
INSTANTIATE_TEST_SUITE_P(Rows, SocketClientNotJoinedTest,
                         ::testing::Values(NotJoinedCase{"a guest refused there, acknowledged call", true,
                                                         true},
                                           NotJoinedCase{"a guest refused there, plain emit", true, false},
                                           NotJoinedCase{"a namespace the server left", false, true}),
                         TestNames::From(&NotJoinedCase::Why));

// Puts a real RealtimeChannel in the /rt slot and counts the two events that a subscribe or a
// lobby snapshot would raise, so a test can show that neither came.
class RefusedRoundChannelTest : public ChannelTest
{
protected:
    RefusedRoundChannelTest()
    {
        rt = Install<RealtimeChannel>("/rt");
        subscriptions.push_back(
            rt->Subscribed.Subscribe([this](const Models::SubscribeAck&) { ++subscribed; }));
        subscriptions.push_back(
            rt->LobbySnapshot.Subscribe([this](const std::vector<Models::FeedWinEvent>&) { ++snapshots; }));
    }
    std::shared_ptr<RealtimeChannel> rt;
    // Identifies who holds a claim. The same object goes to the subscribe and the unsubscribe
    // calls; the number inside it is not read here.
    RealtimeChannel::Holder feed = std::make_shared<int>(1);
    int subscribed = 0;
    int snapshots = 0;
};

TEST_F(RefusedRoundChannelTest, AGuestRefusedOnRtSendsNothingThereRaisesNothingAndKeepsItsClaims)
{
    Go({{"/rt", std::string(kRefusal)}});
    ASSERT_TRUE(client->IsConnected());

    // SubscribeAsync completes normally and reports the missing join in its answer, while
    // CashOutAsync below faults with the not-joined code, so callers have two forms to handle.
    const Models::SubscribeAck answer = loop.RunUntilComplete(rt->SubscribeAsync("crash", feed));
    EXPECT_FALSE(answer.Ok);
    EXPECT_EQ(answer.Error, RealtimeChannel::kNotJoinedError);
    loop.RunUntilComplete(rt->LobbySubscribeAsync(feed));
    const Platform::Task<Models::RoundActionResult> cashOut = rt->CashOutAsync("crash", 12, JsonValue());
    loop.RunUntilIdle();
    EXPECT_EQ(ApiFailureOf(cashOut).Code(), kNotJoined);

    EXPECT_TRUE(calls.empty()) << "nothing on a namespace that refused the link";
    EXPECT_EQ(subscribed, 0);
    EXPECT_EQ(snapshots, 0);
    EXPECT_TRUE(rt->LobbyHeld()) << "the claims stay for a link that carries /rt";
    loop.RunUntilComplete(rt->UnsubscribeAsync("crash", feed));
    loop.RunUntilComplete(rt->LobbyUnsubscribeAsync(feed));
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(client->IsConnected());
}

TEST_F(SocketClientTest, ALinkTheServerClosesRightAfterItOpenedDoesNotStartTheBackoffAgain)
{
    SignIn();
    MakeClient();
    ServerScript closesAtOnce;
    // /arena is joined last, so the closing packet arrives once the namespaces are accepted:
    // Connected is raised for the link, and yet its end must not reset the attempt count.
    closesAtOnce.AfterJoin["/arena"] = {"1"};
    constexpr int kShortLinks = 4;
    for (int i = 0; i < kShortLinks; ++i)
        Serve(static_cast<std::size_t>(i), closesAtOnce);
    client->Connect();
    loop.RunUntilIdle();
    for (int link = 1; link <= kShortLinks; ++link) {
        ASSERT_EQ(connectedCount, link);
        ASSERT_EQ(reconnects.size(), static_cast<std::size_t>(link));
        EXPECT_EQ(reconnects.back().first, link) << "each short link is one more attempt";
        // The last wait is left pending, so the steady socket scripted below is still index 0,
        // taken by the fifth attempt.
        if (link < kShortLinks) loop.Advance(reconnects.back().second);
    }
    // The step doubles from 500 ms: 500, 1000, 2000, then 4000, and the jitter of 0.75 to 1.25
    // turns the fourth into 3000 to 5000 ms.
    EXPECT_GE(reconnects.back().second, 3000) << "the fourth wait is 3 to 5 s";

    // A link that stays up settles: its end starts the back-off again.
    ScriptedWebSocket& steady = Serve(0);
    loop.Advance(reconnects.back().second);
    ASSERT_EQ(connectedCount, kShortLinks + 1);
    // Ending before this time had passed, the link would count as one more short one and the next
    // attempt would be 5, not 1.
    loop.Advance(SocketClient::kSettledLinkMs);
    steady.QueueClose();
    loop.RunUntilIdle();
    EXPECT_EQ(reconnects.back().first, 1);
    EXPECT_LE(reconnects.back().second, kFirstHighMs);
}

// The server closes a link that joined no namespace (Socket.IO's connect time-out): nothing was
// carried, nothing is reported, and the guest is refused again until its session changes.
TEST_F(SocketClientTest, AGuestLinkNoNamespaceAdmitsEndsQuietlyAndIsAskedAgainAtTheCeiling)
{
    ServerScript refusedEverywhere;
    for (std::string_view ns : SocketClient::kNamespaces)
        refusedEverywhere.Refusals[std::string(ns)] = std::string(kRefusal);
    ScriptedWebSocket& first = ConnectServed(refusedEverywhere);
    ASSERT_EQ(connectedCount, 1);
    ASSERT_TRUE(client->IsConnected());
    Serve(0, refusedEverywhere);

    first.QueueClose();
    loop.RunUntilIdle();
    // Connected was raised for this link, yet its end raises neither Disconnected nor
    // Reconnecting; the state and the log are what show the wait.
    EXPECT_EQ(disconnectedCount, 0);
    EXPECT_TRUE(reconnects.empty());
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(client->State(), SocketState::Reconnecting);
    EXPECT_TRUE(log.Contains("[socket] guest: no namespace admits this link"));

    // The wait lies between the jittered low end and the maximum, and the two advances add up to
    // exactly that maximum. With a maximum of 30000 ms and a low factor of 0.75 they would be
    // 22499 and 7501 ms: no socket may be taken after the first, and one must be after the second.
    const int64_t lowestCeilingMs =
        static_cast<int64_t>(fields.ReconnectMaxDelayMs * ReconnectBackoff::kJitterLow);
    loop.Advance(lowestCeilingMs - 1);
    EXPECT_EQ(sockets.HandedOut().size(), 1U) << "not before the ceiling";
    loop.Advance(fields.ReconnectMaxDelayMs - lowestCeilingMs + 1);
    EXPECT_EQ(sockets.HandedOut().size(), 2U);
    EXPECT_EQ(connectedCount, 2);
    EXPECT_EQ(disconnectedCount, 0);
}

// Signing in cycles that empty link like any other: the drop is reported, so the screens re-read
// once the session's own link is up.
TEST_F(SocketClientTest, ASignInCyclesAGuestLinkNoNamespaceAdmitsAsAnyLink)
{
    ServerScript refusedEverywhere;
    for (std::string_view ns : SocketClient::kNamespaces)
        refusedEverywhere.Refusals[std::string(ns)] = std::string(kRefusal);
    ConnectServed(refusedEverywhere);
    ScriptedWebSocket& signedIn = Serve(0);
    // The sign-in comes after the guest link is up, and the fixture does not wire SessionChanged
    // to the client, so the cycle needs the explicit Reauthenticate.
    SignIn("tok-3");
    client->Reauthenticate();
    loop.RunUntilIdle();
    EXPECT_EQ(disconnectedCount, 1);
    ExpectFirstBackoff(reconnects);
    loop.Advance(reconnects[0].second);
    EXPECT_EQ(signedIn.Sent().front(), R"(40/rt,{"token":"tok-3"})");
    EXPECT_TRUE(client->IsNamespaceConnected("/arena"));
}

TEST_F(SocketClientTest, ACycleDuringALongBackoffWaitReconnectsAfterTheFirstStep)
{
    constexpr int kRefusedAttempts = 6;
    MakeClient();
    for (int i = 0; i < kRefusedAttempts; ++i)
        sockets.Upcoming(static_cast<std::size_t>(i)).RefuseConnect();
    ScriptedWebSocket& served = Serve(kRefusedAttempts);
    client->Connect();
    loop.RunUntilIdle();
    // Each pass waits out the latest delay, and the refused attempt that follows appends the next
    // one. The loop stops with the sixth wait announced but not yet begun to pass.
    while (reconnects.size() < static_cast<std::size_t>(kRefusedAttempts))
        loop.Advance(reconnects.back().second);
    // 500 ms doubled five times is 16000, which the jitter spreads over 12000 to 20000.
    ASSERT_GE(reconnects.back().second, 12000) << "attempt 6 waits 12 to 20 s";

    SignIn("tok-7");
    client->Reauthenticate();
    // 625 ms covers the longest first step and is far below the 12000 ms or more the old wait
    // still had to run, so a connection by now shows that the back-off was restarted.
    loop.Advance(kFirstHighMs);
    EXPECT_EQ(served.Sent().size(), 3U) << "joined with the new session long before the wait's end";
    EXPECT_EQ(client->State(), SocketState::Connected);
}

} // namespace
} // namespace Casino::Net::Testing
