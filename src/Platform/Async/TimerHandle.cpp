/*
 * Lets a timer's callback run at most once: the queued firing and a cancel both take it out under
 * the gate, and whichever comes second finds null.
 */
#include "Platform/Async/TimerHandle.h"

#include "Platform/Async/MainThread.h"

#include <utility>

namespace Platform {

TimerHandle::State::State(std::function<void()> callback) : _callback(std::move(callback)) {}

void TimerHandle::State::PostFiring(const std::shared_ptr<State>& state)
{
    MainThread::Post([state] {
        // Taken when the firing runs, not when it is queued, so a cancel in between still wins.
        if (auto callback = state->Take()) callback();
    });
}

void TimerHandle::State::Cancel()
{
    // Destroyed outside the gate: releasing captures may run arbitrary destructors.
    std::function<void()> released = Take();
}

bool TimerHandle::State::Pending() const
{
    std::lock_guard lock(_gate);
    return static_cast<bool>(_callback);
}

std::function<void()> TimerHandle::State::Take()
{
    std::lock_guard lock(_gate);
    return std::exchange(_callback, nullptr);
}

TimerHandle::TimerHandle(std::shared_ptr<State> state) : _state(std::move(state)) {}

TimerHandle& TimerHandle::operator=(TimerHandle&& other) noexcept
{
    // Without this test, a self-move would cancel the handle's own timer.
    if (this != &other) {
        Cancel();
        _state = std::move(other._state);
    }
    return *this;
}

TimerHandle::~TimerHandle()
{
    Cancel();
}

void TimerHandle::Cancel()
{
    // Clears the handle first, so a repeated cancel does nothing.
    if (auto state = std::exchange(_state, nullptr)) state->Cancel();
}

bool TimerHandle::Active() const
{
    return _state && _state->Pending();
}

} // namespace Platform
