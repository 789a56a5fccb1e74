/*
 * Pins how a failed request is described by an ApiException, whether it is made from a server
 * response, by a factory for a failure with no response, or by the constructor. The exception
 * carries an enumerated kind, a code text and a message, and the tests check how each is chosen
 * and what it falls back to. The ApiErrorCodes tests cover the mappings beneath this: server text
 * to kind, kind to text, and HTTP status to kind. The flags for retrying and for signing in again
 * are checked last.
 */
#include "Net/ApiException.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace Casino::Net {
namespace {

// One row of the response table: the status and body go in, and the other values are what the
// exception must report. Issues and details are checked only for being present, not for their
// content.
struct ResponseCase
{
    // Used both as the failure text and, through TestNames::From, for the name of the test, so
    // each row needs a different one.
    const char* why;
    int64_t status;
    // Optional so that a missing body can be told from an empty one; the first two rows require
    // the same result for both.
    std::optional<std::string> body;
    ApiErrorCode kind;
    // The code can say more than the kind: "seat_taken" at 409 has the kind InvalidState but keeps
    // its own text here.
    std::string code;
    std::string message;
    bool hasIssues;
    bool hasDetails;
};

// The fixture adds nothing of its own; it only ties the row type to the parameterised test.
class ErrorBodyReading : public ::testing::TestWithParam<ResponseCase>
{
};

// A body that cannot be read as an object counts as empty: the HTML page, the truncated JSON and
// the array all give the kind, code and message of their status alone, and FromResponse does not
// throw a parsing error over them.
TEST_P(ErrorBodyReading, StatusAndBodyGiveKindCodeAndMessage)
{
    const ResponseCase& row = GetParam();
    const ApiException error = ApiException::FromResponse(row.status, row.body, "/games/crash/bet");
    EXPECT_EQ(error.ErrorCode(), row.kind) << row.why;
    EXPECT_EQ(error.Code(), row.code) << row.why;
    EXPECT_EQ(error.Message(), row.message) << row.why;
    EXPECT_EQ(error.Status(), row.status) << row.why;
    EXPECT_EQ(error.Path(), "/games/crash/bet") << row.why;
    // IsNull is also true for a member sent as null, which is why a body with "details":null
    // counts as having none.
    EXPECT_EQ(!error.Issues().IsNull(), row.hasIssues) << row.why;
    EXPECT_EQ(!error.Details().IsNull(), row.hasDetails) << row.why;
    // A response carries no underlying exception, so Inner is empty here; the network factory is
    // the one tested with an inner exception.
    EXPECT_FALSE(error.Inner()) << row.why;
}

// The kind comes from the error text if the parser knows it, otherwise from the status:
// "game_unavailable" at 500 gives GameUnavailable, but "rate_limited" at 400 gives
// ValidationError. The code is the error text as sent, or the kind's own name if there is none.
// The message is the body's if not empty, then an error text that reads as a sentence, such as
// "Stake is too low", then a default. A number or bool in error can become the code but not the
// message.
INSTANTIATE_TEST_SUITE_P(
    Table, ErrorBodyReading,
    ::testing::Values(
        ResponseCase{"empty body", 404, "", ApiErrorCode::NotFound, "not_found", "Not found.", false, false},
        ResponseCase{"missing body", 404, std::nullopt, ApiErrorCode::NotFound, "not_found", "Not found.",
                     false, false},
        ResponseCase{"an HTML page", 418, "<html>teapot</html>", ApiErrorCode::Unknown, "unknown",
                     "Request failed (418).", false, false},
        ResponseCase{"empty object", 503, "{}", ApiErrorCode::InternalError, "internal_error",
                     "Something went wrong. Try again.", false, false},
        ResponseCase{"rate limit is by status only", 429, R"({"error":"rate_limited"})",
                     ApiErrorCode::RateLimited, "rate_limited", "Too many attempts. Wait a moment.", false,
                     false},
        ResponseCase{"the same body at 400", 400, R"({"error":"rate_limited"})",
                     ApiErrorCode::ValidationError, "rate_limited", "That request was not valid.", false,
                     false},
        ResponseCase{"unknown snake_case code", 409, R"({"error":"seat_taken"})", ApiErrorCode::InvalidState,
                     "seat_taken", "That is not possible right now.", false, false},
        ResponseCase{"a sentence in error", 400, R"({"error":"Stake is too low"})",
                     ApiErrorCode::ValidationError, "Stake is too low", "Stake is too low", false, false},
        ResponseCase{"empty message falls back", 400,
                     R"({"error":"validation_error","message":"","issues":{"fieldErrors":{}}})",
                     ApiErrorCode::ValidationError, "validation_error", "That request was not valid.", true,
                     false},
        ResponseCase{"details null is no details", 402,
                     R"({"error":"insufficient_funds","message":"Top up first","details":null})",
                     ApiErrorCode::InsufficientFunds, "insufficient_funds", "Top up first", false, false},
        ResponseCase{"a number in error is a code, never the message", 400, R"({"error":42})",
                     ApiErrorCode::ValidationError, "42", "That request was not valid.", false, false},
        ResponseCase{"a number with a space-free text still no sentence", 400, R"({"error":4.5e3})",
                     ApiErrorCode::ValidationError, "4.5e3", "That request was not valid.", false, false},
        ResponseCase{"a bool in error", 500, R"({"error":true})", ApiErrorCode::InternalError, "true",
                     "Something went wrong. Try again.", false, false},
        ResponseCase{"an array body is unreadable", 401, R"(["unauthorized"])", ApiErrorCode::Unauthorized,
                     "unauthorized", "Sign in to continue.", false, false},
        ResponseCase{"the server string wins over the status", 500, R"({"error":"game_unavailable"})",
                     ApiErrorCode::GameUnavailable, "game_unavailable",
                     "That game is not available right now.", false, false},
        ResponseCase{"error an object: no code", 403, R"({"error":{"x":1},"message":"Closed"})",
                     ApiErrorCode::AccountInactive, "account_inactive", "Closed", false, false},
        ResponseCase{"a numeric message is shown", 409, R"({"error":"invalid_state","message":7})",
                     ApiErrorCode::InvalidState, "invalid_state", "7", false, false},
        ResponseCase{"details kept as sent", 409, R"({"error":"bet_open","details":{"betId":12}})",
                     ApiErrorCode::InvalidState, "bet_open", "That is not possible right now.", false, true},
        ResponseCase{"truncated JSON", 500, R"({"error":"internal_er)", ApiErrorCode::InternalError,
                     "internal_error", "Something went wrong. Try again.", false, false},
        ResponseCase{"405 maps to nothing", 405, R"({"message":"No"})", ApiErrorCode::Unknown, "unknown",
                     "No", false, false},
        ResponseCase{"a redirect status", 302, "", ApiErrorCode::Unknown, "unknown", "Request failed (302).",
                     false, false}),
    TestNames::From(&ResponseCase::why));

