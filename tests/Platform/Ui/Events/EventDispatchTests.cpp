/*
 * Sends events to elements three levels deep and compares the handlers that ran, in order, with an
 * expected trace. An event goes down from the top to its target through the trickle handlers, runs
 * the target's handlers, then climbs back through the bubble handlers; the tests stop it at each
 * stage or use event types that take a shorter path. Others change the handlers or the tree in the
 * middle of a dispatch, and check that the path fixed at the start still holds. The default action
 * and the local pointer position, which depend on the target and current element, are covered at
 * the end.
 */
#include "Platform/Ui/Events/EventTestSupport.h"
#include "TestNames.h"

#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/Tree/Element.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

using namespace Platform::Ui;
using namespace Platform::Ui::Testing;

namespace {

// root > a > b > c, with a capture (trickle-down) and a bubble handler on each of a, b, c.
struct DispatchWorld : PanelWorld
{
    // Initialisers run in declaration order and each element is added to the one before it, so
    // these three lines must keep their order.
    std::shared_ptr<Element> a = AddLaidOut(Root(), "a", {0, 0, 100, 100});
    std::shared_ptr<Element> b = AddLaidOut(*a, "b", {0, 0, 100, 100});
    std::shared_ptr<Element> c = AddLaidOut(*b, "c", {0, 0, 100, 100});
    // The handlers write here through a captured this, so a world must not be copied or moved once
    // Record has run.
    std::vector<std::string> trace;

    // Records "<element>:<down|up>" and stops the event where `stopAt` names that handler.
    template <typename TEvent> void Record(const std::string& stopAt = {}, bool immediate = false)
    {
        for (Element* e : {a.get(), b.get(), c.get()}) {
            for (TrickleDown phase : {TrickleDown::Yes, TrickleDown::No}) {
                // Gives tags such as "a:down" and "c:up". An empty stopAt equals none of them, so
                // by default the event is never stopped.
                const std::string tag = e->Name() + (phase == TrickleDown::Yes ? ":down" : ":up");
                e->RegisterCallback<TEvent>(
                    [this, tag, stopAt, immediate](TEvent& event) {
                        trace.push_back(tag);
                        if (tag != stopAt) return;
                        if (immediate)
                            event.StopImmediatePropagation();
                        else
                            event.StopPropagation();
                    },
                    phase);
            }
        }
    }
};

// One row of the stop table: stopAt names the handler that stops the event, immediate picks the
// stronger kind of stop, and expected is the full trace including the stopping handler itself.
struct OrderCase
{
    const char* why;
    std::string stopAt;
    bool immediate;
    std::vector<std::string> expected;
    friend void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.why; }
};

class DispatchOrder : public ::testing::TestWithParam<OrderCase>
{
};

TEST_P(DispatchOrder, TrickleTargetBubbleWithStopsAtEachStage)
{
    const OrderCase& row = GetParam();
    DispatchWorld world;
    world.Record<ClickEvent>(row.stopAt, row.immediate);
    ClickEvent click;
    // The target is given directly, so neither layout nor picking has a part in the result.
    world.panel.SendEvent(click, *world.c);
    EXPECT_EQ(world.trace, row.expected) << row.why;
    // The target is still readable after the dispatch has ended.
    EXPECT_EQ(click.Target(), world.c.get());
}

// The two rows that stop at "c:down" differ only in the immediate flag: an ordinary stop still
// lets "c:up" run, because it belongs to the same element, while an immediate stop drops it.
INSTANTIATE_TEST_SUITE_P(
    Events, DispatchOrder,
    ::testing::Values(
        OrderCase{"no stop: capture top down, both kinds at the target (capture first), bubble bottom up",
                  "",
                  false,
                  {"a:down", "b:down", "c:down", "c:up", "b:up", "a:up"}},
        OrderCase{"stopped while trickling at the top", "a:down", false, {"a:down"}},
        OrderCase{"stopped while trickling in the middle", "b:down", false, {"a:down", "b:down"}},
        OrderCase{"stop at the target still runs the target's other handlers",
                  "c:down",
                  false,
                  {"a:down", "b:down", "c:down", "c:up"}},
        OrderCase{"immediate stop at the target skips the rest of the target's handlers",
                  "c:down",
                  true,
                  {"a:down", "b:down", "c:down"}},
        OrderCase{"stopped at the target's bubble handler: no ancestor hears it",
                  "c:up",
                  false,
                  {"a:down", "b:down", "c:down", "c:up"}},
        OrderCase{"stopped while bubbling in the middle",
                  "b:up",
                  false,
                  {"a:down", "b:down", "c:down", "c:up", "b:up"}}),
    TestNames::From(&OrderCase::why));

