// Colour rules of the shipped art that a player sees at a glance, checked on rendered pixels in
// the house theme: the roulette rim stays one polished piece where it marks the previous result,
// the jackpot plaque is a bright gold face its dark figure reads on, and the lamp's sheen along a
// table's rail is a smooth ramp on the rail rather than bands or a wire along its edge.
#include "GameArt/ArtTestKit.h"
#include "GameArt/Cards/Dress/TableOrnamentElement.h"
#include "GameArt/Shared/ControlFace.h"
#include "GameArt/Shared/GildedRailElement.h"
#include "GameArt/Wheels/WheelElement.h"
#include "TestNames.h"

#include "Platform/Ui/ColourProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <ostream>
#include <string_view>

namespace Casino::Games {
namespace {

using Platform::Ui::Color;
using Testing::RasterWorld;

using Platform::Testing::HueDeg;

// The shortest way round the colour circle between two hues.
float HueGap(float a, float b)
{
    const float d = std::fabs(a - b);
    return std::min(d, 360.0f - d);
}

float Saturation(const Color& c)
{
    const float hi = std::max({c.R, c.G, c.B}), lo = std::min({c.R, c.G, c.B});
    return hi > 0 ? (hi - lo) / hi : 0;
}

float Linear(float channel)
{
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

float Luminance(const Color& c)
{
    return 0.2126f * Linear(c.R) + 0.7152f * Linear(c.G) + 0.0722f * Linear(c.B);
}

// The contrast ratio of two colours, 1 (none) to 21 (black on white).
float Contrast(const Color& a, const Color& b)
{
    const float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// ---- The recall strip on the roulette rim ----

constexpr float kWheelSide = 160;
constexpr int kPockets = 12;
// The strip covers the outer part of the recalled pocket up to the bezel; probe it halfway, and
// the same pocket nearer the hub for its own colour.
constexpr float kStripRatio = 0.91f;
constexpr float kPocketRatio = 0.72f;
// A highlight keeps the pocket's hue and most of its colour.
constexpr float kSameHueDeg = 12.0f;
constexpr float kKeptSaturation = 0.5f;

struct RecallCase
{
    const char* Why;
    int Pocket; // even pockets are red, odd ones green
};

void PrintTo(const RecallCase& c, std::ostream* os)
{
    *os << c.Why;
}

class RecallStrip : public ::testing::TestWithParam<RecallCase>
{
};

// The previous result glints on the rim: lighter than the rest of its pocket, yet the same
// colour, not a patch of another one.
TEST_P(RecallStrip, GlazesThePocketInsteadOfPatchingIt)
{
    RasterWorld world({"UI/Feel/Wheel.css"}, {kWheelSide + 40, kWheelSide + 40});
    ASSERT_TRUE(world.missing.empty()) << "missing " << world.missing;
    auto wheel = std::make_shared<Wheels::WheelElement>();
    wheel->AddClass("wheel");
    wheel->Style().SetFromText("position: absolute; left: 20px; top: 20px; width: 160px; height: 160px",
                               "probe");
    Wheels::WheelBand band;
    band.Palette = wheel->BuildPalette({"wheel__ink--red", "wheel__ink--green"});
    for (int i = 0; i < kPockets; ++i)
        band.Ink.push_back(i % 2);
    wheel->SetBands({band});
    world.panel->Root().Add(wheel);
    wheel->Recall(0, GetParam().Pocket);
    const auto& surface = world.Render();

    // Pocket i of n is centred (i + 0.5) x 360 / n degrees clockwise from 12 o'clock.
    const float angle = ((static_cast<float>(GetParam().Pocket) + 0.5f) * 360.0f / kPockets - 90.0f) *
                        std::numbers::pi_v<float> / 180.0f;
    const auto at = [&](float ratio) {
        const float r = ratio * kWheelSide / 2;
        return surface.ColorAt(static_cast<int>(20 + kWheelSide / 2 + r * std::cos(angle)),
                               static_cast<int>(20 + kWheelSide / 2 + r * std::sin(angle)));
    };
    const Color strip = at(kStripRatio), pocket = at(kPocketRatio);
    ASSERT_GT(Saturation(pocket), 0.5f) << "the probe missed the pocket";
    EXPECT_GT(Luminance(strip), Luminance(pocket)) << "no glint where the previous result is";
    EXPECT_LE(HueGap(HueDeg(strip), HueDeg(pocket)), kSameHueDeg) << "the strip is another colour";
    EXPECT_GE(Saturation(strip), kKeptSaturation * Saturation(pocket)) << "the strip washes the pocket out";
}

INSTANTIATE_TEST_SUITE_P(Pockets, RecallStrip,
                         ::testing::Values(RecallCase{"a red pocket", 2}, RecallCase{"a green pocket", 5}),
                         TestNames::From(&RecallCase::Why));

// ---- The jackpot plaque ----

// Text that must read needs 7:1 against its ground (the strict reading-contrast level).
constexpr float kEngravedContrast = 7.0f;
// Gold: between amber and yellow.
constexpr float kGoldFromDeg = 35.0f;
constexpr float kGoldToDeg = 55.0f;

// Down the whole face, beside the figure, the plaque is gold and the dark engraving ink
// (the theme's ink on gold) stands out from it at reading contrast.
TEST(JackpotPlaque, IsABrightGoldFaceTheDarkFigureReadsOnFromTopToBottom)
{
    RasterWorld world({"UI/Feel/Depth.css", "UI/Feel/Table.css"}, {260, 92});
    ASSERT_TRUE(world.missing.empty()) << "missing " << world.missing;
    world.panel->Root().Style().SetFromText("background-color: #0d5a3b", "probe");
    auto plaque = std::make_shared<Platform::Ui::Element>();
    plaque->Style().SetFromText("position: absolute; left: 20px; top: 20px; width: 220px; height: 52px; "
                                "border-radius: 14px",
                                "probe");
    world.panel->Root().Add(plaque);
    ASSERT_NE(Shared::ControlFace::Ramp(plaque.get(), "j3p-grad--plaque"), nullptr);
    const auto& surface = world.Render();

    const Color ink = Color::Rgba8(0x2a, 0x1b, 0x05); // --ink-on-gold
    const int x = 20 + 16;                            // clear of the rounded ends and the figure
    for (int y = 20 + 6; y <= 20 + 46; y += 4) {
        const Color face = surface.ColorAt(x, y);
        EXPECT_GE(Contrast(face, ink), kEngravedContrast) << "y " << y;
        EXPECT_GE(HueDeg(face), kGoldFromDeg) << "y " << y;
        EXPECT_LE(HueDeg(face), kGoldToDeg) << "y " << y;
    }
}

// ---- The sheen along the rail ----

// The largest step between neighbouring pixels along the sheen a smooth ramp may take (of 1):
// at six steps the sheen showed as bands about a tenth of full brightness apart.
constexpr float kSmoothStep = 0.06f;

// Along the rail's top, where the lamp catches it, the light rises toward the middle and falls
// away again without a visible step.
TEST(RailSheen, RisesAndFallsAlongTheRailWithoutBands)
{
    constexpr int kWidth = 600;
    RasterWorld world({"UI/Feel/Table.css"}, {kWidth + 40, 160});
    ASSERT_TRUE(world.missing.empty()) << "missing " << world.missing;
    world.panel->Root().Style().SetFromText("background-color: #3a2212", "probe"); // the walnut rail
    auto felt = std::make_shared<Platform::Ui::Element>();
    felt->Style().SetFromText("position: absolute; left: 20px; top: 20px; width: 600px; height: 120px",
                              "probe");
    world.panel->Root().Add(felt);
    ASSERT_NE(Cards::Dress::TableOrnamentElement::In(felt.get(), false), nullptr);
    const auto& surface = world.Render();

    const int y = 20 + 1; // inside the sheen's top stroke
    float largestStep = 0, brightest = 0;
    int brightestAt = 0;
    Color previous = surface.ColorAt(20 + 30, y);
    for (int x = 20 + 31; x < 20 + kWidth - 30; ++x) {
        const Color c = surface.ColorAt(x, y);
        largestStep = std::max({largestStep, std::fabs(c.R - previous.R), std::fabs(c.G - previous.G),
                                std::fabs(c.B - previous.B)});
        if (c.R > brightest) {
            brightest = c.R;
            brightestAt = x;
        }
        previous = c;
    }
    const Color rail = Color::Rgba8(0x3a, 0x22, 0x12);
    EXPECT_GT(brightest - rail.R, 0.2f) << "no sheen along the rail";
    EXPECT_NEAR(brightestAt, 20 + kWidth / 2, kWidth / 4) << "the sheen peaks off the middle";
    EXPECT_LE(largestStep, kSmoothStep) << "a band in the sheen";
}

// The lit patti rail's sheen lies on the rail's band with rail showing above it: at the table's
// very edge it read as a bright wire floating over the table.
TEST(RailSheen, ThePattiRailsSheenRidesTheBandNotTheTablesEdge)
{
    RasterWorld world({"UI/Feel/Table.css"}, {400, 240});
    ASSERT_TRUE(world.missing.empty()) << "missing " << world.missing;
    world.panel->Root().Style().SetFromText("background-color: #3a2212", "probe"); // the walnut rail
    auto felt = std::make_shared<Platform::Ui::Element>();
    felt->Style().SetFromText("position: absolute; left: 20px; top: 20px; width: 360px; height: 200px",
                              "probe");
    world.panel->Root().Add(felt);
    Shared::GildedRailElement::In(felt.get())->SetLit(true);
    const auto& surface = world.Render();

    const Color rail = Color::Rgba8(0x3a, 0x22, 0x12);
    const auto lift = [&](int y) { return surface.ColorAt(200, y).R - rail.R; };
    for (const int y : {20, 21})
        EXPECT_LT(lift(y), 0.05f) << "sheen at the table's edge, row " << y - 20;
    float brightest = 0;
    for (int y = 22; y < 28; ++y)
        brightest = std::max(brightest, lift(y));
    EXPECT_GT(brightest, 0.3f) << "no sheen on the band";
}

} // namespace
} // namespace Casino::Games
