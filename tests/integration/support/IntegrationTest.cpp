/*
 * Builds and dismantles the world around one integration test: an optional server process, REST
 * clients, and realtime clients with recorded events. A test normally calls StartServer first,
 * then MakeApi, then MakeSocket, since each step takes its address or session from the one before.
 * The fixture owns all of these and hands out references that last until TearDown. Teardown runs
 * in the opposite order and keeps pumping the loop until the realtime clients are really gone.
 */
#include "integration/support/IntegrationTest.h"

#include "Net/Session/KeystoreTokenStorage.h"
#include "Platform/Net/NetService.h"
#include "Platform/Store/MemoryKeyProvider.h"
#include "Platform/Store/SecureStore.h"
#include "Platform/Store/StoredSettings.h"

#include <filesystem>

#include <unistd.h>

namespace Casino::Integration {

std::optional<Net::ApiException> ApiFailure(const std::exception_ptr& failure)
{
    if (!failure) return std::nullopt;
    try {
        std::rethrow_exception(failure);
    } catch (const Net::ApiException& error) {
        return error;
    } catch (...) {
        return std::nullopt;
    }
}

namespace {

std::filesystem::path TestFolder()
{
    // GoogleTest has a current test only while one runs, which covers the fixture's constructor.
    // Parameterized names hold a slash, so "Name/0" becomes "Name_0" and stays a single folder;
    // the process id keeps parallel runs apart.
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& c : name)
        if (c == '/') c = '_';
    return std::filesystem::temp_directory_path() /
           ("zorvan-integration-" + std::to_string(::getpid()) + "-" + name);
}

} // namespace

IntegrationTest::IntegrationTest() : _folder(TestFolder()) {}

IntegrationTest::~IntegrationTest()
{
    std::error_code ignored;
    // The error_code overload reports failure without throwing, as a destructor must; a folder
    // that was never created is no error either.
    std::filesystem::remove_all(_folder, ignored);
}

void IntegrationTest::SetUp()
{
    // A skip here leaves out the test body, but TearDown still runs and must cope with empty lists
    // and a null Server.
    if (const std::optional<std::string> reason = DevServer::Unavailable()) GTEST_SKIP() << *reason;
}

void IntegrationTest::TearDown()
{
    // Weak references let the wait below see when a client dies without keeping it alive; the
    // strong ones go with the clear.
    std::vector<std::weak_ptr<Net::SocketClient>> released;
    for (SocketWorld& world : _sockets) {
        world.Client->Dispose();
        released.push_back(world.Client);
    }
    _sockets.clear();
    const bool gone = RunUntil(
        [&released] {
            for (const auto& client : released)
                if (!client.expired()) return false;
            return true;
        },
        kReleaseBound);
    EXPECT_TRUE(gone) << "a realtime client was still alive " << kReleaseBound.count() << " ms after Dispose";
    // Only now, because the realtime clients were built over these REST clients.
    _rest.clear();
    Platform::Net::NetService::Shutdown();
    if (Server) {
        const int exitCode = Server->Stop();
        // Stop gives -1 for a process that is not running, so a test that already stopped its
        // server passes here.
        EXPECT_TRUE(exitCode == 0 || exitCode == -1)
            << "the development server exited with " << exitCode << ":\n"
            << Server->ErrorOutput();
    }
}

DevServer& IntegrationTest::StartServer(std::vector<std::string> options, bool persistState)
{
    Server = std::make_unique<DevServer>(std::move(options), persistState);
    Server->Start();
    return *Server;
}

Net::ApiConfigFields IntegrationTest::Fields() const
{
    Net::ApiConfigFields fields;
    // The origin is copied as it is now, so StartServer has to come first; it stays right after a
    // Restart, which keeps the port.
    fields.LocalBaseUrl = Server ? Server->Origin() : std::string(Net::ApiConfigFields::kDefaultLocalBaseUrl);
    fields.UseLocalhost = true;
    fields.RequestTimeoutSeconds = kRequestTimeoutSeconds;
    fields.ReconnectBaseDelayMs = kReconnectBaseMs;
    fields.ReconnectMaxDelayMs = kReconnectMaxMs;
    fields.AckTimeoutMs = kAckTimeoutMs;
    fields.VerboseLogging = false;
    return fields;
}

Net::ApiClient& IntegrationTest::MakeApi(const Net::ApiConfigFields& fields)
{
    RestWorld world;
    // Each client its own settings file; the sealing key never leaves the process.
    world.Settings =
        std::make_unique<Platform::StoredSettings>(_folder / ("client-" + std::to_string(_rest.size())));
    world.Sealer = std::make_unique<Platform::SecureStore>(std::make_shared<Platform::MemoryKeyProvider>());
    // The storage refers to Settings and Sealer, which RestWorld declares before Api so that they
    // are destroyed after it.
    auto storage = std::make_shared<Net::KeystoreTokenStorage>(*world.Settings, *world.Sealer);
    world.Api = std::make_unique<Net::ApiClient>(
        std::make_shared<const Net::ApiConfig>(fields, "ApiConfig (integration)"), std::move(storage));
    // Moving the world moves only its pointers, so references returned earlier survive the
    // vector's growth.
    _rest.push_back(std::move(world));
    return *_rest.back().Api;
}

Models::Session IntegrationTest::SignIn(Net::ApiClient& api, std::string_view username,
                                        std::string_view password)
{
    return Run(api.LoginAsync(std::string(username), std::string(password)));
}

Net::SocketClient& IntegrationTest::MakeSocket(Net::ApiClient& api)
{
    SocketWorld world;
    world.Client = std::make_shared<Net::SocketClient>(api);
    world.Record = std::make_unique<SocketRecord>();
    // The handlers capture this reference; the record sits on the heap, so it keeps its address
    // when the world moves into the vector.
    SocketRecord& record = *world.Record;
    Net::SocketClient& client = *world.Client;
    record.Subscriptions.push_back(client.Connected.Subscribe([&record] { ++record.Connected; }));
    record.Subscriptions.push_back(client.Disconnected.Subscribe([&record] { ++record.Disconnected; }));
    record.Subscriptions.push_back(client.Reconnecting.Subscribe(
        [&record](int32_t attempt, int32_t delayMs) { record.Reconnects.emplace_back(attempt, delayMs); }));
    record.Subscriptions.push_back(client.Error.Subscribe(
        [&record](std::exception_ptr error) { record.Errors.push_back(std::move(error)); }));
    _sockets.push_back(std::move(world));
    return client;
}

SocketRecord& IntegrationTest::RecordOf(const Net::SocketClient& client)
{
    for (SocketWorld& world : _sockets) {
        // Clients are matched by address, not by state.
        if (world.Client.get() == &client) return *world.Record;
    }
    throw std::logic_error("the client was not made by MakeSocket");
}

bool IntegrationTest::AllJoined(const Net::SocketClient& client)
{
    if (!client.IsConnected()) return false;
    for (std::string_view ns : Net::SocketClient::kNamespaces) {
        if (!client.IsNamespaceConnected(ns)) return false;
    }
    return true;
}

bool IntegrationTest::ConnectAndJoin(Net::SocketClient& client)
{
    client.Connect();
    // The joins complete only while the loop is pumped, so the condition is checked again as it
    // runs, for up to 5000 ms.
    return RunUntil([&client] { return AllJoined(client); }, kJoinBound);
}

Net::JsonValue IntegrationTest::Control(std::string path, std::optional<Net::JsonValue> body)
{
    return Run(Server->ControlAsync(std::move(path), std::move(body)));
}

} // namespace Casino::Integration
