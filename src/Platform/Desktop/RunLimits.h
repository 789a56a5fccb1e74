#pragma once

#include <cstdint>
#include <optional>

namespace Platform::Desktop {

// When a run stops by itself: after a number of frames, or once a span of clock time has passed
// (the frame that reaches it still runs). Neither set: run until quit.
struct RunLimits
{
    std::optional<int> Frames;
    std::optional<int64_t> DurationMs;

    [[nodiscard]] bool Reached(int framesRun, int64_t elapsedMs) const
    {
        if (Frames && framesRun >= *Frames) return true;
        if (DurationMs && framesRun > 0 && elapsedMs >= *DurationMs) return true;
        return false;
    }
    [[nodiscard]] bool IsBounded() const { return Frames.has_value() || DurationMs.has_value(); }
};

} // namespace Platform::Desktop
