/*
 * Checks the client's real game calls: catalogue, bets, steps, bet reads, history and cash-out.
 * Taken together, the tests fix the order in which a bet or step works: arguments first, then the
 * session, then the request, whose answer is read into a record. Reads have no session check and
 * go out without a token when signed out. A successful bet also sets the active currency, which is
 * held outside the client, while a refused bet leaves it alone. The tables pair a call with the
 * request or error it must produce.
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
using Testing::Amount;
using Testing::Auth;
using Testing::Bet;
using Testing::Discard;

class GameEndpoints : public Testing::EndpointTest
{
};

TEST_F(GameEndpoints, EachCallSendsItsRequest)
{
    // Needed for the bet, step and cash-out rows, which would otherwise stop at the sign-in demand
    // and send nothing.
    SignIn();
    // The history limit is held to 1 through 100: 500 goes out as 100, 0 as 1, and leaving it out
    // sends 20. The "before" parameter appears when a cursor is given and is left out otherwise.
    const Testing::RequestRow rows[] = {
        {"catalogue", [](ApiClient& c) { return Discard(c.GetGamesAsync()); }, "GET", "/games", "",
         Auth::Bearer},
        {"bet from a request", [](ApiClient& c) { return Discard(c.PlaceBetAsync("dice", Bet("10"))); },
         "POST", "/games/dice/bet", R"({"stake":"10.0000"})", Auth::Bearer},
        {"bet from a stake, selection and round",
         [](ApiClient& c) {
             // This form builds the body from separate parts. Selection and round are added when
             // given; the row above has neither, and its body shows no empty fields for them.
             return Discard(
                 c.PlaceBetAsync("crash", Amount("2.5"), JsonValue::Object().Set("side", "hi"), 77));
         },
         "POST", "/games/crash/bet", R"({"stake":"2.5000","selection":{"side":"hi"},"roundId":77})",
         Auth::Bearer},
        {"slug escaped in the path, not in the body",
         [](ApiClient& c) { return Discard(c.PlaceBetAsync("a b/c", Bet("1"))); }, "POST",
         "/games/a+b%2fc/bet", R"({"stake":"1.0000"})", Auth::Bearer},
        {"step", [](ApiClient& c) { return Discard(c.ActAsync("mines", 41, StepAction::Reveal(3))); }, "POST",
         "/games/mines/action", R"({"betId":41,"action":{"type":"reveal","tile":3}})", Auth::Bearer},
        {"bet read", [](ApiClient& c) { return Discard(c.GetBetAsync("mines", 41)); }, "GET",
         "/games/mines/bets/41", "", Auth::Bearer},
        {"round bet read builds the same path",
         [](ApiClient& c) { return Discard(c.GetRoundBetAsync("mines", 41)); }, "GET", "/games/mines/bets/41",
         "", Auth::Bearer},
        {"history defaults", [](ApiClient& c) { return Discard(c.GetGameHistoryAsync("dice")); }, "GET",
         "/games/dice/history?limit=20", "", Auth::Bearer},
        {"history limit held to 100, cursor sent",
         [](ApiClient& c) { return Discard(c.GetGameHistoryAsync("dice", 500, 123)); }, "GET",
         "/games/dice/history?limit=100&before=123", "", Auth::Bearer},
        {"history limit 0 sends 1", [](ApiClient& c) { return Discard(c.GetGameHistoryAsync("dice", 0)); },
         "GET", "/games/dice/history?limit=1", "", Auth::Bearer},
        {"cash-out with an action",
         [](ApiClient& c) {
             // The action is passed on as it stands, so "2.00" keeps its two decimals, where a
             // stake would be rewritten with four.
             return Discard(c.CashOutAsync("crash", 9, JsonValue::Object().Set("at", "2.00")));
         },
         "POST", "/games/crash/action", R"({"betId":9,"action":{"at":"2.00"}})", Auth::Bearer},
        {"cash-out with a JSON-null action sends only the bet id",
         [](ApiClient& c) { return Discard(c.CashOutAsync("crash", 9, JsonValue::Null())); }, "POST",
         "/games/crash/action", R"({"betId":9})", Auth::Bearer},
    };
    for (const auto& row : rows)
        ExpectRequest(row);
}

TEST_F(GameEndpoints, ArgumentErrorsFailTheTaskBeforeAnythingIsSent)
{
    // With a session in place, a missing sign-in cannot be the reason these calls fail.
    SignIn();
    struct Row
    {
        const char* why;
        Testing::EndpointCall call;
        std::string message;
    };
    // Messages are compared whole because they name the parameter at fault. An empty slug has its
    // own wording, while a missing request or action is reported as a null value.
    const Row rows[] = {
        {"bet without slug", [](ApiClient& c) { return Discard(c.PlaceBetAsync("", Bet("1"))); },
         "A game slug is required. (Parameter 'gameSlug')"},
        {"stake form without slug", [](ApiClient& c) { return Discard(c.PlaceBetAsync("", Amount("1"))); },
         "A game slug is required. (Parameter 'gameSlug')"},
        {"bet without request", [](ApiClient& c) { return Discard(c.PlaceBetAsync("dice", std::nullopt)); },
         "Value cannot be null. (Parameter 'request')"},
        {"slug is checked before the request",
         [](ApiClient& c) { return Discard(c.PlaceBetAsync("", std::nullopt)); },
         "A game slug is required. (Parameter 'gameSlug')"},
        {"step without slug", [](ApiClient& c) { return Discard(c.ActAsync("", 1, StepAction::CashOut())); },
         "A game slug is required. (Parameter 'gameSlug')"},
        {"step without action", [](ApiClient& c) { return Discard(c.ActAsync("mines", 1, std::nullopt)); },
         "Value cannot be null. (Parameter 'action')"},
        {"round bet read without slug", [](ApiClient& c) { return Discard(c.GetRoundBetAsync("", 1)); },
         "A game slug is required. (Parameter 'gameSlug')"},
    };
    // The error has to travel inside the returned task: an exception thrown by row.call itself
    // would escape before ArgumentErrorOf could read it.
    for (const auto& row : rows)
        EXPECT_EQ(ArgumentErrorOf(row.call(*client)), row.message) << row.why;
    EXPECT_EQ(world.Transport->Count(), 0u);
    EXPECT_EQ(signInDemands, 0);
}

TEST_F(GameEndpoints, PlayCallsWithoutSessionRaiseTheDemandAndFailWithTheUnescapedPath)
{
    struct Row
    {
        const char* why;
        Testing::EndpointCall call;
        std::string path;
    };
    // The error's path is the readable one: "hi lo" keeps its space here, where the request URL
    // would carry "hi+lo".
    const Row rows[] = {
        {"bet", [](ApiClient& c) { return Discard(c.PlaceBetAsync("hi lo", Bet("1"))); }, "/games/hi lo/bet"},
        {"step", [](ApiClient& c) { return Discard(c.ActAsync("mines", 1, StepAction::CashOut())); },
         "/games/mines/action"},
        {"cash-out", [](ApiClient& c) { return Discard(c.CashOutAsync("crash", 1)); }, "/games/crash/action"},
    };
    for (const auto& row : rows) {
        // The counter runs on from row to row, so it is read just before the call to show that
        // this call raised exactly one demand.
        const int demandsBefore = signInDemands;
        const ApiException error = world.FailureOf(row.call(*client));
        EXPECT_EQ(signInDemands, demandsBefore + 1) << row.why;
        EXPECT_EQ(error.ErrorCode(), ApiErrorCode::Unauthorized) << row.why;
        EXPECT_EQ(error.Code(), "unauthorized") << row.why;
        EXPECT_EQ(error.Status(), 401) << row.why;
        EXPECT_EQ(error.Message(), "Sign in to play.") << row.why;
        EXPECT_EQ(error.Path(), row.path) << row.why;
    }
    EXPECT_EQ(world.Transport->Count(), 0u);
}

TEST_F(GameEndpoints, ReadsWithoutAGuardGoOutSignedOutWithoutAToken)
{
    // The catalogue and the bet and history reads carry a bearer when signed in. Signed out they
    // must still be sent, with no Authorization header and no demand.
    const Testing::EndpointCall calls[] = {
        [](ApiClient& c) { return Discard(c.GetGamesAsync()); },
        [](ApiClient& c) { return Discard(c.GetBetAsync("mines", 1)); },
        [](ApiClient& c) { return Discard(c.GetRoundBetAsync("mines", 1)); },
        [](ApiClient& c) { return Discard(c.GetGameHistoryAsync("mines")); },
    };
    for (const auto& call : calls)
        EXPECT_FALSE(Testing::HeaderOf(SentBy(call), "Authorization").has_value());
    EXPECT_EQ(signInDemands, 0);
}

TEST_F(GameEndpoints, TheRealBetAdoptsTheAnswersCurrencyAndReadsTheBet)
{
    SignIn();
    // The answer names USD while the other tests expect INR, so a bet that failed to adopt the
    // currency would show.
    world.Transport->ReplyJson(200, R"({"betId":5,"gameSlug":"dice","stake":"10.0000","balance":"90.0000",
                                        "currency":"USD","status":"settled"})");
    const auto bet = world.Loop.RunUntilComplete(client->PlaceBetAsync("dice", Bet("10")));
    // The active currency is not a property of this client. Tests that expect INR rely on the USD
    // set here not carrying over into them.
    EXPECT_EQ(Models::Currencies::Active(), "USD");
    EXPECT_EQ(bet.BetId, 5);
    // Nothing in the answer names a kind; this settled bet, which has no round or step, is read as
    // Instant.
    EXPECT_EQ(bet.Kind, Models::BetResponseKind::Instant);
    // Amounts are compared by value, so "90.0000" from the server equals Amount("90").
    EXPECT_EQ(bet.Balance, Amount("90"));
}

TEST_F(GameEndpoints, AnswersAreReadByTheirRecords)
{
    SignIn();
    world.Transport->ReplyJson(200, R"({"games":[{"slug":"dice"},{"slug":"crash"}]})");
    const auto games = world.Loop.RunUntilComplete(client->GetGamesAsync());
    // ASSERT, because games[1] below needs two elements to exist.
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[1].Slug, "crash");

    world.Transport->ReplyJson(200, R"({"betId":41,"status":"open","step":2})");
    const auto state = world.Loop.RunUntilComplete(client->ActAsync("mines", 41, StepAction::Reveal(1)));
    EXPECT_EQ(state.BetId, 41);
    EXPECT_TRUE(state.IsOpen());
    EXPECT_EQ(state.Step, 2);

    world.Transport->ReplyJson(200, R"({"gameSlug":"dice","bets":[{"betId":3}],"nextBefore":3})");
    const auto page = world.Loop.RunUntilComplete(client->GetGameHistoryAsync("dice"));
    ASSERT_EQ(page.Bets.size(), 1u);
    // NextBefore is the cursor for the next page: given as the third argument of
    // GetGameHistoryAsync, it becomes the "before" parameter of the next request.
    EXPECT_EQ(page.NextBefore, std::optional<int64_t>(3));

    world.Transport->ReplyJson(200, R"({"ok":true,"betId":9,"payout":"20.0000","mode":"manual"})");
    const auto cashOut = world.Loop.RunUntilComplete(client->CashOutAsync("crash", 9));
    EXPECT_EQ(cashOut.BetId, 9);
    EXPECT_EQ(cashOut.Mode, Models::CashOutMode::Manual);

    // This read hands back raw JSON, so a field such as "custom" survives. GetBetAsync asks for
    // the same path but reads the answer into a bet state, which is why both calls exist side by
    // side.
    world.Transport->ReplyJson(200, R"({"betId":9,"custom":[1,2]})");
    const auto raw = world.Loop.RunUntilComplete(client->GetRoundBetAsync("crash", 9));
    EXPECT_EQ(raw["custom"].Count(), 2);
    // None of the answers in this test carries a currency, so the active one must not have moved.
    EXPECT_EQ(Models::Currencies::Active(), "INR");
}

TEST_F(GameEndpoints, ServerRefusalsReachTheCallerUnchanged)
{
    SignIn();
    // The message in the body must reach the caller word for word, with the path of the failed
    // call beside it.
    world.Transport->ReplyJson(402, R"({"error":"insufficient_funds","message":"Top up first"})");
    const ApiException error = world.FailureOf(client->PlaceBetAsync("dice", Bet("10")));
    EXPECT_EQ(error.ErrorCode(), ApiErrorCode::InsufficientFunds);
    EXPECT_EQ(error.Message(), "Top up first");
    EXPECT_EQ(error.Path(), "/games/dice/bet");
    // A refused bet must not touch the active currency; adopting one belongs to a successful
    // answer.
    EXPECT_EQ(Models::Currencies::Active(), "INR");
}

} // namespace
} // namespace Casino::Net
