// The lobby screen over the real layout and a lobby data object the test drives: load states,
// search and categories, the back step, favourites and recent games, tiles, the player bar.
#include "LobbyTestKit.h"
#include "TestNames.h"

#include "App/GameScreenRegistry.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/ScrollView.h"
#include "Platform/Ui/Controls/TextField.h"
#include "Platform/Ui/TapKit.h"
#include "ShellKit/Icons.h"

#include <gtest/gtest.h>

namespace Casino::Shell {
namespace {

using Platform::Ui::Element;
using ScreenTest::ScreenWorld;
using ScreenTest::Tile;

// The grid's cells that are shown, by tile name.
std::vector<std::string> ShownTitles(ScreenWorld& world)
{
    // A page without a grid gives an empty list too, so an empty result alone does not prove that
    // a filter matched nothing; grid-count and grid-empty tell the two apart.
    std::vector<std::string> titles;
    auto* grid = world.Find("grid");
    if (grid == nullptr) return titles;
    for (const auto& cell : grid->Children()) {
        // Filtering marks a cell with a class and leaves it in the tree, so hidden cells have to
        // be skipped here. The order of the children is the order the tests compare.
        if (cell->HasClass("is-filtered")) continue;
        if (auto* name = cell->Q<Platform::Ui::Label>({}, "lobby__tile-name")) titles.push_back(name->Text());
    }
    return titles;
}

// Finds a cell by its exact title, filtered or not, and gives null when no tile bears it. The tree
// owns the cell, so the pointer holds only as long as the cell stays in the grid.
Element* CellOf(ScreenWorld& world, std::string_view title)
{
    for (const auto& cell : world.Find("grid")->Children()) {
        auto* name = cell->Q<Platform::Ui::Label>({}, "lobby__tile-name");
        if (name != nullptr && name->Text() == title) return cell.get();
    }
    return nullptr;
}

// Sets the field's value as typing would. The filter follows at once, so titles and counts can be
// read straight after, but positions need a few frames of layout first.
void Search(ScreenWorld& world, std::string text)
{
    world.Find<Platform::Ui::TextField>("lobby-search")->SetValue(std::move(text));
}

// Gives each test a new screen world with seven games. The lists are filled before the test body
// runs and the page is not yet built, so a test can still change the data before it calls Build or
// BuildLoaded.
class LobbyScreen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Three round games, three instant ones, of which Old Slots is locked, and one seated.
        // "mega_roulette_x" is titled "Wheel", so a search for "roul" can find it only through its
        // slug.
        World.Data->GameList = {
            Tile("roulette_eu", "Roulette", "round"), Tile("crash", "Crash", "round"),
            Tile("mines", "Mines", "instant"),        Tile("plinko", "Plinko", "instant"),
            Tile("ludo", "Ludo", "seated"),           Tile("old_slots", "Old Slots", "instant", true),
            Tile("mega_roulette_x", "Wheel", "round")};
        World.Data->CategoryList = {
            {"__all", "All"}, {"round", "Live"}, {"instant", "Instant"}, {"seated", "Seated"}};
    }

    ScreenWorld World;
};

TEST_F(LobbyScreen, LoadStatesGoFromLoadingToErrorAndThroughRetryToReady)
{
    World.Build();
    EXPECT_TRUE(World.Has("lobby-root", "is-loading"));
    EXPECT_FALSE(World.Has("grid-empty", "is-visible"));
    // Building the page starts the load by itself; FinishLoad then plays the server's answer to
    // it.
    ASSERT_EQ(World.Data->Loads.size(), 1u);

    ASSERT_TRUE(World.Data->FinishLoad(false));
    EXPECT_TRUE(World.Has("lobby-root", "is-error"));
    EXPECT_FALSE(World.Has("lobby-root", "is-loading"));
    EXPECT_FALSE(World.Lobby->Loaded());
    EXPECT_FALSE(World.Has("grid-empty", "is-visible"));

    Platform::Testing::Click(*World.Find("lobby-retry"));
    // The retry returns to the loading state within the tap, before any answer arrives.
    EXPECT_TRUE(World.Has("lobby-root", "is-loading"));
    ASSERT_TRUE(World.Data->FinishLoad(true));
    EXPECT_TRUE(World.Has("lobby-root", "is-ready"));
    EXPECT_FALSE(World.Has("lobby-root", "is-error"));
    // The locked game counts as well: seven tiles, seven games.
    EXPECT_EQ(World.TextOf("grid-count"), "7 games");
    // One resume is counted over the failed and the successful load together.
    EXPECT_EQ(World.Data->Resumes, 1) << "a load that ends while shown resumes the live work";
    EXPECT_EQ(World.Data->ResumeHost, World.Lobby->Root().get());
}

