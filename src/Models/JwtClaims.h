#pragma once

#include "Platform/Core/DateTime.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Casino::Models {

// Reads the expiry claim of an access token; the token is otherwise opaque (neither its
// header nor its signature is read).
class JwtClaims
{
public:
    // The payload's "exp" (Unix seconds, a number or numeric string) as a UTC instant; none
    // for a missing token, a malformed payload, a missing, null or negative claim, or a claim
    // beyond the last representable instant. Never throws.
    static std::optional<Platform::DateTime> ReadExpiry(std::optional<std::string_view> token);
    // Base64url without padding to bytes; throws Platform::FormatException "bad base64url length"
    // for a length of 1 modulo 4 and a format error for any character outside the alphabet.
    static std::vector<uint8_t> Base64UrlDecode(std::string_view text);
};

} // namespace Casino::Models
