// libFuzzer target for the URL code: the connection URL parser (AbsoluteUrl), the escaping of
// path pieces and query parts (UrlEscape) and the query builder (QueryString). A parsed URL
// written back from its parts parses to the same parts; escaped text holds no reserved
// character and unescapes to the text; a query splits back into the pairs it was built from
// (the input's lines, "key=value" or a key alone).

#include "FuzzSupport.h"
#include "Net/Rest/QueryString.h"
#include "Net/Rest/UrlEscape.h"
#include "Platform/Net/AbsoluteUrl.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using Casino::Fuzz::Require;
using Casino::Net::QueryString;
using Casino::Net::UrlEscape;
using Platform::Net::AbsoluteUrl;

namespace {

// CheckEscape tests each escaped character against this set and excuses only '%' and '+', the two
// members that escaping itself writes.
constexpr std::string_view kReserved = "@&;:<>=?\"'/\\!#%+$,{}|^[]`";
// A digit's position here is its value, so Unescape reads "%2f" but refuses "%2F". The round trips
// therefore also hold the escaper to lower-case hex.
constexpr std::string_view kLowerHex = "0123456789abcdef";
constexpr std::size_t kMostPairs = 16;

bool Unsafe(char c)
{
    // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative there,
    // compare below the space and count as a control.
    return static_cast<unsigned char>(c) <= ' ' || c == 0x7f;
}

std::string Lower(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

bool SameParts(const AbsoluteUrl& a, const AbsoluteUrl& b)
{
    return a.Scheme() == b.Scheme() && a.Host() == b.Host() && a.Port() == b.Port() &&
           a.Target() == b.Target();
}

// Parses the text once, then builds new URLs from the result by several routes and parses each
// again. Any part that a route loses or changes shows up as a mismatch with the first result.
void CheckUrl(std::string_view text)
{
    const std::optional<AbsoluteUrl> url = AbsoluteUrl::Parse(text);
    // This stands before the early return so that a wrongly accepted URL is caught; a refusal for
    // any other reason simply ends the check.
    if (std::any_of(text.begin(), text.end(), Unsafe)) Require(!url, "white space and controls are refused");
    if (!url) return;
    const std::string& scheme = url->Scheme();
    Require(scheme == "http" || scheme == "https" || scheme == "ws" || scheme == "wss",
            "one of four schemes");
    Require(url->IsSecure() == (scheme == "https" || scheme == "wss"), "secure is https or wss");
    Require(url->IsWebSocket() == (scheme == "ws" || scheme == "wss"), "a web socket is ws or wss");
    Require(!url->Host().empty() && url->Host().find('@') == std::string::npos, "a host, without user info");
    Require(url->Port() != 0, "a port");
    Require(url->Target().starts_with('/'), "the target starts with a slash");
    Require(url->Target().find('#') == std::string::npos, "the target has no fragment");

    // Host() gives an IPv6 address without its brackets, and a colon marks one. They have to go
    // back before a port is added: "::1" with port 80 becomes "[::1]:80", where the bare form
    // would be ambiguous.
    const bool ipv6 = url->Host().find(':') != std::string::npos;
    const std::string host = ipv6 ? "[" + url->Host() + "]" : url->Host();
    const std::optional<AbsoluteUrl> explicitPort =
        AbsoluteUrl::Parse(scheme + "://" + host + ":" + std::to_string(url->Port()) + url->Target());
    Require(explicitPort && SameParts(*explicitPort, *url), "a URL written from its parts parses the same");
    // The header goes in unchanged, so it must bracket an IPv6 host itself and may leave out the
    // port only where parsing fills in the same one.
    const std::optional<AbsoluteUrl> fromHeader =
        AbsoluteUrl::Parse(scheme + "://" + url->HostHeader() + url->Target());
    Require(fromHeader && SameParts(*fromHeader, *url), "the Host header names the same origin");
    if (scheme == "http" || scheme == "ws") {
        // Cutting scheme.size() characters works because the text begins with the scheme in some
        // letter case, and each replacement is as long as what it replaces.
        const std::string renamed =
            (scheme == "http" ? "HTTP" : "Ws") + std::string(text.substr(scheme.size()));
        const std::optional<AbsoluteUrl> upper = AbsoluteUrl::Parse(renamed);
        Require(upper && SameParts(*upper, *url), "schemes ignore case");
    }
    if (!ipv6) {
        // The target is not compared, since the key covers only the origin. The host is compared
        // in lower case because the key folds it while Host() may keep the input's case.
        const std::optional<AbsoluteUrl> key = AbsoluteUrl::Parse(url->ConnectionKey());
        Require(key && key->Scheme() == scheme && key->Host() == Lower(url->Host()) &&
                    key->Port() == url->Port(),
                "the connection key is the origin");
    }
    (void)url->HostIsAddress();
}

// Decodes independently of the code under test. A malformed escape gives nullopt, which equals no
// string, so the callers' comparisons fail on it without a separate check.
std::optional<std::string> Unescape(std::string_view text)
{
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            plain += ' ';
        } else if (c == '%') {
            // Both digits must exist: in "%2f" the last index read is 2 of size 3, while "%2" has
            // size 2 and is refused.
            if (i + 2 >= text.size()) return std::nullopt;
            const std::size_t high = kLowerHex.find(text[i + 1]);
            const std::size_t low = kLowerHex.find(text[i + 2]);
            if (high == std::string_view::npos || low == std::string_view::npos) return std::nullopt;
            // For "%2f" this is 2 * 16 + 15 = 47, the slash.
            plain += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            plain += c;
        }
    }
    return plain;
}

