/*
 * Drives MarketTabs against real buttons, groups and a scroll view, and checks the result by the
 * classes left on those elements as well as by what the tabs report. Each test builds a
 * BoardWorld, hands its elements to a MarketTabs as raw pointers, shows a group or clicks a tab,
 * and then compares indexes. The world is declared before the tabs, so the elements outlive
 * whatever points at them. Three tables cover showing by index, sequences of taps and the counting
 * of rows; the single tests cover missing parts, scrolling and the lifetime of the tabs.
 */
#include "GameKit/VirtualSports/MarketTabs.h"

#include "GameArt/ArtTestKit.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/ScrollView.h"
#include "Platform/Ui/TapKit.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Casino::Games::VirtualSports {
namespace {

using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::ScrollView;

// The style sheet in BoardWorld and the RowsIn table spell this class out again, so a change here
// has to be made there too.
constexpr std::string_view kRow = "vk__row";

// Three tabs over three groups in a 100 px board: "group-a" holds one row (and a note that is
// no row), "group-b" two rows, "group-c" three, each row 80 px, so every group but the first
// scrolls.
struct BoardWorld
{
    // Without flex-shrink 0 the rows could be squeezed to fit the board. At a fixed 80 px, two
    // rows make 160 px and three make 240 px, both more than the 100 px on view.
    Testing::PaintWorld World{"#board-scroll { height: 100px; } .vk__row { height: 80px; flex-shrink: 0; }"};
    std::shared_ptr<ScrollView> Scroller = std::make_shared<ScrollView>();
    std::vector<std::shared_ptr<Button>> Tabs;
    std::vector<std::shared_ptr<Element>> Groups;

    // Builds the elements in index order, so position i in Tabs and Groups is the same pair
    // throughout the tests.
    BoardWorld()
    {
        Scroller->SetName("board-scroll");
        const int rows[] = {1, 2, 3};
        const char* names[] = {"a", "b", "c"};
        for (int i = 0; i < 3; ++i) {
            auto tab = std::make_shared<Button>();
            tab->SetName(std::string("tab-") + names[i]);
            World.Add(tab);
            Tabs.push_back(tab);
            auto group = std::make_shared<Element>();
            group->SetName(std::string("group-") + names[i]);
            for (int r = 0; r < rows[i]; ++r) {
                auto row = std::make_shared<Element>();
                row->AddClass(kRow);
                group->Add(row);
            }
            Scroller->Add(group);
            Groups.push_back(group);
        }
        auto note = std::make_shared<Platform::Ui::Label>("Prices move with the match.");
        note->AddClass("vk__group-note");
        // The first group now has two children but only one row, which tells counting rows apart
        // from counting children.
        Groups[0]->Add(note);
        World.Add(Scroller);
        // Styles and sizes are worked out by an update, so one runs before a test touches the
        // board. A later update has to pass a later time, as the scrolling test does with 16.
        World.Update(0);
    }

    // Leaves the callback, the third member, empty; a test that needs one builds its rules itself.
    // The scroller goes in as a bare pointer that this world keeps alive.
    MarketTabRules Rules(std::string rowClass = std::string(kRow)) const
    {
        return MarketTabRules{Scroller.get(), std::move(rowClass), {}};
    }

    // Binding in order with nothing left out makes the index inside MarketTabs equal to the index
    // in Tabs and Groups, so Open() and Shown() can be compared directly.
    void BindAll(MarketTabs& tabs) const
    {
        for (int i = 0; i < 3; ++i)
            tabs.Bind(Tabs[i].get(), Groups[i].get());
    }

    // The argument is an index into this world's Tabs, which differs from the MarketTabs index
    // once a pair has been left out. The click goes to the button, so it has an effect only
    // through a handler wired to it.
    void Tap(int tab) const { Platform::Testing::Click(*Tabs[tab]); }

