/*
 * Runs the stake checks as a chain of early returns, so the first failing check alone picks the
 * error text.
 */
#include "GameKit/RoundCards/BetChecks.h"

namespace Casino::Games::RoundCards {

BetCheckVerdict CheckBet(const BetCheckAsk& ask, const BetCheckTexts& texts)
{
    BetCheckVerdict verdict;
    if (ask.Phase != Models::RoundPhase::Open) {
        verdict.Error = std::string(texts.Closed);
        return verdict;
    }
    if (!ask.SelectionComplete) return verdict;
    if (!ask.Connected) {
        verdict.Error = std::string(texts.NotConnected);
        return verdict;
    }
    if (ask.Stake < ask.Min) {
        verdict.Error = texts.Smallest(texts.Amount(ask.Min));
        return verdict;
    }
    if (ask.Max.IsPositive() && ask.Stake > ask.Max) {
        verdict.Error = texts.AtMost(texts.Amount(ask.Max));
        return verdict;
    }
    // Covers is compared, not Stake: with a balance of 15, a stake of 10 that covers 20 is
    // refused. Covering exactly the balance passes.
    if (ask.Balance && ask.Covers > *ask.Balance) {
        verdict.Error = std::string(texts.NotEnough);
        verdict.OutOfCredits = true;
        return verdict;
    }
    verdict.Go = true;
    return verdict;
}

} // namespace Casino::Games::RoundCards
