/*
 * Runs the motion gallery section on a manual clock and checks its state at two moments. At the
 * first, the heat readouts, the celebration and the ticker must all be showing; at the second, the
 * sparks must not have piled up. Time moves in 16 ms steps through RunTo, which carries on from
 * where the last call stopped. The checks read classes, text, layout and the log, so nothing is
 * painted unless a capture is asked for.
 */
#include "Gallery/Feel/GalleryMotion.h"

#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MultiplierHeat.h"
#include "Gallery/Feel/GalleryScreenKit.h"
#include "Platform/Core/Log.h"
#include "Platform/Ui/Controls/Label.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>

namespace Casino::Client::Feel {
namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 900;
constexpr int64_t kFrameMs = 16;

// The gallery section as the gallery shows it, in the house theme, built and run frame by frame.
class MotionGalleryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const Gallery::ScreenKit::FailOnLog loading;
        section = screen.OpenSection("UI/FeelGallery/Motion", "gallery-motion", Gallery::BuildMotion);
    }
    void RunTo(int64_t ms)
    {
        // nowMs holds the next step still to run, so no step is repeated or skipped between calls.
        // RunTo(1500) updates at 0, 16 and so on up to 1488 and leaves 1504, where RunTo(5000)
        // then starts.
        for (; nowMs <= ms; nowMs += kFrameMs)
            screen.UpdateAt(nowMs);
    }
    Platform::Ui::Element* Named(std::string_view name) { return screen.Root().Q(name); }

    Gallery::ScreenKit::Screen screen{kWidth, kHeight};
    Platform::Ui::Element* section = nullptr;
    Platform::LogCapture log; // what the run logs once the section has loaded
    int64_t nowMs = 0;
};

TEST_F(MotionGalleryTest, ShowsFourHeatTiersACelebrationInFlightAndATicker)
{
    // Checked here because SetUp only stores the result, which is null when the section did not
    // open.
    ASSERT_NE(section, nullptr);
    RunTo(1500);

    // Both arrays run in step with the readout names: "heat-2" must have the class of
    // HeatTier::High and the label "HIGH".
    const HeatTier tiers[] = {HeatTier::Low, HeatTier::Mid, HeatTier::High, HeatTier::Max};
    const char* names[] = {"LOW", "MID", "HIGH", "MAX"};
    for (int i = 0; i < 4; ++i) {
        const std::string name = "heat-" + std::to_string(i);
        Platform::Ui::Element* readout = Named(name);
        ASSERT_NE(readout, nullptr) << name;
        EXPECT_TRUE(readout->HasClass(MultiplierHeat::ClassOf(tiers[i]))) << name;
        EXPECT_EQ(screen.Root().Q<Platform::Ui::Label>(name + "-name")->Text(), names[i]);
        EXPECT_GT(readout->Layout().Width, 0.0f) << name;
    }
    // Heat colours come from the theme: the four readouts read four different colours.
    EXPECT_NE(Named("heat-0")->Resolved().Color().G, Named("heat-1")->Resolved().Color().G);
    EXPECT_NE(Named("heat-2")->Resolved().Color().B, Named("heat-3")->Resolved().Color().B);

    EXPECT_TRUE(Named("motion-readout")->HasClass("is-celebrating"));
    EXPECT_TRUE(Named("motion-wash")->HasClass("is-wash-max"));
    EXPECT_EQ(Named("motion-sparks")->QueryByClass("spark--max").size(),
              static_cast<std::size_t>(CelebrationLadder::SparkCount[3]));
    const auto* ticker = screen.Root().Q<Platform::Ui::Label>("motion-ticker");
    ASSERT_NE(ticker, nullptr);
    EXPECT_FALSE(ticker->Text().empty());
    EXPECT_FALSE(log.Contains("Motion.xml")) << "the document loads cleanly";
    EXPECT_FALSE(log.Contains(".css")) << "the sheets parse cleanly";
    EXPECT_FALSE(log.Contains("[feel]"));

    // A capture for the eye, when asked for.
    if (const char* out = std::getenv("CASINO_MOTION_GALLERY_PNG")) {
        // RunTo only updates, so the frame has to be rendered here before it is written.
        EXPECT_TRUE(screen.Render().WritePng(out));
    }

    RunTo(5000);
    // An upper limit, as there may be no sparks at this moment. Leftovers from an earlier
    // celebration on top of a full set would exceed it.
    EXPECT_TRUE(Named("motion-sparks")->ChildCount() <=
                static_cast<std::size_t>(CelebrationLadder::SparkCount[3]))
        << "sparks of one celebration are gone before the next";
}

} // namespace
} // namespace Casino::Client::Feel
