/*
 * Builds the JSON bodies for placing a bet and for making a move on an open one. The StepAction
 * factories start from TypedPayload and add their own member, except Custom, which takes the
 * caller's tree; GameActionRequest then nests that payload under "action".
 */
#include "Models/BetRequests.h"

namespace Casino::Models {

namespace {

Net::JsonValue TypedPayload(std::string_view type)
{
    Net::JsonValue payload = Net::JsonValue::Object();
    payload.Set("type", type);
    return payload;
}

} // namespace

StepAction StepAction::Reveal(int32_t tile)
{
    Net::JsonValue payload = TypedPayload("reveal");
    payload.Set("tile", tile);
    return StepAction(payload);
}

StepAction StepAction::Pick(int32_t tile)
{
    Net::JsonValue payload = TypedPayload("pick");
    payload.Set("tile", tile);
    return StepAction(payload);
}

StepAction StepAction::Call(std::optional<std::string_view> call)
{
    Net::JsonValue payload = TypedPayload("call");
    payload.Set("call", call ? Net::JsonValue::Str(*call) : Net::JsonValue::Null());
    return StepAction(payload);
}

StepAction StepAction::CashOut()
{
    return StepAction(TypedPayload("cashout"));
}

StepAction StepAction::Custom(Net::JsonValue payload)
{
    return StepAction(std::move(payload));
}

Net::JsonValue PlaceBetRequest::ToJson() const
{
    Net::JsonValue json = Net::JsonValue::Object();
    const std::string stake = Stake.ToWire();
    json.Set("stake", std::string_view(stake));
    if (!Selection.IsNull()) json.Set("selection", Selection);
    // Tests whether a round id is set, not its value, so an id of 0 is still sent. Without one the
    // key is left out rather than sent as null.
    if (RoundId) json.Set("roundId", *RoundId);
    return json;
}

Net::JsonValue GameActionRequest::ToJson() const
{
    Net::JsonValue json = Net::JsonValue::Object();
    json.Set("betId", BetId);
    // Unlike the optional members of a bet, this key is written even without an action, as JSON
    // null.
    json.Set("action", Action ? Action->ToJson() : Net::JsonValue::Null());
    return json;
}

} // namespace Casino::Models
