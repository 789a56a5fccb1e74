#include "GameKit/Live/LiveGameClient.h"

#include "GameKit/Live/LiveTestSupport.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Casino::Games::Live {
namespace {

using Net::ApiErrorCode;
using Net::ApiException;

// A game client whose operation hands its body's request token out and reports through Report.
class ProbeClient final : public LiveGameClient
{
public:
    explicit ProbeClient(std::shared_ptr<Net::ApiClient> api) : LiveGameClient("probe", std::move(api)) {}
    using LiveGameClient::CatalogueStakeBounds;
    using LiveGameClient::OwnHistory;
    using LiveGameClient::OwnWins;
    using LiveGameClient::Report;
};

struct Outcome
{
    std::vector<std::string> Results;
    std::vector<std::pair<std::string, std::optional<std::string>>> Failures;

    LiveGameClient::FailureHandler Handler()
    {
        return [this](const std::string& code, const std::optional<std::string>& message) {
            Failures.emplace_back(code, message);
        };
    }
};

struct RunRow
{
    const char* Why;
    std::function<std::exception_ptr()> Failure;
    bool DisposeFirst;
    // None: nothing reaches the screen.
    std::optional<std::string> Code;
    std::optional<std::string> Message;
    bool Logged;
};

class RunFailure : public ::testing::TestWithParam<RunRow>
{
};

template <typename E> std::function<std::exception_ptr()> Throwing(E error)
{
    return [error] { return std::make_exception_ptr(error); };
}

TEST_P(RunFailure, ReachesTheScreenAsItsWireCodeOrNotAtAll)
{
    const RunRow& row = GetParam();
    Testing::KitWorld world;
    auto client = std::make_shared<ProbeClient>(world.Api);
    Outcome outcome;
    Platform::TaskCompletionSource<> answer;
    client->Run([answer](Platform::CancellationToken) { return answer.Task(); }, outcome.Handler());
    if (row.DisposeFirst) client->Dispose();
    answer.SetException(row.Failure());
    world.Loop.RunUntilIdle();

    if (row.Code) {
        ASSERT_EQ(outcome.Failures.size(), 1U);
        EXPECT_EQ(outcome.Failures[0].first, *row.Code);
        EXPECT_EQ(outcome.Failures[0].second, row.Message);
    } else {
        EXPECT_TRUE(outcome.Failures.empty());
    }
    EXPECT_EQ(world.Log.Contains("probe: request failed"), row.Logged);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RunFailure,
    ::testing::Values(
        RunRow{"an API kind without a wire code reads by its name",
               Throwing(ApiException(ApiErrorCode::InsufficientFunds, std::string(), "Not enough")), false,
               "insufficient_funds", "Not enough", false},
        RunRow{"a kind screens do not tell apart reads internal_error",
               Throwing(ApiException(ApiErrorCode::NoMethod, std::string(), "No method")), false,
               "internal_error", "No method", false},
        RunRow{
            "the server's own wire code passes unchanged",
            Throwing(ApiException(ApiErrorCode::ValidationError, std::string("stake_too_high"), "Too high")),
            false, "stake_too_high", "Too high", false},
        RunRow{"an API cancellation ends the busy state without text",
               Throwing(ApiException::Cancelled("/games/probe/bet")), false, "cancelled", std::nullopt,
               false},
        RunRow{"a platform cancellation ends the busy state without text",
               Throwing(Platform::OperationCanceledException()), false, "cancelled", std::nullopt, false},
        RunRow{"an unexpected failure is logged and reads internal_error",
               Throwing(std::runtime_error("parser broke")), false, "internal_error", std::nullopt, true},
        RunRow{"after Dispose an API failure reports nothing",
               Throwing(ApiException(ApiErrorCode::InsufficientFunds, std::string(), "Not enough")), true,
               std::nullopt, std::nullopt, false},
        RunRow{"after Dispose a cancellation reports nothing",
               Throwing(ApiException::Cancelled("/games/probe/bet")), true, std::nullopt, std::nullopt,
               false},
        RunRow{"after Dispose an unexpected failure is still logged",
               Throwing(std::runtime_error("parser broke")), true, std::nullopt, std::nullopt, true}),
    TestNames::From(&RunRow::Why));

TEST(LiveGameClientRun, ABodyWithoutATaskFailsAsInternalError)
{
    Testing::KitWorld world;
    auto client = std::make_shared<ProbeClient>(world.Api);
    Outcome outcome;
    client->Run([](Platform::CancellationToken) { return Platform::Task<>(); }, outcome.Handler());
    client->Run(nullptr, outcome.Handler());
    world.Loop.RunUntilIdle();
    ASSERT_EQ(outcome.Failures.size(), 2U);
    EXPECT_EQ(outcome.Failures[0].first, "internal_error");
    EXPECT_EQ(outcome.Failures[1].first, "internal_error");
    EXPECT_EQ(world.Log.Count("probe: request failed"), 2U);
}

TEST(LiveGameClientRun, AThrowingResultHandlerIsLoggedAndNotReportedAsAFailure)
{
    Testing::KitWorld world;
    auto client = std::make_shared<ProbeClient>(world.Api);
    Outcome outcome;
    ProbeClient* probe = client.get();
    client->Run(
        [probe](Platform::CancellationToken token) -> Platform::Task<> {
            probe->Report(token, [] { throw std::runtime_error("screen bug"); });
            co_return;
        },
        outcome.Handler());
    world.Loop.RunUntilIdle();
    EXPECT_TRUE(outcome.Failures.empty());
    EXPECT_TRUE(world.Log.Contains("the result handler threw: screen bug"));
}

TEST(LiveGameClientRun, AThrowingFailureHandlerIsLogged)
{
    Testing::KitWorld world;
    auto client = std::make_shared<ProbeClient>(world.Api);
    client->Run(
        [](Platform::CancellationToken) {
            return Platform::Task<>::FromException(
                std::make_exception_ptr(ApiException(ApiErrorCode::NotFound, std::string(), "gone")));
        },
        [](const std::string&, const std::optional<std::string>&) {
            throw std::runtime_error("handler bug");
        });
    world.Loop.RunUntilIdle();
    EXPECT_TRUE(world.Log.Contains("the failure handler threw: handler bug"));
}

// A request in flight while the session changes: the answer, whenever it lands, is dropped and
// the screen hears "cancelled" so it can leave its busy state; a token refresh changes nothing.
struct SessionRow
{
    const char* Why;
    std::function<void(Testing::KitWorld&)> Change;
    bool Delivered;
};

class SessionChange : public ::testing::TestWithParam<SessionRow>
{
};

TEST_P(SessionChange, DropsAnAnswerMeantForTheSessionBefore)
{
    const SessionRow& row = GetParam();
    Testing::KitWorld world;
    world.SignIn(7);
    auto client = std::make_shared<ProbeClient>(world.Api);
    ProbeClient* probe = client.get();
    Outcome outcome;
    Platform::TaskCompletionSource<std::string> answer;
    client->Run(
        [probe, answer, &outcome](Platform::CancellationToken token) -> Platform::Task<> {
            const std::string value = co_await answer.Task();
            probe->Report(token, [&] { outcome.Results.push_back(value); });
        },
        outcome.Handler());
    row.Change(world);
    answer.SetResult("12.0000");
    world.Loop.RunUntilIdle();

    if (row.Delivered) {
        EXPECT_EQ(outcome.Results, std::vector<std::string>{"12.0000"});
        EXPECT_TRUE(outcome.Failures.empty());
    } else {
        EXPECT_TRUE(outcome.Results.empty());
        ASSERT_EQ(outcome.Failures.size(), 1U);
        EXPECT_EQ(outcome.Failures[0].first, "cancelled");
        EXPECT_EQ(outcome.Failures[0].second, std::nullopt);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, SessionChange,
    ::testing::Values(SessionRow{"signed out", [](Testing::KitWorld& w) { w.Api->Tokens()->Clear(); }, false},
                      SessionRow{"another player signed in",
                                 [](Testing::KitWorld& w) { w.SignIn(8, "refresh-8"); }, false},
                      SessionRow{"a token refresh keeps the request",
                                 [](Testing::KitWorld& w) {
                                     w.Api->Tokens()->Adopt(
                                         Net::Testing::MakeSession("access-7b", "refresh-7b", 7,
                                                                   w.Loop.Clock().UtcNow() +
                                                                       Platform::TimeSpan::FromMinutes(60)),
                                         Net::SessionChange::Refreshed);
                                 },
                                 true},
                      SessionRow{"nothing changed", [](Testing::KitWorld&) {}, true}),
    TestNames::From(&SessionRow::Why));

TEST(LiveGameClientRun, ASignOutAbortsTheRequestOnTheWire)
{
    Testing::KitWorld world;
    world.SignIn(7);
    auto client = std::make_shared<ProbeClient>(world.Api);
    Outcome outcome;
    world.Transport->Hold();
    client->Run(
        [&world](Platform::CancellationToken token) -> Platform::Task<> {
            (void)co_await world.Api->GetBalanceAsync(token);
        },
        outcome.Handler());
    world.Loop.RunUntilIdle();
    ASSERT_EQ(world.Transport->HeldCount(), 1U);
    world.Api->Tokens()->Clear();
    world.Loop.RunUntilIdle();
    EXPECT_TRUE(world.Transport->HeldAborted(0));
    ASSERT_EQ(outcome.Failures.size(), 1U);
    EXPECT_EQ(outcome.Failures[0].first, "cancelled");
}

TEST(LiveGameClientLifetime, DisposeAbortsTheRequestAndSilencesIt)
{
    Testing::KitWorld world;
    world.SignIn(7);
    auto client = std::make_shared<ProbeClient>(world.Api);
    Outcome outcome;
    world.Transport->Hold();
    client->Balance([&](const std::string& balance) { outcome.Results.push_back(balance); });
    world.Loop.RunUntilIdle();
    ASSERT_EQ(world.Transport->HeldCount(), 1U);
    EXPECT_TRUE(client->Alive());
    client->Dispose();
    client->Dispose();
    EXPECT_FALSE(client->Alive());
    EXPECT_TRUE(client->Token().IsCancellationRequested());
    client.reset();
    world.Loop.RunUntilIdle();
    EXPECT_TRUE(world.Transport->HeldAborted(0));
    EXPECT_TRUE(outcome.Results.empty());
    EXPECT_FALSE(world.Log.Contains("request failed"));
}

TEST(LiveGameClientBalance, HandsOverTheWireTextAndDropsFailures)
{
    Testing::KitWorld world;
    world.SignIn(7);
    auto client = std::make_shared<ProbeClient>(world.Api);
    std::vector<std::string> balances;
    client->Balance(nullptr);
    EXPECT_EQ(world.Transport->Count(), 0U) << "a null callback sends nothing";

    world.Transport->ReplyJson(200, R"({"balance":"12.5","currency":"INR"})");
    client->Balance([&](const std::string& balance) { balances.push_back(balance); });
    world.Loop.RunUntilIdle();
    EXPECT_EQ(balances, std::vector<std::string>{"12.5000"});
    EXPECT_TRUE(world.Transport->Requests().back().Url.ends_with("/wallet/balance"));

    world.Transport->ReplyJson(500, R"({"error":"internal_error","message":"down"})");
    client->Balance([&](const std::string& balance) { balances.push_back(balance); });
    world.Loop.RunUntilIdle();
    EXPECT_EQ(balances.size(), 1U);
    EXPECT_FALSE(world.Log.Contains("request failed"));
}

TEST(LiveGameClientOwnWins, KeepsThisSlugExactlyInFeedOrderAndPassesFailuresOn)
{
    Testing::KitWorld world;
    world.SignIn(7);
    auto client = std::make_shared<ProbeClient>(world.Api);
    std::vector<std::vector<std::string>> lists;
    Outcome outcome;
    auto collect = [&](std::vector<Models::FeedWinEvent> wins) {
        std::vector<std::string> names;
        for (const Models::FeedWinEvent& win : wins)
            names.push_back(win.DisplayName);
        lists.push_back(std::move(names));
    };
    client->OwnWins(nullptr);
    EXPECT_EQ(world.Transport->Count(), 0U) << "a null callback sends nothing";

    world.Transport->ReplyJson(200, R"({"wins":[
      {"displayName":"Ravi","gameSlug":"crash","payout":"50.0000","currency":"INR"},
      {"displayName":"Asha","gameSlug":"probe","payout":"400.0000","currency":"INR"},
      {"displayName":"Dev","gameSlug":"Probe","payout":"10.0000","currency":"INR"},
      {"displayName":"Kiran","gameSlug":"probe2","payout":"10.0000","currency":"INR"},
      {"displayName":"Meera","gameSlug":"probe","payout":"900.0000","currency":"INR"}]})");
    client->OwnWins(collect, outcome.Handler());
    world.Loop.RunUntilIdle();
    EXPECT_EQ(lists, (std::vector<std::vector<std::string>>{{"Asha", "Meera"}}));

