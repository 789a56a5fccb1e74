// What a table-clock game costs at its busiest, at 720 x 1280. The roulette tables: every spot of
// the board under a full stack of chips, the wheel spun up with the ball thrown, then the drawn
// pocket landing under the ball as it drops off the track, with the 37 rim labels turning on the
// wheel, and the win's banner and celebration; the struck-number table the same with its strikes
// shown (struck cells, the wheel's marks and the storm). Baccarat: chips on all six spots, the four
// opening cards flown from the shoe and turned, then both third cards squeezed, and the win. Each
// table runs on the manual clock over a hand-driven client the bench answers at once; each frame
// (UI update and Cairo compose) is timed on its own, over four rounds; counters give each phase's
// median, 95th and 99th percentile and worst frame, the whole row's p99 and worst, and what opening
// the table took (FrameFigures.h). Target: a median under 2 ms for the busiest phase (land,
// squeeze); every frame under 8 ms at p99. GAMES_BENCH_TRACE=1 prints every timed frame with what
// the renderer did in it.
// FIXME: the roulette landing sits on the 2 ms line (median 1.9-2.6 ms depending on the shared
// machine, p99 3-5 ms), and the spin's p99 is over budget (about 9 ms on the single-zero table,
// 11-14 on the struck-number one): the frame the round locks in restyles the whole table (its root
// takes the phase classes, 2-3 ms) and composes it again under the dimmed board, and on the
// struck-number table the strikes land in the same frame. A landing frame is now mostly the
// turned wheel's own sampling (about 1 ms for its 450 px disc) and the 37 rim labels' blits.
#include "FrameFigures.h"

#include "Feel/Motion/MotionTokens.h"
#include "GameArt/Table/ChipStackElement.h"
#include "GameKit/Framework/GameContext.h"
#include "Games/Baccarat/BaccaratLimits.h"
#include "Games/Baccarat/BaccaratScreen.h"
#include "Games/Baccarat/HandBaccaratClient.h"
#include "Games/Roulette/HandRouletteClient.h"
#include "Games/Roulette/RouletteScreen.h"
#include "Games/RouletteVolt/HandVoltClient.h"
#include "Games/RouletteVolt/RouletteVoltScreen.h"
#include "Platform/Async/MainThread.h"
#include "Platform/Async/ManualClock.h"
#include "Platform/Host/Resources.h"
#include "Platform/Paint/PanelRenderer.h"
#include "Platform/Paint/PangoTextMeasurer.h"
#include "Platform/Paint/Surface.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/TemplateContainer.h"
#include "Platform/Ui/Documents/UiDocument.h"
#include "Platform/Ui/Documents/UiSystem.h"
#include "Platform/Ui/TapKit.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

using namespace Platform;
namespace Roulette = Casino::Games::Roulette;
namespace Volt = Casino::Games::RouletteVolt;
namespace Baccarat = Casino::Games::Baccarat;

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;
constexpr int64_t kFrameMs = 16;
constexpr int kRounds = 4;
// The verdict, the banner and the win's celebration play within this of the settlement.
constexpr int64_t kCelebrationMs = 1000;
// Between rounds, long enough for the table to come back to rest.
constexpr int64_t kRestMs = 3000;
// Every frame's timers run up to a frame late: the moves are timed this much past their end.
constexpr int64_t kSlackMs = 4 * kFrameMs;
constexpr int64_t kServerEpochMs = 1'700'000'000'000;
constexpr const char* kBalance = "1000000.0000";

// The frames of each phase of a row, in the order they are reported.
struct Phases
{
    std::vector<std::string> Names;
    std::vector<std::vector<double>> Frames;

    std::vector<double>& operator[](std::string_view name)
    {
        const auto at = std::find(Names.begin(), Names.end(), name);
        if (at != Names.end()) return Frames[static_cast<std::size_t>(at - Names.begin())];
        Names.emplace_back(name);
        return Frames.emplace_back();
    }
};

