// What the Rummy table costs while a hand is dealt, at 720 x 1280: thirteen cards landing one
// after another in the player's hand, the seat ring and the piles redrawn, and the turn clock
// ticking down on the player's turn, then the draw's fourteenth card landing. The table runs on
// the instant tables' harness (InstantBench.h) with a bench-side client that raises what the
// server would push. Each frame (the app's frame, then the Cairo compose) is timed on its own;
// counters give each phase's median, 95th and 99th percentile and worst frame over four hands,
// and what opening the table took (FrameFigures.h). Target: a median under 2 ms, every frame
// under 8 ms at p99. GAMES_BENCH_TRACE=1 prints every timed frame.
#include "InstantBench.h"

#include "Games/Rummy/IRummyClient.h"
#include "Games/Rummy/RummyScreen.h"
#include "Models/Deadline.h"
#include "Models/TableViews.h"
#include "Platform/Async/Clock.h"
#include "Platform/Ui/Controls/Button.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Rummy = Casino::Games::Rummy;
namespace Models = Casino::Models;
using namespace GamesBench::Instant;

namespace {

constexpr int64_t kDealMs = 3000;
constexpr int64_t kDrawMs = 1500;
constexpr int64_t kTurnMs = 30000;
constexpr int32_t kSeats = 2;

// Answers the balance through the harness; every move is the bench's to answer with events.
class BenchRummyClient final : public Rummy::IRummyClient
{
public:
    void Connect() override {}
    void Join(std::string, JoinHandler) override {}
    void Draw(std::string) override { ++Draws; }
    void Discard(int32_t) override {}
    void Declare(int32_t) override {}
    void Drop() override {}
    void Resync() override {}
    void Leave(LeaveHandler) override {}
    void Balance(BalanceHandler onResult) override { BalanceAsk.Hold(std::move(onResult)); }
    void Dispose() override {}
    [[nodiscard]] int32_t SeatIndex() const override { return 0; }

    Pending<std::string> BalanceAsk;
    int Draws = 0;
};

class RummyTable : public InstantTable<Rummy::RummyScreen, BenchRummyClient>
{
public:
    // A hand dealt at a table in play: new cards, the player's turn on a fresh clock; whether
    // the hand shows all thirteen once dealt.
    bool Deal(int hand, Frames& frames)
    {
        _hand = hand;
        Client->TableChanged.Raise(Table());
        Client->HandChanged.Raise(View(Rummy::RummyPhase::Draw, 13));
        Client->TurnBegan.Raise(Rummy::RummyTurnBegan{
            0, 2 * hand + 1, Models::Deadline(kTurnMs, {}, Platform::Clock::Current().RealtimeSeconds())});
        Time(kDealMs, frames, "deal");
        return Cards() == 13;
    }
    // The draw from the closed pile, through the screen's own button, and the card it brings;
    // whether the screen asked for it and shows the fourteenth card.
    bool DrawOne(Frames& frames)
    {
        const int before = Client->Draws;
        if (!Press("act-closed") || Client->Draws == before) return false;
        Client->HandChanged.Raise(View(Rummy::RummyPhase::Discard, 14));
        Time(kDrawMs, frames, "draw");
        return Cards() == 14;
    }
    // Between hands the old cards leave, as a new table's first view does.
    void Clear() { Client->HandChanged.Raise(View(Rummy::RummyPhase::Waiting, 0)); }

private:
    [[nodiscard]] size_t Cards() const
    {
        Ui::Element* hand = Root()->Q<Ui::Element>("hand");
        return hand ? hand->Query<Ui::Button>({}, "rummy__card-tap").size() : 0;
    }
    [[nodiscard]] Rummy::RummyBoard Board() const
    {
        Rummy::RummyBoard b;
        b.Seats = kSeats;
        b.WildRank = 7;
        b.CutCard = Rummy::RummyCard{1000, 0, 7};
        b.ClosedCount = 78;
        b.Open = {Rummy::RummyCard{1001, 2, 3}};
        b.OpenTop = b.Open.back();
        b.Statuses.assign(kSeats, Rummy::RummySeatStatus::Playing);
        b.HandCounts.assign(kSeats, 13);
        b.Scores.assign(kSeats, 0);
        return b;
    }
    [[nodiscard]] Rummy::RummyTable Table() const
    {
        Rummy::RummyTable t;
        t.Public.TableId = 10 + _hand;
        t.Public.Level = "low";
        t.Public.State = Models::TableState::InProgress;
        t.Public.BuyIn = Models::Money::Parse("100.00");
        t.Public.RakeBps = 1000;
        for (int32_t i = 0; i < kSeats; ++i) {
            Models::SeatSummary s;
            s.Index = i;
            s.Occupied = true;
            s.IsBot = i > 0;
            s.DisplayName = i == 0 ? "player1" : "Bot Meera";
            s.Connected = true;
            s.Active = true;
            t.Public.Seats.push_back(s);
        }
        t.Board = Board();
        return t;
    }
    // The own view holding n cards of this hand: every id new to the screen, so each lands.
    [[nodiscard]] Rummy::RummyView View(Rummy::RummyPhase phase, int32_t cards) const
    {
        Rummy::RummyView v;
        v.Self.SeatIndex = 0;
        v.Self.Phase = phase;
        v.Self.CanDeclare = false;
        v.Self.BlockedDiscard = -1;
        v.Self.DropPoints = 20;
        for (int32_t i = 0; i < cards; ++i)
            v.Self.Hand.push_back(Rummy::RummyCard{_hand * 100 + i, i % 4, 1 + (i * 5) % 13});
        v.Board = Board();
        return v;
    }

    int _hand = 0;
};

void RummyDeal(benchmark::State& state)
{
    Frames deal;
    Frames draw;
    std::vector<double> opens;
    for (auto _ : state) {
        const auto opened = OpenTable<RummyTable>(state, opens);
        if (!opened) return;
        for (int hand = 1; hand <= kHands; ++hand) {
            if (!opened->Deal(hand, deal) || !opened->DrawOne(draw)) {
                state.SkipWithError("the hand did not show its dealt and drawn cards");
                return;
            }
            opened->Clear();
            opened->Run(kRestMs);
        }
    }
    GamesBench::ReportPhases(state, {{"deal", &deal.All}, {"draw", &draw.All}}, opens);
    state.counters["deal_drawn_median_ms"] = GamesBench::Percentile(deal.Drawn, 0.5);
}

} // namespace

BENCHMARK(RummyDeal)->Unit(benchmark::kMillisecond)->Iterations(1);
