#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Platform::Net {

// An absolute http, https, ws or wss URL, split into what a connection needs.
class AbsoluteUrl
{
public:
    static constexpr uint16_t kPlainDefaultPort = 80;
    static constexpr uint16_t kSecureDefaultPort = 443;

    // None when the text is not an absolute URL of those schemes, names user info, has an
    // empty or malformed host or port, or holds white space or control characters.
    [[nodiscard]] static std::optional<AbsoluteUrl> Parse(std::string_view text);

    // Lower case: "http", "https", "ws" or "wss".
    [[nodiscard]] const std::string& Scheme() const { return _scheme; }
    // Without the brackets of an IPv6 literal.
    [[nodiscard]] const std::string& Host() const { return _host; }
    [[nodiscard]] uint16_t Port() const { return _port; }
    // Path and query as sent on the request line; "/" when the URL has no path. No fragment.
    [[nodiscard]] const std::string& Target() const { return _target; }

    // https or wss.
    [[nodiscard]] bool IsSecure() const;
    [[nodiscard]] bool IsWebSocket() const;
    // The host is an IPv4 or IPv6 literal (no SNI is sent for those).
    [[nodiscard]] bool HostIsAddress() const;
    // The Host header: the host (bracketed when IPv6) and ":port" when it is not the default.
    [[nodiscard]] std::string HostHeader() const;
    // "scheme://host:port", the identity of a reusable connection.
    [[nodiscard]] std::string ConnectionKey() const;

private:
    AbsoluteUrl() = default;

    std::string _scheme;
    std::string _host;
    uint16_t _port = 0;
    std::string _target;
};

} // namespace Platform::Net
