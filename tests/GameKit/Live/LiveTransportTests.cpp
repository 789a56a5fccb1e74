/*
 * Checks how live games turn failures into codes, messages and log lines, and how they read rows
 * of the game catalogue. The error tests are pure calls over tables of cases, while the catalogue
 * tests drive a scripted transport through the world's loop and count what was sent. The catalogue
 * cache is static, and KitWorld clears it on construction and destruction, so a catalogue test
 * needs its own world before its first read. The last test covers the scrubber whose marker also
 * has to appear in the warnings.
 */
#include "GameKit/Live/LiveTransport.h"

#include "GameKit/Live/LiveTestSupport.h"
#include "GameKit/Live/LogScrub.h"
#include "Platform/Core/ArgumentException.h"
#include "Platform/Core/Log.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Casino::Games::Live {
namespace {

using Net::ApiErrorCode;
using Net::ApiException;

TEST(LiveTransportWireName, NamesEveryKindAsTheGameScreensKnowIt)
{
    // The position in this list is the numeric value of the error kind, so reordering or inserting
    // kinds means editing the list in step. For example, index 4 must give "insufficient_funds"
    // and index 16 "timeout". Several kinds share "internal_error", so a name cannot be mapped
    // back to a single kind.
    const std::vector<std::string_view> expected = {
        "internal_error",
        "validation_error",
        "unauthorized",
        "account_inactive",
        "insufficient_funds",
        "duplicate_settlement",
        "internal_error",
        "not_found",
        "invalid_state",
        "internal_error",
        "game_unavailable",
        "internal_error",
        "internal_error",
        "internal_error",
        "rate_limited",
        "network_unreachable",
        "timeout",
        "cancelled",
        "malformed_response",
        "internal_error",
    };
    for (int32_t value = 0; value < static_cast<int32_t>(expected.size()); ++value)
        EXPECT_EQ(LiveTransport::WireName(static_cast<ApiErrorCode>(value)), expected[value]) << value;
    // A value outside the list, here a negative one, has to fall back to the general name and not
    // index out of range.
    EXPECT_EQ(LiveTransport::WireName(static_cast<ApiErrorCode>(-3)), "internal_error");
}

// The code is chosen in order: the wire code if it is not empty, then the name of the kind, then
// "internal_error" for whatever is not an API failure. A message is given for API failures only,
// so the runtime_error row expects no message although its text is "boom".
TEST(LiveTransportCodeOf, ReadsTheWireCodeOfApiFailuresOnly)
{
    struct Row
    {
        const char* Why;
        std::exception_ptr Failure;
        std::string Code;
        std::optional<std::string> Message;
    };
    const Row rows[] = {
        {"an empty wire code falls back to the kind",
         std::make_exception_ptr(ApiException(ApiErrorCode::InsufficientFunds, std::string(), "Low")),
         "insufficient_funds", "Low"},
        {"a wire code is kept as sent",
         std::make_exception_ptr(ApiException(ApiErrorCode::Unknown, std::string("odd_code"), "Odd")),
         "odd_code", "Odd"},
        {"a client-made failure carries its own code", std::make_exception_ptr(ApiException::Timeout("/x")),
         "timeout", "The server took too long to answer."},
        {"another failure", std::make_exception_ptr(std::runtime_error("boom")), "internal_error",
         std::nullopt},
        {"no failure", nullptr, "internal_error", std::nullopt},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(LiveTransport::CodeOf(row.Failure), row.Code) << row.Why;
        EXPECT_EQ(LiveTransport::MessageOf(row.Failure), row.Message) << row.Why;
    }
}

// Unlike MessageOf, this gives the text of any standard exception. The thrown int has no text to
// ask for, and the null pointer holds no exception to rethrow, so both need the fixed wording.
TEST(LiveTransportFailureText, NamesAnyFailureForTheLog)
{
    struct Row
    {
        const char* Why;
        std::exception_ptr Failure;
        std::string Text;
    };
    const Row rows[] = {
        {"a standard failure says what it is", std::make_exception_ptr(std::runtime_error("boom")), "boom"},
        {"an API failure is a standard one",
         std::make_exception_ptr(ApiException(ApiErrorCode::InsufficientFunds, std::string(), "Low")), "Low"},
        {"anything else thrown", std::make_exception_ptr(42), "an unexpected failure"},
        {"no failure", nullptr, "an unexpected failure"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(LiveTransport::FailureText(row.Failure), row.Text) << row.Why;
}

TEST(LiveTransportWarn, LogsOneScrubbedWarningNamingTheSlugAndWhatFailed)
{
    Platform::LogCapture log;
    LiveTransport::Warn("baccarat", "demo settlement read failed", "GET /x Authorization: Bearer abc.def");

    // Stops the test here if nothing was logged, since the checks below index the first line.
    ASSERT_EQ(log.Lines().size(), 1U);
    EXPECT_EQ(log.Lines()[0].Level, Platform::LogLevel::Warning);
    // Searching backwards from position 0 can match only at the start, so this is a prefix check.
    // The prefix runs on through "GET /x ", which shows that scrubbing leaves the harmless part of
    // the detail alone.
    EXPECT_EQ(log.Lines()[0].Text.rfind("baccarat: demo settlement read failed \u2014 GET /x ", 0), 0U)
        << log.Lines()[0].Text;
    EXPECT_EQ(log.Lines()[0].Text.find("abc.def"), std::string::npos) << log.Lines()[0].Text;
    EXPECT_NE(log.Lines()[0].Text.find(LogScrub::kWithheld), std::string::npos) << log.Lines()[0].Text;
}

TEST(LiveTransportCatalogue, CachesListedRowsAndFetchesAgainForUnlistedOnes)
{
    Testing::KitWorld world;
    const std::string catalogue =
        R"({"games":[{"slug":"limbo","kind":"instant","minStake":"0.1000","maxStake":"50.0000"},)"
        R"({"slug":"","kind":"instant"},{"slug":"keno","kind":"round"}]})";
    // One answer serves every request, so the test is free to send any number and tells cached
    // reads from fresh ones by the count alone.
    world.Transport->SetResponder([&](const Platform::Net::HttpRequest&) {
        return Platform::Net::HttpResult::Answered(200, catalogue);
    });

    auto row = world.Loop.RunUntilComplete(LiveTransport::CatalogueRowAsync(world.Api, "limbo"));
    ASSERT_TRUE(row.has_value());
    // The stake goes back to the wire with its four decimals, not shortened to "50".
    EXPECT_EQ(row->MaxStake.ToWire(), "50.0000");
    EXPECT_EQ(world.Transport->CountFor("/games"), 1U);

    EXPECT_TRUE(world.Loop.RunUntilComplete(LiveTransport::CatalogueRowAsync(world.Api, "keno")).has_value());
    EXPECT_EQ(world.Transport->CountFor("/games"), 1U) << "a cached row sends nothing";

    EXPECT_FALSE(
        world.Loop.RunUntilComplete(LiveTransport::CatalogueRowAsync(world.Api, "mines")).has_value());
    EXPECT_FALSE(
        world.Loop.RunUntilComplete(LiveTransport::CatalogueRowAsync(world.Api, "mines")).has_value());
    // One read filled the cache and each of the two lookups of "mines" sent another, which makes
    // three. A game missing from one answer can therefore still be found by a later lookup.
    EXPECT_EQ(world.Transport->CountFor("/games"), 3U) << "no negative cache";
    EXPECT_FALSE(world.Loop.RunUntilComplete(LiveTransport::CatalogueRowAsync(world.Api, "")).has_value())
        << "a row without a slug is never cached";
}

TEST(LiveTransportCatalogue, ReadsInFlightAreNotSharedAndFailuresReachTheCaller)
{
    Testing::KitWorld world;
    // Two holds are needed because two requests are expected, and each must stay unanswered until
    // the test releases it.
    world.Transport->Hold();
    world.Transport->Hold();
    auto first = LiveTransport::CatalogueRowAsync(world.Api, "limbo");
    auto second = LiveTransport::CatalogueRowAsync(world.Api, "limbo");
    // Lets both reads reach the transport before they are counted. Two held requests show that the
    // second read does not join the first, even for the same slug.
    world.Loop.RunUntilIdle();
    EXPECT_EQ(world.Transport->HeldCount(), 2U);
    world.Transport->Release(0, Platform::Net::HttpResult::Answered(200, R"({"games":[{"slug":"limbo"}]})"));
    // The second read fails although the first has just succeeded with the same slug, so each
    // caller gets the outcome of its own request.
    world.Transport->Release(1, Platform::Net::HttpResult::Answered(503, R"({"error":"game_unavailable"})"));
    EXPECT_TRUE(world.Loop.RunUntilComplete(first).has_value());
    // A plain throw check could not look at the code, so the exception is caught by hand. The line
    // after the await is reached only if nothing was thrown.
    try {
        (void)world.Loop.RunUntilComplete(second);
        ADD_FAILURE() << "the failed read did not fail its caller";
    } catch (const ApiException& error) {
        EXPECT_EQ(error.Code(), "game_unavailable");
    }
}

TEST(LiveTransportCatalogue, AReadWithoutAClientFailsItsTaskAndSendsNothing)
{
    Testing::KitWorld world;
    // This call stands outside the throw check on purpose: the missing client must surface through
    // the task when it is awaited, not as an exception from the call itself.
    auto read = LiveTransport::CatalogueRowAsync(nullptr, "limbo");
    EXPECT_THROW((void)world.Loop.RunUntilComplete(read), Platform::ArgumentNullException);
    EXPECT_EQ(world.Transport->Count(), 0U);
}

// Each row names text that must vanish and text that must survive. The surviving part limits how
// far the scrubber may reach: a token in a query ends at the ampersand, so "&x=1" stays, and a
// header value ends at the semicolon, so "next" stays. Member names such as "refreshToken" also
// stay, which keeps the log line readable.
TEST(LogScrub, WithholdsCredentialsAndKeepsTheRest)
{
    struct Row
    {
        const char* Why;
        std::string_view Text;
        std::string_view Gone;
        std::string_view Kept;
    };
    const Row rows[] = {
        {"a bearer token", "sent Bearer abc123XYZ to /x", "abc123XYZ", "to /x"},
        {"an authorization header", "header authorization: Basic dXNlcjpwYXNz; next", "dXNlcjpwYXNz", "next"},
        {"a JSON header member", R"({"Authorization":"Bearer q1w2e3r4"})", "q1w2e3r4", "Authorization"},
        {"a refresh token member", R"({"refreshToken":"rt-998877"})", "rt-998877", "refreshToken"},
        {"an access token member", R"({"access_token":"at-998877"})", "at-998877", "access_token"},
        {"a token query", "GET /reset?token=tok-5544&x=1", "tok-5544", "&x=1"},
        {"a bare JSON web token", "got eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiI3In0.sig-part here", "eyJ", "here"},
    };
    for (const Row& row : rows) {
        const std::string scrubbed = LogScrub::Of(row.Text);
        EXPECT_EQ(scrubbed.find(row.Gone), std::string::npos) << row.Why << ": " << scrubbed;
        EXPECT_NE(scrubbed.find(row.Kept), std::string::npos) << row.Why << ": " << scrubbed;
        EXPECT_NE(scrubbed.find(LogScrub::kWithheld), std::string::npos) << row.Why << ": " << scrubbed;
    }
    // Secrets passed by the caller are matched literally and at every occurrence, since
    // "opaque-secret-1" has no shape that a pattern could recognise. The two-letter "ab" is
    // ignored; replacing it would also cut into ordinary words such as "about".
    const std::vector<std::string> secrets = {"opaque-secret-1", "ab"};
    EXPECT_EQ(LogScrub::Of("x opaque-secret-1 y opaque-secret-1", secrets),
              "x \u2026withheld\u2026 y \u2026withheld\u2026");
    EXPECT_EQ(LogScrub::Of("nothing secret about ab here", secrets), "nothing secret about ab here")
        << "a very short secret is not hunted";
}

} // namespace
} // namespace Casino::Games::Live
