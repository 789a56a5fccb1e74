#include "GameArt/ArtTestKit.h"
#include "GameArt/Shared/GildedRailElement.h"
#include "GameArt/Table/FeltArtElement.h"
#include "GameArt/Table/FurnitureTestKit.h"
#include "Platform/Ui/Controls/Label.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

namespace Casino::Games::Shared {
namespace {

using namespace Table::FurnitureTest;
using Platform::Ui::DrawKind;
using Platform::Ui::PathVerb;

// Content box 120 x 100, stroke width 1; corner 20, band 6, gap 4.
constexpr std::string_view kSheet = R"(
.patti-gild { position: absolute; left: 0; top: 0; width: 120px; height: 100px; color: #e9b949;
  border-top-color: #5a3a10; background-tint-color: rgba(255, 240, 200, 0.5); --rail-stroke-width: 1px;
  border-top-left-radius: 20px; border-bottom-right-radius: 6px; border-bottom-left-radius: 4px; }
.at-96 { height: 96px; }
.crowded { border-bottom-left-radius: 20px; }
.no-ink { color: rgba(233, 185, 73, 0); }
.no-shadow { border-top-color: rgba(90, 58, 16, 0); }
.no-sheen { background-tint-color: rgba(255, 240, 200, 0); }
.no-band { border-bottom-right-radius: 0; }
.no-width { --rail-stroke-width: 0; }
)";

TEST(PattiRail, EachChannelSwitchesItsLines)
{
    struct Row
    {
        const char* modifier;
        int fills;
        int strokes;
        const char* why;
    };
    const Row rows[] = {
        {"", 4, 7, "inner and outer rail, four corner rings, the sheen; four diamonds"},
        {"at-96", 0, 0, "a box 96 high is not above 96"},
        {"crowded", 0, 0, "4 x 20 + 2 x 26 does not fit in 100"},
        {"no-ink", 0, 0, "no outer rail colour: nothing"},
        {"no-shadow", 4, 2, "no inner rail and no rings"},
        {"no-sheen", 4, 6, ""},
        {"no-band", 4, 6, "no band, no sheen"},
        {"no-width", 0, 0, ""},
    };
    for (const Row& row : rows) {
        TablePanel table(kSheet);
        auto rail = table.Add<GildedRailElement>(row.modifier);
        table.Settle();
        const auto list = Record(*rail);
        EXPECT_EQ(Count(list, DrawKind::Fill), row.fills) << row.modifier << " " << row.why;
        EXPECT_EQ(Count(list, DrawKind::Stroke), row.strokes) << row.modifier << " " << row.why;
    }
}

TEST(PattiRail, RailsAndMotifSitWhereTheInsetsPutThem)
{
    TablePanel table(kSheet);
    auto rail = table.Add<GildedRailElement>();
    table.Settle();
    const auto list = Record(*rail);
    ASSERT_EQ(list.Commands.size(), 11U);
    // The outer rail: the box shrunk by band + gap = 10, so 100 x 80 at (10, 10), radius 10.
    const auto& outer = list.Commands[1];
    EXPECT_TRUE(Near(outer.State.StrokeColor, Rgb(0xe9, 0xb9, 0x49)));
    float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
    for (const auto& s : outer.Path) {
        if (s.Verb == PathVerb::Close) continue;
        const float r = s.Verb == PathVerb::Arc ? s.Radius : 0;
        left = std::min(left, s.P0.X - r);
        right = std::max(right, s.P0.X + r);
        top = std::min(top, s.P0.Y - r);
        bottom = std::max(bottom, s.P0.Y + r);
    }
    EXPECT_NEAR(left, 10.0f, 0.01f);
    EXPECT_NEAR(right - left, 100.0f, 0.01f);
    EXPECT_NEAR(top, 10.0f, 0.01f);
    EXPECT_NEAR(bottom - top, 80.0f, 0.01f);
    // The first corner ring: around (20, 20), radius max(gap 4, 0.55 x 10), from 180 to 270 degrees.
    const auto& ring = list.Commands[2];
    ASSERT_EQ(ring.Path.size(), 1U);
    EXPECT_EQ(ring.Path[0].Verb, PathVerb::Arc);
    EXPECT_NEAR(ring.Path[0].P0.X, 20.0f, 0.01f);
    EXPECT_NEAR(ring.Path[0].Radius, 5.5f, 0.01f);
    EXPECT_FLOAT_EQ(ring.Path[0].StartDeg, 180.0f);
    EXPECT_FLOAT_EQ(ring.Path[0].EndDeg, 270.0f);
    // Its diamond: 2.2 gaps out along the diagonal toward the corner, 0.9 gaps tall.
    const auto& diamond = list.Commands[3];
    ASSERT_EQ(diamond.Kind, DrawKind::Fill);
    const float centre = 20.0f - 2.2f * 4.0f * 0.70710678f;
    EXPECT_NEAR(diamond.Path[0].P0.X, centre, 0.01f);
    EXPECT_NEAR(diamond.Path[0].P0.Y, centre - 0.9f * 4.0f, 0.01f);
    // The sheen: 22 % to 78 % across, half a band down, bowing 0.35 band toward the felt, at
    // least 0.3 band wide.
    const auto& sheen = list.Commands.back();
    EXPECT_NEAR(sheen.Path[0].P0.X, 0.22f * 120.0f, 0.01f);
    EXPECT_NEAR(sheen.Path[0].P0.Y, 3.0f, 0.01f);
    EXPECT_NEAR(sheen.Path[1].P0.Y, 3.0f + 0.35f * 6.0f, 0.01f);
    EXPECT_FLOAT_EQ(sheen.State.LineWidth, 1.8f);
}

// Pixels of two renders that differ at all, with the first one's place.
struct Difference
{
    long Count = 0;
    int X = -1, Y = -1;
};
Difference Compare(const Platform::Paint::Surface& a, const Platform::Paint::Surface& b)
{
    Difference d;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.PixelAt(x, y) != b.PixelAt(x, y) && d.Count++ == 0) {
                d.X = x;
                d.Y = y;
            }
    return d;
}

