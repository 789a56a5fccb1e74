/*
 * Lists the games, places bets, plays their further steps and reads bets and history. Four of the
 * operations first ask RoutesToDemo about the slug: if it says yes, DemoRouting answers and the
 * function returns without touching the real endpoints. Otherwise the request goes through
 * SendAsync, and the calls that place or act on a bet first demand a session. Both routes parse
 * into the same model types, so callers need not know which one was taken.
 */
#include "Net/Rest/ApiClient.h"

#include "Net/Session/TokenStore.h"

#include "Models/BetHistory.h"
#include "Models/BetRequests.h"
#include "Models/BetResponse.h"
#include "Models/Currencies.h"
#include "Models/GameSummary.h"
#include "Models/Money.h"
#include "Models/RoundActionResult.h"
#include "Net/ApiException.h"
#include "Net/Rest/DemoRouting.h"
#include "Net/Rest/QueryString.h"
#include "Platform/Core/ArgumentException.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Casino::Net {

namespace {

constexpr std::string_view kGamesPath = "/games";
constexpr std::string_view kGamesPrefix = "/games/";
constexpr std::string_view kBetTail = "/bet";
constexpr std::string_view kActionTail = "/action";
constexpr std::string_view kBetsPiece = "/bets/";
constexpr std::string_view kHistoryTail = "/history";
constexpr std::string_view kSlugRequiredMessage = "A game slug is required.";

// Requested limits are clamped into this range, not rejected.
constexpr int32_t kMinHistoryLimit = 1;
constexpr int32_t kMaxHistoryLimit = 100;
// The demo session keeps fewer bets than the server's history.
constexpr int32_t kMaxDemoHistoryLimit = 25;

constexpr bool kBearer = true;
constexpr bool kRefreshRetry = true;

// Guards the path building: an empty slug would turn "/games/dice/bet" into "/games//bet".
void RequireSlug(const std::string& gameSlug)
{
    if (gameSlug.empty()) throw Platform::ArgumentException(kSlugRequiredMessage, "gameSlug");
}

// "/games/" + slug + tail, the slug as given: the path a sign-in failure names.
std::string GameLabel(std::string_view gameSlug, std::string_view tail)
{
    std::string label(kGamesPrefix);
    label += gameSlug;
    label += tail;
    return label;
}

// "/games/" + escaped slug + tail: the path a request goes to.
std::string GamePath(std::string_view gameSlug, std::string_view tail)
{
    return GameLabel(ApiClient::Escape(gameSlug), tail);
}

// The slug is escaped by GamePath and the id is a number that needs no escaping: "dice" and 42
// give "/games/dice/bets/42".
std::string BetPath(std::string_view gameSlug, int64_t betId)
{
    return GamePath(gameSlug, kBetsPiece) + std::to_string(betId);
}

// Called only after a real bet has been answered, so demo answers do not change the adopted
// currency.
void AdoptCurrency(const JsonValue& answer)
{
    Models::Currencies::Adopt(answer["currency"].AsString());
}

} // namespace

// Sent with the bearer flag but without a session check, so a signed-out caller can still ask for
// the list.
Platform::Task<std::vector<Models::GameSummary>> ApiClient::GetGamesAsync(Platform::CancellationToken token)
{
    const JsonValue answer = co_await SendAsync(HttpVerb::Get, std::string(kGamesPath), std::nullopt, kBearer,
                                                kRefreshRetry, std::nullopt, token);
    co_return Models::GameSummary::ListFromJson(answer);
}

// The order of checks matters: arguments first, then demo routing, then the session. The argument
// checks therefore hold for demo and real bets alike.
Platform::Task<Models::BetResponse> ApiClient::PlaceBetAsync(std::string gameSlug,
                                                             std::optional<Models::PlaceBetRequest> request,
                                                             Platform::CancellationToken token)
{
    RequireSlug(gameSlug);
    if (!request) throw Platform::ArgumentNullException("request");
    if (RoutesToDemo(gameSlug)) {
        // Demo credits: no session needed and no currency adopted.
        const JsonValue demoAnswer =
            co_await Net::DemoRouting::BetAsync(_demoRouter, this, gameSlug, request->ToJson(), token);
        co_return Models::BetResponse::FromJson(demoAnswer);
    }
    // Placed after the demo branch, since a guest's demo bet would be refused if it came earlier.
    // When it fails, nothing is sent.
    if (!DemandSessionForPlay()) throw ApiException::SignInRequired(GameLabel(gameSlug, kBetTail));
    const JsonValue answer =
        co_await SendAsync(HttpVerb::Post, GamePath(gameSlug, kBetTail), request->ToJson(), kBearer,
                           kRefreshRetry, std::nullopt, token);
    // Done before the answer is parsed into a response, so the currency is taken over even if that
    // parsing throws.
    AdoptCurrency(answer);
    co_return Models::BetResponse::FromJson(answer);
}

// A plain function, not a coroutine: it packs the loose arguments into a request and hands back
// the task of the overload above, where the slug, routing and session checks are made.
Platform::Task<Models::BetResponse> ApiClient::PlaceBetAsync(std::string gameSlug, Models::Money stake,
                                                             JsonValue selection,
                                                             std::optional<int64_t> roundId,
                                                             Platform::CancellationToken token)
{
    return PlaceBetAsync(std::move(gameSlug), Models::PlaceBetRequest{stake, std::move(selection), roundId},
                         token);
}

