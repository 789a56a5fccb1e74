#pragma once

#include "Json/JsonValue.h"
#include "Models/Money.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Casino::Models {

// One move on an open stepwise bet: a JSON payload.
class StepAction
{
public:
    // {"type":"reveal","tile":tile}
    static StepAction Reveal(int32_t tile);
    // {"type":"pick","tile":tile}
    static StepAction Pick(int32_t tile);
    // {"type":"call","call":call}; "call" is JSON null for a missing text.
    static StepAction Call(std::optional<std::string_view> call);
    // {"type":"cashout"}
    static StepAction CashOut();
    // The caller's tree, unchanged.
    static StepAction Custom(Net::JsonValue payload);

    // The payload itself, shared, not a copy.
    const Net::JsonValue& ToJson() const { return _payload; }
    // The payload's compact JSON text.
    std::string ToString() const { return _payload.ToJson(); }

private:
    explicit StepAction(Net::JsonValue payload) : _payload(std::move(payload)) {}

    Net::JsonValue _payload;
};

// The body of a bet. Fields are set by the caller.
struct PlaceBetRequest
{
    Money Stake;
    Net::JsonValue Selection;
    // Set for shared-round bets only.
    std::optional<int64_t> RoundId;

    // "stake" (the wire text as a string), then "selection" unless null, then "roundId" when set.
    Net::JsonValue ToJson() const;
};

// The body of a step on an open bet. Fields are set by the caller.
struct GameActionRequest
{
    int64_t BetId = 0;
    std::optional<StepAction> Action;

    // "betId", then "action": the action's payload, or JSON null without one.
    Net::JsonValue ToJson() const;
};

} // namespace Casino::Models
