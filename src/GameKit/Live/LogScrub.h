#pragma once

#include <span>
#include <string>
#include <string_view>

namespace Casino::Games::Live {

// Makes a failure's text safe for the log: failures of the network layer may quote a request,
// and a bearer token or a refresh token in the log is a session handed to whoever reads it.
class LogScrub
{
public:
    static constexpr std::string_view kWithheld = "\u2026withheld\u2026";

    // The text with every credential replaced by kWithheld: "Bearer <token>", the value of an
    // Authorization header (any case, "Authorization: x" or "authorization": "x"), the values of
    // JSON members and query parameters named like tokens ("accessToken", "refresh_token",
    // "token"), anything shaped like a JSON web token, and each of the given secrets verbatim.
    [[nodiscard]] static std::string Of(std::string_view text, std::span<const std::string> secrets = {});
};

} // namespace Casino::Games::Live
