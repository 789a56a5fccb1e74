// What the lottery costs at its busiest, at 720 x 1280: tickets on the slip, the lock with the
// drum turning, then the draw: the four balls tumbling, lifted and dropping a reveal apart while
// the glass turns, until the reveal's end presents the settlement held through it, with the
// banner and the win's celebration. Each frame (the UI update and the Cairo compose) is timed on
// its own: the draw's from the drawn event to the reveal's end, the win's for the second after;
// counters give each one's median, 95th and 99th percentile and worst frame, the whole row's p99
// and worst, over four draws, and what opening the screen took (FrameFigures.h). Target: a median
// under 2 ms, every frame under 8 ms at p99. GAMES_BENCH_TRACE=1 prints every timed frame.
#include "FrameFigures.h"
#include "ScreenFrames.h"

#include "GameKit/Framework/GameContext.h"
#include "GameKit/SharedRounds/HandRoundFeed.h"
#include "Games/Lottery/LotteryScreen.h"
#include "Json/JsonValue.h"
#include "Models/Money.h"
#include "Models/RoundEvents.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using namespace Platform;
namespace Models = Casino::Models;
namespace Net = Casino::Net;
namespace Lottery = Casino::Games::Lottery;

namespace {

constexpr int kDraws = 4;
// The four drops and the reveal's end take the normal time and five reveals (240 + 5 x 650 ms).
constexpr int64_t kRevealMs = 3600;
constexpr int64_t kCelebrationMs = 1000;

class LotteryTable
    : public GamesBench::ScreenFrames<Lottery::LotteryScreen, GamesBench::FrameSteps::AsGameLayer>
{
    using Frames = GamesBench::ScreenFrames<Lottery::LotteryScreen, GamesBench::FrameSteps::AsGameLayer>;
    using Frames::Now;
    using Frames::Run;
    using Frames::Tap;
    using Frames::Time;

public:
    bool Load()
    {
        if (!Frames::Open([feed = Feed] { return feed; }, Casino::Client::Framework::GameContext::Offline()))
            return false;
        if (Feed->OnBalance) Feed->OnBalance(Models::Money::Parse("25000"));
        return true;
    }

    // A whole draw: opened, two tickets composed and accepted, locked, then the draw and the
    // settlement timed frame by frame.
    bool PlayDraw(int64_t round, std::vector<double>& draw, std::vector<double>& win)
    {
        const std::string id = std::to_string(round);
        Feed->Opened.Raise(Models::RoundOpenEvent::FromJson(
            Net::JsonValue::Parse(
                R"({"roundId":)" + id +
                R"(,"gameSlug":"lottery","locksInMs":9000,"minStake":"10","maxStake":"50000"})"),
            Now()));
        Run(100);
        const std::size_t placed = Feed->Bets.size();
        if (!Tap("tab-straight") || !Tap("len-2") || !Tap("key-clear") || !Tap("key-0") || !Tap("key-3") ||
            !Tap("place") || !Tap("tab-parity") || !Tap("place") || Feed->Bets.size() != placed + 2)
            return false;
        for (std::size_t i = placed; i < Feed->Bets.size(); ++i) {
            Casino::Games::SharedRounds::BetAck ack;
            ack.Ok = true;
            ack.BetId = round * 10 + static_cast<int64_t>(i - placed) + 1;
            ack.RoundId = round;
            ack.Balance = Models::Money::Parse("24800");
            Feed->Bets[i].OnAck(ack);
        }
        Run(100);
        Feed->Locked.Raise(Models::RoundLockedEvent::FromJson(
            Net::JsonValue::Parse(R"({"roundId":)" + id + R"(,"drawsInMs":3000})"), Now()));
        Run(300);
        Feed->Drawn.Raise(Models::RoundDrawnEvent::FromJson(
            Net::JsonValue::Parse(R"({"roundId":)" + id + R"(,"outcome":{"digits":[5,9,0,3]}})")));
        Run(16);
        // The settlement comes while the balls still drop; the screen holds it to the end.
        Feed->Settled.Raise(Models::RoundSettledEvent::FromJson(
            Net::JsonValue::Parse(R"({"roundId":)" + id + R"(,"userId":7,"bets":[)" + R"({"betId":)" +
                                  std::to_string(round * 10 + 1) +
                                  R"(,"stake":"100","multiplier":"95","payout":"9500","won":true},)" +
                                  R"({"betId":)" + std::to_string(round * 10 + 2) +
                                  R"(,"stake":"100","multiplier":"1.9","payout":"190","won":true}],)" +
                                  R"("balance":"34490","nextRoundInMs":4000})"),
            Now()));
        Time(kRevealMs, draw);
        Time(kCelebrationMs, win);
        Run(3000);
        return true;
    }

    std::shared_ptr<Casino::Games::SharedRounds::Testing::HandFeed> Feed =
        std::make_shared<Casino::Games::SharedRounds::Testing::HandFeed>();
};

void LotteryDraw(benchmark::State& state)
{
    GamesBench::PlayRounds<LotteryTable>(state, kDraws, "deal", "win", &LotteryTable::PlayDraw,
                                         "the composer's buttons are not where the bench taps");
}

} // namespace

BENCHMARK(LotteryDraw)->Unit(benchmark::kMillisecond)->Iterations(1);