// The error says what happened: no answer sends the player to the connection; an answer that
// came but could not be read does not.
TEST_F(LobbyScreen, TheErrorTellsAnUnreadableAnswerFromNoAnswer)
{
    World.Build();
    // The flag has to be set before the load ends, because the screen picks its error text at that
    // point.
    World.Data->Unreadable = true;
    ASSERT_TRUE(World.Data->FinishLoad(false));
    EXPECT_TRUE(World.Has("lobby-root", "is-error"));
    EXPECT_EQ(World.TextOf("lobby-error-body"),
              "The server's answer could not be read. Try again in a moment.");

    Platform::Testing::Click(*World.Find("lobby-retry"));
    // The second failure must replace the text left by the first, so the choice is made anew for
    // each failed load.
    World.Data->Unreadable = false;
    ASSERT_TRUE(World.Data->FinishLoad(false));
    EXPECT_EQ(World.TextOf("lobby-error-body"), "Check your connection and try again.");
}

TEST_F(LobbyScreen, AReattachWhileLoadingStartsNoSecondLoad)
{
    World.Build();
    // Taking the root out of the panel and putting it back attaches the screen a second time while
    // its first load is still unanswered. That load has to be kept, or two answers would compete
    // to fill the page.
    World.Lobby->Root()->RemoveFromHierarchy();
    World.PanelRoot().Add(World.Lobby->Root());
    World.Frame();
    EXPECT_EQ(World.Data->Loads.size(), 1u);
}

TEST_F(LobbyScreen, SearchIgnoresCaseMatchesTitlesAndSlugsAndCounts)
{
    World.BuildLoaded();
    // "ROUL" matches Roulette by its title and Wheel by its slug. The query itself is kept as
    // typed; case is ignored only in the comparison.
    Search(World, "ROUL");
    EXPECT_EQ(ShownTitles(World), (std::vector<std::string>{"Roulette", "Wheel"}));
    EXPECT_EQ(World.TextOf("grid-count"), "2 games");
    EXPECT_TRUE(World.Has("lobby-search-placeholder", "is-hidden"));
    EXPECT_EQ(World.Lobby->Query(), "ROUL");

    // Spaces around the query are dropped before matching, and a single match is counted as "1
    // game".
    Search(World, "  mines ");
    EXPECT_EQ(ShownTitles(World), (std::vector<std::string>{"Mines"}));
    EXPECT_EQ(World.TextOf("grid-count"), "1 game");

    // The filter goes by the trimmed text and the placeholder by the raw text. Three spaces
    // therefore show all seven games while the placeholder stays hidden.
    Search(World, "   ");
    EXPECT_EQ(ShownTitles(World).size(), 7u) << "a query of spaces filters nothing";
    EXPECT_TRUE(World.Has("lobby-search-placeholder", "is-hidden")) << "the field itself is not empty";

    Search(World, "baccarat");
    EXPECT_TRUE(ShownTitles(World).empty());
    EXPECT_EQ(World.TextOf("grid-count"), "0 games");
    EXPECT_TRUE(World.Has("grid-empty", "is-visible"));

    Search(World, "");
    EXPECT_FALSE(World.Has("lobby-search-placeholder", "is-hidden"));
    EXPECT_FALSE(World.Has("grid-empty", "is-visible"));
}

