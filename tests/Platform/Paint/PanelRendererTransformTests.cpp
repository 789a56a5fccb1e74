// A change of an element's transform alone (inline, from a sheet, or while a transition runs)
// recomposes its cached raster through the new transform: its paint callbacks do not run again,
// yet its pixels move and the damage covers them. A change of what it paints still repaints.
#include "PaintTestSupport.h"
#include "Platform/Paint/PanelRenderer.h"
#include "Platform/Ui/Style/StyleSheet.h"
#include "Platform/Ui/Tree/PaintedElement.h"

#include <gtest/gtest.h>

#include <memory>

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

} // namespace
} // namespace Platform::Paint
