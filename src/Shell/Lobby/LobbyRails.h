#pragma once

#include "Shell/Lobby/LobbyRecords.h"
#include "ShellKit/IconGlyph.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Casino::Shell {

// A curated rail: every tile of a category (Kind), or the listed slugs in order.
struct CuratedRail
{
    std::string_view Title;
    std::vector<std::string_view> Slugs;
    std::string_view Kind;
};

// One rail as the lobby shows it, resolved against the catalogue.
struct RailPlan
{
    std::string Title;
    std::vector<const GameSummary*> Tiles;
    std::optional<IconGlyph> Glyph;
    bool Favourites = false;
};

// Which rails the lobby shows, in order, and which tiles each holds. Stateless.
class LobbyRails
{
public:
    LobbyRails() = delete;

    using Index = std::unordered_map<std::string, const GameSummary*>;

    // The eight curated rails in display order.
    [[nodiscard]] static std::span<const CuratedRail> Curated();
    // The catalogue by slug: later duplicates win, empty slugs are skipped.
    [[nodiscard]] static Index IndexOf(const std::vector<GameSummary>& games);
    // The listed slugs that are not empty, not taken already and in the catalogue, in order.
    [[nodiscard]] static std::vector<const GameSummary*> Resolve(std::span<const std::string> slugs,
                                                                 const Index& index);
    [[nodiscard]] static std::vector<const GameSummary*> Resolve(std::span<const std::string_view> slugs,
                                                                 const Index& index);
    // Favourites, recently played, then the curated rails; empty rails are left out, so the
    // first plan is the lead rail.
    [[nodiscard]] static std::vector<RailPlan> Plan(const std::vector<GameSummary>& games, const Index& index,
                                                    std::span<const std::string> favourites,
                                                    std::span<const std::string> recent);
};

} // namespace Casino::Shell
