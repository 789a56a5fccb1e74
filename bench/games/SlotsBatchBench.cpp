// What each themed machine costs at its busiest, at 720 x 1280: three reels cruising under the
// beat and landing one by one while the cabinet's bulbs chase, the marquee, frame and backdrop
// animate, then a top-tier win walked on its line with every lit layer flaring and the
// celebration on. One row per machine on the instant tables' harness (InstantBench.h), its client
// answered the moment the spin goes out, so the beat alone holds the reels. Target: the spin's
// median under 2 ms and every frame under 8 ms at p99.
#include "InstantBench.h"

#include "Games/SlotsBatch/ISlotsBatchClient.h"
#include "Games/SlotsBatch/SlotsBatchScreen.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace GamesBench::Instant;
namespace SB = Casino::Games::SlotsBatch;

class SlotsBatchBenchClient final : public SB::ISlotsBatchClient
{
public:
    void PlaceBet(const std::string&, std::function<void(SB::SlotsBatchResult)> onResult) override
    {
        Bet.Hold(std::move(onResult));
    }
    void Balance(std::function<void(const std::string&)> onResult) override
    {
        BalanceAsk.Hold(std::move(onResult));
    }
    void StakeBounds(std::function<void(const std::string&, const std::string&)>) override {}
    void RecentWins(std::function<void(std::vector<Casino::Models::FeedWinEvent>)>) override {}
    void Dispose() override {}

    Pending<SB::SlotsBatchResult> Bet;
    Pending<const std::string&> BalanceAsk;
};

template <class TScreen> struct Machine
{
    using Table = InstantTable<TScreen, SlotsBatchBenchClient>;

    static bool Ready(Table& table) { return table.Screen().Started(); }

    // Three of the strip's first stop on the middle line: a Max-tier win.
    static SB::SlotsBatchResult Won(const SB::SlotsMachine& machine, int hand)
    {
        SB::SlotsBatchResult r;
        r.BetId = std::to_string(700 + hand);
        r.Machine = machine.MachineId;
        r.Stops = {0, 0, 0};
        for (int reel = 0; reel < 3; ++reel)
            r.Window.push_back({machine.Strip[0], machine.Strip[1], machine.Strip[2]});
        SB::SlotsBatchLine line;
        line.Line = 0;
        line.Rows = {1, 1, 1};
        line.Category = machine.Strip[1];
        line.Multiplier = "25";
        r.Lines = {line};
        r.Multiplier = "25";
        r.Payout = "2500.0000";
        r.Balance = "27400.0000";
        return r;
    }

    static bool Hand(Table& table, int hand, Frames& spin, Frames& win)
    {
        const auto& m = table.Motion();
        const auto schedule = Casino::Games::SlotsLantern::SlotsStopSchedule::From(m, 3);
        const int64_t step =
            std::max<int64_t>(1, static_cast<int64_t>(std::max(m.NormalMs(), 0.2f * m.RevealMs())));
        // The beat, the stop schedule to its continuation and the line's step; each timer up to
        // a frame late.
        const int64_t spinMs = Table::Whole(m.RevealMs()) + schedule.ContinueAt() + step + 4 * kFrameMs;
        if (!table.Press("slip-action") || !table.Client->Bet.Answer(Won(table.Screen().Machine(), hand)))
            return false;
        table.Time(spinMs, spin, "spin");
        if (table.Screen().State() != SB::SlotsBatchState::Settled) return Unsettled();
        table.Time(kCelebrationMs, win, "win");
        return true;
    }
};

void SlotsVolt77Spin(benchmark::State& state)
{
    PlayHands<Machine<SB::SlotsVolt77Screen>>(state);
}
void SlotsFruitBazaarSpin(benchmark::State& state)
{
    PlayHands<Machine<SB::SlotsFruitBazaarScreen>>(state);
}
void SlotsGemsSpin(benchmark::State& state)
{
    PlayHands<Machine<SB::SlotsGemsScreen>>(state);
}
void SlotsCricketSpin(benchmark::State& state)
{
    PlayHands<Machine<SB::SlotsCricketScreen>>(state);
}
void SlotsDiwaliSpin(benchmark::State& state)
{
    PlayHands<Machine<SB::SlotsDiwaliScreen>>(state);
}

} // namespace

BENCHMARK(SlotsVolt77Spin)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(SlotsFruitBazaarSpin)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(SlotsGemsSpin)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(SlotsCricketSpin)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(SlotsDiwaliSpin)->Unit(benchmark::kMillisecond)->Iterations(1);
