// With verbose logging on, a whole session's worth of traffic (sign-in, calls, a refused token
// and its refresh, realtime joins and a rejoin) writes no token into any log line.

#include "Models/Money.h"
#include "Models/Session.h"
#include "Net/Rest/ApiConfig.h"
#include "Platform/Core/Log.h"
#include "integration/support/IntegrationTest.h"

#include <set>

namespace Casino::Integration {
namespace {

using Net::SocketClient;

// The first characters of every access token the server signs: base64url of {"alg":"HS256".
constexpr std::string_view kAccessTokenPrefix = "eyJhbGci";

class LogSecrecyTest : public IntegrationTest
{
};

TEST_F(LogSecrecyTest, NoTokenAppearsInAnyLogLineOfAVerboseSession)
{
    StartServer();
    Net::ApiConfigFields fields = Fields();
    fields.VerboseLogging = true;
    Platform::LogCapture log;
    Net::ApiClient& api = MakeApi(fields);

    std::set<std::string> tokens;
    const Models::Session session = SignIn(api);
    tokens.insert(session.AccessToken.value_or(""));
    tokens.insert(session.RefreshToken.value_or(""));
    const Platform::Subscription watch =
        api.Tokens()->SessionChanged.Subscribe([&api, &tokens](Net::SessionChange) {
            if (std::optional<std::string> refresh = api.Tokens()->PeekRefreshToken())
                tokens.insert(*refresh);
        });

    SocketClient& socket = MakeSocket(api);
    ASSERT_TRUE(ConnectAndJoin(socket));
    (void)Run(api.GetBalanceAsync());
    // A refused access token: the REST call refreshes, then the realtime joins are refused and
    // refreshed again.
    Control("expire-tokens");
    (void)Run(api.GetBalanceAsync());
    Control("expire-tokens");
    socket.Reauthenticate();
    ASSERT_TRUE(RunUntil([&] { return RecordOf(socket).Connected >= 2 && AllJoined(socket); }, kJoinBound));
    tokens.insert(Run(api.Tokens()->GetAccessTokenAsync()).value_or(""));
    tokens.erase("");
    ASSERT_GE(tokens.size(), 4U) << "the session did not rotate its tokens as expected";

    // Verbose logging was really on, for both clients and for the frames that carry a token.
    EXPECT_GT(log.Count("[api] "), 0U);
    EXPECT_GT(log.Count("[socket] "), 0U);
    EXPECT_GT(log.Count("40/rt"), 0U) << "the namespace connect frames were not logged at all";
    for (const Platform::LogCapture::Line& line : log.Lines()) {
        EXPECT_EQ(line.Text.find(kAccessTokenPrefix), std::string::npos) << line.Text;
        for (const std::string& token : tokens)
            EXPECT_EQ(line.Text.find(token), std::string::npos) << line.Text;
    }
}

} // namespace
} // namespace Casino::Integration
