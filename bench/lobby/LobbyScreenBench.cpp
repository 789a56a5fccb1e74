// What the lobby screen costs at 720 x 1280 with the full catalogue of 56 games. FirstPaint: the
// lobby built over its layout, its load answered, styled, laid out and rendered from nothing,
// as when the player first opens the Play tab (target under 40 ms). ScrollFrame: one frame while
// the page scrolls 12 px and the live crash card moves its multiplier every frame; the counters
// give the median and the 95th percentile of the frames (target median under 2 ms).
#include "Shell/Lobby/ILobbyData.h"
#include "Shell/Lobby/LobbyController.h"

#include "Platform/Async/ManualClock.h"
#include "Platform/Host/Resources.h"
#include "Platform/Paint/PanelRenderer.h"
#include "Platform/Paint/PangoTextMeasurer.h"
#include "Platform/Paint/Surface.h"
#include "Platform/Ui/Controls/ScrollView.h"
#include "Platform/Ui/Documents/UiDocument.h"
#include "Platform/Ui/Documents/UiSystem.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

using namespace Platform;
using Casino::Shell::CategorySummary;
using Casino::Shell::CrashPhase;
using Casino::Shell::CrashSnapshot;
using Casino::Shell::GameSummary;
using Casino::Shell::ILobbyData;
using Casino::Shell::LobbyController;
using Casino::Shell::LobbyRace;
using Casino::Shell::WinEntry;

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;
constexpr int kGames = 56;
constexpr float kScrollStepPx = 12;
constexpr int64_t kFrameMs = 16;

// The lobby's data as the live source holds it after a load; Load answers at once.
class BenchData final : public ILobbyData
{
public:
    BenchData()
    {
        const char* kinds[] = {"round", "instant", "seated", "slot", "arena"};
        for (int i = 0; i < kGames; ++i) {
            GameSummary game;
            game.Slug = "game_" + std::to_string(i);
            game.Title = "Game " + std::to_string(i);
            game.CategoryId = kinds[i % 5];
            _games.push_back(game);
        }
        // Real slugs first, so the rails and the tile art have their usual share of work.
        const char* real[] = {
            "crash",  "mines", "teen_patti_dealer", "andar_bahar",   "ludo", "rummy",      "roulette_eu",
            "plinko", "limbo", "crazy_time",        "dream_catcher", "keno", "spin_wheel", "blackjack"};
        for (std::size_t i = 0; i < std::size(real); ++i)
            _games[i].Slug = real[i];
        _categories = {{"__all", "All"},     {"round", "Live"}, {"instant", "Instant"},
                       {"seated", "Seated"}, {"slot", "Slot"},  {"arena", "Arena"}};
        for (int64_t id = 3; id >= 1; --id) {
            WinEntry win;
            win.Id = id;
            win.DisplayName = "Player " + std::to_string(id);
            win.GameTitle = "Crash";
            win.Amount = "1500";
            win.Multiplier = "12.5";
            _wins.push_back(win);
        }
        LobbyRace race;
        race.Name = "Evening Race";
        race.State = "running";
        race.TopPrize = "50000";
        race.PlacesPaid = 10;
        race.EndsAt = "2024-01-02T18:00:00Z";
        _race = race;
        Card.Recent = {"2.10", "1.05", "14.20", "1.90", "3.33", "1.00", "7.70", "1.45"};
    }

    CrashSnapshot Card;
    Event<> Ticked;

    [[nodiscard]] Event<std::string>& BalanceChanged() override { return _balance; }
    [[nodiscard]] bool BalanceInFlight() const override { return false; }
    [[nodiscard]] std::optional<std::string> Balance() const override { return std::string("1250.0000"); }
    void Suspend() override {}
    [[nodiscard]] const std::vector<CategorySummary>& Categories() const override { return _categories; }
    [[nodiscard]] const std::vector<GameSummary>& Games() const override { return _games; }
    [[nodiscard]] const std::vector<WinEntry>& RecentWins() const override { return _wins; }
    [[nodiscard]] const std::optional<LobbyRace>& FeaturedRace() const override { return _race; }
    [[nodiscard]] const CrashSnapshot& Crash() const override { return Card; }
    [[nodiscard]] Event<>& CrashTicked() override { return Ticked; }
    [[nodiscard]] Event<>& CrashSettled() override { return _settled; }
    [[nodiscard]] Event<int64_t>& WinsChanged() override { return _winsChanged; }
    [[nodiscard]] Event<>& RacesChanged() override { return _races; }
    void Load(Ui::Element*, LoadDone done) override { done(true); }
    void Resume(Ui::Element*) override {}

private:
    std::vector<GameSummary> _games;
    std::vector<CategorySummary> _categories;
    std::vector<WinEntry> _wins;
    std::optional<LobbyRace> _race;
    Event<std::string> _balance;
    Event<> _settled;
    Event<int64_t> _winsChanged;
    Event<> _races;
};

