// What the fish tank costs at its busiest, at 720 x 1280: a full tank (twenty fish swimming on
// the shared clock, fish arriving and leaving, the other cannons' kills running down the feed),
// and the player's own shots on top (the cannon firing at the reload, kills paid with their
// celebration, the cooldown bar running). The tank runs on the instant tables' harness
// (InstantBench.h) with a bench-side client that the bench answers at once. Each frame (the app's
// frame, then the Cairo compose) is timed on its own: the swim's while only the tank moves, the
// shots' while the cannon fires too; counters give each one's median, 95th and 99th percentile
// and worst frame, the whole row's p99 and worst, over four rounds, and what opening the table
// took (FrameFigures.h). Target: a median under 2 ms, every frame under 8 ms at p99.
// GAMES_BENCH_TRACE=1 prints every timed frame.
#include "InstantBench.h"

#include "Games/FishShooting/FishShootingScreen.h"
#include "Games/FishShooting/IFishShootingClient.h"
#include "Json/JsonValue.h"
#include "Models/ArenaStakeLevel.h"
#include "Models/ArenaViews.h"
#include "Platform/Async/Clock.h"
#include "Platform/Core/DateTime.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Fish = Casino::Games::FishShooting;
namespace Models = Casino::Models;
using namespace GamesBench::Instant;

namespace {

constexpr int64_t kServerStartMs = 1'800'000'000'000;
constexpr int kTankFish = 20;
constexpr int64_t kPhaseMs = 3000;
constexpr int64_t kSpawnEveryMs = 250;
constexpr int64_t kBotKillEveryMs = 600;
constexpr int64_t kCooldownMs = 400;
constexpr int32_t kMySeat = 0;

struct Species
{
    const char* Key;
    int32_t Type;
    int32_t Multiple;
};
constexpr std::array<Species, 9> kSpecies{{{"clownfish", 0, 2},
                                           {"pufferfish", 1, 3},
                                           {"angelfish", 2, 5},
                                           {"turtle", 3, 8},
                                           {"swordfish", 4, 12},
                                           {"manta_ray", 5, 20},
                                           {"shark", 6, 40},
                                           {"golden_dragon", 7, 100},
                                           {"kraken", 8, 200}}};

// Answers what the screen asks for at once, but for the balance (the harness answers it) and the
// join, the shots and the leave, which the bench answers when it likes.
class BenchFishClient final : public Fish::IFishShootingClient
{
public:
    void Levels(LevelsHandler onResult, ErrorHandler) override
    {
        Models::ArenaStakeLevel level;
        level.Level = "low";
        level.BuyIn = Models::Money::Parse("100.00");
        level.BulletCost = Models::Money::Parse("0.10");
        level.MaxPower = 10;
        level.EdgeBps = 300;
        level.Seats = 4;
        level.MaxPayout = Models::Money::Parse("500.00");
        level.Enabled = true;
        if (onResult) onResult({level});
    }
    void Join(std::string, ViewHandler onResult, ErrorHandler) override { JoinAsk = std::move(onResult); }
    void Fire(int64_t, int64_t targetId, int32_t, ShotHandler onResult, ErrorHandler) override
    {
        ShotAsks.push_back({targetId, std::move(onResult)});
    }
    void Resync(ViewHandler onResult, ErrorHandler) override
    {
        if (onResult) onResult(std::nullopt);
    }
    void Leave(PayoutHandler, ErrorHandler) override {}
    void Balance(BalanceHandler onResult) override { BalanceAsk.Hold(std::move(onResult)); }
    void Dispose() override {}

    Pending<std::string> BalanceAsk;
    ViewHandler JoinAsk;
    std::vector<std::pair<int64_t, ShotHandler>> ShotAsks;
};

class FishTank : public InstantTable<Fish::FishShootingScreen, BenchFishClient>
{
public:
    // The shared clock as the server would send it: its start run on by the manual clock.
    [[nodiscard]] int64_t ServerNowMs() const
    {
        return kServerStartMs +
               static_cast<int64_t>((Platform::Clock::Current().RealtimeSeconds() - _openedAt) * 1000.0);
    }

    // Buys in and fills the tank; false when the level card or the join is missing.
    bool Seat()
    {
        _openedAt = Platform::Clock::Current().RealtimeSeconds();
        if (!Press("level-low") || !Client->JoinAsk) return false;
        Models::PersonalArenaView view;
        view.SeatIndex = kMySeat;
        view.Arena = Arena();
        view.Session = Session(0);
        std::exchange(Client->JoinAsk, nullptr)(view);
        Run(10 * kFrameMs);
        return Screen().State() == Fish::FishState::Playing && Screen().PoolSize() == kTankFish;
    }

