// The lobby in the whole app against the development server: it loads the server's catalogue,
// searches it, steps back with the back key, keeps a favourite across a restart of the app, and
// hands a tile's game to the game-layer registry.
#include "App/AppRoot.h"
#include "App/GameScreenRegistry.h"
#include "Platform/Desktop/HeadlessHost.h"
#include "Platform/Paint/PanelRenderer.h"
#include "Platform/Store/StoredSettings.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/TextField.h"
#include "Platform/Ui/TapKit.h"
#include "Platform/Ui/Tree/Element.h"
#include "Shell/ShellController.h"
#include "Shell/ShellHooks.h"
#include "app/support/AppFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

namespace Casino::AppLevel {
namespace {

using App::AppScreen;
using Platform::Ui::Element;
using Platform::Ui::Label;

constexpr std::string_view kFavouritesKey = "casino.lobby.favourites";
constexpr std::string_view kRecentKey = "casino.lobby.recent";

bool Ready(AppFixture& app)
{
    Element* root = app.Find("lobby-root");
    return root != nullptr && root->HasClass("is-ready");
}

// The grid tile of the game with that title; null when the grid has none.
Element* GridTile(AppFixture& app, std::string_view title)
{
    Element* grid = app.Find("grid");
    if (grid == nullptr) return nullptr;
    for (Element* tile : grid->QueryByClass("lobby__tile")) {
        auto* name = tile->Q<Label>({}, "lobby__tile-name");
        if (name != nullptr && name->Text() == title) return tile;
    }
    return nullptr;
}

// The titles of the grid's tiles that the filter shows.
std::vector<std::string> Shown(AppFixture& app)
{
    std::vector<std::string> titles;
    Element* grid = app.Find("grid");
    if (grid == nullptr) return titles;
    for (const auto& cell : grid->Children()) {
        if (cell->HasClass("is-filtered")) continue;
        if (auto* name = cell->Q<Label>({}, "lobby__tile-name")) titles.push_back(name->Text());
    }
    return titles;
}

// Whether a toast on the shell shows that text.
bool ToastShows(AppFixture& app, std::string_view text)
{
    Element* layer = app.Find("toast-layer");
    if (layer == nullptr) return false;
    for (const Label* label : layer->Query<Label>())
        if (label->Text() == text) return true;
    return false;
}

// The slug whose art a grid tile shows ("lobby__art-of--" + slug); empty when none.
std::string SlugOf(Element& tile)
{
    constexpr std::string_view kArtOf = "lobby__art-of--";
    for (const Element* art : tile.QueryByClass("lobby__art"))
        for (const std::string& name : art->Classes())
            if (name.starts_with(kArtOf)) return name.substr(kArtOf.size());
    return {};
}

// The category chip with that label; null when the rail has none.
Element* Chip(AppFixture& app, std::string_view label)
{
    Element* row = app.Find("rail-row");
    if (row == nullptr) return nullptr;
    for (Element* chip : row->QueryByClass("chip")) {
        auto* text = chip->Q<Label>({}, "chip__label");
        if (text != nullptr && text->Text() == label) return chip;
    }
    return nullptr;
}

// Whether the element lies wholly inside the page's view (a player sees it without scrolling).
bool WhollyInView(AppFixture& app, const Element& element)
{
    const Platform::Ui::Rect view = app.Find("lobby-scroll")->WorldBound();
    const Platform::Ui::Rect box = element.WorldBound();
    return box.Height > 0 && box.Y >= view.Y && box.Bottom() <= view.Bottom();
}

// The first tile the filter shows.
Element* FirstShown(AppFixture& app)
{
    for (const auto& cell : app.Find("grid")->Children())
        if (!cell->HasClass("is-filtered")) return cell.get();
    return nullptr;
}

constexpr const char* kNoLobbyData = "the lobby data source is not in this build";

// Boots to the shell; false when this build has no lobby data source to show the lobby from.
bool BootToShell(AppFixture& app)
{
    app.Boot();
    EXPECT_TRUE(app.WaitFor([&] { return app.Screen() == AppScreen::Shell; }));
    return static_cast<bool>(Shell::ShellHooks::Current().CreateLobbyData);
}

TEST(LobbyFlow, LoadsTheCatalogueSearchesItAndStepsBack)
{
    AppFixture app;
    if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
    if (!BootToShell(app)) GTEST_SKIP() << kNoLobbyData;
    ASSERT_TRUE(app.WaitFor([&] { return Ready(app); })) << "the lobby never showed the catalogue";
    const std::size_t tiles = Shown(app).size();
    const std::string all = app.TextOf("grid-count");
    ASSERT_GT(tiles, 0u);
    EXPECT_EQ(all, std::to_string(tiles) + " games") << "one tile per game the server lists";
    ASSERT_NE(GridTile(app, "Roulette"), nullptr);
    EXPECT_TRUE(GridTile(app, "Old Slots")->HasClass("tile--locked"));
    // A fresh install plays as a guest, and the server's demo catalogue has instant games.
    EXPECT_TRUE(app.WaitFor([&] { return app.Find("lobby-demo-invite") != nullptr; }));

    ASSERT_TRUE(app.Type("lobby-search", "ROUL"));
    ASSERT_TRUE(app.WaitFor([&] {
        auto* field = dynamic_cast<Platform::Ui::TextField*>(app.Find("lobby-search"));
        return field != nullptr && field->Value() == "ROUL";
    }));
    const std::vector<std::string> found = Shown(app);
    EXPECT_EQ(app.TextOf("grid-count"),
              std::to_string(found.size()) + (found.size() == 1 ? " game" : " games"));
    EXPECT_NE(std::find(found.begin(), found.end(), "Roulette"), found.end());
    EXPECT_EQ(std::find(found.begin(), found.end(), "Mines"), found.end());
    EXPECT_TRUE(app.Find("lobby-search-placeholder")->HasClass("is-hidden"));

    app.PressBack();
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("grid-count") == all; }));
    EXPECT_EQ(app.Screen(), AppScreen::Shell) << "the back key stayed inside the lobby";
}

