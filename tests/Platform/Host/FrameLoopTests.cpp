/*
 * Drives Application::RunFrame by hand and checks what happens in which order. A scripted event
 * source acts at the front of the frame and a fake presenter at its back, while recorders write
 * their lifecycle calls into the shared journal between them. One frame goes through events,
 * lifecycle signals, the main-thread queue, Start, Update, the UI update, presenting, and last the
 * deferred destroys. Other tests cover time, the back key, shutdown, a failing presenter, the
 * screen size and the rule of one application at a time.
 */
#include "Platform/Async/MainThread.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Async/Task.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Core/Log.h"
#include "Platform/Host/HostTestSupport.h"
#include "Platform/Ui/Documents/UiSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace Platform::Host::Testing {
namespace {

class ScriptedEvents : public IEventSource
{
public:
    std::function<void(Application&)> OnPump;
    void PumpEvents(Application& app) override
    {
        if (OnPump) OnPump(app);
    }
};

class FakePresenter : public IPresenter
{
public:
    std::function<void(Ui::UiSystem&)> OnPresent;
    int Presented = 0;
    void Present(Ui::UiSystem& ui) override
    {
        // Counted before the hook runs, so a presentation that throws is counted too.
        ++Presented;
        if (OnPresent) OnPresent(ui);
    }
};

class FrameLoop : public ApplicationTest
{
protected:
    FrameLoop()
    {
        app.SetEventSource(events);
        app.SetPresenter(presenter);
    }