    // Fish arrive and leave, the bots kill; the player fires at the reload when shooting.
    void Play(int64_t ms, Frames& frames, const char* phase, bool shooting)
    {
        for (int64_t t = 0; t < ms; t += kFrameMs) {
            if (t % kSpawnEveryMs == 0) Churn();
            if (t % kBotKillEveryMs == 0) KillBy(2 + static_cast<int32_t>((t / kBotKillEveryMs) % 2));
            if (shooting) Shoot();
            Time(kFrameMs, frames, phase);
        }
    }

private:
    Models::PublicArenaView Arena()
    {
        Models::PublicArenaView arena;
        arena.ArenaId = 1;
        arena.MaxPower = 10;
        arena.BulletCost = Models::Money::Parse("0.10");
        arena.ServerTime = *Platform::DateTime::FromUnixMilliseconds(ServerNowMs());
        arena.CapturedAt = Platform::Clock::Current().RealtimeSeconds();
        for (int32_t i = 0; i < 4; ++i) {
            Models::ArenaSeat seat;
            seat.Index = i;
            seat.Occupied = i != 1;
            seat.IsBot = i >= 2;
            seat.Connected = true;
            arena.Seats.push_back(seat);
        }
        // A tank already full, each fish part-way across.
        for (int i = 0; i < kTankFish; ++i)
            arena.Targets.push_back(NewFish(-static_cast<int64_t>(i) * 600));
        return arena;
    }
    Models::ArenaSession Session(int64_t nextShotInMs)
    {
        Models::ArenaSession session;
        session.SessionId = 1;
        session.Credit = Models::Money::Parse(std::to_string(100 + _kills) + ".00");
        session.BulletCost = Models::Money::Parse("0.10");
        session.MaxPower = 10;
        session.Shots = _shots;
        session.Kills = _kills;
        session.NextShotInMs = nextShotInMs;
        return session;
    }
    Models::ArenaTarget NewFish(int64_t bornMs)
    {
        const Species& kind = kSpecies[static_cast<std::size_t>(_nextId % kSpecies.size())];
        Models::ArenaTarget fish;
        fish.Id = _nextId++;
        fish.Type = kind.Type;
        fish.Key = kind.Key;
        fish.Multiple = kind.Multiple;
        fish.SpawnedAt = ServerNowMs() + bornMs;
        fish.ExpireAt = fish.SpawnedAt + 12'000 + (fish.Id % 5) * 2'000;
        fish.Path = Casino::Net::JsonValue::Object();
        fish.Path.Set("lane", static_cast<int32_t>(fish.Id % 6)).Set("heading", fish.Id % 2 == 0 ? 1 : -1);
        _alive.push_back(fish.Id);
        _expireAt[fish.Id] = fish.ExpireAt;
        return fish;
    }
    // One fish in; the oldest out past a full tank, and every fish whose time is up, as the
    // server expires them.
    void Churn()
    {
        Client->TargetsSpawned.Raise(std::vector<Models::ArenaTarget>{NewFish(0)});
        std::vector<int64_t> gone;
        if (static_cast<int>(_alive.size()) > kTankFish) {
            gone.push_back(_alive.front());
            _alive.pop_front();
        }
        const int64_t now = ServerNowMs();
        for (auto it = _alive.begin(); it != _alive.end();) {
            if (_expireAt[*it] <= now) {
                gone.push_back(*it);
                it = _alive.erase(it);
            } else {
                ++it;
            }
        }
        if (!gone.empty()) Client->TargetsExpired.Raise(gone);
    }
    void KillBy(int32_t seat)
    {
        if (_alive.size() < 2) return;
        const int64_t id = _alive[_alive.size() / 2];
        Forget(id);
        const Species& kind = kSpecies[static_cast<std::size_t>(id % kSpecies.size())];
        Client->KillPosted.Raise(Fish::FishKill{seat, id, kind.Type, kind.Multiple});
    }
    void Forget(int64_t id)
    {
        for (auto it = _alive.begin(); it != _alive.end(); ++it)
            if (*it == id) {
                _alive.erase(it);
                return;
            }
    }
    // Fires at the newest fish once the cannon has reloaded; the shot is answered at once, every
    // other one a kill.
    void Shoot()
    {
        if (Screen().SharedNowMs() < Screen().NextShotAtMs() || _alive.empty()) return;
        const int64_t id = _alive.back();
        if (!Press("fish-" + std::to_string(id)) || Client->ShotAsks.empty()) return;
        auto [target, answer] = std::move(Client->ShotAsks.back());
        Client->ShotAsks.clear();
        const bool killed = _shots % 2 == 0;
        ++_shots;
        if (killed) ++_kills;
        const Species& kind = kSpecies[static_cast<std::size_t>(target % kSpecies.size())];
        Models::ArenaShotResult result;
        result.Priced = true;
        result.TargetId = target;
        result.TargetType = kind.Type;
        result.Power = 1;
        result.Cost = Models::Money::Parse("0.10");
        result.Killed = killed;
        result.Payout = Models::Money::Parse(killed ? "1.00" : "0.00");
        result.Credit = Session(kCooldownMs).Credit;
        result.Shots = _shots;
        result.Kills = _kills;
        Client->SessionChanged.Raise(Session(kCooldownMs));
        if (answer) answer(result);
        if (killed) {
            Forget(target);
            Client->KillPosted.Raise(Fish::FishKill{kMySeat, target, kind.Type, kind.Multiple});
        }
    }

    double _openedAt = 0;
    int64_t _nextId = 1;
    std::deque<int64_t> _alive;
    std::map<int64_t, int64_t> _expireAt;
    int32_t _shots = 0;
    int32_t _kills = 0;
};

void FishShootingTank(benchmark::State& state)
{
    Frames swim;
    Frames shots;
    std::vector<double> opens;
    for (auto _ : state) {
        const auto opened = OpenTable<FishTank>(state, opens, [](FishTank& t) { return t.Seat(); });
        if (!opened) return;
        for (int round = 0; round < kHands; ++round) {
            opened->Play(kPhaseMs, swim, "swim", false);
            opened->Play(kPhaseMs, shots, "shots", true);
        }
    }
    GamesBench::ReportPhases(state, {{"swim", &swim.All}, {"shots", &shots.All}}, opens);
    state.counters["swim_drawn_median_ms"] = GamesBench::Percentile(swim.Drawn, 0.5);
    state.counters["shots_drawn_median_ms"] = GamesBench::Percentile(shots.Drawn, 0.5);
}

} // namespace

BENCHMARK(FishShootingTank)->Unit(benchmark::kMillisecond)->Iterations(1);
