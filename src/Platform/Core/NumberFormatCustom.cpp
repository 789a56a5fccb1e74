// NumberFormatter's custom patterns: placeholders, grouping and scaling commas, percent and per
// mille, exponents, literals and up to three ';' sections.
#include "Platform/Core/NumberFormatterInternal.h"
#include "Platform/Core/Utf16.h"

#include <algorithm>
#include <climits>

namespace Platform::NumberFormatting {

namespace {

// Upper limit on zero padding in the exponent. A longer run of zeros in the pattern is still
// consumed in full, but pads to no more than this.
constexpr int kMaxCustomExponentDigits = 10;
constexpr int kPerMilleScale = 3;
constexpr int kThousandScale = 3;
// The UTF-8 bytes of the per mille sign. Both passes below work byte by byte, so they recognise it
// at its first byte and must step over the other two.
constexpr std::string_view kPerMille = "\xE2\x80\xB0";

// Layout of one section of a custom pattern, from a first pass over it.
struct SectionLayout
{
    // For "#,##0.00" the scan ends with DigitCount 6, DecimalPos 4, FirstZero 3 and LastZero 6.
    // FirstZero is the index of the first '0', while LastZero is one past the last '0'.
    int DigitCount = 0;  // '0' and '#' placeholders
    int DecimalPos = -1; // placeholders before the first '.'
    // INT_MAX stands for no '0' at all: it is then not below DecimalPos, so no integer place is
    // forced.
    int FirstZero = INT_MAX;
    int LastZero = 0;
    bool Scientific = false;
    bool Grouping = false;
    int ScaleAdjust = 0; // powers of ten from '%', per mille and scaling commas
};

// Start of section `section` (0 positive, 1 negative, 2 zero); 0 when it is missing or empty.
size_t FindSection(std::string_view format, int section)
{
    // Callers also read a result of 0 as "the first section is in use", which decides whether a
    // minus sign is added automatically.
    if (section == 0) {
        return 0;
    }
    for (size_t i = 0; i < format.size();) {
        const char c = format[i++];
        // Quoted and escaped text is skipped so that a ';' inside it does not end a section. An
        // unclosed quote runs to the end of the format.
        if (c == '\'' || c == '"') {
            while (i < format.size() && format[i++] != c) {
            }
        } else if (c == '\\') {
            i += Utf16::DecodeAt(format, i).ByteLength;
        } else if (c == ';') {
            if (--section != 0) {
                continue;
            }
            // In "0;;zero" section 1 is empty, so negatives get 0 and share the first section,
            // while section 2 starts at index 3.
            return i < format.size() && format[i] != ';' ? i : 0;
        }
    }
    return 0;
}

// Reads one section without producing output. It must skip quotes, escapes and exponents the same
// way as the writing loop in FormatCustom, or the placeholder counts would not match what is
// written.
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
                // A comma at the same placeholder count as the last one extends its run. One
                // further on proves that the earlier run stood between placeholders, so that run
                // means grouping and a new run starts.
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
            i += Utf16::DecodeAt(format, i).ByteLength;
            break;
        case 'E':
        case 'e':
            // An 'E' is an exponent only when a '0' follows, directly or after one sign. The zeros
            // are skipped here so that they are not counted as digit placeholders.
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
    // The last run of commas is settled once the point is known. "0,," has its run at 1 with
    // DecimalPos 1, so the scale drops by 6; "#,##0" has it at 1 with DecimalPos 4, so it groups;
    // "#,##0," does both.
    if (commaPos >= 0) {
        if (commaPos == layout.DecimalPos) {
            layout.ScaleAdjust -= commaCount * kThousandScale;
        } else {
            layout.Grouping = true;
        }
    }
    return layout;
}

} // namespace

