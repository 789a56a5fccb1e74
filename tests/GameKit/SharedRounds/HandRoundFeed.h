/*
 * Gives screen tests a feed with no behaviour of its own: nothing is filtered, deduplicated or
 * answered until the test does it. Requests are stored with their callbacks in public members, and
 * the interface's events are public members the test raises. Bets keep a handler each, while a
 * fetch keeps only the handler of its latest call.
 */
#pragma once

// A shared-round feed the test drives by hand: it remembers every request for the test to answer, and the
// test raises the events. Shared by the tables' screen tests.

#include "GameKit/SharedRounds/ISharedRoundFeed.h"
#include "Json/JsonValue.h"
#include "Models/BalanceChangedEvent.h"
#include "Models/FairnessRecords.h"
#include "Models/RoundEvents.h"
#include "Models/RoundViews.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Casino::Games::SharedRounds::Testing {

// Remembers every request; the test answers them and raises the events.
class HandFeed final : public ISharedRoundFeed
{
public:
    struct Bet
    {
        // The key itself for a key bet, or the selection's JSON text for a structured one.
        std::string Code;
        Models::Money Stake;
        int64_t RoundId = 0;
        // Kept with its own bet, so several bets can be answered separately and in any order. It
        // holds whatever the caller passed, which may be an empty handler.
        AckHandler OnAck;
        // The selection as sent; a key bet's is the key as a JSON string.
        Net::JsonValue Selection;
    };

    Platform::Event<const Models::RoundOpenEvent&>& RoundOpened() override { return Opened; }
    Platform::Event<const Models::RoundLockedEvent&>& RoundLocked() override { return Locked; }
    Platform::Event<const Models::RoundDrawnEvent&>& RoundDrawn() override { return Drawn; }
    Platform::Event<const Models::RoundSettledEvent&>& RoundSettled() override { return Settled; }
    // Separate from Settled: raising one does not raise the other, so a test picks the personal or
    // the public path itself.
    Platform::Event<const Models::RoundSettledEvent&>& PublicRoundSettled() override { return Public; }
    Platform::Event<const PeerBet&>& PeerBetPlaced() override { return Peer; }
    Platform::Event<const Models::BalanceChangedEvent&>& BalanceChanged() override { return Balance; }
    Platform::Event<const Models::SubscribeAck&>& Resynced() override { return Resync; }

    // Only counted. The events reach their subscribers whether or not this was called, so a test
    // that cares must check the counter.
    void Subscribe() override { ++Subscribes; }
    void Unsubscribe() override { ++Unsubscribes; }
    // The key "big" is stored twice: as plain text in Code and as a JSON string in Selection, so
    // both kinds of bet can be checked through Selection.
    void PlaceBet(const std::string& selection, const Models::Money& stake, int64_t roundId,
                  AckHandler onAck) override
    {
        Bets.push_back(Bet{selection, stake, roundId, std::move(onAck), Net::JsonValue::Str(selection)});
    }
    void PlaceSelectionBet(const Net::JsonValue& selection, const Models::Money& stake, int64_t roundId,
                           AckHandler onAck) override
    {
        Bets.push_back(Bet{selection.ToJson(), stake, roundId, std::move(onAck), selection});
    }
    // A second call before the answer replaces the first handler, which is then never run. No
    // count is kept; a filled handler is the only sign of a request.
    void FetchBalance(BalanceHandler onBalance) override { OnBalance = std::move(onBalance); }
    void FetchLastOutcome(OutcomeHandler onOutcome) override { OnOutcome = std::move(onOutcome); }
    // The ids pile up but the handler does not: asking for rounds 4 and 5 leaves {4, 5} here and
    // only round 5's handler to answer.
    void FetchRoundFairness(int64_t roundId, FairnessHandler onFairness) override
    {
        FairnessAsked.push_back(roundId);
        OnFairness = std::move(onFairness);
    }
    // Follows the same pattern as the fairness request. The test builds the settlement event
    // itself and passes it to OnDemo.
    void FetchDemoSettlement(int64_t roundId, SettlementHandler onResult) override
    {
        DemoAsked.push_back(roundId);
        OnDemo = std::move(onResult);
    }

    Platform::Event<const Models::RoundOpenEvent&> Opened;
    Platform::Event<const Models::RoundLockedEvent&> Locked;
    Platform::Event<const Models::RoundDrawnEvent&> Drawn;
    Platform::Event<const Models::RoundSettledEvent&> Settled;
    Platform::Event<const Models::RoundSettledEvent&> Public;
    Platform::Event<const PeerBet&> Peer;
    Platform::Event<const Models::BalanceChangedEvent&> Balance;
    Platform::Event<const Models::SubscribeAck&> Resync;

    int Subscribes = 0;
    int Unsubscribes = 0;
    std::vector<Bet> Bets;
    std::vector<int64_t> FairnessAsked;
    std::vector<int64_t> DemoAsked;
    SettlementHandler OnDemo;
    BalanceHandler OnBalance;
    OutcomeHandler OnOutcome;
    FairnessHandler OnFairness;
};

} // namespace Casino::Games::SharedRounds::Testing
