// A change of an element's transform alone (inline, from a sheet, or while a transition runs)
// recomposes its cached raster through the new transform: its paint callbacks do not run again,
// yet its pixels move and the damage covers them. A change of what it paints still repaints.
#include "PaintTestSupport.h"
#include "Platform/Paint/PanelRenderer.h"
#include "Platform/Paint/Raster.h"
#include "Platform/Ui/Style/StyleSheet.h"
#include "Platform/Ui/Tree/PaintedElement.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Platform::Paint {
namespace {

using namespace Testing;

constexpr int64_t kFrameMs = 16;

// A panel updated through its own style and layout passes, with one 40x20 box at (30, 40)
// drawn only by a paint callback (a red bar over its left half).
struct TurningScene
{
    std::shared_ptr<Ui::Panel> panel = std::make_shared<Ui::Panel>();
    PanelRenderer renderer;
    Surface target{100, 100};
    std::shared_ptr<Ui::Element> box = std::make_shared<Ui::Element>();
    int paints = 0;
    int64_t nowMs = 0;

    explicit TurningScene(bool painted = false, const char* sheet = nullptr)
    {
        panel->SetSize({Scene::kWidth, Scene::kHeight});
        if (sheet) panel->Root().AddStyleSheet(Ui::StyleSheet::Parse(sheet, "turning.css"));
        Ui::InlineStyle& s = box->Style();
        s.SetPosition(Ui::Position::Absolute);
        s.SetLeft(Ui::Length::Px(30));
        s.SetTop(Ui::Length::Px(40));
        s.SetWidth(Ui::Length::Px(40));
        s.SetHeight(Ui::Length::Px(20));
        const auto paint = [this](Ui::MeshGenerationContext& context) {
            ++paints;
            auto& p = context.Painter();
            p.SetFillColor(kRed);
            p.BeginPath();
            p.MoveTo({0, 0});
            p.LineTo({20, 0});
            p.LineTo({20, 20});
            p.LineTo({0, 20});
            p.ClosePath();
            p.Fill();
        };
        if (painted)
            Ui::PaintedElement::Wire(*box, paint);
        else
            box->AddPaintCallback(paint);
        panel->Root().Add(box);
        Frame();
    }

