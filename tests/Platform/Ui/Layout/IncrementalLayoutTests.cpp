/*
 * Checks what a repeated layout run computes again and what it reports as changed. The fixture
 * builds a small tree and lays it out once, so its tests start with clean elements and filled
 * caches. They then edit a style, the panel size or the tree, run again, and compare the reported
 * names, the rectangles and each element's compute count with a snapshot taken before. The harness
 * holds the tree and the panel size between runs, so the order of edits and runs matters. The
 * tests after the fixture build their own trees to check percentages and the sizes a child reads
 * from its parent.
 */
#include "Platform/Ui/Layout/LayoutTestTree.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace Platform::Ui {
namespace {

using LayoutTest::ComputeCount;
using LayoutTest::Harness;
using LayoutTest::Node;
using LayoutTest::Restyle;
using LayoutTest::StyleFn;

// Leaves the width open, so these boxes stretch across their column and follow the panel's width.
StyleFn Height(float h)
{
    return [=](ComputedStyle& s) { s.Height = Length::Px(h); };
}

// Fixed on both sides, so a dot does not depend on the size of its item and should stay unreported
// when only the panel or an item changes size.
StyleFn Dot()
{
    return [](ComputedStyle& s) { s.Width = s.Height = Length::Px(4); };
}

// A set drops order and repeats, so comparing it shows who was reported but not how often or when.
// Targets that no longer exist are left out.
std::set<std::string> Names(const std::vector<GeometryChange>& changes)
{
    std::set<std::string> names;
    for (const GeometryChange& c : changes)
        if (auto e = c.Target.lock()) names.insert(e->Name());
    return names;
}

// A header, a list of three items (each holding a dot) and a footer.
class IncrementalLayout : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::vector<Node> items;
        for (int i = 0; i < 3; ++i)
            items.push_back({"item" + std::to_string(i), Height(10), {{"dot" + std::to_string(i), Dot()}}});
        h.Root = LayoutTest::Build(
            {"root", {}, {{"header", Height(10)}, {"list", {}, std::move(items)}, {"footer", Height(10)}}});
        // The size must be set before the first run. At 200 high the content of 10 + 30 + 10 = 50
        // leaves plenty of room, so a growing item does not make the column shrink its other
        // children.
        h.Size = {100, 200};
        first = h.Run();
    }

    // Keyed by name, so names in the tree must be unique or one element's count would hide
    // another's.
    std::map<std::string, uint64_t> Counts()
    {
        std::map<std::string, uint64_t> counts;
        h.Root->Walk([&](Element& e) { counts[e.Name()] = ComputeCount(e); });
        return counts;
    }

    // The elements computed again (not answered from cache) since `before`.
    std::set<std::string> Recomputed(const std::map<std::string, uint64_t>& before)
    {
        std::set<std::string> names;
        // An element added after the snapshot makes at() throw, so take the snapshot once the tree
        // has its final elements.
        for (const auto& [name, count] : Counts())
            if (count != before.at(name)) names.insert(name);
        return names;
    }

    Harness h;
    // What the run in SetUp reported. It has to be kept, since a later run reports only what
    // changed after it.
    std::vector<GeometryChange> first;
};

// Parents must come first so that a reader of the list can rely on a parent's new rectangle being
// reported before those of its children. The run must also clear the dirty flags, or the next one
// would not start clean.
TEST_F(IncrementalLayout, TheFirstLayoutReportsEveryElementParentsFirst)
{
    std::size_t elements = 0;
    h.Root->Walk([&](Element&) { ++elements; });
    ASSERT_EQ(first.size(), elements);
    std::map<const Element*, std::size_t> order;
    for (std::size_t i = 0; i < first.size(); ++i) {
        const auto e = first[i].Target.lock();
        ASSERT_TRUE(e);
        EXPECT_TRUE(std::isnan(first[i].OldRect.Width)) << e->Name();
        EXPECT_EQ(first[i].NewRect, e->Layout()) << e->Name();
        order[e.get()] = i;
    }
    for (const auto& [e, index] : order) {
        if (e->Parent()) {
            EXPECT_LT(order.at(e->Parent()), index) << e->Name() << " reported before its parent";
        }
    }
    bool anyDirty = false;
    h.Root->Walk([&](Element& e) { anyDirty = anyDirty || e.IsLayoutDirty(); });
    EXPECT_FALSE(anyDirty);
}

// No changes alone would not prove much, since a full recomputation could give equal rectangles;
// the counts show that no work was done.
TEST_F(IncrementalLayout, AnUnchangedTreeComputesNothing)
{
    const auto before = Counts();
    EXPECT_TRUE(h.Run().empty());
    EXPECT_TRUE(Recomputed(before).empty());
}

