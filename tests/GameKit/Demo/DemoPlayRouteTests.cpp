/*
 * Drives demo bets, actions, bet reads and history against a scripted transport, and checks the
 * requests sent, the answer handed back and the session left behind. The server names bets by text
 * ids; the routes turn each into a numeric handle for the caller and turn the handle back into the
 * id for later calls. Expiry is treated by the kind of call: a bet reopens the session and is sent
 * once more, an action reopens but is not repeated, and a read does neither. The last tests cover
 * bets that cannot get a session or have no client.
 */
#include "GameKit/Demo/DemoPlay.h"

#include "DemoWorld.h"
#include "Models/BetHistory.h"
#include "Models/BetRequests.h"
#include "Models/BetResponse.h"
#include "Models/Money.h"
#include "Net/Rest/ApiClient.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <string>

namespace Casino::Demo {
namespace {

using Testing::DemoWorld;
using Testing::ErrorAnswer;
using Testing::Marked;
using Testing::SessionAnswer;

constexpr const char* kBetPath = "/demo/games/limbo/bet";
constexpr const char* kActionPath = "/demo/games/limbo/action";

// A demo bet answer as the server writes it, riding the session fields.
std::string BetAnswer(std::string_view session, std::string_view betId, std::string_view credits)
{
    // The top-level balance is fixed at 999 while the credits are passed in. A test that passes
    // another amount, such as 990.0000, shows that the balance handed to the caller comes from the
    // credits.
    return Marked(
        std::string(R"("sessionId":")") + std::string(session) + R"(","credits":{"demoCredits":")" +
        std::string(credits) + R"("},"betId":")" + std::string(betId) +
        R"(","gameSlug":"limbo","stake":"1.0000","status":"settled","payout":"2.0000","balance":"999")");
}

class DemoRoutes : public DemoWorld
{
protected:
    // The catalogue is loaded and the session answer scripted before the game opens, because
    // opening needs both. Each test thus starts in session ds_1 with one POST to /demo/session
    // already sent, which is the 1 that later counts expect when nothing reopens.
    DemoRoutes()
    {
        Prime();
        On("POST", "/demo/session", 201, SessionAnswer("ds_1", "1000.0000"));
        OpenGame("limbo");
    }

