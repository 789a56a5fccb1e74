/*
 * Checks the gallery's roulette and money wheels both as an element tree and as rendered pixels.
 * The fixture opens the section and steps 30 frames, 480 ms of manual time, before a test body
 * starts, so the money wheel is already turning by then. Tests find a wheel through its stage's
 * name and read colours at a share of the stage's radius, which keeps the probes free of pixel
 * sizes. A test about motion steps further frames itself.
 */
#include "Gallery/Feel/GalleryWheel.h"

#include "Gallery/Feel/GalleryScreenKit.h"
#include "GameArt/Wheels/ControlGloss.h"
#include "GameArt/Wheels/HubMachineElement.h"
#include "GameArt/Wheels/PointerBladeElement.h"
#include "GameArt/Wheels/WheelElement.h"
#include "Platform/Ui/Controls/Button.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace Casino::Games::Wheels {
namespace {

using Gallery::ScreenKit::Describe;
using Platform::Ui::Color;

constexpr Gallery::ScreenKit::ColourNear Near{0.08f}; // anti-aliasing and premultiplied rounding
constexpr int kWidth = 720;
constexpr int kHeight = 560;
constexpr int64_t kFrameMs = 16;
const Color kWheelBlack = Color::Rgba8(0x15, 0x17, 0x1d);
const Color kChromeLit = Color::Rgba8(0xf6, 0xf8, 0xfb);

// The wheel gallery section in the house theme, stepped on a manual clock and rendered.
class WheelGallery : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Stays in scope to the end of SetUp, so the guard spans the settling frames as well as
        // the opening.
        const Gallery::ScreenKit::FailOnLog loading;
        _section = _screen.OpenSection("UI/FeelGallery/Wheel", "gallery-wheels", Gallery::BuildWheel);
        ASSERT_NE(_section, nullptr);
        for (int i = 0; i < 30; ++i)
            Frame();
    }

    void Frame() { _screen.Frame(kFrameMs); }
    void Save(std::string_view name) { _screen.Save(name); }
    WheelElement* WheelIn(std::string_view stage) { return _screen.Root().Q(stage)->Q<WheelElement>(); }
    // The stage's centre plus a point at radius ratio x R straight above it.
    Color Above(std::string_view stage, float ratio)
    {
        // The shorter side gives the radius, so the circle fits a stage that is not square. Screen
        // y grows downward, hence the minus: in a 200 x 240 box at (0, 0), ratio 0.74 gives r =
        // 100 and the point (100, 46).
        const auto box = _screen.Root().Q(stage)->WorldBound();
        const float r = std::min(box.Width, box.Height) / 2;
        return _screen.At({box.X + box.Width / 2, box.Y + box.Height / 2 - ratio * r});
    }

    Gallery::ScreenKit::Screen _screen{kWidth, kHeight};
    Platform::Ui::Element* _section = nullptr;
};

TEST_F(WheelGallery, BothWheelsHaveTheirHubPointerAndBands)
{
    Save("wheel-gallery.png");
    for (const std::string_view stage : {"wheel-roulette-stage", "wheel-money-stage"}) {
        auto* holder = _screen.Root().Q(stage);
        ASSERT_NE(holder, nullptr);
        EXPECT_NE(holder->Q<HubMachineElement>(), nullptr) << stage;
        EXPECT_NE(holder->Q<PointerBladeElement>(), nullptr) << stage;
        ASSERT_NE(WheelIn(stage), nullptr) << stage;
        EXPECT_EQ(WheelIn(stage)->Bands().size(), 2u) << stage;
        EXPECT_NE(WheelIn(stage)->Chrome(), nullptr) << stage;
    }
    EXPECT_EQ(WheelIn("wheel-roulette-stage")->Bands()[0].SegmentCount(), 37);
    EXPECT_EQ(WheelIn("wheel-money-stage")->Bands()[0].SegmentCount(), 54);
    for (auto* button : _section->Query<Platform::Ui::Button>({}, "wheel-bet"))
        EXPECT_NE(button->ChildOfExactType<ControlGloss>(), nullptr);
}

TEST_F(WheelGallery, TheMarkedPocketSitsUnderThePointerAndTheHubCapsTheCentre)
{
    // The landed pocket (17, black) is turned to 12 o'clock, below the pointer's tip.
    EXPECT_TRUE(Near(Above("wheel-roulette-stage", 0.74f), kWheelBlack))
        << Describe(Above("wheel-roulette-stage", 0.74f));
    // The hub's cap highlight covers the centre.
    EXPECT_TRUE(Near(Above("wheel-roulette-stage", 0.0f), kChromeLit))
        << Describe(Above("wheel-roulette-stage", 0.0f));
}

TEST_F(WheelGallery, TheMoneyWheelTurnsWithoutRepaintingItsArt)
{
    auto* wheel = WheelIn("wheel-money-stage");
    const float before = wheel->RotationDeg();
    Frame();
    Frame();
    // Nothing rasterized could also mean nothing drawn; the blit count below rules that out. Both
    // figures come from the second of the two frames.
    EXPECT_EQ(_screen.Renderer().LastStats().Rasterized, 0) << "a turn reuses the wheel's raster";
    EXPECT_GT(_screen.Renderer().LastStats().Blitted, 0);
    // The remainder folds the difference into -180 to 180, so an angle that wraps does no harm:
    // from 350 to 12 is -338, which becomes 22, two frames' worth.
    EXPECT_GT(std::remainder(wheel->RotationDeg() - before, 360.0f), 10.0f)
        << "cruising about 11 deg a frame";
    // The gilt bezel is warm whatever the angle.
    const Color bezel = Above("wheel-money-stage", 0.965f);
    EXPECT_GT(bezel.R - bezel.B, 0.25f) << Describe(bezel);
    Save("wheel-gallery-spun.png");
}

} // namespace
} // namespace Casino::Games::Wheels
