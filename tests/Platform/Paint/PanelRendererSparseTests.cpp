// Shortcuts the compositor takes where a pixel cannot change: a large raster composes only its
// ink tiles, a clip that holds the whole damaged area is not applied, and where an opaque raster
// covers most of the area the compose starts at it. What matters: the screen is exactly what
// composing everything would give, with ink at the raster's edges, inside a rounded clip's
// corners, and round a cover that is faded, translucent or cut by its clip.
#include "PaintTestSupport.h"
#include "Platform/Paint/PanelRenderer.h"
#include "Platform/Paint/Raster.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <memory>
#include <string>
#include <vector>

namespace Platform::Paint {
namespace {

using namespace Testing;

// ---- Ink tiles ----

struct RunsCase
{
    std::string Why;
    int Width, Height;
    std::vector<Ui::Vec2> Inked; // raster px set to a faint colour
    std::vector<InkRun> Runs;
    double Share;
};

class InkRunsOfRaster : public ::testing::TestWithParam<RunsCase>
{
};

TEST_P(InkRunsOfRaster, CoverEveryInkedTileAndNoOther)
{
    const RunsCase& row = GetParam();
    Raster raster(row.Width, row.Height);
    cairo_surface_t* surface = raster.Surface();
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (const Ui::Vec2 p : row.Inked)
        reinterpret_cast<uint32_t*>(data + static_cast<int>(p.Y) * stride)[static_cast<int>(p.X)] =
            0x01000000u;
    cairo_surface_mark_dirty(surface);

    const std::vector<InkRun>& runs = raster.InkRuns();
    ASSERT_EQ(runs.size(), row.Runs.size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].X, row.Runs[i].X) << "run " << i;
        EXPECT_EQ(runs[i].Y, row.Runs[i].Y) << "run " << i;
        EXPECT_EQ(runs[i].Width, row.Runs[i].Width) << "run " << i;
        EXPECT_EQ(runs[i].Height, row.Runs[i].Height) << "run " << i;
    }
    EXPECT_DOUBLE_EQ(raster.InkRunShare(), row.Share);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InkRunsOfRaster,
    ::testing::Values(RunsCase{"empty", 70, 40, {}, {}, 0.0},
                      // Two neighbouring tiles make one run; the cut tile at the far corner is its own.
                      RunsCase{"corners",
                               70,
                               40,
                               {{0, 0}, {33, 5}, {69, 39}},
                               {{0, 0, 64, 32}, {64, 32, 6, 8}},
                               (64.0 * 32 + 6 * 8) / (70.0 * 40)},
                      // A tile's last row and column belong to it, not to the next.
                      RunsCase{"tile edges",
                               96,
                               64,
                               {{31, 31}, {64, 32}},
                               {{0, 0, 32, 32}, {64, 32, 32, 32}},
                               2.0 * 32 * 32 / (96.0 * 64)},
                      RunsCase{"one pixel", 1, 1, {{0, 0}}, {{0, 0, 1, 1}}, 1.0}),
    [](const ::testing::TestParamInfo<RunsCase>& param) {
        std::string name = param.param.Why;
        for (char& c : name)
            if (c == ' ') c = '_';
        return name;
    });

// ---- A faded field of specks in one large raster ----

constexpr int kField = 300;
constexpr Ui::Color kSpeck{1, 0.8f, 0.2f, 0.9f};
constexpr Ui::Color kFloor{0.1f, 0.15f, 0.3f, 1};
constexpr float kFade = 0.8f;

void Square(Ui::Painter2D& p, Ui::Vec2 at, float side)
{
    p.SetFillColor(kSpeck);
    p.BeginPath();
    p.MoveTo(at);
    p.LineTo({at.X + side, at.Y});
    p.LineTo({at.X + side, at.Y + side});
    p.LineTo({at.X, at.Y + side});
    p.ClosePath();
    p.Fill();
}

