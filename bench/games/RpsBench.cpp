// Rock-paper-scissors at its busiest: a best-of-three count-in held past the reveal beat, then
// three rounds landing with their clashes and a won bet's celebration, every frame updated and
// composed at 720x1280.
#include "InstantBench.h"

#include "Games/Rps/IRpsClient.h"
#include "Games/Rps/RpsScreen.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace GamesBench::Instant;
namespace R = Casino::Games::Rps;

class RpsClient final : public R::IRpsClient
{
public:
    void PlaceBet(const std::string&, const std::string&, const std::vector<std::string>&,
                  std::function<void(R::RpsResult)> onResult) override
    {
        Bet.Hold(std::move(onResult));
    }
    // The callback is held, not run inside the call, so the screen gets its balance in a later
    // step.
    void Balance(std::function<void(const std::string&)> onBalance) override
    {
        BalanceAsk.Hold(std::move(onBalance));
    }
    // Stake bounds, history and wins are never answered, so the screen plays every hand without
    // them.
    void StakeBounds(std::function<void(const std::string&, const std::string&)>) override {}
    void History(int32_t, std::function<void(std::vector<R::RpsHistoryEntry>)>) override {}
    void Wins(std::function<void(std::vector<R::RpsFeedRow>)>) override {}
    void Dispose() override {}

    Pending<R::RpsResult> Bet;
    Pending<const std::string&> BalanceAsk;
};

struct Rps
{
    using Table = InstantTable<R::RpsScreen, RpsClient>;
    static constexpr int64_t kHeldMs = 1200;
    // Three rounds land one after another after the answer.
    static constexpr int64_t kLandMs = 3000;

    // Chooses the market and gives the screen five frames to take it up; a count of three confirms
    // that the best-of-three layout is the one about to be timed.
    static bool Ready(Table& table)
    {
        if (!table.Press("market-bo3win")) return false;
        table.Run(5 * kFrameMs);
        return table.Screen().RoundCount() == 3;
    }

    static R::RpsResult Won(int hand)
    {
        R::RpsResult r;
        r.BetId = std::to_string(640 + hand);
        r.Market = "bo3_win";
        r.PlayerThrows = {"rock", "rock", "rock"};
        // Rock beats scissors, loses to paper, then beats scissors, matching Rounds below. The
        // loss in the middle leaves the score at 1-1, so the third round decides the bet.
        r.HouseThrows = {"scissors", "paper", "scissors"};
        r.Rounds = {"win", "loss", "win"};
        r.Won = true;
        r.Multiplier = "2.6100";
        // 2.61 times the stake of 100. Every hand reports the same balance, so wins do not add up
        // across hands.
        r.Payout = "261.0000";
        r.Stake = "100.0000";
        r.Balance = "25161.0000";
        return r;
    }

    // Plays one bet in strict order: the press must leave a bet waiting, the count-in is timed
    // while it stays unanswered, and only then does the result arrive. Any failed step ends the
    // hand early, keeping the frames already recorded.
    static bool Hand(Table& table, int hand, Frames& count, Frames& land)
    {
        if (!table.Press("slip-action") || !table.Client->Bet.Waiting()) return false;
        table.Time(kHeldMs, count, "count");
        if (!table.Client->Bet.Answer(Won(hand))) return false;
        table.Time(kLandMs, land, "land");
        // Checked between the two timed stretches, since the celebration belongs to a settled bet.
        if (table.Screen().State() != R::RpsBetState::Settled) return Unsettled();
        table.Time(kCelebrationMs, land, "land");
        return true;
    }
};

void RpsBestOfThree(benchmark::State& state)
{
    PlayHands<Rps>(state);
}

} // namespace

BENCHMARK(RpsBestOfThree)->Unit(benchmark::kMillisecond)->Iterations(1);
