#include "Platform/Desktop/HeadlessHost.h"

#include "Platform/Async/Clock.h"
#include "Platform/Async/ManualClock.h"
#include "Platform/Desktop/FramePacer.h"
#include "Platform/Desktop/FrameWait.h"
#include "Platform/Desktop/ScreenshotFile.h"
#include "Platform/Host/Application.h"

#include <chrono>
#include <cmath>

namespace Platform::Desktop {

namespace {

constexpr double kMsPerSecond = 1000.0;
constexpr int64_t kUsPerMs = 1000;

int DevicePixels(int logical, float scale)
{
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(logical) * scale)));
}

// Puts a clock in place for the length of a run and gives the previous one back.
class ClockInstall
{
public:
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
    if (!_options.RealClock) _clock = std::make_unique<ManualClock>();
}

HeadlessHost::~HeadlessHost() = default;

Clock& HeadlessHost::TimeSource()
{
    return _clock ? static_cast<Clock&>(*_clock) : Clock::Current();
}

int HeadlessHost::Run(Host::Application& app)
{
    const ClockInstall install(_clock.get());
    app.SetPresenter(_presenter);
    app.SetScreenSize({static_cast<float>(_options.Width), static_cast<float>(_options.Height)},
                      _options.Scale);
    const RunLimits limits = _options.Limits.IsBounded() ? _options.Limits : RunLimits{1, std::nullopt};

    Clock& clock = TimeSource();
    const double startSeconds = clock.RealtimeSeconds();
    FramePacer pacer(FramePacer::kDefaultPeriodUs);
    const auto elapsedUs = [&] {
        return std::llround((clock.RealtimeSeconds() - startSeconds) * kMsPerSecond * kUsPerMs);
    };
    int frames = 0;
    while (!app.QuitRequested()) {
        if (_clock && _frames > 0) {
            // Every frame after the first sits on the 60 Hz grid in whole ms (17, 33, 50 ...).
            const int64_t gridMs =
                std::llround(static_cast<double>(_frames) * kMsPerSecond / kFramesPerSecond);
            _clock->Advance(gridMs - _clock->ElapsedMs());
        }
        const int64_t nowUs = elapsedUs();
        pacer.FrameStarted(nowUs);
        _elapsedMs = nowUs / kUsPerMs;
        app.RunFrame();
        ++frames;
        ++_frames;
        if (limits.Reached(frames, _elapsedMs)) break;
        if (!_clock)
            if (const int64_t wait = pacer.WaitUs(elapsedUs()); wait > 0)
                WaitForNextFrame(std::chrono::steady_clock::now() + std::chrono::microseconds(wait), app);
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
