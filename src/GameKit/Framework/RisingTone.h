#pragma once

#include "Platform/Ui/Documents/Scheduler.h"

#include <cstdint>

namespace Platform::Ui {
class Element;
}

namespace Casino::Client::Feel {
class GameFeedback;
}

namespace Casino::Client::Framework {

// The suspense under a roll or a flight: the Rising loop climbs from its floor to its ceiling in
// pitch and volume over one span (the reveal beat), then holds there until the result is shown;
// or it follows a level the caller gives (TuneTo), such as a climbing multiplier's.
// Each dice and coin table plays it with its own range and tuning period. The tuner runs on its
// host element's scheduler, so it ends with the host's panel; the owner calls Stop before the
// feedback it plays through goes (the destructor only drops the tuner). UI thread.
class RisingTone
{
public:
    struct Range
    {
        float PitchFloor = 0.85f;
        float PitchCeil = 1.32f;
        float VolumeFloor = 0.22f;
        float VolumeCeil = 0.52f;
        int64_t TickMs = 32; // the tuner's period, and its step when the timer reports under 1 ms
    };

    explicit RisingTone(Range range) : _range(range) {}
    ~RisingTone();
    RisingTone(const RisingTone&) = delete;
    RisingTone& operator=(const RisingTone&) = delete;

    // Stops a tone already sounding, then starts the loop at the floor and tunes it every TickMs
    // over spanMs (at least 1).
    void Start(Platform::Ui::Element& host, Feel::GameFeedback& feedback, int64_t spanMs);
    // Stops a tone already sounding, then starts the loop at the floor with no tuner: the caller
    // moves it with TuneTo.
    void Start(Feel::GameFeedback& feedback);
    // Holds a sounding tone at level (held to 0..1, a level that is not a number reads 0): the
    // span's tuner stops and the loop is tuned at once, and stays there until the next TuneTo
    // or Stop. Nothing when no tone sounds.
    void TuneTo(float level);
    // Stops the tuner and the loop; nothing when no tone sounds.
    void Stop();
    [[nodiscard]] bool IsSounding() const { return _feedback != nullptr; }

    // How far through its span a tone is after elapsedMs: 0 at the start, 1 from the span on.
    [[nodiscard]] static float Level(double elapsedMs, int64_t spanMs);
    [[nodiscard]] float PitchAt(float level) const;
    [[nodiscard]] float VolumeAt(float level) const;
    [[nodiscard]] const Range& Ranges() const { return _range; }

private:
    void Tick(int64_t deltaMs);

    Range _range;
    Feel::GameFeedback* _feedback = nullptr;
    Platform::Ui::ScheduledItem _tuner{nullptr};
    double _elapsedMs = 0;
    int64_t _spanMs = 1;
};

} // namespace Casino::Client::Framework
