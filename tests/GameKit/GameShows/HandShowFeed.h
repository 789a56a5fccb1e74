#pragma once

// The part of a money-wheel show's hand feed that every show's feed face has alike: the round
// events the test raises (Opened, Locked, Drawn, Settled, Public, Balance, Resync), the room's
// subscribe counts, and each bet, balance read and demo settlement asked, kept for the test to
// answer. Each show's hand feed derives from it with its own events and requests.

#include "Models/BalanceChangedEvent.h"
#include "Models/Money.h"
#include "Models/RoundEvents.h"
#include "Models/RoundViews.h"
#include "Platform/Async/Event.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Casino::Games::GameShows::Testing {

// A bet placed through a hand feed, with the answer the test gives it.
template <class TAckHandler> struct HandBet
{
    std::string Position;
    Models::Money Stake;
    int64_t RoundId = 0;
    TAckHandler OnAck;
};

// TFace is the show's feed face; TBet a bet kept as (position, stake, round, answer).
template <class TFace, class TBet = HandBet<typename TFace::AckHandler>> class HandShowFeed : public TFace
{
public:
    using Bet = TBet;
    using typename TFace::AckHandler;
    using typename TFace::BalanceHandler;
    using typename TFace::SettlementHandler;

    Platform::Event<const Models::RoundOpenEvent&>& RoundOpened() override { return Opened; }
    Platform::Event<const Models::RoundLockedEvent&>& RoundLocked() override { return Locked; }
    Platform::Event<const Models::RoundDrawnEvent&>& RoundDrawn() override { return Drawn; }
    Platform::Event<const Models::RoundSettledEvent&>& RoundSettled() override { return Settled; }
    Platform::Event<const Models::BalanceChangedEvent&>& BalanceChanged() override { return Balance; }
    Platform::Event<const Models::SubscribeAck&>& Resynced() override { return Resync; }

    void Subscribe() override { ++Subscribes; }
    void Unsubscribe() override { ++Unsubscribes; }
    void PlaceBet(const std::string& position, const Models::Money& stake, int64_t roundId,
                  AckHandler onAck) override
    {
        Bets.push_back(Bet{position, stake, roundId, std::move(onAck)});
    }
    void FetchBalance(BalanceHandler onBalance) override { OnBalance = std::move(onBalance); }
    void FetchDemoSettlement(int64_t roundId, SettlementHandler onResult) override
    {
        DemoAsked.push_back(roundId);
        OnDemo = std::move(onResult);
    }

    Platform::Event<const Models::RoundOpenEvent&> Opened;
    Platform::Event<const Models::RoundLockedEvent&> Locked;
    Platform::Event<const Models::RoundDrawnEvent&> Drawn;
    Platform::Event<const Models::RoundSettledEvent&> Settled;
    // The table's settlement of the round, for everyone watching.
    Platform::Event<const Models::RoundSettledEvent&> Public;
    Platform::Event<const Models::BalanceChangedEvent&> Balance;
    Platform::Event<const Models::SubscribeAck&> Resync;
    int Subscribes = 0;
    int Unsubscribes = 0;
    std::vector<Bet> Bets;
    std::vector<int64_t> DemoAsked;
    SettlementHandler OnDemo;
    BalanceHandler OnBalance;
};

} // namespace Casino::Games::GameShows::Testing
