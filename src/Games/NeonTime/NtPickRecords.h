#pragma once

#include "Json/JsonValue.h"
#include "Models/Deadline.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Casino::Games::NeonTime {

// The stall-pick window of one of the player's bets and the stall already recorded.
struct NtPickView
{
    bool Ok = false;
    int64_t BetId = 0;
    int64_t RoundId = 0;
    std::string Bonus;
    std::string Kind;
    int32_t Targets = 0;
    // The recorded stall; -1 while none is recorded.
    int32_t Index = -1;
    Models::Deadline ClosesIn;
    std::optional<std::string> Error;

    [[nodiscard]] bool IsOpen() const { return !Bonus.empty() && !Kind.empty(); }
    [[nodiscard]] bool HasRecordedPick() const { return Index >= 0; }

    // From a bet body as the bet read returns it; an absent or null body is a failed read
    // ("unknown").
    [[nodiscard]] static NtPickView FromJson(const Net::JsonValue& body, double nowRealtime);
    // The view of a read that failed: nothing open, no stall recorded.
    [[nodiscard]] static NtPickView Failed(int64_t betId, std::string error);
};

// The server's answer to a stall pick.
struct NtPickAck
{
    bool Ok = false;
    int64_t BetId = 0;
    int64_t RoundId = 0;
    std::string Bonus;
    // -1 when the pick is no index.
    int32_t Index = 0;
    bool ReplacedEarlierPick = false;
    std::optional<std::string> Error;
    std::optional<std::string> Message;

    // An absent or null answer is a failure ("unknown").
    [[nodiscard]] static NtPickAck FromJson(const Net::JsonValue& answer);
    [[nodiscard]] static NtPickAck Failed(int64_t betId, std::string error,
                                          std::optional<std::string> message);
};

} // namespace Casino::Games::NeonTime
