// NumberFormatter's standard formats: C, D, E, F, G, N and P over the digit buffer.
#include "Platform/Core/Decimal.h"
#include "Platform/Core/NumberFormatterInternal.h"

#include <algorithm>
#include <array>

namespace Platform::NumberFormatting {

namespace {

constexpr int kDefaultExponentDigits = 6;
// Minimum widths, not limits: E writes 1500 as "1.500000E+003", while G needs only two exponent
// digits, as in "1E-05".
constexpr int kScientificExponentDigits = 3;
constexpr int kGeneralExponentDigits = 2;
// G switches to an exponent below 1E-05, whatever the precision.
constexpr int kGeneralSmallestScale = -3;

// The tables are indexed directly by the pattern numbers in NumberFormatInfo, so the order of the
// entries must not change.
constexpr std::array<std::string_view, 5> kNumberNegative = {"(#)", "-#", "- #", "#-", "# -"};
constexpr std::array<std::string_view, 4> kCurrencyPositive = {"$#", "#$", "$ #", "# $"};
// Entries with parentheses carry no '-', so the brackets alone mark the amount as negative.
constexpr std::array<std::string_view, 17> kCurrencyNegative = {
    "($#)", "-$#",  "$-#",  "$#-",  "(#$)", "-#$",   "#-$",   "#$-", "-# $",
    "-$ #", "# $-", "$ #-", "$ -#", "#- $", "($ #)", "(# $)", "$- #"};
constexpr std::array<std::string_view, 4> kPercentPositive = {"# %", "#%", "%#", "% #"};
constexpr std::array<std::string_view, 12> kPercentNegative = {
    "-# %", "-#%", "-%#", "%-#", "%#-", "#-%", "#%-", "-% #", "# %-", "% #-", "% -#", "#- %"};

// An index outside the table, negative ones included, selects the fallback entry. The sign is
// checked before the cast, since a negative int would turn into a huge size_t.
template <size_t N>
std::string_view Pick(const std::array<std::string_view, N>& patterns, int index, size_t fallback)
{
    return patterns[index >= 0 && static_cast<size_t>(index) < N ? static_cast<size_t>(index) : fallback];
}

// Fixed-point digits: the integer part (grouped when sizes are given) and exactly `decimals`
// places. The number is already rounded to them.
void AppendFixed(std::string& out, const NumberBuffer& number, int decimals, const std::vector<int>* sizes,
                 std::string_view decimalSeparator, std::string_view groupSeparator)
{
    // Scale is the number of digits before the point and may be zero or negative: 1234.5 is
    // "12345" with Scale 4, 0.05 is "5" with Scale -1.
    const int integerDigits = number.Scale;
    int next = 0;
    if (integerDigits > 0) {
        const std::vector<int> boundaries =
            sizes != nullptr ? GroupBoundaries(*sizes, integerDigits) : std::vector<int>{};
        for (int i = 0; i < integerDigits; ++i) {
            // integerDigits - i digits are still to come, so the separator is written before the
            // digit that opens a group. In 1234 that is i = 1, with three left.
            if (i > 0 && Contains(boundaries, integerDigits - i)) {
                out += groupSeparator;
            }
            // Rounding strips trailing zeros, so 1200 arrives as "12" with Scale 4 and the two
            // missing zeros are filled in here.
            out += i < number.Count ? number.Digits[static_cast<size_t>(i)] : '0';
        }
        // The fraction continues from the first digit the integer part has not used.
        next = std::min(integerDigits, number.Count);
    } else {
        out += '0';
    }
    if (decimals > 0) {
        out += decimalSeparator;
        // Zeros between the point and the first stored digit: 0.05 with two decimals has Scale -1,
        // so one zero is written and then the 5.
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
    // A zero has no stored digits, so its '0' is written explicitly, and its exponent is set to 0
    // below instead of coming out as -1.
    out += number.Count > 0 ? number.Digits[0] : '0';
    if (decimals > 0) {
        out += info.DecimalSeparator;
        for (int i = 1; i <= decimals; ++i) {
            out += i < number.Count ? number.Digits[static_cast<size_t>(i)] : '0';
        }
    }
    // One digit stands before the point, so the exponent is one less than Scale: 1500 has Scale 4
    // and exponent 3.
    const int exponent = number.Count == 0 ? 0 : number.Scale - 1;
    AppendExponent(out, info, exponent, letter, kScientificExponentDigits, true);
}

// G format: plain digits, or one digit and an exponent when the value is too large for
// `maxDigits` or smaller than 1E-05.
void AppendGeneral(std::string& out, const NumberBuffer& number, int maxDigits, const NumberFormatInfo& info,
                   char exponentLetter, bool suppressScientific)
{
    // Digits to write before the point. It becomes 1 in exponent form, and the real magnitude is
    // then taken from number.Scale again at the end.
    int position = number.Scale;
    bool scientific = false;
    // 1234 with "G2" is rounded to "12" with Scale 4; 4 is above 2, so it becomes "1.2E+03". At
    // the small end, 0.0001 has Scale -3 and stays plain, while 0.00001 has Scale -4 and becomes
    // "1E-05".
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
    // No point is written when the digits end with the integer part. The test on position alone is
    // enough to keep fraction zeros when no digits are left but the scale is negative.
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
    // The minus sign comes only from the pattern, so writeNumber must write the magnitude without
    // one. It appends to the same string, which keeps the parts in pattern order.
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

} // namespace

// Formats the buffer by one standard letter. In the cases that round, the sign is read only after
// RoundNumber, because a decimal of -0.001 under "F2" becomes zero there and loses its minus. A
// precision of -1 selects the default of the culture or format.
std::string FormatStandard(NumberBuffer& number, char letter, int precision, const NumberFormatInfo& info)
{
    std::string out;
    switch (ToUpper(letter)) {
    case 'C': {
        const int decimals = precision >= 0 ? precision : info.CurrencyDecimalDigits;
        // Scale + decimals is the index of the first digit to drop. 12.345 with two decimals has
        // Scale 2, so index 4 holds the 5 and the digits become "1235".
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
        // Positive numbers have no pattern setting of their own, hence the bare "#". An unknown
        // negative pattern falls back to entry 1, "-#".
        const std::string_view pattern =
            number.Negative ? Pick(kNumberNegative, info.NumberNegativePattern, 1) : "#";
        AppendPattern(out, pattern, info, {}, [&] {
            AppendFixed(out, number, decimals, &info.GroupSizes, info.DecimalSeparator, info.GroupSeparator);
        });
        return out;
    }
    case 'P': {
        const int decimals = precision >= 0 ? precision : info.PercentDecimalDigits;
        // Moving Scale multiplies by a power of ten without touching the digits. It has to happen
        // before rounding, so that the decimals count places of the percentage and not of the
        // original value.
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
        // One digit before the point plus the decimals after it gives the number of significant
        // digits to keep.
        RoundNumber(number, decimals + 1);
        if (number.Negative) {
            out += info.NegativeSign;
        }
        AppendScientific(out, number, decimals, info, letter);
        return out;
    }
    case 'G': {
        const char exponentLetter = letter == 'G' ? 'E' : 'e';
        // Only a missing precision takes this path. "G0" goes through the rounding below, which
        // strips trailing zeros, so 2.50 becomes "2.5".
        if (number.Kind == NumberKind::Decimal && precision == -1) {
            // A decimal's G keeps its scale ("2.50") and never takes an exponent.
            if (number.Count != 0 && number.Negative) {
                out += info.NegativeSign;
            }
            AppendGeneral(out, number, number.Count, info, exponentLetter, true);
            return out;
        }
        int maxDigits = precision;
        // maxDigits must be taken before RoundNumber strips trailing zeros. The integer 1200 gives
        // 4 here and stays "1200"; the 2 digits left after rounding would force an exponent.
        // Doubles get at least kDoublePrecision, since a large round value may have a single
        // digit.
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
    // Reads the stored digits and ignores Scale, so it needs an unrounded integer buffer where
    // both agree. Precision is a minimum width that does not count the sign: -5 with "D3" gives
    // "-005".
    case 'D': {
        if (number.Negative) {
            out += info.NegativeSign;
        }
        // Zero has no stored digits but still takes one place, so 0 with "D3" pads two zeros and
        // then adds its own.
        const int length = std::max(number.Count, 1);
        out.append(static_cast<size_t>(std::max(0, precision - length)), '0');
        if (number.Count == 0) {
            out += '0';
        }
        out.append(number.Digits.data(), static_cast<size_t>(number.Count));
        return out;
    }
    default:
        // X and R end up here as well; callers have to resolve them first.
        throw FormatException(kBadFormat);
    }
}

} // namespace Platform::NumberFormatting
