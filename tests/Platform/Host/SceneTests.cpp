/*
 * Tests what a scene load destroys and keeps, when it takes place, and which hooks run around it.
 * A load asked for between frames happens inside the call; one asked for during a frame is held
 * back until EndFrame. The hooks live in the static StartHooks registry, which outlasts a World,
 * so the fixture unregisters what its tests add. The remaining tests cover searches by type and
 * name, and DestroyAll.
 */
#include "Platform/Core/Log.h"
#include "Platform/Host/HostTestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Platform::Host::Testing {
namespace {

class Scenes : public HostTest
{
protected:
    // The hooks capture a test's locals by reference. Left registered, they could be called by a
    // later test's scene load after those locals are gone.
    ~Scenes() override
    {
        for (StartHooks::Id id : hooks)
            StartHooks::Unregister(id);
    }

    // Registers a hook and remembers its id for the destructor; tests use it instead of calling
    // Register directly.
    void Hook(std::function<void()> fn, StartPhase phase = StartPhase::AfterSceneLoad)
    {
        hooks.push_back(StartHooks::Register(std::move(fn), phase));
    }

    std::vector<StartHooks::Id> hooks;
    World world;
};

TEST_F(Scenes, LoadingASceneDestroysWhatIsNotPersistentAndKeepsWhatIs)
{
    auto stage = world.CreateObject("stage");
    auto prop = world.CreateObject("prop");
    prop->SetParent(stage.get());
    prop->SetPersistent(true); // a child follows its root, whatever its own flag
    auto service = world.CreateObject("service");
    service->SetPersistent(true);
    auto serviceChild = world.CreateObject("service-child");
    serviceChild->SetParent(service.get());
    auto hidden = world.CreateObject("hidden");
    hidden->SetActive(false);
    AddRecorder(*stage, "stage");
    AddRecorder(*service, "service");
    Take();

    bool built = false;
    // No frame is running, so the old scene is torn down and the builder called before LoadScene
    // returns.
    world.LoadScene("Lobby", [&](World& w) {
        built = true;
        // Of five objects, the stage, its prop and the hidden one are gone; the service and its
        // child are the two left.
        EXPECT_EQ(w.Objects().size(), 2U) << "the old scene is gone before the new one is built";
        w.CreateObject("lobby");
    });
    EXPECT_TRUE(built);
    // The service has a recorder as well, so its silence shows that surviving a load does not
    // disable it.
    EXPECT_EQ(Take(), (Journal{"stage.OnDisable", "stage.OnDestroy"}));
    EXPECT_TRUE(stage->IsDestroyed());
    EXPECT_TRUE(prop->IsDestroyed());
    EXPECT_TRUE(hidden->IsDestroyed()) << "inactive objects of the scene go too";
    EXPECT_FALSE(service->IsDestroyed());
    EXPECT_FALSE(serviceChild->IsDestroyed());
    EXPECT_EQ(world.SceneName(), "Lobby");
    EXPECT_EQ(world.SceneLoadCount(), 1);
    ASSERT_NE(world.Find("lobby"), nullptr);
}

TEST_F(Scenes, ALoadAskedForDuringAFrameWaitsForItsEnd)
{
    auto old = world.CreateObject("old");
    auto a = AddRecorder(*old, "a");
    // Asked for in the middle of the update pass, while the world is still going through the
    // object this load will destroy.
    a->OnUpdate = [&] { world.LoadScene("Next"); };
    Take();
    world.BeginFrame();
    world.RunPendingStarts();
    world.UpdateAll();
    EXPECT_FALSE(old->IsDestroyed()) << "not in the middle of the frame";
    EXPECT_EQ(world.SceneLoadCount(), 0);
    world.EndFrame();
    EXPECT_TRUE(old->IsDestroyed());
    EXPECT_EQ(world.SceneName(), "Next");
}

TEST_F(Scenes, StartHooksRunOnceAroundTheFirstSceneLoad)
{
    std::vector<std::string> seen;
    // Gives the early hook something to count: "before:1" is this object, while "first:1" is the
    // one the scene builder made after this one was destroyed.
    world.CreateObject("left-over");
    Hook([&] { seen.push_back("first:" + std::to_string(world.Objects().size())); });
    // Registered second but runs first, since the phase decides before the order of registration
    // does.
    Hook([&] { seen.push_back("before:" + std::to_string(world.Objects().size())); },
         StartPhase::BeforeSceneLoad);
    Hook([&] { throw std::runtime_error("hook failed"); });
    Hook([&] { seen.push_back("third"); });
    // Registered directly, not through Hook(), because the test removes it itself and checks that
    // a second removal reports false.
    const StartHooks::Id dropped = StartHooks::Register([&] { seen.push_back("dropped"); });
    EXPECT_TRUE(StartHooks::Unregister(dropped));
    EXPECT_FALSE(StartHooks::Unregister(dropped));

    LogCapture log;
    world.LoadScene("Boot", [](World& w) { w.CreateObject("boot"); });
    EXPECT_EQ(seen, (std::vector<std::string>{"before:1", "first:1", "third"}))
        << "the early phase before the old objects go, the rest in order after the scene is built, past a "
           "hook that throws";
    EXPECT_TRUE(log.Contains("hook failed"));
    EXPECT_TRUE(StartHooks::HasRun(StartPhase::BeforeSceneLoad));
    EXPECT_TRUE(StartHooks::HasRun(StartPhase::AfterSceneLoad));
    world.LoadScene("Lobby");
    // Neither another scene load nor a direct call may run a phase again, so the list keeps its
    // three entries.
    StartHooks::RunOnce(StartPhase::BeforeSceneLoad);
    StartHooks::RunOnce(StartPhase::AfterSceneLoad);
    EXPECT_EQ(seen.size(), 3U) << "never again";

    LogCapture late;
    Hook([&] { seen.push_back("late"); }, StartPhase::BeforeSceneLoad);
    EXPECT_TRUE(late.Contains("never runs")) << "a hook registered after its phase is reported";
}

TEST_F(Scenes, FindingComponentsSkipsInactiveObjectsUnlessAsked)
{
    auto off = world.CreateObject("off");
    off->SetActive(false);
    auto hiddenMarker = off->AddComponent<Marker>();
    auto on = world.CreateObject("on");
    auto disabled = on->AddComponent<Marker>();
    disabled->SetEnabled(false);
    auto second = on->AddComponent<Marker>();
    // A third component that is not a Marker, so the search by base type below has something more
    // to find: two markers and this recorder make 3.
    AddRecorder(*on, "r");

    EXPECT_EQ(world.FindObjectOfType<Marker>(), disabled)
        << "a disabled component on an active object counts";
    // Including inactive objects changes the answer, because the inactive one was created first.
    EXPECT_EQ(world.FindObjectOfType<Marker>(true), hiddenMarker) << "creation order, inactive included";
    EXPECT_EQ(world.FindObjectsOfType<Marker>(), (std::vector<std::shared_ptr<Marker>>{disabled, second}));
    EXPECT_EQ(world.FindObjectsOfType<Marker>(true).size(), 3U);
    EXPECT_EQ(world.FindObjectsOfType<Component>().size(), 3U) << "a base type finds every derived one";
    EXPECT_NE(world.FindObjectOfType<Recorder>(), nullptr);
    EXPECT_EQ(world.Find("off"), nullptr) << "Find sees active objects only";
    EXPECT_EQ(world.Find("on"), on);
    EXPECT_EQ(on->GetComponents<Marker>().size(), 2U);
    EXPECT_EQ(off->GetComponent<Recorder>(), nullptr);
}

TEST_F(Scenes, DestroyAllTakesPersistentObjectsToo)
{
    auto service = world.CreateObject("service");
    service->SetPersistent(true);
    AddRecorder(*service, "s");
    Take();
    // Works at once when called between frames; no EndFrame is needed for the hooks to run.
    world.DestroyAll();
    EXPECT_EQ(Take(), (Journal{"s.OnDisable", "s.OnDestroy"}));
    EXPECT_TRUE(world.Objects().empty());
}

} // namespace
} // namespace Platform::Host::Testing
