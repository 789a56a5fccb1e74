// What the keno table costs at its busiest, at 720 x 1280: a full ticket of ten picks placed, the
// lock, then the 20 balls called onto the lit board (each ball lands with its class, its order
// label, the stamp, the live rung and the estimate), and the paid ticket's toast and celebration.
// Each frame (the UI update and the Cairo compose) is timed on its own: the calling's from the
// draw until the last ball, the win's for the second after; counters give each one's median, 95th
// and 99th percentile and worst frame, the whole row's p99 and worst, over four rounds, and what
// opening the table took (FrameFigures.h). Target: a median under 2 ms, every frame under 8 ms at
// p99. GAMES_BENCH_TRACE=1 prints every timed frame.
#include "FrameFigures.h"
#include "ScreenFrames.h"

#include "GameKit/Framework/GameContext.h"
#include "Games/Keno/HandKenoFeed.h"
#include "Games/Keno/KenoScreen.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Keno = Casino::Games::Keno;

namespace {

constexpr int kRounds = 4;
constexpr int64_t kCelebrationMs = 1000;
// A call still running after this has gone wrong (20 balls take 15 fast and 5 normal beats).
constexpr int64_t kCallCapMs = 10000;

class KenoTable : public GamesBench::ScreenFrames<Keno::KenoScreen, GamesBench::FrameSteps::AsGameLayer>
{
    using Frames = GamesBench::ScreenFrames<Keno::KenoScreen, GamesBench::FrameSteps::AsGameLayer>;

public:
    bool Load()
    {
        if (!Open(Feed, Casino::Client::Framework::GameContext::Offline())) return false;
        Feed->Balance.Raise(Keno::BalanceChanged{"25000.0000", "0", "snapshot"});
        return true;
    }

    bool PlayRound(int64_t round, std::vector<double>& calling, std::vector<double>& win)
    {
        Feed->OpenedEvent.Raise(Keno::RoundOpened{round, 9000, std::nullopt, std::nullopt});
        Run(100);
        // Five of the ten picks are drawn, spread over the call.
        for (const int32_t n : {3, 7, 12, 18, 25, 31, 33, 36, 38, 40}) {
            if (!Tap(("keno-cell-" + std::to_string(n)).c_str())) return false;
        }
        const std::size_t placed = Feed->Tickets.size();
        if (!Tap("slip-action") || Feed->Tickets.size() != placed + 1) return false;
        Feed->Accept(placed, "24980.0000");
        Run(100);
        Feed->Locked.Raise(Keno::RoundLocked{round, 2000});
        Run(300);
        const std::vector<int32_t> drawn = {41, 7,  55, 12, 60, 2,  18, 71, 44, 5,
                                            25, 66, 9,  50, 77, 13, 62, 31, 58, 80};
        Feed->Draws.Raise(Keno::KenoOutcome{drawn, round, false});
        Feed->Draws.Raise(Keno::KenoOutcome{drawn, round, false});
        if (!Time(
                "calling", kCallCapMs, calling, [&] { return Screen().Calling(); }, [](int64_t) {}))
            return false;
        Feed->Draws.Raise(Keno::KenoOutcome{drawn, round, true});
        Feed->Settled.Raise(Keno::RoundSettled{round, 4000, 6});
        Feed->Mine.Raise(Keno::MyRoundResult{round,
                                             {Keno::MyBet{round, R"({"picks":[3,7,12,18,25,31,33,36,38,40]})",
                                                          "20.0000", "8.45", "169.0000", true}},
                                             "25149.0000"});
        Time(kCelebrationMs, win);
        Run(2000);
        return true;
    }

    std::shared_ptr<Keno::Testing::HandKenoFeed> Feed = std::make_shared<Keno::Testing::HandKenoFeed>();
};

void KenoCalling(benchmark::State& state)
{
    GamesBench::PlayRounds<KenoTable>(state, kRounds, "calling", "win", &KenoTable::PlayRound,
                                      "the call never ended, or the cells are not where the bench taps");
}

} // namespace

BENCHMARK(KenoCalling)->Unit(benchmark::kMillisecond)->Iterations(1);
