#pragma once

#include "Json/JsonValue.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Casino::Games::Rummy {

// One card as the server names it. Cards are told apart by Id alone (also between decks), so
// equality and the hash look at nothing else.
struct RummyCard
{
    // -1: no card.
    int32_t Id = -1;
    // 0 spades, 1 hearts, 2 diamonds, 3 clubs; -1 when not sent.
    int32_t Suit = -1;
    // 0 printed joker, 1 ace, 2..10 pips, 11 jack, 12 queen, 13 king; -1 when not sent.
    int32_t Rank = -1;

    // The shared value for no card.
    [[nodiscard]] static constexpr RummyCard None() noexcept { return RummyCard{}; }

    [[nodiscard]] bool IsNone() const noexcept { return Id < 0; }
    [[nodiscard]] bool IsRed() const noexcept { return Suit == 1 || Suit == 2; }
    [[nodiscard]] bool IsPrintedJoker() const noexcept { return Rank == 0; }
    // A printed joker always; any other card when wildRank is above 0 and its rank.
    [[nodiscard]] bool IsWild(int32_t wildRank) const noexcept;
    // The corner text: "JK", "A", "2".."10", "J", "Q", "K", else "?".
    [[nodiscard]] std::string RankLabel() const;
    // The spoken card: "queen of hearts — wild this hand", "printed joker".
    [[nodiscard]] std::string Describe(int32_t wildRank) const;

    // None unless the value is an object.
    [[nodiscard]] static RummyCard FromJson(const Net::JsonValue& json);
    // The cards of a non-empty array in order, those without an Id dropped; else empty.
    [[nodiscard]] static std::vector<RummyCard> ListFromJson(const Net::JsonValue& json);

    friend bool operator==(const RummyCard& a, const RummyCard& b) noexcept { return a.Id == b.Id; }
};

} // namespace Casino::Games::Rummy

template <> struct std::hash<Casino::Games::Rummy::RummyCard>
{
    std::size_t operator()(const Casino::Games::Rummy::RummyCard& card) const noexcept
    {
        return std::hash<int32_t>{}(card.Id);
    }
};
