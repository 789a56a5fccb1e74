#include "PaintTestSupport.h"
#include "Platform/Paint/PanelRenderer.h"

#include <gtest/gtest.h>

#include <utility>

namespace Platform::Paint {
namespace {

using namespace Testing;

class PanelRendererTests : public ::testing::Test
{
protected:
    Scene scene;
    PanelRenderer renderer;
    Surface target{static_cast<int>(Scene::kWidth), static_cast<int>(Scene::kHeight)};

    Ui::Rect Render(float scale = 1) { return renderer.Render(scene.Panels(), target, scale); }
    Ui::Color At(int x, int y) const { return target.ColorAt(x, y); }
};

TEST_F(PanelRendererTests, BackgroundFillsTheBorderBoxWithRoundedCorners)
{
    auto& box = AddBox(scene.Root(), {10, 10, 40, 40}, kRed);
    SetRadius(box.MutableComputed(), 10);
    Render();
    EXPECT_TRUE(ColourNear(At(30, 30), kRed));
    EXPECT_TRUE(ColourNear(At(30, 11), kRed));   // the straight top edge
    EXPECT_TRUE(ColourNear(At(11, 11), kClear)); // cut off by the corner
    EXPECT_TRUE(ColourNear(At(48, 48), kClear));
    EXPECT_TRUE(ColourNear(At(55, 30), kClear));
}

TEST_F(PanelRendererTests, RadiiAreClampedToHalfTheSmallerSide)
{
    auto& box = AddBox(scene.Root(), {10, 10, 40, 20}, kRed);
    SetRadius(box.MutableComputed(), 1000); // a pill, not nothing
    Render();
    EXPECT_TRUE(ColourNear(At(30, 20), kRed));
    EXPECT_TRUE(ColourNear(At(12, 20), kRed)); // the round end's middle
    EXPECT_TRUE(ColourNear(At(11, 11), kClear));
}

TEST_F(PanelRendererTests, EachBorderSideHasItsOwnColour)
{
    auto& box = AddBox(scene.Root(), {10, 10, 60, 60}, kWhite);
    Ui::ComputedStyle& s = box.MutableComputed();
    SetBorder(s, 6, kClear);
    s.BorderTopColor = kRed;
    s.BorderRightColor = kGreen;
    s.BorderBottomColor = kBlue;
    s.BorderLeftColor = kYellow;
    Render();
    const struct
    {
        int X, Y;
        Ui::Color Expected;
    } probes[] = {
        {40, 12, kRed},    {67, 40, kGreen}, {40, 67, kBlue},
        {12, 40, kYellow}, {40, 40, kWhite}, {40, 17, kWhite},
    };
    for (const auto& p : probes)
        EXPECT_TRUE(ColourNear(At(p.X, p.Y), p.Expected)) << p.X << ", " << p.Y;
}

TEST_F(PanelRendererTests, RoundedBordersFollowTheCorner)
{
    auto& box = AddBox(scene.Root(), {10, 10, 40, 40}, kClear);
    Ui::ComputedStyle& s = box.MutableComputed();
    SetBorder(s, 4, kBlue);
    SetRadius(s, 20); // a ring centred at (30, 30), 16 to 20 px out
    Render();
    EXPECT_TRUE(ColourNear(At(16, 16), kBlue));  // 45 degrees, 18 px out
    EXPECT_TRUE(ColourNear(At(11, 11), kClear)); // the square corner is outside
    EXPECT_TRUE(ColourNear(At(30, 11), kBlue));
    EXPECT_TRUE(ColourNear(At(30, 30), kClear));
}

TEST_F(PanelRendererTests, OverflowHiddenClipsChildrenToThePaddingBox)
{
    struct Case
    {
        const char* Name;
        float Radius;
        Ui::Rect Child; // in the clipper
        Ui::Color AtCorner;
    };
    const Case cases[] = {
        {"square clip", 0, {-20, -20, 100, 100}, kRed},
        {"rounded clip", 20, {-20, -20, 100, 100}, kClear},
        // What it shows lies in the straight part, between the corners; the rest is still cut.
        {"rounded clip, a band across its straight part", 10, {-20, 15, 100, 10}, kClear},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Scene local;
        auto& clipper = AddBox(local.Root(), {10, 10, 40, 40}, kClear);
        clipper.MutableComputed().Overflow = Ui::Overflow::Hidden;
        SetRadius(clipper.MutableComputed(), c.Radius);
        AddBox(clipper, c.Child, kRed);
        PanelRenderer r;
        Surface s(100, 100);
        (void)r.Render(local.Panels(), s, 1);
        EXPECT_TRUE(ColourNear(s.ColorAt(30, 30), kRed));
        EXPECT_TRUE(ColourNear(s.ColorAt(11, 30), kRed));
        EXPECT_TRUE(ColourNear(s.ColorAt(48, 30), kRed));
        EXPECT_TRUE(ColourNear(s.ColorAt(60, 60), kClear));
        EXPECT_TRUE(ColourNear(s.ColorAt(5, 5), kClear));
        EXPECT_TRUE(ColourNear(s.ColorAt(5, 30), kClear));
        EXPECT_TRUE(ColourNear(s.ColorAt(55, 30), kClear));
        EXPECT_TRUE(ColourNear(s.ColorAt(11, 11), c.AtCorner));
        // A child over all of it is composed in pieces round the corners: each piece holds its
        // part, and each corner is cut.
        if (c.Child.Height >= 40) {
            for (const auto& [x, y] :
                 {std::pair{30, 11}, std::pair{30, 48}, std::pair{22, 30}, std::pair{38, 30}})
                EXPECT_TRUE(ColourNear(s.ColorAt(x, y), kRed)) << x << "," << y;
            for (const auto& [x, y] : {std::pair{48, 11}, std::pair{11, 48}, std::pair{48, 48}})
                EXPECT_TRUE(ColourNear(s.ColorAt(x, y), c.AtCorner)) << x << "," << y;
        }
    }
}

// A clipper whose padding box lies between pixels (a border of 1.5 px): the child is cut there as
// by the clip, half covering the edge's pixels, wherever it is composed in pieces.
TEST_F(PanelRendererTests, AClipEdgeBetweenPixelsHalfCoversItsPixels)
{
    for (const float radius : {0.0f, 8.0f}) {
        SCOPED_TRACE(radius);
        Scene local;
        auto& clipper = AddBox(local.Root(), {10, 10, 40, 40}, kClear);
        clipper.MutableComputed().Overflow = Ui::Overflow::Hidden;
        SetBorder(clipper.MutableComputed(), 1.5f, kClear);
        SetRadius(clipper.MutableComputed(), radius);
        AddBox(clipper, {-20, -20, 100, 100}, kRed);
        PanelRenderer r;
        Surface s(100, 100);
        (void)r.Render(local.Panels(), s, 1);
        // The padding box runs from 11.5 to 48.5 each way.
        for (const auto& [x, y] :
             {std::pair{30, 30}, std::pair{12, 30}, std::pair{47, 30}, std::pair{30, 12}, std::pair{30, 47}})
            EXPECT_TRUE(ColourNear(s.ColorAt(x, y), kRed)) << x << "," << y;
        for (const auto& [x, y] :
             {std::pair{11, 30}, std::pair{48, 30}, std::pair{30, 11}, std::pair{30, 48}}) {
            const Ui::Color edge = s.ColorAt(x, y);
            EXPECT_GT(edge.A, 0.3f) << x << "," << y;
            EXPECT_LT(edge.A, 0.7f) << x << "," << y;
        }
        EXPECT_TRUE(ColourNear(s.ColorAt(10, 30), kClear));
        EXPECT_TRUE(ColourNear(s.ColorAt(12, 12), radius > 0 ? kClear : kRed));
    }
}

TEST_F(PanelRendererTests, OpacityAppliesToTheSubtreeAsOneGroup)
{
    auto& group = AddBox(scene.Root(), {0, 0, 100, 100}, kClear);
    group.MutableComputed().Opacity = 0.5f;
    AddBox(group, {10, 10, 40, 40}, kRed);
    AddBox(group, {30, 30, 40, 40}, kRed); // overlaps the first
    Render();
    EXPECT_TRUE(ColourNear(At(20, 20), kRed.WithAlpha(0.5f), 0.02f));
    // As a group the overlap is still half covered; children faded one by one would give 0.75.
    EXPECT_TRUE(ColourNear(At(40, 40), kRed.WithAlpha(0.5f), 0.02f));
    EXPECT_TRUE(ColourNear(At(80, 20), kClear));
}

TEST_F(PanelRendererTests, AFadedElementFadesTheChildrenInsideIt)
{
    auto& card = AddBox(scene.Root(), {10, 10, 60, 60}, kBlue);
    card.MutableComputed().Opacity = 0.5f;
    AddBox(card, {10, 10, 20, 20}, kRed); // wholly inside the card
    Render();
    EXPECT_TRUE(ColourNear(At(50, 50), kBlue.WithAlpha(0.5f), 0.02f));
    EXPECT_TRUE(
        ColourNear(At(30, 30), kRed.WithAlpha(0.5f), 0.02f)); // the card's blue is covered, then faded
}

TEST_F(PanelRendererTests, HiddenAndZeroOpacityElementsAreSkipped)
{
    auto& hidden = AddBox(scene.Root(), {0, 0, 30, 30}, kRed);
    hidden.MutableComputed().Visibility = Ui::Visibility::Hidden;
    AddBox(hidden, {5, 5, 10, 10}, kBlue); // a visible child of a hidden element still shows
    auto& none = AddBox(scene.Root(), {40, 0, 30, 30}, kRed);
    none.MutableComputed().Display = Ui::Display::None;
    AddBox(none, {5, 5, 10, 10}, kBlue);
    auto& transparent = AddBox(scene.Root(), {0, 40, 30, 30}, kRed);
    transparent.MutableComputed().Opacity = 0;
    Render();
    EXPECT_TRUE(ColourNear(At(2, 2), kClear));
    EXPECT_TRUE(ColourNear(At(10, 10), kBlue));
    EXPECT_TRUE(ColourNear(At(50, 10), kClear));
    EXPECT_TRUE(ColourNear(At(10, 50), kClear));
}

TEST_F(PanelRendererTests, RotationCarriesChildren)
{
    auto& wheel = AddBox(scene.Root(), {30, 40, 40, 20}, kClear);
    wheel.MutableComputed().Rotate = 90; // about its centre (50, 50)
    AddBox(wheel, {0, 0, 10, 10}, kRed);
    Render();
    // The child's centre (5, 5) is (-15, -5) from the pivot; a quarter turn clockwise puts it at (55, 35).
    EXPECT_TRUE(ColourNear(At(55, 35), kRed));
    EXPECT_TRUE(ColourNear(At(35, 45), kClear)); // where it would be unrotated
}

TEST_F(PanelRendererTests, ScaledUpElementsStaySharp)
{
    auto& dot = AddBox(scene.Root(), {45, 45, 10, 10}, kRed);
    SetRadius(dot.MutableComputed(), 5);
    dot.MutableComputed().ScaleX = dot.MutableComputed().ScaleY = 3; // a disc of radius 15 about (50, 50)
    Render();
    EXPECT_TRUE(ColourNear(At(50, 50), kRed));
    EXPECT_TRUE(ColourNear(At(50, 33), kClear));
    // Drawn at its own magnification, each edge blends over about one pixel; a 3x enlarged
    // small raster would smear it over three.
    int blended = 0;
    for (int x = 30; x < 70; ++x)
        if (const float a = At(x, 50).A; a > 0.1f && a < 0.9f) ++blended;
    EXPECT_LE(blended, 2);
    EXPECT_TRUE(ColourNear(At(36, 50), kRed));
}

TEST_F(PanelRendererTests, HiDpiScalesTheScreen)
{
    AddBox(scene.Root(), {10, 10, 10, 10}, kRed);
    Surface big(200, 200);
    (void)renderer.Render(scene.Panels(), big, 2);
    EXPECT_TRUE(ColourNear(big.ColorAt(21, 21), kRed));
    EXPECT_TRUE(ColourNear(big.ColorAt(38, 38), kRed));
    EXPECT_TRUE(ColourNear(big.ColorAt(41, 41), kClear));
    EXPECT_TRUE(ColourNear(big.ColorAt(18, 18), kClear));
}

TEST_F(PanelRendererTests, TextDrawsInItsColour)
{
    auto& label = AddBox<TextBox>(scene.Root(), {5, 5, 90, 30}, kClear, "Hello");
    label.MutableComputed().Color = kBlue;
    label.MutableComputed().FontSize = 20;
    Render();
    int blue = 0;
    for (int y = 5; y < 35; ++y)
        for (int x = 5; x < 95; ++x)
            if (At(x, y).B > 0.9f && At(x, y).A > 0.9f) ++blue;
    EXPECT_GT(blue, 20);
    EXPECT_EQ(InkPixels(target, {0, 50, 100, 50}), 0);
}

TEST_F(PanelRendererTests, LaterPanelsDrawOverEarlierOnes)
{
    Scene top;
    AddBox(scene.Root(), {0, 0, 50, 50}, kRed);
    AddBox(top.Root(), {25, 25, 50, 50}, kBlue);
    (void)renderer.Render({scene.panel, top.panel}, target, 1);
    EXPECT_TRUE(ColourNear(At(10, 10), kRed));
    EXPECT_TRUE(ColourNear(At(40, 40), kBlue));
}

} // namespace
} // namespace Platform::Paint
