// The tray through the recording painter: the bare tray's layers, the gold marks of a lost pair
// and of groups of three and four, the win's cone, pool and sparkles, the glow's clamp and its
// no-change rule, the stroke and rail rules, and the style channels that switch layers off.
#include "Games/Diamonds/DiamondsTrayArt.h"

#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/RecordKit.h"
#include "Platform/Ui/Style/StyleSheet.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace Casino::Games::Diamonds {
namespace {

using Platform::Ui::Color;
using Platform::Ui::DrawCommand;
using Platform::Ui::DrawKind;
using Platform::Ui::DrawList;
using Platform::Ui::PathVerb;
using Platform::Ui::Rect;

// A 600 x 300 tray with no stroke width given (so s = 300 / 300 = 1) and a rail radius of 30.
constexpr std::string_view kSheet = R"(
.tray { width: 600px; height: 300px; color: #200010; background-tint-color: #ffe0a0;
  border-top-color: #c09010; border-right-color: #402000; border-left-color: #5080b0;
  border-bottom-color: #000000; border-top-width: 0; border-left-width: 0; border-right-width: 0;
  border-bottom-width: 0; border-bottom-right-radius: 30px; border-top-left-radius: 12px; }
.short { height: 200px; border-bottom-right-radius: 100px; }
.weighted { border-bottom-width: 3px; height: 303px; }
.no-base { color: rgba(32, 0, 16, 0); }
.no-gold { border-top-color: rgba(192, 144, 16, 0); }
.no-nap { border-left-color: rgba(80, 128, 176, 0); }
)";

// These five repeat the sheet's colours as fractions of 255, in the order text, tint, top, right
// and left border. The tray borrows those style slots for its layers, and the tests tell the
// layers apart by colour alone, so a colour changed in the sheet has to change here too, and no
// two may come close to each other.
const Color kBase{0x20 / 255.0f, 0, 0x10 / 255.0f, 1};
const Color kLamp{1, 0xe0 / 255.0f, 0xa0 / 255.0f, 1};
const Color kGold{0xc0 / 255.0f, 0x90 / 255.0f, 0x10 / 255.0f, 1};
const Color kRail{0x40 / 255.0f, 0x20 / 255.0f, 0, 1};
const Color kNap{0x50 / 255.0f, 0x80 / 255.0f, 0xb0 / 255.0f, 1};

// Alpha is left out, because one layer paints the same colour at many strengths. The tolerance is
// about one step of 1/255, which absorbs rounding but keeps the five colours apart.
bool SameHue(const Color& a, const Color& b)
{
    constexpr float kTolerance = 0.004f;
    return std::abs(a.R - b.R) <= kTolerance && std::abs(a.G - b.G) <= kTolerance &&
           std::abs(a.B - b.B) <= kTolerance;
}

// Keeps the commands in painting order, which the tests rely on when they index the result. The
// pointers lead into the list itself, so the list must outlive them and stay unchanged.
std::vector<const DrawCommand*> InHue(const DrawList& list, DrawKind kind, const Color& colour)
{
    std::vector<const DrawCommand*> found;
    for (const DrawCommand& c : list.Commands) {
        if (c.Kind != kind) continue;
        // A stroke is matched by its stroke colour and every other kind by its fill, as the
        // command state holds both.
        if (SameHue(kind == DrawKind::Stroke ? c.State.StrokeColor : c.State.FillColor, colour))
            found.push_back(&c);
    }
    return found;
}

class DiamondsTrayPaint : public ::testing::Test
{
protected:
    // The sheet goes on the root before a tray is added, so each tray made later finds its rules.
    DiamondsTrayPaint()
    {
        panel.SetSize({800, 600});
        panel.Root().AddStyleSheet(Platform::Ui::StyleSheet::Parse(kSheet, "dm-tray.css"));
    }

    std::shared_ptr<DiamondsTrayArt> Tray(std::string_view extra = "")
    {
        auto tray = std::make_shared<DiamondsTrayArt>();
        tray->AddClass("tray");
        if (!extra.empty()) tray->AddClass(std::string(extra));
        panel.Root().Add(tray);
        // The updates settle style and layout without letting time pass; recording before them
        // would see a tray without its size.
        for (int i = 0; i < 3; ++i)
            panel.Update(0);
        return tray;
    }

