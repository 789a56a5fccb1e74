/*
 * Simulates time with a millisecond counter and a map of timers ordered by due time, both guarded
 * by _gate. Schedule files a timer under the counter's value plus its delay, and Advance moves the
 * counter and posts what has been reached. Cancelled timers may linger in the map, so they are
 * filtered out when time advances or the timers are queried.
 */
#include "Platform/Async/ManualClock.h"

#include <stdexcept>
#include <vector>

namespace Platform {

namespace {

constexpr double kMsPerSecond = 1000.0;

} // namespace

ManualClock::ManualClock() : ManualClock(DateTime(kDefaultStartYear, 1, 1)) {}

ManualClock::ManualClock(DateTime utcStart, int localOffsetMinutes)
    : _utcNow(utcStart), _localOffsetMinutes(localOffsetMinutes)
{
}

ManualClock::~ManualClock()
{
    std::multimap<int64_t, std::shared_ptr<TimerHandle::State>> timers;
    {
        std::lock_guard lock(_gate);
        timers.swap(_timers);
    }
    // Cancelled outside the lock, so that anything this sets off can call the clock without
    // deadlocking on _gate.
    for (auto& [due, timer] : timers)
        timer->Cancel();
}

double ManualClock::RealtimeSeconds() const
{
    std::lock_guard lock(_gate);
    return static_cast<double>(_nowMs) / kMsPerSecond;
}

DateTime ManualClock::UtcNow() const
{
    std::lock_guard lock(_gate);
    return _utcNow;
}

int ManualClock::LocalOffsetMinutes() const
{
    std::lock_guard lock(_gate);
    return _localOffsetMinutes;
}

TimerHandle ManualClock::Schedule(int64_t dueInMs, std::function<void()> callback)
{
    auto timer = std::make_shared<TimerHandle::State>(std::move(callback));
    // Already due, so it is posted without waiting for an Advance and never enters the map.
    if (dueInMs <= 0) {
        TimerHandle::State::PostFiring(timer);
        return TimerHandle(timer);
    }
    std::lock_guard lock(_gate);
    _timers.emplace(_nowMs + dueInMs, timer);
    return TimerHandle(timer);
}

void ManualClock::Advance(int64_t ms)
{
    if (ms < 0) throw std::invalid_argument("ManualClock cannot go back in time.");
    std::vector<std::shared_ptr<TimerHandle::State>> due;
    {
        std::lock_guard lock(_gate);
        // Time moves the whole step before anything is posted. After Advance(1000) from 0, a
        // callback that was due at 100 and schedules another 100 ms gets 1100, not 200.
        _nowMs += ms;
        _utcNow = _utcNow + TimeSpan::FromMilliseconds(ms);
        while (!_timers.empty() && _timers.begin()->first <= _nowMs) {
            due.push_back(std::move(_timers.begin()->second));
            _timers.erase(_timers.begin());
        }
    }
    for (const auto& timer : due)
        if (timer->Pending()) TimerHandle::State::PostFiring(timer);
}

std::optional<int64_t> ManualClock::NextDueInMs() const
{
    std::lock_guard lock(_gate);
    DropCancelledLocked();
    if (_timers.empty()) return std::nullopt;
    // Above zero, because Schedule stores only future times and Advance removes those equal to
    // now.
    return _timers.begin()->first - _nowMs;
}

std::size_t ManualClock::PendingTimerCount() const
{
    std::lock_guard lock(_gate);
    DropCancelledLocked();
    return _timers.size();
}

int64_t ManualClock::ElapsedMs() const
{
    std::lock_guard lock(_gate);
    return _nowMs;
}

// Timers are keyed by _nowMs, so this makes none of them due.
void ManualClock::SetUtcNow(DateTime utcNow)
{
    std::lock_guard lock(_gate);
    _utcNow = utcNow;
}

void ManualClock::SetLocalOffsetMinutes(int minutes)
{
    std::lock_guard lock(_gate);
    _localOffsetMinutes = minutes;
}

// The caller must hold _gate. Const because the const queries use it, hence the mutable map.
void ManualClock::DropCancelledLocked() const
{
    std::erase_if(_timers, [](const auto& entry) { return !entry.second->Pending(); });
}

} // namespace Platform
