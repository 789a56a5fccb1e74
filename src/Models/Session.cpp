/*
 * Reads a session from JSON, taking the expiry from the access token itself rather than from a
 * member of the reply, and prints it without its tokens.
 */
#include "Models/Session.h"

#include "Json/JsonValue.h"
#include "Models/JwtClaims.h"
#include "Platform/Async/Clock.h"

namespace Casino::Models {

namespace {

constexpr std::string_view kUtcDesignator = "Z";
constexpr std::string_view kUtcOffset = "+00:00";

} // namespace

Session Session::FromJson(const Net::JsonValue& json, Platform::DateTime nowUtc)
{
    Session session;
    session.AccessToken = json["accessToken"].AsString();
    session.RefreshToken = json["refreshToken"].AsString();
    session.UserId = json["userId"].AsInt(0);
    // Runs after the token is stored, because the claim is read from that field. A token without a
    // readable claim, received at 10:00 UTC, expires at 10:15.
    const std::optional<Platform::DateTime> expiry = JwtClaims::ReadExpiry(session.AccessToken);
    session.AccessExpiresAt =
        expiry ? *expiry : nowUtc + Platform::TimeSpan::FromMinutes(FallbackLifetimeMinutes);
    return session;
}

Session Session::FromJson(const Net::JsonValue& json)
{
    return FromJson(json, Platform::Clock::Current().UtcNow());
}

std::string Session::ToString() const
{
    // The round-trip form with the offset spelled out, as a UTC offset value prints it.
    std::string expires = AccessExpiresAt.ToIsoString();
    // Only a trailing designator is swapped, so "10:00:00.0000000Z" becomes
    // "10:00:00.0000000+00:00"; a text without one stays as it is.
    if (expires.ends_with(kUtcDesignator))
        expires.replace(expires.size() - kUtcDesignator.size(), kUtcDesignator.size(), kUtcOffset);
    return "Session(userId=" + std::to_string(UserId) + ", expiresAt=" + expires + ")";
}

} // namespace Casino::Models
