#pragma once

// What NumberFormatter's three parts share: the digit buffer every value is turned into, the
// .NET digit rounding, grouping and exponents, and the standard and custom format writers.
// Private to Platform/Core.
#include "Platform/Core/Culture.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::NumberFormatting {

inline constexpr const char* kBadFormat = "Format specifier was invalid.";
// Doubles: the digits that decide G's exponent switch, and those custom patterns start from.
inline constexpr int kDoublePrecision = 15;
inline constexpr int kPercentScale = 2;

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

[[nodiscard]] constexpr char ToUpper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The .NET digit rounding: half away from zero, by the first dropped digit of the exact value.
void RoundNumber(NumberBuffer& number, int position);
// Digit counts from the right after which a separator goes, below `digits`.
[[nodiscard]] std::vector<int> GroupBoundaries(const std::vector<int>& sizes, int digits);
[[nodiscard]] bool Contains(const std::vector<int>& values, int value);
void AppendExponent(std::string& out, const NumberFormatInfo& info, int exponent, char letter, int minDigits,
                    bool positiveSign);

// A standard format (C, D, E, F, G, N, P) of the number, rounding it in place; throws
// FormatException for any other letter.
[[nodiscard]] std::string FormatStandard(NumberBuffer& number, char letter, int precision,
                                         const NumberFormatInfo& info);
// A custom pattern ('0', '#', '.', ',', '%', '‰', exponents, literals, ';' sections) of the number,
// rounding it in place.
[[nodiscard]] std::string FormatCustom(NumberBuffer& number, std::string_view format,
                                       const NumberFormatInfo& info);

} // namespace Platform::NumberFormatting
