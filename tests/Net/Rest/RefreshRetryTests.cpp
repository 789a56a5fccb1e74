/*
 * Checks how ApiClient::SendAsync recovers from a 401: it exchanges the refresh token at
 * /auth/refresh, then repeats the request with the new bearer token. Each test signs in or stores
 * a token, scripts the fake transport, and then compares the recorded requests with the session
 * that is left. Calls advance while world.Loop runs, so tests that hold a request open run the
 * loop until idle before they look at it, cancel or release it. The cases cover sharing one
 * exchange, cancelling, a change of player, and the conditions under which the 401 is passed on.
 */
#include "RestTestSupport.h"

#include "Net/ApiException.h"
#include "Platform/Async/CancellationTokenSource.h"

#include <gtest/gtest.h>

#include <vector>

namespace Casino::Net {
namespace {

using Platform::Net::HttpRequest;
using Platform::Net::HttpResult;
using Testing::HeaderOf;
using Testing::SessionJson;

constexpr std::string_view kRefreshUrl = "/auth/refresh";
constexpr std::string_view kBalanceUrl = "/wallet/balance";

class RefreshRetry : public ::testing::Test
{
protected:
    // Answers the balance by bearer token: the accepted one gets 200, any other 401.
    void AcceptOnly(std::string token)
    {
        // The token is captured by value because the responder runs long after this function has
        // returned. The transport asks the responder once its script is empty, so scripted replies
        // still go first.
        world.Transport->SetResponder([token](const HttpRequest& request) {
            if (HeaderOf(request, "Authorization") == "Bearer " + token)
                return HttpResult::Answered(200, R"({"balance":"1.0000"})");
            return HttpResult::Answered(401, R"({"error":"unauthorized","message":"token expired"})");
        });
    }
    Platform::Task<JsonValue> Balance(Platform::CancellationToken token = {})
    {
        // The two true arguments are the authenticated and allow-retry flags; with either one
        // false, a 401 is passed on without a refresh.
        return client->SendAsync(HttpVerb::Get, std::string(kBalanceUrl), std::nullopt, true, true,
                                 std::nullopt, token);
    }

