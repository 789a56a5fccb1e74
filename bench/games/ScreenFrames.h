#pragma once

// The frame harness a round table's or a game show's bench row plays on: a screen of type TScreen
// over its shipped layout on a 720 x 1280 surface and the manual clock, stepped 16 ms a frame,
// each frame timed on its own. A row's
// table derives from it and adds its feed and its round. GAMES_BENCH_TRACE=1 prints every timed
// frame with what the renderer did in it.
#include "GameKit/Framework/GameContext.h"
#include "Platform/Async/MainThread.h"
#include "Platform/Async/ManualClock.h"
#include "Platform/Host/Resources.h"
#include "Platform/Paint/PanelRenderer.h"
#include "Platform/Paint/PangoTextMeasurer.h"
#include "Platform/Paint/Surface.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/TemplateContainer.h"
#include "Platform/Ui/Documents/UiDocument.h"
#include "Platform/Ui/Documents/UiSystem.h"
#include "Platform/Ui/TapKit.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace GamesBench {

inline constexpr int kScreenWidth = 720;
inline constexpr int kScreenHeight = 1280;
inline constexpr int64_t kFrameMs = 16;

// What a frame runs besides the UI update and the compose. AsGameLayer runs the work posted to the
// main thread first and steps a screen that has Frame(seconds), as the app's game layer does; the
// card tables' rows have always been measured on the UI alone, and stay so to compare.
enum class FrameSteps
{
    UiOnly,
    AsGameLayer
};

template <class TScreen, FrameSteps kSteps> class ScreenFrames
{
public:
    ScreenFrames()
    {
        Platform::Clock::SetCurrent(&_clock);
        _ui.SetScreenSize({kScreenWidth, kScreenHeight});
        _panel = _ui.CreatePanel();
    }
    ~ScreenFrames()
    {
        _screen.reset();
        Platform::Clock::SetCurrent(nullptr);
    }
    ScreenFrames(const ScreenFrames&) = delete;
    ScreenFrames& operator=(const ScreenFrames&) = delete;

protected:
    // The screen over its layout, its feed from feed, attached in context and run for five frames.
    // False when the layout does not load or the screen did not start its feed.
    template <class TFeedSource> bool Open(TFeedSource feed, Casino::Client::Framework::GameContext context)
    {
        Platform::Ui::UiDocument::ClearCache();
        const auto document =
            Platform::Host::Resources::LoadDocument("UI/" + std::string(TScreen::kDocumentPath));
        if (!document) return false;
        auto container = document->Instantiate(_panel->Root());
        container->Style().SetFlexGrow(1.0f);
        _screen = std::make_unique<TScreen>(std::move(feed));
        _screen->Attach(container.get(), std::move(context));
        Run(5 * kFrameMs);
        return _screen->FeedStarted();
    }

    // Frames without timing, to move the screen on.
    void Run(int64_t ms)
    {
        for (int64_t t = 0; t < ms; t += kFrameMs)
            Frame();
    }
    // Frames timed one by one into frames.
    void Time(int64_t ms, std::vector<double>& frames)
    {
        for (int64_t t = 0; t < ms; t += kFrameMs)
            TimeFrame(frames, [&] { return std::string(); });
    }
    // Frames timed one by one into frames, while running holds (up to ms); at is called with the
    // time into the phase before each frame. False when running still held at the end. The trace
    // names the screen's slug and the phase.
    template <class TRunning, class TAt>
    bool Time(const char* phase, int64_t ms, std::vector<double>& frames, TRunning running, TAt at)
    {
        for (int64_t t = 0; t < ms; t += kFrameMs) {
            if (!running()) return true;
            at(t);
            TimeFrame(frames,
                      [&] { return std::string(TScreen::kSlug) + " " + phase + " +" + PaddedMs(t) + " "; });
        }
        return !running();
    }
    bool Tap(const char* name)
    {
        auto* button = _panel->Root().template Q<Platform::Ui::Button>(name);
        if (button == nullptr) {
            std::fprintf(stderr, "games_bench: no button %s\n", name);
            return false;
        }
        Platform::Testing::Click(*button);
        return true;
    }
    double Now() { return _clock.RealtimeSeconds(); }
    TScreen& Screen() { return *_screen; }

private:
    template <class TLabel> void TimeFrame(std::vector<double>& frames, TLabel label)
    {
        const auto start = std::chrono::steady_clock::now();
        Frame();
        frames.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        if (std::getenv("GAMES_BENCH_TRACE") != nullptr) {
            const auto& st = _renderer.LastStats();
            std::fprintf(stderr,
                         "%s%6.1f ms (update %.1f compose %.1f) rec %d ras %d blit %d flat %d damage "
                         "%.0fx%.0f at %.0f,%.0f\n",
                         label().c_str(), frames.back(), _updateMs, _composeMs, st.Recorded, st.Rasterized,
                         st.Blitted, st.Flattened, st.Damage.Width, st.Damage.Height, st.Damage.X,
                         st.Damage.Y);
        }
    }
    static std::string PaddedMs(int64_t t)
    {
        char text[24];
        std::snprintf(text, sizeof text, "%5lld", static_cast<long long>(t));
        return text;
    }
    void Frame()
    {
        _nowMs += kFrameMs;
        _clock.Advance(kFrameMs);
        if constexpr (kSteps == FrameSteps::AsGameLayer) Platform::MainThread::RunPending();
        const auto start = std::chrono::steady_clock::now();
        if constexpr (kSteps == FrameSteps::AsGameLayer && requires(TScreen & screen) { screen.Frame(0.0f); })
            _screen->Frame(static_cast<float>(kFrameMs) / 1000.0f);
        _ui.Update(_nowMs);
        const auto updated = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(_renderer.Render(_ui.PanelsInDrawOrder(), _surface, 1.0f));
        _updateMs = std::chrono::duration<double, std::milli>(updated - start).count();
        _composeMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - updated).count();
    }

    Platform::ManualClock _clock;
    int64_t _nowMs = 0;
    std::shared_ptr<Platform::Paint::PangoTextMeasurer> _text =
        std::make_shared<Platform::Paint::PangoTextMeasurer>();
    Platform::Ui::UiSystem _ui{_text};
    Platform::Paint::PanelRenderer _renderer{_text};
    Platform::Paint::Surface _surface{kScreenWidth, kScreenHeight};
    std::shared_ptr<Platform::Ui::Panel> _panel;
    std::unique_ptr<TScreen> _screen;
    // The last frame's two halves, for the trace.
    double _updateMs = 0;
    double _composeMs = 0;
};

} // namespace GamesBench
