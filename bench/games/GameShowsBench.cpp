// What a game show costs at its busiest, at 720 x 1280: bets on the board, the lock, the wheel's
// spin from the draw until it lands (Crazy Time's with its rim labels and glow lit, Colour
// Prediction's digit wheel walked face by face), and the win's banner and celebration once the
// landing presents the settlement held through it. Each frame (the screen's step, the UI update and
// the Cairo compose) is timed on its own: the spin's from the draw until the wheel has landed, the
// win's for the second after; counters give each one's median, 95th and 99th percentile and worst
// frame, the whole row's p99 and worst, over four rounds, and what opening the show took
// (FrameFigures.h). Target: a median under 2 ms for both, per show; every frame under 8 ms at p99.
// GAMES_BENCH_TRACE=1 prints every timed frame with what the renderer did in it.
//
// A show is a row at the end: its screen, a bench feed over its feed face (HandShowFeed plus the
// face's own events and requests), what says its wheel still turns, and its round script.
#include "FrameFigures.h"
#include "ScreenFrames.h"

#include "GameKit/Framework/GameContext.h"
#include "GameKit/GameShows/ShowFeedRecords.h"
#include "Games/ColorPrediction/ColorPredictionScreen.h"
#include "Games/ColorPrediction/IColorPredictionFeed.h"
#include "Games/CrazyTime/CrazyTimeScreen.h"
#include "Games/CrazyTime/ICrazyTimeFeed.h"
#include "Games/DreamCatcher/DcWheel.h"
#include "Games/DreamCatcher/DreamCatcherScreen.h"
#include "Games/DreamCatcher/IDreamCatcherFeed.h"
#include "Games/NeonTime/INeonTimeFeed.h"
#include "Games/NeonTime/NeonTimeScreen.h"
#include "Games/NeonTime/NtWheel.h"
#include "Json/JsonValue.h"
#include "Models/BalanceChangedEvent.h"
#include "Models/Money.h"
#include "Models/RoundEvents.h"
#include "Models/RoundViews.h"
#include "Platform/Async/Event.h"
#include "Platform/Paint/PixelMemory.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace Platform;
namespace Models = Casino::Models;
namespace Net = Casino::Net;
namespace Shows = Casino::Games::GameShows;
namespace CT = Casino::Games::CrazyTime;
namespace CP = Casino::Games::ColorPrediction;
namespace DC = Casino::Games::DreamCatcher;
namespace NT = Casino::Games::NeonTime;

namespace {

constexpr int kRounds = 4;
// The banner and the win's celebration play within this of the landing.
constexpr int64_t kCelebrationMs = 1000;
// The server's settlement follows its draw by about this; the screen holds it through the landing.
constexpr int64_t kSettleAfterMs = 200;
// A spin still running after this has gone wrong.
constexpr int64_t kSpinCapMs = 15000;

// The requests and events every show's feed face has, kept for the bench to answer and raise; a
// show's feed adds its face's own (its table's settlement, peer bets, picks, proofs) beside them.
template <class TFace> class HandShowFeed : public TFace
{
public:
    struct Bet
    {
        std::string Key;
        Models::Money Stake;
        int64_t RoundId = 0;
        typename TFace::AckHandler OnAck;
    };

    Event<const Models::RoundOpenEvent&>& RoundOpened() override { return Opened; }
    Event<const Models::RoundLockedEvent&>& RoundLocked() override { return Locked; }
    Event<const Models::RoundDrawnEvent&>& RoundDrawn() override { return Drawn; }
    Event<const Models::RoundSettledEvent&>& RoundSettled() override { return Settled; }
    Event<const Models::BalanceChangedEvent&>& BalanceChanged() override { return Balance; }
    Event<const Models::SubscribeAck&>& Resynced() override { return Resync; }

    void Subscribe() override {}
    void Unsubscribe() override {}
    void PlaceBet(const std::string& key, const Models::Money& stake, int64_t roundId,
                  typename TFace::AckHandler onAck) override
    {
        Bets.push_back(Bet{key, stake, roundId, std::move(onAck)});
    }
    void FetchBalance(typename TFace::BalanceHandler onBalance) override { OnBalance = std::move(onBalance); }
    void FetchDemoSettlement(int64_t, typename TFace::SettlementHandler) override {}

    Event<const Models::RoundOpenEvent&> Opened;
    Event<const Models::RoundLockedEvent&> Locked;
    Event<const Models::RoundDrawnEvent&> Drawn;
    Event<const Models::RoundSettledEvent&> Settled;
    Event<const Models::BalanceChangedEvent&> Balance;
    Event<const Models::SubscribeAck&> Resync;
    std::vector<Bet> Bets;
    typename TFace::BalanceHandler OnBalance;
};

class CrazyTimeFeed final : public HandShowFeed<CT::ICrazyTimeFeed>
{
public:
    Event<const Models::RoundSettledEvent&>& PublicRoundSettled() override { return Public; }
    Event<const CT::CtPeerBet&>& PeerBetPlaced() override { return Peer; }
    Event<const Models::RoundBonusEvent&>& BonusAnnounced() override { return Bonus; }
    void PickTarget(int64_t, int32_t, PickAckHandler) override {}
    void PickFlapper(int64_t, const std::optional<std::string>&, PickAckHandler) override {}
    void FetchPickView(int64_t, PickViewHandler) override {}
    void FetchPickableBets(int64_t, PickableHandler) override {}

