#pragma once

#include <cstdint>

namespace Casino::Games::HeadTail {

// The coin row's grid: how many columns and rows of square coins of one side.
struct CoinRail
{
    int32_t Columns = 0;
    int32_t Rows = 0;
    float Side = 0;
};

// The coin row's arithmetic, in single-precision layout pixels: the largest whole-pixel square
// side n coins can take in a W x H table with a gutter G on each side of a coin, and what coins
// of the floor side need. Stateless.
class HeadTailCoinFit
{
public:
    HeadTailCoinFit() = delete;

    // The best grid; a tie goes to the arrangement with more columns. Side 0 when nothing fits.
    [[nodiscard]] static CoinRail RailFor(float width, float height, int32_t count, float gutter);
    [[nodiscard]] static float CoinSideFor(float width, float height, int32_t count, float gutter);
    // How many floor-sized coins fit across (at least 1, and 1 unless two fit).
    [[nodiscard]] static int32_t CoinsAcrossAtFloor(float width, float floor, float gutter);
    [[nodiscard]] static int32_t MinRowsFor(float width, int32_t count, float floor, float gutter);
};

} // namespace Casino::Games::HeadTail
