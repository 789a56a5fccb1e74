// Favourites and recent games in stored settings: what a damaged or hand-edited file reads as,
// the ten-game cap, and that both lists survive a fresh read.
#include "Shell/Lobby/LobbyPicks.h"
#include "TestNames.h"

#include "Platform/Store/StoredSettings.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>

namespace Casino::Shell {
namespace {

using Items = std::vector<std::string>;

struct ParseCase
{
    const char* Why;
    std::string Text;
    std::size_t Cap;
    Items Expected;
};

class PicksParse : public ::testing::TestWithParam<ParseCase>
{
};

// Parse is checked apart from the store: text and cap go in, and the whole resulting list is
// compared, so order counts as well as content.
TEST_P(PicksParse, KeepsOnlyDistinctSlugsUpToTheCap)
{
    const ParseCase& c = GetParam();
    EXPECT_EQ(LobbyPicks::Parse(c.Text, c.Cap), c.Expected);
}

// One character over the limit and otherwise valid, so length alone is what drops it. It follows
// MaxSlugLength if that changes.
const std::string kLong(LobbyPicks::MaxSlugLength + 1, 'a');

// A bad item is dropped by itself and parsing goes on, so "crash," + kLong + ",ludo" still yields
// ludo. Slugs the catalogue may not know are kept, since Parse judges only the form of an item.
INSTANTIATE_TEST_SUITE_P(
    Cases, PicksParse,
    ::testing::Values(ParseCase{"empty text", "", 10, {}},
                      ParseCase{"empty items around and between", ",,crash,,mines,", 10, {"crash", "mines"}},
                      ParseCase{"duplicates count once", "crash,mines,crash,crash", 10, {"crash", "mines"}},
                      ParseCase{"no trimming so padded items drop", " crash,mines ", 10, {}},
                      ParseCase{"garbage and markup drop", "CRASH,<b>x</b>,mi nes,☃,ludo", 10, {"ludo"}},
                      ParseCase{"over long item drops", "crash," + kLong + ",ludo", 10, {"crash", "ludo"}},
                      ParseCase{"cap keeps the first", "a,b,c,d,e", 3, {"a", "b", "c"}},
                      ParseCase{"unknown slugs stay", "aviator_x,crash", 10, {"aviator_x", "crash"}}),
    TestNames::From(&ParseCase::Why));

// Points the shared settings at an empty folder before each test body runs, so no list stored by
// another test can leak in.
class StoredPicks : public ::testing::Test
{
protected:
    StoredPicks()
    {
        // ctest runs each test in a process of its own, side by side: a folder per test and process.
        _dir =
            std::filesystem::path(::testing::TempDir()) /
            ("lobby-picks-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
             "-" + std::to_string(::getpid()));
        // A run that crashed never reached the destructor, and process ids get reused, so an old
        // folder may still be here.
        std::filesystem::remove_all(_dir);
        std::filesystem::create_directories(_dir);
        Platform::StoredSettings::SetDirectoryForTests(_dir);
    }
    ~StoredPicks() override { std::filesystem::remove_all(_dir); }

    // Reads the stored text past the LobbyPicks object, so a check on it proves that the list was
    // written and not just changed in memory.
    static std::string Stored(std::string_view key)
    {
        return Platform::StoredSettings::Shared().GetString(key);
    }

private:
    std::filesystem::path _dir;
};

TEST_F(StoredPicks, RecentKeepsTheTenLatestNewestFirstWithoutDuplicates)
{
    LobbyPicks picks;
    picks.Read();
    // Eleven games against a cap of ten: game_1, the oldest, falls off and the list runs from
    // game_11 down to game_2.
    for (int i = 1; i <= 11; ++i)
        picks.RecordRecent("game_" + std::to_string(i));
    ASSERT_EQ(picks.Recent().size(), LobbyPicks::MaxRecent);
    EXPECT_EQ(picks.Recent().front(), "game_11");
    EXPECT_EQ(picks.Recent().back(), "game_2");

    // A game already listed moves to the front instead of being added again, so the size stays at
    // ten and nothing falls off.
    picks.RecordRecent("game_5");
    EXPECT_EQ(picks.Recent().front(), "game_5");
    EXPECT_EQ(std::count(picks.Recent().begin(), picks.Recent().end(), "game_5"), 1);
    EXPECT_EQ(picks.Recent().size(), LobbyPicks::MaxRecent);
    // The first 14 characters are exactly "game_5,game_11": six, a comma and seven.
    EXPECT_EQ(Stored(LobbyPicks::RecentKey).substr(0, 14), "game_5,game_11");

    picks.RecordRecent("");
    EXPECT_EQ(picks.Recent().front(), "game_5");
}

TEST_F(StoredPicks, AnOverlongStoredRecentListReadsAsTen)
{
    std::string text;
    for (int i = 0; i < 40; ++i)
        text += "g" + std::to_string(i) + ",";
    Platform::StoredSettings::Shared().SetString(LobbyPicks::RecentKey, text);
    LobbyPicks picks;
    picks.Read();
    // Of the items g0 to g39 the first ten stay. As the list is stored newest first, cutting the
    // tail loses the oldest.
    ASSERT_EQ(picks.Recent().size(), LobbyPicks::MaxRecent);
    EXPECT_EQ(picks.Recent().front(), "g0");
    EXPECT_EQ(picks.Recent().back(), "g9");
}

TEST_F(StoredPicks, FavouritesToggleInOrderAndSurviveAFreshRead)
{
    LobbyPicks picks;
    picks.Read();
    EXPECT_TRUE(picks.ToggleFavourite("crash"));
    EXPECT_TRUE(picks.ToggleFavourite("mines"));
    EXPECT_TRUE(picks.ToggleFavourite("ludo"));
    // The result is the state after the call: true when the slug was added, false when it was
    // removed. An empty slug also gives false and is not stored.
    EXPECT_FALSE(picks.ToggleFavourite("mines"));
    EXPECT_FALSE(picks.ToggleFavourite(""));
    EXPECT_EQ(Stored(LobbyPicks::FavouritesKey), "crash,ludo");

    LobbyPicks again;
    again.Read();
    EXPECT_EQ(again.Favourites(), (Items{"crash", "ludo"}));
    EXPECT_TRUE(again.IsFavourite("ludo"));
    EXPECT_FALSE(again.IsFavourite("mines"));
}

TEST_F(StoredPicks, ADamagedFavouritesTextIsCleanedOnTheNextWrite)
{
    Platform::StoredSettings::Shared().SetString(LobbyPicks::FavouritesKey, "crash,,crash,<img>,mines");
    LobbyPicks picks;
    picks.Read();
    EXPECT_EQ(picks.Favourites(), (Items{"crash", "mines"}));
    // Read cleans only the list in memory. The toggle then appends ludo and writes the whole
    // cleaned list back over the damaged text.
    picks.ToggleFavourite("ludo");
    EXPECT_EQ(Stored(LobbyPicks::FavouritesKey), "crash,mines,ludo");
}

} // namespace
} // namespace Casino::Shell
