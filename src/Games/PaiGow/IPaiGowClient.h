#pragma once

#include "Games/PaiGow/PaiGowView.h"
#include "Models/FeedWinEvent.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace Casino::Games::PaiGow {

// What the Pai Gow screen asks of the game server. Every operation returns at once and answers
// at most once, on the main thread; a null callback sends nothing. Deal, Set, AutoSet and Fetch
// never fail towards the screen: a failure comes back as a view with Error set. The reads answer
// nothing on failure.
class IPaiGowClient
{
public:
    virtual ~IPaiGowClient() = default;

    // A new hand for this stake (decimal text).
    virtual void Deal(const std::string& stake, std::function<void(PgView)> onResult) = 0;
    // The player's own setting: five indices into the view's Player for the back hand, two for the
    // front.
    virtual void Set(const std::string& betId, std::span<const int32_t> back, std::span<const int32_t> front,
                     std::function<void(PgView)> onResult) = 0;
    // The hand set by the house way.
    virtual void AutoSet(const std::string& betId, std::function<void(PgView)> onResult) = 0;
    // The wallet balance as money wire text.
    virtual void Balance(std::function<void(const std::string&)> onResult) = 0;
    // The bet as it stands now.
    virtual void Fetch(const std::string& betId, std::function<void(PgView)> onResult) = 0;
    // Answers only when the player's newest hand of this game is still open.
    virtual void CheckOpen(std::function<void(PgView)> onOpen) = 0;
    // The latest finished hands, newest first.
    virtual void History(int32_t limit, std::function<void(std::vector<PgHistoryRow>)> onResult) = 0;
    // The public feed's wins of this game, in the feed's order; possibly empty.
    virtual void RecentWins(std::function<void(std::vector<Models::FeedWinEvent>)> onResult) = 0;
    // Ends every answer still to come.
    virtual void Dispose() = 0;
};

} // namespace Casino::Games::PaiGow
