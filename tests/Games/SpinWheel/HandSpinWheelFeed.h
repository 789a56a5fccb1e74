#pragma once

// A Spin Wheel feed the test drives by hand: it raises what the test tells it to, keeps every
// bet placed with its answer handler, every demo settlement asked for with its handler, and
// counts subscriptions.

#include "Games/SpinWheel/ISpinWheelFeed.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Casino::Games::SpinWheel::Testing {

class HandSpinWheelFeed final : public ISpinWheelFeed
{
public:
    struct PlacedBet
    {
        std::string Selection;
        std::string Stake;
        AckHandler OnAck;
    };
    struct DemoRead
    {
        int64_t RoundId = 0;
        ResultHandler OnResult;
    };

    Platform::Event<const Rounds::RoundOpened&>& Opened() override { return OpenedEvent; }
    Platform::Event<const Rounds::RoundLocked&>& LockedEvent() override { return Locked; }
    Platform::Event<const Rounds::RoundSettled&>& SettledEvent() override { return Settled; }
    Platform::Event<const Rounds::MyRoundResult&>& MyResult() override { return Mine; }
    Platform::Event<const Rounds::BalanceChanged&>& BalanceMoved() override { return Balance; }
    Platform::Event<const SpinOutcome&>& Drawn() override { return DrawnEvent; }

    void Subscribe() override { ++Subscribes; }
    void Unsubscribe() override { ++Unsubscribes; }
    void PlaceBet(const std::string& selection, const std::string& stake, AckHandler onAck) override
    {
        Bets.push_back({selection, stake, std::move(onAck)});
    }
    void FetchDemoSettlement(int64_t roundId, ResultHandler onResult) override
    {
        DemoReads.push_back({roundId, std::move(onResult)});
    }

    // Answers the i-th bet: accepted with the stake and balance given, or refused with the code.
    void Accept(std::size_t i, std::string stake, std::string balance = "900.0000",
                std::string selection = "")
    {
        Rounds::BetAck ack;
        ack.BetId = 100 + static_cast<int64_t>(i);
        ack.Selection = selection.empty() ? Bets.at(i).Selection : std::move(selection);
        ack.Stake = std::move(stake);
        if (!balance.empty()) ack.Balance = std::move(balance);
        Bets.at(i).OnAck(ack);
    }
    void Refuse(std::size_t i, std::string code)
    {
        Rounds::BetAck ack;
        ack.Selection = Bets.at(i).Selection;
        ack.Error = std::move(code);
        Bets.at(i).OnAck(ack);
    }

    Platform::Event<const Rounds::RoundOpened&> OpenedEvent;
    Platform::Event<const Rounds::RoundLocked&> Locked;
    Platform::Event<const Rounds::RoundSettled&> Settled;
    Platform::Event<const Rounds::MyRoundResult&> Mine;
    Platform::Event<const Rounds::BalanceChanged&> Balance;
    Platform::Event<const SpinOutcome&> DrawnEvent;
    std::vector<PlacedBet> Bets;
    std::vector<DemoRead> DemoReads;
    int Subscribes = 0;
    int Unsubscribes = 0;
};

} // namespace Casino::Games::SpinWheel::Testing
