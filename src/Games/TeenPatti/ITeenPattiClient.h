#pragma once

#include "Games/TeenPatti/TeenPattiView.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Casino::Games::TeenPatti {

// What the Teen Patti screen asks of the game server. Every operation answers at most once,
// on the main thread; a null callback sends nothing. Deal and Act never fail towards the
// screen: a failure comes back as an error view. The reads answer nothing on failure.
class ITeenPattiClient
{
public:
    virtual ~ITeenPattiClient() = default;

    // A new hand for this ante (decimal text).
    virtual void Deal(const std::string& ante, std::function<void(TeenPattiView)> onResult) = 0;
    // "play" or "fold" on the open hand.
    virtual void Act(const std::string& betId, const std::string& action,
                     std::function<void(TeenPattiView)> onResult) = 0;
    // The wallet balance as money wire text.
    virtual void Balance(std::function<void(const std::string&)> onResult) = 0;
    // The bet's current view.
    virtual void Read(const std::string& betId, std::function<void(TeenPattiView)> onResult) = 0;
    // The latest settled hands, newest first.
    virtual void RecentHands(int32_t limit,
                             std::function<void(std::vector<TeenPattiHandRecord>)> onResult) = 0;
    // The newest win of this game in the public feed, when there is one.
    virtual void RecentWins(std::function<void(TeenPattiWin)> onResult) = 0;
    // Ends every answer still to come.
    virtual void Dispose() = 0;
};

} // namespace Casino::Games::TeenPatti
