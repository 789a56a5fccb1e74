/*
 * Holds the installed clock in one atomic pointer; RealClock::Shared() is reached only while that
 * pointer is null.
 */
#include "Platform/Async/Clock.h"

#include "Platform/Async/RealClock.h"

#include <atomic>

namespace Platform {

namespace {

std::atomic<Clock*> g_installed{nullptr};

} // namespace

Clock& Clock::Current()
{
    if (Clock* installed = g_installed.load()) return *installed;
    return RealClock::Shared();
}

void Clock::SetCurrent(Clock* clock)
{
    g_installed.store(clock);
}

} // namespace Platform
