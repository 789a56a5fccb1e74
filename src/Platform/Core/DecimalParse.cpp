// Decimal::TryParse and Decimal::Parse: the .NET number grammar over UTF-8 text, without
// allocating, since the JSON reader parses every number through here.
#include "Platform/Core/Culture.h"
#include "Platform/Core/Decimal.h"

#include <algorithm>
#include <array>

namespace Platform {

namespace {

__extension__ typedef unsigned __int128 UInt128;

constexpr UInt128 kMaxCoefficient = (UInt128{1} << 96) - 1;
// 29 digits are the most a coefficient holds; one more is the rounding digit. Later digits only
// matter as "some were non-zero".
constexpr int kStoredDigits = Decimal::MaxDigits + 1;
// Exponents are saturated here; anything larger is far out of range either way.
constexpr int64_t kExponentLimit = 100'000'000;
constexpr char kHalfDigit = '5';

enum class ParseStatus
{
    Ok,
    Format,
    Overflow,
};

bool IsWhite(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Where `pattern` matches at p, the position after it, else null. A no-break space (U+00A0 or
// U+202F) in the pattern also matches a plain space, so "1 234,5" reads in fr-FR.
const char* Match(const char* p, const char* end, std::string_view pattern)
{
    if (pattern.empty()) {
        return nullptr;
    }
    constexpr std::string_view kNoBreakSpace = "\xC2\xA0";
    constexpr std::string_view kNarrowNoBreakSpace = "\xE2\x80\xAF";
    size_t i = 0;
    while (i < pattern.size()) {
        if (p == end) {
            return nullptr;
        }
        if (*p == pattern[i]) {
            ++p;
            ++i;
            continue;
        }
        if (*p != ' ') {
            return nullptr;
        }
        const std::string_view rest = pattern.substr(i);
        if (rest.starts_with(kNoBreakSpace)) {
            i += kNoBreakSpace.size();
        } else if (rest.starts_with(kNarrowNoBreakSpace)) {
            i += kNarrowNoBreakSpace.size();
        } else {
            return nullptr;
        }
        ++p;
    }
    return p;
}

// A culture whose minus is U+2212 still accepts the ASCII hyphen.
const char* MatchNegative(const char* p, const char* end, const NumberFormatInfo& info)
{
    if (const char* next = Match(p, end, info.NegativeSign)) {
        return next;
    }
    constexpr std::string_view kMinusSign = "\xE2\x88\x92";
    if (info.NegativeSign == kMinusSign && p < end && *p == '-') {
        return p + 1;
    }
    return nullptr;
}

// A positive or negative sign at p: the position after it (`negative` set for a minus), else null.
const char* MatchSign(const char* p, const char* end, const NumberFormatInfo& info, bool& negative)
{
    if (const char* next = Match(p, end, info.PositiveSign)) {
        return next;
    }
    if (const char* next = MatchNegative(p, end, info)) {
        negative = true;
        return next;
    }
    return nullptr;
}

// The digits as read: value = 0.d1d2d3... * 10^Exponent.
struct ParsedNumber
{
    std::array<char, kStoredDigits> Digits{};
    int Count = 0;
    bool NonZeroTail = false;
    int64_t Exponent = 0;
    bool Negative = false;
};

// Keeps as many digits as fit 96 bits at a scale of at most 28 and rounds the rest half-even.
ParseStatus ToDecimal(const ParsedNumber& number, Decimal& out)
{
    if (number.Count == 0) {
        const int64_t scale = std::clamp<int64_t>(-number.Exponent, 0, Decimal::MaxScale);
        out = Decimal::FromParts(0, 0, 0, number.Negative, static_cast<int>(scale));
        return ParseStatus::Ok;
    }
    if (number.Exponent > Decimal::MaxDigits) {
        return ParseStatus::Overflow;
    }
    if (number.Exponent < -Decimal::MaxScale) {
        // Below 10^-29: rounds to zero at the finest scale.
        out = Decimal::FromParts(0, 0, 0, number.Negative, Decimal::MaxScale);
        return ParseStatus::Ok;
    }
    int taken = 0;
    auto exponent = static_cast<int>(number.Exponent);
    // The first 19 digits cannot overflow 64 bits; only longer texts need the wide loop.
    constexpr int kDigitsIn64Bits = 19;
    uint64_t leading = 0;
    while (taken < number.Count && taken < kDigitsIn64Bits && exponent > -Decimal::MaxScale) {
        leading = leading * 10 + static_cast<unsigned>(number.Digits[static_cast<size_t>(taken)] - '0');
        ++taken;
        --exponent;
    }
    UInt128 coefficient = leading;
    while (taken < number.Count && exponent > -Decimal::MaxScale) {
        const UInt128 next =
            coefficient * 10 + static_cast<unsigned>(number.Digits[static_cast<size_t>(taken)] - '0');
        if (next > kMaxCoefficient) {
            break;
        }
        coefficient = next;
        ++taken;
        --exponent;
    }
    if (taken == number.Count) {
        for (; exponent > 0; --exponent) {
            coefficient *= 10;
            if (coefficient > kMaxCoefficient) {
                return ParseStatus::Overflow;
            }
        }
    }
    if (exponent > 0) {
        return ParseStatus::Overflow;
    }
    if (taken < number.Count) {
        const char first = number.Digits[static_cast<size_t>(taken)];
        bool sticky = number.NonZeroTail;
        for (int i = taken + 1; i < number.Count && !sticky; ++i) {
            sticky = number.Digits[static_cast<size_t>(i)] != '0';
        }
        if (first > kHalfDigit || (first == kHalfDigit && (sticky || (coefficient & 1) != 0))) {
            ++coefficient;
            if (coefficient > kMaxCoefficient) {
                // 2^96 rounds to one place fewer: ...336 / 10 = ...33.6, up to ...34.
                if (exponent == 0) {
                    return ParseStatus::Overflow;
                }
                coefficient = (coefficient + 5) / 10;
                ++exponent;
            }
        }
    }
    constexpr int kWordBits = 32;
    constexpr UInt128 kWordMask = 0xFFFFFFFFu;
    out = Decimal::FromParts(static_cast<uint32_t>(coefficient & kWordMask),
                             static_cast<uint32_t>((coefficient >> kWordBits) & kWordMask),
                             static_cast<uint32_t>((coefficient >> (2 * kWordBits)) & kWordMask),
                             number.Negative, -exponent);
    return ParseStatus::Ok;
}

// The grammar, in the order .NET reads it: leading white space, sign and parenthesis; digits with
// group separators and one decimal separator; an exponent; trailing white space, sign and
// parenthesis. The whole text must be used.
ParseStatus ParseText(std::string_view text, NumberStyles styles, const NumberFormatInfo& info, Decimal& out)
{
    const bool leadingWhite = HasStyle(styles, NumberStyles::AllowLeadingWhite);
    const bool trailingWhite = HasStyle(styles, NumberStyles::AllowTrailingWhite);
    const bool leadingSign = HasStyle(styles, NumberStyles::AllowLeadingSign);
    const bool trailingSign = HasStyle(styles, NumberStyles::AllowTrailingSign);
    const bool parentheses = HasStyle(styles, NumberStyles::AllowParentheses);
    const bool decimalPoint = HasStyle(styles, NumberStyles::AllowDecimalPoint);
    const bool thousands = HasStyle(styles, NumberStyles::AllowThousands);
    const bool exponentAllowed = HasStyle(styles, NumberStyles::AllowExponent);
    // Only the "- n" negative pattern lets white space follow a leading sign.
    constexpr int kSpacedNegativePattern = 2;
    const bool whiteAfterSign = info.NumberNegativePattern == kSpacedNegativePattern;

    const char* p = text.data();
    const char* const end = p + text.size();
    const auto current = [&p, end] { return p < end ? *p : '\0'; };

    ParsedNumber number;
    bool signSeen = false;
    bool parenOpen = false;
    while (p < end) {
        if (IsWhite(*p) && leadingWhite && (!signSeen || whiteAfterSign)) {
            ++p;
            continue;
        }
        if (leadingSign && !signSeen) {
            if (const char* next = MatchSign(p, end, info, number.Negative)) {
                signSeen = true;
                p = next;
                continue;
            }
        }
        if (*p == '(' && parentheses && !signSeen) {
            signSeen = true;
            parenOpen = true;
            number.Negative = true;
            ++p;
            continue;
        }
        break;
    }

    bool anyDigit = false;
    bool nonZero = false;
    bool pointSeen = false;
    while (p < end) {
        const char c = *p;
        if (IsDigit(c)) {
            anyDigit = true;
            if (c != '0' || nonZero) {
                if (number.Count < kStoredDigits) {
                    number.Digits[static_cast<size_t>(number.Count++)] = c;
                } else if (c != '0') {
                    number.NonZeroTail = true;
                }
                if (!pointSeen) {
                    ++number.Exponent;
                }
                nonZero = true;
            } else if (pointSeen) {
                --number.Exponent;
            }
            ++p;
            continue;
        }
        if (decimalPoint && !pointSeen) {
            if (const char* next = Match(p, end, info.DecimalSeparator)) {
                pointSeen = true;
                p = next;
                continue;
            }
        }
        if (thousands && anyDigit && !pointSeen) {
            if (const char* next = Match(p, end, info.GroupSeparator)) {
                p = next;
                continue;
            }
        }
        break;
    }
    if (!anyDigit) {
        return ParseStatus::Format;
    }

    if (exponentAllowed && (current() == 'e' || current() == 'E')) {
        const char* const mark = p;
        ++p;
        bool negativeExponent = false;
        if (const char* next = MatchSign(p, end, info, negativeExponent)) {
            p = next;
        }
        if (IsDigit(current())) {
            int64_t exponent = 0;
            while (IsDigit(current())) {
                if (exponent < kExponentLimit) {
                    exponent = exponent * 10 + (*p - '0');
                }
                ++p;
            }
            number.Exponent += negativeExponent ? -exponent : exponent;
        } else {
            // "1e" or "1e+" without digits: the 'e' is not part of the number.
            p = mark;
        }
    }

    while (p < end) {
        if (IsWhite(*p) && trailingWhite) {
            ++p;
            continue;
        }
        if (trailingSign && !signSeen) {
            if (const char* next = MatchSign(p, end, info, number.Negative)) {
                signSeen = true;
                p = next;
                continue;
            }
        }
        if (*p == ')' && parenOpen) {
            parenOpen = false;
            ++p;
            continue;
        }
        break;
    }
    if (parenOpen || p != end) {
        return ParseStatus::Format;
    }
    return ToDecimal(number, out);
}

const NumberFormatInfo& InfoOf(const Culture* culture)
{
    return (culture != nullptr ? *culture : Culture::Invariant()).Number();
}

} // namespace

std::optional<Decimal> Decimal::TryParse(std::string_view text, NumberStyles styles, const Culture* culture)
{
    Decimal value;
    if (ParseText(text, styles, InfoOf(culture), value) != ParseStatus::Ok) {
        return std::nullopt;
    }
    return value;
}

Decimal Decimal::Parse(std::string_view text, NumberStyles styles, const Culture* culture)
{
    Decimal value;
    switch (ParseText(text, styles, InfoOf(culture), value)) {
    case ParseStatus::Ok:
        return value;
    case ParseStatus::Overflow:
        throw OverflowException("Value was either too large or too small for a Decimal.");
    case ParseStatus::Format:
        break;
    }
    throw FormatException("The input string '" + std::string(text) + "' was not in a correct format.");
}

} // namespace Platform