// The specks as one faded element over an opaque floor (bySpeck false) or as one faded element
// each, at the same device pixels: the second never takes the large raster's shortcut.
Surface FieldRender(const std::vector<Ui::Vec2>& specks, float side, bool bySpeck)
{
    auto panel = std::make_shared<Ui::Panel>();
    panel->SetSize({kField, kField});
    panel->Root().SetLayout({0, 0, kField, kField});
    panel->Root().MutableComputed().BackgroundColor = kFloor;
    AddBox(panel->Root(), {40, 60, 120, 90}, kGreen);
    const Ui::Vec2 origin{13, 21};
    const auto paint = [side](std::vector<Ui::Vec2> at) {
        return [side, at](Ui::MeshGenerationContext& context) {
            for (const Ui::Vec2 p : at)
                Square(context.Painter(), p, side);
        };
    };
    if (bySpeck) {
        for (const Ui::Vec2 p : specks) {
            Ui::Element& one = AddBox(panel->Root(), {origin.X + p.X, origin.Y + p.Y, side, side}, kClear);
            one.MutableComputed().Opacity = kFade;
            one.AddPaintCallback(paint({{0, 0}}));
        }
    } else {
        Ui::Element& field = AddBox(panel->Root(), {origin.X, origin.Y, 270, 250}, kClear);
        field.MutableComputed().Opacity = kFade;
        field.AddPaintCallback(paint(specks));
    }
    Surface target(kField, kField);
    PanelRenderer renderer;
    (void)renderer.Render({panel}, target, 1);
    return target;
}

struct FieldCase
{
    std::string Why;
    std::vector<Ui::Vec2> Specks; // element px
    float Side;
};

class SparseField : public ::testing::TestWithParam<FieldCase>
{
};