    // Takes the same client call as a real bet, so the choice of the demo route is tested too;
    // other tests call DemoPlay directly.
    [[nodiscard]] Platform::Task<Models::BetResponse> PlaceThroughTheClient()
    {
        return Api()->PlaceBetAsync("limbo", Models::Money::Parse("1.0000"), Net::JsonValue::Object());
    }
};

TEST_F(DemoRoutes, TheRestClientRoutesTheDemoGameAndReadsANormalisedAnswer)
{
    ASSERT_TRUE(DemoSession::IsOpen());
    On("POST", kBetPath, 200, BetAnswer("ds_1", "demo_bet_8", "999.0000"));
    const Models::BetResponse bet = Await(PlaceThroughTheClient());
    EXPECT_EQ(bet.BetId, 1) << "the demo bet id becomes the first handle";
    EXPECT_EQ(bet.Balance.ToWire(), "999.0000") << "the balance is the session's credits";
    EXPECT_EQ(DemoSession::BetIdFor(1), "demo_bet_8");
    EXPECT_EQ(Sent("POST", "/games/limbo/bet"), 0U);
    const auto& request = transport->Requests().back();
    EXPECT_EQ(Net::Testing::HeaderOf(request, "x-demo-session"), "ds_1");
}

TEST_F(DemoRoutes, AnExpiredBetReopensAndIsSentOnceMoreUnderTheNewSession)
{
    On("POST", kBetPath, 410, ErrorAnswer("demo_session_expired"));
    // Answers for one path are served in the order they were added: the first send gets the 410,
    // the retry this one.
    On("POST", kBetPath, 200, BetAnswer("ds_2", "demo_bet_1", "1000.0000"));
    Clear("POST", "/demo/session");
    On("POST", "/demo/session", 201, SessionAnswer("ds_2", "1000.0000"));
    // With handle 1 already taken, the ordinal of 1 checked below proves a restart; had counting
    // gone on, the new bet would be second.
    ASSERT_EQ(DemoSession::HandleFor("demo_bet_old"), 1) << "a bet of the old session holds handle 1";
    const Models::BetResponse bet = Await(PlaceThroughTheClient());
    EXPECT_EQ(bet.BetId, DemoSession::HandleFor("demo_bet_1"));
    // The ordinal is compared, not the bare handle, because handles of different sessions stay
    // distinct even when both are the first of their session.
    EXPECT_EQ(DemoSession::OrdinalOf(bet.BetId), 1) << "handles count again in the new session";
    EXPECT_EQ(bet.Balance.ToWire(), "1000.0000");
    EXPECT_EQ(Sent("POST", kBetPath), 2U);
    EXPECT_EQ(Net::Testing::HeaderOf(transport->Requests().back(), "x-demo-session"), "ds_2");
}

TEST_F(DemoRoutes, ASecondExpiryOfTheRetriedBetReachesTheCaller)
{
    // This one answer serves both sends, so the retry expires as well. The session does reopen in
    // between, as its answer is still scripted.
    On("POST", kBetPath, 410, ErrorAnswer("demo_session_expired"));
    const Net::ApiException error = FailureOf(PlaceThroughTheClient());
    EXPECT_EQ(error.Code(), "demo_session_expired");
    EXPECT_EQ(Sent("POST", kBetPath), 2U) << "one retry, no more";
}

TEST_F(DemoRoutes, AReopenThatFailsGivesTheReopenError)
{
    On("POST", kBetPath, 410, ErrorAnswer("demo_session_expired"));
    Clear("POST", "/demo/session");
    On("POST", "/demo/session", 500, ErrorAnswer("internal_error"));
    const Net::ApiException error = FailureOf(PlaceThroughTheClient());
    // The caller gets an error about the session path with the reopen detail, neither the bet's
    // 410 nor the server's internal_error. Without a session there is nothing to retry under, so
    // the bet is sent only once.
    EXPECT_EQ(error.ErrorCode(), Net::ApiErrorCode::MalformedResponse);
    EXPECT_EQ(error.Path(), "/demo/session");
    EXPECT_NE(std::string(error.what()).find(DemoPlay::kReopenFailedDetail), std::string::npos);
    EXPECT_EQ(Sent("POST", kBetPath), 1U);
}

TEST_F(DemoRoutes, AnExpiredActionReopensButIsNeverReplayed)
{
    const int64_t handle = DemoSession::HandleFor("demo_bet_3");
    On("POST", kActionPath, 410, ErrorAnswer("demo_session_expired"));
    Clear("POST", "/demo/session");
    On("POST", "/demo/session", 201, SessionAnswer("ds_2"));
    // The reopening succeeds, yet the caller still receives the expiry: the action names a bet of
    // the expired session, and only the session is renewed.
    const Net::ApiException error =
        FailureOf(DemoPlay::ActAsync(Api(), "limbo", handle, Net::JsonValue::Object()));
    EXPECT_EQ(error.Code(), "demo_session_expired");
    EXPECT_EQ(Sent("POST", kActionPath), 1U);
    EXPECT_EQ(DemoSession::Id(), "ds_2") << "the next bet finds a fresh session";
}

TEST_F(DemoRoutes, AnActionSendsTheDemoBetIdOfItsHandle)
{
    const int64_t handle = DemoSession::HandleFor("demo_bet_3");
    On("POST", kActionPath, 200, BetAnswer("ds_1", "demo_bet_3", "990.0000"));
    const Net::JsonValue answer = Await(DemoPlay::ActAsync(Api(), "limbo", handle, Net::JsonValue::Object()));
    // The id goes out as demo_bet_3 and comes back as the handle it already had, so a known id is
    // not given a second handle.
    EXPECT_EQ(answer["betId"].AsLong(0), handle);
    EXPECT_EQ(answer["balance"].AsString(""), "990.0000");
    EXPECT_NE(transport->Requests().back().Body.find(R"("betId":"demo_bet_3")"), std::string::npos);
}

TEST_F(DemoRoutes, ACancelledBetReachesTheCallerAsACancellation)
{
    // Holding the answer keeps the bet in flight; the Frame lets the request go out first, so the
    // cancellation meets a pending request.
    transport->HoldRequestsTo(kBetPath);
    Platform::CancellationTokenSource cancel;
    auto bet = DemoPlay::BetAsync(Api(), "limbo", Net::JsonValue::Object(), cancel.Token());
    Frame();
    cancel.Cancel();
    const Net::ApiException error = FailureOf(bet);
    EXPECT_EQ(error.ErrorCode(), Net::ApiErrorCode::Cancelled);
    EXPECT_FALSE(DemoSignUpPrompt::IsOpen());
    EXPECT_EQ(Sent("POST", "/demo/session"), 1U) << "a cancellation is no expiry";
}

struct UnknownHandleRow
{
    const char* why;
    // True reads the bet's state, false sends an action.
    bool read;
    // The path the error reports. For a read it stops at /bets, since the handle gives no id to
    // append.
    std::string path;
};

class DemoUnknownHandle : public DemoRoutes, public ::testing::WithParamInterface<UnknownHandleRow>
{
};

TEST_P(DemoUnknownHandle, FailsBeforeAnyRequest)
{
    const UnknownHandleRow& row = GetParam();
    // A handle of the session before Drop: the new session's handle 1 is another bet.
    const int64_t old = DemoSession::HandleFor("demo_bet_1");
    // After the drop, demo_bet_9 takes the first handle of the new session. A lookup by position
    // alone would then find that bet for the old handle and act on the wrong one.
    DemoSession::Drop();
    (void)DemoSession::HandleFor("demo_bet_9");
    const std::size_t before = transport->Count();
    const Net::ApiException error =
        row.read ? FailureOf(DemoPlay::BetStateAsync(Api(), "limbo", old))
                 : FailureOf(DemoPlay::ActAsync(Api(), "limbo", old, Net::JsonValue::Object()));
    EXPECT_EQ(error.ErrorCode(), Net::ApiErrorCode::MalformedResponse);
    EXPECT_EQ(error.Path(), row.path);
    EXPECT_NE(std::string(error.what()).find("no demo bet for this handle"), std::string::npos);
    // Counts requests to all paths, so a session request would fail the test too.
    EXPECT_EQ(transport->Count(), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, DemoUnknownHandle,
                         ::testing::Values(UnknownHandleRow{"action", false, "/demo/games/limbo/action"},
                                           UnknownHandleRow{"bet read", true, "/demo/games/limbo/bets"}),
                         TestNames::From(&UnknownHandleRow::why));

TEST_F(DemoRoutes, ABetReadNeitherReopensNorRetries)
{
    const int64_t handle = DemoSession::HandleFor("demo_bet_3");
    On("GET", "/demo/games/limbo/bets/demo_bet_3", 410, ErrorAnswer("demo_session_expired"));
    const Net::ApiException error = FailureOf(DemoPlay::BetStateAsync(Api(), "limbo", handle));
    EXPECT_EQ(error.Code(), "demo_session_expired");
    EXPECT_EQ(Sent("POST", "/demo/session"), 1U);
    EXPECT_EQ(DemoSession::Id(), "ds_1");
}

TEST_F(DemoRoutes, AnAnswerWithoutTheMarkerFailsTheRoute)
{
    // The status is 200 and the id looks valid, but without the marker the answer is refused
    // before its id gets a handle. The error names /demo, not the bet's path.
    On("POST", kBetPath, 200, R"({"betId":"demo_bet_1","balance":"5"})");
    const Net::ApiException error = FailureOf(DemoPlay::BetAsync(Api(), "limbo", Net::JsonValue::Object()));
    EXPECT_EQ(error.ErrorCode(), Net::ApiErrorCode::MalformedResponse);
    EXPECT_EQ(error.Path(), "/demo");
    EXPECT_EQ(DemoSession::HandleCount(), 0U) << "nothing of the answer is adopted";
}

TEST_F(DemoRoutes, RunningOutOfCreditsShowsTheSheetAndStillFailsTheBet)
{
    // The sheet does not replace the error: a caller waiting on the bet must still see it fail.
    On("POST", kBetPath, 402, ErrorAnswer("demo_credits_exhausted"));
    const Net::ApiException error = FailureOf(DemoPlay::BetAsync(Api(), "limbo", Net::JsonValue::Object()));
    EXPECT_EQ(error.Code(), "demo_credits_exhausted");
    EXPECT_EQ(SheetTitle(), DemoSignUpPrompt::kOutTitle);
}

TEST_F(DemoRoutes, HistoryKeepsTheFirstBetsOfTheGameInTheServersOrder)
{
    std::string bets;
    // limbo stands at positions 1, 3, 4, 6 and 8. With a limit of 3 the page holds 1, 3 and 4. The
    // game has to be filtered before the limit is applied: cutting first would leave positions 0
    // to 2, with a single limbo bet among them.
    const char* slugs[] = {"mines", "limbo", "crash", "limbo", "limbo",
                           "mines", "limbo", "crash", "limbo", "mines"};
    for (int i = 0; i < 10; ++i) {
        if (i > 0) bets += ",";
        bets += R"({"betId":"demo_bet_)" + std::to_string(i) + R"(","gameSlug":")" + slugs[i] +
                R"(","stake":"1.0000","payout":"0.0000"})";
    }
    On("GET", "/demo/bets", 200, Marked(R"("bets":[)" + bets + "]"));
    const Models::GameHistoryPage page = Await(Api()->GetGameHistoryAsync("limbo", 3));
    EXPECT_EQ(page.GameSlug, "limbo");
    ASSERT_EQ(page.Bets.size(), 3U);
    EXPECT_EQ(DemoSession::BetIdFor(page.Bets[0].BetId), "demo_bet_1");
    EXPECT_EQ(DemoSession::BetIdFor(page.Bets[1].BetId), "demo_bet_3");
    EXPECT_EQ(DemoSession::BetIdFor(page.Bets[2].BetId), "demo_bet_4");
    // No cursor is given although positions 6 and 8 were left out, so demo history ends with this
    // page.
    EXPECT_FALSE(page.NextBefore.has_value());
}

