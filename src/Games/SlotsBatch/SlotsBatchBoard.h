#pragma once

#include "Games/SlotsBatch/SlotsBatchMark.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Games::SlotsBatch {

class SlotsMachine;

// The five paylines of every themed machine: the row (0 = top) on reels 1, 2 and 3, and the label
// a line chip carries. A winning line on the wire brings its own rows; only the label is read here.
class SlotsBatchBoard
{
public:
    static constexpr int32_t LineCount = 5;
    static constexpr std::array<std::array<int32_t, 3>, LineCount> Paylines{{
        {1, 1, 1},
        {0, 0, 0},
        {2, 2, 2},
        {0, 1, 2},
        {2, 1, 0},
    }};
    static constexpr std::array<std::string_view, LineCount> PaylineLabels{"L1 MIDDLE", "L2 TOP", "L3 BOTTOM",
                                                                           "L4 FALLING", "L5 RISING"};
};

// How often each prize of one machine lands, counted from its strip out of the 8000 stop
// combinations of three reels. Says nothing of what a prize pays: payouts live on the server.
class SlotsBatchFrequencies
{
public:
    static constexpr int32_t Combinations = 8000;
    static constexpr int32_t ScatterWaysOnEveryMachine = 27;
    static constexpr std::string_view MixKey = "MIX";

    struct Row
    {
        std::string Key;
        std::string Label;
        SlotsBatchMark Mark = SlotsBatchMark::None;
        int32_t Ways = 0;

        friend bool operator==(const Row&, const Row&) = default;
    };

    // One row per symbol entry in catalogue order, then the mixed-group row.
    std::vector<Row> Rows;
    int32_t AnyWinWays = 0;
    int32_t ScatterWays = ScatterWaysOnEveryMachine;
    int32_t TriggerWays = 0;

    [[nodiscard]] static SlotsBatchFrequencies For(const SlotsMachine& machine);
    // The stop combinations whose windows start the free-spin bonus; 0 without a bonus.
    [[nodiscard]] static int32_t TriggerWaysOf(const SlotsMachine& machine);
};

} // namespace Casino::Games::SlotsBatch
