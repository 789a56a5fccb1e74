#pragma once

#include <cstdint>

namespace Platform {
class Random;
}

namespace Casino::Net {

// The realtime client's wait before reconnect attempt n (counted from 1): exponential from the
// base delay, capped by the ceiling before and after a jitter of 0.75 to 1.25, never below
// kFloorMs so that nothing reconnects in a tight loop.
class ReconnectBackoff
{
public:
    static constexpr int kMaxExponent = 16;
    static constexpr double kJitterLow = 0.75;
    static constexpr double kJitterHigh = 1.25;
    static constexpr int32_t kFloorMs = 100;

    // Draws the jitter from the generator (the host's shared one in the app).
    [[nodiscard]] static int32_t DelayMs(int attempt, int32_t baseDelayMs, int32_t maxDelayMs,
                                         Platform::Random& random);
    // The same with a given jitter factor (clamped to [kJitterLow, kJitterHigh]).
    [[nodiscard]] static int32_t DelayMs(int attempt, int32_t baseDelayMs, int32_t maxDelayMs, double jitter);
    // A uniform factor in [kJitterLow, kJitterHigh], both ends included.
    [[nodiscard]] static double DrawJitter(Platform::Random& random);
};

} // namespace Casino::Net
