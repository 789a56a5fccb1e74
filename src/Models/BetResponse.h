#pragma once

#include "Json/JsonValue.h"
#include "Models/InstantStatus.h"
#include "Models/Money.h"
#include "Models/Multiplier.h"
#include "Platform/Core/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Models {

enum class BetResponseKind : int32_t
{
    Round = 0,
    Instant = 1,
};

// A bet accepted into a shared round.
struct RoundBetAcceptance
{
    int64_t RoundId = 0;
    Net::JsonValue Selection;
    Platform::DateTime LocksAt;
    // Milliseconds to the lock at the time of the reply.
    int64_t LocksInMs = 0;
    std::optional<Multiplier> AutoCashOut;
    std::optional<Multiplier> CapMultiplier;

    static RoundBetAcceptance FromJson(const Net::JsonValue& json);
};

// The state of an instant or stepwise bet.
struct InstantBetState
{
    int64_t BetId = 0;
    std::string GameSlug;
    InstantStatus Status = InstantStatus::Unknown;
    Money Stake;
    // Steps taken so far.
    int32_t Step = 0;
    // The most steps the bet allows.
    int32_t NMax = 0;
    std::optional<Models::Multiplier> Multiplier;
    std::optional<Money> Payout;
    Money Balance;
    bool Forced = false;
    Net::JsonValue Outcome;
    // The game's own view of the bet, read by the game's client.
    Net::JsonValue View;
    // One multiplier per rung, rung 1 first; an unreadable rung reads 0.
    std::vector<Models::Multiplier> Ladder;

    bool IsOpen() const { return Status == InstantStatus::Open; }

    static InstantBetState FromJson(const Net::JsonValue& json);
};

// The answer to a bet: a round acceptance when the reply has the key "roundId" (whatever its
// value), else an instant bet, both read from the same top level.
struct BetResponse
{
    BetResponseKind Kind = BetResponseKind::Round;
    int64_t BetId = 0;
    std::string GameSlug;
    Money Stake;
    Money Balance;
    std::optional<RoundBetAcceptance> Round;
    std::optional<InstantBetState> Instant;
    Net::JsonValue Raw;

    static BetResponse FromJson(const Net::JsonValue& json);
};

} // namespace Casino::Models