TEST(LobbyFlow, ATileHandsItsGameToTheRegistry)
{
    AppFixture app;
    if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
    if (!BootToShell(app)) GTEST_SKIP() << kNoLobbyData;
    ASSERT_TRUE(app.WaitFor([&] { return Ready(app); }));
    app.SignInDirectly();
    Element* crash = GridTile(app, "Crash");
    ASSERT_NE(crash, nullptr);
    Platform::Testing::Click(*crash);
    // With a crash screen registered the registry opens its layer; without one it says so.
    ASSERT_TRUE(app.WaitFor([&] {
        return App::GameScreenRegistry::OpenSlug() == std::optional<std::string>("crash") ||
               ToastShows(app, "Crash is not playable in this build yet.");
    }));
    EXPECT_EQ(Platform::StoredSettings::Shared().GetString(kRecentKey), "crash");
    // Once the table has come in over the whole screen, the lobby under it costs its frames
    // nothing: its panel is neither walked nor composed.
    if (App::GameScreenRegistry::OpenSlug()) {
        const Platform::Paint::PanelRenderer& renderer = app.Host().Presenter().Renderer();
        EXPECT_TRUE(app.WaitFor([&] { return renderer.LastStats().Covered >= 1; }));
    }
    App::GameScreenRegistry::Close();
}

TEST(LobbyFlow, AGameThisBuildCannotOpenIsNamedAsTheLobbyNamesIt)
{
    AppFixture app;
    if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
    if (!BootToShell(app)) GTEST_SKIP() << kNoLobbyData;
    ASSERT_TRUE(app.WaitFor([&] { return Ready(app); }));
    app.SignInDirectly();
    // The first open tile whose game has no screen registered in this build.
    Element* tile = nullptr;
    std::string title;
    for (Element* each : app.Find("grid")->QueryByClass("lobby__tile")) {
        const std::string slug = SlugOf(*each);
        const auto& screens = App::GameScreenRegistry::Screens();
        const auto entry = screens.find(slug);
        if (each->HasClass("tile--locked") || (entry != screens.end() && entry->second.AttachScreen))
            continue;
        tile = each;
        title = each->Q<Label>({}, "lobby__tile-name")->Text();
        break;
    }
    if (tile == nullptr) GTEST_SKIP() << "every game of the catalogue opens in this build";
    Platform::Testing::Click(*tile);
    EXPECT_TRUE(app.WaitFor([&] { return ToastShows(app, title + " is not playable in this build yet."); }))
        << "the notice names " << title << " as its tile does, not by its slug";
    EXPECT_FALSE(App::GameScreenRegistry::IsOpen());
}

