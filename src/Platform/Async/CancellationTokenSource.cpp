/*
 * Owns the state that its tokens share, and drives it directly, from a timer or from parent
 * tokens. Destroying or overwriting a source disposes its state without cancelling it.
 */
#include "Platform/Async/CancellationTokenSource.h"

#include "Platform/Async/CancellationState.h"
#include "Platform/Async/Clock.h"

#include <utility>

namespace Platform {

namespace {

// Cancels through a weak reference, so a pending timer or a parent never keeps a source alive.
std::function<void()> CancelLater(const std::shared_ptr<detail::CancellationState>& state)
{
    return [weak = std::weak_ptr<detail::CancellationState>(state)] {
        if (auto alive = weak.lock()) alive->Cancel();
    };
}

} // namespace

CancellationTokenSource::CancellationTokenSource() : _state(std::make_shared<detail::CancellationState>()) {}

CancellationTokenSource& CancellationTokenSource::operator=(CancellationTokenSource&& other) noexcept
{
    if (this != &other) {
        if (_state) _state->Dispose();
        _state = std::move(other._state);
    }
    return *this;
}

CancellationTokenSource::~CancellationTokenSource()
{
    if (_state) _state->Dispose();
}

CancellationTokenSource CancellationTokenSource::CreateLinked(std::span<const CancellationToken> tokens)
{
    CancellationTokenSource linked;
    for (const CancellationToken& parent : tokens) {
        if (!parent.CanBeCanceled()) continue;
        // A parent that is already cancelled runs the callback inside Register, so the linked
        // state is final before AddLink gets the empty registration and discards it.
        linked._state->AddLink(parent.Register(CancelLater(linked._state)));
    }
    return linked;
}

CancellationToken CancellationTokenSource::Token() const
{
    return CancellationToken(_state);
}

bool CancellationTokenSource::IsCancellationRequested() const
{
    return _state && _state->IsCancellationRequested();
}

void CancellationTokenSource::Cancel()
{
    if (_state) _state->Cancel();
}

void CancellationTokenSource::CancelAfter(int64_t ms)
{
    // Once cancelled, no timer is scheduled, since SetTimer would refuse it anyway.
    if (!_state || _state->IsCancellationRequested()) return;
    if (ms < 0) {
        // The empty handle takes the pending timer's place, and that timer is cancelled as
        // SetTimer returns.
        _state->SetTimer({});
        return;
    }
    // CancelAfter(500) followed at once by CancelAfter(2000) leaves just the 2000 ms timer,
    // because SetTimer swaps out the first.
    _state->SetTimer(Clock::Current().Schedule(ms, CancelLater(_state)));
}

} // namespace Platform
