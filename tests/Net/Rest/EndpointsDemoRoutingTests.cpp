/*
 * Checks how client calls for one game are diverted to a demo layer instead of the HTTP transport.
 * The tests install a fake router with RouteDemo, make ordinary client calls, then read
 * router->Calls to see what was diverted and the transport's count to see what was really sent.
 * DemoRouting answers whether a slug is routed and also offers the routes for direct use; a client
 * can instead carry a router of its own through SetDemoRouter. Routing must be set up before the
 * call under test, and a play call that should really be sent needs SignIn first.
 */
#include "EndpointsTestSupport.h"
#include "Models/BetHistory.h"
#include "Models/BetRequests.h"
#include "Models/BetResponse.h"
#include "Models/GameSummary.h"
#include "Models/RoundActionResult.h"
#include "Net/ApiException.h"

#include <gtest/gtest.h>

namespace Casino::Net {
namespace {

using Models::StepAction;
using Testing::Bet;
using Testing::Discard;

class DemoRoutingCalls : public Testing::EndpointTest
{
};

TEST_F(DemoRoutingCalls, NothingIsRoutedUntilADemoLayerIsInPlace)
{
    EXPECT_FALSE(DemoRouting::IsActive());
    EXPECT_FALSE(DemoRouting::RoutesFor("dice"));

    // Signed out, a bet on any slug is a real play call: demanded session, nothing sent.
    const ApiException error = world.FailureOf(client->PlaceBetAsync("dice", Bet("1")));
    EXPECT_EQ(error.ErrorCode(), ApiErrorCode::Unauthorized);
    EXPECT_EQ(signInDemands, 1);
    EXPECT_EQ(world.Transport->Count(), 0u);
}

TEST_F(DemoRoutingCalls, RoutesForNeedsAnActiveLayerAndTheExactSlug)
{
    struct Row
    {
        const char* why;
        bool active;
        // Unset stands for a layer with no game chosen, which is a different state from an empty
        // slug; neither routes anything.
        std::optional<std::string> demoSlug;
        std::string asked;
        bool routed;
    };
    const Row rows[] = {
        {"the demo game", true, "dice", "dice", true},
        {"another game", true, "dice", "crash", false},
        {"ordinal: letter case counts", true, "dice", "Dice", false},
        {"empty slug never routes", true, "", "", false},
        {"layer without a game", true, std::nullopt, "dice", false},
        {"inactive layer", false, "dice", "dice", false},
    };
    // The router stays shared with the routing code, so changing Active and Slug between rows
    // takes effect at once and one installation serves the whole table.
    const auto router = RouteDemo();
    for (const auto& row : rows) {
        router->Active = row.active;
        router->Slug = row.demoSlug;
        // IsActive follows the flag alone: with Active set and no slug it is still true while
        // RoutesFor("dice") is false. In the last row the slug matches, so the flag by itself
        // turns routing off.
        EXPECT_EQ(DemoRouting::IsActive(), row.active) << row.why;
        EXPECT_EQ(DemoRouting::RoutesFor(row.asked), row.routed) << row.why;
    }
}

// The routes are called directly here, past the client's own question whether the slug is routed.
// With no router installed they must fail their task, not fall back to HTTP.
TEST_F(DemoRoutingCalls, TheRoutesFailAsWithoutADemoSessionWhenNoLayerIsInPlace)
{
    struct Row
    {
        const char* why;
        std::function<Platform::Task<JsonValue>(ApiClient*)> route;
        std::string path;
        std::string detail;
    };
    // What is missing picks the path and the detail: bet and history lack a session, step and bet
    // read do not know handle 3, and a null client is reported ahead of the missing session.
    const Row rows[] = {
        {"bet", [](ApiClient* c) { return DemoRouting::BetAsync(c, "dice", JsonValue::Object()); },
         "/demo/session", "no demo session"},
        {"step: no handle was ever given out",
         [](ApiClient* c) { return DemoRouting::ActAsync(c, "dice", 3, {}); }, "/demo/games/dice/action",
         "no demo bet for this handle"},
        {"bet read", [](ApiClient* c) { return DemoRouting::BetStateAsync(c, "dice", 3); },
         "/demo/games/dice/bets", "no demo bet for this handle"},
        {"history", [](ApiClient* c) { return DemoRouting::HistoryAsync(c, "dice", 5); }, "/demo/session",
         "no demo session"},
        {"no client", [](ApiClient*) { return DemoRouting::BetAsync(nullptr, "dice", {}); }, "/demo",
         "no api client"},
    };
    for (const auto& row : rows) {
        const ApiException error = world.FailureOf(row.route(client.get()));
        EXPECT_EQ(error.ErrorCode(), ApiErrorCode::MalformedResponse) << row.why;
        EXPECT_EQ(error.Path(), row.path) << row.why;
        // The detail follows a fixed prefix, so the bet row expects "The server sent something
        // unexpected. no demo session".
        EXPECT_EQ(error.Message(), "The server sent something unexpected. " + row.detail) << row.why;
    }
    EXPECT_EQ(world.Transport->Count(), 0u);
}

TEST_F(DemoRoutingCalls, RoutedCallsGoToTheDemoLayerNeverToTheRealEndpoint)
{
    // A single answer serves the four calls of this test, so it mixes the fields of a bet, a step
    // state and a history page.
    const auto router = RouteDemo();
    // Signed out on purpose: routed calls need no session.
    router->Answer = JsonValue::Parse(R"({"betId":12,"status":"open","step":1,"gameSlug":"dice",
                                          "bets":[{"betId":12}],"currency":"USD"})");

