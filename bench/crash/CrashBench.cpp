// What the crash screen's 16 ms tick costs in the plot. MultiplierAt: one shown multiplier.
// CurvePaint: one push and the curve's paint callback on a 680 x 1000 curve (trail rebuilt in
// place, up to 321 points). StageFrame: the bezel, sky, curve and plane of a 720 x 1280 stage as
// the screen drives them (push, sky and bezel repaints, plane pose), then the UI update and the
// Cairo compose, every frame of a 20 s round timed on its own; medians and the 95th percentile.
// CurveAndPlaneFrame: the same without the sky and bezel repaints. StillFrame: the stage on ticks
// whose push changes nothing (the curve is frozen after its landing, the plane holds its pose):
// only the sky and bezel are recorded again. Target: a stage frame under 4 ms. Every frame row
// reports its median, p95, p99 and max.
// ScreenFrame: the flying screen as the player sees it at 720 x 1280: the stage with the plot
// overlay (axis re-laid every tick, target line, a cash-out marker, the plane riding in its own
// box), a ticking readout and a bets panel of 48 rows, over a 20 s round. Targets: median under
// 2 ms (the 120 Hz budget), p99 under 8 ms. CashOutRowLatency: a player's cash-out event until
// the frame that shows the decorated row is composed (the handler, the UI update and the render).
#include "Feel/Depth/ParallaxField.h"
#include "Feel/Money/Money.h"
#include "Feel/Motion/MotionTokens.h"
#include "Feel/Motion/MultiplierHeat.h"
#include "Games/Crash/CrashBetsPanel.h"
#include "Games/Crash/CrashCabinetElement.h"
#include "Games/Crash/CrashCurve.h"
#include "Games/Crash/CrashCurveElement.h"
#include "Games/Crash/CrashPlaneElement.h"
#include "Games/Crash/CrashPlotOverlay.h"
#include "Games/Crash/CrashSkyElement.h"
#include "Platform/Async/ManualClock.h"
#include "Platform/Host/Resources.h"
#include "Platform/Paint/PanelRenderer.h"
#include "Platform/Paint/PangoTextMeasurer.h"
#include "Platform/Paint/Surface.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Documents/UiDocument.h"
#include "Platform/Ui/Documents/UiSystem.h"
#include "Platform/Ui/Style/StyleSheet.h"
#include "Platform/Ui/Tree/MeshGenerationContext.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

using namespace Platform;
namespace Crash = Casino::Games::Crash;

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;
constexpr double kTickMs = 16;
// A 20 s flight reaches about 54x: the axes have zoomed out many times and the trail is at its cap.
constexpr double kRoundMs = 20000;
constexpr int kRepetitions = 5;

double Milliseconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

double Percentile(std::vector<double> values, double share)
{
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

void MultiplierAt(benchmark::State& state)
{
    double ms = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Crash::CrashCurve::MultiplierAt(ms));
        ms = ms < kRoundMs ? ms + kTickMs : 0;
    }
}

void CurvePaint(benchmark::State& state)
{
    Ui::UiSystem ui{std::make_shared<Paint::PangoTextMeasurer>()};
    ui.SetScreenSize({kWidth, kHeight});
    const auto panel = ui.CreatePanel();
    // Every part of the curve on: fill, halo, comet, ramp, aura and head.
    panel->Root().AddStyleSheet(Ui::StyleSheet::Parse(
        ".c { width: 680px; height: 1000px; border-width: 0; border-bottom-width: 3px; color: #ffffff; "
        "background-tint-color: rgba(61, 123, 255, 0.13); border-left-color: #3d7bff; "
        "border-right-color: rgba(143, 179, 255, 0.4); border-top-left-radius: 5px; "
        "border-top-right-radius: 3px; border-bottom-left-radius: 7px; }",
        "crash-bench.css"));
    auto curve = std::make_shared<Crash::CrashCurveElement>();
    curve->AddClass("c");
    panel->Root().Add(curve);
    ui.Update(0);
    Ui::DrawList list;
    double ms = 0;
    for (auto _ : state) {
        ms = ms < kRoundMs ? ms + kTickMs : kTickMs;
        if (ms == kTickMs) curve->Reset();
        curve->Push(static_cast<float>(ms), Crash::CrashCurve::MultiplierAt(ms).ToDouble());
        list.Clear();
        Ui::MeshGenerationContext context(*curve, list);
        curve->RunPaintCallbacks(context);
        benchmark::DoNotOptimize(list.Commands.data());
    }
}

