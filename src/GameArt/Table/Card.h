#pragma once

#include "GameArt/Table/CardSuit.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Games::Table {

// One playing card as every card game shares it. Rank 1 is the ace, 2..10 the number cards,
// 11..13 jack, queen, king; any other rank (or suit None) means no card. Stored without checks.
struct Card
{
    static constexpr int32_t kAce = 1;
    static constexpr int32_t kTen = 10;
    static constexpr int32_t kJack = 11;
    static constexpr int32_t kQueen = 12;
    static constexpr int32_t kKing = 13;

    int32_t Rank = 0;
    CardSuit Suit = CardSuit::None;

    constexpr Card() = default;
    constexpr Card(int32_t rank, CardSuit suit) : Rank(rank), Suit(suit) {}

    // The all-zero card: no card, shown face down.
    static const Card Unknown;

    [[nodiscard]] constexpr bool IsKnown() const
    {
        return Rank >= kAce && Rank <= kKing && Suit != CardSuit::None;
    }
    [[nodiscard]] constexpr bool IsRed() const
    {
        return Suit == CardSuit::Hearts || Suit == CardSuit::Diamonds;
    }
    [[nodiscard]] constexpr bool IsCourt() const { return Rank >= kJack && Rank <= kKing; }
    // "A", "2".."10", "J", "Q", "K"; empty for any other rank.
    [[nodiscard]] std::string RankLabel() const;
    // The spoken name of a known card ("queen of hearts", "10 of clubs"), else "face down".
    [[nodiscard]] std::string Describe() const;

    // A text code: the rank ("A", "2".."9", "T" or "10", "J", "Q", "K") then one suit letter
    // (c, d, h, s), either case. Anything unreadable, a missing code included, is Unknown.
    [[nodiscard]] static Card Parse(std::optional<std::string_view> code);
    // One card per code, in order; bad or missing codes give Unknown in their place.
    [[nodiscard]] static std::vector<Card> ParseAll(std::span<const std::string> codes);
    [[nodiscard]] static std::vector<Card> ParseAll(std::span<const std::optional<std::string>> codes);
    // A missing (null) array gives an empty one.
    [[nodiscard]] static std::vector<Card> ParseAll(const std::vector<std::string>* codes);

    friend constexpr bool operator==(const Card&, const Card&) = default;
};

inline constexpr Card Card::Unknown{};

} // namespace Casino::Games::Table
