#include "Platform/Desktop/FrameWait.h"

#include "Platform/Async/MainThread.h"
#include "Platform/Audio/SilentAudioBackend.h"
#include "Platform/Host/Application.h"
#include "Platform/Ui/Documents/UiSystem.h"
#include "Platform/Ui/Tree/Element.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace Platform::Desktop {
namespace {

using SteadyClock = std::chrono::steady_clock;

// A wait that posts should end early is given this far-off frame: a missed wake-up then shows
// as a wait that saw no post, not as a hang.
constexpr std::chrono::seconds kFarFrame{30};

class FrameWaitTest : public ::testing::Test
{
protected:
    FrameWaitTest()
    {
        MainThread::ResetForTests();
        Host::ApplicationOptions options;
        options.AudioOutput = std::make_unique<Audio::SilentAudioBackend>();
        _app = std::make_unique<Host::Application>(std::move(options));
    }
    ~FrameWaitTest() override
    {
        _app.reset();
        MainThread::ResetForTests();
    }

    // Posts each item in turn from another thread, each once the main thread is blocked
    // waiting and the item before it has run. Stops when told to.
    void StartPosting(std::vector<std::function<void()>> items)
    {
        _poster = std::thread([this, items = std::move(items)] {
            for (const auto& item : items) {
                while (!MainThread::IsWaiting() && !_stop.load())
                    std::this_thread::yield();
                if (_stop.load()) return;
                const int before = _ran.load();
                MainThread::Post([this, item] {
                    item();
                    ++_ran;
                });
                while (_ran.load() == before && !_stop.load())
                    std::this_thread::yield();
            }
        });
    }
    int JoinPoster()
    {
        _stop = true;
        _poster.join();
        return _ran.load();
    }

    std::unique_ptr<Host::Application> _app;
    std::thread _poster;
    std::atomic<bool> _stop{false};
    std::atomic<int> _ran{0};
};

TEST_F(FrameWaitTest, WorkQueuedWhenTheFrameIsAlreadyDueIsLeftToTheFrame)
{
    bool ran = false;
    MainThread::Post([&] { ran = true; });
    EXPECT_EQ(WaitForNextFrame(SteadyClock::now() - std::chrono::milliseconds(1), *_app), 0);
    EXPECT_FALSE(ran);
    EXPECT_EQ(MainThread::PendingCount(), 1u);
}

TEST_F(FrameWaitTest, EachPostIsDrainedAsItArrivesUntilTheAppQuits)
{
    std::vector<bool> onMain;
    const auto record = [&] { onMain.push_back(MainThread::IsMainThread()); };
    StartPosting({record, record, [&] {
                      record();
                      _app->Quit();
                  }});
    const int drains = WaitForNextFrame(SteadyClock::now() + kFarFrame, *_app);
    EXPECT_EQ(JoinPoster(), 3) << "every post was run before the next frame";
    EXPECT_EQ(drains, 3) << "one drain per wake";
    EXPECT_EQ(onMain, (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(_app->QuitRequested());
}

TEST_F(FrameWaitTest, AQuitAskedByADrainedItemEndsTheWaitWithoutAnotherWake)
{
    std::atomic<bool> waitedAgain{false};
    StartPosting({[&] { _app->Quit(); },
                  // Only reached when the wait went on after the quit: it ends that wait.
                  [&] { waitedAgain = true; }});
    const int drains = WaitForNextFrame(SteadyClock::now() + kFarFrame, *_app);
    JoinPoster();
    EXPECT_EQ(drains, 1);
    EXPECT_FALSE(waitedAgain.load());
}

// Past its slot, the wait for a due frame goes on through posts that leave nothing to draw and
// ends with the first that does; Latest bounds it when nothing ever comes.
class DueFrameWaitTest : public FrameWaitTest
{
protected:
    DueFrameWaitTest()
    {
        _app->SetScreenSize({100, 100});
        _panel = _app->Ui().CreatePanel();
        _app->RunFrame(); // the first frame is always due; after it the screen is still
    }

    IdleWait Slotted(std::chrono::milliseconds latest)
    {
        IdleWait wait;
        wait.NextFrame = SteadyClock::now() - std::chrono::milliseconds(1);
        wait.Latest = SteadyClock::now() + latest;
        return wait;
    }

    std::shared_ptr<Ui::Panel> _panel;
};

TEST_F(DueFrameWaitTest, PostsThatChangeNothingKeepItAsleepAndAChangeEndsIt)
{
    ASSERT_EQ(_app->FrameDueInMs(), std::nullopt);
    int quiet = 0;
    StartPosting(
        {[&] { ++quiet; }, [&] { ++quiet; }, [&] { _panel->Root().Add(std::make_shared<Ui::Element>()); }});
    const auto started = SteadyClock::now();
    const int drains = WaitForDueFrame(Slotted(kFarFrame), *_app);
    EXPECT_EQ(JoinPoster(), 3);
    EXPECT_EQ(drains, 3) << "each post drained as it came";
    EXPECT_EQ(quiet, 2);
    EXPECT_LT(SteadyClock::now() - started, kFarFrame) << "the change ended the wait, not the bound";
    EXPECT_EQ(_app->FrameDueInMs(), std::optional<int64_t>(0));
}

TEST_F(DueFrameWaitTest, ADueFrameOrAPassedBoundEndsItAtOnce)
{
    _app->RequestFrame();
    EXPECT_EQ(WaitForDueFrame(Slotted(kFarFrame), *_app), 0) << "due and past its slot: no wait";
    _app->RunFrame();
    ASSERT_EQ(_app->FrameDueInMs(), std::nullopt);
    IdleWait bounded = Slotted(kFarFrame);
    bounded.Latest = SteadyClock::now() - std::chrono::milliseconds(1);
    EXPECT_EQ(WaitForDueFrame(bounded, *_app), 0) << "the run's time is up";
}

TEST_F(DueFrameWaitTest, WaitingInputEndsItOnceTheSlotHasCome)
{
    ASSERT_EQ(_app->FrameDueInMs(), std::nullopt);
    int asked = 0;
    IdleWait wait = Slotted(kFarFrame);
    wait.InputSlice = std::chrono::microseconds(1);
    wait.InputPending = [&] { return ++asked == 3; };
    EXPECT_EQ(WaitForDueFrame(wait, *_app), 0);
    EXPECT_EQ(asked, 3) << "asked once a slice until input came";
}

} // namespace
} // namespace Platform::Desktop
