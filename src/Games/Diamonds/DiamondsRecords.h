#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::Diamonds {

// The seven cuts a gem can show; a gem value of the game is the number of its cut.
enum class DiamondsCut : int32_t
{
    Brilliant = 0,
    Cushion = 1,
    Step = 2,
    Pear = 3,
    Marquise = 4,
    Trillion = 5,
    Cabochon = 6,
};

// One bet's answer, or its failure: a non-empty Error, and then every other field is default.
// The gems and the hand are the server's as sent (no range or count is checked here); amounts
// and multipliers stay wire texts.
struct DiamondsResult
{
    std::string BetId;
    // In draw order; an element that did not read as an integer is -1.
    std::vector<int32_t> Gems;
    // The server's hand key, in the hand table or not; empty when the reply named none.
    std::string Hand;
    bool Won = false;
    std::string Multiplier;
    std::string Payout;
    // Empty when the reply carried no balance: the shown balance then stays as it was.
    std::string Balance;
    std::string Error;
    std::optional<std::string> Message;

    [[nodiscard]] bool Failed() const noexcept { return !Error.empty(); }
};

// One recent win of any player, copied from the wins feed unchanged.
struct DiamondsFeedRow
{
    std::string DisplayName;
    std::string Payout;
    std::string Multiplier;
    std::string Currency;
};

enum class DiamondsBetState : int32_t
{
    Idle = 0,
    Drawing = 1,
    Settled = 2,
};

} // namespace Casino::Games::Diamonds
