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

namespace Casino::Games::DragonTiger {

// One dealt card as the round's outcome names it: rank 1..13 (ace 1) and a suit letter.
struct DtCard
{
    int32_t Rank = 0;
    std::optional<std::string> Suit;

    [[nodiscard]] bool IsPresent() const { return Rank >= 1 && Rank <= 13; }
    // "SPADE", "HEART", "DIAMOND", "CLUB"; empty for any other letter.
    [[nodiscard]] std::string SuitWord() const;
    // Size, parity and suit ("BIG  ·  EVEN  ·  HEART"); empty for an absent card.
    [[nodiscard]] std::string SideBetCaption() const;

    [[nodiscard]] static DtCard FromJson(const Net::JsonValue& json);
};

// The round's two cards and its winner; any result but the two side names is a tie.
struct DtOutcome
{
    DtCard Dragon;
    DtCard Tiger;
    std::optional<std::string> Result;

    [[nodiscard]] bool IsPresent() const { return Dragon.IsPresent() && Tiger.IsPresent(); }
    [[nodiscard]] std::string ResultText() const { return Result.value_or(std::string()); }

    [[nodiscard]] static DtOutcome FromJson(const Net::JsonValue& json);
};

enum class DtGroup
{
    Main = 0,
    DragonCard = 1,
    TigerCard = 2,
};

struct DtBet
{
    std::string Key;
    DtGroup Group = DtGroup::Main;
    bool HasHalfBack = false;
};

// The fixed board: nineteen bet codes (each the wire selection and the suffix of its cells'
// element names), their chance texts and the table's own limits.
class DtBoard
{
public:
    static constexpr std::string_view kSeparator = "  \u00b7  ";
    static constexpr int kMinStake = 10;
    static constexpr int kMaxRoundTotal = 150000;

    DtBoard() = delete;

    [[nodiscard]] static Models::Money MinStake() { return Models::Money(Platform::Decimal(kMinStake)); }
    [[nodiscard]] static Models::Money MaxRoundTotal()
    {
        return Models::Money(Platform::Decimal(kMaxRoundTotal));
    }
    [[nodiscard]] static const std::vector<DtBet>& All();
    // The stored chance text of a code's form; empty for a code of no known form.
    [[nodiscard]] static std::string_view WinChanceOf(std::string_view key);

private:
    [[nodiscard]] static std::vector<DtBet> Build();
};

// One result on the road.
struct DtBead
{
    int64_t RoundId = 0;
    std::string Result;

    [[nodiscard]] bool IsDragon() const { return Result == "dragon"; }
    [[nodiscard]] bool IsTiger() const { return Result == "tiger"; }
    [[nodiscard]] bool IsTie() const { return !IsDragon() && !IsTiger(); }
};

} // namespace Casino::Games::DragonTiger
