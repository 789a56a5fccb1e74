/*
 * Sends the demo-play requests: opening, reading and topping up a demo session, listing demo
 * games, and placing, advancing and reading demo bets. Nothing is remembered here between calls:
 * the caller passes the session id each time, and it leaves as a header. Answers are returned as
 * raw JSON for the caller to interpret. Whether a call authenticates is decided afresh from the
 * token store as it is made.
 */
#include "Net/Rest/ApiClient.h"

#include "Net/Session/TokenStore.h"

#include "Platform/Core/Text.h"

#include <utility>

namespace Casino::Net {

namespace {

constexpr std::string_view kSessionPath = "/demo/session";
constexpr std::string_view kTopUpPath = "/demo/session/topup";
constexpr std::string_view kGamesPath = "/demo/games";
constexpr std::string_view kGamesPrefix = "/demo/games/";
constexpr std::string_view kBetsPath = "/demo/bets";

constexpr bool kAnonymous = false;
constexpr bool kRefreshRetry = true;

// The demo session rides in its own header; an empty id sends none.
std::optional<std::string> DemoHeader(std::string sessionId)
{
    if (sessionId.empty()) return std::nullopt;
    return sessionId;
}

// The slug is escaped and the tail is appended as it stands, so the tail must bring its own
// leading slash and have any variable part escaped already. For example "dice" with "/bet" gives
// "/demo/games/dice/bet".
std::string DemoGamePath(std::string_view gameSlug, std::string_view tail)
{
    std::string path(kGamesPrefix);
    path += ApiClient::Escape(gameSlug);
    path += tail;
    return path;
}

} // namespace

// Every call but the catalogue authenticates when signed in: a guest plays demo games too, and a
// signed-in player's demo session is tied to the account.

Platform::Task<JsonValue> ApiClient::OpenDemoSessionAsync(std::optional<std::string> clientSeed,
                                                          Platform::CancellationToken token)
{
    // A missing or blank seed leaves the field out, so the body is an empty object. Otherwise the
    // seed is trimmed: "  abc " is sent as "abc".
    JsonValue body = JsonValue::Object();
    if (clientSeed && !Platform::Text::IsNullOrWhiteSpace(*clientSeed))
        body.Set("clientSeed", Platform::Text::Trim(*clientSeed));
    // There is no session id to send yet, hence no demo header.
    co_return co_await SendAsync(HttpVerb::Post, std::string(kSessionPath), std::move(body),
                                 Tokens()->HasSession(), kRefreshRetry, std::nullopt, token);
}

Platform::Task<JsonValue> ApiClient::GetDemoSessionAsync(std::string sessionId,
                                                         Platform::CancellationToken token)
{
    co_return co_await SendAsync(HttpVerb::Get, std::string(kSessionPath), std::nullopt,
                                 Tokens()->HasSession(), kRefreshRetry, DemoHeader(std::move(sessionId)),
                                 token);
}

Platform::Task<JsonValue> ApiClient::TopUpDemoAsync(std::string sessionId, Platform::CancellationToken token)
{
    // The top-up carries no amount, just an empty object and the header that says which demo
    // session is meant.
    co_return co_await SendAsync(HttpVerb::Post, std::string(kTopUpPath), JsonValue::Object(),
                                 Tokens()->HasSession(), kRefreshRetry, DemoHeader(std::move(sessionId)),
                                 token);
}

Platform::Task<JsonValue> ApiClient::GetDemoGamesAsync(Platform::CancellationToken token)
{
    // The catalogue takes neither a bearer token nor a demo header, so the request is the same for
    // guests and signed-in players.
    co_return co_await SendAsync(HttpVerb::Get, std::string(kGamesPath), std::nullopt, kAnonymous,
                                 kRefreshRetry, std::nullopt, token);
}

Platform::Task<JsonValue> ApiClient::PlaceDemoBetAsync(std::string sessionId, std::string gameSlug,
                                                       JsonValue body, Platform::CancellationToken token)
{
    // A null body is replaced by an empty object so that the post still carries a JSON object; any
    // other value is passed on unchanged.
    JsonValue sent = body.IsNull() ? JsonValue::Object() : std::move(body);
    co_return co_await SendAsync(HttpVerb::Post, DemoGamePath(gameSlug, "/bet"), std::move(sent),
                                 Tokens()->HasSession(), kRefreshRetry, DemoHeader(std::move(sessionId)),
                                 token);
}

Platform::Task<JsonValue> ApiClient::ActOnDemoBetAsync(std::string sessionId, std::string gameSlug,
                                                       std::string demoBetId, JsonValue action,
                                                       Platform::CancellationToken token)
{
    // Demo bet ids are texts, unlike the numeric ids of real bets.
    JsonValue body = JsonValue::Object();
    body.Set("betId", demoBetId);
    // The action is set even when it is null, whereas CashOutAsync leaves a null action out of its
    // body.
    body.Set("action", action);
    co_return co_await SendAsync(HttpVerb::Post, DemoGamePath(gameSlug, "/action"), std::move(body),
                                 Tokens()->HasSession(), kRefreshRetry, DemoHeader(std::move(sessionId)),
                                 token);
}

Platform::Task<JsonValue> ApiClient::GetDemoBetAsync(std::string sessionId, std::string gameSlug,
                                                     std::string demoBetId, Platform::CancellationToken token)
{
    // The bet id is a text, so it needs escaping just like the slug; a slash inside it would
    // otherwise split the path. For example "dice" and "a1" give "/demo/games/dice/bets/a1".
    co_return co_await SendAsync(HttpVerb::Get, DemoGamePath(gameSlug, "/bets/") + Escape(demoBetId),
                                 std::nullopt, Tokens()->HasSession(), kRefreshRetry,
                                 DemoHeader(std::move(sessionId)), token);
}

// No slug is taken and none is sent: the request asks for the bets of the demo session as a whole,
// not of one game.
Platform::Task<JsonValue> ApiClient::GetDemoBetsAsync(std::string sessionId,
                                                      Platform::CancellationToken token)
{
    co_return co_await SendAsync(HttpVerb::Get, std::string(kBetsPath), std::nullopt, Tokens()->HasSession(),
                                 kRefreshRetry, DemoHeader(std::move(sessionId)), token);
}

} // namespace Casino::Net
