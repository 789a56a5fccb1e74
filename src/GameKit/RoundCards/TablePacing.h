#pragma once

#include "Platform/Async/Lifetime.h"

#include <cstdint>
#include <functional>

namespace Platform::Ui {
class Element;
} // namespace Platform::Ui
namespace Casino::Client::Feel {
class MotionTokens;
} // namespace Casino::Client::Feel

namespace Casino::Games::RoundCards {

// A card table's step times and deferred steps. A time is its motion token in whole
// milliseconds, at least 1: before the tokens resolve, or without them, a step still waits a
// frame. A deferred step never runs once the screen that asked for it is gone.
class TablePacing
{
public:
    using Token = float (Client::Feel::MotionTokens::*)() const;

    [[nodiscard]] static int64_t Ms(const Client::Feel::MotionTokens* motion, Token token);
    // Runs fn on root's scheduler after ms (at least 1) unless life has ended by then.
    static void Later(Platform::Ui::Element* root, Platform::LifetimeWatch life, int64_t ms,
                      std::function<void()> fn);
};

} // namespace Casino::Games::RoundCards