// The shipped rail on a felt of the given box, over an opaque ground, as a table lays it out.
struct RailTable
{
    RailTable(bool whole, const char* feltStyle)
    {
        world.panel->Root().Style().SetFromText("background-color: #101418", "probe");
        auto box = std::make_shared<Platform::Ui::Element>();
        box->Style().SetFromText(feltStyle, "probe");
        world.panel->Root().Add(box);
        felt = box.get();
        rail = GildedRailElement::In(box.get());
        rail->SetWhole(whole);
    }
    // The next frame drawn onto what the last one left, as a running screen is.
    const Platform::Paint::Surface& Frame()
    {
        world.nowMs += Testing::RasterWorld::kFrameMs;
        world.panel->Update(world.nowMs);
        (void)world.renderer.Render({world.panel}, world.surface, 1.0f);
        return world.surface;
    }
    Testing::RasterWorld world{{"UI/Feel/Table.css"}, {480, 1100}};
    Platform::Ui::Element* felt = nullptr;
    std::shared_ptr<GildedRailElement> rail;
};

// A table's felt grows and shrinks as its dock changes, and its rail lights and fades: drawn in
// parts, frame after frame, the rail must leave the pixels one raster of it leaves, drawn afresh.
TEST(PattiRail, PartsDrawTheRailsPixelsThroughResizesAndTheLitFade)
{
    struct Step
    {
        const char* felt;
        bool lit;
        bool parts;
        bool runsOnly;
        const char* why;
    };
    const Step steps[] = {
        {"position: absolute; left: 14px; top: 40px; width: 452px; height: 959px", false, true, false,
         "the slip's felt"},
        {"position: absolute; left: 14px; top: 40px; width: 452px; height: 1014px", false, true, true,
         "the decision's"},
        {"position: absolute; left: 14px; top: 40px; width: 452px; height: 871px", true, true, false,
         "settled, lit"},
        {"position: absolute; left: 14px; top: 40px; width: 452px; height: 959px", false, true, false,
         "next hand"},
        {"position: absolute; left: 14px; top: 40.5px; width: 452px; height: 959px", false, false, false,
         "off the pixel grid: one raster"},
        {"position: absolute; left: 14px; top: 40px; width: 452px; height: 150px", false, false, false,
         "too short for two bands"},
    };
    // Side by side, the same steps: one rail in parts, one held whole.
    RailTable parts(false, steps[0].felt);
    RailTable whole(true, steps[0].felt);
    ASSERT_TRUE(parts.world.missing.empty()) << "missing " << parts.world.missing;
    for (const Step& step : steps) {
        for (RailTable* table : {&parts, &whole}) {
            table->felt->Style().SetFromText(step.felt, "probe");
            table->rail->SetLit(step.lit);
        }
        // Every frame of the lit fade (420 ms) and past it.
        for (int frame = 0; frame < 30; ++frame) {
            const Difference d = Compare(parts.Frame(), whole.Frame());
            ASSERT_EQ(d.Count, 0) << step.why << ", frame " << frame << ": first at " << d.X << "," << d.Y;
            // A resize alone draws the two runs again; the bands keep their rasters.
            if (frame == 0 && step.runsOnly) {
                EXPECT_EQ(parts.world.renderer.LastStats().Rasterized, 2) << step.why;
            }
        }
        EXPECT_EQ(parts.rail->DrawnInParts(), step.parts) << step.why;
        EXPECT_FALSE(whole.rail->DrawnInParts()) << step.why;
    }
}

TEST(PattiRail, AttachingFindsTheRailAfterTheFeltArt)
{
    auto felt = std::make_shared<Platform::Ui::Element>();
    felt->Add(std::make_shared<Platform::Ui::Label>("pot"));
    auto art = Table::FeltArtElement::In(felt.get());
    auto rail = GildedRailElement::In(felt.get());
    EXPECT_EQ(felt->ChildAt(0), art.get());
    EXPECT_EQ(felt->ChildAt(1), rail.get());
    EXPECT_EQ(GildedRailElement::In(felt.get()), rail);
    EXPECT_EQ(felt->ChildCount(), 3U);
    EXPECT_TRUE(rail->HasClass("patti-gild"));

    auto bare = std::make_shared<Platform::Ui::Element>();
    bare->Add(std::make_shared<Platform::Ui::Label>("pot"));
    EXPECT_EQ(bare->ChildAt(0), GildedRailElement::In(bare.get()).get());
    EXPECT_EQ(GildedRailElement::In(nullptr), nullptr);

    rail->SetLit(true);
    EXPECT_TRUE(rail->HasClass("is-lit"));
    rail->SetLit(false);
    EXPECT_FALSE(rail->HasClass("is-lit"));
}

} // namespace
} // namespace Casino::Games::Shared
