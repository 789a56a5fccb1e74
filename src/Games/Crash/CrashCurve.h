#pragma once

#include "Platform/Core/Decimal.h"

namespace Casino::Games::Crash {

// The one multiplier curve of every crash round: m(t) = e^(Rate * t) after t ms of flight, the
// same for every round. The server alone decides where a round crashes; the views only count
// the multiplier up along this curve. Stateless.
class CrashCurve
{
public:
    CrashCurve() = delete;

    // Growth per millisecond of flight; fixed, not configurable.
    static constexpr double Rate = 0.0002;

    // The raw multiplier e^(Rate * t); exactly 1 for t <= 0 (and for a time that is not a number).
    [[nodiscard]] static double ContinuousMultiplierAt(double elapsedMs);
    // The multiplier shown to the player: rounded down to the hundredth, two places, at least 1.00.
    // Allocates nothing beyond its result (it runs on every screen tick).
    [[nodiscard]] static Platform::Decimal MultiplierAt(double elapsedMs);
    // The flight time the curve needs to reach the multiplier; 0 for 1 or less.
    [[nodiscard]] static double MillisecondsToReach(const Platform::Decimal& multiplier);
};

} // namespace Casino::Games::Crash
