/*
 * Maps the wire's phase text to RoundPhase through one table; a phase without a row there reads as
 * Unknown, even if the enum has it.
 */
#include "Models/RoundPhase.h"

#include "Models/WireNames.h"

#include <array>

namespace Casino::Models {

namespace {

constexpr std::array<WireName<RoundPhase>, 4> kPhaseNames = {{
    {"open", RoundPhase::Open},
    {"locked", RoundPhase::Locked},
    {"drawn", RoundPhase::Drawn},
    {"settled", RoundPhase::Settled},
}};

} // namespace

RoundPhase RoundPhases::Parse(std::optional<std::string_view> text)
{
    return WireNames::Parse(text, kPhaseNames);
}

} // namespace Casino::Models