TEST(EventDispatch, ANonBubblingEventTricklesAndReachesItsTargetOnly)
{
    DispatchWorld world;
    world.Record<PointerEnterEvent>();
    PointerEnterEvent event;
    world.panel.SendEvent(event, *world.c);
    // Compared with a click, only "b:up" and "a:up" are missing. The target's own bubble handler
    // still runs.
    const std::vector<std::string> expected{"a:down", "b:down", "c:down", "c:up"};
    EXPECT_EQ(world.trace, expected);
}

// Runs one event of the given type through a fresh world and returns who heard it. Each call has
// its own world, so traces of different types cannot mix.
template <typename TEvent> std::vector<std::string> TraceOfOneSentTo()
{
    DispatchWorld world;
    // Registered after the elements have joined the panel, so attach events caused by building the
    // world are not in the trace.
    world.Record<TEvent>();
    TEvent event;
    world.panel.SendEvent(event, *world.c);
    // Copied before the removal below, so detach events raised by that removal cannot add to the
    // result.
    std::vector<std::string> trace = world.trace;
    // Taken out while the trace still exists: leaving the panel sends the detach events.
    world.a->RemoveFromHierarchy();
    return trace;
}

TEST(EventDispatch, GeometryAttachDetachAndStyleEventsAreTheTargetsAlone)
{
    // A first layout sends one geometry change per element: ancestors that listen to their own
    // geometry must not hear every descendant's on the way down.
    const std::vector<std::string> expected{"c:down", "c:up"};
    EXPECT_EQ(TraceOfOneSentTo<GeometryChangedEvent>(), expected);
    EXPECT_EQ(TraceOfOneSentTo<AttachToPanelEvent>(), expected);
    EXPECT_EQ(TraceOfOneSentTo<DetachFromPanelEvent>(), expected);
    EXPECT_EQ(TraceOfOneSentTo<CustomStyleResolvedEvent>(), expected);
}

TEST(EventDispatch, CurrentTargetAndPhaseAreSetForEachHandler)
{
    DispatchWorld world;
    std::vector<std::pair<Element*, PropagationPhase>> seen;
    for (Element* e : {world.a.get(), world.c.get()})
        for (TrickleDown phase : {TrickleDown::Yes, TrickleDown::No})
            e->RegisterCallback<ClickEvent>(
                [&](ClickEvent& ev) { seen.emplace_back(ev.CurrentTarget(), ev.Phase()); }, phase);
    ClickEvent click;
    world.panel.SendEvent(click, *world.c);
    // Both handlers on c report AtTarget, including the one registered for trickling; the phase
    // tells where the event is, not how the handler was registered. b has no handler and so leaves
    // no entry.
    const std::vector<std::pair<Element*, PropagationPhase>> expected{
        {world.a.get(), PropagationPhase::TrickleDown},
        {world.c.get(), PropagationPhase::AtTarget},
        {world.c.get(), PropagationPhase::AtTarget},
        {world.a.get(), PropagationPhase::BubbleUp}};
    EXPECT_EQ(seen, expected);
}

TEST(EventDispatch, HandlersRunOnlyForTheirEventType)
{
    DispatchWorld world;
    int clicks = 0, downs = 0;
    world.c->RegisterCallback<ClickEvent>([&](ClickEvent&) { ++clicks; });
    world.c->RegisterCallback<PointerDownEvent>([&](PointerDownEvent&) { ++downs; });
    ClickEvent click;
    world.panel.SendEvent(click, *world.c);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(downs, 0);
    EXPECT_TRUE(world.c->HasCallbacks(EventType::Click));
    EXPECT_FALSE(world.c->HasCallbacks(EventType::KeyDown));
}

