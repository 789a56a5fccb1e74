// What the lobby screen costs at 720 x 1280 with the full catalogue of 56 games. FirstPaint: the
// lobby built over its layout, its load answered, styled, laid out and rendered from nothing,
// as when the player first opens the Play tab (target under 40 ms), each in a fresh process of
// its own with only its font system started, so no text, glyph, style or art cache that an
// earlier paint warmed serves it (the font start is given apart);
// FirstPaintWarm the same paint again in a process that has already painted one. ScrollFrame:
// one frame while the page scrolls 12 px and the live crash card moves its multiplier every
// frame, with 56 games and with half as many; the counters give the median and the 95th
// percentile of the frames (target median under 2 ms).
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
#include "Platform/Ui/Style/StyleValues.h"

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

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
// The argument that makes the process paint the lobby once, print the milliseconds and exit.
constexpr std::string_view kFirstPaintChild = "--lobby-first-paint-once";
constexpr float kScrollStepPx = 12;
constexpr int64_t kFrameMs = 16;

// The lobby's data as the live source holds it after a load; Load answers at once.
class BenchData final : public ILobbyData
{
public:
    explicit BenchData(int games)
    {
        const char* kinds[] = {"round", "instant", "seated", "slot", "arena"};
        for (int i = 0; i < games; ++i) {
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
        for (std::size_t i = 0; i < std::min(std::size(real), _games.size()); ++i)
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
    explicit Screen(int games = kGames) : data(std::make_shared<BenchData>(games))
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
    std::shared_ptr<BenchData> data;
    std::unique_ptr<LobbyController> lobby;
    int64_t nowMs = 0;
};

std::shared_ptr<const Ui::UiDocument> Layout()
{
    auto layout = Host::Resources::LoadDocument("UI/Shell/Lobby");
    if (!layout) std::fprintf(stderr, "lobby_bench: no lobby layout under the assets folder\n");
    return layout;
}

// One first paint from nothing, in milliseconds; negative without the layout.
double PaintOnce()
{
    const auto layout = Layout();
    if (!layout) return -1;
    auto screen = std::make_unique<Screen>();
    const auto start = std::chrono::steady_clock::now();
    screen->Show(*layout);
    screen->Frame();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// What a fresh process spends starting the font system (its configuration and font map, which
// the app has started long before the lobby shows) on its first measure of a space.
double StartFonts()
{
    const auto start = std::chrono::steady_clock::now();
    Paint::PangoTextMeasurer text;
    benchmark::DoNotOptimize(text.Measure(" ", Ui::ComputedStyle{}, std::numeric_limits<float>::quiet_NaN()));
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

struct ColdPaint
{
    double FontStartMs = -1;
    double PaintMs = -1;
};

// Runs this program again to paint once from a cold start; what it printed, or negatives.
ColdPaint PaintInFreshProcess()
{
    std::array<char, 4096> self{};
    const ssize_t length = readlink("/proc/self/exe", self.data(), self.size() - 1);
    if (length <= 0) return {};
    int out[2];
    if (pipe(out) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string flag(kFirstPaintChild);
    char* argv[] = {self.data(), flag.data(), nullptr};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, self.data(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string printed;
    char buffer[64];
    for (ssize_t n; spawned == 0 && (n = read(out[0], buffer, sizeof buffer)) > 0;)
        printed.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    if (spawned != 0) return {};
    int status = 0;
    waitpid(child, &status, 0);
    ColdPaint cold;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        std::sscanf(printed.c_str(), "%lf %lf", &cold.FontStartMs, &cold.PaintMs) != 2)
        return {};
    return cold;
}

// Each paint in a fresh process whose font system is started and nothing else: no text the
// lobby shapes, no glyph it draws, no art or style it resolves is cached yet. The font start
// itself is its own figure.
void FirstPaint(benchmark::State& state)
{
    std::vector<double> paints;
    std::vector<double> fontStarts;
    for (auto _ : state) {
        const ColdPaint cold = PaintInFreshProcess();
        if (cold.PaintMs < 0) {
            state.SkipWithError("the lobby did not paint in a fresh process (assets folder?)");
            return;
        }
        paints.push_back(cold.PaintMs);
        fontStarts.push_back(cold.FontStartMs);
        state.SetIterationTime(cold.PaintMs / 1000.0);
    }
    std::sort(paints.begin(), paints.end());
    std::sort(fontStarts.begin(), fontStarts.end());
    state.counters["median_ms"] = paints[paints.size() / 2];
    state.counters["max_ms"] = paints.back();
    state.counters["font_start_median_ms"] = fontStarts[fontStarts.size() / 2];
}

void FirstPaintWarm(benchmark::State& state)
{
    const auto layout = Layout();
    if (!layout) {
        state.SkipWithError("no lobby layout");
        return;
    }
    // One paint first, untimed: what the process keeps from it is what this row is about.
    if (PaintOnce() < 0) return;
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

// Argument 0: the page scrolls and the card ticks; 1: it only scrolls; 2: only the card ticks.
// Argument 1: how many games the lobby lists.
void ScrollFrame(benchmark::State& state)
{
    const bool scrolls = state.range(0) != 2;
    const bool ticks = state.range(0) != 1;
    const auto layout = Layout();
    if (!layout) {
        state.SkipWithError("no lobby layout");
        return;
    }
    Screen screen(static_cast<int>(state.range(1)));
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

// One frame of the still lobby while its carousel slides from one slide to the next (the page
// does not scroll, the card does not tick): the frames in which the track moved, with the
// median and 95th percentile, and per such frame the rasters drawn again and composed.
// Apart, so a profiler can count the frames alone.
[[gnu::noinline]] void SlideStep(Screen& screen)
{
    screen.Frame();
}

void SlideFrame(benchmark::State& state)
{
    const auto layout = Layout();
    if (!layout) {
        state.SkipWithError("no lobby layout");
        return;
    }
    Screen screen;
    screen.Show(*layout);
    for (int i = 0; i < 60; ++i)
        screen.Frame();
    const Ui::Element* track = screen.lobby->Root()->Q<Ui::Element>("carousel-track");
    if (!track) {
        state.SkipWithError("no carousel in the lobby layout");
        return;
    }
    Ui::Rect last = track->WorldBound();
    std::vector<double> frames;
    double rasterized = 0;
    double blitted = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        SlideStep(screen);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        const Ui::Rect now = track->WorldBound();
        if (now == last) continue;
        last = now;
        frames.push_back(ms);
        rasterized += screen.renderer.LastStats().Rasterized;
        blitted += screen.renderer.LastStats().Blitted;
    }
    if (frames.empty()) {
        state.SkipWithError("the carousel never moved");
        return;
    }
    const double n = static_cast<double>(frames.size());
    std::sort(frames.begin(), frames.end());
    state.counters["slide_frames"] = n;
    state.counters["median_ms"] = frames[frames.size() / 2];
    state.counters["p95_ms"] = frames[frames.size() * 95 / 100];
    state.counters["rasterized"] = rasterized / n;
    state.counters["blitted"] = blitted / n;
}

} // namespace

BENCHMARK(FirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(FirstPaintWarm)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(ScrollFrame)
    ->ArgsProduct({{0, 1, 2}, {kGames, kGames / 2}})
    ->ArgNames({"mode", "games"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600);
// Four slides' worth of frames at 16 ms (a slide every six seconds).
BENCHMARK(SlideFrame)->Unit(benchmark::kMillisecond)->Iterations(1600);

// A process started with kFirstPaintChild starts its fonts and paints the lobby once, cold, and
// prints the milliseconds of each.
int main(int argc, char** argv)
{
    if (argc == 2 && argv[1] == kFirstPaintChild) {
        const double fonts = StartFonts();
        const double ms = PaintOnce();
        if (ms < 0) return 1;
        std::printf("%.4f %.4f\n", fonts, ms);
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
