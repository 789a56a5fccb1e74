#include "Platform/Desktop/DesktopWindow.h"

#include "Platform/Desktop/FramePacer.h"
#include "Platform/Desktop/FrameWait.h"
#include "Platform/Desktop/InputDispatch.h"
#include "Platform/Desktop/PixelRect.h"
#include "Platform/Desktop/SurfacePresenter.h"
#include "Platform/Host/Application.h"
#include "Platform/Host/Device.h"
#include "Platform/Paint/Surface.h"
#include "Platform/Ui/Documents/UiSystem.h"

#include <SDL2/SDL.h>

#include <chrono>

namespace Platform::Desktop {

namespace {

constexpr int kBytesPerPixel = 4;
constexpr int64_t kUsPerMs = 1000;
constexpr int64_t kUsPerSecond = 1'000'000;

using SteadyClock = std::chrono::steady_clock;

// The pacer's time: the steady clock in µs, the clock the wait between frames takes.
int64_t NowUs()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(SteadyClock::now().time_since_epoch())
        .count();
}

SteadyClock::time_point AtUs(int64_t us)
{
    return SteadyClock::time_point(
        std::chrono::duration_cast<SteadyClock::duration>(std::chrono::microseconds(us)));
}

// The app holds its event source and presenter by shared_ptr; the window outlives the run.
template <typename T> std::shared_ptr<T> Borrowed(T* object)
{
    return std::shared_ptr<T>(object, [](T*) {});
}

} // namespace

DesktopWindow::DesktopWindow(std::shared_ptr<Paint::PangoTextMeasurer> text)
    : _presenter(std::make_shared<SurfacePresenter>(std::move(text)))
{
    _presenter->SetFrameHandler(
        [this](Paint::Surface& frame, const Ui::Rect& damage) { Show(frame, damage); });
}

std::unique_ptr<DesktopWindow> DesktopWindow::Open(const WindowOptions& options,
                                                   std::shared_ptr<Paint::PangoTextMeasurer> text,
                                                   std::string& error)
{
    // The phone's back key arrives as a key instead of closing the app behind our back.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // One press is one pointer: touch stays touch and the mouse stays the mouse.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (options.Software) {
        // Software all the way: the window's own framebuffer too, so no GL driver is loaded.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("SDL video did not start: ") + SDL_GetError();
        return nullptr;
    }
    if (options.RefuseDriver) {
        const char* driver = SDL_GetCurrentVideoDriver();
        if (std::optional<std::string> reason = options.RefuseDriver(driver ? driver : "")) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
            error = std::move(*reason);
            return nullptr;
        }
    }
    std::unique_ptr<DesktopWindow> window(new DesktopWindow(std::move(text)));
    window->_ownsSdlVideo = true;
    window->_limits = options.Limits;
    window->_window =
        SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.Width,
                         options.Height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window->_window) {
        error = std::string("the window did not open: ") + SDL_GetError();
        return nullptr;
    }
    Uint32 flags = options.Software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
    if (options.VSync && !options.Software) flags |= SDL_RENDERER_PRESENTVSYNC;
    window->_renderer = SDL_CreateRenderer(window->_window, -1, flags);
    if (!window->_renderer)
        window->_renderer = SDL_CreateRenderer(window->_window, -1, SDL_RENDERER_SOFTWARE);
    if (!window->_renderer) {
        error = std::string("no renderer for the window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_StartTextInput();
    Host::Device::SetClipboardWriter(
        [](std::string_view copied) { return SDL_SetClipboardText(std::string(copied).c_str()) == 0; });
    return window;
}

DesktopWindow::~DesktopWindow()
{
    if (_window) Host::Device::SetClipboardWriter(nullptr);
    if (_texture) SDL_DestroyTexture(_texture);
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_window) SDL_DestroyWindow(_window);
    if (_ownsSdlVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

const Paint::Surface& DesktopWindow::Frame() const
{
    return _presenter->Frame();
}

int DesktopWindow::Run(Host::Application& app)
{
    SyncSize(app);
    app.SetEventSource(Borrowed<Host::IEventSource>(this));
    app.SetPresenter(Borrowed<Host::IPresenter>(_presenter.get()));
    FramePacer pacer(kUsPerSecond / std::max(1, app.TargetFrameRate()));
    const int64_t startUs = NowUs();
    int frames = 0;
    while (!app.QuitRequested()) {
        pacer.FrameStarted(NowUs());
        app.RunFrame();
        ++frames;
        if (_limits.Reached(frames, (NowUs() - startUs) / kUsPerMs)) break;
        // A run that counts frames runs one every slot: they are what it counts.
        if (_limits.Frames) {
            WaitForNextFrame(AtUs(pacer.NextDeadlineUs()), app);
            continue;
        }
        // Posts are run as they come; a frame runs at the next slot once one is due or input
        // waits, so a still screen runs no frames.
        // FIXME: input is looked for once a period while idle (SDL cannot be woken from the
        // main-thread queue cheaply); a wait on the display's own descriptor would end that.
        IdleWait wait;
        wait.NextFrame = AtUs(pacer.NextDeadlineUs());
        if (_limits.DurationMs) wait.Latest = AtUs(startUs + *_limits.DurationMs * kUsPerMs);
        wait.InputPending = [] { return InputWaiting(); };
        wait.InputSlice = std::chrono::microseconds(pacer.PeriodUs());
        WaitForDueFrame(wait, app);
    }
    app.SetEventSource(nullptr);
    app.SetPresenter(nullptr);
    return frames;
}

bool DesktopWindow::InputWaiting()
{
    SDL_PumpEvents();
    return SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE;
}

void DesktopWindow::PumpEvents(Host::Application& app)
{
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
            _minimised = true;
            app.SignalPause(true);
            continue;
        }
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_RESTORED && _minimised) {
            _minimised = false;
            app.SignalPause(false);
            _needsShow = true;
            continue;
        }
        const InputAction action = _mapper.Map(event);
        if (DispatchToUi(action, app.Ui())) continue;
        if (std::holds_alternative<BackAction>(action)) {
            Host::Device::PressBack();
        } else if (std::holds_alternative<ResizeAction>(action)) {
            SyncSize(app);
        } else if (const auto* focus = std::get_if<FocusAction>(&action)) {
            if (!focus->Focused) {
                // Fingers that were down when the focus went will never report their lift.
                for (int pointer : _mapper.ActiveTouchPointers())
                    app.Ui().PointerCancel(pointer);
                _mapper.ForgetTouches();
            }
            app.SignalFocus(focus->Focused);
        } else if (std::holds_alternative<ExposeAction>(action)) {
            _needsShow = true;
        } else if (std::holds_alternative<QuitAction>(action)) {
            app.Quit();
        }
    }
}

