/*
 * Checks how AbsoluteUrl::Parse splits a URL, what it rejects, and the properties derived from the
 * parts. The accepted URLs are rows of a parameterised test, so each shows up as a test of its
 * own, while the rejected ones share a single loop. Parsing returns an optional, and a malformed
 * URL is an empty one, not an exception.
 */
#include "Platform/Net/AbsoluteUrl.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace Platform::Net {
namespace {

// One accepted URL with its expected parts. Why does double duty: it explains a failure and also
// supplies the test's name.
struct ParsedCase
{
    const char* Why;
    const char* Text;
    const char* Scheme;
    const char* Host;
    // The effective port: 80 or 443 by scheme when the URL names none.
    uint16_t Port;
    const char* Target;
    // Differs from Host in two ways: a port other than the scheme's default is appended, and an
    // IPv6 address gets its brackets back, as in "[::1]:8443" for host "::1".
    const char* HostHeader;
};

class AbsoluteUrlParses : public ::testing::TestWithParam<ParsedCase>
{
};

TEST_P(AbsoluteUrlParses, IntoItsParts)
{
    const ParsedCase& row = GetParam();
    const auto url = AbsoluteUrl::Parse(row.Text);
    // Must be an ASSERT, because the lines below dereference the optional.
    ASSERT_TRUE(url.has_value()) << row.Text << ": " << row.Why;
    EXPECT_EQ(url->Scheme(), row.Scheme);
    EXPECT_EQ(url->Host(), row.Host);
    EXPECT_EQ(url->Port(), row.Port);
    EXPECT_EQ(url->Target(), row.Target);
    EXPECT_EQ(url->HostHeader(), row.HostHeader);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AbsoluteUrlParses,
    ::testing::Values(
        ParsedCase{"no path is the root on the default port", "http://example.com", "http", "example.com", 80,
                   "/", "example.com"},
        ParsedCase{"the scheme without case, the default port out of the Host header",
                   "HTTPS://api.example.com/games?limit=20", "https", "api.example.com", 443,
                   "/games?limit=20", "api.example.com"},
        ParsedCase{"an IPv4 host with its port in the Host header", "http://127.0.0.1:3000/auth/login",
                   "http", "127.0.0.1", 3000, "/auth/login", "127.0.0.1:3000"},
        ParsedCase{"a WebSocket URL keeps its query",
                   "ws://localhost:3000/socket.io/?EIO=4&transport=websocket", "ws", "localhost", 3000,
                   "/socket.io/?EIO=4&transport=websocket", "localhost:3000"},
        ParsedCase{"an IPv6 host without brackets, the Host header with them", "wss://[::1]:8443/rt", "wss",
                   "::1", 8443, "/rt", "[::1]:8443"},
        ParsedCase{"a query straight after the host gets its leading slash, the fragment is dropped",
                   "http://h?x=1#top", "http", "h", 80, "/?x=1", "h"}),
    TestNames::From(&ParsedCase::Why));

TEST(AbsoluteUrl, RejectsWhatCannotBeRequested)
{
    // Both ends of the port range are tried: 0 is refused, and 65536 is one more than 16 bits
    // hold, so it must not wrap round to 0.
    const char* rejected[] = {
        "",
        "example.com/path",            // no scheme
        "ftp://example.com/",          // unsupported scheme
        "http://",                     // empty host
        "http://:80/",                 // empty host with a port
        "http://user:pw@example.com/", // user info is never sent
        "http://example.com:0/",       // port out of range
        "http://example.com:65536/",   // port out of range
        "http://example.com:80x/",     // port not a number
        "http://example.com:/",        // empty port
        "http://[::1/",                // unclosed IPv6 literal
        "http://[nonsense]/",          // bracketed but not an address
        "http://exa mple.com/",        // space
        "http://example.com/a b",      // space in the target would split the request line
        "http://example.com/\r\nX: y", // CR LF would inject a header
    };
    for (const char* text : rejected)
        EXPECT_FALSE(AbsoluteUrl::Parse(text).has_value()) << text;
}

TEST(AbsoluteUrl, KnowsSecureSchemesAddressHostsAndConnectionKeys)
{
    // Upper case in the host and no port: the key expected below has the host in lower case and
    // the default 443 filled in, so a URL that spells out the port can share the connection.
    const auto secure = AbsoluteUrl::Parse("wss://Example.COM/x");
    ASSERT_TRUE(secure);
    EXPECT_TRUE(secure->IsSecure());
    EXPECT_TRUE(secure->IsWebSocket());
    EXPECT_FALSE(secure->HostIsAddress());
    // Host names differ only in case: one connection serves both.
    EXPECT_EQ(secure->ConnectionKey(), "wss://example.com:443");

    const auto plain = AbsoluteUrl::Parse("http://10.0.0.2:8080/");
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->IsSecure());
    EXPECT_FALSE(plain->IsWebSocket());
    EXPECT_TRUE(plain->HostIsAddress());
    // The scheme is part of the key, so a plain and a secure connection to one host and port stay
    // apart.
    EXPECT_EQ(plain->ConnectionKey(), "http://10.0.0.2:8080");
}

} // namespace
} // namespace Platform::Net
