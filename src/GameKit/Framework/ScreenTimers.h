#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace Platform::Ui {
class Element;
}

namespace Casino::Client::Framework::ScreenTimers {

// Runs fn on host's scheduler after ms (at least 1 ms) unless `alive` has expired by then (the
// screen that asked has gone); nothing without a host. The scheduler drops the item with its host.
void Later(Platform::Ui::Element* host, std::weak_ptr<int> alive, int64_t ms, std::function<void()> fn);

} // namespace Casino::Client::Framework::ScreenTimers