TEST(EventDispatch, UnregisteredHandlerIsNotCalledAndIdsAreUnique)
{
    DispatchWorld world;
    int calls = 0;
    const CallbackId first = world.c->RegisterCallback<ClickEvent>([&](ClickEvent&) { ++calls; });
    const CallbackId second = world.b->RegisterCallback<ClickEvent>([&](ClickEvent&) { ++calls; });
    EXPECT_NE(first, second);
    // Zero stays free to mean "no registration yet", as the next test uses it.
    EXPECT_NE(first, CallbackId{0});
    world.c->UnregisterCallback(first);
    world.c->UnregisterCallback(second); // another element's id: c has no such handler, b keeps its own
    ClickEvent click;
    world.panel.SendEvent(click, *world.c);
    // The single call is b's handler, reached by bubbling. Were ids unique per element only, the
    // second removal on c could hit the wrong handler.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(world.c->HasCallbacks(EventType::Click));
}

TEST(EventDispatch, AHandlerRemovingItselfAndALaterOneStopsBoth)
{
    DispatchWorld world;
    std::vector<std::string> trace;
    // Declared ahead of the handlers, which capture them by reference. Both hold their real ids by
    // the time an event is sent.
    CallbackId self = 0, later = 0;
    self = world.c->RegisterCallback<ClickEvent>([&](ClickEvent&) {
        trace.push_back("self");
        world.c->UnregisterCallback(self);
        world.c->UnregisterCallback(later);
    });
    later = world.c->RegisterCallback<ClickEvent>([&](ClickEvent&) { trace.push_back("later"); });
    // The first round shows that a handler removed during dispatch is skipped at once, the second
    // that the removal lasts.
    for (int round = 0; round < 2; ++round) {
        ClickEvent click;
        world.panel.SendEvent(click, *world.c);
    }
    EXPECT_EQ(trace, std::vector<std::string>{"self"});
    EXPECT_FALSE(world.c->HasCallbacks(EventType::Click));
}

TEST(EventDispatch, AHandlerAddedDuringDispatchRunsFromTheNextEvent)
{
    DispatchWorld world;
    std::vector<std::string> trace;
    bool added = false;
    world.c->RegisterCallback<ClickEvent>([&](ClickEvent&) {
        trace.push_back("first");
        // This handler runs for the second event as well; without the flag it would register
        // another batch.
        if (added) return;
        added = true;
        // Many, so the handler list has to grow while it is being walked.
        for (int i = 0; i < 16; ++i)
            world.c->RegisterCallback<ClickEvent>([&](ClickEvent&) { trace.push_back("added"); });
        // And one on an ancestor the event has yet to bubble through.
        world.a->RegisterCallback<ClickEvent>([&](ClickEvent&) { trace.push_back("ancestor"); });
    });
    ClickEvent first;
    world.panel.SendEvent(first, *world.c);
    EXPECT_EQ(trace, (std::vector<std::string>{"first"}));
    trace.clear();
    ClickEvent second;
    world.panel.SendEvent(second, *world.c);
    // One "first", sixteen "added" and one "ancestor". In the first event none of the new ones
    // ran, not even the one on a, which the event reached afterwards.
    EXPECT_EQ(trace.size(), 18u);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "added"), 16);
}

TEST(EventDispatch, SurvivesAHandlerThatRemovesTheTargetAndDropsItsLastOwner)
{
    DispatchWorld world;
    std::vector<std::string> trace;
    std::weak_ptr<Element> watch = world.c;
    // Clear takes c out of the tree and reset drops the test's own pointer, so for the rest of the
    // dispatch only the dispatch itself can keep the element alive.
    world.c->RegisterCallback<ClickEvent>([&](ClickEvent&) {
        trace.push_back("c");
        world.b->Clear();
        world.c.reset(); // the tree and the test no longer own it
    });
    // Runs after the owners are gone and still reads the current target's name, so the element has
    // to be intact; this gives the second "c" in the trace.
    world.c->RegisterCallback<ClickEvent>([&](ClickEvent& e) { trace.push_back(NameOf(e.CurrentTarget())); });
    world.b->RegisterCallback<ClickEvent>([&](ClickEvent&) { trace.push_back("b"); });
    ClickEvent click;
    world.panel.SendEvent(click, *world.c);
    // The path was fixed when the event started: the rest of the target and its old ancestors run.
    EXPECT_EQ(trace, (std::vector<std::string>{"c", "c", "b"}));
    // Whatever held the element during dispatch has released it again, so nothing leaks.
    EXPECT_TRUE(watch.expired());
}

