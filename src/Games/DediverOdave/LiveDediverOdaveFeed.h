#pragma once

#include "GameKit/SharedRounds/LiveSharedRoundFeed.h"

#include <memory>
#include <string_view>

namespace Casino::Games::DediverOdave {

using IDediverOdaveFeed = SharedRounds::ISharedRoundFeed;
using CcBetAck = SharedRounds::BetAck;
using CcPeerBet = SharedRounds::PeerBet;

// The card feed of "dediver_odave": void demo bets settle as lost and the rebuilt demo settlement
// carries the credits.
class LiveDediverOdaveFeed final : public SharedRounds::LiveSharedRoundFeed
{
public:
    static constexpr std::string_view kSlug = "dediver_odave";

    LiveDediverOdaveFeed(const Client::Framework::GameContext& context)
        : LiveSharedRoundFeed(SharedRounds::SharedFeedRules{kSlug, true, true}, context)
    {
    }
};

} // namespace Casino::Games::DediverOdave
