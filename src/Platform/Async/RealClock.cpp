#include "Platform/Async/RealClock.h"

#include "Platform/Async/MainThread.h"

#include <algorithm>
#include <ctime>
#include <utility>
#include <vector>

namespace Platform {

namespace {

constexpr int64_t kNanosecondsPerTick = 100;
constexpr int kSecondsPerMinute = 60;

} // namespace

RealClock::RealClock() : _start(std::chrono::steady_clock::now())
{
    // Touch the main-thread queue first so that it is constructed before, and so destroyed
    // after, a static clock whose pending timers may post while they are released.
    static_cast<void>(MainThread::PendingCount());
}

RealClock::~RealClock()
{
    {
        std::lock_guard lock(_gate);
        _stopping = true;
    }
    _wake.notify_all();
    if (_thread.joinable()) _thread.join();
    for (auto& [due, timer] : _timers)
        timer->Cancel();
}

RealClock& RealClock::Shared()
{
    static RealClock clock;
    return clock;
}

double RealClock::RealtimeSeconds() const
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
}

DateTime RealClock::UtcNow() const
{
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const int64_t ticks =
        std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / kNanosecondsPerTick;
    return DateTime(DateTime::UnixEpochTicks + ticks);
}

int RealClock::LocalOffsetMinutes() const
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<int>(local.tm_gmtoff / kSecondsPerMinute);
}

TimerHandle RealClock::Schedule(int64_t dueInMs, std::function<void()> callback)
{
    auto timer = std::make_shared<TimerHandle::State>(std::move(callback));
    if (dueInMs <= 0) {
        TimerHandle::State::PostFiring(timer);
        return TimerHandle(timer);
    }
    bool wake = false;
    {
        std::lock_guard lock(_gate);
        // A cancelled timer would otherwise stay until its due time, which may be far off.
        if (_timers.size() >= _sweepAt) {
            std::erase_if(_timers, [](const auto& entry) { return !entry.second->Pending(); });
            _sweepAt = std::max(kFirstSweepAt, _timers.size() * 2);
        }
        const auto added =
            _timers.emplace(std::chrono::steady_clock::now() + std::chrono::milliseconds(dueInMs), timer);
        if (!_thread.joinable()) {
            // The new thread looks at the timers before it first waits.
            _thread = std::thread([this] { RunTimers(); });
        } else if (added == _timers.begin()) {
            // Otherwise the thread already waits for an earlier due time and sees this one then.
            wake = true;
            ++_wakes;
        }
    }
    if (wake) _wake.notify_one();
    return TimerHandle(timer);
}

std::size_t RealClock::PendingTimerCount()
{
    std::lock_guard lock(_gate);
    return _timers.size();
}

uint64_t RealClock::WakeCount()
{
    std::lock_guard lock(_gate);
    return _wakes;
}

void RealClock::RunTimers()
{
    std::unique_lock lock(_gate);
    while (!_stopping) {
        // Cancelled timers are not waited for: a timer restarted per message (an
        // acknowledgement's time-out) would otherwise wake this thread once per message.
        while (!_timers.empty() && !_timers.begin()->second->Pending())
            _timers.erase(_timers.begin());
        if (_timers.empty()) {
            _wake.wait(lock);
            continue;
        }
        const SteadyTime firstDue = _timers.begin()->first;
        if (std::chrono::steady_clock::now() < firstDue) {
            _wake.wait_until(lock, firstDue);
            continue;
        }
        std::vector<std::shared_ptr<TimerHandle::State>> due;
        const SteadyTime now = std::chrono::steady_clock::now();
        while (!_timers.empty() && _timers.begin()->first <= now) {
            due.push_back(std::move(_timers.begin()->second));
            _timers.erase(_timers.begin());
        }
        lock.unlock();
        for (const auto& timer : due)
            if (timer->Pending()) TimerHandle::State::PostFiring(timer);
        lock.lock();
    }
}

} // namespace Platform
