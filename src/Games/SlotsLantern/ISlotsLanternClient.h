#pragma once

#include "Games/SlotsLantern/SlotsLanternRecords.h"

#include <functional>
#include <string>
#include <vector>

namespace Casino::Games::SlotsLantern {

// What the lantern screen asks of the game server. Every operation returns at once and answers at
// most once, on the main thread; a null callback sends nothing. PlaceBet never fails towards the
// screen: a failure comes back as a result with Error set. Nothing answers after Dispose.
class ISlotsLanternClient
{
public:
    virtual ~ISlotsLanternClient() = default;

    // One spin of the stake (money wire text).
    virtual void PlaceBet(const std::string& stake, std::function<void(SlotsResult)> onResult) = 0;
    // The wallet balance as money wire text; a failed read answers nothing.
    virtual void Balance(std::function<void(const std::string&)> onResult) = 0;
    // The public feed's lantern wins in the feed's order; a failed read answers an empty list.
    virtual void RecentWins(std::function<void(std::vector<SlotsSocialWin>)> onResult) = 0;
    virtual void Dispose() = 0;
};

} // namespace Casino::Games::SlotsLantern