// The stage on one screen: the house sheets, a padded cabinet round a plot, the four elements.
class Stage
{
public:
    Stage()
    {
        Clock::SetCurrent(&_clock);
        _ui.SetScreenSize({kWidth, kHeight});
        const auto panel = _ui.CreatePanel();
        const std::string page = R"(<UI>
  <Style src="UI/Theme/Theme.css"/>
  <Style src="UI/Feel/Celebration.css"/>
  <Style src="UI/Crash/Crash.css"/>
  <VisualElement class="theme-root" style="width: 720px; height: 1280px; padding: 18px; background-color: #070a11">
    <VisualElement name="cabinet" style="flex-grow: 1; padding: 14px; border-radius: 22px; overflow: hidden">
      <VisualElement name="plot" style="flex-grow: 1"/>
    </VisualElement>
  </VisualElement>
</UI>)";
        const auto document = Ui::UiDocument::Parse(page, "CrashBench.xml", Host::Resources::TextResolver());
        if (!document) {
            std::cerr << "crash_bench: the stage does not parse (assets folder?)\n";
            std::exit(1);
        }
        document->Instantiate(panel->Root());
        Ui::Element* cabinet = panel->Root().Q("cabinet");
        Ui::Element* plot = panel->Root().Q("plot");
        Bezel->AddClass("crash__bezel");
        Sky->AddClass("crash__sky");
        Curve->AddClass("crash__curve");
        Plane->AddClass("crash__plane");
        for (Ui::Element* part :
             {static_cast<Ui::Element*>(Bezel.get()), static_cast<Ui::Element*>(Sky.get()),
              static_cast<Ui::Element*>(Curve.get()), static_cast<Ui::Element*>(Plane.get())})
            part->AddClass("mult--low");
        cabinet->Insert(0, Bezel);
        plot->Add(Sky);
        plot->Add(Curve);
        plot->Add(Plane);
        Frame();
        Plane->Show();
    }
    ~Stage() { Clock::SetCurrent(nullptr); }
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    // One tick as the screen runs it, then the UI update and compose. backdrop: the sky and the
    // bezel are asked to repaint too, as the screen's running tick does.
    void Tick(double elapsedMs, bool backdrop = true)
    {
        Curve->Push(static_cast<float>(elapsedMs), Crash::CrashCurve::MultiplierAt(elapsedMs).ToDouble());
        if (backdrop) {
            Sky->MarkDirtyRepaint();
            Bezel->MarkDirtyRepaint();
        }
        Plane->SetPose(Curve->HeadPosition(), -40);
        Frame();
    }
    void Frame()
    {
        _nowMs += static_cast<int64_t>(kTickMs);
        _clock.Advance(static_cast<int64_t>(kTickMs));
        _ui.Update(_nowMs);
        (void)_renderer.Render(_ui.PanelsInDrawOrder(), _target, 1.0f);
    }
    [[nodiscard]] const Paint::RenderStats& Stats() const { return _renderer.LastStats(); }

    std::shared_ptr<Crash::CrashCabinetElement> Bezel = std::make_shared<Crash::CrashCabinetElement>();
    std::shared_ptr<Crash::CrashSkyElement> Sky = std::make_shared<Crash::CrashSkyElement>();
    std::shared_ptr<Crash::CrashCurveElement> Curve = std::make_shared<Crash::CrashCurveElement>();
    std::shared_ptr<Crash::CrashPlaneElement> Plane = std::make_shared<Crash::CrashPlaneElement>();

private:
    ManualClock _clock;
    int64_t _nowMs = 0;
    std::shared_ptr<Paint::PangoTextMeasurer> _text = std::make_shared<Paint::PangoTextMeasurer>();
    Ui::UiSystem _ui{_text};
    Paint::PanelRenderer _renderer{_text};
    Paint::Surface _target{kWidth, kHeight};
};

void Report(benchmark::State& state, const std::vector<double>& frames, const std::vector<double>& recorded,
            const std::vector<double>& rasterized)
{
    state.counters["rasterized_median"] = Percentile(rasterized, 0.5);
    double sum = 0;
    for (double r : rasterized)
        sum += r;
    state.counters["rasterized_mean"] = rasterized.empty() ? 0 : sum / static_cast<double>(rasterized.size());
    state.counters["median_ms"] = Percentile(frames, 0.5);
    state.counters["p95_ms"] = Percentile(frames, 0.95);
    state.counters["p99_ms"] = Percentile(frames, 0.99);
    state.counters["max_ms"] = Percentile(frames, 1.0);
    state.counters["recorded_median"] = Percentile(recorded, 0.5);
}

