/*
 * Calls from the screen land in public vectors and counters, and no bet or demo read is answered
 * until the test runs a stored handler. Accept and Refuse pick a ticket by its place in the order
 * of sending, while a demo read is answered through its own OnResult. Pushed news goes the other
 * way: the accessors hand out the public event members, and the test raises those same members.
 */
#pragma once

// A keno feed the test drives by hand: it remembers every ticket and demo read for the test to
// answer, and the test raises the events.

#include "Games/Keno/IKenoFeed.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Casino::Games::Keno::Testing {

class HandKenoFeed final : public IKenoFeed
{
public:
    struct Ticket
    {
        std::vector<int32_t> Picks;
        std::string Stake;
        AckHandler OnAck;
    };
    struct DemoRead
    {
        int64_t RoundId = 0;
        ResultHandler OnResult;
    };

    Platform::Event<const RoundOpened&>& Opened() override { return OpenedEvent; }
    Platform::Event<const RoundLocked&>& LockedEvent() override { return Locked; }
    Platform::Event<const RoundSettled&>& SettledEvent() override { return Settled; }
    Platform::Event<const MyRoundResult&>& MyResult() override { return Mine; }
    Platform::Event<const BalanceChanged&>& BalanceMoved() override { return Balance; }
    Platform::Event<const KenoOutcome&>& Drawn() override { return Draws; }

    void Subscribe() override { ++Subscribes; }
    void Unsubscribe() override { ++Unsubscribes; }
    void PlaceBet(const std::string& selection, const std::string& stake, AckHandler onAck) override
    {
        // Kept as one text, selection first, then a space and the stake. The handler is dropped,
        // so a bet placed this way is never answered.
        StringBets.push_back(selection + " " + stake);
        (void)onAck;
    }
    void PlaceTicket(const std::vector<int32_t>& picks, const std::string& stake, AckHandler onAck) override
    {
        Tickets.push_back(Ticket{picks, stake, std::move(onAck)});
    }
    void FetchDemoSettlement(int64_t roundId, ResultHandler onResult) override
    {
        DemoReads.push_back(DemoRead{roundId, std::move(onResult)});
    }
    void Dispose() override { ++Disposals; }

    // The answer to the n-th ticket: accepted with its stake and a balance, or refused by code.
    void Accept(size_t n, const std::string& balance = "900.0000")
    {
        BetAck ack;
        // Ids follow the index: ticket 0 gets 100, ticket 1 gets 101.
        ack.BetId = 100 + static_cast<int64_t>(n);
        ack.Stake = Tickets.at(n).Stake;
        ack.Balance = balance;
        // The at() call throws when no n-th ticket was sent, so a wrong index fails the test.
        Tickets.at(n).OnAck(ack);
    }
    void Refuse(size_t n, const std::string& code)
    {
        // Only the error is set; the id, stake and balance keep their BetAck defaults.
        BetAck ack;
        ack.Error = code;
        Tickets.at(n).OnAck(ack);
    }

    Platform::Event<const RoundOpened&> OpenedEvent;
    Platform::Event<const RoundLocked&> Locked;
    Platform::Event<const RoundSettled&> Settled;
    Platform::Event<const MyRoundResult&> Mine;
    Platform::Event<const BalanceChanged&> Balance;
    Platform::Event<const KenoOutcome&> Draws;

    std::vector<Ticket> Tickets;
    std::vector<DemoRead> DemoReads;
    std::vector<std::string> StringBets;
    int Subscribes = 0;
    int Unsubscribes = 0;
    int Disposals = 0;
};

} // namespace Casino::Games::Keno::Testing
