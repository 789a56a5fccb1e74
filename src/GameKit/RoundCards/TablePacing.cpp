/*
 * Turns motion tokens into whole millisecond waits and passes deferred steps on to the screen
 * timers.
 */
#include "GameKit/RoundCards/TablePacing.h"

#include "Feel/Motion/MotionTokens.h"
#include "GameKit/Framework/ScreenTimers.h"
#include "Platform/Ui/Tree/Element.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Casino::Games::RoundCards {

int64_t TablePacing::Ms(const Client::Feel::MotionTokens* motion, Token token)
{
    if (motion == nullptr) return 1;
    const float ms = (motion->*token)();
    // The finite check guards the cast, which is undefined for NaN or infinity. A time of 0.4
    // truncates to 0 and is raised to 1.
    return std::isfinite(ms) ? std::max<int64_t>(1, static_cast<int64_t>(ms)) : 1;
}

void TablePacing::Later(Platform::Ui::Element* root, Platform::LifetimeWatch life, int64_t ms,
                        std::function<void()> fn)
{
    Client::Framework::ScreenTimers::Later(root, std::move(life), ms, std::move(fn));
}

} // namespace Casino::Games::RoundCards
