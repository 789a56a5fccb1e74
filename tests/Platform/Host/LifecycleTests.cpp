/*
 * Drives a World through its frame steps and compares the hook calls that its components journal
 * with an exact, ordered list. A test attaches Recorder components, runs Frame() or the separate
 * world steps, then calls Take(), which hands over what was journaled since the previous Take(); a
 * Take() with its result ignored just clears the setup's entries. Waking and enabling happen
 * inside the call that causes them, starting waits for RunPendingStarts, and destruction waits for
 * EndFrame. The last tests turn to hooks that throw and to calls the hierarchy refuses.
 */
#include "Platform/Core/Log.h"
#include "Platform/Host/HostTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace Platform::Host::Testing {
namespace {

// GoogleTest builds a new fixture for each test, so the world starts without objects from an
// earlier one.
class Lifecycle : public HostTest
{
protected:
    // The world's share of one frame, as the Application runs it.
    void Frame()
    {
        // The order carries the rules under test: pending starts run before updates so that Start
        // precedes a component's first Update, and EndFrame comes last because it carries out the
        // destruction asked for during the frame.
        world.BeginFrame();
        world.RunPendingStarts();
        world.UpdateAll();
        world.EndFrame();
    }

    World world;
};

TEST_F(Lifecycle, AddingToAnActiveObjectWakesAndEnablesAtOnceThenStartsBeforeTheFirstUpdate)
{
    auto object = world.CreateObject("hud");
    AddRecorder(*object, "a");
    // No frame step has run yet, so both hooks must come from inside the add itself. Start is
    // missing here because it belongs to RunPendingStarts.
    EXPECT_EQ(Take(), (Journal{"a.Awake", "a.OnEnable"})) << "before AddComponent returns";
    Frame();
    EXPECT_EQ(Take(), (Journal{"a.Start", "a.Update"}));
    Frame();
    EXPECT_EQ(Take(), (Journal{"a.Update"})) << "Start runs once";
}

TEST_F(Lifecycle, AnInactiveObjectWakesItsComponentsWhenFirstActivated)
{
    auto object = world.CreateObject("sheet");
    // Deactivated before the recorder is added, so the add finds an inactive object and has to put
    // off Awake as well as OnEnable until SetActive(true).
    object->SetActive(false);
    AddRecorder(*object, "a");
    Frame();
    EXPECT_EQ(Take(), Journal{}) << "nothing runs on an inactive object";
    object->SetActive(true);
    EXPECT_EQ(Take(), (Journal{"a.Awake", "a.OnEnable"}));
    Frame();
    EXPECT_EQ(Take(), (Journal{"a.Start", "a.Update"}));
}

// One row of the transition table. Act runs between frames on components that have already
// started, so a hook in AtOnce comes from Act alone and a Start in NextFrame would be an error.
struct TransitionCase
{
    const char* Why;
    // Builds on a started component "a" on object "root" with a started child object "kid".
    std::function<void(GameObject& root, GameObject& kid, Recorder& a)> Act;
    // The journal as Act returns, before another frame step runs.
    Journal AtOnce;
    // The journal of one complete frame after Act. AtOnce has been taken by then, so its entries
    // do not show up again; an empty list means that both components stayed silent.
    Journal NextFrame;
};

TEST_F(Lifecycle, EnableAndActiveTransitionsCallTheirHooksOnce)
{
    const TransitionCase cases[] = {
        {"disabling stops updates",
         [](GameObject&, GameObject&, Recorder& a) { a.SetEnabled(false); },
         {"a.OnDisable"},
         {"k.Update"}},
        {"disabling twice disables once",
         [](GameObject&, GameObject&, Recorder& a) {
             // The second call finds the flag already off and must add nothing, hence a single
             // OnDisable in the row.
             a.SetEnabled(false);
             a.SetEnabled(false);
         },
         {"a.OnDisable"},
         {"k.Update"}},
        {"re-enabling neither wakes nor starts again",
         [](GameObject&, GameObject&, Recorder& a) {
             // Awake and Start belong to a component's first activation, so a round trip of the
             // flag gives OnDisable and OnEnable only.
             a.SetEnabled(false);
             a.SetEnabled(true);
         },
         {"a.OnDisable", "a.OnEnable"},
         {"a.Update", "k.Update"}},
        {"deactivating the parent disables the child too",
         [](GameObject& root, GameObject&, Recorder&) { root.SetActive(false); },
         {"a.OnDisable", "k.OnDisable"},
         {}},
        {"a disabled component stays quiet when its object comes back",
         [](GameObject& root, GameObject&, Recorder& a) {
             // Deactivating the root disables both components. Clearing a's own flag after that
             // adds no second OnDisable, because a is off already, but the flag is remembered:
             // when the root returns, only k is enabled.
             root.SetActive(false);
             a.SetEnabled(false);
             root.SetActive(true);
         },
         {"a.OnDisable", "k.OnDisable", "k.OnEnable"},
         {"k.Update"}},
        {"an inactive child stays off when its parent comes back",
         [](GameObject& root, GameObject& kid, Recorder&) {
             // The kid goes off first through its own switch, so k.OnDisable leads and the root's
             // deactivation has only a left to disable. Reactivating the root leaves the kid's own
             // switch off.
             kid.SetActive(false);
             root.SetActive(false);
             root.SetActive(true);
         },
         {"k.OnDisable", "a.OnDisable", "a.OnEnable"},
         {"a.Update"}},
        {"moving a child under an inactive parent disables it",
         [](GameObject& root, GameObject& kid, Recorder&) {
             auto off = root.World().CreateObject("off");
             off->SetActive(false);
             // The kid's own switch stays on; it becomes inactive only through its new parent. The
             // old root is untouched, so a goes on updating.
             kid.SetParent(off.get());
         },
         {"k.OnDisable"},
         {"a.Update"}},
    };
    for (const TransitionCase& row : cases) {
        // A world per row keeps the objects and flags changed by one row out of the next.
        World local;
        auto root = local.CreateObject("root");
        auto kid = local.CreateObject("kid");
        kid->SetParent(root.get());
        auto a = AddRecorder(*root, "a");
        AddRecorder(*kid, "k");
        // UpdateAll is left out: this short frame only gets the pending Start calls over with. The
        // Take() below then drops the Awake, OnEnable and Start entries, so each row begins with
        // an empty journal.
        local.BeginFrame();
        local.RunPendingStarts();
        local.EndFrame();
        Take();
        row.Act(*root, *kid, *a);
        EXPECT_EQ(Take(), row.AtOnce) << row.Why;
        // Spelled out because Frame() drives the fixture's world, not the local one.
        local.BeginFrame();
        local.RunPendingStarts();
        local.UpdateAll();
        local.EndFrame();
        EXPECT_EQ(Take(), row.NextFrame) << row.Why;
    }
}

// Separates the two conditions: Awake needs an active object only, while OnEnable and Start also
// need the component's own flag.
TEST_F(Lifecycle, ADisabledComponentWakesButStartsOnlyOnceEnabled)
{
    auto object = world.CreateObject("menu");
    object->SetActive(false);
    auto a = AddRecorder(*object, "a");
    a->SetEnabled(false);
    object->SetActive(true);
    EXPECT_EQ(Take(), (Journal{"a.Awake"})) << "Awake follows the object, not the flag";
    Frame();
    EXPECT_EQ(Take(), Journal{});
    // Enabling between frames calls OnEnable at once, but Start still waits for the next frame's
    // RunPendingStarts.
    a->SetEnabled(true);
    EXPECT_EQ(Take(), (Journal{"a.OnEnable"}));
    Frame();
    EXPECT_EQ(Take(), (Journal{"a.Start", "a.Update"}));
}

TEST_F(Lifecycle, AComponentDisabledBeforeItsFirstFrameStartsWhenEnabledAgain)
{
    auto object = world.CreateObject("menu");
    auto a = AddRecorder(*object, "a");
    // The component has woken but not started. The next frame must pass over its pending Start
    // without forgetting it.
    a->SetEnabled(false);
    Frame();
    // Drops the Awake, the first OnEnable and the OnDisable, so the OnEnable expected below is the
    // second one.
    Take();
    a->SetEnabled(true);
    Frame();
    EXPECT_EQ(Take(), (Journal{"a.OnEnable", "a.Start", "a.Update"}));
}

TEST_F(Lifecycle, AComponentAddedDuringUpdateStartsAndUpdatesFromTheNextFrame)
{
    auto object = world.CreateObject("spawner");
    auto a = AddRecorder(*object, "a");
    Frame();
    Take();
    // Limits the callback to one add; without the flag every later update of a would attach
    // another recorder.
    bool added = false;
    a->OnUpdate = [&] {
        if (added) return;
        added = true;
        AddRecorder(*object, "b");
    };
    Frame();
    // b wakes and is enabled inside a's update, but the update pass already under way must not
    // visit it.
    EXPECT_EQ(Take(), (Journal{"a.Update", "b.Awake", "b.OnEnable"}));
    Frame();
    // b.Start comes before a.Update although a was added first, because all pending starts run
    // before the first update.
    EXPECT_EQ(Take(), (Journal{"b.Start", "a.Update", "b.Update"}));
}

TEST_F(Lifecycle, AComponentAddedDuringStartStartsInTheSameStep)
{
    auto object = world.CreateObject("boot");
    auto a = AddRecorder(*object, "a");
    // The add happens while pending starts are being run, so that step must also pick up what is
    // added during it. b therefore updates in this very frame, unlike a component added during an
    // update.
    a->OnStart = [&] { AddRecorder(*object, "b"); };
    Take();
    Frame();
    EXPECT_EQ(Take(), (Journal{"a.Start", "b.Awake", "b.OnEnable", "b.Start", "a.Update", "b.Update"}));
}

TEST_F(Lifecycle, DestroyWaitsForTheEndOfTheFrame)
{
    auto doomed = world.CreateObject("doomed");
    auto a = AddRecorder(*doomed, "a");
    auto b = AddRecorder(*doomed, "b");
    Frame();
    Take();
    // Destroy is called from the object's own update while b has still to be updated, so tearing
    // down at once would cost b its turn.
    a->OnUpdate = [&] { doomed->Destroy(); };
    // The steps are run by hand so that the state between UpdateAll and EndFrame can be looked at.
    world.BeginFrame();
    world.RunPendingStarts();
    world.UpdateAll();
    EXPECT_EQ(Take(), (Journal{"a.Update", "b.Update"})) << "the rest of the frame still sees it";
    EXPECT_FALSE(doomed->IsDestroyed());
    EXPECT_EQ(world.Objects().size(), 1U);
    world.EndFrame();
    // Teardown takes two passes, each in reverse order of adding: both components are disabled
    // first, then both are destroyed.
    EXPECT_EQ(Take(), (Journal{"b.OnDisable", "a.OnDisable", "b.OnDestroy", "a.OnDestroy"}))
        << "the last added goes first";
    EXPECT_TRUE(doomed->IsDestroyed());
    EXPECT_TRUE(world.Objects().empty());
    // The test's own pointers keep the destroyed object and component alive as empty shells.
    // Asking a shell for its owner must throw, as there is no longer one to return a reference to.
    EXPECT_TRUE(doomed->Components().empty());
    EXPECT_THROW((void)a->GameObject(), std::logic_error);
    EXPECT_THROW((void)doomed->World(), std::logic_error);
    Frame();
    EXPECT_EQ(Take(), Journal{}) << "nothing of it runs again";
}

TEST_F(Lifecycle, ADestroyedObjectAndItsComponentsAreReleasedAtTheEndOfTheirFrame)
{
    auto doomed = world.CreateObject("doomed");
    auto a = AddRecorder(*doomed, "a");
    Frame();
    // Captures a raw pointer on purpose. A shared one would close a ring from object to component
    // to callback and back, and the object could not expire.
    a->OnUpdate = [raw = doomed.get()] { raw->Destroy(); };
    const std::weak_ptr<GameObject> object = doomed;
    const std::weak_ptr<Component> component = a;
    // With the test's own pointers gone, a reference still held after the frame would have to
    // belong to the world.
    doomed.reset();
    a.reset();
    Frame();
    EXPECT_TRUE(object.expired()) << "nothing of the update pass holds it past the frame";
    EXPECT_TRUE(component.expired());
}

TEST_F(Lifecycle, DestroyingAComponentLeavesItsObject)
{
    auto object = world.CreateObject("panel");
    auto a = AddRecorder(*object, "a");
    AddRecorder(*object, "b");
    Frame();
    Take();
    // Both calls come before the end of a frame, so the second must not queue another teardown.
    // Called between frames, Destroy still waits for the next EndFrame, which is why a updates
    // once more.
    a->Destroy();
    a->Destroy();
    Frame();
    EXPECT_EQ(Take(), (Journal{"a.Update", "b.Update", "a.OnDisable", "a.OnDestroy"}))
        << "once, at the end of the frame";
    EXPECT_EQ(object->Components().size(), 1U);
    EXPECT_EQ(object->GetComponent<Recorder>().get(), object->Components().front().get());
    EXPECT_TRUE(a->IsDestroyed());
}

TEST_F(Lifecycle, ChildrenAreDestroyedWithTheirParentAndNeverWokenOnesHearNothing)
{
    auto root = world.CreateObject("root");
    auto kid = world.CreateObject("kid");
    auto sleeper = world.CreateObject("sleeper");
    kid->SetParent(root.get());
    sleeper->SetParent(root.get());
    sleeper->SetActive(false);
    AddRecorder(*root, "r");
    AddRecorder(*kid, "k");
    AddRecorder(*sleeper, "s");
    Take();
    // Only the root is destroyed by name; the two children must follow from the parent link.
    root->Destroy();
    world.BeginFrame();
    world.EndFrame();
    // Each object is finished before the next: the parent gets both its hooks, then the child. No
    // start step has run, so a component that woke but has not started still gets OnDisable and
    // OnDestroy.
    EXPECT_EQ(Take(), (Journal{"r.OnDisable", "r.OnDestroy", "k.OnDisable", "k.OnDestroy"}))
        << "the sleeper never woke, so it gets no OnDestroy";
    EXPECT_TRUE(kid->IsDestroyed());
    EXPECT_TRUE(sleeper->IsDestroyed());
    EXPECT_TRUE(world.Objects().empty());
}

TEST_F(Lifecycle, AnOnDestroyThatDestroysAnotherObjectIsHonouredInTheSameFrame)
{
    auto first = world.CreateObject("first");
    auto second = world.CreateObject("second");
    auto a = AddRecorder(*first, "a");
    AddRecorder(*second, "b");
    // Runs in the middle of EndFrame's teardown, so EndFrame has to go on with objects queued
    // while it works instead of leaving them for the next frame.
    a->OnDestroyed = [&] { second->Destroy(); };
    Take();
    first->Destroy();
    world.BeginFrame();
    world.EndFrame();
    EXPECT_EQ(Take(), (Journal{"a.OnDisable", "a.OnDestroy", "b.OnDisable", "b.OnDestroy"}));
    EXPECT_TRUE(world.Objects().empty());
}

TEST_F(Lifecycle, AThrowingHookIsLoggedAndTheFrameGoesOn)
{
    auto object = world.CreateObject("flaky");
    auto a = AddRecorder(*object, "a");
    AddRecorder(*object, "b");
    a->OnUpdate = [] { throw std::runtime_error("boom"); };
    LogCapture log;
    Frame();
    // The first frame, with its Start calls and first throw, is discarded. What is checked is a
    // second frame, which shows that a component whose hook threw is updated again.
    log.Clear();
    Take();
    Frame();
    // a.Update is journaled before its callback throws, and b still gets its turn after it.
    EXPECT_EQ(Take(), (Journal{"a.Update", "b.Update"}));
    EXPECT_TRUE(log.Contains("Update of a component on flaky"));
    EXPECT_TRUE(log.Contains("boom"));
}

TEST_F(Lifecycle, ParentingRefusesCyclesAndOtherWorlds)
{
    auto root = world.CreateObject("root");
    auto kid = world.CreateObject("kid");
    kid->SetParent(root.get());
    // The kid already hangs below the root, so this link would close a loop; the next line tries
    // the shortest loop, an object under itself.
    EXPECT_THROW(root->SetParent(kid.get()), std::invalid_argument);
    EXPECT_THROW(root->SetParent(root.get()), std::invalid_argument);
    World other;
    auto stranger = other.CreateObject("stranger");
    EXPECT_THROW(kid->SetParent(stranger.get()), std::invalid_argument);
    // The refused calls must have left the links as they were.
    EXPECT_EQ(kid->Parent(), root.get());
    EXPECT_EQ(&kid->Root(), root.get());
    // A null parent detaches the kid and makes it a root again.
    kid->SetParent(nullptr);
    EXPECT_TRUE(root->Children().empty());
}

TEST_F(Lifecycle, AddingToADestroyedObjectThrows)
{
    auto object = world.CreateObject("gone");
    // The test's pointer outlives the object's place in the world, so the add below reaches a
    // destroyed object and must throw.
    object->Destroy();
    Frame();
    EXPECT_THROW(AddRecorder(*object, "late"), std::logic_error);
}

} // namespace
} // namespace Platform::Host::Testing
