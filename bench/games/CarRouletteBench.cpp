// What the Car Roulette table costs at its busiest, at 720 x 1280: stakes on two tiles, a full peer
// rail, the lock and the wheel's spin, then the landing on the supercar with the win's celebration
// (sparks and wash) firing while the wheel still slows, and the second after it lands. Each frame
// (UI update and Cairo compose) is timed on its own: the landing's while the wheel lands, the
// win's for the second after; counters give each one's median, 95th and 99th percentile and worst
// frame, the whole row's p99 and worst, over four rounds, and what opening the table took
// (FrameFigures.h). Target: every frame under 8 ms at p99. GAMES_BENCH_TRACE=1 prints every timed
// frame.
#include "FrameFigures.h"
#include "ScreenFrames.h"

#include "GameArt/Wheels/WheelSpin.h"
#include "Games/CarRoulette/CarRouletteScreen.h"
#include "Games/CarRoulette/HandCarRouletteFeed.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace CarRoulette = Casino::Games::CarRoulette;
namespace Rounds = Casino::Games::Rounds;

namespace {

constexpr int kRounds = 4;
constexpr int64_t kCelebrationMs = 1000;
// A landing still running after this has gone wrong.
constexpr int64_t kLandingCapMs = 10000;

class CarTable
    : public GamesBench::ScreenFrames<CarRoulette::CarRouletteScreen, GamesBench::FrameSteps::AsGameLayer>
{
public:
    bool Load()
    {
        Casino::Client::Framework::GameContext context = Casino::Client::Framework::GameContext::Offline();
        context.HasSession = [] { return true; };
        if (!Open([feed = Feed] { return feed; }, context)) return false;
        Feed->Balance.Raise(Rounds::BalanceChanged{"25000.0000", "0", "snapshot"});
        return true;
    }

    bool PlayRound(int64_t round, std::vector<double>& landing, std::vector<double>& win)
    {
        Feed->OpenedEvent.Raise(Rounds::RoundOpened{round, 9000, "10.0000", "5000.0000"});
        Feed->Snapshot.Raise(CarRoulette::CarTableSnapshot{
            round, 12, {{"Meera", "250.0000", 0}, {"Kabir", "100.0000", 0}, {"Isha", "500.0000", 0}}});
        Run(100);
        for (const char* tile : {"bet-sedan", "bet-supercar"}) {
            const std::size_t placed = Feed->Bets.size();
            if (!Tap(tile) || Feed->Bets.size() != placed + 1) return false;
            Feed->Accept(placed, "24800.0000");
        }
        Feed->Peer.Raise(CarRoulette::CarPeerBet{"Arjun", "50.0000", 13});
        Run(100);
        Feed->Locked.Raise(Rounds::RoundLocked{round, 3000});
        Run(600);
        Feed->DrawnEvent.Raise(CarRoulette::CarOutcome{45, "supercar"});
        // The server settles while the wheel still lands: the verdict and its celebration do not
        // wait for the landing.
        Feed->Settled.Raise(Rounds::RoundSettled{round, 4000, 14});
        Feed->Mine.Raise(
            Rounds::MyRoundResult{round,
                                  {Rounds::MyBet{1, "sedan", "100.0000", "0", "0.0000", false},
                                   Rounds::MyBet{2, "supercar", "100.0000", "45.6", "4560.0000", true}},
                                  "29360.0000"});
        if (!Time(
                "landing", kLandingCapMs, landing, [&] { return Screen().Spin()->IsLanding(); },
                [](int64_t) {}))
            return false;
        Time(kCelebrationMs, win);
        Run(2000);
        return true;
    }

    std::shared_ptr<CarRoulette::Testing::HandCarRouletteFeed> Feed =
        std::make_shared<CarRoulette::Testing::HandCarRouletteFeed>();
};

void CarRouletteLanding(benchmark::State& state)
{
    GamesBench::PlayRounds<CarTable>(state, kRounds, "landing", "win", &CarTable::PlayRound,
                                     "the wheel never landed, or the tiles are not where the bench taps");
}

} // namespace

BENCHMARK(CarRouletteLanding)->Unit(benchmark::kMillisecond)->Iterations(1);
