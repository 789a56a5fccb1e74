#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Casino::Client::Fairness {

// The fairness facts of one game layer that the provably-fair sheet shows; filled from the
// round events that arrive while the layer is open, so it starts empty on each new layer.
struct FairnessContext
{
    std::string Slug;
    // The seed hash published with the round that opened last.
    std::optional<std::string> CurrentSeedHash;
    // The last settled round whose seed was revealed, with that seed and its hash.
    std::optional<int64_t> LastSettledRoundId;
    std::optional<std::string> LastRevealedSeed;
    std::optional<std::string> LastSeedHash;
};

} // namespace Casino::Client::Fairness
