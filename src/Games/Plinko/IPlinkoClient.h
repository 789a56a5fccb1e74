#pragma once

#include "Games/Plinko/PlinkoRecords.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Casino::Games::Plinko {

// What the Plinko screen asks of the game server. Every operation returns at once and answers at
// most once, on the main thread, and only while the client is alive; a null callback sends nothing
// and a cancelled request answers nothing. Table and PlaceBet never fail towards the screen: a
// failure comes back as a record with Error set; History and RecentWins answer empty lists and
// Fairness the default record on failure; Balance answers nothing.
class IPlinkoClient
{
public:
    virtual ~IPlinkoClient() = default;

    // The paytable of one board: published prices, completed from multipliers paid before.
    virtual void Table(int32_t rows, PlinkoRisk risk, std::function<void(PlinkoTable)> onTable) = 0;
    // One drop; the stake as money wire text.
    virtual void PlaceBet(const std::string& stake, int32_t rows, PlinkoRisk risk,
                          std::function<void(PlinkoResult)> onResult) = 0;
    // The player's settled drops, in the server's order.
    virtual void History(std::function<void(std::vector<PlinkoPastDrop>)> onResult) = 0;
    virtual void Balance(std::function<void(const std::string&)> onResult) = 0;
    virtual void RecentWins(std::function<void(std::vector<PlinkoSocialWin>)> onWins) = 0;
    virtual void Fairness(std::function<void(PlinkoFairness)> onFairness) = 0;
    virtual void Dispose() = 0;
};

} // namespace Casino::Games::Plinko
