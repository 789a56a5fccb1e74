// What the horse racing screen costs at its busiest, at 720 x 1280: a win and an each-way bet on
// the card, bets from the room moving the social line, then betting closed and the whole field of
// eight galloping with the phase bar and clock live, then the finish placed by a nose with the
// photo, the winners strip and the settled win's celebration (sparks and wash). Each frame (UI
// update and Cairo compose) is timed on its own: the running ones for the two seconds the pack
// gallops, the finish's for the reveal and the second and a half after it; counters give each
// one's median, 95th and 99th percentile and worst frame, the whole row's p99 and worst, over four
// races, and what opening the screen took (FrameFigures.h). Target: median under 2 ms, p99 under
// 8 ms. GAMES_BENCH_TRACE=1 prints every timed frame.
#include "FrameFigures.h"
#include "ScreenFrames.h"

#include "Games/HorseRacing/HandHorseFeed.h"
#include "Games/HorseRacing/HorseRacingScreen.h"
#include "Json/JsonValue.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace HorseRacing = Casino::Games::HorseRacing;
namespace Models = Casino::Models;
using Casino::Net::JsonValue;

namespace {

constexpr int kRounds = 4;
constexpr int64_t kRunningMs = 2000;
constexpr int64_t kFinishMs = 2500;

class HorseTable
    : public GamesBench::ScreenFrames<HorseRacing::HorseRacingScreen, GamesBench::FrameSteps::AsGameLayer>
{
public:
    bool Load()
    {
        Casino::Client::Framework::GameContext context = Casino::Client::Framework::GameContext::Offline();
        context.HasSession = [] { return true; };
        if (!Open([feed = Feed] { return feed; }, context)) return false;
        for (auto& read : Feed->BalanceReads)
            if (read) read(Models::Money::Parse("25000.0000"));
        Feed->BalanceReads.clear();
        return true;
    }

    bool PlayRound(int64_t round, std::vector<double>& running, std::vector<double>& finish)
    {
        const std::string id = std::to_string(round);
        Feed->Opened.Raise(Models::RoundOpenEvent::FromJson(
            JsonValue::Parse("{\"roundId\":" + id +
                             ",\"gameSlug\":\"horse_racing\",\"locksInMs\":9000,\"minStake\":\"10.0000\","
                             "\"maxStake\":\"5000.0000\"}"),
            Now()));
        Run(100);
        // A win on the favourite, then each way on Bijli: three bets, each answered.
        if (!Tap("tab-win") || !Bet("runner-1", 1) || !Tap("tab-eachway") || !Bet("runner-2", 2))
            return false;
        for (int64_t n = 1; n <= 3; ++n)
            Feed->Public.Raise(Models::RoundBetEvent::FromJson(JsonValue::Parse(
                "{\"roundId\":" + id + ",\"displayName\":\"Meera\",\"stake\":\"250.0000\",\"betCount\":" +
                std::to_string(3 + n) + "}")));
        Run(100);
        Feed->Locked.Raise(Models::RoundLockedEvent::FromJson(
            JsonValue::Parse("{\"roundId\":" + id + ",\"drawsInMs\":" + std::to_string(kRunningMs) + "}"),
            Now()));
        Time(kRunningMs, running);
        Feed->Drawn.Raise(Models::RoundDrawnEvent::FromJson(JsonValue::Parse(
            "{\"roundId\":" + id + ",\"outcome\":{\"order\":[2,1,3,4,5,6,7,8],\"margin\":\"nose\"}}")));
        // The settlement lands while the field runs home: it is held for the reveal.
        Feed->Settled.Raise(Models::RoundSettledEvent::FromJson(
            JsonValue::Parse(
                "{\"roundId\":" + id +
                ",\"userId\":7,\"nextRoundInMs\":3000,\"balance\":\"25633.0000\",\"bets\":["
                "{\"betId\":" +
                BetId(0) +
                ",\"stake\":\"100.0000\",\"payout\":\"0\",\"multiplier\":\"0\",\"won\":false},"
                "{\"betId\":" +
                BetId(1) +
                ",\"stake\":\"100.0000\",\"payout\":\"475.0000\",\"multiplier\":\"4.75\",\"won\":true},"
                "{\"betId\":" +
                BetId(2) +
                ",\"stake\":\"100.0000\",\"payout\":\"238.0000\",\"multiplier\":\"2.38\",\"won\":true}]}"),
            Now()));
        Time(kFinishMs, finish);
        if (Screen().WinnersSeen().empty() || Screen().HoldsSettlement()) return false;
        Run(1000);
        return true;
    }

private:
    // Taps a runner's row and answers the bets it sent; false when it sent none.
    bool Bet(const char* row, std::size_t sends)
    {
        const std::size_t before = Feed->Bets.size();
        if (!Tap(row) || Feed->Bets.size() != before + sends) return false;
        for (std::size_t i = before; i < Feed->Bets.size(); ++i) {
            HorseRacing::HrBetAck ack;
            ack.Ok = true;
            ack.BetId = NextBetId++;
            ack.RoundId = Feed->Bets[i].RoundId;
            ack.Balance = Models::Money::Parse("24700.0000");
            Feed->Bets[i].OnAck(ack);
            RoundBets.push_back(ack.BetId);
        }
        return true;
    }
    [[nodiscard]] std::string BetId(std::size_t i) const
    {
        return std::to_string(RoundBets.at(RoundBets.size() - 3 + i));
    }

    std::shared_ptr<HorseRacing::Testing::HandHorseFeed> Feed =
        std::make_shared<HorseRacing::Testing::HandHorseFeed>();
    int64_t NextBetId = 1;
    std::vector<int64_t> RoundBets;
};

void HorseRacingRace(benchmark::State& state)
{
    GamesBench::PlayRounds<HorseTable>(state, kRounds, "running", "finish", &HorseTable::PlayRound,
                                       "the bets were not sent, or the finish never revealed");
}

} // namespace

BENCHMARK(HorseRacingRace)->Unit(benchmark::kMillisecond)->Iterations(1);
