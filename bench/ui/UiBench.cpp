// The toolkit's frame costs on the benchmark screen (BenchDocument, a lobby of about 1000
// elements with labels sized by their text and boxes of their own colours): each case reports
// the median of its repetitions. Targets: full style and layout under 1 ms, first paint under
// 25 ms, a one-class frame under 0.5 ms, an idle frame that walks nothing.
#include "BenchDocument.h"

#include "Platform/Paint/PanelRenderer.h"
#include "Platform/Paint/PangoTextMeasurer.h"
#include "Platform/Paint/Surface.h"
#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/Documents/UiSystem.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

using namespace Platform;

namespace {

constexpr int kRepetitions = 15;
constexpr int64_t kFrameMs = 16;

// One screen: a UI system with the bench document in its panel, and its renderer and target.
struct BenchScreen
{
    std::shared_ptr<Paint::PangoTextMeasurer> Text = std::make_shared<Paint::PangoTextMeasurer>();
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

// (a) Style and layout of the whole tree, as on the first frame after it was built.
void FullStyleAndLayout(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto screen = std::make_unique<BenchScreen>();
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
void FirstFullPaint(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto screen = std::make_unique<BenchScreen>();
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
    for (auto _ : state) {
        screen.Update();
        benchmark::DoNotOptimize(screen.Render());
    }
}

} // namespace

BENCHMARK(FullStyleAndLayout)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(FirstFullPaint)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(OneClassChangeFrame)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(IdleFrame)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
