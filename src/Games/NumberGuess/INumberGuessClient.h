#pragma once

#include "Games/NumberGuess/NumberGuessRecords.h"
#include "Models/FeedWinEvent.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Casino::Games::NumberGuess {

// What the number guess screen asks of the game server. Every operation returns at once and
// answers at most once, on the main thread, and only while the client is alive; a null callback
// sends nothing. PlaceBet never fails towards the screen: a failure comes back as a result with
// Error set. Balance, History and RecentWins answer nothing on failure.
class INumberGuessClient
{
public:
    virtual ~INumberGuessClient() = default;

    // One bet: the stake as money wire text and the picks (the screen sends them ascending).
    virtual void PlaceBet(const std::string& stake, const std::vector<int32_t>& picks,
                          std::function<void(NumberGuessResult)> onResult) = 0;
    virtual void Balance(std::function<void(const std::string&)> onResult) = 0;
    virtual void Bounds(std::function<void(NumberGuessBounds)> onBounds) = 0;
    // The player's settled bets, in the server's order.
    virtual void History(int32_t limit, std::function<void(std::vector<NumberGuessResult>)> onResult) = 0;
    // The feed's wins of this game, in its order.
    virtual void RecentWins(std::function<void(std::vector<Models::FeedWinEvent>)> onWins) = 0;
    virtual void Dispose() = 0;
};

} // namespace Casino::Games::NumberGuess
