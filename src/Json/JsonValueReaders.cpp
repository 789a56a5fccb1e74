#include "Json/JsonValue.h"

#include "Json/JsonValueNode.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace Casino::Net {

namespace {

using Platform::DateTime;
using Platform::Decimal;
using Platform::NumberStyles;

constexpr bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// White space the number readers allow around their text: U+0009 to U+000D and U+0020.
constexpr bool IsNumberWhiteSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view TrimNumberWhiteSpace(std::string_view text)
{
    while (!text.empty() && IsNumberWhiteSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsNumberWhiteSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// The text of a Number or a String; none for every other kind.
std::optional<std::string_view> NumericText(const JsonNode* node)
{
    if (node == nullptr) return std::nullopt;
    const JsonKind kind = node->Kind();
    if (kind != JsonKind::Number && kind != JsonKind::String) return std::nullopt;
    return static_cast<const JsonTextNode*>(node)->Text();
}

// Optional sign and decimal digits only, within the width.
template <typename Int> std::optional<Int> ParseIntegerDigits(std::string_view text)
{
    text = TrimNumberWhiteSpace(text);
    const bool plus = !text.empty() && text.front() == '+';
    if (plus) text.remove_prefix(1);
    const size_t firstDigit = !plus && !text.empty() && text.front() == '-' ? 1 : 0;
    if (text.size() <= firstDigit || !IsDigit(text[firstDigit])) return std::nullopt;
    Int value{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

// The integer rule: an integer text, else a decimal text truncated toward zero, within the width.
template <typename Int> std::optional<Int> ReadInteger(std::string_view text)
{
    if (auto value = ParseIntegerDigits<Int>(text)) return value;
    try {
        const std::optional<Decimal> parsed = Decimal::TryParse(text, NumberStyles::Float);
        if (!parsed) return std::nullopt;
        const Decimal truncated = parsed->Truncate();
        if (truncated < Decimal(static_cast<int64_t>(std::numeric_limits<Int>::min())) ||
            truncated > Decimal(static_cast<int64_t>(std::numeric_limits<Int>::max())))
            return std::nullopt;
        return static_cast<Int>(truncated.ToInt64());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

template <typename Int> std::optional<Int> ReadIntegerOf(const JsonNode* node)
{
    const auto text = NumericText(node);
    if (!text) return std::nullopt;
    return ReadInteger<Int>(*text);
}

// The decimal parse's forms into a double: white space around, an optional sign, digits with at
// most one point, an optional exponent. Beyond the range: infinity; below it: zero.
std::optional<double> ReadDouble(std::string_view text)
{
    text = TrimNumberWhiteSpace(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    size_t i = 0;
    size_t integerDigits = 0; // after leading zeros
    while (i < text.size() && IsDigit(text[i])) {
        if (integerDigits != 0 || text[i] != '0') ++integerDigits;
        ++i;
    }
    const bool anyIntegerDigit = i > 0;
    size_t fractionDigits = 0;
    size_t fractionZeros = 0;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            if (fractionDigits == fractionZeros && text[i] == '0') ++fractionZeros;
            ++fractionDigits;
            ++i;
        }
    }
    if (!anyIntegerDigit && fractionDigits == 0) return std::nullopt;
    int64_t exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
        const size_t exponentStart = i;
        constexpr int64_t kSaturated = int64_t{1} << 40;
        while (i < text.size() && IsDigit(text[i])) {
            if (exponent < kSaturated) exponent = exponent * 10 + (text[i] - '0');
            ++i;
        }
        if (i == exponentStart) return std::nullopt;
        if (negativeExponent) exponent = -exponent;
    }
    if (i != text.size()) return std::nullopt;

    double value = 0;
    const auto result =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        // The magnitude's decimal exponent decides between overflow and underflow.
        const int64_t magnitude = integerDigits > 0 ? exponent + static_cast<int64_t>(integerDigits)
                                                    : exponent - static_cast<int64_t>(fractionZeros);
        value = magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

} // namespace

std::string JsonValue::AsString(std::string_view fallback) const
{
    std::optional<std::string> text = AsString();
    return text ? std::move(*text) : std::string(fallback);
}

std::optional<std::string> JsonValue::AsString() const
{
    if (!_node) return std::nullopt;
    switch (_node->Kind()) {
    case JsonKind::Bool:
        return std::string(_node->Size() != 0 ? "true" : "false");
    case JsonKind::Number:
    case JsonKind::String:
        return std::string(static_cast<const JsonTextNode*>(_node.get())->Text());
    default:
        return std::nullopt;
    }
}

bool JsonValue::AsBool(bool fallback) const noexcept
{
    if (!_node) return fallback;
    switch (_node->Kind()) {
    case JsonKind::Bool:
        return _node->Size() != 0;
    case JsonKind::Number:
        return static_cast<const JsonTextNode*>(_node.get())->Text() != "0";
    default:
        return fallback;
    }
}

int32_t JsonValue::AsInt(int32_t fallback) const noexcept
{
    return ReadIntegerOf<int32_t>(_node.get()).value_or(fallback);
}

int64_t JsonValue::AsLong(int64_t fallback) const noexcept
{
    return ReadIntegerOf<int64_t>(_node.get()).value_or(fallback);
}

std::optional<int32_t> JsonValue::AsNullableInt() const noexcept
{
    return ReadIntegerOf<int32_t>(_node.get());
}

double JsonValue::AsDouble(double fallback) const noexcept
{
    const auto text = NumericText(_node.get());
    if (!text) return fallback;
    return ReadDouble(*text).value_or(fallback);
}

Platform::Decimal JsonValue::AsDecimal(const Platform::Decimal& fallback) const noexcept
{
    const auto text = NumericText(_node.get());
    if (!text) return fallback;
    try {
        return Decimal::TryParse(*text, NumberStyles::Float).value_or(fallback);
    } catch (const std::exception&) {
        return fallback;
    }
}

Platform::DateTime JsonValue::AsTimestamp(Platform::DateTime fallback) const noexcept
{
    return AsNullableTimestamp().value_or(fallback);
}

std::optional<Platform::DateTime> JsonValue::AsNullableTimestamp() const noexcept
{
    if (!_node || _node->Kind() != JsonKind::String) return std::nullopt;
    try {
        return DateTime::TryParseIso(static_cast<const JsonTextNode*>(_node.get())->Text());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace Casino::Net
