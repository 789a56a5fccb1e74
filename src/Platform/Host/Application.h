#pragma once

#include "Platform/Async/Clock.h"
#include "Platform/Audio/AudioBackend.h"
#include "Platform/Host/IEventSource.h"
#include "Platform/Host/IPresenter.h"
#include "Platform/Host/World.h"
#include "Platform/Ui/Documents/UiSystem.h"
#include "Platform/Ui/Tree/Geometry.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform::Ui {
class ITextMeasurer;
}

namespace Platform::Host {

struct ApplicationOptions
{
    // The realtime clock of Time and of the UI; Clock::Current() when null. Not owned.
    Clock* TimeSource = nullptr;
    // Text measuring for the UI (the renderer's); the UI's own approximation when null.
    std::shared_ptr<Ui::ITextMeasurer> TextMeasurer;
    // Where sound goes; AudioBackend::OpenDefault() when null.
    std::unique_ptr<Audio::AudioBackend> AudioOutput;
};

// The running app: owns the world, the UI, the audio output and the frame loop. One at a time
// per process (Current()); made and driven on the main thread. The window side (or a test)
// calls RunFrame at its own pace (TargetFrameRate) until QuitRequested, then destroys it.
class Application
{
public:
    static constexpr int kDefaultTargetFrameRate = 60;
    // Drains of the main-thread queue after the objects go; a chain of cancelled awaits unwinds
    // one link a pass, and none of ours is nearly this deep.
    static constexpr int kShutdownDrainPasses = 64;

    // Names the calling thread the main thread and starts Time on the clock. A second live
    // Application throws std::logic_error.
    explicit Application(ApplicationOptions options = {});
    // Shutdown, then the UI and the audio output go.
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The live application; null before one is made and after it is gone.
    [[nodiscard]] static Application* Current();

    [[nodiscard]] Host::World& World() { return _world; }
    [[nodiscard]] Ui::UiSystem& Ui() { return *_ui; }
    [[nodiscard]] Platform::Audio::AudioBackend& Audio() { return *_audio; }
    [[nodiscard]] Clock& TimeSource() { return *_clock; }

    // The window side: the first and the last drawing step of every frame (either may be null).
    void SetEventSource(std::shared_ptr<IEventSource> source) { _events = std::move(source); }
    void SetPresenter(std::shared_ptr<IPresenter> presenter) { _presenter = std::move(presenter); }
    // The UI works in logical pixels; the device reports physical ones (logical x scale).
    void SetScreenSize(Ui::Vec2 logicalSize, float pixelsPerPoint = 1.0f);

    // Lifecycle signals, queued and delivered in the next frame's signal step in order. A
    // signal that repeats the state in force is dropped. The app starts focused, not paused.
    void SignalPause(bool paused);
    void SignalFocus(bool focused);
    [[nodiscard]] bool IsPaused() const { return _paused; }
    [[nodiscard]] bool IsFocused() const { return _focused; }

    // One frame, in this order: OS events (IEventSource) -> lifecycle signals -> the main-thread
    // queue (MainThread::RunPending) -> pending Starts -> Update -> UI (UiSystem::Update at
    // Time::FrameStartMs) -> present (IPresenter) -> deferred destroys and a requested scene
    // load. Does nothing after Shutdown.
    void RunFrame();

    // How long from now until a frame has something to do, in ms (0: at once): input and posts
    // aside, nothing changes before then, so the window side may sleep, waking for a post (and
    // then asking again) or for input. None: nothing is due until input or a post comes. Due at
    // once while a lifecycle signal, a Start, a destroy or a scene load waits, after RequestFrame,
    // and while the UI has work (Ui::UiSystem::NextWorkDueMs).
    [[nodiscard]] std::optional<int64_t> FrameDueInMs() const;
    // The next frame runs even if nothing else asks for it: for work outside the UI that needs
    // frames (a component that reads something in Update that no post or input announces).
    void RequestFrame() { _frameRequested = true; }

    // Asks the loop to stop; the window side reads QuitRequested after each frame.
    void Quit() { _quitRequested = true; }
    [[nodiscard]] bool QuitRequested() const { return _quitRequested; }
    // OnApplicationQuit to every woken component of an active object, then every object is
    // destroyed (OnDisable, OnDestroy), persistent ones too, then the main-thread queue is drained
    // until idle. Once; the destructor calls it.
    void Shutdown();
    [[nodiscard]] bool IsShutDown() const { return _shutDown; }

    [[nodiscard]] int TargetFrameRate() const { return _targetFrameRate; }
    // Frames a second the window side paces to; 0 or less restores the default.
    void SetTargetFrameRate(int framesPerSecond);

private:
    enum class SignalKind : uint8_t
    {
        Pause,
        Focus
    };
    struct Signal
    {
        SignalKind Kind;
        bool Value;
    };

    void DeliverSignals();

    Clock* _clock;
    std::unique_ptr<Platform::Audio::AudioBackend> _audio;
    std::unique_ptr<Ui::UiSystem> _ui;
    // After the UI, so that components are gone before the elements they hold.
    Host::World _world;
    std::shared_ptr<IEventSource> _events;
    std::shared_ptr<IPresenter> _presenter;
    std::vector<Signal> _signals;
    int _targetFrameRate = kDefaultTargetFrameRate;
    bool _paused = false;
    bool _focused = true;
    bool _quitRequested = false;
    bool _frameRequested = true;
    bool _shutDown = false;
};

} // namespace Platform::Host
