#pragma once

#include <cstdint>
#include <span>

namespace Casino::Games::CardFinding {

// The arithmetic of the Card Finding board: how wide a card can be for a board to fit its table,
// how big its mark is, and how many cards turn together. Stateless; the screen does the styling.
class CardFindingBoardFit
{
public:
    CardFindingBoardFit() = delete;

    // Card height over card width.
    static constexpr float kCardAspect = 1.4f;
    // Mark font size over card width.
    static constexpr float kMarkFontRatio = 0.42f;

    // The widest card with which `count` cards and their gaps fit width x height, tried over
    // every column count; never below floor (the table then scrolls) and never wider than the
    // table less one gap. 0 for no cards or a width or height that is no positive number.
    [[nodiscard]] static float FitFor(float width, float height, int32_t count, float gap,
                                      float floor) noexcept;
    // The mark size of a card this wide, to the nearest whole number (halves to even).
    [[nodiscard]] static float MarkFontSize(float cardSide) noexcept;
    // Cards per turning wave: small boards turn card by card, the deck eight at a time.
    [[nodiscard]] static int32_t WaveSize(int32_t count) noexcept;
    [[nodiscard]] static bool Contains(std::span<const int32_t> values, int32_t value) noexcept;
};

} // namespace Casino::Games::CardFinding
