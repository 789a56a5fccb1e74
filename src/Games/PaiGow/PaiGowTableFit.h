#pragma once

#include <cstdint>
#include <optional>

namespace Casino::Games::PaiGow {

// The table's card-fitting arithmetic, apart from the elements that are measured: the card width
// that fits a row, and the squeeze of the three rows into the felt's height. Pure; pixels.
class PaiGowTableFit
{
public:
    PaiGowTableFit() = delete;

    struct Row
    {
        // The row's width less its side paddings.
        double InnerWidth = 0;
        int32_t Slots = 0;
        // The first slot's side margins and borders.
        double Chrome = 0;
        // Added gap inside the row (the dealer's split).
        double Extra = 0;
        // A token size of 0 or less sets no bound.
        double Floor = 0;
        double Ceiling = 0;
    };

    struct Table
    {
        Row Dealer;
        Row Back;
        // The height the dealer row and the two player rows may take; 1 or less is unknown.
        double Budget = 0;
        // A card's height over its width; 0 when no card could be measured.
        double Aspect = 0;
    };

    struct Fit
    {
        int32_t DealerWidth = 0;
        // The front cards are always as wide as the back ones.
        int32_t PlayerWidth = 0;
        bool Squeezed = false;
        // The low row's held height while squeezed.
        std::optional<int32_t> LowRowHeight;
    };

    // 0 when the row is not laid out yet (inner width 1 px or less) or has no slots.
    [[nodiscard]] static int32_t RowWidth(const Row& row);
    [[nodiscard]] static Fit FitTable(const Table& table);
    // Widths within a pixel of the resolved one are left alone, so a write's own layout change
    // writes nothing more.
    [[nodiscard]] static bool NeedsWrite(double resolved, double target);
};

} // namespace Casino::Games::PaiGow
