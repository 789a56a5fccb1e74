// Number Guess at its busiest: the dial's hand sweeping while the answer is held past the reveal
// beat, then its landing on a single pick and the top celebration with the dial's pulse, every
// frame updated and composed at 720x1280.
#include "InstantBench.h"

#include "Games/NumberGuess/INumberGuessClient.h"
#include "Games/NumberGuess/NumberGuessScreen.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace GamesBench::Instant;
namespace N = Casino::Games::NumberGuess;

class NumberGuessClient final : public N::INumberGuessClient
{
public:
    void PlaceBet(const std::string&, const std::vector<int32_t>&,
                  std::function<void(N::NumberGuessResult)> onResult) override
    {
        Bet.Hold(std::move(onResult));
    }
    void Balance(std::function<void(const std::string&)> onResult) override
    {
        BalanceAsk.Hold(std::move(onResult));
    }
    void Bounds(std::function<void(N::NumberGuessBounds)>) override {}
    void History(int32_t, std::function<void(std::vector<N::NumberGuessResult>)>) override {}
    void RecentWins(std::function<void(std::vector<Casino::Models::FeedWinEvent>)>) override {}
    void Dispose() override {}

    Pending<N::NumberGuessResult> Bet;
    Pending<const std::string&> BalanceAsk;
};

struct NumberGuess
{
    using Table = InstantTable<N::NumberGuessScreen, NumberGuessClient>;
    static constexpr int64_t kHeldMs = 1200;
    // The hand lands over the reveal time after the answer.
    static constexpr int64_t kLandMs = 3000;

    static bool Ready(Table& table)
    {
        if (!table.Press("size-1")) return false;
        table.Run(5 * kFrameMs);
        return table.Screen().PickCount() == 1;
    }

    static N::NumberGuessResult Won(int hand)
    {
        N::NumberGuessResult r;
        r.BetId = std::to_string(760 + hand);
        r.Picks = std::vector<int32_t>{0};
        r.D = 0;
        r.Won = true;
        r.Stake = "100.0000";
        r.Multiplier = "98.0000";
        r.Payout = "9800.0000";
        r.Balance = "34700.0000";
        return r;
    }

    static bool Hand(Table& table, int hand, Frames& sweep, Frames& land)
    {
        if (!table.Press("slip-action") || !table.Client->Bet.Waiting()) return false;
        table.Time(kHeldMs, sweep, "sweep");
        if (!table.Client->Bet.Answer(Won(hand))) return false;
        table.Time(kLandMs, land, "land");
        if (table.Screen().State() != N::NumberGuessBetState::Settled) return Unsettled();
        table.Time(kCelebrationMs, land, "land");
        return true;
    }
};

void NumberGuessSinglePick(benchmark::State& state)
{
    PlayHands<NumberGuess>(state);
}

} // namespace

BENCHMARK(NumberGuessSinglePick)->Unit(benchmark::kMillisecond)->Iterations(1);