// --- routes that cannot get a session

struct NoSessionRow
{
    const char* why;
    int64_t status;
    std::string body;
    // Whether a second bet at once asks the server again.
    bool asksAgain;
};

class DemoNoSession : public DemoWorld, public ::testing::WithParamInterface<NoSessionRow>
{
};

TEST_P(DemoNoSession, FailsTheBetWithNoDemoSession)
{
    const NoSessionRow& row = GetParam();
    Prime();
    On("POST", "/demo/session", row.status, row.body);
    OpenGame("limbo");
    // The layer counts as demo even though its session was refused, so the bets below still take
    // the demo route and fail there.
    ASSERT_TRUE(DemoPlay::IsActive());
    const Net::ApiException error = FailureOf(DemoPlay::BetAsync(Api(), "limbo", Net::JsonValue::Object()));
    EXPECT_EQ(error.Path(), "/demo/session");
    EXPECT_NE(std::string(error.what()).find("no demo session"), std::string::npos);
    (void)FailureOf(DemoPlay::BetAsync(Api(), "limbo", Net::JsonValue::Object()));
    // The 3 are the request made on opening the game and one for each of the two bets. The 1 is
    // the opening request alone: after a 403, or a 429 with its wait of 60000 ms, the bets fail
    // without asking again.
    EXPECT_EQ(Sent("POST", "/demo/session"), row.asksAgain ? 3U : 1U);
    EXPECT_EQ(Sent("POST", kBetPath), 0U);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DemoNoSession,
    ::testing::Values(NoSessionRow{"forbidden", 403, ErrorAnswer("forbidden"), false},
                      NoSessionRow{"rate limited", 429,
                                   ErrorAnswer("demo_rate_limited", R"({"retryAfterMs":60000})"), false},
                      NoSessionRow{"server error", 500, ErrorAnswer("internal_error"), true}),
    TestNames::From(&NoSessionRow::why));

TEST_F(DemoWorld, ARouteWithoutAClientFailsWithNoApiClient)
{
    // Neither a catalogue nor a layer is set up, so the missing client alone must cause the
    // failure. ADD_FAILURE is needed because a bet that did not throw would otherwise pass
    // unnoticed.
    try {
        (void)Await(DemoPlay::BetAsync(nullptr, "limbo", Net::JsonValue::Object()));
        ADD_FAILURE() << "a bet without a client went through";
    } catch (const Net::ApiException& error) {
        EXPECT_EQ(error.Path(), "/demo");
        EXPECT_NE(std::string(error.what()).find("no api client"), std::string::npos);
    }
}

} // namespace
} // namespace Casino::Demo