TEST_P(SparseField, ComposesAsEverySpeckOnItsOwn)
{
    const FieldCase& row = GetParam();
    const Surface whole = FieldRender(row.Specks, row.Side, false);
    const Surface apart = FieldRender(row.Specks, row.Side, true);
    EXPECT_EQ(DifferingPixels(whole, apart), 0);
    // Each speck shows: a field composed as nothing would not pass.
    for (const Ui::Vec2 p : row.Specks) {
        const int x = static_cast<int>(13 + p.X + row.Side / 2),
                  y = static_cast<int>(21 + p.Y + row.Side / 2);
        EXPECT_GT(whole.ColorAt(x, y).R, 0.6f) << "speck at " << p.X << ", " << p.Y;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SparseField,
                         ::testing::Values(
                             // The raster spans the ink: the first and last specks sit in its corner tiles,
                             // the last one cut by the raster's edge.
                             FieldCase{"scattered", {{0, 0}, {95, 40}, {200, 130}, {31, 190}, {264, 244}}, 6},
                             // Specks astride a tile boundary of the raster.
                             FieldCase{"astride", {{0, 0}, {28, 28}, {60, 93}, {150, 150}}, 9},
                             // Ink over most of the raster: the whole raster is composed.
                             FieldCase{"dense", {{0, 0}, {0, 120}, {120, 0}, {120, 120}}, 120}),
                         [](const ::testing::TestParamInfo<FieldCase>& param) { return param.param.Why; });

// ---- A rounded clip round the damaged area ----

constexpr int kFrame = 220;
constexpr float kCorner = 40;

struct ClipCase
{
    std::string Why;
    Ui::Rect Blinker; // inside the rounded box, its px
};

class RoundedClipDamage : public ::testing::TestWithParam<ClipCase>
{
};

// A rounded box clipping an opaque child that fills it, and a small child that changes colour
// every frame: only the small child's area is composed again, with or without the clip.
TEST_P(RoundedClipDamage, ComposesAsTheWholeScreenDrawnAfresh)
{
    const ClipCase& row = GetParam();
    auto panel = std::make_shared<Ui::Panel>();
    panel->SetSize({kFrame, kFrame});
    panel->Root().SetLayout({0, 0, kFrame, kFrame});
    panel->Root().MutableComputed().BackgroundColor = kWhite;
    Ui::Element& box = AddBox(panel->Root(), {10, 10, 200, 200}, kClear);
    SetRadius(box.MutableComputed(), kCorner);
    box.MutableComputed().Overflow = Ui::Overflow::Hidden;
    AddBox(box, {0, 0, 200, 200}, kBlue);
    Ui::Element& blinker = AddBox(box, row.Blinker, kRed);

    Surface target(kFrame, kFrame);
    PanelRenderer renderer;
    (void)renderer.Render({panel}, target, 1);
    for (const Ui::Color c : {kYellow, kGreen, Ui::Color{1, 0, 1, 0.5f}}) {
        blinker.MutableComputed().BackgroundColor = c;
        blinker.MarkDirtyRepaint();
        const Ui::Rect damage = renderer.Render({panel}, target, 1);
        ASSERT_FALSE(damage.IsEmpty());
        ASSERT_LT(damage.Width, 100.0f) << "only the blinker is composed again";
        Surface fresh(kFrame, kFrame);
        PanelRenderer other;
        (void)other.Render({panel}, fresh, 1);
        EXPECT_EQ(DifferingPixels(target, fresh), 0);
    }
    // The clip still holds at the corner: the screen's own colour outside the arc.
    EXPECT_TRUE(ColourNear(target.ColorAt(11, 11), kWhite));
}

INSTANTIATE_TEST_SUITE_P(Cases, RoundedClipDamage,
                         ::testing::Values(ClipCase{"middle", {90, 90, 20, 20}},
                                           // Reaching past the arc: the clip must cut it.
                                           ClipCase{"corner", {0, 0, 30, 30}},
                                           // Just inside the arc, by about a pixel and a half.
                                           ClipCase{"arc", {13, 13, 20, 20}},
                                           ClipCase{"edge", {0, 90, 20, 20}}),
                         [](const ::testing::TestParamInfo<ClipCase>& param) { return param.param.Why; });

// ---- An opaque raster over most of the damaged area ----

struct CoverCase
{
    std::string Why;
    Ui::Color Sky;
    float SkyOpacity;
    float FrameRadius;
};

class OpaqueCover : public ::testing::TestWithParam<CoverCase>
{
};

// The screen, a rounded frame and a box in it under a sky that covers most of the frame, and a
// translucent wash over all of them that changes every frame and reaches past the sky.
TEST_P(OpaqueCover, ComposesAsTheWholeScreenDrawnAfresh)
{
    const CoverCase& row = GetParam();
    auto panel = std::make_shared<Ui::Panel>();
    panel->SetSize({kFrame, kFrame});
    panel->Root().SetLayout({0, 0, kFrame, kFrame});
    panel->Root().MutableComputed().BackgroundColor = kWhite;
    Ui::Element& frame = AddBox(panel->Root(), {10, 10, 200, 200}, Ui::Color{0.3f, 0.3f, 0.3f, 1});
    SetRadius(frame.MutableComputed(), row.FrameRadius);
    frame.MutableComputed().Overflow = Ui::Overflow::Hidden;
    AddBox(frame, {20, 20, 160, 160}, kGreen);
    Ui::Element& sky = AddBox(frame, {10, 10, 180, 180}, row.Sky);
    sky.MutableComputed().Opacity = row.SkyOpacity;
    Ui::Element& wash = AddBox(frame, {5, 5, 190, 190}, Ui::Color{1, 0, 0, 0.5f});

    Surface target(kFrame, kFrame);
    PanelRenderer renderer;
    (void)renderer.Render({panel}, target, 1);
    for (const Ui::Color c : {Ui::Color{1, 1, 0, 0.4f}, Ui::Color{0, 1, 1, 0.6f}, Ui::Color{1, 0, 1, 0.2f}}) {
        wash.MutableComputed().BackgroundColor = c;
        wash.MarkDirtyRepaint();
        ASSERT_FALSE(renderer.Render({panel}, target, 1).IsEmpty());
        Surface fresh(kFrame, kFrame);
        PanelRenderer other;
        (void)other.Render({panel}, fresh, 1);
        EXPECT_EQ(DifferingPixels(target, fresh), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, OpaqueCover,
                         ::testing::Values(CoverCase{"opaque", kBlue, 1, 8},
                                           // What lies beneath shows through each of these.
                                           CoverCase{"translucent", Ui::Color{0, 0, 1, 0.9f}, 1, 8},
                                           CoverCase{"faded", kBlue, 0.9f, 8},
                                           // The frame's arcs cut the sky's corners.
                                           CoverCase{"cut", kBlue, 1, 90}),
                         [](const ::testing::TestParamInfo<CoverCase>& param) { return param.param.Why; });

} // namespace
} // namespace Platform::Paint