void MeasureRound(benchmark::State& state, bool backdrop)
{
    Stage stage;
    std::vector<double> frames, recorded, rasterized;
    double ms = 0;
    for (auto _ : state) {
        ms = ms < kRoundMs ? ms + kTickMs : kTickMs;
        if (ms == kTickMs) stage.Curve->Reset();
        const auto start = std::chrono::steady_clock::now();
        stage.Tick(ms, backdrop);
        frames.push_back(Milliseconds(std::chrono::steady_clock::now() - start));
        recorded.push_back(stage.Stats().Recorded);
        rasterized.push_back(stage.Stats().Rasterized);
    }
    Report(state, frames, recorded, rasterized);
}

void StageFrame(benchmark::State& state)
{
    MeasureRound(state, true);
}

// The same round without the sky and bezel repaints: what those cost on every tick.
void CurveAndPlaneFrame(benchmark::State& state)
{
    MeasureRound(state, false);
}

void StillFrame(benchmark::State& state)
{
    Stage stage;
    for (double ms = kTickMs; ms < 8000; ms += kTickMs)
        stage.Tick(ms);
    stage.Curve->LandOn(8000, 4.95);
    stage.Frame();
    std::vector<double> frames, recorded, rasterized;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        stage.Tick(8000);
        frames.push_back(Milliseconds(std::chrono::steady_clock::now() - start));
        recorded.push_back(stage.Stats().Recorded);
        rasterized.push_back(stage.Stats().Rasterized);
    }
    Report(state, frames, recorded, rasterized);
}