// A table of type TScreen on a 720 x 1280 screen over a hand-driven client of type TClient held by
// the bench, on the manual clock; the client's server time follows it.
template <class TScreen, class TClient> class ClockTable
{
public:
    ClockTable()
    {
        Clock::SetCurrent(&_clock);
        _ui.SetScreenSize({kWidth, kHeight});
        _panel = _ui.CreatePanel();
        if constexpr (requires { Client->Now; }) Client->Now = [this] { return kServerEpochMs + _nowMs; };
    }
    ~ClockTable()
    {
        _motion.reset();
        _screen.reset();
        for (int round = 0; round < 8 && MainThread::RunPending() > 0; ++round) {
        }
        Clock::SetCurrent(nullptr);
    }
    ClockTable(const ClockTable&) = delete;
    ClockTable& operator=(const ClockTable&) = delete;

    // The shipped layout with the table attached and its timings resolved; false when the layout
    // does not load.
    bool Load()
    {
        Ui::UiDocument::ClearCache();
        const auto document = Host::Resources::LoadDocument("UI/" + std::string(TScreen::kDocumentPath));
        if (!document) return false;
        auto container = document->Instantiate(_panel->Root());
        container->Style().SetFlexGrow(1.0f);
        _screen = std::make_unique<TScreen>();
        _screen->UseClient(Client);
        _screen->Attach(container.get(), Casino::Client::Framework::GameContext::Offline());
        _root = container->template Q<Ui::Element>(TScreen::kRootName);
        if (_root == nullptr) return false;
        // The timings the screen reads, read the same way to know how long its moves run.
        _motion = std::make_shared<Casino::Client::Feel::MotionTokens>(_root);
        _motion->ResolveWhenReady([] {});
        Run(5 * kFrameMs);
        return _motion->IsResolved();
    }

    // Frames without timing, to move the table on.
    void Run(int64_t ms)
    {
        for (int64_t t = 0; t < ms; t += kFrameMs)
            Frame();
    }
    // Frames timed one by one into frames.
    void Time(int64_t ms, std::vector<double>& frames, std::string_view phase)
    {
        const bool trace = std::getenv("GAMES_BENCH_TRACE") != nullptr;
        for (int64_t t = 0; t < ms; t += kFrameMs) {
            const auto start = std::chrono::steady_clock::now();
            Frame();
            frames.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            if (!trace) continue;
            const auto& st = _renderer.LastStats();
            std::fprintf(stderr,
                         "%s %.*s +%4lld %6.1f ms (update %.1f compose %.1f) rec %d ras %d blit %d flat %d "
                         "damage %.0fx%.0f at %.0f,%.0f\n",
                         TScreen::kSlug.data(), static_cast<int>(phase.size()), phase.data(),
                         static_cast<long long>(t), frames.back(), _updateMs, _composeMs, st.Recorded,
                         st.Rasterized, st.Blitted, st.Flattened, st.Damage.Width, st.Damage.Height,
                         st.Damage.X, st.Damage.Y);
        }
    }

    // Taps the named button; false when the layout has none.
    bool Press(std::string_view name)
    {
        auto* button = _root->template Q<Ui::Button>(name);
        if (button == nullptr) {
            std::fprintf(stderr, "games_bench: no button %.*s\n", static_cast<int>(name.size()), name.data());
            return false;
        }
        Testing::Click(*button);
        return true;
    }

    [[nodiscard]] TScreen& Screen() const { return *_screen; }
    [[nodiscard]] const Casino::Client::Feel::MotionTokens& Motion() const { return *_motion; }
    // A style duration in whole milliseconds, never zero.
    [[nodiscard]] static int64_t Whole(float ms) { return std::max<int64_t>(1, std::lround(ms)); }

    std::shared_ptr<TClient> Client = std::make_shared<TClient>();

private:
    void Frame()
    {
        _nowMs += kFrameMs;
        if constexpr (requires { Client->WallMs; }) Client->WallMs += kFrameMs;
        const auto start = std::chrono::steady_clock::now();
        _clock.Advance(kFrameMs);
        MainThread::RunPending();
        _ui.Update(_nowMs);
        const auto updated = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(_renderer.Render(_ui.PanelsInDrawOrder(), _surface, 1.0f));
        _updateMs = std::chrono::duration<double, std::milli>(updated - start).count();
        _composeMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - updated).count();
    }

    ManualClock _clock;
    int64_t _nowMs = 0;
    std::shared_ptr<Paint::PangoTextMeasurer> _text = std::make_shared<Paint::PangoTextMeasurer>();
    Ui::UiSystem _ui{_text};
    Paint::PanelRenderer _renderer{_text};
    Paint::Surface _surface{kWidth, kHeight};
    std::shared_ptr<Ui::Panel> _panel;
    std::unique_ptr<TScreen> _screen;
    Ui::Element* _root = nullptr;
    std::shared_ptr<Casino::Client::Feel::MotionTokens> _motion;
    // The last frame's two halves, for the trace.
    double _updateMs = 0;
    double _composeMs = 0;
};

