// The celebration's wash as the shipped sheets style it, composed frame by frame: a full-layer
// flush is drawn once and then only faded, in and out, whatever its tier's colour.
#include "Feel/Motion/CelebrationLadder.h"

#include "Feel/HeatTier.h"
#include "MotionTestKit.h"
#include "Platform/Paint/PanelRenderer.h"
#include "Platform/Paint/Surface.h"
#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/Style/StyleSheet.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Casino::Client::Feel {
namespace {

constexpr int kWidth = 200;
constexpr int kHeight = 300;
constexpr int64_t kFrameMs = 16;
// Past the fade in, the hold of the highest tier and the fade out.
constexpr int64_t kCelebrationMs = 2400;

class CelebrationWash : public ::testing::TestWithParam<HeatTier>
{
protected:
    void SetUp() override
    {
        const std::string theme = MotionTest::AssetText("UI/Theme/Theme.css");
        const std::string celebration = MotionTest::AssetText("UI/Feel/Celebration.css");
        ASSERT_FALSE(theme.empty() || celebration.empty()) << "no assets folder";
        panel->SetSize({kWidth, kHeight});
        Platform::Ui::Element& root = panel->Root();
        root.AddClass("theme-root");
        root.AddStyleSheet(Platform::Ui::StyleSheet::Parse(MotionTest::kTimingSheet, "timing.css"));
        root.AddStyleSheet(Platform::Ui::StyleSheet::Parse(theme, "Theme.css"));
        root.AddStyleSheet(Platform::Ui::StyleSheet::Parse(celebration, "Celebration.css"));
        wash->AddClass("wash");
        root.Add(wash);
        motion = std::make_shared<MotionTokens>(&root);
        motion->ResolveWhenReady([] {});
        Frame();
        ASSERT_TRUE(motion->IsResolved());
    }

    // One frame updated and composed; the rasters it drew.
    int Frame()
    {
        panel->Update(nowMs += kFrameMs);
        (void)renderer.Render({panel}, surface, 1.0f);
        return renderer.LastStats().Rasterized;
    }

    MotionTest::FeelRecorders recorders;
    std::shared_ptr<Platform::Ui::Panel> panel = std::make_shared<Platform::Ui::Panel>();
    std::shared_ptr<Platform::Ui::Element> wash = std::make_shared<Platform::Ui::Element>();
    std::shared_ptr<MotionTokens> motion;
    Platform::Paint::PanelRenderer renderer;
    Platform::Paint::Surface surface{kWidth, kHeight};
    int64_t nowMs = 0;
};

TEST_P(CelebrationWash, IsDrawnOnceAndOnlyFadedInAndOut)
{
    CelebrationLadder ladder(nullptr, wash.get(), motion, 7);
    ladder.Fire(GetParam(), nullptr);
    ASSERT_TRUE(wash->HasClass(CelebrationLadder::WashingClass));
    int drawn = 0;
    int frames = 0;
    bool shown = false;
    for (int64_t t = 0; t < kCelebrationMs; t += kFrameMs) {
        drawn += Frame();
        ++frames;
        shown = shown || wash->Computed().Opacity > 0.1f;
    }
    EXPECT_TRUE(shown) << "the wash never showed";
    EXPECT_FALSE(wash->HasClass(CelebrationLadder::WashingClass)) << "the wash is still held";
    EXPECT_EQ(wash->Computed().Opacity, 0.0f) << "the wash has not faded out";
    // The layer's raster, drawn as it first shows: a colour easing under the fades would draw the
    // whole layer again in each of their frames.
    EXPECT_EQ(drawn, 1) << "rasters drawn over " << frames << " frames";
}

INSTANTIATE_TEST_SUITE_P(Tiers, CelebrationWash, ::testing::Values(HeatTier::High, HeatTier::Max),
                         [](const ::testing::TestParamInfo<HeatTier>& tier) {
                             return std::string(HeatTierName(tier.param));
                         });

} // namespace
} // namespace Casino::Client::Feel
