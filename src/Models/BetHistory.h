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

// One bet of a history page.
struct BetHistoryEntry
{
    int64_t BetId = 0;
    std::string GameSlug;
    // None when "roundId" is absent or JSON null; an unreadable text reads 0.
    std::optional<int64_t> RoundId;
    Money Stake;
    std::optional<Money> Payout;
    std::optional<Models::Multiplier> Multiplier;
    InstantStatus Status = InstantStatus::Unknown;
    Net::JsonValue Selection;
    Net::JsonValue Outcome;
    Platform::DateTime PlacedAt;
    std::optional<Platform::DateTime> SettledAt;

    bool IsSettled() const { return SettledAt.has_value(); }

    static BetHistoryEntry FromJson(const Net::JsonValue& json);
};

// One page of a game's bet history, newest first as the server sends it.
struct GameHistoryPage
{
    std::string GameSlug;
    std::vector<BetHistoryEntry> Bets;
    // The cursor of the next, older page; none on the last page.
    std::optional<int64_t> NextBefore;

    static GameHistoryPage FromJson(const Net::JsonValue& json);
};

} // namespace Casino::Models
