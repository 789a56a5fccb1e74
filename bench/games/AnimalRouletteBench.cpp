// What the Animal Roulette wheel costs at its busiest, at 720 x 1280: stakes on the boards and a
// full peer rail, the lock's spin, the landing on the drawn segment (the wheel, its rim marks and
// the hub repainted as it turns), then the win's verdict and celebration with its sparks. Each
// frame (UI update and Cairo compose) is timed on its own: the landing's while the wheel lands,
// the win's for the second after; counters give each one's median, 95th and 99th percentile and
// worst frame over four rounds, and what opening the table took (FrameFigures.h). Target: every
// frame under 8 ms at p99. GAMES_BENCH_TRACE=1 prints every timed frame.
#include "FrameFigures.h"
#include "ScreenFrames.h"

#include "GameArt/Wheels/WheelSpin.h"
#include "Games/AnimalRoulette/AnimalRouletteScreen.h"
#include "Games/AnimalRoulette/HandAnimalRouletteFeed.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace Animal = Casino::Games::AnimalRoulette;
namespace Rounds = Casino::Games::Rounds;

namespace {

constexpr int kRounds = 4;
constexpr int64_t kCelebrationMs = 1000;
// A wheel still landing after this has gone wrong.
constexpr int64_t kLandingCapMs = 10000;

class AnimalTable
    : public GamesBench::ScreenFrames<Animal::AnimalRouletteScreen, GamesBench::FrameSteps::UiOnly>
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
        Run(100);
        for (const char* tap : {"bet-lion", "bet-hunters"}) {
            const std::size_t placed = Feed->Bets.size();
            if (!Tap(tap) || Feed->Bets.size() != placed + 1) return false;
            Feed->Accept(placed, "100.0000", "24800.0000");
        }
        // A full rail: the four newest named bets of the table.
        for (int i = 1; i <= 6; ++i)
            Feed->Peer.Raise(Rounds::RoundPeerBet{"Player " + std::to_string(i), "250.0000", i});
        Run(100);
        Feed->Locked.Raise(Rounds::RoundLocked{round, 3000});
        Run(400);
        Feed->DrawnEvent.Raise(Animal::AnimalOutcome{30, "lion", "hunters"});
        const auto landingNow = [&] {
            const auto* spin = Screen().Spin();
            return spin != nullptr && (spin->IsSpinning() || spin->IsLanding());
        };
        if (!Time("landing", kLandingCapMs, landing, landingNow, [](int64_t) {})) return false;
        Feed->Mine.Raise(
            Rounds::MyRoundResult{round,
                                  {{round * 10, "lion", "100.0000", "57.6", "5760.0000", true},
                                   {round * 10 + 1, "hunters", "100.0000", "2.9", "290.0000", true}},
                                  "30850.0000"});
        Time(kCelebrationMs, win);
        Feed->Settled.Raise(Rounds::RoundSettled{round, 3000, 8});
        Run(1000);
        return true;
    }

    std::shared_ptr<Animal::Testing::HandAnimalRouletteFeed> Feed =
        std::make_shared<Animal::Testing::HandAnimalRouletteFeed>();
};

void AnimalRouletteLanding(benchmark::State& state)
{
    GamesBench::PlayRounds<AnimalTable>(state, kRounds, "landing", "win", &AnimalTable::PlayRound,
                                        "the wheel never landed, or the boards are not where the bench taps");
}

} // namespace

BENCHMARK(AnimalRouletteLanding)->Unit(benchmark::kMillisecond)->Iterations(1);
