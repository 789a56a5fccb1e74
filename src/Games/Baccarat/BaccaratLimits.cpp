/*
 * Maps each baccarat bet to its wire key, label and spot name, and a wire key back to its bet. One
 * table serves both directions, so the names of a bet cannot drift apart.
 */
#include "Games/Baccarat/BaccaratLimits.h"

namespace Casino::Games::Baccarat {

namespace {

struct BetNames
{
    BaccaratBet Bet;
    std::string_view Wire;
    std::string_view Label;
    std::string_view Spot;
};

// Either Pair is the table's fallback: it is what any other value reads as.
constexpr BetNames kEitherPair{BaccaratBet::EitherPair, "either_pair", "EITHER PAIR", "spot-either"};
constexpr std::array<BetNames, 5> kNamed = {{
    {BaccaratBet::Player, "player", "PLAYER", "spot-player"},
    {BaccaratBet::Banker, "banker", "BANKER", "spot-banker"},
    {BaccaratBet::Tie, "tie", "TIE", "spot-tie"},
    {BaccaratBet::PlayerPair, "player_pair", "P PAIR", "spot-ppair"},
    {BaccaratBet::BankerPair, "banker_pair", "B PAIR", "spot-bpair"},
}};

// Returns a reference into static tables, so the views taken from it stay valid for the whole
// program.
const BetNames& NamesOf(BaccaratBet bet) noexcept
{
    for (const BetNames& names : kNamed)
        if (names.Bet == bet) return names;
    return kEitherPair;
}

} // namespace

std::string_view BaccaratLimits::Wire(BaccaratBet bet) noexcept
{
    return NamesOf(bet).Wire;
}

std::string_view BaccaratLimits::Label(BaccaratBet bet) noexcept
{
    return NamesOf(bet).Label;
}

std::string_view BaccaratLimits::SpotName(BaccaratBet bet) noexcept
{
    return NamesOf(bet).Spot;
}

BaccaratBet BaccaratLimits::BetOf(std::string_view wire) noexcept
{
    for (const BetNames& names : kNamed)
        if (names.Wire == wire) return names.Bet;
    // The match is exact: "tie" gives Tie, but "TIE" or an empty key ends here, just as
    // "either_pair" does. Callers cannot tell an unknown key from a real Either Pair.
    return BaccaratBet::EitherPair;
}

} // namespace Casino::Games::Baccarat
