// What a seated Ludo table costs at its busiest, at 720 x 1280: four players taking turns, each
// move's tokens sliding on the board's own 16 ms timer while the turn clock ticks every 100 ms, the
// die face changing with every roll and the player's picks shown and placed over their tokens; then
// the clock alone while another seat thinks; then the hand settled with a win's celebration. The
// table runs on the instant tables' harness (InstantBench.h) with a bench-side table client that
// raises the table's views, turns and results itself. Each frame (the app's frame, then the Cairo
// compose) is timed on its own; counters give each phase's median, 95th and 99th percentile and
// worst frame, the whole row's p99 and worst, over four hands, and what opening the table took
// (FrameFigures.h). Target: a median under 2 ms, every frame under 8 ms at p99.
// GAMES_BENCH_TRACE=1 prints every timed frame.
#include "InstantBench.h"

#include "Games/Ludo/ILudoTable.h"
#include "Games/Ludo/LudoBoardElement.h"
#include "Games/Ludo/LudoEvents.h"
#include "Games/Ludo/LudoRecords.h"
#include "Games/Ludo/LudoScreen.h"
#include "Json/JsonValue.h"
#include "Models/Deadline.h"
#include "Models/Money.h"
#include "Models/TableResult.h"
#include "Models/TableState.h"
#include "Models/TableViews.h"
#include "Platform/Async/Clock.h"
#include "Platform/Async/Event.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Style/StyleValues.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Ludo = Casino::Games::Ludo;
namespace Models = Casino::Models;
using namespace GamesBench::Instant;

namespace {

constexpr int32_t kSeats = 4;
constexpr int32_t kMySeat = 0;
// Two laps of the table: every seat moves twice a hand.
constexpr int32_t kTurnsPerHand = 8;
// How long the player looks at the picks before pressing one.
constexpr int64_t kPickMs = 160;
// Past the slide's own end, so its last frames and the board coming to rest are timed too.
constexpr int64_t kSlideTailMs = 64;
// The clock alone: another seat thinking.
constexpr int64_t kThinkMs = 3000;
constexpr int64_t kTurnMs = 15000;
constexpr const char* kBuyIn = "10";
// Four buy-ins less the seated levels' 1000 bps rake.
constexpr const char* kPot = "40";
constexpr const char* kRake = "4";
constexpr const char* kPayout = "36";

Models::Money Amount(const char* text)
{
    return Models::Money::Parse(text);
}

// The table the server would run, raised by the bench: the views, turns, results and balance
// pushes come from here, and the screen's presses are only counted.
class BenchLudoTable final : public Ludo::ILudoTable
{
public:
    Platform::Event<Ludo::LudoLinkState>& LinkChanged() override { return _link; }
    Platform::Event<const Ludo::LudoTableUpdate&>& TableChanged() override { return _table; }
    Platform::Event<const Ludo::LudoView&>& ViewChanged() override { return _view; }
    Platform::Event<const Ludo::LudoTurnStart&>& TurnBegan() override { return _turn; }
    Platform::Event<const Ludo::LudoTurnResult&>& TurnPlayed() override { return _played; }
    Platform::Event<const Ludo::LudoSettled&>& Settled() override { return _settled; }
    Platform::Event<const Ludo::LudoSeatEvent&>& SeatTaken() override { return _taken; }
    Platform::Event<const Ludo::LudoSeatEvent&>& SeatGivenUp() override { return _givenUp; }
    Platform::Event<const Ludo::LudoSeatEvent&>& PresenceChanged() override { return _presence; }
    Platform::Event<const Models::Money&>& BalanceChanged() override { return _balance; }
    Platform::Event<const Ludo::LudoFailure&>& Failed() override { return _failed; }
    [[nodiscard]] bool IsSeated() const override { return _seated; }
    void Begin() override { _link.Raise(Ludo::LudoLinkState::Online); }
    void End() override {}
    void Join(const std::string&, const std::string&) override {}
    void Roll(int32_t) override { ++Presses; }
    void Move(int32_t, int32_t) override { ++Presses; }
    void Leave(std::function<void(bool)> onDone) override
    {
        if (onDone) onDone(true);
    }
    void Dispose() override {}

    // The balance the player holds, pushed once the table is followed (the harness asks for it).
    void PushBalance(const Models::Money& amount)
    {
        _wallet = amount;
        _balance.Raise(*_wallet);
    }
    [[nodiscard]] bool BalanceKnown() const { return _wallet.has_value(); }

    // A new hand: the buy-in taken, four seated players, the tokens already out on the track.
    void Deal(int32_t hand)
    {
        _hand = hand;
        _tokens.assign(kSeats, {});
        for (int32_t seat = 0; seat < kSeats; ++seat)
            _tokens[static_cast<std::size_t>(seat)] = {2 + seat, 9 + seat, 17 + seat, 26 + seat};
        _seated = true;
        Ludo::LudoTableUpdate update;
        update.Table = Table(Models::TableState::InProgress);
        update.MySeat = kMySeat;
        update.Game =
            Ludo::LudoView::FromParts(You(Ludo::LudoPhase::Waiting, std::nullopt, {}), Board(0, {}));
        _table.Raise(update);
        PushBalance(*_wallet - Amount(kBuyIn));
    }