void CheckEscape(std::string_view text)
{
    const std::string escaped = UrlEscape::Escape(text);
    for (const char c : escaped) {
        Require(!Unsafe(c) && static_cast<unsigned char>(c) < 0x80, "escaped text is printable ASCII");
        Require(c == '%' || c == '+' || kReserved.find(c) == std::string_view::npos, "no reserved character");
    }
    Require(Unescape(escaped) == std::string(text), "escaped text unescapes to the text");
    // The leading "x" shows that appending keeps what the string already held.
    std::string appended = "x";
    UrlEscape::AppendEscaped(appended, text);
    Require(appended == "x" + escaped, "appending escapes the same way");
}

void CheckQuery(std::string_view text)
{
    std::vector<std::pair<std::string_view, std::string_view>> pairs;
    QueryString query;
    for (const std::string_view line : Casino::Fuzz::SplitParts(text, "\n")) {
        if (pairs.size() == kMostPairs) break;
        const std::size_t equals = line.find('=');
        const std::string_view key = line.substr(0, equals);
        // Only the first '=' splits, so "a=b=c" is key "a" with value "b=c". With no '=',
        // substr(0, npos) made the whole line the key and the value is empty.
        const std::string_view value = equals == std::string_view::npos ? "" : line.substr(equals + 1);
        pairs.emplace_back(key, value);
        query.Add(key, value);
    }
    // These three forms of a missing value must add nothing; otherwise the count of parts below
    // exceeds the count of pairs.
    query.Add("absent", std::optional<std::string>());
    query.Add("none", static_cast<const char*>(nullptr));
    query.AddIfPresent("missing", std::nullopt);

    const std::string& built = query.ToString();
    Require(built.starts_with('?'), "a query starts with ?");
    const std::vector<std::string_view> parts =
        Casino::Fuzz::SplitParts(std::string_view(built).substr(1), "&");
    Require(parts.size() == pairs.size(), "one part per pair, none for missing values");
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // Splitting at the first raw '=' is exact because one inside a key or value must have been
        // escaped, as must '&'.
        const std::size_t equals = parts[i].find('=');
        Require(equals != std::string_view::npos, "every part is key=value");
        Require(Unescape(parts[i].substr(0, equals)) == std::string(pairs[i].first), "the key comes back");
        Require(Unescape(parts[i].substr(equals + 1)) == std::string(pairs[i].second),
                "the value comes back");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text = Casino::Fuzz::AsText(data, size);
    CheckUrl(text);
    CheckEscape(text);
    CheckQuery(text);
    return 0;
}
