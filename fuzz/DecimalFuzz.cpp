// libFuzzer target for decimal text: any text is parsed in several number styles. TryParse and
// Parse agree (Parse throws only FormatException or OverflowException); a parsed value writes
// to text that parses to the same value and scale and writes again to the same text; its
// grouped "N" text in every built-in culture reads back to it in that culture; one trailing
// zero more is the same value with the same hash; rounding, truncation and the sign keep their
// promises.

#include "FuzzSupport.h"
#include "Platform/Core/Culture.h"
#include "Platform/Core/Decimal.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

using Casino::Fuzz::Require;
using Platform::Decimal;
using Platform::NumberStyles;

namespace {

// Each input is tried in every style, as the same text may be refused by one and read by another:
// "1e3" needs AllowExponent, which the last entry adds to Number.
constexpr std::array kStyles = {
    NumberStyles::Number,
    NumberStyles::Float,
    NumberStyles::Integer,
    NumberStyles::None,
    NumberStyles::Number | NumberStyles::AllowExponent | NumberStyles::AllowParentheses,
};
constexpr std::array<std::string_view, 10> kCultures = {"",      "en-US", "en-GB", "en-IN", "hi-IN",
                                                        "de-DE", "fr-FR", "es-ES", "pt-BR", "ru-RU"};

// Equality alone ignores the scale, so 1.5 and 1.50 would pass as the same; comparing the scale as
// well tells them apart.
bool SameNumber(const Decimal& a, const Decimal& b)
{
    return a == b && a.Scale() == b.Scale();
}

// Only the two documented exceptions become an empty result. Any other type leaves this function
// uncaught and ends the run, which is how an undocumented failure shows up.
std::optional<Decimal> ParseOrThrow(std::string_view text, NumberStyles styles,
                                    const Platform::Culture* culture)
{
    try {
        return Decimal::Parse(text, styles, culture);
    } catch (const Platform::FormatException& error) {
        Require(*error.what() != '\0', "a format refusal says why");
    } catch (const Platform::OverflowException& error) {
        Require(*error.what() != '\0', "an overflow says why");
    }
    return std::nullopt;
}

// Takes any parsed value through its text form, its coefficient digits, a wider scale and the
// grouped text of each culture. The plain text is checked first because the later steps build on
// it.
void CheckWritten(const Decimal& value)
{
    Require(value.Scale() >= 0 && value.Scale() <= Decimal::MaxScale, "the scale is 0 to 28");
    const std::string text = value.ToString();
    const std::optional<Decimal> again = Decimal::TryParse(text);
    Require(again && SameNumber(*again, value), "the text form reads back to the value and scale");
    Require(again->ToString() == text, "the text form is stable");
    Require(value.ToString("") == text, "an empty format is the text form");

    std::array<char, Decimal::MaxDigits> digits{};
    const int count = value.CoefficientDigits(std::span<char, Decimal::MaxDigits>(digits));
    Require(count >= 0 && count <= Decimal::MaxDigits, "at most 29 coefficient digits");
    std::string plain;
    for (const char c : text)
        if (c >= '0' && c <= '9') plain += c;
    // Zeros in front belong to the notation, not to the coefficient: "0.050" gives the digits
    // "0050" and then "50", the coefficient at scale 3. For zero nothing is left, so
    // CoefficientDigits has to report a count of 0.
    const std::size_t leading = plain.find_first_not_of('0');
    const std::string_view significant =
        leading == std::string::npos ? std::string_view{} : std::string_view(plain).substr(leading);
    Require(significant == std::string_view(digits.data(), static_cast<std::size_t>(count)),
            "the text shows the coefficient's digits");

    // One more trailing zero: the same value at another scale, so equal with the same hash.
    if (value.Scale() < Decimal::MaxScale && count < Decimal::MaxDigits) {
        // A whole number needs the point as well: "5" becomes "5.0", whereas "50" would be another
        // value. "1.5" simply becomes "1.50".
        const std::string longer = text.find('.') == std::string::npos ? text + ".0" : text + "0";
        const std::optional<Decimal> wider = Decimal::TryParse(longer);
        // Scale + 1 unless the longer coefficient no longer fits 96 bits and is rounded back.
        Require(wider && *wider == value &&
                    (wider->Scale() == value.Scale() + 1 || wider->Scale() == value.Scale()),
                "a trailing zero keeps the value");
        Require(wider->Hash() == value.Hash(), "equal values hash alike");
    }

    // Asking for as many places as the value has keeps the grouped text exact. With fewer, 1.25
    // would be rounded and could not read back as equal.
    const std::string format = "N" + std::to_string(value.Scale());
    for (const std::string_view name : kCultures) {
        const Platform::Culture* culture = Platform::Culture::Find(name);
        Require(culture != nullptr, "the built-in cultures are there");
        const std::string shown = value.ToString(format, culture);
        const std::optional<Decimal> read = Decimal::TryParse(shown, NumberStyles::Number, culture);
        // The message of Require is fixed text, so the culture and the written form are printed
        // before it aborts.
        if (!read)
            std::fprintf(stderr, "%s in %s does not read back\n", shown.c_str(), culture->Name().c_str());
        Require(read && *read == value, "the grouped text of a culture reads back in it");
    }
}

void CheckArithmetic(const Decimal& value)
{
    Require(Decimal::Compare(value, value) == 0 && value == value, "a value equals itself");
    Require(-(-value) == value, "negation twice is the value");
    // Decimal can carry a sign on zero, so IsZero alone would let a negative zero through.
    Require((value - value).IsZero() && !(value - value).IsSignNegative(),
            "a difference of zero has no sign");
    // The scale has to stay too: 1.50 plus zero is 1.50, not 1.5.
    Require(SameNumber(value + Decimal::Zero, value), "adding zero keeps the value and scale");
    Require(value.IsNegative() == (value < Decimal::Zero) && value.IsPositive() == (value > Decimal::Zero),
            "the sign is the comparison with zero");
    const Decimal magnitude = value.Abs();
    Require(!magnitude.IsNegative() && (magnitude == value || magnitude == -value), "Abs drops the sign");
    const Decimal truncated = value.Truncate();
    Require(truncated.Scale() == 0 && truncated.Abs() <= magnitude, "truncation drops the fraction");
    Require(value.Floor() <= value && value <= value.Ceiling(), "floor and ceiling bracket the value");
    // The difference is 0 for a whole number and 1 otherwise: -1.5 lies between -2 and -1.
    Require(value.Ceiling() - value.Floor() <= Decimal::One, "floor and ceiling are one apart at most");
    // Steps of 7 try 0, 7, 14, 21 and 28 places, so both ends of the scale range are covered. A
    // value of scale 2 may change at 0 places and has to stay as it is from 7 on.
    for (int places = 0; places <= Decimal::MaxScale; places += 7) {
        const Decimal rounded = value.Round(places);
        if (value.Scale() <= places)
            Require(SameNumber(rounded, value), "rounding to more places changes nothing");
        Require(rounded.Scale() <= places, "rounding limits the places");
    }
    Require(std::isfinite(value.ToDouble()), "every decimal is a finite double");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text = Casino::Fuzz::AsText(data, size);
    for (const NumberStyles styles : kStyles) {
        // The culture is left out here and passed as null to Parse below, so the two agree only
        // while both mean the same culture.
        const std::optional<Decimal> tried = Decimal::TryParse(text, styles);
        const std::optional<Decimal> parsed = ParseOrThrow(text, styles, nullptr);
        // This has to come before the values are compared: it guarantees that parsed holds a value
        // whenever tried does.
        Require(tried.has_value() == parsed.has_value(), "TryParse and Parse agree");
        if (!tried) continue;
        Require(SameNumber(*tried, *parsed), "TryParse and Parse read the same value");
        CheckWritten(*tried);
        CheckArithmetic(*tried);
    }
    return 0;
}
