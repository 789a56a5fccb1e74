/*
 * Checks which element a point or pointer event reaches, first within one panel and then across
 * several stacked panels. The table-driven half builds a small tree of overlapping boxes, lets
 * each row adjust it, and compares the name of the picked element. The second half sends presses,
 * moves, ups and cancels through UiSystem and reads the result from callback traces, pseudo states
 * and focus. Boxes are placed by hand instead of by a layout run, so the coordinates in the tables
 * can be checked directly against the rectangles. Each test or row builds its own world, because
 * pointer, hover and focus state carry over between calls.
 */
#include "Platform/Ui/Events/EventTestSupport.h"
#include "TestNames.h"

#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/Documents/UiSystem.h"
#include "Platform/Ui/Tree/Element.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

using namespace Platform::Ui;
using namespace Platform::Ui::Testing;

namespace {

// root > back (0,0 200x200) > backChild (50,50 50x50); front (100,100 200x200) drawn over back,
// with frontChild reaching out of it (world 250,250 to 350,350).
struct PickWorld : PanelWorld
{
    // Declaration order matters: each child needs its parent already built, and front must join
    // the root after back to be the later sibling, which is what puts it on top where they overlap
    // (100 to 200 on both axes).
    std::shared_ptr<Element> back = AddLaidOut(Root(), "back", {0, 0, 200, 200});
    std::shared_ptr<Element> backChild = AddLaidOut(*back, "backChild", {50, 50, 50, 50});
    std::shared_ptr<Element> front = AddLaidOut(Root(), "front", {100, 100, 200, 200});
    std::shared_ptr<Element> frontChild = AddLaidOut(*front, "frontChild", {150, 150, 100, 100});
};

// One row of the picking table: an optional change to a fresh PickWorld, the point to pick and the
// name that should come back.
struct PickCase
{
    const char* why;
    // May be null, which leaves the world as built; the test checks before calling it.
    std::function<void(PickWorld&)> arrange;
    Vec2 at;
    // The name of the picked element, or "-" when the pick finds none.
    std::string expected;
    // GoogleTest finds this by argument-dependent lookup and prints the row's description in its
    // messages, not a dump of the struct's bytes.
    friend void PrintTo(const PickCase& c, std::ostream* os) { *os << c.why; }
};

class Picking : public ::testing::TestWithParam<PickCase>
{
};

TEST_P(Picking, FindsTheTopmostPickableElement)
{
    const PickCase& row = GetParam();
    PickWorld world;
    if (row.arrange) row.arrange(world);
    EXPECT_EQ(NameOf(world.panel.Pick(row.at)), row.expected) << row.why;
}

// Test names come from why, and GoogleTest rejects duplicate names within a suite, so keep the
// texts distinct. To check a row, compare its point with the world boxes: (320, 320) lies beyond
// front, which ends at 300, but within frontChild, which spans 250 to 350. So it hits the child by
// default and nothing once front clips. With a translate of 100, backChild spans x 150 to 200, so
// (160, 60) hits it and (60, 60) falls to back.
INSTANTIATE_TEST_SUITE_P(
    Events, Picking,
    ::testing::Values(
        PickCase{"the deepest element under the point", nullptr, {60, 60}, "backChild"},
        PickCase{"a later sibling covers an earlier one", nullptr, {150, 150}, "front"},
        PickCase{"right and bottom edges are open: a point on them is outside", nullptr, {200, 50}, "-"},
        PickCase{"nothing but the root: the panel lets it through", nullptr, {390, 790}, "-"},
        PickCase{"a child outside its parent's box is still hit", nullptr, {320, 320}, "frontChild"},
        PickCase{"Ignore passes through to what lies below",
                 [](PickWorld& w) { w.front->SetPickingMode(PickingMode::Ignore); },
                 {150, 150},
                 "back"},
        PickCase{"Ignore still lets its children be picked",
                 [](PickWorld& w) { w.front->SetPickingMode(PickingMode::Ignore); },
                 {260, 260},
                 "frontChild"},
        PickCase{"bring to front reorders picking",
                 [](PickWorld& w) { w.back->BringToFront(); },
                 {150, 150},
                 "back"},
        PickCase{"display none hides the whole subtree",
                 [](PickWorld& w) { w.front->MutableComputed().Display = Display::None; },
                 {190, 190},
                 "back"},
        PickCase{"visibility hidden hides the subtree too",
                 [](PickWorld& w) { w.front->MutableComputed().Visibility = Visibility::Hidden; },
                 {190, 190},
                 "back"},
        PickCase{"overflow hidden clips its children",
                 [](PickWorld& w) { w.front->MutableComputed().Overflow = Overflow::Hidden; },
                 {320, 320},
                 "-"},
        PickCase{"overflow hidden keeps the children inside the box",
                 [](PickWorld& w) { w.front->MutableComputed().Overflow = Overflow::Hidden; },
                 {260, 260},
                 "frontChild"},
        PickCase{"a disabled element still blocks what is below",
                 [](PickWorld& w) { w.front->SetEnabled(false); },
                 {150, 150},
                 "front"},
        PickCase{"a translate moves where an element is hit",
                 [](PickWorld& w) { w.backChild->MutableComputed().TranslateX = Length::Px(100); },
                 {160, 60},
                 "backChild"},
        PickCase{"...and where it is no longer hit",
                 [](PickWorld& w) { w.backChild->MutableComputed().TranslateX = Length::Px(100); },
                 {60, 60},
                 "back"},
        PickCase{"before layout (NaN size) an element is never hit",
                 [](PickWorld& w) {
                     // Moving the origin to 0,0 also moves frontChild to 150..250, so (120, 120)
                     // misses the child too. The point would lie within front at its old size, so
                     // back can answer only if the undefined size counts as no hit.
                     w.front->SetLayout({0, 0, kUndefined, kUndefined});
                 },
                 {120, 120},
                 "back"}),
    TestNames::From(&PickCase::why));

// Two panels over each other; each has one full-width box in its own place.
struct TwoPanels
{
    // Declared first because the panel initialisers below call it; members are built in
    // declaration order.
    UiSystem system;
    std::shared_ptr<Panel> lower = system.CreatePanel(0);
    // The higher sorting order puts this panel above the lower one.
    std::shared_ptr<Panel> upper = system.CreatePanel(10);
    std::shared_ptr<Element> lowerBox;
    std::shared_ptr<Element> upperBox;
    // Callback records as "name:event", in the order they arrive, for both panels together. An
    // exact comparison therefore also shows that the other panel received nothing.
    std::vector<std::string> trace;

