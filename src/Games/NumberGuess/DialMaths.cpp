/*
 * Turns slots, angles and speeds into one another for the dial and its hand. Sweeping uses the
 * velocity curve, landing plans one clockwise turn that the ease-out then spreads over time, and
 * the final angle is read back as a slot.
 */
#include "Games/NumberGuess/DialMaths.h"

#include <algorithm>
#include <cmath>

namespace Casino::Games::NumberGuess {

float DialMaths::NormaliseAngle(float a) noexcept
{
    // The floor makes negative angles wrap upwards: −90 gives −90 + 360 = 270.
    const float n = a - std::floor(a / FullTurn) * FullTurn;
    // A tiny negative angle can round up to exactly 360 in floats.
    return n >= FullTurn ? 0.0f : n;
}

float DialMaths::RoundHalfEven(float v) noexcept
{
    const float down = std::floor(v);
    const float rest = v - down;
    if (rest > 0.5f) return down + 1;
    if (rest < 0.5f) return down;
    // Only an exact half gets here: 2.5 stays at 2, 3.5 goes up to 4.
    return std::fmod(down, 2.0f) == 0 ? down : down + 1;
}

float DialMaths::SweepVelocity(float spinUpElapsedMs, float spinUpMs) noexcept
{
    if (!(spinUpMs > 0)) return 0;
    const float s = std::clamp(spinUpElapsedMs / spinUpMs, 0.0f, 1.0f);
    // Halfway through the spin-up the speed is 960 × 0.25 = 240.
    return CruiseDegPerS * s * s;
}

float DialMaths::EaseOut(float t) noexcept
{
    const float u = 1 - std::clamp(t, 0.0f, 1.0f);
    return 1 - std::pow(u, LandExponent);
}

DialMaths::Landing DialMaths::PlanLanding(float angle, int32_t d, float durationMs, float v) noexcept
{
    Landing landing;
    landing.Ms = std::max(durationMs, 1.0f);
    const float speed = std::isfinite(v) ? v : 0.0f;
    const float forward = NormaliseAngle(RotationFor(d) - angle);
    // From angle 0 to slot 25 in 3000 ms at 960, forward is 90 and (960 − 90) / 360 rounds to 2
    // extra turns, so Delta is 810. The floor of 0 stops a slow hand from turning backwards.
    const float extra = std::max(0.0f, RoundHalfEven(((landing.Ms / 1000) * speed / 3 - forward) / FullTurn));
    landing.From = angle;
    landing.Delta = forward + FullTurn * extra;
    return landing;
}

int32_t DialMaths::LandedOf(float angle) noexcept
{
    const auto slot = static_cast<int32_t>(RoundHalfEven(NormaliseAngle(angle) / SlotDegrees));
    // Angles just under a full turn round to slot 100, which is slot 0.
    return slot % Slots;
}

std::vector<std::pair<int32_t, int32_t>> DialMaths::CoverageRuns(const std::array<bool, Slots>& covered)
{
    std::vector<std::pair<int32_t, int32_t>> runs;
    int32_t start = -1;
    // The extra step past the last slot reads as uncovered and closes a run that reaches 99: slots
    // 97 to 99 give (97, 100).
    for (int32_t i = 0; i <= Slots; ++i) {
        const bool on = i < Slots && covered[static_cast<std::size_t>(i)];
        if (on && start < 0) start = i;
        if (!on && start >= 0) {
            runs.emplace_back(start, i);
            start = -1;
        }
    }
    return runs;
}

} // namespace Casino::Games::NumberGuess