    Platform::Ui::Panel panel;
};

// Two cells of 100 side by side, a lost pair.
const std::vector<std::vector<Rect>> kPair{{{50, 100, 100, 100}, {350, 100, 100, 100}}};

// Counts the whole command list, so a layer added or removed fails here even if its colour is not
// looked for. The expected order is velvet, lamp, nap, rail and then the lip.
TEST_F(DiamondsTrayPaint, BareItIsVelvetLampNapAndRail)
{
    auto tray = Tray();
    const DrawList list = Platform::Testing::Record(*tray);
    const auto velvet = InHue(list, DrawKind::Fill, kBase);
    ASSERT_EQ(velvet.size(), 2U) << "the velvet, and the outermost lamp ring: k = 8 mixes in no lamp";
    // 1 velvet + 8 rings + 3 core ellipses, 3 nap lines, rail and lip.
    EXPECT_EQ(list.Commands.size(), 1U + 8 + 3 + 3 + 2);
    EXPECT_EQ(velvet[0], &list.Commands[0]) << "the velvet first";
    EXPECT_TRUE(InHue(list, DrawKind::Fill, kGold).empty());

    // The first ring (k = 8, o = 0.94) about the lamp point (300, 36).
    const DrawCommand& ring = list.Commands[1];
    // The ring's box is the tray shrunk by o towards the lamp point: left 300 - 282 = 18, top 36 -
    // 33.84 = 2.16. With a corner radius of 141 its path starts at x = 159.
    const float o = 0.94f;
    const float left = 300 + (0 - 300) * o;
    const float top = 36 + (0 - 36) * o;
    const float radius = 300 * o / 2;
    EXPECT_NEAR(ring.Path.at(0).P0.X, left + radius, 1e-2) << "its top edge starts past its round corner";
    EXPECT_NEAR(ring.Path.at(0).P0.Y, top, 1e-2);

    const auto naps = InHue(list, DrawKind::Stroke, kNap);
    ASSERT_EQ(naps.size(), 3U);
    for (std::size_t i = 0; i < naps.size(); ++i) {
        // The three lines start at 0.62, 0.71 and 0.80 of the height, so at 186, 213 and 240, and
        // each one's control point hangs 16.5 lower.
        const float e = 0.62f + 0.09f * static_cast<float>(i);
        EXPECT_FLOAT_EQ(naps[i]->State.LineWidth, 1.0f) << "1/300 of the smaller side, 300";
        EXPECT_NEAR(naps[i]->Path.at(0).P0.Y, e * 300, 1e-3);
        ASSERT_EQ(naps[i]->Path.at(1).Verb, PathVerb::CubicTo);
        EXPECT_NEAR(naps[i]->Path[1].P0.Y, (e + 0.055f) * 300, 1e-3) << "the middle sags";
        EXPECT_NEAR(naps[i]->Path[1].P2.X, 600, 1e-3);
    }

    const auto rail = InHue(list, DrawKind::Fill, kRail);
    ASSERT_EQ(rail.size(), 1U);
    // The rail's depth is its radius of 30, which is under 0.22 x 300 = 66, so its top edge starts
    // at 270.
    EXPECT_NEAR(rail[0]->Path.at(0).P0.Y, 300 - 30, 1e-3);
    EXPECT_EQ(rail[0], &list.Commands[list.Commands.size() - 2]) << "the rail over everything";
}

