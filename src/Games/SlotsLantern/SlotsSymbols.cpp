/*
 * Looks symbols up by key: IndexOf finds the row, and MarkOf and LabelOf read their own table at
 * it, so Keys, Labels and Marks must keep one order.
 */
#include "Games/SlotsLantern/SlotsSymbols.h"

#include "Games/SlotsLantern/SlotsBoard.h"

#include <algorithm>

namespace Casino::Games::SlotsLantern {

int32_t SlotsSymbols::IndexOf(std::string_view key)
{
    if (key.empty()) return -1;
    const auto* at = std::find(Keys.begin(), Keys.end(), key);
    return at == Keys.end() ? -1 : static_cast<int32_t>(at - Keys.begin());
}

SlotsMark SlotsSymbols::MarkOf(std::string_view key)
{
    const int32_t i = IndexOf(key);
    return i < 0 ? SlotsMark::None : Marks[static_cast<std::size_t>(i)];
}

std::string SlotsSymbols::LabelOf(std::string_view key)
{
    const int32_t i = IndexOf(key);
    // The text is copied, so the result outlives the caller's key; BAR2 is row 3 and gives DOUBLE
    // BAR.
    return std::string(i < 0 ? key : Labels[static_cast<std::size_t>(i)]);
}

int32_t SlotsSymbols::CountOn(std::string_view key)
{
    // Walks the whole strip on every call; a key on no stop gives 0.
    return static_cast<int32_t>(std::count(SlotsBoard::Strip.begin(), SlotsBoard::Strip.end(), key));
}

bool SlotsSymbols::IsBar(std::string_view key)
{
    return std::find(Bars.begin(), Bars.end(), key) != Bars.end();
}

} // namespace Casino::Games::SlotsLantern