    world.Transport->ReplyJson(
        200, R"({"wins":[{"displayName":"Ravi","gameSlug":"crash","payout":"5","currency":"INR"}]})");
    client->OwnWins(collect);
    world.Loop.RunUntilIdle();
    ASSERT_EQ(lists.size(), 2U) << "no win of this game is an empty list, still answered";
    EXPECT_TRUE(lists[1].empty());

    world.Transport->ReplyJson(503, R"({"error":"game_unavailable","message":"down"})");
    client->OwnWins(collect, outcome.Handler());
    world.Loop.RunUntilIdle();
    EXPECT_EQ(lists.size(), 2U);
    ASSERT_EQ(outcome.Failures.size(), 1U);
    EXPECT_EQ(outcome.Failures[0].first, "game_unavailable");

    world.Transport->Hold();
    client->OwnWins(collect, outcome.Handler());
    client->Dispose();
    world.Transport->Release(0, Platform::Net::HttpResult::Answered(200, R"({"wins":[]})"));
    world.Loop.RunUntilIdle();
    EXPECT_EQ(lists.size(), 2U) << "nothing answers after Dispose";
    EXPECT_EQ(outcome.Failures.size(), 1U);
}

TEST(LiveGameClientOwnHistory, AsksThisGamesNewestBetsAndKeepsTheRowsTheGameReadsInPageOrder)
{
    Testing::KitWorld world;
    world.SignIn(7);
    auto client = std::make_shared<ProbeClient>(world.Api);
    // A game's reader: settled bets only, read as their bet ids.
    const std::function<std::optional<int64_t>(const Models::BetHistoryEntry&)> settledIds =
        [](const Models::BetHistoryEntry& bet) -> std::optional<int64_t> {
        if (bet.Status == Models::InstantStatus::Open) return std::nullopt;
        return bet.BetId;
    };
    std::vector<std::vector<int64_t>> lists;
    auto collect = [&](std::vector<int64_t> ids) { lists.push_back(std::move(ids)); };
    Outcome outcome;

    client->OwnHistory<int64_t>(5, settledIds, nullptr);
    client->OwnHistory<int64_t>(5, nullptr, collect);
    EXPECT_EQ(world.Transport->Count(), 0U) << "no reader or no callback sends nothing";

    world.Transport->ReplyJson(200, R"({"gameSlug":"probe","bets":[
      {"betId":9,"gameSlug":"probe","stake":"10.0000","status":"won"},
      {"betId":8,"gameSlug":"probe","stake":"10.0000","status":"open"},
      {"betId":7,"gameSlug":"probe","stake":"10.0000","status":"lost"}]})");
    client->OwnHistory<int64_t>(3, settledIds, collect, outcome.Handler());
    world.Loop.RunUntilIdle();
    ASSERT_EQ(world.Transport->Requests().size(), 1U);
    EXPECT_NE(world.Transport->Requests()[0].Url.find("probe"), std::string::npos);
    EXPECT_NE(world.Transport->Requests()[0].Url.find("limit=3"), std::string::npos);
    EXPECT_EQ(lists, (std::vector<std::vector<int64_t>>{{9, 7}})) << "the open bet is the game's to skip";

    world.Transport->ReplyJson(503, R"({"error":"game_unavailable","message":"down"})");
    client->OwnHistory<int64_t>(3, settledIds, collect, outcome.Handler());
    world.Loop.RunUntilIdle();
    EXPECT_EQ(lists.size(), 1U);
    ASSERT_EQ(outcome.Failures.size(), 1U);
    EXPECT_EQ(outcome.Failures[0].first, "game_unavailable");

    world.Transport->Hold();
    client->OwnHistory<int64_t>(3, settledIds, collect, outcome.Handler());
    client->Dispose();
    world.Transport->Release(0,
                             Platform::Net::HttpResult::Answered(200, R"({"gameSlug":"probe","bets":[]})"));
    world.Loop.RunUntilIdle();
    EXPECT_EQ(lists.size(), 1U) << "nothing answers after Dispose";
    EXPECT_EQ(outcome.Failures.size(), 1U);
}

