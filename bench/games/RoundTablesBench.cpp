// What a shared-round card table costs while the player watches its round play out, at 720 x
// 1280: bets on the board, the lock, the deal with its cards in flight, the reveal and a win's
// settlement with the banner and celebration. Each frame (UI update and Cairo compose) is timed
// on its own: the deal's from the draw until the settlement, the win's for the second after it;
// counters give each one's median, 95th and 99th percentile and worst frame, the whole row's p99
// and worst, over four rounds, and what opening the table took (FrameFigures.h). Target: a median
// under 3 ms for both, per table; every frame under 8 ms at p99 and under 16.7 ms at its worst.
// GAMES_BENCH_TRACE=1 prints every timed frame with what the renderer did in it.
#include "FrameFigures.h"
#include "ScreenFrames.h"

#include "GameKit/RoundCards/StakeRail.h"
#include "GameKit/SharedRounds/HandRoundFeed.h"
#include "Games/AndarBahar/AndarBaharScreen.h"
#include "Games/DediverOdave/DediverOdaveScreen.h"
#include "Games/DragonTiger/DragonTigerScreen.h"
#include "Games/LuckySeven/LuckySevenScreen.h"
#include "Platform/Paint/PixelMemory.h"
#include "Platform/Ui/Controls/TemplateContainer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

using namespace Platform;
namespace Cards = Casino::Games::RoundCards;
namespace Models = Casino::Models;
namespace Net = Casino::Net;

namespace {

constexpr int kRepetitions = 4;
// The verdict, the banner and the win's celebration play within this of the settlement.
constexpr int64_t kCelebrationMs = 1000;

// One table's round: its slug, the bets the player taps (a stake chip, or none for the rail's
// stake as it stands, then the cell), the draw's outcome, the settlement's bets, and how long the
// deal runs before the settlement arrives.
struct RoundScript
{
    const char* Slug;
    std::vector<std::pair<const char*, const char*>> Taps;
    std::string Outcome;
    std::string Settled;
    int64_t DealMs;
};

// A table of type TScreen on a 720 x 1280 screen, its feed held by the bench.
template <class TScreen>
class Table : public GamesBench::ScreenFrames<TScreen, GamesBench::FrameSteps::UiOnly>
{
    using Frames = GamesBench::ScreenFrames<TScreen, GamesBench::FrameSteps::UiOnly>;
    using Frames::Now;
    using Frames::Run;
    using Frames::Tap;
    using Frames::Time;

public:
    bool Load()
    {
        if (!Frames::Open([feed = Feed] { return feed; }, Casino::Client::Framework::GameContext::Offline()))
            return false;
        // A table that asks for the balance gets one; the others leave stakes to the server.
        if (Feed->OnBalance) Feed->OnBalance(Models::Money::Parse("25000"));
        return true;
    }

    // A whole round: opened, bets tapped and accepted, locked, then the draw and the settlement
    // timed frame by frame.
    bool PlayRound(int64_t round, const RoundScript& script, std::vector<double>& deal,
                   std::vector<double>& win)
    {
        Feed->Opened.Raise(Models::RoundOpenEvent::FromJson(
            Net::JsonValue::Parse(R"({"roundId":)" + std::to_string(round) + R"(,"gameSlug":")" +
                                  script.Slug + R"(","locksInMs":9000,"minStake":"10","maxStake":"50000"})"),
            Now()));
        Run(100);
        for (std::size_t i = 0; i < script.Taps.size(); ++i) {
            const std::size_t placed = Feed->Bets.size();
            const char* stake = script.Taps[i].first;
            if ((stake != nullptr && !Tap(stake)) || !Tap(script.Taps[i].second) ||
                Feed->Bets.size() != placed + 1)
                return false;
            Cards::BetAck ack;
            ack.Ok = true;
            ack.BetId = round * 10 + static_cast<int64_t>(i) + 1;
            ack.RoundId = round;
            ack.Balance = Models::Money::Parse("24000");
            Feed->Bets.back().OnAck(ack);
        }
        Run(100);
        Feed->Locked.Raise(Models::RoundLockedEvent::FromJson(
            Net::JsonValue::Parse(R"({"roundId":)" + std::to_string(round) + R"(,"drawsInMs":3000})"),
            Now()));
        Run(300);
        Feed->Drawn.Raise(Models::RoundDrawnEvent::FromJson(Net::JsonValue::Parse(
            R"({"roundId":)" + std::to_string(round) + R"(,"outcome":)" + script.Outcome + "}")));
        Time(script.DealMs, deal);
        // The settlement names the bets by the ids their acknowledgements gave.
        std::string bets = script.Settled;
        for (std::size_t i = 0; i < script.Taps.size(); ++i) {
            const std::string key = "{B" + std::to_string(i + 1) + "}";
            bets.replace(bets.find(key), key.size(),
                         std::to_string(round * 10 + static_cast<int64_t>(i) + 1));
        }
        Feed->Settled.Raise(Models::RoundSettledEvent::FromJson(
            Net::JsonValue::Parse(R"({"roundId":)" + std::to_string(round) + R"(,"userId":7,"bets":)" + bets +
                                  R"(,"balance":"26000","nextRoundInMs":4000})"),
            Now()));
        Time(kCelebrationMs, win);
        Run(3000);
        return true;
    }

    std::shared_ptr<Casino::Games::SharedRounds::Testing::HandFeed> Feed =
        std::make_shared<Casino::Games::SharedRounds::Testing::HandFeed>();
};

