/*
 * Drives an application's frames without a window, painting through a presenter whose last frame
 * can be saved as a screenshot. With a manual clock, time jumps from tick to tick of a fixed grid
 * and nothing sleeps between frames. With the real clock, a FramePacer sets the slots and the
 * thread sleeps between them, still draining main-thread posts. The tick and frame counters
 * outlive a run, so a second Run carries on along the same grid.
 */
#include "Platform/Desktop/HeadlessHost.h"

#include "Platform/Async/Clock.h"
#include "Platform/Async/ManualClock.h"
#include "Platform/Desktop/FramePacer.h"
#include "Platform/Desktop/FrameWait.h"
#include "Platform/Desktop/ScreenshotFile.h"
#include "Platform/Host/Application.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace Platform::Desktop {

namespace {

constexpr double kMsPerSecond = 1000.0;
constexpr int64_t kUsPerMs = 1000;

// Rounds to the nearest pixel, 5 at scale 1.5 giving 8, and never returns less than 1, so a tiny
// scale still leaves a surface to paint.
int DevicePixels(int logical, float scale)
{
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(logical) * scale)));
}

// Puts a clock in place for the length of a run and gives the previous one back.
class ClockInstall
{
public:
    // A null clock makes both ends do nothing, which is how a real-clock run keeps the current
    // clock.
    explicit ClockInstall(Clock* clock) : _previous(&Clock::Current()), _active(clock != nullptr)
    {
        if (_active) Clock::SetCurrent(clock);
    }
    ~ClockInstall()
    {
        if (_active) Clock::SetCurrent(_previous);
    }
    ClockInstall(const ClockInstall&) = delete;
    ClockInstall& operator=(const ClockInstall&) = delete;

private:
    Clock* _previous;
    bool _active;
};

} // namespace

HeadlessHost::HeadlessHost(HeadlessOptions options, std::shared_ptr<Paint::PangoTextMeasurer> text)
    : _options(options), _presenter(std::make_shared<SurfacePresenter>(std::move(text)))
{
    _presenter->SetTarget(DevicePixels(options.Width, options.Scale),
                          DevicePixels(options.Height, options.Scale), options.Scale);
    // From here on a null _clock means real time; the other methods choose their mode by it.
    if (!_options.RealClock) _clock = std::make_unique<ManualClock>();
}

HeadlessHost::~HeadlessHost() = default;

Clock& HeadlessHost::TimeSource()
{
    return _clock ? static_cast<Clock&>(*_clock) : Clock::Current();
}

// Computed from the tick number, not by adding rounded periods, so rounding never piles up: tick
// 60 is exactly 1000 ms.
int64_t HeadlessHost::TickMs(int64_t tick) const
{
    // Every frame after the first sits on the 60 Hz grid in whole ms (17, 33, 50 ...).
    return std::llround(static_cast<double>(tick) * kMsPerSecond / kFramesPerSecond);
}

// Needs the manual clock. Takes the earlier of the app's next frame and the clock's next timer,
// then the first later tick not before it.
std::optional<int64_t> HeadlessHost::NextDueTick(Host::Application& app) const
{
    std::optional<int64_t> dueIn = app.FrameDueInMs();
    if (const std::optional<int64_t> timer = _clock->NextDueInMs(); timer && (!dueIn || *timer < *dueIn))
        dueIn = timer;
    if (!dueIn) return std::nullopt;
    const int64_t dueAt = _clock->ElapsedMs() + std::max<int64_t>(0, *dueIn);
    // The division rounds down, so the loop may step up: due at 40 ms starts from tick 2 (33 ms)
    // and ends on tick 3 (50 ms).
    int64_t tick = std::max(_ticks + 1, dueAt * kFramesPerSecond / static_cast<int64_t>(kMsPerSecond));
    while (TickMs(tick) < dueAt)
        ++tick;
    return tick;
}

int HeadlessHost::Run(Host::Application& app)
{
    const ClockInstall install(_clock.get());
    app.SetPresenter(_presenter);
    app.SetScreenSize({static_cast<float>(_options.Width), static_cast<float>(_options.Height)},
                      _options.Scale);
    // Without a limit the run is one frame long.
    const RunLimits limits = _options.Limits.IsBounded() ? _options.Limits : RunLimits{1, std::nullopt};

    Clock& clock = TimeSource();
    const double startSeconds = clock.RealtimeSeconds();
    const int64_t startMs = _clock ? _clock->ElapsedMs() : 0;
    const auto startedAt = std::chrono::steady_clock::now();
    FramePacer pacer(FramePacer::kDefaultPeriodUs);
    const auto elapsedUs = [&] {
        // Rounded before the cut to whole ms, or 0.0999999 s would count as 99 ms and miss a 100
        // ms limit.
        return std::llround((clock.RealtimeSeconds() - startSeconds) * kMsPerSecond * kUsPerMs);
    };
    int frames = 0;
    while (!app.QuitRequested()) {
        // The very first frame runs at the clock's starting time; every later one moves the clock
        // first.
        if (_clock && _frames > 0) {
            int64_t tick = _ticks + 1;
            if (_options.SkipIdleFrames) {
                std::optional<int64_t> due = NextDueTick(app);
                if (limits.DurationMs) {
                    int64_t last = _ticks + 1;
                    // Finds the first tick that reaches the time limit, so an idle run still ends
                    // with a frame there: 100 ms from a start at 0 gives tick 6.
                    while (TickMs(last) - startMs < *limits.DurationMs)
                        ++last;
                    due = due ? std::min(*due, last) : last;
                }
                // Nothing due and no time limit: on a manual clock nothing would ever come.
                if (!due) break;
                tick = *due;
            }
            _clock->Advance(TickMs(tick) - _clock->ElapsedMs());
            _ticks = tick;
        }
        const int64_t nowUs = elapsedUs();
        pacer.FrameStarted(nowUs);
        _elapsedMs = nowUs / kUsPerMs;
        app.RunFrame();
        ++frames;
        ++_frames;
        if (limits.Reached(frames, _elapsedMs)) break;
        if (_clock) continue;
        // A run that counts frames runs one every slot: they are what it counts.
        if (limits.Frames) {
            // The pacer counts from the start of the run, so its remaining wait is turned into a
            // steady-clock deadline.
            if (const int64_t wait = pacer.WaitUs(elapsedUs()); wait > 0)
                WaitForNextFrame(std::chrono::steady_clock::now() + std::chrono::microseconds(wait), app);
            continue;
        }
        // Else the real clock sleeps through a still screen: a frame runs only when one is due.
        IdleWait wait;
        wait.NextFrame =
            std::chrono::steady_clock::now() + std::chrono::microseconds(pacer.WaitUs(elapsedUs()));
        if (limits.DurationMs) wait.Latest = startedAt + std::chrono::milliseconds(*limits.DurationMs);
        WaitForDueFrame(wait, app);
    }
    app.SetPresenter(nullptr);
    return frames;
}

bool HeadlessHost::WriteScreenshot(const std::string& path) const
{
    std::string ignored;
    return WriteScreenshotFile(_presenter->Frame(), path, ignored);
}

} // namespace Platform::Desktop
