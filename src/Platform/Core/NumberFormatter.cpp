#include "Platform/Core/NumberFormatter.h"

#include "Platform/Core/Culture.h"
#include "Platform/Core/Decimal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <vector>

namespace Platform {

namespace {

constexpr const char* kBadFormat = "Format specifier was invalid.";
constexpr int kDefaultExponentDigits = 6;
constexpr int kScientificExponentDigits = 3;
constexpr int kGeneralExponentDigits = 2;
constexpr int kMaxCustomExponentDigits = 10;
// G switches to an exponent below 1E-05, whatever the precision.
constexpr int kGeneralSmallestScale = -3;
// Doubles: the digits that decide G's exponent switch, and those custom patterns start from.
constexpr int kDoublePrecision = 15;
// %.766e prints every digit of any double (at most 767 significant ones).
constexpr int kExactDoubleFractionDigits = 766;
// Format precision beyond nine digits is refused, as .NET refuses it.
constexpr int kPrecisionLimit = 100'000'000;
constexpr int kHexBits = 4;
constexpr int kPercentScale = 2;
constexpr int kPerMilleScale = 3;
constexpr int kThousandScale = 3;
constexpr std::string_view kPerMille = "\xE2\x80\xB0";

constexpr std::array<std::string_view, 5> kNumberNegative = {"(#)", "-#", "- #", "#-", "# -"};
constexpr std::array<std::string_view, 4> kCurrencyPositive = {"$#", "#$", "$ #", "# $"};
constexpr std::array<std::string_view, 17> kCurrencyNegative = {
    "($#)", "-$#",  "$-#",  "$#-",  "(#$)", "-#$",   "#-$",   "#$-", "-# $",
    "-$ #", "# $-", "$ #-", "$ -#", "#- $", "($ #)", "(# $)", "$- #"};
constexpr std::array<std::string_view, 4> kPercentPositive = {"# %", "#%", "%#", "% #"};
constexpr std::array<std::string_view, 12> kPercentNegative = {
    "-# %", "-#%", "-%#", "%-#", "%#-", "#-%", "#%-", "-% #", "# %-", "% #-", "% -#", "#- %"};

enum class NumberKind
{
    Integer,
    Decimal,
    FloatingPoint,
};

// A value as digits: value = 0.d1d2d3... * 10^Scale, no leading zeros. Decimals keep the
// trailing zeros of their scale until something rounds.
struct NumberBuffer
{
    static constexpr int Capacity = 800;
    std::array<char, Capacity> Digits{};
    int Count = 0;
    int Scale = 0;
    bool Negative = false;
    NumberKind Kind = NumberKind::Integer;

    char At(int i) const { return i >= 0 && i < Count ? Digits[static_cast<size_t>(i)] : '\0'; }
};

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
char ToUpper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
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
        if (precision >= kPrecisionLimit) {
            throw FormatException(kBadFormat);
        }
        precision = precision * 10 + (format[i] - '0');
    }
    if (i != format.size()) {
        return {};
    }
    return {true, format[0], precision};
}

template <size_t N>
std::string_view Pick(const std::array<std::string_view, N>& patterns, int index, size_t fallback)
{
    return patterns[index >= 0 && static_cast<size_t>(index) < N ? static_cast<size_t>(index) : fallback];
}

// The .NET digit rounding: half away from zero, by the first dropped digit of the exact value.
void RoundNumber(NumberBuffer& number, int position)
{
    int i = std::clamp(position, 0, number.Count);
    if (i == position && number.At(i) >= '5') {
        while (i > 0 && number.Digits[static_cast<size_t>(i - 1)] == '9') {
            --i;
        }
        if (i > 0) {
            ++number.Digits[static_cast<size_t>(i - 1)];
        } else {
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

// Digit counts from the right after which a separator goes, below `digits`.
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
        if (size <= 0) {
            break;
        }
        total += size;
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
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), std::abs(exponent)).ptr;
    const auto length = static_cast<int>(end - digits.data());
    out.append(static_cast<size_t>(std::max(0, minDigits - length)), '0');
    out.append(digits.data(), end);
}

