// Scrolling moves a scroll view's content by whole pixels: the frame re-composes the cached
// rasters of everything under it, even of an element the screen cuts, and paints nothing again.
#include "PaintTestSupport.h"
#include "Platform/Paint/PanelRenderer.h"
#include "Platform/Ui/Controls/ScrollView.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Platform::Paint {
namespace {

using namespace Testing;

constexpr int64_t kFrameMs = 16;
constexpr float kStripesHeight = 400;
constexpr float kStripePitch = 20;

// A 100x100 scroll view (no scroller shown, as the lobby has it) over a 400 px column of red
// stripes, taller than the screen so the screen always cuts it, and a blue box below it; updated
// through the panel's own style and layout passes.
struct ScrollScene
{
    std::shared_ptr<Ui::Panel> panel = std::make_shared<Ui::Panel>();
    PanelRenderer renderer;
    Surface target{100, 100};
    std::shared_ptr<Ui::ScrollView> view = std::make_shared<Ui::ScrollView>();
    int stripePaints = 0;
    int64_t nowMs = 0;

    ScrollScene()
    {
        panel->SetSize({Scene::kWidth, Scene::kHeight});
        view->Style().SetWidth(Ui::Length::Px(Scene::kWidth));
        view->Style().SetHeight(Ui::Length::Px(Scene::kHeight));
        // The thumb's fractional size and place would draw it again on every move.
        view->SetVerticalScrollerVisibility(Ui::ScrollerVisibility::Hidden);
        auto stripes = std::make_shared<Ui::Element>();
        stripes->Style().SetHeight(Ui::Length::Px(kStripesHeight));
        stripes->AddPaintCallback([this](Ui::MeshGenerationContext& context) {
            ++stripePaints;
            auto& p = context.Painter();
            p.SetFillColor(kRed);
            for (float y = 0; y < kStripesHeight; y += kStripePitch) {
                p.BeginPath();
                p.MoveTo({0, y});
                p.LineTo({Scene::kWidth, y});
                p.LineTo({Scene::kWidth, y + kStripePitch / 2});
                p.LineTo({0, y + kStripePitch / 2});
                p.ClosePath();
                p.Fill();
            }
        });
        view->Add(stripes);
        auto box = std::make_shared<Ui::Element>();
        box->Style().SetHeight(Ui::Length::Px(40));
        box->Style().SetBackgroundColor(kBlue);
        view->Add(box);
        panel->Root().Add(view);
        Frame();
    }

    void Frame()
    {
        nowMs += kFrameMs;
        panel->Update(nowMs);
        (void)renderer.Render({panel}, target, 1);
    }

    // The same tree drawn from nothing.
    int PixelsUnlikeAFullRepaint()
    {
        Surface full(100, 100);
        renderer.Invalidate();
        (void)renderer.Render({panel}, full, 1);
        return DifferingPixels(full, target);
    }
};

struct ScrollCase
{
    const char* Why;
    std::vector<float> Offsets; // one frame each
};

class PanelRendererScroll : public ::testing::TestWithParam<ScrollCase>
{
};

TEST_P(PanelRendererScroll, ScrollingRecomposesWithoutPaintingOrRasterisingAgain)
{
    ScrollScene scene;
    ASSERT_EQ(scene.stripePaints, 1);
    ASSERT_EQ(scene.view->MaxScrollOffset().Y, kStripesHeight + 40 - Scene::kHeight);
    for (const float offset : GetParam().Offsets) {
        SCOPED_TRACE(offset);
        scene.view->SetScrollOffset({0, offset});
        scene.Frame();
        EXPECT_EQ(scene.renderer.LastStats().Recorded, 0) << "no paint chain runs for a move";
        EXPECT_EQ(scene.renderer.LastStats().Rasterized, 0) << "the cut stripes keep their raster";
        EXPECT_TRUE(scene.renderer.NeedsPresent());
    }
    EXPECT_EQ(scene.stripePaints, 1);
    EXPECT_EQ(scene.PixelsUnlikeAFullRepaint(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, PanelRendererScroll,
                         ::testing::Values(ScrollCase{"one 12 px step down", {12}},
                                           ScrollCase{"ten steps down, a frame each",
                                                      {12, 24, 36, 48, 60, 72, 84, 96, 108, 120}},
                                           ScrollCase{"down and back up to the start", {12, 24, 12, 0}},
                                           ScrollCase{"most of a screen at a time", {90, 180, 250}}),
                         TestNames::From(&ScrollCase::Why));

TEST(PanelRendererScrollTests, AJumpPastWhatIsKeptDrawsTheCutElementAgainInItsPlace)
{
    ScrollScene scene;
    scene.view->SetScrollOffset({0, 340}); // the end: the blue box and the stripes' last rows
    scene.Frame();
    EXPECT_EQ(scene.stripePaints, 1) << "drawing a raster again replays the recording";
    EXPECT_EQ(scene.PixelsUnlikeAFullRepaint(), 0);
}

TEST(PanelRendererScrollTests, AScrollThatDoesNotMoveWalksNothing)
{
    ScrollScene scene;
    scene.view->SetScrollOffset({0, 24});
    scene.Frame();
    for (const float offset : {24.0f, 24.0f}) {
        scene.view->SetScrollOffset({0, offset});
        scene.Frame();
        EXPECT_EQ(scene.renderer.LastStats().Visited, 0);
        EXPECT_FALSE(scene.renderer.NeedsPresent());
    }
}

} // namespace
} // namespace Platform::Paint
