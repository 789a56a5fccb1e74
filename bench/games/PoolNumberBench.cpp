// Pool Number at its busiest: the drum tumbling while the answer is held past the reveal beat,
// then three balls rising to the chute and a straight's top celebration, every frame updated and
// composed at 720x1280.
#include "InstantBench.h"

#include "Games/PoolNumber/IPoolNumberClient.h"
#include "Games/PoolNumber/PoolNumberScreen.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace GamesBench::Instant;
namespace P = Casino::Games::PoolNumber;

class PoolClient final : public P::IPoolNumberClient
{
public:
    void PlaceBet(const std::string&, const std::string&, const std::vector<int32_t>&,
                  std::function<void(P::PoolNumberResult)> onResult) override
    {
        Bet.Hold(std::move(onResult));
    }
    void Balance(std::function<void(const std::string&)> onResult) override
    {
        BalanceAsk.Hold(std::move(onResult));
    }
    // This request and the next are dropped without calling back, so neither list reaches the
    // screen while frames are being timed.
    void History(int32_t, std::function<void(std::vector<P::PoolDraw>)>) override {}
    void RecentWins(std::function<void(std::vector<P::PoolSocialWin>)>) override {}
    void Dispose() override {}

    // PlaceBet parks its callback here, so the screen has no result until Hand calls Answer.
    Pending<P::PoolNumberResult> Bet;
    Pending<const std::string&> BalanceAsk;
};

struct Pool
{
    using Table = InstantTable<P::PoolNumberScreen, PoolClient>;
    static constexpr int64_t kHeldMs = 1200;
    // The three balls rise one after another after the answer.
    static constexpr int64_t kLandMs = 3000;

    // Sets up the bet through the screen's own buttons, giving up at the first press that fails.
    static bool Ready(Table& table)
    {
        for (const char* tap : {"market-straight", "well-3", "well-7", "well-11"})
            if (!table.Press(tap)) return false;
        table.Run(5 * kFrameMs);
        // The comparison is exact in order too; pressing the wells in ascending order makes tap
        // order and sorted order the same list.
        return table.Screen().Picks() == std::vector<int32_t>{3, 7, 11};
    }

    // A fixed answer that reads nothing from the placed bet, so Numbers has to agree with what
    // Ready picks. Only BetId varies: hand 1 gives 521.
    static P::PoolNumberResult Won(int hand)
    {
        P::PoolNumberResult r;
        r.BetId = std::to_string(520 + hand);
        r.Market = "straight";
        r.Numbers = {3, 7, 11};
        // The picked numbers in a different order; Won is set outright, not worked out from them.
        r.Drawn = {11, 3, 7};
        r.Won = true;
        r.Multiplier = "213.4000";
        r.Payout = "21340.0000";
        r.Balance = "46240.0000";
        return r;
    }

    static bool Hand(Table& table, int hand, Frames& tumble, Frames& land)
    {
        if (!table.Press("slip-action") || !table.Client->Bet.Waiting()) return false;
        table.Time(kHeldMs, tumble, "tumble");
        if (!table.Client->Bet.Answer(Won(hand))) return false;
        table.Time(kLandMs, land, "land");
        // The screen must settle within kLandMs, otherwise the frames timed next would not show
        // the celebration.
        if (table.Screen().State() != P::PoolNumberBetState::Settled) return Unsettled();
        // Added to the same series as the landing, so the land figures cover both.
        table.Time(kCelebrationMs, land, "land");
        return true;
    }
};

void PoolNumberStraight(benchmark::State& state)
{
    PlayHands<Pool>(state);
}

} // namespace

BENCHMARK(PoolNumberStraight)->Unit(benchmark::kMillisecond)->Iterations(1);
