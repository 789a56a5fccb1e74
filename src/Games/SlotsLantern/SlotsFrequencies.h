#pragma once

#include "Games/SlotsLantern/SlotsMark.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Games::SlotsLantern {

// How often each lantern prize lands on one line, out of the 8,000 combinations of one stop per
// reel, counted from the strip once at first use. It tells how often, never what a prize pays:
// payouts are the server's.
class SlotsFrequencies
{
public:
    SlotsFrequencies() = delete;

    struct Row
    {
        // The server's payout key of the prize ("cherry3", "bars_any").
        std::string Key;
        std::string Label;
        SlotsMark Mark = SlotsMark::None;
        // Combinations out of Total that put the prize on one line.
        int32_t Ways = 0;
        // Stops of the strip that count for the prize.
        int32_t OnStrip = 0;
    };

    static constexpr int32_t ScatterWays = 27;
    static constexpr int32_t Total = 8000;
    static constexpr std::string_view MixedBarsKey = "bars_any";

    // Three of each symbol in table order, then any three bars.
    [[nodiscard]] static const std::vector<Row>& Rows();
    [[nodiscard]] static int32_t AnyWinWays();
    // The payout key of three of a symbol ("DIYA" is "w3"); any other text unchanged.
    [[nodiscard]] static std::string PayoutKeyFor(std::string_view symbol);
};

} // namespace Casino::Games::SlotsLantern