// The flying screen: the house sheets and the plot and bets sheets over a document holding the
// elements the overlay and the panel name, with a readout over the plot.
class FlyingScreen
{
public:
    // drift: the parallax field drifts as it does in full motion.
    explicit FlyingScreen(bool drift = true)
    {
        Clock::SetCurrent(&_clock);
        _ui.SetScreenSize({kWidth, kHeight});
        const auto panel = _ui.CreatePanel();
        const std::string page = R"(<UI>
  <Style src="UI/Theme/Theme.css"/>
  <Style src="UI/Feel/Motion.css"/>
  <Style src="UI/Feel/Depth.css"/>
  <Style src="UI/Feel/Celebration.css"/>
  <Style src="UI/Crash/Crash.css"/>
  <Style src="UI/Crash/CrashPlot.css"/>
  <Style src="UI/Crash/CrashBets.css"/>
  <VisualElement name="crash-root" class="theme-root" style="width: 720px; height: 1280px; padding: 18px; background-color: #070a11">
    <VisualElement name="cabinet" style="height: 560px; padding: 14px; border-radius: 22px; overflow: hidden; margin-bottom: 14px">
      <VisualElement name="plot" style="flex-grow: 1">
        <VisualElement name="sky-host"/>
        <VisualElement name="parallax-host"/>
        <VisualElement name="grid"/>
        <VisualElement name="curve-host"/>
        <VisualElement name="target-layer">
          <VisualElement name="target-line"/>
          <VisualElement name="target-row"><Label name="target-caption"/></VisualElement>
        </VisualElement>
        <VisualElement name="markers"/>
        <VisualElement name="plane-host"/>
        <VisualElement name="stamp-host"/>
        <VisualElement name="mult" class="mult mult--low" style="position: absolute; left: 20px; top: 16px">
          <Label name="mult-value" text="1.00" style="font-size: 44px; font-weight: bold"/>
        </VisualElement>
      </VisualElement>
    </VisualElement>
    <VisualElement name="bets-panel" style="flex-grow: 1">
      <VisualElement class="crash__bets-head">
        <Label name="bet-count"/>
        <Label name="bet-count-note"/>
        <VisualElement class="crash__bets-tabs">
          <Button name="tab-all" class="is-active" text="ALL BETS"/>
          <Button name="tab-mine" text="MY BETS"/>
        </VisualElement>
      </VisualElement>
      <ScrollView name="all-bets"><Label name="all-bets-empty" text="No bets yet this round"/></ScrollView>
      <ScrollView name="my-bets" class="crash__panel-scroll-hidden"><Label name="my-bets-empty" text="Your bets show here"/></ScrollView>
    </VisualElement>
  </VisualElement>
</UI>)";
        const auto document =
            Ui::UiDocument::Parse(page, "CrashScreenBench.xml", Host::Resources::TextResolver());
        if (!document) {
            std::cerr << "crash_bench: the screen page does not parse (assets folder?)\n";
            std::exit(1);
        }
        document->Instantiate(panel->Root());
        _root = panel->Root().Q("crash-root");
        // Where the screen's layout puts the hosts and frames the panel.
        _root->AddStyleSheet(Ui::StyleSheet::Parse(
            "#sky-host, #parallax-host, #curve-host, #grid, #markers, #target-layer, #plane-host, "
            "#stamp-host "
            "{ position: absolute; left: 0; top: 0; right: 0; bottom: 0; } "
            "#bets-panel { padding: 10px 12px; border-radius: 18px; background-color: #0c111c; } "
            ".crash__bets-head { flex-direction: row; align-items: center; height: 36px; } "
            ".crash__bets-tabs { flex-direction: row; } #all-bets, #my-bets { flex-grow: 1; flex-shrink: 1; "
            "}",
            "CrashScreenBench.css"));
        _readout = panel->Root().Q<Ui::Label>("mult-value");
        _mult = panel->Root().Q("mult");
        _motion = std::make_shared<Casino::Client::Feel::MotionTokens>(_root);
        Overlay = std::make_unique<Crash::CrashPlotOverlay>(_root);
        Bets = std::make_unique<Crash::CrashBetsPanel>(_root);
        Overlay->BuildScene();
        Overlay->BuildCurve();
        Overlay->BuildGrid();
        Frame();
        Frame();
        Overlay->SetMotion(_motion);
        Bets->SetMotion(_motion);
        Overlay->SetReducedMotion(false);
        if (!drift && Overlay->Parallax() != nullptr) Overlay->Parallax()->SetDrifting(false);
        Bets->MarkConnected();
        Overlay->OnRootGeometryChanged(_root->Layout().Width);
        OpenRound();
    }
    ~FlyingScreen() { Clock::SetCurrent(nullptr); }
    FlyingScreen(const FlyingScreen&) = delete;
    FlyingScreen& operator=(const FlyingScreen&) = delete;

    // A round opens with 48 players in it and a target line; the curve starts.
    void OpenRound()
    {
        Overlay->Curve().Reset();
        Overlay->ClearMarkers();
        Overlay->ApplyHeat(Casino::Client::Feel::HeatTier::Low);
        Overlay->ParkPlane();
        Overlay->UpdateGrid();
        Overlay->SyncTargetMarker(Decimal::Parse("3.00"), true);
        Bets->ClearAllBetRows();
        for (int i = 0; i < Crash::CrashBetsPanel::MaxAllBetRows; ++i)
            Bets->OnPeerBetPlaced(Crash::PeerBet{"player" + std::to_string(i), "25.0000", i + 1});
        Bets->SetRunning(true);
        _shown = Decimal(1);
        _tier = Casino::Client::Feel::HeatTier::Low;
        _marked = false;
        // Past the rows' entry transitions.
        for (int i = 0; i < 40; ++i)
            Frame();
    }

    // One running tick as the screen runs it, then the UI update and compose.
    void Tick(double elapsedMs)
    {
        const Decimal m = Crash::CrashCurve::MultiplierAt(elapsedMs);
        if (m != _shown) {
            _shown = m;
            _readout->SetText(Casino::Client::Feel::Money::ToMultiplier(m));
            if (const auto tier = Casino::Client::Feel::MultiplierHeat::TierOf(m); tier != _tier) {
                _tier = tier;
                Overlay->ApplyHeat(tier);
                Casino::Client::Feel::MultiplierHeat::ApplyTier(_mult, tier);
            }
        }
        Overlay->Curve().Push(static_cast<float>(elapsedMs), m.ToDouble());
        if (Overlay->Sky() != nullptr) Overlay->Sky()->MarkDirtyRepaint();
        if (Overlay->Bezel() != nullptr) Overlay->Bezel()->MarkDirtyRepaint();
        Overlay->RidePlane();
        Overlay->UpdateGrid();
        if (!_marked && m >= Decimal::Parse("1.50")) {
            _marked = true;
            Overlay->PlaceMarker(m);
        }
        Frame();
    }
    void Frame()
    {
        _nowMs += static_cast<int64_t>(kTickMs);
        _clock.Advance(static_cast<int64_t>(kTickMs));
        _ui.Update(_nowMs);
        (void)_renderer.Render(_ui.PanelsInDrawOrder(), _target, 1.0f);
    }
    [[nodiscard]] const Paint::RenderStats& Stats() const { return _renderer.LastStats(); }

    std::unique_ptr<Crash::CrashPlotOverlay> Overlay;
    std::unique_ptr<Crash::CrashBetsPanel> Bets;

