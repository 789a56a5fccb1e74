// Percentile dice's busiest frames at 720x1280: the line gliding along the rail with its glow and
// trail, the four dice tumbling through the sweep with the rail's seeking needle (a reply held past
// the reveal beat, so the sweep runs its longest), the dice landing, and the win's celebration with
// the rail's landing burst.
#include "InstantBench.h"

#include "Games/DiceRolling/DiceRollingScreen.h"
#include "Games/DiceRolling/IDiceRollingClient.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace GamesBench::Instant;
namespace DR = Casino::Games::DiceRolling;

class DiceRollingBenchClient final : public DR::IDiceRollingClient
{
public:
    void PlaceBet(const std::string&, const std::string&, const std::string&,
                  std::function<void(DR::DiceRollingResult)> onResult) override
    {
        Bet.Hold(std::move(onResult));
    }
    void Balance(std::function<void(const std::string&)> onResult) override
    {
        BalanceAsk.Hold(std::move(onResult));
    }
    void StakeBounds(std::function<void(const std::string&, const std::string&)>) override {}
    void History(int32_t, std::function<void(std::vector<DR::DiceRollingHistoryEntry>)>) override {}
    void RecentWins(std::function<void(std::vector<Casino::Models::FeedWinEvent>)>) override {}
    void Dispose() override {}

    Pending<DR::DiceRollingResult> Bet;
    Pending<const std::string&> BalanceAsk;
};

using Table = InstantTable<DR::DiceRollingScreen, DiceRollingBenchClient>;

// A high-heat win (an under 5.00 line pays 19.80), so the celebration and the burst run their
// widest.
DR::DiceRollingResult Rolled(int hand)
{
    DR::DiceRollingResult r;
    r.BetId = std::to_string(900 + hand);
    r.Mode = "under";
    r.Target = "5.00";
    r.Roll = "2.47";
    r.Won = true;
    r.Multiplier = "19.8000";
    r.Payout = "1980.0000";
    r.Balance = "26880.0000";
    return r;
}

void DiceRollingRoll(benchmark::State& state)
{
    Frames line;
    Frames roll;
    Frames land;
    Frames win;
    std::vector<double> opens;
    for (auto _ : state) {
        const auto opened = OpenTable<Table>(state, opens);
        if (!opened) return;
        Table& table = *opened;
        const auto& m = table.Motion();
        const int64_t fast = Table::Whole(m.FastMs());
        for (int hand = 1; hand <= kHands; ++hand) {
            // The line jumps to 5.00 and glides there along the rail, its trail behind it.
            table.Screen().SetTarget(hand % 2 == 0 ? 500 : 9000, true);
            table.Time(Table::Whole(m.SpringMs()) + 8 * kFrameMs, line, "line");
            if (hand % 2 != 0) {
                table.Screen().SetTarget(500, true);
                table.Run(Table::Whole(m.SpringMs()) + 8 * kFrameMs);
            }
            // The sweep past the beat while the reply is held.
            if (!table.Press("slip-action")) {
                state.SkipWithError("no roll button");
                return;
            }
            table.Time(Table::Whole(m.RevealMs()) + 30 * kFrameMs, roll, "roll");
            if (!table.Client->Bet.Answer(Rolled(hand))) {
                state.SkipWithError("the table sent no roll");
                return;
            }
            // Four landings and the verdict a FastMs apart, each timer up to a frame late.
            table.Time(5 * fast + 6 * kFrameMs, land, "land");
            if (table.Screen().State() != DR::DiceRollingBetState::Settled) {
                (void)Unsettled();
                state.SkipWithError("the roll had not settled");
                return;
            }
            table.Time(kCelebrationMs, win, "win");
            table.Run(kRestMs);
        }
    }
    GamesBench::ReportPhases(
        state, {{"line", &line.All}, {"roll", &roll.All}, {"land", &land.All}, {"win", &win.All}}, opens);
    state.counters["roll_drawn_median_ms"] = GamesBench::Percentile(roll.Drawn, 0.5);
}

} // namespace

BENCHMARK(DiceRollingRoll)->Unit(benchmark::kMillisecond)->Iterations(1);
