/*
 * Looks up keys in the wheel's constant tables and builds per-segment colour indexes for the rim.
 * Both rim builders resolve each Ring key to an animal index first, then read that animal's
 * columns.
 */
#include "Games/AnimalRoulette/AnimalWheel.h"

#include <algorithm>

namespace Casino::Games::AnimalRoulette {

namespace {

template <std::size_t N>
int32_t IndexIn(const std::array<std::string_view, N>& keys, std::string_view key) noexcept
{
    if (key.empty()) return -1;
    const auto found = std::find(keys.begin(), keys.end(), key);
    return found == keys.end() ? -1 : static_cast<int32_t>(found - keys.begin());
}

} // namespace

int32_t AnimalWheel::IndexOfAnimal(std::string_view key) noexcept
{
    return IndexIn(Animals, key);
}

int32_t AnimalWheel::IndexOfGroup(std::string_view key) noexcept
{
    return IndexIn(Groups, key);
}

int32_t AnimalWheel::InkOf(int32_t animalIndex) noexcept
{
    // The index must be 0 to 11, as nothing is checked here. Eagle, index 8, gives 2 + 3 * 0 = 2;
    // tiger, index 11, gives 2 + 3 * 2 = 8, the last ink class.
    const auto i = static_cast<std::size_t>(animalIndex);
    return AnimalTint[i] + 3 * AnimalGroup[i];
}

std::vector<int32_t> AnimalWheel::AnimalRimInk()
{
    std::vector<int32_t> ink(kSegments, 0);
    for (std::size_t i = 0; i < kSegments; ++i) {
        const int32_t animal = IndexOfAnimal(Ring[i]);
        if (animal >= 0) ink[i] = InkOf(animal);
    }
    return ink;
}

std::vector<int32_t> AnimalWheel::GroupRimInk()
{
    std::vector<int32_t> ink(kSegments, 0);
    for (std::size_t i = 0; i < kSegments; ++i) {
        const int32_t animal = IndexOfAnimal(Ring[i]);
        if (animal >= 0) ink[i] = AnimalGroup[static_cast<std::size_t>(animal)];
    }
    return ink;
}

} // namespace Casino::Games::AnimalRoulette