// Fixed-point digits: the integer part (grouped when sizes are given) and exactly `decimals`
// places. The number is already rounded to them.
void AppendFixed(std::string& out, const NumberBuffer& number, int decimals, const std::vector<int>* sizes,
                 std::string_view decimalSeparator, std::string_view groupSeparator)
{
    const int integerDigits = number.Scale;
    int next = 0;
    if (integerDigits > 0) {
        const std::vector<int> boundaries =
            sizes != nullptr ? GroupBoundaries(*sizes, integerDigits) : std::vector<int>{};
        for (int i = 0; i < integerDigits; ++i) {
            if (i > 0 && Contains(boundaries, integerDigits - i)) {
                out += groupSeparator;
            }
            out += i < number.Count ? number.Digits[static_cast<size_t>(i)] : '0';
        }
        next = std::min(integerDigits, number.Count);
    } else {
        out += '0';
    }
    if (decimals > 0) {
        out += decimalSeparator;
        const int leadingZeros = integerDigits < 0 ? std::min(-integerDigits, decimals) : 0;
        out.append(static_cast<size_t>(leadingZeros), '0');
        for (int i = leadingZeros; i < decimals; ++i) {
            out += next < number.Count ? number.Digits[static_cast<size_t>(next++)] : '0';
        }
    }
}

// E format: one digit, the point and `decimals` digits, then E+ddd.
void AppendScientific(std::string& out, const NumberBuffer& number, int decimals,
                      const NumberFormatInfo& info, char letter)
{
    out += number.Count > 0 ? number.Digits[0] : '0';
    if (decimals > 0) {
        out += info.DecimalSeparator;
        for (int i = 1; i <= decimals; ++i) {
            out += i < number.Count ? number.Digits[static_cast<size_t>(i)] : '0';
        }
    }
    const int exponent = number.Count == 0 ? 0 : number.Scale - 1;
    AppendExponent(out, info, exponent, letter, kScientificExponentDigits, true);
}

// G format: plain digits, or one digit and an exponent when the value is too large for
// `maxDigits` or smaller than 1E-05.
void AppendGeneral(std::string& out, const NumberBuffer& number, int maxDigits, const NumberFormatInfo& info,
                   char exponentLetter, bool suppressScientific)
{
    int position = number.Scale;
    bool scientific = false;
    if (!suppressScientific && (position > maxDigits || position < kGeneralSmallestScale)) {
        position = 1;
        scientific = true;
    }
    int next = 0;
    if (position > 0) {
        for (; position > 0; --position) {
            out += next < number.Count ? number.Digits[static_cast<size_t>(next++)] : '0';
        }
    } else {
        out += '0';
    }
    if (next < number.Count || position < 0) {
        out += info.DecimalSeparator;
        for (; position < 0; ++position) {
            out += '0';
        }
        for (; next < number.Count; ++next) {
            out += number.Digits[static_cast<size_t>(next)];
        }
    }
    if (scientific) {
        AppendExponent(out, info, number.Scale - 1, exponentLetter, kGeneralExponentDigits, true);
    }
}

// Expands a .NET sign pattern: '#' the number, '-' the minus, '$' or '%' the symbol.
template <typename WriteNumber>
void AppendPattern(std::string& out, std::string_view pattern, const NumberFormatInfo& info,
                   std::string_view symbol, WriteNumber writeNumber)
{
    for (const char c : pattern) {
        switch (c) {
        case '#':
            writeNumber();
            break;
        case '-':
            out += info.NegativeSign;
            break;
        case '$':
        case '%':
            out += symbol;
            break;
        default:
            out += c;
            break;
        }
    }
}

