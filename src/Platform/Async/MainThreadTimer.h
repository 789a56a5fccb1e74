#pragma once

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"

namespace Platform {

// The main-thread timer of the network layer, in seconds: a Delay on Clock::Current().
class MainThreadTimer
{
public:
    // Completes on the main thread after seconds (rounded to whole ms; 0 completes at once), or
    // is canceled by the token. Negative seconds fail with std::invalid_argument.
    [[nodiscard]] static Task<> WaitSeconds(double seconds, CancellationToken token = {});
};

} // namespace Platform
