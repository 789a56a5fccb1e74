/*
 * Turns float durations into timer delays and runs delayed callbacks that are dropped when their
 * owner has ended.
 */
#include "GameKit/Framework/ScreenTimers.h"

#include "Platform/Ui/Tree/Element.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Casino::Client::Framework::ScreenTimers {

int64_t WholeMs(float ms)
{
    return std::max<int64_t>(1, static_cast<int64_t>(std::lround(ms)));
}

void Later(Platform::Ui::Element* host, Platform::LifetimeWatch watch, int64_t ms, std::function<void()> fn)
{
    if (host == nullptr) return;
    host->Schedule()
        .Execute([watch = std::move(watch), fn = std::move(fn)] {
            // Checked when the timer fires, not when it is set, since the owner may end during the
            // wait.
            if (!watch.Ended()) fn();
        })
        .StartingIn(std::max<int64_t>(1, ms));
}

} // namespace Casino::Client::Framework::ScreenTimers
