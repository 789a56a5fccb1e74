/*
 * Checks what one panel makes of a pointer's down, move and up: synthesised clicks, capture, hover
 * and active states, and the loss of all of these when an element leaves the tree. The tests drive
 * a three-element world through the Down, Move and Up helpers and read back recorded events and
 * pseudo states. A press begins at the down and is settled at the up; capture, disabling or
 * detaching in between decides whether a click still follows. State is held per pointer id, so the
 * multi-pointer test passes ids explicitly.
 */
#include "Platform/Ui/Events/EventTestSupport.h"

#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/Tree/Element.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Platform::Ui;
using namespace Platform::Ui::Testing;

namespace {

// True only if every bit of state is set on the element, so a combined mask is not satisfied by
// one of its flags.
bool Has(const Element& e, PseudoState state)
{
    return (e.PseudoStates() & state) == state;
}

// root > a (0,0 100x100) > aChild (0,0 50x50); b (200,0 100x100).
struct PointerWorld : PanelWorld
{
    std::shared_ptr<Element> a = AddLaidOut(Root(), "a", {0, 0, 100, 100});
    std::shared_ptr<Element> aChild = AddLaidOut(*a, "aChild", {0, 0, 50, 50});
    std::shared_ptr<Element> b = AddLaidOut(Root(), "b", {200, 0, 100, 100});
    // Names of the elements that were the target of a click, in order.
    std::vector<std::string> clicks;

    PointerWorld()
    {
        for (Element* e : {a.get(), aChild.get(), b.get()})
            e->RegisterCallback<ClickEvent>([this, e](ClickEvent& c) {
                // Without the target test, a click that bubbles up from aChild would be listed a
                // second time by the callback on a.
                if (c.Target() == e) clicks.push_back(e->Name());
            });
    }
};

// The first point lies in both a and aChild, and aChild wins as the deeper one. The second is past
// aChild's edge at 50 but still within a. The last is clear of all three boxes and has only the
// root under it.
constexpr Vec2 kInAChild{10, 10};
constexpr Vec2 kInAOnly{75, 75};
constexpr Vec2 kInB{250, 50};
constexpr Vec2 kNowhere{350, 500};

// The click goes to the nearest element that contains both the down and the up target. Down at
// (10, 10) on aChild and up at (75, 75) on a meet in a, so a clicks and aChild does not.
TEST(ClickSynthesis, AClickFollowsAnUpOverTheSameSubtreeAsTheDown)
{
    struct Case
    {
        const char* why;
        Vec2 down;
        Vec2 up;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"down and up on the same element", kInB, kInB, {"b"}},
        {"down on a child, up beside it in the parent: the common element clicks",
         kInAChild,
         kInAOnly,
         {"a"}},
        {"down in the parent, up on its child: the parent clicks", kInAOnly, kInAChild, {"a"}},
        {"down on one element, up on another: no click on either", kInAOnly, kInB, {}},
        {"up over nothing: no click", kInB, kNowhere, {}},
    };
    for (const Case& c : cases) {
        PointerWorld world;
        Down(world.panel, c.down);
        Up(world.panel, c.up);
        EXPECT_EQ(world.clicks, c.expected) << c.why;
    }
}

TEST(ClickSynthesis, ADisabledElementTakesThePressButDoesNotClick)
{
    // Disables the pressed element itself first, then only its parent: a disabled ancestor has to
    // suppress the child's click just the same.
    for (bool disableParent : {false, true}) {
        PointerWorld world;
        (disableParent ? world.a : world.aChild)->SetEnabled(false);
        int downs = 0;
        // Counted at the root, so one down shows that the event was still dispatched and bubbled
        // up past the disabled element.
        world.Root().RegisterCallback<PointerDownEvent>([&](PointerDownEvent&) { ++downs; });
        EXPECT_TRUE(Down(world.panel, kInAChild)) << "a disabled element still blocks the panels below";
        Up(world.panel, kInAChild);
        EXPECT_EQ(downs, 1);
        EXPECT_TRUE(world.clicks.empty()) << "disableParent=" << disableParent;
        EXPECT_FALSE(Has(*world.aChild, PseudoState::Active));
    }
}