    TwoPanels()
    {
        // The lower box fills the screen but the upper one stops at y 400. A point such as (100,
        // 100) is over both boxes, while (100, 600) is over the lower box and only the root of the
        // upper panel.
        system.SetScreenSize({400, 800});
        for (Panel* p : {lower.get(), upper.get()})
            p->Root().SetLayout({0, 0, 400, 800});
        lowerBox = AddLaidOut(lower->Root(), "lowerBox", {0, 0, 400, 800});
        upperBox = AddLaidOut(upper->Root(), "upperBox", {0, 0, 400, 400});
        // The callbacks capture this and a raw element pointer, so the struct has to stay where it
        // was built; the shared_ptr members keep the boxes alive for as long as it exists.
        for (Element* e : {lowerBox.get(), upperBox.get()}) {
            e->RegisterCallback<PointerDownEvent>(
                [this, e](PointerDownEvent&) { trace.push_back(e->Name() + ":down"); });
            e->RegisterCallback<PointerMoveEvent>(
                [this, e](PointerMoveEvent&) { trace.push_back(e->Name() + ":move"); });
            e->RegisterCallback<PointerUpEvent>(
                [this, e](PointerUpEvent&) { trace.push_back(e->Name() + ":up"); });
        }
    }
};

// A panel whose root alone is under the pointer does not take the down, so it falls to the next
// panel below; an upper box that ignores picking has the same effect.
TEST(PanelPicking, ADownGoesToTheTopPanelWithSomethingUnderThePointer)
{
    struct Case
    {
        const char* why;
        Vec2 at;
        bool ignoreUpper;
        std::string expected;
    };
    const Case cases[] = {
        {"over the upper panel's box", {100, 100}, false, "upperBox:down"},
        {"where the upper panel has only its root", {100, 600}, false, "lowerBox:down"},
        {"through an upper box that ignores picking", {100, 100}, true, "lowerBox:down"},
    };
    for (const Case& c : cases) {
        TwoPanels world;
        if (c.ignoreUpper) world.upperBox->SetPickingMode(PickingMode::Ignore);
        world.system.PointerDown(c.at, 0, 0, PointerKind::Mouse);
        EXPECT_EQ(world.trace, std::vector<std::string>{c.expected}) << c.why;
    }
}

// Equal orders fall back to creation order: -1, 5, 5 draws as bottom, first, second, so second
// gets the first press. Raising first to 6 lifts it above second for the next one.
TEST(PanelPicking, SortingOrderDecidesAndTheLaterPanelWinsATie)
{
    UiSystem system;
    system.SetScreenSize({400, 800});
    auto first = system.CreatePanel(5);
    auto second = system.CreatePanel(5);
    auto bottom = system.CreatePanel(-1);
    std::vector<std::string> hits;
    for (auto& [panel, name] :
         {std::pair{first, "first"}, std::pair{second, "second"}, std::pair{bottom, "bottom"}}) {
        panel->Root().SetLayout({0, 0, 400, 800});
        auto box = AddLaidOut(panel->Root(), name, {0, 0, 400, 800});
        // The init capture gives each callback its own copy of the name; a structured binding
        // cannot be captured directly before C++20.
        box->RegisterCallback<PointerDownEvent>(
            [&hits, n = std::string(name)](PointerDownEvent&) { hits.push_back(n); });
    }
    const auto order = system.PanelsInDrawOrder();
    // An ASSERT, because the lines below index the vector and must not run if it is shorter.
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0], bottom);
    EXPECT_EQ(order[1], first);
    EXPECT_EQ(order[2], second);
    system.PointerDown({10, 10}, 0, 0, PointerKind::Mouse);
    // Ends the first press before the order changes, so the second down is a fresh press and not
    // part of one that second already holds.
    system.PointerUp({10, 10}, 0, 0, PointerKind::Mouse);
    first->SetSortingOrder(6);
    system.PointerDown({10, 10}, 0, 0, PointerKind::Mouse);
    EXPECT_EQ(hits, (std::vector<std::string>{"second", "first"}));
}