    // world must stay declared before client, whose initializer calls world.MakeClient().
    Testing::RestWorld world;
    std::unique_ptr<ApiClient> client = world.MakeClient();
};

TEST_F(RefreshRetry, ConcurrentUnauthorizedCallsShareOneExchangeAndRepeatOnce)
{
    constexpr int kCallers = 6;
    world.SignIn(*client, "old", "r1", 7);
    AcceptOnly("new");
    // Holding by URL suffix stops the exchange alone; the balance requests still reach the
    // responder and get their 401 at once.
    world.Transport->HoldRequestsTo(std::string(kRefreshUrl));
    std::vector<Platform::Task<JsonValue>> calls;
    for (int i = 0; i < kCallers; ++i)
        calls.push_back(Balance());
    // After this, all six calls have had their 401 for "old" and wait on the same exchange.
    world.Loop.RunUntilIdle();
    ASSERT_EQ(world.Transport->HeldCount(), 1u) << "one exchange however many callers";
    EXPECT_EQ(world.Transport->HeldAt(0).Request.Body, R"({"refreshToken":"r1"})");
    // The exchange identifies itself by the refresh token in its body, so the rejected bearer must
    // not go along.
    EXPECT_EQ(HeaderOf(world.Transport->HeldAt(0).Request, "Authorization"), std::nullopt);
    world.Transport->Release(0, HttpResult::Answered(200, SessionJson("new", "r2", 7)));
    for (auto& call : calls)
        EXPECT_EQ(world.Loop.RunUntilComplete(call)["balance"].AsString(""), "1.0000");
    EXPECT_EQ(world.Transport->CountFor(kRefreshUrl), 1u);
    // Six first attempts with "old" plus six repeats with "new" make 12; a higher count would mean
    // that some call was repeated twice.
    EXPECT_EQ(world.Transport->CountFor(kBalanceUrl), static_cast<std::size_t>(2 * kCallers));
    EXPECT_EQ(world.Storage->Token(), std::optional<std::string>("r2"));
}

TEST_F(RefreshRetry, AStaleTokenIsRefreshedBeforeTheRequest)
{
    // The fixture's client was built on the earlier storage, so it has to be made again after the
    // swap. The new one starts with a refresh token but no access token.
    world.Storage = std::make_shared<Testing::MemoryTokenStorage>(std::string("stored"));
    client = world.MakeClient();
    AcceptOnly("new");
    // This single scripted reply goes to whichever request comes first, which has to be the
    // exchange. The script is then empty and the responder answers the balance.
    world.Transport->ReplyJson(200, SessionJson("new", "r2", 3));
    (void)world.Loop.RunUntilComplete(Balance());
    ASSERT_EQ(world.Transport->Count(), 2u);
    EXPECT_TRUE(world.Transport->Requests()[0].Url.ends_with(kRefreshUrl));
    EXPECT_EQ(HeaderOf(world.Transport->Requests()[1], "Authorization"),
              std::optional<std::string>("Bearer new"));
}

TEST_F(RefreshRetry, ACallerThatCancelsDoesNotCancelTheSharedRefresh)
{
    world.SignIn(*client, "old", "r1", 7);
    AcceptOnly("new");
    world.Transport->HoldRequestsTo(std::string(kRefreshUrl));
    Platform::CancellationTokenSource impatient;
    auto first = Balance(impatient.Token()); // starts the exchange
    auto second = Balance();
    auto third = Balance();
    world.Loop.RunUntilIdle();
    ASSERT_EQ(world.Transport->HeldCount(), 1u);
    // The first caller started the exchange that the other two are waiting for, so its token must
    // not be the one that governs the exchange.
    impatient.Cancel();
    const ApiException cancelled = world.FailureOf(first);
    EXPECT_EQ(cancelled.ErrorCode(), ApiErrorCode::Cancelled);
    // The error names the path the caller asked for, although the refresh was what it was waiting
    // on.
    EXPECT_EQ(cancelled.Path(), kBalanceUrl);
    EXPECT_FALSE(world.Transport->HeldAborted(0)) << "the exchange was aborted with its first caller";
    world.Transport->Release(0, HttpResult::Answered(200, SessionJson("new", "r2", 7)));
    EXPECT_FALSE(world.Loop.RunUntilComplete(second).IsNull());
    EXPECT_FALSE(world.Loop.RunUntilComplete(third).IsNull());
}

TEST_F(RefreshRetry, CancellingDuringTheRefreshBeforeSendingFailsThisCallOnly)
{
    world.Storage = std::make_shared<Testing::MemoryTokenStorage>(std::string("stored"));
    client = world.MakeClient();
    AcceptOnly("new");
    world.Transport->HoldRequestsTo(std::string(kRefreshUrl));
    Platform::CancellationTokenSource impatient;
    auto first = Balance(impatient.Token());
    auto second = Balance();
    world.Loop.RunUntilIdle();
    // Neither balance request has been sent yet, since both calls are still waiting for an access
    // token. That is why the error carries status 0 and not a 401.
    impatient.Cancel();
    const ApiException error = world.FailureOf(first);
    EXPECT_EQ(error.ErrorCode(), ApiErrorCode::Cancelled);
    EXPECT_EQ(error.Status(), 0);
    EXPECT_EQ(error.Path(), kBalanceUrl);
    world.Transport->Release(0, HttpResult::Answered(200, SessionJson("new", "r2", 3)));
    EXPECT_FALSE(world.Loop.RunUntilComplete(second).IsNull());
    // The one balance request belongs to the second call.
    EXPECT_EQ(world.Transport->CountFor(kBalanceUrl), 1u) << "the cancelled call sent nothing";
}

TEST_F(RefreshRetry, ARequestIsNotRepeatedUnderAnotherPlayersSession)
{
    world.SignIn(*client, "seven", "r7", 7);
    // Holding the bet keeps the first player's bearer on the wire while the session changes
    // underneath it.
    world.Transport->Hold();
    auto call =
        client->SendAsync(HttpVerb::Post, "/games/dice/bet", JsonValue::Object().Set("stake", "5.0000"));
    world.Loop.RunUntilIdle();
    // Another player signs in on this device while the bet is on the wire.
    world.SignIn(*client, "nine", "r9", 9);
    // When this 401 arrives the store already holds user 9's session. Repeating with the current
    // token would place user 7's stake for user 9, so the 401 must stand. The count of 1 below
    // also rules out a refresh.
    world.Transport->Release(0, HttpResult::Answered(401, R"({"error":"unauthorized","message":"expired"})"));
    const ApiException error = world.FailureOf(call);
    EXPECT_EQ(error.ErrorCode(), ApiErrorCode::Unauthorized);
    EXPECT_EQ(error.Message(), "expired");
    EXPECT_EQ(world.Transport->Count(), 1u) << "the bet went out again under user 9";
}

TEST_F(RefreshRetry, ARequestIsRepeatedWhenTheSamePlayerRefreshedMeanwhile)
{
    world.SignIn(*client, "old", "r1", 7);
    world.Transport->Hold();
    auto call = Balance();
    world.Loop.RunUntilIdle();
    // The same user 7 gets a newer token while the request sent with "old" is still open, so the
    // 401 can be answered by repeating with the stored token.
    client->Tokens()->Adopt(Testing::MakeSession("new", "r2", 7, world.In(60)), SessionChange::Refreshed);
    AcceptOnly("new");
    world.Transport->Release(0, HttpResult::Answered(401, ""));
    EXPECT_FALSE(world.Loop.RunUntilComplete(call).IsNull());
    EXPECT_EQ(world.Transport->CountFor(kRefreshUrl), 0u) << "no second refresh";
    EXPECT_EQ(HeaderOf(world.Transport->Requests().back(), "Authorization"),
              std::optional<std::string>("Bearer new"));
}

TEST_F(RefreshRetry, UnauthorizedOutcomesWithoutARepeat)
{
    struct Row
    {
        const char* why;
        bool authenticated;
        bool allowRetry;
        std::optional<HttpResult> refreshReply; // none: no exchange expected
        std::size_t requests;
        std::string message;
        bool sessionAfter;
    };
    // The flags and the refresh reply decide each outcome, since the path is the same in all rows.
    // A refresh answered with 401 or with an inactive account ends the session; a lost connection
    // or a 500 leaves it for a later attempt.
    const Row rows[] = {
        {"a wrong password: no bearer, no refresh", false, true, std::nullopt, 1, "first", true},
        {"the exchange itself is never retried", true, false, std::nullopt, 1, "first", true},
        {"refresh refused: the session ends and the 401 stands", true, true, HttpResult::Answered(401, "{}"),
         2, "first", false},
        {"refresh without network: the 401 stands, the session stays", true, true,
         HttpResult::ConnectionFailure("connect: refused"), 2, "first", true},
        {"refresh answers 500: the 401 stands", true, true, HttpResult::Answered(500, "{}"), 2, "first",
         true},
        {"refresh answers an inactive account: the 401 stands", true, true,
         HttpResult::Answered(403, R"({"error":"account_inactive"})"), 2, "first", false},
    };
    for (const Row& row : rows) {
        // Each row gets its own world, because sessions, leftover replies and request counts would
        // otherwise carry over into the next row.
        Testing::RestWorld rowWorld;
        auto rowClient = rowWorld.MakeClient();
        rowWorld.SignIn(*rowClient, "old", "r1", 7);
        rowWorld.Transport->ReplyJson(401, R"({"error":"unauthorized","message":"first"})");
        // Rows without a refresh reply leave the script empty, so an unexpected exchange would
        // show up as a second request.
        if (row.refreshReply) rowWorld.Transport->Reply(*row.refreshReply);
        const ApiException error = rowWorld.FailureOf(rowClient->SendAsync(
            HttpVerb::Post, "/auth/login", JsonValue::Object(), row.authenticated, row.allowRetry));
        EXPECT_EQ(error.ErrorCode(), ApiErrorCode::Unauthorized) << row.why;
        EXPECT_EQ(error.Status(), 401) << row.why;
        EXPECT_EQ(error.Message(), row.message) << row.why;
        EXPECT_EQ(rowWorld.Transport->Count(), row.requests) << row.why;
        EXPECT_EQ(rowClient->Tokens()->HasSession(), row.sessionAfter) << row.why;
    }
}

TEST_F(RefreshRetry, ASecond401IsTheAnswer)
{
    world.SignIn(*client, "old", "r1", 7);
    // The replies are used in order: the first attempt, the exchange, then the repeat. The error
    // must come from the repeat, hence "second" below.
    world.Transport->ReplyJson(401, R"({"error":"unauthorized","message":"first"})");
    world.Transport->ReplyJson(200, SessionJson("new", "r2", 7));
    world.Transport->ReplyJson(401, R"({"error":"unauthorized","message":"second"})");
    const ApiException error = world.FailureOf(Balance());
    EXPECT_EQ(error.Message(), "second");
    EXPECT_EQ(world.Transport->Count(), 3u) << "never a third attempt";
    // The exchange itself succeeded, so a 401 for the repeat does not end the session.
    EXPECT_TRUE(client->Tokens()->HasSession());
}

TEST_F(RefreshRetry, WithoutASessionA401IsFinal)
{
    // With no session there is nothing to exchange, so one request is all that goes out. The empty
    // body has no message to show, and the error falls back to a text of its own.
    world.Transport->ReplyJson(401, "");
    const ApiException error = world.FailureOf(Balance());
    EXPECT_EQ(error.Message(), "Sign in to continue.");
    EXPECT_EQ(world.Transport->Count(), 1u);
}

TEST_F(RefreshRetry, DroppingTheClientLeavesTheStoreWithoutRefresher)
{
    // This handle keeps the token store alive after the client is gone.
    auto tokens = client->Tokens();
    tokens->Adopt(Testing::MakeSession("old", "r1", 7, world.In(-10)));
    client.reset();
    auto refresh = tokens->RefreshAsync();
    // The failure arrives through the task: RefreshAsync itself returns normally, and the
    // exception appears when the loop completes the task.
    EXPECT_THROW((void)world.Loop.RunUntilComplete(refresh), std::logic_error);
    EXPECT_EQ(world.Transport->Count(), 0u);
}

} // namespace
} // namespace Casino::Net
