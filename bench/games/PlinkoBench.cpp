// Plinko at its busiest: three balls let go one after another on the sixteen-row high-risk board,
// pegs lighting as they fall, then their landings with the stamp and a hot bucket's celebration,
// every frame updated and composed at 720x1280.
#include "InstantBench.h"

#include "Games/Plinko/IPlinkoClient.h"
#include "Games/Plinko/PlinkoScreen.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

namespace {

using namespace GamesBench::Instant;
namespace PL = Casino::Games::Plinko;

class PlinkoClient final : public PL::IPlinkoClient
{
public:
    void Table(int32_t rows, PL::PlinkoRisk risk, std::function<void(PL::PlinkoTable)> onTable) override
    {
        Asked = {rows, risk};
        TableAsk.Hold(std::move(onTable));
    }
    void PlaceBet(const std::string&, int32_t, PL::PlinkoRisk,
                  std::function<void(PL::PlinkoResult)> onResult) override
    {
        Bet.Hold(std::move(onResult));
    }
    void History(std::function<void(std::vector<PL::PlinkoPastDrop>)> onResult) override
    {
        if (onResult) onResult({});
    }
    void Balance(std::function<void(const std::string&)> onResult) override
    {
        BalanceAsk.Hold(std::move(onResult));
    }
    void RecentWins(std::function<void(std::vector<PL::PlinkoSocialWin>)>) override {}
    void Fairness(std::function<void(PL::PlinkoFairness)>) override {}
    void Dispose() override {}

    // The paytable asked for last, answered with the sixteen-row high-risk board's prices.
    bool AnswerTable()
    {
        if (!TableAsk.Waiting()) return false;
        PL::PlinkoTable table;
        table.Rows = Asked.first;
        table.Risk = Asked.second;
        if (table.Rows == 16 && table.Risk == PL::PlinkoRisk::High)
            table.Multipliers =
                std::vector<std::string>{"1000", "130", "26", "9", "4", "2",  "0.2", "0.2", "0.2",
                                         "0.2",  "0.2", "2",  "4", "9", "26", "130", "1000"};
        else
            table.Multipliers = std::vector<std::string>(static_cast<std::size_t>(table.Rows) + 1, "");
        return TableAsk.Answer(std::move(table));
    }

    Pending<PL::PlinkoTable> TableAsk;
    std::pair<int32_t, PL::PlinkoRisk> Asked{0, PL::PlinkoRisk::Low};
    Pending<PL::PlinkoResult> Bet;
    Pending<const std::string&> BalanceAsk;
};

struct Plinko
{
    using Table = InstantTable<PL::PlinkoScreen, PlinkoClient>;
    static constexpr int kRows = 16;
    static constexpr int kBalls = 3;

    static bool Ready(Table& table)
    {
        if (!table.Press("rows-16") || !table.Press("risk-high")) return false;
        table.Run(3 * kFrameMs);
        (void)table.Client->AnswerTable();
        table.Run(5 * kFrameMs);
        return table.Screen().Rows() == kRows && table.Screen().Risk() == PL::PlinkoRisk::High;
    }

    // Ball b of a hand: two right turns land in bucket 2 (26x), fourteen in bucket 14 (26x), eight
    // in the centre (0.2x).
    static PL::PlinkoResult Ball(int hand, int b)
    {
        static constexpr std::array<int, kBalls> kRights{2, 14, 8};
        PL::PlinkoResult r;
        r.BetId = std::to_string(700 + hand * kBalls + b);
        r.Rows = kRows;
        r.Risk = PL::PlinkoRisk::High;
        const int rights = kRights[static_cast<std::size_t>(b)];
        r.Bits.assign(kRows, 0);
        // The right turns spread over the path, so the ball swings across the field.
        for (int i = 0; i < rights; ++i)
            r.Bits[static_cast<std::size_t>((i * kRows) / rights)] = 1;
        r.Bucket = rights;
        r.Multiplier = rights == 8 ? "0.2000" : "26.0000";
        r.Payout = rights == 8 ? "20.0000" : "2600.0000";
        r.Stake = "100.0000";
        r.Balance = "25000.0000";
        return r;
    }

    static bool Hand(Table& table, int hand, Frames& fall, Frames& land)
    {
        const std::size_t before = table.Screen().Past().size();
        const int64_t fast = Table::Whole(table.Motion().FastMs());
        for (int b = 0; b < kBalls; ++b) {
            if (!table.Press("slip-action") || !table.Client->Bet.Waiting()) return false;
            table.Time(fast + 2 * kFrameMs, fall, "chute");
            if (!table.Client->Bet.Answer(Ball(hand, b))) return false;
            table.Time(4 * fast, fall, "fall");
        }
        // The last ball's whole fall, its landing and the celebration of the hot buckets.
        table.Time(fast * (kRows + 1) + 64, land, "land");
        if (table.Screen().Past().size() != before + kBalls || table.Screen().AnswersInFlight() != 0)
            return Unsettled();
        table.Time(kCelebrationMs, land, "land");
        return true;
    }
};

void PlinkoDrops(benchmark::State& state)
{
    PlayHands<Plinko>(state);
}

} // namespace

BENCHMARK(PlinkoDrops)->Unit(benchmark::kMillisecond)->Iterations(1);
