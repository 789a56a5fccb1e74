#pragma once

#include "Models/GameSummary.h"
#include "Models/SeatedLevel.h"

#include <span>
#include <string_view>
#include <vector>

namespace Casino::Models {

// The stake levels a seated game offers, read from its catalogue entry; they are not a fixed
// table in the client.
class SeatedLevels
{
public:
    // The entry's "levels" in order, dropping levels without a key (disabled ones stay);
    // empty for no entry or an entry without a non-empty "levels" array.
    [[nodiscard]] static std::vector<SeatedLevel> Of(const GameSummary* entry);
    // Of the first entry whose slug equals `slug` exactly; empty for an empty slug or no match.
    [[nodiscard]] static std::vector<SeatedLevel> For(std::span<const GameSummary> catalogue,
                                                      std::string_view slug);
};

} // namespace Casino::Models
