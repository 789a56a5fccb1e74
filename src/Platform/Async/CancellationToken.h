#pragma once

#include "Platform/Async/CancellationTokenRegistration.h"

#include <functional>
#include <memory>

namespace Platform {

namespace detail {
class CancellationState;
}

// A cheap, copyable view of a cancellation source. The default token (None) is never cancelled.
class CancellationToken
{
public:
    CancellationToken() = default;
    [[nodiscard]] static CancellationToken None() { return {}; }

    [[nodiscard]] bool IsCancellationRequested() const;
    // False for None: nothing can ever cancel it.
    [[nodiscard]] bool CanBeCanceled() const { return static_cast<bool>(_state); }
    // Throws OperationCanceledException when cancellation was requested.
    void ThrowIfCancellationRequested() const;

    // Calls callback when the token is cancelled, on the thread that cancels it; at once (on
    // this thread) when it already is. On None, or once the source is gone, the callback is
    // dropped. The callback is released when the registration is disposed.
    [[nodiscard]] CancellationTokenRegistration Register(std::function<void()> callback) const;

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state);

    std::shared_ptr<detail::CancellationState> _state;
};

} // namespace Platform
