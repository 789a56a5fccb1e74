#pragma once

#include "Platform/Async/CancellationTokenRegistration.h"
#include "Platform/Async/TimerHandle.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace Platform::detail {

// What a cancellation source shares with its tokens and registrations. Callbacks run on the
// thread that cancels, most recent first; the gate is never held while one runs.
class CancellationState
{
public:
    [[nodiscard]] bool IsCancellationRequested() const { return _cancelled.load(); }

    // Keeps callback and returns its id. On a cancelled state it runs callback at once instead,
    // on a disposed one it drops it; both return 0.
    uint64_t Register(std::function<void()> callback);
    void Unregister(uint64_t id);

    // Runs every callback even when some throw, then rethrows the first failure.
    void Cancel();
    // The source is gone: callbacks, the cancel-after timer and the links are released.
    void Dispose();

    // Replaces the cancel-after timer (an empty handle disarms it).
    void SetTimer(TimerHandle timer);
    // Keeps a registration on a parent token for as long as this state can still be cancelled.
    void AddLink(CancellationTokenRegistration link);

private:
    using Entry = std::pair<uint64_t, std::function<void()>>;

    bool IsFinalLocked() const { return _cancelled.load() || _disposed; }

    mutable std::mutex _gate;
    std::condition_variable _callbackDone;
    std::atomic<bool> _cancelled{false};
    bool _disposed = false;
    uint64_t _nextId = 0;
    std::vector<Entry> _callbacks;
    uint64_t _runningId = 0;
    std::thread::id _runningThread;
    TimerHandle _timer;
    std::vector<CancellationTokenRegistration> _links;
};

} // namespace Platform::detail
