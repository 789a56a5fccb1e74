#include "Platform/Async/AsyncSemaphore.h"

#include "Platform/Async/CancellationTokenRegistration.h"
#include "Platform/Async/TaskCompletionSource.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <utility>

namespace Platform {

namespace {

struct Waiter
{
    TaskCompletionSource<> granted;
    CancellationTokenRegistration registration;
};

} // namespace

// Shared with the waiters' cancellation callbacks, which may outlive the semaphore.
struct AsyncSemaphore::Core
{
    // Removes a waiter that is still queued and cancels its wait.
    void Abandon(const std::shared_ptr<Waiter>& waiter)
    {
        {
            std::lock_guard lock(gate);
            auto it = std::find(waiters.begin(), waiters.end(), waiter);
            if (it == waiters.end()) return; // already granted
            waiters.erase(it);
        }
        waiter->granted.TrySetCanceled();
    }

    mutable std::mutex gate;
    int count = 0;
    int maxCount = 0;
    std::deque<std::shared_ptr<Waiter>> waiters;
};

AsyncSemaphore::AsyncSemaphore(int initialCount, int maxCount) : _core(std::make_shared<Core>())
{
    if (maxCount <= 0 || initialCount < 0 || initialCount > maxCount)
        throw std::invalid_argument("AsyncSemaphore needs 0 <= initialCount <= maxCount and maxCount > 0.");
    _core->count = initialCount;
    _core->maxCount = maxCount;
}

AsyncSemaphore::~AsyncSemaphore()
{
    std::deque<std::shared_ptr<Waiter>> abandoned;
    {
        std::lock_guard lock(_core->gate);
        abandoned.swap(_core->waiters);
    }
    for (const auto& waiter : abandoned) {
        waiter->registration.Dispose();
        waiter->granted.TrySetCanceled();
    }
}

Task<> AsyncSemaphore::WaitAsync(CancellationToken token)
{
    if (token.IsCancellationRequested()) return Task<>::FromCanceled();
    std::shared_ptr<Waiter> waiter;
    {
        std::lock_guard lock(_core->gate);
        if (_core->count > 0 && _core->waiters.empty()) {
            --_core->count;
            return Task<>::CompletedTask();
        }
        // Only a wait that queues pays for a waiter: an uncontended one (every send) does not.
        waiter = std::make_shared<Waiter>();
        _core->waiters.push_back(waiter);
    }
    Task<> wait = waiter->granted.Task();
    // The callback may run right here when the token was cancelled a moment ago.
    CancellationTokenRegistration registration =
        token.Register([core = std::weak_ptr<Core>(_core), weak = std::weak_ptr<Waiter>(waiter)] {
            auto alive = core.lock();
            auto abandoned = weak.lock();
            if (alive && abandoned) alive->Abandon(abandoned);
        });
    {
        std::lock_guard lock(_core->gate);
        if (std::find(_core->waiters.begin(), _core->waiters.end(), waiter) != _core->waiters.end())
            waiter->registration = std::move(registration);
    }
    return wait;
}

int AsyncSemaphore::Release()
{
    std::shared_ptr<Waiter> next;
    int previous = 0;
    {
        std::lock_guard lock(_core->gate);
        previous = _core->count;
        if (!_core->waiters.empty()) {
            next = std::move(_core->waiters.front());
            _core->waiters.pop_front();
        } else {
            if (_core->count >= _core->maxCount) throw std::logic_error("The semaphore is already full.");
            ++_core->count;
        }
    }
    if (next) {
        // Outside the gate: disposing waits for a cancellation callback running elsewhere.
        next->registration.Dispose();
        next->granted.TrySetResult();
    }
    return previous;
}

int AsyncSemaphore::CurrentCount() const
{
    std::lock_guard lock(_core->gate);
    return _core->count;
}

std::size_t AsyncSemaphore::WaitingCount() const
{
    std::lock_guard lock(_core->gate);
    return _core->waiters.size();
}

} // namespace Platform
