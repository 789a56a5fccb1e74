/*
 * Paints a crash plane on a small panel and checks the recorded draw commands against numbers
 * worked out from a style sheet of its own. A test makes a Plane, which adds the element and
 * settles the panel so that the style is resolved, then sets the pose, calls Show and records the
 * drawing. The fills come in a fixed order: glow rings, wake flames, wings, tail fin, fuselage.
 * Several tests index by that order, so a change in painting order breaks them as surely as a
 * change in shape.
 */
#include "CrashTestKit.h"
#include "Games/Crash/CrashPlaneElement.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace Casino::Games::Crash {
namespace {

using namespace CrashTest;

// Half-size 10 and glow 8: a wake stretch of 1 + 0.9 x 8 / 10 = 1.72 while the wake is on.
constexpr std::string_view kSheet = R"(
.crash__plane { position: absolute; left: 0; top: 0; width: 200px; height: 200px; border-width: 0;
  color: #ffffff; border-top-color: #ffa000; border-right-color: rgba(255, 255, 0, 0.5);
  border-top-left-radius: 10px; border-bottom-left-radius: 8px; }
.no-body { color: rgba(255, 255, 255, 0); }
.no-size { border-top-left-radius: 0; }
.no-wake { border-top-color: rgba(255, 160, 0, 0); }
.no-glow { border-bottom-left-radius: 0; }
.no-glow-colour { border-right-color: rgba(255, 255, 0, 0); }
.empty { width: 0; }
)";

// These repeat the sheet's color and border-top-color (#ffa000 is 255, 160, 0), so an edit there
// must be made here too.
const Color kBody = Rgb(255, 255, 255);
const Color kWakeColour = Rgb(255, 160, 0);
const Vec2 kAt{100, 80};

struct Plane
{
    // The modifier is one more class on the element. Its rule stands later in the sheet than
    // .crash__plane with the same weight, so it wins for the one property it changes.
    explicit Plane(std::string_view modifier = {})
    {
        element = plot.Add<CrashPlaneElement>(std::string("crash__plane ") + std::string(modifier));
        plot.Settle();
    }
    PlotPanel plot{kSheet};
    std::shared_ptr<CrashPlaneElement> element;
};

struct PlaneCase
{
    const char* Why;
    const char* Modifier;
    bool Wake;
    // Rings plus flames plus the four body pieces: 3 + 3 + 4 = 10 for the whole plane, 3 + 2 + 4 =
    // 9 with the wake off.
    int Fills;
};

class CrashPlanePaint : public ::testing::TestWithParam<PlaneCase>
{
};

// Flying: three glow rings, two or three wake flames, two wings, a tail fin and the fuselage.
TEST_P(CrashPlanePaint, DrawsItsPiecesFromItsStyle)
{
    const PlaneCase& row = GetParam();
    Plane p(row.Modifier);
    p.element->SetWake(row.Wake);
    p.element->SetPose(kAt, 0);
    p.element->Show();
    const auto list = Record(*p.element);
    EXPECT_EQ(Count(list, DrawKind::Fill), row.Fills) << row.Why;
    EXPECT_EQ(Count(list, DrawKind::Stroke), 0) << row.Why;
}

// A missing glow colour and a missing glow size differ. Without the colour only the rings go (0 +
// 3 + 4 = 7); the size also sets the stretch, so without it the third flame goes too (0 + 2 + 4 =
// 6).
INSTANTIATE_TEST_SUITE_P(Table, CrashPlanePaint,
                         ::testing::Values(PlaneCase{"the whole plane with a stretched wake", "", true, 10},
                                           PlaneCase{"the wake off draws the short wake only", "", false, 9},
                                           PlaneCase{"no wake colour: glow and body", "no-wake", true, 7},
                                           PlaneCase{"no glow size: no rings and an unstretched wake",
                                                     "no-glow", true, 6},
                                           PlaneCase{"no glow colour: no rings, the wake still stretches",
                                                     "no-glow-colour", true, 7},
                                           PlaneCase{"no body colour: nothing", "no-body", true, 0},
                                           PlaneCase{"no half-size: nothing", "no-size", true, 0},
                                           PlaneCase{"an empty box: nothing", "empty", true, 0}),
                         TestNames::From(&PlaneCase::Why));

TEST(CrashPlane, ParkedUntilShownAndAfterHidden)
{
    Plane p;
    EXPECT_FALSE(p.element->Flying());
    EXPECT_TRUE(p.element->Wake()) << "the wake starts on";
    // The pose is kept while nothing is drawn, so Show needs no new one.
    p.element->SetPose(kAt, 30);
    EXPECT_TRUE(Record(*p.element).IsEmpty()) << "a pose set while parked draws nothing";
    EXPECT_FLOAT_EQ(p.element->Position().X, kAt.X);
    EXPECT_FLOAT_EQ(p.element->HeadingDeg(), 30.0f);
    p.element->Show();
    EXPECT_TRUE(p.element->Flying());
    EXPECT_FALSE(Record(*p.element).IsEmpty()) << "shows at the pose set while parked";
    p.element->Hide();
    EXPECT_FALSE(p.element->Flying());
    EXPECT_TRUE(Record(*p.element).IsEmpty());
}

