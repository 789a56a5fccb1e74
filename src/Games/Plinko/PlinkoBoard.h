#pragma once

#include "Games/Plinko/PlinkoRecords.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Casino::Games::Plinko {

// The boards on offer and their wire and display names. Every comparison is exact.
class PlinkoBoard
{
public:
    PlinkoBoard() = delete;

    static constexpr std::array<int32_t, 3> RowChoices = {8, 12, 16};

    // "medium", "high", every other value "low".
    [[nodiscard]] static std::string_view ToWire(PlinkoRisk risk);
    // Exactly "medium" or "high"; anything else (missing, other wording or case) is Low.
    [[nodiscard]] static PlinkoRisk FromWire(std::optional<std::string_view> text);
    // "MED", "HIGH", else "LOW".
    [[nodiscard]] static std::string_view Label(PlinkoRisk risk);
    // "12 ROWS · MED".
    [[nodiscard]] static std::string Name(int32_t rows, PlinkoRisk risk);
    // The learned-multiplier key: "12:medium:5".
    [[nodiscard]] static std::string Key(int32_t rows, PlinkoRisk risk, int32_t bucket);
};

} // namespace Casino::Games::Plinko
