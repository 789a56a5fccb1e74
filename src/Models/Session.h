#pragma once

#include "Platform/Core/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Casino::Net {
class JsonValue;
}

namespace Casino::Models {

// The answer to a login, a registration or a token refresh.
struct Session
{
    // How long an access token counts as valid when its expiry claim cannot be read.
    static constexpr int64_t FallbackLifetimeMinutes = 15;

    std::optional<std::string> AccessToken;
    std::optional<std::string> RefreshToken;
    int32_t UserId = 0;
    Platform::DateTime AccessExpiresAt;

    // "accessToken", "refreshToken" and "userId"; the expiry comes from the access token's
    // claim, else `nowUtc` plus the fallback lifetime. Never fails on content.
    static Session FromJson(const Net::JsonValue& json, Platform::DateTime nowUtc);
    // As above at the current UTC time.
    static Session FromJson(const Net::JsonValue& json);

    // "Session(userId=42, expiresAt=2024-05-01T10:00:00.0000000+00:00)": never a token.
    std::string ToString() const;
};

} // namespace Casino::Models
