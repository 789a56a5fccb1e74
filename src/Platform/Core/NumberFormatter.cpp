/*
 * Turns integers, decimals and doubles into text according to a format string and a culture. The
 * value is broken into a NumberBuffer holding its digits, its sign and a Scale that counts the
 * digits before the point, so 12.5 is "125" with Scale 2. ParseSpec then decides between
 * FormatStandard and FormatCustom, which round that buffer in place and write the result. Integer
 * X, NaN and the infinities are finished here without a digit buffer reaching those two. The
 * helpers at the top are shared with both formatters and rely on a zero having Count 0.
 */
#include "Platform/Core/NumberFormatter.h"

#include "Platform/Core/Culture.h"
#include "Platform/Core/Decimal.h"
#include "Platform/Core/NumberFormatterInternal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <vector>

namespace Platform {

namespace NumberFormatting {

// Keeps the first `position` digits, rounding halves away from zero, and leaves no trailing zeros.
// 1996 cut to three digits sees the 6, drops both nines and raises the 1, leaving "2" with Scale
// 4, which is 2000.
void RoundNumber(NumberBuffer& number, int position)
{
    int i = std::clamp(position, 0, number.Count);
    // The two differ when position is negative or past the last digit. A negative one then leaves
    // no digits, so the number becomes zero; a large one only trims zeros.
    if (i == position && number.At(i) >= '5') {
        while (i > 0 && number.Digits[static_cast<size_t>(i - 1)] == '9') {
            --i;
        }
        if (i > 0) {
            ++number.Digits[static_cast<size_t>(i - 1)];
        } else {
            // Every kept digit was a nine, or none was kept: 999 to two digits becomes "1" with
            // Scale 4, and 0.6 to no places becomes "1" with Scale 1.
            ++number.Scale;
            number.Digits[0] = '1';
            i = 1;
        }
    } else {
        while (i > 0 && number.Digits[static_cast<size_t>(i - 1)] == '0') {
            --i;
        }
    }
    if (i == 0) {
        // Integers and decimals have no negative zero; an IEEE double keeps its sign.
        if (number.Kind != NumberKind::FloatingPoint) {
            number.Negative = false;
        }
        number.Scale = 0;
    }
    number.Count = i;
}

// Returns the separator positions, counted in digits from the point leftwards. The last size
// repeats: {3} with seven digits gives 3 and 6, {3, 2} with eight gives 3, 5 and 7.
std::vector<int> GroupBoundaries(const std::vector<int>& sizes, int digits)
{
    std::vector<int> boundaries;
    if (sizes.empty()) {
        return boundaries;
    }
    int total = 0;
    size_t index = 0;
    while (true) {
        const int size = sizes[index];
        // A size of zero ends the grouping, so the remaining digits on the left stay together. It
        // also stops a loop that would otherwise make no progress.
        if (size <= 0) {
            break;
        }
        total += size;
        // A boundary at the full length would put a separator in front of the first digit.
        if (total >= digits) {
            break;
        }
        boundaries.push_back(total);
        if (index + 1 < sizes.size()) {
            ++index;
        }
    }
    return boundaries;
}

bool Contains(const std::vector<int>& values, int value)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

void AppendExponent(std::string& out, const NumberFormatInfo& info, int exponent, char letter, int minDigits,
                    bool positiveSign)
{
    out += letter;
    if (exponent < 0) {
        out += info.NegativeSign;
    } else if (positiveSign) {
        out += info.PositiveSign;
    }
    std::array<char, 16> digits{};
    // The culture's sign is already written, so only the magnitude is converted. to_chars adds no
    // terminator, hence the explicit end pointer.
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), std::abs(exponent)).ptr;
    const auto length = static_cast<int>(end - digits.data());
    out.append(static_cast<size_t>(std::max(0, minDigits - length)), '0');
    out.append(digits.data(), end);
}

} // namespace NumberFormatting

