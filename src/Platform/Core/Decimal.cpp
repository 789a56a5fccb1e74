#include "Platform/Core/Decimal.h"

#include "Platform/Core/DecimalWideInternal.h"
#include "Platform/Core/NumberFormatter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>

namespace Platform {

namespace {

using namespace DecimalWide;

constexpr uint32_t kMaxWord = 0xFFFFFFFFu;
// Significant digits the conversion from double keeps, as the .NET conversion does.
constexpr int kDoubleDigits = 15;
constexpr double kFifteenDigits = 1e15;
// The double's layout and the exponents the conversion handles (value = m * 2^exponent with
// 0.5 <= m < 1): below 2^-94 everything rounds to zero, from 2^96 on nothing fits.
constexpr int kDoubleMantissaBits = 52;
constexpr uint64_t kDoubleExponentMask = 0x7FF;
constexpr int kDoubleBias = 1022;
constexpr int kLowestExponent = -94;
constexpr int kHighestExponent = 96;
// log10(2) * 2^16, as the .NET conversion rounds it.
constexpr int kLog10Of2Fixed16 = 19728;
constexpr std::array<double, 29> kDoublePowersOf10 = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14,
    1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22, 1e23, 1e24, 1e25, 1e26, 1e27, 1e28};

[[noreturn]] void ThrowOverflow()
{
    throw OverflowException("Value was either too large or too small for a Decimal.");
}

// Rounds value * 10^-scale half-even to the largest scale (at most 28) whose coefficient fits 96
// bits. The rounding looks at the whole dropped tail, not digit by digit.
Decimal Fit(Wide value, int scale, bool negative)
{
    int dropped = 0;
    uint32_t last = 0;
    bool sticky = false;
    while (scale - dropped > Decimal::MaxScale || !Fits96(value)) {
        if (dropped == scale) {
            ThrowOverflow();
        }
        sticky = sticky || last != 0;
        last = DivSmall(value, 10);
        ++dropped;
    }
    constexpr uint32_t kHalf = 5;
    if (last > kHalf || (last == kHalf && (sticky || IsOdd(value)))) {
        AddSmall(value, 1);
        if (!Fits96(value)) {
            // Only 2^96 gets here; one place fewer rounds it (…33.6 up) without a second tie.
            return Fit(value, scale - dropped, negative);
        }
    }
    const bool zero = IsZeroWide(value);
    return Decimal::FromParts(value.W[0], value.W[1], value.W[2], negative && !zero, scale - dropped);
}

// Strips trailing zeros of the fraction; a zero ends at scale 0.
void Normalize(Wide& value, int& scale)
{
    if (IsZeroWide(value)) {
        scale = 0;
        return;
    }
    while (scale > 0) {
        Wide t = value;
        if (DivSmall(t, 10) != 0) {
            break;
        }
        value = t;
        --scale;
    }
}

// The same value with the trailing zeros of its fraction stripped; a zero ends at scale 0.
Decimal Normalized(const Decimal& d)
{
    Wide value = WideOf(d);
    int scale = d.Scale();
    Normalize(value, scale);
    const bool zero = IsZeroWide(value);
    return Decimal::FromParts(value.W[0], value.W[1], value.W[2], d.IsSignNegative() && !zero, scale);
}

// Brings both coefficients to the larger scale.
int Align(const Decimal& a, const Decimal& b, Wide& x, Wide& y)
{
    x = WideOf(a);
    y = WideOf(b);
    const int scale = std::max(a.Scale(), b.Scale());
    MulPow10(x, scale - a.Scale());
    MulPow10(y, scale - b.Scale());
    return scale;
}

int CompareMagnitude(const Decimal& a, const Decimal& b)
{
    Wide x;
    Wide y;
    Align(a, b, x, y);
    return CompareWide(x, y);
}

Decimal AddSigned(const Decimal& a, const Decimal& b, bool bNegative)
{
    Wide x;
    Wide y;
    const int scale = Align(a, b, x, y);
    bool negative = a.IsSignNegative();
    if (negative == bNegative) {
        AddWide(x, y);
    } else if (CompareWide(x, y) >= 0) {
        SubWide(x, y);
    } else {
        SubWide(y, x);
        x = y;
        negative = bNegative;
    }
    return Fit(x, scale, negative);
}

enum class Direction
{
    Down,
    Up,
};

// Drops the fraction beyond `decimals` places, choosing the magnitude's direction from the
// dropped digits: `decide` gets the first dropped digit, whether any later one is non-zero and
// whether the kept coefficient is odd.
template <typename Decide> Decimal DropPlaces(const Decimal& d, int decimals, Decide decide)
{
    Wide value = WideOf(d);
    uint32_t first = 0;
    bool sticky = false;
    for (int i = d.Scale(); i > decimals; --i) {
        sticky = sticky || first != 0;
        first = DivSmall(value, 10);
    }
    if (decide(first, sticky, IsOdd(value)) == Direction::Up) {
        AddSmall(value, 1);
    }
    return Decimal::FromParts(value.W[0], value.W[1], value.W[2], d.IsSignNegative(), decimals);
}

} // namespace

