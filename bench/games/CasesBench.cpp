// Cases at its busiest: the gold case rattling over the reveal beat with the rising sound, then
// opening on the top row under its rays, the draw tape's mark gliding and the win's celebration,
// every frame updated and composed at 720x1280.
#include "InstantBench.h"

#include "Games/Cases/CasesScreen.h"
#include "Games/Cases/ICasesClient.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace GamesBench::Instant;
namespace CS = Casino::Games::Cases;

class CasesClient final : public CS::ICasesClient
{
public:
    void PlaceBet(const std::string&, const std::string&,
                  std::function<void(CS::CasesResult)> onResult) override
    {
        Bet.Hold(std::move(onResult));
    }
    void Balance(std::function<void(const std::string&)> onResult) override
    {
        BalanceAsk.Hold(std::move(onResult));
    }
    void Wins(std::function<void(std::vector<Casino::Models::FeedWinEvent>)>) override {}
    void History(std::function<void(std::vector<CS::CasesHistoryEntry>)>) override {}
    void Seeds(std::function<void(CS::CasesSeeds)>) override {}
    void Dispose() override {}

    Pending<CS::CasesResult> Bet;
    Pending<const std::string&> BalanceAsk;
};

struct Cases
{
    using Table = InstantTable<CS::CasesScreen, CasesClient>;

    static bool Ready(Table& table)
    {
        if (!table.Press("tier-gold")) return false;
        table.Run(5 * kFrameMs);
        return table.Screen().Tier() == "gold";
    }

    // Gold's top row: 500x, the hottest prize and the fullest celebration.
    static CS::CasesResult TopPrize(int hand)
    {
        CS::CasesResult r;
        r.BetId = std::to_string(710 + hand);
        r.Tier = "gold";
        r.R = 9999;
        r.PrizeIndex = 7;
        r.Won = true;
        r.Multiplier = "500.0000";
        r.Payout = "50000.0000";
        r.Balance = "74900.0000";
        return r;
    }

    static bool Hand(Table& table, int hand, Frames& beat, Frames& open)
    {
        if (!table.Press("slip-action") || !table.Client->Bet.Waiting()) return false;
        // The answer is in at once; the case opens after the reveal beat.
        if (!table.Client->Bet.Answer(TopPrize(hand))) return false;
        table.Time(Table::Whole(table.Motion().RevealMs()) + 2 * kFrameMs, beat, "beat");
        if (table.Screen().State() != CS::CasesBetState::Settled) return Unsettled();
        table.Time(kCelebrationMs + Table::Whole(table.Motion().FastMs()), open, "open");
        return true;
    }
};

void CasesOpen(benchmark::State& state)
{
    PlayHands<Cases>(state);
}

} // namespace

BENCHMARK(CasesOpen)->Unit(benchmark::kMillisecond)->Iterations(1);
