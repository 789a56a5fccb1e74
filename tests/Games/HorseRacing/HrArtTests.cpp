// The horse and its lane through the recording painter: the gait phase and its repaint rule, the
// leg points, which style channel draws which part and what a missing channel leaves out.
#include "Games/HorseRacing/HorseRunnerArt.h"
#include "Games/HorseRacing/HorseTurfArt.h"

#include "Games/support/DrawListQueries.h"
#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/RecordKit.h"
#include "Platform/Ui/Style/StyleSheet.h"
#include "Platform/Ui/Tree/Painter2D.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace Casino::Games::HorseRacing {
namespace {

using Casino::Games::Testing::InColour;
using Platform::Ui::Color;
using Platform::Ui::DrawCommand;
using Platform::Ui::DrawKind;
using Platform::Ui::DrawList;
using Platform::Ui::PathVerb;
using Platform::Ui::Vec2;

// Each channel its own colour, so a command tells which part drew it. The horse's box is 200 x 100
// (stroke unit 5 px), the lane's 400 x 40 (stroke unit 2 px).
constexpr std::string_view kSheet = R"(
.horse { width: 200px; height: 100px; color: #c08040; background-tint-color: #402010;
  border-top-color: #2050c0; border-right-color: #f0e020;
  border-left-width: 0; border-top-width: 0; border-right-width: 0; border-bottom-width: 0; }
.turf { width: 400px; height: 40px; color: #208040; background-tint-color: #60c080;
  border-left-color: #e0e0e0; border-top-color: #8080c0; border-right-color: #ffffff;
  border-bottom-color: #ffd040;
  border-left-width: 0; border-top-width: 0; border-right-width: 0; border-bottom-width: 0; }
.no-coat { color: rgba(192, 128, 64, 0); }
.no-mane { background-tint-color: rgba(64, 32, 16, 0); }
.no-silks { border-top-color: rgba(32, 80, 192, 0); }
.no-trim { border-right-color: rgba(240, 224, 32, 0); }
.no-turf { color: rgba(32, 128, 64, 0); }
.no-mown { background-tint-color: rgba(96, 192, 128, 0); }
.no-stalls { border-left-color: rgba(0, 0, 0, 0); }
.no-rail { border-top-color: rgba(0, 0, 0, 0); }
.no-post { border-right-color: rgba(0, 0, 0, 0); }
.no-lamp { border-bottom-color: rgba(0, 0, 0, 0); }
.flat { height: 0; }
)";

constexpr Color Rgb(int r, int g, int b, float a = 1)
{
    return {r / 255.0f, g / 255.0f, b / 255.0f, a};
}

const Color kCoat = Rgb(0xc0, 0x80, 0x40);
const Color kMane = Rgb(0x40, 0x20, 0x10);
const Color kSilks = Rgb(0x20, 0x50, 0xc0);
const Color kTrim = Rgb(0xf0, 0xe0, 0x20);
const Color kTurf = Rgb(0x20, 0x80, 0x40);
const Color kMown = Rgb(0x60, 0xc0, 0x80);
const Color kStalls = Rgb(0xe0, 0xe0, 0xe0);
const Color kRail = Rgb(0x80, 0x80, 0xc0);
const Color kPost = Rgb(0xff, 0xff, 0xff);
const Color kLamp = Rgb(0xff, 0xd0, 0x40);

Color Times(const Color& c, float rgb, float alpha = 1)
{
    return {c.R * rgb, c.G * rgb, c.B * rgb, c.A * alpha};
}

struct Extent
{
    float Left = std::numeric_limits<float>::max(), Top = std::numeric_limits<float>::max();
    float Right = std::numeric_limits<float>::lowest(), Bottom = std::numeric_limits<float>::lowest();
};

Extent ExtentOf(const DrawCommand& command)
{
    Extent e;
    for (const auto& s : command.Path) {
        if (s.Verb == PathVerb::Close) continue;
        e.Left = std::min(e.Left, s.P0.X);
        e.Right = std::max(e.Right, s.P0.X);
        e.Top = std::min(e.Top, s.P0.Y);
        e.Bottom = std::max(e.Bottom, s.P0.Y);
    }
    return e;
}