TEST_F(LobbyScreen, ChipsSelectACategoryTitleTheGridAndCombineWithSearch)
{
    World.BuildLoaded();
    // These pointers are used to the end of the test, so selecting a category has to restyle the
    // chips in place. Rebuilding the rail on a tap would leave them dangling.
    auto chips = World.Find("rail-row")->Query<Platform::Ui::Button>({}, "chip");
    ASSERT_EQ(chips.size(), 4u);
    EXPECT_TRUE(chips[0]->HasClass("is-selected"));
    EXPECT_TRUE(chips[3]->HasClass("is-last"));
    EXPECT_EQ(Icons::BoundGlyph(*chips[1]->Q<Element>({}, "lobby__chip-icon")), IconGlyph::Live);

    Platform::Testing::Click(*chips[1]);
    EXPECT_EQ(World.Lobby->SelectedCategory(), "round");
    EXPECT_TRUE(chips[1]->HasClass("is-selected"));
    EXPECT_FALSE(chips[0]->HasClass("is-selected"));
    // The grid's title is the chip's label followed by "games", so "Live" gives "Live games",
    // while the selected category is the id "round".
    EXPECT_EQ(World.TextOf("grid-title"), "Live games");
    EXPECT_EQ(ShownTitles(World), (std::vector<std::string>{"Roulette", "Crash", "Wheel"}));

    // A new search looks through every game: the chosen category would hide the game typed.
    Search(World, "mines");
    // The query was empty before "mines", so this starts a new search and resets the category.
    // Mines is an instant game and would be missing under "round".
    EXPECT_EQ(World.Lobby->SelectedCategory(), "__all");
    EXPECT_TRUE(chips[0]->HasClass("is-selected"));
    EXPECT_FALSE(chips[1]->HasClass("is-selected"));
    EXPECT_EQ(World.TextOf("grid-title"), "All games");
    EXPECT_EQ(ShownTitles(World), (std::vector<std::string>{"Mines"}));

    // A chip tapped while searching narrows the results, down to none.
    Platform::Testing::Click(*chips[1]);
    EXPECT_EQ(World.TextOf("grid-count"), "0 games");
    EXPECT_TRUE(World.Has("grid-empty", "is-visible"));
    Search(World, "mine");
    // The query goes from "mines" to "mine" without being empty in between, so this is the same
    // search and the category chosen during it stays.
    EXPECT_EQ(World.Lobby->SelectedCategory(), "round") << "typing on in a search keeps its chip";

    Platform::Testing::Click(*World.Find("grid-more"));
    EXPECT_EQ(World.Lobby->SelectedCategory(), "__all");
    EXPECT_EQ(World.TextOf("grid-title"), "All games");
    // "Show all games" shows all of them, the search with it.
    EXPECT_EQ(World.Lobby->Query(), "");
    // The lobby's query and the text in the field are checked apart: clearing just one would leave
    // a filter with nothing typed, or typed text that filters nothing.
    EXPECT_EQ(World.Find<Platform::Ui::TextField>("lobby-search")->Value(), "");
    EXPECT_FALSE(World.Has("lobby-search-placeholder", "is-hidden"));
    EXPECT_EQ(ShownTitles(World).size(), 7u);
    EXPECT_FALSE(World.Has("grid-empty", "is-visible"));
}

// How far below the top of the page's view an element starts (past the view's height: unseen).
float TopInView(ScreenWorld& world, std::string_view name)
{
    // Both positions are in panel coordinates, so the difference is 0 at the view's top edge and
    // negative once the element has scrolled above it.
    return world.Find(name)->WorldBound().Y - world.Find("lobby-scroll")->WorldBound().Y;
}

