#pragma once

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/TimerHandle.h"

#include <cstdint>

namespace Casino::Net::detail {

// Cancels a source once nothing has been heard for a budget of milliseconds. One timer serves
// the whole connection: hearing something only notes the time, and the timer, when it comes
// due early, is set again for what is left. (A fresh linked source and timer per frame cost
// more than the frame.) Main thread; the source must outlive the watch, and the watch must not
// move, because its timer points back at it; destroying the watch stops the timer.
class SilenceWatch
{
public:
    // Starts the budget now.
    SilenceWatch(Platform::CancellationTokenSource& source, int64_t budgetMs);
    SilenceWatch(const SilenceWatch&) = delete;
    SilenceWatch& operator=(const SilenceWatch&) = delete;

    // Something was heard: the budget starts again now.
    void Heard();

private:
    void Arm(int64_t dueInMs);
    void Due();

    Platform::CancellationTokenSource& _source;
    const int64_t _budgetMs;
    int64_t _heardAtMs = 0;
    Platform::TimerHandle _timer;
};

} // namespace Casino::Net::detail
