#pragma once

#include "Json/JsonValue.h"
#include "Models/Money.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Casino::Games::SharedRounds {

// The answer to one bet of a card game: accepted (Ok, BetId, RoundId, Balance) or refused
// (Error is the wire code, "unknown" for a failure outside the API; Message its text; Details the
// refusal's structured detail, where a table states the limit it applied).
struct BetAck
{
    bool Ok = false;
    int64_t BetId = 0;
    int64_t RoundId = 0;
    // None when the reply's figure cannot be a balance: the feed then reports the balance unknown
    // and reads it again.
    std::optional<Models::Money> Balance;
    std::optional<std::string> Error;
    std::optional<std::string> Message;
    Net::JsonValue Details;
};

// A bet seen on the table, as the table pulse shows it.
struct PeerBet
{
    // Empty for the player's own bet: the pulse names only other players.
    std::string DisplayName;
    Models::Money Stake;
    int32_t BetCount = 0;
    // The round the bet was placed on (0: not sent), so a table can drop a late one.
    int64_t RoundId = 0;
    // The server names the bettor's user id; this one is the signed-in player's. It still counts.
    bool Own = false;
};

// What tells the shared-round feeds apart besides their slug: how a demo settlement is rebuilt
// from the demo history, and what a bet answer without a balance does.
struct SharedFeedRules
{
    std::string_view Slug;
    // Void bets count as settled (lost) in the rebuilt demo settlement; one game keeps only won
    // and lost bets.
    bool DemoKeepsVoid = true;
    // The rebuilt demo settlement carries the demo credits as its balance.
    bool DemoSetsBalance = true;
    // A rebuild only for a round id of 1 or more, from that round's own rows (a row without a
    // round id never counts), each bet once: otherwise a round's result could pay out old bets
    // or the same bet twice.
    bool DemoRoundOnly = false;
    // A demo row counts as settled when it carries a settlement time, whatever its status (the
    // lottery settles part returns under statuses of their own).
    bool DemoSettledByTime = false;
    // An accepted bet whose answer names no balance shows the balance unknown until the feed's
    // read answers; otherwise the balance shown stays as it was.
    bool RereadMissingBalance = true;
};
} // namespace Casino::Games::SharedRounds