TEST(LiveGameClientStakeBounds, ComeFromThisGamesCatalogueRowAndNothingElseAnswers)
{
    Testing::KitWorld world;
    world.SignIn(7);
    auto client = std::make_shared<ProbeClient>(world.Api);
    std::vector<std::pair<std::string, std::string>> bounds;
    auto collect = [&](const std::string& min, const std::string& max) { bounds.emplace_back(min, max); };
    client->CatalogueStakeBounds(nullptr);
    EXPECT_EQ(world.Transport->Count(), 0U) << "a null callback sends nothing";

    world.Transport->ReplyJson(200, R"({"games":[
      {"slug":"crash","kind":"round","displayName":"Crash","enabled":true,"minStake":"1.0000","maxStake":"5.0000"},
      {"slug":"probe","kind":"instant","displayName":"Probe","enabled":true,"minStake":"10","maxStake":"2500.5"}]})");
    client->CatalogueStakeBounds(collect);
    world.Loop.RunUntilIdle();
    EXPECT_EQ(bounds, (std::vector<std::pair<std::string, std::string>>{{"10.0000", "2500.5000"}}));

    Testing::KitWorld other;
    other.SignIn(8);
    auto unlisted = std::make_shared<ProbeClient>(other.Api);
    other.Transport->ReplyJson(200, R"({"games":[]})");
    unlisted->CatalogueStakeBounds(collect);
    other.Loop.RunUntilIdle();
    EXPECT_EQ(bounds.size(), 1U) << "an unlisted game answers nothing";

    Testing::KitWorld down;
    down.SignIn(9);
    auto failing = std::make_shared<ProbeClient>(down.Api);
    down.Transport->ReplyJson(503, R"({"error":"game_unavailable"})");
    failing->CatalogueStakeBounds(collect);
    down.Loop.RunUntilIdle();
    EXPECT_EQ(bounds.size(), 1U) << "a failed read answers nothing";
}

