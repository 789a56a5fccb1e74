/*
 * Scans a message from left to right, gathers each run of digits, points and grouping commas into
 * a plain figure and keeps the latest that parses as positive.
 */
#include "GameKit/RoundCards/RefusalAmounts.h"

#include <cctype>
#include <string>

namespace Casino::Games::RoundCards {

using Models::Money;

namespace {

constexpr std::size_t kGroupDigits = 3;

bool IsDigit(char c)
{
    // isdigit is undefined for negative values, which a non-ASCII byte gives where char is signed.
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

} // namespace

Money RefusalAmounts::LastAmountIn(std::string_view text)
{
    Money last;
    std::size_t i = 0;
    while (i < text.size()) {
        if (!IsDigit(text[i])) {
            ++i;
            continue;
        }
        // Digits, points and group separators: a comma counts only when a whole group of three
        // digits follows it, so "5,000" reads 5000 and "10, 20" reads 10 then 20.
        std::string figure;
        std::size_t j = i;
        while (j < text.size()) {
            const char c = text[j];
            if (IsDigit(c) || c == '.') {
                figure += c;
                ++j;
                continue;
            }
            // The size test comes first to keep the lookups inside text. A fourth digit rejects
            // the group: "1,0000" ends its figure at 1.
            const bool group = c == ',' && j + kGroupDigits < text.size() && IsDigit(text[j + 1]) &&
                               IsDigit(text[j + 2]) && IsDigit(text[j + 3]) &&
                               (j + kGroupDigits + 1 == text.size() || !IsDigit(text[j + kGroupDigits + 1]));
            if (!group) break;
            ++j;
        }
        // A sentence's full stop is gathered too: "1,000.00." becomes "1000.00." and is trimmed to
        // "1000.00".
        while (!figure.empty() && figure.back() == '.')
            figure.pop_back();
        Money value;
        if (Money::TryParse(figure, value) && value.IsPositive()) last = value;
        i = j;
    }
    return last;
}

} // namespace Casino::Games::RoundCards
