// What the greyhound table costs at its busiest, at 720 x 1280: bets on three traps, the race
// locked with the whole field running under the live phase bar, then the drawn order run home
// place by place with a photo finish, and the win's celebration (sparks, wash, banner) once the
// held settlement lands. Each frame (UI update and Cairo compose) is timed on its own: the
// running field's while the race is locked, the finish's from the draw to two seconds after the
// banner; counters give each one's median, 95th and 99th percentile and worst frame, over four
// races, and what opening the table took (FrameFigures.h). Target: median under 2 ms, p99 under
// 8 ms. GAMES_BENCH_TRACE=1 prints every timed frame.
#include "FrameFigures.h"
#include "ScreenFrames.h"

#include "Games/DogRacing/DogRacingScreen.h"
#include "Games/DogRacing/IDogRacingFeed.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace DogRacing = Casino::Games::DogRacing;
namespace Rounds = Casino::Games::Rounds;

namespace {

constexpr int kRounds = 4;
constexpr int64_t kRunningMs = 3000;
// The finish runs nine reveal steps at most; past this it has gone wrong.
constexpr int64_t kFinishCapMs = 10000;
constexpr int64_t kAfterBannerMs = 2000;

// The room as the bench drives it: events raised by hand, bets kept for their answers.
class BenchDogFeed final : public DogRacing::IDogRacingFeed
{
public:
    Platform::Event<const Rounds::RoundOpened&>& Opened() override { return Open; }
    Platform::Event<const Rounds::RoundLocked&>& LockedEvent() override { return Lock; }
    Platform::Event<const Rounds::RoundSettled&>& SettledEvent() override { return Settled; }
    Platform::Event<const Rounds::MyRoundResult&>& MyResult() override { return Result; }
    Platform::Event<const Rounds::BalanceChanged&>& BalanceMoved() override { return Balance; }
    Platform::Event<const DogRacing::DrDrawn&>& Drawn() override { return Draw; }
    Platform::Event<const DogRacing::DrBetSeen&>& BetSeen() override { return Seen; }
    Platform::Event<int32_t>& BetCountSeen() override { return Count; }
    Platform::Event<const DogRacing::DrFairness&>& FairnessSeen() override { return Fair; }
    Platform::Event<bool>& LinkChanged() override { return Link; }
    [[nodiscard]] bool LinkUp() const override { return true; }

    void Subscribe() override { ++Subscribes; }
    void Unsubscribe() override {}
    void AttachRoom() override {}
    void DetachRoom() override {}
    void PlaceBet(const std::string&, const std::string&, AckHandler) override {}
    void PlaceSelection(const DogRacing::DrSelection&, const std::string& stake, AckHandler onAck) override
    {
        Bets.emplace_back(stake, std::move(onAck));
    }
    void FetchDemoSettlement(int64_t, ResultHandler) override {}

    Platform::Event<const Rounds::RoundOpened&> Open;
    Platform::Event<const Rounds::RoundLocked&> Lock;
    Platform::Event<const Rounds::RoundSettled&> Settled;
    Platform::Event<const Rounds::MyRoundResult&> Result;
    Platform::Event<const Rounds::BalanceChanged&> Balance;
    Platform::Event<const DogRacing::DrDrawn&> Draw;
    Platform::Event<const DogRacing::DrBetSeen&> Seen;
    Platform::Event<bool> Link;
    Platform::Event<int32_t> Count;
    Platform::Event<const DogRacing::DrFairness&> Fair;
    int Subscribes = 0;
    std::vector<std::pair<std::string, AckHandler>> Bets;
};

// The screen with what the frame harness asks of it: whether its feed has started.
class BenchDogScreen : public DogRacing::DogRacingScreen
{
public:
    explicit BenchDogScreen(std::shared_ptr<BenchDogFeed> feed)
        : DogRacingScreen([feed] { return feed; }), _feed(std::move(feed))
    {
    }
    [[nodiscard]] bool FeedStarted() const { return _feed->Subscribes > 0; }

private:
    std::shared_ptr<BenchDogFeed> _feed;
};

class DogTable : public GamesBench::ScreenFrames<BenchDogScreen, GamesBench::FrameSteps::AsGameLayer>
{
public:
    bool Load()
    {
        Casino::Client::Framework::GameContext context = Casino::Client::Framework::GameContext::Offline();
        context.HasSession = [] { return true; };
        if (!Open(Feed, context)) return false;
        Feed->Balance.Raise(Rounds::BalanceChanged{"25000.0000", "0", "snapshot"});
        return true;
    }

    bool PlayRound(int64_t round, std::vector<double>& running, std::vector<double>& finish)
    {
        Feed->Open.Raise(Rounds::RoundOpened{round, 9000, "10.0000", "5000.0000"});
        Feed->Fair.Raise(DogRacing::DrFairness{round, std::string(64, 'c'), std::nullopt});
        for (int32_t i = 0; i < 4; ++i)
            Feed->Seen.Raise(DogRacing::DrBetSeen{"Guest " + std::to_string(i), "250.0000", i + 1, false});
        Run(100);
        int64_t betId = round * 10;
        for (const char* runner : {"runner-1", "runner-2", "runner-5"}) {
            const std::size_t placed = Feed->Bets.size();
            if (!Tap(runner) || Feed->Bets.size() != placed + 1) return false;
            Rounds::BetAck ack;
            ack.BetId = ++betId;
            ack.Stake = Feed->Bets[placed].first;
            ack.Balance = "24800.0000";
            Feed->Bets[placed].second(ack);
        }
        Run(100);
        Feed->Lock.Raise(Rounds::RoundLocked{round, kRunningMs + 1000});
        Run(200);
        Time(kRunningMs, running);

        DogRacing::DrOutcome outcome;
        outcome.Order = {2, 1, 3, 4, 5, 6};
        outcome.Margin = "nose";
        outcome.IsPresent = true;
        Feed->Draw.Raise(DogRacing::DrDrawn{outcome, false});
        // The settlement lands while the field runs home: held until the finish has been shown.
        Feed->Settled.Raise(Rounds::RoundSettled{round, 4000, 7});
        Feed->Result.Raise(Rounds::MyRoundResult{
            round,
            {Rounds::MyBet{round * 10 + 1, std::nullopt, "100.0000", "0.0000", "0.0000", false},
             Rounds::MyBet{round * 10 + 2, std::nullopt, "100.0000", "4.31", "431.0000", true},
             Rounds::MyBet{round * 10 + 3, std::nullopt, "100.0000", "0.0000", "0.0000", false}},
            "25131.0000"});
        if (!Time(
                "finish", kFinishCapMs, finish, [&] { return Screen().RevealRunning(); }, [](int64_t) {}))
            return false;
        Time(kAfterBannerMs, finish);
        Run(1000);
        return true;
    }

    std::shared_ptr<BenchDogFeed> Feed = std::make_shared<BenchDogFeed>();
};

void DogRacingRace(benchmark::State& state)
{
    GamesBench::PlayRounds<DogTable>(state, kRounds, "running", "finish", &DogTable::PlayRound,
                                     "the finish never ended, or the trap rows are not where the bench taps");
}

} // namespace

BENCHMARK(DogRacingRace)->Unit(benchmark::kMillisecond)->Iterations(1);