    const auto bet = world.Loop.RunUntilComplete(client->PlaceBetAsync("dice", Bet("2.5")));
    EXPECT_EQ(bet.BetId, 12);
    const auto stepped = world.Loop.RunUntilComplete(client->ActAsync("dice", 12, StepAction::Pick(4)));
    EXPECT_EQ(stepped.Step, 1);
    const auto state = world.Loop.RunUntilComplete(client->GetBetAsync("dice", 12));
    EXPECT_TRUE(state.IsOpen());
    // Asking for 500 makes the cut visible in the recorded limit; the real history endpoint would
    // hold the same request to 100.
    const auto page = world.Loop.RunUntilComplete(client->GetGameHistoryAsync("dice", 500));
    ASSERT_EQ(page.Bets.size(), 1u);

    EXPECT_EQ(world.Transport->Count(), 0u);
    EXPECT_EQ(signInDemands, 0);
    // The demo answer's currency is not the account's.
    EXPECT_EQ(Models::Currencies::Active(), "INR");

    // ASSERT ends the test on a wrong count, before the indexing below could read past the end of
    // the list.
    ASSERT_EQ(router->Calls.size(), 4u);
    const auto& placed = router->Calls[0];
    EXPECT_EQ(placed.Route, "bet");
    EXPECT_EQ(placed.Client, client.get());
    EXPECT_EQ(placed.GameSlug, "dice");
    // The stake travels as text with four decimals, so 2.5 becomes "2.5000".
    EXPECT_EQ(placed.Payload.ToJson(), R"({"stake":"2.5000"})");
    EXPECT_EQ(router->Calls[1].Route, "act");
    // The bet id travels as Handle and the payload holds the action alone, where the real endpoint
    // wraps both in one body.
    EXPECT_EQ(router->Calls[1].Handle, 12);
    EXPECT_EQ(router->Calls[1].Payload.ToJson(), R"({"type":"pick","tile":4})");
    EXPECT_EQ(router->Calls[2].Route, "state");
    EXPECT_EQ(router->Calls[2].Handle, 12);
    EXPECT_EQ(router->Calls[3].Route, "history");
    EXPECT_EQ(router->Calls[3].Limit, 25) << "the demo history holds at most 25";
}

TEST_F(DemoRoutingCalls, DemoHistoryLimitIsHeldToOneToTwentyFive)
{
    const auto router = RouteDemo();
    // Values below the range rise to 1 (0 and -3), 7 and 25 pass as they are, and 26 falls to 25.
    const std::pair<int32_t, int32_t> limits[] = {{0, 1}, {-3, 1}, {7, 7}, {25, 25}, {26, 25}};
    for (const auto& [asked, sent] : limits) {
        (void)world.Loop.RunUntilComplete(client->GetGameHistoryAsync("dice", asked));
        // The list of calls grows over the loop, so back() is the one just made.
        EXPECT_EQ(router->Calls.back().Limit, sent) << asked;
    }
}

TEST_F(DemoRoutingCalls, ArgumentChecksComeBeforeTheDemoQuestion)
{
    const auto router = RouteDemo();
    // The first two calls name the demo game, so an argument check that runs ahead of routing is
    // what keeps them out of router->Calls.
    const Testing::EndpointCall calls[] = {
        [](ApiClient& c) { return Discard(c.PlaceBetAsync("dice", std::nullopt)); },
        [](ApiClient& c) { return Discard(c.ActAsync("dice", 1, std::nullopt)); },
        [](ApiClient& c) { return Discard(c.PlaceBetAsync("", Bet("1"))); },
    };
    for (const auto& call : calls)
        EXPECT_FALSE(ArgumentErrorOf(call(*client)).empty());
    EXPECT_TRUE(router->Calls.empty());
}

TEST_F(DemoRoutingCalls, CallsWithoutADemoRouteUseTheRealEndpointEvenForTheDemoGame)
{
    const auto router = RouteDemo();
    // Cash-out demands a session on the real endpoint; the two reads would go out signed out as
    // well.
    SignIn();
    const Testing::EndpointCall calls[] = {
        [](ApiClient& c) { return Discard(c.GetRoundBetAsync("dice", 1)); },
        [](ApiClient& c) { return Discard(c.CashOutAsync("dice", 1)); },
        [](ApiClient& c) { return Discard(c.GetGamesAsync()); },
    };
    for (const auto& call : calls)
        (void)SentBy(call);
    EXPECT_TRUE(router->Calls.empty());
}

TEST_F(DemoRoutingCalls, OtherSlugsStayOnTheRealRoute)
{
    // The router covers "dice" here, so a bet on "crash" falls through to HTTP and needs the
    // session.
    const auto router = RouteDemo();
    SignIn();
    const auto sent = SentBy([](ApiClient& c) { return Discard(c.PlaceBetAsync("crash", Bet("1"))); });
    EXPECT_EQ(sent.Url, "https://api.test/games/crash/bet");
    EXPECT_TRUE(router->Calls.empty());
}

TEST_F(DemoRoutingCalls, ARouteFailureReachesTheCallerUnchanged)
{
    const auto router = RouteDemo();
    // With Failure set, the routed call fails instead of answering. The error must keep its code
    // and path, and must not turn into a sign-in demand although the client is signed out.
    router->Failure = ApiException::Malformed("/demo/games/dice/action", "no demo bet for this handle");
    const ApiException error = world.FailureOf(client->ActAsync("dice", 99, StepAction::CashOut()));
    EXPECT_EQ(error.ErrorCode(), ApiErrorCode::MalformedResponse);
    EXPECT_EQ(error.Path(), "/demo/games/dice/action");
    EXPECT_EQ(signInDemands, 0);
}

// A client handed a router of its own routes through it alone: the one installed process-wide
// neither routes its calls nor hears them, and a client told to route nothing plays for real.
TEST_F(DemoRoutingCalls, AClientsOwnRouterReplacesTheInstalledOne)
{
    const auto installed = RouteDemo();
    // The two routers cover different games, "dice" for the installed one and "crash" for this
    // one, so a call that lands in the wrong place shows up in that router's Calls.
    const auto own = std::make_shared<Testing::FakeDemoRouter>();
    own->Slug = "crash";
    own->Answer = JsonValue::Parse(R"({"betId":5})");
    client->SetDemoRouter(own);

    EXPECT_TRUE(client->RoutesToDemo("crash"));
    EXPECT_FALSE(client->RoutesToDemo("dice")) << "the installed router's game is not this client's";
    const auto bet = world.Loop.RunUntilComplete(client->PlaceBetAsync("crash", Bet("1")));
    EXPECT_EQ(bet.BetId, 5);
    ASSERT_EQ(own->Calls.size(), 1u);
    EXPECT_EQ(own->Calls[0].Client, client.get());
    EXPECT_TRUE(installed->Calls.empty());

    // Null is a setting of its own, not a return to the installed router: "dice" stays unrouted
    // although the installed router still covers it.
    client->SetDemoRouter(nullptr);
    EXPECT_FALSE(client->RoutesToDemo("crash"));
    EXPECT_FALSE(client->RoutesToDemo("dice"));
    const ApiException error = world.FailureOf(client->PlaceBetAsync("dice", Bet("1")));
    EXPECT_EQ(error.ErrorCode(), ApiErrorCode::Unauthorized) << "a real play call, signed out";
    EXPECT_TRUE(installed->Calls.empty());
    // Still the single call from before, so the router that was taken away hears nothing more.
    EXPECT_EQ(own->Calls.size(), 1u);
}

} // namespace
} // namespace Casino::Net