    Event<const Models::RoundSettledEvent&> Public;
    Event<const CT::CtPeerBet&> Peer;
    Event<const Models::RoundBonusEvent&> Bonus;
};

class ColorPredictionFeed final : public HandShowFeed<CP::IColorPredictionFeed>
{
public:
    Event<const Models::RoundSettledEvent&>& PublicRoundSettled() override { return Public; }
    Event<const CP::CpPeerBet&>& PeerBetPlaced() override { return Peer; }
    void FetchRoundFairness(int64_t, FairnessHandler) override {}

    Event<const Models::RoundSettledEvent&> Public;
    Event<const CP::CpPeerBet&> Peer;
};

class DreamCatcherFeed final : public HandShowFeed<DC::IDreamCatcherFeed>
{
public:
    Event<const Models::RoundSettledEvent&>& PublicSettled() override { return Public; }
    Event<const Models::RoundBetEvent&>& RoundBetPlaced() override { return Peer; }

    Event<const Models::RoundSettledEvent&> Public;
    Event<const Models::RoundBetEvent&> Peer;
};

class NeonTimeFeed final : public HandShowFeed<NT::INeonTimeFeed>
{
public:
    Event<const Models::RoundSettledEvent&>& TableSettled() override { return Public; }
    Event<const Models::RoundBonusEvent&>& BonusAnnounced() override { return Bonus; }
    Event<const Models::RoundBetEvent&>& BetPlaced() override { return Peer; }
    void PickStall(int64_t, int32_t, PickAckHandler) override {}
    void FetchPickView(int64_t, PickViewHandler) override {}
    void FetchPickableBets(int64_t, PickableHandler) override {}

    Event<const Models::RoundSettledEvent&> Public;
    Event<const Models::RoundBonusEvent&> Bonus;
    Event<const Models::RoundBetEvent&> Peer;
};

// One show's round: its slug, the bets the player taps (a stake chip, or none for the rail's stake
// as it stands, then the cell), the draw's outcome and the settlement's bets ({B1}, {B2}... are the
// ids the bets' acknowledgements gave).
struct ShowScript
{
    const char* Slug;
    std::vector<std::pair<const char*, const char*>> Taps;
    std::string Outcome;
    std::string Settled;
};

// A show's screen on a 720 x 1280 screen over its shipped layout, its feed held by the bench,
// stepped as its game layer does.
template <class TShow>
class Show : public GamesBench::ScreenFrames<typename TShow::Screen, GamesBench::FrameSteps::AsGameLayer>
{
    using TScreen = typename TShow::Screen;
    using TFeed = typename TShow::Feed;
    using Frames = GamesBench::ScreenFrames<TScreen, GamesBench::FrameSteps::AsGameLayer>;
    using Frames::Now;
    using Frames::Run;
    using Frames::Tap;
    using Frames::Time;

public:
    bool Load()
    {
        // Signed in, as a player at the table is: the balance is read and no guest card shows.
        auto context = Casino::Client::Framework::GameContext::Offline();
        context.HasSession = [] { return true; };
        if (!Frames::Open([feed = Feed] { return feed; }, std::move(context)) || !Feed->OnBalance)
            return false;
        Feed->OnBalance(Models::Money::Parse("25000"));
        return true;
    }

