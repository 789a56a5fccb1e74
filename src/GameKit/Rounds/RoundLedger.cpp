/*
 * Answers a feed's questions about repeats and ownership from two short queues, one of rounds and
 * one of bets. FirstPhase, FirstSighting and NoteBet add a round through Remember, while SawPhase,
 * KnowsRound and SettleBet only look it up, so asking to settle a bet cannot make its round known.
 * A bet has to be noted before SettleBet can accept it.
 */
#include "GameKit/Rounds/RoundLedger.h"

#include <algorithm>

namespace Casino::Games::Rounds {

namespace {

uint32_t BitOf(Models::RoundPhase phase)
{
    // A phase numbered 2 gives the mask 4, so one uint32_t records the phases a round has reached;
    // the number must stay below 32 for the shift to be defined.
    return 1u << static_cast<uint32_t>(phase);
}

} // namespace

RoundLedger::Round* RoundLedger::Find(int64_t roundId)
{
    const auto it =
        std::find_if(_rounds.begin(), _rounds.end(), [&](const Round& r) { return r.Id == roundId; });
    return it == _rounds.end() ? nullptr : &*it;
}

const RoundLedger::Round* RoundLedger::Find(int64_t roundId) const
{
    const auto it =
        std::find_if(_rounds.begin(), _rounds.end(), [&](const Round& r) { return r.Id == roundId; });
    return it == _rounds.end() ? nullptr : &*it;
}

RoundLedger::Round& RoundLedger::Remember(int64_t roundId)
{
    if (Round* known = Find(roundId)) return *known;
    _rounds.push_back(Round{roundId, 0, {}});
    // Eviction goes by first mention, not last use: a ninth round drops the oldest with its phases
    // and sightings.
    if (_rounds.size() > kKeptRounds) _rounds.pop_front();
    return _rounds.back();
}

bool RoundLedger::FirstPhase(int64_t roundId, Models::RoundPhase phase)
{
    if (roundId <= 0) return true;
    Round& round = Remember(roundId);
    const uint32_t bit = BitOf(phase);
    if ((round.Phases & bit) != 0) return false;
    round.Phases |= bit;
    return true;
}

bool RoundLedger::SawPhase(int64_t roundId, Models::RoundPhase phase) const
{
    const Round* round = Find(roundId);
    return round != nullptr && (round->Phases & BitOf(phase)) != 0;
}

bool RoundLedger::FirstSighting(int64_t roundId, std::string key)
{
    if (roundId <= 0) return true;
    return Remember(roundId).Sightings.insert(std::move(key)).second;
}

bool RoundLedger::KnowsRound(int64_t roundId) const
{
    return roundId > 0 && Find(roundId) != nullptr;
}

void RoundLedger::NoteBet(int64_t roundId, int64_t betId)
{
    // The duplicate test uses Matches, so a bet noted without a round also blocks a later note of
    // the same id under round 7.
    if (betId <= 0 || FindBet(roundId, betId) != nullptr) return;
    if (roundId > 0) (void)Remember(roundId);
    _bets.push_back(Bet{betId, std::max<int64_t>(roundId, 0), false});
    if (_bets.size() > kKeptBets) _bets.pop_front();
}

bool RoundLedger::Matches(const Bet& bet, int64_t roundId, int64_t betId)
{
    // A bet whose answer named no round belongs to whichever round settles it.
    return bet.Id == betId && (bet.RoundId == 0 || roundId <= 0 || bet.RoundId == roundId);
}

RoundLedger::Bet* RoundLedger::FindBet(int64_t roundId, int64_t betId)
{
    const auto it =
        std::find_if(_bets.begin(), _bets.end(), [&](const Bet& b) { return Matches(b, roundId, betId); });
    return it == _bets.end() ? nullptr : &*it;
}

bool RoundLedger::KnowsBet(int64_t roundId, int64_t betId) const
{
    return betId > 0 &&
           std::any_of(_bets.begin(), _bets.end(), [&](const Bet& b) { return Matches(b, roundId, betId); });
}

bool RoundLedger::SettleBet(int64_t roundId, int64_t betId)
{
    // KnowsRound also refuses a round id of 0 or less, which Matches would otherwise accept as any
    // round.
    if (betId <= 0 || !KnowsRound(roundId)) return false;
    Bet* bet = FindBet(roundId, betId);
    if (bet == nullptr || bet->Settled) return false;
    bet->Settled = true;
    return true;
}

} // namespace Casino::Games::Rounds
