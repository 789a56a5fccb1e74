#pragma once

#include "GameKit/Roulette/RouletteRecords.h"
#include "GameKit/Roulette/RouletteSelection.h"
#include "Games/RouletteVolt/VoltRecords.h"
#include "Platform/Async/Event.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Casino::Games::RouletteVolt {

// What the struck-number roulette screen holds of its client. Main thread.
class IVoltRouletteClient
{
public:
    using RoundHandler = std::function<void(const Roulette::RouletteRound&)>;
    using SettledHandler = std::function<void(const Roulette::RouletteSettled&)>;
    using BalanceHandler = std::function<void(const std::string&)>;
    // Never handed an empty list.
    using StrikesHandler = std::function<void(const std::vector<VoltStrike>&)>;
    using BetsPlacedHandler = std::function<void(const Roulette::RouletteBetsPlaced&)>;

    virtual ~IVoltRouletteClient() = default;

    virtual void Subscribe(RoundHandler onRound, SettledHandler onSettled, BalanceHandler onBalance,
                           StrikesHandler onStrikes) = 0;
    // Every drawn pocket the client learns of, once per event that carries it.
    [[nodiscard]] virtual Platform::Event<const VoltReveal&>& Revealed() = 0;
    // Every public bet and bet count.
    [[nodiscard]] virtual Platform::Event<const VoltCrowd&>& Crowd() = 0;
    virtual void Unsubscribe() = 0;
    virtual void PlaceBets(const std::string& roundId,
                           const std::vector<Roulette::RouletteSelection>& selections,
                           BetsPlacedHandler onResult) = 0;
    [[nodiscard]] virtual int64_t ServerNowUnixMs() const = 0;
    virtual void Balance(BalanceHandler onResult) = 0;
};

} // namespace Casino::Games::RouletteVolt
