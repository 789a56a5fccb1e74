/*
 * Reduces an outcome to its digit and three colour flags, matched by exact name; a dual digit sets
 * two.
 */
#include "Games/ColorPrediction/CpBead.h"

#include "Games/ColorPrediction/CpBoard.h"

namespace Casino::Games::ColorPrediction {

CpBead::CpBead(int64_t roundId, const CpOutcome& outcome)
    : RoundId(roundId), Digit(outcome.Digit), Green(outcome.Carries(CpBoard::Green)),
      Red(outcome.Carries(CpBoard::Red)), Violet(outcome.Carries(CpBoard::Violet))
{
}

} // namespace Casino::Games::ColorPrediction
