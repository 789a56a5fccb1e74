// Losing the connection for real and getting it back: a server that goes silent (heartbeat
// loss), a server restarted on its port with its state file, and each way the server can drop
// a connection.

#include "Models/Money.h"
#include "Models/Session.h"
#include "Net/ApiException.h"
#include "Net/Realtime/EngineIoHandshake.h"
#include "Net/Realtime/RealtimeChannel.h"
#include "Net/Session/SessionChange.h"
#include "TestNames.h"
#include "integration/support/IntegrationTest.h"

namespace Casino::Integration {
namespace {

using Net::ApiException;
using Net::RealtimeChannel;
using Net::SocketClient;

constexpr int32_t kPingIntervalMs = 300;
constexpr int32_t kPingTimeoutMs = 300;
// Loopback scheduling slack on top of what the client is allowed to wait.
constexpr int32_t kSlackMs = 2000;
// A silent server answers no close either: the client's polite close runs out its bound first.
constexpr std::chrono::milliseconds kRejoinAfterSilenceBound{SocketClient::kCloseBoundMs + 5000};
// The back-off is capped at kReconnectMaxMs (with jitter); the restarted server needs a moment.
constexpr std::chrono::milliseconds kRejoinAfterRestartBound{5000};
constexpr std::chrono::milliseconds kNoticeBound{3000};
constexpr std::string_view kRoundSlug = "crash";

class ReconnectTest : public IntegrationTest
{
protected:
    SocketClient& SignedInSocket(Net::ApiClient& api)
    {
        SignIn(api);
        return MakeSocket(api);
    }
};

TEST_F(ReconnectTest, ASilentServerIsNoticedWithinTheHeartbeatBudgetAndRejoinedAfterItResumes)
{
    StartServer({"--ping-interval-ms", std::to_string(kPingIntervalMs), "--ping-timeout-ms",
                 std::to_string(kPingTimeoutMs)});
    Net::ApiClient& api = MakeApi();
    SocketClient& socket = SignedInSocket(api);
    ASSERT_TRUE(ConnectAndJoin(socket));
    const SocketRecord& record = RecordOf(socket);

    Control("silent");
    const auto silenced = std::chrono::steady_clock::now();
    const int32_t budgetMs = kPingIntervalMs + kPingTimeoutMs + Net::EngineIoHandshake::kSilenceGraceMs;
    ASSERT_TRUE(RunUntil([&record] { return record.Disconnected == 1; },
                         std::chrono::milliseconds{budgetMs + kSlackMs}))
        << "the silent connection was not noticed";
    const auto noticedAfter =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - silenced);
    // Pings are due every interval and may take the time-out to arrive: quieter than that is normal.
    EXPECT_GE(noticedAfter.count(), kPingIntervalMs + kPingTimeoutMs)
        << "a merely quiet connection was given up";
    bool heartbeatLost = false;
    for (const std::exception_ptr& error : record.Errors) {
        const std::optional<ApiException> failure = ApiFailure(error);
        heartbeatLost = heartbeatLost || (failure && failure->Code() == "heartbeat_lost");
    }
    EXPECT_TRUE(heartbeatLost) << "the connection ended for another reason than the lost heartbeat";
    EXPECT_FALSE(socket.IsNamespaceConnected(SocketClient::RealtimeNamespace));

    Control("resume");
    EXPECT_TRUE(
        RunUntil([&] { return record.Connected == 2 && AllJoined(socket); }, kRejoinAfterSilenceBound))
        << "no new connection after the server resumed";
    EXPECT_FALSE(record.Reconnects.empty());
}

TEST_F(ReconnectTest, AServerRestartedOnItsPortIsRejoinedWithTheRoomsAndTheSessionKept)
{
    StartServer({"--round-slugs", std::string(kRoundSlug)}, /*persistState=*/true);
    Net::ApiClient& api = MakeApi();
    SocketClient& socket = SignedInSocket(api);
    int refreshed = 0;
    const Platform::Subscription watch =
        api.Tokens()->SessionChanged.Subscribe([&refreshed](Net::SessionChange change) {
            refreshed += change == Net::SessionChange::Refreshed ? 1 : 0;
        });
    RealtimeChannel& rt = socket.Rt();
    int subscribed = 0;
    const Platform::Subscription count = rt.Subscribed.Subscribe(
        [&subscribed](const Models::SubscribeAck& ack) { subscribed += ack.GameSlug == kRoundSlug ? 1 : 0; });
    ASSERT_TRUE(ConnectAndJoin(socket));
    const auto holder = std::make_shared<int>(0);
    ASSERT_TRUE(Run(rt.SubscribeAsync(std::string(kRoundSlug), holder)).Ok);
    const SocketRecord& record = RecordOf(socket);
    const uint16_t port = Server->Port();

    ASSERT_EQ(Server->Stop(), 0) << Server->ErrorOutput();
    ASSERT_TRUE(RunUntil([&record] { return record.Disconnected == 1; }, kNoticeBound));
    Server->Start();
    ASSERT_EQ(Server->Port(), port);

    ASSERT_TRUE(RunUntil([&] { return record.Connected == 2 && AllJoined(socket) && subscribed == 2; },
                         kRejoinAfterRestartBound))
        << "connected " << record.Connected << ", joined " << AllJoined(socket) << ", room joined "
        << subscribed << " time(s)";
    EXPECT_TRUE(rt.Holds(kRoundSlug, holder));
    EXPECT_EQ(Control("status")["connections"]["/rt"].AsInt(-1), 1);
    // The state file kept the signing secret: the session works on without a refresh.
    EXPECT_EQ(Run(api.GetBalanceAsync()), Models::Money::Parse(kPlayerBalance));
    EXPECT_EQ(refreshed, 0);
}

class DropTest : public IntegrationTest, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(DropTest, ADroppedConnectionIsNoticedAndEveryNamespaceJoinedAgain)
{
    StartServer();
    Net::ApiClient& api = MakeApi();
    SignIn(api);
    SocketClient& socket = MakeSocket(api);
    ASSERT_TRUE(ConnectAndJoin(socket));
    const SocketRecord& record = RecordOf(socket);

    EXPECT_EQ(Control(std::string("drop?mode=") + GetParam())["dropped"].AsInt(0), 1);
    ASSERT_TRUE(RunUntil([&record] { return record.Disconnected == 1; }, kNoticeBound));
    EXPECT_TRUE(
        RunUntil([&] { return record.Connected == 2 && AllJoined(socket); }, kRejoinAfterRestartBound));
    ASSERT_FALSE(record.Reconnects.empty());
    EXPECT_EQ(record.Reconnects.front().first, 1)
        << "the first attempt after a good connection starts the back-off";
}

INSTANTIATE_TEST_SUITE_P(Modes, DropTest,
                         // A close frame; a cut TCP connection; Socket.IO disconnect packets first.
                         ::testing::Values("close", "terminate", "disconnect"),
                         TestNames::From([](const char* mode) { return mode; }));

} // namespace
} // namespace Casino::Integration
