#pragma once

#include "Games/VideoPoker/VpView.h"
#include "Models/FeedWinEvent.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace Casino::Games::VideoPoker {

// What the video poker screen asks of the game server. Every operation answers at most once, on
// the main thread; a null callback sends nothing. Deal and Draw never fail towards the screen: a
// failure comes back as a failure view. The reads answer nothing on failure.
class IVideoPokerClient
{
public:
    virtual ~IVideoPokerClient() = default;

    // A new hand for this stake (money wire text); a hand found open instead comes back Resumed.
    virtual void Deal(const std::string& stake, std::function<void(VpView)> onResult) = 0;
    // The draw of the open hand, keeping the held slots.
    virtual void Draw(const std::string& betId, const std::vector<bool>& holds,
                      std::function<void(VpView)> onResult) = 0;
    // A hand left open earlier, when there is one (Resumed).
    virtual void CheckOpen(std::function<void(VpView)> onOpen) = 0;
    // The wallet balance as money wire text.
    virtual void Balance(std::function<void(const std::string&)> onResult) = 0;
    // The game's stake bounds as money wire text ("0.0000" for one the catalogue leaves out).
    virtual void StakeBounds(std::function<void(const std::string&, const std::string&)> onBounds) = 0;
    // The lobby's wins feed, unchanged.
    virtual void RecentWins(std::function<void(const std::vector<Models::FeedWinEvent>&)> onWins) = 0;
    // Ends every answer still to come.
    virtual void Dispose() = 0;
};

} // namespace Casino::Games::VideoPoker
