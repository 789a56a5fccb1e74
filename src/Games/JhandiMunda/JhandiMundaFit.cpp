/*
 * Works out sizes and layout decisions from plain numbers, touching no elements. Only Compact
 * keeps state between calls, namely the last need measured while loose.
 */
#include "Games/JhandiMunda/JhandiMundaFit.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Casino::Games::JhandiMunda {

float JhandiMundaFit::DieSideFor(float width, float height, int32_t columns, int32_t rows, float gutter)
{
    if (height <= 0 || width <= 0 || columns < 1) return 0;
    if (rows <= 0) return 0;
    // For 300 x 180 with 3 columns, 2 rows and a gutter of 4: min(100, 90) - 8 = 82.
    const float d =
        std::min(width / static_cast<float>(columns), height / static_cast<float>(rows)) - 2 * gutter;
    return d > 0 ? std::floor(d) : 0;
}

float JhandiMundaFit::TrackHeightFor(float box, float label)
{
    // The negated comparisons also turn away NaN.
    if (!(box > 0) || !(label >= 0) || !(box - label > 0)) return 0;
    return std::floor(box - label);
}

std::array<float, JmBoard::kDice + 1>
JhandiMundaFit::BarShares(const std::array<int32_t, JmBoard::kDice + 1>& ways)
{
    // Starting at 1 keeps the divisor above zero for a table of zeros.
    int32_t largest = 1;
    for (const int32_t w : ways)
        largest = std::max(largest, w);
    std::array<float, JmBoard::kDice + 1> shares{};
    // With a largest entry of 18750, 9375 gives 0.5, while 1 is raised to the 0.06 floor.
    for (std::size_t k = 0; k < ways.size(); ++k)
        shares[k] = std::max(static_cast<float>(ways[k]) / static_cast<float>(largest), BarFloorShare);
    return shares;
}

std::string JhandiMundaFit::DistributionError(const std::array<int32_t, JmBoard::kDice + 1>& ways)
{
    const int64_t sum = std::accumulate(ways.begin(), ways.end(), int64_t{0});
    if (sum == JmBoard::kRolls) return {};
    return "JhandiMunda: the distribution sums to " + std::to_string(sum) +
           ", not 6^6 = " + std::to_string(JmBoard::kRolls);
}

bool JhandiMundaFit::Differs(float resolved, float wanted)
{
    // Written as a negation so that a NaN size counts as different.
    return !(std::fabs(resolved - wanted) <= Hysteresis);
}

std::optional<bool> JhandiMundaFit::Compact::Decide(bool tight, float stageHeight, float looseNeed)
{
    if (!(stageHeight > 0) || !std::isfinite(stageHeight)) return std::nullopt;
    // With a stored need of 600, a stage of 560 goes tight, and it turns loose again at exactly
    // 600.
    if (!tight) _need = looseNeed;
    if (!(_need > 0)) return std::nullopt;
    return stageHeight < _need;
}

} // namespace Casino::Games::JhandiMunda
