#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Casino::Games::PoolNumber {

// One market of the draw of three balls out of twelve. The client never judges a draw by Rule:
// the server settles; the row only names, counts and explains the market.
struct PoolMarketInfo
{
    // The wire key sent in the selection.
    std::string_view Key;
    std::string_view Label;
    // How many of the player's own numbers the market takes (0 to 3).
    int32_t Numbers = 0;
    // How many of the 220 unordered draws win it.
    int32_t Ways = 0;
    // Completes "Wins when " + rule + ".".
    std::string_view Rule;
};

// The fourteen markets, sorted by falling ways (the board lists each of its groups in this order).
class PoolMarkets
{
public:
    PoolMarkets() = delete;

    static constexpr int32_t kBalls = 12;
    static constexpr int32_t kDrawn = 3;
    // 12 choose 3.
    static constexpr int32_t kDraws = 220;

    static const std::array<PoolMarketInfo, 14> All;

    // The row's index (ordinal match), -1 for an unknown key.
    [[nodiscard]] static int32_t IndexOf(std::string_view key) noexcept;
    // The row, or row 0 ("any_three") for an unknown or absent key.
    [[nodiscard]] static const PoolMarketInfo& Find(std::optional<std::string_view> key) noexcept;
};

enum class PoolVolatility : int32_t
{
    Wide = 0,
    Even = 1,
    Rare = 2,
};

class PoolVolatilityScale
{
public:
    PoolVolatilityScale() = delete;

    static constexpr int32_t kRareBelow = 20;
    static constexpr int32_t kWideFrom = 100;

    // Rare below 20 ways, Wide from 100, Even between.
    [[nodiscard]] static PoolVolatility Of(int32_t ways) noexcept;
    [[nodiscard]] static std::string_view Label(PoolVolatility band) noexcept;
};

} // namespace Casino::Games::PoolNumber
