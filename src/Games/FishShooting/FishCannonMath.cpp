/*
 * Works out the cannon's chip steps, shot volume, cooldown share and power range from plain
 * numbers, with a top power below 1 treated as 1.
 */
#include "Games/FishShooting/FishCannonMath.h"

#include <algorithm>

namespace Casino::Games::FishShooting {

std::vector<int32_t> FishCannonMath::ChipSteps(int32_t maxPower)
{
    const int32_t top = std::max(maxPower, 1);
    std::vector<int32_t> steps;
    // A top of 10 gives 1, 3, 5, 10; a top of 2 gives 1, 1, 1, 2, which the check below cuts to 1,
    // 2.
    for (int32_t step : {1, (top + 3) / 4, (top + 1) / 2, top}) {
        step = std::clamp(step, 1, top);
        if (std::find(steps.begin(), steps.end(), step) == steps.end()) steps.push_back(step);
    }
    return steps;
}

float FishCannonMath::CannonLevel(int32_t power, int32_t maxPower)
{
    const int32_t top = std::max(maxPower, 1);
    float t = 0;
    // A top of 1 would divide by zero, so it stays at the floor. Power 6 of 11 gives t 0.5 and a
    // volume of 0.35.
    if (top >= 2) t = std::clamp(static_cast<float>(power - 1) / static_cast<float>(top - 1), 0.0f, 1.0f);
    return CannonFloorLevel + t * (CannonCeilLevel - CannonFloorLevel);
}

double FishCannonMath::CooldownShare(int64_t leftMs, int64_t cooldownMs)
{
    if (cooldownMs <= 0 || leftMs <= 0) return 0.0;
    return std::clamp(static_cast<double>(leftMs) / static_cast<double>(cooldownMs), 0.0, 1.0);
}

int32_t FishCannonMath::ClampPower(int32_t power, int32_t maxPower)
{
    return std::clamp(power, 1, std::max(maxPower, 1));
}

} // namespace Casino::Games::FishShooting
