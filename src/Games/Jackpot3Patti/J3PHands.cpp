/*
 * Matches category keys to board rows by an exact scan and turns a miss into the last row, so the
 * label lookup stays inside its array.
 */
#include "Games/Jackpot3Patti/J3PHands.h"

namespace Casino::Games::Jackpot3Patti {

int32_t J3PHands::IndexOf(std::string_view key)
{
    if (key.empty()) return -1;
    for (std::size_t i = 0; i < Rows; ++i)
        if (Keys[i] == key) return static_cast<int32_t>(i);
    return -1;
}

std::string_view J3PHands::LabelOf(std::string_view key)
{
    const int32_t row = IndexOf(key);
    return Labels[static_cast<std::size_t>(row >= 0 ? row : FallbackRow)];
}

int32_t J3PHands::RowFor(std::string_view payoutKey, std::string_view category)
{
    // A payout key "aaa" with category "trail" gives row 0, not row 1.
    if (const int32_t byKey = IndexOf(payoutKey); byKey >= 0) return byKey;
    if (const int32_t byCategory = IndexOf(category); byCategory >= 0) return byCategory;
    return FallbackRow;
}

} // namespace Casino::Games::Jackpot3Patti