TEST(LobbyFlow, ATapOnALockedTileSaysTheGameIsClosed)
{
    AppFixture app;
    if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
    if (!BootToShell(app)) GTEST_SKIP() << kNoLobbyData;
    ASSERT_TRUE(app.WaitFor([&] { return Ready(app); }));
    // Searched for, the locked tile comes up under the field where a finger can reach it.
    ASSERT_TRUE(app.Type("lobby-search", "Old Slots"));
    ASSERT_TRUE(app.WaitFor([&] {
        Element* first = FirstShown(app);
        return first != nullptr && first == GridTile(app, "Old Slots")->Parent() && WhollyInView(app, *first);
    }));
    Element* tile = GridTile(app, "Old Slots");
    ASSERT_TRUE(tile->HasClass("tile--locked"));
    ASSERT_TRUE(app.Click(*tile));
    EXPECT_TRUE(app.WaitFor([&] { return ToastShows(app, "Old Slots is not open for play right now."); }))
        << "a locked tile answers a tap";
    EXPECT_FALSE(App::GameScreenRegistry::IsOpen());
    EXPECT_EQ(Platform::StoredSettings::Shared().GetString(kRecentKey), "") << "nothing was opened";
}

TEST(LobbyFlow, AChipBringsItsGamesUpAndANewSearchLooksThroughEveryGame)
{
    AppFixture app;
    if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
    if (!BootToShell(app)) GTEST_SKIP() << kNoLobbyData;
    ASSERT_TRUE(app.WaitFor([&] { return Ready(app); }));
    Element* live = Chip(app, "Live");
    ASSERT_NE(live, nullptr);
    ASSERT_TRUE(WhollyInView(app, *live));
    ASSERT_TRUE(app.Click(*live));
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("grid-title") == "Live games"; }));
    app.Frames(3);
    Element* first = FirstShown(app);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(WhollyInView(app, *first)) << "the Live games are in view at once, not below the rails";
    EXPECT_TRUE(WhollyInView(app, *live)) << "and the chips stay in reach";
    const std::vector<std::string> liveGames = Shown(app);
    EXPECT_EQ(std::find(liveGames.begin(), liveGames.end(), "Blackjack"), liveGames.end());

    ASSERT_TRUE(app.Type("lobby-search", "blackjack"));
    ASSERT_TRUE(app.WaitFor([&] {
        auto* field = dynamic_cast<Platform::Ui::TextField*>(app.Find("lobby-search"));
        return field != nullptr && field->Value() == "blackjack";
    }));
    app.Frames(2);
    const std::vector<std::string> found = Shown(app);
    EXPECT_NE(std::find(found.begin(), found.end(), "Blackjack"), found.end())
        << "the search found the game typed, whatever category was chosen before";
    EXPECT_EQ(app.TextOf("grid-title"), "All games");
    EXPECT_TRUE(Chip(app, "All")->HasClass("is-selected"));
    EXPECT_FALSE(live->HasClass("is-selected"));
    EXPECT_FALSE(app.Find("grid-empty")->HasClass("is-visible"));
}

// A settings folder two runs of the app share, removed when the test ends.
struct KeptHome
{
    KeptHome()
    {
        static std::atomic<int> counter{0};
        Path = std::filesystem::temp_directory_path() /
               ("zorvan-lobby-home-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(Path);
        std::filesystem::create_directories(Path);
    }
    ~KeptHome()
    {
        std::error_code ignored;
        std::filesystem::remove_all(Path, ignored);
    }
    KeptHome(const KeptHome&) = delete;
    KeptHome& operator=(const KeptHome&) = delete;

    std::filesystem::path Path;
};

TEST(LobbyFlow, AFavouriteSurvivesARestart)
{
    const KeptHome home;
    AppFixtureOptions options;
    options.Home = home.Path;
    {
        AppFixture app(options);
        if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
        if (!BootToShell(app)) GTEST_SKIP() << kNoLobbyData;
        ASSERT_TRUE(app.WaitFor([&] { return Ready(app); }));
        Element* mines = GridTile(app, "Mines");
        ASSERT_NE(mines, nullptr);
        Platform::Testing::Click(*mines->Q<Element>({}, "lobby__fav"));
        EXPECT_EQ(Platform::StoredSettings::Shared().GetString(kFavouritesKey), "mines");
    }
    {
        AppFixture app(options);
        ASSERT_TRUE(BootToShell(app));
        ASSERT_TRUE(app.WaitFor([&] { return Ready(app); }));
        Element* lead = app.Find("rails-lead");
        ASSERT_NE(lead, nullptr);
        auto* title = lead->Q<Label>({}, "lobby__block-title");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->Text(), "Favourites");
        Element* mines = GridTile(app, "Mines");
        ASSERT_NE(mines, nullptr);
        EXPECT_TRUE(mines->Q<Element>({}, "lobby__fav-icon")->HasClass("is-fav"));
    }
}

} // namespace
} // namespace Casino::AppLevel