// A screen hands its context's REST client to the client it builds: requests go there and
// nowhere else; a client built without one fails every request without running its body.
TEST(LiveGameClientApi, RequestsGoThroughTheGivenClientAndNowhereWithoutOne)
{
    Testing::KitWorld world;
    auto ownTransport = std::make_shared<Net::Testing::FakeTransport>();
    auto own = std::make_shared<Net::ApiClient>(Net::Testing::TestConfig(), world.Storage, ownTransport);
    own->Tokens()->Adopt(Net::Testing::MakeSession(
        "access-8", "refresh-token-8", 8, world.Loop.Clock().UtcNow() + Platform::TimeSpan::FromMinutes(60)));
    auto given = std::make_shared<ProbeClient>(own);
    auto none = std::make_shared<ProbeClient>(nullptr);
    EXPECT_EQ(given->Api(), own);
    EXPECT_EQ(none->Api(), nullptr);

    ownTransport->ReplyJson(200, R"({"balance":"3","currency":"INR"})");
    std::vector<std::string> balances;
    given->Balance([&](const std::string& balance) { balances.push_back(balance); });
    none->Balance([&](const std::string& balance) { balances.push_back(balance); });
    bool bodyRan = false;
    Outcome outcome;
    none->Run(
        [&bodyRan](Platform::CancellationToken) {
            bodyRan = true;
            return Platform::Task<>();
        },
        outcome.Handler());
    world.Loop.RunUntilIdle();
    EXPECT_EQ(balances, std::vector<std::string>{"3.0000"});
    EXPECT_EQ(ownTransport->Count(), 1U);
    EXPECT_EQ(world.Transport->Count(), 0U);
    EXPECT_FALSE(bodyRan);
    ASSERT_EQ(outcome.Failures.size(), 1U);
    EXPECT_EQ(outcome.Failures[0].first, "internal_error");
    EXPECT_EQ(world.Log.Count("without a REST client"), 2U) << "the run and the balance read";
}

TEST(LiveGameClientLog, AFailureIsLoggedWithoutCredentials)
{
    Testing::KitWorld world;
    world.SignIn(7, "refresh-secret-77");
    auto client = std::make_shared<ProbeClient>(world.Api);
    client->Run(
        [](Platform::CancellationToken) {
            return Platform::Task<>::FromException(std::make_exception_ptr(std::runtime_error(
                "GET /wallet failed; Authorization: Bearer eyJhbGciOi.eyJzdWIiOjd9.c2lnbmF0dXJl; "
                "body {\"refreshToken\":\"refresh-secret-77\"} again refresh-secret-77")));
        },
        nullptr);
    world.Loop.RunUntilIdle();
    ASSERT_EQ(world.Log.Count("probe: request failed"), 1U);
    const std::string line = world.Log.Lines().back().Text;
    EXPECT_EQ(line.find("eyJ"), std::string::npos) << line;
    EXPECT_EQ(line.find("refresh-secret-77"), std::string::npos) << line;
    EXPECT_EQ(line.find("Bearer"), std::string::npos) << line;
    EXPECT_NE(line.find("GET /wallet failed"), std::string::npos) << line;
}

} // namespace
} // namespace Casino::Games::Live
