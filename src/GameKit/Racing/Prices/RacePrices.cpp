/*
 * Builds the price keys for a runner's win and place as a prefix plus the decimal runner number,
 * so runner 3 gives "win_3" and "place_3", the same spelling RaceCard::SelectionKey uses.
 */
#include "GameKit/Racing/Prices/RacePrices.h"

namespace Casino::Games::Racing {

namespace {

constexpr std::string_view kWinPrefix = "win_";
constexpr std::string_view kPlacePrefix = "place_";

} // namespace

std::string RacePrices::WinKey(int32_t runner)
{
    return std::string(kWinPrefix) + std::to_string(runner);
}

std::string RacePrices::PlaceKey(int32_t runner)
{
    return std::string(kPlacePrefix) + std::to_string(runner);
}

} // namespace Casino::Games::Racing