    Ui::Rect Frame()
    {
        nowMs += kFrameMs;
        panel->Update(nowMs);
        return renderer.Render({panel}, target, 1);
    }
};

TEST(PanelRendererTransformTests, AnInlineRotateRecomposesWithoutRepainting)
{
    TurningScene world;
    ASSERT_EQ(world.paints, 1);
    ASSERT_TRUE(ColourNear(world.target.ColorAt(35, 50), kRed));

    world.box->Style().SetRotate(180.0f); // about the centre: the bar moves to the right half
    const Ui::Rect damage = world.Frame();

    EXPECT_EQ(world.paints, 1);
    EXPECT_EQ(world.renderer.LastStats().Recorded, 0);
    EXPECT_FALSE(damage.IsEmpty());
    EXPECT_TRUE(ColourNear(world.target.ColorAt(65, 50), kRed));
    EXPECT_EQ(world.target.ColorAt(35, 50).A, 0.0f);
}

TEST(PanelRendererTransformTests, AnInlineTranslateAndScaleRecomposeWithoutRepainting)
{
    TurningScene world;
    world.box->Style().SetTranslate(Ui::Length::Px(10), Ui::Length::Px(0));
    (void)world.Frame();
    world.box->Style().SetScale(0.5f, 0.5f);
    const Ui::Rect damage = world.Frame();

    EXPECT_EQ(world.paints, 1);
    EXPECT_FALSE(damage.IsEmpty());
}

TEST(PanelRendererTransformTests, AColourChangeStillRepaints)
{
    TurningScene world;
    world.box->Style().SetRotate(90.0f);
    (void)world.Frame();
    world.box->Style().SetBackgroundColor(kBlue);
    (void)world.Frame();

    EXPECT_EQ(world.paints, 2);
}

TEST(PanelRendererTransformTests, PaintedArtTurnsWithoutRecordingAgain)
{
    TurningScene world(/*painted=*/true);
    ASSERT_EQ(world.paints, 1);
    for (int degrees = 10; degrees <= 50; degrees += 10) {
        world.box->Style().SetRotate(static_cast<float>(degrees));
        (void)world.Frame();
    }
    EXPECT_EQ(world.paints, 1);

    world.box->Style().SetOpacity(0.5f); // not a transform: the art records again
    (void)world.Frame();
    EXPECT_EQ(world.paints, 2);
}

// A turn's rounding leaves the magnification of an unscaled element turned within a turning one
// (a label on a wheel's spoke) a float step off 1 at some angles; it must still be drawn at 1,
// not at the next step up and back as the wheel turns.
TEST(PanelRendererTransformTests, AnUnscaledRasterTurningThroughEveryAngleIsDrawnOnce)
{
    Scene scene;
    PanelRenderer renderer;
    Surface target{100, 100};
    Ui::Element& wheel = AddBox(scene.Root(), {10, 10, 80, 80}, kClear);
    int drawn = 0;
    for (const float spoke : {7.0f, 30.0f, 133.3f}) {
        Ui::Element& arm = AddBox(wheel, {0, 0, 80, 80}, kClear);
        arm.MutableComputed().Rotate = spoke;
        (void)AddBox(arm, {34, 2, 12, 16}, kRed);
    }
    wheel.MutableComputed().Rotate = 1;
    (void)renderer.Render(scene.Panels(), target, 1);
    for (int step = 1; step < 720; ++step) {
        wheel.MutableComputed().Rotate =
            1 + 0.5f * static_cast<float>(step) + 0.037f * static_cast<float>(step % 7);
        (void)renderer.Render(scene.Panels(), target, 1);
        drawn += renderer.LastStats().Rasterized;
    }
    EXPECT_EQ(drawn, 0);
}

TEST(PanelRendererTransformTests, ATransitionOfRotateRecomposesEachFrameWithoutRepainting)
{
    TurningScene world(false, ".dial { transition: rotate 160ms linear; } .turned { rotate: 180deg; }");
    world.box->AddClass("dial");
    (void)world.Frame();
    const int paintsBefore = world.paints;
    world.box->AddClass("turned");
    int moved = 0;
    for (int frame = 0; frame < 12; ++frame)
        if (!world.Frame().IsEmpty()) ++moved;

    EXPECT_EQ(world.paints, paintsBefore);
    EXPECT_GE(moved, 8); // the raster moved on the frames the transition ran
    EXPECT_TRUE(ColourNear(world.target.ColorAt(65, 50), kRed));
}

TEST(PanelRendererTransformTests, AClassThatChangesColourAndRotateRepaints)
{
    TurningScene world(false, ".hot { rotate: 45deg; background-color: blue; }");
    world.box->AddClass("hot");
    (void)world.Frame();

    EXPECT_EQ(world.paints, 2);
}

// A squeeze and back (a card turned edge-on and upright again): the raster the element left for
// the squeeze is shown again when it lands where it was with the same look, even one held too
// briefly for the shared cache to keep; a new look or a new phase is drawn afresh.
struct LandingCase
{
    const char* Name;
    std::function<void(TurningScene&)> WhileSqueezed;
    int RasterizedOnLanding;
};

class PanelRendererLandingTests : public ::testing::TestWithParam<LandingCase>
{
};

TEST_P(PanelRendererLandingTests, ASqueezedElementLandsOnTheRasterItLeftOnlyWhenNothingChanged)
{
    const LandingCase& row = GetParam();
    TurningScene world;
    world.box->Style().SetScale(0.06f, 1.04f);
    for (int frame = 0; frame < 3; ++frame)
        (void)world.Frame();
    row.WhileSqueezed(world);
    (void)world.Frame();
    world.box->Style().SetScale(1.0f, 1.0f);
    (void)world.Frame();

    EXPECT_EQ(world.renderer.LastStats().Rasterized, row.RasterizedOnLanding);
    PanelRenderer fresh;
    Surface whole{world.target.Width(), world.target.Height()};
    (void)fresh.Render({world.panel}, whole, 1);
    EXPECT_EQ(DifferingPixels(world.target, whole), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Landings, PanelRendererLandingTests,
    ::testing::Values(LandingCase{"Unchanged", [](TurningScene&) {}, 0},
                      LandingCase{"RecolouredMidSqueeze",
                                  [](TurningScene& w) { w.box->Style().SetBackgroundColor(kBlue); }, 1},
                      LandingCase{"MovedHalfAPixel",
                                  [](TurningScene& w) { w.box->Style().SetLeft(Ui::Length::Px(30.5f)); }, 1}),
    TestNames::From(&LandingCase::Name));

// An 80 x 20 box at (10, 40) painted in 1 px columns, red and blue in turn: the pattern a
// squeeze aliases when it samples the raster without averaging it.
struct StripedScene
{
    std::shared_ptr<Ui::Panel> panel = std::make_shared<Ui::Panel>();
    PanelRenderer renderer;
    Surface target{100, 100};
    std::shared_ptr<Ui::Element> box = std::make_shared<Ui::Element>();
    int64_t nowMs = 0;

    StripedScene()
    {
        panel->SetSize({Scene::kWidth, Scene::kHeight});
        Ui::InlineStyle& s = box->Style();
        s.SetPosition(Ui::Position::Absolute);
        s.SetLeft(Ui::Length::Px(10));
        s.SetTop(Ui::Length::Px(40));
        s.SetWidth(Ui::Length::Px(80));
        s.SetHeight(Ui::Length::Px(20));
        box->AddPaintCallback([](Ui::MeshGenerationContext& context) {
            auto& p = context.Painter();
            for (int x = 0; x < 80; ++x) {
                p.SetFillColor(x % 2 == 0 ? kRed : kBlue);
                p.BeginPath();
                p.MoveTo({static_cast<float>(x), 0});
                p.LineTo({static_cast<float>(x + 1), 0});
                p.LineTo({static_cast<float>(x + 1), 20});
                p.LineTo({static_cast<float>(x), 20});
                p.ClosePath();
                p.Fill();
            }
        });
        panel->Root().Add(box);
        Frame();
    }

    void Frame()
    {
        nowMs += kFrameMs;
        panel->Update(nowMs);
        (void)renderer.Render({panel}, target, 1);
    }
};

TEST(PanelRendererTransformTests, AHardSqueezeAveragesTheStripesInTheSqueezedBoundsAndFullSizeShowsThemAgain)
{
    StripedScene world;
    ASSERT_TRUE(ColourNear(world.target.ColorAt(10, 50), kRed));
    ASSERT_TRUE(ColourNear(world.target.ColorAt(11, 50), kBlue));

    // About the centre: 80 px wide becomes 10, from x 45 to 55.
    world.box->Style().SetScale(0.125f, 1.0f);
    world.Frame();
    const Ui::Color purple{0.5f, 0, 0.5f, 1};
    for (int x : {46, 48, 50, 52, 53})
        for (int y : {42, 50, 58})
            EXPECT_TRUE(ColourNear(world.target.ColorAt(x, y), purple, 0.08f)) << x << ", " << y;
    for (int x : {10, 30, 43, 57, 70, 89})
        EXPECT_TRUE(ColourNear(world.target.ColorAt(x, 50), kClear)) << x;
    const int ink = InkPixels(world.target, {0, 0, 100, 100});
    EXPECT_GE(ink, 10 * 20);
    EXPECT_LE(ink, 12 * 20);

    world.box->Style().SetScale(1.0f, 1.0f);
    world.Frame();
    for (int x : {10, 12, 50, 88})
        EXPECT_TRUE(ColourNear(world.target.ColorAt(x, 50), kRed)) << x;
    for (int x : {11, 13, 51, 89})
        EXPECT_TRUE(ColourNear(world.target.ColorAt(x, 50), kBlue)) << x;
}

// A 3 x 2 raster: columns opaque red, opaque blue, opaque green (premultiplied words).
std::shared_ptr<Raster> ThreeColumns()
{
    auto raster = std::make_shared<Raster>(3, 2);
    cairo_surface_flush(raster->Surface());
    unsigned char* data = cairo_image_surface_get_data(raster->Surface());
    const int stride = cairo_image_surface_get_stride(raster->Surface());
    for (int y = 0; y < 2; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
        row[0] = 0xffff0000u;
        row[1] = 0xff0000ffu;
        row[2] = 0xff00ff00u;
    }
    cairo_surface_mark_dirty(raster->Surface());
    return raster;
}

std::vector<uint32_t> PixelsOf(cairo_pattern_t* pattern, int& width, int& height)
{
    cairo_surface_t* surface = nullptr;
    cairo_pattern_get_surface(pattern, &surface);
    cairo_surface_flush(surface);
    width = cairo_image_surface_get_width(surface);
    height = cairo_image_surface_get_height(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    std::vector<uint32_t> out;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            out.push_back(reinterpret_cast<const uint32_t*>(data + y * stride)[x]);
    return out;
}

struct HalvingRow
{
    const char* Why;
    int HalvesX;
    int HalvesY;
    int Width;
    int Height;
    std::vector<uint32_t> Pixels;
};

TEST(PanelRendererTransformTests,
     AHalvedRasterIsTheRoundedMeanOfThePixelsItCoversAnOddEdgeMeetingTransparency)
{
    const std::vector<HalvingRow> rows{
        {"across: red with blue, green with nothing",
         1,
         0,
         2,
         2,
         {0xff800080u, 0x80008000u, 0xff800080u, 0x80008000u}},
        {"down: equal rows keep their pixels", 0, 1, 3, 1, {0xffff0000u, 0xff0000ffu, 0xff00ff00u}},
        {"twice across and once down: the two means averaged", 2, 1, 1, 1, {0xc0404040u}},
    };
    for (const HalvingRow& row : rows) {
        const auto raster = ThreeColumns();
        cairo_pattern_t* halved = raster->Halved(row.HalvesX, row.HalvesY);
        ASSERT_NE(halved, nullptr) << row.Why;
        int width = 0, height = 0;
        EXPECT_EQ(PixelsOf(halved, width, height), row.Pixels) << row.Why;
        EXPECT_EQ(width, row.Width) << row.Why;
        EXPECT_EQ(height, row.Height) << row.Why;
        EXPECT_EQ(raster->Halved(row.HalvesX, row.HalvesY), halved) << row.Why << ": made once and kept";
    }
    const auto raster = ThreeColumns();
    EXPECT_EQ(raster->Halved(0, 0), raster->Pattern()) << "no halving is the raster itself";
    // Built on a kept copy, the deeper one is the same as one made from the raster alone.
    (void)raster->Halved(1, 0);
    int width = 0, height = 0;
    EXPECT_EQ(PixelsOf(raster->Halved(2, 1), width, height), rows[2].Pixels);
}

// A turning disc in its square (a wheel): its damage and bound are what its ink reaches, which
// keeps nearly the disc's own box at every angle, not the turned square's, which grows to 1.41
// times its side at 45 degrees; every frame still composes as the screen drawn afresh.
TEST(PanelRendererTransformTests, ATurningDiscDamagesWhatItsInkReaches)
{
    constexpr float kSide = 120, kAt = 40;
    auto panel = std::make_shared<Ui::Panel>();
    panel->SetSize({200, 200});
    panel->Root().Style().SetBackgroundColor(Ui::Color{0.9f, 0.9f, 0.8f, 1});
    auto disc = std::make_shared<Ui::Element>();
    Ui::InlineStyle& s = disc->Style();
    s.SetPosition(Ui::Position::Absolute);
    s.SetLeft(Ui::Length::Px(kAt));
    s.SetTop(Ui::Length::Px(kAt));
    s.SetWidth(Ui::Length::Px(kSide));
    s.SetHeight(Ui::Length::Px(kSide));
    disc->AddPaintCallback([](Ui::MeshGenerationContext& context) {
        auto& p = context.Painter();
        p.BeginPath();
        p.Arc({kSide / 2, kSide / 2}, kSide / 2, 0, 360);
        p.SetFillColor(Ui::Color{0.1f, 0.3f, 0.7f, 1});
        p.Fill();
        // A mark near the rim, so the turn shows.
        p.BeginPath();
        p.Arc({kSide / 2, 10}, 6, 0, 360);
        p.SetFillColor(kRed);
        p.Fill();
    });
    panel->Root().Add(disc);
    PanelRenderer renderer;
    Surface target(200, 200);
    int64_t now = 0;
    panel->Update(now);
    (void)renderer.Render({panel}, target, 1);
    for (const float degrees : {5.0f, 30.0f, 45.0f, 60.0f, 137.5f}) {
        SCOPED_TRACE(degrees);
        disc->Style().SetRotate(degrees);
        panel->Update(now += kFrameMs);
        const Ui::Rect damage = renderer.Render({panel}, target, 1);
        // The disc's box, where it was and is, with the filter's reach and the corners of its
        // ink bands: well short of the turned square's box (170 px at 45 degrees).
        EXPECT_LE(damage.Width, kSide * 1.2f);
        EXPECT_LE(damage.Height, kSide * 1.2f);
        EXPECT_GE(damage.Width, kSide);
        PanelRenderer fresh;
        Surface drawn(200, 200);
        (void)fresh.Render({panel}, drawn, 1);
        EXPECT_EQ(DifferingPixels(target, drawn), 0);
    }
}

} // namespace
} // namespace Platform::Paint
