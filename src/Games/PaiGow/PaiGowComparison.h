#pragma once

#include "Games/PaiGow/PaiGowView.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Games::PaiGow {

// What the two comparison chips of a settled hand say: who took the back (high) hand and the
// front (low) hand, and why. A tie of a hand is a copy and goes to the house. Pure texts.
class PaiGowComparison
{
public:
    PaiGowComparison() = delete;

    enum class Hand
    {
        Back,
        Front,
    };

    struct Chip
    {
        // "✓", "✕" or empty.
        std::string Mark;
        std::string Title;
        std::string Body;
        // "pg-screen__vs--won", "pg-screen__vs--lost" or empty.
        std::string Modifier;
        // The chip's tooltip.
        std::string Detail;
    };

    // Equal categories (neither empty) and equal tiebreaks of the same length (none missing).
    [[nodiscard]] static bool IsCopy(const std::optional<std::string>& categoryA,
                                     const std::optional<std::vector<int32_t>>& tiebreakA,
                                     const std::optional<std::string>& categoryB,
                                     const std::optional<std::vector<int32_t>>& tiebreakB);
    // "first OVER second", or empty when either is.
    [[nodiscard]] static std::string Meeting(std::string_view first, std::string_view second);
    [[nodiscard]] static std::string WinnerLine(const std::optional<std::string>& winner, Hand hand,
                                                const PgSetting& mine, const PgSetting& theirs);
    // The chip of one hand, from the winner and the two settled settings.
    [[nodiscard]] static Chip Of(const std::optional<std::string>& winner, Hand hand, const PgSetting& mine,
                                 const PgSetting& theirs);
};

} // namespace Casino::Games::PaiGow
