// The gallery's frame time while one wheel spins and one celebration runs: the gallery page with
// the cruising money wheel and the repeating Max-win celebration, stepped at 60 Hz on a manual
// clock. Every frame is timed on its own: style and layout (the UI update, with its schedulers
// and transitions), then repaint of what changed and compose. The counters are medians over the
// frames (all of them, those with the celebration on, those without); the two single-motion
// cases tell the wheel's cost from the celebration's. Target: a median under 4 ms.
#include "Feel/Motion/CelebrationLadder.h"
#include "Gallery/Feel/FeelGallery.h"
#include "Platform/Async/MainThread.h"
#include "Platform/Async/ManualClock.h"
#include "Platform/Host/Resources.h"
#include "Platform/Paint/PanelRenderer.h"
#include "Platform/Paint/PangoTextMeasurer.h"
#include "Platform/Paint/Surface.h"
#include "Platform/Ui/Controls/TemplateContainer.h"
#include "Platform/Ui/Documents/UiDocument.h"
#include "Platform/Ui/Documents/UiSystem.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string_view>
#include <vector>

using namespace Platform;
namespace Feel = Casino::Client::Feel;

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;
constexpr std::string_view kPage = "UI/FeelGallery/Page1";
constexpr double kFramesPerSecond = 60.0;
// Frames before measuring: the motion tokens have resolved, the wheel reached its cruise and
// the first celebration has fired.
constexpr int kWarmUpFrames = 120;
// Ten seconds of animation: several celebrations, each with its quiet gap.
constexpr int kMeasuredFrames = 600;
constexpr int kRepetitions = 5;

double Milliseconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

double Median(std::vector<double> values)
{
    if (values.empty()) return 0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

double Percentile(std::vector<double> values, double share)
{
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
    return values[index];
}

// The page on one screen, as the launcher shows it, with the renderer and its target.
class GalleryScreen
{
public:
    // hidden: a section root to leave out (display: none), or empty for the whole page.
    explicit GalleryScreen(std::string_view hidden)
    {
        Clock::SetCurrent(&_clock);
        _ui.SetScreenSize({kWidth, kHeight});
        const auto panel = _ui.CreatePanel();
        const auto document = Ui::UiDocument::Load(kPage, Host::Resources::TextResolver());
        if (!document) {
            std::cerr << "feel_bench: no document " << kPage << " under the assets folder\n";
            std::exit(1);
        }
        _root = document->Instantiate(panel->Root());
        _root->Style().SetFlexGrow(1.0f);
        (void)Casino::Gallery::BuildAll(*_root);
        _readout = _root->Q("motion-readout");
        if (Ui::Element* left = hidden.empty() ? nullptr : _root->Q(hidden))
            left->Style().SetDisplay(Ui::Display::None);
    }
    ~GalleryScreen() { Clock::SetCurrent(nullptr); }
    GalleryScreen(const GalleryScreen&) = delete;
    GalleryScreen& operator=(const GalleryScreen&) = delete;

    // Frame k at round(k * 1000 / 60) ms, timers first, as the headless host steps them.
    void Step()
    {
        const auto nowMs =
            static_cast<int64_t>(std::lround(static_cast<double>(_frame++) * 1000.0 / kFramesPerSecond));
        _clock.Advance(nowMs - _nowMs);
        _nowMs = nowMs;
        (void)MainThread::RunPending();
        _ui.Update(nowMs);
    }
    Ui::Rect Render() { return _renderer.Render(_ui.PanelsInDrawOrder(), _target, 1.0f); }
    [[nodiscard]] bool Celebrating() const
    {
        return _readout != nullptr && _readout->HasClass(Feel::CelebrationLadder::CelebratingClass);
    }
    [[nodiscard]] const Paint::RenderStats& Stats() const { return _renderer.LastStats(); }
    [[nodiscard]] const Paint::Surface& Target() const { return _target; }

private:
    ManualClock _clock;
    std::shared_ptr<Paint::PangoTextMeasurer> _text = std::make_shared<Paint::PangoTextMeasurer>();
    Ui::UiSystem _ui{_text};
    Paint::PanelRenderer _renderer{_text};
    Paint::Surface _target{kWidth, kHeight};
    std::shared_ptr<Ui::TemplateContainer> _root;
    Ui::Element* _readout = nullptr;
    int64_t _nowMs = 0;
    int64_t _frame = 0;
};

void MeasureFrames(benchmark::State& state, std::string_view hidden)
{
    MainThread::ResetForTests();
    Ui::UiDocument::ClearCache();
    GalleryScreen screen(hidden);
    for (int i = 0; i < kWarmUpFrames; ++i) {
        screen.Step();
        (void)screen.Render();
    }
    std::vector<double> frames, updates, renders, celebrating, quiet, damage, rasterized;
    frames.reserve(kMeasuredFrames);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        screen.Step();
        const auto styled = std::chrono::steady_clock::now();
        const Ui::Rect damaged = screen.Render();
        const auto end = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(damaged);

        const double frameMs = Milliseconds(end - start);
        frames.push_back(frameMs);
        updates.push_back(Milliseconds(styled - start));
        renders.push_back(Milliseconds(end - styled));
        (screen.Celebrating() ? celebrating : quiet).push_back(frameMs);
        damage.push_back(static_cast<double>(damaged.Width * damaged.Height));
        rasterized.push_back(screen.Stats().Rasterized);
    }
    state.counters["median_ms"] = Median(frames);
    state.counters["p95_ms"] = Percentile(frames, 0.95);
    state.counters["max_ms"] = Percentile(frames, 1.0);
    state.counters["celebrating_median_ms"] = Median(celebrating);
    state.counters["quiet_median_ms"] = Median(quiet);
    state.counters["celebrating_frames"] = static_cast<double>(celebrating.size());
    state.counters["update_median_ms"] = Median(updates);
    state.counters["render_median_ms"] = Median(renders);
    state.counters["damage_median_px"] = Median(damage);
    state.counters["rasterized_median"] = Median(rasterized);
    // FEEL_BENCH_SNAPSHOT=file.png keeps the last frame measured, to look at.
    if (const char* snapshot = std::getenv("FEEL_BENCH_SNAPSHOT")) (void)screen.Target().WritePng(snapshot);
}

// The case the target is for: the wheel cruises while the Max win celebrates.
void SpinAndCelebrationFrame(benchmark::State& state)
{
    MeasureFrames(state, {});
}

// Each motion alone (the other section left out), to tell their costs apart.
void SpinOnlyFrame(benchmark::State& state)
{
    MeasureFrames(state, "gallery-motion");
}

void CelebrationOnlyFrame(benchmark::State& state)
{
    MeasureFrames(state, "gallery-wheels");
}

void Register(const char* name, void (*measure)(benchmark::State&))
{
    benchmark::RegisterBenchmark(name, measure)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(kMeasuredFrames)
        ->Repetitions(kRepetitions)
        ->ReportAggregatesOnly(true);
}

} // namespace

int main(int argc, char** argv)
{
    Register("SpinAndCelebrationFrame", SpinAndCelebrationFrame);
    Register("SpinOnlyFrame", SpinOnlyFrame);
    Register("CelebrationOnlyFrame", CelebrationOnlyFrame);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
