#pragma once

#include "Games/DragonTower/DragonTowerRecords.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Casino::Games::DragonTower {

// What the Dragon Tower screen asks of the game server. Every operation returns at once and
// answers at most once on the main thread; a missing result callback sends nothing. Preview,
// PlaceBet, Pick and CashOut never fail towards the screen: a failure is a record with an Error.
// The reads answer nothing on failure. Nothing answers after Dispose.
class IDragonTowerClient
{
public:
    virtual ~IDragonTowerClient() = default;

    // The tower of a difficulty before a bet exists.
    virtual void Preview(Difficulty difficulty, std::function<void(DragonTowerShape)> onResult) = 0;
    // A climb of this stake (money wire text); a refusal naming a climb still open answers it.
    virtual void PlaceBet(const std::string& stake, Difficulty difficulty,
                          std::function<void(DragonTowerBetPlaced)> onResult) = 0;
    virtual void Pick(const std::string& betId, int32_t tile,
                      std::function<void(DragonTowerStep)> onResult) = 0;
    virtual void CashOut(const std::string& betId, std::function<void(DragonTowerStep)> onResult) = 0;
    // The wallet balance as money wire text; nothing on failure.
    virtual void Balance(std::function<void(const std::string&)> onResult) = 0;
    // The newest climb: onOpen when open (Resumed), onClosed (may be null) when not or none.
    virtual void CheckOpen(std::function<void(DragonTowerBetPlaced)> onOpen,
                           std::function<void(DragonTowerClosed)> onClosed) = 0;
    // Settled climbs, newest first (a page of at least 1).
    virtual void RecentOutcomes(int32_t limit,
                                std::function<void(std::vector<DragonTowerOutcome>)> onResult) = 0;
    // The feed's first Dragon Tower win.
    virtual void RecentWins(std::function<void(DragonTowerWin)> onResult) = 0;
    virtual void Dispose() = 0;
};

} // namespace Casino::Games::DragonTower
