#pragma once

// A small world for the realtime client's tests: a TestLoop with its manual clock, a token store
// over memory storage with a counting refresher, scripted sockets that answer like a Socket.IO
// server, recording channels in the three slots, and the client's events captured.

#include "Net/ApiException.h"
#include "Net/Realtime/ISocketChannel.h"
#include "Net/Realtime/ScriptedWebSocket.h"
#include "Net/Realtime/SocketClient.h"
#include "Net/Rest/ApiConfig.h"
#include "Net/Rest/RestTestSupport.h"
#include "Net/Session/ISessionRefresher.h"
#include "Net/Session/ITokenStorage.h"
#include "Net/Session/TokenStore.h"
#include "Platform/Async/AsyncTestSupport.h"
#include "Platform/Async/Clock.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Random.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Casino::Net::Testing {

inline constexpr std::string_view kDefaultHandshake =
    R"(0{"sid":"sid-1","upgrades":[],"pingInterval":25000,"pingTimeout":20000,"maxPayload":1000000})";
inline constexpr std::string_view kTestBaseUrl = "https://game.test";
inline constexpr int64_t kAccessLifetimeSeconds = 3600;

using Strings = std::vector<std::string>;

// The first back-off step with the default base: 500 ms with a jitter of 0.75 to 1.25.
inline constexpr int32_t kFirstLowMs = 375;
inline constexpr int32_t kFirstHighMs = 625;

// Exactly one Reconnecting so far: attempt 1 within the first step.
inline void ExpectFirstBackoff(const std::vector<std::pair<int32_t, int32_t>>& reconnects)
{
    ASSERT_EQ(reconnects.size(), 1U);
    EXPECT_EQ(reconnects[0].first, 1);
    EXPECT_GE(reconnects[0].second, kFirstLowMs);
    EXPECT_LE(reconnects[0].second, kFirstHighMs);
}

inline Models::Session SessionWith(std::string accessToken, std::string refreshToken)
{
    Models::Session session;
    session.AccessToken = std::move(accessToken);
    session.RefreshToken = std::move(refreshToken);
    session.UserId = 7;
    session.AccessExpiresAt = Platform::Clock::Current().UtcNow().AddSeconds(kAccessLifetimeSeconds);
    return session;
}

// Answers every exchange with the next access token: "tok-2", "tok-3" ...
class CountingRefresher final : public ISessionRefresher
{
public:
    [[nodiscard]] Platform::Task<Models::Session>
    ExchangeRefreshTokenAsync(std::string, Platform::CancellationToken) override
    {
        ++Exchanges;
        const std::string next = std::to_string(Exchanges + 1);
        return Platform::Task<Models::Session>::FromResult(SessionWith("tok-" + next, "refresh-" + next));
    }
    int Exchanges = 0;
};

// What a channel saw: dispatched events in order and restores.
class RecordingChannel final : public ISocketChannel
{
public:
    struct Received
    {
        std::string Name;
        std::string Payload;
    };

    RecordingChannel(std::string ns, std::shared_ptr<std::vector<std::string>> restoreOrder)
        : _ns(std::move(ns)), _restoreOrder(std::move(restoreOrder))
    {
    }

    void Dispatch(std::string_view eventName, const JsonValue& payload) override
    {
        Events.push_back({std::string(eventName), payload.ToJson()});
        if (OnDispatch) OnDispatch(eventName);
    }
    [[nodiscard]] Platform::Task<> RestoreAsync(Platform::CancellationToken token) override
    {
        ++Restores;
        _restoreOrder->push_back(_ns);
        if (OnRestore) return OnRestore(token);
        return Platform::Task<>::CompletedTask();
    }

    std::vector<Received> Events;
    int Restores = 0;
    std::function<void(std::string_view)> OnDispatch;
    std::function<Platform::Task<>(Platform::CancellationToken)> OnRestore;

private:
    std::string _ns;
    std::shared_ptr<std::vector<std::string>> _restoreOrder;
};

// How a scripted server answers one connection.
struct ServerScript
{
    std::string Handshake{kDefaultHandshake};
    // Namespace -> the data of its connect_error; namespaces not listed are accepted.
    std::map<std::string, std::string, std::less<>> Refusals;
    // Frames the server sends after the namespace's connect arrived, before it answers it.
    std::map<std::string, std::vector<std::string>, std::less<>> BeforeAnswer;
    // Frames the server sends right after it accepted the namespace.
    std::map<std::string, std::vector<std::string>, std::less<>> AfterJoin;
    // Every other frame the client sends (events), for a server that answers them.
    std::function<void(ScriptedWebSocket&, const std::string&)> OnEvent;
};

