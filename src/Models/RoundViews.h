#pragma once

#include "Json/JsonValue.h"
#include "Models/Deadline.h"
#include "Models/Money.h"
#include "Models/RoundEvents.h"
#include "Models/RoundPhase.h"
#include "Platform/Core/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The answer to a round subscription and the views inside it. Readers never fail on content;
// those that take `nowRealtime` pin the countdowns to that reading of the realtime clock.
namespace Casino::Models {

// A round's state when subscribing.
struct RoundView
{
    int64_t RoundId = 0;
    std::string GameSlug;
    RoundPhase Phase = RoundPhase::Unknown;
    Platform::DateTime OpensAt;
    // "locksAt", "locksInMs".
    Deadline LocksIn;
    // "drawsAt", "drawsInMs".
    Deadline DrawsIn;
    // "endsAt", "endsInMs".
    Deadline EndsIn;
    Net::JsonValue Outcome;
    // The commitment the round's opening published ({seedHash, chainId, chainIndex}); JSON null
    // when the snapshot has none.
    Net::JsonValue Fairness;

    // None for a missing value or JSON null.
    [[nodiscard]] static std::optional<RoundView> FromJson(const Net::JsonValue& json, double nowRealtime);
};

// A bet already in the round when subscribing.
struct RoundBetView
{
    std::string DisplayName;
    Money Stake;
    // The whole element, so consumers can read members beyond the fields (the bettor's "userId").
    Net::JsonValue Raw;

    [[nodiscard]] static RoundBetView FromJson(const Net::JsonValue& json);
};

// The answer to "round.subscribe".
struct SubscribeAck
{
    // False when absent.
    bool Ok = false;
    std::string GameSlug;
    std::optional<RoundView> Round;
    std::optional<Money> MinStake;
    std::optional<Money> MaxStake;
    std::vector<RoundBetView> Bets;
    std::vector<RoundCashoutEvent> Cashouts;
    int32_t BetCount = 0;
    // Present whenever the answer has the key "bonus", even as JSON null (then all defaults).
    std::optional<RoundBonusEvent> Bonus;
    // A wire error code, such as a refused slug.
    std::string Error;

    [[nodiscard]] static SubscribeAck FromJson(const Net::JsonValue& json, double nowRealtime);
};

} // namespace Casino::Models
