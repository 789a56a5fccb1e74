/*
 * Splits a URL into scheme, host, port and request target, and builds the Host header and
 * connection key from those parts. Parse is the only way to get a filled value and refuses the
 * whole text at the first part that does not fit, so the other methods can rely on a known scheme,
 * a non-empty host and a port from 1 to 65535.
 */
#include "Platform/Net/AbsoluteUrl.h"

#include <arpa/inet.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

namespace Platform::Net {

namespace {

constexpr std::string_view kSchemeSeparator = "://";
constexpr char kDelete = 0x7f;
constexpr std::array<std::string_view, 4> kSchemes = {"http", "https", "ws", "wss"};

std::string ToLower(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Space and control characters would let a URL rewrite the request line or a header.
bool HasUnsafeCharacter(std::string_view text)
{
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == kDelete; });
}

bool IsRegisteredNameCharacter(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_';
}

bool IsIpv6Literal(const std::string& host)
{
    in6_addr address{};
    return inet_pton(AF_INET6, host.c_str(), &address) == 1;
}

bool IsIpv4Literal(const std::string& host)
{
    in_addr address{};
    return inet_pton(AF_INET, host.c_str(), &address) == 1;
}

// Decimal digits only, and all of the text must be used: "8080" passes, while "8080x", "+80", "0"
// and "65536" give none.
std::optional<uint16_t> ParsePort(std::string_view text)
{
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (value == 0 || value > UINT16_MAX) return std::nullopt;
    return static_cast<uint16_t>(value);
}

} // namespace

std::optional<AbsoluteUrl> AbsoluteUrl::Parse(std::string_view text)
{
    if (HasUnsafeCharacter(text)) return std::nullopt;
    const auto schemeEnd = text.find(kSchemeSeparator);
    if (schemeEnd == std::string_view::npos) return std::nullopt;
    AbsoluteUrl url;
    url._scheme = ToLower(text.substr(0, schemeEnd));
    if (std::find(kSchemes.begin(), kSchemes.end(), url._scheme) == kSchemes.end()) return std::nullopt;

    std::string_view rest = text.substr(schemeEnd + kSchemeSeparator.size());
    // The fragment goes first, so a "/" or "?" inside it cannot be taken for the end of the
    // authority. After the scheme, "shop:81/a?b#c" leaves authority "shop:81" and target "/a?b".
    rest = rest.substr(0, rest.find('#'));
    const auto authorityEnd = rest.find_first_of("/?");
    const std::string_view authority = rest.substr(0, authorityEnd);
    const std::string_view target = authorityEnd == std::string_view::npos ? "" : rest.substr(authorityEnd);
    if (authority.find('@') != std::string_view::npos) return std::nullopt;

    std::string_view portText;
    if (authority.starts_with('[')) {
        const auto close = authority.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        url._host = std::string(authority.substr(1, close - 1));
        if (!IsIpv6Literal(url._host)) return std::nullopt;
        const std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (!after.starts_with(':')) return std::nullopt;
            portText = after.substr(1);
            // A colon with nothing after it is refused here, so an empty portText further down can
            // only mean that no port was written.
            if (portText.empty()) return std::nullopt;
        }
    } else {
        const auto colon = authority.find(':');
        // Cut at the first colon, so an IPv6 address without brackets fails: "::1" leaves an empty
        // host.
        url._host = std::string(authority.substr(0, colon));
        if (colon != std::string_view::npos) {
            portText = authority.substr(colon + 1);
            if (portText.empty()) return std::nullopt;
        }
        if (url._host.empty() || !std::all_of(url._host.begin(), url._host.end(), IsRegisteredNameCharacter))
            return std::nullopt;
    }

    if (portText.empty()) {
        url._port = url.IsSecure() ? kSecureDefaultPort : kPlainDefaultPort;
    } else {
        const auto port = ParsePort(portText);
        if (!port) return std::nullopt;
        url._port = *port;
    }

    // A query straight after the host gets the missing slash: "?x=1" becomes "/?x=1".
    url._target = target.starts_with('/') ? std::string(target) : "/" + std::string(target);
    return url;
}

bool AbsoluteUrl::IsSecure() const
{
    return _scheme == "https" || _scheme == "wss";
}

bool AbsoluteUrl::IsWebSocket() const
{
    return _scheme == "ws" || _scheme == "wss";
}

bool AbsoluteUrl::HostIsAddress() const
{
    return IsIpv4Literal(_host) || IsIpv6Literal(_host);
}

std::string AbsoluteUrl::HostHeader() const
{
    // The brackets were removed by Parse and must return here, or the address's own colons would
    // run into the port.
    std::string header = IsIpv6Literal(_host) ? "[" + _host + "]" : _host;
    const uint16_t defaultPort = IsSecure() ? kSecureDefaultPort : kPlainDefaultPort;
    if (_port != defaultPort) header += ":" + std::to_string(_port);
    return header;
}

std::string AbsoluteUrl::ConnectionKey() const
{
    // Parse keeps the host's case, so it is lowered here: "Shop" and "shop" share one key. The
    // port is written even when it is the default.
    return _scheme + "://" + ToLower(_host) + ":" + std::to_string(_port);
}

} // namespace Platform::Net
