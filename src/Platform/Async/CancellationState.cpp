/*
 * Keeps callbacks in registration order under one mutex until the state becomes final, by
 * cancellation or disposal; after that nothing more is stored. Cancel publishes the id and thread
 * of the callback it is running, which lets Unregister on another thread wait for that callback to
 * end.
 */
#include "Platform/Async/CancellationState.h"

#include <exception>

namespace Platform::detail {

uint64_t CancellationState::Register(std::function<void()> callback)
{
    {
        std::lock_guard lock(_gate);
        if (!IsFinalLocked()) {
            // Ids start at 1, leaving 0 to mean "not kept" here and "none running" in _runningId.
            const uint64_t id = ++_nextId;
            _callbacks.emplace_back(id, std::move(callback));
            return id;
        }
    }
    if (_cancelled.load()) callback();
    return 0;
}

void CancellationState::Unregister(uint64_t id)
{
    // Declared ahead of the lock so the erased callback is destroyed with the gate open; its
    // captures may re-enter this state.
    std::function<void()> released;
    std::unique_lock lock(_gate);
    for (auto it = _callbacks.begin(); it != _callbacks.end(); ++it) {
        if (it->first == id) {
            released = std::move(it->second);
            _callbacks.erase(it);
            lock.unlock();
            return;
        }
    }
    // The id has finished, was dropped, or is running now. If callback 3 runs on another thread,
    // this waits until _runningId is no longer 3; on the running thread itself that wait would
    // never end.
    if (_runningThread != std::this_thread::get_id())
        _callbackDone.wait(lock, [&] { return _runningId != id; });
}

void CancellationState::Cancel()
{
    TimerHandle timer;
    std::vector<CancellationTokenRegistration> links;
    {
        std::lock_guard lock(_gate);
        if (IsFinalLocked()) return;
        // Set before the callbacks run: later registrations then run at once instead of joining
        // the list, so the loop below is sure to empty it.
        _cancelled.store(true);
        timer = std::move(_timer);
        links = std::move(_links);
    }
    // Dropping the links here is safe even inside a parent's callback: disposing one's own
    // registration from its callback does not wait.
    links.clear();
    timer.Cancel();

    std::exception_ptr firstFailure;
    for (;;) {
        std::function<void()> callback;
        {
            std::lock_guard lock(_gate);
            // Taking one entry per lock lets a callback unregister others that have not run yet.
            // Ids 1, 2, 3 run as 3, 2, 1.
            if (_callbacks.empty()) break;
            _runningId = _callbacks.back().first;
            _runningThread = std::this_thread::get_id();
            callback = std::move(_callbacks.back().second);
            _callbacks.pop_back();
        }
        try {
            callback();
        } catch (...) {
            if (!firstFailure) firstFailure = std::current_exception();
        }
        // Captures are destroyed before _runningId is reset, so a waiting Unregister returns only
        // once they are gone.
        callback = nullptr;
        {
            std::lock_guard lock(_gate);
            _runningId = 0;
            _runningThread = {};
        }
        _callbackDone.notify_all();
    }
    if (firstFailure) std::rethrow_exception(firstFailure);
}

void CancellationState::Dispose()
{
    std::vector<Entry> callbacks;
    TimerHandle timer;
    std::vector<CancellationTokenRegistration> links;
    {
        std::lock_guard lock(_gate);
        if (_disposed) return;
        _disposed = true;
        callbacks = std::move(_callbacks);
        _callbacks.clear();
        timer = std::move(_timer);
        links = std::move(_links);
    }
    // Released outside the gate: their destructors may re-enter.
}

void CancellationState::SetTimer(TimerHandle timer)
{
    {
        std::lock_guard lock(_gate);
        if (!IsFinalLocked()) std::swap(_timer, timer);
    }
    // The replaced (or refused) timer is cancelled here, outside the gate.
}

void CancellationState::AddLink(CancellationTokenRegistration link)
{
    std::lock_guard lock(_gate);
    // A refused link stays in the parameter, whose destruction unregisters it from the parent.
    if (!IsFinalLocked()) _links.push_back(std::move(link));
}

} // namespace Platform::detail
