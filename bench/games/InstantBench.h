#pragma once

// The harness every instant table's bench row runs on: the table in an application of its own on
// the manual clock at 720 x 1280, with a bench-side client that the bench answers, each frame timed
// on its own (FrameFigures.h), and the loop that opens a table and plays its hands.
#include "FrameFigures.h"

#include "App/Frame/ModalStack.h"
#include "App/GameScreenRegistry.h"
#include "Feel/Money/Money.h"
#include "Feel/Motion/MotionTokens.h"
#include "GameKit/Demo/DemoPlay.h"
#include "GameKit/Framework/BalanceTrust.h"
#include "Platform/Async/MainThread.h"
#include "Platform/Async/ManualClock.h"
#include "Platform/Audio/SilentAudioBackend.h"
#include "Platform/Host/Application.h"
#include "Platform/Host/Device.h"
#include "Platform/Host/DocumentView.h"
#include "Platform/Host/GameObject.h"
#include "Platform/Host/Resources.h"
#include "Platform/Host/World.h"
#include "Platform/Paint/PanelRenderer.h"
#include "Platform/Paint/PangoTextMeasurer.h"
#include "Platform/Paint/Surface.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/TemplateContainer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace GamesBench::Instant {

using Platform::Clock;
using Platform::MainThread;
using Platform::ManualClock;
namespace Audio = Platform::Audio;
namespace Host = Platform::Host;
namespace Paint = Platform::Paint;
namespace Ui = Platform::Ui;

inline constexpr int kWidth = 720;
inline constexpr int kHeight = 1280;
inline constexpr int64_t kFrameMs = 16;
inline constexpr int kHands = 4;
// The verdict, the banner and the win's celebration play within this of the settlement.
inline constexpr int64_t kCelebrationMs = 1000;
// Between hands, long enough for the table to come back to rest.
inline constexpr int64_t kRestMs = 2500;
inline constexpr const char* kBalance = "25000.0000";

// One phase's frame times: every frame, and those that composed something (a hand's pauses,
// when nothing moves, cost next to nothing and would hide the moving frames' cost).
struct Frames
{
    std::vector<double> All;
    std::vector<double> Drawn;
};

// The latest request of one kind, held until the bench answers it.
template <class... TArgs> class Pending
{
public:
    void Hold(std::function<void(TArgs...)> callback) { _callback = std::move(callback); }
    // False when no such request is out.
    bool Answer(TArgs... args)
    {
        if (!_callback) return false;
        std::exchange(_callback, nullptr)(std::move(args)...);
        return true;
    }
    [[nodiscard]] bool Waiting() const { return static_cast<bool>(_callback); }

private:
    std::function<void(TArgs...)> _callback;
};

// How a screen takes the bench's client, and how the bench answers the balance the table asked
// for: a held `BalanceAsk`, answered when one is out. A row whose screen takes its client or learns
// its balance otherwise overloads these beside its client type (found by argument lookup).
template <class TScreen, class TClient>
void AttachClient(TScreen& screen, const std::shared_ptr<TClient>& client)
{
    screen.UseClient(client);
}
template <class TClient> void AnswerBalance(TClient& client, const char* balance)
{
    client.BalanceAsk.Answer(balance);
}

