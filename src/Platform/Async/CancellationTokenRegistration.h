#pragma once

#include <cstdint>
#include <memory>

namespace Platform {

namespace detail {
class CancellationState;
}

// One callback registered on a cancellation token. Disposing it (or dropping it) unregisters the
// callback; when the callback is running on another thread at that moment, Dispose waits for it
// to finish, so nothing it touches is freed under it. From inside the callback it returns at once.
class CancellationTokenRegistration
{
public:
    CancellationTokenRegistration() = default;
    CancellationTokenRegistration(const CancellationTokenRegistration&) = delete;
    CancellationTokenRegistration& operator=(const CancellationTokenRegistration&) = delete;
    CancellationTokenRegistration(CancellationTokenRegistration&& other) noexcept;
    CancellationTokenRegistration& operator=(CancellationTokenRegistration&& other) noexcept;
    ~CancellationTokenRegistration();

    void Dispose();

private:
    friend class CancellationToken;
    CancellationTokenRegistration(std::weak_ptr<detail::CancellationState> state, uint64_t id);

    std::weak_ptr<detail::CancellationState> _state;
    uint64_t _id = 0;
};

} // namespace Platform
