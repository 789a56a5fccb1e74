/*
 * Tests scrolling by direct calls, wheel, drag and spring on views whose geometry is set by hand.
 * In ScrollWorld the content is 300 px high in a 100 px viewport, so offsets run from 0 to 200 and
 * row i starts at content y 100 * i. Pointer helpers act through the panel, and Panel::Update
 * moves time on for the spring and runs the pending passes. The dirty-mark helpers check how much
 * work a scroll causes, and NestedWorld checks how two views share one gesture.
 */
#include "Platform/Ui/Events/EventTestSupport.h"

#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/ScrollView.h"
#include "Platform/Ui/Documents/Panel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Platform::Ui;
using namespace Platform::Ui::Testing;

namespace {

constexpr float kView = 100;
constexpr float kContentHeight = 300;

// A 100x100 vertical scroll view over 300 px of content: three 100 px rows. Layouts are set by
// hand; the inline sizes say the same, so a layout pass (when one runs) agrees with them.
struct ScrollWorld : PanelWorld
{
    std::shared_ptr<ScrollView> view;
    std::vector<std::shared_ptr<Button>> rows;
    int clicks = 0;
    std::vector<Platform::Subscription> subscriptions;

    // The layouts stand in for a layout pass, so most tests never call Update. The content is as
    // wide as the view in either mode, so a horizontal world has nothing to scroll until a test
    // widens its content.
    explicit ScrollWorld(ScrollViewMode mode = ScrollViewMode::Vertical)
    {
        panel.SetSize({kView, kView});
        Root().SetLayout({0, 0, kView, kView});
        view = AddLaidOut<ScrollView>(Root(), "view", {0, 0, kView, kView}, mode);
        view->Style().SetWidth(Length::Px(kView));
        view->Style().SetHeight(Length::Px(kView));
        view->ContentViewport().SetLayout({0, 0, kView, kView});
        view->ContentContainer()->SetLayout({0, 0, kView, kContentHeight});
        for (int i = 0; i < 3; ++i) {
            auto row = AddLaidOut<Button>(*view, "row", {0, float(i) * kView, kView, kView});
            row->Style().SetHeight(Length::Px(kView));
            // All rows share one counter, because the tests ask whether a gesture clicked at all
            // and not which row it was. The subscriptions are stored so that they last as long as
            // the world.
            subscriptions.push_back(row->Clicked.Subscribe([this] { ++clicks; }));
            rows.push_back(row);
        }
    }
    float Y() const { return view->ScrollOffset().Y; }
};

TEST(ScrollView, ChildrenGoIntoTheContentContainerInsideTheViewport)
{
    ScrollWorld world;
    Element* content = world.view->ContentContainer();
    ASSERT_NE(content, world.view.get());
    EXPECT_EQ(world.rows[0]->Parent(), content);
    EXPECT_EQ(content->Parent(), &world.view->ContentViewport());
    EXPECT_TRUE(content->HasClass("scroll-view__content-container"));
    EXPECT_EQ(world.view->ContentSize().Y, kContentHeight);
    EXPECT_EQ(world.view->ViewportSize().Y, kView);
    EXPECT_EQ(world.view->MaxScrollOffset().Y, kContentHeight - kView);
    EXPECT_EQ(world.view->MaxScrollOffset().X, 0) << "a vertical view never scrolls sideways";
}

TEST(ScrollView, TheOffsetIsClampedAndAppliedAsATranslateOfTheContent)
{
    struct Case
    {
        const char* why;
        Vec2 requested;
        Vec2 expected;
    };
    const Case cases[] = {
        {"inside the range", {0, 50}, {0, 50}},
        {"past the end", {0, 1000}, {0, 200}},
        {"before the start", {0, -30}, {0, 0}},
        {"the axis the view does not scroll stays 0", {40, 10}, {0, 10}},
    };
    for (const Case& c : cases) {
        // A new world per case, so the offset left by one row cannot hide a fault in the next.
        ScrollWorld world;
        world.view->SetScrollOffset(c.requested);
        EXPECT_EQ(world.view->ScrollOffset(), c.expected) << c.why;
        const StyleValue* ty = world.view->ContentContainer()->Style().Get(PropertyId::TranslateY);
        ASSERT_NE(ty, nullptr) << c.why;
        ASSERT_TRUE(std::holds_alternative<Length>(*ty));
        // Scrolling down moves the content up, hence the minus sign: an offset of 50 is a
        // translate of -50 px.
        EXPECT_EQ(std::get<Length>(*ty), Length::Px(-c.expected.Y)) << c.why;
    }
}

// The names of the elements under `root` (itself included) that an engine would visit again.
std::vector<std::string> DirtyParts(Element& root)
{
    std::vector<std::string> dirty;
    // A std::function captured by reference lets the lambda call itself. Parents are visited
    // before their children, and the expected list of the thumb test relies on that order.
    const std::function<void(Element&)> walk = [&](Element& e) {
        // HasDirtyStyleBelow also reports elements that are clean themselves but lead to a dirty
        // one, since a style pass has to walk through them.
        if (e.IsStyleDirty() || e.HasDirtyStyleBelow() || e.IsLayoutDirty() || e.IsRepaintDirty())
            dirty.push_back(e.Classes().empty() ? std::string(e.TypeName()) : e.Classes().front());
        for (const auto& child : e.Children())
            walk(*child);
    };
    walk(root);
    return dirty;
}

// No renderer runs in these tests to take the repaint marks away, so they are removed by hand
// throughout the subtree after an Update.
void ClearRepaintMarks(Element& root)
{
    root.ClearRepaintDirty();
    for (const auto& child : root.Children())
        ClearRepaintMarks(*child);
}

// A scroll call that leaves the offset where it is must cost the frame nothing: restyling the
// content with nothing changed resolves and repaints everything in it, every frame.
TEST(ScrollView, AnOffsetThatDoesNotMoveMarksNothingDirty)
{
    struct Case
    {
        const char* why;
        Vec2 from;
        Vec2 requested;
    };
    const Case cases[] = {
        {"the same offset again", {0, 50}, {0, 50}},
        {"past the end while at the end", {0, 200}, {0, 1000}},
        {"before the start while at the start", {0, 0}, {0, -30}},
        {"along the axis the view does not scroll", {0, 50}, {40, 50}},
        {"the offset it starts with", {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        ScrollWorld world;
        // The order matters: move to the start offset, let Update handle the style and layout
        // marks, clear the repaint marks, then note the generation. Any mark or count found after
        // the second call can then only come from that call.
        world.view->SetScrollOffset(c.from);
        world.panel.Update(0);
        ClearRepaintMarks(world.Root());
        ASSERT_TRUE(DirtyParts(world.Root()).empty()) << c.why << ": the world settles first";
        const uint64_t generation = world.panel.ChangeGeneration();

        world.view->SetScrollOffset(c.requested);

        EXPECT_EQ(world.view->ScrollOffset(), c.from) << c.why;
        EXPECT_EQ(DirtyParts(world.Root()), std::vector<std::string>{}) << c.why;
        // The generation has to stay equal as well, because it can tell a renderer that something
        // changed even when no element carries a mark.
        EXPECT_EQ(world.panel.ChangeGeneration(), generation) << c.why << ": a renderer would walk the tree";
    }
}

// A real move restyles only the scroller's thumb: the content's transform is applied at once,
// and restyling the content would resolve and repaint everything in it.
TEST(ScrollView, AMoveRestylesOnlyTheThumb)
{
    ScrollWorld world;
    world.panel.Update(0);
    ClearRepaintMarks(world.Root());
    ASSERT_TRUE(DirtyParts(world.Root()).empty());

    world.view->SetScrollOffset({0, 30});

    const std::vector<std::string> expected{"scroll-view", "scroll-view__vertical-scroller",
                                            "scroll-view__vertical-scroller-thumb"};
    EXPECT_EQ(DirtyParts(*world.view), expected) << "the view and the bar are only on the way to the thumb";
    // Read before the next Update, so the bound shows that the transform took effect inside
    // SetScrollOffset. The same check after Update makes sure that the style pass does not put
    // back an older translate.
    EXPECT_EQ(world.view->ContentContainer()->WorldBound().Y, -30) << "the move is seen at once";
    world.panel.Update(0);
    EXPECT_EQ(world.view->ContentContainer()->WorldBound().Y, -30) << "and kept by the style pass";
}

// The view moves just far enough for the nearer edge. From 0, row 2 spans 200 to 300, and its
// bottom meets the viewport's at 300 - 100 = 200. From 150, row 1 starts at 100, above the visible
// 150 to 250, so the offset goes back to 100. Row 1 at offset 100 fills the view exactly and must
// not move it.
TEST(ScrollView, ScrollToBringsADescendantIntoViewByTheLeastMove)
{
    struct Case
    {
        const char* why;
        float from;
        int row;
        float expected;
    };
    const Case cases[] = {
        {"a row below: its bottom edge meets the viewport's", 0, 2, 200},
        {"a row above: its top edge meets the viewport's", 200, 0, 0},
        {"a row already in view: no move", 100, 1, 100},
        {"a row half in view from above", 150, 1, 100},
    };
    for (const Case& c : cases) {
        ScrollWorld world;
        world.view->SetScrollOffset({0, c.from});
        world.view->ScrollTo(*world.rows[static_cast<std::size_t>(c.row)]);
        EXPECT_EQ(world.Y(), c.expected) << c.why;
    }
}

TEST(ScrollView, ScrollToReachesNestedDescendantsAndIgnoresOthers)
{
    ScrollWorld world;
    // The position is relative to row 2, so ScrollTo has to add up the offsets of all ancestors
    // below the content: 200 + 60, plus the height of 30.
    auto nested = AddLaidOut(*world.rows[2], "nested", {0, 60, 10, 30});
    world.view->ScrollTo(*nested);
    EXPECT_EQ(world.Y(), 290 - kView) << "the nested element's bottom (200 + 60 + 30) is the view's bottom";
    // This element is in no tree, so it has no position in the content and the offset must stay as
    // it was.
    Element stranger;
    world.view->ScrollTo(stranger);
    EXPECT_EQ(world.Y(), 290 - kView);
}

TEST(ScrollView, TheWheelScrollsAndStopsAtTheEnds)
{
    ScrollWorld world;
    int outerWheels = 0;
    world.Root().RegisterCallback<WheelEvent>([&](WheelEvent&) { ++outerWheels; });
    // Sends one wheel step at the middle of the view and passes on what the dispatch returned.
    const auto wheel = [&](float dy) {
        WheelEvent event;
        event.Delta = {0, dy};
        return world.panel.DispatchPointer(event, {50, 50});
    };
    EXPECT_TRUE(wheel(120));
    EXPECT_EQ(world.Y(), 120);
    // 120 + 500 would be 620, so the offset stops at 200. The view still moved by 80, which is why
    // this wheel does not reach the root either.
    wheel(500);
    EXPECT_EQ(world.Y(), 200);
    EXPECT_EQ(outerWheels, 0) << "a view that moved keeps the wheel to itself";
    wheel(10);
    EXPECT_EQ(outerWheels, 1) << "at its end it lets the wheel go on to outer views";
}

// A press belongs to the row until the pointer has moved far enough, and from then on it belongs
// to the view. The row gets a cancel at that moment, so its later up cannot count as a click.
TEST(ScrollView, ATapOnARowClicksButADragScrollsAndCancelsTheRowsPress)
{
    ScrollWorld world;
    Down(world.panel, {50, 50});
    Move(world.panel, {50, 45}); // under the threshold: still a tap
    Up(world.panel, {50, 45});
    EXPECT_EQ(world.clicks, 1);
    EXPECT_EQ(world.Y(), 0);

    int cancels = 0;
    world.rows[0]->RegisterCallback<PointerCancelEvent>([&](PointerCancelEvent&) { ++cancels; });
    Down(world.panel, {50, 80});
    Move(world.panel, {50, 70}); // past the threshold: the drag starts here
    EXPECT_TRUE(world.view->IsDragging());
    EXPECT_EQ(cancels, 1);
    Move(world.panel, {50, 30});
    // The offset is measured from the point where the drag started, not from the press: 70 - 30 =
    // 40, and not 80 - 30 = 50. This way the content does not jump when the threshold is passed.
    EXPECT_EQ(world.Y(), 40);
    Up(world.panel, {50, 30});
    EXPECT_FALSE(world.view->IsDragging());
    EXPECT_EQ(world.clicks, 1) << "the drag's up does not click the row under it";
    EXPECT_EQ(world.Y(), 40);
    EXPECT_FALSE(world.view->IsSpringingBack()) << "within range there is nothing to spring back";
}

// At offset 0 a downward drag pulls past the start. An elastic view follows at a reduced rate and
// up to a share of the viewport's size, while a plain one stays at 0. Only the elastic view is out
// of range at the release, so only that one has something to spring back from.
TEST(ScrollView, APullPastTheStartIsResistedOrClampedByElastic)
{
    for (bool elastic : {true, false}) {
        ScrollWorld world;
        world.view->SetElastic(elastic);
        Down(world.panel, {50, 10});
        Move(world.panel, {50, 20}); // starts the drag
        Move(world.panel, {50, 60}); // 40 px past the start
        const float expected = elastic ? -40 * ScrollView::kOverscrollResistance : 0.0f;
        EXPECT_EQ(world.Y(), expected) << "elastic=" << elastic;
        Move(world.panel, {50, 1000});
        const float limit = elastic ? -kView * ScrollView::kMaxOverscrollFraction : 0.0f;
        EXPECT_EQ(world.Y(), limit) << "the pull has a limit";
        Up(world.panel, {50, 1000});
        EXPECT_EQ(world.view->IsSpringingBack(), elastic);
    }
}

TEST(ScrollView, AReleasedPullSpringsBackOverPanelUpdates)
{
    ScrollWorld world;
    // Gives the panel its starting time of 0, from which the frames below count on.
    world.panel.Update(0);
    // At the far end, pulled 40 px further (shown as 20 past it).
    world.view->SetScrollOffset({0, 200});
    Down(world.panel, {50, 90});
    Move(world.panel, {50, 80});
    Move(world.panel, {50, 40});
    // The drag starts at 80 and ends at 40, so the pull is 40 px, and the resistance factor
    // decides how much of it shows.
    ASSERT_EQ(world.Y(), 200 + 40 * ScrollView::kOverscrollResistance);
    Up(world.panel, {50, 40});
    ASSERT_TRUE(world.view->IsSpringingBack());

    float previous = world.Y();
    int64_t now = 0;
    int steps = 0;
    constexpr int64_t kFrameMs = 16;
    constexpr int kMaxFrames = 200;
    // The frame limit keeps the test from hanging if the spring should never settle. The check
    // further down is stricter: at 16 ms a frame, less than 1000 ms allows 62 frames.
    while (world.view->IsSpringingBack() && steps < kMaxFrames) {
        now += kFrameMs;
        world.panel.Update(now);
        // Each frame is compared with the one before, so the way back may slow down but may not
        // bounce.
        EXPECT_LE(world.Y(), previous) << "the spring only moves toward the end";
        EXPECT_GE(world.Y(), 200) << "and never past it";
        previous = world.Y();
        ++steps;
    }
    EXPECT_FALSE(world.view->IsSpringingBack());
    EXPECT_EQ(world.Y(), 200);
    EXPECT_GT(steps, 3) << "it springs over several frames, not at once";
    EXPECT_LT(now, 1000);
}

TEST(ScrollView, ANewPressStopsTheSpringWhereItIs)
{
    ScrollWorld world;
    world.panel.Update(0);
    Down(world.panel, {50, 10});
    Move(world.panel, {50, 20});
    Move(world.panel, {50, 80});
    Up(world.panel, {50, 80});
    world.panel.Update(16);
    const float caught = world.Y();
    // The view must still be past the start here. If the spring had finished in one frame, the
    // rest of the test would prove nothing.
    ASSERT_LT(caught, 0);
    Down(world.panel, {50, 50});
    EXPECT_FALSE(world.view->IsSpringingBack());
    // One more frame passes while the pointer is down. A spring that was still running would move
    // the offset.
    world.panel.Update(32);
    EXPECT_EQ(world.Y(), caught);
}

TEST(ScrollView, ScrollersFollowTheirVisibilityAndTheMode)
{
    struct Case
    {
        const char* why;
        ScrollViewMode mode;
        ScrollerVisibility visibility;
        bool verticalShown;
        bool horizontalShown;
    };
    // The last row relies on the content being as wide as the viewport: there is nothing to scroll
    // sideways, yet the horizontal bar must show, while the vertical one stays hidden because the
    // mode does not scroll that axis.
    const Case cases[] = {
        {"auto shows the bar of an overflowing axis", ScrollViewMode::Vertical, ScrollerVisibility::Auto,
         true, false},
        {"hidden hides it", ScrollViewMode::Vertical, ScrollerVisibility::Hidden, false, false},
        {"always visible shows a bar with nothing to scroll only on a scrolled axis",
         ScrollViewMode::Horizontal, ScrollerVisibility::AlwaysVisible, false, true},
    };
    const auto shown = [](Element& bar) {
        // A bar with no inline display value counts as not shown. The style keeps the enum as an
        // int, hence the cast in the comparison.
        const StyleValue* display = bar.Style().Get(PropertyId::Display);
        return display && std::get<int>(*display) == static_cast<int>(Display::Flex);
    };
    for (const Case& c : cases) {
        ScrollWorld world(c.mode);
        world.view->SetVerticalScrollerVisibility(c.visibility);
        world.view->SetHorizontalScrollerVisibility(c.visibility);
        EXPECT_EQ(shown(world.view->VerticalScroller()), c.verticalShown) << c.why;
        EXPECT_EQ(shown(world.view->HorizontalScroller()), c.horizontalShown) << c.why;
        // The bars lie over the content, so they must not catch pointers meant for the rows.
        EXPECT_EQ(world.view->VerticalScroller().Picking(), PickingMode::Ignore);
    }
}

// Row 1 ends at content y 200, so at offset 150 the border between rows 1 and 2 lies at panel y
// 50, and the two points sit 10 px on either side of it. No Update runs in between: picking has to
// use the new offset at once.
TEST(ScrollView, PickingFollowsTheScrolledContent)
{
    ScrollWorld world;
    EXPECT_EQ(world.panel.Pick({50, 50}), world.rows[0].get());
    world.view->SetScrollOffset({0, 150});
    EXPECT_EQ(world.panel.Pick({50, 40}), world.rows[1].get()) << "content y 190";
    EXPECT_EQ(world.panel.Pick({50, 60}), world.rows[2].get()) << "content y 210";
}

// A vertical view whose first row is a horizontal view over three 100 px columns, as a page of
// rails: each takes the drag along its own axis.
struct NestedWorld : ScrollWorld
{
    std::shared_ptr<ScrollView> rail;
    std::shared_ptr<Button> cell;

    NestedWorld()
    {
        // The rail fills the first row completely, so a press anywhere in the panel starts inside
        // both views. Its content is three views wide, which gives it a range of 0 to 200 along x.
        rail = AddLaidOut<ScrollView>(*rows[0], "rail", {0, 0, kView, kView}, ScrollViewMode::Horizontal);
        rail->ContentViewport().SetLayout({0, 0, kView, kView});
        rail->ContentContainer()->SetLayout({0, 0, 3 * kView, kView});
        for (int i = 0; i < 3; ++i) {
            auto c = AddLaidOut<Button>(*rail, "cell", {float(i) * kView, 0, kView, kView});
            if (i == 0) cell = c;
        }
    }
};

TEST(ScrollView, NestedViewsEachTakeTheDragAlongTheirOwnAxis)
{
    {
        NestedWorld world;
        Down(world.panel, {50, 50});
        Move(world.panel, {40, 50});
        Move(world.panel, {10, 50});
        EXPECT_TRUE(world.rail->IsDragging());
        EXPECT_FALSE(world.view->IsDragging());
        // The drag starts at x 40 and ends at x 10, so the rail moves by 30. The second block does
        // the same along y.
        EXPECT_EQ(world.rail->ScrollOffset().X, 30);
        EXPECT_EQ(world.Y(), 0);
        Up(world.panel, {10, 50});
    }
    {
        NestedWorld world;
        Down(world.panel, {50, 50});
        Move(world.panel, {50, 40});
        Move(world.panel, {50, 10});
        EXPECT_TRUE(world.view->IsDragging());
        EXPECT_FALSE(world.rail->IsDragging());
        EXPECT_EQ(world.Y(), 30);
        EXPECT_EQ(world.rail->ScrollOffset().X, 0);
        Move(world.panel, {0, 10}); // sideways once the page has the drag: the rail stays put
        EXPECT_EQ(world.rail->ScrollOffset().X, 0);
        Up(world.panel, {0, 10});
        // The press began on a cell inside a row, and the drag must leave no click on that row.
        EXPECT_EQ(world.clicks, 0);
    }
}

// Each view uses only the part of the delta along its own axis and leaves the rest for the other.
// The pointer is over the rail, so the rail sees the wheel first, and the page must still get a
// vertical part that the rail cannot use.
TEST(ScrollView, EachWheelAxisMovesOnlyTheViewThatScrollsAlongIt)
{
    struct Case
    {
        const char* why;
        Vec2 delta;
        float railX;
        float pageY;
    };
    const Case cases[] = {
        {"a plain wheel over the rail goes on to the page", {0, 60}, 0, 60},
        {"a sideways wheel scrolls the rail and stops there", {60, 0}, 60, 0},
        {"a diagonal wheel moves each view along its own axis", {30, 40}, 30, 40},
    };
    for (const Case& c : cases) {
        NestedWorld world;
        WheelEvent event;
        event.Delta = c.delta;
        EXPECT_TRUE(world.panel.DispatchPointer(event, {50, 50})) << c.why;
        EXPECT_EQ(world.rail->ScrollOffset().X, c.railX) << c.why;
        EXPECT_EQ(world.Y(), c.pageY) << c.why;
    }
}

TEST(ScrollView, APressThatEndedOutsideUnseenDoesNotBlockTheNextDrag)
{
    ScrollWorld world(ScrollViewMode::Horizontal);
    // The world's content is only as wide as the view, so it is widened to give the horizontal
    // view something to scroll.
    world.view->ContentContainer()->SetLayout({0, 0, 3 * kView, kView});
    // Across the rail's axis: never a drag, and the up lands outside the view.
    Down(world.panel, {80, 50}, 1, PointerKind::Touch);
    Move(world.panel, {80, 300}, 1, PointerKind::Touch);
    Up(world.panel, {80, 300}, 1, PointerKind::Touch);
    // A second finger with its own pointer id. The view saw the press of pointer 1 but not its up,
    // and it must not go on waiting for it: the drag starts at x 40 and reaches 20, an offset of
    // 20.
    Down(world.panel, {50, 50}, 2, PointerKind::Touch);
    Move(world.panel, {40, 50}, 2, PointerKind::Touch);
    Move(world.panel, {20, 50}, 2, PointerKind::Touch);
    EXPECT_TRUE(world.view->IsDragging());
    EXPECT_EQ(world.view->ScrollOffset().X, 20);
}

} // namespace
