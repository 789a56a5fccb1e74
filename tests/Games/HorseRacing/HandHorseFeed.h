#pragma once

// A horse feed driven by hand, for the screen's tests and the bench: it raises the events it is
// asked to and keeps every call, answering nothing by itself.

#include "Games/HorseRacing/IHorseRacingFeed.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Casino::Games::HorseRacing::Testing {

// A horse feed the test drives: it raises the events the test asks for and keeps every call.
class HandHorseFeed final : public IHorseRacingFeed
{
public:
    struct Bet
    {
        HrSelection Selection;
        Models::Money Stake;
        int64_t RoundId = 0;
        AckHandler OnAck;
    };

    Platform::Event<const Models::RoundOpenEvent&>& RoundOpened() override { return Opened; }
    Platform::Event<const Models::RoundLockedEvent&>& RoundLocked() override { return Locked; }
    Platform::Event<const Models::RoundDrawnEvent&>& RoundDrawn() override { return Drawn; }
    Platform::Event<const Models::RoundSettledEvent&>& RoundSettled() override { return Settled; }
    Platform::Event<const Models::BalanceChangedEvent&>& BalanceChanged() override { return Balance; }
    Platform::Event<const Models::SubscribeAck&>& Resynced() override { return Resync; }
    Platform::Event<const Models::RoundBetEvent&>& PublicBet() override { return Public; }
    Platform::Event<bool>& LinkChanged() override { return Link; }

    void Subscribe() override { ++Subscribes; }
    void Unsubscribe() override { ++Unsubscribes; }
    void PlaceBet(const HrSelection& selection, const Models::Money& stake, int64_t roundId,
                  AckHandler onAck) override
    {
        Bets.push_back(Bet{selection, stake, roundId, std::move(onAck)});
    }
    void FetchBalance(BalanceHandler onBalance) override { BalanceReads.push_back(std::move(onBalance)); }
    void FetchDemoSettlement(int64_t roundId, BetsHandler onBets) override
    {
        DemoReads.emplace_back(roundId, std::move(onBets));
    }

    Platform::Event<const Models::RoundOpenEvent&> Opened;
    Platform::Event<const Models::RoundLockedEvent&> Locked;
    Platform::Event<const Models::RoundDrawnEvent&> Drawn;
    Platform::Event<const Models::RoundSettledEvent&> Settled;
    Platform::Event<const Models::BalanceChangedEvent&> Balance;
    Platform::Event<const Models::SubscribeAck&> Resync;
    Platform::Event<const Models::RoundBetEvent&> Public;
    Platform::Event<bool> Link;

    int Subscribes = 0;
    int Unsubscribes = 0;
    std::vector<Bet> Bets;
    std::vector<BalanceHandler> BalanceReads;
    std::vector<std::pair<int64_t, BetsHandler>> DemoReads;
};

} // namespace Casino::Games::HorseRacing::Testing
