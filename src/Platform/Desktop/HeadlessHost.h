#pragma once

#include "Platform/Desktop/RunLimits.h"
#include "Platform/Desktop/SurfacePresenter.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Platform {
class Clock;
class ManualClock;
} // namespace Platform
namespace Platform::Host {
class Application;
}

namespace Platform::Desktop {

struct HeadlessOptions
{
    static constexpr int kDefaultWidth = 720;
    static constexpr int kDefaultHeight = 1280;

    int Width = kDefaultWidth; // logical pixels
    int Height = kDefaultHeight;
    float Scale = 1;  // device pixels per logical one
    RunLimits Limits; // neither set: one frame
    // Off: a manual clock steps one 60 Hz frame per frame, so a run of 2000 ms takes as long as
    // its 120 frames take to compute and gives the same picture every time. On: the wall clock,
    // paced at 60 frames a second.
    bool RealClock = false;
    // Frames run only when the application has one due (Host::Application::FrameDueInMs, or a
    // timer of the manual clock), not on every tick: a still screen then costs nothing. Always
    // so on the real clock unless the run counts frames, where the host sleeps until then; on
    // the manual clock the clock jumps to the first 60 Hz tick at or past the due time (or to
    // the duration limit's).
    bool SkipIdleFrames = false;
};

// The desktop's frame loop without a window: a fixed screen size, the application's frames run
// to a limit, and a PNG of the whole screen at the end.
class HeadlessHost
{
public:
    static constexpr int kFramesPerSecond = 60;

    HeadlessHost(HeadlessOptions options, std::shared_ptr<Paint::PangoTextMeasurer> text);
    ~HeadlessHost();
    HeadlessHost(const HeadlessHost&) = delete;
    HeadlessHost& operator=(const HeadlessHost&) = delete;

    // The clock the application must run on (ApplicationOptions::TimeSource): the host's
    // manual clock, or the current clock with RealClock.
    [[nodiscard]] Clock& TimeSource();

    // Sets the screen size and the presenter, then runs frames until the limits are reached or
    // the app quits; returns the frames run. DurationMs counts from the previous run's last
    // frame (from 0 on the first run, whose first frame is at 0). With the manual clock it is also
    // Clock::Current() while it runs, so timers and delays follow the frames.
    int Run(Host::Application& app);

    // Limits for the next Run (the clock and the frame carry on from the last).
    void SetLimits(RunLimits limits) { _options.Limits = limits; }

    [[nodiscard]] SurfacePresenter& Presenter() { return *_presenter; }
    [[nodiscard]] const Paint::Surface& Frame() const { return _presenter->Frame(); }
    // Clock time of the last frame since its run began.
    [[nodiscard]] int64_t ElapsedMs() const { return _elapsedMs; }
    [[nodiscard]] int FramesRun() const { return _frames; }
    [[nodiscard]] const HeadlessOptions& Options() const { return _options; }
    // The whole screen as PNG (folders made as needed); false when it could not be written.
    [[nodiscard]] bool WriteScreenshot(const std::string& path) const;

private:
    HeadlessOptions _options;
    std::shared_ptr<SurfacePresenter> _presenter;
    std::unique_ptr<ManualClock> _clock;
    // Grid ticks on the manual clock: equal to the frames run unless idle ticks were skipped.
    int64_t TickMs(int64_t tick) const;
    // The manual clock's next tick with something due, or none when nothing ever will be.
    [[nodiscard]] std::optional<int64_t> NextDueTick(Host::Application& app) const;

    int _frames = 0;
    int64_t _ticks = 0;
    int64_t _elapsedMs = 0;
};

} // namespace Platform::Desktop
