#pragma once

#include "GameKit/RoundCards/LiveCardRoundFeed.h"

#include <memory>
#include <string_view>

namespace Casino::Games::LuckySeven {

using ILuckySevenFeed = RoundCards::ICardRoundFeed;
using LsBetAck = RoundCards::BetAck;

// The card feed of "lucky_seven": its rebuilt demo settlement keeps only won and lost bets and
// leaves the credits to the demo session's own binding.
class LiveLuckySevenFeed final : public RoundCards::LiveCardRoundFeed
{
public:
    static constexpr std::string_view kSlug = "lucky_seven";

    LiveLuckySevenFeed(const Client::Framework::GameContext& context)
        : LiveCardRoundFeed(RoundCards::CardFeedRules{kSlug, false, false}, context)
    {
    }
};

} // namespace Casino::Games::LuckySeven
