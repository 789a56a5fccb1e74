/*
 * Stands in for the server behind the screen's client interface without ever answering by itself.
 * Calls from the screen are stored or counted, and the test later invokes the stored callbacks in
 * whatever order it wants to check. A callback can be raised only after the screen has made the
 * call that supplies it.
 */
#pragma once

// A baccarat round client the test drives by hand: it keeps the screen's callbacks for the test to
// raise, remembers every request for the test to answer, and tells the server time the test sets.

#include "Games/Baccarat/IBaccaratClient.h"
#include "Json/JsonValue.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Casino::Games::Baccarat::Testing {

class HandBaccaratClient final : public IBaccaratClient
{
public:
    struct BetCall
    {
        std::string RoundId;
        std::vector<BaccaratSelection> Selections;
        std::function<void(const BaccaratBetAck&)> OnResult;
    };

    // Reports 0 until the test installs a clock in Now.
    [[nodiscard]] int64_t ServerNowUnixMs() const override { return Now ? Now() : 0; }
    void Subscribe(RoundHandler onOpen, RoundHandler onLocked, RoundHandler onDrawn, RoundHandler onSettled,
                   BalanceHandler onBalance) override
    {
        // A repeated subscription replaces the five handlers, and the counter shows that it
        // happened.
        ++Subscribes;
        OnOpen = std::move(onOpen);
        OnLocked = std::move(onLocked);
        OnDrawn = std::move(onDrawn);
        OnSettled = std::move(onSettled);
        OnBalance = std::move(onBalance);
    }
    Platform::Event<const BaccaratTable&>& TableChanged() override { return Table; }
    // Only counts. The handlers stay in place, so a test can still raise a late event after the
    // screen has unsubscribed.
    void Unsubscribe() override { ++Unsubscribes; }
    void PlaceBets(const std::string& roundId, const std::vector<BaccaratSelection>& selections,
                   std::function<void(const BaccaratBetAck&)> onResult) override
    {
        // Bets are kept in full, one entry for each call, so that several can be open and be
        // answered out of order.
        Bets.push_back(BetCall{roundId, selections, std::move(onResult)});
    }
    void FetchDemoSettlement(int64_t roundId, RoundHandler onResult) override
    {
        DemoAsked.push_back(roundId);
        // Unlike the list of asked ids, only the latest handler is kept.
        OnDemo = std::move(onResult);
    }
    void LastOutcome(std::function<void(const Net::JsonValue&)> onOutcome) override
    {
        OnOutcome = std::move(onOutcome);
    }
    void Balance(BalanceHandler onResult) override
    {
        ++BalanceReads;
        OnBalanceRead = std::move(onResult);
    }

    std::function<int64_t()> Now;
    RoundHandler OnOpen, OnLocked, OnDrawn, OnSettled, OnDemo;
    BalanceHandler OnBalance, OnBalanceRead;
    std::function<void(const Net::JsonValue&)> OnOutcome;
    Platform::Event<const BaccaratTable&> Table;
    std::vector<BetCall> Bets;
    std::vector<int64_t> DemoAsked;
    int Subscribes = 0;
    int Unsubscribes = 0;
    int BalanceReads = 0;
};

} // namespace Casino::Games::Baccarat::Testing
