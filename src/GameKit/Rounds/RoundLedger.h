#pragma once

#include "Models/RoundPhase.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Games::Rounds {

// What one feed has seen of the rounds it follows. A server may send a round event more than
// once (and every feed on the connection hears every subscription answer), so each round event
// takes effect once per round id and phase; and a settlement is believed only for a round the
// feed has seen and for bets the player placed through it, each of them settling once.
//
// The ledger keeps the last kKeptRounds rounds it heard of and the last kKeptBets bets: a round
// runs some ten seconds and a settlement follows its round within one or two, so eight rounds
// leave room for a slow link while keeping the ledger a few hundred bytes. Main thread only.
class RoundLedger
{
public:
    static constexpr std::size_t kKeptRounds = 8;
    static constexpr std::size_t kKeptBets = 64;

    // True the first time `roundId` reaches `phase`, false for a repeat; the round becomes
    // known either way. An event without a round id (0 or less) cannot repeat one: it passes.
    [[nodiscard]] bool FirstPhase(int64_t roundId, Models::RoundPhase phase);
    // Whether `roundId` has reached `phase` here already.
    [[nodiscard]] bool SawPhase(int64_t roundId, Models::RoundPhase phase) const;
    // True the first time a round's sighting named by `key` (a bet row, a cash-out) comes.
    [[nodiscard]] bool FirstSighting(int64_t roundId, std::string key);

    [[nodiscard]] bool KnowsRound(int64_t roundId) const;
    // A bet the player placed; roundId 0 when the answer did not name its round.
    void NoteBet(int64_t roundId, int64_t betId);
    [[nodiscard]] bool KnowsBet(int64_t roundId, int64_t betId) const;
    // True once for a known bet of a known round: the first settlement of it is the one shown.
    [[nodiscard]] bool SettleBet(int64_t roundId, int64_t betId);

private:
    struct Round
    {
        int64_t Id = 0;
        uint32_t Phases = 0;
        std::set<std::string> Sightings;
    };
    struct Bet
    {
        int64_t Id = 0;
        int64_t RoundId = 0;
        bool Settled = false;
    };

    [[nodiscard]] Round* Find(int64_t roundId);
    [[nodiscard]] const Round* Find(int64_t roundId) const;
    Round& Remember(int64_t roundId);
    [[nodiscard]] Bet* FindBet(int64_t roundId, int64_t betId);
    [[nodiscard]] static bool Matches(const Bet& bet, int64_t roundId, int64_t betId);

    std::deque<Round> _rounds;
    std::deque<Bet> _bets;
};

} // namespace Casino::Games::Rounds
