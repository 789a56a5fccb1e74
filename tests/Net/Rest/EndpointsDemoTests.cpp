/*
 * Checks the client's own demo endpoints: the request a call builds and what comes back from it.
 * One table of calls and expected requests drives two tests, signed in and as a guest, so the
 * bearer token is the difference between them. The demo session id given to a call travels in the
 * x-demo-session header, apart from the account's token. Answers are handed over as plain JSON,
 * and refusals arrive as ApiException with the server's code and details.
 */
#include "EndpointsTestSupport.h"
#include "Net/ApiException.h"

#include <gtest/gtest.h>

namespace Casino::Net {
namespace {

using Testing::Discard;
using Testing::HeaderOf;

class DemoEndpoints : public Testing::EndpointTest
{
};

struct DemoRow
{
    const char* why;
    Testing::EndpointCall call;
    std::string method;
    std::string path;
    // The exact text of the body: empty for the GET rows, "{}" where a POST has no fields to send.
    std::string body;
    // Whether the call sends the bearer token while signed in (never while signed out).
    bool bearerWhenSignedIn;
    // Unset means the header must be absent, not present and empty, because the optional from
    // HeaderOf is compared with this one as a whole.
    std::optional<std::string> demoHeader;
};

// Path parts are escaped in form style: a space becomes "+", "/" becomes "%2f" and "&" becomes
// "%26", so slug "hi/lo" with id "b 1&2" gives hi%2flo/bets/b+1%262.
const DemoRow kDemoRows[] = {
    {"open with a trimmed seed",
     [](ApiClient& c) { return Discard(c.OpenDemoSessionAsync(std::string(" s1 "))); }, "POST",
     "/demo/session", R"({"clientSeed":"s1"})", true, std::nullopt},
    {"open with a blank seed", [](ApiClient& c) { return Discard(c.OpenDemoSessionAsync(std::string(" "))); },
     "POST", "/demo/session", "{}", true, std::nullopt},
    {"session read", [](ApiClient& c) { return Discard(c.GetDemoSessionAsync("ds-1")); }, "GET",
     "/demo/session", "", true, "ds-1"},
    {"top-up sends an empty object", [](ApiClient& c) { return Discard(c.TopUpDemoAsync("ds-1")); }, "POST",
     "/demo/session/topup", "{}", true, "ds-1"},
    {"catalogue never sends the token", [](ApiClient& c) { return Discard(c.GetDemoGamesAsync()); }, "GET",
     "/demo/games", "", false, std::nullopt},
    {"bet with its body",
     [](ApiClient& c) {
         return Discard(c.PlaceDemoBetAsync("ds-1", "hi lo", JsonValue::Object().Set("stake", "1")));
     },
     "POST", "/demo/games/hi+lo/bet", R"({"stake":"1"})", true, "ds-1"},
    {"bet without a body sends an empty object",
     [](ApiClient& c) { return Discard(c.PlaceDemoBetAsync("ds-1", "dice", JsonValue::Null())); }, "POST",
     "/demo/games/dice/bet", "{}", true, "ds-1"},
    {"step with a text bet id",
     [](ApiClient& c) {
         // The bet id is text here and is sent even when empty. A null action is written out as
         // null, while a bet with a null body turns into "{}".
         return Discard(
             c.ActOnDemoBetAsync("ds-1", "mines", "b-7", JsonValue::Object().Set("type", "cashout")));
     },
     "POST", "/demo/games/mines/action", R"({"betId":"b-7","action":{"type":"cashout"}})", true, "ds-1"},
    {"step without an action or id sends both anyway",
     [](ApiClient& c) { return Discard(c.ActOnDemoBetAsync("ds-1", "mines", "", JsonValue::Null())); },
     "POST", "/demo/games/mines/action", R"({"betId":"","action":null})", true, "ds-1"},
    {"bet read escapes slug and id",
     [](ApiClient& c) { return Discard(c.GetDemoBetAsync("ds-1", "hi/lo", "b 1&2")); }, "GET",
     "/demo/games/hi%2flo/bets/b+1%262", "", true, "ds-1"},
    {"bets", [](ApiClient& c) { return Discard(c.GetDemoBetsAsync("ds-1")); }, "GET", "/demo/bets", "", true,
     "ds-1"},
    {"an empty session id sends no demo header", [](ApiClient& c) { return Discard(c.GetDemoBetsAsync("")); },
     "GET", "/demo/bets", "", true, std::nullopt},
};

TEST_F(DemoEndpoints, SignedInEachCallSendsItsRequestWithTheDemoHeader)
{
    SignIn();
    for (const auto& row : kDemoRows) {
        SCOPED_TRACE(row.why);
        const auto sent = SentBy(row.call);
        EXPECT_EQ(sent.Method, row.method);
        EXPECT_EQ(sent.Url, kBaseUrl + row.path);
        EXPECT_EQ(sent.Body, row.body);
        // Presence is compared, not the token's value. The catalogue row expects no header even
        // though a session is in place.
        EXPECT_EQ(HeaderOf(sent, "Authorization").has_value(), row.bearerWhenSignedIn);
        EXPECT_EQ(HeaderOf(sent, "x-demo-session"), row.demoHeader);
    }
}

TEST_F(DemoEndpoints, AGuestPlaysWithoutAToken)
{
    for (const auto& row : kDemoRows) {
        SCOPED_TRACE(row.why);
        // Getting a request back while signed out shows that these calls demand no session, unlike
        // bets on the real endpoint.
        const auto sent = SentBy(row.call);
        EXPECT_EQ(sent.Url, kBaseUrl + row.path);
        EXPECT_FALSE(HeaderOf(sent, "Authorization").has_value());
        EXPECT_EQ(HeaderOf(sent, "x-demo-session"), row.demoHeader);
    }
}

TEST_F(DemoEndpoints, AnswersComeBackRawAndRefusalsKeepTheirDetails)
{
    // The reply has to be set before the call, since RunUntilComplete does not return until the
    // call has its answer.
    world.Transport->ReplyJson(200, R"({"sessionId":"ds-9","credits":"1000.0000"})");
    const JsonValue opened = world.Loop.RunUntilComplete(client->OpenDemoSessionAsync());
    EXPECT_EQ(opened["sessionId"].AsString(""), "ds-9");

    world.Transport->ReplyJson(429, R"({"error":"rate_limited","details":{"retryAfterMs":30000}})");
    const ApiException limited = world.FailureOf(client->OpenDemoSessionAsync());
    EXPECT_EQ(limited.ErrorCode(), ApiErrorCode::RateLimited);
    // Details() is the inner "details" object itself, so the key is read from it directly.
    EXPECT_EQ(limited.Details()["retryAfterMs"].AsInt(0), 30000);

    world.Transport->ReplyJson(410, R"({"error":"demo_session_expired"})");
    // Checked through the server's own error word, which is more exact than a general ErrorCode
    // value.
    EXPECT_EQ(world.FailureOf(client->GetDemoBetsAsync("ds-9")).Code(), "demo_session_expired");
}

} // namespace
} // namespace Casino::Net
