#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Casino::Net {

// The closed kinds of a failed server call. Members 15 to 18 are made only by the client itself.
enum class ApiErrorCode : int32_t
{
    Unknown = 0,
    ValidationError = 1,
    Unauthorized = 2,
    AccountInactive = 3,
    InsufficientFunds = 4,
    DuplicateSettlement = 5,
    NoMethod = 6,
    NotFound = 7,
    InvalidState = 8,
    PaymentsUnavailable = 9,
    GameUnavailable = 10,
    TooManySubscriptions = 11,
    TableNotFound = 12,
    InternalError = 13,
    RateLimited = 14,
    NetworkUnreachable = 15,
    Timeout = 16,
    Cancelled = 17,
    MalformedResponse = 18,
};

// The mappings from the server's error strings and from HTTP statuses to kinds.
class ApiErrorCodes
{
public:
    // The kind whose server string equals raw exactly (case-sensitive); Unknown otherwise and for none.
    [[nodiscard]] static ApiErrorCode Parse(std::optional<std::string_view> raw) noexcept;
    // Above 499 InternalError; 400, 401, 402, 403, 404, 409 and 429 their kinds; Unknown otherwise.
    [[nodiscard]] static ApiErrorCode FromStatus(int64_t status) noexcept;
    // The member name as spelled in the enumeration ("NotFound"); "Unknown" for values outside it.
    [[nodiscard]] static std::string_view Name(ApiErrorCode code) noexcept;
    // The kind's own snake_case name ("not_found", "rate_limited", "unknown"): the wire code of an
    // exception made without one, as the screens' code tables spell codes. "unknown" for values
    // outside the enumeration.
    [[nodiscard]] static std::string_view CodeName(ApiErrorCode code) noexcept;
    // The kind's own snake_case name ("insufficient_funds", "no_method", "timeout"), for callers
    // that report a failure without a wire code; each caller narrows the kinds its screens know
    // to "internal_error" itself. Unknown and values outside the enumeration: "internal_error".
    [[nodiscard]] static std::string_view WireName(ApiErrorCode code) noexcept;
};

} // namespace Casino::Net
