#pragma once

#include "GameKit/SharedRounds/LiveSharedRoundFeed.h"
#include "Games/Lottery/LtBoard.h"
#include "Platform/Async/Event.h"

#include <string_view>
#include <vector>

namespace Casino::Games::Lottery {

using ILotteryFeed = SharedRounds::ISharedRoundFeed;
using LtBetAck = SharedRounds::BetAck;

// The draw's provably-fair facts as the round events carry them: the seed's hash in an opening's
// "fairness", the hash and the revealed seed in a public settlement's. Raised after the event it
// comes from (it listens after whoever hooked the feed first), only while someone listens.
class LtFairnessRelay
{
public:
    // Listens to the feed's openings and public settlements from now on (once; a second call
    // changes nothing). The feed must outlive the relay or be detached first.
    void Attach(ILotteryFeed& feed);
    void Detach() { _hooks.clear(); }
    [[nodiscard]] bool Attached() const { return !_hooks.empty(); }

    Platform::Event<const LtFairness&>& FairnessSeen() { return _seen; }

private:
    void Relay(int64_t roundId, const Net::JsonValue& raw, bool revealed);

    Platform::Event<const LtFairness&> _seen;
    std::vector<Platform::Subscription> _hooks;
};

// The lottery's feed: a ticket goes out as its own object, a demo settlement is rebuilt only for
// a known round, from its rows settled by time, and the draw's fairness facts are relayed.
class LiveLotteryFeed final : public SharedRounds::LiveSharedRoundFeed
{
public:
    static constexpr std::string_view kSlug = "lottery";
    static constexpr SharedRounds::SharedFeedRules kRules{kSlug,
                                                          true,
                                                          true,
                                                          /*DemoRoundOnly*/ true,
                                                          /*DemoSettledByTime*/ true,
                                                          /*RereadMissingBalance*/ false};

    explicit LiveLotteryFeed(const Client::Framework::GameContext& context)
        : LiveSharedRoundFeed(kRules, context)
    {
    }
    ~LiveLotteryFeed() override { _fairness.Detach(); }

    // The relay listens from the first subscription on, after the screen's own handlers.
    void Subscribe() override
    {
        LiveSharedRoundFeed::Subscribe();
        _fairness.Attach(*this);
    }
    void Unsubscribe() override
    {
        _fairness.Detach();
        LiveSharedRoundFeed::Unsubscribe();
    }
    void PlaceTicket(const LtSelection& selection, const Models::Money& stake, int64_t roundId,
                     AckHandler onAck)
    {
        PlaceSelectionBet(selection.ToJson(), stake, roundId, std::move(onAck));
    }

    Platform::Event<const LtFairness&>& FairnessSeen() { return _fairness.FairnessSeen(); }

private:
    LtFairnessRelay _fairness;
};

} // namespace Casino::Games::Lottery
