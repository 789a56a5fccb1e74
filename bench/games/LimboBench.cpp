// Limbo at its busiest: the rocket on the anticipation beat, then the climb past a 50x target up
// the whole celebrate length, with its comet tail, plume and parallax running, the landing's
// sparks and the win's celebration, every frame updated and composed at 720x1280.
#include "InstantBench.h"

#include "Games/Limbo/ILimboClient.h"
#include "Games/Limbo/LimboScreen.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace GamesBench::Instant;
namespace LB = Casino::Games::Limbo;

class LimboClient final : public LB::ILimboClient
{
public:
    void Quote(const std::string& target, std::function<void(LB::LimboQuote)> onResult) override
    {
        LB::LimboQuote quote;
        quote.Target = target;
        quote.MinStake = "10.0000";
        quote.MaxStake = "2000.0000";
        onResult(std::move(quote));
    }
    void PlaceBet(const std::string&, const std::string&,
                  std::function<void(LB::LimboResult)> onResult) override
    {
        Bet.Hold(std::move(onResult));
    }
    void History(int32_t, std::function<void(std::vector<LB::LimboResult>)>) override {}
    void Balance(std::function<void(const std::string&)> onResult) override
    {
        BalanceAsk.Hold(std::move(onResult));
    }
    void Dispose() override {}

    Pending<LB::LimboResult> Bet;
    Pending<const std::string&> BalanceAsk;
};

struct Limbo
{
    using Table = InstantTable<LB::LimboScreen, LimboClient>;

    static bool Ready(Table& table)
    {
        if (!table.Press("target-5000")) return false;
        table.Run(5 * kFrameMs);
        return table.Screen().Target() == Platform::Decimal(50);
    }

    // A draw well past the celebrate tier, so the climb runs its whole length.
    static LB::LimboResult Cleared(int hand)
    {
        LB::LimboResult r;
        r.BetId = std::to_string(510 + hand);
        r.Target = "50.00";
        r.X = "318.40";
        r.Won = true;
        r.Multiplier = "50.0000";
        r.Payout = "5000.0000";
        r.Balance = "29900.0000";
        return r;
    }

    static bool Hand(Table& table, int hand, Frames& beat, Frames& climb)
    {
        if (!table.Press("slip-action") || !table.Client->Bet.Waiting()) return false;
        // The answer is in at once; the climb waits for the anticipation beat.
        if (!table.Client->Bet.Answer(Cleared(hand))) return false;
        table.Time(Table::Whole(table.Motion().RevealMs()) + 2 * kFrameMs, beat, "beat");
        if (!table.Screen().Running()) return Unsettled();
        const auto length = static_cast<int64_t>(table.Screen().RunLengthMs());
        table.Time(length + 4 * kFrameMs, climb, "climb");
        if (table.Screen().State() != LB::LimboBetState::Settled) return Unsettled();
        table.Time(kCelebrationMs, climb, "climb");
        return true;
    }
};

void LimboClimb(benchmark::State& state)
{
    PlayHands<Limbo>(state);
}

} // namespace

BENCHMARK(LimboClimb)->Unit(benchmark::kMillisecond)->Iterations(1);