std::string FormatStandard(NumberBuffer& number, char letter, int precision, const NumberFormatInfo& info)
{
    std::string out;
    switch (ToUpper(letter)) {
    case 'C': {
        const int decimals = precision >= 0 ? precision : info.CurrencyDecimalDigits;
        RoundNumber(number, number.Scale + decimals);
        const std::string_view pattern = number.Negative
                                             ? Pick(kCurrencyNegative, info.CurrencyNegativePattern, 0)
                                             : Pick(kCurrencyPositive, info.CurrencyPositivePattern, 0);
        AppendPattern(out, pattern, info, info.CurrencySymbol, [&] {
            AppendFixed(out, number, decimals, &info.CurrencyGroupSizes, info.CurrencyDecimalSeparator,
                        info.CurrencyGroupSeparator);
        });
        return out;
    }
    case 'F': {
        const int decimals = precision >= 0 ? precision : info.NumberDecimalDigits;
        RoundNumber(number, number.Scale + decimals);
        if (number.Negative) {
            out += info.NegativeSign;
        }
        AppendFixed(out, number, decimals, nullptr, info.DecimalSeparator, {});
        return out;
    }
    case 'N': {
        const int decimals = precision >= 0 ? precision : info.NumberDecimalDigits;
        RoundNumber(number, number.Scale + decimals);
        const std::string_view pattern =
            number.Negative ? Pick(kNumberNegative, info.NumberNegativePattern, 1) : "#";
        AppendPattern(out, pattern, info, {}, [&] {
            AppendFixed(out, number, decimals, &info.GroupSizes, info.DecimalSeparator, info.GroupSeparator);
        });
        return out;
    }
    case 'P': {
        const int decimals = precision >= 0 ? precision : info.PercentDecimalDigits;
        number.Scale += kPercentScale;
        RoundNumber(number, number.Scale + decimals);
        const std::string_view pattern = number.Negative
                                             ? Pick(kPercentNegative, info.PercentNegativePattern, 0)
                                             : Pick(kPercentPositive, info.PercentPositivePattern, 0);
        AppendPattern(out, pattern, info, info.PercentSymbol, [&] {
            AppendFixed(out, number, decimals, &info.PercentGroupSizes, info.PercentDecimalSeparator,
                        info.PercentGroupSeparator);
        });
        return out;
    }
    case 'E': {
        const int decimals = precision >= 0 ? precision : kDefaultExponentDigits;
        RoundNumber(number, decimals + 1);
        if (number.Negative) {
            out += info.NegativeSign;
        }
        AppendScientific(out, number, decimals, info, letter);
        return out;
    }
    case 'G': {
        const char exponentLetter = letter == 'G' ? 'E' : 'e';
        if (number.Kind == NumberKind::Decimal && precision == -1) {
            // A decimal's G keeps its scale ("2.50") and never takes an exponent.
            if (number.Count != 0 && number.Negative) {
                out += info.NegativeSign;
            }
            AppendGeneral(out, number, number.Count, info, exponentLetter, true);
            return out;
        }
        int maxDigits = precision;
        if (precision < 1) {
            maxDigits = number.Kind == NumberKind::FloatingPoint ? std::max(number.Count, kDoublePrecision)
                                                                 : number.Count;
        }
        RoundNumber(number, maxDigits);
        if (number.Negative) {
            out += info.NegativeSign;
        }
        AppendGeneral(out, number, maxDigits, info, exponentLetter, false);
        return out;
    }
    case 'D': {
        if (number.Negative) {
            out += info.NegativeSign;
        }
        const int length = std::max(number.Count, 1);
        out.append(static_cast<size_t>(std::max(0, precision - length)), '0');
        if (number.Count == 0) {
            out += '0';
        }
        out.append(number.Digits.data(), static_cast<size_t>(number.Count));
        return out;
    }
    default:
        throw FormatException(kBadFormat);
    }
}

// Layout of one section of a custom pattern, from a first pass over it.
struct SectionLayout
{
    int DigitCount = 0;  // '0' and '#' placeholders
    int DecimalPos = -1; // placeholders before the first '.'
    int FirstZero = INT_MAX;
    int LastZero = 0;
    bool Scientific = false;
    bool Grouping = false;
    int ScaleAdjust = 0; // powers of ten from '%', per mille and scaling commas
};