// A press ties the pointer to its panel until the up, even where another panel covers it. Once
// released, the pointer is picked from the top again, as the mouse move at the end shows.
TEST(PanelPicking, MovesAndTheUpFollowThePanelThatGotTheDown)
{
    TwoPanels world;
    world.system.PointerDown({100, 600}, 0, 0, PointerKind::Touch); // the lower panel's
    world.system.PointerMove({100, 100}, 0, PointerKind::Touch);    // now over the upper box
    world.system.PointerUp({100, 100}, 0, 0, PointerKind::Touch);
    EXPECT_EQ(world.trace, (std::vector<std::string>{"lowerBox:down", "lowerBox:move", "lowerBox:up"}));
    world.trace.clear();
    world.system.PointerMove({100, 100}, 0, PointerKind::Mouse); // no press: hover goes to the top
    EXPECT_EQ(world.trace, std::vector<std::string>{"upperBox:move"});
}

// Hover is kept across panels: the lower box has to lose it although the pointer still lies within
// that box's own rectangle.
TEST(PanelPicking, HoverLeavesALowerPanelWhenAnUpperOneCoversThePointer)
{
    TwoPanels world;
    world.system.PointerMove({100, 600}, 0, PointerKind::Mouse);
    EXPECT_TRUE((world.lowerBox->PseudoStates() & PseudoState::Hover) == PseudoState::Hover);
    world.system.PointerMove({100, 100}, 0, PointerKind::Mouse);
    EXPECT_TRUE((world.lowerBox->PseudoStates() & PseudoState::Hover) == PseudoState::None);
    EXPECT_TRUE((world.upperBox->PseudoStates() & PseudoState::Hover) == PseudoState::Hover);
}

TEST(PanelPicking, ASystemCancelEndsThePressWithoutAClick)
{
    TwoPanels world;
    int clicks = 0, cancels = 0;
    world.upperBox->RegisterCallback<ClickEvent>([&](ClickEvent&) { ++clicks; });
    world.upperBox->RegisterCallback<PointerCancelEvent>([&](PointerCancelEvent&) { ++cancels; });
    world.system.PointerDown({100, 100}, 4, 0, PointerKind::Touch);
    world.system.PointerCancel(4);
    // The cancel has already ended the press of pointer 4, so this up, though over the same box,
    // has nothing left to turn into a click.
    world.system.PointerUp({100, 100}, 4, 0, PointerKind::Touch);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE((world.upperBox->PseudoStates() & PseudoState::Hover) == PseudoState::None);
}

// Focus is shared by the panels of a system. The test never makes upperBox focusable, so what is
// checked is that the press takes focus from lowerBox, not that it moves anywhere.
TEST(PanelPicking, APressInOnePanelEndsTheFocusOfAnother)
{
    TwoPanels world;
    world.lowerBox->SetFocusable(true);
    world.lowerBox->Focus();
    ASSERT_TRUE(world.lowerBox->HasFocus());
    world.system.PointerDown({100, 100}, 0, 0, PointerKind::Mouse); // the upper panel's box
    EXPECT_FALSE(world.lowerBox->HasFocus());
}

TEST(PanelPicking, ARemovedPanelNoLongerTakesInput)
{
    TwoPanels world;
    // world.upper still holds the panel after this call, so input has to stop because of the
    // removal itself and not because the panel was destroyed.
    world.system.RemovePanel(*world.upper);
    world.system.PointerDown({100, 100}, 0, 0, PointerKind::Mouse);
    EXPECT_EQ(world.trace, std::vector<std::string>{"lowerBox:down"});
}

} // namespace
