#pragma once

#include "GameKit/RoundCards/LiveCardRoundFeed.h"

#include <memory>
#include <string_view>

namespace Casino::Games::AndarBahar {

using IAndarBaharFeed = RoundCards::ICardRoundFeed;
using AbBetAck = RoundCards::BetAck;
using AbPeerBet = RoundCards::PeerBet;

// The card feed of "andar_bahar": void demo bets count as lost, the demo settlement carries the
// credits.
class LiveAndarBaharFeed final : public RoundCards::LiveCardRoundFeed
{
public:
    static constexpr std::string_view kSlug = "andar_bahar";

    LiveAndarBaharFeed(const Client::Framework::GameContext& context)
        : LiveCardRoundFeed(RoundCards::CardFeedRules{kSlug, true, true}, context)
    {
    }
};

} // namespace Casino::Games::AndarBahar
