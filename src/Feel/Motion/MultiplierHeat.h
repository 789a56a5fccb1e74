#pragma once

#include "Feel/HeatTier.h"
#include "Platform/Core/Decimal.h"
#include "Platform/Ui/Tree/Element.h"

#include <array>
#include <string_view>

namespace Casino::Client::Feel {

// A payout multiplier's heat tier and the readout class that shows it. Stateless.
class MultiplierHeat
{
public:
    MultiplierHeat() = delete;

    static const Platform::Decimal MidFrom;  // 1.5
    static const Platform::Decimal HighFrom; // 5
    static const Platform::Decimal MaxFrom;  // 20
    static constexpr std::array<std::string_view, HeatTierCount> AllClasses = {"mult--low", "mult--mid",
                                                                               "mult--high", "mult--max"};

    // Exact decimal comparison: Max from 20, High from 5, Mid from 1.5, else Low (negative and
    // zero included).
    [[nodiscard]] static HeatTier TierOf(const Platform::Decimal& multiplier);
    // "mult--mid", "mult--high", "mult--max"; any other value "mult--low".
    [[nodiscard]] static std::string_view ClassOf(HeatTier tier);
    // Leaves exactly the tier's class of the four on element; nothing for a null element.
    static void ApplyTier(Platform::Ui::Element* element, HeatTier tier);
};

} // namespace Casino::Client::Feel
