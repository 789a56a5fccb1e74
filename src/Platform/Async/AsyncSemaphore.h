#pragma once

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"

#include <cstddef>
#include <limits>
#include <memory>

namespace Platform {

// A counting semaphore for coroutines (SemaphoreSlim's async half). Waiters are served in FIFO
// order; a waiter whose token is cancelled leaves the queue and its wait is canceled. A granted
// wait resumes on the main thread, never inside Release. Thread-safe.
class AsyncSemaphore
{
public:
    static constexpr int kNoMaximum = std::numeric_limits<int>::max();

    // Throws std::invalid_argument unless 0 <= initialCount <= maxCount and maxCount > 0.
    explicit AsyncSemaphore(int initialCount, int maxCount = kNoMaximum);
    AsyncSemaphore(const AsyncSemaphore&) = delete;
    AsyncSemaphore& operator=(const AsyncSemaphore&) = delete;
    // Waits still queued are canceled.
    ~AsyncSemaphore();

    // Takes a permit: completed at once when one is free and nobody is queued, else queued.
    // Canceled at once when the token already is.
    [[nodiscard]] Task<> WaitAsync(CancellationToken token = {});
    // Hands a permit to the first waiter, or returns it to the count. Returns the count before
    // the call; throws std::logic_error when the count is already at its maximum.
    int Release();

    [[nodiscard]] int CurrentCount() const;
    [[nodiscard]] std::size_t WaitingCount() const;

private:
    struct Core;
    std::shared_ptr<Core> _core;
};

} // namespace Platform
