#pragma once

#include "Platform/Core/Decimal.h"

#include <compare>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {
class Culture;
}

namespace Casino::Net {
class JsonValue;
}

namespace Casino::Models {

// A money amount over the exact decimal type. It keeps the scale it was parsed or computed
// with (1.5 and 1.5000 both exist) but compares and hashes by value. The wire form is a
// decimal text with exactly four decimals; rounding happens only when writing text.
class Money
{
public:
    // Decimals on the wire.
    static constexpr int Scale = 4;
    // Decimals every display caller asks for.
    static constexpr int DisplayDecimals = 2;

    static const Money Zero;

    constexpr Money() = default;
    constexpr explicit Money(const Platform::Decimal& value) : _value(value) {}

    // --- reading (never fails, except Parse)
    // False for a missing, empty or blank text, or when the trimmed text breaks the money rule
    // (optional leading sign, digits with at most one '.'); `result` is then Zero.
    static bool TryParse(std::optional<std::string_view> text, Money& result);
    // As TryParse; throws Platform::FormatException "'<text>' is not a decimal amount.".
    static Money Parse(std::optional<std::string_view> text);
    // TryParse, else Zero.
    static Money FromServer(std::optional<std::string_view> text);
    // A JSON number's lexeme or a string's text through FromServer; Zero for every other kind.
    static Money FromJson(const Net::JsonValue& json);
    // None for missing or JSON null and for anything the money rule rejects.
    static std::optional<Money> FromJsonNullable(const Net::JsonValue& json);

    // --- value and arithmetic (exact; overflow throws Platform::OverflowException)
    const Platform::Decimal& Value() const { return _value; }
    bool IsZero() const { return _value.IsZero(); }
    bool IsPositive() const { return _value.IsPositive(); }
    bool IsNegative() const { return _value.IsNegative(); }

    friend Money operator+(const Money& a, const Money& b) { return Money(a._value + b._value); }
    friend Money operator-(const Money& a, const Money& b) { return Money(a._value - b._value); }
    friend Money operator*(const Money& a, const Platform::Decimal& factor)
    {
        return Money(a._value * factor);
    }
    Money& operator+=(const Money& b) { return *this = *this + b; }
    Money& operator-=(const Money& b) { return *this = *this - b; }

    // By value: 1.5 == 1.5000.
    friend bool operator==(const Money& a, const Money& b) { return a._value == b._value; }
    friend std::strong_ordering operator<=>(const Money& a, const Money& b) { return a._value <=> b._value; }
    // -1, 0 or 1 by value.
    int CompareTo(const Money& other) const { return Platform::Decimal::Compare(_value, other._value); }
    // Equal for equal values of any scale.
    size_t Hash() const { return _value.Hash(); }

    // Rounded to Scale places, midpoint to even.
    [[nodiscard]] Money Rounded() const;
    [[nodiscard]] Money Abs() const { return Money(_value.Abs()); }
    // a when a <= b, else b.
    static Money Min(const Money& a, const Money& b) { return a <= b ? a : b; }
    // a when a >= b, else b.
    static Money Max(const Money& a, const Money& b) { return a >= b ? a : b; }
    // Max(this, min) then Min(that, max): the upper bound wins when min > max.
    [[nodiscard]] Money Clamp(const Money& min, const Money& max) const { return Min(Max(*this, min), max); }

    // --- writing
    // Rounded half-even to Scale places, fixed-point with exactly Scale decimals, invariant.
    std::string ToWire() const;
    std::string ToString() const { return ToWire(); }
    // ToWire for an empty format; else the decimal in that numeric format and culture
    // (invariant when null).
    std::string ToString(std::string_view format, const Platform::Culture* culture = nullptr) const;
    // Rounded half-even to `decimals`, then the grouped "N<decimals>" form of the culture
    // (the current culture when null). No symbol.
    std::string ToDisplay(const Platform::Culture* culture = nullptr, int decimals = DisplayDecimals) const;
    // The symbol before the plain display text; a negative amount reads "-" + symbol + digits.
    std::string ToDisplay(std::string_view symbol, const Platform::Culture* culture = nullptr,
                          int decimals = DisplayDecimals) const;
    // ToDisplay with the active currency's symbol.
    std::string ToAmount(const Platform::Culture* culture = nullptr, int decimals = DisplayDecimals) const;

private:
    Platform::Decimal _value;
};

inline constexpr Money Money::Zero{};

} // namespace Casino::Models

template <> struct std::hash<Casino::Models::Money>
{
    size_t operator()(const Casino::Models::Money& m) const noexcept { return m.Hash(); }
};
