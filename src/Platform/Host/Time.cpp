/*
 * Keeps one process-wide record of the clock's start and the current frame's start. Start resets
 * it, BeginFrame samples the clock once, and the getters read that sample, except
 * RealtimeSinceStartup, which asks the clock again.
 */
#include "Platform/Host/Time.h"

#include <algorithm>
#include <cmath>

namespace Platform::Host {

namespace {

struct TimeState
{
    // Not owned: the clock given to Start must live until Stop.
    Clock* Source = nullptr;
    double StartSeconds = 0;
    double FrameStartSeconds = 0;
    double DeltaSeconds = 0;
    int64_t Frames = 0;
};

TimeState& State()
{
    static TimeState state;
    return state;
}

Clock& Source()
{
    TimeState& state = State();
    return state.Source != nullptr ? *state.Source : Clock::Current();
}

} // namespace

double Time::DeltaTime()
{
    return State().DeltaSeconds;
}

double Time::RealtimeSinceStartup()
{
    return Source().RealtimeSeconds() - State().StartSeconds;
}

int64_t Time::FrameCount()
{
    return State().Frames;
}

int64_t Time::FrameStartMs()
{
    return std::llround(State().FrameStartSeconds * kMillisecondsPerSecond);
}

void Time::Start(Clock& clock)
{
    TimeState& state = State();
    state = TimeState{};
    state.Source = &clock;
    state.StartSeconds = clock.RealtimeSeconds();
    state.FrameStartSeconds = state.StartSeconds;
}

void Time::BeginFrame()
{
    TimeState& state = State();
    const double now = Source().RealtimeSeconds();
    // A gap of 2 s counts as 1/3 s, and a clock that stepped back gives 0.
    state.DeltaSeconds =
        state.Frames == 0 ? 0 : std::clamp(now - state.FrameStartSeconds, 0.0, kMaxDeltaSeconds);
    state.FrameStartSeconds = now;
    ++state.Frames;
}

void Time::Stop()
{
    // The frame figures stay; only later clock reads move to Clock::Current().
    State().Source = nullptr;
}

void Time::ResetForTests()
{
    State() = TimeState{};
}

} // namespace Platform::Host
