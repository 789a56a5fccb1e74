#include "Platform/Async/MainThread.h"

#include "Platform/Core/Log.h"

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <ctime>
#include <deque>
#include <exception>
#include <mutex>
#include <utility>

#if defined(__linux__)
#include <linux/futex.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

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
#if defined(__linux__)
    // 1 while the main thread sleeps in WaitForWork (a futex word): the first post that finds it
    // so clears it and wakes the thread, so the posts that follow before it wakes signal nothing
    // more. A wait on a condition variable takes the gate again on waking, and the gate, marked
    // contended by then, costs one more system call to let go: every idle frame paid it.
    std::atomic<uint32_t> sleeping{0};
#else
    // Signalled by the first post that finds the main thread blocked in WaitForWork; the post
    // clears the flag, so the posts that follow before it wakes signal nothing more.
    std::condition_variable posted;
    bool waiting = false;
#endif

    ~Queue()
    {
        DropAll();
    }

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

#if defined(__linux__)

namespace {

// Sleeps while *word is `expected`, until a wake or the steady clock reaches `deadline`; false
// when the deadline came.
bool FutexWaitUntil(std::atomic<uint32_t>& word, uint32_t expected,
                    std::chrono::steady_clock::time_point deadline)
{
    // An absolute wait on CLOCK_MONOTONIC, the steady clock's own.
    const auto sinceEpoch = deadline.time_since_epoch();
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch);
    const auto nanos = std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch - seconds);
    const timespec at{static_cast<time_t>(seconds.count()), static_cast<long>(nanos.count())};
    const long result = syscall(SYS_futex, reinterpret_cast<uint32_t*>(&word), FUTEX_WAIT_BITSET_PRIVATE,
                                expected, &at, nullptr, FUTEX_BITSET_MATCH_ANY);
    return !(result != 0 && errno == ETIMEDOUT);
}

void FutexWakeOne(std::atomic<uint32_t>& word)
{
    syscall(SYS_futex, reinterpret_cast<uint32_t*>(&word), FUTEX_WAKE_PRIVATE, 1, nullptr, nullptr, 0);
}

} // namespace

void MainThread::Post(std::function<void()> fn)
{
    if (!fn) return;
    Queue& queue = TheQueue();
    {
        std::lock_guard lock(queue.gate);
        queue.items.push_back(std::move(fn));
        queue.count.store(queue.items.size(), std::memory_order_seq_cst);
    }
    // After the count: a waiter that raised the word before this reads the count and stays up,
    // or this finds the word raised and wakes it (both sides sequentially consistent).
    if (queue.sleeping.exchange(0, std::memory_order_seq_cst) == 1) FutexWakeOne(queue.sleeping);
}

bool MainThread::WaitForWork(std::chrono::steady_clock::time_point deadline)
{
    Queue& queue = ClaimingQueue();
    for (;;) {
        if (queue.count.load(std::memory_order_acquire) != 0) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        queue.sleeping.store(1, std::memory_order_seq_cst);
        if (queue.count.load(std::memory_order_seq_cst) != 0) {
            queue.sleeping.store(0, std::memory_order_relaxed);
            return true;
        }
        // Returns at once when a post cleared the word meanwhile; a signal or a spurious wake
        // goes round again.
        const bool beforeDeadline = FutexWaitUntil(queue.sleeping, 1, deadline);
        queue.sleeping.store(0, std::memory_order_relaxed);
        if (!beforeDeadline) return queue.count.load(std::memory_order_acquire) != 0;
    }
}

bool MainThread::IsWaiting()
{
    return TheQueue().sleeping.load(std::memory_order_seq_cst) == 1;
}

#else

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

#endif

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
