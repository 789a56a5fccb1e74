/*
 * Decides the lobby's rails from a fixed table, the catalogue and the player's own lists. IndexOf
 * maps slugs to catalogue entries, Resolve turns slug lists into tiles through that map, and Plan
 * puts the rails together in order. Index and plans hold plain pointers into the games vector, so
 * it must outlive them and must not be changed or reallocated while they are in use.
 */
#include "Shell/Lobby/LobbyRails.h"

#include "Shell/Lobby/LobbyTexts.h"

#include <algorithm>
#include <array>

namespace Casino::Shell {

namespace {

// Built on first use and kept for the whole run, so the span from Curated stays valid. A row fills
// either its slug list or its kind; Plan looks at the kind first and ignores the slugs when it is
// set.
const std::array<CuratedRail, 8>& Table()
{
    static const std::array<CuratedRail, 8> rails{{
        {"Trending tonight",
         {"teen_patti_dealer", "andar_bahar", "crash", "ludo", "mines", "rummy", "roulette_eu",
          "dragon_tiger", "plinko", "limbo", "crazy_time", "aviator_x"},
         {}},
        {"Zorvan Originals",
         {"crash", "mines", "plinko", "limbo", "dragon_tower", "hilo", "dice_rolling", "keno", "pump",
          "cases", "diamonds", "casino_dice"},
         {}},
        {"New on Zorvan", {LobbyTexts::NewSlugs.begin(), LobbyTexts::NewSlugs.end()}, {}},
        {"Live rounds", {}, "round"},
        {"Table games",
         {"blackjack", "baccarat", "teen_patti_dealer", "pai_gow_poker", "video_poker_jb", "jackpot_3patti"},
         {}},
        {"Game shows", {"crazy_time", "dream_catcher", "lottery", "spin_wheel"}, {}},
        {"Ludo & Rummy", {"ludo", "rummy"}, {}},
        {"Arena", {}, "arena"},
    }};
    return rails;
}

template <typename Slug>
std::vector<const GameSummary*> ResolveList(std::span<const Slug> slugs, const LobbyRails::Index& index)
{
    std::vector<const GameSummary*> tiles;
    for (const Slug& slug : slugs) {
        if (std::string_view(slug).empty()) continue;
        const auto found = index.find(std::string(slug));
        if (found == index.end()) continue;
        // Equal slugs lead to the same catalogue entry, so comparing pointers is enough to drop
        // repeats. The first mention keeps its place: crash, ludo, crash gives two tiles.
        if (std::find(tiles.begin(), tiles.end(), found->second) != tiles.end()) continue;
        tiles.push_back(found->second);
    }
    return tiles;
}

} // namespace

std::span<const CuratedRail> LobbyRails::Curated()
{
    return Table();
}

LobbyRails::Index LobbyRails::IndexOf(const std::vector<GameSummary>& games)
{
    Index index;
    for (const GameSummary& game : games) {
        if (!game.Slug.empty()) index[game.Slug] = &game;
    }
    return index;
}

std::vector<const GameSummary*> LobbyRails::Resolve(std::span<const std::string> slugs, const Index& index)
{
    return ResolveList(slugs, index);
}

std::vector<const GameSummary*> LobbyRails::Resolve(std::span<const std::string_view> slugs,
                                                    const Index& index)
{
    return ResolveList(slugs, index);
}

std::vector<RailPlan> LobbyRails::Plan(const std::vector<GameSummary>& games, const Index& index,
                                       std::span<const std::string> favourites,
                                       std::span<const std::string> recent)
{
    std::vector<RailPlan> plans;
    auto add = [&plans](RailPlan plan) {
        // Every rail passes through here, so a player without favourites or a catalogue lacking a
        // rail's games leaves no empty heading behind.
        if (!plan.Tiles.empty()) plans.push_back(std::move(plan));
    };
    add({"Favourites", Resolve(favourites, index), IconGlyph::Heart, true});
    add({"Recently played", Resolve(recent, index), IconGlyph::Bets, false});
    for (const CuratedRail& rail : Curated()) {
        RailPlan plan{std::string(rail.Title), {}, std::nullopt, false};
        if (!rail.Kind.empty()) {
            for (const GameSummary& game : games) {
                // A kind rail follows the order of the catalogue, not a curated one, and takes in
                // every game of that kind without being listed here.
                if (game.CategoryId == rail.Kind) plan.Tiles.push_back(&game);
            }
        } else {
            plan.Tiles = Resolve(std::span<const std::string_view>(rail.Slugs), index);
        }
        add(std::move(plan));
    }
    return plans;
}

} // namespace Casino::Shell
