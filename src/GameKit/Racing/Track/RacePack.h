#pragma once

#include <cstdint>
#include <vector>

namespace Casino::Games::Racing {

// Where the runners stand while the pack runs and at the finish, in percent of the track. Pure.
class RacePack
{
public:
    // One lane of the running pack: its position and the stride phase its runner is drawn at.
    struct Lane
    {
        double Position = 0;
        double Phase = 0;
    };

    // The pack's shared phase at a clock reading: the fractional part of seconds × 1000 / cycleMs,
    // clamped to 0..1 (0 for a cycle that is not positive).
    [[nodiscard]] static double StrideBase(double seconds, double cycleMs);
    // Lane i of n (card order, from 0): phase = base + i / n; position = the larger of
    // pack + stridePercent × sin(2π × phase) and floor, so neighbours bob 1/n of a cycle apart.
    [[nodiscard]] static Lane RunningLane(double pack, double base, int32_t i, int32_t n,
                                          double stridePercent, double floor);
    // The finish, one position per place from the winner: the winner at `winner`, the second
    // `secondGap` behind, every later one another `step` back, none below `floor`.
    [[nodiscard]] static std::vector<double> FinishPositions(int32_t count, double winner, double secondGap,
                                                             double step, double floor);
};

} // namespace Casino::Games::Racing