TEST(LobbySearch, TypingBringsTheResultsUpUnderTheFieldAndClearingPutsThePageBack)
{
    ScreenWorld world;
    // Uses the full catalogue in place of the fixture's seven games, as the test needs a page long
    // enough to push the grid below the view.
    ScreenTest::FillCatalogue(*world.Data);
    world.BuildLoaded();
    const float view = world.Find("lobby-scroll")->WorldBound().Height;
    const float gridAtRest = TopInView(world, "grid");
    // Without this precondition the checks below would prove little, because a grid already in
    // view needs no bringing up.
    ASSERT_GT(gridAtRest, view) << "the whole page puts the grid out of sight";

    Search(world, "roul");
    // Positions are valid only after layout, so the frames must run before anything is measured.
    world.Frames(2);
    EXPECT_TRUE(world.Has("lobby-root", "is-searching"));
    const float field = TopInView(world, "lobby-search");
    EXPECT_GE(field, 0.0f) << "the field being typed in stays in view";
    const Element* first = nullptr;
    for (const auto& cell : world.Find("grid")->Children())
        if (!cell->HasClass("is-filtered")) {
            first = cell.get();
            break;
        }
    ASSERT_NE(first, nullptr);
    const float firstBottom = first->WorldBound().Bottom() - world.Find("lobby-scroll")->WorldBound().Y;
    EXPECT_GT(first->WorldBound().Y, world.Find("lobby-search")->WorldBound().Y);
    // The cell's top lies below the field's top and its bottom within the view's height, so the
    // player sees the field and the whole first result together.
    EXPECT_LE(firstBottom, view) << "the first result is wholly in view";

    Search(world, "zzz");
    world.Frames(2);
    EXPECT_TRUE(world.Has("grid-empty", "is-visible"));
    EXPECT_LT(TopInView(world, "grid-empty"), view) << "no match says so where the player looks";

    // Cleared by the back step as by the field: the rails and panels come back.
    EXPECT_TRUE(world.Lobby->TryClearCategory());
    world.Frames(2);
    EXPECT_FALSE(world.Has("lobby-root", "is-searching"));
    // The grid is back at the very offset it had before the search, which takes both the panels
    // unfolded again and the page scrolled back to where it was.
    EXPECT_FLOAT_EQ(TopInView(world, "grid"), gridAtRest);

    // "Show all games" unfolds the page and then finds the grid where the unfolded page put it.
    Search(world, "zzz");
    world.Frames(2);
    Platform::Testing::Click(*world.Find("grid-more"));
    // Where the grid lies is known only once the unfolded page has been laid out, so the scroll
    // has to come after that layout. Unlike the back step, this button ends at the grid and not at
    // the page's old position.
    world.Frames(3);
    EXPECT_FALSE(world.Has("lobby-root", "is-filtering"));
    EXPECT_GE(TopInView(world, "grid"), 0.0f);
    EXPECT_LT(TopInView(world, "grid"), view) << "the grid is in view after Show all games";
}

// The chip of that category id on the rail.
Platform::Ui::Button* ChipOf(ScreenWorld& world, std::string_view label)
{
    // The match is on the text the chip shows, so callers pass "Live" and not the id "round". Null
    // means that no chip has that label.
    for (auto* chip : world.Find("rail-row")->Query<Platform::Ui::Button>({}, "chip")) {
        auto* text = chip->Q<Platform::Ui::Label>({}, "chip__label");
        if (text != nullptr && text->Text() == label) return chip;
    }
    return nullptr;
}

float BottomInView(ScreenWorld& world, const Element& element)
{
    // Measures the lower edge as TopInView does the upper one: a value no greater than the view's
    // height means the element is not cut off at the bottom.
    return element.WorldBound().Bottom() - world.Find("lobby-scroll")->WorldBound().Y;
}

const Element* FirstShownCell(ScreenWorld& world)
{
    // Takes the first unfiltered cell in the order of the grid's children, or null when the filter
    // hides them all.
    for (const auto& cell : world.Find("grid")->Children())
        if (!cell->HasClass("is-filtered")) return cell.get();
    return nullptr;
}

