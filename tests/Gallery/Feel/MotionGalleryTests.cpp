#include "Gallery/Feel/GalleryMotion.h"

#include "Client/Feel/Motion/CelebrationLadder.h"
#include "Client/Feel/Motion/MotionTestKit.h"
#include "Client/Feel/Motion/MultiplierHeat.h"
#include "Platform/Core/Log.h"
#include "Platform/Host/Resources.h"
#include "Platform/Paint/PanelRenderer.h"
#include "Platform/Paint/PangoTextMeasurer.h"
#include "Platform/Paint/Surface.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Documents/UiDocument.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace Casino::Client::Feel {
namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 900;
constexpr int64_t kFrameMs = 16;

// The gallery section as the gallery shows it: the theme on the panel root, the section's
// document below it, built and run frame by frame.
class MotionGalleryTest : public ::testing::Test
{
protected:
    MotionGalleryTest()
    {
        Platform::Ui::UiDocument::ClearCache();
        panel = std::make_shared<Platform::Ui::Panel>(text);
        panel->SetSize({kWidth, kHeight});
        if (auto theme = Platform::Host::Resources::LoadStyleSheet("UI/Theme/Theme.css"))
            panel->Root().AddStyleSheet(theme);
        document = Platform::Host::Resources::LoadDocument("UI/FeelGallery/Motion");
        if (document) document->Instantiate(panel->Root());
        Gallery::BuildMotion(panel->Root());
    }
    void RunTo(int64_t ms)
    {
        for (; nowMs <= ms; nowMs += kFrameMs)
            panel->Update(nowMs);
    }
    Platform::Ui::Element* Named(std::string_view name) { return panel->Root().Q(name); }

    std::shared_ptr<Platform::Paint::PangoTextMeasurer> text =
        std::make_shared<Platform::Paint::PangoTextMeasurer>();
    std::shared_ptr<Platform::Ui::Panel> panel;
    std::shared_ptr<const Platform::Ui::UiDocument> document;
    Platform::LogCapture log;
    int64_t nowMs = 0;
};

TEST_F(MotionGalleryTest, ShowsFourHeatTiersACelebrationInFlightAndATicker)
{
    ASSERT_NE(document, nullptr);
    RunTo(1500);

    const HeatTier tiers[] = {HeatTier::Low, HeatTier::Mid, HeatTier::High, HeatTier::Max};
    const char* names[] = {"LOW", "MID", "HIGH", "MAX"};
    for (int i = 0; i < 4; ++i) {
        const std::string name = "heat-" + std::to_string(i);
        Platform::Ui::Element* readout = Named(name);
        ASSERT_NE(readout, nullptr) << name;
        EXPECT_TRUE(readout->HasClass(MultiplierHeat::ClassOf(tiers[i]))) << name;
        EXPECT_EQ(panel->Root().Q<Platform::Ui::Label>(name + "-name")->Text(), names[i]);
        EXPECT_GT(readout->Layout().Width, 0.0f) << name;
    }
    // Heat colours come from the theme: the four readouts read four different colours.
    EXPECT_NE(Named("heat-0")->Resolved().Color().G, Named("heat-1")->Resolved().Color().G);
    EXPECT_NE(Named("heat-2")->Resolved().Color().B, Named("heat-3")->Resolved().Color().B);

    EXPECT_TRUE(Named("motion-readout")->HasClass("is-celebrating"));
    EXPECT_TRUE(Named("motion-wash")->HasClass("is-wash-max"));
    EXPECT_EQ(Named("motion-sparks")->QueryByClass("spark--max").size(),
              static_cast<std::size_t>(CelebrationLadder::SparkCount[3]));
    const auto* ticker = panel->Root().Q<Platform::Ui::Label>("motion-ticker");
    ASSERT_NE(ticker, nullptr);
    EXPECT_FALSE(ticker->Text().empty());
    EXPECT_FALSE(log.Contains("Motion.xml")) << "the document loads cleanly";
    EXPECT_FALSE(log.Contains(".css")) << "the sheets parse cleanly";
    EXPECT_FALSE(log.Contains("[feel]"));

    // A capture for the eye, when asked for.
    if (const char* out = std::getenv("CASINO_MOTION_GALLERY_PNG")) {
        Platform::Paint::PanelRenderer renderer(text);
        renderer.SetClearColor(Platform::Ui::Color::Rgba8(7, 10, 17));
        Platform::Paint::Surface surface(kWidth, kHeight);
        renderer.Render({panel}, surface, 1);
        EXPECT_TRUE(surface.WritePng(out));
    }

    RunTo(5000);
    EXPECT_TRUE(Named("motion-sparks")->ChildCount() <=
                static_cast<std::size_t>(CelebrationLadder::SparkCount[3]))
        << "sparks of one celebration are gone before the next";
}

} // namespace
} // namespace Casino::Client::Feel
