#include "GameKit/Racing/Prices/RacePrices.h"

#include "Platform/Core/Culture.h"
#include "Platform/Core/Decimal.h"

namespace Casino::Games::Racing {

namespace {

constexpr std::string_view kWinPrefix = "win_";
constexpr std::string_view kPlacePrefix = "place_";
constexpr std::string_view kLabelPattern = "0.00";
constexpr std::string_view kTimesSuffix = "x";

} // namespace

std::string RacePrices::WinKey(int32_t runner)
{
    return std::string(kWinPrefix) + std::to_string(runner);
}

std::string RacePrices::PlaceKey(int32_t runner)
{
    return std::string(kPlacePrefix) + std::to_string(runner);
}

std::optional<std::string> RacePrices::Label(const std::optional<std::string>& multiplier)
{
    if (!multiplier || multiplier->empty()) return std::nullopt;
    const Platform::Culture* invariant = &Platform::Culture::Invariant();
    const std::optional<Platform::Decimal> value =
        Platform::Decimal::TryParse(*multiplier, Platform::NumberStyles::Number, invariant);
    if (!value) return *multiplier + std::string(kTimesSuffix);
    const Platform::Decimal hundred(100);
    const Platform::Decimal cut = (*value * hundred).Floor() / hundred;
    return cut.ToString(kLabelPattern, invariant) + std::string(kTimesSuffix);
}

} // namespace Casino::Games::Racing