// A screen with the shell's sheets, as the lobby sits in the app.
struct Screen
{
    Screen()
    {
        Clock::SetCurrent(&clock);
        ui.SetScreenSize({kWidth, kHeight});
        panel = ui.CreatePanel();
        panel->Root().AddClass("theme-root");
        for (const char* path :
             {"UI/Theme/Theme.css", "UI/Feel/Depth.css", "UI/Shell/Kit.css", "UI/Shell/Shell.css"}) {
            if (auto sheet = Host::Resources::LoadStyleSheet(path)) panel->Root().AddStyleSheet(sheet);
        }
    }
    ~Screen()
    {
        lobby.reset();
        Clock::SetCurrent(nullptr);
    }
    void Show(const Ui::UiDocument& layout)
    {
        lobby = std::make_unique<LobbyController>(layout, data, [](const std::string&) {});
        lobby->Root()->AddClass("is-active");
        lobby->Root()->AddClass("is-entered");
        panel->Root().Add(lobby->Root());
        lobby->OnShown();
    }
    void Frame()
    {
        nowMs += kFrameMs;
        clock.Advance(kFrameMs);
        ui.Update(nowMs);
        benchmark::DoNotOptimize(renderer.Render(ui.PanelsInDrawOrder(), surface, 1.0f));
    }

    ManualClock clock;
    std::shared_ptr<Paint::PangoTextMeasurer> text = std::make_shared<Paint::PangoTextMeasurer>();
    Ui::UiSystem ui{text};
    Paint::PanelRenderer renderer{text};
    Paint::Surface surface{kWidth, kHeight};
    std::shared_ptr<Ui::Panel> panel;
    std::shared_ptr<BenchData> data = std::make_shared<BenchData>();
    std::unique_ptr<LobbyController> lobby;
    int64_t nowMs = 0;
};

std::shared_ptr<const Ui::UiDocument> Layout()
{
    auto layout = Host::Resources::LoadDocument("UI/Shell/Lobby");
    if (!layout) std::fprintf(stderr, "lobby_bench: no lobby layout under the assets folder\n");
    return layout;
}

void FirstPaint(benchmark::State& state)
{
    const auto layout = Layout();
    if (!layout) {
        state.SkipWithError("no lobby layout");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto screen = std::make_unique<Screen>();
        state.ResumeTiming();
        screen->Show(*layout);
        screen->Frame();
        state.PauseTiming();
        screen.reset();
        state.ResumeTiming();
    }
}

// Arg 0: the page scrolls and the card ticks; 1: it only scrolls; 2: only the card ticks.
void ScrollFrame(benchmark::State& state)
{
    const bool scrolls = state.range(0) != 2;
    const bool ticks = state.range(0) != 1;
    const auto layout = Layout();
    if (!layout) {
        state.SkipWithError("no lobby layout");
        return;
    }
    Screen screen;
    screen.Show(*layout);
    for (int i = 0; i < 60; ++i)
        screen.Frame();
    auto* scroll = screen.lobby->Root()->Q<Ui::ScrollView>("lobby-scroll");
    const float end = scroll->MaxScrollOffset().Y;
    float offset = 0;
    float direction = 1;
    int step = 0;
    screen.data->Card.Phase = CrashPhase::Flying;
    std::vector<double> frames;
    double recorded = 0;
    double rasterized = 0;
    double blitted = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        offset += direction * kScrollStepPx;
        if (offset > end || offset < 0) {
            direction = -direction;
            offset = std::clamp(offset, 0.0f, end);
        }
        if (scrolls) scroll->SetScrollOffset({0, offset});
        ++step;
        char text[16];
        std::snprintf(text, sizeof text, "%d.%02d", 1 + step / 100 % 20, step % 100);
        screen.data->Card.Multiplier = text;
        if (ticks) screen.data->Ticked.Raise();
        screen.Frame();
        recorded += screen.renderer.LastStats().Recorded;
        rasterized += screen.renderer.LastStats().Rasterized;
        blitted += screen.renderer.LastStats().Blitted;
        frames.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(frames.begin(), frames.end());
    if (!frames.empty()) {
        state.counters["median_ms"] = frames[frames.size() / 2];
        state.counters["p95_ms"] = frames[frames.size() * 95 / 100];
    }
    state.counters["scroll_px"] = end;
    // Per frame: paint chains run again, rasters drawn again, rasters composed.
    const double n = std::max<double>(1, static_cast<double>(frames.size()));
    state.counters["recorded"] = recorded / n;
    state.counters["rasterized"] = rasterized / n;
    state.counters["blitted"] = blitted / n;
}

} // namespace

BENCHMARK(FirstPaint)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(ScrollFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(600);
