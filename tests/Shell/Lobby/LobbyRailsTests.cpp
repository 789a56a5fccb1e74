// Which rails the lobby shows and what each holds: slug lists resolved against the catalogue
// (missing, empty and repeated slugs), category rails, and which rail leads.
#include "LobbyFakeData.h"
#include "Shell/Lobby/LobbyRails.h"

#include <gtest/gtest.h>

namespace Casino::Shell {
namespace {

using ScreenTest::Tile;

// Reduces tiles to slugs so that order and content compare in one step. The tiles are bare
// pointers, so the games behind them must still be alive.
std::vector<std::string> SlugsOf(const std::vector<const GameSummary*>& tiles)
{
    std::vector<std::string> slugs;
    for (const GameSummary* tile : tiles)
        slugs.push_back(tile->Slug);
    return slugs;
}

// Keeps the order of the plans, so comparing titles also checks which rail comes first.
std::vector<std::string> TitlesOf(const std::vector<RailPlan>& plans)
{
    std::vector<std::string> titles;
    for (const RailPlan& plan : plans)
        titles.push_back(plan.Title);
    return titles;
}

TEST(LobbyRails, ResolvingSkipsMissingEmptyAndRepeatedSlugsInListOrder)
{
    const std::vector<GameSummary> games{Tile("crash", "Crash", "round"), Tile("mines", "Mines", "instant"),
                                         Tile("ludo", "Ludo", "seated")};
    const auto index = LobbyRails::IndexOf(games);
    // Covers each reason to skip: an empty slug, one the catalogue lacks, and a second ludo. What
    // remains follows this list and not the catalogue, where crash comes first.
    const std::vector<std::string> slugs{"ludo", "", "aviator_x", "crash", "ludo", "mines"};
    EXPECT_EQ(SlugsOf(LobbyRails::Resolve(std::span<const std::string>(slugs), index)),
              (std::vector<std::string>{"ludo", "crash", "mines"}));
}

TEST(LobbyRails, TheIndexKeepsTheLaterOfTwoTilesWithOneSlugAndSkipsEmptySlugs)
{
    const std::vector<GameSummary> games{Tile("crash", "Crash", "round"), Tile("", "Nameless", "round"),
                                         Tile("crash", "Crash Two", "round")};
    const auto index = LobbyRails::IndexOf(games);
    // Three tiles leave one entry: the nameless one is skipped and the second "crash" replaces the
    // first.
    ASSERT_EQ(index.size(), 1u);
    EXPECT_EQ(index.at("crash")->Title, "Crash Two");
}

TEST(LobbyRails, TrendingLeadsWithoutPicksAndFavouritesLeadWithThem)
{
    ScreenTest::FakeLobbyData data;
    ScreenTest::FillCatalogue(data);
    const auto index = LobbyRails::IndexOf(data.GameList);

    // With no favourites and no recent games neither rail is planned, so Trending moves up to the
    // front.
    const auto bare = LobbyRails::Plan(data.GameList, index, {}, {});
    ASSERT_FALSE(bare.empty());
    EXPECT_EQ(bare.front().Title, "Trending tonight");
    // The catalogue lacks "aviator_x": Trending lists the other eleven in the table's order.
    EXPECT_EQ(bare.front().Tiles.size(), 11u);
    EXPECT_EQ(bare.front().Tiles.back()->Slug, "crazy_time");

    // The slug gone_game is not in the catalogue. It drops out without taking the rail with it, so
    // Favourites still leads with ludo alone.
    const std::vector<std::string> favourites{"ludo", "gone_game"};
    const std::vector<std::string> recent{"mines", "crash"};
    const auto picked = LobbyRails::Plan(data.GameList, index, favourites, recent);
    ASSERT_GE(picked.size(), 2u);
    EXPECT_EQ(picked[0].Title, "Favourites");
    EXPECT_TRUE(picked[0].Favourites);
    EXPECT_EQ(picked[0].Glyph, IconGlyph::Heart);
    EXPECT_EQ(SlugsOf(picked[0].Tiles), (std::vector<std::string>{"ludo"}));
    EXPECT_EQ(picked[1].Title, "Recently played");
    EXPECT_EQ(picked[1].Glyph, IconGlyph::Bets);
    // Recent games keep the order they were passed in, which callers rely on to show the latest
    // first.
    EXPECT_EQ(SlugsOf(picked[1].Tiles), (std::vector<std::string>{"mines", "crash"}));
}

TEST(LobbyRails, CategoryRailsFollowTheCatalogueAndEmptyRailsAreLeftOut)
{
    // A small catalogue: two round games, no arena, only two of the new games in reverse order.
    const std::vector<GameSummary> games{
        Tile("keno", "Keno", "round"), Tile("video_poker_jb", "Poker", "instant"),
        Tile("crash", "Crash", "round"), Tile("crazy_time", "Crazy", "round")};
    const auto index = LobbyRails::IndexOf(games);
    const auto plans = LobbyRails::Plan(games, index, {}, {});
    // Rails without a single matching game are absent from this list, the two pick rails among
    // them because both lists are empty.
    EXPECT_EQ(TitlesOf(plans),
              (std::vector<std::string>{"Trending tonight", "Zorvan Originals", "New on Zorvan",
                                        "Live rounds", "Table games", "Game shows"}));
    // Ask only for titles in the list above: the found position is dereferenced directly. The plan
    // comes back as a copy, so the tiles taken from it do not depend on the vector of plans.
    const auto find = [&](std::string_view title) {
        return *std::find_if(plans.begin(), plans.end(), [&](const RailPlan& p) { return p.Title == title; });
    };
    // The catalogue has video_poker_jb before crazy_time, so the reversed result shows that this
    // rail follows its own slug order.
    EXPECT_EQ(SlugsOf(find("New on Zorvan").Tiles),
              (std::vector<std::string>{"crazy_time", "video_poker_jb"}));
    // This rail follows the catalogue instead, taking the games of kind "round" and leaving out
    // the instant one. A game may stand in several rails, as crazy_time does here and above.
    EXPECT_EQ(SlugsOf(find("Live rounds").Tiles), (std::vector<std::string>{"keno", "crash", "crazy_time"}));
    EXPECT_FALSE(find("Live rounds").Glyph.has_value());
}

} // namespace
} // namespace Casino::Shell
