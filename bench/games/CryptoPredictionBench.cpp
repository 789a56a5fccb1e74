// What crypto up-or-down costs at its busiest, at 720 x 1280: the price chart full (twelve legs)
// with its hold line growing across the betting window on every 100 ms tick, then the reveal of
// the two reads with the flare on the newest leg and a win's banner and celebration. Each frame
// (UI update and Cairo compose) is timed on its own: the hold's over the open window, the
// reveal's from the draw for two seconds; counters give each one's median, 95th and 99th
// percentile and worst frame, the whole row's p99 and worst, over four rounds, and what opening
// the screen took (FrameFigures.h). Target: a median under 2 ms, every frame under 8 ms at p99.
// GAMES_BENCH_TRACE=1 prints every timed frame with what the renderer did in it.
#include "FrameFigures.h"
#include "ScreenFrames.h"

#include "GameKit/SharedRounds/HandRoundFeed.h"
#include "Games/CryptoPrediction/CpTapeElement.h"
#include "Games/CryptoPrediction/CryptoPredictionScreen.h"
#include "Json/JsonValue.h"
#include "Models/RoundEvents.h"
#include "Platform/Paint/PixelMemory.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

using namespace Platform;
namespace Models = Casino::Models;
namespace Net = Casino::Net;
namespace CP = Casino::Games::CryptoPrediction;

namespace {

constexpr int kRounds = 4;
constexpr int64_t kOpenMs = 3000;
constexpr int64_t kRevealMs = 2000;

class Market
    : public GamesBench::ScreenFrames<CP::CryptoPredictionScreen, GamesBench::FrameSteps::AsGameLayer>
{
    using Frames = GamesBench::ScreenFrames<CP::CryptoPredictionScreen, GamesBench::FrameSteps::AsGameLayer>;

public:
    bool Load()
    {
        if (!Frames::Open([feed = Feed] { return feed; }, Casino::Client::Framework::GameContext::Offline()))
            return false;
        if (Feed->OnBalance) Feed->OnBalance(Models::Money::Parse("25000"));
        CP::CpTapeElement* tape = Screen().Tape();
        if (tape == nullptr) return false;
        // A full chart before the first timed round.
        for (int i = 0; i < 12; ++i) {
            const int64_t at = 1'700'000'000'000 + i * 20'000;
            tape->Push(at, std::to_string(64000 + (i % 5) * 11) + ".50", at + 10'000,
                       std::to_string(64000 + ((i + 2) % 5) * 11) + ".25", i % 3 == 0 ? "down" : "up");
        }
        Run(100);
        return true;
    }

    bool PlayRound(int64_t round, std::vector<double>& hold, std::vector<double>& reveal)
    {
        const std::string id = std::to_string(round);
        Feed->Opened.Raise(Models::RoundOpenEvent::FromJson(
            Net::JsonValue::Parse(R"({"roundId":)" + id + R"(,"gameSlug":"crypto_prediction","locksInMs":)" +
                                  std::to_string(kOpenMs) + "}"),
            Now()));
        const std::size_t placed = Feed->Bets.size();
        if (!Tap("bet-up") || Feed->Bets.size() != placed + 1) return false;
        Casino::Games::SharedRounds::BetAck ack;
        ack.Ok = true;
        ack.BetId = round;
        ack.RoundId = round;
        ack.Balance = Models::Money::Parse("24900");
        Feed->Bets.back().OnAck(ack);
        Time(kOpenMs, hold);
        Feed->Locked.Raise(Models::RoundLockedEvent::FromJson(
            Net::JsonValue::Parse(R"({"roundId":)" + id + R"(,"drawsInMs":1500})"), Now()));
        Run(1500);
        const int64_t at = 1'700'001'000'000 + round * 20'000;
        Feed->Drawn.Raise(Models::RoundDrawnEvent::FromJson(Net::JsonValue::Parse(
            R"({"roundId":)" + id + R"(,"outcome":{"status":"resolved","symbol":"BTC/USDT","anchorAt":)" +
            std::to_string(at) + R"(,"settleAt":)" + std::to_string(at + 1500) +
            R"(,"anchorPrice":"64012.50","settlePrice":"64034.55","sources":["seeded walk"],"direction":"up"}})")));
        Feed->Settled.Raise(Models::RoundSettledEvent::FromJson(
            Net::JsonValue::Parse(
                R"({"roundId":)" + id + R"(,"userId":7,"bets":[{"betId":)" + id +
                R"(,"stake":"100","selection":"up","multiplier":"1.95","payout":"195","won":true}],)"
                R"("balance":"25095","nextRoundInMs":2000})"),
            Now()));
        Time(kRevealMs, reveal);
        Run(1000);
        return true;
    }

    std::shared_ptr<Casino::Games::SharedRounds::Testing::HandFeed> Feed =
        std::make_shared<Casino::Games::SharedRounds::Testing::HandFeed>();
};

void CryptoPrediction(benchmark::State& state)
{
    GamesBench::PlayRounds<Market>(state, kRounds, "hold", "reveal", &Market::PlayRound,
                                   "the sides are not where the bench taps");
}

} // namespace

BENCHMARK(CryptoPrediction)->Unit(benchmark::kMillisecond)->Iterations(1);
