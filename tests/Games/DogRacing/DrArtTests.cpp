// The greyhound and its lane through the recording painter: the gait phase a write keeps, the leg
// points the gait formulas give at a phase, the colour fallbacks, and which layers each of the
// lane's style colours draws.
#include "Games/DogRacing/DogTrackArt.h"
#include "Games/DogRacing/GreyhoundRunnerArt.h"

#include "Games/support/DrawListQueries.h"
#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/RecordKit.h"
#include "Platform/Ui/Style/StyleSheet.h"
#include "Platform/Ui/Tree/Painter2D.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Games::DogRacing {
namespace {

using Casino::Games::Testing::Count;
using Casino::Games::Testing::InColour;
using Casino::Games::Testing::Near;
using Platform::Ui::Color;
using Platform::Ui::DrawCommand;
using Platform::Ui::DrawKind;
using Platform::Ui::DrawList;
using Platform::Ui::PathVerb;

// A runner 200 × 100 (stroke unit s = 5) and a lane 300 × 40 (t = 2).
constexpr std::string_view kSheet = R"(
.dog { width: 200px; height: 100px; color: #c08040; background-tint-color: #202020;
  border-top-color: #ff0000; border-right-color: #00ff00; border-width: 0; }
.dog.no-ink { background-tint-color: rgba(0, 0, 0, 0); }
.dog.plain { border-top-color: rgba(0, 0, 0, 0); border-right-color: rgba(0, 0, 0, 0); }
.dog.no-coat { color: rgba(0, 0, 0, 0); }
.dog.flat { height: 0; }
.lane { width: 300px; height: 40px; color: #c8a060; background-tint-color: #ffffff;
  border-left-color: #0000ff; border-top-color: #808080; border-right-color: #101010;
  border-bottom-color: #ffff00; border-width: 0; }
.lane.no-rake { background-tint-color: rgba(0, 0, 0, 0); }
.lane.no-rail { border-top-color: rgba(0, 0, 0, 0); }
.lane.no-lamp { border-bottom-color: rgba(0, 0, 0, 0); }
.lane.no-finish { border-right-color: rgba(0, 0, 0, 0); }
.lane.no-sand { color: rgba(0, 0, 0, 0); }
)";

const Color kCoat = Color::Rgba8(0xc0, 0x80, 0x40);
const Color kInk = Color::Rgba8(0x20, 0x20, 0x20);
const Color kJacket = Color::Rgba8(0xff, 0, 0);
const Color kTrim = Color::Rgba8(0, 0xff, 0);
const Color kSand = Color::Rgba8(0xc8, 0xa0, 0x60);
const Color kRake = Color::Rgba8(0xff, 0xff, 0xff);
const Color kRail = Color::Rgba8(0x80, 0x80, 0x80);
const Color kFinish = Color::Rgba8(0x10, 0x10, 0x10);
const Color kLamp = Color::Rgba8(0xff, 0xff, 0);

// The three points of a leg's stroke (top, knee, foot) in pixels.
struct Stroked
{
    float TopX, TopY, KneeX, KneeY, FootX, FootY;
};

Stroked LegOf(const DrawCommand& c)
{
    EXPECT_EQ(c.Path.size(), 3U);
    return {c.Path.at(0).P0.X, c.Path.at(0).P0.Y, c.Path.at(1).P0.X,
            c.Path.at(1).P0.Y, c.Path.at(2).P0.X, c.Path.at(2).P0.Y};
}

class DrArtTest : public ::testing::Test
{
protected:
    DrArtTest()
    {
        panel.SetSize({800, 600});
        panel.Root().AddStyleSheet(Platform::Ui::StyleSheet::Parse(kSheet, "dr-art.css"));
    }

    template <typename T> std::shared_ptr<T> Add(std::string_view base, std::string_view extra = "")
    {
        auto element = std::make_shared<T>();
        element->AddClass(base);
        if (!extra.empty()) element->AddClass(extra);
        panel.Root().Add(element);
        Settle();
        return element;
    }

    void Settle()
    {
        for (int i = 0; i < 3; ++i)
            panel.Update(0);
    }

    Platform::Ui::Panel panel;
};

// ---- the runner

struct StrideRow
{
    const char* Why;
    std::vector<float> Writes;
    float Stored;
    // Whether the last write asked for a new drawing.
    bool Repaints;
};

class DrArtStride : public DrArtTest, public ::testing::WithParamInterface<StrideRow>
{
};

TEST_P(DrArtStride, KeepsTheFractionalPartAndIgnoresTinyChanges)
{
    const StrideRow& row = GetParam();
    auto dog = Add<GreyhoundRunnerArt>("dog");
    for (size_t i = 0; i + 1 < row.Writes.size(); ++i)
        dog->SetStride(row.Writes[i]);
    Settle();
    dog->ClearRepaintDirty();
    dog->SetStride(row.Writes.back());
    EXPECT_NEAR(dog->Stride(), row.Stored, 1e-6);
    EXPECT_EQ(dog->IsRepaintDirty(), row.Repaints);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DrArtStride,
    ::testing::Values(StrideRow{"past one wraps", {1.25f}, 0.25f, true},
                      StrideRow{"below zero wraps up", {-0.25f}, 0.75f, true},
                      StrideRow{"a whole cycle is no change", {1.0f}, 0.0f, false},
                      StrideRow{"under a hundredth is ignored", {0.5f, 0.505f}, 0.5f, false},
                      StrideRow{"a hundredth and more is drawn", {0.5f, 0.512f}, 0.512f, true},
                      StrideRow{"across the wrap measured as written", {0.995f, 0.001f}, 0.001f, true}),
    TestNames::From(&StrideRow::Why));

TEST_F(DrArtTest, AtPhaseZeroEveryFootIsDownAndTheHindFootStandsBelowItsHip)
{
    const DrawList list = Platform::Testing::Record(*Add<GreyhoundRunnerArt>("dog"));
    // Ink strokes: far hind leg, paw, far fore leg, paw, then the muzzle and three straps; coat
    // strokes: the tail, then the near hind leg, paw, near fore leg, paw.
    const auto ink = InColour(list, DrawKind::Stroke, kInk);
    const auto coat = InColour(list, DrawKind::Stroke, kCoat);
    ASSERT_EQ(ink.size(), 8U);
    ASSERT_EQ(coat.size(), 5U);
    // The ground: hip 0.62 + L 0.3 = 0.92 of 100 px, for all four legs (each phase's cosine is
    // positive: 0, 0.06, 0.1 and 0.16 of a cycle).
    for (const DrawCommand* leg : {ink[0], ink[2], coat[1], coat[3]})
        EXPECT_NEAR(LegOf(*leg).FootY, 92, 1e-3);

    const Stroked hind = LegOf(*coat[1]);
    EXPECT_NEAR(hind.TopX, 44, 1e-3);
    EXPECT_NEAR(hind.TopY, 62, 1e-3);
    // Knee: 0.22 − (0 − 0.03) = 0.25 across, 0.62 + 0.48 × 0.3 = 0.764 down.
    EXPECT_NEAR(hind.KneeX, 50, 1e-3);
    EXPECT_NEAR(hind.KneeY, 76.4, 1e-3);
    EXPECT_NEAR(hind.FootX, hind.TopX, 1e-3) << "straight below the hip";
    EXPECT_NEAR(coat[1]->State.LineWidth, 4.5f, 1e-4) << "0.9 s";
    // The paw: a bar from 0.015 behind to 0.02 in front of the foot, 1.5 s wide.
    ASSERT_EQ(coat[2]->Path.size(), 2U);
    EXPECT_NEAR(coat[2]->Path[0].P0.X, 44 - 3, 1e-3);
    EXPECT_NEAR(coat[2]->Path[1].P0.X, 44 + 4, 1e-3);
    EXPECT_NEAR(coat[2]->Path[1].P0.Y, 92, 1e-3);
    EXPECT_NEAR(coat[2]->State.LineWidth, 7.5f, 1e-4);
}

TEST_F(DrArtTest, AtHalfAStrideTheNearHindLegIsFullyLifted)
{
    auto dog = Add<GreyhoundRunnerArt>("dog");
    dog->SetStride(0.5f);
    const DrawList list = Platform::Testing::Record(*dog);
    const auto coat = InColour(list, DrawKind::Stroke, kCoat);
    ASSERT_EQ(coat.size(), 5U);
    const Stroked hind = LegOf(*coat[1]);
    // cos π = −1: the lift is the whole L = 0.3, so the knee rises 0.3 L = 0.09 (9 px) from its
    // ground place 76.4 and the foot 0.55 L = 0.165 (16.5 px) from the ground at 92.
    EXPECT_NEAR(hind.KneeY, 76.4 - 9, 1e-3);
    EXPECT_NEAR(hind.FootY, 92 - 16.5, 1e-3);
    EXPECT_NEAR(hind.FootX, 44, 1e-3) << "sin π = 0: no swing";
    EXPECT_NEAR(hind.KneeX, 50, 1e-3);
}

TEST_F(DrArtTest, WithoutAnInkTheCoatDarkenedTo55PercentStandsIn)
{
    const DrawList list = Platform::Testing::Record(*Add<GreyhoundRunnerArt>("dog", "no-ink"));
    const Color shade{kCoat.R * 0.55f, kCoat.G * 0.55f, kCoat.B * 0.55f, 1};
    EXPECT_EQ(InColour(list, DrawKind::Stroke, shade).size(), 8U) << "far legs, paws, muzzle and straps";
    EXPECT_EQ(InColour(list, DrawKind::Fill, shade).size(), 1U) << "the eye";
    EXPECT_TRUE(InColour(list, DrawKind::Stroke, kInk).empty());
}

TEST_F(DrArtTest, TheJacketAndTrimFallBackToTheCoat)
{
    const DrawList dressed = Platform::Testing::Record(*Add<GreyhoundRunnerArt>("dog"));
    EXPECT_EQ(InColour(dressed, DrawKind::Fill, kJacket).size(), 1U);
    EXPECT_EQ(InColour(dressed, DrawKind::Stroke, kTrim).size(), 2U);

    const DrawList plain = Platform::Testing::Record(*Add<GreyhoundRunnerArt>("dog", "plain"));
    EXPECT_TRUE(InColour(plain, DrawKind::Fill, kJacket).empty());
    // Chest, loin, head, ear and the jacket in the coat; the trim at 55 % of its alpha.
    EXPECT_EQ(InColour(plain, DrawKind::Fill, kCoat).size(), 5U);
    EXPECT_EQ(InColour(plain, DrawKind::Stroke, kCoat.WithAlpha(0.55f)).size(), 2U);
}

TEST_F(DrArtTest, ATransparentCoatOrNoSizeDrawsNothing)
{
    EXPECT_TRUE(Platform::Testing::Record(*Add<GreyhoundRunnerArt>("dog", "no-coat")).IsEmpty())
        << "even with a jacket colour";
    EXPECT_TRUE(Platform::Testing::Record(*Add<GreyhoundRunnerArt>("dog", "flat")).IsEmpty());
}

// ---- the lane

struct LaneRow
{
    const char* Why;
    const char* Extra;
    bool TopLane;
    // Fills in the rail colour (the rail strip, and the lure on the top lane), the lure arm's
    // stroke, glow bands and finish squares.
    size_t RailFills;
    size_t ArmStrokes;
    size_t Glows;
    size_t Squares;
    // Every fill and stroke: sand, 4 light and 4 shade bands and the rake and trap strokes
    // always; posts and 3 strips with a rail; 4 glows; 2 squares.
    size_t Fills;
    size_t Strokes;
};

class DrArtLane : public DrArtTest, public ::testing::WithParamInterface<LaneRow>
{
};

TEST_P(DrArtLane, EachColourDrawsItsLayers)
{
    const LaneRow& row = GetParam();
    auto lane = Add<DogTrackArt>("lane", row.Extra);
    lane->SetTopLane(row.TopLane);
    const DrawList list = Platform::Testing::Record(*lane);
    EXPECT_EQ(InColour(list, DrawKind::Fill, kRail).size(), row.RailFills);
    EXPECT_EQ(InColour(list, DrawKind::Stroke, kRail).size(), row.ArmStrokes);
    size_t glows = 0;
    for (float alpha : {0.2f, 0.155f, 0.11f, 0.065f})
        glows += InColour(list, DrawKind::Fill, kLamp.WithAlpha(alpha)).size();
    EXPECT_EQ(glows, row.Glows);
    EXPECT_EQ(InColour(list, DrawKind::Fill, kFinish).size(), row.Squares);
    EXPECT_EQ(Count(list, DrawKind::Fill), row.Fills);
    EXPECT_EQ(Count(list, DrawKind::Stroke), row.Strokes);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DrArtLane,
    ::testing::Values(
        LaneRow{"the top lane has the lure", "", true, 2, 1, 4, 2, 9 + 4 + 1 + 4 + 2, 3},
        LaneRow{"another lane has the rail but no lure", "", false, 1, 0, 4, 2, 9 + 4 + 4 + 2, 2},
        LaneRow{"no rail colour: neither rail nor lure", "no-rail", true, 0, 0, 4, 2, 9 + 4 + 2, 2},
        LaneRow{"a finish without a lamp has no glow", "no-lamp", false, 1, 0, 0, 2, 9 + 4 + 2, 2},
        LaneRow{"no finish colour: no squares and no glow", "no-finish", false, 1, 0, 0, 0, 9 + 4, 2}),
    TestNames::From(&LaneRow::Why));

TEST_F(DrArtTest, TheLaneLayersInOrderWithTheirGeometry)
{
    const DrawList list = Platform::Testing::Record(*Add<DogTrackArt>("lane"));
    ASSERT_FALSE(list.IsEmpty());
    // 1. Sand over the whole box first.
    EXPECT_EQ(list.Commands[0].Kind, DrawKind::Fill);
    EXPECT_TRUE(Near(list.Commands[0].State.FillColor, kSand));

    // 2. Sixteen rake lines from (i/16, 0.18) to (i/16 + 0.03, 1): 300 × 40 px, 0.35 t = 0.7 → 1 px.
    const auto rake = InColour(list, DrawKind::Stroke, kRake);
    ASSERT_EQ(rake.size(), 1U);
    std::vector<float> starts;
    for (const auto& segment : rake[0]->Path)
        if (segment.Verb == PathVerb::MoveTo) starts.push_back(segment.P0.X);
    ASSERT_EQ(starts.size(), 16U);
    EXPECT_NEAR(starts[15], 300.0f * 15 / 16, 1e-3);
    EXPECT_NEAR(rake[0]->Path[0].P0.Y, 7.2f, 1e-3);
    EXPECT_NEAR(rake[0]->Path[1].P0.X, 9, 1e-3);
    EXPECT_NEAR(rake[0]->Path[1].P0.Y, 40, 1e-3);
    EXPECT_NEAR(rake[0]->State.LineWidth, 1, 1e-4);
    EXPECT_EQ(rake[0]->State.Cap, Platform::Ui::LineCap::Butt);
    EXPECT_EQ(rake[0]->State.Join, Platform::Ui::LineJoin::Miter);

    // 3. Light bands at 0.26, 0.20, 0.14, 0.08 of the rake's alpha; the third spans v 0.29-0.37.
    for (float alpha : {0.26f, 0.20f, 0.14f, 0.08f})
        EXPECT_EQ(InColour(list, DrawKind::Fill, kRake.WithAlpha(alpha)).size(), 1U) << alpha;
    const auto third = InColour(list, DrawKind::Fill, kRake.WithAlpha(0.14f));
    ASSERT_EQ(third.size(), 1U);
    EXPECT_NEAR(third[0]->Path[0].P0.Y, 0.29f * 40, 1e-3);
    EXPECT_NEAR(third[0]->Path[2].P0.Y, 0.37f * 40, 1e-3);

    // 4. Shade bands in the sand at 30 %, alpha 0.10 … 0.28; the last reaches the foot.
    const Color shade{kSand.R * 0.3f, kSand.G * 0.3f, kSand.B * 0.3f, 1};
    const auto last = InColour(list, DrawKind::Fill, shade.WithAlpha(0.28f));
    ASSERT_EQ(last.size(), 1U);
    EXPECT_NEAR(last[0]->Path[0].P0.Y, 0.91f * 40, 1e-3);
    EXPECT_NEAR(last[0]->Path[2].P0.Y, 40, 1e-3);
    EXPECT_EQ(InColour(list, DrawKind::Fill, shade.WithAlpha(0.10f)).size(), 1U);

    // 5. The trap: box and divider in one stroke, 0.6 t = 1.2 px.
    const auto trap = InColour(list, DrawKind::Stroke, Color::Rgba8(0, 0, 0xff));
    ASSERT_EQ(trap.size(), 1U);
    EXPECT_NEAR(trap[0]->State.LineWidth, 1.2f, 1e-4);

    // 6. Eleven posts and the shadow strip in the rail × 0.45; the highlight 45 % of the way to white.
    const float d = kRail.R * 0.45f;
    const auto dark = InColour(list, DrawKind::Fill, {d, d, d, 1});
    ASSERT_EQ(dark.size(), 2U) << "the posts, then the shadow strip";
    size_t posts = 0;
    for (const auto& segment : dark[0]->Path)
        posts += segment.Verb == PathVerb::MoveTo ? 1 : 0;
    EXPECT_EQ(posts, 11U);
    const float lit = kRail.R + (1 - kRail.R) * 0.45f;
    EXPECT_EQ(InColour(list, DrawKind::Fill, {lit, lit, lit, 1}).size(), 1U);

    // 7. The first glow band from 0.96 to 1 (1.01 held to the edge), the last 0.81 to 0.86.
    const auto nearest = InColour(list, DrawKind::Fill, kLamp.WithAlpha(0.2f));
    ASSERT_EQ(nearest.size(), 1U);
    EXPECT_NEAR(nearest[0]->Path[0].P0.X, 288, 1e-3);
    EXPECT_NEAR(nearest[0]->Path[1].P0.X, 300, 1e-3);
    const auto farthest = InColour(list, DrawKind::Fill, kLamp.WithAlpha(0.065f));
    ASSERT_EQ(farthest.size(), 1U);
    EXPECT_NEAR(farthest[0]->Path[0].P0.X, 243, 1e-3);
    EXPECT_NEAR(farthest[0]->Path[1].P0.X, 258, 1e-3);
    // The squares last: v 0-0.25 and 0.5-0.75 at the line.
    EXPECT_TRUE(Near(list.Commands.back().State.FillColor, kFinish));
    EXPECT_NEAR(list.Commands.back().Path[0].P0.Y, 20, 1e-3);
    EXPECT_NEAR(list.Commands.back().Path[2].P0.Y, 30, 1e-3);
}

TEST_F(DrArtTest, TheLaneWithoutARakeColourRakesInFadedSandAndWithoutSandDrawsNothing)
{
    const DrawList faded = Platform::Testing::Record(*Add<DogTrackArt>("lane", "no-rake"));
    EXPECT_EQ(InColour(faded, DrawKind::Stroke, kSand.WithAlpha(0.6f)).size(), 1U);
    EXPECT_EQ(InColour(faded, DrawKind::Fill, kSand.WithAlpha(0.6f * 0.26f)).size(), 1U);
    EXPECT_TRUE(Platform::Testing::Record(*Add<DogTrackArt>("lane", "no-sand")).IsEmpty());
}

} // namespace
} // namespace Casino::Games::DogRacing
