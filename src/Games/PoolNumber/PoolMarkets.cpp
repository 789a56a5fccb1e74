/*
 * Keeps the market table in one fixed array and answers two questions about it: which row a key
 * names, and how likely a market is to win. Find goes through IndexOf and turns its -1 into row 0,
 * so callers get a usable row for whatever key they hold. The volatility scale works on a way
 * count alone and needs no table row.
 */
#include "Games/PoolNumber/PoolMarkets.h"

namespace Casino::Games::PoolNumber {

// The counts can be checked by hand: any_three loses in the 84 draws made of the other nine balls,
// so 220 - 84 = 136, and pair leaves ten choices for the third ball.
const std::array<PoolMarketInfo, 14> PoolMarkets::All{{
    {"any_three", "ANY OF THREE", 3, 136, "at least one of your three is drawn"},
    {"majority_odd", "MAJORITY ODD", 0, 110, "two or three of the drawn balls are odd"},
    {"high_sum", "HIGH SUM", 0, 110, "the three balls total 20 or more"},
    {"low_sum", "LOW SUM", 0, 110, "the three balls total 19 or less"},
    {"any_two", "ANY OF TWO", 2, 100, "at least one of your two is drawn"},
    {"single", "SINGLE", 1, 55, "your number is drawn"},
    {"same_parity", "SAME PARITY", 0, 40, "all three are odd, or all three are even"},
    {"exactly_two", "EXACTLY TWO", 3, 27, "exactly two of your three are drawn"},
    {"very_high_sum", "VERY HIGH SUM", 0, 23, "the total is 27 or more"},
    {"very_low_sum", "VERY LOW SUM", 0, 23, "the total is 12 or less"},
    {"all_odd", "ALL ODD", 0, 20, "all three drawn balls are odd"},
    {"all_even", "ALL EVEN", 0, 20, "all three drawn balls are even"},
    {"pair", "PAIR", 2, 10, "both of your two are drawn"},
    {"straight", "STRAIGHT", 3, 1, "all three of yours are drawn"},
}};

int32_t PoolMarkets::IndexOf(std::string_view key) noexcept
{
    for (std::size_t i = 0; i < All.size(); ++i)
        if (All[i].Key == key) return static_cast<int32_t>(i);
    return -1;
}

const PoolMarketInfo& PoolMarkets::Find(std::optional<std::string_view> key) noexcept
{
    const int32_t index = key ? IndexOf(*key) : -1;
    return All[index < 0 ? 0 : static_cast<std::size_t>(index)];
}

PoolVolatility PoolVolatilityScale::Of(int32_t ways) noexcept
{
    // The lower bound is tested first and both bounds are sharp: 19 is Rare, 20 and 99 are Even,
    // 100 is Wide.
    if (ways < kRareBelow) return PoolVolatility::Rare;
    if (ways < kWideFrom) return PoolVolatility::Even;
    return PoolVolatility::Wide;
}

std::string_view PoolVolatilityScale::Label(PoolVolatility band) noexcept
{
    switch (band) {
    case PoolVolatility::Wide:
        return "WIDE CHANCE, SMALL PAY";
    case PoolVolatility::Rare:
        return "RARE, BIG PAY";
    case PoolVolatility::Even:
        break;
    }
    // Reached by Even and by a value outside the enum, so a label comes back in either case.
    return "MIDDLE OF THE BOARD";
}

} // namespace Casino::Games::PoolNumber
