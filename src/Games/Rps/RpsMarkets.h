#pragma once

#include "Platform/Core/Decimal.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace Casino::Games::Rps {

// The three throws, in the order the screen offers them; they are the wire values both ways.
class RpsThrows
{
public:
    static constexpr std::string_view Rock = "rock";
    static constexpr std::string_view Paper = "paper";
    static constexpr std::string_view Scissors = "scissors";
    static constexpr std::array<std::string_view, 3> All{Rock, Paper, Scissors};
};

// One row of the screen's market table. The rules are the server's: Chance and Caption are fixed
// display texts, and Rounds says how many throws go into a bet.
struct RpsMarket
{
    std::string_view Key;
    // The suffix of the row's element names ("market-" + Name).
    std::string_view Name;
    std::string_view Display;
    std::string_view Chance;
    std::string_view Caption;
    int32_t Rounds = 1;
};

class RpsMarkets
{
public:
    // Best of three by key, ordinal: every other key, listed or not, is a one-throw market.
    [[nodiscard]] static bool IsBestOfThree(std::string_view market) noexcept;
    // The screen's markets, in the order it shows them.
    [[nodiscard]] static std::span<const RpsMarket> All() noexcept;
    // The row of that key (ordinal), else the first row.
    [[nodiscard]] static const RpsMarket& MarketOf(std::string_view key) noexcept;
};

// The screen's stake rule: the min, a known max (above 0), a known balance of at least the min,
// the min again, then cut to cents toward zero. An unknown balance caps nothing: the server decides.
class RpsStake
{
public:
    static inline const Platform::Decimal FallbackMinStake{10};
    static inline const Platform::Decimal DefaultStake{100};
    static inline const Platform::Decimal StakeStep{10};

    [[nodiscard]] static Platform::Decimal Clamp(const Platform::Decimal& value, const Platform::Decimal& min,
                                                 const Platform::Decimal& max,
                                                 const std::optional<Platform::Decimal>& balance);
    // What "slip-max" asks for: the balance, or the smaller of it and a known max; with the balance
    // unknown, the known max, or nothing (the stake stays as it is).
    [[nodiscard]] static std::optional<Platform::Decimal>
    MaxOffer(const Platform::Decimal& max, const std::optional<Platform::Decimal>& balance);
    // A bound text's value when above 0, else none (a max of "0.0000" leaves no maximum).
    [[nodiscard]] static std::optional<Platform::Decimal> AdoptBound(std::string_view text);
};

} // namespace Casino::Games::Rps