    // The groups that carry "is-shown" and the tabs that carry "is-selected", by index.
    [[nodiscard]] std::vector<int> Shown() const
    {
        // A list rather than one index lets a test notice two groups shown at once, as {1, 2}, or
        // none, as {}.
        std::vector<int> shown;
        for (int i = 0; i < 3; ++i)
            if (Groups[i]->HasClass(MarketTabs::kShownClass)) shown.push_back(i);
        return shown;
    }
    [[nodiscard]] std::vector<int> Selected() const
    {
        std::vector<int> selected;
        for (int i = 0; i < 3; ++i)
            if (Tabs[i]->HasClass(MarketTabs::kSelectedClass)) selected.push_back(i);
        return selected;
    }
};

TEST(MarketTabs, AMissingPairIsLeftOutAndLaterIndexesShift)
{
    BoardWorld world;
    MarketTabs tabs(world.Rules());
    // Bind is used in two forms: two names looked up below a root, and two element pointers. Both
    // answer false when half of the pair is missing, and a refused pair takes up no index.
    EXPECT_TRUE(tabs.Bind(&world.World.panel.Root(), "tab-a", "group-a"));
    EXPECT_FALSE(tabs.Bind(&world.World.panel.Root(), "tab-missing", "group-b"));
    EXPECT_FALSE(tabs.Bind(world.Tabs[1].get(), nullptr));
    EXPECT_TRUE(tabs.Bind(&world.World.panel.Root(), "tab-c", "group-c"));
    ASSERT_EQ(tabs.Count(), 2);
    EXPECT_EQ(tabs.Tab(1), world.Tabs[2].get());
    EXPECT_EQ(tabs.Group(1), world.Groups[2].get());
    // This is the world's index 2, bound as index 1, so Open() below answers 1 while Shown()
    // answers 2.
    world.Tap(2);
    EXPECT_EQ(tabs.Open(), 1) << "the third tab bound second answers as index 1";
    EXPECT_EQ(world.Shown(), std::vector<int>{2});
    // This button was offered only together with a null group. Had that refused call still wired
    // it, the click could move the open index.
    world.Tap(1);
    EXPECT_EQ(tabs.Open(), 1) << "an unbound tab is not wired";
}

struct ShowRow
{
    const char* Why;
    int Index;
    // Expected for the groups and for the tabs alike, since a group and its tab are marked
    // together.
    std::vector<int> Shown;
    bool Expanded;
};

class MarketTabsShow : public ::testing::TestWithParam<ShowRow>
{
};

TEST_P(MarketTabsShow, ShowsOneGroupAndExpandsByItsRows)
{
    const ShowRow& row = GetParam();
    BoardWorld world;
    MarketTabs tabs(world.Rules());
    world.BindAll(tabs);
    // Starting from the three-row group gives every case an open, expanded board. The cases that
    // expect a collapse then prove that the expansion is taken away, and the case for index 2
    // proves that showing a group again does not flip it as a tap would.
    tabs.ShowGroup(2);
    tabs.ShowGroup(row.Index);
    // The index comes back as it was given, even -1 or 3, where no group is shown.
    EXPECT_EQ(tabs.Open(), row.Index);
    EXPECT_EQ(world.Shown(), row.Shown);
    EXPECT_EQ(world.Selected(), row.Shown) << "the shown group's tab, and only it, is selected";
    EXPECT_EQ(tabs.IsBoardExpanded(), row.Expanded);
}

INSTANTIATE_TEST_SUITE_P(Table, MarketTabsShow,
                         ::testing::Values(ShowRow{"one row and a note collapse", 0, {0}, false},
                                           ShowRow{"two rows expand", 1, {1}, true},
                                           ShowRow{"the group shown again stays expanded", 2, {2}, true},
                                           ShowRow{"no index shows none and collapses", -1, {}, false},
                                           ShowRow{"an index past the end shows none", 3, {}, false}),
                         TestNames::From(&ShowRow::Why));

struct TapRow
{
    const char* Why;
    std::vector<int> Taps;
    // Also the only group expected to be shown after the last tap.
    int Open;
    bool Expanded;
};

class MarketTabsTaps : public ::testing::TestWithParam<TapRow>
{
};

TEST_P(MarketTabsTaps, FlipTheOpenTabAndShowAnother)
{
    const TapRow& row = GetParam();
    BoardWorld world;
    MarketTabs tabs(world.Rules());
    world.BindAll(tabs);
    // The one-row group leaves the board collapsed, so an expansion seen later comes from the
    // taps.
    tabs.ShowGroup(0);
    for (int tab : row.Taps)
        world.Tap(tab);
    EXPECT_EQ(tabs.Open(), row.Open);
    EXPECT_EQ(world.Shown(), std::vector<int>{row.Open});
    EXPECT_EQ(tabs.IsBoardExpanded(), row.Expanded);
}

// Tapping a closed tab sets the expansion from its rows, and tapping the open one flips it. For
// {1, 1, 1} the two-row group expands the board, the second tap collapses it and the third expands
// it again. For {2, 0} the three rows expand it and the single row of the first group collapses
// it.
INSTANTIATE_TEST_SUITE_P(Table, MarketTabsTaps,
                         ::testing::Values(TapRow{"another tab shows its group", {1}, 1, true},
                                           TapRow{"the open tab collapses", {1, 1}, 1, false},
                                           TapRow{
                                               "twice more returns to the earlier state", {1, 1, 1}, 1, true},
                                           TapRow{"the open tab flips even a one row group", {0}, 0, true},
                                           TapRow{"a one row group collapses the board", {2, 0}, 0, false}),
                         TestNames::From(&TapRow::Why));

TEST(MarketTabs, WithoutARowClassATapShowsTheGroupAgainAndNeverExpands)
{
    BoardWorld world;
    std::vector<int> shown;
    // The callback holds a reference to the list, so the list is declared first and outlives the
    // tabs.
    MarketTabs tabs(
        MarketTabRules{world.Scroller.get(), {}, [&shown](int index) { shown.push_back(index); }});
    world.BindAll(tabs);
    tabs.ShowGroup(0);
    world.Tap(2);
    world.Tap(2);
    // The parentheses round the vector keep the macro from splitting it at its commas. The entries
    // come from ShowGroup(0), the tap that opens index 2, and the tap on the tab already open.
    EXPECT_EQ(shown, (std::vector<int>{0, 2, 2})) << "the open tab's tap runs the sport's rule again";
    EXPECT_FALSE(tabs.IsBoardExpanded()) << "three rows and still no expansion";
}

TEST(MarketTabs, ShowingAGroupScrollsTheBoardBackToTheTopLeft)
{
    BoardWorld world;
    MarketTabs tabs(world.Rules());
    world.BindAll(tabs);
    tabs.ShowGroup(2);
    // Lays the board out with the three-row group shown, before an offset is set on it.
    world.World.Update(16);
    world.Scroller->SetScrollOffset({0.0f, 50.0f});
    ASSERT_FLOAT_EQ(world.Scroller->ScrollOffset().Y, 50.0f)
        << "the board must scroll for the row to mean anything";
    // An offset of 50 would still fit the two-row group, whose 160 px leave 60 px to scroll, so
    // clamping to the content could not explain a zero. No update follows, so ShowGroup itself has
    // to reset the offset.
    tabs.ShowGroup(1);
    EXPECT_FLOAT_EQ(world.Scroller->ScrollOffset().X, 0.0f);
    EXPECT_FLOAT_EQ(world.Scroller->ScrollOffset().Y, 0.0f);
}

TEST(MarketTabs, WithoutAScrollerTheBoardIsNeverExpanded)
{
    BoardWorld world;
    MarketTabs tabs(MarketTabRules{nullptr, std::string(kRow), {}});
    world.BindAll(tabs);
    tabs.ShowGroup(2);
    // The group is already open, so with a scroller this tap would flip the expansion. Here only
    // the group and tab classes are left to work with.
    world.Tap(2);
    EXPECT_FALSE(tabs.IsBoardExpanded());
    EXPECT_EQ(world.Shown(), std::vector<int>{2});
}

TEST(MarketTabs, ATapAfterTheTabsHaveGoneReachesNobody)
{
    BoardWorld world;
    {
        // The inner scope destroys the tabs while their buttons live on, so the handlers have to
        // be gone by its end or the later click would call into a dead object.
        MarketTabs tabs(world.Rules());
        world.BindAll(tabs);
        tabs.ShowGroup(0);
    }
    world.Tap(1);
    // The first group keeps its class, so destruction does not clear what was shown. A handler
    // still alive would have shown the second group and expanded the board for its two rows.
    EXPECT_EQ(world.Shown(), std::vector<int>{0}) << "the screen that held the tabs has gone";
    EXPECT_FALSE(world.Scroller->HasClass(MarketTabs::kExpandedClass));
}

struct RowsRow
{
    const char* Why;
    // An index into the world's groups; a negative one stands for a null group pointer.
    int Group;
    const char* RowClass;
    int Rows;
};

class MarketTabsRowsIn : public ::testing::TestWithParam<RowsRow>
{
};

TEST_P(MarketTabsRowsIn, CountsOnlyDirectChildrenOfTheRowClass)
{
    const RowsRow& row = GetParam();
    BoardWorld world;
    // A row nested inside a row is no row of the group.
    auto nested = std::make_shared<Element>();
    nested->AddClass(kRow);
    // The second group now has three elements of the row class below it, but still two as direct
    // children, and two is the count expected.
    world.Groups[1]->ChildAt(0)->Add(nested);
    const Element* group = row.Group >= 0 ? world.Groups[row.Group].get() : nullptr;
    EXPECT_EQ(MarketTabs::RowsIn(group, row.RowClass), row.Rows);
}

INSTANTIATE_TEST_SUITE_P(Table, MarketTabsRowsIn,
                         ::testing::Values(RowsRow{"a note is no row", 0, "vk__row", 1},
                                           RowsRow{"a nested row is not counted", 1, "vk__row", 2},
                                           RowsRow{"another sport's rows are not these", 2, "vf__row", 0},
                                           RowsRow{"no group has none", -1, "vk__row", 0}),
                         TestNames::From(&RowsRow::Why));

} // namespace
} // namespace Casino::Games::VirtualSports
