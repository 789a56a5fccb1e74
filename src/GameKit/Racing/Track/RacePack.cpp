/*
 * Computes runner positions from plain numbers: StrideBase turns the clock into a shared phase,
 * RunningLane offsets it for each lane, and FinishPositions spaces out the finish.
 */
#include "GameKit/Racing/Track/RacePack.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Casino::Games::Racing {

double RacePack::StrideBase(double seconds, double cycleMs)
{
    // Written as a negation so that a NaN cycle is refused as well.
    if (!(cycleMs > 0) || !std::isfinite(seconds)) return 0;
    // At 1.3 seconds a 500 ms cycle has run 2.6 times, giving a phase of 0.6.
    const double cycles = seconds * 1000.0 / cycleMs;
    return std::clamp(cycles - std::floor(cycles), 0.0, 1.0);
}

RacePack::Lane RacePack::RunningLane(double pack, double base, int32_t i, int32_t n, double stridePercent,
                                     double floor)
{
    // The phase is not wrapped: base 0.6 for lane 3 of 4 gives 1.35, which the sine treats like
    // 0.35.
    const double phase = n > 0 ? base + static_cast<double>(i) / n : base;
    const double bob = pack + stridePercent * std::sin(2.0 * std::numbers::pi * phase);
    return {std::max(bob, floor), phase};
}

std::vector<double> RacePack::FinishPositions(int32_t count, double winner, double secondGap, double step,
                                              double floor)
{
    std::vector<double> positions;
    if (count <= 0) return positions;
    positions.reserve(static_cast<std::size_t>(count));
    positions.push_back(winner);
    for (int32_t i = 1; i < count; ++i)
        positions.push_back(std::max(winner - secondGap - step * (i - 1), floor));
    return positions;
}

} // namespace Casino::Games::Racing