// The return value tells the caller whether the panel took the event. Over the root alone it is
// false, but after a down on b it stays true until the up, wherever the pointer goes.
TEST(ClickSynthesis, TheDispatcherReportsWhetherThePanelTookThePointer)
{
    PointerWorld world;
    EXPECT_FALSE(Down(world.panel, kNowhere));
    EXPECT_FALSE(Up(world.panel, kNowhere));
    EXPECT_TRUE(Down(world.panel, kInB));
    EXPECT_TRUE(Move(world.panel, kNowhere)) << "a pressed pointer stays with its panel";
    EXPECT_TRUE(Up(world.panel, kNowhere));
}

TEST(PointerCapture, CapturedPointerEventsGoToTheCapturingElementUntilTheUp)
{
    PointerWorld world;
    std::vector<std::string> trace;
    for (Element* e : {world.a.get(), world.b.get()}) {
        e->RegisterCallback<PointerMoveEvent>([&, e](PointerMoveEvent& m) {
            if (m.Target() == e) trace.push_back(e->Name() + ":move");
        });
        e->RegisterCallback<PointerUpEvent>([&, e](PointerUpEvent& u) {
            if (u.Target() == e) trace.push_back(e->Name() + ":up");
        });
    }
    Down(world.panel, kInB);
    // Capture redirects by pointer, not by position: the pointer stays over b, yet the move and
    // the up go to a. After the up has released it, the same point leads to b again, which gives
    // the third trace entry.
    world.panel.CapturePointer(0, world.a.get());
    EXPECT_EQ(world.panel.PointerCapture(0), world.a.get());
    Move(world.panel, kInB);
    Up(world.panel, kInB);
    EXPECT_EQ(world.panel.PointerCapture(0), nullptr) << "the up releases the capture";
    Move(world.panel, kInB);
    EXPECT_EQ(trace, (std::vector<std::string>{"a:move", "a:up", "b:move"}));
    EXPECT_TRUE(world.clicks.empty()) << "capturing the press away from b cancels its click";
}

// Even an ancestor of the pressed element counts as another taker. The cancel goes to aChild,
// which loses its active state, and the later up at the same point no longer clicks.
TEST(PointerCapture, TakingAPressedPointerCancelsThePressOfTheElementUnderIt)
{
    PointerWorld world;
    std::vector<std::string> cancels;
    world.aChild->RegisterCallback<PointerCancelEvent>(
        [&](PointerCancelEvent& e) { cancels.push_back(NameOf(e.Target())); });
    Down(world.panel, kInAChild);
    EXPECT_TRUE(Has(*world.aChild, PseudoState::Active));
    EXPECT_TRUE(Has(*world.a, PseudoState::Active)) << ":active covers the pressed element's ancestors";
    world.panel.CapturePointer(0, world.a.get());
    EXPECT_EQ(cancels, std::vector<std::string>{"aChild"});
    EXPECT_FALSE(Has(*world.aChild, PseudoState::Active));
    Up(world.panel, kInAChild);
    EXPECT_TRUE(world.clicks.empty());
}

// Pointer 1 is captured by the element it already pressed, so nothing is cancelled. Pointer 2
// keeps its own press and capture slot, and both clicks arrive in the order of the ups.
TEST(PointerCapture, CaptureByThePressedElementKeepsItsClickAndOtherPointersAreUntouched)
{
    PointerWorld world;
    Down(world.panel, kInB, 1);
    Down(world.panel, kInAChild, 2);
    world.panel.CapturePointer(1, world.b.get());
    EXPECT_EQ(world.panel.PointerCapture(2), nullptr);
    Up(world.panel, kInB, 1);
    Up(world.panel, kInAChild, 2);
    EXPECT_EQ(world.clicks, (std::vector<std::string>{"b", "aChild"}));
}

