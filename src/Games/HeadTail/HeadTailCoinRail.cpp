/*
 * Finds the largest square coin that fits a table by trying every column count, and works out how
 * many rows coins of a given smallest side would need.
 */
#include "Games/HeadTail/HeadTailCoinRail.h"

#include <algorithm>
#include <cmath>

namespace Casino::Games::HeadTail {

CoinRail HeadTailCoinFit::RailFor(float width, float height, int32_t count, float gutter)
{
    // Negated comparisons refuse NaN sizes as well as zero and negative ones.
    if (!(height > 0) || !(width > 0) || count < 1) return {};
    float best = 0;
    int32_t bestColumns = count;
    int32_t bestRows = 1;
    for (int32_t c = 1; c <= count; ++c) {
        const int32_t r = (count + c - 1) / c;
        // Three coins in 300 x 100 with gutter 5: one column gives 23, two give 40, three give 90.
        const float s =
            std::floor(std::min(width / static_cast<float>(c), height / static_cast<float>(r)) - 2 * gutter);
        if (s > 0 && s >= best) {
            best = s;
            bestColumns = c;
            bestRows = r;
        }
    }
    if (!(best > 0)) return {count, 1, 0};
    return {bestColumns, bestRows, best};
}

float HeadTailCoinFit::CoinSideFor(float width, float height, int32_t count, float gutter)
{
    return RailFor(width, height, count, gutter).Side;
}

int32_t HeadTailCoinFit::CoinsAcrossAtFloor(float width, float floor, float gutter)
{
    const float cell = floor + 2 * gutter;
    if (!(cell > 0)) return 1;
    const float k = std::floor(width / cell);
    // One is the least returned, so MinRowsFor can divide by it.
    if (!(k >= 2)) return 1;
    return static_cast<int32_t>(k);
}

int32_t HeadTailCoinFit::MinRowsFor(float width, int32_t count, float floor, float gutter)
{
    if (count < 1) return 0;
    const int32_t across = CoinsAcrossAtFloor(width, floor, gutter);
    return (count + across - 1) / across;
}

} // namespace Casino::Games::HeadTail