// A table that did not do what the bench scripts: the bench would be timing the wrong frames.
bool Unsettled(const char* what)
{
    std::fprintf(stderr, "games_bench: %s\n", what);
    return false;
}

// Opens the table of a TGame, plays kRounds rounds through TGame::Round and reports the frames.
template <class TGame> void PlayRounds(benchmark::State& state)
{
    Phases phases;
    std::vector<double> opens;
    for (auto _ : state) {
        state.PauseTiming();
        const auto opening = std::chrono::steady_clock::now();
        typename TGame::Table table;
        if (!table.Load() || !TGame::Ready(table)) {
            state.SkipWithError("the table's layout does not load (assets folder?)");
            return;
        }
        opens.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - opening).count());
        state.ResumeTiming();
        for (int round = 1; round <= kRounds; ++round) {
            if (!TGame::Round(table, round, phases)) {
                state.SkipWithError("the table did not take the round the bench plays");
                return;
            }
            table.Run(kRestMs);
        }
    }
    std::vector<std::pair<std::string, const std::vector<double>*>> report;
    for (std::size_t i = 0; i < phases.Names.size(); ++i)
        report.emplace_back(phases.Names[i], &phases.Frames[i]);
    GamesBench::ReportPhases(state, report, opens);
}

// ---- Roulette: both tables share the board, the wheel and the round.

// Fills every spot of the board, the zero, the 36 numbers and the 12 outside bets, with a full
// stack of the rail's chip, and confirms them all.
template <class TTable> bool FillBoard(TTable& table)
{
    constexpr int kChipsPerSpot = 6;
    const auto& positions = table.Screen().Positions();
    for (const auto& [key, position] : positions) {
        if (position.Control == nullptr) continue;
        for (int chip = 0; chip < kChipsPerSpot; ++chip)
            Testing::Click(*position.Control);
    }
    const auto full = std::count_if(positions.begin(), positions.end(), [](const auto& each) {
        return each.second.Stack != nullptr && each.second.Stack->Chips() == kChipsPerSpot;
    });
    if (full != static_cast<std::ptrdiff_t>(positions.size())) return Unsettled("a spot took fewer chips");
    if (!table.Press("slip-action") || table.Client->Runs.size() != 1) return Unsettled("no bets went out");
    table.Client->Answer(static_cast<int32_t>(table.Client->Runs.back().Selections.size()), kBalance);
    return table.Screen().Bets().Tray().empty() || Unsettled("the board's bets were not all placed");
}

// The records a roulette client hands over, in the shapes the live clients make them.
template <class TTable> Roulette::RouletteRound Record(TTable& table, Roulette::RoundState state, int round)
{
    Roulette::RouletteRound record;
    record.RoundId = std::to_string(round);
    record.State = state;
    record.ServerNowUnixMs = table.Client->WallMs;
    record.LockAtUnixMs = table.Client->WallMs + 30'000;
    return record;
}

template <class TTable> Roulette::RouletteSettled Paid(TTable& table, int round, int32_t drawn)
{
    Roulette::RouletteSettled settled;
    settled.RoundId = std::to_string(round);
    settled.Drawn = drawn;
    settled.TotalStaked = "29400.0000";
    settled.TotalReturned = "61800.0000";
    settled.Balance = "1032400.0000";
    (void)table;
    return settled;
}

// How long the landing runs: the ball's drop and the wheel's stop, the wobble, and the slack.
template <class TTable> int64_t LandingMs(const TTable& table)
{
    const auto& m = table.Motion();
    return Roulette::RouletteScreenBase::LandingBeats * TTable::Whole(m.RevealMs()) +
           TTable::Whole(m.SpringMs()) + kSlackMs;
}