TEST(Hover, EnterAndLeaveFollowThePointerAcrossTheTree)
{
    PointerWorld world;
    std::vector<std::string> trace;
    for (Element* e : {world.a.get(), world.aChild.get(), world.b.get()}) {
        e->RegisterCallback<PointerEnterEvent>([&, e](PointerEnterEvent& ev) {
            // The target test keeps only an element's own event, so the trace holds one entry per
            // element entered or left.
            if (ev.Target() == e) trace.push_back("enter " + e->Name());
        });
        e->RegisterCallback<PointerLeaveEvent>([&, e](PointerLeaveEvent& ev) {
            if (ev.Target() == e) trace.push_back("leave " + e->Name());
        });
    }
    Move(world.panel, kInAChild);
    Move(world.panel, kInAOnly);
    Move(world.panel, kInB);
    Move(world.panel, kNowhere);
    // Enters run from the outer element inwards, leaves from the inner one outwards, and the old
    // branch is left before the new one is entered. Moving from aChild into a yields only "leave
    // aChild", since the pointer never left a.
    const std::vector<std::string> expected{"enter a", "enter aChild", "leave aChild",
                                            "leave a", "enter b",      "leave b"};
    EXPECT_EQ(trace, expected);
    EXPECT_FALSE(Has(*world.b, PseudoState::Hover));
}

// A touch pointer hovers only while it is down. The up clears hover from the whole chain but still
// delivers the click.
TEST(Hover, HoverCoversAncestorsAndALiftedFingerHoversNothing)
{
    PointerWorld world;
    Down(world.panel, kInAChild, 3, PointerKind::Touch);
    EXPECT_TRUE(Has(*world.aChild, PseudoState::Hover));
    EXPECT_TRUE(Has(*world.a, PseudoState::Hover));
    Up(world.panel, kInAChild, 3, PointerKind::Touch);
    EXPECT_FALSE(Has(*world.aChild, PseudoState::Hover));
    EXPECT_FALSE(Has(*world.a, PseudoState::Hover));
    EXPECT_EQ(world.clicks, std::vector<std::string>{"aChild"});
}

TEST(PointerState, DetachingAnElementDropsItsPressHoverAndCapture)
{
    PointerWorld world;
    Down(world.panel, kInAChild);
    world.panel.CapturePointer(0, world.aChild.get());
    auto held = world.a; // keep the subtree alive while detached
    world.Root().Remove(*world.a);
    EXPECT_EQ(world.panel.PointerCapture(0), nullptr);
    EXPECT_FALSE(Has(*world.aChild, PseudoState::Hover));
    EXPECT_FALSE(Has(*world.aChild, PseudoState::Active));
    EXPECT_FALSE(Has(*world.a, PseudoState::Active));
    // Puts the subtree back so that the up has aChild under it again. Otherwise the click would be
    // missing simply because nothing was there to hit.
    world.Root().Add(held);
    Up(world.panel, kInAChild);
    EXPECT_TRUE(world.clicks.empty()) << "the press ended when its element left the panel";
}

TEST(PointerState, AnElementRemovingItselfOnDownDoesNotClickOrCrash)
{
    PointerWorld world;
    world.aChild->RegisterCallback<PointerDownEvent>([&](PointerDownEvent&) {
        // The tree drops its reference here and the next line drops the fixture's, so the dispatch
        // in progress must not rely on either to keep the element alive.
        world.aChild->RemoveFromHierarchy();
        world.aChild.reset();
    });
    Down(world.panel, kInAChild);
    EXPECT_FALSE(Has(*world.a, PseudoState::Active));
    // With aChild gone, this point now falls on a, which never took a down as the pressed element.
    Up(world.panel, kInAChild);
    EXPECT_TRUE(world.clicks.empty()) << "the press went with its element; the up alone does not click";
}

} // namespace