TEST(EventDispatch, DefaultActionRunsAfterDispatchUnlessPrevented)
{
    struct Defaulting : Element
    {
        std::vector<std::string>* trace = nullptr;
        void ExecuteDefaultAction(EventBase&) override { trace->push_back("default"); }
    };
    for (bool prevent : {false, true}) {
        PanelWorld world;
        auto target = AddLaidOut<Defaulting>(world.Root(), "t", {0, 0, 10, 10});
        std::vector<std::string> trace;
        // Must be set before the click is sent, because the default action writes through this
        // pointer.
        target->trace = &trace;
        // Sits on an ancestor, so its entry comes first only if the default action waits until
        // bubbling is over.
        world.Root().RegisterCallback<ClickEvent>([&](ClickEvent& e) {
            trace.push_back("bubble");
            e.StopPropagation(); // stopping propagation does not cancel the default
            if (prevent) e.PreventDefault();
        });
        ClickEvent click;
        target->SendEvent(click);
        const std::vector<std::string> expected =
            prevent ? std::vector<std::string>{"bubble"} : std::vector<std::string>{"bubble", "default"};
        EXPECT_EQ(trace, expected) << "prevent=" << prevent;
    }
}

// Dispatch skips building the path when nothing on it listens; the default action must not notice.
TEST(EventDispatch, AnEventNobodyListensForStillReachesTheDefaultActionWithItsTargetAndPosition)
{
    struct Defaulting : Element
    {
        int Calls = 0;
        const Element* Target = nullptr;
        Vec2 Local;
        void ExecuteDefaultAction(EventBase& event) override
        {
            ++Calls;
            Target = event.Target();
            // Copied during the default action, because the position in the event is relative to
            // the element being served at that moment.
            if (auto* down = dynamic_cast<PointerDownEvent*>(&event)) Local = down->LocalPosition;
        }
    };
    PanelWorld world;
    auto outer = AddLaidOut(world.Root(), "outer", {10, 20, 200, 200});
    auto target = AddLaidOut<Defaulting>(*outer, "t", {30, 40, 50, 50});
    (void)Down(world.panel, {45, 65});
    EXPECT_EQ(target->Target, target.get());
    // The press at (45, 65) minus outer's offset (10, 20) and the target's own (30, 40) leaves (5,
    // 5).
    EXPECT_EQ(target->Local, (Vec2{5, 5}));
    // Taken as a baseline and not compared with 1, since the override counts every event type that
    // reaches it and one press may raise more than one. The click afterwards must add exactly one.
    const int afterDown = target->Calls;
    EXPECT_GE(afterDown, 1);
    ClickEvent click;
    target->SendEvent(click);
    EXPECT_EQ(target->Calls, afterDown + 1);
}

TEST(EventDispatch, ADetachedElementGetsItsEventAlone)
{
    auto parent = std::make_shared<Element>();
    auto child = std::make_shared<Element>();
    parent->Add(child);
    int parentCalls = 0, childCalls = 0;
    // Listens while trickling, the first chance an ancestor gets. It still hears nothing, because
    // without a panel the event has no path above its target.
    parent->RegisterCallback<ClickEvent>([&](ClickEvent&) { ++parentCalls; }, TrickleDown::Yes);
    child->RegisterCallback<ClickEvent>([&](ClickEvent& e) {
        ++childCalls;
        EXPECT_EQ(e.Phase(), PropagationPhase::AtTarget);
    });
    ClickEvent click;
    child->SendEvent(click);
    EXPECT_EQ(childCalls, 1);
    EXPECT_EQ(parentCalls, 0);
}

TEST(EventDispatch, PointerEventsCarryTheLocalPositionOfEachCurrentTarget)
{
    PanelWorld world;
    auto outer = AddLaidOut(world.Root(), "outer", {10, 20, 200, 200});
    auto inner = AddLaidOut(*outer, "inner", {30, 40, 50, 50});
    std::vector<Vec2> seen;
    outer->RegisterCallback<PointerDownEvent>([&](PointerDownEvent& e) { seen.push_back(e.LocalPosition); },
                                              TrickleDown::Yes);
    inner->RegisterCallback<PointerDownEvent>([&](PointerDownEvent& e) { seen.push_back(e.LocalPosition); });
    ASSERT_TRUE(Down(world.panel, {45, 65}));
    // The same press in each element's own coordinates: outer gets (45 - 10, 65 - 20), inner a
    // further (30, 40) less. Outer comes first because it listens on the way down.
    const std::vector<Vec2> expected{{35, 45}, {5, 5}};
    EXPECT_EQ(seen, expected);
}

} // namespace
