/*
 * Resumes the awaiting coroutine from a callback posted to the main thread, not inside
 * await_suspend.
 */
#include "Platform/Async/Yield.h"

#include "Platform/Async/MainThread.h"

namespace Platform {

void YieldAwaitable::await_suspend(std::coroutine_handle<> awaiting) const
{
    MainThread::Post([awaiting] { awaiting.resume(); });
}

YieldAwaitable Yield()
{
    return {};
}

} // namespace Platform
