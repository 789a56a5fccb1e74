#pragma once

// The world of one integration test: a real-time main-thread pump (RealClock, bounded waits),
// the test's own development server, REST clients over sealed token storage, and
// realtime clients whose events are recorded. Every test skips, with the reason, when the
// development server cannot run on this machine.

#include "Json/JsonValue.h"
#include "Models/Session.h"
#include "Net/ApiException.h"
#include "Net/Realtime/SocketClient.h"
#include "Net/Rest/ApiClient.h"
#include "Net/Rest/ApiConfig.h"
#include "Platform/Async/Event.h"
#include "Platform/Async/Task.h"
#include "Platform/Net/support/RealLoop.h"
#include "integration/support/DevServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform {
class SecureStore;
class StoredSettings;
} // namespace Platform

namespace Casino::Integration {

// What one realtime client raised, in order of arrival.
struct SocketRecord
{
    int Connected = 0;
    int Disconnected = 0;
    // Attempt and delay of every Reconnecting.
    std::vector<std::pair<int32_t, int32_t>> Reconnects;
    std::vector<std::exception_ptr> Errors;
    std::vector<Platform::Subscription> Subscriptions;
};

// The failure as an ApiException; none for no failure or one of another type.
[[nodiscard]] std::optional<Net::ApiException> ApiFailure(const std::exception_ptr& failure);

class IntegrationTest : public ::testing::Test
{
protected:
    static constexpr std::chrono::milliseconds kCallBound{5000};
    // A connection with its three namespace joins, on loopback.
    static constexpr std::chrono::milliseconds kJoinBound{5000};
    static constexpr std::string_view kPlayer = "player1";
    static constexpr std::string_view kPassword = "secret123";
    static constexpr std::string_view kPlayerBalance = "1000.0000";
    // Short enough that the tests never wait long on a back-off, long enough not to spin.
    static constexpr int32_t kReconnectBaseMs = 100;
    static constexpr int32_t kReconnectMaxMs = 1000;
    static constexpr int32_t kAckTimeoutMs = 2000;
    static constexpr int32_t kRequestTimeoutSeconds = 5;
    // A disposed client lives on until its last acknowledgement times out.
    static constexpr std::chrono::milliseconds kReleaseBound{kAckTimeoutMs + 2000};

    IntegrationTest();
    ~IntegrationTest() override;

    void SetUp() override;
    void TearDown() override;

    // Starts this test's server (once per test).
    DevServer& StartServer(std::vector<std::string> options = {}, bool persistState = false);
    // Settings aimed at the server, with short back-offs and time-outs; verbose logging off.
    [[nodiscard]] Net::ApiConfigFields Fields() const;
    // A REST client over its own sealed refresh-token storage: a settings file in the test's
    // temporary folder, sealed with a key held in memory.
    Net::ApiClient& MakeApi(const Net::ApiConfigFields& fields);
    Net::ApiClient& MakeApi() { return MakeApi(Fields()); }
    // Logs in through the client; fails the test when the server refuses.
    Models::Session SignIn(Net::ApiClient& api, std::string_view username = kPlayer,
                           std::string_view password = kPassword);
    // A realtime client over the REST client's session and settings, not yet connected.
    Net::SocketClient& MakeSocket(Net::ApiClient& api);
    [[nodiscard]] SocketRecord& RecordOf(const Net::SocketClient& client);
    // Every namespace of the client is joined on the current connection.
    [[nodiscard]] static bool AllJoined(const Net::SocketClient& client);
    // Connects and waits for the connection with its joins; false when the bound ran out.
    [[nodiscard]] bool ConnectAndJoin(Net::SocketClient& client);

    template <typename T> T Run(const Platform::Task<T>& task, std::chrono::milliseconds bound = kCallBound)
    {
        return Loop.RunUntilComplete(task, bound);
    }
    template <typename Condition>
    [[nodiscard]] bool RunUntil(Condition done, std::chrono::milliseconds bound = kCallBound)
    {
        return Loop.RunUntil(done, bound);
    }
    // A control call, waited for.
    Net::JsonValue Control(std::string path, std::optional<Net::JsonValue> body = std::nullopt);
    // The failure of a task that is expected to fail (a success fails the test and gives null).
    template <typename T>
    [[nodiscard]] std::exception_ptr FailureOf(const Platform::Task<T>& task,
                                               std::chrono::milliseconds bound = kCallBound)
    {
        if (!RunUntil([&task] { return task.IsCompleted(); }, bound)) {
            ADD_FAILURE() << "the task did not complete within " << bound.count() << " ms";
            return nullptr;
        }
        if (task.IsCompletedSuccessfully()) ADD_FAILURE() << "the task succeeded; a failure was expected";
        return task.Exception();
    }

    // First, so that it is torn down last.
    Platform::Net::Testing::RealLoop Loop;
    std::unique_ptr<DevServer> Server;

private:
    struct RestWorld
    {
        std::unique_ptr<Platform::StoredSettings> Settings;
        std::unique_ptr<Platform::SecureStore> Sealer;
        std::unique_ptr<Net::ApiClient> Api;
    };
    struct SocketWorld
    {
        std::shared_ptr<Net::SocketClient> Client;
        std::unique_ptr<SocketRecord> Record;
    };

    // The test's stored settings live here, so nothing touches the user's data directory.
    std::filesystem::path _folder;
    std::vector<RestWorld> _rest;
    std::vector<SocketWorld> _sockets;
};

} // namespace Casino::Integration
