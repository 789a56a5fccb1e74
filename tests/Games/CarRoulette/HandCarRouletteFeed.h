/*
 * Implements the feed interface with public events and plain lists. Each accessor returns a
 * reference to a public event member, so raising that member in a test reaches whoever subscribed
 * through the interface. Requests are only stored with their handlers, and nothing is answered
 * until the test does it, which leaves the order of answers and events to the test.
 */
#pragma once

// A car round feed the test drives by hand: it remembers every bet and demo read for the test to
// answer, and the test raises the events.

#include "Games/CarRoulette/ICarRouletteFeed.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Casino::Games::CarRoulette::Testing {

class HandCarRouletteFeed final : public ICarRouletteFeed
{
public:
    // One placed bet with its answer handler. Answering does not remove the entry, so a bet's
    // index stays the same for the whole test.
    struct Bet
    {
        std::string Selection;
        std::string Stake;
        AckHandler OnAck;
    };
    // One demo read. The test answers it by calling OnResult itself with the result it wants.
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
    Platform::Event<const CarPeerBet&>& PeerBet() override { return Peer; }
    Platform::Event<const CarTableSnapshot&>& TableSnapshot() override { return Snapshot; }
    Platform::Event<const CarOutcome&>& Drawn() override { return DrawnEvent; }

    // These four calls are only logged and gate nothing: an event raised before Subscribe still
    // reaches its handlers.
    void Subscribe() override { Calls.push_back("subscribe"); }
    void Unsubscribe() override { Calls.push_back("unsubscribe"); }
    void AttachSocial() override { Calls.push_back("attach-social"); }
    void DetachSocial() override { Calls.push_back("detach-social"); }
    void PlaceBet(const std::string& selection, const std::string& stake, AckHandler onAck) override
    {
        // The handler is kept, not called, so PlaceBet returns before any answer exists.
        Bets.push_back(Bet{selection, stake, std::move(onAck)});
    }
    void FetchDemoSettlement(int64_t roundId, ResultHandler onResult) override
    {
        DemoReads.push_back(DemoRead{roundId, std::move(onResult)});
    }

    // The bet-th bet's answer: accepted with its stake and balance, or refused with a code.
    void Accept(std::size_t bet, std::string balance = "900.0000")
    {
        // Bets count from 0 in the order placed, so the first is answered with id 100 and the
        // third with 102. Selection and stake are echoed from the request, and at() throws for a
        // bet that was never placed.
        Rounds::BetAck ack;
        ack.BetId = 100 + static_cast<int64_t>(bet);
        ack.Selection = Bets.at(bet).Selection;
        ack.Stake = Bets.at(bet).Stake;
        ack.Balance = std::move(balance);
        Bets.at(bet).OnAck(ack);
    }
    void Refuse(std::size_t bet, std::string code)
    {
        // A refusal carries just the selection and the code; id, stake and balance keep their
        // defaults.
        Rounds::BetAck ack;
        ack.Selection = Bets.at(bet).Selection;
        ack.Error = std::move(code);
        Bets.at(bet).OnAck(ack);
    }

    Platform::Event<const Rounds::RoundOpened&> OpenedEvent;
    Platform::Event<const Rounds::RoundLocked&> Locked;
    Platform::Event<const Rounds::RoundSettled&> Settled;
    Platform::Event<const Rounds::MyRoundResult&> Mine;
    Platform::Event<const Rounds::BalanceChanged&> Balance;
    Platform::Event<const CarPeerBet&> Peer;
    Platform::Event<const CarTableSnapshot&> Snapshot;
    Platform::Event<const CarOutcome&> DrawnEvent;

    // One log for all four calls, so a test can also check their order, such as subscribe before
    // attach-social.
    std::vector<std::string> Calls;
    std::vector<Bet> Bets;
    std::vector<DemoRead> DemoReads;
};

} // namespace Casino::Games::CarRoulette::Testing
