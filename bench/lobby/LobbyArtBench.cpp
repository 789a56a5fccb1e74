// What the lobby's painted art costs. TileRecord: one 124 px tile's paint callback recorded, per
// motif (the chip is the most common, the wheels and Plinko the busiest). GridFirstFrame: a
// 720 x 1280 page of 28 framed tiles recorded and composed from nothing, as when the lobby is
// first shown or its window is resized; BareGridFirstFrame the same frames without their art.
// GroundFrame: the full-screen ground ornament recorded and composed, without (0) and with (1)
// its glow. Target: a first frame of the grid well under one 16 ms frame.
#include "Shell/Lobby/GameArt.h"
#include "Shell/Lobby/LobbyOrnament.h"

#include "Platform/Paint/PanelRenderer.h"
#include "Platform/Paint/PangoTextMeasurer.h"
#include "Platform/Paint/Surface.h"
#include "Platform/Ui/Documents/UiSystem.h"
#include "Platform/Ui/Style/StyleSheet.h"
#include "Platform/Ui/Tree/Element.h"
#include "Platform/Ui/Tree/MeshGenerationContext.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string_view>

using namespace Platform;
using Casino::Shell::ArtMotif;
using Casino::Shell::GameArt;
using Casino::Shell::LobbyMark;
using Casino::Shell::LobbyOrnament;

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;
// 28 tiles in five columns make six rows, the last with three tiles. With the offsets in GridFrame
// the rightmost tile ends at 700 px and the lowest at 938 px, so the whole grid lies inside the
// 720 x 1280 page.
constexpr int kColumns = 5;
constexpr int kTiles = 28;
constexpr float kTilePx = 124;
constexpr float kGapPx = 14;

// One sheet serves all the benchmarks here: .lobby__art colours the single tile of TileRecord,
// .frame the grid's tiles and .ground the full-screen element. The frames are positioned
// absolutely, so the left and top set in GridFrame place them.
constexpr std::string_view kSheet =
    ".lobby__art { color: #33e2b4; border-top-color: #eafff8; border-right-color: #ffd36a; "
    "border-bottom-color: #064f40; }"
    ".frame { width: 124px; height: 124px; padding: 6px; border-radius: 18px; border-width: 1px; "
    "border-color: #2b3b5c; background-color: #0b2a29; overflow: hidden; position: absolute; }"
    ".ground { position: absolute; left: 0; top: 0; right: 0; bottom: 0; color: #070a11; "
    "border-top-color: #18223a; border-bottom-color: #0a1620; border-right-color: rgba(233, 185, 73, 0.16); "
    "}";

// The registry's games, a page's worth, busiest motifs among them.
constexpr std::array<std::string_view, kTiles> kSlugs{"crash",
                                                      "mines",
                                                      "andar_bahar",
                                                      "dragon_tiger",
                                                      "seven_up_down",
                                                      "color_prediction",
                                                      "limbo",
                                                      "plinko",
                                                      "hilo",
                                                      "dragon_tower",
                                                      "blackjack",
                                                      "roulette_eu",
                                                      "baccarat",
                                                      "keno",
                                                      "spin_wheel",
                                                      "car_roulette",
                                                      "animal_roulette",
                                                      "ludo",
                                                      "rummy",
                                                      "teen_patti_dealer",
                                                      "sic_bo",
                                                      "casino_war",
                                                      "goal",
                                                      "scratch",
                                                      "coin_flip",
                                                      "slots_gems",
                                                      "horse_racing",
                                                      "lottery"};

// Common start of the benchmarks: a panel on a 720 x 1280 screen with the sheet on its root. The
// sheet is parsed here, before any timed loop.
std::shared_ptr<Ui::Panel> Page(Ui::UiSystem& ui)
{
    ui.SetScreenSize({kWidth, kHeight});
    auto panel = ui.CreatePanel();
    panel->Root().AddStyleSheet(Ui::StyleSheet::Parse(kSheet, "lobby-bench.css"));
    return panel;
}

// Measures recording alone: there is no renderer or surface, and the commands only go into a
// DrawList.
void TileRecord(benchmark::State& state)
{
    Ui::UiSystem ui{std::make_shared<Paint::PangoTextMeasurer>()};
    const auto panel = Page(ui);
    auto tile = std::make_shared<Ui::Element>();
    tile->AddClass("lobby__art");
    tile->Style().SetFromText("width: 124px; height: 124px", "bench");
    panel->Root().Add(tile);
    // One untimed update once the tile is in the panel with its class and size set, so that the
    // loop covers the drawing and not the style and layout work.
    ui.Update(16);
    // The benchmark's argument is cast unchecked, so the range registered below must stay within
    // ArtMotif's values.
    const auto motif = static_cast<ArtMotif>(state.range(0));
    Ui::DrawList list;
    for (auto _ : state) {
        // Emptied on each pass so that a pass records one tile. Otherwise the list would grow with
        // the iteration count, and so would the time and the counter below.
        list.Clear();
        Ui::MeshGenerationContext context(*tile, list);
        GameArt::Draw(context, motif);
        // Keeps the compiler from dropping the recording, whose result nothing else in the loop
        // reads.
        benchmark::DoNotOptimize(list.Commands.data());
    }
    // Read after the loop, when the list holds the last pass: the command count of a single tile,
    // which helps to explain why one motif costs more than another.
    state.counters["commands"] = static_cast<double>(list.Commands.size());
}

