/*
 * Turns class keys and ring positions into class indices; both ring lookups go through IndexOf, so
 * one matching rule serves them all.
 */
#include "Games/CarRoulette/CarWheel.h"

namespace Casino::Games::CarRoulette {

int CarWheel::IndexOf(std::optional<std::string_view> carClass)
{
    if (!carClass || carClass->empty()) return -1;
    for (int i = 0; i < kClassCount; ++i)
        if (Classes[static_cast<std::size_t>(i)] == *carClass) return i;
    return -1;
}

std::vector<int> CarWheel::RimInk()
{
    std::vector<int> ink;
    ink.reserve(Ring.size());
    for (std::string_view key : Ring)
        ink.push_back(IndexOf(key));
    return ink;
}

int CarWheel::ClassAt(int position)
{
    // Tested before the cast, which would turn -1 into a huge index. Position 45 holds "supercar"
    // and gives 7.
    if (position < 0 || position >= kSegments) return -1;
    return IndexOf(Ring[static_cast<std::size_t>(position)]);
}

} // namespace Casino::Games::CarRoulette
