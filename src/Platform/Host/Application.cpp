/*
 * Drives the program one frame at a time: device and clock begin the frame, input and queued
 * signals come in, posted work and the world's updates run, and the UI is updated and presented
 * last. Signals are stored when raised and applied within RunFrame, while FrameDueInMs tells the
 * caller how long it may wait between frames. Shutdown ends all this for good: later frames do
 * nothing and no more are due.
 */
#include "Platform/Host/Application.h"

#include "Platform/Async/MainThread.h"
#include "Platform/Host/Device.h"
#include "Platform/Host/Time.h"

#include "Platform/Core/Log.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <utility>

namespace Platform::Host {

namespace {

Application*& CurrentSlot()
{
    static Application* current = nullptr;
    return current;
}

// A failing platform step is logged and the frame goes on, so its cleanup steps still run.
template <typename Fn> void Step(std::string_view name, Fn&& fn)
{
    try {
        fn();
    } catch (...) {
        Log::Exception(std::current_exception(), "[host] the frame's " + std::string(name) + " step");
    }
}

} // namespace

Application::Application(ApplicationOptions options)
    : _clock(options.TimeSource != nullptr ? options.TimeSource : &Clock::Current()),
      _audio(options.AudioOutput ? std::move(options.AudioOutput)
                                 : Platform::Audio::AudioBackend::OpenDefault()),
      _ui(std::make_unique<Ui::UiSystem>(std::move(options.TextMeasurer)))
{
    // A throw here skips the destructor, so the running application keeps its slot and its Time.
    if (CurrentSlot() != nullptr) throw std::logic_error("an Application is already running");
    CurrentSlot() = this;
    MainThread::SetMainThread();
    Time::Start(*_clock);
}

Application::~Application()
{
    // Runs while Time is still started and Current still answers, since quit and destroy handlers
    // may use both.
    Shutdown();
    Time::Stop();
    if (CurrentSlot() == this) CurrentSlot() = nullptr;
}

Application* Application::Current()
{
    return CurrentSlot();
}

void Application::SetScreenSize(Ui::Vec2 logicalSize, float pixelsPerPoint)
{
    Device::SetScreenSize(logicalSize * pixelsPerPoint);
    _ui->SetScreenSize(logicalSize);
}

void Application::SignalPause(bool paused)
{
    _signals.push_back({SignalKind::Pause, paused});
}

void Application::SignalFocus(bool focused)
{
    _signals.push_back({SignalKind::Focus, focused});
}

void Application::DeliverSignals()
{
    // A handler may signal again: those wait for the next frame.
    const std::vector<Signal> signals = std::exchange(_signals, {});
    for (const Signal& signal : signals) {
        if (signal.Kind == SignalKind::Pause) {
            // Compared on delivery, not when queued: from unpaused, a queued true then false
            // broadcasts both, while false then true broadcasts just the true.
            if (signal.Value == _paused) continue;
            _paused = signal.Value;
            _world.BroadcastPause(_paused);
        } else {
            if (signal.Value == _focused) continue;
            _focused = signal.Value;
            _world.BroadcastFocus(_focused);
        }
    }
}

void Application::RunFrame()
{
    if (_shutDown) return;
    // Cleared before the work, so a RequestFrame made during this frame still counts for the next.
    _frameRequested = false;
    Device::BeginFrame();
    Time::BeginFrame();
    _world.BeginFrame();
    if (_events) Step("events", [&] { _events->PumpEvents(*this); });
    // Follows the event pump so that a signal raised there is delivered in this same frame.
    DeliverSignals();
    MainThread::RunPending();
    _world.RunPendingStarts();
    _world.UpdateAll();
    Step("UI", [&] { _ui->Update(Time::FrameStartMs()); });
    if (_presenter) Step("present", [&] { _presenter->Present(*_ui); });
    _world.EndFrame();
}

std::optional<int64_t> Application::FrameDueInMs() const
{
    if (_shutDown) return std::nullopt;
    if (_frameRequested || !_signals.empty() || _world.HasFrameWork() || MainThread::PendingCount() > 0)
        return 0;
    const std::optional<int64_t> due = _ui->NextWorkDueMs();
    if (!due) return std::nullopt;
    // On the UI's own clock: Time::FrameStartMs is the clock's realtime in ms.
    const int64_t nowMs = std::llround(_clock->RealtimeSeconds() * Time::kMillisecondsPerSecond);
    // Overdue work counts as due now: due at 1000 with the clock at 1016 gives 0, not -16.
    return std::max<int64_t>(0, *due - nowMs);
}

void Application::Shutdown()
{
    if (_shutDown) return;
    // Set before the broadcasts, so a quit or destroy handler that calls Shutdown or RunFrame
    // returns at once.
    _shutDown = true;
    _world.BroadcastQuit();
    _world.DestroyAll();
    // What the destroyed components cancelled resumes its awaiters through the queue: drain it,
    // so their coroutine frames end now rather than stay behind at exit.
    MainThread::RunUntilIdle(kShutdownDrainPasses);
}

void Application::SetTargetFrameRate(int framesPerSecond)
{
    _targetFrameRate = framesPerSecond > 0 ? framesPerSecond : kDefaultTargetFrameRate;
}

} // namespace Platform::Host