private:
    ManualClock _clock;
    int64_t _nowMs = 0;
    std::shared_ptr<Paint::PangoTextMeasurer> _text = std::make_shared<Paint::PangoTextMeasurer>();
    Ui::UiSystem _ui{_text};
    Paint::PanelRenderer _renderer{_text};
    Paint::Surface _target{kWidth, kHeight};
    Ui::Element* _root = nullptr;
    Ui::Label* _readout = nullptr;
    Ui::Element* _mult = nullptr;
    std::shared_ptr<Casino::Client::Feel::MotionTokens> _motion;
    Decimal _shown{1};
    Casino::Client::Feel::HeatTier _tier = Casino::Client::Feel::HeatTier::Low;
    bool _marked = false;
};

void MeasureScreen(benchmark::State& state, bool drift)
{
    FlyingScreen screen(drift);
    std::vector<double> frames, recorded, rasterized;
    double ms = 0;
    for (auto _ : state) {
        ms = ms < kRoundMs ? ms + kTickMs : kTickMs;
        if (ms == kTickMs) {
            state.PauseTiming();
            screen.OpenRound();
            state.ResumeTiming();
        }
        const auto start = std::chrono::steady_clock::now();
        screen.Tick(ms);
        frames.push_back(Milliseconds(std::chrono::steady_clock::now() - start));
        recorded.push_back(screen.Stats().Recorded);
        rasterized.push_back(screen.Stats().Rasterized);
    }
    Report(state, frames, recorded, rasterized);
}

void ScreenFrame(benchmark::State& state)
{
    MeasureScreen(state, true);
}

// The same with the parallax field still: what its drift costs.
void ScreenFrameStillField(benchmark::State& state)
{
    MeasureScreen(state, false);
}

// A cash-out lands between two ticks: the handler decorates the row, and the next frame (update
// and compose) puts it on screen. Timed from the event to the composed frame.
void CashOutRowLatency(benchmark::State& state)
{
    FlyingScreen screen;
    std::vector<double> latencies;
    double ms = 0;
    int next = 0;
    for (auto _ : state) {
        ms = ms < kRoundMs ? ms + kTickMs : kTickMs;
        if (ms == kTickMs || next >= Crash::CrashBetsPanel::MaxAllBetRows) {
            state.PauseTiming();
            screen.OpenRound();
            next = 0;
            ms = kTickMs;
            state.ResumeTiming();
        }
        screen.Tick(ms);
        const auto start = std::chrono::steady_clock::now();
        screen.Bets->OnPeerCashedOut(
            Crash::PeerCashOut{"player" + std::to_string(next++), "1.50", "37.5000", 0});
        screen.Frame();
        latencies.push_back(Milliseconds(std::chrono::steady_clock::now() - start));
    }
    state.counters["median_ms"] = Percentile(latencies, 0.5);
    state.counters["p95_ms"] = Percentile(latencies, 0.95);
    state.counters["p99_ms"] = Percentile(latencies, 0.99);
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::RegisterBenchmark("MultiplierAt", MultiplierAt);
    benchmark::RegisterBenchmark("CurvePaint", CurvePaint)->Unit(benchmark::kMicrosecond);
    const int roundTicks = static_cast<int>(kRoundMs / kTickMs);
    using Measure = void (*)(benchmark::State&);
    for (const auto& [name, measure] :
         {std::pair<const char*, Measure>{"StageFrame", StageFrame},
          std::pair<const char*, Measure>{"CurveAndPlaneFrame", CurveAndPlaneFrame},
          std::pair<const char*, Measure>{"StillFrame", StillFrame},
          std::pair<const char*, Measure>{"ScreenFrame", ScreenFrame},
          std::pair<const char*, Measure>{"ScreenFrameStillField", ScreenFrameStillField}})
        benchmark::RegisterBenchmark(name, measure)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(roundTicks)
            ->Repetitions(kRepetitions)
            ->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("CashOutRowLatency", CashOutRowLatency)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(Crash::CrashBetsPanel::MaxAllBetRows * 8)
        ->Repetitions(kRepetitions)
        ->ReportAggregatesOnly(true);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
