/*
 * Counts landed dice per symbol; a key off the board changes no count but still marks the roll as
 * begun, so Total can be 0 while AnyLanded is true.
 */
#include "Games/JhandiMunda/JhandiMundaTally.h"

#include <numeric>

namespace Casino::Games::JhandiMunda {

void JhandiMundaTally::Reset()
{
    _counts.fill(0);
    _anyLanded = false;
}

bool JhandiMundaTally::Land(std::string_view symbol)
{
    // Set before the lookup, so the early return cannot skip it.
    _anyLanded = true;
    const int32_t index = JmBoard::IndexOf(symbol);
    if (index < 0) return false;
    _counts[static_cast<std::size_t>(index)] += 1;
    return true;
}

int32_t JhandiMundaTally::CountOf(std::string_view symbol) const
{
    const int32_t index = JmBoard::IndexOf(symbol);
    return index < 0 ? 0 : _counts[static_cast<std::size_t>(index)];
}

int32_t JhandiMundaTally::Total() const
{
    return std::accumulate(_counts.begin(), _counts.end(), 0);
}

} // namespace Casino::Games::JhandiMunda
