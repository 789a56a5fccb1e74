#pragma once

#include "Games/Cases/CasesRecords.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Casino::Games::Cases {

// The three tiers: their keys (the selection's and the echo's wire values) and how the client
// presents them. Every lookup tries "gold", then "silver"; any other text is bronze. Stateless.
class CasesTiers
{
public:
    CasesTiers() = delete;

    static constexpr std::string_view kBronze = "bronze";
    static constexpr std::string_view kSilver = "silver";
    static constexpr std::string_view kGold = "gold";
    // Every loop over tiers runs in this order.
    static constexpr std::array<std::string_view, 3> All = {kBronze, kSilver, kGold};
    static constexpr int32_t MeterCells = 9;

    [[nodiscard]] static std::string_view TierLabel(std::string_view key) noexcept;
    [[nodiscard]] static CaseSkin SkinOf(std::string_view key) noexcept;
    // Cells lit of MeterCells on the tier's volatility meter.
    [[nodiscard]] static int32_t MeterLit(std::string_view key) noexcept;
    [[nodiscard]] static std::string_view TierNote(std::string_view key) noexcept;
};

} // namespace Casino::Games::Cases
