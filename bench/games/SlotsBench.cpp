// What the slot machines cost at 720 x 1280. The backdrop rows: one world's scene alone on its
// stage (BackdropStage, tests/Games/SlotsLantern), advanced at 60 fps for two seconds of drift, a
// spin armed (a charge) for a second, then a Max win's flare for three seconds. Each frame (the
// backdrop's advance, the UI update and the Cairo compose) is timed on its own; counters give each
// phase's median, 95th and 99th percentile and worst frame and the whole row's p99 and worst
// (FrameFigures.h). The scene repaints every third frame, so its p99 is a repaint's cost; the
// repaint_ counters give the frames that drew something on their own.
// Target: median under 1 ms and p99 under 4 ms, a share of the whole machine's 2 ms and 8 ms.
// GAMES_BENCH_TRACE=1 prints every timed frame with what the renderer did in it.
#include "FrameFigures.h"

#include "Games/SlotsLantern/SlotsBackdropStage.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace SlotsLantern = Casino::Games::SlotsLantern;

namespace SlotsBench {

// Frames of a stage timed one by one: the helper every slots row renders its frames through.
// step runs before each frame (a screen's per-frame work); the frame is what the stage does.
// Frames the renderer drew something in (a repaint) also go into repaints, when given.
template <class TStage, class TStep>
void TimeFrames(TStage& stage, const char* phase, float seconds, std::vector<double>& frames, TStep step,
                std::vector<double>* repaints = nullptr)
{
    const float dt = SlotsLantern::Testing::kFrameSeconds;
    for (float gone = 0; gone + dt / 2 < seconds; gone += dt) {
        const auto start = std::chrono::steady_clock::now();
        step();
        stage.Frame(dt);
        frames.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        if (repaints != nullptr && stage.Stats().Recorded > 0) repaints->push_back(frames.back());
        if (std::getenv("GAMES_BENCH_TRACE") != nullptr) {
            const auto& st = stage.Stats();
            std::fprintf(stderr, "%s +%5.2f s %6.2f ms rec %d ras %d blit %d damage %.0fx%.0f at %.0f,%.0f\n",
                         phase, static_cast<double>(gone), frames.back(), st.Recorded, st.Rasterized,
                         st.Blitted, st.Damage.Width, st.Damage.Height, st.Damage.X, st.Damage.Y);
        }
    }
}

void Backdrop(benchmark::State& state, SlotsLantern::SlotsWorld world)
{
    std::vector<double> drift;
    std::vector<double> charged;
    std::vector<double> flare;
    std::vector<double> opens;
    std::vector<double> repaints;
    for (auto _ : state) {
        state.PauseTiming();
        const auto opening = std::chrono::steady_clock::now();
        SlotsLantern::Testing::BackdropStage stage(world);
        opens.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - opening).count());
        state.ResumeTiming();
        TimeFrames(
            stage, "drift", 2.0f, drift, [] {}, &repaints);
        stage.Backdrop->Charge();
        TimeFrames(
            stage, "charged", 1.0f, charged, [] {}, &repaints);
        stage.Backdrop->Flare(Casino::Client::Feel::HeatTier::Max);
        TimeFrames(
            stage, "flare", 3.0f, flare, [] {}, &repaints);
    }
    GamesBench::ReportPhases(state, {{"drift", &drift}, {"charged", &charged}, {"flare", &flare}}, opens);
    std::vector<double> all = drift;
    all.insert(all.end(), charged.begin(), charged.end());
    all.insert(all.end(), flare.begin(), flare.end());
    state.counters["median_ms"] = GamesBench::Percentile(all, 0.5);
    // The idle frames between repaints cost next to nothing: what one repaint costs.
    state.counters["repaint_median_ms"] = GamesBench::Percentile(repaints, 0.5);
    state.counters["repaint_p90_ms"] = GamesBench::Percentile(repaints, 0.9);
}

} // namespace SlotsBench

namespace {

void SlotsBackdrop(benchmark::State& state, SlotsLantern::SlotsWorld world)
{
    SlotsBench::Backdrop(state, world);
}

} // namespace

BENCHMARK_CAPTURE(SlotsBackdrop, Courtyard, SlotsLantern::SlotsWorld::LanternNights)
    ->Name("SlotsBackdrop/Courtyard")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(SlotsBackdrop, Substation, SlotsLantern::SlotsWorld::Volt77)
    ->Name("SlotsBackdrop/Substation")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(SlotsBackdrop, Bazaar, SlotsLantern::SlotsWorld::FruitBazaar)
    ->Name("SlotsBackdrop/Bazaar")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(SlotsBackdrop, Vault, SlotsLantern::SlotsWorld::RanisJewels)
    ->Name("SlotsBackdrop/Vault")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(SlotsBackdrop, Stadium, SlotsLantern::SlotsWorld::SuperOver)
    ->Name("SlotsBackdrop/Stadium")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(SlotsBackdrop, Rooftop, SlotsLantern::SlotsWorld::DiwaliRockets)
    ->Name("SlotsBackdrop/Rooftop")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
