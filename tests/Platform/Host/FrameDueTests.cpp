/*
 * Pins down what Application::FrameDueInMs answers: 0 when work waits for the next frame, a
 * positive number of milliseconds until the next UI timer, and nullopt when nothing is planned.
 * The tests settle the new panel with one frame, make a single change, read the answer, and run a
 * frame to use the change up. Time moves only through clock.Advance, so the numbers are exact.
 */
#include "Platform/Async/MainThread.h"
#include "Platform/Host/HostTestSupport.h"
#include "Platform/Ui/Documents/UiSystem.h"
#include "Platform/Ui/Tree/Element.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace Platform::Host::Testing {
namespace {

// When the window side may sleep between frames (Application::FrameDueInMs), on the manual clock.
class FrameDue : public ApplicationTest
{
protected:
    FrameDue()
    {
        app.SetScreenSize({360, 640});
        panel = app.Ui().CreatePanel();
        element = std::make_shared<Ui::Element>();
        panel->Root().Add(element);
    }

    // Frames until nothing is due at once: a new panel settles in one.
    void Settle()
    {
        app.RunFrame();
        // Rules out only work due at once; a timer further off would pass. A failed ASSERT leaves
        // this helper, not the test that called it.
        ASSERT_NE(app.FrameDueInMs(), std::optional<int64_t>(0)) << "a still screen settles in a frame";
    }

    std::shared_ptr<Ui::Panel> panel;
    std::shared_ptr<Ui::Element> element;
};

TEST_F(FrameDue, AStillScreenHasNoFrameDueUntilSomethingChanges)
{
    EXPECT_EQ(app.FrameDueInMs(), std::optional<int64_t>(0)) << "the first frame is always due";
    Settle();
    EXPECT_EQ(app.FrameDueInMs(), std::nullopt);
    clock.Advance(5000);
    EXPECT_EQ(app.FrameDueInMs(), std::nullopt) << "time alone brings nothing";
    element->AddClass("changed");
    EXPECT_EQ(app.FrameDueInMs(), std::optional<int64_t>(0));
    app.RunFrame();
    EXPECT_EQ(app.FrameDueInMs(), std::nullopt);
}

TEST_F(FrameDue, AUiTimerIsDueOnTheClockAndAPostAtOnce)
{
    Settle();
    int runs = 0;
    auto item = element->Schedule().Execute([&] { ++runs; }).StartingIn(300).Every(300);
    app.RunFrame(); // the schedule was a change; this frame takes it in
    EXPECT_EQ(app.FrameDueInMs(), std::optional<int64_t>(300));
    clock.Advance(120);
    EXPECT_EQ(app.FrameDueInMs(), std::optional<int64_t>(180)) << "counted from now";
    MainThread::Post([] {});
    // The nearest piece of work wins: the post is due at 0 although the timer still has 180 ms to
    // go.
    EXPECT_EQ(app.FrameDueInMs(), std::optional<int64_t>(0)) << "a queued post is work for the next frame";
    app.RunFrame();
    // 120 + 200 = 320, which is 20 ms past the timer's 300. The answer stops at 0 and does not go
    // negative.
    clock.Advance(200);
    EXPECT_EQ(app.FrameDueInMs(), std::optional<int64_t>(0)) << "overdue";
    app.RunFrame();
    EXPECT_EQ(runs, 1);
    // The next run counts from the frame that ran the timer, at 320, so it is due at 620. Counting
    // from the planned 300 would leave 280 here.
    EXPECT_EQ(app.FrameDueInMs(), std::optional<int64_t>(300));
    item.Pause();
    // Pausing needs no frame to take effect and does not ask for one.
    EXPECT_EQ(app.FrameDueInMs(), std::nullopt);
}

TEST_F(FrameDue, WorldWorkSignalsAndARequestMakeTheNextFrameDue)
{
    Settle();
    auto object = app.World().CreateObject("late");
    AddRecorder(*object, "late");
    EXPECT_EQ(app.FrameDueInMs(), std::optional<int64_t>(0)) << "a Start waits";
    app.RunFrame();
    EXPECT_EQ(app.FrameDueInMs(), std::nullopt);

    object->Destroy();
    EXPECT_EQ(app.FrameDueInMs(), std::optional<int64_t>(0)) << "a destroy waits for a frame's end";
    app.RunFrame();
    EXPECT_EQ(app.FrameDueInMs(), std::nullopt);

    app.SignalPause(true);
    EXPECT_EQ(app.FrameDueInMs(), std::optional<int64_t>(0)) << "a lifecycle signal waits";
    app.RunFrame();
    EXPECT_EQ(app.FrameDueInMs(), std::nullopt);

    // The application is still paused from the signal above, and a request makes a frame due all
    // the same.
    app.RequestFrame();
    EXPECT_EQ(app.FrameDueInMs(), std::optional<int64_t>(0));
    app.RunFrame();
    EXPECT_EQ(app.FrameDueInMs(), std::nullopt) << "a request is for one frame";
}

TEST_F(FrameDue, ADisabledComponentWaitingToStartAsksForNoFrame)
{
    Settle();
    auto object = app.World().CreateObject("parked");
    auto recorder = AddRecorder(*object, "parked");
    // Disabled before its first frame, so its Start is still outstanding afterwards. If that
    // counted as work, each frame would leave another one due and the window side could never
    // sleep.
    recorder->SetEnabled(false);
    app.RunFrame();
    EXPECT_EQ(app.FrameDueInMs(), std::nullopt) << "it starts once it is live again";
    recorder->SetEnabled(true);
    EXPECT_EQ(app.FrameDueInMs(), std::optional<int64_t>(0));
}

} // namespace
} // namespace Platform::Host::Testing
