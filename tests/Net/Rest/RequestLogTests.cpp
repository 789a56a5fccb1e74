/*
 * Drives a verbose ApiClient over a scripted transport and compares the captured log with exact
 * expected text. A request goes in through SendAsync, the test loop runs it, the transport
 * supplies the answer or failure, and the assertions read what the log capture collected. Between
 * them the tests settle which request bodies may be shown, how failures are worded, how control
 * characters are escaped, and that tokens stay out of the log. The table tests share one client
 * across their rows, so they clear the log before each row.
 */
#include "RestTestSupport.h"

#include "Platform/Core/Log.h"

#include <gtest/gtest.h>

namespace Casino::Net {
namespace {

using Platform::Net::HttpRequest;
using Platform::Net::HttpResult;
using Testing::HeaderOf;

// Stands in for the whole body, not just its secret field: the expected lines put it directly
// after the path and a space.
constexpr std::string_view kWithheld = "{\u2026credentials withheld\u2026}";

class RequestLog : public ::testing::Test
{
protected:
    // Declaration order matters here: the client is built from the world, and destruction runs in
    // reverse, so the client goes before the loop and transport it uses. The capture is built
    // last, after the client.
    Testing::RestWorld world;
    std::unique_ptr<ApiClient> client = world.MakeClient(/*verbose=*/true);
    Platform::LogCapture log;
};

TEST_F(RequestLog, RequestLinesShowBodiesExceptWhereTheyHoldSecrets)
{
    struct Row
    {
        const char* why;
        HttpVerb verb;
        std::string path;
        std::optional<JsonValue> body;
        std::string line;
    };
    // Lines are compared whole, so spacing and arrows count. A null JSON value and an absent body
    // differ: the first logs " null" after the path, the second leaves nothing there. The path is
    // matched with or without its leading slash but printed as the caller wrote it, so
    // "auth/register" is withheld and still appears without a slash.
    const Row rows[] = {
        {"a bet shows its JSON", HttpVerb::Post, "/games/crash/bet",
         JsonValue::Object().Set("stake", "2.0000"),
         "[api] \u2192 POST /games/crash/bet {\"stake\":\"2.0000\"}"},
        {"sign-in credentials", HttpVerb::Post, "/auth/login",
         JsonValue::Object().Set("username", "ann").Set("password", "hunter2"),
         "[api] \u2192 POST /auth/login " + std::string(kWithheld)},
        {"withdrawal destinations", HttpVerb::Post, "/withdrawals",
         JsonValue::Object().Set("destination", "IBAN DE89 3704"),
         "[api] \u2192 POST /withdrawals " + std::string(kWithheld)},
        {"deposit references", HttpVerb::Post, "/deposits/12/utr",
         JsonValue::Object().Set("utr", "UTR-998877"),
         "[api] \u2192 POST /deposits/12/utr " + std::string(kWithheld)},
        {"support messages", HttpVerb::Post, "/support/tickets",
         JsonValue::Object().Set("body", "my card 4111"),
         "[api] \u2192 POST /support/tickets " + std::string(kWithheld)},
        {"a path without its slash is the same path", HttpVerb::Post, "auth/register",
         JsonValue::Object().Set("password", "hunter2"),
         "[api] \u2192 POST auth/register " + std::string(kWithheld)},
        {"JSON null is logged, not sent", HttpVerb::Post, "/demo/session", JsonValue::Null(),
         "[api] \u2192 POST /demo/session null"},
        {"no body, nothing after the path", HttpVerb::Get, "/games?limit=5", std::nullopt,
         "[api] \u2192 GET /games?limit=5"},
    };
    for (const Row& row : rows) {
        log.Clear();
        // The same marker is in the answer to each row, so the check for "do-not-log" below also
        // covers rows whose request body is shown.
        world.Transport->ReplyJson(200, R"({"secretAnswer":"do-not-log"})");
        (void)world.Loop.RunUntilComplete(client->SendAsync(row.verb, row.path, row.body, false));
        // One line for the request and one for the answer. This has to be an ASSERT because the
        // next checks index both lines.
        ASSERT_EQ(log.Lines().size(), 2u) << row.why;
        EXPECT_EQ(log.Lines()[0].Text, row.line) << row.why;
        EXPECT_EQ(log.Lines()[0].Level, Platform::LogLevel::Info) << row.why;
        EXPECT_EQ(log.Lines()[1].Text, "[api] \u2190 200 " + row.path) << row.why;
        EXPECT_FALSE(log.Contains("do-not-log")) << "answer bodies are never logged";
        EXPECT_FALSE(log.Contains("hunter2")) << row.why;
    }
}

TEST_F(RequestLog, FailureLinesNameThePathAndTheTransportError)
{
    world.Transport->Reply(HttpResult::ConnectionFailure("connect: Connection refused"));
    (void)world.FailureOf(client->SendAsync(HttpVerb::Get, "/games", std::nullopt, false));
    EXPECT_TRUE(log.Contains("[api] \u2190 /games connection error: connect: Connection refused"));
    // The transport reports status 200 here, yet the call must still fail and be logged as a data
    // error. The match is on a substring, so it fixes the path and wording but not what may follow
    // them.
    world.Transport->Reply(HttpResult::DataFailure(200, "short read"));
    (void)world.FailureOf(client->SendAsync(HttpVerb::Get, "/games", std::nullopt, false));
    EXPECT_TRUE(log.Contains("[api] \u2190 /games data processing error"));
}

TEST_F(RequestLog, ForgedTextInAPathABodyOrAFailureCannotStartALine)
{
    struct Row
    {
        const char* why;
        std::string path;
        std::optional<JsonValue> body;
        HttpResult result;
        std::string shown;
    };
    const Row rows[] = {
        {"a path with a newline", "/games/x\n[api] \u2190 200 /wallet", std::nullopt,
         HttpResult::Answered(200, "{}"), "[api] \u2190 200 /games/x\\n[api] \u2190 200 /wallet"},
        {"a body whose text holds a line separator (JSON writes it as it is)", "/games/crash/bet",
         JsonValue::Object().Set("note", "a\u2028[api] forged"), HttpResult::Answered(200, "{}"),
         "[api] \u2192 POST /games/crash/bet {\"note\":\"a\\u2028[api] forged\"}"},
        {"a transport error with a carriage return and escape", "/games", std::nullopt,
         HttpResult::ConnectionFailure("refused\r\n[api] \u2190 200 /wallet\x1B[2K"),
         "[api] \u2190 /games connection error: refused\\r\\n[api] \u2190 200 /wallet\\x1B[2K"},
    };
    for (const Row& row : rows) {
        log.Clear();
        world.Transport->Reply(row.result);
        const HttpVerb verb = row.body ? HttpVerb::Post : HttpVerb::Get;
        const auto call = client->SendAsync(verb, row.path, row.body, false);
        // RunUntilComplete would rethrow the connection failure of the last row, so the loop is
        // only run until idle and completion is checked separately.
        world.Loop.RunUntilIdle();
        EXPECT_TRUE(call.IsCompleted()) << row.why;
        EXPECT_TRUE(log.Contains(row.shown)) << row.why;
        for (const auto& line : log.Lines())
            EXPECT_FALSE(Testing::HoldsRawControl(line.Text)) << row.why << ": " << line.Text;
    }
}

TEST_F(RequestLog, NothingIsWrittenWithoutVerboseLogging)
{
    auto quiet = world.MakeClient(false);
    world.Transport->ReplyJson(200, "{}");
    (void)world.Loop.RunUntilComplete(quiet->SendAsync(HttpVerb::Get, "/games", std::nullopt, false));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(RequestLog, TokensNeverReachTheLog)
{
    // A whole session's life: restored and refreshed before use, a 401 answered by a second
    // refresh and a repeat, a demo call, a refused refresh that signs out.
    world.Storage = std::make_shared<Testing::MemoryTokenStorage>(std::string("REFRESH-0-secret"));
    // The fixture's client was built over the earlier, empty storage. A new one is needed for the
    // session to start from the stored refresh token.
    client = world.MakeClient(true);
    int refreshes = 0;
    int firstTokenUses = 0;
    // Exchanges 1 and 2 hand out numbered tokens and exchange 3 is refused. The balance call
    // spends the one permitted use of ACCESS-1; the games call then gets a 401, which leads to
    // exchange 2 and a repeat with ACCESS-2. The counters are captured by reference and must
    // outlive the sends below.
    world.Transport->SetResponder([&refreshes, &firstTokenUses](const HttpRequest& request) {
        if (request.Url.ends_with("/auth/refresh")) {
            ++refreshes;
            if (refreshes == 3) return HttpResult::Answered(401, R"({"error":"unauthorized"})");
            const std::string n = std::to_string(refreshes);
            return HttpResult::Answered(
                200, Testing::SessionJson("ACCESS-" + n + "-secret", "REFRESH-" + n + "-secret", 7));
        }
        // The first access token is revoked after one use.
        if (HeaderOf(request, "Authorization") == "Bearer ACCESS-1-secret" && ++firstTokenUses > 1)
            return HttpResult::Answered(401, R"({"error":"unauthorized"})");
        return HttpResult::Answered(200, R"({"ok":true})");
    });
    (void)world.Loop.RunUntilComplete(client->SendAsync(HttpVerb::Get, "/wallet/balance"));
    (void)world.Loop.RunUntilComplete(client->SendAsync(HttpVerb::Get, "/games"));
    (void)world.Loop.RunUntilComplete(client->SendAsync(HttpVerb::Get, "/demo/bets", std::nullopt, true, true,
                                                        std::string("DEMO-SESSION-secret")));
    (void)world.Loop.RunUntilComplete(client->Tokens()->RefreshAsync());
    // One exchange for the restored session, one after the 401, and one asked for directly, whose
    // refusal ends the session.
    EXPECT_EQ(refreshes, 3);
    EXPECT_FALSE(client->Tokens()->HasSession());

    // Without this guard an empty log would pass the loop below without checking anything.
    ASSERT_FALSE(log.Lines().empty());
    for (const auto& line : log.Lines())
        EXPECT_EQ(line.Text.find("secret"), std::string::npos) << line.Text;
    EXPECT_TRUE(log.Contains("[api] \u2192 POST /auth/refresh " + std::string(kWithheld)));
}

} // namespace
} // namespace Casino::Net