class HrArt : public ::testing::Test
{
protected:
    HrArt()
    {
        panel.SetSize({600, 400});
        panel.Root().AddStyleSheet(Platform::Ui::StyleSheet::Parse(kSheet, "hr-art.css"));
    }

    template <typename T> std::shared_ptr<T> Make(std::string_view classes, bool topLane = false)
    {
        auto e = std::make_shared<T>();
        if constexpr (std::is_same_v<T, HorseTurfArt>) e->SetTopLane(topLane);
        std::string all(classes);
        std::size_t start = 0;
        while (start < all.size()) {
            const std::size_t end = std::min(all.find(' ', start), all.size());
            if (end > start) e->AddClass(all.substr(start, end - start));
            start = end + 1;
        }
        panel.Root().Add(e);
        for (int i = 0; i < 3; ++i)
            panel.Update(0);
        return e;
    }

    DrawList Horse(std::string_view extra = "", float stride = 0)
    {
        auto horse = Make<HorseRunnerArt>(std::string("horse ") + std::string(extra));
        horse->SetStride(stride);
        return Platform::Testing::Record(*horse);
    }
    DrawList Turf(std::string_view extra = "", bool topLane = true)
    {
        return Platform::Testing::Record(
            *Make<HorseTurfArt>(std::string("turf ") + std::string(extra), topLane));
    }

    Platform::Ui::Panel panel;
};

struct StrideRow
{
    const char* Why;
    float Value;
    float Stored;
};

class HrArtStride : public HrArt, public ::testing::WithParamInterface<StrideRow>
{
};

