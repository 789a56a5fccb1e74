/*
 * Pairs a weak reference to the state with a callback id, so a registration does not keep the
 * state alive. Moving zeroes the source's id, which leaves one owner to unregister it.
 */
#include "Platform/Async/CancellationTokenRegistration.h"

#include "Platform/Async/CancellationState.h"

#include <utility>

namespace Platform {

CancellationTokenRegistration::CancellationTokenRegistration(std::weak_ptr<detail::CancellationState> state,
                                                             uint64_t id)
    : _state(std::move(state)), _id(id)
{
}

CancellationTokenRegistration::CancellationTokenRegistration(CancellationTokenRegistration&& other) noexcept
    : _state(std::move(other._state)), _id(std::exchange(other._id, 0))
{
}

CancellationTokenRegistration&
CancellationTokenRegistration::operator=(CancellationTokenRegistration&& other) noexcept
{
    if (this != &other) {
        // Without this the old id would be overwritten and its callback would stay registered.
        Dispose();
        _state = std::move(other._state);
        _id = std::exchange(other._id, 0);
    }
    return *this;
}

CancellationTokenRegistration::~CancellationTokenRegistration()
{
    Dispose();
}

void CancellationTokenRegistration::Dispose()
{
    // Both fields are emptied before Unregister, so a repeated Dispose finds id 0 and does
    // nothing. The locked pointer keeps the state alive while Unregister waits.
    const uint64_t id = std::exchange(_id, 0);
    auto state = std::exchange(_state, {}).lock();
    if (state && id != 0) state->Unregister(id);
}

} // namespace Platform
