#pragma once

// An Animal Roulette feed the test drives by hand: it remembers every bet and demo read for the
// test to answer, counts how it was wired, and the test raises the events.

#include "Games/AnimalRoulette/IAnimalRouletteFeed.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::AnimalRoulette::Testing {

class HandAnimalRouletteFeed final : public IAnimalRouletteFeed
{
public:
    struct Bet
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
    Platform::Event<const AnimalOutcome&>& Drawn() override { return DrawnEvent; }
    Platform::Event<const AnimalPeerBet&>& PeerBet() override { return Peer; }
    Platform::Event<const AnimalTableSnapshot&>& TableSnapshot() override { return Snapshot; }

    // Each wiring step in order: "social", "subscribe", "detach", "unsubscribe".
    void AttachSocial() override { Steps.push_back("social"); }
    void DetachSocial() override { Steps.push_back("detach"); }
    void Subscribe() override { Steps.push_back("subscribe"); }
    void Unsubscribe() override { Steps.push_back("unsubscribe"); }
    void PlaceBet(const std::string& selection, const std::string& stake, AckHandler onAck) override
    {
        Bets.push_back(Bet{selection, stake, std::move(onAck)});
    }
    void FetchDemoSettlement(int64_t roundId, ResultHandler onResult) override
    {
        DemoReads.push_back(DemoRead{roundId, std::move(onResult)});
    }

    // The answer to the n-th bet: accepted with the stake and balance, or refused with error.
    void Accept(std::size_t n, std::string stake, std::optional<std::string> balance = "900.0000")
    {
        Rounds::BetAck ack;
        ack.BetId = 100 + static_cast<int64_t>(n);
        ack.Selection = Bets.at(n).Selection;
        ack.Stake = std::move(stake);
        ack.Balance = std::move(balance);
        Bets.at(n).OnAck(ack);
    }
    void Refuse(std::size_t n, std::string error)
    {
        Rounds::BetAck ack;
        ack.Selection = Bets.at(n).Selection;
        ack.Error = std::move(error);
        Bets.at(n).OnAck(ack);
    }

    Platform::Event<const Rounds::RoundOpened&> OpenedEvent;
    Platform::Event<const Rounds::RoundLocked&> Locked;
    Platform::Event<const Rounds::RoundSettled&> Settled;
    Platform::Event<const Rounds::MyRoundResult&> Mine;
    Platform::Event<const Rounds::BalanceChanged&> Balance;
    Platform::Event<const AnimalOutcome&> DrawnEvent;
    Platform::Event<const AnimalPeerBet&> Peer;
    Platform::Event<const AnimalTableSnapshot&> Snapshot;

    std::vector<std::string> Steps;
    std::vector<Bet> Bets;
    std::vector<DemoRead> DemoReads;
};

} // namespace Casino::Games::AnimalRoulette::Testing
