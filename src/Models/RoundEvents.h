#pragma once

#include "Json/JsonValue.h"
#include "Models/Deadline.h"
#include "Models/Money.h"
#include "Models/Multiplier.h"
#include "Platform/Core/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The payloads of the "/rt" round events. Readers never fail on content: an absent member, a
// JSON null or a member of the wrong kind gives the field's default. Readers that take
// `nowRealtime` pin the countdowns to that reading of the app's realtime clock (seconds).
namespace Casino::Models {

// The fields every round event carries. Only the events themselves are made, copied and
// destroyed, so a base never stands alone and an event is never sliced.
struct RoundEventBase
{
    int64_t RoundId = 0;
    std::string GameSlug;
    // When the server emitted the event; zero when not given.
    Platform::DateTime At;
    // The whole payload, so consumers can read members beyond the fields (a settlement's
    // "fairness", for one).
    Net::JsonValue Raw;

protected:
    RoundEventBase() = default;
    RoundEventBase(const RoundEventBase&) = default;
    RoundEventBase(RoundEventBase&&) = default;
    RoundEventBase& operator=(const RoundEventBase&) = default;
    RoundEventBase& operator=(RoundEventBase&&) = default;
    ~RoundEventBase() = default;

    // "roundId", "gameSlug", "at" and the payload itself.
    void ReadBase(const Net::JsonValue& json);
};

// "round.open": betting is open until the lock.
struct RoundOpenEvent final : RoundEventBase
{
    RoundOpenEvent() = default;

    Platform::DateTime OpensAt;
    // Time to the betting lock ("locksAt", "locksInMs").
    Deadline LocksIn;
    Money MinStake;
    Money MaxStake;

    [[nodiscard]] static RoundOpenEvent FromJson(const Net::JsonValue& json, double nowRealtime);
};

// "round.locked": no more bets; the draw follows.
struct RoundLockedEvent final : RoundEventBase
{
    RoundLockedEvent() = default;

    // Time to the draw ("drawsAt", "drawsInMs").
    Deadline DrawsIn;

    [[nodiscard]] static RoundLockedEvent FromJson(const Net::JsonValue& json, double nowRealtime);
};

// "round.drawn": the game's own outcome.
struct RoundDrawnEvent final : RoundEventBase
{
    RoundDrawnEvent() = default;

    Net::JsonValue Outcome;

    [[nodiscard]] static RoundDrawnEvent FromJson(const Net::JsonValue& json);
};

// One of the player's bets in a personal settlement.
struct SettledBet
{
    int64_t BetId = 0;
    Money Stake;
    Net::JsonValue Selection;
    Models::Multiplier Multiplier;
    Money Payout;
    bool Won = false;

    [[nodiscard]] static SettledBet FromJson(const Net::JsonValue& json);
};

// "round.settled": public, or personal when the payload has "bets".
struct RoundSettledEvent final : RoundEventBase
{
    RoundSettledEvent() = default;

    Net::JsonValue Outcome;
    // The payload has the key "bets" (even an empty array): the player's own settlement.
    bool IsPersonal = false;
    int32_t BetCount = 0;
    // Time to the next round ("nextRoundAt", "nextRoundInMs").
    Deadline NextRoundIn;
    int32_t UserId = 0;
    std::vector<SettledBet> Bets;
    // The balance after settlement, when sent.
    std::optional<Money> Balance;

    [[nodiscard]] static RoundSettledEvent FromJson(const Net::JsonValue& json, double nowRealtime);
};

// "round.cashout": another player cashed out; also an element of a subscription answer.
struct RoundCashoutEvent final : RoundEventBase
{
    RoundCashoutEvent() = default;

    std::string DisplayName;
    Models::Multiplier Multiplier;
    Money Payout;
    // Cash-outs in the round so far.
    int32_t CashoutCount = 0;

    [[nodiscard]] static RoundCashoutEvent FromJson(const Net::JsonValue& json);
};

// "round.bet": a player placed a bet.
struct RoundBetEvent final : RoundEventBase
{
    RoundBetEvent() = default;

    std::string DisplayName;
    Money Stake;
    // Bets in the round so far.
    int32_t BetCount = 0;

    [[nodiscard]] static RoundBetEvent FromJson(const Net::JsonValue& json);
};

// A window in which the player picks during a bonus.
struct RoundPickWindow
{
    static constexpr std::string_view IndexKind = "index";
    static constexpr std::string_view FlapperKind = "flapper";

    std::string Kind;
    // How many picks.
    int32_t Targets = 0;
    // Each element read as text; one that has no text form (null, array, object) is a missing
    // entry, kept in its place.
    std::vector<std::optional<std::string>> Options;
    Platform::DateTime OpensAt;
    // Time to the window's close ("closesAt", "closesInMs").
    Deadline ClosesIn;

    [[nodiscard]] bool IsIndex() const { return Kind == IndexKind; }
    [[nodiscard]] bool IsFlapper() const { return Kind == FlapperKind; }

    // None for a missing value or JSON null.
    [[nodiscard]] static std::optional<RoundPickWindow> FromJson(const Net::JsonValue& json,
                                                                 double nowRealtime);
};

// "round.bonus": a bonus game starts, perhaps with a pick window.
struct RoundBonusEvent final : RoundEventBase
{
    RoundBonusEvent() = default;

    // The bonus game's key.
    std::string Bonus;
    std::optional<RoundPickWindow> Pick;

    [[nodiscard]] static RoundBonusEvent FromJson(const Net::JsonValue& json, double nowRealtime);
};

} // namespace Casino::Models
