// Joining the realtime namespaces of the real Socket.IO server: every one with a session, and a
// guest refused where the server wants a token (the refusal's "Unauthorized" reaches the log).

#include "Net/Rest/ApiConfig.h"
#include "Platform/Core/Log.h"
#include "TestNames.h"
#include "integration/support/IntegrationTest.h"

#include <ostream>
#include <set>

namespace Casino::Integration {
namespace {

using Net::JsonValue;
using Net::SocketClient;

// What the server itself counts per namespace.
int ServerConnections(const JsonValue& status, std::string_view ns)
{
    return status["connections"][ns].AsInt(-1);
}

class NamespaceTest : public IntegrationTest
{
};

TEST_F(NamespaceTest, ASignedInClientJoinsEveryNamespaceAndTheServerCountsIt)
{
    StartServer();
    Net::ApiClient& api = MakeApi();
    SignIn(api);
    SocketClient& socket = MakeSocket(api);

    ASSERT_TRUE(ConnectAndJoin(socket))
        << "joined: /rt " << socket.IsNamespaceConnected("/rt") << ", /seats "
        << socket.IsNamespaceConnected("/seats") << ", /arena " << socket.IsNamespaceConnected("/arena");
    EXPECT_EQ(RecordOf(socket).Connected, 1);
    EXPECT_TRUE(RecordOf(socket).Errors.empty());
    // The server's default ping interval, read from its open packet.
    EXPECT_FLOAT_EQ(socket.HeartbeatSeconds(), 25.0F);

    const JsonValue status = Control("status");
    EXPECT_EQ(status["connections"]["engine"].AsInt(-1), 1);
    for (std::string_view ns : SocketClient::kNamespaces)
        EXPECT_EQ(ServerConnections(status, ns), 1) << ns;
}

struct GuestCase
{
    const char* Why;
    // The server's --guest-namespaces; empty for none, null for the server's default.
    const char* GuestNamespaces;
    std::set<std::string_view> Admitted;
};

void PrintTo(const GuestCase& row, std::ostream* out)
{
    *out << row.Why;
}

class GuestTest : public IntegrationTest, public ::testing::WithParamInterface<GuestCase>
{
};

TEST_P(GuestTest, AGuestJoinsOnlyWhereGuestsAreAdmittedAndTheRefusalSaysUnauthorized)
{
    const GuestCase& row = GetParam();
    std::vector<std::string> options;
    if (row.GuestNamespaces != nullptr) options = {"--guest-namespaces", row.GuestNamespaces};
    StartServer(options);
    Net::ApiConfigFields fields = Fields();
    fields.VerboseLogging = true;
    Net::ApiClient& api = MakeApi(fields);
    SocketClient& socket = MakeSocket(api);

    Platform::LogCapture log;
    socket.Connect();
    // A guest goes on without the refused namespaces: the connection itself stands.
    ASSERT_TRUE(RunUntil([&socket] { return socket.IsConnected(); }, kJoinBound));
    const JsonValue status = Control("status");
    for (std::string_view ns : SocketClient::kNamespaces) {
        const bool admitted = row.Admitted.contains(ns);
        EXPECT_EQ(socket.IsNamespaceConnected(ns), admitted) << ns;
        EXPECT_EQ(ServerConnections(status, ns), admitted ? 1 : 0) << ns;
        if (admitted) continue;
        bool refusalLogged = false;
        for (const Platform::LogCapture::Line& line : log.Lines()) {
            refusalLogged =
                refusalLogged || (line.Text.find(std::string(ns) + " refused") != std::string::npos &&
                                  line.Text.find("Unauthorized") != std::string::npos);
        }
        EXPECT_TRUE(refusalLogged) << "no log line tells that " << ns << " refused the guest as Unauthorized";
    }
    EXPECT_TRUE(RecordOf(socket).Errors.empty()) << "a guest's refusal is not a connection failure";
}

INSTANTIATE_TEST_SUITE_P(
    Guests, GuestTest,
    ::testing::Values(GuestCase{"by default the public rounds admit guests", nullptr, {"/rt"}},
                      GuestCase{"no namespace admits guests", "", {}},
                      // The refused one sits between two admitted ones in the joining order.
                      GuestCase{"rt and arena admit guests", "/rt,/arena", {"/rt", "/arena"}}),
    TestNames::From(&GuestCase::Why));

} // namespace
} // namespace Casino::Integration