namespace {

using namespace NumberFormatting;

// %.766e prints every digit of any double (at most 767 significant ones).
constexpr int kExactDoubleFractionDigits = 766;
// Format precision beyond nine digits is refused, as .NET refuses it.
constexpr int kPrecisionLimit = 100'000'000;
constexpr int kHexBits = 4;

// The default value, with Standard false, stands for a custom pattern. Letter keeps its case,
// which later selects the case of hex digits and of the exponent letter.
struct FormatSpec
{
    bool Standard = false;
    char Letter = '\0';
    int Precision = -1; // -1: none given
};

bool IsAsciiLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A letter and up to nine digits is a standard format; anything else is a custom pattern.
FormatSpec ParseSpec(std::string_view format)
{
    if (format.empty()) {
        return {true, 'G', -1};
    }
    if (!IsAsciiLetter(format[0])) {
        return {};
    }
    if (format.size() == 1) {
        return {true, format[0], -1};
    }
    int precision = 0;
    size_t i = 1;
    for (; i < format.size() && IsDigit(format[i]); ++i) {
        // Tested before the next digit is added, so nine digits pass and the value still fits an
        // int; a tenth throws. This happens even if a later character would have made the format a
        // custom pattern.
        if (precision >= kPrecisionLimit) {
            throw FormatException(kBadFormat);
        }
        precision = precision * 10 + (format[i] - '0');
    }
    // Text after the digits makes the whole string a custom pattern, so "D2-" is not D with
    // precision 2.
    if (i != format.size()) {
        return {};
    }
    return {true, format[0], precision};
}

const NumberFormatInfo& InfoOf(const Culture* culture)
{
    return (culture != nullptr ? *culture : Culture::Invariant()).Number();
}

NumberBuffer IntegerDigits(uint64_t magnitude, bool negative)
{
    NumberBuffer number;
    number.Kind = NumberKind::Integer;
    number.Negative = negative;
    // to_chars would write "0" for zero, but the formatters recognise zero by Count 0, so the
    // buffer is left empty.
    if (magnitude != 0) {
        const auto end =
            std::to_chars(number.Digits.data(), number.Digits.data() + number.Digits.size(), magnitude).ptr;
        number.Count = static_cast<int>(end - number.Digits.data());
    }
    number.Scale = number.Count;
    return number;
}

std::string FormatHex(uint64_t bits, char letter, int precision)
{
    constexpr std::string_view kUpper = "0123456789ABCDEF";
    constexpr std::string_view kLower = "0123456789abcdef";
    const std::string_view alphabet = letter == 'X' ? kUpper : kLower;
    std::string digits;
    // The loop body runs once even for zero, which gives "0". Digits are taken from the low end
    // and inserted at the front.
    do {
        digits.insert(digits.begin(), alphabet[bits & 0xF]);
        bits >>= kHexBits;
    } while (bits != 0);
    // The size is cast to int because precision may be -1, which an unsigned comparison would
    // treat as a huge width.
    if (precision > static_cast<int>(digits.size())) {
        digits.insert(0, static_cast<size_t>(precision) - digits.size(), '0');
    }
    return digits;
}

// `bits` is the value's own two's-complement pattern, for X.
std::string FormatInteger(uint64_t magnitude, bool negative, uint64_t bits, std::string_view format,
                          const Culture* culture)
{
    const NumberFormatInfo& info = InfoOf(culture);
    const FormatSpec parsed = ParseSpec(format);
    NumberBuffer number = IntegerDigits(magnitude, negative);
    if (!parsed.Standard) {
        return FormatCustom(number, format, info);
    }
    switch (ToUpper(parsed.Letter)) {
    // X shows the bit pattern and not a signed magnitude, so an int32 of -1 gives FFFFFFFF.
    case 'X':
        return FormatHex(bits, parsed.Letter, parsed.Precision);
    case 'R':
        return FormatStandard(number, 'D', -1, info);
    default:
        return FormatStandard(number, parsed.Letter, parsed.Precision, info);
    }
}

// "d.ddde±x" from to_chars into digits and scale.
void ReadScientific(std::string_view text, NumberBuffer& number)
{
    const size_t e = text.find('e');
    int count = 0;
    for (size_t i = 0; i < e; ++i) {
        if (text[i] != '.') {
            number.Digits[static_cast<size_t>(count++)] = text[i];
        }
    }
    std::string_view exponentText = text.substr(e + 1);
    const bool negative = exponentText.front() == '-';
    // from_chars does not accept a leading '+', so the sign is removed by hand and applied below.
    exponentText.remove_prefix(exponentText.front() == '-' || exponentText.front() == '+' ? 1 : 0);
    int exponent = 0;
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    // Strips trailing zeros. For zero this removes the only digit and leaves Count 0, as the
    // formatters expect.
    while (count > 0 && number.Digits[static_cast<size_t>(count - 1)] == '0') {
        --count;
    }
    number.Count = count;
    // Scientific text has one digit before the point, while Scale counts the digits before it,
    // hence the 1 added: 1.25e+01 becomes "125" with Scale 2.
    number.Scale = count == 0 ? 0 : (negative ? -exponent : exponent) + 1;
}

// Shortest mode yields the fewest digits that read back as the same double. Otherwise the exact
// expansion is used, so later rounding sees the true value: 1.005 is stored slightly below that,
// and "F2" gives 1.00. The value must be finite, since the text of an infinity or NaN has no
// exponent to read.
NumberBuffer DoubleDigits(double value, bool shortest)
{
    NumberBuffer number;
    number.Kind = NumberKind::FloatingPoint;
    // signbit also detects -0.0, which a comparison with zero would miss.
    number.Negative = std::signbit(value);
    std::array<char, NumberBuffer::Capacity> text{};
    const double magnitude = std::fabs(value);
    const auto result = shortest ? std::to_chars(text.data(), text.data() + text.size(), magnitude,
                                                 std::chars_format::scientific)
                                 : std::to_chars(text.data(), text.data() + text.size(), magnitude,
                                                 std::chars_format::scientific, kExactDoubleFractionDigits);
    ReadScientific(std::string_view(text.data(), static_cast<size_t>(result.ptr - text.data())), number);
    return number;
}

} // namespace

