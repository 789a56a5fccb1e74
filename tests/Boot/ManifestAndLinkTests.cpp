/*
 * Checks, by two tables of cases, how a manifest's text is read and which download links may be
 * handed over. The first table runs each text through VersionManifest::Parse with the log
 * captured, and compares the outcome, the warnings and the fields. The second puts each link to
 * DownloadLinkPolicy::Allows with one fixed manifest address and one trusted host. A new case is a
 * new row, and the test bodies stay as they are.
 */
#include "Boot/DownloadLinkPolicy.h"
#include "Boot/VersionManifest.h"
#include "Platform/Core/Log.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace Casino::Boot {
namespace {

// Parses and Usable are separate outcomes: a manifest can be read as an object and still lack a
// version or link that can be used. When Parses is false, the test stops before Usable, Code and
// Mandatory, so their values do not matter.
struct ParseCase
{
    // Also becomes the test's name, which googletest wants unique within the suite, so no two rows
    // may share a text.
    std::string_view Why;
    // Owns its text, because Nested() builds one at run time; a view of that temporary would
    // dangle once the table is built.
    std::string Json;
    bool Parses;
    bool Usable;
    // A fragment the warnings must hold; empty when nothing may be logged.
    std::string_view Logged;
    int Code = 0;
    bool Mandatory = false;
};

class ManifestParse : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(ManifestParse, ReadsWhatIsThereAndLogsWhatIsNot)
{
    const ParseCase& row = GetParam();
    // Must exist before Parse runs, or the warnings would be missed.
    Platform::LogCapture log;
    const std::optional<VersionManifest> manifest = VersionManifest::Parse(row.Json);
    ASSERT_EQ(manifest.has_value(), row.Parses);
    // An empty Logged is a strict claim that there is no line at all, not that the text is
    // unchecked. The failure message is built only when the expectation fails, so front() is then
    // called on a list with at least one line.
    if (row.Logged.empty())
        EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().Text;
    else
        EXPECT_TRUE(log.Contains(row.Logged))
            << (log.Lines().empty() ? "nothing logged" : log.Lines().front().Text);
    if (!manifest) return;
    EXPECT_EQ(manifest->IsUsable(), row.Usable);
    EXPECT_EQ(manifest->VersionCode, row.Code);
    EXPECT_EQ(manifest->Mandatory, row.Mandatory);
}

// Nested(2) gives [[]], which is well-formed JSON. At 200 levels the expected warning is "not
// valid JSON" and not "not an object", which shows that the depth was refused before the type was
// looked at. The depth must not be negative, as the cast would turn it into a huge count.
std::string Nested(int depth)
{
    return std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']');
}

