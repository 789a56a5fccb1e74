#pragma once

#include "Json/JsonValue.h"
#include "Models/Money.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Casino::Models {
struct RoundBetEvent;
}

namespace Casino::Games::GameShows {

// The code of a failure that carries no wire code of its own.
inline constexpr std::string_view kUnknownError = "unknown";

// The answer to one bet of a game show: accepted (Ok, BetId, RoundId, Balance) or refused
// (Error is the wire code, "unknown" for a failure outside the API; Message its text).
struct ShowBetAck
{
    bool Ok = false;
    int64_t BetId = 0;
    int64_t RoundId = 0;
    Models::Money Balance;
    std::optional<std::string> Error;
    std::optional<std::string> Message;
};

// A bet in the room as the shows that copy it hand it on.
struct ShowPeerBet
{
    // Empty for the player's own bet: it counts, but only other players are named.
    std::string DisplayName;
    Models::Money Stake;
    int32_t BetCount = 0;

    [[nodiscard]] static ShowPeerBet Of(const Models::RoundBetEvent& event);
};

// What tells the four show feeds apart besides their faces.
struct ShowFeedRules
{
    std::string_view Slug;
    // Bets read from the history to rebuild a demo settlement.
    int32_t DemoHistoryLimit = 25;
    // The money wheels with bonus rounds also relay "round.bonus".
    bool RelaysBonus = false;
};

// A player's bet on each pickable position of a round (ordinal keys).
using PickableBets = std::map<std::string, int64_t, std::less<>>;

// What a pick or a bet read came back with: the answer's JSON, or the failure's wire code
// ("unknown" outside the API) and message.
struct ShowReply
{
    bool Ok = false;
    Net::JsonValue Answer;
    std::string Error;
    std::optional<std::string> Message;
};

} // namespace Casino::Games::GameShows
