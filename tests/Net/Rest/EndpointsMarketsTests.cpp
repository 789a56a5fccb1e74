/*
 * Checks the fantasy and market calls of ApiClient against a scripted transport: the request sent,
 * the way a missing session is handled, and what an answer changes. A test queues a reply with
 * ReplyJson, runs the call on the world's loop, then looks at the recorded request, the task or
 * the ApiException. Calls that need a session must be preceded by SignIn, or they fail before
 * reaching the transport. The active currency is state outside the client, which the base fixture
 * resets around each test.
 */
#include "EndpointsTestSupport.h"
#include "Net/ApiException.h"

#include <gtest/gtest.h>

namespace Casino::Net {
namespace {

using Testing::Amount;
using Testing::Auth;
using Testing::Discard;

// Adds nothing to the base; deriving gives these tests a suite name of their own, and googletest
// builds a fresh world, client and demand count for each one.
class MarketEndpoints : public Testing::EndpointTest
{
};

// Signing in first matters for the Auth::None rows too: a missing Authorization header proves
// something only when there is a token to leave out.
TEST_F(MarketEndpoints, EachCallSendsItsRequest)
{
    SignIn();
    // No row sets an answer, so ExpectRequest replies with "{}". Limits are clamped to 1 through
    // 200 (0 becomes 1, 1000 becomes 200), and an amount is written with four decimals, so "10" is
    // sent as "10.0000". Bodies are compared as exact text, which fixes the key order as well.
    const Testing::RequestRow rows[] = {
        {"meta: public", [](ApiClient& c) { return Discard(c.GetFantasyMetaAsync()); }, "GET",
         "/fantasy/meta", "", Auth::None},
        {"fixtures: public", [](ApiClient& c) { return Discard(c.GetFantasyFixturesAsync()); }, "GET",
         "/fantasy/fixtures", "", Auth::None},
        {"fixture: public", [](ApiClient& c) { return Discard(c.GetFantasyFixtureAsync(31)); }, "GET",
         "/fantasy/fixtures/31", "", Auth::None},
        {"entry: missing pick and captain as empty strings",
         [](ApiClient& c) {
             return Discard(c.EnterFantasyContestAsync(9, {"a", std::nullopt, "b"}, std::nullopt));
         },
         "POST", "/fantasy/contests/9/entries", R"({"picks":["a","","b"],"captain":""})", Auth::Bearer},
        {"entry without picks", [](ApiClient& c) { return Discard(c.EnterFantasyContestAsync(9, {}, "k")); },
         "POST", "/fantasy/contests/9/entries", R"({"picks":[],"captain":"k"})", Auth::Bearer},
        {"entries", [](ApiClient& c) { return Discard(c.GetFantasyEntriesAsync()); }, "GET",
         "/fantasy/entries", "", Auth::Bearer},
        {"leaderboard", [](ApiClient& c) { return Discard(c.GetFantasyLeaderboardAsync(9)); }, "GET",
         "/fantasy/contests/9/leaderboard", "", Auth::Bearer},
        {"markets: no query, no token even signed in",
         [](ApiClient& c) { return Discard(c.GetMarketsAsync()); }, "GET", "/markets", "", Auth::None},
        {"markets: state then limit, 0 sends 1",
         [](ApiClient& c) { return Discard(c.GetMarketsAsync("open", 0)); }, "GET",
         "/markets?state=open&limit=1", "", Auth::None},
        {"markets: limit alone held to 200",
         [](ApiClient& c) { return Discard(c.GetMarketsAsync(std::nullopt, 1000)); }, "GET",
         "/markets?limit=200", "", Auth::None},
        {"markets: an empty state is sent", [](ApiClient& c) { return Discard(c.GetMarketsAsync("")); },
         "GET", "/markets?state=", "", Auth::None},
        {"market signed in carries the token", [](ApiClient& c) { return Discard(c.GetMarketAsync(5)); },
         "GET", "/markets/5", "", Auth::WhenSignedIn},
        {"order without currency",
         [](ApiClient& c) { return Discard(c.PlaceMarketOrderAsync(5, "a", Amount("10"))); }, "POST",
         "/markets/5/orders", R"({"side":"a","stake":"10.0000"})", Auth::Bearer},
        {"order with currency third",
         [](ApiClient& c) { return Discard(c.PlaceMarketOrderAsync(5, std::nullopt, Amount("10"), "INR")); },
         "POST", "/markets/5/orders", R"({"side":"","stake":"10.0000","currency":"INR"})", Auth::Bearer},
    };
    for (const auto& row : rows)
        ExpectRequest(row);
}

// SignIn is left out on purpose. Two guards appear: a demanding one raises SignInRequired and
// reports the path with the id filled in, and a requiring one raises nothing and reports the
// route, ":id" included.
TEST_F(MarketEndpoints, GuardsWithoutASession)
{
    struct Row
    {
        const char* why;
        Testing::EndpointCall call;
        std::string path;
        // True when the call must raise SignInRequired exactly once, false when it must not raise
        // it.
        bool demanded;
    };
    const Row rows[] = {
        {"entry: demanded, the id filled in",
         [](ApiClient& c) { return Discard(c.EnterFantasyContestAsync(9, {"a"}, "a")); },
         "/fantasy/contests/9/entries", true},
        {"order: demanded, the id filled in",
         [](ApiClient& c) { return Discard(c.PlaceMarketOrderAsync(5, "a", Amount("1"))); },
         "/markets/5/orders", true},
        {"entries: required", [](ApiClient& c) { return Discard(c.GetFantasyEntriesAsync()); },
         "/fantasy/entries", false},
        {"leaderboard: required, the literal :id",
         [](ApiClient& c) { return Discard(c.GetFantasyLeaderboardAsync(9)); },
         "/fantasy/contests/:id/leaderboard", false},
    };
    for (const auto& row : rows) {
        // The counter runs on across rows, so each row is judged by its difference: the first goes
        // from 0 to 1, the second from 1 to 2, and the last two stay at 2.
        const int demandsBefore = signInDemands;
        const ApiException error = world.FailureOf(row.call(*client));
        EXPECT_EQ(signInDemands - demandsBefore, row.demanded ? 1 : 0) << row.why;
        EXPECT_EQ(error.ErrorCode(), ApiErrorCode::Unauthorized) << row.why;
        EXPECT_EQ(error.Code(), "unauthorized") << row.why;
        EXPECT_EQ(error.Message(), "Sign in to play.") << row.why;
        EXPECT_EQ(error.Path(), row.path) << row.why;
    }
    // The errors above were made by the client itself; no row reached the transport, which is why
    // no reply was queued.
    EXPECT_EQ(world.Transport->Count(), 0u);
}

// Reading one market uses a token if there is one but does not insist on a session, so the 401
// here comes from the server and not from a guard.
TEST_F(MarketEndpoints, SignedOutTheMarketGoesWithoutATokenAndA401IsNotRefreshed)
{
    world.Transport->ReplyJson(401, R"({"error":"unauthorized"})");
    EXPECT_EQ(world.FailureOf(client->GetMarketAsync(5)).ErrorCode(), ApiErrorCode::Unauthorized);
    // One request means the 401 led to neither a refresh nor a retry. This is an ASSERT because
    // back() on an empty list would be undefined behaviour.
    ASSERT_EQ(world.Transport->Count(), 1u);
    EXPECT_FALSE(Testing::HeaderOf(world.Transport->Requests().back(), "Authorization").has_value());
}

TEST_F(MarketEndpoints, EntriesAndOrdersAdoptTheAnswersCurrency)
{
    SignIn();
    struct Row
    {
        const char* why;
        int64_t status;
        std::string answer;
        // The active currency expected after the call, starting from the INR that the reset
        // leaves.
        std::string activeAfter;
    };
    const Row rows[] = {
        {"USD answer", 200, R"({"orderId":1,"currency":"USD"})", "USD"},
        {"blank currency leaves it", 200, R"({"orderId":1,"currency":"  "})", "INR"},
        {"no currency leaves it", 200, R"({"orderId":1})", "INR"},
        {"a refusal adopts nothing", 409, R"({"error":"market_closed","currency":"USD"})", "INR"},
    };
    for (const auto& row : rows) {
        // Each row runs twice, as an order and then as a contest entry, since both must follow the
        // same currency rule.
        for (int call = 0; call < 2; ++call) {
            // Without this reset the USD adopted by the first row would carry over and break the
            // rows that expect INR.
            Models::Currencies::ResetForTests();
            world.Transport->ReplyJson(row.status, row.answer);
            const auto task = call == 0 ? Discard(client->PlaceMarketOrderAsync(5, "a", Amount("1")))
                                        : Discard(client->EnterFantasyContestAsync(9, {"p"}, "p"));
            // Run swallows the exception and leaves it in the task, so the 409 row can be checked
            // by its state instead of ending the test.
            const auto done = Run(task);
            EXPECT_EQ(done.IsCompletedSuccessfully(), row.status == 200) << row.why;
            EXPECT_EQ(Models::Currencies::Active(), row.activeAfter)
                << row.why << (call == 0 ? " (order)" : " (entry)");
        }
    }
}

// The JSON is handed back as it came, with no record type in between, and a refusal keeps the
// server's own code.
TEST_F(MarketEndpoints, AnswersComeBackUnread)
{
    world.Transport->ReplyJson(200, R"({"markets":[{"id":5,"state":"open"}]})");
    const JsonValue markets = world.Loop.RunUntilComplete(client->GetMarketsAsync("open"));
    EXPECT_EQ(markets["markets"][0]["state"].AsString(""), "open");

    world.Transport->ReplyJson(409, R"({"error":"contest_full","message":"That contest is full."})");
    // The market list needed no session, but a contest entry does; without this the guard would
    // fail the call before the 409 could be read.
    SignIn();
    const ApiException full = world.FailureOf(client->EnterFantasyContestAsync(9, {"a"}, "a"));
    EXPECT_EQ(full.Code(), "contest_full");
    // The server's text code survives in Code(), while ErrorCode() gives the broader class that
    // this 409 is mapped to.
    EXPECT_EQ(full.ErrorCode(), ApiErrorCode::InvalidState);
}

} // namespace
} // namespace Casino::Net
