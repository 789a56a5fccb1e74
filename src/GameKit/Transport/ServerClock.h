#pragma once

#include "Platform/Core/DateTime.h"

#include <cstdint>

namespace Casino::Models {
class Deadline;
}

namespace Platform {
class Clock;
}

namespace Casino::Games::Table {

// An estimate of the server's clock for one table client: the device's UTC time plus the offset
// of the last anchor (no smoothing; each anchor replaces the last). Times are Unix milliseconds.
// The device's time is read from the clock it is handed (its screen's), which must outlive it.
class ServerClock
{
public:
    explicit ServerClock(const Platform::Clock& clock) : _clock(&clock) {}

    // Anchors on a countdown that carries its server end time: that time minus the remaining
    // milliseconds at receipt is when the server sent it. Unset deadlines are ignored.
    void Anchor(const Models::Deadline& deadline);
    // Anchors on an event's server send time; an unset (zero) time is ignored.
    void Anchor(Platform::DateTime serverTime);

    [[nodiscard]] int64_t NowUnixMs() const;
    [[nodiscard]] int64_t OffsetMs() const noexcept { return _offsetMs; }
    // Unix milliseconds of a timestamp; 0 for an unset one.
    [[nodiscard]] static int64_t ToUnixMs(Platform::DateTime serverTime);

private:
    const Platform::Clock* _clock;
    int64_t _offsetMs = 0;
};

} // namespace Casino::Games::Table