// The charge: the beat before a draw may land, and a little of the ball's orbit after it.
template <class TTable> int64_t ChargeMs(const TTable& table)
{
    return TTable::Whole(table.Motion().RevealMs()) + 10 * kFrameMs;
}

struct RouletteEu
{
    using Table = ClockTable<Roulette::RouletteScreen, Roulette::TableTesting::HandRouletteClient>;

    static bool Ready(Table& table)
    {
        if (!table.Client->Round) return false;
        table.Client->AnswerBalance(kBalance);
        table.Run(5 * kFrameMs);
        return true;
    }

    static bool Round(Table& table, int round, Phases& phases)
    {
        constexpr int32_t kDrawn = 17;
        Roulette::RouletteRound open = Record(table, Roulette::RoundState::Open, round);
        open.MinStake = "10";
        open.MaxStake = "50000";
        table.Client->Round(open);
        table.Run(100);
        if (!FillBoard(table)) return false;
        table.Run(1000);
        table.Client->Round(Record(table, Roulette::RoundState::Locked, round));
        table.Time(ChargeMs(table), phases["spin"], "spin");
        Roulette::RouletteRound drawn = Record(table, Roulette::RoundState::Drawn, round);
        drawn.Drawn = kDrawn;
        table.Client->Round(drawn);
        table.Time(LandingMs(table), phases["land"], "land");
        if (table.Screen().Charging() || table.Screen().LastNumber() != kDrawn)
            return Unsettled("the draw had not landed when the landing should have ended");
        Roulette::RouletteRound settledRecord = Record(table, Roulette::RoundState::Settled, round);
        settledRecord.Drawn = kDrawn;
        table.Client->Round(settledRecord);
        table.Client->Settled(Paid(table, round, kDrawn));
        table.Time(kCelebrationMs, phases["win"], "win");
        return true;
    }
};

struct RouletteVolt
{
    using Table = ClockTable<Volt::RouletteVoltScreen, Volt::Testing::HandVoltClient>;

    static bool Ready(Table& table)
    {
        if (!table.Client->Round) return false;
        table.Client->AnswerBalance(kBalance);
        table.Run(5 * kFrameMs);
        return true;
    }

    static bool Round(Table& table, int round, Phases& phases)
    {
        constexpr int32_t kDrawn = 17;
        // Five struck pockets, the drawn one among them, over the board's both halves.
        const std::vector<Volt::VoltStrike> strikes{{3, 50}, {17, 200}, {22, 100}, {29, 75}, {36, 500}};
        table.Client->Round(Record(table, Roulette::RoundState::Open, round));
        table.Run(100);
        if (!FillBoard(table)) return false;
        table.Run(1000);
        table.Client->Round(Record(table, Roulette::RoundState::Locked, round));
        table.Client->StrikesPush(strikes);
        table.Time(ChargeMs(table), phases["spin"], "spin");
        Roulette::RouletteRound drawn = Record(table, Roulette::RoundState::Drawn, round);
        drawn.Drawn = kDrawn;
        table.Client->Round(drawn);
        Volt::VoltReveal reveal;
        reveal.Number = kDrawn;
        reveal.Colour = "black";
        reveal.Strikes = strikes;
        table.Client->RevealEvent.Raise(reveal);
        table.Time(LandingMs(table), phases["land"], "land");
        if (table.Screen().Landing() || table.Screen().History().empty() ||
            table.Screen().History().front().Level != 200)
            return Unsettled("the struck draw had not landed when the landing should have ended");
        Roulette::RouletteRound settledRecord = Record(table, Roulette::RoundState::Settled, round);
        settledRecord.Drawn = kDrawn;
        table.Client->Round(settledRecord);
        table.Client->Settled(Paid(table, round, kDrawn));
        table.Time(kCelebrationMs, phases["win"], "win");
        return true;
    }
};

// ---- Baccarat: both hands draw a third card, so both are squeezed.

