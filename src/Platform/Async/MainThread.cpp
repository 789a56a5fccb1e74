#include "Platform/Async/MainThread.h"

#include "Platform/Core/Log.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <utility>

namespace Platform {

namespace {

constexpr std::string_view kDrainContext = "main-thread queue";

struct Queue
{
    std::mutex gate;
    std::deque<std::function<void()>> items;
    // items.size(), readable without the gate, so that a pump finding nothing takes no lock.
    std::atomic<std::size_t> count{0};
    std::atomic<std::thread::id> mainThread{};
    // Signalled by the first post that finds the main thread blocked in WaitForWork; the post
    // clears the flag, so the posts that follow before it wakes signal nothing more.
    std::condition_variable posted;
    bool waiting = false;

    ~Queue() { DropAll(); }

    // Items may post more items while they are destroyed (an abandoned completion source
    // cancels its task): keep destroying until nothing is left.
    void DropAll()
    {
        for (;;) {
            std::deque<std::function<void()>> dropped;
            {
                std::lock_guard lock(gate);
                if (items.empty()) return;
                dropped.swap(items);
                count.store(0, std::memory_order_relaxed);
            }
        }
    }
};

Queue& TheQueue()
{
    static Queue queue;
    return queue;
}

// Claims the main thread for the caller when the host has not named one.
Queue& ClaimingQueue()
{
    Queue& queue = TheQueue();
    std::thread::id unset{};
    if (queue.mainThread.load(std::memory_order_relaxed) == unset)
        queue.mainThread.compare_exchange_strong(unset, std::this_thread::get_id());
    return queue;
}

} // namespace

void MainThread::Post(std::function<void()> fn)
{
    if (!fn) return;
    Queue& queue = TheQueue();
    bool wake = false;
    {
        std::lock_guard lock(queue.gate);
        queue.items.push_back(std::move(fn));
        queue.count.store(queue.items.size(), std::memory_order_release);
        wake = std::exchange(queue.waiting, false);
    }
    // Outside the gate, so the woken thread does not block on it at once.
    if (wake) queue.posted.notify_one();
}

bool MainThread::WaitForWork(std::chrono::steady_clock::time_point deadline)
{
    Queue& queue = ClaimingQueue();
    if (queue.count.load(std::memory_order_acquire) != 0) return true;
    std::unique_lock lock(queue.gate);
    while (queue.items.empty()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        queue.waiting = true;
        const std::cv_status status = queue.posted.wait_until(lock, deadline);
        queue.waiting = false;
        if (status == std::cv_status::timeout) break;
    }
    return !queue.items.empty();
}

bool MainThread::IsWaiting()
{
    Queue& queue = TheQueue();
    std::lock_guard lock(queue.gate);
    return queue.waiting;
}

std::size_t MainThread::RunPending()
{
    Queue& queue = ClaimingQueue();
    if (queue.count.load(std::memory_order_acquire) == 0) return 0;
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard lock(queue.gate);
        batch.swap(queue.items);
        queue.count.store(0, std::memory_order_relaxed);
    }
    const std::size_t count = batch.size();
    while (!batch.empty()) {
        std::function<void()> item = std::move(batch.front());
        batch.pop_front();
        try {
            item();
        } catch (...) {
            Log::Exception(std::current_exception(), kDrainContext);
        }
    }
    return count;
}

std::size_t MainThread::RunUntilIdle(int maxPasses)
{
    std::size_t total = 0;
    for (int pass = 0; pass < maxPasses; ++pass) {
        const std::size_t ran = RunPending();
        if (ran == 0) break;
        total += ran;
    }
    return total;
}

std::size_t MainThread::PendingCount()
{
    // Asked before every idle wait: the mirror of items.size() answers without the gate.
    return TheQueue().count.load(std::memory_order_acquire);
}

bool MainThread::IsMainThread()
{
    return TheQueue().mainThread.load() == std::this_thread::get_id();
}

void MainThread::SetMainThread(std::thread::id id)
{
    TheQueue().mainThread.store(id);
}

std::thread::id MainThread::MainThreadId()
{
    return TheQueue().mainThread.load();
}

void MainThread::ResetForTests()
{
    Queue& queue = TheQueue();
    queue.mainThread.store(std::this_thread::get_id());
    queue.DropAll();
}

} // namespace Platform
