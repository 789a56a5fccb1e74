/*
 * Checks one request and its answer from both sides: what ApiClient puts on the wire, and how it
 * turns replies, broken bodies and transport failures into values or an ApiException. Tests script
 * a reply on the fake transport, run the call on world.Loop, then read the recorded request or the
 * error. ExecuteAsync takes the access token and demo id as arguments and hands back an outcome
 * that may hold an error, while SendAsync takes the bearer from the session and throws. Most error
 * cases send anonymous calls, which keeps token refresh out of the picture.
 */
#include "Net/Rest/RequestOutcome.h"
#include "RestTestSupport.h"

#include "Net/ApiException.h"
#include "Net/Rest/ApiConfig.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Core/Log.h"

#include <gtest/gtest.h>

namespace Casino::Net {
namespace {

using Platform::Net::HttpResult;
using Testing::HeaderOf;

class RequestFrame : public ::testing::Test
{
protected:
    // world has to be declared first, because the client's initializer calls into it.
    Testing::RestWorld world;
    std::unique_ptr<ApiClient> client = world.MakeClient();
};

TEST_F(RequestFrame, HeadersBodyAndUrlFollowTheCall)
{
    // The fields up to demo are the arguments of the call; those from method on are what the
    // transport must have recorded.
    struct Row
    {
        const char* why;
        HttpVerb verb;
        std::string path;
        std::optional<JsonValue> body;
        std::optional<std::string> access;
        std::optional<std::string> demo;
        std::string method;
        std::string url;
        std::string sentBody;
        std::optional<std::string> contentType;
        std::optional<std::string> authorization;
        std::optional<std::string> demoHeader;
    };
    // Missing and empty are both covered: an empty token or demo id sends no header, just like a
    // missing one, and a JSON null body sends neither body nor Content-Type. The last row shows
    // the slash being added between host and path while the query passes through untouched.
    const Row rows[] = {
        {"GET without token or body", HttpVerb::Get, "/games", std::nullopt, std::nullopt, std::nullopt,
         "GET", "https://api.test/games", "", std::nullopt, std::nullopt, std::nullopt},
        {"POST with body and bearer", HttpVerb::Post, "/games/dice/bet",
         JsonValue::Object().Set("stake", "1.0000"), "tok", std::nullopt, "POST",
         "https://api.test/games/dice/bet", R"({"stake":"1.0000"})", "application/json", "Bearer tok",
         std::nullopt},
        {"JSON null body is not sent", HttpVerb::Post, "/demo/session", JsonValue::Null(), std::nullopt,
         std::nullopt, "POST", "https://api.test/demo/session", "", std::nullopt, std::nullopt, std::nullopt},
        {"empty token and demo id send no header", HttpVerb::Get, "/demo/bets", std::nullopt, "", "", "GET",
         "https://api.test/demo/bets", "", std::nullopt, std::nullopt, std::nullopt},
        {"demo header", HttpVerb::Get, "/demo/bets", std::nullopt, "tok", "demo-1", "GET",
         "https://api.test/demo/bets", "", std::nullopt, "Bearer tok", "demo-1"},
        {"DELETE verb", HttpVerb::Delete, "/x", std::nullopt, std::nullopt, std::nullopt, "DELETE",
         "https://api.test/x", "", std::nullopt, std::nullopt, std::nullopt},
        {"unknown verb goes as POST", static_cast<HttpVerb>(9), "/x", std::nullopt, std::nullopt,
         std::nullopt, "POST", "https://api.test/x", "", std::nullopt, std::nullopt, std::nullopt},
        {"path without slash and with a query", HttpVerb::Get, "games/x/history?limit=20", std::nullopt,
         std::nullopt, std::nullopt, "GET", "https://api.test/games/x/history?limit=20", "", std::nullopt,
         std::nullopt, std::nullopt},
    };
    for (const Row& row : rows) {
        // The transport is shared by all rows, so each row queues exactly one reply and then reads
        // the latest request.
        world.Transport->ReplyJson(200, "{}");
        const auto outcome = world.Loop.RunUntilComplete(
            client->ExecuteAsync(row.verb, row.path, row.body, row.access, row.demo));
        EXPECT_EQ(outcome.Status, 200) << row.why;
        EXPECT_FALSE(outcome.Error) << row.why;
        const auto& sent = world.Transport->Requests().back();
        EXPECT_EQ(sent.Method, row.method) << row.why;
        EXPECT_EQ(sent.Url, row.url) << row.why;
        EXPECT_EQ(sent.Body, row.sentBody) << row.why;
        // This is the time limit of the world's default client; TheTimeoutComesFromTheConfig shows
        // that the value follows the configuration.
        EXPECT_EQ(sent.TimeoutSeconds, 20) << row.why;
        EXPECT_EQ(HeaderOf(sent, "Accept"), std::optional<std::string>("application/json")) << row.why;
        EXPECT_EQ(HeaderOf(sent, "Content-Type"), row.contentType) << row.why;
        EXPECT_EQ(HeaderOf(sent, "Authorization"), row.authorization) << row.why;
        EXPECT_EQ(HeaderOf(sent, "x-demo-session"), row.demoHeader) << row.why;
    }
}

TEST_F(RequestFrame, BearerCallsCarryTheSessionTokenAndAnonymousCallsNone)
{
    world.SignIn(*client, "acc-1", "ref-1", 7);
    // One reply for each of the two calls below, used in the order they are sent.
    world.Transport->ReplyJson(200, R"({"ok":true})");
    world.Transport->ReplyJson(200, R"({"ok":true})");
    // The authenticated flag is left out here and so takes its default, which sends the bearer.
    // The call to /feed/wins passes false and must go without one, although the session is still
    // there.
    const JsonValue answer = world.Loop.RunUntilComplete(client->SendAsync(HttpVerb::Get, "/wallet/balance"));
    EXPECT_TRUE(answer["ok"].AsBool(false));
    (void)world.Loop.RunUntilComplete(client->SendAsync(HttpVerb::Get, "/feed/wins", std::nullopt, false));
    ASSERT_EQ(world.Transport->Count(), 2u);
    EXPECT_EQ(HeaderOf(world.Transport->Requests()[0], "Authorization"),
              std::optional<std::string>("Bearer acc-1"));
    EXPECT_EQ(HeaderOf(world.Transport->Requests()[1], "Authorization"), std::nullopt);
}

TEST_F(RequestFrame, ACancelledTokenSendsNothingAndLogsNothing)
{
    // The log check at the end needs a client that was made to log; with the fixture's client, an
    // empty log would say little.
    auto verbose = world.MakeClient(true);
    Platform::CancellationTokenSource source;
    // Cancelled before the call starts, so the request must be dropped before it reaches the
    // transport, not aborted there.
    source.Cancel();
    Platform::LogCapture log;
    const ApiException error = world.FailureOf(
        verbose->SendAsync(HttpVerb::Get, "/games", std::nullopt, true, true, std::nullopt, source.Token()));
    EXPECT_EQ(error.ErrorCode(), ApiErrorCode::Cancelled);
    EXPECT_EQ(error.Status(), 0);
    EXPECT_EQ(error.Path(), "/games");
    EXPECT_EQ(world.Transport->Count(), 0u);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(RequestFrame, CancellingWhileWaitingAbortsTheRequest)
{
    world.Transport->Hold();
    Platform::CancellationTokenSource source;
    auto call =
        client->SendAsync(HttpVerb::Get, "/games", std::nullopt, false, true, std::nullopt, source.Token());
    // Running the loop until idle makes sure the request has reached the transport; the cancel
    // below then hits an open exchange and not one that is yet to be sent.
    world.Loop.RunUntilIdle();
    ASSERT_EQ(world.Transport->HeldCount(), 1u);
    EXPECT_FALSE(call.IsCompleted());
    source.Cancel();
    const ApiException error = world.FailureOf(call);
    EXPECT_EQ(error.ErrorCode(), ApiErrorCode::Cancelled);
    EXPECT_EQ(error.Status(), 0);
    // The held reply is cancelled by the token registered in Send, so this proves that the
    // caller's token was passed all the way to the transport.
    EXPECT_TRUE(world.Transport->HeldAborted(0));
}

TEST_F(RequestFrame, TransportFailuresBecomeTypedErrors)
{
    struct Row
    {
        const char* why;
        HttpResult result;
        ApiErrorCode kind;
        int64_t status;
        bool retryable;
    };
    // The failure text decides the kind: "TIMEOUT", "timeout" and "timed out" become Timeout, the
    // other connection failures NetworkUnreachable. Those have status 0 and may be retried. A
    // cut-off body is different: the server did answer, so status 200 is kept and the error is not
    // retryable.
    const Row rows[] = {
        {"time-out in capitals", HttpResult::ConnectionFailure("Operation TIMEOUT after 20 s"),
         ApiErrorCode::Timeout, 0, true},
        {"the request's own bound", HttpResult::ConnectionFailure("Request timeout"), ApiErrorCode::Timeout,
         0, true},
        {"the system's connect time-out (ETIMEDOUT)",
         HttpResult::ConnectionFailure("Cannot connect to destination host: Connection timed out"),
         ApiErrorCode::Timeout, 0, true},
        {"refused", HttpResult::ConnectionFailure("Cannot connect to destination host: Connection refused"),
         ApiErrorCode::NetworkUnreachable, 0, true},
        {"unresolvable host", HttpResult::ConnectionFailure("resolve: Host not found (authoritative)"),
         ApiErrorCode::NetworkUnreachable, 0, true},
        {"TLS refusal", HttpResult::ConnectionFailure("tls: certificate verify failed"),
         ApiErrorCode::NetworkUnreachable, 0, true},
        {"cut-off answer keeps its status", HttpResult::DataFailure(200, "body cut off"),
         ApiErrorCode::MalformedResponse, 200, false},
    };
    for (const Row& row : rows) {
        world.Transport->Reply(row.result);
        const auto outcome = world.Loop.RunUntilComplete(
            client->ExecuteAsync(HttpVerb::Get, "/games", std::nullopt, std::nullopt, std::nullopt));
        // This has to be an ASSERT, because the lines below dereference the error.
        ASSERT_TRUE(outcome.Error) << row.why;
        EXPECT_EQ(outcome.Error->ErrorCode(), row.kind) << row.why;
        EXPECT_EQ(outcome.Status, row.status) << row.why;
        EXPECT_FALSE(outcome.Body) << row.why;
        EXPECT_EQ(outcome.Error->IsRetryable(), row.retryable) << row.why;

        // The earlier reply was used up by ExecuteAsync, so the same result is queued again to see
        // SendAsync throw the same kind of error.
        world.Transport->Reply(row.result);
        const ApiException thrown =
            world.FailureOf(client->SendAsync(HttpVerb::Get, "/games", std::nullopt, false));
        EXPECT_EQ(thrown.ErrorCode(), row.kind) << row.why;
    }
    // The message joins a fixed sentence for the player with the detail that the transport
    // reported.
    world.Transport->Reply(HttpResult::DataFailure(200, "body cut off"));
    EXPECT_EQ(world.FailureOf(client->SendAsync(HttpVerb::Get, "/games", std::nullopt, false)).Message(),
              "The server sent something unexpected. body cut off");
}

// A refused certificate or handshake is its own failure: the server is there, so "Cannot reach
// the server. Check your connection." would send the player to check a connection that works.
TEST_F(RequestFrame, ATlsFailureIsNotAnUnreachableServer)
{
    // Both texts must be recognised: one fails during the handshake, the other before it starts.
    for (const char* failure : {"TLS handshake failed: certificate verify failed (self-signed certificate)",
                                "TLS setup failed: the host name cannot be sent"}) {
        world.Transport->Reply(HttpResult::ConnectionFailure(failure));
        const ApiException thrown =
            world.FailureOf(client->SendAsync(HttpVerb::Get, "/games", std::nullopt, false));
        EXPECT_EQ(thrown.Code(), "tls_failure") << failure;
        EXPECT_EQ(thrown.Message(),
                  "No secure connection to the server: its certificate or handshake was refused.")
            << failure;
        // The broad kind stays the same as for an unreachable server, so code that branches on
        // ErrorCode() treats both alike. Code() and Message() tell them apart.
        EXPECT_EQ(thrown.ErrorCode(), ApiErrorCode::NetworkUnreachable) << "still nothing sent: " << failure;
    }
    // The counterpart: an ordinary refused connection must keep its own code and not be taken for
    // a TLS failure.
    world.Transport->Reply(
        HttpResult::ConnectionFailure("Cannot connect to destination host: Connection refused"));
    EXPECT_EQ(world.FailureOf(client->SendAsync(HttpVerb::Get, "/games", std::nullopt, false)).Code(),
              "network_unreachable");
}

TEST_F(RequestFrame, EmptyAnswersAreJsonNull)
{
    // A body of nothing but whitespace counts as empty; it must not go down the malformed path
    // that other unparsable text takes.
    for (const char* body : {"", "   \r\n\t"}) {
        world.Transport->ReplyJson(200, body);
        EXPECT_TRUE(world.Loop.RunUntilComplete(client->SendAsync(HttpVerb::Get, "/x", std::nullopt, false))
                        .IsNull());
    }
    world.Transport->ReplyJson(204, "");
    EXPECT_TRUE(
        world.Loop.RunUntilComplete(client->SendAsync(HttpVerb::Get, "/x", std::nullopt, false)).IsNull());
}

TEST_F(RequestFrame, UnreadableSuccessfulAnswersAreMalformed)
{
    struct Row
    {
        const char* why;
        std::string body;
    };
    // Two rows hold well-formed JSON that is refused for its size alone. The 100 brackets are
    // balanced but too deep, and the long string is kMaxAnswerBytes characters plus two quotes, so
    // two bytes over the bound. The control-byte and NUL rows give explicit lengths, so that the
    // NUL counts as one byte of body and not as an empty answer.
    const Row rows[] = {
        {"plain text", "OK"},
        {"an HTML error page behind a proxy", "<!doctype html><html><body>502</body></html>"},
        {"truncated object", R"({"games":[{"slug":"crash")"},
        {"two documents", R"({"a":1}{"b":2})"},
        {"nesting beyond the limit", std::string(100, '[') + std::string(100, ']')},
        {"bare control bytes", std::string("\x01\x02\x03", 3)},
        {"a lone NUL", std::string(1, '\0')},
        {"larger than the answer bound", "\"" + std::string(ApiClient::kMaxAnswerBytes, 'x') + "\""},
    };
    for (const Row& row : rows) {
        world.Transport->ReplyJson(200, row.body);
        const ApiException error =
            world.FailureOf(client->SendAsync(HttpVerb::Get, "/games", std::nullopt, false));
        EXPECT_EQ(error.ErrorCode(), ApiErrorCode::MalformedResponse) << row.why;
        EXPECT_EQ(error.Code(), "malformed_response") << row.why;
        // Just the opening is compared, since the detail after it differs with what made the body
        // unreadable.
        EXPECT_TRUE(error.Message().starts_with("The server sent something unexpected. ")) << row.why;
        EXPECT_EQ(error.Path(), "/games") << row.why;
    }
}

TEST_F(RequestFrame, ErrorStatusesAreReadFromTheErrorBody)
{
    // The server's own message and details must reach the caller unchanged, because the details
    // carry figures such as the missing amount.
    world.Transport->ReplyJson(
        402, R"({"error":"insufficient_funds","message":"Top up","details":{"need":"5.0000"}})");
    const ApiException error =
        world.FailureOf(client->SendAsync(HttpVerb::Post, "/games/dice/bet", JsonValue::Object(), false));
    EXPECT_EQ(error.ErrorCode(), ApiErrorCode::InsufficientFunds);
    EXPECT_EQ(error.Message(), "Top up");
    EXPECT_EQ(error.Status(), 402);
    EXPECT_EQ(error.Details()["need"].AsString(""), "5.0000");
}

TEST_F(RequestFrame, ATransportThatThrowsIsANetworkFailure)
{
    // The exception leaves Send itself, before there is any task to await, so the client has to
    // catch a throwing call as well as a failed result. The explicit return type is needed: a
    // lambda that does nothing but throw would be deduced as void and would not fit the responder.
    world.Transport->SetResponder([](const Platform::Net::HttpRequest&) -> HttpResult {
        throw std::runtime_error("socket layer exploded");
    });
    const ApiException error =
        world.FailureOf(client->SendAsync(HttpVerb::Get, "/games", std::nullopt, false));
    EXPECT_EQ(error.ErrorCode(), ApiErrorCode::NetworkUnreachable);
    // The original exception travels along as the inner one, so its cause is not lost behind the
    // general network error.
    EXPECT_TRUE(error.Inner());
}

TEST_F(RequestFrame, TheTimeoutComesFromTheConfig)
{
    // Only the time limit is changed, so the URL checked at the end shows the default base address
    // of the configuration.
    ApiConfigFields fields;
    fields.RequestTimeoutSeconds = 7;
    // Built directly and not through MakeClient, to pass in its own configuration. It shares the
    // world's transport, so its request is recorded there.
    ApiClient quick(std::make_shared<const ApiConfig>(fields, "quick"), world.Storage, world.Transport);
    world.Transport->ReplyJson(200, "{}");
    (void)world.Loop.RunUntilComplete(quick.SendAsync(HttpVerb::Get, "/x", std::nullopt, false));
    EXPECT_EQ(world.Transport->Requests().back().TimeoutSeconds, 7);
    EXPECT_EQ(world.Transport->Requests().back().Url, "https://api.zorvan.casino/x");
}

TEST_F(RequestFrame, PlayWithoutASessionRaisesSignInRequired)
{
    // Counts how often the event fires. The first demand returns false and raises it once; after
    // the sign-in the demand returns true and the count must stay at 1.
    int raised = 0;
    auto subscription = client->SignInRequired.Subscribe([&raised] { ++raised; });
    EXPECT_FALSE(client->DemandSessionForPlay());
    EXPECT_EQ(raised, 1);
    world.SignIn(*client, "a", "r", 1);
    EXPECT_TRUE(client->DemandSessionForPlay());
    EXPECT_EQ(raised, 1);
}

} // namespace
} // namespace Casino::Net
