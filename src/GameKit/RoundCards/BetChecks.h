#pragma once

#include "Models/Money.h"
#include "Models/RoundPhase.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Casino::Games::RoundCards {

// A game's own words for a stake turned away.
struct BetCheckTexts
{
    std::string_view Closed;
    std::string_view NotConnected;
    // What the balance lacks for this bet (a game may have words per kind of bet).
    std::string_view NotEnough;
    std::function<std::string(std::string_view amount)> Smallest;
    std::function<std::string(std::string_view amount)> AtMost;
    // The screen's amount writer for the limits in Smallest and AtMost.
    std::function<std::string(const Models::Money&)> Amount;
};

// What a stake is checked against as the player places it.
struct BetCheckAsk
{
    Models::RoundPhase Phase = Models::RoundPhase::Unknown;
    bool SelectionComplete = false;
    bool Connected = false;
    Models::Money Stake;
    Models::Money Min;
    // No upper limit while not positive.
    Models::Money Max;
    // What the balance must cover under the game's stake rule (an each-way bet is two stakes).
    Models::Money Covers;
    // None while no balance is known: the server decides.
    std::optional<Models::Money> Balance;
};

struct BetCheckVerdict
{
    bool Go = false;
    // The error line's text; empty when the bet goes or is held back without a word.
    std::string Error;
    // The balance fell short (demo play offers a refill).
    bool OutOfCredits = false;
};

// The checks in order, before a stake is placed: a round not open, an incomplete pick (held back
// silently), no feed, below the smallest stake, above the largest, more than the known balance.
// Only a known balance turns a bet away: with none yet the server decides.
[[nodiscard]] BetCheckVerdict CheckBet(const BetCheckAsk& ask, const BetCheckTexts& texts);

} // namespace Casino::Games::RoundCards