TEST(LobbyCategory, AChipBringsItsGamesUpUnderTheChipsAndAllPutsThePageBack)
{
    struct Case
    {
        const char* why;
        // Where the chips sit in the view when tapped: 0 at its top, 1 at its bottom.
        float chipsAt;
    };
    // A negative chipsAt leaves the page unscrolled. The three starts matter because the tap has
    // to bring the games up from wherever the chips are, without pushing the chips out of view.
    const Case cases[] = {
        {"the page as it opens", -1},
        {"the chips scrolled up to the top of the view", 0},
        {"the chips low in the view, the grid below it", 0.85f},
    };
    for (const Case& c : cases) {
        // Adds the case's text to any failure in the loop, as the same checks run for all three.
        SCOPED_TRACE(c.why);
        ScreenWorld world;
        ScreenTest::FillCatalogue(*world.Data);
        world.BuildLoaded();
        auto* scroll = world.Find<Platform::Ui::ScrollView>("lobby-scroll");
        const float view = scroll->WorldBound().Height;
        const float gridAtRest = TopInView(world, "grid");
        ASSERT_GT(gridAtRest, view) << "the whole page puts the grid out of sight";
        if (c.chipsAt >= 0) {
            // The page is still unscrolled, so the rail's place in the view is also its distance
            // down the page. With the rail at 900, 60 high, in a view of 700, a chipsAt of 0.85
            // scrolls by 900 - 0.85 * 640 = 356 and leaves the rail 544 below the view's top; a
            // chipsAt of 0 scrolls by the full 900.
            const float chips = TopInView(world, "rail");
            scroll->SetScrollOffset(
                {0, chips - c.chipsAt * (view - world.Find("rail")->WorldBound().Height)});
            world.Frames(2);
        }

        // Live has more games than a page holds: the fold alone does not bring its first ones up.
        Platform::Testing::Click(*ChipOf(world, "Live"));
        world.Frames(3);
        // A category alone sets is-filtering and not is-searching; the second belongs to a typed
        // query.
        EXPECT_TRUE(world.Has("lobby-root", "is-filtering"));
        EXPECT_FALSE(world.Has("lobby-root", "is-searching"));
        EXPECT_EQ(world.TextOf("grid-title"), "Live games");
        const Element* first = FirstShownCell(world);
        ASSERT_NE(first, nullptr);
        EXPECT_GE(TopInView(world, "rail"), 0.0f) << "the chips stay in view";
        EXPECT_LT(first->WorldBound().Y - scroll->WorldBound().Y, view);
        EXPECT_LE(BottomInView(world, *first), view) << "the first game of the category is wholly in view";

        // All, by its chip as by the back step, brings the rails and panels back.
        Platform::Testing::Click(*ChipOf(world, "All"));
        world.Frames(3);
        EXPECT_FALSE(world.Has("lobby-root", "is-filtering"));
        // The offset is put to the top by hand before comparing, so the last check is about the
        // page having its full height above the grid again, and not about where the page was
        // scrolled.
        scroll->SetScrollOffset({0, 0});
        world.Frames(2);
        EXPECT_FLOAT_EQ(TopInView(world, "grid"), gridAtRest);
    }
}

TEST_F(LobbyScreen, TheRegistryNamesGamesAsTheCatalogueDoes)
{
    // The registry is static and outlives each test, so it is emptied first, lest names from
    // another test answer here, and again at the end, so that these names do not reach the next
    // one.
    App::GameScreenRegistry::ResetForTests();
    World.BuildLoaded();
    EXPECT_EQ(App::GameScreenRegistry::TitleOf("roulette_eu"), "Roulette");
    EXPECT_EQ(App::GameScreenRegistry::TitleOf("mega_roulette_x"), "Wheel");
    // A slug the catalogue does not hold gets a title made from the slug itself.
    EXPECT_EQ(App::GameScreenRegistry::TitleOf("aviator_x"), "Aviator X") << "one the catalogue lacks";
    // Destroys the screen before the last lookup, so the name has to come from the registry's own
    // store.
    World.Lobby.reset();
    EXPECT_EQ(App::GameScreenRegistry::TitleOf("old_slots"), "Old Slots") << "the names outlive the screen";
    App::GameScreenRegistry::ResetForTests();
}

