#pragma once

#include "Platform/Async/Lifetime.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Platform::Ui {
class Element;
}

namespace Casino::Client::Framework::ScreenTimers {

// Runs fn on host's scheduler after ms (at least 1 ms) unless the lifetime watched has ended by
// then (the screen that asked has gone); nothing without a host. The scheduler drops the item with
// its host.
void Later(Platform::Ui::Element* host, Platform::LifetimeWatch watch, int64_t ms, std::function<void()> fn);

// fn bound to life, as the scheduler's plain callback: a bound callable fits every callback shape a
// scheduler takes, so it is narrowed to the one it means here.
[[nodiscard]] std::function<void()> Bound(const Platform::Lifetime& life, std::function<void()> fn);

// The same over an alive token, for the round tables' pacing that still hands one.
// FIXME: goes once RoundCards::TablePacing::Later takes a lifetime watch.
void Later(Platform::Ui::Element* host, std::weak_ptr<int> alive, int64_t ms, std::function<void()> fn);

} // namespace Casino::Client::Framework::ScreenTimers
