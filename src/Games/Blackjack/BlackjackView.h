#pragma once

#include "Models/InstantStatus.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Models {
struct InstantBetState;
} // namespace Casino::Models
namespace Casino::Net {
class JsonValue;
}

namespace Casino::Games::Blackjack {

enum class BlackjackState : int32_t
{
    Idle = 0,
    // A bet exists whose cards are not dealt yet.
    Dealing = 1,
    Insurance = 2,
    PlayerActing = 3,
    // No wire phase means this: only a client that knows the dealer draws sets it.
    DealerActing = 4,
    Settled = 5,
    Void = 6,
};

enum class HandOutcome : int32_t
{
    Live = 0,
    Stood = 1,
    Bust = 2,
    Won = 3,
    Lost = 4,
    Push = 5,
    Blackjack = 6,
};

// Card codes as received; an unreadable card is none and shows face down.
using CardTexts = std::vector<std::optional<std::string>>;

struct DealerView
{
    CardTexts Cards;
    // Fewer than two codes: the hole card is still down.
    bool HoleCardDown = false;
    int32_t Total = 0;
    bool IsSoft = false;
    bool IsBust = false;
    bool IsBlackjack = false;
};

// One player hand. Amounts are the wire's own text (none when absent).
struct BlackjackHand
{
    CardTexts Cards;
    int32_t Total = 0;
    bool IsSoft = false;
    bool IsBlackjack = false;
    bool IsBust = false;
    HandOutcome Outcome = HandOutcome::Live;
    std::optional<std::string> Stake;
    bool Doubled = false;
    bool FromSplit = false;
    bool SplitAce = false;
    std::optional<std::string> Payout;
    // The moves the server allows now; only ever set on the active hand.
    bool CanHit = false, CanStand = false, CanDouble = false, CanSplit = false;
};

// One full reading of the table, flat, so the screen never reads JSON. Amounts stay as the wire
// gave them; the screen parses them for display. An error view is the empty view with Error set.
struct BlackjackView
{
    std::string BetId;
    BlackjackState State = BlackjackState::Idle;
    DealerView Dealer;
    // None only in the empty view.
    std::optional<std::vector<BlackjackHand>> Hands;
    int32_t ActiveHand = -1;
    bool InsuranceOffered = false;
    bool EvenMoneyOffered = false;
    std::optional<std::string> InsuranceMax;
    std::optional<std::string> InsuranceStake;
    std::optional<std::string> InsurancePayout;
    std::optional<std::string> Stake;
    std::optional<std::string> TotalStaked;
    std::optional<std::string> TotalReturned;
    // "0.0000" wire text; empty in the empty view.
    std::string Balance;
    std::optional<std::string> SettlementMultiplier;
    int64_t ActionDeadlineUnixMs = 0;
    std::string Error;
    std::optional<std::string> Message;

    [[nodiscard]] bool Failed() const { return !Error.empty(); }
    [[nodiscard]] std::size_t HandCount() const { return Hands ? Hands->size() : 0; }
    // The active hand, when ActiveHand points into Hands.
    [[nodiscard]] const BlackjackHand* Active() const;

    // The empty view: no bet, Idle, ActiveHand -1.
    [[nodiscard]] static BlackjackView Nothing();
    [[nodiscard]] static BlackjackView From(const Models::InstantBetState& state);
    // A hand object's outcome: bust first, then the result text, then stood, else live.
    [[nodiscard]] static HandOutcome OutcomeOf(const Net::JsonValue& hand);
    [[nodiscard]] static BlackjackState StateOf(Models::InstantStatus status, std::string_view phase,
                                                bool dealt);
};

} // namespace Casino::Games::Blackjack
