#pragma once

#include "GameKit/SharedRounds/LiveSharedRoundFeed.h"

#include <memory>
#include <string_view>

namespace Casino::Games::AndarBahar {

using IAndarBaharFeed = SharedRounds::ISharedRoundFeed;
using AbBetAck = SharedRounds::BetAck;
using AbPeerBet = SharedRounds::PeerBet;

// The card feed of "andar_bahar": void demo bets count as lost, the demo settlement carries the
// credits.
class LiveAndarBaharFeed final : public SharedRounds::LiveSharedRoundFeed
{
public:
    static constexpr std::string_view kSlug = "andar_bahar";

    LiveAndarBaharFeed(const Client::Framework::GameContext& context)
        : LiveSharedRoundFeed(SharedRounds::SharedFeedRules{kSlug, true, true}, context)
    {
    }
};

} // namespace Casino::Games::AndarBahar
