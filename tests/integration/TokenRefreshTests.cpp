// The session against a server whose tokens really expire and rotate: a stale access token is
// refreshed once and the call goes through, a spent refresh token is refused, a revoked session
// ends, and a realtime join refused for its token refreshes and joins again.

#include "Models/Money.h"
#include "Models/Session.h"
#include "Net/ApiException.h"
#include "Net/Rest/ApiConfig.h"
#include "Net/Session/SessionChange.h"
#include "integration/support/IntegrationTest.h"

namespace Casino::Integration {
namespace {

using Models::Money;
using Net::ApiErrorCode;
using Net::ApiException;
using Net::SessionChange;

// exp is whole seconds rounded up, so a token of this lifetime is stale within two seconds.
constexpr std::string_view kShortAccessTtlMs = "1000";
constexpr std::chrono::milliseconds kExpiryBound{3000};
constexpr int kConcurrentCallers = 4;

class TokenRefreshTest : public IntegrationTest
{
protected:
    // Counts the session changes of the client's store from now on.
    void Watch(Net::ApiClient& api)
    {
        _watch = api.Tokens()->SessionChanged.Subscribe([this](SessionChange change) {
            if (change == SessionChange::Refreshed) ++Refreshed;
            if (change == SessionChange::SignedOut) ++SignedOut;
        });
    }

    int Refreshed = 0;
    int SignedOut = 0;

private:
    Platform::Subscription _watch;
};

TEST_F(TokenRefreshTest, AnExpiredAccessTokenIsRefreshedOnceBeforeTheNextCall)
{
    StartServer({"--access-ttl-ms", std::string(kShortAccessTtlMs)});
    Net::ApiConfigFields fields = Fields();
    fields.RefreshSkewSeconds = 0;
    Net::ApiClient& api = MakeApi(fields);
    SignIn(api);
    Watch(api);
    const std::optional<std::string> firstRefreshToken = api.Tokens()->PeekRefreshToken();

    ASSERT_TRUE(RunUntil([&api] { return !api.Tokens()->AccessTokenUsable(); }, kExpiryBound))
        << "the access token never went stale";
    EXPECT_EQ(Run(api.GetBalanceAsync()), Money::Parse(kPlayerBalance));
    EXPECT_EQ(Refreshed, 1);
    EXPECT_NE(api.Tokens()->PeekRefreshToken(), firstRefreshToken)
        << "the server's rotated token was not adopted";

    EXPECT_EQ(Run(api.GetBalanceAsync()), Money::Parse(kPlayerBalance));
    EXPECT_EQ(Refreshed, 1) << "a fresh token was refreshed again";
}

TEST_F(TokenRefreshTest, ConcurrentCallsRefusedForARevokedAccessTokenShareOneRefreshAndAllSucceed)
{
    StartServer();
    Net::ApiClient& api = MakeApi();
    SignIn(api);
    Watch(api);
    // The client still holds its token as valid; only the server's 401 tells otherwise.
    Control("expire-tokens");

    std::vector<Platform::Task<Money>> calls;
    for (int i = 0; i < kConcurrentCallers; ++i)
        calls.push_back(api.GetBalanceAsync());
    for (const Platform::Task<Money>& call : calls)
        EXPECT_EQ(Run(call), Money::Parse(kPlayerBalance));
    // A second exchange would present a spent refresh token, and the server would end the session.
    EXPECT_EQ(Refreshed, 1);
    EXPECT_EQ(SignedOut, 0);
    EXPECT_TRUE(api.Tokens()->HasSession());
}

TEST_F(TokenRefreshTest, ASpentRefreshTokenIsRefusedAndItsReuseEndsTheSession)
{
    StartServer();
    Net::ApiClient& api = MakeApi();
    SignIn(api);
    Watch(api);
    const std::optional<std::string> spent = api.Tokens()->PeekRefreshToken();
    ASSERT_TRUE(spent.has_value());

    ASSERT_TRUE(Run(api.Tokens()->RefreshAsync()));
    EXPECT_NE(api.Tokens()->PeekRefreshToken(), spent);

    const std::optional<ApiException> refused = ApiFailure(FailureOf(api.ExchangeRefreshTokenAsync(*spent)));
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->ErrorCode(), ApiErrorCode::Unauthorized);
    EXPECT_EQ(refused->Status(), 401);

    // Presenting the spent token ended its whole chain, the current token with it.
    EXPECT_FALSE(Run(api.Tokens()->RefreshAsync()));
    EXPECT_FALSE(api.Tokens()->HasSession());
    EXPECT_EQ(SignedOut, 1);
    EXPECT_FALSE(api.Tokens()->Storage()->LoadRefreshToken().has_value())
        << "the dead refresh token is still stored";
}

TEST_F(TokenRefreshTest, ACallWhoseRefreshIsRefusedFailsUnauthorizedAndEndsTheSession)
{
    StartServer();
    Net::ApiClient& api = MakeApi();
    SignIn(api);
    Watch(api);
    Control("expire-tokens?refresh=1");

    const std::optional<ApiException> error = ApiFailure(FailureOf(api.GetBalanceAsync()));
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->ErrorCode(), ApiErrorCode::Unauthorized);
    EXPECT_EQ(error->Path(), "/wallet/balance");
    EXPECT_FALSE(api.Tokens()->HasSession());
    EXPECT_EQ(SignedOut, 1);
    EXPECT_EQ(Refreshed, 0);
}

TEST_F(TokenRefreshTest, ARealtimeJoinRefusedForItsTokenRefreshesAndJoinsAgain)
{
    StartServer();
    Net::ApiClient& api = MakeApi();
    SignIn(api);
    Net::SocketClient& socket = MakeSocket(api);
    ASSERT_TRUE(ConnectAndJoin(socket));
    Watch(api);

    Control("expire-tokens");
    socket.Reauthenticate();
    const SocketRecord& record = RecordOf(socket);
    ASSERT_TRUE(RunUntil([&] { return record.Connected >= 2 && AllJoined(socket); }, kJoinBound))
        << "the client did not join again with a refreshed token";
    EXPECT_EQ(Refreshed, 1);
    ASSERT_EQ(record.Errors.size(), 1U) << "expected exactly the refused join";
    const std::optional<ApiException> refusal = ApiFailure(record.Errors.front());
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->Code(), "namespace_rejected");
    EXPECT_NE(std::string(refusal->what()).find("Unauthorized"), std::string::npos) << refusal->what();
}

} // namespace
} // namespace Casino::Integration
