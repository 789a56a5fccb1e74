/*
 * Holds the list of sports, the lookup by slug and the screen registry to one another, so that a
 * sport added or renamed in one place only fails here.
 */
#include "App/GameScreenRegistry.h"
#include "GameKit/VirtualSports/VirtualSports.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace Casino::Games::VirtualSports {
namespace {

struct SportRow
{
    const char* why;
    std::string_view Slug;
    std::string_view Prefix;
    std::string_view Layout;
};

class SportNames : public ::testing::TestWithParam<SportRow>
{
};

// The registry's row, the layout folder and the class prefix each sport's files are named by.
INSTANTIATE_TEST_SUITE_P(
    Cases, SportNames,
    ::testing::Values(SportRow{"cricket", "virtual_cricket", "vc", "VirtualCricket/VirtualCricketScreen"},
                      SportRow{"kabaddi", "virtual_kabaddi", "vk", "VirtualKabaddi/VirtualKabaddiScreen"},
                      SportRow{"football", "virtual_football", "vf",
                               "VirtualFootball/VirtualFootballScreen"}),
    TestNames::From(&SportRow::why));

TEST_P(SportNames, FindsTheSportAndItsLayoutAsTheRegistryListsIt)
{
    const SportRow& row = GetParam();
    const Sport* sport = FindSport(row.Slug);
    // Stops the test on a failed lookup, because the lines below read through the pointer.
    ASSERT_NE(sport, nullptr);
    EXPECT_EQ(sport->Prefix, row.Prefix);
    EXPECT_EQ(sport->LayoutPath(), row.Layout);

    // Stays empty when the registry has no row for the slug, and the comparison below then fails
    // instead of passing unnoticed.
    std::string listed;
    for (const auto& [slug, layout] : App::GameScreenRegistry::Table())
        if (slug == row.Slug) listed = layout;
    EXPECT_EQ(listed, sport->LayoutPath()) << "the registry opens " << row.Slug << " on another layout";
}

TEST(SportLookup, RefusesWhatIsNotOneOfTheThreeSlugs)
{
    // The slug has to match exactly: a part of one, other capitals or a trailing space find
    // nothing.
    for (const std::string_view slug : {"", "virtual", "Virtual_Cricket", "virtual_cricket ", "horse_racing"})
        EXPECT_EQ(FindSport(slug), nullptr) << '"' << slug << '"';
}

TEST(SportLookup, GivesEverySportItsOwnSlugPrefixAndFolder)
{
    // A set drops repeats, so two sports sharing a value leave it smaller than kSports.
    std::set<std::string_view> slugs, prefixes, folders;
    for (const Sport& sport : kSports) {
        slugs.insert(sport.Slug);
        prefixes.insert(sport.Prefix);
        folders.insert(sport.Folder);
        // Compares addresses: the lookup must return the element of kSports itself, not a copy or
        // another entry with the same slug.
        EXPECT_EQ(FindSport(sport.Slug), &sport);
    }
    EXPECT_EQ(slugs.size(), kSports.size());
    EXPECT_EQ(prefixes.size(), kSports.size());
    EXPECT_EQ(folders.size(), kSports.size());
}

} // namespace
} // namespace Casino::Games::VirtualSports
