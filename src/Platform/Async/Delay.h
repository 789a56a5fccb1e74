#pragma once

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"

#include <cstdint>

namespace Platform {

// Waits forever: only the token ends the delay.
inline constexpr int64_t kInfiniteDelayMs = -1;

// Completes on the main thread once Clock::Current() has advanced ms; fails with
// OperationCanceledException when the token is cancelled first (at once if it already is).
// 0 ms completes at once; a negative ms other than kInfiniteDelayMs fails with
// std::invalid_argument. Failures arrive through the task, never at the call.
[[nodiscard]] Task<> Delay(int64_t ms, CancellationToken token = {});

} // namespace Platform
