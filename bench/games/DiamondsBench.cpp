// Diamonds at its busiest: five gems tumbling while the answer is held past the reveal beat, then
// their landing one fast beat apart and five of a kind's celebration and big win over the lit
// tray, every frame updated and composed at 720x1280.
#include "InstantBench.h"

#include "Games/Diamonds/DiamondsScreen.h"
#include "Games/Diamonds/IDiamondsClient.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace GamesBench::Instant;
namespace DM = Casino::Games::Diamonds;

class DiamondsClient final : public DM::IDiamondsClient
{
public:
    void PlaceBet(const std::string&, std::function<void(DM::DiamondsResult)> onResult) override
    {
        Bet.Hold(std::move(onResult));
    }
    void Balance(std::function<void(const std::string&)> onResult) override
    {
        BalanceAsk.Hold(std::move(onResult));
    }
    void StakeBounds(std::function<void(const std::string&, const std::string&)>) override {}
    void RecentWins(std::function<void(std::vector<DM::DiamondsFeedRow>)>) override {}
    void Dispose() override {}

    Pending<DM::DiamondsResult> Bet;
    Pending<const std::string&> BalanceAsk;
};

struct Diamonds
{
    using Table = InstantTable<DM::DiamondsScreen, DiamondsClient>;
    // The answer comes this long after the tap: the whole tumble is past the beat.
    static constexpr int64_t kHeldMs = 1200;

    static bool Ready(Table& table)
    {
        table.Run(5 * kFrameMs);
        return table.Screen().Cells().size() == static_cast<std::size_t>(DM::DiamondsScreen::GemCount);
    }

    static DM::DiamondsResult Held(int hand)
    {
        DM::DiamondsResult r;
        r.BetId = std::to_string(770 + hand);
        r.Gems.assign(DM::DiamondsScreen::GemCount, hand % 7);
        r.Hand = "five_kind";
        r.Won = true;
        r.Multiplier = "100.0000";
        r.Payout = "10000.0000";
        r.Balance = "34900.0000";
        return r;
    }

    static bool Hand(Table& table, int hand, Frames& tumble, Frames& land)
    {
        if (!table.Press("slip-action") || !table.Client->Bet.Waiting()) return false;
        table.Time(kHeldMs, tumble, "tumble");
        if (!table.Client->Bet.Answer(Held(hand))) return false;
        const int64_t fast = Table::Whole(table.Motion().FastMs());
        table.Time(DM::DiamondsScreen::GemCount * fast + 8 * kFrameMs, land, "land");
        if (table.Screen().State() != DM::DiamondsBetState::Settled) return Unsettled();
        table.Time(kCelebrationMs, land, "land");
        // The big win stands over the table until it is tapped away.
        return table.Press("bigwin");
    }
};

void DiamondsDraw(benchmark::State& state)
{
    PlayHands<Diamonds>(state);
}

} // namespace

BENCHMARK(DiamondsDraw)->Unit(benchmark::kMillisecond)->Iterations(1);