// Picks a section, scales and rounds the number for it, then walks the pattern a second time to
// write the text. The buffer is changed in place, so it serves for one call.
std::string FormatCustom(NumberBuffer& number, std::string_view format, const NumberFormatInfo& info)
{
    constexpr int kZeroSection = 2;
    size_t section = FindSection(format, number.Count == 0 ? kZeroSection : (number.Negative ? 1 : 0));
    SectionLayout layout;
    // Runs at most twice: a second pass happens only after rounding left no digits, and with Count
    // at 0 it goes straight to the break.
    while (true) {
        layout = ScanSection(format, section);
        if (number.Count != 0) {
            number.Scale += layout.ScaleAdjust;
            // Scaling comes first, so that the rounding position counts the places actually shown.
            // 12.345 with "0.0" has Scale 2 and one fraction placeholder, so three digits stay.
            // With an exponent, the placeholders count significant digits instead.
            RoundNumber(number, layout.Scientific ? layout.DigitCount
                                                  : number.Scale + layout.DigitCount - layout.DecimalPos);
            if (number.Count == 0) {
                // Rounded to zero: the zero section takes over when there is one.
                const size_t zeroSection = FindSection(format, kZeroSection);
                // A decimal 0.04 with "0.0;-0.0;zero" rounds to nothing and is written as "zero".
                // The new section has its own layout, hence the rescan.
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
    // With "0.0#" this is -1. Fraction places are numbered 0, -1, -2 from the point, so only place
    // 0 is filled with a zero when the digits run out.
    const int forcedFraction = layout.LastZero > layout.DecimalPos ? layout.DecimalPos - layout.LastZero : 0;
    // position: digits left before the point; extra > 0: integer digits beyond the placeholders,
    // written at the first one; extra < 0: placeholders beyond the digits.
    int position = layout.Scientific ? layout.DecimalPos : std::max(number.Scale, layout.DecimalPos);
    // For "#,##0", 12345 gives position 5 and extra 1, while 7 gives position 4 and extra -3.
    int extra = layout.Scientific ? 0 : number.Scale - layout.DecimalPos;

    std::vector<int> boundaries;
    if (layout.Grouping && !info.GroupSeparator.empty()) {
        // Integer digits that will really appear. Forced zeros count too, so 7 with "0,000"
        // becomes "0,007".
        const int shown = position + std::min(extra, 0);
        boundaries = GroupBoundaries(info.GroupSizes, std::max(forcedInteger, shown));
    }
    std::string out;
    const auto separateAfter = [&](int digitPosition) {
        if (digitPosition > 1 && Contains(boundaries, digitPosition - 1)) {
            out += info.GroupSeparator;
        }
    };

    // The sign goes before any literal text. A separate negative section supplies its own sign,
    // and numbers with Scale 0 wait until the text is complete.
    if (number.Negative && section == 0 && number.Scale != 0) {
        out += info.NegativeSign;
    }
    bool scientific = layout.Scientific;
    bool pointWritten = false;
    int next = 0;
    for (size_t i = section; i < format.size() && format[i] != ';';) {
        const char c = format[i++];
        // Surplus integer digits are written before the first placeholder takes its own: 12345
        // with "0-0" gives "1234-5". The '.' counts too, for patterns such as ".00" with no
        // integer placeholder.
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
            // Also covers zeros right after the point. For 0.05 with "0.00", extra starts at -2:
            // the integer place and the first fraction place both write '0', and the last one
            // takes the 5.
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
            // The point is dropped when nothing would follow it: 5 with "0.##" gives "5", with
            // "0.0" it gives "5.0". A second '.' writes nothing.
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
            // Without a closing quote, the rest of the format is literal text, including any ';'
            // in it.
            const size_t close = std::min(format.find(c, i), format.size());
            out.append(format.substr(i, close - i));
            i = std::min(close + 1, format.size());
            break;
        }
        case '\\':
            if (i < format.size()) {
                const size_t length = Utf16::DecodeAt(format, i).ByteLength;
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
            // DecimalPos digits stand before the point, so the exponent is reduced by that many:
            // 1500 has Scale 4 and gives "1.5E+3" with "0.0E+0" but "15.0E+2" with "00.0E+0".
            const int exponent = number.Count == 0 ? 0 : number.Scale - layout.DecimalPos;
            AppendExponent(out, info, exponent, c, std::min(minDigits, kMaxCustomExponentDigits),
                           positiveSign);
            // Only the first exponent is expanded; a later one is copied as text.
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
    // The sign that was held back above. A double of -0.4 with "#" produces no text, and the empty
    // check keeps it from becoming a lone minus.
    if (number.Negative && section == 0 && number.Scale == 0 && !out.empty()) {
        out.insert(0, info.NegativeSign);
    }
    return out;
}

} // namespace Platform::NumberFormatting