// Item1 grows from 10 to 20, so item2 moves from 20 to 30, the list grows from 30 to 40 and the
// footer moves from 40 to 50. Being reported and being computed are separate: item2 and the footer
// move without being computed again.
TEST_F(IncrementalLayout, AGrowingLeafMovesOnlyWhatFollowsIt)
{
    const auto before = Counts();
    // Copied before the run, which overwrites the stored rectangle.
    const Rect oldItem2 = h["item2"].Layout();
    Restyle(h["item1"], Height(20));
    const auto changes = h.Run();

    EXPECT_EQ(Names(changes), (std::set<std::string>{"item1", "item2", "list", "footer"}));
    EXPECT_EQ(h["item1"].Layout(), (Rect{0, 10, 100, 20}));
    EXPECT_EQ(h["list"].Layout(), (Rect{0, 10, 100, 40}));
    EXPECT_EQ(h["footer"].Layout(), (Rect{0, 50, 100, 10}));
    for (const GeometryChange& c : changes)
        if (c.Target.lock().get() == &h["item2"]) {
            EXPECT_EQ(c.OldRect, oldItem2);
            EXPECT_EQ(c.NewRect, (Rect{0, 30, 100, 10}));
        }
    // The siblings kept their sizes, so neither they nor any dot was laid out again.
    const auto recomputed = Recomputed(before);
    EXPECT_EQ(recomputed, (std::set<std::string>{"root", "list", "item1"}));
}

// A hidden element keeps its last rectangle and is not reported. The list falls from 30 to 20 and
// item1 moves to 0, and both go back when item0 is shown.
TEST_F(IncrementalLayout, HidingAnItemClosesTheGapAndShowingItReopensIt)
{
    const Rect shown = h["item0"].Layout();
    Restyle(h["item0"], [](ComputedStyle& s) { s.Display = Display::None; });
    auto changes = h.Run();
    EXPECT_EQ(Names(changes), (std::set<std::string>{"item1", "item2", "list", "footer"}));
    EXPECT_EQ(h["item0"].Layout(), shown);
    EXPECT_EQ(h["item1"].Layout().Y, 0);

    Restyle(h["item0"], [](ComputedStyle& s) { s.Display = Display::Flex; });
    changes = h.Run();
    // item0 comes back where it was, so only the others report.
    EXPECT_EQ(Names(changes), (std::set<std::string>{"item1", "item2", "list", "footer"}));
    EXPECT_EQ(h["item1"].Layout().Y, 10);
}

TEST_F(IncrementalLayout, ANewPanelSizeReachesEveryStretchedBox)
{
    h.Size = {120, 200};
    h.Root->MarkLayoutDirty();
    const auto changes = h.Run();
    EXPECT_EQ(Names(changes),
              (std::set<std::string>{"root", "header", "list", "item0", "item1", "item2", "footer"}));
    EXPECT_EQ(h["item2"].Layout().Width, 120);
}

// The root is not marked here, so the engine has to notice by itself that the panel size differs
// from the last run.
TEST_F(IncrementalLayout, ANewSizeIsNoticedEvenWithoutADirtyFlag)
{
    h.Size = {80, 200};
    (void)h.Run();
    EXPECT_EQ(h["footer"].Layout().Width, 80);
}

TEST_F(IncrementalLayout, AddedAndRemovedChildrenReport)
{
    // The test holds its own reference, so the element is still alive after it is removed from the
    // list.
    auto added = LayoutTest::Build({"added", Height(5)});
    h["list"].Insert(0, added);
    auto changes = h.Run();
    EXPECT_EQ(Names(changes), (std::set<std::string>{"added", "item0", "item1", "item2", "list", "footer"}));
    EXPECT_EQ(added->Layout(), (Rect{0, 0, 100, 5}));

    // The removed element is missing from the next report; only the elements it had pushed down or
    // enlarged by 5 appear.
    h["list"].Remove(*added);
    changes = h.Run();
    EXPECT_EQ(Names(changes), (std::set<std::string>{"item0", "item1", "item2", "list", "footer"}));
    EXPECT_EQ(h["item0"].Layout().Y, 0);
}