    // The fixture keeps its own pointers to both, so a test can swap their hooks between frames
    // after the application has taken them.
    std::shared_ptr<ScriptedEvents> events = std::make_shared<ScriptedEvents>();
    std::shared_ptr<FakePresenter> presenter = std::make_shared<FakePresenter>();
};

TEST_F(FrameLoop, RunsItsStepsInOrder)
{
    auto object = app.World().CreateObject("player");
    std::shared_ptr<Recorder> recorder;
    const std::shared_ptr<Ui::Panel> panel = app.Ui().CreatePanel();
    // Moves the clock off zero before the first frame, so that a panel already updated to 250 can
    // be told from one that was not.
    clock.Advance(250);

    // Both start with values that fail the checks below, so a hook that never ran cannot pass
    // unnoticed.
    bool updateSawOldUi = false;
    int64_t uiNowAtPresent = -1;
    // The signal, the post and the new component all come from the event step, so this one frame
    // has to carry each of them through its own later step.
    events->OnPump = [&](Application& a) {
        journal.push_back("events");
        // Added here: wakes at once, starts in the start step.
        recorder = AddRecorder(*object, "x");
        recorder->OnUpdate = [&] {
            updateSawOldUi = panel->NowMs() != 250;
            // Destroying from within Update is deferred: OnDisable and OnDestroy appear in the
            // journal only after "present".
            object->Destroy();
        };
        // The pause is delivered in this frame, yet Start and Update still follow it, so pausing
        // does not stop the components' updates here.
        a.SignalPause(true);
        MainThread::Post([&] { journal.push_back("queue"); });
    };
    presenter->OnPresent = [&](Ui::UiSystem&) {
        journal.push_back("present");
        uiNowAtPresent = panel->NowMs();
    };

    app.RunFrame();
    EXPECT_EQ(journal, (Journal{"events", "x.Awake", "x.OnEnable", "x.Pause(true)", "queue", "x.Start",
                                "x.Update", "present", "x.OnDisable", "x.OnDestroy"}));
    EXPECT_TRUE(updateSawOldUi) << "Update runs before the UI step";
    EXPECT_EQ(uiNowAtPresent, 250) << "the UI is updated at the frame's clock before presenting";
    EXPECT_TRUE(object->IsDestroyed());
}

TEST_F(FrameLoop, TimeFollowsTheClock)
{
    app.RunFrame();
    EXPECT_EQ(Time::FrameCount(), 1);
    EXPECT_DOUBLE_EQ(Time::DeltaTime(), 0.0) << "the first frame has no previous one";
    clock.Advance(16);
    app.RunFrame();
    EXPECT_EQ(Time::FrameCount(), 2);
    EXPECT_NEAR(Time::DeltaTime(), 0.016, 1e-9);
    EXPECT_EQ(Time::FrameStartMs(), 16);
    clock.Advance(5000);
    // The clock stands at 16 + 5000 = 5016 ms while no new frame has begun. The realtime already
    // shows it; the frame values change only with the next RunFrame.
    EXPECT_NEAR(Time::RealtimeSinceStartup(), 5.016, 1e-9) << "realtime is read live";
    app.RunFrame();
    // Only the delta is capped. The frame's start below still gives the true 5016.
    EXPECT_DOUBLE_EQ(Time::DeltaTime(), Time::kMaxDeltaSeconds) << "a stall counts as a capped frame";
    EXPECT_EQ(Time::FrameStartMs(), 5016);
}

TEST_F(FrameLoop, TheBackKeyLastsOneFrame)
{
    auto object = app.World().CreateObject("screen");
    auto r = AddRecorder(*object, "r");
    std::vector<bool> seen;
    // Read in Update, after the event step that made the press, so clearing the flag anywhere
    // between the two would lose it.
    r->OnUpdate = [&] { seen.push_back(Device::BackPressed()); };
    events->OnPump = [](Application&) { Device::PressBack(); };
    app.RunFrame();
    events->OnPump = nullptr;
    app.RunFrame();
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(FrameLoop, LifecycleSignalsAreDeliveredInOrderAndRepeatsDropped)
{
    auto object = app.World().CreateObject("screen");
    AddRecorder(*object, "r");
    app.RunFrame();
    // Drops the waking and starting calls of the first frame, so that only the signals and one
    // Update remain to compare.
    Take();
    app.SignalPause(false); // not paused already
    app.SignalFocus(false);
    app.SignalFocus(false);
    app.SignalPause(true);
    // A repeat is judged against the signal just before it, not against the state at the last
    // frame. The pause and its end are therefore both delivered, though together they change
    // nothing.
    app.SignalPause(false);
    EXPECT_EQ(Take(), Journal{}) << "nothing until the frame's signal step";
    app.RunFrame();
    EXPECT_EQ(Take(), (Journal{"r.Focus(false)", "r.Pause(true)", "r.Pause(false)", "r.Update"}));
    EXPECT_FALSE(app.IsFocused());
    EXPECT_FALSE(app.IsPaused());
}

TEST_F(FrameLoop, QuitAsksAndShutdownTellsEveryoneThenDestroysAll)
{
    auto service = app.World().CreateObject("service");
    // Persistent objects are no exception at shutdown: the journal below shows this one disabled
    // and destroyed as well.
    service->SetPersistent(true);
    AddRecorder(*service, "s");
    app.RunFrame();
    Take();
    // Quit only raises a request that the caller can read; nothing is torn down until Shutdown is
    // called.
    Device::Quit();
    EXPECT_TRUE(app.QuitRequested());
    app.Shutdown();
    app.Shutdown();
    EXPECT_EQ(Take(), (Journal{"s.Quit", "s.OnDisable", "s.OnDestroy"})) << "once";
    EXPECT_TRUE(app.World().Objects().empty());
    const int presented = presenter->Presented;
    app.RunFrame();
    EXPECT_EQ(presenter->Presented, presented) << "no frames after shutdown";
}

// A coroutine waiting on what a component owns resumes through the main-thread queue when the
// component goes; unless shutdown drains that queue, its frame outlives the app (a leak at exit).
TEST_F(FrameLoop, ShutdownLetsTheAwaitsThatItsDestroyedComponentsCancelledUnwind)
{
    TaskCompletionSource<> answer;
    bool unwound = false;
    // The lambda captures nothing and takes what it needs as parameters, because a coroutine's
    // frame keeps its parameters but not the captures of the lambda object. The flag is a
    // reference, so it must outlive the coroutine.
    auto waiter = [](Task<> wait, bool& done) -> Task<> {
        try {
            co_await std::move(wait);
        } catch (const OperationCanceledException&) {
        }
        // A second hop through the queue, as a read loop's caller takes after its read ends.
        TaskCompletionSource<> hop;
        // Posted while shutdown is already working through the queue, so draining has to go on
        // until the queue is empty; a single pass over the first entries would leave the coroutine
        // suspended. The reference to hop holds because hop lives in the coroutine's frame, which
        // waits for this very post.
        MainThread::Post([&hop] { hop.TrySetResult(); });
        co_await hop.Task();
        done = true;
    };
    Task<> running = waiter(answer.Task(), unwound);
    auto owner = app.World().CreateObject("socket owner");
    // Shutdown destroys the owner, this hook cancels the awaited task, and the waiter then wakes
    // up with the exception it catches.
    AddRecorder(*owner, "o")->OnDestroyed = [&] { answer.TrySetCanceled(); };
    app.RunFrame();
    app.Shutdown();
    EXPECT_TRUE(unwound) << "the waiter's frame was left suspended";
    EXPECT_EQ(MainThread::PendingCount(), 0u);
}

TEST_F(FrameLoop, AFailingPresenterIsLoggedAndTheFrameStillEnds)
{
    auto object = app.World().CreateObject("doomed");
    AddRecorder(*object, "d");
    app.RunFrame();
    object->Destroy();
    // The destroy above is still pending when this throws, so RunFrame has to catch the exception
    // and go on to its last step.
    presenter->OnPresent = [](Ui::UiSystem&) { throw std::runtime_error("no surface"); };
    LogCapture log;
    app.RunFrame();
    EXPECT_TRUE(log.Contains("no surface"));
    EXPECT_TRUE(object->IsDestroyed()) << "deferred destroys still ran";
}

TEST_F(FrameLoop, TheScreenSizeReachesTheDeviceInPixelsAndTheUiInPoints)
{
    // At scale 2, 360 by 640 points are 720 by 1280 pixels. The safe area is in pixels as well.
    app.SetScreenSize({360, 640}, 2.0f);
    EXPECT_EQ(Device::ScreenSize(), (Ui::Vec2{720, 1280}));
    EXPECT_EQ(app.Ui().ScreenSize(), (Ui::Vec2{360, 640}));
    EXPECT_EQ(Device::SafeArea(), (Ui::Rect{0, 0, 720, 1280}))
        << "the whole screen until the window says otherwise";
}

TEST_F(FrameLoop, OnlyOneApplicationLivesAtATime)
{
    EXPECT_EQ(Application::Current(), &app);
    ApplicationOptions options;
    options.TimeSource = &clock;
    options.AudioOutput = std::make_unique<Audio::SilentAudioBackend>();
    EXPECT_THROW(Application second(std::move(options)), std::logic_error);
    // The failed construction must leave the first application registered, neither replaced nor
    // cleared.
    EXPECT_EQ(Application::Current(), &app);
    EXPECT_EQ(app.Audio().Name(), "silent");
}

TEST_F(FrameLoop, TheTargetFrameRateDefaultsToSixty)
{
    EXPECT_EQ(app.TargetFrameRate(), Application::kDefaultTargetFrameRate);
    app.SetTargetFrameRate(30);
    EXPECT_EQ(app.TargetFrameRate(), 30);
    // Zero brings back the default of 60; it does not mean unlimited or stopped.
    app.SetTargetFrameRate(0);
    EXPECT_EQ(app.TargetFrameRate(), 60);
}

} // namespace
} // namespace Platform::Host::Testing
