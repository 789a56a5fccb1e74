/*
 * Works out square cell sides and the offsets that follow from them, using measured sizes and
 * margins. Measurements that are zero, negative or not finite give no side, or a zero offset, so
 * they do not reach the layout.
 */
#include "Games/PoolNumber/PoolLayout.h"

#include <algorithm>
#include <cmath>

namespace Casino::Games::PoolNumber {

namespace {

bool PositiveFinite(float value) noexcept
{
    return std::isfinite(value) && value > 0.0F;
}

} // namespace

float PoolLayout::Margins(float first, float second) noexcept
{
    const float sum = first + second;
    return std::isnan(sum) || sum < 0.0F ? 0.0F : sum;
}

std::optional<float> PoolLayout::ChuteSide(float width, float height, float horizontalMargins) noexcept
{
    if (!PositiveFinite(width) || !PositiveFinite(height)) return std::nullopt;
    // Each cell gives up its own margins from its share of the width, while the height is used
    // whole. Margins wider than the share make the side negative, which the next check rejects.
    const float side = std::min(width / kChuteCells - horizontalMargins, height);
    if (!PositiveFinite(side)) return std::nullopt;
    return side;
}

std::optional<float> PoolLayout::PoolSide(float width, float height, float horizontalMargins,
                                          float verticalMargins) noexcept
{
    if (!PositiveFinite(width) || !PositiveFinite(height)) return std::nullopt;
    const float side =
        std::min(width / kPoolColumns - horizontalMargins, height / kPoolRows - verticalMargins);
    if (!PositiveFinite(side)) return std::nullopt;
    return side;
}

bool PoolLayout::Applies(float side, float applied) noexcept
{
    return PositiveFinite(side) && std::fabs(side - applied) >= kMinChange;
}

float PoolLayout::Lift(float topPadding, float side) noexcept
{
    if (!PositiveFinite(topPadding) || !PositiveFinite(side)) return 0.0F;
    // The lift is a fraction of the side: a padding of 6 on a side of 60 gives 0.1.
    return topPadding / side;
}

float PoolLayout::GridWidth(float horizontalMargins, float side) noexcept
{
    // Reverses the width half of PoolSide: when width was the limit this gives the full width
    // back, and when height was, a narrower grid.
    return (horizontalMargins + side) * kPoolColumns;
}

} // namespace Casino::Games::PoolNumber