template <class TScreen> void DealAndReveal(benchmark::State& state, const RoundScript& script)
{
    std::vector<double> deal;
    std::vector<double> win;
    std::vector<double> opens;
    for (auto _ : state) {
        state.PauseTiming();
        const auto opening = std::chrono::steady_clock::now();
        Table<TScreen> table;
        if (!table.Load()) {
            state.SkipWithError("the table's layout does not load (assets folder?)");
            return;
        }
        opens.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - opening).count());
        state.ResumeTiming();
        for (int64_t round = 1; round <= kRepetitions; ++round) {
            if (!table.PlayRound(round, script, deal, win)) {
                state.SkipWithError("the table's cells are not where the bench taps");
                return;
            }
        }
    }
    GamesBench::ReportFrames(state, deal, win, opens);
}

const RoundScript kDragonTiger{
    "dragon_tiger",
    {{"stake-100", "bet-dragon"}, {"stake-10", "bet-tie"}},
    R"({"dragon":{"rank":12,"suit":"h"},"tiger":{"rank":5,"suit":"c"},"result":"dragon"})",
    R"([{"betId":{B1},"stake":"100","selection":"dragon","multiplier":"2","payout":"200","won":true},
        {"betId":{B2},"stake":"10","selection":"tie","multiplier":"0","payout":"0","won":false}])",
    1200};

const RoundScript kLuckySeven{
    "lucky_seven",
    {{nullptr, "bet-seven"}, {nullptr, "half-below"}},
    R"({"card":{"rank":7,"suit":"h"},"zone":"seven"})",
    R"([{"betId":{B1},"stake":"100","selection":"seven","multiplier":"11","payout":"1100","won":true},
        {"betId":{B2},"stake":"100","selection":"below","multiplier":"0","payout":"0","won":false}])",
    1400};

const RoundScript kAndarBahar{
    "andar_bahar",
    {{"stake-100", "bet-bahar"}, {"stake-10", "bet-count_11_15"}},
    R"({"joker":{"rank":9,"suit":"h"},)"
    R"("andar":[{"rank":4,"suit":"s"},{"rank":12,"suit":"d"},{"rank":2,"suit":"c"},{"rank":13,"suit":"h"},{"rank":6,"suit":"s"},{"rank":1,"suit":"d"}],)"
    R"("bahar":[{"rank":10,"suit":"c"},{"rank":3,"suit":"h"},{"rank":11,"suit":"s"},{"rank":5,"suit":"d"},{"rank":8,"suit":"c"},{"rank":9,"suit":"s"}],)"
    R"("position":12,"winner":"bahar"})",
    R"([{"betId":{B1},"stake":"100","selection":"bahar","multiplier":"2","payout":"200"},
        {"betId":{B2},"stake":"10","selection":"count_11_15","multiplier":"5.5","payout":"55"}])",
    2400};

const RoundScript kDediverOdave{
    "dediver_odave",
    {{nullptr, "bet-batter"}, {nullptr, "bet-tie"}},
    R"({"batter":{"rank":12,"suit":"h"},"bowler":{"rank":5,"suit":"c"},"result":"batter"})",
    R"([{"betId":{B1},"stake":"100","selection":"batter","multiplier":"2","payout":"200","won":true},
        {"betId":{B2},"stake":"100","selection":"tie","multiplier":"0","payout":"0","won":false}])",
    1400};

void DragonTiger(benchmark::State& state)
{
    DealAndReveal<Casino::Games::DragonTiger::DragonTigerScreen>(state, kDragonTiger);
}
void LuckySeven(benchmark::State& state)
{
    DealAndReveal<Casino::Games::LuckySeven::LuckySevenScreen>(state, kLuckySeven);
}
void DediverOdave(benchmark::State& state)
{
    DealAndReveal<Casino::Games::DediverOdave::DediverOdaveScreen>(state, kDediverOdave);
}
void AndarBahar(benchmark::State& state)
{
    DealAndReveal<Casino::Games::AndarBahar::AndarBaharScreen>(state, kAndarBahar);
}

} // namespace

BENCHMARK(DragonTiger)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(LuckySeven)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(DediverOdave)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(AndarBahar)->Unit(benchmark::kMillisecond)->Iterations(1);
// The app fixes the allocator's large-block threshold before its first raster; without it the
// bench's frames would pay (or dodge) page faults the app's do not.
int main(int argc, char** argv)
{
    (void)Platform::Paint::PixelMemory::KeepLargeBlocksOutOfHeap();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
