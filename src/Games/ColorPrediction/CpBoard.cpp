/*
 * Holds the fixed data of the board and answers lookups on it. The bets and the two limits are
 * built on first call and then shared by reference, while the chance and bead class lookups return
 * views of compile-time constants, so callers own nothing and need no set-up call.
 */
#include "Games/ColorPrediction/CpBoard.h"

#include <array>
#include <string>

namespace Casino::Games::ColorPrediction {

namespace {

constexpr int32_t kMinStake = 10;
constexpr int32_t kMaxRoundTotal = 150000;

// The colour and size row, in board order.
constexpr std::array<std::string_view, 5> kColourRow{CpBoard::Green, CpBoard::Violet, CpBoard::Red,
                                                     CpBoard::Small, CpBoard::Big};

// Builds the keys in board order, colour row first. Digit 7 becomes "number_7", and the final size
// is 5 + 10 = 15, which the reserve covers without regrowth.
std::vector<CpBet> BuildBets()
{
    std::vector<CpBet> bets;
    bets.reserve(kColourRow.size() + CpBoard::Digits);
    for (const std::string_view key : kColourRow)
        bets.emplace_back(std::string(key), CpGroup::Colors);
    for (int digit = 0; digit < CpBoard::Digits; ++digit)
        bets.emplace_back(std::string(CpBoard::NumberPrefix) + std::to_string(digit), CpGroup::Numbers);
    return bets;
}

} // namespace

const Models::Money& CpBoard::MinStake()
{
    // A function-local static is initialised once, even with concurrent first calls, and the
    // returned reference stays good until program exit.
    static const Models::Money stake{Platform::Decimal(kMinStake)};
    return stake;
}

const Models::Money& CpBoard::MaxRoundTotal()
{
    static const Models::Money total{Platform::Decimal(kMaxRoundTotal)};
    return total;
}

const std::vector<CpBet>& CpBoard::All()
{
    static const std::vector<CpBet> bets = BuildBets();
    return bets;
}

std::string_view CpBoard::WinChanceOf(std::string_view key)
{
    if (key.empty()) return {};
    if (key == Violet) return VioletChance;
    if (key == Green || key == Red || key == Big || key == Small) return EvenChance;
    if (key.starts_with(NumberPrefix)) return DigitChance;
    return {};
}

std::string_view CpBoard::HistoryModifier(const CpBead& bead)
{
    if (bead.Violet) return VioletBead;
    if (bead.Green) return GreenBead;
    if (bead.Red) return RedBead;
    return {};
}

} // namespace Casino::Games::ColorPrediction
