// What the casino dice table costs at its busiest, at 720 x 1280: both dice tumbling from the tap
// through the reveal beat and the staggered landing, then a win settled with its verdict, marks,
// rail and celebration. The table runs on the instant tables' harness (InstantBench.h) with a
// bench-side client answered the moment the roll goes out, so the beat alone holds the dice.
// Counters as every instant row gives them (roll in place of deal). Target: the roll's median
// under 2 ms and every frame under 8 ms at p99.
#include "InstantBench.h"

#include "Games/CasinoDice/CasinoDiceScreen.h"
#include "Games/CasinoDice/ICasinoDiceClient.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace GamesBench::Instant;
namespace CD = Casino::Games::CasinoDice;

class CasinoDiceClient final : public CD::ICasinoDiceClient
{
public:
    void PlaceBet(const std::string&, const CD::CasinoDiceSelection&,
                  std::function<void(CD::CasinoDiceResult)> onResult) override
    {
        Bet.Hold(std::move(onResult));
    }
    void Balance(std::function<void(const std::string&)> onResult) override
    {
        BalanceAsk.Hold(std::move(onResult));
    }
    void History(int32_t, std::function<void(std::vector<CD::CasinoDiceHistoryRow>)>) override {}
    void Dispose() override {}

    Pending<CD::CasinoDiceResult> Bet;
    Pending<const std::string&> BalanceAsk;
};

struct CasinoDice
{
    using Table = InstantTable<CD::CasinoDiceScreen, CasinoDiceClient>;

    // A specific double: the dearest market, so the win climbs the celebration's high tier.
    static bool Ready(Table& table)
    {
        table.Screen().ProbeSelect("double-4");
        table.Run(5 * kFrameMs);
        return table.Screen().ProbeSelectedId() == "double-4";
    }

    static CD::CasinoDiceResult Won(int hand)
    {
        CD::CasinoDiceResult r;
        r.BetId = std::to_string(900 + hand);
        r.Market = "specific_double";
        r.D1 = r.D2 = 4;
        r.Total = 8;
        r.Won = true;
        r.Multiplier = "34.9200";
        r.Payout = "3492.0000";
        r.Balance = "28392.0000";
        return r;
    }

    static bool Hand(Table& table, int hand, Frames& roll, Frames& win)
    {
        const auto& m = table.Motion();
        const int64_t fast = Table::Whole(m.FastMs());
        // The beat, then die 1 at once, die 2 a stagger later and the settlement one more; each
        // timer up to a frame late.
        const int64_t rollMs = Table::Whole(m.RevealMs()) + 2 * fast + 3 * kFrameMs;
        if (!table.Press("slip-action") || !table.Client->Bet.Answer(Won(hand))) return false;
        table.Time(rollMs, roll, "roll");
        if (table.Screen().ProbeState() != CD::CasinoDiceBetState::Settled) return Unsettled();
        table.Time(kCelebrationMs, win, "win");
        return true;
    }
};

void CasinoDiceRoll(benchmark::State& state)
{
    PlayHands<CasinoDice>(state);
}

} // namespace

BENCHMARK(CasinoDiceRoll)->Unit(benchmark::kMillisecond)->Iterations(1);
