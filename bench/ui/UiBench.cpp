// The toolkit's frame costs on the benchmark screen (BenchDocument, a lobby of about 1000
// elements with labels sized by their text and boxes of their own colours): each case reports
// the median and the 99th percentile of its repetitions. Targets: full style and layout under 1 ms, first
// paint under 25 ms, a one-class frame under 0.5 ms, an idle frame that walks nothing.
//
// Like the app (one text measurer for its whole run, see the launcher), every screen shares one
// measurer: its font map, loaded fonts and glyphs are the app's, not built anew per iteration.
// The cases that build a screen afresh measure both a screen the measurer has seen (its texts
// laid out before: a screen rebuilt) and one whose every text is new to it.
#include "BenchDocument.h"
#include "BenchMesh.h"

#include "Platform/Paint/PanelRenderer.h"
#include "Platform/Paint/PangoTextMeasurer.h"
#include "Platform/Paint/Surface.h"
#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/Documents/UiSystem.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

using namespace Platform;

namespace {

constexpr int kRepetitions = 15;
constexpr int64_t kFrameMs = 16;

// The nearest-rank 99th percentile of the repetitions: a slow frame the median hides.
double Percentile99(const std::vector<double>& samples)
{
    if (samples.empty()) return 0;
    std::vector<double> sorted = samples;
    std::sort(sorted.begin(), sorted.end());
    constexpr double kRank = 0.99;
    const auto index = static_cast<std::size_t>(std::ceil(kRank * static_cast<double>(sorted.size()))) - 1;
    return sorted[std::min(index, sorted.size() - 1)];
}

// The app's one measurer; Launcher keeps its measurer for the life of the process the same way.
const std::shared_ptr<Paint::PangoTextMeasurer>& AppTextMeasurer()
{
    static const auto text = std::make_shared<Paint::PangoTextMeasurer>();
    return text;
}

// Whether a fresh screen's texts were laid out by the measurer before.
enum class Texts
{
    Seen,
    New
};

// One screen: a UI system with the bench document in its panel, and its renderer and target.
struct BenchScreen
{
    std::shared_ptr<Paint::PangoTextMeasurer> Text = AppTextMeasurer();
    Ui::UiSystem System{Text};
    std::shared_ptr<Ui::Panel> Panel;
    BenchDocument Document = BenchDocument::Build();
    Paint::PanelRenderer Renderer{Text};
    Paint::Surface Target{static_cast<int>(BenchDocument::kScreenWidth),
                          static_cast<int>(BenchDocument::kScreenHeight)};
    int64_t NowMs = 0;

    BenchScreen()
    {
        System.SetScreenSize({BenchDocument::kScreenWidth, BenchDocument::kScreenHeight});
        Panel = System.CreatePanel();
        Panel->Root().Add(Document.Root);
    }
    void Update()
    {
        NowMs += kFrameMs;
        System.Update(NowMs);
    }
    Ui::Rect Render() { return Renderer.Render(System.PanelsInDrawOrder(), Target, 1.0f); }
};

// A fresh screen; with Texts::New the measurer forgets every layout first.
std::unique_ptr<BenchScreen> FreshScreen(Texts texts)
{
    if (texts == Texts::New) AppTextMeasurer()->ForgetLayouts();
    return std::make_unique<BenchScreen>();
}

// (a) Style and layout of the whole tree, as on the first frame after it was built.
void FullStyleAndLayout(benchmark::State& state, Texts texts)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto screen = FreshScreen(texts);
        state.ResumeTiming();
        screen->Update();
        benchmark::DoNotOptimize(screen->Document.Items.back()->Layout());
        state.PauseTiming();
        screen.reset();
        state.ResumeTiming();
    }
    state.counters["elements"] = BenchDocument::Build().Elements;
}

// (b) The first paint of a styled and laid-out tree: every element rasterised and composed.
void FirstFullPaint(benchmark::State& state, Texts texts)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto screen = FreshScreen(texts);
        screen->Update();
        state.ResumeTiming();
        const Ui::Rect damage = screen->Render();
        benchmark::DoNotOptimize(damage);
        state.PauseTiming();
        state.counters["rasterized"] = screen->Renderer.LastStats().Rasterized;
        // UI_BENCH_SNAPSHOT=file.png keeps a picture of the screen measured, to look at.
        if (const char* snapshot = std::getenv("UI_BENCH_SNAPSHOT")) (void)screen->Target.WritePng(snapshot);
        screen.reset();
        state.ResumeTiming();
    }
}

