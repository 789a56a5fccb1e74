#pragma once

#include "Models/Money.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Net {
class JsonValue;
}

namespace Casino::Games::LuckySeven {

// The one card a round turns: rank 1..13 (ace 1) and the suit letter as sent.
struct LsCard
{
    int32_t Rank = 0;
    std::optional<std::string> Suit;

    LsCard() = default;
    LsCard(int32_t rank, std::optional<std::string> suit) : Rank(rank), Suit(std::move(suit)) {}

    [[nodiscard]] bool IsPresent() const { return Rank >= 1 && Rank <= 13; }
    // "A", "2".."10", "J", "Q", "K"; empty for an absent card.
    [[nodiscard]] std::string RankLabel() const;
    // Only the lower-case "h" and "d" are red.
    [[nodiscard]] bool IsRedSuit() const;
    // Colour, parity and suit, one word per family of side bets ("RED  ·  ODD  ·  HEART").
    [[nodiscard]] std::string SideCaption() const;

    [[nodiscard]] static LsCard FromJson(const Net::JsonValue& json);
};

// The card and the zone the server gave it; the zone is never derived from the rank here.
struct LsOutcome
{
    LsCard Card;
    std::optional<std::string> Zone;

    LsOutcome() = default;
    LsOutcome(LsCard card, std::optional<std::string> zone) : Card(std::move(card)), Zone(std::move(zone)) {}

    [[nodiscard]] bool IsPresent() const { return Card.IsPresent(); }
    [[nodiscard]] std::string ZoneText() const { return Zone.value_or(std::string()); }

    [[nodiscard]] static LsOutcome FromJson(const Net::JsonValue& json);
};

enum class LsGroup
{
    Main = 0,
    Side = 1,
};

class LsBet
{
public:
    LsBet(std::string key, LsGroup group) : _key(std::move(key)), _group(group) {}

    [[nodiscard]] const std::string& Key() const { return _key; }
    [[nodiscard]] LsGroup Group() const { return _group; }

private:
    std::string _key;
    LsGroup _group;
};

// The fixed board: eleven bet codes (each the wire selection and the suffix of its cells'
// element names) in the order the screen binds them, and the table's own limits.
class LsBoard
{
public:
    static constexpr std::string_view kSeparator = "  \u00b7  ";
    static constexpr int kMinStake = 10;
    static constexpr int kMaxRoundTotal = 150000;

    LsBoard() = delete;

    [[nodiscard]] static Models::Money MinStake() { return Models::Money(Platform::Decimal(kMinStake)); }
    [[nodiscard]] static Models::Money MaxRoundTotal()
    {
        return Models::Money(Platform::Decimal(kMaxRoundTotal));
    }
    [[nodiscard]] static const std::vector<LsBet>& All();
    // A fresh list in board order.
    [[nodiscard]] static std::vector<LsBet> Build();
};

} // namespace Casino::Games::LuckySeven
