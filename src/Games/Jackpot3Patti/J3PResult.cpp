/*
 * Flattens an instant bet state and its fairness member into one J3PResult that owns its text, so
 * the result can be moved into timers after the reply is gone.
 */
#include "Games/Jackpot3Patti/J3PResult.h"

#include "GameKit/Framework/InstantReplies.h"
#include "Json/JsonValue.h"
#include "Models/BetResponse.h"
#include "Models/InstantStatus.h"

namespace Casino::Games::Jackpot3Patti {

using Client::Framework::InstantReplies;
using Net::JsonValue;

std::vector<std::optional<std::string>> J3PResult::CardsOf(const JsonValue& cards)
{
    std::vector<std::optional<std::string>> texts;
    for (const JsonValue& card : cards)
        texts.push_back(card.AsString());
    return texts;
}

J3PResult J3PResult::From(const Models::InstantBetState& state, const JsonValue& fairness)
{
    const JsonValue& outcome = state.Outcome;
    J3PResult result;
    result.BetId = InstantReplies::BetIdText(state.BetId);
    result.Cards = CardsOf(outcome["cards"]);
    result.Category = outcome["category"].AsString();
    result.PayoutKey = outcome["payoutKey"].AsString();
    result.Void = state.Status == Models::InstantStatus::Void;
    // Depends on Void set just above: a voided hand is not won, whatever the outcome's own flag
    // says.
    result.Won = !result.Void && outcome["won"].AsBool(false);
    // An absent multiplier or payout becomes the zero text, so the screen can parse both.
    result.Multiplier =
        state.Multiplier ? state.Multiplier->ToWire() : std::string(InstantReplies::kZeroWire);
    result.Payout = state.Payout ? state.Payout->ToWire() : std::string(InstantReplies::kZeroWire);
    result.Balance = state.Balance.ToWire();
    // With a null fairness member the four fields stay empty, and the screen's fairness line is
    // then blank.
    if (!fairness.IsNull()) {
        result.SeedHash = fairness["seedHash"].AsString();
        result.ClientSeed = fairness["clientSeed"].AsString();
        result.Nonce = fairness["nonce"].AsString();
        result.Algo = fairness["algo"].AsString();
    }
    return result;
}

} // namespace Casino::Games::Jackpot3Patti
