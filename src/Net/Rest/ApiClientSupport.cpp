/*
 * Carries the support tickets and the player's rewards: promotions, VIP status, rakeback,
 * referrals and races. Every call asks for the bearer token and returns the server's JSON as it
 * came. The ticket calls run RequireSession before they build or send anything, whereas the reward
 * calls go straight to SendAsync. No state is kept here, so the calls can be made in whatever
 * order the caller likes.
 */
#include "Net/Rest/ApiClient.h"

#include "Net/Session/TokenStore.h"

#include <utility>

namespace Casino::Net {

namespace {

constexpr std::string_view kTicketsPath = "/support/tickets";
// The labels of the guarded ticket calls name the route, not the ticket.
constexpr std::string_view kTicketLabel = "/support/tickets/:id";
constexpr std::string_view kTicketMessagesLabel = "/support/tickets/:id/messages";

// Asks SendAsync to authenticate; it does not demand that a session exists. That is the part of
// RequireSession, so a new call that must not go out signed out needs both.
constexpr bool kBearer = true;
// Passed by each call here. The refresh exchange itself is the call that must pass false, or a
// refresh could set off another.
constexpr bool kRefreshRetry = true;

// Ticket 42 gives "/support/tickets/42"; the reply call adds "/messages" to it.
std::string TicketPath(int64_t ticketId)
{
    return std::string(kTicketsPath) + "/" + std::to_string(ticketId);
}

} // namespace

// The promotion, VIP, referral and race calls have no guard: signed out they go without a
// bearer token and the server's answer decides.

Platform::Task<JsonValue> ApiClient::GetSupportTicketsAsync(Platform::CancellationToken token)
{
    // Listing and opening tickets have no id in their path, so the guard gets the real path and
    // not a placeholder label.
    RequireSession(kTicketsPath);
    co_return co_await SendAsync(HttpVerb::Get, std::string(kTicketsPath), std::nullopt, kBearer,
                                 kRefreshRetry, std::nullopt, token);
}

Platform::Task<JsonValue> ApiClient::GetSupportTicketAsync(int64_t ticketId,
                                                           Platform::CancellationToken token)
{
    // The guard gets the label and the request gets the real path, so a refusal reads the same for
    // every ticket.
    RequireSession(kTicketLabel);
    co_return co_await SendAsync(HttpVerb::Get, TicketPath(ticketId), std::nullopt, kBearer, kRefreshRetry,
                                 std::nullopt, token);
}

// Subject and text are both optional to the caller but always present in the request: a missing
// one is sent as an empty text, and the server decides whether that is acceptable.
Platform::Task<JsonValue> ApiClient::OpenSupportTicketAsync(std::optional<std::string> subject,
                                                            std::optional<std::string> body,
                                                            Platform::CancellationToken token)
{
    RequireSession(kTicketsPath);
    JsonValue request = JsonValue::Object();
    request.Set("subject", subject.value_or(""));
    request.Set("body", body.value_or(""));
    co_return co_await SendAsync(HttpVerb::Post, std::string(kTicketsPath), std::move(request), kBearer,
                                 kRefreshRetry, std::nullopt, token);
}

Platform::Task<JsonValue> ApiClient::ReplyToSupportTicketAsync(int64_t ticketId,
                                                               std::optional<std::string> body,
                                                               Platform::CancellationToken token)
{
    // Guarded under the messages label, so a refused reply can be told apart from a refused read
    // of the same ticket.
    RequireSession(kTicketMessagesLabel);
    // The JSON object is named request because the parameter called body is the message text,
    // which becomes one field of it.
    JsonValue request = JsonValue::Object();
    request.Set("body", body.value_or(""));
    co_return co_await SendAsync(HttpVerb::Post, TicketPath(ticketId) + "/messages", std::move(request),
                                 kBearer, kRefreshRetry, std::nullopt, token);
}

Platform::Task<JsonValue> ApiClient::GetPromosAsync(Platform::CancellationToken token)
{
    co_return co_await SendAsync(HttpVerb::Get, "/promos", std::nullopt, kBearer, kRefreshRetry, std::nullopt,
                                 token);
}

Platform::Task<JsonValue> ApiClient::GetPromoBonusesAsync(Platform::CancellationToken token)
{
    co_return co_await SendAsync(HttpVerb::Get, "/promos/bonuses", std::nullopt, kBearer, kRefreshRetry,
                                 std::nullopt, token);
}

Platform::Task<JsonValue> ApiClient::RedeemPromoCodeAsync(std::optional<std::string> code,
                                                          Platform::CancellationToken token)
{
    JsonValue request = JsonValue::Object();
    // The code is sent exactly as given, without the trimming that client seeds get. A missing
    // code becomes an empty text.
    request.Set("code", code.value_or(""));
    co_return co_await SendAsync(HttpVerb::Post, "/promos/redeem", std::move(request), kBearer, kRefreshRetry,
                                 std::nullopt, token);
}

Platform::Task<JsonValue> ApiClient::GetVipMeAsync(Platform::CancellationToken token)
{
    // The path holds no player id: the bearer token is what tells the server whose status is
    // meant.
    co_return co_await SendAsync(HttpVerb::Get, "/vip/me", std::nullopt, kBearer, kRefreshRetry, std::nullopt,
                                 token);
}

Platform::Task<JsonValue> ApiClient::ClaimRakebackAsync(Platform::CancellationToken token)
{
    // An empty object, not an empty body: the claim goes out as JSON.
    co_return co_await SendAsync(HttpVerb::Post, "/vip/rakeback/claim", JsonValue::Object(), kBearer,
                                 kRefreshRetry, std::nullopt, token);
}

Platform::Task<JsonValue> ApiClient::GetReferralMeAsync(Platform::CancellationToken token)
{
    co_return co_await SendAsync(HttpVerb::Get, "/referrals/me", std::nullopt, kBearer, kRefreshRetry,
                                 std::nullopt, token);
}

Platform::Task<JsonValue> ApiClient::ClaimReferralAsync(Platform::CancellationToken token)
{
    // Like the rakeback claim, this posts an empty object; no amount is sent, so what is paid out
    // is up to the server.
    co_return co_await SendAsync(HttpVerb::Post, "/referrals/claim", JsonValue::Object(), kBearer,
                                 kRefreshRetry, std::nullopt, token);
}

Platform::Task<JsonValue> ApiClient::GetRacesAsync(Platform::CancellationToken token)
{
    co_return co_await SendAsync(HttpVerb::Get, "/races", std::nullopt, kBearer, kRefreshRetry, std::nullopt,
                                 token);
}

Platform::Task<JsonValue> ApiClient::GetRaceLeaderboardAsync(int64_t raceId,
                                                             Platform::CancellationToken token)
{
    // Race 5 gives "/races/5/leaderboard". Signed out, this request is still sent, while the
    // fantasy leaderboard has a guard in front of it.
    co_return co_await SendAsync(HttpVerb::Get, "/races/" + std::to_string(raceId) + "/leaderboard",
                                 std::nullopt, kBearer, kRefreshRetry, std::nullopt, token);
}

} // namespace Casino::Net
