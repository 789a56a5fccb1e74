/*
 * Turns loosely shaped JSON and text from bet replies and history rows into plain values. Bad
 * input never throws from the parsing written here: it becomes an empty optional, an empty string
 * or a value the caller chose. The list readers give one entry per array item, so positions still
 * match the source, and an input that isn't an array gives an empty list.
 */
#include "GameKit/Framework/InstantReplies.h"

#include "Models/BetHistory.h"
#include "Models/BetResponse.h"

#include <cctype>
#include <charconv>

namespace Casino::Client::Framework {

namespace {

std::string_view Trim(std::string_view text)
{
    // The cast is needed because isspace is undefined for a negative char, which bytes above 127
    // can be.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

} // namespace

std::optional<int64_t> InstantReplies::ParseBetId(std::string_view text, bool positiveOnly)
{
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Refuses blank text, a lone sign and a second sign such as "+-5".
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text.front()))) return std::nullopt;
    // Read as a negative so that the smallest 64-bit value still fits.
    int64_t magnitude = 0;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        const int digit = c - '0';
        // Checks before multiplying, as signed overflow is undefined. For a last digit of 9 the
        // limit is -922337203685477579, so a magnitude of -922337203685477580 is refused; for 8
        // the limit is that very value, which passes and gives INT64_MIN.
        if (magnitude < (INT64_MIN + digit) / 10) return std::nullopt;
        magnitude = magnitude * 10 - digit;
    }
    // INT64_MIN has no positive counterpart, so 9223372036854775808 without a minus sign is
    // refused before the negation below.
    if (!negative && magnitude == INT64_MIN) return std::nullopt;
    const int64_t id = negative ? magnitude : -magnitude;
    if (positiveOnly && id <= 0) return std::nullopt;
    return id;
}

std::string InstantReplies::BetIdText(int64_t id)
{
    return std::to_string(id);
}

std::vector<std::optional<std::string>> InstantReplies::Texts(const Net::JsonValue& array)
{
    std::vector<std::optional<std::string>> texts;
    if (!array.IsArray()) return texts;
    texts.reserve(static_cast<std::size_t>(array.Count()));
    for (const Net::JsonValue& item : array) {
        // Other kinds of item become an empty optional and are not skipped, which keeps later
        // indexes in place.
        if (item.IsString() || item.IsNumber())
            texts.emplace_back(std::string(item.RawText()));
        else
            texts.emplace_back(std::nullopt);
    }
    return texts;
}

Net::JsonValue InstantReplies::FirstWhere(const Net::JsonValue& array, std::string_view key,
                                          std::string_view value)
{
    for (const Net::JsonValue& item : array) {
        const Net::JsonValue member = item[key];
        // The kind is checked first, so an item whose member is missing or is an object can't
        // match by its raw text.
        if ((member.IsString() || member.IsNumber()) && member.RawText() == value) return item;
    }
    return Net::JsonValue::Null();
}

std::string InstantReplies::BalanceWire(const Models::BetResponse& reply)
{
    const Net::JsonValue balance = reply.Raw["balance"];
    // Empty text means the balance is not known, which callers can tell apart from a real zero.
    if (!balance.IsString() && !balance.IsNumber()) return {};
    // An unreadable text says nothing of the balance either: it never shows as zero.
    const std::optional<Models::Money> amount = Models::Money::FromJsonNullable(balance);
    return amount ? amount->ToWire() : std::string();
}

std::string InstantReplies::WireOr(const std::optional<Models::Multiplier>& value)
{
    // Here an absent value does read as zero, unlike in BalanceWire.
    return value ? value->ToWire() : std::string(kZeroWire);
}

std::string InstantReplies::WireOr(const std::optional<Models::Money>& value)
{
    return value ? value->ToWire() : std::string(kZeroWire);
}

std::vector<std::optional<std::string>> InstantReplies::ReadStrings(const Net::JsonValue& json)
{
    std::vector<std::optional<std::string>> texts;
    if (!json.IsArray()) return texts;
    texts.reserve(static_cast<std::size_t>(json.Count()));
    for (const Net::JsonValue& item : json)
        texts.push_back(item.AsString());
    return texts;
}

std::vector<std::string> InstantReplies::ReadStrings(const Net::JsonValue& json, std::string_view unread)
{
    std::vector<std::string> texts;
    // The loop owns the temporary list, so each text can be moved out of it; unread fills the
    // places that held no string.
    for (std::optional<std::string>& text : ReadStrings(json))
        texts.push_back(text ? std::move(*text) : std::string(unread));
    return texts;
}

std::vector<int32_t> InstantReplies::ReadInts(const Net::JsonValue& json, int32_t bad)
{
    std::vector<int32_t> values;
    if (!json.IsArray()) return values;
    values.reserve(static_cast<std::size_t>(json.Count()));
    for (const Net::JsonValue& item : json)
        values.push_back(item.AsInt(bad));
    return values;
}

Net::JsonValue InstantReplies::OutcomeOf(const Models::BetHistoryEntry& entry, std::string_view key)
{
    // The key only decides which object is chosen: the whole outcome is returned, not the key's
    // value. The fallback is returned without checking that it has the key.
    if (!entry.Outcome[key].IsNull()) return entry.Outcome;
    return entry.Selection["view"]["outcome"];
}

bool InstantReplies::MeansBetMovedOn(std::string_view code)
{
    return code == kInvalidState || code == kInvalidStep || code == kNotFound;
}

} // namespace Casino::Client::Framework