void DesktopWindow::SyncSize(Host::Application& app)
{
    int w = 0, h = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(_window, &w, &h);
    if (SDL_GetRendererOutputSize(_renderer, &dw, &dh) != 0 || dw <= 0 || dh <= 0) {
        dw = w;
        dh = h;
    }
    if (w <= 0 || h <= 0) return; // minimised
    const Ui::Vec2 logical{static_cast<float>(w), static_cast<float>(h)};
    const float scale = static_cast<float>(dw) / static_cast<float>(w);
    const bool drawableChanged = dw != _drawableWidth || dh != _drawableHeight || !_presenter->HasTarget();
    if (logical == _logical && scale == _scale && !drawableChanged) return;

    _logical = logical;
    _scale = scale;
    _mapper.SetLogicalSize(logical);
    if (drawableChanged || scale != _presenter->Scale()) {
        if (_texture) SDL_DestroyTexture(_texture);
        // ARGB8888 is Cairo's premultiplied ARGB32 word order on a little-endian machine. No
        // blending: the texture is the whole screen.
        _texture =
            SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, dw, dh);
        if (_texture) SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_NONE);
        _presenter->SetTarget(dw, dh, scale);
        _drawableWidth = dw;
        _drawableHeight = dh;
    }
    app.SetScreenSize(logical, scale);
    _needsShow = true;
}

void DesktopWindow::Show(Paint::Surface& frame, const Ui::Rect& damage)
{
    const PixelRect pixels = PixelRect::Covering(damage, 1, _drawableWidth, _drawableHeight);
    if (pixels.IsEmpty() && !_needsShow) return; // an idle screen costs nothing
    if (!_texture) return;
    if (!pixels.IsEmpty()) {
        const uint8_t* data = frame.Data();
        const int stride = frame.Stride();
        // Each repainted rectangle on its own: the screen between two far-apart changes stays put.
        for (const Ui::Rect& part : _presenter->LastDamageRects()) {
            const PixelRect piece = PixelRect::Covering(part, 1, _drawableWidth, _drawableHeight);
            if (piece.IsEmpty()) continue;
            const SDL_Rect rect{piece.X, piece.Y, piece.Width, piece.Height};
            const uint8_t* first =
                data + static_cast<std::ptrdiff_t>(piece.Y) * stride + piece.X * kBytesPerPixel;
            SDL_UpdateTexture(_texture, &rect, first, stride);
            _uploadedBytes += static_cast<int64_t>(piece.Width) * piece.Height * kBytesPerPixel;
        }
    }
    SDL_RenderCopy(_renderer, _texture, nullptr, nullptr);
    SDL_RenderPresent(_renderer);
    _needsShow = false;
    ++_presents;
}

} // namespace Platform::Desktop