// The tip of a wake flame is the point of its triangle furthest behind the position.
float WakeTipX(const DrawCommand& flame)
{
    const auto points = PathPoints(flame);
    float tip = points.front().X;
    for (const Vec2& q : points)
        tip = std::min(tip, q.X);
    return tip;
}

TEST(CrashPlane, TheWakeStretchesWithTheGlowAndItsColourFades)
{
    struct Row
    {
        bool Wake;
        float Stretch;
        std::size_t Flames;
    };
    for (const Row& row : {Row{true, 1.72f, 3}, Row{false, 1.0f, 2}}) {
        Plane p;
        p.element->SetWake(row.Wake);
        p.element->SetPose(kAt, 0);
        p.element->Show();
        const auto drawn = Record(*p.element);
        const auto fills = OfKind(drawn, DrawKind::Fill);
        // Checked before the indexing below, which takes the rings as fills 0 to 2 and the flames
        // from 3 on.
        ASSERT_EQ(fills.size(), 3 + row.Flames + 4) << row.Wake;
        const float h = 10;
        const float reach[] = {0.9f, 0.8f, 1.35f};
        const float alpha[] = {1.0f, 0.55f, 0.22f};
        for (std::size_t i = 0; i < row.Flames; ++i) {
            const auto* flame = fills[3 + i];
            // With the wake on, the first flame ends at 100 + 10 x (-0.55 - 0.9 x 1.72) = 79.02;
            // with it off, at 100 - 5.5 - 9 = 85.5.
            EXPECT_NEAR(WakeTipX(*flame), kAt.X + h * (-0.55f - reach[i] * row.Stretch), 1e-3)
                << "flame " << i << " wake " << row.Wake;
            EXPECT_TRUE(Near(flame->State.FillColor, kWakeColour.WithAlpha(alpha[i])))
                << Describe(flame->State.FillColor);
        }
        const auto* fuselage = fills.back();
        EXPECT_TRUE(Near(fuselage->State.FillColor, kBody));
        EXPECT_TRUE(Near(fills[fills.size() - 2]->State.FillColor, kBody.WithAlpha(0.85f))) << "the fin";
    }
}

TEST(CrashPlane, GlowRingsCentreOnThePosition)
{
    Plane p;
    p.element->SetPose(kAt, 0);
    p.element->Show();
    const auto drawn = Record(*p.element);
    const auto fills = OfKind(drawn, DrawKind::Fill);
    ASSERT_GE(fills.size(), 3U);
    // The alpha falls outwards as 1 - 0.55 x k / 3 and is listed from the outermost ring, k = 3,
    // inwards. The glow colour's own 0.5 multiplies it, so the outer ring is drawn at 0.225.
    const float alpha[] = {0.45f, 1.0f - 0.55f * 2 / 3, 1.0f - 0.55f / 3};
    for (int k = 3; k >= 1; --k) {
        const auto* ring = fills[static_cast<std::size_t>(3 - k)];
        const Disc disc = DiscOf(*ring);
        // From the outside in the radii are 5 + 8 = 13, 5 + 16 / 3 = 10.33 and 5 + 8 / 3 = 7.67.
        EXPECT_NEAR(disc.Radius, 0.5f * 10 + 8.0f * static_cast<float>(k) / 3, 1e-4);
        EXPECT_NEAR(disc.Centre.X, kAt.X, 1e-4);
        EXPECT_NEAR(disc.Centre.Y, kAt.Y, 1e-4);
        EXPECT_TRUE(Near(ring->State.FillColor, Rgb(255, 255, 0, 0.5f * alpha[3 - k])))
            << Describe(ring->State.FillColor);
    }
}

struct HeadingCase
{
    const char* Why;
    float Degrees;
    Vec2 Nose; // where the nose points from the position, in half-sizes
};

class CrashPlaneHeading : public ::testing::TestWithParam<HeadingCase>
{
};

TEST_P(CrashPlaneHeading, TurnsTheNoseClockwiseOnScreen)
{
    const HeadingCase& row = GetParam();
    Plane p;
    p.element->SetPose(kAt, row.Degrees);
    p.element->Show();
    const auto drawn = Record(*p.element);
    const auto fills = OfKind(drawn, DrawKind::Fill);
    ASSERT_FALSE(fills.empty());
    // The fuselage is the last fill and its path starts at the nose, so this point shows the
    // heading: at -90 it is 10 px above the position, at (100, 70).
    const Vec2 nose = PathPoints(*fills.back()).front();
    EXPECT_NEAR(nose.X, kAt.X + 10 * row.Nose.X, 1e-3) << row.Why;
    EXPECT_NEAR(nose.Y, kAt.Y + 10 * row.Nose.Y, 1e-3) << row.Why;
}

INSTANTIATE_TEST_SUITE_P(Table, CrashPlaneHeading,
                         ::testing::Values(HeadingCase{"level points right", 0, {1, 0}},
                                           HeadingCase{"positive turns down the screen", 90, {0, 1}},
                                           HeadingCase{"climbing points up the screen", -90, {0, -1}},
                                           HeadingCase{"a shallow climb", -30, {0.8660254f, -0.5f}}),
                         TestNames::From(&HeadingCase::Why));

} // namespace
} // namespace Casino::Games::Crash