// The ApiException inside a failure, or none.
inline std::optional<ApiException> ApiFailure(const std::exception_ptr& failure)
{
    if (!failure) return std::nullopt;
    try {
        std::rethrow_exception(failure);
    } catch (const ApiException& error) {
        return error;
    } catch (...) {
        return std::nullopt;
    }
}

class SocketClientTest : public ::testing::Test
{
protected:
    SocketClientTest()
    {
        Platform::Random::SeedSharedForTests(kSeed);
        tokens->AttachRefresher(&refresher);
    }
    ~SocketClientTest() override
    {
        if (client) client->Dispose();
        // Timers a test left running (time-outs of calls it never ended) fire before the loop goes.
        loop.Advance(static_cast<int64_t>(fields.AckTimeoutMs) + 1);
        tokens->AttachRefresher(nullptr);
    }

    static constexpr uint64_t kSeed = 20240101;

    static ApiConfigFields DefaultFields()
    {
        ApiConfigFields result;
        result.BaseUrl = std::string(kTestBaseUrl);
        result.VerboseLogging = true;
        return result;
    }

    // A client over the fixture's token store and sockets, with recording channels in every slot.
    SocketClient& MakeClient()
    {
        client = std::make_shared<SocketClient>(tokens, std::make_shared<ApiConfig>(fields, "test"),
                                                sockets.Factory());
        for (std::string_view ns : SocketClient::kNamespaces) {
            auto channel = std::make_shared<RecordingChannel>(std::string(ns), restoreOrder);
            channels[std::string(ns)] = channel;
            client->SetChannel(ns, channel);
        }
        subscriptions.push_back(client->Connected.Subscribe([this] { ++connectedCount; }));
        subscriptions.push_back(client->Disconnected.Subscribe([this] { ++disconnectedCount; }));
        subscriptions.push_back(client->Reconnecting.Subscribe(
            [this](int32_t attempt, int32_t delayMs) { reconnects.emplace_back(attempt, delayMs); }));
        subscriptions.push_back(
            client->Error.Subscribe([this](std::exception_ptr error) { errors.push_back(error); }));
        return *client;
    }

    void SignIn(std::string accessToken = "tok-1")
    {
        tokens->Adopt(SessionWith(std::move(accessToken), "refresh-1"));
    }

    // Scripts the socket of the index-th attempt from now as a server following the script.
    ScriptedWebSocket& Serve(std::size_t index = 0, ServerScript script = {})
    {
        ScriptedWebSocket& socket = sockets.Upcoming(index);
        socket.QueueText(script.Handshake);
        socket.OnSent([&socket, script](const std::string& frame) {
            for (std::string_view ns : SocketClient::kNamespaces) {
                const std::string header = "40" + std::string(ns) + ",";
                if (!frame.starts_with(header)) continue;
                if (const auto early = script.BeforeAnswer.find(ns); early != script.BeforeAnswer.end())
                    for (const std::string& text : early->second)
                        socket.QueueText(text);
                if (const auto refusal = script.Refusals.find(ns); refusal != script.Refusals.end()) {
                    socket.QueueText("44" + std::string(ns) + "," + refusal->second);
                    return;
                }
                socket.QueueText(header + R"({"sid":"ns-sid"})");
                if (const auto extra = script.AfterJoin.find(ns); extra != script.AfterJoin.end())
                    for (const std::string& text : extra->second)
                        socket.QueueText(text);
                return;
            }
            if (script.OnEvent) script.OnEvent(socket, frame);
        });
        return socket;
    }

    // Connects over a served socket and runs until the joins are done.
    ScriptedWebSocket& ConnectServed(ServerScript script = {})
    {
        if (!client) MakeClient();
        ScriptedWebSocket& socket = Serve(0, std::move(script));
        client->Connect();
        loop.RunUntilIdle();
        return socket;
    }

    RecordingChannel& ChannelOf(std::string_view ns) { return *channels.at(std::string(ns)); }

    Platform::Testing::TestLoop loop;
    Platform::LogCapture log;
    ApiConfigFields fields = DefaultFields();
    ScriptedWebSocketFactory sockets;
    CountingRefresher refresher;
    std::shared_ptr<TokenStore> tokens = std::make_shared<TokenStore>(std::make_shared<MemoryTokenStorage>());
    std::shared_ptr<std::vector<std::string>> restoreOrder = std::make_shared<std::vector<std::string>>();
    std::map<std::string, std::shared_ptr<RecordingChannel>> channels;
    std::shared_ptr<SocketClient> client;

    int connectedCount = 0;
    int disconnectedCount = 0;
    std::vector<std::pair<int32_t, int32_t>> reconnects;
    std::vector<std::exception_ptr> errors;
    std::vector<Platform::Subscription> subscriptions;
};

} // namespace Casino::Net::Testing
