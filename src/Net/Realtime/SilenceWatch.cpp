/*
 * Measures silence by comparing a noted time with the realtime clock when the single timer comes
 * due, so hearing something never touches the timer.
 */
#include "Net/Realtime/SilenceWatch.h"

#include "Platform/Async/Clock.h"

#include <cmath>

namespace Casino::Net::detail {

namespace {

constexpr double kMsPerSecond = 1000.0;

int64_t NowMs()
{
    return std::llround(Platform::Clock::Current().RealtimeSeconds() * kMsPerSecond);
}

} // namespace

SilenceWatch::SilenceWatch(Platform::CancellationTokenSource& source, int64_t budgetMs)
    : _source(source), _budgetMs(budgetMs), _heardAtMs(NowMs())
{
    Arm(_budgetMs);
}

void SilenceWatch::Heard()
{
    _heardAtMs = NowMs();
}

void SilenceWatch::Arm(int64_t dueInMs)
{
    _timer = Platform::Clock::Current().Schedule(dueInMs, [this] { Due(); });
}

void SilenceWatch::Due()
{
    // With a budget of 30000 ms and something last heard 12000 ms after the start, the timer due
    // at 30000 finds 18000 ms of quiet and is set for the remaining 12000.
    const int64_t quietMs = NowMs() - _heardAtMs;
    if (quietMs >= _budgetMs)
        _source.Cancel();
    else
        Arm(_budgetMs - quietMs);
}

} // namespace Casino::Net::detail
