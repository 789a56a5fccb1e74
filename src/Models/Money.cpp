/*
 * Converts money between text, JSON and display forms. Every reader goes through TryParse, and
 * they differ only in how they report failure: false, an exception, Zero or no value. On the way
 * out, amounts are rounded first and formatted second, so half-even rounding holds whatever the
 * formatter would do. The symbol forms build on the plain display text.
 */
#include "Models/Money.h"

#include "Json/JsonValue.h"
#include "Models/Currencies.h"
#include "Platform/Core/Culture.h"
#include "Platform/Core/Text.h"

#include <string>

namespace Casino::Models {

namespace {

using Platform::Decimal;
using Platform::NumberStyles;

// Invariant: an optional leading sign, digits and at most one point; no white space inside,
// no exponent, no groups, no currency sign, no parentheses.
constexpr NumberStyles kMoneyRule = NumberStyles::AllowLeadingSign | NumberStyles::AllowDecimalPoint;
constexpr std::string_view kWireFormat = "F4";
constexpr std::string_view kDisplayFormatPrefix = "N";

} // namespace

bool Money::TryParse(std::optional<std::string_view> text, Money& result)
{
    // Set before any check so that each failing return leaves Zero; FromServer relies on this when
    // it ignores the returned flag.
    result = Zero;
    if (!text) return false;
    // The number rule admits no surrounding white space, so it is removed here.
    const std::string_view trimmed = Platform::Text::Trim(*text);
    if (trimmed.empty()) return false;
    const std::optional<Decimal> value =
        Decimal::TryParse(trimmed, kMoneyRule, &Platform::Culture::Invariant());
    if (!value) return false;
    result = Money(*value);
    return true;
}

Money Money::Parse(std::optional<std::string_view> text)
{
    Money result;
    if (!TryParse(text, result)) {
        std::string message = "'";
        // A missing text is quoted as empty, giving "'' is not a decimal amount."
        if (text) message += *text;
        message += "' is not a decimal amount.";
        throw Platform::FormatException(message);
    }
    return result;
}

Money Money::FromServer(std::optional<std::string_view> text)
{
    Money result;
    TryParse(text, result);
    return result;
}

Money Money::FromJson(const Net::JsonValue& json)
{
    return FromServer(json.AsString());
}

std::optional<Money> Money::FromJsonNullable(const Net::JsonValue& json)
{
    if (json.IsNull()) return std::nullopt;
    Money result;
    // Gives none where FromJson would give Zero, so a caller can tell a bad amount from a real 0.
    if (!TryParse(json.AsString(), result)) return std::nullopt;
    return result;
}

Money Money::Rounded() const
{
    // Ties go to the even digit: 1.00005 becomes 1.0000 and 1.00015 becomes 1.0002.
    return Money(_value.Round(Scale, Platform::MidpointRounding::ToEven));
}

std::string Money::ToWire() const
{
    // After the rounding the format only has to pad, as when 1.5 becomes "1.5000".
    return _value.Round(Scale, Platform::MidpointRounding::ToEven)
        .ToString(kWireFormat, &Platform::Culture::Invariant());
}

std::string Money::ToString(std::string_view format, const Platform::Culture* culture) const
{
    if (format.empty()) return ToWire();
    return _value.ToString(format, culture != nullptr ? culture : &Platform::Culture::Invariant());
}

std::string Money::ToDisplay(const Platform::Culture* culture, int decimals) const
{
    // Null means the current culture here, but the invariant one in ToString.
    const Platform::Culture& used = culture != nullptr ? *culture : Platform::Culture::Current();
    const std::string format = std::string(kDisplayFormatPrefix) + std::to_string(decimals);
    // With two decimals 2.345 is first rounded to 2.34 and then written with "N2".
    return _value.Round(decimals, Platform::MidpointRounding::ToEven).ToString(format, &used);
}

std::string Money::ToDisplay(std::string_view symbol, const Platform::Culture* culture, int decimals) const
{
    std::string plain = ToDisplay(culture, decimals);
    if (symbol.empty()) return plain;
    if (_value.IsNegative()) {
        // The sign goes before the symbol, whatever the culture put in front of the digits.
        const size_t digits = plain.find_first_not_of('-');
        return "-" + std::string(symbol) +
               (digits == std::string::npos ? std::string() : plain.substr(digits));
    }
    return std::string(symbol) + plain;
}

std::string Money::ToAmount(const Platform::Culture* culture, int decimals) const
{
    // The symbol is looked up on each call, so the text follows the currency active at that
    // moment; the amount itself is not converted.
    return ToDisplay(Currencies::ActiveSymbol(), culture, decimals);
}

} // namespace Casino::Models
