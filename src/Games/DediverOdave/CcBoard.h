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

namespace Casino::Games::DediverOdave {

// The batter's or the bowler's card of an over: rank 1..13 (ace 1, king 13), suit letter s/h/d/c.
struct CcCard
{
    int32_t Rank = 0;
    std::optional<std::string> Suit;

    // The rank alone decides: a card with an odd suit letter is still dealt (and shown face down).
    [[nodiscard]] bool IsPresent() const { return Rank >= 1 && Rank <= 13; }
    [[nodiscard]] std::string SuitWord() const;
    // "BIG  ·  ODD  ·  CLUB" under the seat after the reveal; empty for an absent card.
    [[nodiscard]] std::string SideBetCaption() const;

    // Lenient: a missing or malformed card is the absent card, never an error.
    [[nodiscard]] static CcCard FromJson(const Net::JsonValue& json);
};

// The drawn over as the server declares it; the client never ranks the cards itself.
struct CcOutcome
{
    CcCard Batter;
    CcCard Bowler;
    std::optional<std::string> Result;

    [[nodiscard]] bool IsPresent() const { return Batter.IsPresent() && Bowler.IsPresent(); }
    [[nodiscard]] std::string ResultWord() const { return Result.value_or(std::string()); }

    [[nodiscard]] static CcOutcome FromJson(const Net::JsonValue& json);
};

enum class CcGroup
{
    Main = 0,
    BatterCard = 1,
    BowlerCard = 2,
};

// One bet of the board. Group and the half-back mark describe the table; payouts (partial
// returns included) only ever come from the server's settlement.
struct CcBet
{
    std::string Key;
    CcGroup Group = CcGroup::Main;
    bool HasHalfBack = false;
};

class CcBoard
{
public:
    static constexpr std::string_view kCaptionSeparator = "  \u00b7  ";
    static constexpr int kMinStake = 10;
    static constexpr int kMaxRoundTotal = 150000;
    static constexpr std::size_t kSideBetCount = 16;

    CcBoard() = delete;

    // The floor when the server sends no positive minimum of its own.
    [[nodiscard]] static Models::Money MinStake();
    // The most one player may put on one over across all bets.
    [[nodiscard]] static Models::Money MaxRoundTotal();
    // The nineteen bets: the three main ones, then eight on each side's card.
    [[nodiscard]] static const std::vector<CcBet>& All();
    // The stored chance text of any key of a known form (by suffix); empty otherwise.
    [[nodiscard]] static std::string_view WinChanceOf(std::string_view key);
    // The suit glyph of a suit-bet key; empty for any other key.
    [[nodiscard]] static std::string_view SuitGlyphOf(std::string_view key);
    [[nodiscard]] static bool IsRedSuitCell(std::string_view key);
};

// One over on the results road. Anything but the two side words reads as a tie.
struct CcBead
{
    int64_t RoundId = 0;
    std::string Result;

    [[nodiscard]] bool IsBatter() const { return Result == "batter"; }
    [[nodiscard]] bool IsBowler() const { return Result == "bowler"; }
    [[nodiscard]] bool IsTie() const { return !IsBatter() && !IsBowler(); }
};

} // namespace Casino::Games::DediverOdave