// A field of the wrong type is logged and keeps its default; that makes the manifest unusable for
// version and url, but not for versionCode or mandatory. 4294967338 is 2^32 + 42, so a reader that
// cut it to 32 bits would return 42 where 0 is expected. A plain http url and a blank version have
// the right type, so they pass without a warning and fail in IsUsable alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, ManifestParse,
    ::testing::Values(
        ParseCase{
            "a whole manifest",
            R"({"version":"1.4.0","versionCode":42,"url":"https://a.example/z.apk","sha256":"ff","notes":"n","mandatory":true,"extra":[1]})",
            true, true, "", 42, true},
        ParseCase{"absent keys keep defaults", R"({"version":"1.4.0","url":"HTTPS://a.example/z.apk"})", true,
                  true, "", 0, false},
        ParseCase{"nulls are absent",
                  R"({"version":"1","url":"https://a/z","versionCode":null,"mandatory":null})", true, true,
                  "", 0, false},
        ParseCase{"not JSON", "{\"version\": ", false, false, "[update] manifest is not valid JSON: "},
        ParseCase{"empty text", "", false, false, "[update] manifest is not valid JSON: "},
        ParseCase{"an array", R"([{"version":"1"}])", false, false, "not an object"},
        ParseCase{"an HTML error page", "<html>502 Bad Gateway</html>", false, false, "not valid JSON"},
        ParseCase{"nesting past the limit", Nested(200), false, false, "not valid JSON"},
        ParseCase{"a numeric version", R"({"version":2,"url":"https://a/z"})", true, false, "\"version\""},
        ParseCase{"a code as text", R"({"version":"2","versionCode":"42","url":"https://a/z"})", true, true,
                  "\"versionCode\"", 0},
        ParseCase{"a fractional code", R"({"version":"2","versionCode":42.5,"url":"https://a/z"})", true,
                  true, "\"versionCode\"", 0},
        ParseCase{"a code past 32 bits", R"({"version":"2","versionCode":4294967338,"url":"https://a/z"})",
                  true, true, "\"versionCode\"", 0},
        ParseCase{"mandatory as text stays optional",
                  R"({"version":"2","url":"https://a/z","mandatory":"yes"})", true, true, "\"mandatory\"", 0,
                  false},
        ParseCase{"a url object", R"({"version":"2","url":{"href":"https://a/z"}})", true, false, "\"url\""},
        ParseCase{"a plain http url", R"({"version":"2","url":"http://a/z"})", true, false, ""},
        ParseCase{"a blank version", R"({"version":"  ","url":"https://a/z"})", true, false, ""}),
    TestNames::From(&ParseCase::Why));

struct LinkCase
{
    std::string_view Why;
    std::string_view Url;
    bool Allowed;
};

constexpr std::string_view kManifestUrl = "https://api.zorvan.casino/app/version.json";
// The capitals and the trailing space are deliberate: the row for cdn.zorvan.casino passes only if
// trusted entries are trimmed and compared without regard to case.
const std::vector<std::string> kTrusted = {"CDN.zorvan.casino "};

class DownloadLink : public ::testing::TestWithParam<LinkCase>
{
};

TEST_P(DownloadLink, IsHandedOverOnlyAsHttpsOnTheManifestsHostOrATrustedOne)
{
    const LinkCase& row = GetParam();
    EXPECT_EQ(DownloadLinkPolicy::Allows(row.Url, kManifestUrl, kTrusted), row.Allowed) << row.Url;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DownloadLink,
    ::testing::Values(
        LinkCase{"the manifest's host", "https://api.zorvan.casino/downloads/zorvan-1.4.apk", true},
        LinkCase{"the host in capitals", "HTTPS://API.Zorvan.CASINO/downloads/z.apk", true},
        LinkCase{"another port of the same host", "https://api.zorvan.casino:8443/z.apk", true},
        LinkCase{"a host the settings trust", "https://cdn.zorvan.casino/z.apk", true},
        LinkCase{"plain http", "http://api.zorvan.casino/z.apk", false},
        LinkCase{"another host", "https://evil.example/z.apk", false},
        LinkCase{"a look alike suffix", "https://api.zorvan.casino.evil.example/z.apk", false},
        LinkCase{"user info naming the host", "https://api.zorvan.casino@evil.example/z.apk", false},
        LinkCase{"user info on the right host", "https://user:pw@api.zorvan.casino/z.apk", false},
        LinkCase{"a fragment hiding an at sign", "https://evil.example#@api.zorvan.casino/z.apk", false},
        LinkCase{"a backslash before an at sign", "https://evil.example\\@api.zorvan.casino/z.apk", false},
        LinkCase{"a backslash as a path", "https://api.zorvan.casino\\evil.example/z.apk", false},
        LinkCase{"a Cyrillic a in the host", "https://api.zorv\xd0\xb0n.casino/z.apk", false},
        LinkCase{"a punycode look alike", "https://xn--api-zorvn-6nf.casino/z.apk", false},
        LinkCase{"a trailing dot", "https://api.zorvan.casino./z.apk", false},
        LinkCase{"a percent encoded dot", "https://api%2Ezorvan.casino/z.apk", false},
        LinkCase{"white space", "https:// api.zorvan.casino/z.apk", false},
        LinkCase{"a newline", "https://api.zorvan.casino/z.apk\nX: y", false},
        LinkCase{"another scheme", "javascript:alert(1)//api.zorvan.casino", false},
        LinkCase{"a socket scheme", "wss://api.zorvan.casino/z.apk", false}, LinkCase{"empty", "", false}),
    TestNames::From(&LinkCase::Why));

TEST(DownloadLinkPolicy, AManifestUrlThatDoesNotParseTrustsNoHost)
{
    // With no manifest host to compare with and no trusted list passed, even a well-formed https
    // link is refused.
    EXPECT_FALSE(DownloadLinkPolicy::Allows("https://api.zorvan.casino/z.apk", "not a url"));
    // Hosts match although the ports differ: 3000 for the manifest, the https default for the
    // link.
    EXPECT_TRUE(
        DownloadLinkPolicy::Allows("https://127.0.0.1/z.apk", "http://127.0.0.1:3000/app/version.json"))
        << "the development server's manifest is plain http on loopback; its link still must be https";
}

} // namespace
} // namespace Casino::Boot
