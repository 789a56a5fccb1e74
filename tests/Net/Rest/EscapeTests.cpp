/*
 * Pins the exact text that ApiClient::Escape and ApiClient::QueryString produce for request URLs.
 * One test runs a table of raw texts through Escape and then checks its optional overload; the
 * other chains Add and AddIfPresent and compares what ToString returns. Neither needs a transport
 * or a session, so a failure here points at the text building alone.
 */
#include "Net/Rest/ApiClient.h"
#include "Net/Rest/QueryString.h"
#include "Net/Session/TokenStore.h"

#include <gtest/gtest.h>

#include <string>

namespace Casino::Net {
namespace {

TEST(ApiClientEscape, ReservedControlAndNonAsciiBytesAreEscaped)
{
    struct Row
    {
        const char* why;
        std::string text;
        std::string escaped;
    };
    // Rows with a NUL pass an explicit length: built from the bare literal, "a\0b" would end at
    // the NUL and test just "a".
    const Row rows[] = {
        {"plain slug", "crash_x", "crash_x"},
        {"space and ampersand", "a b&c", "a+b%26c"},
        {"unreserved marks stay", "-_.~*()", "-_.~*()"},
        {"every reserved character", "@&;:<>=?\"'/\\!#%+$,{}|^[]`",
         "%40%26%3b%3a%3c%3e%3d%3f%22%27%2f%5c%21%23%25%2b%24%2c%7b%7d%7c%5e%5b%5d%60"},
        {"control bytes and DEL", std::string("\t\n\x7f", 3), "%09%0a%7f"},
        {"NUL inside", std::string("a\0b", 3), "a%00b"},
        {"UTF-8 bytes in lower-case hex", "\xe2\x82\xb9", "%e2%82%b9"},
        {"path traversal", "../admin", "..%2fadmin"},
        {"empty", "", ""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(ApiClient::Escape(row.text), row.escaped) << row.why;
    // A missing text stays missing; it does not turn into an empty one.
    EXPECT_EQ(ApiClient::Escape(std::optional<std::string>()), std::nullopt);
    EXPECT_EQ(ApiClient::Escape(std::optional<std::string>("x y")), std::optional<std::string>("x+y"));
}

TEST(ApiClientQueryString, PairsAreJoinedAndEscaped)
{
    EXPECT_EQ(ApiClient::QueryString().ToString(), "");
    EXPECT_EQ(
        ApiClient::QueryString().Add("limit", int64_t{20}).AddIfPresent("before", std::nullopt).ToString(),
        "?limit=20");
    EXPECT_EQ(ApiClient::QueryString().Add("limit", 20).AddIfPresent("before", int64_t{123}).ToString(),
              "?limit=20&before=123");
    EXPECT_EQ(ApiClient::QueryString().Add("q", "a b&c").ToString(), "?q=a+b%26c");
    // Keys are escaped too: the '=' inside "a=b" becomes %3d, so the one bare '=' left is the
    // separator between key and value.
    EXPECT_EQ(ApiClient::QueryString().Add("a=b", "c").ToString(), "?a%3db=c");
    EXPECT_EQ(ApiClient::QueryString().Add("n", int64_t{-5}).ToString(), "?n=-5");
    // A missing text adds nothing, not even the separator.
    EXPECT_EQ(ApiClient::QueryString()
                  .Add("currency", std::optional<std::string>())
                  .Add("kind", static_cast<const char*>(nullptr))
                  .Add("region", "IN")
                  .ToString(),
              "?region=IN");
    // An empty text is still a value.
    EXPECT_EQ(ApiClient::QueryString().Add("a", "").Add("b", std::optional<std::string>("")).ToString(),
              "?a=&b=");
}

} // namespace
} // namespace Casino::Net
