#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace Casino::Games::NumberGuess {

// The number dial's arithmetic, in degrees clockwise on screen (y down). Slot d of 0 to 99 begins
// at d × 3.6° − 90°, so slot 0 begins at twelve o'clock; the hand angle is measured from twelve
// o'clock, so a hand angle of d × 3.6° points at the beginning edge of slot d. Stateless.
class DialMaths
{
public:
    DialMaths() = delete;

    static constexpr int32_t Slots = 100;
    static constexpr float SlotDegrees = 3.6f;
    static constexpr float TwelveOClock = -90.0f;
    static constexpr float CruiseDegPerS = 960.0f;
    static constexpr float LandExponent = 3.0f;
    static constexpr float FullTurn = 360.0f;

    // Where slot d begins on the painter's circle.
    [[nodiscard]] static float SlotStart(int32_t d) noexcept
    {
        return static_cast<float>(d) * SlotDegrees + TwelveOClock;
    }
    // The hand angle that points at slot d.
    [[nodiscard]] static float RotationFor(int32_t d) noexcept { return static_cast<float>(d) * SlotDegrees; }
    // a − floor(a / 360) × 360, in [0, 360).
    [[nodiscard]] static float NormaliseAngle(float a) noexcept;
    // Banker's rounding: a half goes to the even neighbour.
    [[nodiscard]] static float RoundHalfEven(float v) noexcept;
    // The sweep's speed in degrees per second: a quadratic spin-up to the cruise speed, reached at the
    // end of the spin-up and kept; 0 for no spin-up.
    [[nodiscard]] static float SweepVelocity(float spinUpElapsedMs, float spinUpMs) noexcept;
    // Ease-out cubic: 1 − (1 − t)³ for t held to 0..1.
    [[nodiscard]] static float EaseOut(float t) noexcept;

    struct Landing
    {
        float From = 0;
        // The whole clockwise turn, never negative.
        float Delta = 0;
        float Ms = 1;
    };
    // The landing onto d from the hand's angle, over durationMs (at least 1), at speed v (a speed
    // that is not finite counts as 0). An ease-out cubic starts at three times its mean speed, so a
    // total turn near v × duration / 3 begins at the sweep's speed; whole extra turns are rounded
    // half to even onto the target.
    [[nodiscard]] static Landing PlanLanding(float angle, int32_t d, float durationMs, float v) noexcept;
    // The number a hand angle rests on: the nearest slot start, modulo 100 (359.9° is 0).
    [[nodiscard]] static int32_t LandedOf(float angle) noexcept;
    // The maximal runs [a, b) of consecutive covered slots in 0..99; a run never wraps past 99.
    [[nodiscard]] static std::vector<std::pair<int32_t, int32_t>>
    CoverageRuns(const std::array<bool, Slots>& covered);
};

} // namespace Casino::Games::NumberGuess
