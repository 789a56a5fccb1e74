#pragma once

#include "Models/BetHistory.h"
#include "Models/GameSummary.h"

#include <optional>
#include <string>

namespace Casino::Bets {

// One listed bet with the catalogue entry of its game (none when the catalogue did not name it).
struct BetRecord
{
    Models::BetHistoryEntry Entry;
    std::optional<Models::GameSummary> Game;

    // The game's slug, else the entry's.
    [[nodiscard]] std::string Slug() const { return Game ? Game->Slug : Entry.GameSlug; }
    // The game's display name, else its slug; the entry's slug without a game.
    [[nodiscard]] std::string Title() const
    {
        if (!Game) return Entry.GameSlug;
        return Game->DisplayName.empty() ? Game->Slug : Game->DisplayName;
    }
};

// A game filter chip: no slug is the all-games filter.
struct BetsFilter
{
    std::optional<std::string> Slug;
    std::string Label;

    friend bool operator==(const BetsFilter&, const BetsFilter&) = default;
};

} // namespace Casino::Bets