struct BaccaratSqueeze
{
    using Table = ClockTable<Baccarat::BaccaratScreen, Baccarat::Testing::HandBaccaratClient>;
    static constexpr int kChipsPerSpot = 6;

    static bool Ready(Table& table)
    {
        if (!table.Client->OnOpen || !table.Client->OnBalanceRead) return false;
        table.Client->OnBalanceRead(kBalance);
        table.Run(5 * kFrameMs);
        return true;
    }

    static Baccarat::BaccaratRound Record(int round, Baccarat::BaccaratRoundState state)
    {
        Baccarat::BaccaratRound r;
        r.RoundId = std::to_string(round);
        r.State = state;
        r.MinStake = "20.0000";
        r.MaxStake = "50000.0000";
        return r;
    }
    // Player 2 + 3 draws a 4 to make 9; the banker's K + 3 draws a 5 to make 8.
    static Baccarat::BaccaratRound Hand(int round, Baccarat::BaccaratRoundState state)
    {
        Baccarat::BaccaratRound r = Record(round, state);
        r.PlayerCards = {"2h", "3c", "4d"};
        r.BankerCards = {"Kd", "3s", "5h"};
        r.PlayerTotal = 9;
        r.BankerTotal = 8;
        r.Winner = Baccarat::BaccaratSide::Player;
        return r;
    }

    static bool Round(Table& table, int round, Phases& phases)
    {
        Baccarat::BaccaratRound open = Record(round, Baccarat::BaccaratRoundState::Open);
        open.LockAtUnixMs = kServerEpochMs + 1'000'000'000;
        table.Client->OnOpen(open);
        table.Run(100);
        if (!table.Press("chip-100")) return false;
        for (const Baccarat::BaccaratBet bet : Baccarat::BaccaratLimits::All())
            for (int chip = 0; chip < kChipsPerSpot; ++chip)
                if (!table.Press(Baccarat::BaccaratLimits::SpotName(bet))) return false;
        if (!table.Press("confirm") || table.Client->Bets.size() != static_cast<std::size_t>(round))
            return Unsettled("no bets went out");
        Baccarat::BaccaratBetAck ack;
        ack.RoundId = std::to_string(round);
        ack.Accepted = static_cast<int32_t>(table.Client->Bets.back().Selections.size());
        ack.TotalStaked = "3600.0000";
        ack.Balance = kBalance;
        table.Client->Bets.back().OnResult(ack);
        table.Run(1000);
        table.Client->OnLocked(Record(round, Baccarat::BaccaratRoundState::Locked));
        table.Run(300);

        const auto& m = table.Motion();
        const int64_t beat = Table::Whole(m.FastMs()) + Table::Whole(m.RevealMs());
        const int64_t squeeze = Table::Whole(m.SlowMs()) + beat;
        table.Client->OnDrawn(Hand(round, Baccarat::BaccaratRoundState::Drawn));
        // The four opening cards flown and turned a beat apart, then each third card squeezed.
        table.Time(4 * beat, phases["deal"], "deal");
        table.Time(2 * squeeze + kSlackMs, phases["squeeze"], "squeeze");
        if (table.Screen().Revealing()) return Unsettled("the deal had not ended when its steps should have");
        Baccarat::BaccaratRound settled = Hand(round, Baccarat::BaccaratRoundState::Settled);
        settled.Settlements = {{Baccarat::BaccaratBet::Player, "600.0000", "1200.0000", true, false}};
        settled.TotalStaked = "3600.0000";
        settled.TotalReturned = "4800.0000";
        settled.Balance = "1001200.0000";
        table.Client->OnSettled(settled);
        table.Time(kCelebrationMs, phases["win"], "win");
        return true;
    }
};

void RouletteLanding(benchmark::State& state)
{
    PlayRounds<RouletteEu>(state);
}
void RouletteVoltLanding(benchmark::State& state)
{
    PlayRounds<RouletteVolt>(state);
}
void BaccaratSqueezeDeal(benchmark::State& state)
{
    PlayRounds<BaccaratSqueeze>(state);
}

} // namespace

BENCHMARK(RouletteLanding)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(RouletteVoltLanding)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BaccaratSqueezeDeal)->Unit(benchmark::kMillisecond)->Iterations(1);
