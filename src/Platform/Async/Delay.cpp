/*
 * Builds a one-shot delay from a timer and a cancellation registration that race to complete one
 * task. Delay settles the cases that need no waiting and otherwise hands over to a shared
 * PendingDelay, which the two callbacks keep alive. The _finished flag, guarded by _gate, lets
 * only the first of them through.
 */
#include "Platform/Async/Delay.h"

#include "Platform/Async/CancellationTokenRegistration.h"
#include "Platform/Async/Clock.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Async/TimerHandle.h"

#include <memory>
#include <mutex>
#include <stdexcept>
#include <utility>

namespace Platform {

namespace {

// One pending delay. The timer callback and the cancellation callback both hold it; whichever
// runs first completes the task and releases the other, so neither outlives the delay.
class PendingDelay
{
public:
    Task<> Start(const std::shared_ptr<PendingDelay>& self, int64_t ms, const CancellationToken& token)
    {
        Task<> task = _completion.Task();
        CancellationTokenRegistration registration = token.Register([self] { self->Finish(true); });
        TimerHandle timer;
        if (ms != kInfiniteDelayMs) timer = Clock::Current().Schedule(ms, [self] { self->Finish(false); });
        {
            // Either callback may already have run by now, before the handles were stored. In that
            // case they stay in the locals and go when Start returns, instead of being kept in a
            // finished delay.
            std::lock_guard lock(_gate);
            if (!_finished) {
                _registration = std::move(registration);
                _timer = std::move(timer);
            }
        }
        return task;
    }

private:
    void Finish(bool canceled)
    {
        // Declared ahead of the lock so that the handles are destroyed after the gate is released
        // and the task completed.
        TimerHandle timer;
        CancellationTokenRegistration registration;
        {
            std::lock_guard lock(_gate);
            if (_finished) return;
            _finished = true;
            timer = std::move(_timer);
            registration = std::move(_registration);
        }
        if (canceled)
            _completion.TrySetCanceled();
        else
            _completion.TrySetResult();
    }

    std::mutex _gate;
    bool _finished = false;
    TaskCompletionSource<> _completion;
    TimerHandle _timer;
    CancellationTokenRegistration _registration;
};

} // namespace

Task<> Delay(int64_t ms, CancellationToken token)
{
    // Checked first, so a cancelled token wins over a bad or zero ms: Delay(-5) with one is
    // canceled, not faulted.
    if (token.IsCancellationRequested()) return Task<>::FromCanceled();
    if (ms < 0 && ms != kInfiniteDelayMs)
        return Task<>::FromException(
            std::make_exception_ptr(std::invalid_argument("A delay cannot be negative.")));
    if (ms == 0) return Task<>::CompletedTask();
    auto pending = std::make_shared<PendingDelay>();
    return pending->Start(pending, ms, token);
}

} // namespace Platform
