#pragma once

#include "Games/CardFinding/CardFindingResult.h"
#include "Models/FeedWinEvent.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace Casino::Games::CardFinding {

// What the Card Finding screen asks of the game server. Every operation returns at once and
// answers at most once, on the main thread; a null callback sends nothing. PlaceBet never fails
// towards the screen: a failure comes back as a result with Error set. The reads answer nothing
// on failure.
class ICardFindingClient
{
public:
    virtual ~ICardFindingClient() = default;

    // One bet: the stake as decimal wire text, the board size and the named positions.
    virtual void PlaceBet(const std::string& stake, int32_t layout, std::span<const int32_t> picks,
                          std::function<void(CardFindingResult)> onResult) = 0;
    // The wallet balance as money wire text.
    virtual void Balance(std::function<void(const std::string&)> onResult) = 0;
    // The public feed's wins of this game, in the feed's order; possibly empty.
    virtual void Wins(std::function<void(std::vector<Models::FeedWinEvent>)> onResult) = 0;
    // Ends every answer still to come.
    virtual void Dispose() = 0;
};

} // namespace Casino::Games::CardFinding
