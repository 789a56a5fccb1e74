#include "Platform/Async/Clock.h"
#include "Platform/Async/MainThread.h"
#include "Platform/Audio/SilentAudioBackend.h"
#include "Platform/Desktop/HeadlessHost.h"
#include "Platform/Host/Application.h"
#include "Platform/Host/Time.h"
#include "Platform/Paint/PangoTextMeasurer.h"
#include "Platform/Ui/Documents/UiSystem.h"
#include "Platform/Ui/Style/StyleSheet.h"
#include "Platform/Ui/Tree/Element.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace Platform::Desktop {
namespace {

// The headless loop that runs frames only when one is due, on the manual clock: the frames it
// runs and the times it runs them at are the real-clock loop's, without the waiting.
class IdleLoop : public ::testing::Test
{
protected:
    IdleLoop()
    {
        MainThread::ResetForTests();
        HeadlessOptions options;
        options.Width = 200;
        options.Height = 200;
        options.SkipIdleFrames = true;
        auto text = std::make_shared<Paint::PangoTextMeasurer>();
        host = std::make_unique<HeadlessHost>(options, text);
        Host::ApplicationOptions appOptions;
        appOptions.TextMeasurer = text;
        appOptions.TimeSource = &host->TimeSource();
        appOptions.AudioOutput = std::make_unique<Audio::SilentAudioBackend>();
        app = std::make_unique<Host::Application>(std::move(appOptions));
        panel = app->Ui().CreatePanel();
        panel->Root().AddStyleSheet(
            Ui::StyleSheet::Parse(".dot { width: 20px; height: 20px; background-color: #40c080; opacity: 1;"
                                  " transition: opacity 100ms linear; } .dot.is-dim { opacity: 0.2; }",
                                  "idle.uss"));
        dot = std::make_shared<Ui::Element>();
        dot->AddClass("dot");
        panel->Root().Add(dot);
    }
    ~IdleLoop() override
    {
        app.reset();
        MainThread::ResetForTests();
    }

    int RunFor(int64_t ms)
    {
        host->SetLimits({std::nullopt, ms});
        return host->Run(*app);
    }

    std::unique_ptr<HeadlessHost> host;
    std::unique_ptr<Host::Application> app;
    std::shared_ptr<Ui::Panel> panel;
    std::shared_ptr<Ui::Element> dot;
};

TEST_F(IdleLoop, AStillScreenRunsNoFramesBetweenItsFirstAndTheLimit)
{
    EXPECT_EQ(RunFor(10'000), 2) << "the first frame draws it, the one at the limit ends the run";
    EXPECT_GE(host->ElapsedMs(), 10'000);
    EXPECT_EQ(host->Presenter().ChangedFrames(), 1) << "only the first frame painted";
}

TEST_F(IdleLoop, ATimerAndTheTransitionItStartsGetTheirFramesAndNothingElse)
{
    std::vector<int64_t> runs;
    auto item = dot->Schedule()
                    .Execute([&] {
                        runs.push_back(Host::Time::FrameStartMs());
                        dot->ToggleClass("is-dim");
                    })
                    .StartingIn(700)
                    .Every(700);
    const int frames = RunFor(3000);
    // Each tick on the first 60 Hz frame at or past its due time: 700, 1400, 2100, 2800.
    EXPECT_EQ(runs, (std::vector<int64_t>{700, 1400, 2100, 2800}));
    // First frame, then each tick and its 100 ms fade (six more 60 Hz frames), then the limit.
    EXPECT_EQ(frames, 1 + 4 * 7 + 1);
    EXPECT_FLOAT_EQ(dot->Computed().Opacity, 1.0f) << "every fade ran to its end";

    item.Pause();
    EXPECT_EQ(RunFor(3000), 1) << "paused: only the frame at the limit";
}

TEST_F(IdleLoop, AClockTimerGetsAFrameAtItsTick)
{
    RunFor(100); // frames at 0 and at the limit, 100 ms
    int64_t firedAt = -1;
    auto timer = host->TimeSource().Schedule(1000, [&] { firedAt = Host::Time::FrameStartMs(); });
    EXPECT_EQ(RunFor(5000), 2) << "the timer's frame and the limit's";
    EXPECT_EQ(firedAt, 1100) << "run by the frame on the 60 Hz grid that it came due at";
}

TEST_F(IdleLoop, WithNothingDueAndNoTimeLimitTheRunEnds)
{
    RunFor(100);
    host->SetLimits({1000, std::nullopt});
    EXPECT_EQ(host->Run(*app), 0) << "a manual clock would wait forever";
}

} // namespace
} // namespace Platform::Desktop