    void BeginTurn(int32_t seat, int32_t turnNo)
    {
        Ludo::LudoTurnStart turn;
        turn.SeatIndex = seat;
        turn.TurnNo = turnNo;
        turn.DeadlineIn = Models::Deadline(kTurnMs, {}, Platform::Clock::Current().RealtimeSeconds());
        _turn.Raise(turn);
    }

    // The player's roll landed: the die on the board and a pick for every token that can move.
    void OfferMoves(int32_t die)
    {
        std::vector<Ludo::LudoMove> moves;
        const auto& mine = _tokens[static_cast<std::size_t>(kMySeat)];
        for (int32_t token = 0; token < static_cast<int32_t>(mine.size()); ++token) {
            Ludo::LudoMove move;
            move.Token = token;
            move.From = mine[static_cast<std::size_t>(token)];
            move.To = move.From + die;
            moves.push_back(move);
        }
        _view.Raise(*Ludo::LudoView::FromParts(You(Ludo::LudoPhase::Move, die, std::move(moves)),
                                               Board(kMySeat, die)));
    }

    // The seat rolled die and moved token on: the turn's log, the board after it, and the
    // player's own view of it.
    void Play(int32_t seat, int32_t turnNo, int32_t token, int32_t die)
    {
        auto& at = _tokens[static_cast<std::size_t>(seat)][static_cast<std::size_t>(token)];
        const int32_t from = at;
        at += die;
        Ludo::LudoTurnResult played;
        played.SeatIndex = seat;
        played.TurnNo = turnNo;
        played.Log.push_back(Entry(seat, "ludo.rolled", Casino::Net::JsonValue::Object().Set("die", die)));
        played.Log.push_back(
            Entry(seat, "ludo.moved",
                  Casino::Net::JsonValue::Object().Set("token", token).Set("from", from).Set("to", at)));
        played.Board = Board((seat + 1) % kSeats, {});
        _played.Raise(played);
        _view.Raise(
            *Ludo::LudoView::FromParts(You(Ludo::LudoPhase::Waiting, std::nullopt, {}), played.Board));
    }

    // The player won the hand: the pot less the rake paid to seat 0, then the balance pushed.
    void Settle()
    {
        Models::TableResult result;
        result.Reason = Models::TableEndReason::PlayedOut;
        result.Winners = {kMySeat};
        result.Pot = Amount(kPot);
        result.Rake = Amount(kRake);
        result.Payouts = {Amount(kPayout), Amount("0"), Amount("0"), Amount("0")};
        Ludo::LudoSettled settled;
        settled.Result = result;
        settled.MySeat = kMySeat;
        settled.Table = Table(Models::TableState::Complete);
        _seated = false;
        _settled.Raise(settled);
        PushBalance(*_wallet + Amount(kPayout));
    }

    int Presses = 0;

private:
    [[nodiscard]] Models::PublicTableView Table(Models::TableState state)
    {
        Models::PublicTableView table;
        table.TableId = 100 + _hand;
        table.GameSlug = "ludo";
        table.Level = "bronze";
        table.State = state;
        table.Version = ++_version;
        table.BuyIn = Amount(kBuyIn);
        table.RakeBps = 1000;
        static constexpr std::array<const char*, kSeats> kNames{"Ana", "Bo", "Cy", "Di"};
        for (int32_t i = 0; i < kSeats; ++i) {
            Models::SeatSummary seat;
            seat.Index = i;
            seat.Occupied = true;
            seat.IsBot = i != kMySeat;
            seat.DisplayName = kNames[static_cast<std::size_t>(i)];
            seat.Connected = true;
            seat.Active = true;
            table.Seats.push_back(seat);
        }
        return table;
    }
    [[nodiscard]] std::shared_ptr<const Ludo::LudoTable> Board(int32_t turnSeat,
                                                               std::optional<int32_t> die) const
    {
        auto board = std::make_shared<Ludo::LudoTable>();
        board->Seats = kSeats;
        board->Colours = {0, 1, 2, 3};
        board->Tokens = _tokens;
        board->HomeCounts = {0, 0, 0, 0};
        board->TurnSeat = turnSeat;
        board->Die = die;
        board->Board.Starts = {0, 13, 26, 39};
        return board;
    }
    [[nodiscard]] std::shared_ptr<const Ludo::LudoSelf> You(Ludo::LudoPhase phase, std::optional<int32_t> die,
                                                            std::vector<Ludo::LudoMove> moves) const
    {
        auto you = std::make_shared<Ludo::LudoSelf>();
        you->SeatIndex = kMySeat;
        you->Tokens = _tokens[static_cast<std::size_t>(kMySeat)];
        you->Phase = phase;
        you->Die = die;
        you->Moves = std::move(moves);
        return you;
    }
    static Ludo::LudoLogEntry Entry(int32_t seat, const char* type, Casino::Net::JsonValue detail)
    {
        Ludo::LudoLogEntry entry;
        entry.SeatIndex = seat;
        entry.Type = type;
        entry.Detail = std::move(detail);
        return entry;
    }

