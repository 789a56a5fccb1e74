#pragma once

#include "Platform/Desktop/InputMapper.h"
#include "Platform/Desktop/RunLimits.h"
#include "Platform/Host/IEventSource.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace Platform::Paint {
class PangoTextMeasurer;
class Surface;
} // namespace Platform::Paint
namespace Platform::Host {
class Application;
}

namespace Platform::Desktop {

class SurfacePresenter;

struct WindowOptions
{
    // A portrait phone, in logical pixels.
    static constexpr int kDefaultWidth = 390;
    static constexpr int kDefaultHeight = 844;

    int Width = kDefaultWidth;
    int Height = kDefaultHeight;
    std::string Title = "Zorvan Casino";
    RunLimits Limits; // neither set: until the window closes or the app quits
    bool VSync = true;
    bool Software = false; // a software renderer (tests under the offscreen video driver)
    // Asked once SDL video has started, with the driver SDL chose: a reason not to open the
    // window there (Open then fails with it and stops SDL video again), or none to go on.
    std::function<std::optional<std::string>(std::string_view driver)> RefuseDriver;
};

// The SDL2 window: the frame loop's event source (mouse, touch, wheel, keys and text to the
// UI, Escape and the phone's back key to the device, size, focus and close to the app) and
// its presenter (the changed area of the frame uploaded to a streaming texture and shown only
// when something changed). It owns pacing: RunFrame at the app's target rate. HiDPI: the UI
// works in logical pixels (the window's size) and is drawn at the drawable size.
class DesktopWindow final : public Host::IEventSource
{
public:
    // Starts SDL video and opens the window; none (with the reason) when there is no display.
    [[nodiscard]] static std::unique_ptr<DesktopWindow>
    Open(const WindowOptions& options, std::shared_ptr<Paint::PangoTextMeasurer> text, std::string& error);
    ~DesktopWindow() override;
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // Runs the app's frames until the window closes, the app quits or the limits are reached;
    // returns the frames run.
    int Run(Host::Application& app);

    // Limits for the next Run.
    void SetLimits(RunLimits limits) { _limits = limits; }

    void PumpEvents(Host::Application& app) override;

    [[nodiscard]] Ui::Vec2 LogicalSize() const { return _logical; }
    [[nodiscard]] float Scale() const { return _scale; }
    // The last frame drawn, in device pixels.
    [[nodiscard]] const Paint::Surface& Frame() const;
    [[nodiscard]] int PresentCount() const { return _presents; }
    // Bytes uploaded to the texture so far (only the changed area travels).
    [[nodiscard]] int64_t UploadedBytes() const { return _uploadedBytes; }

private:
    DesktopWindow(std::shared_ptr<Paint::PangoTextMeasurer> text);
    // Re-reads the window's logical and drawable sizes; a new drawable size makes a new texture
    // and target. Tells the app when anything changed.
    void SyncSize(Host::Application& app);
    void Show(Paint::Surface& frame, const Ui::Rect& damage);
    // SDL has an event queued (read without taking it).
    [[nodiscard]] static bool InputWaiting();

    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Texture* _texture = nullptr;
    std::shared_ptr<SurfacePresenter> _presenter;
    InputMapper _mapper;
    RunLimits _limits;
    Ui::Vec2 _logical;
    float _scale = 1;
    int _drawableWidth = 0;
    int _drawableHeight = 0;
    bool _needsShow = true;
    bool _minimised = false;
    int _presents = 0;
    int64_t _uploadedBytes = 0;
    bool _ownsSdlVideo = false;
};

} // namespace Platform::Desktop
