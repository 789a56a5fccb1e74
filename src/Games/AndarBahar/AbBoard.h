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

namespace Casino::Games::AndarBahar {

// One card as the deal names it: rank 1..13 (ace 1) and a suit letter; rank 0 is no card.
struct AbCard
{
    int32_t Rank = 0;
    std::optional<std::string> Suit;

    [[nodiscard]] bool IsPresent() const { return Rank >= 1 && Rank <= 13; }

    [[nodiscard]] static AbCard FromJson(const Net::JsonValue& json);
};

// One finished deal. Cards alternate andar, bahar, andar... from card 1, so card n is element
// (n - 1) / 2 of andar when n is odd, of bahar when even; the match is the winner's last card.
struct AbOutcome
{
    AbCard Joker;
    std::vector<AbCard> Andar;
    std::vector<AbCard> Bahar;
    int32_t Position = 0;
    std::optional<std::string> Winner;

    [[nodiscard]] bool IsPresent() const { return Joker.IsPresent() && Position >= 1; }
    [[nodiscard]] bool AndarWins() const { return Winner && *Winner == "andar"; }
    // Card n (from 1) over both piles in dealing order; none when its pile is short.
    [[nodiscard]] const AbCard* CardAt(int32_t n) const;

    [[nodiscard]] static AbOutcome FromJson(const Net::JsonValue& json);
    // Anything but an array is an empty pile; elements that are no card stay as empty cards.
    [[nodiscard]] static std::vector<AbCard> ReadPile(const Net::JsonValue& json);
};

struct AbBet
{
    std::string Key;
};

// The inclusive card-number range of a count bet.
struct CountRange
{
    int32_t Lo = 0;
    int32_t Hi = 0;

    [[nodiscard]] bool Contains(int32_t position) const { return Lo <= position && position <= Hi; }
    friend bool operator==(const CountRange&, const CountRange&) = default;
};

// The fixed board: the two sides and six count ranges (each code is the wire selection and the
// suffix of its cell's element names) with the table's own limits.
class AbBoard
{
public:
    static constexpr int kMinStake = 10;
    static constexpr int kMaxRoundTotal = 150000;
    static constexpr std::string_view kCountPrefix = "count_";

    AbBoard() = delete;

    [[nodiscard]] static Models::Money MinStake() { return Models::Money(Platform::Decimal(kMinStake)); }
    [[nodiscard]] static Models::Money MaxRoundTotal()
    {
        return Models::Money(Platform::Decimal(kMaxRoundTotal));
    }
    [[nodiscard]] static const std::vector<AbBet>& All();
    // "count_<lo>_<hi>" with 1 <= lo <= hi; none for any other key.
    [[nodiscard]] static std::optional<CountRange> CountRangeOf(std::string_view key);
};

} // namespace Casino::Games::AndarBahar
