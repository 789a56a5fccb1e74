/*
 * Keeps a slug-to-kind table that catalogue reads fill and later lookups consult.
 */
#include "Models/GameKinds.h"

#include <functional>
#include <map>

namespace Casino::Models {

namespace {

// Created on first use; the transparent comparator lets find take a string_view without building a
// string.
std::map<std::string, std::string, std::less<>>& Kinds()
{
    static std::map<std::string, std::string, std::less<>> kinds;
    return kinds;
}

} // namespace

void GameKinds::Remember(std::span<const GameSummary> catalogue)
{
    for (const GameSummary& game : catalogue) {
        // Skipping a blank kind also keeps the kind remembered earlier for that slug.
        if (game.Slug.empty() || game.Kind.empty()) continue;
        Kinds().insert_or_assign(game.Slug, game.Kind);
    }
}

std::optional<std::string> GameKinds::Of(std::string_view slug)
{
    if (slug.empty()) return std::nullopt;
    const auto found = Kinds().find(slug);
    if (found == Kinds().end()) return std::nullopt;
    return found->second;
}

bool GameKinds::MayHaveRoundChain(std::string_view slug)
{
    const std::optional<std::string> kind = Of(slug);
    return !kind || *kind == RoundKind;
}

void GameKinds::ResetForTests()
{
    Kinds().clear();
}

} // namespace Casino::Models