// Matching is exact, with no trimming and no case folding, and a missing text gives Unknown
// instead of failing.
TEST(ApiErrorCodes, ServerStringsAreExactAndCaseSensitive)
{
    EXPECT_EQ(ApiErrorCodes::Parse("insufficient_funds"), ApiErrorCode::InsufficientFunds);
    EXPECT_EQ(ApiErrorCodes::Parse("table_not_found"), ApiErrorCode::TableNotFound);
    EXPECT_EQ(ApiErrorCodes::Parse("too_many_subscriptions"), ApiErrorCode::TooManySubscriptions);
    EXPECT_EQ(ApiErrorCodes::Parse("Insufficient_Funds"), ApiErrorCode::Unknown);
    EXPECT_EQ(ApiErrorCodes::Parse(" not_found"), ApiErrorCode::Unknown);
    EXPECT_EQ(ApiErrorCodes::Parse(std::nullopt), ApiErrorCode::Unknown);
    // The kinds the client makes itself are never read from the wire.
    for (const char* local : {"rate_limited", "network_unreachable", "timeout", "cancelled",
                              "malformed_response", "unknown", "Unknown", "NotFound", ""})
        EXPECT_EQ(ApiErrorCodes::Parse(local), ApiErrorCode::Unknown) << local;
}

