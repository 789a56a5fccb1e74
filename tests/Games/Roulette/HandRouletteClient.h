#pragma once

// A roulette client the test drives by hand: it keeps the screen's callbacks, records every run of
// bets and balance read, and answers them when the test says; the server's clock is a wall clock
// the test moves.

#include "GameKit/Roulette/IRouletteClient.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Casino::Games::Roulette::TableTesting {

class HandRouletteClient final : public IRouletteClient
{
public:
    struct Run
    {
        std::string RoundId;
        std::vector<RouletteSelection> Selections;
        BetsPlacedHandler OnResult;
    };

    void Subscribe(RoundHandler onRound, SettledHandler onSettled, BalanceHandler onBalance) override
    {
        ++Subscribes;
        Round = std::move(onRound);
        Settled = std::move(onSettled);
        BalancePush = std::move(onBalance);
    }
    void Unsubscribe() override
    {
        ++Unsubscribes;
        Round = {};
        Settled = {};
        BalancePush = {};
    }
    [[nodiscard]] Platform::Event<const RouletteBook&>& BookChanged() override { return Book; }
    void PlaceBets(const std::string& roundId, const std::vector<RouletteSelection>& selections,
                   BetsPlacedHandler onResult) override
    {
        Runs.push_back({roundId, selections, std::move(onResult)});
    }
    [[nodiscard]] int64_t ServerNowUnixMs() const override { return WallMs; }
    void Balance(BalanceHandler onResult) override { BalanceReads.push_back(std::move(onResult)); }

    // The answer to the last run: accepted of its selections, the staked sum of those, a balance.
    void Answer(int32_t accepted, std::optional<std::string> balance = std::nullopt,
                std::optional<std::string> error = std::nullopt,
                std::optional<std::string> message = std::nullopt)
    {
        Run run = std::move(Runs.back());
        Runs.pop_back();
        RouletteBetsPlaced placed;
        placed.RoundId = run.RoundId;
        placed.Accepted = accepted;
        placed.Balance = std::move(balance);
        placed.Error = std::move(error);
        placed.Message = std::move(message);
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
    Platform::Event<const RouletteBook&> Book;
    std::vector<Run> Runs;
    std::vector<BalanceHandler> BalanceReads;
    int64_t WallMs = 1'000'000;
    int Subscribes = 0;
    int Unsubscribes = 0;
};

} // namespace Casino::Games::Roulette::TableTesting
