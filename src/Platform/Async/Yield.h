#pragma once

#include <coroutine>

namespace Platform {

// Awaiting it posts the rest of the coroutine to the end of the main-thread queue: it lets what is
// already queued run first, and from another thread it is the switch to the main thread.
class YieldAwaitable
{
public:
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> awaiting) const;
    void await_resume() const noexcept {}
};

[[nodiscard]] YieldAwaitable Yield();

} // namespace Platform
