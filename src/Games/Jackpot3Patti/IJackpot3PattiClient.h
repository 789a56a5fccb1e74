#pragma once

#include "Games/Jackpot3Patti/J3PResult.h"

#include <functional>
#include <string>
#include <vector>

namespace Casino::Games::Jackpot3Patti {

// What the Jackpot 3 Patti screen asks of the game server. Every operation answers at most once,
// on the main thread; a null callback sends nothing. PlaceBet never fails towards the screen: a
// failure comes back as a result with Error set.
class IJackpot3PattiClient
{
public:
    virtual ~IJackpot3PattiClient() = default;

    // Buys one hand for the stake (wire decimal text).
    virtual void PlaceBet(const std::string& stake, std::function<void(J3PResult)> onResult) = 0;
    // The wallet balance as money wire text; nothing on failure.
    virtual void Balance(std::function<void(const std::string&)> onResult) = 0;
    // This game's wins in the public feed, in its order (empty on failure).
    virtual void RecentWins(std::function<void(std::vector<J3PSocialWin>)> onResult) = 0;
    // Ends every answer still to come.
    virtual void Dispose() = 0;
};

} // namespace Casino::Games::Jackpot3Patti
