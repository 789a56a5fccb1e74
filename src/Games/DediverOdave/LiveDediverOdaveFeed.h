#pragma once

#include "GameKit/RoundCards/LiveCardRoundFeed.h"

#include <memory>
#include <string_view>

namespace Casino::Games::DediverOdave {

using IDediverOdaveFeed = RoundCards::ICardRoundFeed;
using CcBetAck = RoundCards::BetAck;
using CcPeerBet = RoundCards::PeerBet;

// The card feed of "dediver_odave": void demo bets settle as lost and the rebuilt demo settlement
// carries the credits.
class LiveDediverOdaveFeed final : public RoundCards::LiveCardRoundFeed
{
public:
    static constexpr std::string_view kSlug = "dediver_odave";

    LiveDediverOdaveFeed(const Client::Framework::GameContext& context)
        : LiveCardRoundFeed(RoundCards::CardFeedRules{kSlug, true, true}, context)
    {
    }
};

} // namespace Casino::Games::DediverOdave
