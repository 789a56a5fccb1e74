#pragma once

#include "Games/DogRacing/DrOutcome.h"

#include <cstdint>
#include <optional>
#include <string>

// What the greyhound feed hands its screen besides the round records every round feed shares.
namespace Casino::Games::DogRacing {

// A race's finishing order, always present.
struct DrDrawn
{
    DrOutcome Outcome;
    // True when the race had already settled as the feed learnt it (a snapshot on joining): show
    // the order at once rather than run the finish.
    bool Immediate = false;
};

// A bet in the room as the server shows it.
struct DrBetSeen
{
    std::string DisplayName;
    // Money wire text, four places.
    std::string Stake;
    // The room's bet count that came with it.
    int32_t BetCount = 0;
    // True for a bet listed in a subscription answer, false for a live one.
    bool Replayed = false;
};

// A round's provably-fair values as they become known.
struct DrFairness
{
    int64_t RoundId = 0;
    // Published when the round opens; none when the push carried none.
    std::optional<std::string> SeedHash;
    // Revealed when the round settles; none until then.
    std::optional<std::string> ServerSeed;
};

} // namespace Casino::Games::DogRacing