constinit const Decimal Decimal::Zero{};
constinit const Decimal Decimal::One{1};
constinit const Decimal Decimal::MinusOne{-1};
constinit const Decimal Decimal::MaxValue{kMaxWord, kMaxWord, kMaxWord, false, 0};
constinit const Decimal Decimal::MinValue{kMaxWord, kMaxWord, kMaxWord, true, 0};

Decimal Decimal::FromParts(uint32_t lo, uint32_t mid, uint32_t hi, bool negative, int scale)
{
    if (scale < 0 || scale > MaxScale) {
        throw std::invalid_argument("Decimal scale must be between 0 and 28.");
    }
    return Decimal(lo, mid, hi, negative, scale);
}

Decimal Decimal::FromDouble(double value)
{
    // The .NET conversion, step by step: scale the double by a power of ten, in double arithmetic,
    // to fifteen digits before the point (at most 28 places), round that half-even to an integer
    // and drop trailing zeros. The scaling rounds too, and a product it lands on .5 is a tie
    // (3.3276160818035499e-15 scales to ...8035.5 and gives ...8036).
    const uint64_t bits = std::bit_cast<uint64_t>(value);
    // The binary exponent, so that 0.5 <= |value| / 2^exponent < 1.
    const int exponent = static_cast<int>((bits >> kDoubleMantissaBits) & kDoubleExponentMask) - kDoubleBias;
    // 10^28 is just above 2^93: anything below 2^-94 rounds to zero.
    if (exponent < kLowestExponent) return Zero;
    if (exponent > kHighestExponent) ThrowOverflow();
    const bool negative = value < 0;
    double scaled = std::fabs(value);
    // The largest power of ten the value can have, from exponent * log10(2) in 16-bit fixed point.
    int power = kDoubleDigits - 1 - ((exponent * kLog10Of2Fixed16) >> 16);
    if (power >= 0) {
        power = std::min(power, static_cast<int>(MaxScale));
        scaled *= kDoublePowersOf10[static_cast<size_t>(power)];
    } else if (power != -1 || scaled >= kFifteenDigits) {
        scaled /= kDoublePowersOf10[static_cast<size_t>(-power)];
    } else {
        power = 0;
    }
    if (scaled < kFifteenDigits / 10 && power < MaxScale) {
        scaled *= 10;
        ++power;
    }
    auto mantissa = static_cast<uint64_t>(scaled);
    const double rest = scaled - static_cast<double>(mantissa);
    if (rest > 0.5 || (rest == 0.5 && (mantissa & 1) != 0)) ++mantissa;
    if (mantissa == 0) return Zero;

    Wide coefficient{};
    coefficient.W[0] = static_cast<uint32_t>(mantissa);
    coefficient.W[1] = static_cast<uint32_t>(mantissa >> 32);
    int scale = power;
    if (power < 0) {
        // At most 14 more zeros on a 15-digit integer: well inside 96 bits below 2^96.
        MulPow10(coefficient, -power);
        scale = 0;
    }
    Normalize(coefficient, scale);
    return FromParts(coefficient.W[0], coefficient.W[1], coefficient.W[2], negative, scale);
}

int Decimal::CoefficientDigits(std::span<char, MaxDigits> out) const
{
    std::array<char, MaxDigits> reversed{};
    int count = 0;
    Wide value = WideOf(*this);
    while (!IsZeroWide(value)) {
        uint32_t chunk = DivSmall(value, kTenToThe9);
        const bool lastChunk = IsZeroWide(value);
        for (int i = 0; i < kDigitsPerChunk && (!lastChunk || chunk != 0); ++i) {
            reversed[static_cast<size_t>(count++)] = static_cast<char>('0' + chunk % 10);
            chunk /= 10;
        }
    }
    for (int i = 0; i < count; ++i) {
        out[static_cast<size_t>(i)] = reversed[static_cast<size_t>(count - 1 - i)];
    }
    return count;
}

Decimal Decimal::operator-() const
{
    return Decimal(_lo, _mid, _hi, !_negative, _scale);
}

Decimal operator+(const Decimal& a, const Decimal& b)
{
    return AddSigned(a, b, b._negative);
}