    // A whole round: opened, bets tapped and accepted, locked, drawn (the settlement arriving while
    // the wheel still turns), the spin timed until it lands, then the win's second.
    bool PlayRound(int64_t round, const ShowScript& script, std::vector<double>& spin,
                   std::vector<double>& win)
    {
        const std::string id = std::to_string(round);
        Feed->Opened.Raise(Models::RoundOpenEvent::FromJson(
            Net::JsonValue::Parse(R"({"roundId":)" + id + R"(,"gameSlug":")" + script.Slug +
                                  R"(","locksInMs":9000,"minStake":"10","maxStake":"50000"})"),
            Now()));
        Run(100);
        for (std::size_t i = 0; i < script.Taps.size(); ++i) {
            const std::size_t placed = Feed->Bets.size();
            const char* stake = script.Taps[i].first;
            if ((stake != nullptr && !Tap(stake)) || !Tap(script.Taps[i].second) ||
                Feed->Bets.size() != placed + 1)
                return false;
            Shows::ShowBetAck ack;
            ack.Ok = true;
            ack.BetId = BetId(round, i);
            ack.RoundId = round;
            ack.Balance = Models::Money::Parse("24000");
            Feed->Bets.back().OnAck(ack);
        }
        Run(100);
        Feed->Locked.Raise(Models::RoundLockedEvent::FromJson(
            Net::JsonValue::Parse(R"({"roundId":)" + id + R"(,"drawsInMs":1500})"), Now()));
        Run(1500);
        Feed->Drawn.Raise(Models::RoundDrawnEvent::FromJson(
            Net::JsonValue::Parse(R"({"roundId":)" + id + R"(,"outcome":)" + script.Outcome + "}")));
        std::string bets = script.Settled;
        for (std::size_t i = 0; i < script.Taps.size(); ++i) {
            const std::string key = "{B" + std::to_string(i + 1) + "}";
            bets.replace(bets.find(key), key.size(), std::to_string(BetId(round, i)));
        }
        bool settled = false;
        const bool landed = Time(
            "spin", kSpinCapMs, spin, [this] { return TShow::Spinning(Frames::Screen()); },
            [&](int64_t t) {
                if (settled || t < kSettleAfterMs) return;
                settled = true;
                Feed->Settled.Raise(Models::RoundSettledEvent::FromJson(
                    Net::JsonValue::Parse(R"({"roundId":)" + id + R"(,"userId":7,"bets":)" + bets +
                                          R"(,"balance":"26000","nextRoundInMs":4000})"),
                    Now()));
            });
        if (!landed || !settled) {
            std::fprintf(stderr, "games_bench: %s did not land within %lld ms of the draw\n", script.Slug,
                         static_cast<long long>(kSpinCapMs));
            return false;
        }
        Time(
            "win", kCelebrationMs, win, [] { return true; }, [](int64_t) {});
        Run(3000);
        return true;
    }

    std::shared_ptr<TFeed> Feed = std::make_shared<TFeed>();

private:
    static int64_t BetId(int64_t round, std::size_t i) { return round * 10 + static_cast<int64_t>(i) + 1; }
};

// Opens a TShow's screen, plays kRounds rounds of its script and reports the frames.
template <class TShow> void SpinAndLand(benchmark::State& state)
{
    std::vector<double> spin;
    std::vector<double> win;
    std::vector<double> opens;
    for (auto _ : state) {
        state.PauseTiming();
        const auto opening = std::chrono::steady_clock::now();
        Show<TShow> show;
        if (!show.Load()) {
            state.SkipWithError("the show's layout does not load (assets folder?)");
            return;
        }
        opens.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - opening).count());
        state.ResumeTiming();
        for (int64_t round = 1; round <= kRounds; ++round) {
            if (!show.PlayRound(round, TShow::Script(), spin, win)) {
                state.SkipWithError(
                    "the show's cells are not where the bench taps, or its wheel never landed");
                return;
            }
        }
    }
    GamesBench::ReportPhases(state, {{"spin", &spin}, {"win", &win}}, opens);
}

// The shows: each its screen, its bench feed, whether its wheel still turns, and its round.