// Plays one step of an open bet. Demo and real calls share the signature, but the id must come
// from the matching side, as a demo handle means nothing to the real endpoint.
Platform::Task<Models::InstantBetState> ApiClient::ActAsync(std::string gameSlug, int64_t betId,
                                                            std::optional<Models::StepAction> action,
                                                            Platform::CancellationToken token)
{
    RequireSlug(gameSlug);
    if (!action) throw Platform::ArgumentNullException("action");
    if (RoutesToDemo(gameSlug)) {
        // betId is the local handle the demo layer gave the bet.
        const JsonValue demoAnswer =
            co_await Net::DemoRouting::ActAsync(_demoRouter, this, gameSlug, betId, action->ToJson(), token);
        co_return Models::InstantBetState::FromJson(demoAnswer);
    }
    // The exception carries the slug unescaped, while the request below uses the escaped path.
    if (!DemandSessionForPlay()) throw ApiException::SignInRequired(GameLabel(gameSlug, kActionTail));
    // The action is moved into the step here, so it must not be read afterwards.
    const Models::GameActionRequest step{betId, std::move(action)};
    const JsonValue answer = co_await SendAsync(HttpVerb::Post, GamePath(gameSlug, kActionTail),
                                                step.ToJson(), kBearer, kRefreshRetry, std::nullopt, token);
    co_return Models::InstantBetState::FromJson(answer);
}

// Reads without demanding a session; the real request is made even when signed out, and the server
// decides.
Platform::Task<Models::InstantBetState> ApiClient::GetBetAsync(std::string gameSlug, int64_t betId,
                                                               Platform::CancellationToken token)
{
    if (RoutesToDemo(gameSlug)) {
        const JsonValue demoAnswer =
            co_await Net::DemoRouting::BetStateAsync(_demoRouter, this, gameSlug, betId, token);
        co_return Models::InstantBetState::FromJson(demoAnswer);
    }
    const JsonValue answer = co_await SendAsync(HttpVerb::Get, BetPath(gameSlug, betId), std::nullopt,
                                                kBearer, kRefreshRetry, std::nullopt, token);
    co_return Models::InstantBetState::FromJson(answer);
}

// Uses the same path as GetBetAsync but differs in two ways: it never routes to the demo, and it
// returns the JSON unparsed.
Platform::Task<JsonValue> ApiClient::GetRoundBetAsync(std::string gameSlug, int64_t betId,
                                                      Platform::CancellationToken token)
{
    RequireSlug(gameSlug);
    co_return co_await SendAsync(HttpVerb::Get, BetPath(gameSlug, betId), std::nullopt, kBearer,
                                 kRefreshRetry, std::nullopt, token);
}

// The limit is clamped differently on each route, so the same argument may return fewer bets in
// demo play. The "before" value is used only on the real route.
Platform::Task<Models::GameHistoryPage> ApiClient::GetGameHistoryAsync(std::string gameSlug, int32_t limit,
                                                                       std::optional<int64_t> before,
                                                                       Platform::CancellationToken token)
{
    if (RoutesToDemo(gameSlug)) {
        // A limit of 500 becomes 25 and a limit of 0 becomes 1.
        const int32_t demoLimit = std::clamp(limit, kMinHistoryLimit, kMaxDemoHistoryLimit);
        const JsonValue demoAnswer =
            co_await Net::DemoRouting::HistoryAsync(_demoRouter, this, gameSlug, demoLimit, token);
        co_return Models::GameHistoryPage::FromJson(demoAnswer);
    }
    QueryString query;
    // Here 500 becomes 100, and 0 again becomes 1.
    query.Add("limit", std::clamp(limit, kMinHistoryLimit, kMaxHistoryLimit));
    query.AddIfPresent("before", before);
    const JsonValue answer =
        co_await SendAsync(HttpVerb::Get, GamePath(gameSlug, kHistoryTail) + query.ToString(), std::nullopt,
                           kBearer, kRefreshRetry, std::nullopt, token);
    co_return Models::GameHistoryPage::FromJson(answer);
}

// Posts to the same action path as ActAsync, but takes free-form JSON, has no demo route and
// parses the answer as a round result.
Platform::Task<Models::RoundActionResult> ApiClient::CashOutAsync(std::string gameSlug, int64_t betId,
                                                                  JsonValue action,
                                                                  Platform::CancellationToken token)
{
    if (!DemandSessionForPlay()) throw ApiException::SignInRequired(GameLabel(gameSlug, kActionTail));
    JsonValue body = JsonValue::Object();
    body.Set("betId", betId);
    // A null action is left out altogether: bet 42 without one sends just the betId field with 42.
    if (!action.IsNull()) body.Set("action", action);
    const JsonValue answer = co_await SendAsync(HttpVerb::Post, GamePath(gameSlug, kActionTail),
                                                std::move(body), kBearer, kRefreshRetry, std::nullopt, token);
    co_return Models::RoundActionResult::FromJson(answer);
}

} // namespace Casino::Net
