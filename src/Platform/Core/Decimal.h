#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Platform {

class Culture;

// Raised when a decimal result does not fit 96 bits of coefficient.
class OverflowException : public std::overflow_error
{
public:
    using std::overflow_error::overflow_error;
};

class DivideByZeroException : public std::domain_error
{
public:
    using std::domain_error::domain_error;
};

// Raised by parse and format operations on text they cannot read.
class FormatException : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Which forms a decimal text may take; combine with |.
enum class NumberStyles : uint32_t
{
    None = 0,
    AllowLeadingWhite = 1,
    AllowTrailingWhite = 2,
    AllowLeadingSign = 4,
    AllowTrailingSign = 8,
    AllowParentheses = 16,
    AllowDecimalPoint = 32,
    AllowThousands = 64,
    AllowExponent = 128,

    Integer = AllowLeadingWhite | AllowTrailingWhite | AllowLeadingSign,
    // The "number" style: white space, a leading or trailing sign, a point and group separators.
    Number = Integer | AllowTrailingSign | AllowDecimalPoint | AllowThousands,
    Float = Integer | AllowDecimalPoint | AllowExponent,
};

constexpr NumberStyles operator|(NumberStyles a, NumberStyles b)
{
    return static_cast<NumberStyles>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr bool HasStyle(NumberStyles set, NumberStyles flag)
{
    return (static_cast<uint32_t>(set) & static_cast<uint32_t>(flag)) == static_cast<uint32_t>(flag);
}

enum class MidpointRounding
{
    ToEven,
    AwayFromZero,
    ToZero,
};

// A base-10 number: a 96-bit unsigned coefficient, a sign and a scale of 0 to 28, with the
// arithmetic of the .NET decimal type. The scale is kept (2.50 stays 2.50) but comparison,
// equality and hashing go by value (1.5 == 1.5000, same hash). Never use double for money.
class Decimal
{
public:
    static constexpr int MaxScale = 28;
    // The most decimal digits a coefficient has (MaxValue has 29).
    static constexpr int MaxDigits = 29;

    constexpr Decimal() = default;
    constexpr Decimal(int32_t value) : Decimal(static_cast<int64_t>(value)) {}
    constexpr Decimal(int64_t value)
        : _lo(static_cast<uint32_t>(value < 0 ? -static_cast<uint64_t>(value)
                                              : static_cast<uint64_t>(value))),
          _mid(static_cast<uint32_t>(
              (value < 0 ? -static_cast<uint64_t>(value) : static_cast<uint64_t>(value)) >> 32)),
          _negative(value < 0)
    {
    }
    constexpr Decimal(uint32_t value) : _lo(value) {}
    constexpr Decimal(uint64_t value)
        : _lo(static_cast<uint32_t>(value)), _mid(static_cast<uint32_t>(value >> 32))
    {
    }

    // The coefficient as three 32-bit words (low first); throws std::invalid_argument when scale > 28.
    // A zero keeps the sign it is given.
    static Decimal FromParts(uint32_t lo, uint32_t mid, uint32_t hi, bool negative, int scale);
    // Nearest decimal to a double with at most 15 significant digits and 28 places (as the .NET
    // conversion), trailing zeros dropped; throws OverflowException for NaN, infinities and values
    // beyond the range.
    static Decimal FromDouble(double value);

    static const Decimal Zero;
    static const Decimal One;
    static const Decimal MinusOne;
    static const Decimal MaxValue;
    static const Decimal MinValue;

    uint32_t Lo() const { return _lo; }
    uint32_t Mid() const { return _mid; }
    uint32_t Hi() const { return _hi; }
    int Scale() const { return _scale; }
    // True for a negative sign bit, which a zero may carry (-0.00 keeps its text form "0.00").
    bool IsSignNegative() const { return _negative; }
    bool IsZero() const { return (_lo | _mid | _hi) == 0; }
    bool IsNegative() const { return _negative && !IsZero(); }
    bool IsPositive() const { return !_negative && !IsZero(); }
    // Writes the coefficient's decimal digits ('0'..'9', most significant first, trailing zeros
    // kept) and returns their count; a zero coefficient writes none.
    int CoefficientDigits(std::span<char, MaxDigits> out) const;

    // Arithmetic with the .NET rules: + and - keep the larger scale, * adds the scales, / starts at
    // the difference of the scales (1.00/2 = 0.50) and, while a remainder is left, adds digits and
    // then drops its trailing zeros (10/4 = 2.5, 1/3 has 28 places, 1/MaxValue is 0). A result that
    // does not fit 96 bits or 28 places is rounded half-even to fewer places; every operation
    // throws OverflowException when it would not fit even at scale 0. Zero results carry no sign.
    Decimal operator-() const;
    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    // Throws DivideByZeroException for a zero divisor.
    friend Decimal operator/(const Decimal& a, const Decimal& b);
    friend Decimal operator%(const Decimal& a, const Decimal& b);
    Decimal& operator+=(const Decimal& b) { return *this = *this + b; }
    Decimal& operator-=(const Decimal& b) { return *this = *this - b; }
    Decimal& operator*=(const Decimal& b) { return *this = *this * b; }
    Decimal& operator/=(const Decimal& b) { return *this = *this / b; }

    friend bool operator==(const Decimal& a, const Decimal& b) { return Compare(a, b) == 0; }
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b)
    {
        return Compare(a, b) <=> 0;
    }
    // -1, 0 or 1 by value; scale and the sign of zero play no part.
    static int Compare(const Decimal& a, const Decimal& b);
    // Equal for equal values whatever their scale.
    size_t Hash() const;

    Decimal Abs() const;
    // Rounds to `decimals` places (0 to 28, else std::out_of_range); a value with fewer places is
    // returned unchanged. The sign is kept, so -0.4 rounds to a negative zero.
    Decimal Round(int decimals = 0, MidpointRounding mode = MidpointRounding::ToEven) const;
    // Drops every fractional digit (toward zero); the result has scale 0.
    Decimal Truncate() const;
    Decimal Floor() const;
    Decimal Ceiling() const;

    // Conversions; the integer ones truncate toward zero and throw OverflowException out of range.
    double ToDouble() const;
    int64_t ToInt64() const;
    int32_t ToInt32() const;

    // Parse with the given styles in the given culture (invariant when null). The scale of the text
    // is kept ("1.50" has scale 2) up to 28; digits that do not fit (beyond 28 places or 96 bits)
    // are rounded half-even on the whole dropped tail; a value below 0.5e-28 reads as zero at scale 28.
    // Text beyond the range fails. Never allocates.
    static std::optional<Decimal> TryParse(std::string_view text, NumberStyles styles = NumberStyles::Number,
                                           const Culture* culture = nullptr);
    // As TryParse; throws FormatException on text it cannot read and OverflowException out of range.
    static Decimal Parse(std::string_view text, NumberStyles styles = NumberStyles::Number,
                         const Culture* culture = nullptr);

    // The invariant text form: scale kept, '-' for negatives, never an exponent (10 at scale 4 is
    // "10.0000"). A negative zero writes without its sign.
    std::string ToString() const;
    // A .NET standard ("F2", "N0", "G", "P1", "C", "E3", "D") or custom ("0.00", "#,##0.##",
    // "0.0000;(0.0000)") numeric format in the culture (invariant when null). An empty format
    // gives ToString(). Standard and custom formats round half away from zero, as .NET does, and a
    // value that rounds to zero loses its sign ((-0.001).ToString("0.00") is "0.00").
    // Throws FormatException for an invalid standard format.
    std::string ToString(std::string_view format, const Culture* culture = nullptr) const;

private:
    constexpr Decimal(uint32_t lo, uint32_t mid, uint32_t hi, bool negative, int scale)
        : _lo(lo), _mid(mid), _hi(hi), _scale(static_cast<uint8_t>(scale)), _negative(negative)
    {
    }

    uint32_t _lo = 0;
    uint32_t _mid = 0;
    uint32_t _hi = 0;
    uint8_t _scale = 0;
    bool _negative = false;
};

} // namespace Platform

template <> struct std::hash<Platform::Decimal>
{
    size_t operator()(const Platform::Decimal& d) const noexcept { return d.Hash(); }
};
