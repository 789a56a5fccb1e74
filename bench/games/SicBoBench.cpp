// What the Sic Bo table costs at its busiest, at 720 x 1280: stakes on the board, the lock, the
// three dice rattling in the basin from the draw until the last one lands (the settlement held
// through it), then the win's banner and celebration. Each frame (UI update and Cairo compose) is
// timed on its own: the rattle's while the dice roll, the win's for the second after; counters give
// each one's median, 95th and 99th percentile and worst frame, the whole row's p99 and worst, over
// four rounds, and what opening the table took (FrameFigures.h). Target: a median under 2 ms for
// the rattle; every frame under 8 ms at p99. GAMES_BENCH_TRACE=1 prints every timed frame.
#include "FrameFigures.h"
#include "ScreenFrames.h"

#include "GameKit/SharedRounds/HandRoundFeed.h"
#include "Games/SicBo/SicBoScreen.h"
#include "Json/JsonValue.h"
#include "Models/Money.h"
#include "Models/RoundEvents.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace Models = Casino::Models;
namespace Net = Casino::Net;
namespace SicBo = Casino::Games::SicBo;

namespace {

constexpr int kRounds = 4;
constexpr int64_t kCelebrationMs = 1000;
// Dice still rolling after this have gone wrong.
constexpr int64_t kRollCapMs = 10000;

class SicBoTable : public GamesBench::ScreenFrames<SicBo::SicBoScreen, GamesBench::FrameSteps::UiOnly>
{
    using Frames = GamesBench::ScreenFrames<SicBo::SicBoScreen, GamesBench::FrameSteps::UiOnly>;

public:
    bool Load()
    {
        if (!Open([feed = Feed] { return feed; }, Casino::Client::Framework::GameContext::Offline()))
            return false;
        if (Feed->OnBalance) Feed->OnBalance(Models::Money::Parse("25000"));
        return true;
    }

    bool PlayRound(int64_t round, std::vector<double>& rattle, std::vector<double>& win)
    {
        const std::string id = std::to_string(round);
        Feed->Opened.Raise(Models::RoundOpenEvent::FromJson(
            Net::JsonValue::Parse(
                R"({"roundId":)" + id +
                R"(,"gameSlug":"sic_bo","locksInMs":9000,"minStake":"10","maxStake":"50000"})"),
            Now()));
        Run(100);
        const char* taps[][2] = {
            {"stake-100", "bet-big"}, {"stake-10", "bet-any_triple"}, {"stake-10", "bet-odd"}};
        for (const auto& tap : taps) {
            const std::size_t placed = Feed->Bets.size();
            if (!Tap(tap[0]) || !Tap(tap[1]) || Feed->Bets.size() != placed + 1) return false;
            Casino::Games::SharedRounds::BetAck ack;
            ack.Ok = true;
            ack.BetId = round * 10 + static_cast<int64_t>(placed);
            ack.RoundId = round;
            ack.Balance = Models::Money::Parse("24000");
            Feed->Bets.back().OnAck(ack);
        }
        Run(100);
        Feed->Locked.Raise(Models::RoundLockedEvent::FromJson(
            Net::JsonValue::Parse(R"({"roundId":)" + id + R"(,"drawsInMs":3000})"), Now()));
        Run(300);
        Feed->Drawn.Raise(Models::RoundDrawnEvent::FromJson(Net::JsonValue::Parse(
            R"({"roundId":)" + id + R"(,"outcome":{"dice":[6,4,1],"total":11,"triple":false}})")));
        // The server settles while the dice still roll: the screen holds it until they land.
        Feed->Settled.Raise(Models::RoundSettledEvent::FromJson(
            Net::JsonValue::Parse(
                R"({"roundId":)" + id +
                R"(,"userId":7,"bets":[)"
                R"({"betId":1,"stake":"100","selection":"big","multiplier":"2","payout":"200"},)"
                R"({"betId":2,"stake":"10","selection":"any_triple","multiplier":"0","payout":"0"},)"
                R"({"betId":3,"stake":"10","selection":"odd","multiplier":"2","payout":"20"}],)"
                R"("balance":"24220","nextRoundInMs":4000})"),
            Now()));
        if (!Time(
                "rattle", kRollCapMs, rattle, [&] { return Screen().Rolling(); }, [](int64_t) {}))
            return false;
        Time(kCelebrationMs, win);
        Run(2000);
        return true;
    }

    std::shared_ptr<Casino::Games::SharedRounds::Testing::HandFeed> Feed =
        std::make_shared<Casino::Games::SharedRounds::Testing::HandFeed>();
};

void SicBoRattle(benchmark::State& state)
{
    GamesBench::PlayRounds<SicBoTable>(state, kRounds, "rattle", "win", &SicBoTable::PlayRound,
                                       "the dice never landed, or the cells are not where the bench taps");
}

} // namespace

BENCHMARK(SicBoRattle)->Unit(benchmark::kMillisecond)->Iterations(1);
