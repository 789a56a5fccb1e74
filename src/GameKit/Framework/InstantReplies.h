#pragma once

#include "Json/JsonValue.h"
#include "Models/Money.h"
#include "Models/Multiplier.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Models {
struct BetHistoryEntry;
struct BetResponse;
} // namespace Casino::Models

namespace Casino::Client::Framework {

// What the instant games' clients share when they turn a bet reply into their game's flat value
// record (a view or a result): the codes they make themselves, bet ids as text, the balance, list
// and history readers, the card and credit readers, and the error record. A record type R carries
// `std::string Error` (empty on success) and `std::optional<std::string> Message`. Stateless.
class InstantReplies
{
public:
    InstantReplies() = delete;

    static constexpr std::string_view kNotFound = "not_found";
    static constexpr std::string_view kValidationError = "validation_error";
    static constexpr std::string_view kMalformedResponse = "malformed_response";
    static constexpr std::string_view kInvalidState = "invalid_state";
    static constexpr std::string_view kInvalidStep = "invalid_step";
    static constexpr std::string_view kInsufficientFunds = "insufficient_funds";
    static constexpr std::string_view kZeroWire = "0.0000";

    // A bet id text read as a 64-bit integer (surrounding white space and one leading sign
    // allowed, invariant digits); none when it does not read, and when positiveOnly for 0 or less.
    [[nodiscard]] static std::optional<int64_t> ParseBetId(std::string_view text, bool positiveOnly = true);
    [[nodiscard]] static std::string BetIdText(int64_t id);

    // One text per array element: a string's text or a number's lexeme, none for any other
    // element; an empty list for a non-array.
    [[nodiscard]] static std::vector<std::optional<std::string>> Texts(const Net::JsonValue& array);
    // The first element of an array whose `key` member reads exactly `value` as text; JSON null
    // when there is none or the value is not an array.
    [[nodiscard]] static Net::JsonValue FirstWhere(const Net::JsonValue& array, std::string_view key,
                                                   std::string_view value);

    // The reply's balance as money wire text only when its raw body carries "balance" as a
    // string or number the money rule reads; empty otherwise (never "0.0000" for a missing one).
    [[nodiscard]] static std::string BalanceWire(const Models::BetResponse& reply);
    // The value's wire text, or "0.0000" when there is none.
    [[nodiscard]] static std::string WireOr(const std::optional<Models::Multiplier>& value);
    [[nodiscard]] static std::string WireOr(const std::optional<Models::Money>& value);
    // One entry per array element: a string's text, a number's text as written, "true"/"false";
    // none for null, an array or an object. Empty for anything but an array.
    [[nodiscard]] static std::vector<std::optional<std::string>> ReadStrings(const Net::JsonValue& json);
    // As above with `unread` standing in for an element that gives none.
    [[nodiscard]] static std::vector<std::string> ReadStrings(const Net::JsonValue& json,
                                                              std::string_view unread);
    // One int per array element (a number or numeric string, a decimal cut to its integral part),
    // `bad` for an element that does not read. Empty for anything but an array.
    [[nodiscard]] static std::vector<int32_t> ReadInts(const Net::JsonValue& json, int32_t bad);
    // A history entry's "outcome" when it holds `key` (present, not null), else its
    // "selection"."view"."outcome" (JSON null when that is missing too).
    [[nodiscard]] static Net::JsonValue OutcomeOf(const Models::BetHistoryEntry& entry, std::string_view key);

    // A refused step whose code says the bet has moved on without this step (already settled,
    // out of turn, gone): the screen reads the bet once and shows where it ended.
    [[nodiscard]] static bool MeansBetMovedOn(std::string_view code);

    // The error record: everything default except Error and Message.
    template <typename R>
    [[nodiscard]] static R Failed(std::string_view code, std::optional<std::string> message)
    {
        R record{};
        record.Error = std::string(code);
        record.Message = std::move(message);
        return record;
    }
};

} // namespace Casino::Client::Framework
