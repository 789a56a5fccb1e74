// What the Seven Up Down table costs at its busiest, at 720 x 1280: the two dice rattling from the
// draw until both have landed and the readout is written (every die flickering a face and a pose
// on the instant time, the rail of rolls and the board dimmed under the lock), then a win's banner
// and celebration, presented from the settlement held through the roll. Each frame (the UI update
// and the Cairo compose) is timed on its own: the roll's from the draw until the dice rest, the
// win's for the second after; counters give each one's median, 95th and 99th percentile and worst
// frame, the whole row's p99 and worst, over four rounds, and what opening the table took
// (FrameFigures.h). Target: a median under 2 ms for the roll; every frame under 8 ms at p99.
// GAMES_BENCH_TRACE=1 prints every timed frame with what the renderer did in it.
#include "FrameFigures.h"
#include "ScreenFrames.h"

#include "GameKit/SharedRounds/HandRoundFeed.h"
#include "Games/SevenUpDown/SevenUpDownScreen.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace Models = Casino::Models;
namespace Net = Casino::Net;
namespace Sud = Casino::Games::SevenUpDown;

namespace {

constexpr int kRounds = 4;
constexpr int64_t kCelebrationMs = 1000;
// A roll still running after this has gone wrong.
constexpr int64_t kRollCapMs = 8000;

class SudTable : public GamesBench::ScreenFrames<Sud::SevenUpDownScreen, GamesBench::FrameSteps::UiOnly>
{
    using Frames = GamesBench::ScreenFrames<Sud::SevenUpDownScreen, GamesBench::FrameSteps::UiOnly>;

public:
    bool Load()
    {
        if (!Frames::Open([feed = Feed] { return feed; }, Casino::Client::Framework::GameContext::Offline()))
            return false;
        if (Feed->OnBalance) Feed->OnBalance(Models::Money::Parse("25000"));
        return true;
    }

    // A whole round: opened, two bets tapped and accepted, locked, then the roll and the win timed
    // frame by frame. False when a cell is not where the bench taps or the dice never rest.
    bool PlayRound(int64_t round, std::vector<double>& roll, std::vector<double>& win)
    {
        const std::string id = std::to_string(round);
        Feed->Opened.Raise(Models::RoundOpenEvent::FromJson(
            Net::JsonValue::Parse(
                R"({"roundId":)" + id +
                R"(,"gameSlug":"seven_up_down","locksInMs":9000,"minStake":"10","maxStake":"50000"})"),
            Now()));
        Run(100);
        for (const auto& [chip, cell] :
             {std::pair{"stake-100", "bet-up"}, std::pair{"stake-10", "bet-total_9"}}) {
            const std::size_t placed = Feed->Bets.size();
            if (!Tap(chip) || !Tap(cell) || Feed->Bets.size() != placed + 1) return false;
            Casino::Games::SharedRounds::BetAck ack;
            ack.Ok = true;
            ack.BetId = round * 10 + static_cast<int64_t>(placed) + 1;
            ack.RoundId = round;
            ack.Balance = Models::Money::Parse("24000");
            Feed->Bets.back().OnAck(ack);
        }
        Run(100);
        Feed->Locked.Raise(Models::RoundLockedEvent::FromJson(
            Net::JsonValue::Parse(R"({"roundId":)" + id + R"(,"drawsInMs":3000})"), Now()));
        Run(300);
        Feed->Drawn.Raise(Models::RoundDrawnEvent::FromJson(Net::JsonValue::Parse(
            R"({"roundId":)" + id + R"(,"outcome":{"dice":[4,5],"total":9,"double":false}})")));
        // The server settles while the dice still roll: the screen holds it until they rest.
        Feed->Settled.Raise(Models::RoundSettledEvent::FromJson(
            Net::JsonValue::Parse(
                R"({"roundId":)" + id +
                R"(,"userId":7,"bets":[{"betId":1,"stake":"100","selection":"up","multiplier":"2.3","payout":"230","won":true},)"
                R"({"betId":2,"stake":"10","selection":"total_9","multiplier":"8.5","payout":"85","won":true}],)"
                R"("balance":"24315","nextRoundInMs":4000})"),
            Now()));
        if (!Time(
                "roll", kRollCapMs, roll, [&] { return Screen().Rolling(); }, [](int64_t) {}))
            return false;
        Time(kCelebrationMs, win);
        Run(3000);
        return true;
    }

    std::shared_ptr<Casino::Games::SharedRounds::Testing::HandFeed> Feed =
        std::make_shared<Casino::Games::SharedRounds::Testing::HandFeed>();
};

void SevenUpDown(benchmark::State& state)
{
    GamesBench::PlayRounds<SudTable>(state, kRounds, "roll", "win", &SudTable::PlayRound,
                                     "the cells are not where the bench taps, or the dice never rest");
}

} // namespace

BENCHMARK(SevenUpDown)->Unit(benchmark::kMillisecond)->Iterations(1);
