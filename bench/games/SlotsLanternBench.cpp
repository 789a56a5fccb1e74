// The lantern slot's busiest frames at 720x1280: the three reels cruising while the reply is held
// past the reveal beat, with the marquee's bulbs chasing and the night band, world frame and
// backdrop animating round the charged cabinet; the reels stopping one by one; and a Max win's line
// walk with the whole cabinet flaring and the celebration over the reels.
#include "InstantBench.h"

#include "Games/SlotsLantern/ISlotsLanternClient.h"
#include "Games/SlotsLantern/SlotsLanternScreen.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace GamesBench::Instant;
namespace SL = Casino::Games::SlotsLantern;

class SlotsLanternBenchClient final : public SL::ISlotsLanternClient
{
public:
    void PlaceBet(const std::string&, std::function<void(SL::SlotsResult)> onResult) override
    {
        Bet.Hold(std::move(onResult));
    }
    void Balance(std::function<void(const std::string&)> onResult) override
    {
        BalanceAsk.Hold(std::move(onResult));
    }
    void RecentWins(std::function<void(std::vector<SL::SlotsSocialWin>)>) override {}
    void Dispose() override {}

    Pending<SL::SlotsResult> Bet;
    Pending<const std::string&> BalanceAsk;
};

using Table = InstantTable<SL::SlotsLanternScreen, SlotsLanternBenchClient>;

// Three diyas on the middle line with the scatter on top: a Max win whose walk, flare and
// celebration run their longest.
SL::SlotsResult Spun(int hand)
{
    SL::SlotsResult r;
    r.BetId = std::to_string(700 + hand);
    r.Stops = {12, 12, 12};
    r.Window = {{"BAR2", "DIYA", "BAR1"}, {"BAR2", "DIYA", "BAR1"}, {"BAR2", "DIYA", "BAR1"}};
    SL::SlotsLine line;
    line.Line = 0;
    line.Rows = {1, 1, 1};
    line.Key = "w3";
    line.Multiplier = "50";
    r.Lines = {line};
    r.Scattered = true;
    r.ScatterMultiplier = "5";
    r.Multiplier = "55.0000";
    r.Payout = "5500.0000";
    r.Balance = "30400.0000";
    r.SeedHash = "9f2c4e11a7b3d05e";
    r.Nonce = std::to_string(hand);
    return r;
}

void SlotsLanternSpin(benchmark::State& state)
{
    Frames cruise;
    Frames stop;
    Frames win;
    std::vector<double> opens;
    for (auto _ : state) {
        const auto opened = OpenTable<Table>(state, opens);
        if (!opened) return;
        Table& table = *opened;
        const auto& m = table.Motion();
        const SL::SlotsStopSchedule schedule = SL::SlotsStopSchedule::From(m, 3);
        for (int hand = 1; hand <= kHands; ++hand) {
            if (!table.Press("slip-action")) {
                state.SkipWithError("no spin button");
                return;
            }
            // Past the beat with the reply held: every reel at cruise speed.
            table.Time(Table::Whole(m.RevealMs()) + 40 * kFrameMs, cruise, "cruise");
            if (!table.Client->Bet.Answer(Spun(hand))) {
                state.SkipWithError("the table sent no spin");
                return;
            }
            table.Time(schedule.ContinueAt() + 2 * kFrameMs, stop, "stop");
            if (table.Screen().State() != SL::SlotsBetState::Settled) {
                (void)Unsettled();
                state.SkipWithError("the spin had not settled");
                return;
            }
            table.Time(Table::Whole(m.NormalMs()) + kCelebrationMs, win, "win");
            table.Run(kRestMs);
        }
    }
    GamesBench::ReportPhases(state, {{"cruise", &cruise.All}, {"stop", &stop.All}, {"win", &win.All}}, opens);
    state.counters["cruise_drawn_median_ms"] = GamesBench::Percentile(cruise.Drawn, 0.5);
    state.counters["win_drawn_median_ms"] = GamesBench::Percentile(win.Drawn, 0.5);
}

} // namespace

BENCHMARK(SlotsLanternSpin)->Unit(benchmark::kMillisecond)->Iterations(1);
