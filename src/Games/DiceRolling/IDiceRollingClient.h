#pragma once

#include "Games/DiceRolling/DiceRollingRecords.h"
#include "Models/FeedWinEvent.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Casino::Games::DiceRolling {

// What the percentile dice screen asks of the game server. Every operation returns at once and
// answers at most once, on the main thread; a null callback sends nothing. PlaceBet never fails
// towards the screen: a failure comes back as a result with Error set. The reads answer nothing
// on failure, and nothing answers after Dispose.
class IDiceRollingClient
{
public:
    virtual ~IDiceRollingClient() = default;

    // One roll: the stake as money wire text, "under" or "over", the line as text ("50.00").
    virtual void PlaceBet(const std::string& stake, const std::string& mode, const std::string& target,
                          std::function<void(DiceRollingResult)> onResult) = 0;
    // The wallet balance as money wire text.
    virtual void Balance(std::function<void(const std::string&)> onResult) = 0;
    // The game's minimum and maximum stake from the catalogue, as money wire texts.
    virtual void StakeBounds(std::function<void(const std::string&, const std::string&)> onBounds) = 0;
    // The player's past rolls in the server's order (newest first), unreadable rows left out.
    virtual void History(int32_t limit,
                         std::function<void(std::vector<DiceRollingHistoryEntry>)> onHistory) = 0;
    // The public feed's wins of this game, in the feed's order; possibly empty.
    virtual void RecentWins(std::function<void(std::vector<Models::FeedWinEvent>)> onWins) = 0;
    // Ends every answer still to come.
    virtual void Dispose() = 0;
};

} // namespace Casino::Games::DiceRolling