size_t Utf8Length(char lead)
{
    const auto byte = static_cast<unsigned char>(lead);
    if (byte >= 0xF0) {
        return 4;
    }
    if (byte >= 0xE0) {
        return 3;
    }
    return byte >= 0xC0 ? 2 : 1;
}

// Start of section `section` (0 positive, 1 negative, 2 zero); 0 when it is missing or empty.
size_t FindSection(std::string_view format, int section)
{
    if (section == 0) {
        return 0;
    }
    for (size_t i = 0; i < format.size();) {
        const char c = format[i++];
        if (c == '\'' || c == '"') {
            while (i < format.size() && format[i++] != c) {
            }
        } else if (c == '\\') {
            i += i < format.size() ? Utf8Length(format[i]) : 0;
        } else if (c == ';') {
            if (--section != 0) {
                continue;
            }
            return i < format.size() && format[i] != ';' ? i : 0;
        }
    }
    return 0;
}

SectionLayout ScanSection(std::string_view format, size_t start)
{
    SectionLayout layout;
    int commaPos = -1;
    int commaCount = 0;
    for (size_t i = start; i < format.size() && format[i] != ';';) {
        const char c = format[i++];
        switch (c) {
        case '#':
            ++layout.DigitCount;
            break;
        case '0':
            layout.FirstZero = std::min(layout.FirstZero, layout.DigitCount);
            ++layout.DigitCount;
            layout.LastZero = layout.DigitCount;
            break;
        case '.':
            if (layout.DecimalPos < 0) {
                layout.DecimalPos = layout.DigitCount;
            }
            break;
        case ',':
            // Commas between placeholders group; commas right before the point scale by 1000.
            if (layout.DigitCount > 0 && layout.DecimalPos < 0) {
                if (commaPos >= 0) {
                    if (commaPos == layout.DigitCount) {
                        ++commaCount;
                        break;
                    }
                    layout.Grouping = true;
                }
                commaPos = layout.DigitCount;
                commaCount = 1;
            }
            break;
        case '%':
            layout.ScaleAdjust += kPercentScale;
            break;
        case '\'':
        case '"':
            while (i < format.size() && format[i++] != c) {
            }
            break;
        case '\\':
            i += i < format.size() ? Utf8Length(format[i]) : 0;
            break;
        case 'E':
        case 'e':
            if ((i < format.size() && format[i] == '0') ||
                (i + 1 < format.size() && (format[i] == '+' || format[i] == '-') && format[i + 1] == '0')) {
                while (++i < format.size() && format[i] == '0') {
                }
                layout.Scientific = true;
            }
            break;
        default:
            if (format.substr(i - 1).starts_with(kPerMille)) {
                layout.ScaleAdjust += kPerMilleScale;
                i += kPerMille.size() - 1;
            }
            break;
        }
    }
    if (layout.DecimalPos < 0) {
        layout.DecimalPos = layout.DigitCount;
    }
    if (commaPos >= 0) {
        if (commaPos == layout.DecimalPos) {
            layout.ScaleAdjust -= commaCount * kThousandScale;
        } else {
            layout.Grouping = true;
        }
    }
    return layout;
}

