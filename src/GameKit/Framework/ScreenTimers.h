#pragma once

#include "Platform/Async/Lifetime.h"

#include <cstdint>
#include <functional>

namespace Platform::Ui {
class Element;
}

namespace Casino::Client::Framework::ScreenTimers {

// A motion time as a timer takes it: rounded to whole milliseconds, at least 1.
[[nodiscard]] int64_t WholeMs(float ms);

// Runs fn on host's scheduler after ms (at least 1 ms) unless the lifetime watched has ended by
// then (the screen that asked has gone); nothing without a host. The scheduler drops the item with
// its host.
void Later(Platform::Ui::Element* host, Platform::LifetimeWatch watch, int64_t ms, std::function<void()> fn);

} // namespace Casino::Client::Framework::ScreenTimers
