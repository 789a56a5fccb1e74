// Heads or tails at its busiest: ten coins turning in the air while the answer is held past the
// reveal beat, then their landing one fast beat apart and a held run's celebration, every frame
// updated and composed at 720x1280.
#include "InstantBench.h"

#include "Games/HeadTail/HeadTailScreen.h"
#include "Games/HeadTail/IHeadTailClient.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace GamesBench::Instant;
namespace HT = Casino::Games::HeadTail;

class HeadTailClient final : public HT::IHeadTailClient
{
public:
    void PlaceBet(const std::string&, const std::vector<std::string>&,
                  std::function<void(HT::HeadTailResult)> onResult) override
    {
        Bet.Hold(std::move(onResult));
    }
    void Balance(std::function<void(const std::string&)> onResult) override
    {
        BalanceAsk.Hold(std::move(onResult));
    }
    void StakeBounds(std::function<void(const std::string&, const std::string&)>) override {}
    void History(int32_t, std::function<void(std::vector<HT::HeadTailPast>)>) override {}
    void RecentWin(std::function<void(HT::HeadTailWin)>) override {}
    void Dispose() override {}

    Pending<HT::HeadTailResult> Bet;
    Pending<const std::string&> BalanceAsk;
};

struct HeadTail
{
    using Table = InstantTable<HT::HeadTailScreen, HeadTailClient>;
    static constexpr int kCoins = 10;
    // The answer comes this long after the tap: the whole flight is past the beat.
    static constexpr int64_t kHeldMs = 1200;

    static bool Ready(Table& table)
    {
        for (int i = 1; i < kCoins; ++i)
            if (!table.Press("streak-plus")) return false;
        table.Run(5 * kFrameMs);
        return table.Screen().ProbeCoinCount() == kCoins;
    }

    static HT::HeadTailResult Held(int hand)
    {
        HT::HeadTailResult r;
        r.BetId = std::to_string(880 + hand);
        r.Calls.assign(kCoins, "heads");
        r.Flips.assign(kCoins, "heads");
        r.Won = true;
        r.Multiplier = "993.2800";
        r.Payout = "99328.0000";
        r.Balance = "124228.0000";
        return r;
    }

    static bool Hand(Table& table, int hand, Frames& flight, Frames& land)
    {
        if (!table.Press("slip-action") || !table.Client->Bet.Waiting()) return false;
        table.Time(kHeldMs, flight, "flight");
        if (!table.Client->Bet.Answer(Held(hand))) return false;
        const int64_t fast = Table::Whole(table.Motion().FastMs());
        table.Time(kCoins * fast + 8 * kFrameMs, land, "land");
        if (table.Screen().State() != HT::HeadTailBetState::Settled) return Unsettled();
        table.Time(kCelebrationMs, land, "land");
        return true;
    }
};

void HeadTailFlight(benchmark::State& state)
{
    PlayHands<HeadTail>(state);
}

} // namespace

BENCHMARK(HeadTailFlight)->Unit(benchmark::kMillisecond)->Iterations(1);
