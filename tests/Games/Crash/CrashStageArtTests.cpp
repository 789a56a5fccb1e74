/*
 * Paints the cabinet bezel and the sky with a small style sheet and checks the recorded quads by
 * count, box and corner colour. Each paint helper builds its own panel, settles it and returns the
 * draw list, so the tests share only constants. The tests find quads by index, so paint order
 * matters: body, top lip, bottom lip, glow above, below, left and right, then the light's header,
 * foot and two sides. For the sky it is the body, the wide horizon layer, then the close one. A
 * change in paint order breaks these tests even if the picture looks the same.
 */
#include "CrashTestKit.h"
#include "Games/Crash/CrashCabinetElement.h"
#include "Games/Crash/CrashSkyElement.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Casino::Games::Crash {
namespace {

using namespace CrashTest;
using Platform::Ui::MeshVertex;
using Platform::Ui::Rect;

// The bezel sits in a frame padded 10 / 20 / 30 / 40 (left, right, top, bottom); its own inset is
// 12, lip 2, glow 8 and band 3. The sky is 300 x 200.
constexpr std::string_view kSheet = R"(
.frame { position: absolute; left: 0; top: 0; width: 300px; height: 200px;
  padding-left: 10px; padding-right: 20px; padding-top: 30px; padding-bottom: 40px; }
.frame.unpadded { padding: 0; }
.frame.half-padded { padding: 0; padding-left: 16px; }
.crash__bezel { position: absolute; left: 0; top: 0; width: 300px; height: 200px; border-width: 0;
  color: #102030; background-tint-color: #000010; border-top-color: #ffffff; border-bottom-color: #808080;
  border-left-color: rgba(0, 255, 0, 0.5); border-right-color: #0000ff; border-top-left-radius: 12px;
  border-top-right-radius: 2px; border-bottom-left-radius: 8px; border-bottom-right-radius: 3px; }
.crash__sky { position: absolute; left: 0; top: 0; width: 300px; height: 200px; border-width: 0;
  color: #000020; background-tint-color: #102040; border-bottom-color: rgba(255, 100, 0, 0.8); }
.no-top { color: rgba(16, 32, 48, 0); }
.no-bottom { background-tint-color: rgba(0, 0, 16, 0); }
.no-body { color: rgba(0, 0, 0, 0); background-tint-color: rgba(0, 0, 0, 0); }
.no-lip-colour { border-top-color: rgba(255, 255, 255, 0); border-bottom-color: rgba(128, 128, 128, 0); }
.no-lip { border-top-right-radius: 0; }
.no-glow { border-right-color: rgba(0, 0, 255, 0); }
.no-glow-size { border-bottom-left-radius: 0; }
.no-light { border-left-color: rgba(0, 255, 0, 0); }
.no-band { border-bottom-right-radius: 0; }
.no-horizon { border-bottom-color: rgba(255, 100, 0, 0); }
.empty { width: 0; }
.flat { height: 0; }
)";

// The quad's box: its first vertex is the top-left corner, its third the bottom-right.
Rect BoxOf(const std::vector<MeshVertex>& quad)
{
    // Indexes without a check, so the tests assert the number of quads before they call this.
    return {quad[0].Position.X, quad[0].Position.Y, quad[2].Position.X - quad[0].Position.X,
            quad[2].Position.Y - quad[0].Position.Y};
}

// Both modifiers are class names added after the base class, so one rule in the sheet overrides
// one value. The bezel is a child of the frame because its insets come from the parent's padding.
DrawList PaintBezel(std::string_view frameModifier, std::string_view modifier)
{
    PlotPanel plot(kSheet);
    auto frame = plot.Add(std::string("frame ") + std::string(frameModifier));
    auto bezel =
        plot.Add<CrashCabinetElement>(std::string("crash__bezel ") + std::string(modifier), frame.get());
    // Recording needs resolved styles and a layout, so the panel has to settle first.
    plot.Settle();
    return Record(*bezel);
}

// One row for both the bezel and the sky tables. Why also becomes the test's name, so it has to
// differ between the rows of a table.
struct QuadCase
{
    const char* Why;
    const char* Modifier;
    std::size_t Quads;
};

class CrashCabinetPaint : public ::testing::TestWithParam<QuadCase>
{
};

TEST_P(CrashCabinetPaint, EachPartSwitchesOffWithItsStyleValue)
{
    const QuadCase& row = GetParam();
    const auto list = PaintBezel("", row.Modifier);
    EXPECT_EQ(list.Meshes.size(), row.Quads) << row.Why;
    // With no fills or strokes recorded, the mesh count above can't miss a part drawn in another
    // way.
    EXPECT_EQ(Count(list, DrawKind::Fill) + Count(list, DrawKind::Stroke), 0) << "quads only";
}

// The full count is 1 + 2 + 4 + 4 = 11, so losing the lips leaves 9 and losing the glow or the
// light leaves 7. The body decides for the whole bezel: "no-body" leaves the lip, glow and light
// colours set and still expects 0 quads. One transparent body colour is not enough to drop it.
INSTANTIATE_TEST_SUITE_P(
    Table, CrashCabinetPaint,
    ::testing::Values(QuadCase{"body, two lips, four glow bands and four light bands", "", 11},
                      QuadCase{"no top colour keeps the body", "no-top", 11},
                      QuadCase{"no bottom colour keeps the body", "no-bottom", 11},
                      QuadCase{"no body colour at all: nothing", "no-body", 0},
                      QuadCase{"no lip colours", "no-lip-colour", 9}, QuadCase{"no lip size", "no-lip", 9},
                      QuadCase{"no glow colour", "no-glow", 7}, QuadCase{"no glow size", "no-glow-size", 7},
                      QuadCase{"no light colour", "no-light", 7}, QuadCase{"no band size", "no-band", 7},
                      QuadCase{"an empty box", "empty", 0}, QuadCase{"a flat box", "flat", 0}),
    TestNames::From(&QuadCase::Why));

TEST(CrashCabinet, TheBodyAndLipsShadeFromTheirEdges)
{
    const auto quads = Quads(PaintBezel("", ""));
    ASSERT_EQ(quads.size(), 11U);
    const auto& body = quads[0];
    EXPECT_TRUE(Near(body[0].Tint, Rgb(0x10, 0x20, 0x30))) << "text colour at the top";
    EXPECT_TRUE(Near(body[2].Tint, Rgb(0, 0, 0x10))) << "tint at the bottom";
    const Rect topLip = BoxOf(quads[1]);
    EXPECT_FLOAT_EQ(topLip.Y, 0.0f);
    // The lip size is the sheet's top right radius, 2px, hence 6.
    EXPECT_FLOAT_EQ(topLip.Height, 6.0f) << "three times the lip size";
    EXPECT_TRUE(Near(quads[1][0].Tint, Rgb(255, 255, 255)));
    EXPECT_FLOAT_EQ(quads[1][2].Tint.A, 0.0f) << "fades inwards";
    const Rect bottomLip = BoxOf(quads[2]);
    EXPECT_FLOAT_EQ(bottomLip.Y + bottomLip.Height, 200.0f);
    EXPECT_FLOAT_EQ(quads[2][0].Tint.A, 0.0f);
    EXPECT_TRUE(Near(quads[2][2].Tint, Rgb(128, 128, 128))) << "bright at the bottom edge";
}

// The four numbers are the insets expected on each side, not the padding given; they differ where
// a side falls back to the radius.
struct InsetCase
{
    const char* Why;
    const char* Frame;
    float Left, Right, Top, Bottom;
};

class CrashCabinetInsets : public ::testing::TestWithParam<InsetCase>
{
};

// The glow frame hugs the inner plot area from outside: the band above it starts one glow
// thickness left of and above the area, and is the area's width plus two thicknesses wide.
TEST_P(CrashCabinetInsets, TheInnerAreaFollowsTheParentsPaddingElseTheRadius)
{
    const InsetCase& row = GetParam();
    const auto quads = Quads(PaintBezel(row.Frame, ""));
    ASSERT_EQ(quads.size(), 11U);
    // The glow and band sizes from the sheet (bottom left and bottom right radius); change them
    // there and here together.
    const float g = 8, t = 3;
    // For the first row this gives 300 - 10 - 20 = 270 by 200 - 30 - 40 = 130. The band above then
    // sits at (2, 22) and is 286 wide, the right band starts at x 280, and the foot starts at y
    // 160 and is 276 wide.
    const float innerW = 300 - row.Left - row.Right, innerH = 200 - row.Top - row.Bottom;
    const Rect above = BoxOf(quads[3]);
    EXPECT_FLOAT_EQ(above.X, row.Left - g) << row.Why;
    EXPECT_FLOAT_EQ(above.Y, row.Top - g) << row.Why;
    EXPECT_FLOAT_EQ(above.Width, innerW + 2 * g) << row.Why;
    EXPECT_FLOAT_EQ(above.Height, g);
    const Rect right = BoxOf(quads[6]);
    EXPECT_FLOAT_EQ(right.X, row.Left + innerW) << row.Why;
    // Only as tall as the inner area: the band above already reaches one glow thickness past each
    // side and covers the corners.
    EXPECT_FLOAT_EQ(right.Height, innerH) << row.Why;
    const Rect foot = BoxOf(quads[8]);
    EXPECT_FLOAT_EQ(foot.Y, row.Top + innerH) << row.Why;
    EXPECT_FLOAT_EQ(foot.Width, innerW + 2 * t) << row.Why;
}

// The fallback is chosen side by side: in the last row the left keeps its 16px padding while the
// three sides without padding take the 12px radius.
INSTANTIATE_TEST_SUITE_P(
    Table, CrashCabinetInsets,
    ::testing::Values(InsetCase{"the padding side by side", "", 10, 20, 30, 40},
                      InsetCase{"no padding: the radius on every side", "unpadded", 12, 12, 12, 12},
                      InsetCase{"padding on one side only", "half-padded", 16, 12, 12, 12}),
    TestNames::From(&InsetCase::Why));

TEST(CrashCabinet, GlowFadesOutwardsAndTheLightFallsToTheFoot)
{
    const auto quads = Quads(PaintBezel("", ""));
    ASSERT_EQ(quads.size(), 11U);
    const Color glow = Rgb(0, 0, 255);
    // Above: transparent at its top (outer) edge, the colour at its bottom (inner) edge.
    EXPECT_FLOAT_EQ(quads[3][0].Tint.A, 0.0f);
    EXPECT_TRUE(Near(quads[3][2].Tint, glow));
    // Below: the colour at the inner (top) edge.
    EXPECT_TRUE(Near(quads[4][0].Tint, glow));
    EXPECT_FLOAT_EQ(quads[4][2].Tint.A, 0.0f);
    // Left of it: transparent at the outer (left) edge; right of it: the colour at the left edge.
    EXPECT_FLOAT_EQ(quads[5][0].Tint.A, 0.0f);
    // Vertex 1 is the top right corner, so vertices 0 and 1 together show a fade from left to
    // right.
    EXPECT_TRUE(Near(quads[5][1].Tint, glow));
    EXPECT_TRUE(Near(quads[6][0].Tint, glow));
    EXPECT_FLOAT_EQ(quads[6][1].Tint.A, 0.0f);

    const Color light = Rgb(0, 255, 0, 0.5f);
    // The foot keeps 16 % of the light's own alpha: 0.5 * 0.16 = 0.08.
    const Color foot = light.WithAlpha(0.5f * 0.16f);
    EXPECT_TRUE(Near(quads[7][0].Tint, light)) << "the header band";
    EXPECT_TRUE(Near(quads[7][2].Tint, light));
    EXPECT_TRUE(Near(quads[8][0].Tint, foot)) << "the foot band";
    // The side bands join the header to the foot, so each has to start at one's colour and end at
    // the other's.
    for (std::size_t side : {9U, 10U}) {
        EXPECT_TRUE(Near(quads[side][0].Tint, light)) << "side " << side << " top";
        EXPECT_TRUE(Near(quads[side][2].Tint, foot)) << "side " << side << " bottom";
    }
}

// A bezel on its own, laid out by hand: no parent to take the padding from.
TEST(CrashCabinet, WithoutAParentEveryInsetIsTheRadius)
{
    CrashCabinetElement bezel;
    // No panel settles this element, so its box and computed style are set by hand before
    // recording.
    bezel.SetLayout({0, 0, 300, 200});
    auto& style = bezel.MutableComputed();
    style.Color = Rgb(0x10, 0x20, 0x30);
    style.BackgroundTintColor = Rgb(0, 0, 0x10);
    style.BorderRightColor = Rgb(0, 0, 255);
    style.BorderTopLeftRadius = Platform::Ui::Length::Px(12);
    style.BorderBottomLeftRadius = Platform::Ui::Length::Px(8);
    ASSERT_EQ(bezel.Parent(), nullptr);
    const auto quads = Quads(Record(bezel));
    // Lip and light values are left unset, so those six quads drop out and the glow moves up to
    // indices 1 to 4.
    ASSERT_EQ(quads.size(), 5U) << "the body and the four glow bands";
    const Rect above = BoxOf(quads[1]);
    EXPECT_FLOAT_EQ(above.X, 12.0f - 8.0f);
    EXPECT_FLOAT_EQ(above.Y, 12.0f - 8.0f);
    // 300 less two insets of 12, plus a glow of 8 at each end: 292.
    EXPECT_FLOAT_EQ(above.Width, 300.0f - 24.0f + 16.0f);
    const Rect right = BoxOf(quads[4]);
    EXPECT_FLOAT_EQ(right.X, 300.0f - 12.0f);
    EXPECT_FLOAT_EQ(right.Height, 200.0f - 24.0f);
}

// The sky needs no frame: its quads are checked against its own 300 x 200 box.
DrawList PaintSky(std::string_view modifier)
{
    PlotPanel plot(kSheet);
    auto sky = plot.Add<CrashSkyElement>(std::string("crash__sky ") + std::string(modifier));
    plot.Settle();
    return Record(*sky);
}

class CrashSkyPaint : public ::testing::TestWithParam<QuadCase>
{
};

TEST_P(CrashSkyPaint, EachPartSwitchesOffWithItsStyleValue)
{
    const QuadCase& row = GetParam();
    EXPECT_EQ(PaintSky(row.Modifier).Meshes.size(), row.Quads) << row.Why;
}

// As with the bezel, the body decides for the rest: "no-body" leaves the horizon colour set and
// still expects 0 quads. Without the horizon colour both layers go and the body stays.
INSTANTIATE_TEST_SUITE_P(Table, CrashSkyPaint,
                         ::testing::Values(QuadCase{"the sky and its two horizon layers", "", 3},
                                           QuadCase{"no horizon colour", "no-horizon", 1},
                                           QuadCase{"no zenith colour keeps the ground", "no-top", 3},
                                           QuadCase{"no sky colour at all: nothing", "no-body", 0},
                                           QuadCase{"an empty box", "empty", 0},
                                           QuadCase{"a flat box", "flat", 0}),
                         TestNames::From(&QuadCase::Why));

TEST(CrashSky, TheHorizonGlowRisesFromTheBottomInTwoLayers)
{
    const auto quads = Quads(PaintSky(""));
    ASSERT_EQ(quads.size(), 3U);
    EXPECT_TRUE(Near(quads[0][0].Tint, Rgb(0, 0, 0x20)));
    EXPECT_TRUE(Near(quads[0][2].Tint, Rgb(0x10, 0x20, 0x40)));
    const Rect wide = BoxOf(quads[1]);
    // 12 % of 200 is 24, so this layer is 176 high; the close one starts at 110 and is drawn after
    // it.
    EXPECT_NEAR(wide.Y, 0.12f * 200, 1e-3) << "the wide layer from 12 % of the height";
    EXPECT_FLOAT_EQ(wide.Y + wide.Height, 200.0f);
    EXPECT_FLOAT_EQ(wide.Width, 300.0f);
    EXPECT_FLOAT_EQ(quads[1][0].Tint.A, 0.0f);
    // The wide layer is the fainter one, at 45 % of the horizon's alpha (0.8 * 0.45 = 0.36), while
    // the close layer reaches the full 0.8 at the bottom.
    EXPECT_TRUE(Near(quads[1][2].Tint, Rgb(255, 100, 0, 0.8f * 0.45f)));
    const Rect close = BoxOf(quads[2]);
    EXPECT_NEAR(close.Y, 0.55f * 200, 1e-3) << "the close layer from 55 %";
    EXPECT_FLOAT_EQ(quads[2][0].Tint.A, 0.0f);
    EXPECT_TRUE(Near(quads[2][2].Tint, Rgb(255, 100, 0, 0.8f)));
}

} // namespace
} // namespace Casino::Games::Crash