    Platform::Event<Ludo::LudoLinkState> _link;
    Platform::Event<const Ludo::LudoTableUpdate&> _table;
    Platform::Event<const Ludo::LudoView&> _view;
    Platform::Event<const Ludo::LudoTurnStart&> _turn;
    Platform::Event<const Ludo::LudoTurnResult&> _played;
    Platform::Event<const Ludo::LudoSettled&> _settled;
    Platform::Event<const Ludo::LudoSeatEvent&> _taken;
    Platform::Event<const Ludo::LudoSeatEvent&> _givenUp;
    Platform::Event<const Ludo::LudoSeatEvent&> _presence;
    Platform::Event<const Models::Money&> _balance;
    Platform::Event<const Ludo::LudoFailure&> _failed;
    bool _seated = false;
    int32_t _hand = 0;
    int32_t _version = 0;
    std::vector<std::vector<int32_t>> _tokens = std::vector<std::vector<int32_t>>(kSeats);
    std::optional<Models::Money> _wallet;
};

// Ludo's screen is handed a table, not a client, and learns its balance from the table's push.
void AttachClient(Ludo::LudoScreen& screen, const std::shared_ptr<BenchLudoTable>& table)
{
    screen.UseTable(table);
}
void AnswerBalance(BenchLudoTable& table, const char* balance)
{
    if (!table.BalanceKnown()) table.PushBalance(Models::Money::Parse(balance));
}

class LudoBenchTable : public InstantTable<Ludo::LudoScreen, BenchLudoTable>
{
public:
    // One hand: the turns with their slides, the clock alone, the settlement. False when the
    // board did not slide, did not come to rest in time, or the picks were not shown.
    bool Hand(int32_t hand, Frames& slide, Frames& clock, Frames& settle)
    {
        Client->Deal(hand);
        // The new hand's tokens slide to their places; not timed.
        Run(SlideMs() + kSlideTailMs);
        int32_t turnNo = 1;
        for (int32_t turn = 0; turn < kTurnsPerHand; ++turn, ++turnNo) {
            const int32_t seat = turn % kSeats;
            const int32_t die = 1 + (turn + hand) % 6;
            const int32_t token = (turn / kSeats + seat + hand) % 4;
            Client->BeginTurn(seat, turnNo);
            if (seat == kMySeat) {
                Client->OfferMoves(die);
                auto* pick = Root()->Q<Ui::Button>("pick-" + std::to_string(token));
                if (pick == nullptr) {
                    std::fprintf(stderr, "games_bench: the player's picks were not shown\n");
                    return false;
                }
                Time(kPickMs, slide, "slide");
                if (!pick->Style().Has(Ui::PropertyId::Left)) {
                    std::fprintf(stderr, "games_bench: the player's picks were never placed\n");
                    return false;
                }
            }
            Client->Play(seat, turnNo, token, die);
            Time(kFrameMs, slide, "slide");
            if (!Screen().Board()->Sliding()) {
                std::fprintf(stderr, "games_bench: the board did not slide the move\n");
                return false;
            }
            Time(SlideMs() + kSlideTailMs - kFrameMs, slide, "slide");
            if (Screen().Board()->Sliding()) return Unsettled();
        }
        Client->BeginTurn(1, turnNo);
        Time(kThinkMs, clock, "clock");
        Client->Settle();
        Time(std::max(kCelebrationMs, Whole(Motion().CelebrateMs())), settle, "settle");
        return !Screen().Hands().empty() && Screen().Hands().back().Won;
    }

private:
    [[nodiscard]] int64_t SlideMs() const { return Whole(Motion().NormalMs()); }
};

void LudoTable(benchmark::State& state)
{
    Frames slide;
    Frames clock;
    Frames settle;
    std::vector<double> opens;
    for (auto _ : state) {
        const auto opened = OpenTable<LudoBenchTable>(state, opens);
        if (!opened) return;
        for (int32_t hand = 1; hand <= kHands; ++hand) {
            if (!opened->Hand(hand, slide, clock, settle)) {
                state.SkipWithError("the table did not play the hand the bench raised");
                return;
            }
            opened->Run(kRestMs);
        }
    }
    GamesBench::ReportPhases(state, {{"slide", &slide.All}, {"clock", &clock.All}, {"settle", &settle.All}},
                             opens);
    state.counters["slide_drawn_median_ms"] = GamesBench::Percentile(slide.Drawn, 0.5);
    state.counters["clock_drawn_median_ms"] = GamesBench::Percentile(clock.Drawn, 0.5);
    state.counters["settle_drawn_median_ms"] = GamesBench::Percentile(settle.Drawn, 0.5);
}

} // namespace

BENCHMARK(LudoTable)->Unit(benchmark::kMillisecond)->Iterations(1);
