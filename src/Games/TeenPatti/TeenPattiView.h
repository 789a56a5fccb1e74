#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Models {
struct BetHistoryEntry;
struct InstantBetState;
} // namespace Casino::Models

namespace Casino::Games::TeenPatti {

enum class TeenPattiState : int32_t
{
    Idle = 0,
    Dealing = 1,
    PlayerDecision = 2,
    DealerReveal = 3,
    Settled = 4,
    Void = 5,
};

// A higher value is a stronger hand.
enum class HandCategory : int32_t
{
    Unknown = 0,
    HighCard = 1,
    Pair = 2,
    Colour = 3,
    Sequence = 4,
    PureSequence = 5,
    Trail = 6,
};

enum class HandResult : int32_t
{
    Unknown = 0,
    Folded = 1,
    DealerNotQualified = 2,
    PlayerWins = 3,
    DealerWins = 4,
    Tie = 5,
};

enum class LegResult : int32_t
{
    NotPlaced = 0,
    Won = 1,
    Lost = 2,
    Push = 3,
};

// One settlement leg. Amounts the client writes are money wire text; amounts copied from the
// settlement are the server's own text.
struct SettlementLeg
{
    LegResult Result = LegResult::NotPlaced;
    std::string Stake;
    std::string Returned;
    // Always empty: the server sends no per-leg odds here.
    std::optional<std::string> Pays;
};

// Everything the table shows of one reply, flat, so the screen never reads JSON. An error view
// has only Error (and maybe Message); a view with an empty Error is a success.
struct TeenPattiView
{
    std::string BetId;
    TeenPattiState State = TeenPattiState::Idle;
    std::vector<std::optional<std::string>> PlayerCards;
    // None while the dealer's hand is hidden.
    std::optional<std::vector<std::optional<std::string>>> DealerCards;
    bool DealerHidden = false;
    HandCategory PlayerCategory = HandCategory::Unknown;
    HandCategory DealerCategory = HandCategory::Unknown;
    bool DealerQualifies = false;
    bool Folded = false;
    HandResult Result = HandResult::Unknown;
    std::optional<std::string> AnteBonusKey;
    std::optional<std::string> Multiplier;
    SettlementLeg Ante;
    SettlementLeg Play;
    SettlementLeg Bonus;
    std::string AnteStake;
    std::string PlayCost;
    std::optional<std::string> TotalStaked;
    std::optional<std::string> TotalReturned;
    std::string Balance;
    bool CanPlay = false;
    std::string Error;
    std::optional<std::string> Message;

    [[nodiscard]] bool Failed() const { return !Error.empty(); }

    // The view of an instant bet state (its status and its "view" object).
    [[nodiscard]] static TeenPattiView From(const Models::InstantBetState& state);
    [[nodiscard]] static HandCategory CategoryOf(std::string_view text);
    // The result text; any other text gives Folded after a fold and else Unknown.
    [[nodiscard]] static HandResult ResultOf(std::string_view text, bool folded);
};

// One settled hand of the history.
struct TeenPattiHandRecord
{
    std::string BetId;
    HandResult Result = HandResult::Unknown;
    std::string Wagered;
    std::string Returned;
    std::vector<std::optional<std::string>> PlayerCards;
    std::vector<std::optional<std::string>> DealerCards;
    // A voided hand: its stake came back, so it is neither a loss nor a result.
    bool Void = false;

    // None for an entry that is still open.
    [[nodiscard]] static std::optional<TeenPattiHandRecord> From(const Models::BetHistoryEntry& entry);
};

// One win of the public wins feed at this table.
struct TeenPattiWin
{
    std::string Who;
    std::string Payout;
    std::optional<std::string> Multiplier;
    std::string Currency;
};

} // namespace Casino::Games::TeenPatti