Decimal operator-(const Decimal& a, const Decimal& b)
{
    return AddSigned(a, b, !b._negative);
}

Decimal operator*(const Decimal& a, const Decimal& b)
{
    return Fit(Multiply(WideOf(a), WideOf(b)), a._scale + b._scale, a._negative != b._negative);
}

Decimal operator/(const Decimal& a, const Decimal& b)
{
    if (b.IsZero()) {
        throw DivideByZeroException("Attempted to divide by zero.");
    }
    const bool negative = a._negative != b._negative;
    Wide quotient = WideOf(a);
    const Wide divisor = WideOf(b);
    int scale = a._scale - b._scale;
    if (scale < 0) {
        MulPow10(quotient, -scale);
        scale = 0;
    }
    Wide remainder = DivModWide(quotient, divisor);
    // A quotient that is not exact at the starting scale ends without trailing zeros, as in .NET:
    // the digits added for it (or zeros left by rounding) say nothing about the operands' scales.
    const bool exactAtStart = IsZeroWide(remainder);
    const bool smallDivisor = FitsWord(divisor);
    if (!Fits96(quotient)) {
        ThrowOverflow();
    }
    // Add one digit at a time while a remainder is left and the next digit still fits.
    while (!IsZeroWide(remainder) && scale < Decimal::MaxScale) {
        Wide nextRemainder = remainder;
        uint32_t digit = 0;
        if (smallDivisor) {
            // remainder < divisor < 2^32, so ten times it fits 64 bits.
            const uint64_t scaled = uint64_t{remainder.W[0]} * 10;
            digit = static_cast<uint32_t>(scaled / divisor.W[0]);
            nextRemainder.W[0] = static_cast<uint32_t>(scaled % divisor.W[0]);
        } else {
            MulSmall(nextRemainder, 10);
            while (CompareWide(nextRemainder, divisor) >= 0) {
                SubWide(nextRemainder, divisor);
                ++digit;
            }
        }
        Wide nextQuotient = quotient;
        MulSmall(nextQuotient, 10);
        AddSmall(nextQuotient, digit);
        if (!Fits96(nextQuotient)) {
            break;
        }
        quotient = nextQuotient;
        remainder = nextRemainder;
        ++scale;
    }
    if (!IsZeroWide(remainder)) {
        MulSmall(remainder, 2);
        const int half = CompareWide(remainder, divisor);
        if (half > 0 || (half == 0 && IsOdd(quotient))) {
            AddSmall(quotient, 1);
        }
    }
    const Decimal result = Fit(quotient, scale, negative);
    return exactAtStart ? result : Normalized(result);
}

Decimal operator%(const Decimal& a, const Decimal& b)
{
    if (b.IsZero()) {
        throw DivideByZeroException("Attempted to divide by zero.");
    }
    if (CompareMagnitude(a, b) < 0) {
        return a;
    }
    // With |a| >= |b| the remainder at the larger scale is below both aligned coefficients, one
    // of which is unscaled, so it fits 96 bits.
    Wide x;
    Wide y;
    const int scale = Align(a, b, x, y);
    const Wide remainder = DivModWide(x, y);
    return Fit(remainder, scale, a._negative);
}

int Decimal::Compare(const Decimal& a, const Decimal& b)
{
    const int signA = a.IsZero() ? 0 : (a._negative ? -1 : 1);
    const int signB = b.IsZero() ? 0 : (b._negative ? -1 : 1);
    if (signA != signB) {
        return signA < signB ? -1 : 1;
    }
    if (signA == 0) {
        return 0;
    }
    int magnitude = 0;
    if (a._scale == b._scale) {
        const std::array<uint32_t, 3> x = {a._hi, a._mid, a._lo};
        const std::array<uint32_t, 3> y = {b._hi, b._mid, b._lo};
        magnitude = x < y ? -1 : (x == y ? 0 : 1);
    } else {
        magnitude = CompareMagnitude(a, b);
    }
    return signA > 0 ? magnitude : -magnitude;
}

size_t Decimal::Hash() const
{
    Wide value = WideOf(*this);
    int scale = _scale;
    Normalize(value, scale);
    const bool negative = _negative && !IsZeroWide(value);
    // 64-bit FNV-1a over the normalised words.
    constexpr uint64_t kOffset = 14695981039346656037ull;
    constexpr uint64_t kPrime = 1099511628211ull;
    uint64_t h = kOffset;
    for (const uint64_t part : {uint64_t{value.W[0]}, uint64_t{value.W[1]}, uint64_t{value.W[2]},
                                static_cast<uint64_t>(scale), uint64_t{negative}}) {
        h = (h ^ part) * kPrime;
    }
    return static_cast<size_t>(h);
}

