/*
 * Translates between failure kinds, the server's error strings and HTTP statuses. Parsing a string
 * and the three name lookups scan one constant table from the top, while statuses go through a
 * range test and a switch. Input that matches nothing ends as Unknown, or as the texts of the
 * Unknown row, instead of failing. The returned views point at string literals, so they stay valid
 * for the whole run.
 */
#include "Net/ApiErrorCode.h"

#include <array>

namespace Casino::Net {

namespace {

// One row of the table. WireName and CodeName differ in the Unknown row alone, where the first is
// "internal_error" and the second "unknown".
struct KindNames
{
    ApiErrorCode Code;
    std::string_view Name;
    // Empty: the server never sends this kind.
    std::string_view ServerString;
    // The snake_case name callers report the kind by when a failure carries no wire code.
    std::string_view WireName;
    // The kind's own snake_case name, which an exception made without a wire code carries.
    std::string_view CodeName;
};

// Unknown must stay the first row, because the name lookups fall back to front(). The size must
// match the number of kinds: with a row too few the array still compiles, its last row is
// zero-filled, and the forgotten kind is then named as Unknown.
constexpr std::array<KindNames, 19> kKinds{{
    {ApiErrorCode::Unknown, "Unknown", {}, "internal_error", "unknown"},
    {ApiErrorCode::ValidationError, "ValidationError", "validation_error", "validation_error",
     "validation_error"},
    {ApiErrorCode::Unauthorized, "Unauthorized", "unauthorized", "unauthorized", "unauthorized"},
    {ApiErrorCode::AccountInactive, "AccountInactive", "account_inactive", "account_inactive",
     "account_inactive"},
    {ApiErrorCode::InsufficientFunds, "InsufficientFunds", "insufficient_funds", "insufficient_funds",
     "insufficient_funds"},
    {ApiErrorCode::DuplicateSettlement, "DuplicateSettlement", "duplicate_settlement", "duplicate_settlement",
     "duplicate_settlement"},
    {ApiErrorCode::NoMethod, "NoMethod", "no_method", "no_method", "no_method"},
    {ApiErrorCode::NotFound, "NotFound", "not_found", "not_found", "not_found"},
    {ApiErrorCode::InvalidState, "InvalidState", "invalid_state", "invalid_state", "invalid_state"},
    {ApiErrorCode::PaymentsUnavailable, "PaymentsUnavailable", "payments_unavailable", "payments_unavailable",
     "payments_unavailable"},
    {ApiErrorCode::GameUnavailable, "GameUnavailable", "game_unavailable", "game_unavailable",
     "game_unavailable"},
    {ApiErrorCode::TooManySubscriptions, "TooManySubscriptions", "too_many_subscriptions",
     "too_many_subscriptions", "too_many_subscriptions"},
    {ApiErrorCode::TableNotFound, "TableNotFound", "table_not_found", "table_not_found", "table_not_found"},
    {ApiErrorCode::InternalError, "InternalError", "internal_error", "internal_error", "internal_error"},
    {ApiErrorCode::RateLimited, "RateLimited", {}, "rate_limited", "rate_limited"},
    {ApiErrorCode::NetworkUnreachable,
     "NetworkUnreachable",
     {},
     "network_unreachable",
     "network_unreachable"},
    {ApiErrorCode::Timeout, "Timeout", {}, "timeout", "timeout"},
    {ApiErrorCode::Cancelled, "Cancelled", {}, "cancelled", "cancelled"},
    {ApiErrorCode::MalformedResponse, "MalformedResponse", {}, "malformed_response", "malformed_response"},
}};

// A lower bound with no upper one: 500, 503 and 599 all count as server errors.
constexpr int64_t kFirstServerErrorStatus = 500;
constexpr int64_t kBadRequest = 400;
constexpr int64_t kUnauthorized = 401;
constexpr int64_t kPaymentRequired = 402;
constexpr int64_t kForbidden = 403;
constexpr int64_t kNotFound = 404;
constexpr int64_t kConflict = 409;
constexpr int64_t kTooManyRequests = 429;

} // namespace

ApiErrorCode ApiErrorCodes::Parse(std::optional<std::string_view> raw) noexcept
{
    if (!raw || raw->empty()) return ApiErrorCode::Unknown;
    for (const KindNames& kind : kKinds) {
        // Kinds without a server string cannot be parsed: "rate_limited" as an error text gives
        // Unknown, and RateLimited is reached through status 429 instead.
        if (!kind.ServerString.empty() && kind.ServerString == *raw) return kind.Code;
    }
    return ApiErrorCode::Unknown;
}

ApiErrorCode ApiErrorCodes::FromStatus(int64_t status) noexcept
{
    if (status >= kFirstServerErrorStatus) return ApiErrorCode::InternalError;
    // A status gives just a broad kind: 404 is NotFound and 409 is InvalidState, while
    // TableNotFound and DuplicateSettlement need the server's string. Unlisted ones such as 422,
    // or 0, give Unknown.
    switch (status) {
    case kBadRequest:
        return ApiErrorCode::ValidationError;
    case kUnauthorized:
        return ApiErrorCode::Unauthorized;
    case kPaymentRequired:
        return ApiErrorCode::InsufficientFunds;
    case kForbidden:
        return ApiErrorCode::AccountInactive;
    case kNotFound:
        return ApiErrorCode::NotFound;
    case kConflict:
        return ApiErrorCode::InvalidState;
    case kTooManyRequests:
        return ApiErrorCode::RateLimited;
    default:
        return ApiErrorCode::Unknown;
    }
}

std::string_view ApiErrorCodes::Name(ApiErrorCode code) noexcept
{
    for (const KindNames& kind : kKinds) {
        if (kind.Code == code) return kind.Name;
    }
    // Reached just for a number cast to the enumeration that has no row.
    return kKinds.front().Name;
}

std::string_view ApiErrorCodes::CodeName(ApiErrorCode code) noexcept
{
    for (const KindNames& kind : kKinds) {
        if (kind.Code == code) return kind.CodeName;
    }
    return kKinds.front().CodeName;
}

std::string_view ApiErrorCodes::WireName(ApiErrorCode code) noexcept
{
    for (const KindNames& kind : kKinds) {
        if (kind.Code == code) return kind.WireName;
    }
    // Gives "internal_error", the same text as a real Unknown.
    return kKinds.front().WireName;
}

} // namespace Casino::Net
