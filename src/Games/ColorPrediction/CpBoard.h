#pragma once

#include "Games/ColorPrediction/CpBead.h"
#include "Games/ColorPrediction/CpBet.h"
#include "Models/Money.h"

#include <string_view>
#include <vector>

namespace Casino::Games::ColorPrediction {

// The game's static board: the fifteen bets, the client-side stake limits, the win-chance text
// of each cell and the colour class of a history bead.
class CpBoard
{
public:
    CpBoard() = delete;

    static constexpr std::string_view Slug = "color_prediction";

    static constexpr std::string_view Green = "green";
    static constexpr std::string_view Violet = "violet";
    static constexpr std::string_view Red = "red";
    static constexpr std::string_view Small = "small";
    static constexpr std::string_view Big = "big";
    // A digit's key is this prefix followed by the digit in decimal.
    static constexpr std::string_view NumberPrefix = "number_";
    static constexpr int Digits = 10;

    static constexpr std::string_view VioletChance = "20.00%";
    static constexpr std::string_view EvenChance = "50.00%";
    static constexpr std::string_view DigitChance = "10.00%";

    static constexpr std::string_view VioletBead = "cp__history-item--violet";
    static constexpr std::string_view GreenBead = "cp__history-item--green";
    static constexpr std::string_view RedBead = "cp__history-item--red";

    // The least stake, used until the server publishes a positive minimum (10).
    [[nodiscard]] static const Models::Money& MinStake();
    // The most one player stakes in one round across all bets (150000).
    [[nodiscard]] static const Models::Money& MaxRoundTotal();
    // green, violet, red, small, big (Colors), then number_0 ... number_9 (Numbers).
    [[nodiscard]] static const std::vector<CpBet>& All();

    // The cell's win-chance label; empty for an empty or unknown key (keys are case-sensitive).
    [[nodiscard]] static std::string_view WinChanceOf(std::string_view key);
    // Violet first, so a dual digit's bead takes the violet class; empty for a bead of no colour.
    [[nodiscard]] static std::string_view HistoryModifier(const CpBead& bead);
};

} // namespace Casino::Games::ColorPrediction
