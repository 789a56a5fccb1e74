// What the Spin Wheel table costs at its busiest, at 720 x 1280: stakes on two rings, the lock and
// the wheel's spin-up, the landing from the draw until the hub reads the position (the result held
// through it), then the win's sparks, wash and toast. Each frame (UI update and Cairo compose) is
// timed on its own: the landing's while the wheel decelerates and the rings read out, the win's for
// the second after; counters give each one's median, 95th and 99th percentile and worst frame, the
// whole row's p99 and worst, over four rounds, and what opening the table took (FrameFigures.h).
// Target: every frame under 8 ms at p99. GAMES_BENCH_TRACE=1 prints every timed frame.
#include "FrameFigures.h"
#include "ScreenFrames.h"

#include "Games/SpinWheel/HandSpinWheelFeed.h"
#include "Games/SpinWheel/SpinWheelScreen.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace SpinWheel = Casino::Games::SpinWheel;

namespace {

constexpr int kRounds = 4;
constexpr int64_t kCelebrationMs = 1000;
// A wheel still landing after this has gone wrong.
constexpr int64_t kLandingCapMs = 10000;
// Wild's 15x: the hottest win the wheel pays.
constexpr int kTopWildPosition = 30;

class SpinWheelTable
    : public GamesBench::ScreenFrames<SpinWheel::SpinWheelScreen, GamesBench::FrameSteps::UiOnly>
{
public:
    bool Load()
    {
        if (!Open([feed = Feed] { return feed; }, Casino::Client::Framework::GameContext::Offline()))
            return false;
        Feed->Balance.Raise({"25000.0000", "0", "snapshot"});
        return true;
    }

    bool PlayRound(int64_t round, std::vector<double>& landing, std::vector<double>& win)
    {
        Feed->OpenedEvent.Raise({round, 9000, "10.0000", "5000.0000"});
        Run(100);
        for (const char* ring : {"ring-calm", "ring-wild"}) {
            const std::size_t placed = Feed->Bets.size();
            if (!Tap(ring) || !Tap("slip-action") || Feed->Bets.size() != placed + 1) return false;
            Feed->Accept(placed, "100.0000", "24800.0000");
        }
        Run(100);
        Feed->Locked.Raise({round, 3000});
        Run(600);
        Feed->DrawnEvent.Raise({kTopWildPosition, "calm_3", "steady_0", "wild_4"});
        // The server settles while the wheel still turns: the table holds it until the hub step.
        Feed->Mine.Raise({round,
                          {{1, "calm", "100.0000", "1.50", "150.0000", true},
                           {2, "wild", "100.0000", "15.00", "1500.0000", true}},
                          "26450.0000"});
        if (!Time(
                "landing", kLandingCapMs, landing, [&] { return Screen().HoldsResult(); }, [](int64_t) {}))
            return false;
        Time(kCelebrationMs, win);
        Feed->Settled.Raise({round, 4000, 6});
        Run(2000);
        return true;
    }

    std::shared_ptr<SpinWheel::Testing::HandSpinWheelFeed> Feed =
        std::make_shared<SpinWheel::Testing::HandSpinWheelFeed>();
};

void SpinWheelLanding(benchmark::State& state)
{
    GamesBench::PlayRounds<SpinWheelTable>(
        state, kRounds, "landing", "win", &SpinWheelTable::PlayRound,
        "the wheel never landed, or the rings are not where the bench taps");
}

} // namespace

BENCHMARK(SpinWheelLanding)->Unit(benchmark::kMillisecond)->Iterations(1);
