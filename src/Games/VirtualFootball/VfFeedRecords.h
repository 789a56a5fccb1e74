#pragma once

#include "Games/VirtualFootball/VfOutcome.h"

#include <cstdint>
#include <optional>
#include <string>

// What the football feed hands its screen besides the round records every round feed shares.
namespace Casino::Games::VirtualFootball {

// A drawn match, always present.
struct VfDrawn
{
    VfOutcome Outcome;
    // True when the match had already settled as the feed learnt it (a snapshot on joining): show
    // full time at once rather than replay the goals.
    bool Immediate = false;
};

// A round's fairness values as the room published them.
struct VfFairness
{
    int64_t RoundId = 0;
    // The committed hash of the round's server seed; none when the push carried none.
    std::optional<std::string> SeedHash;
    // The revealed seed; none until the round settles.
    std::optional<std::string> ServerSeed;

    friend bool operator==(const VfFairness&, const VfFairness&) = default;
};

} // namespace Casino::Games::VirtualFootball
