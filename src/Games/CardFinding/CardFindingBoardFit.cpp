/*
 * Searches for the widest card that lets a board fit its table, and derives the mark size and the
 * turning wave from fixed ratios and limits.
 */
#include "Games/CardFinding/CardFindingBoardFit.h"

#include <algorithm>
#include <cmath>

namespace Casino::Games::CardFinding {

namespace {

constexpr int32_t kSingleWaveMax = 10;
constexpr int32_t kPairWaveMax = 20;
constexpr int32_t kPairWave = 2;
constexpr int32_t kDeckWave = 8;

bool Positive(float value) noexcept
{
    return !std::isnan(value) && value > 0;
}

} // namespace

float CardFindingBoardFit::FitFor(float width, float height, int32_t count, float gap, float floor) noexcept
{
    if (count < 1 || !Positive(width) || !Positive(height)) return 0;
    if (std::isnan(gap) || gap < 0) gap = 0;
    float best = 0;
    // With 500 x 300, 5 cards and gap 10, three columns need two rows: 140 high allows a width of
    // 100. Five columns allow only 90, so 100 wins.
    for (int32_t columns = 1; columns <= count; ++columns) {
        const float cellWidth = width / static_cast<float>(columns) - gap;
        // Written as a negated test so that a NaN skips the column too.
        if (!(cellWidth > 0)) continue;
        const int32_t rows = (count + columns - 1) / columns;
        const float cellHeight = height / static_cast<float>(rows) - gap;
        if (!(cellHeight > 0)) continue;
        best = std::max(best, std::min(cellWidth, cellHeight / kCardAspect));
    }
    if (best < floor) best = floor;
    // Comes after the floor, so a narrow table overrides the floor.
    if (width - gap > 0 && best > width - gap) best = width - gap;
    return best;
}

float CardFindingBoardFit::MarkFontSize(float cardSide) noexcept
{
    return std::nearbyint(cardSide * kMarkFontRatio);
}

int32_t CardFindingBoardFit::WaveSize(int32_t count) noexcept
{
    if (count <= kSingleWaveMax) return 1;
    if (count <= kPairWaveMax) return kPairWave;
    return kDeckWave;
}

bool CardFindingBoardFit::Contains(std::span<const int32_t> values, int32_t value) noexcept
{
    return std::ranges::find(values, value) != values.end();
}

} // namespace Casino::Games::CardFinding