// (c) A frame in which one element changes class: restyle, layout, repaint and compose.
void OneClassChangeFrame(benchmark::State& state)
{
    BenchScreen screen;
    screen.Update();
    (void)screen.Render();
    std::size_t next = 0;
    for (auto _ : state) {
        // A different element each time: each lap over the items turns them all on, the next
        // lap off again.
        Ui::Element* element = screen.Document.Items[next % screen.Document.Items.size()];
        element->ToggleClass("hot");
        screen.Update();
        const Ui::Rect damage = screen.Render();
        benchmark::DoNotOptimize(damage);
        ++next;
    }
    state.counters["rasterized"] = screen.Renderer.LastStats().Rasterized;
    state.counters["damage_px"] =
        screen.Renderer.LastStats().Damage.Width * screen.Renderer.LastStats().Damage.Height;
}

// An idle frame: nothing changed, so nothing is styled, laid out or painted.
void IdleFrame(benchmark::State& state)
{
    BenchScreen screen;
    screen.Update();
    (void)screen.Render();
    int visited = 0;
    for (auto _ : state) {
        screen.Update();
        benchmark::DoNotOptimize(screen.Render());
        visited += screen.Panel->LastUpdateVisits() + screen.Renderer.LastStats().Visited;
    }
    // Elements styled, laid out or walked by the renderer over all idle frames: the target is 0.
    state.counters["visited"] = visited;
}

// The first paint of a canvas of mesh art at a HiDPI scale: recorded, rasterised and composed.
void MeshCanvasFirstPaint(benchmark::State& state, float scale)
{
    const Ui::Vec2 size{BenchMesh::kWidth, BenchMesh::kHeight};
    Paint::Surface target{static_cast<int>(size.X * scale), static_cast<int>(size.Y * scale)};
    for (auto _ : state) {
        state.PauseTiming();
        Ui::UiSystem system{AppTextMeasurer()};
        system.SetScreenSize(size);
        const std::shared_ptr<Ui::Panel> panel = system.CreatePanel();
        auto canvas = std::make_shared<Ui::Element>();
        canvas->Style().SetFlexGrow(1);
        canvas->AddPaintCallback(&BenchMesh::Paint);
        panel->Root().Add(canvas);
        system.Update(kFrameMs);
        auto renderer = std::make_unique<Paint::PanelRenderer>(AppTextMeasurer());
        state.ResumeTiming();
        benchmark::DoNotOptimize(renderer->Render(system.PanelsInDrawOrder(), target, scale));
        state.PauseTiming();
        // UI_BENCH_MESH_SNAPSHOT=file.png keeps a picture of the canvas measured.
        if (const char* snapshot = std::getenv("UI_BENCH_MESH_SNAPSHOT")) (void)target.WritePng(snapshot);
        renderer.reset();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK_CAPTURE(FullStyleAndLayout, SeenTexts, Texts::Seen)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ComputeStatistics("p99", &Percentile99)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(FullStyleAndLayout, NewTexts, Texts::New)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ComputeStatistics("p99", &Percentile99)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(FirstFullPaint, SeenTexts, Texts::Seen)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ComputeStatistics("p99", &Percentile99)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(FirstFullPaint, NewTexts, Texts::New)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ComputeStatistics("p99", &Percentile99)
    ->ReportAggregatesOnly(true);
BENCHMARK(OneClassChangeFrame)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ComputeStatistics("p99", &Percentile99)
    ->ReportAggregatesOnly(true);
BENCHMARK(IdleFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(kRepetitions)
    ->ComputeStatistics("p99", &Percentile99)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(MeshCanvasFirstPaint, Scale1, 1.0f)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ComputeStatistics("p99", &Percentile99)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(MeshCanvasFirstPaint, Scale2, 2.0f)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ComputeStatistics("p99", &Percentile99)
    ->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
