// Jhandi Munda's busiest frames at 720x1280: six dice rattling under the beat and landing one by
// one ("deal"), then the settle of a win with its celebration ("win"). Each hand backs the crown
// and lands three of them, so every settle fires the celebration.
#include "InstantBench.h"

#include "Games/JhandiMunda/IJhandiMundaClient.h"
#include "Games/JhandiMunda/JhandiMundaScreen.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace GamesBench::Instant;
namespace JM = Casino::Games::JhandiMunda;

class JhandiMundaClient final : public JM::IJhandiMundaClient
{
public:
    void PlaceBet(const std::string&, const std::string&,
                  std::function<void(JM::JhandiMundaResult)> onResult) override
    {
        Bet.Hold(std::move(onResult));
    }
    void Balance(std::function<void(const std::string&)> onResult) override
    {
        BalanceAsk.Hold(std::move(onResult));
    }
    void Dispose() override {}

    Pending<JM::JhandiMundaResult> Bet;
    Pending<const std::string&> BalanceAsk;
};

struct JhandiMunda
{
    using Table = InstantTable<JM::JhandiMundaScreen, JhandiMundaClient>;

    static bool Ready(Table& table)
    {
        if (!table.Press("symbol-crown")) return false;
        table.Run(5 * kFrameMs);
        return table.Screen().Symbol() == "crown";
    }

    static JM::JhandiMundaResult Rolled(int hand)
    {
        JM::JhandiMundaResult r;
        r.BetId = std::to_string(880 + hand);
        r.Symbol = "crown";
        for (const char* d : {"crown", "heart", "crown", "flag", "diamond", "crown"})
            r.Dice.emplace_back(d);
        r.Count = 3;
        r.Won = true;
        r.Multiplier = "8.0000";
        r.Payout = "800.0000";
        r.Balance = "25700.0000";
        r.SeedHash = "9f86d081884c7d659a2feaa0c55ad015";
        r.Nonce = std::to_string(hand);
        return r;
    }

    static bool Hand(Table& table, int hand, Frames& deal, Frames& win)
    {
        const auto& m = table.Motion();
        const int64_t fast = Table::Whole(m.FastMs());
        // The beat, then six dice a cadence apart, each timer up to a frame late.
        const int64_t rollMs = Table::Whole(m.RevealMs()) + 6 * fast + 6 * kFrameMs + 32;
        if (!table.Press("slip-action") || !table.Client->Bet.Answer(Rolled(hand))) return false;
        table.Time(rollMs, deal, "deal");
        if (table.Screen().State() != JM::JhandiMundaBetState::Settled) return Unsettled();
        table.Time(kCelebrationMs, win, "win");
        return true;
    }
};

void JhandiMundaRoll(benchmark::State& state)
{
    PlayHands<JhandiMunda>(state);
}

} // namespace

BENCHMARK(JhandiMundaRoll)->Unit(benchmark::kMillisecond)->Iterations(1);
