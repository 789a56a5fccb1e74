#pragma once

#include "Models/GameSummary.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Casino::Models {

// Remembers each game's kind from the catalogue (exact, case-sensitive slugs). Process-wide,
// main thread only; entries are overwritten but never cleared.
class GameKinds
{
public:
    static constexpr std::string_view RoundKind = "round";

    // Stores slug -> kind for every entry whose slug and kind are both non-empty; a later
    // entry overwrites an earlier one.
    static void Remember(std::span<const GameSummary> catalogue);
    // The remembered kind; none for an empty or unknown slug.
    static std::optional<std::string> Of(std::string_view slug);
    // True when the kind is unknown or exactly RoundKind: only round games keep a hash chain.
    static bool MayHaveRoundChain(std::string_view slug);

    // Forgets every kind.
    static void ResetForTests();
};

} // namespace Casino::Models