// A table of type TScreen on a 720 x 1280 screen in an application of its own, its client held
// by the bench; every frame is the app's and a compose into the surface.
template <class TScreen, class TClient> class InstantTable
{
public:
    InstantTable() : _app(Options(_clock, _text))
    {
        Clock::SetCurrent(&_clock);
        Host::Device::ResetForTests();
        ResetShared();
        _app.SetScreenSize({kWidth, kHeight});
    }
    ~InstantTable()
    {
        _motion.reset();
        _app.Shutdown();
        for (int round = 0; round < 8 && MainThread::RunPending() > 0; ++round) {
        }
        ResetShared();
        Host::Device::ResetForTests();
        Clock::SetCurrent(nullptr);
    }
    InstantTable(const InstantTable&) = delete;
    InstantTable& operator=(const InstantTable&) = delete;

    // The layer from the shipped layout, started, its balance answered.
    bool Load()
    {
        if (!Host::Resources::Root()) return false;
        const auto document = Host::Resources::LoadDocument("UI/" + std::string(TScreen::kLayoutPath));
        if (!document) return false;
        _layer = _app.World().CreateObject("Game:" + std::string(TScreen::kSlug));
        _layer->template AddComponent<Host::DocumentView>()->SetDocument(document, 1);
        _screen = _layer->template AddComponent<TScreen>();
        AttachClient(*_screen, Client);
        // The timings the screen reads, read the same way to know how long its moves run.
        _motion = std::make_shared<Casino::Client::Feel::MotionTokens>(Root());
        _motion->ResolveWhenReady([] {});
        for (int i = 0; i < 10 && !_screen->Started(); ++i)
            Frame();
        if (!_screen->Started() || !_motion->IsResolved()) return false;
        AnswerBalance(*Client, kBalance);
        Run(5 * kFrameMs);
        return true;
    }

    // Frames without timing, to move the table on.
    void Run(int64_t ms)
    {
        for (int64_t t = 0; t < ms; t += kFrameMs)
            Frame();
        // A table that reads its balance again after a hand gets it back.
        AnswerBalance(*Client, kBalance);
    }
    // Frames timed one by one into frames.
    void Time(int64_t ms, Frames& frames, const char* phase)
    {
        const bool trace = std::getenv("GAMES_BENCH_TRACE") != nullptr;
        for (int64_t t = 0; t < ms; t += kFrameMs) {
            const auto start = std::chrono::steady_clock::now();
            Frame();
            const double spent =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            const auto& st = _renderer.LastStats();
            frames.All.push_back(spent);
            if (st.Damage.Width > 0 && st.Damage.Height > 0) frames.Drawn.push_back(spent);
            if (trace) {
                std::fprintf(stderr,
                             "%s %s +%4lld %6.1f ms (update %.1f compose %.1f) rec %d ras %d blit %d flat %d "
                             "damage %.0fx%.0f at %.0f,%.0f\n",
                             TScreen::kSlug.data(), phase, static_cast<long long>(t), spent, _updateMs,
                             _composeMs, st.Recorded, st.Rasterized, st.Blitted, st.Flattened,
                             st.Damage.Width, st.Damage.Height, st.Damage.X, st.Damage.Y);
            }
        }
    }

    // Taps the named button; false when the layout has none.
    bool Press(std::string_view name)
    {
        auto* button = Root()->template Q<Ui::Button>(name);
        if (button == nullptr) {
            std::fprintf(stderr, "games_bench: no button %.*s\n", static_cast<int>(name.size()), name.data());
            return false;
        }
        button->Clicked.Raise();
        return true;
    }

    [[nodiscard]] Ui::Element* Root() const
    {
        auto view = _layer->template GetComponent<Host::DocumentView>();
        return view->Root()->template Q<Ui::Element>(TScreen::kRootName);
    }
    [[nodiscard]] TScreen& Screen() const { return *_screen; }
    [[nodiscard]] const Casino::Client::Feel::MotionTokens& Motion() const { return *_motion; }
    // A style duration in whole milliseconds, never zero.
    [[nodiscard]] static int64_t Whole(float ms) { return std::max<int64_t>(1, std::lround(ms)); }

    std::shared_ptr<TClient> Client = std::make_shared<TClient>();

private:
    static Host::ApplicationOptions Options(ManualClock& clock, std::shared_ptr<Ui::ITextMeasurer> text)
    {
        Host::ApplicationOptions options;
        options.TimeSource = &clock;
        options.TextMeasurer = std::move(text);
        options.AudioOutput = std::make_unique<Audio::SilentAudioBackend>();
        return options;
    }
    // What an earlier table in this process may have left installed.
    static void ResetShared()
    {
        Casino::App::ModalStack::ResetForTests();
        Casino::App::GameScreenRegistry::ResetForTests();
        Casino::Demo::DemoPlay::ResetForTests();
        Casino::Client::Feel::Money::SetWalletSource({});
        Casino::Client::Framework::BalanceTrust::ResetForTests();
    }
    void Frame()
    {
        _clock.Advance(kFrameMs);
        const auto start = std::chrono::steady_clock::now();
        _app.RunFrame();
        const auto updated = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(_renderer.Render(_app.Ui().PanelsInDrawOrder(), _surface, 1.0f));
        _updateMs = std::chrono::duration<double, std::milli>(updated - start).count();
        _composeMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - updated).count();
    }

    ManualClock _clock;
    std::shared_ptr<Paint::PangoTextMeasurer> _text = std::make_shared<Paint::PangoTextMeasurer>();
    Host::Application _app;
    Paint::PanelRenderer _renderer{_text};
    Paint::Surface _surface{kWidth, kHeight};
    std::shared_ptr<Host::GameObject> _layer;
    std::shared_ptr<TScreen> _screen;
    std::shared_ptr<Casino::Client::Feel::MotionTokens> _motion;
    // The last frame's two halves, for the trace.
    double _updateMs = 0;
    double _composeMs = 0;
};

// A hand not yet where the style's durations say it should be: the bench would be timing the
// wrong frames.
inline bool Unsettled()
{
    std::fprintf(stderr, "games_bench: the hand had not settled when its moves should have ended\n");
    return false;
}

// A fresh table, opened with the iteration's timing paused and the opening timed into opens; null,
// with the row skipped, when its layout does not load or ready (when given) says it is not ready.
template <class TTable>
std::unique_ptr<TTable> OpenTable(benchmark::State& state, std::vector<double>& opens,
                                  bool (*ready)(TTable&) = nullptr)
{
    state.PauseTiming();
    const auto opening = std::chrono::steady_clock::now();
    auto table = std::make_unique<TTable>();
    if (!table->Load() || (ready != nullptr && !ready(*table))) {
        state.SkipWithError("the table's layout does not load (assets folder?)");
        return nullptr;
    }
    opens.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - opening).count());
    state.ResumeTiming();
    return table;
}

// Opens the table of a TGame, plays kHands hands through TGame::Hand and reports the frames.
template <class TGame> void PlayHands(benchmark::State& state)
{
    Frames deal;
    Frames win;
    std::vector<double> opens;
    for (auto _ : state) {
        const auto opened = OpenTable<typename TGame::Table>(state, opens, &TGame::Ready);
        if (!opened) return;
        auto& table = *opened;
        for (int hand = 1; hand <= kHands; ++hand) {
            if (!TGame::Hand(table, hand, deal, win)) {
                state.SkipWithError("the table did not ask for or take the hand the bench plays");
                return;
            }
            table.Run(kRestMs);
        }
    }
    GamesBench::ReportFrames(state, deal.All, win.All, opens);
    state.counters["deal_drawn_median_ms"] = GamesBench::Percentile(deal.Drawn, 0.5);
    state.counters["win_drawn_median_ms"] = GamesBench::Percentile(win.Drawn, 0.5);
}

} // namespace GamesBench::Instant
