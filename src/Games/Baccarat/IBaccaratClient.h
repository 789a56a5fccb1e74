#pragma once

#include "Games/Baccarat/BaccaratRecords.h"
#include "Platform/Async/Event.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Casino::Net {
class JsonValue;
}

namespace Casino::Games::Baccarat {

// The baccarat table's one view of its server: round records through five callbacks, the bet
// tally through TableChanged, bets and three reads. It keeps no round phase: every record carries
// its state. The screen holds it only through this interface. Main thread; every callback and
// answer comes on the main thread, never after the client was disposed.
class IBaccaratClient
{
public:
    using RoundHandler = std::function<void(const BaccaratRound&)>;
    using BalanceHandler = std::function<void(const std::string&)>;
    using AckHandler = std::function<void(const BaccaratBetAck&)>;
    using OutcomeHandler = std::function<void(const Net::JsonValue&)>;

    virtual ~IBaccaratClient() = default;

    // The estimated server time now, in Unix milliseconds.
    [[nodiscard]] virtual int64_t ServerNowUnixMs() const = 0;
    // Replaces the five callbacks (any may be empty), hooks the round events once, and asks for
    // the room on every call. A snapshot that is not open comes through onDrawn.
    virtual void Subscribe(RoundHandler onOpen, RoundHandler onLocked, RoundHandler onDrawn,
                           RoundHandler onSettled, BalanceHandler onBalance) = 0;
    // Raised with a copy of the tally on every change.
    virtual Platform::Event<const BaccaratTable&>& TableChanged() = 0;
    // Unhooks the round events and lets the room go.
    virtual void Unsubscribe() = 0;
    // One bet per selection, in order, each after the last one's reply, stopping at the first
    // refusal; onResult hears one answer (none after disposal).
    virtual void PlaceBets(const std::string& roundId, const std::vector<BaccaratSelection>& selections,
                           AckHandler onResult) = 0;
    // In demo play: the settlement of that round rebuilt from the bet history.
    virtual void FetchDemoSettlement(int64_t roundId, RoundHandler onResult) = 0;
    // The outcome of the newest finished hand in the player's history.
    virtual void LastOutcome(OutcomeHandler onOutcome) = 0;
    // The wallet balance as wire text.
    virtual void Balance(BalanceHandler onResult) = 0;
};

} // namespace Casino::Games::Baccarat
