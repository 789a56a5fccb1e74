#include "AsyncTestSupport.h"

#include "Platform/Async/MainThread.h"
#include "Platform/Core/Log.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace Platform;
using Platform::Testing::TestLoop;

TEST(MainThread, ItemsPostedFromAnyThreadRunOnTheMainThreadInOrder)
{
    TestLoop loop;
    std::vector<std::string> ran;
    std::vector<bool> onMain;
    MainThread::Post([&] { ran.push_back("main"); });
    std::thread worker([&] {
        EXPECT_FALSE(MainThread::IsMainThread());
        MainThread::Post([&] {
            ran.push_back("worker");
            onMain.push_back(MainThread::IsMainThread());
        });
    });
    worker.join();
    EXPECT_TRUE(ran.empty()) << "Post ran its item inline";
    EXPECT_EQ(MainThread::RunPending(), 2u);
    EXPECT_EQ(ran, (std::vector<std::string>{"main", "worker"}));
    EXPECT_EQ(onMain, std::vector<bool>{true});
    EXPECT_TRUE(MainThread::IsMainThread());
}

TEST(MainThread, ADrainRunsOnlyWhatWasQueuedWhenItStarted)
{
    TestLoop loop;
    int runs = 0;
    std::function<void()> repost = [&] {
        ++runs;
        MainThread::Post(repost);
    };
    MainThread::Post(repost);
    EXPECT_EQ(MainThread::RunPending(), 1u);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(MainThread::PendingCount(), 1u);
    MainThread::ResetForTests(); // end the endless chain
    EXPECT_EQ(MainThread::PendingCount(), 0u);
}

TEST(MainThread, AThrowingItemIsLoggedAndTheDrainGoesOn)
{
    TestLoop loop;
    LogCapture log;
    bool after = false;
    MainThread::Post([] { throw std::runtime_error("item exploded"); });
    MainThread::Post([&] { after = true; });
    MainThread::RunPending();
    EXPECT_TRUE(after);
    EXPECT_EQ(log.Count("item exploded"), 1u);
}

TEST(MainThread, UnsetTheFirstThreadToDrainBecomesTheMainThreadNotOneThatOnlyPosts)
{
    TestLoop loop;
    MainThread::SetMainThread(std::thread::id{});
    std::thread worker([] {
        MainThread::Post([] {});
        EXPECT_FALSE(MainThread::IsMainThread());
        EXPECT_EQ(MainThread::PendingCount(), 1u);
    });
    worker.join();
    EXPECT_EQ(MainThread::MainThreadId(), std::thread::id{});
    MainThread::RunPending();
    EXPECT_EQ(MainThread::MainThreadId(), std::this_thread::get_id());
    EXPECT_TRUE(MainThread::IsMainThread());
}
