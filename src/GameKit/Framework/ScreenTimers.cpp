#include "GameKit/Framework/ScreenTimers.h"

#include "Platform/Ui/Tree/Element.h"

#include <algorithm>
#include <utility>

namespace Casino::Client::Framework::ScreenTimers {

void Later(Platform::Ui::Element* host, Platform::LifetimeWatch watch, int64_t ms, std::function<void()> fn)
{
    if (host == nullptr) return;
    host->Schedule()
        .Execute([watch = std::move(watch), fn = std::move(fn)] {
            if (!watch.Ended()) fn();
        })
        .StartingIn(std::max<int64_t>(1, ms));
}

} // namespace Casino::Client::Framework::ScreenTimers
