/*
 * Forwards to the state shared with the source, and treats a null state as one that is never
 * cancelled.
 */
#include "Platform/Async/CancellationToken.h"

#include "Platform/Async/CancellationState.h"
#include "Platform/Async/OperationCanceledException.h"

#include <utility>

namespace Platform {

CancellationToken::CancellationToken(std::shared_ptr<detail::CancellationState> state)
    : _state(std::move(state))
{
}

bool CancellationToken::IsCancellationRequested() const
{
    return _state && _state->IsCancellationRequested();
}

void CancellationToken::ThrowIfCancellationRequested() const
{
    if (IsCancellationRequested()) throw OperationCanceledException();
}

CancellationTokenRegistration CancellationToken::Register(std::function<void()> callback) const
{
    if (!_state || !callback) return {};
    const uint64_t id = _state->Register(std::move(callback));
    // Zero means the callback already ran or was dropped, so there is nothing to unregister and
    // the caller gets an empty registration.
    if (id == 0) return {};
    return CancellationTokenRegistration(_state, id);
}

} // namespace Platform
