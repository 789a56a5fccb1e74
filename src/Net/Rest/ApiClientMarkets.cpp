/*
 * Covers the fantasy contests and the prediction markets, handing the server's JSON back unparsed.
 * Fixtures, contest metadata and the market list are anonymous reads, while the player's entries
 * and the leaderboards sit behind a session guard. Entering a contest and placing an order share
 * one pattern: build the path, demand a session, post, then adopt the currency named in the
 * answer.
 */
#include "Net/Rest/ApiClient.h"

#include "Net/Session/TokenStore.h"

#include "Models/Currencies.h"
#include "Models/Money.h"
#include "Net/ApiException.h"
#include "Net/Rest/QueryString.h"

#include <algorithm>
#include <utility>

namespace Casino::Net {

namespace {

constexpr std::string_view kFixturesPath = "/fantasy/fixtures";
constexpr std::string_view kContestsPrefix = "/fantasy/contests/";
constexpr std::string_view kEntriesPath = "/fantasy/entries";
// The guard is given this route with its placeholder, so a refusal names no particular contest.
constexpr std::string_view kLeaderboardLabel = "/fantasy/contests/:id/leaderboard";
constexpr std::string_view kMarketsPath = "/markets";

constexpr int32_t kMinMarketsLimit = 1;
constexpr int32_t kMaxMarketsLimit = 200;

constexpr bool kBearer = true;
// The public reads never carry a token, even when signed in.
constexpr bool kAnonymous = false;
constexpr bool kRefreshRetry = true;

// The tail brings its own slash: contest 7 with "/entries" gives "/fantasy/contests/7/entries".
std::string ContestPath(int64_t contestId, std::string_view tail)
{
    return std::string(kContestsPrefix) + std::to_string(contestId) + std::string(tail);
}

// Market 12 gives "/markets/12", which also serves as the stem of the orders path.
std::string MarketPath(int64_t marketId)
{
    return std::string(kMarketsPath) + "/" + std::to_string(marketId);
}

} // namespace

Platform::Task<JsonValue> ApiClient::GetFantasyMetaAsync(Platform::CancellationToken token)
{
    co_return co_await SendAsync(HttpVerb::Get, "/fantasy/meta", std::nullopt, kAnonymous, kRefreshRetry,
                                 std::nullopt, token);
}

Platform::Task<JsonValue> ApiClient::GetFantasyFixturesAsync(Platform::CancellationToken token)
{
    co_return co_await SendAsync(HttpVerb::Get, std::string(kFixturesPath), std::nullopt, kAnonymous,
                                 kRefreshRetry, std::nullopt, token);
}

Platform::Task<JsonValue> ApiClient::GetFantasyFixtureAsync(int64_t fixtureId,
                                                            Platform::CancellationToken token)
{
    // The id is a number, so it joins the path without escaping.
    co_return co_await SendAsync(HttpVerb::Get, std::string(kFixturesPath) + "/" + std::to_string(fixtureId),
                                 std::nullopt, kAnonymous, kRefreshRetry, std::nullopt, token);
}

Platform::Task<JsonValue> ApiClient::EnterFantasyContestAsync(int64_t contestId,
                                                              std::vector<std::optional<std::string>> picks,
                                                              std::optional<std::string> captain,
                                                              Platform::CancellationToken token)
{
    // Built once and used for both the refusal and the request, so the exception names the actual
    // contest here.
    const std::string path = ContestPath(contestId, "/entries");
    if (!DemandSessionForPlay()) throw ApiException::SignInRequired(path);
    // A missing pick becomes an empty text and is not skipped, which keeps the later picks in
    // their positions: "a", none, "b" is sent as "a", "", "b".
    JsonValue pickList = JsonValue::Array();
    for (const auto& pick : picks)
        pickList.Add(JsonValue::Str(pick.value_or("")));
    JsonValue body = JsonValue::Object();
    body.Set("picks", pickList);
    // The captain field is present even when none was chosen; it is then empty.
    body.Set("captain", captain.value_or(""));
    const JsonValue answer = co_await SendAsync(HttpVerb::Post, path, std::move(body), kBearer, kRefreshRetry,
                                                std::nullopt, token);
    // Reached only when the entry was accepted without an exception, so a failed entry leaves the
    // currency alone.
    Models::Currencies::Adopt(answer["currency"].AsString());
    co_return answer;
}

Platform::Task<JsonValue> ApiClient::GetFantasyEntriesAsync(Platform::CancellationToken token)
{
    // The guard runs before the request; the bearer flag alone does not demand a session.
    RequireSession(kEntriesPath);
    co_return co_await SendAsync(HttpVerb::Get, std::string(kEntriesPath), std::nullopt, kBearer,
                                 kRefreshRetry, std::nullopt, token);
}

Platform::Task<JsonValue> ApiClient::GetFantasyLeaderboardAsync(int64_t contestId,
                                                                Platform::CancellationToken token)
{
    RequireSession(kLeaderboardLabel);
    co_return co_await SendAsync(HttpVerb::Get, ContestPath(contestId, "/leaderboard"), std::nullopt, kBearer,
                                 kRefreshRetry, std::nullopt, token);
}

// Both filters are optional, and the list is anonymous even for a signed-in player, unlike the
// single market below.
Platform::Task<JsonValue> ApiClient::GetMarketsAsync(std::optional<std::string> state,
                                                     std::optional<int32_t> limit,
                                                     Platform::CancellationToken token)
{
    QueryString query;
    query.Add("state", state);
    // Without a limit the parameter is left out and the server applies its own. A given one is
    // clamped: 500 becomes 200 and 0 becomes 1.
    if (limit) query.Add("limit", std::clamp(*limit, kMinMarketsLimit, kMaxMarketsLimit));
    co_return co_await SendAsync(HttpVerb::Get, std::string(kMarketsPath) + query.ToString(), std::nullopt,
                                 kAnonymous, kRefreshRetry, std::nullopt, token);
}

Platform::Task<JsonValue> ApiClient::GetMarketAsync(int64_t marketId, Platform::CancellationToken token)
{
    // Works for guests too: the bearer token is asked for only if a session exists at the moment
    // of the call.
    co_return co_await SendAsync(HttpVerb::Get, MarketPath(marketId), std::nullopt, Tokens()->HasSession(),
                                 kRefreshRetry, std::nullopt, token);
}

Platform::Task<JsonValue> ApiClient::PlaceMarketOrderAsync(int64_t marketId, std::optional<std::string> side,
                                                           Models::Money stake,
                                                           std::optional<std::string> currency,
                                                           Platform::CancellationToken token)
{
    const std::string path = MarketPath(marketId) + "/orders";
    // Demanded before the body is built, so a signed-out order never leaves the client.
    if (!DemandSessionForPlay()) throw ApiException::SignInRequired(path);
    JsonValue body = JsonValue::Object();
    // A missing side is sent as an empty text, leaving the server to refuse it.
    body.Set("side", side.value_or(""));
    body.Set("stake", stake.ToWire());
    // Unlike the side, a currency that was not given is omitted and not sent as an empty text.
    body.SetIfPresent("currency", currency);
    const JsonValue answer = co_await SendAsync(HttpVerb::Post, path, std::move(body), kBearer, kRefreshRetry,
                                                std::nullopt, token);
    // As with a contest entry, the currency changes only after a successful answer.
    Models::Currencies::Adopt(answer["currency"].AsString());
    co_return answer;
}

} // namespace Casino::Net