// Crazy Time lands on the rim's "n10" at index 8 with 100 on it: paid eleven times, the top
// number's celebration.
struct CrazyTime
{
    using Screen = CT::CrazyTimeScreen;
    using Feed = CrazyTimeFeed;
    static bool Spinning(const Screen& screen) { return screen.RevealRunning(); }
    static const ShowScript& Script()
    {
        static const ShowScript script{
            "crazy_time",
            {{"stake-100", "bet-n10"}, {"stake-10", "bet-n2"}},
            R"({"position":8,"landed":"n10","bonus":null})",
            R"([{"betId":{B1},"stake":"100","selection":"n10","multiplier":"11","payout":"1100","won":true},
                {"betId":{B2},"stake":"10","selection":"n2","multiplier":"0","payout":"0","won":false}])"};
        return script;
    }
};

// Colour Prediction draws 7 (green) with 100 on the digit and 10 on green.
struct ColorPrediction
{
    using Screen = CP::ColorPredictionScreen;
    using Feed = ColorPredictionFeed;
    static bool Spinning(const Screen& screen) { return screen.Drawing(); }
    static const ShowScript& Script()
    {
        static const ShowScript script{
            "color_prediction",
            {{"stake-100", "bet-number_7"}, {"stake-10", "bet-green"}},
            R"({"digit":7,"colors":["green"]})",
            R"([{"betId":{B1},"stake":"100","selection":"number_7","multiplier":"9","payout":"900","won":true},
                {"betId":{B2},"stake":"10","selection":"green","multiplier":"2","payout":"20","won":true}])"};
        return script;
    }
};

// The first rim segment that carries key: a landing's position is a rim index, not the key's
// place on the board.
template <typename Wheel> int32_t RimIndexOf(std::string_view key)
{
    for (int32_t i = 0; const auto at = Wheel::At(i); ++i)
        if (*at == key) return i;
    return -1;
}

// Dream Catcher lands on its x2, re-spins and lands on the 10 with the rail's middle chip on it:
// the chain's two steps, the multiplier's pause between them, and the chained win's celebration.
struct DreamCatcher
{
    using Screen = DC::DreamCatcherScreen;
    using Feed = DreamCatcherFeed;
    static bool Spinning(const Screen& screen) { return screen.RevealRunning(); }
    static const ShowScript& Script()
    {
        static const ShowScript script{
            "dream_catcher",
            {{"stake-mid", "bet-n10"}, {"stake-min", "bet-n2"}},
            R"({"positions":[)" + std::to_string(RimIndexOf<DC::DcWheel>("x2")) + "," +
                std::to_string(RimIndexOf<DC::DcWheel>("n10")) +
                R"(],"segments":["x2","n10"],"number":"n10","applied":["x2"],"chain":2})",
            R"([{"betId":{B1},"stake":"100","selection":"n10","multiplier":"21","payout":"2100","won":true},
                {"betId":{B2},"stake":"10","selection":"n2","multiplier":"0","payout":"0","won":false}])"};
        return script;
    }
};

// Neon Time lands on a 10 with 100 on it: the 60-segment wheel with its rim marks and glow, and
// the top number's celebration.
struct NeonTime
{
    using Screen = NT::NeonTimeScreen;
    using Feed = NeonTimeFeed;
    static bool Spinning(const Screen& screen) { return screen.RevealRunning(); }
    static const ShowScript& Script()
    {
        static const ShowScript script{
            "neon_time",
            {{"stake-100", "bet-n10"}, {"stake-10", "bet-n2"}},
            R"({"position":)" + std::to_string(RimIndexOf<NT::NtWheel>("n10")) +
                R"(,"landed":"n10","bonus":null})",
            R"([{"betId":{B1},"stake":"100","selection":"n10","multiplier":"11","payout":"1100","won":true},
                {"betId":{B2},"stake":"10","selection":"n2","multiplier":"0","payout":"0","won":false}])"};
        return script;
    }
};

} // namespace

BENCHMARK(SpinAndLand<CrazyTime>)->Name("CrazyTime")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(SpinAndLand<ColorPrediction>)
    ->Name("ColorPrediction")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(SpinAndLand<DreamCatcher>)->Name("DreamCatcher")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(SpinAndLand<NeonTime>)->Name("NeonTime")->Unit(benchmark::kMillisecond)->Iterations(1);