TEST_F(LobbyScreen, ACategoryWithoutAChipAfterAReloadStillFiltersUnderAllGames)
{
    World.BuildLoaded();
    // The category is chosen while its chip still exists; the reload then brings a list without
    // it. The selection survives and still filters, but with no chip to take a label from, the
    // title falls back to "All games".
    World.Lobby->SelectCategory("seated");
    World.Data->CategoryList = {{"__all", "All"}, {"round", "Live"}};
    World.Lobby->BeginLoad();
    ASSERT_TRUE(World.Data->FinishLoad(true));
    EXPECT_EQ(World.TextOf("grid-title"), "All games");
    EXPECT_EQ(ShownTitles(World), (std::vector<std::string>{"Ludo"}));
}

TEST_F(LobbyScreen, TheBackStepClearsTheQueryThenTheCategoryThenRefuses)
{
    World.BuildLoaded();
    // The order matters: starting a search resets the category, so the query has to come before
    // the category for both to be set.
    Search(World, "min");
    World.Lobby->SelectCategory("instant");
    EXPECT_TRUE(World.Lobby->TryClearCategory());
    EXPECT_EQ(World.Lobby->Query(), "");
    EXPECT_EQ(World.Find<Platform::Ui::TextField>("lobby-search")->Value(), "");
    EXPECT_EQ(World.Lobby->SelectedCategory(), "instant");
    // Mines, Plinko and the locked Old Slots: with the query gone, the category alone filters.
    EXPECT_EQ(ShownTitles(World).size(), 3u);

    EXPECT_TRUE(World.Lobby->TryClearCategory());
    EXPECT_EQ(World.Lobby->SelectedCategory(), "__all");
    EXPECT_EQ(ShownTitles(World).size(), 7u);

    // With neither a query nor a category left, the step returns false, which tells the caller
    // that nothing was cleared.
    EXPECT_FALSE(World.Lobby->TryClearCategory());
}

TEST_F(LobbyScreen, ATileOpensItsGameAndRecordsItAsRecent)
{
    World.BuildLoaded();
    Platform::Testing::Click(*CellOf(World, "Mines")->Q<Platform::Ui::Button>({}, "lobby__tile"));
    Platform::Testing::Click(*CellOf(World, "Crash")->Q<Platform::Ui::Button>({}, "lobby__tile"));
    // Opened grows in the order of the taps, while the recent games put the newest first and are
    // stored in that order, joined by commas.
    EXPECT_EQ(World.Opened, (std::vector<std::string>{"mines", "crash"}));
    EXPECT_EQ(World.Lobby->Picks().Recent(), (std::vector<std::string>{"crash", "mines"}));
    EXPECT_EQ(Platform::StoredSettings::Shared().GetString(LobbyPicks::RecentKey), "crash,mines");

    Platform::Testing::Click(*World.Find("hero-cta"));
    Platform::Testing::Click(*World.Find("slide-cta-ludo"));
    EXPECT_EQ(World.Opened.back(), "ludo");
    // Index 2 is the hero button's game, as the two tile taps filled 0 and 1; the slide's button
    // came after it.
    EXPECT_EQ(World.Opened[2], "crash");
}

TEST_F(LobbyScreen, ALockedTileIsMarkedDisabledAndOpensNothing)
{
    World.BuildLoaded();
    Element* cell = CellOf(World, "Old Slots");
    ASSERT_NE(cell, nullptr);
    auto* tile = cell->Q<Platform::Ui::Button>({}, "lobby__tile");
    EXPECT_TRUE(tile->HasClass("tile--locked"));
    EXPECT_FALSE(tile->EnabledSelf());
    auto* lock = cell->Q<Element>({}, "tile__lock-icon");
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(Icons::BoundGlyph(*lock), IconGlyph::Lock);
    // The tap has to stop before both effects of a tile: it opens no game and puts none among the
    // recent ones.
    Platform::Testing::Click(*tile);
    EXPECT_TRUE(World.Opened.empty());
    EXPECT_TRUE(World.Lobby->Picks().Recent().empty());
}

