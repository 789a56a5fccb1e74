#pragma once

#include "Games/SlotsBatch/SlotsBatchRecords.h"
#include "Models/FeedWinEvent.h"

#include <functional>
#include <string>
#include <vector>

namespace Casino::Games::SlotsBatch {

// What a themed machine's screen asks of the game server. Every operation returns at once and
// answers at most once, on the main thread; a null callback sends nothing. PlaceBet never fails
// towards the screen: a failure comes back as a result with Error set. The reads answer nothing
// on failure, and nothing answers after Dispose.
class ISlotsBatchClient
{
public:
    virtual ~ISlotsBatchClient() = default;

    // One spin: the stake as money wire text ("100.0000").
    virtual void PlaceBet(const std::string& stake, std::function<void(SlotsBatchResult)> onResult) = 0;
    // The wallet balance as money wire text.
    virtual void Balance(std::function<void(const std::string&)> onResult) = 0;
    // The machine's minimum and maximum stake from the catalogue, as money wire texts.
    virtual void StakeBounds(std::function<void(const std::string&, const std::string&)> onBounds) = 0;
    // The public feed's recent wins, in the feed's order.
    virtual void RecentWins(std::function<void(std::vector<Models::FeedWinEvent>)> onWins) = 0;
    // Ends every answer still to come.
    virtual void Dispose() = 0;
};

} // namespace Casino::Games::SlotsBatch
