#pragma once

#include "Games/Diamonds/DiamondsRecords.h"

#include <functional>
#include <string>
#include <vector>

namespace Casino::Games::Diamonds {

// What the Diamonds screen asks of the game server. Every operation returns at once and answers
// at most once, on the main thread, and only while the client is alive; a null callback sends
// nothing. PlaceBet never fails towards the screen: a failure comes back as a result with Error
// set. The reads answer nothing on failure, so the screen keeps what it had.
class IDiamondsClient
{
public:
    virtual ~IDiamondsClient() = default;

    // One hand: the stake as money wire text is the whole bet (no selection).
    virtual void PlaceBet(const std::string& stake, std::function<void(DiamondsResult)> onResult) = 0;
    virtual void Balance(std::function<void(const std::string&)> onBalance) = 0;
    // The catalogue row's stake bounds (min, max) as money wire text; nothing without a row.
    virtual void StakeBounds(std::function<void(const std::string&, const std::string&)> onBounds) = 0;
    // The feed's wins of this game, in feed order.
    virtual void RecentWins(std::function<void(std::vector<DiamondsFeedRow>)> onWins) = 0;
    virtual void Dispose() = 0;
};

} // namespace Casino::Games::Diamonds