TEST_F(LobbyScreen, TileBadgesFollowTheirPrecedence)
{
    World.BuildLoaded();
    // A tile without a badge has no label element, which this reads as an empty text, so a missing
    // badge can be compared like the others.
    const auto badgeOf = [&](std::string_view title) -> std::string {
        auto* label = CellOf(World, title)->Q<Platform::Ui::Label>({}, "tile__badge-label");
        return label != nullptr ? label->Text() : "";
    };
    EXPECT_EQ(badgeOf("Crash"), "LIVE") << "a hot round game shows LIVE";
    // Mines shows HOT because it is not a round game. On Crash the same mark gives way to LIVE, so
    // a tile bears one badge at most, and the live dot goes with LIVE.
    EXPECT_EQ(badgeOf("Mines"), "HOT");
    EXPECT_EQ(badgeOf("Plinko"), "");
    EXPECT_NE(CellOf(World, "Crash")->Q<Element>({}, "lobby__live-dot"), nullptr);
    EXPECT_EQ(CellOf(World, "Mines")->Q<Element>({}, "lobby__live-dot"), nullptr);
}

TEST_F(LobbyScreen, AHeartTogglesEveryHeartOfItsGameStoresItAndLeadsTheRails)
{
    World.BuildLoaded();
    auto* lead = World.Find("rails-lead");
    // With no favourites or recent games, the lead holds the trending block alone.
    ASSERT_EQ(lead->ChildCount(), 1u);
    EXPECT_EQ(lead->Q<Platform::Ui::Label>({}, "lobby__block-title")->Text(), "Trending tonight");

    auto* heart = CellOf(World, "Ludo")->Q<Platform::Ui::Button>({}, "lobby__fav");
    Platform::Testing::Click(*heart);
    // The heart lies inside the tile's button, so its tap must not travel on to the tile and open
    // the game.
    EXPECT_TRUE(World.Opened.empty()) << "the heart's tap is not the tile's";
    EXPECT_EQ(Platform::StoredSettings::Shared().GetString(LobbyPicks::FavouritesKey), "ludo");
    // Q returns the first match, so this also shows that the new block stands before the trending
    // one.
    EXPECT_EQ(lead->Q<Platform::Ui::Label>({}, "lobby__block-title")->Text(), "Favourites");
    EXPECT_TRUE(lead->Q<Element>({}, "lobby__block-icon")->HasClass("is-fav"));
    EXPECT_EQ(lead->Q<Platform::Ui::Label>({}, "lobby__block-count")->Text(), "1 game");

    // Every heart of Ludo, in the grid and on each rail, shows it.
    int ludoHearts = 0;
    // Searches the whole screen, since rail tiles share the class of grid tiles. A heart left out
    // of the update would show the wrong state beside one that is right.
    for (auto* cell : World.Lobby->Root()->QueryByClass("lobby__tile")) {
        auto* name = cell->Q<Platform::Ui::Label>({}, "lobby__tile-name");
        if (name->Text() != "Ludo") continue;
        ++ludoHearts;
        EXPECT_TRUE(cell->Q<Element>({}, "lobby__fav-icon")->HasClass("is-fav"));
    }
    EXPECT_GE(ludoHearts, 3) << "grid, favourites rail, trending rail";
}

TEST_F(LobbyScreen, RebuiltRailsLetGoOfTheirOldHearts)
{
    World.BuildLoaded();
    // The number of hearts before any toggle is the measure: if each rebuild kept the hearts of
    // the rails it replaced, the count would climb with every toggle.
    const std::size_t held = World.Lobby->HeartsHeld();
    // A weak pointer watches the tile without keeping it alive. It expires only when nothing, a
    // list of hearts or a handler included, still holds the old tile.
    std::weak_ptr<Element> oldRailTile = World.Find("rails-lead")->Q<Element>({}, "lobby__tile")->Self();
    for (int i = 0; i < 20; ++i)
        World.Lobby->ToggleFavourite("ludo");
    World.Frames(2);
    EXPECT_EQ(World.Lobby->HeartsHeld(), held) << "an even number of toggles leaves the same rails";
    EXPECT_TRUE(oldRailTile.expired());
}