// Only the sizer is edited. The box gets 100 - 20 = 80 and then 100 - 40 = 60, so its 50% child
// must go from 40 to 30 although its own style did not change.
TEST(IncrementalLayoutPercent, ACleanPercentChildFollowsItsResizedParent)
{
    Harness h;
    h.Root = LayoutTest::Build({"root",
                                [](ComputedStyle& s) { s.FlexDirection = FlexDirection::Row; },
                                {{"box",
                                  [](ComputedStyle& s) { s.FlexGrow = 1; },
                                  {{"half", [](ComputedStyle& s) { s.Width = Length::Percent(50); }}}},
                                 {"sizer", [](ComputedStyle& s) { s.Width = Length::Px(20); }}}});
    (void)h.Run();
    EXPECT_EQ(h["half"].Layout().Width, 40);
    Restyle(h["sizer"], [](ComputedStyle& s) { s.Width = Length::Px(40); });
    const auto changes = h.Run();
    EXPECT_EQ(h["half"].Layout().Width, 30);
    EXPECT_EQ(Names(changes), (std::set<std::string>{"box", "half", "sizer"}));
}

// A row that learns its height from a sizer beside the child under test: the child is measured
// before the row's height is known and placed after, and reads the row's size only through
// its own percentages.
struct OwnerCase
{
    const char* Why;
    StyleFn Child;
    Rect Before; // at a panel 100 wide and a sizer 40 high
    Rect After;  // at a panel 80 wide and a sizer 60 high
};

class IncrementalLayoutOwner : public ::testing::TestWithParam<OwnerCase>
{
};

TEST_P(IncrementalLayoutOwner, AChildFollowsTheOwnerSizesItReads)
{
    const OwnerCase& c = GetParam();
    Harness h;
    h.Root = LayoutTest::Build(
        {"root",
         {},
         {{"row",
           [](ComputedStyle& s) {
               s.FlexDirection = FlexDirection::Row;
               // With Stretch, each child would take the row's height, and the case that reads
               // nothing would change as well.
               s.AlignItems = Align::FlexStart;
           },
           {{"child", c.Child, {{"content", [](ComputedStyle& s) { s.Width = Length::Px(40); }}}},
            {"sizer", [](ComputedStyle& s) { s.Width = Length::Px(20), s.Height = Length::Px(40); }}}}}});
    h.Size = {100, 200};
    (void)h.Run();
    EXPECT_EQ(h["child"].Layout(), c.Before);

    // Both sizes of the row change while the child stays unmarked, so a new result can come only
    // from the percentages it reads. The sizer keeps its width of 20, as the edit touches only the
    // height.
    h.Size = {80, 200};
    Restyle(h["sizer"], Height(60));
    (void)h.Run();
    EXPECT_EQ(h["child"].Layout(), c.After);
}

// The percentages follow a row going from 100 by 40 to 80 by 60. A 50% minimum height gives 20 and
// then 30, and a 35% maximum width cuts the 40 of content to 35 and then 28. A 10% padding is
// added to the content: 10 + 40 = 50, then 8 + 40 = 48.
INSTANTIATE_TEST_SUITE_P(
    Cases, IncrementalLayoutOwner,
    ::testing::Values(OwnerCase{"reads nothing", [](ComputedStyle&) {}, {0, 0, 40, 0}, {0, 0, 40, 0}},
                      OwnerCase{"min height percent",
                                [](ComputedStyle& s) { s.MinHeight = Length::Percent(50); },
                                {0, 0, 40, 20},
                                {0, 0, 40, 30}},
                      OwnerCase{"max width percent",
                                [](ComputedStyle& s) { s.MaxWidth = Length::Percent(35); },
                                {0, 0, 35, 0},
                                {0, 0, 28, 0}},
                      OwnerCase{"min width percent",
                                [](ComputedStyle& s) { s.MinWidth = Length::Percent(75); },
                                {0, 0, 75, 0},
                                {0, 0, 60, 0}},
                      OwnerCase{"padding percent",
                                [](ComputedStyle& s) { s.PaddingLeft = Length::Percent(10); },
                                {0, 0, 50, 0},
                                {0, 0, 48, 0}}),
    TestNames::From(&OwnerCase::Why));

// The count is compared exactly, so a change to how often the engine asks a child for its size has
// to update this number too.
TEST(IncrementalLayoutOwnerQuestions, AParentLearningItsHeightAsksNothingNewOfAChildThatIgnoresIt)
{
    Harness h;
    h.Root = LayoutTest::Build({"root",
                                {},
                                {{"row",
                                  [](ComputedStyle& s) {
                                      s.FlexDirection = FlexDirection::Row;
                                      s.AlignItems = Align::FlexStart;
                                  },
                                  {{"child", {}, {{"content", Dot()}}}, {"sizer", Height(40)}}}}});
    (void)h.Run();
    // Its max-content basis, its height at its flexed width and its placement: the row's
    // height, open while it was measured and definite when it places, is no new question.
    EXPECT_EQ(ComputeCount(h["child"]), 3u);
    EXPECT_EQ(h["child"].Layout(), (Rect{0, 0, 4, 4}));
}

} // namespace
} // namespace Platform::Ui
