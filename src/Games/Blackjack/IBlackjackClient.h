#pragma once

#include "Games/Blackjack/BlackjackView.h"
#include "Models/BetHistory.h"
#include "Models/FeedWinEvent.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::Blackjack {

// What the blackjack screen asks of the game server. Every answer comes at most once, on the
// main thread; a null callback sends nothing. Deal and Act never fail towards the screen: a
// failure comes back as an error view. The reads fall back to the empty view or an empty list.
class IBlackjackClient
{
public:
    virtual ~IBlackjackClient() = default;

    // A new hand for this stake (decimal wire text); a bet placed earlier in this client whose
    // deal failed is dealt instead, whatever the stake.
    virtual void Deal(const std::string& stake, std::function<void(BlackjackView)> onResult) = 0;
    // One step of the vocabulary ("hit", "stand", "double", "split", "insure", "even_money",
    // "decline", "deal"); amount only for "insure".
    virtual void Act(const std::string& betId, const std::string& action,
                     const std::optional<std::string>& amount,
                     std::function<void(BlackjackView)> onResult) = 0;
    // The wallet balance as money wire text; nothing on failure.
    virtual void Balance(std::function<void(const std::string&)> onResult) = 0;
    // The player's open hand, else the empty view.
    virtual void Resume(std::function<void(BlackjackView)> onResult) = 0;
    virtual void History(int32_t limit,
                         std::function<void(std::vector<Models::BetHistoryEntry>)> onResult) = 0;
    virtual void Wins(std::function<void(std::vector<Models::FeedWinEvent>)> onResult) = 0;
    // The bet's current view; an error view when it cannot be read.
    virtual void Read(const std::string& betId, std::function<void(BlackjackView)> onResult) = 0;
    // Ends every answer still to come.
    virtual void Dispose() = 0;
};

} // namespace Casino::Games::Blackjack