TEST_F(LobbyScreen, AHeartTappedInARailRebuildsTheRailsSafely)
{
    World.BuildLoaded();
    // This heart sits in the very rail that its tap rebuilds, so the element is replaced while its
    // own click is being handled. The pointer must not be used after the click.
    auto* railHeart = World.Find("rails-lead")->Q<Platform::Ui::Button>({}, "lobby__fav");
    ASSERT_NE(railHeart, nullptr);
    Platform::Testing::Click(*railHeart);
    World.Frames(2);
    EXPECT_EQ(World.Find("rails-lead")->Q<Platform::Ui::Label>({}, "lobby__block-title")->Text(),
              "Favourites");
}

TEST_F(LobbyScreen, StoredPicksWithGarbageDoNotBreakTheRails)
{
    // The picks are stored before the page is built, so the screen meets them on its first read.
    // Empty parts, "<b>" and the second "crash" are dropped, which leaves "crash" and "aviator_x"
    // in their stored order.
    Platform::StoredSettings::Shared().SetString(LobbyPicks::FavouritesKey, ",crash,,<b>,crash,aviator_x,");
    // Five thousand separators with nothing between them must come out as an empty list, not as
    // thousands of blank entries.
    Platform::StoredSettings::Shared().SetString(LobbyPicks::RecentKey, std::string(5000, ','));
    World.BuildLoaded();
    EXPECT_EQ(World.Lobby->Picks().Favourites(), (std::vector<std::string>{"crash", "aviator_x"}));
    EXPECT_TRUE(World.Lobby->Picks().Recent().empty());
    auto* lead = World.Find("rails-lead");
    EXPECT_EQ(lead->Q<Platform::Ui::Label>({}, "lobby__block-title")->Text(), "Favourites");
    EXPECT_EQ(lead->Q<Platform::Ui::Label>({}, "lobby__block-count")->Text(), "1 game")
        << "the unknown slug stays stored but is not shown";
}

TEST_F(LobbyScreen, ThePlayerBarShowsTheBalanceOnlyWhileTrusted)
{
    World.Data->BalanceText = "1250.5000";
    World.BuildLoaded();
    // No application root: not a guest, no user id.
    EXPECT_EQ(World.TextOf("player-id"), "PLAYER —");
    // The stored text "1250.5000" is shown with a thousands separator and two decimals.
    EXPECT_NE(World.TextOf("player-balance").find("1,250.50"), std::string::npos);

    // The data object still holds its balance here; losing trust alone replaces the figure with a
    // dash.
    World.Lobby->SetBalanceTrusted(false);
    EXPECT_EQ(World.TextOf("player-balance"), "—");
    // The test data keeps the balance and the event apart, so both are set, in this order: a
    // screen that reads the balance when the event arrives must already find the new one.
    World.Data->BalanceText = "99.0000";
    World.Data->BalanceEvent.Raise("99.0000");
    EXPECT_NE(World.TextOf("player-balance").find("99.00"), std::string::npos)
        << "a balance brings trust back";

    // Trust is back by now, so the dash comes from the missing balance and not from the earlier
    // call.
    World.Data->BalanceText.reset();
    World.Data->BalanceEvent.Raise("");
    EXPECT_EQ(World.TextOf("player-balance"), "—");
}

TEST_F(LobbyScreen, HidingSuspendsTheDataAndShowingResumesIt)
{
    World.BuildLoaded();
    // The first resume comes from the load that ended while the screen was shown, so showing it
    // again below makes two.
    ASSERT_EQ(World.Data->Resumes, 1);
    World.Lobby->OnHidden();
    EXPECT_EQ(World.Data->Suspends, 1);
    World.Lobby->OnShown();
    EXPECT_EQ(World.Data->Resumes, 2);
}

TEST_F(LobbyScreen, TheFooterDropsEmptyLegalLinesAndKeepsTheCopyright)
{
    World.BuildLoaded();
    // A legal line without text gets no element at all, so Find returns null and no empty gap is
    // left in the footer.
    EXPECT_EQ(World.Find("footer-legal-licence"), nullptr);
    EXPECT_EQ(World.Find("footer-legal-operator"), nullptr);
    EXPECT_NE(World.TextOf("footer-legal-copyright").find("Zorvan"), std::string::npos);
}

} // namespace
} // namespace Casino::Shell