// Without glow a group is still marked, but at 0.45 of its strength. The pair's centres are (100,
// 150) and (400, 150), which the halos and the line must both hit.
TEST_F(DiamondsTrayPaint, ALostPairIsTwoColdHalosAndOneStraightLine)
{
    auto tray = Tray();
    tray->SetGroups(kPair);
    const DrawList list = Platform::Testing::Record(*tray);
    const auto gold = InHue(list, DrawKind::Fill, kGold);
    // Rings of a halo are painted from the outermost inwards, so the first gold fill is the widest
    // and faintest one: radius about 46, alpha 0.0075.
    ASSERT_EQ(gold.size(), 10U) << "five rings a halo, no pool, cone or sparkles at glow 0";
    // The outermost ring of the first halo: radius 0.78 x half the diagonal x 5/6, alpha
    // 0.45 x 0.3 x 1/6 x 2/6.
    const float half = std::hypot(100.0f, 100.0f) / 2;
    // The arc is searched for because the path may open with another verb.
    const auto arc = std::find_if(gold[0]->Path.begin(), gold[0]->Path.end(),
                                  [](const auto& s) { return s.Verb == PathVerb::Arc; });
    ASSERT_NE(arc, gold[0]->Path.end());
    EXPECT_NEAR(arc->P0.X, 100, 1e-3);
    EXPECT_NEAR(arc->P0.Y, 150, 1e-3);
    EXPECT_NEAR(arc->Radius, 0.78f * half * 5 / 6, 1e-3);
    EXPECT_NEAR(gold[0]->State.FillColor.A, 0.45f * 0.3f * (1.0f / 6) * 2 / 6, 1e-5);

    const auto loops = InHue(list, DrawKind::Stroke, kGold);
    // Each group gives two strokes, a wide faint one of 9 and above it a narrow strong one of 2.5;
    // the order matters, as the wide one would otherwise cover the line.
    ASSERT_EQ(loops.size(), 2U);
    EXPECT_FLOAT_EQ(loops[0]->State.LineWidth, 9.0f);
    EXPECT_NEAR(loops[0]->State.StrokeColor.A, 0.18f * 0.45f, 1e-5);
    EXPECT_FLOAT_EQ(loops[1]->State.LineWidth, 2.5f);
    EXPECT_NEAR(loops[1]->State.StrokeColor.A, 0.85f * 0.45f, 1e-5);
    // Two centres give one move and one line. Closing the path would run the same line back.
    ASSERT_EQ(loops[1]->Path.size(), 2U) << "a straight line, not closed";
    EXPECT_NEAR(loops[1]->Path[0].P0.X, 100, 1e-3);
    EXPECT_NEAR(loops[1]->Path[1].P0.X, 400, 1e-3);
}

// Joining the centres in the order given would make the square cross itself, since its first two
// cells lie on a diagonal. Sorting by angle about the mean gives a plain outline whatever the
// order of the cells.
TEST_F(DiamondsTrayPaint, LoopsOfThreeAndFourCloseInAngleOrderAboutTheirMean)
{
    auto tray = Tray();
    // Centres (100, 50), (300, 250), (500, 50) and a square given out of order: (150, 150),
    // (250, 250), (250, 150), (150, 250) about (200, 200).
    tray->SetGroups(
        {{{50, 0, 100, 100}, {250, 200, 100, 100}, {450, 0, 100, 100}},
         {},
         {{100, 100, 100, 100}, {200, 200, 100, 100}, {200, 100, 100, 100}, {100, 200, 100, 100}}});
    ASSERT_EQ(tray->Groups().size(), 2U) << "the empty group dropped";
    const DrawList list = Platform::Testing::Record(*tray);
    const auto loops = InHue(list, DrawKind::Stroke, kGold);
    // Two groups with two strokes each; the odd positions hold the narrow lines, whose corners are
    // compared.
    ASSERT_EQ(loops.size(), 4U);
    // Collects corners only; the closing verb adds no point of its own and is checked apart. Exact
    // comparison works because the centres are whole numbers.
    const auto points = [](const DrawCommand& c) {
        std::vector<std::pair<float, float>> out;
        for (const auto& s : c.Path)
            if (s.Verb == PathVerb::MoveTo || s.Verb == PathVerb::LineTo) out.emplace_back(s.P0.X, s.P0.Y);
        return out;
    };
    // Triangle about (300, 116.7): angles of (100, 50) about -161 deg, (500, 50) about -18 deg,
    // (300, 250) 90 deg.
    EXPECT_EQ(points(*loops[1]), (std::vector<std::pair<float, float>>{{100, 50}, {500, 50}, {300, 250}}));
    EXPECT_EQ(loops[1]->Path.back().Verb, PathVerb::Close);
    // Square about (200, 200): -135, -45, 45, 135 degrees.
    EXPECT_EQ(points(*loops[3]),
              (std::vector<std::pair<float, float>>{{150, 150}, {250, 150}, {250, 250}, {150, 250}}));
    EXPECT_EQ(loops[3]->Path.back().Verb, PathVerb::Close);
}

