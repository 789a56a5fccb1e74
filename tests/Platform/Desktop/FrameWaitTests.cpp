#include "Platform/Desktop/FrameWait.h"

#include "Platform/Async/MainThread.h"
#include "Platform/Audio/SilentAudioBackend.h"
#include "Platform/Host/Application.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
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

} // namespace
} // namespace Platform::Desktop
