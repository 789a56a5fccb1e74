#pragma once

#include <cstdint>
#include <vector>

namespace Casino::Games::FishShooting {

// The cannon's numbers: the power chips, the shot's volume and the cooldown bar. Pure.
class FishCannonMath
{
public:
    static constexpr float CannonFloorLevel = 0.24f;
    static constexpr float CannonCeilLevel = 0.46f;

    // The chips for a top power: 1, a quarter, a half and the top (integer steps, each within
    // 1..top, none repeated), in that order.
    [[nodiscard]] static std::vector<int32_t> ChipSteps(int32_t maxPower);
    // The shot's volume: the floor at power 1 up to the ceiling at the top power.
    [[nodiscard]] static float CannonLevel(int32_t power, int32_t maxPower);
    // How full the cooldown bar stands, 0..1: the time left over the longest countdown; 0 when
    // either is not above 0.
    [[nodiscard]] static double CooldownShare(int64_t leftMs, int64_t cooldownMs);
    // The power clamped into 1..max(maxPower, 1).
    [[nodiscard]] static int32_t ClampPower(int32_t power, int32_t maxPower);
};

} // namespace Casino::Games::FishShooting