TEST_F(DiamondsTrayPaint, AWinAddsTheConeThePoolAndASparkleOnEveryGroupedCell)
{
    auto tray = Tray();
    tray->SetGroups(kPair);
    tray->Glow(1);
    const DrawList list = Platform::Testing::Record(*tray);
    const auto gold = InHue(list, DrawKind::Fill, kGold);
    // Cone, six pool rings, ten halo rings, two sparkles.
    ASSERT_EQ(gold.size(), 1U + 6 + 10 + 2);
    const DrawCommand& cone = *gold[0];
    EXPECT_NEAR(cone.State.FillColor.A, 0.16f, 1e-5);
    // On a tray 600 wide the cone leans to the right: one corner lies at 300 - 54 = 246, the
    // opposite one at 300 + 276 = 576, 240 down.
    EXPECT_NEAR(cone.Path.at(0).P0.X, 300 - 0.09f * 600, 1e-3);
    EXPECT_NEAR(cone.Path.at(2).P0.X, 300 + 0.46f * 600, 1e-3);
    EXPECT_NEAR(cone.Path.at(2).P0.Y, 0.8f * 300, 1e-3);
    // The pool about the groups' mean centre (250, 150); its largest ring a = 6/7.
    const float reach = 0.78f * std::hypot(600.0f, 300.0f) / 2;
    const float a = 6.0f / 7;
    const DrawCommand& pool = *gold[1];
    EXPECT_NEAR(pool.Path.at(0).P0.Y, 150 - 0.72f * reach * a, 1e-2);
    EXPECT_NEAR(pool.State.FillColor.A, (1 - a) * 0.22f * 2 / 7, 1e-5);
    // Halos at full weight: 1 x 0.3 x 1/6 x 2/6 for the outermost.
    EXPECT_NEAR(gold[7]->State.FillColor.A, 0.3f * (1.0f / 6) * 2 / 6, 1e-5);
    // A sparkle 0.1 / 0.08 in from the first cell's corner, radius 0.3 x 100 x 1 / 2.
    const DrawCommand& spark = *gold[17];
    EXPECT_NEAR(spark.State.FillColor.A, 0.9f, 1e-5);
    EXPECT_NEAR(spark.Path.at(0).P0.X, 60, 1e-3);
    EXPECT_NEAR(spark.Path.at(0).P0.Y, 108 - 15, 1e-3);
    EXPECT_EQ(spark.Path.size(), 9U) << "eight points, closed";
}

TEST_F(DiamondsTrayPaint, GlowIsClampedAndTheSameLevelDoesNotRepaint)
{
    auto tray = Tray();
    tray->Glow(1.3f);
    EXPECT_FLOAT_EQ(tray->Glow(), 1.0f);
    // The first change has marked the tray for repainting; clearing the mark lets the next check
    // see only what the two repeated levels do.
    tray->ClearRepaintDirty();
    tray->Glow(1.0f);
    // The clamp comes before the comparison, so 2 becomes 1 and counts as no change.
    tray->Glow(2.0f);
    EXPECT_FALSE(tray->IsRepaintDirty()) << "still 1";
    tray->Glow(-0.5f);
    EXPECT_FLOAT_EQ(tray->Glow(), 0.0f);
    EXPECT_TRUE(tray->IsRepaintDirty());
    tray->SetGroups(kPair);
    tray->Glow(0.46f);
    // Clearing drops the groups and the glow together, so no mark of the last hand stays on the
    // tray.
    tray->Clear();
    EXPECT_TRUE(tray->Groups().empty());
    EXPECT_FLOAT_EQ(tray->Glow(), 0.0f);
}

