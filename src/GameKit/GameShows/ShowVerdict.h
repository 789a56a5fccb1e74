#pragma once

#include "GameKit/Framework/ResultVerdict.h"
#include "Models/Money.h"
#include "Models/Multiplier.h"

#include <cstdint>
#include <string_view>

namespace Casino::Models {
struct RoundSettledEvent;
}

namespace Casino::Games::GameShows {

// A settlement's sums over the player's bets in it.
struct ShowTotals
{
    int32_t Count = 0;
    Models::Money Staked;
    Models::Money Paid;
    // The largest multiplier among them, from zero.
    Models::Multiplier Best;

    [[nodiscard]] static ShowTotals Of(const Models::RoundSettledEvent& settled);
};

// What the result banner of a show says about a settlement: its kind, its word and the amount
// it shows (the payout for a win or a part back, the stake for a loss).
struct ShowVerdict
{
    static constexpr std::string_view kWon = "WON";
    static constexpr std::string_view kPartBack = "PART BACK";
    static constexpr std::string_view kLost = "LOST";

    // None for a settlement without bets: no banner.
    Client::Framework::ResultVerdict Kind = Client::Framework::ResultVerdict::None;
    std::string_view Word;
    Models::Money Amount;

    // Won when the payout beats the stake. Otherwise the money wheels (partBack false) read LOST,
    // a payout equal to the stake included; Colour Prediction reads PART BACK for any payout.
    [[nodiscard]] static ShowVerdict Of(const ShowTotals& totals, bool partBack);
};

} // namespace Casino::Games::GameShows