TEST_P(HrArtStride, KeepsTheFractionalPart)
{
    auto horse = Make<HorseRunnerArt>("horse");
    horse->SetStride(GetParam().Value);
    EXPECT_NEAR(horse->Stride(), GetParam().Stored, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(Table, HrArtStride,
                         ::testing::Values(StrideRow{"a quarter past a cycle", 1.25f, 0.25f},
                                           StrideRow{"negative wraps upwards", -0.3f, 0.7f},
                                           StrideRow{"a whole cycle is the start", 1.0f, 0.0f},
                                           StrideRow{"several cycles on", 3.75f, 0.75f},
                                           StrideRow{"not a number changes nothing",
                                                     std::numeric_limits<float>::quiet_NaN(), 0.0f}),
                         TestNames::From(&StrideRow::Why));

TEST_F(HrArt, AStrideChangeUnderAHundredthDoesNotRepaint)
{
    auto horse = Make<HorseRunnerArt>("horse");
    horse->SetStride(0.5f);
    horse->ClearRepaintDirty();
    horse->SetStride(0.505f);
    EXPECT_FALSE(horse->IsRepaintDirty());
    EXPECT_FLOAT_EQ(horse->Stride(), 0.5f);
    horse->SetStride(1.508f);
    EXPECT_FALSE(horse->IsRepaintDirty()) << "the same phase a cycle on";
    horse->SetStride(0.52f);
    EXPECT_TRUE(horse->IsRepaintDirty());
    EXPECT_FLOAT_EQ(horse->Stride(), 0.52f);
}

TEST_F(HrArt, EachPartOfTheHorseInItsChannel)
{
    const DrawList list = Horse();
    // Body, neck and head, ear; the near legs and hoofs.
    EXPECT_EQ(InColour(list, DrawKind::Fill, kCoat).size(), 3U);
    EXPECT_EQ(InColour(list, DrawKind::Stroke, kCoat).size(), 4U);
    // Tail and eye; far legs and hoofs, muzzle, four strands, reins, jockey's leg.
    EXPECT_EQ(InColour(list, DrawKind::Fill, kMane).size(), 2U);
    EXPECT_EQ(InColour(list, DrawKind::Stroke, kMane).size(), 11U);
    // Saddle cloth, jockey's body and cap; the trim band and the arm.
    EXPECT_EQ(InColour(list, DrawKind::Fill, kSilks).size(), 3U);
    EXPECT_EQ(InColour(list, DrawKind::Fill, kTrim).size(), 1U);
    EXPECT_EQ(InColour(list, DrawKind::Stroke, kTrim).size(), 1U);
    ASSERT_EQ(list.Commands.size(), 25U);
    EXPECT_TRUE(Casino::Games::Testing::Near(list.Commands.front().State.StrokeColor, kMane))
        << "far legs first";
    EXPECT_TRUE(Casino::Games::Testing::Near(list.Commands.back().State.StrokeColor, kCoat))
        << "near legs last";
}

TEST_F(HrArt, MissingChannelsFallBackInTurn)
{
    // No mane: the coat at 60% brightness, its own alpha.
    const DrawList noMane = Horse("no-mane");
    EXPECT_EQ(InColour(noMane, DrawKind::Fill, Times(kCoat, 0.6f)).size(), 2U);
    EXPECT_EQ(InColour(noMane, DrawKind::Stroke, Times(kCoat, 0.6f)).size(), 11U);
    EXPECT_TRUE(InColour(noMane, DrawKind::Fill, kMane).empty());
    // No silks: cloth, body and cap in the coat.
    EXPECT_EQ(InColour(Horse("no-silks"), DrawKind::Fill, kCoat).size(), 3U + 3U);
    // No trim: the silks at 55% alpha.
    const DrawList noTrim = Horse("no-trim");
    EXPECT_EQ(InColour(noTrim, DrawKind::Fill, Times(kSilks, 1, 0.55f)).size(), 1U);
    EXPECT_EQ(InColour(noTrim, DrawKind::Stroke, Times(kSilks, 1, 0.55f)).size(), 1U);
    // No silks and no trim: the trim is the coat at 55% alpha.
    EXPECT_EQ(InColour(Horse("no-silks no-trim"), DrawKind::Stroke, Times(kCoat, 1, 0.55f)).size(), 1U);
}

TEST_F(HrArt, ATransparentCoatOrAnEmptyBoxDrawsNothing)
{
    EXPECT_TRUE(Horse("no-coat").Commands.empty()) << "even with silks, trim and mane set";
    EXPECT_TRUE(Horse("flat").Commands.empty());
    EXPECT_TRUE(Turf("no-turf").Commands.empty());
    EXPECT_TRUE(Turf("flat").Commands.empty());
}

// One leg's stroke: hip, knee and hoof in unit coordinates, worked from
// lift = max(0, cos 2πφ) × L, knee (a + 0.06 sin 2πφ − 0.02, c + 0.5L − 0.26 lift),
// hoof (a + 0.15 sin 2πφ, c + L − 0.45 lift); hind hip (0.24, 0.62) L 0.32, fore hip (0.62, 0.58)
// L 0.36 half a cycle on, far pair 0.18 on.
struct LegRow
{
    const char* Why;
    float Stride;
    bool Near;
    bool Fore;
    Vec2 Hip;
    Vec2 Knee;
    Vec2 Hoof;
};

class HrArtLegs : public HrArt, public ::testing::WithParamInterface<LegRow>
{
};

TEST_P(HrArtLegs, HipKneeAndHoofFromTheGait)
{
    const LegRow& row = GetParam();
    const DrawList list = Horse("", row.Stride);
    const auto strokes = InColour(list, DrawKind::Stroke, row.Near ? kCoat : kMane);
    // Each pair draws hind leg, hind hoof, fore leg, fore hoof; the far pair comes first.
    const std::size_t leg = row.Fore ? 2 : 0;
    ASSERT_GE(strokes.size(), leg + 2);
    const DrawCommand& line = *strokes[leg];
    ASSERT_EQ(line.Path.size(), 3U);
    const auto at = [](Vec2 unit) { return Vec2{unit.X * 200, unit.Y * 100}; };
    const Vec2 points[] = {at(row.Hip), at(row.Knee), at(row.Hoof)};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(line.Path[i].P0.X, points[i].X, 0.01f) << "point " << i;
        EXPECT_NEAR(line.Path[i].P0.Y, points[i].Y, 0.01f) << "point " << i;
    }
    EXPECT_FLOAT_EQ(line.State.LineWidth, 1.15f * 5);
    EXPECT_EQ(line.State.Cap, Platform::Ui::LineCap::Round);
    // The hoof: 0.015 behind to 0.025 ahead of the hoof point.
    const DrawCommand& hoof = *strokes[leg + 1];
    ASSERT_EQ(hoof.Path.size(), 2U);
    EXPECT_NEAR(hoof.Path[0].P0.X, (row.Hoof.X - 0.015f) * 200, 0.01f);
    EXPECT_NEAR(hoof.Path[1].P0.X, (row.Hoof.X + 0.025f) * 200, 0.01f);
    EXPECT_NEAR(hoof.Path[1].P0.Y, row.Hoof.Y * 100, 0.01f);
    EXPECT_FLOAT_EQ(hoof.State.LineWidth, 1.9f * 5);
}

INSTANTIATE_TEST_SUITE_P(
    Table, HrArtLegs,
    ::testing::Values(
        // φ 0: sin 0, cos 1, lift = L: the hind foot folded up under the body.
        LegRow{"near hind at 0 folds", 0.0f, true, false, {0.24f, 0.62f}, {0.22f, 0.6968f}, {0.24f, 0.796f}},
        // φ 0.5: cos −1, no lift: the fore leg straight down.
        LegRow{"near fore at 0 is down", 0.0f, true, true, {0.62f, 0.58f}, {0.60f, 0.76f}, {0.62f, 0.94f}},
        LegRow{"near hind at 0.5 is down", 0.5f, true, false, {0.24f, 0.62f}, {0.22f, 0.78f}, {0.24f, 0.94f}},
        // φ 1: lift 0.36: knee 0.76 − 0.0936, hoof 0.94 − 0.162.
        LegRow{"near fore at 0.5 folds", 0.5f, true, true, {0.62f, 0.58f}, {0.60f, 0.6664f}, {0.62f, 0.778f}},
        // φ 0.25: sin 1, cos 0: swung fully forward, no lift.
        LegRow{"near hind at 0.25 reaches forward",
               0.25f,
               true,
               false,
               {0.24f, 0.62f},
               {0.28f, 0.78f},
               {0.39f, 0.94f}},
        // φ 0.18: sin 64.8° = 0.904827, cos 64.8° = 0.425779, lift 0.136249.
        LegRow{"far hind at 0 is 0.18 on",
               0.0f,
               false,
               false,
               {0.24f, 0.62f},
               {0.274290f, 0.744575f},
               {0.375724f, 0.878688f}},
        // φ 0.68: sin −0.904827, cos −0.425779, no lift.
        LegRow{"far fore at 0 is 0.68 on",
               0.0f,
               false,
               true,
               {0.62f, 0.58f},
               {0.545710f, 0.76f},
               {0.484276f, 0.94f}}),
    TestNames::From(&LegRow::Why));

TEST_F(HrArt, TheTopLaneDrawsEveryPartInOrder)
{
    const DrawList list = Turf();
    // Turf, 6 stripes, 4 light and 4 shade bands, 3 stall lines, 9 posts and 2 × 3 rail thirds,
    // 4 glow bands, 2 post blocks, pole and highlight, pennant, 4 pennant glows.
    ASSERT_EQ(list.Commands.size(), 46U);
    const auto turf = InColour(list, DrawKind::Fill, kTurf);
    ASSERT_EQ(turf.size(), 1U);
    EXPECT_EQ(turf[0], &list.Commands.front());
    const auto stripes = InColour(list, DrawKind::Fill, kMown);
    ASSERT_EQ(stripes.size(), 6U);
    for (std::size_t j = 0; j < stripes.size(); ++j) {
        const Extent e = ExtentOf(*stripes[j]);
        EXPECT_NEAR(e.Left, 400.0f * 2 * j / 12, 0.01f) << j;
        EXPECT_NEAR(e.Right, 400.0f * (2 * j + 1) / 12, 0.01f) << j;
        EXPECT_NEAR(e.Bottom - e.Top, 40.0f, 0.01f) << j;
    }
    // Light bands at the mown alpha × 0.30, 0.23, 0.16, 0.09; shade bands of the turf × 0.35 at
    // 0.10, 0.16, 0.22, 0.28, the last down to the foot.
    for (const float alpha : {0.30f, 0.23f, 0.16f, 0.09f})
        EXPECT_EQ(InColour(list, DrawKind::Fill, Times(kMown, 1, alpha)).size(), 1U) << alpha;
    const auto lastShade = InColour(list, DrawKind::Fill, Times(kTurf, 0.35f, 0.28f));
    ASSERT_EQ(lastShade.size(), 1U);
    EXPECT_NEAR(ExtentOf(*lastShade[0]).Top, 0.91f * 40, 0.01f);
    EXPECT_NEAR(ExtentOf(*lastShade[0]).Bottom, 40.0f, 0.01f);
    for (const float alpha : {0.10f, 0.16f, 0.22f})
        EXPECT_EQ(InColour(list, DrawKind::Fill, Times(kTurf, 0.35f, alpha)).size(), 1U) << alpha;
}

TEST_F(HrArt, StallsAndRailInTheirColours)
{
    const DrawList list = Turf();
    const auto stalls = InColour(list, DrawKind::Stroke, kStalls);
    ASSERT_EQ(stalls.size(), 3U);
    // T = 0.05 × 40 = 2; the stall lines are max(0.6 T, 1) wide with butt caps.
    EXPECT_FLOAT_EQ(stalls[0]->State.LineWidth, 1.2f);
    EXPECT_EQ(stalls[0]->State.Cap, Platform::Ui::LineCap::Butt);
    EXPECT_EQ(stalls[0]->State.Join, Platform::Ui::LineJoin::Miter);
    EXPECT_NEAR(stalls[0]->Path[0].P0.X, 0.005f * 400, 0.01f);
    EXPECT_NEAR(stalls[1]->Path[0].P0.X, 0.055f * 400, 0.01f);
    // Shade = rail × 0.45: nine posts and each rail's lowest third; lit = 45% of the way to 1.
    const Color shade = Times(kRail, 0.45f);
    const Color lit{kRail.R + (1 - kRail.R) * 0.45f, kRail.G + (1 - kRail.G) * 0.45f,
                    kRail.B + (1 - kRail.B) * 0.45f, 1};
    const auto shaded = InColour(list, DrawKind::Fill, shade);
    ASSERT_EQ(shaded.size(), 9U + 2U);
    EXPECT_NEAR(ExtentOf(*shaded[8]).Left, (1.0f - 0.004f) * 400, 0.01f) << "the ninth post at u = 1";
    EXPECT_EQ(InColour(list, DrawKind::Fill, lit).size(), 2U);
    const auto plain = InColour(list, DrawKind::Fill, kRail);
    ASSERT_EQ(plain.size(), 2U);
    EXPECT_NEAR(ExtentOf(*plain[0]).Top, 0.045f * 40, 0.01f) << "the middle third of 0.03 to 0.075";

    EXPECT_TRUE(InColour(Turf("no-stalls"), DrawKind::Stroke, kStalls).empty());
    const DrawList noRail = Turf("no-rail");
    EXPECT_TRUE(InColour(noRail, DrawKind::Fill, shade).empty());
    EXPECT_EQ(noRail.Commands.size(), 46U - 15U);
}

// What the post's end of a lane draws, by lane and channels.
struct PostRow
{
    const char* Why;
    const char* Classes;
    bool TopLane;
    std::size_t PostFills;
    std::size_t PoleShades;
    std::size_t LampFills;
};

class HrArtPost : public HrArt, public ::testing::WithParamInterface<PostRow>
{
};

TEST_P(HrArtPost, PostGlowAndPole)
{
    const PostRow& row = GetParam();
    const DrawList list = Turf(row.Classes, row.TopLane);
    EXPECT_EQ(InColour(list, DrawKind::Fill, kPost).size(), row.PostFills);
    EXPECT_EQ(InColour(list, DrawKind::Fill, Times(kPost, 0.55f)).size(), row.PoleShades);
    std::size_t lamp = 0;
    for (const DrawCommand& c : list.Commands)
        if (c.Kind == DrawKind::Fill && Casino::Games::Testing::Near(c.State.FillColor.WithAlpha(1), kLamp))
            ++lamp;
    EXPECT_EQ(lamp, row.LampFills);
}

// Post blocks 2, highlight and pennant 2 more; glow bands 4, pennant glows 4 more.
INSTANTIATE_TEST_SUITE_P(
    Table, HrArtPost,
    ::testing::Values(PostRow{"the top lane", "", true, 4, 1, 8},
                      PostRow{"another lane has post and glow but no pole", "", false, 2, 0, 4},
                      PostRow{"no post colour: no post, glow or pole", "no-post", true, 0, 0, 0},
                      PostRow{"no lamp: no glow", "no-lamp", true, 4, 1, 0}),
    TestNames::From(&PostRow::Why));

TEST_F(HrArt, TheGlowFadesOutwardsAndThePennantsLargestGlowComesFirst)
{
    const DrawList list = Turf();
    for (const float alpha : {0.20f, 0.155f, 0.11f, 0.065f})
        EXPECT_EQ(InColour(list, DrawKind::Fill, Times(kLamp, 1, alpha)).size(), 1U) << alpha;
    const auto outer = InColour(list, DrawKind::Fill, Times(kLamp, 1, 0.20f));
    ASSERT_EQ(outer.size(), 1U);
    EXPECT_NEAR(ExtentOf(*outer[0]).Left, 0.955f * 400, 0.01f);
    EXPECT_NEAR(ExtentOf(*outer[0]).Right, 400.0f, 0.01f) << "held at the lane's end";
    // n = 3 first: e = 0.058, alpha 0.85 − 0.6 = 0.25; the last n = 0 at 0.85.
    const DrawCommand& first = list.Commands[list.Commands.size() - 4];
    const DrawCommand& last = list.Commands.back();
    EXPECT_TRUE(Casino::Games::Testing::Near(first.State.FillColor, Times(kLamp, 1, 0.25f)));
    EXPECT_TRUE(Casino::Games::Testing::Near(last.State.FillColor, Times(kLamp, 1, 0.85f)));
    EXPECT_NEAR(ExtentOf(first).Right - ExtentOf(first).Left, 2 * 0.058f * 400, 0.01f);
    EXPECT_NEAR(ExtentOf(last).Top, (0.10f - 2.2f * 0.016f) * 40, 0.01f);
}

TEST_F(HrArt, WithoutAMownTintTheStripesAreTheTurfAtSixtyPercent)
{
    const DrawList list = Turf("no-mown");
    EXPECT_EQ(InColour(list, DrawKind::Fill, Times(kTurf, 1, 0.6f)).size(), 6U);
    EXPECT_EQ(InColour(list, DrawKind::Fill, Times(kTurf, 1, 0.6f * 0.30f)).size(), 1U);
    EXPECT_TRUE(InColour(list, DrawKind::Fill, kMown).empty());
}

TEST_F(HrArt, SettingTheTopLaneDoesNotRepaint)
{
    auto lane = Make<HorseTurfArt>("turf");
    lane->ClearRepaintDirty();
    lane->SetTopLane(true);
    EXPECT_FALSE(lane->IsRepaintDirty());
    EXPECT_TRUE(lane->TopLane());
}

} // namespace
} // namespace Casino::Games::HorseRacing