Decimal Decimal::Abs() const
{
    return Decimal(_lo, _mid, _hi, false, _scale);
}

Decimal Decimal::Round(int decimals, MidpointRounding mode) const
{
    if (decimals < 0 || decimals > MaxScale) {
        throw std::out_of_range("Decimal places must be between 0 and 28.");
    }
    if (_scale <= decimals) {
        return *this;
    }
    constexpr uint32_t kHalf = 5;
    return DropPlaces(*this, decimals, [mode](uint32_t first, bool sticky, bool odd) {
        const bool above = first > kHalf || (first == kHalf && sticky);
        const bool tie = first == kHalf && !sticky;
        switch (mode) {
        case MidpointRounding::ToEven:
            return above || (tie && odd) ? Direction::Up : Direction::Down;
        case MidpointRounding::AwayFromZero:
            return above || tie ? Direction::Up : Direction::Down;
        case MidpointRounding::ToZero:
            break;
        }
        return Direction::Down;
    });
}

Decimal Decimal::Truncate() const
{
    return DropPlaces(*this, 0, [](uint32_t, bool, bool) { return Direction::Down; });
}

Decimal Decimal::Floor() const
{
    const bool negative = IsNegative();
    return DropPlaces(*this, 0, [negative](uint32_t first, bool sticky, bool) {
        return negative && (first != 0 || sticky) ? Direction::Up : Direction::Down;
    });
}

Decimal Decimal::Ceiling() const
{
    const bool positive = IsPositive();
    return DropPlaces(*this, 0, [positive](uint32_t first, bool sticky, bool) {
        return positive && (first != 0 || sticky) ? Direction::Up : Direction::Down;
    });
}

double Decimal::ToDouble() const
{
    // The digits with an exponent, read back by the correctly rounding from_chars.
    std::array<char, MaxDigits + 8> text{};
    size_t length = 0;
    if (_negative) {
        text[length++] = '-';
    }
    std::array<char, MaxDigits> digits{};
    const int count = CoefficientDigits(digits);
    if (count == 0) {
        return _negative ? -0.0 : 0.0;
    }
    for (int i = 0; i < count; ++i) {
        text[length++] = digits[static_cast<size_t>(i)];
    }
    text[length++] = 'e';
    text[length++] = '-';
    const auto end = std::to_chars(text.data() + length, text.data() + text.size(), int{_scale}).ptr;
    double result = 0;
    std::from_chars(text.data(), end, result);
    return result;
}

int64_t Decimal::ToInt64() const
{
    const Decimal whole = Truncate();
    const uint64_t magnitude = (uint64_t{whole._mid} << 32) | whole._lo;
    const uint64_t limit =
        static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) + (whole._negative ? 1 : 0);
    if (whole._hi != 0 || magnitude > limit) {
        throw OverflowException("Value was either too large or too small for an Int64.");
    }
    return whole._negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
}

int32_t Decimal::ToInt32() const
{
    const Decimal whole = Truncate();
    const uint64_t magnitude = (uint64_t{whole._mid} << 32) | whole._lo;
    const uint64_t limit =
        static_cast<uint64_t>(std::numeric_limits<int32_t>::max()) + (whole._negative ? 1 : 0);
    if (whole._hi != 0 || magnitude > limit) {
        throw OverflowException("Value was either too large or too small for an Int32.");
    }
    return whole._negative ? static_cast<int32_t>(-static_cast<int64_t>(magnitude))
                           : static_cast<int32_t>(magnitude);
}

std::string Decimal::ToString() const
{
    std::array<char, MaxDigits> digits{};
    const int count = CoefficientDigits(digits);
    const int scale = _scale;
    // Sign, "0.", up to 28 leading zeros and 29 digits.
    std::array<char, MaxDigits + MaxScale + 4> text{};
    size_t length = 0;
    if (IsNegative()) {
        text[length++] = '-';
    }
    const int integerDigits = count - scale;
    if (integerDigits <= 0) {
        text[length++] = '0';
    }
    for (int i = 0; i < integerDigits; ++i) {
        text[length++] = digits[static_cast<size_t>(i)];
    }
    if (scale > 0) {
        text[length++] = '.';
        for (int i = integerDigits; i < count; ++i) {
            text[length++] = i < 0 ? '0' : digits[static_cast<size_t>(i)];
        }
    }
    return std::string(text.data(), length);
}

std::string Decimal::ToString(std::string_view format, const Culture* culture) const
{
    if (format.empty()) {
        return ToString();
    }
    return NumberFormatter::Format(*this, format, culture);
}

} // namespace Platform
