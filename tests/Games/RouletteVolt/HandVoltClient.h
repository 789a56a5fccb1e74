#pragma once

// A struck-number roulette client the test drives by hand: it keeps the screen's four callbacks
// and its reveal and crowd handlers, records every run of bets and balance read, and answers them
// when the test says; the server's clock is a wall clock the test moves.

#include "Games/RouletteVolt/IVoltRouletteClient.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Casino::Games::RouletteVolt::Testing {

class HandVoltClient final : public IVoltRouletteClient
{
public:
    struct Run
    {
        std::string RoundId;
        std::vector<Roulette::RouletteSelection> Selections;
        BetsPlacedHandler OnResult;
    };

    void Subscribe(RoundHandler onRound, SettledHandler onSettled, BalanceHandler onBalance,
                   StrikesHandler onStrikes) override
    {
        ++Subscribes;
        Round = std::move(onRound);
        Settled = std::move(onSettled);
        BalancePush = std::move(onBalance);
        StrikesPush = std::move(onStrikes);
    }
    [[nodiscard]] Platform::Event<const VoltReveal&>& Revealed() override { return RevealEvent; }
    [[nodiscard]] Platform::Event<const VoltCrowd&>& Crowd() override { return CrowdEvent; }
    void Unsubscribe() override
    {
        ++Unsubscribes;
        Round = {};
        Settled = {};
        BalancePush = {};
        StrikesPush = {};
    }
    void PlaceBets(const std::string& roundId, const std::vector<Roulette::RouletteSelection>& selections,
                   BetsPlacedHandler onResult) override
    {
        Runs.push_back({roundId, selections, std::move(onResult)});
    }
    [[nodiscard]] int64_t ServerNowUnixMs() const override { return WallMs; }
    void Balance(BalanceHandler onResult) override { BalanceReads.push_back(std::move(onResult)); }

    // The answer to the last run: accepted of its selections, a balance, an error.
    void Answer(int32_t accepted, std::optional<std::string> balance = std::nullopt,
                std::optional<std::string> error = std::nullopt)
    {
        Run run = std::move(Runs.back());
        Runs.pop_back();
        Roulette::RouletteBetsPlaced placed;
        placed.RoundId = run.RoundId;
        placed.Accepted = accepted;
        placed.Balance = std::move(balance);
        placed.Error = std::move(error);
        if (run.OnResult) run.OnResult(placed);
    }
    void AnswerBalance(const std::string& wire)
    {
        for (auto& read : BalanceReads)
            if (read) read(wire);
        BalanceReads.clear();
    }

    RoundHandler Round;
    SettledHandler Settled;
    BalanceHandler BalancePush;
    StrikesHandler StrikesPush;
    Platform::Event<const VoltReveal&> RevealEvent;
    Platform::Event<const VoltCrowd&> CrowdEvent;
    std::vector<Run> Runs;
    std::vector<BalanceHandler> BalanceReads;
    int64_t WallMs = 1'000'000;
    int Subscribes = 0;
    int Unsubscribes = 0;
};

} // namespace Casino::Games::RouletteVolt::Testing