// Body of both grid benchmarks. Bare frames keep their empty inner element, so the two trees have
// the same elements when built and differ only by the GameArt::Apply call. Building the tree, the
// renderer and the surface stays outside the timing.
void GridFrame(benchmark::State& state, bool dressed)
{
    auto text = std::make_shared<Paint::PangoTextMeasurer>();
    Ui::UiSystem ui{text};
    const auto panel = Page(ui);
    for (int i = 0; i < kTiles; ++i) {
        auto frame = std::make_shared<Ui::Element>();
        frame->AddClass("frame");
        const int column = i % kColumns;
        const int row = i / kColumns;
        // Tile 7 is in column 2 of row 1, so its left is 24 + 2 * 138 = 300 px and its top 24 +
        // 158 = 182 px. Rows are 20 px further apart than columns.
        frame->Style().SetFromText("left: " + std::to_string(24 + column * (kTilePx + kGapPx)) + "px; top: " +
                                       std::to_string(24 + row * (kTilePx + kGapPx + 20)) + "px",
                                   "bench");
        auto art = std::make_shared<Ui::Element>();
        art->Style().SetFromText("flex-grow: 1", "bench");
        frame->Add(art);
        panel->Root().Add(frame);
        // Apply gets a plain pointer; the frame, itself added to the root, shares ownership of the
        // element and keeps it alive after this pass of the loop. kSlugs has kTiles entries, so
        // the index is always in range.
        if (dressed) GameArt::Apply(art.get(), kSlugs[static_cast<std::size_t>(i)]);
    }
    Paint::PanelRenderer renderer{text};
    Paint::Surface surface(kWidth, kHeight);
    int64_t nowMs = 0;
    for (auto _ : state) {
        // The clock moves on 16 ms per iteration, as at about 60 frames a second, so no update
        // sees the same time twice.
        nowMs += 16;
        ui.Update(nowMs);
        // Makes every iteration a first frame. Without it, later iterations could reuse what the
        // renderer kept from the one before, and the result would no longer be the cost of
        // composing from nothing.
        renderer.Invalidate();
        benchmark::DoNotOptimize(renderer.Render(ui.PanelsInDrawOrder(), surface, 1.0f));
    }
}

void GridFirstFrame(benchmark::State& state)
{
    GridFrame(state, true);
}

// The same page with the frames alone: what the art adds is the difference.
void BareGridFirstFrame(benchmark::State& state)
{
    GridFrame(state, false);
}

// Same loop as GridFrame, with one element covering the page instead of the tiles, so the two
// times can be compared directly.
void GroundFrame(benchmark::State& state)
{
    auto text = std::make_shared<Paint::PangoTextMeasurer>();
    Ui::UiSystem ui{text};
    const auto panel = Page(ui);
    auto ground = std::make_shared<Ui::Element>();
    // The class gives the right border a colour of 0.16 opacity, which is the glow. For argument 0
    // the element's own style replaces it, and the rest of the ornament stays the same.
    ground->AddClass("ground");
    // Argument 0: no glow (the right border transparent), only the two ramps.
    if (state.range(0) == 0) ground->Style().SetFromText("border-right-color: transparent", "bench");
    panel->Root().Add(ground);
    LobbyOrnament::Apply(ground.get(), LobbyMark::Ground);
    Paint::PanelRenderer renderer{text};
    Paint::Surface surface(kWidth, kHeight);
    int64_t nowMs = 0;
    for (auto _ : state) {
        nowMs += 16;
        ui.Update(nowMs);
        // As in GridFrame, forces a full composition on each pass.
        renderer.Invalidate();
        benchmark::DoNotOptimize(renderer.Render(ui.PanelsInDrawOrder(), surface, 1.0f));
    }
}

} // namespace

// Registers 26 runs, TileRecord/0 to TileRecord/25, one per motif value. DenseRange includes its
// end, so a motif added after 25 is measured only once the end is raised.
BENCHMARK(TileRecord)->DenseRange(0, 25)->Unit(benchmark::kMicrosecond);
BENCHMARK(GridFirstFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BareGridFirstFrame)->Unit(benchmark::kMillisecond);
// The difference between the runs for 1 and 0 is what the glow costs.
BENCHMARK(GroundFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
