#pragma once

#include "Games/ColorPrediction/CpOutcome.h"

#include <cstdint>

namespace Casino::Games::ColorPrediction {

// One round of the result history: its digit and which of the three colours it carried.
struct CpBead
{
    CpBead() = default;
    CpBead(int64_t roundId, const CpOutcome& outcome);

    int64_t RoundId = 0;
    int32_t Digit = 0;
    bool Green = false;
    bool Red = false;
    bool Violet = false;
};

} // namespace Casino::Games::ColorPrediction