std::string FormatCustom(NumberBuffer& number, std::string_view format, const NumberFormatInfo& info)
{
    constexpr int kZeroSection = 2;
    size_t section = FindSection(format, number.Count == 0 ? kZeroSection : (number.Negative ? 1 : 0));
    SectionLayout layout;
    while (true) {
        layout = ScanSection(format, section);
        if (number.Count != 0) {
            number.Scale += layout.ScaleAdjust;
            RoundNumber(number, layout.Scientific ? layout.DigitCount
                                                  : number.Scale + layout.DigitCount - layout.DecimalPos);
            if (number.Count == 0) {
                // Rounded to zero: the zero section takes over when there is one.
                const size_t zeroSection = FindSection(format, kZeroSection);
                if (zeroSection != section) {
                    section = zeroSection;
                    continue;
                }
            }
        } else {
            if (number.Kind != NumberKind::FloatingPoint) {
                number.Negative = false;
            }
            number.Scale = 0;
        }
        break;
    }

    // Integer places forced by '0' (positive) and fraction places forced by '0' (negative).
    const int forcedInteger = layout.FirstZero < layout.DecimalPos ? layout.DecimalPos - layout.FirstZero : 0;
    const int forcedFraction = layout.LastZero > layout.DecimalPos ? layout.DecimalPos - layout.LastZero : 0;
    // position: digits left before the point; extra > 0: integer digits beyond the placeholders,
    // written at the first one; extra < 0: placeholders beyond the digits.
    int position = layout.Scientific ? layout.DecimalPos : std::max(number.Scale, layout.DecimalPos);
    int extra = layout.Scientific ? 0 : number.Scale - layout.DecimalPos;

    std::vector<int> boundaries;
    if (layout.Grouping && !info.GroupSeparator.empty()) {
        const int shown = position + std::min(extra, 0);
        boundaries = GroupBoundaries(info.GroupSizes, std::max(forcedInteger, shown));
    }
    std::string out;
    const auto separateAfter = [&](int digitPosition) {
        if (digitPosition > 1 && Contains(boundaries, digitPosition - 1)) {
            out += info.GroupSeparator;
        }
    };

    if (number.Negative && section == 0 && number.Scale != 0) {
        out += info.NegativeSign;
    }
    bool scientific = layout.Scientific;
    bool pointWritten = false;
    int next = 0;
    for (size_t i = section; i < format.size() && format[i] != ';';) {
        const char c = format[i++];
        if (extra > 0 && (c == '#' || c == '0' || c == '.')) {
            for (; extra > 0; --extra, --position) {
                out += next < number.Count ? number.Digits[static_cast<size_t>(next++)] : '0';
                separateAfter(position);
            }
        }
        switch (c) {
        case '#':
        case '0': {
            char digit = '\0';
            if (extra < 0) {
                ++extra;
                digit = position <= forcedInteger ? '0' : '\0';
            } else if (next < number.Count) {
                digit = number.Digits[static_cast<size_t>(next++)];
            } else {
                digit = position > forcedFraction ? '0' : '\0';
            }
            if (digit != '\0') {
                out += digit;
                separateAfter(position);
            }
            --position;
            break;
        }
        case '.':
            if (position == 0 && !pointWritten &&
                (forcedFraction < 0 || (layout.DecimalPos < layout.DigitCount && next < number.Count))) {
                out += info.DecimalSeparator;
                pointWritten = true;
            }
            break;
        case '%':
            out += info.PercentSymbol;
            break;
        case ',':
            break;
        case '\'':
        case '"': {
            const size_t close = std::min(format.find(c, i), format.size());
            out.append(format.substr(i, close - i));
            i = std::min(close + 1, format.size());
            break;
        }
        case '\\':
            if (i < format.size()) {
                const size_t length = std::min(Utf8Length(format[i]), format.size() - i);
                out.append(format.substr(i, length));
                i += length;
            }
            break;
        case 'E':
        case 'e': {
            bool positiveSign = false;
            int minDigits = 0;
            const bool signedZero = i + 1 < format.size() && format[i + 1] == '0';
            if (!scientific ||
                !(i < format.size() &&
                  (format[i] == '0' || ((format[i] == '+' || format[i] == '-') && signedZero)))) {
                // Not an exponent: the letter, and any sign and zeros after it, are text.
                out += c;
                if (!scientific && i < format.size()) {
                    if (format[i] == '+' || format[i] == '-') {
                        out += format[i++];
                    }
                    for (; i < format.size() && format[i] == '0'; ++i) {
                        out += '0';
                    }
                }
                break;
            }
            if (format[i] == '0') {
                ++minDigits;
            } else {
                positiveSign = format[i] == '+';
            }
            while (++i < format.size() && format[i] == '0') {
                ++minDigits;
            }
            const int exponent = number.Count == 0 ? 0 : number.Scale - layout.DecimalPos;
            AppendExponent(out, info, exponent, c, std::min(minDigits, kMaxCustomExponentDigits),
                           positiveSign);
            scientific = false;
            break;
        }
        default:
            if (format.substr(i - 1).starts_with(kPerMille)) {
                out += info.PerMilleSymbol;
                i += kPerMille.size() - 1;
            } else {
                out += c;
            }
            break;
        }
    }
    if (number.Negative && section == 0 && number.Scale == 0 && !out.empty()) {
        out.insert(0, info.NegativeSign);
    }
    return out;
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
    do {
        digits.insert(digits.begin(), alphabet[bits & 0xF]);
        bits >>= kHexBits;
    } while (bits != 0);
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
    const FormatSpec spec = ParseSpec(format);
    NumberBuffer number = IntegerDigits(magnitude, negative);
    if (!spec.Standard) {
        return FormatCustom(number, format, info);
    }
    switch (ToUpper(spec.Letter)) {
    case 'X':
        return FormatHex(bits, spec.Letter, spec.Precision);
    case 'R':
        return FormatStandard(number, 'D', -1, info);
    default:
        return FormatStandard(number, spec.Letter, spec.Precision, info);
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
    exponentText.remove_prefix(exponentText.front() == '-' || exponentText.front() == '+' ? 1 : 0);
    int exponent = 0;
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    while (count > 0 && number.Digits[static_cast<size_t>(count - 1)] == '0') {
        --count;
    }
    number.Count = count;
    number.Scale = count == 0 ? 0 : (negative ? -exponent : exponent) + 1;
}

NumberBuffer DoubleDigits(double value, bool shortest)
{
    NumberBuffer number;
    number.Kind = NumberKind::FloatingPoint;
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
    const FormatSpec spec = ParseSpec(format);
    NumberBuffer number;
    number.Kind = NumberKind::Decimal;
    number.Negative = value.IsSignNegative();
    number.Count = value.CoefficientDigits(
        std::span<char, Decimal::MaxDigits>(number.Digits.data(), Decimal::MaxDigits));
    number.Scale = number.Count - value.Scale();
    if (!spec.Standard) {
        return FormatCustom(number, format, info);
    }
    const char letter = ToUpper(spec.Letter);
    if (letter == 'D' || letter == 'X' || letter == 'R') {
        throw FormatException(kBadFormat);
    }
    return FormatStandard(number, spec.Letter, spec.Precision, info);
}

std::string NumberFormatter::Format(int64_t value, std::string_view format, const Culture* culture)
{
    const uint64_t bits = static_cast<uint64_t>(value);
    return FormatInteger(value < 0 ? 0 - bits : bits, value < 0, bits, format, culture);
}

std::string NumberFormatter::Format(uint64_t value, std::string_view format, const Culture* culture)
{
    return FormatInteger(value, false, value, format, culture);
}

std::string NumberFormatter::Format(int32_t value, std::string_view format, const Culture* culture)
{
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
    if (std::isnan(value)) {
        return info.NaNSymbol;
    }
    if (std::isinf(value)) {
        return value > 0 ? info.PositiveInfinitySymbol : info.NegativeInfinitySymbol;
    }
    const FormatSpec spec = ParseSpec(format);
    const char letter = ToUpper(spec.Letter);
    if (spec.Standard && (letter == 'D' || letter == 'X')) {
        throw FormatException(kBadFormat);
    }
    const bool shortest = spec.Standard && (letter == 'R' || (letter == 'G' && spec.Precision <= 0));
    NumberBuffer number = DoubleDigits(value, shortest);
    if (!spec.Standard) {
        RoundNumber(number, kDoublePrecision);
        return FormatCustom(number, format, info);
    }
    if (letter == 'R') {
        return FormatStandard(number, spec.Letter == 'R' ? 'G' : 'g', -1, info);
    }
    return FormatStandard(number, spec.Letter, spec.Precision, info);
}

} // namespace Platform