TEST(ApiErrorCodes, WireNamesAreSnakeCaseForEveryKindAndInternalErrorOutside)
{
    // Every server string reads back as the kind whose wire name it is.
    for (int32_t value = 1; value <= 13; ++value) {
        // The loop relies on the enumerators 1 to 13 being the kinds the server can name. A kind
        // without a server string placed in that range would fail here, because its name would
        // parse as Unknown.
        const auto kind = static_cast<ApiErrorCode>(value);
        EXPECT_EQ(ApiErrorCodes::Parse(ApiErrorCodes::WireName(kind)), kind) << value;
    }
    struct Row
    {
        ApiErrorCode kind;
        std::string_view name;
    };
    // Beyond those thirteen the two functions are not inverses: RateLimited is written as
    // "rate_limited", yet Parse refuses that text. Unknown and values outside the enumeration are
    // written as "internal_error".
    const Row rows[] = {
        {ApiErrorCode::RateLimited, "rate_limited"},
        {ApiErrorCode::NetworkUnreachable, "network_unreachable"},
        {ApiErrorCode::Timeout, "timeout"},
        {ApiErrorCode::Cancelled, "cancelled"},
        {ApiErrorCode::MalformedResponse, "malformed_response"},
        {ApiErrorCode::Unknown, "internal_error"},
        {static_cast<ApiErrorCode>(19), "internal_error"},
        {static_cast<ApiErrorCode>(-1), "internal_error"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(ApiErrorCodes::WireName(row.kind), row.name) << static_cast<int32_t>(row.kind);
}

// What an exception made without a wire code carries: the code the screens' tables are written
// in ("not_found", never "NotFound"), and "unknown" for the unknown kind, as the client spells it.
TEST(ApiErrorCodes, CodeNamesAreTheSnakeCaseOfEveryKind)
{
    struct Row
    {
        ApiErrorCode kind;
        std::string_view name;
    };
    // The difference from WireName lies in the fallback: Unknown and the undeclared value 19 give
    // "unknown" here, where WireName gives "internal_error".
    const Row rows[] = {
        {ApiErrorCode::Unknown, "unknown"},
        {ApiErrorCode::ValidationError, "validation_error"},
        {ApiErrorCode::Unauthorized, "unauthorized"},
        {ApiErrorCode::AccountInactive, "account_inactive"},
        {ApiErrorCode::InsufficientFunds, "insufficient_funds"},
        {ApiErrorCode::DuplicateSettlement, "duplicate_settlement"},
        {ApiErrorCode::NoMethod, "no_method"},
        {ApiErrorCode::NotFound, "not_found"},
        {ApiErrorCode::InvalidState, "invalid_state"},
        {ApiErrorCode::PaymentsUnavailable, "payments_unavailable"},
        {ApiErrorCode::GameUnavailable, "game_unavailable"},
        {ApiErrorCode::TooManySubscriptions, "too_many_subscriptions"},
        {ApiErrorCode::TableNotFound, "table_not_found"},
        {ApiErrorCode::InternalError, "internal_error"},
        {ApiErrorCode::RateLimited, "rate_limited"},
        {ApiErrorCode::NetworkUnreachable, "network_unreachable"},
        {ApiErrorCode::Timeout, "timeout"},
        {ApiErrorCode::Cancelled, "cancelled"},
        {ApiErrorCode::MalformedResponse, "malformed_response"},
        {static_cast<ApiErrorCode>(19), "unknown"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(ApiErrorCodes::CodeName(row.kind), row.name) << static_cast<int32_t>(row.kind);
        // Built with no code, the exception must fall back to the same name, so one row checks
        // both the mapping and its use in the constructor.
        EXPECT_EQ(ApiException(row.kind, std::nullopt, "m").Code(), row.name)
            << static_cast<int32_t>(row.kind);
    }
}

TEST(ApiErrorCodes, StatusesMapToKinds)
{
    struct Row
    {
        int64_t status;
        ApiErrorCode kind;
    };
    // The values sit on the edges of the mapping: 399 and 400, 428 to 430, 499 and 500. In the
    // 400s just the statuses with a kind of their own are recognised, so 405 and 408 give Unknown,
    // while from 500 upwards, even at 1000, the kind is InternalError. Zero and negative statuses
    // are accepted and give Unknown.
    const Row rows[] = {
        {0, ApiErrorCode::Unknown},           {200, ApiErrorCode::Unknown},
        {399, ApiErrorCode::Unknown},         {400, ApiErrorCode::ValidationError},
        {401, ApiErrorCode::Unauthorized},    {402, ApiErrorCode::InsufficientFunds},
        {403, ApiErrorCode::AccountInactive}, {404, ApiErrorCode::NotFound},
        {405, ApiErrorCode::Unknown},         {408, ApiErrorCode::Unknown},
        {409, ApiErrorCode::InvalidState},    {410, ApiErrorCode::Unknown},
        {428, ApiErrorCode::Unknown},         {429, ApiErrorCode::RateLimited},
        {430, ApiErrorCode::Unknown},         {499, ApiErrorCode::Unknown},
        {500, ApiErrorCode::InternalError},   {502, ApiErrorCode::InternalError},
        {599, ApiErrorCode::InternalError},   {1000, ApiErrorCode::InternalError},
        {-1, ApiErrorCode::Unknown},
    };
    for (const Row& row : rows)
        EXPECT_EQ(ApiErrorCodes::FromStatus(row.status), row.kind) << row.status;
}

TEST(ApiException, FactoriesCarryTheirCodesStatusesAndTexts)
{
    struct Row
    {
        ApiException error;
        ApiErrorCode kind;
        std::string code;
        int64_t status;
        std::string message;
    };
    // SignInRequired carries 401 as if a server had refused the request; the other four carry 0,
    // since there is no HTTP status to report. Malformed adds the caller's detail after its fixed
    // sentence, which gives "The server sent something unexpected. no body".
    const Row rows[] = {
        {ApiException::SignInRequired("/games/dice/bet"), ApiErrorCode::Unauthorized, "unauthorized", 401,
         "Sign in to play."},
        {ApiException::Cancelled("/games/dice/bet"), ApiErrorCode::Cancelled, "cancelled", 0,
         "The request was cancelled."},
        {ApiException::Network("/games/dice/bet"), ApiErrorCode::NetworkUnreachable, "network_unreachable", 0,
         "Cannot reach the server. Check your connection."},
        {ApiException::Timeout("/games/dice/bet"), ApiErrorCode::Timeout, "timeout", 0,
         "The server took too long to answer."},
        {ApiException::Malformed("/games/dice/bet", "no body"), ApiErrorCode::MalformedResponse,
         "malformed_response", 0, "The server sent something unexpected. no body"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.error.ErrorCode(), row.kind) << row.code;
        EXPECT_EQ(row.error.Code(), row.code);
        EXPECT_EQ(row.error.Status(), row.status) << row.code;
        EXPECT_EQ(row.error.Message(), row.message);
        EXPECT_EQ(row.error.Path(), "/games/dice/bet");
        EXPECT_TRUE(row.error.Issues().IsNull()) << row.code;
        EXPECT_TRUE(row.error.Details().IsNull()) << row.code;
    }
}

TEST(ApiException, NetworkKeepsItsInnerException)
{
    // Exception pointers compare equal when they refer to the same exception object, so this fails
    // if Network wraps or copies the error instead of keeping the pointer it was given.
    const auto inner = std::make_exception_ptr(std::runtime_error("socket closed"));
    const ApiException error = ApiException::Network("/wallet/balance", inner);
    EXPECT_EQ(error.Inner(), inner);
}

// Server errors, rate limiting, network failures and timeouts are retryable. Cancelled and
// Malformed are not, although they carry the same status 0 as Network and Timeout, so the status
// alone cannot decide the flag.
TEST(ApiException, RetryableAndUnauthorizedFlags)
{
    struct Row
    {
        ApiException error;
        bool retryable;
        bool unauthorized;
    };
    const Row rows[] = {
        {ApiException::FromResponse(500, "", "/x"), true, false},
        {ApiException::FromResponse(502, "", "/x"), true, false},
        {ApiException::FromResponse(429, "", "/x"), true, false},
        {ApiException::Network("/x"), true, false},
        {ApiException::Timeout("/x"), true, false},
        {ApiException::Cancelled("/x"), false, false},
        {ApiException::Malformed("/x", "bad"), false, false},
        {ApiException::FromResponse(400, "", "/x"), false, false},
        {ApiException::FromResponse(404, "", "/x"), false, false},
        {ApiException::FromResponse(409, "", "/x"), false, false},
        // Unauthorized by status even when the server names another kind.
        {ApiException::FromResponse(401, R"({"error":"account_inactive"})", "/x"), false, true},
        {ApiException::SignInRequired("/x"), false, true},
    };
    // The failure text is the exception's own ToString, which names the code, status and path and
    // so identifies the row without a label.
    for (const Row& row : rows) {
        EXPECT_EQ(row.error.IsRetryable(), row.retryable) << row.error.ToString();
        EXPECT_EQ(row.error.IsUnauthorized(), row.unauthorized) << row.error.ToString();
    }
}

TEST(ApiException, TextFormAndDefaults)
{
    // The text form shows the code, not the kind's enumerator name, followed by status, path and
    // message.
    const ApiException error = ApiException::FromResponse(404, "", "/games/x");
    EXPECT_EQ(error.ToString(), "ApiException(not_found, status=404, path=/games/x): Not found.");
    // A missing code takes the kind's snake_case name; an empty one stays empty.
    EXPECT_EQ(ApiException(ApiErrorCode::TableNotFound, std::nullopt, "m").Code(), "table_not_found");
    // An empty std::string makes an optional that holds a value, unlike nullopt above, so the
    // fallback to the kind's name does not run.
    EXPECT_EQ(ApiException(ApiErrorCode::TableNotFound, std::string(), "m").Code(), "");
    // Timeout has no default sentence of its own and gets the general one with the status put in,
    // here 0. The fuller text seen on a timeout comes from the Timeout factory, so building one
    // through the constructor needs its message passed in.
    EXPECT_EQ(ApiException::DefaultMessage(ApiErrorCode::Timeout, 0), "Request failed (0).");
    EXPECT_EQ(ApiException::DefaultMessage(ApiErrorCode::NoMethod, 400),
              "No payment method is available right now. Try again shortly.");
}

} // namespace
} // namespace Casino::Net
