#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Platform {

class Culture;
class Decimal;

// .NET numeric format strings for decimals, integers and doubles, in a culture (invariant when
// null). Standard formats: C, D (integers), E, F, G, N, P, R (integers, doubles), X (integers),
// each with an optional precision of up to nine digits; anything else is a custom pattern
// ('0', '#', '.', ',', '%', '‰', E+0, quoted text, backslash escapes, up to three ';' sections).
// Digits round half away from zero on the exact value. Decimals and integers that round to zero
// print without a sign; doubles keep it, as IEEE negative zero ("-0.00").
// An unknown standard letter, D or X on a non-integer, R on a decimal, or an over-long precision
// throws FormatException. An empty format is "G".
class NumberFormatter
{
public:
    [[nodiscard]] static std::string Format(const Decimal& value, std::string_view format,
                                            const Culture* culture = nullptr);
    [[nodiscard]] static std::string Format(int64_t value, std::string_view format,
                                            const Culture* culture = nullptr);
    [[nodiscard]] static std::string Format(uint64_t value, std::string_view format,
                                            const Culture* culture = nullptr);
    // Without a precision, G and R give the shortest text that reads back to the same double;
    // custom patterns first round to 15 significant digits. NaN and infinities give the culture's
    // symbols whatever the format.
    [[nodiscard]] static std::string Format(double value, std::string_view format,
                                            const Culture* culture = nullptr);

    // 32-bit overloads, so that X of a negative int prints 8 digits and plain int literals
    // choose an overload.
    [[nodiscard]] static std::string Format(int32_t value, std::string_view format,
                                            const Culture* culture = nullptr);
    [[nodiscard]] static std::string Format(uint32_t value, std::string_view format,
                                            const Culture* culture = nullptr);
};

} // namespace Platform
