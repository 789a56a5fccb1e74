/*
 * Builds the screen's result from a bet reply: the card details come from the outcome JSON, the
 * money texts and the status from the instant state around it.
 */
#include "Games/CardFinding/CardFindingResult.h"

#include "GameKit/Framework/InstantReplies.h"
#include "Models/BetResponse.h"

namespace Casino::Games::CardFinding {

using Client::Framework::InstantReplies;

namespace {

constexpr int32_t kUnread = -1;

} // namespace

CardFindingResult CardFindingResult::From(const Models::BetResponse& reply, int32_t sentLayout)
{
    // A reply without an instant state becomes a failure, so callers must test Failed() before
    // they read the other fields.
    if (!reply.Instant)
        return InstantReplies::Failed<CardFindingResult>(InstantReplies::kMalformedResponse, std::nullopt);
    const Models::InstantBetState& state = *reply.Instant;
    // The card details live in the outcome, not in the game's view of the bet.
    const Net::JsonValue& outcome = state.Outcome;
    CardFindingResult result;
    result.BetId = InstantReplies::BetIdText(state.BetId);
    result.Layout = outcome["layout"].AsInt(sentLayout);
    result.Picks = InstantReplies::ReadInts(outcome["picks"], kUnread);
    result.Prize = outcome["prize"].AsInt(kUnread);
    result.Won = outcome["won"].AsBool(false);
    result.Multiplier = InstantReplies::WireOr(state.Multiplier);
    result.Payout = InstantReplies::WireOr(state.Payout);
    result.Balance = InstantReplies::BalanceWire(reply);
    // Taken from the status alone; "won" is read separately, so readers test Voided first.
    result.Voided = state.Status == Models::InstantStatus::Void;
    return result;
}

} // namespace Casino::Games::CardFinding
