#include "Games/JhandiMunda/JhandiMundaResult.h"

#include "GameKit/Framework/InstantReplies.h"
#include "Models/BetResponse.h"

namespace Casino::Games::JhandiMunda {

using Client::Framework::InstantReplies;

namespace {

// Text read leniently: a string or a number gives its text, a boolean "true" or "false".
std::optional<std::string> Lenient(const Net::JsonValue& value)
{
    if (value.IsString() || value.IsNumber() || value.IsBool()) return value.AsString(std::string_view{});
    return std::nullopt;
}

} // namespace

JhandiMundaResult JhandiMundaResult::From(const Models::BetResponse& reply, std::string_view picked)
{
    JhandiMundaResult result;
    if (!reply.Instant) return result;
    const Models::InstantBetState& state = *reply.Instant;
    const Net::JsonValue& outcome = state.Outcome;
    result.BetId = InstantReplies::BetIdText(state.BetId);
    result.Symbol = Lenient(outcome["symbol"]).value_or(std::string(picked));
    const Net::JsonValue dice = outcome["dice"];
    if (dice.IsArray())
        for (const Net::JsonValue& die : dice.GetItems())
            result.Dice.push_back(Lenient(die));
    result.Count = outcome["count"].AsInt(0);
    result.Won = state.Status == Models::InstantStatus::Won;
    result.Multiplier =
        state.Multiplier ? state.Multiplier->ToWire() : std::string(InstantReplies::kZeroWire);
    result.Payout = state.Payout ? state.Payout->ToWire() : std::string(InstantReplies::kZeroWire);
    // The state reads an absent balance as zero; a reply that names none leaves the shown one be.
    const Net::JsonValue balance = reply.Raw["balance"];
    if (!balance.IsNull()) result.Balance = state.Balance.ToWire();
    const Net::JsonValue fairness = reply.Raw["fairness"];
    if (!fairness.IsNull()) {
        result.SeedHash = Lenient(fairness["seedHash"]);
        result.ClientSeed = Lenient(fairness["clientSeed"]);
        result.Nonce = Lenient(fairness["nonce"]);
        result.Algo = Lenient(fairness["algo"]);
    }
    return result;
}

} // namespace Casino::Games::JhandiMunda
