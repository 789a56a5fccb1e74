#pragma once

#include "GameKit/Roulette/RouletteRecords.h"
#include "GameKit/Roulette/RouletteSelection.h"
#include "Platform/Async/Event.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Casino::Games::Roulette {

// What the single-zero roulette screen holds of its client, so that another implementation can be
// handed in. Main thread.
class IRouletteClient
{
public:
    using RoundHandler = std::function<void(const RouletteRound&)>;
    using SettledHandler = std::function<void(const RouletteSettled&)>;
    using BalanceHandler = std::function<void(const std::string&)>;
    using BetsPlacedHandler = std::function<void(const RouletteBetsPlaced&)>;

    virtual ~IRouletteClient() = default;

    virtual void Subscribe(RoundHandler onRound, SettledHandler onSettled, BalanceHandler onBalance) = 0;
    virtual void Unsubscribe() = 0;
    // Raised whenever the book of other players' bets changes.
    [[nodiscard]] virtual Platform::Event<const RouletteBook&>& BookChanged() = 0;
    virtual void PlaceBets(const std::string& roundId, const std::vector<RouletteSelection>& selections,
                           BetsPlacedHandler onResult) = 0;
    [[nodiscard]] virtual int64_t ServerNowUnixMs() const = 0;
    virtual void Balance(BalanceHandler onResult) = 0;
};

} // namespace Casino::Games::Roulette