std::string NumberFormatter::Format(const Decimal& value, std::string_view format, const Culture* culture)
{
    const NumberFormatInfo& info = InfoOf(culture);
    const FormatSpec parsed = ParseSpec(format);
    NumberBuffer number;
    number.Kind = NumberKind::Decimal;
    number.Negative = value.IsSignNegative();
    number.Count = value.CoefficientDigits(
        std::span<char, Decimal::MaxDigits>(number.Digits.data(), Decimal::MaxDigits));
    // 2.50 has the digits "250" and a scale of 2, so Scale is 1. Trailing zeros stay in the
    // buffer, because plain G prints them.
    number.Scale = number.Count - value.Scale();
    if (!parsed.Standard) {
        return FormatCustom(number, format, info);
    }
    const char letter = ToUpper(parsed.Letter);
    if (letter == 'D' || letter == 'X' || letter == 'R') {
        throw FormatException(kBadFormat);
    }
    return FormatStandard(number, parsed.Letter, parsed.Precision, info);
}

std::string NumberFormatter::Format(int64_t value, std::string_view format, const Culture* culture)
{
    const uint64_t bits = static_cast<uint64_t>(value);
    // Subtracting in unsigned arithmetic also works for the smallest int64, whose magnitude does
    // not fit the signed type.
    return FormatInteger(value < 0 ? 0 - bits : bits, value < 0, bits, format, culture);
}

std::string NumberFormatter::Format(uint64_t value, std::string_view format, const Culture* culture)
{
    return FormatInteger(value, false, value, format, culture);
}

std::string NumberFormatter::Format(int32_t value, std::string_view format, const Culture* culture)
{
    // Going through uint32_t keeps X at eight digits for negative values; widening straight to 64
    // bits would extend the sign to sixteen.
    const auto bits = static_cast<uint32_t>(value);
    const uint64_t magnitude = value < 0 ? uint64_t{0u - bits} : uint64_t{bits};
    return FormatInteger(magnitude, value < 0, bits, format, culture);
}

std::string NumberFormatter::Format(uint32_t value, std::string_view format, const Culture* culture)
{
    return FormatInteger(value, false, value, format, culture);
}

std::string NumberFormatter::Format(double value, std::string_view format, const Culture* culture)
{
    const NumberFormatInfo& info = InfoOf(culture);
    // NaN and infinities return before the format is parsed, so a bad format string raises no
    // error for them.
    if (std::isnan(value)) {
        return info.NaNSymbol;
    }
    if (std::isinf(value)) {
        return value > 0 ? info.PositiveInfinitySymbol : info.NegativeInfinitySymbol;
    }
    const FormatSpec parsed = ParseSpec(format);
    const char letter = ToUpper(parsed.Letter);
    if (parsed.Standard && (letter == 'D' || letter == 'X')) {
        throw FormatException(kBadFormat);
    }
    // R, and G without a positive precision, ask for digits that read back exactly. The other
    // formats round to a requested place and start from the exact expansion.
    const bool shortest = parsed.Standard && (letter == 'R' || (letter == 'G' && parsed.Precision <= 0));
    NumberBuffer number = DoubleDigits(value, shortest);
    if (!parsed.Standard) {
        // Limits custom patterns to kDoublePrecision significant digits; otherwise a pattern with
        // many '#' would show the long tail of 0.1's exact binary value.
        RoundNumber(number, kDoublePrecision);
        return FormatCustom(number, format, info);
    }
    if (letter == 'R') {
        // R is G over the shortest digits; passing the matching case keeps the exponent letter as
        // the caller wrote it.
        return FormatStandard(number, parsed.Letter == 'R' ? 'G' : 'g', -1, info);
    }
    return FormatStandard(number, parsed.Letter, parsed.Precision, info);
}

} // namespace Platform