// The depth is the smaller of the two values. The radius is 100 here, so a height of 200 gives 44,
// a height of 1000 would allow 220 and gives 100, and no height gives no rail.
TEST_F(DiamondsTrayPaint, TheRailIsItsRadiusAtMostTwentyTwoHundredthsOfTheHeight)
{
    auto tray = Tray("short");
    EXPECT_FLOAT_EQ(tray->RailDepthFor(200), 44.0f) << "0.22 x 200 under a radius of 100";
    EXPECT_FLOAT_EQ(tray->RailDepthFor(1000), 100.0f) << "the radius itself when it is smaller";
    EXPECT_FLOAT_EQ(tray->RailDepthFor(0), 0.0f);
    const DrawList list = Platform::Testing::Record(*tray);
    const auto rail = InHue(list, DrawKind::Fill, kRail);
    ASSERT_EQ(rail.size(), 1U);
    EXPECT_NEAR(rail[0]->Path.at(0).P0.Y, 200 - 44, 1e-3);
}

TEST_F(DiamondsTrayPaint, AGivenStrokeWidthIsUsed)
{
    // The nap lines are 1 wide when the sheet gives a zero bottom border; the border of 3 replaces
    // that computed width.
    const DrawList list = Platform::Testing::Record(*Tray("weighted"));
    const auto naps = InHue(list, DrawKind::Stroke, kNap);
    ASSERT_EQ(naps.size(), 3U);
    EXPECT_FLOAT_EQ(naps[0]->State.LineWidth, 3.0f);
}

TEST_F(DiamondsTrayPaint, ATransparentChannelSwitchesItsLayersOff)
{
    // The base colour is the master switch: the lamp, nap and rail colours are still opaque here,
    // yet nothing is recorded.
    EXPECT_TRUE(Platform::Testing::Record(*Tray("no-base")).Commands.empty()) << "no velvet, nothing at all";
    EXPECT_TRUE(InHue(Platform::Testing::Record(*Tray("no-nap")), DrawKind::Stroke, kNap).empty());

    auto tray = Tray("no-gold");
    // Groups and full glow are set so that every gold layer would have a reason to appear. As the
    // comparison ignores alpha, even a gold command painted fully transparent would be caught.
    tray->SetGroups(kPair);
    tray->Glow(1);
    const DrawList list = Platform::Testing::Record(*tray);
    for (const DrawCommand& c : list.Commands)
        EXPECT_FALSE(SameHue(c.Kind == DrawKind::Stroke ? c.State.StrokeColor : c.State.FillColor, kGold));
    // The lip moves 0.34 of the way from the rail towards the lamp instead.
    const DrawCommand& lip = list.Commands.back();
    ASSERT_EQ(lip.Kind, DrawKind::Stroke);
    EXPECT_NEAR(lip.State.StrokeColor.R, kRail.R + (kLamp.R - kRail.R) * 0.34f, 1e-4);
    EXPECT_NEAR(lip.State.StrokeColor.G, kRail.G + (kLamp.G - kRail.G) * 0.34f, 1e-4);
    EXPECT_NEAR(lip.State.StrokeColor.B, kRail.B + (kLamp.B - kRail.B) * 0.34f, 1e-4);
}

TEST_F(DiamondsTrayPaint, InFindsTheTrayOrInsertsItFirst)
{
    auto host = std::make_shared<Platform::Ui::Element>();
    // A child is already present, so landing at index 0 shows a true insertion in front of it.
    // Being first, the tray is painted under its siblings.
    host->Add(std::make_shared<Platform::Ui::Element>());
    panel.Root().Add(host);
    auto made = Diamonds::DiamondsTray::In(host.get());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(host->ChildAt(0), made.get());
    EXPECT_TRUE(made->HasClass("dm-screen__tray-art"));
    // A second call returns the same tray and the count stays at 2, so the lookup may be repeated
    // without stacking trays.
    EXPECT_EQ(Diamonds::DiamondsTray::In(host.get()), made);
    EXPECT_EQ(host->ChildCount(), 2U);
    EXPECT_EQ(Diamonds::DiamondsTray::In(nullptr), nullptr);
}

} // namespace
} // namespace Casino::Games::Diamonds
