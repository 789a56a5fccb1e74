#pragma once

#include <cstdint>

namespace Platform::Desktop {

// Frame deadlines at a fixed rate. After a slow frame the schedule restarts from now instead of
// running frames back to back to catch up.
class FramePacer
{
public:
    static constexpr int64_t kDefaultPeriodUs = 16'667; // 60 frames a second

    explicit FramePacer(int64_t periodUs = kDefaultPeriodUs) : _periodUs(periodUs) {}

    // Call when a frame starts; remembers the deadline of the next one.
    void FrameStarted(int64_t nowUs);
    // How long to wait from nowUs until the next frame is due (0 when it already is).
    [[nodiscard]] int64_t WaitUs(int64_t nowUs) const;
    [[nodiscard]] int64_t NextDeadlineUs() const { return _nextUs; }
    [[nodiscard]] int64_t PeriodUs() const { return _periodUs; }

private:
    int64_t _periodUs;
    int64_t _nextUs = 0;
    bool _started = false;
};

} // namespace Platform::Desktop
