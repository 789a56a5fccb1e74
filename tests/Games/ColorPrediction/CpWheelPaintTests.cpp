// The dial and the pointer as the recording painter sees them: every colour from the element's
// resolved style, the faces' bands, dividers, rings, ticks and hub of the dial, the landed face and
// the pointer of the mark, and what makes either draw nothing.
#include "Games/ColorPrediction/CpWheelDisc.h"
#include "Games/ColorPrediction/CpWheelGeometry.h"
#include "Games/ColorPrediction/CpWheelMark.h"

#include "GameArt/ArtTestKit.h"
#include "GameArt/support/ClassWords.h"
#include "GameArt/support/DrawReaders.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace Casino::Games::ColorPrediction {
namespace {

using Games::Testing::Describe;
using Games::Testing::Near;
using Games::Testing::OfKind;
using Games::Testing::Rgb;
using Platform::Ui::Color;
using Platform::Ui::DrawCommand;
using Platform::Ui::DrawKind;
using Platform::Ui::DrawList;
using Platform::Ui::PathVerb;
using Platform::Ui::Vec2;

// Both elements take the same roles; the bottom border is the line width and draws in no colour.
constexpr std::string_view kSheet = R"(
.host { position: absolute; left: 0; top: 0; width: 200px; height: 204px; }
.cp__wheel-disc, .cp__wheel-mark { border-width: 0; border-bottom-width: 4px; border-bottom-color: rgba(0, 0, 0, 0);
  color: rgb(0, 200, 80); border-top-color: rgb(220, 30, 40); border-left-color: rgb(150, 60, 230);
  border-right-color: rgb(250, 240, 200); background-tint-color: rgb(20, 24, 30); }
.cp__wheel-mark { border-right-color: rgb(255, 210, 60); background-tint-color: rgb(240, 240, 255); }
.cp__wheel-disc.recoloured, .cp__wheel-mark.recoloured { color: rgb(10, 120, 250); border-bottom-width: 6px; }
.thin { border-bottom-width: 0; }
.flat { width: 0; }
.padded { padding: 10px; }
)";

// The expected inks, one for each style property the sheet sets. The dial and the pointer share
// green, red and violet, but the sheet gives the mark its own right border and tint colours. So
// the same two properties yield kLine and kHub on the dial, kOutline and kNeedle on the mark.
const Color kGreen = Rgb(0, 200, 80);
const Color kRed = Rgb(220, 30, 40);
const Color kViolet = Rgb(150, 60, 230);
const Color kLine = Rgb(250, 240, 200);
const Color kHub = Rgb(20, 24, 30);
const Color kOutline = Rgb(255, 210, 60);
const Color kNeedle = Rgb(240, 240, 255);

// A 200 x 204 host: the 4 px bottom border leaves a 200 x 200 content box, R = 100 about (100, 100).
constexpr Vec2 kCentre{100, 100};
constexpr float kR = 100;
// Has to equal the sheet's bottom border width, which also takes these 4 px off the content
// height.
constexpr float kLineWidth = 4;
// The ring's radii come to 54, 79.84 and 88 px: the inner edge, the boundary between a face's two
// bands, and the outer edge.
constexpr float kInner = 0.54f * kR, kBand = 0.7984f * kR, kOuter = 0.88f * kR;

// Puts one wheel element into a sized host under the test sheet and settles it, so a test can
// record its drawing at once. Extra classes for the host or the element go in before the first
// update, so they already count in the first layout.
template <typename T> struct Art
{
    explicit Art(std::string_view hostClasses = {}, std::string_view artClasses = {}) : world(kSheet)
    {
        host = std::make_shared<Platform::Ui::Element>();
        host->AddClass("host");
        Games::Testing::AddClasses(*host, hostClasses);
        world.Add(host);
        art = std::make_shared<T>();
        Games::Testing::AddClasses(*art, artClasses);
        host->Add(art);
        Settle();
    }
    // Updates with no time passing, so that styles and layout are worked out without moving any
    // clock. A test that changes classes after construction has to call it again before it
    // records.
    void Settle()
    {
        for (int i = 0; i < 3; ++i)
            world.Update(0);
    }
    DrawList Record() { return Games::Testing::PaintWorld::Record(*art); }

    Games::Testing::PaintWorld world;
    std::shared_ptr<Platform::Ui::Element> host;
    std::shared_ptr<T> art;
};

// Collects the vertices of a path in drawing order. The closing verb adds no point, so a closed
// outline counts only the vertices that were drawn explicitly.
std::vector<Vec2> Points(const DrawCommand& command)
{
    std::vector<Vec2> points;
    for (const auto& s : command.Path)
        if (s.Verb == PathVerb::MoveTo || s.Verb == PathVerb::LineTo) points.push_back(s.P0);
    return points;
}

// Each MoveTo starts a separate piece, so this tells how many unconnected lines one path holds.
int Moves(const DrawCommand& command)
{
    int n = 0;
    for (const auto& s : command.Path)
        n += s.Verb == PathVerb::MoveTo ? 1 : 0;
    return n;
}

bool Closed(const DrawCommand& command)
{
    return !command.Path.empty() && command.Path.back().Verb == PathVerb::Close;
}

float RadiusAt(Vec2 p)
{
    return std::hypot(p.X - kCentre.X, p.Y - kCentre.Y);
}

// The screen angle of a point about the centre, in -180..180.
float AngleAt(Vec2 p)
{
    // With y growing downwards, atan2 grows clockwise on screen, as the wheel's own angles do; a
    // point straight above the centre is at -90.
    return std::atan2(p.Y - kCentre.Y, p.X - kCentre.X) * 180.0f / std::numbers::pi_v<float>;
}

// a and b name the same direction.
bool SameAngle(float a, float b, float tolerance = 0.05f)
{
    // The remainder folds the difference into -180..180, so angles a whole turn apart match: 216
    // and -144 differ by 360, which folds to 0.
    return std::abs(std::remainder(a - b, 360.0f)) <= tolerance;
}

void ExpectBand(const DrawCommand& fill, int face, float inner, float outer, const char* what)
{
    const auto points = Points(fill);
    // A failed ASSERT leaves only this helper, and the calling test runs on; it is needed here
    // because the loop indexes up to point 21.
    ASSERT_EQ(points.size(), 22u) << what << ": 11 out, 11 back";
    EXPECT_TRUE(Closed(fill)) << what;
    const float from = static_cast<float>(face) * 36 - 108;
    for (int k = 0; k <= 10; ++k) {
        const Vec2 out = points[static_cast<std::size_t>(k)];
        // The way back runs in reverse, so point 21 - k shares its angle with point k: 0 pairs
        // with 21, and 10 with 11.
        const Vec2 in = points[static_cast<std::size_t>(21 - k)];
        const float angle = from + 3.6f * static_cast<float>(k);
        EXPECT_NEAR(RadiusAt(out), outer, 2e-3f) << what << " point " << k;
        EXPECT_TRUE(SameAngle(AngleAt(out), angle)) << what << " point " << k << " at " << AngleAt(out);
        EXPECT_NEAR(RadiusAt(in), inner, 2e-3f) << what << " back " << k;
        EXPECT_TRUE(SameAngle(AngleAt(in), angle)) << what << " back " << k;
    }
}

// --- the dial

struct FaceCase
{
    // The colours carried by the face, followed by the ink expected in each of its two bands.
    CpHue Hue;
    Color Outer;
    Color Inner;
    const char* Why;
};

class CpWheelDiscFaces : public ::testing::TestWithParam<FaceCase>
{
};

TEST_P(CpWheelDiscFaces, OuterBandPlainColourInnerBandVioletWhenCarried)
{
    const FaceCase& row = GetParam();
    Art<CpWheelDisc> a;
    std::array<CpHue, 10> hues{};
    // Fills come two to a face, outer band first, so face 3 is found at fills 6 and 7. The twenty
    // bands and the hub make 21.
    hues[3] = row.Hue;
    a.art->SetPalette(hues);
    // The list is kept in a local because OfKind returns pointers to its commands; they would
    // dangle if the recording were a temporary.
    const DrawList list = a.Record();
    const auto fills = OfKind(list, DrawKind::Fill);
    ASSERT_EQ(fills.size(), 21u) << "two bands a face and the hub";
    EXPECT_TRUE(Near(fills[6]->State.FillColor, row.Outer))
        << row.Why << ": outer " << Describe(fills[6]->State.FillColor);
    EXPECT_TRUE(Near(fills[7]->State.FillColor, row.Inner))
        << row.Why << ": inner " << Describe(fills[7]->State.FillColor);
}

// The outer band takes green first, then red, and violet only when it is the sole colour. The
// inner band turns violet whenever violet is carried and otherwise repeats the outer one. A face
// without colours is green on the dial, while the landed face of the mark shows violet for it.
INSTANTIATE_TEST_SUITE_P(
    Cases, CpWheelDiscFaces,
    ::testing::Values(FaceCase{CpHue::None, kGreen, kGreen, "no colour paints green"},
                      FaceCase{CpHue::Green, kGreen, kGreen, "green"},
                      FaceCase{CpHue::Red, kRed, kRed, "red"},
                      FaceCase{CpHue::Violet, kViolet, kViolet, "violet alone"},
                      FaceCase{CpHue::Green | CpHue::Violet, kGreen, kViolet, "green and violet"},
                      FaceCase{CpHue::Red | CpHue::Violet, kRed, kViolet, "red and violet"},
                      FaceCase{CpHue::Green | CpHue::Red, kGreen, kGreen, "green wins over red"}),
    TestNames::From([](const FaceCase& c) { return std::string(c.Why); }));

TEST(CpWheelDiscPaint, EachFaceIsAnOuterThenAnInnerBandFromTheTopClockwise)
{
    Art<CpWheelDisc> a;
    const DrawList list = a.Record();
    const auto fills = OfKind(list, DrawKind::Fill);
    ASSERT_EQ(fills.size(), 21u);
    // Faces are painted in digit order, which ties fill 2 * face to the outer band and the next
    // fill to the inner one.
    for (int face = 0; face < 10; ++face) {
        const std::string outer = "face " + std::to_string(face) + " outer";
        const std::string inner = "face " + std::to_string(face) + " inner";
        ExpectBand(*fills[static_cast<std::size_t>(2 * face)], face, kBand, kOuter, outer.c_str());
        ExpectBand(*fills[static_cast<std::size_t>(2 * face + 1)], face, kInner, kBand, inner.c_str());
    }
    // Face 0's middle lies straight above the centre.
    const Vec2 top = Points(*fills[0])[5];
    // Point 5 is the middle of the outer arc: -108 + 5 * 3.6 = -90 degrees, which puts it at (100,
    // 12).
    EXPECT_NEAR(top.X, kCentre.X, 1e-3f);
    EXPECT_NEAR(top.Y, kCentre.Y - kOuter, 1e-3f);
    // Face 1 follows clockwise: to the right of the top.
    EXPECT_GT(Points(*fills[2])[5].X, kCentre.X);
}

TEST(CpWheelDiscPaint, DividersRingsTicksAndHubInTheLineColour)
{
    Art<CpWheelDisc> a;
    const DrawList list = a.Record();
    const auto strokes = OfKind(list, DrawKind::Stroke);
    // The checks below pick strokes by index, so this order is part of what is tested: inserting a
    // stroke shifts all the later ones.
    ASSERT_EQ(strokes.size(), 5u) << "dividers, outer ring, inner ring, ticks, hub ring";
    for (const DrawCommand* stroke : strokes) {
        EXPECT_TRUE(Near(stroke->State.StrokeColor, kLine)) << Describe(stroke->State.StrokeColor);
        EXPECT_FLOAT_EQ(stroke->State.LineWidth, kLineWidth);
        EXPECT_EQ(stroke->State.Cap, Platform::Ui::LineCap::Butt);
        EXPECT_EQ(stroke->State.Join, Platform::Ui::LineJoin::Round);
    }

    // The ten dividers share one path, each a MoveTo at the inner radius and a LineTo at the outer
    // one. They lie where the faces start, so divider 0 is at -108 degrees, not at the top.
    const auto dividers = Points(*strokes[0]);
    ASSERT_EQ(Moves(*strokes[0]), 10);
    ASSERT_EQ(dividers.size(), 20u);
    for (int i = 0; i < 10; ++i) {
        const Vec2 from = dividers[static_cast<std::size_t>(2 * i)];
        const Vec2 to = dividers[static_cast<std::size_t>(2 * i + 1)];
        EXPECT_NEAR(RadiusAt(from), kInner, 2e-3f);
        EXPECT_NEAR(RadiusAt(to), kOuter, 2e-3f);
        EXPECT_TRUE(SameAngle(AngleAt(from), static_cast<float>(i) * 36 - 108)) << "divider " << i;
        EXPECT_TRUE(SameAngle(AngleAt(to), static_cast<float>(i) * 36 - 108)) << "divider " << i;
    }

    const std::array<float, 2> rings{kOuter, kInner};
    for (std::size_t r = 0; r < rings.size(); ++r) {
        const auto ring = Points(*strokes[1 + r]);
        // A ring is drawn as a polygon whose 49 vertices include the repeated first one, and every
        // vertex must lie on the circle.
        ASSERT_EQ(ring.size(), 49u) << "48 sides";
        EXPECT_TRUE(Closed(*strokes[1 + r]));
        for (const Vec2 p : ring)
            EXPECT_NEAR(RadiusAt(p), rings[r], 2e-3f);
    }

    const auto ticks = Points(*strokes[3]);
    // Four ticks to a face put them 9 degrees apart, starting at the top.
    ASSERT_EQ(Moves(*strokes[3]), 40);
    ASSERT_EQ(ticks.size(), 80u);
    for (int j = 0; j < 40; ++j) {
        const Vec2 from = ticks[static_cast<std::size_t>(2 * j)];
        const Vec2 to = ticks[static_cast<std::size_t>(2 * j + 1)];
        // Each fourth tick is long and falls on a face's centre: tick 4 is at 4 * 9 - 90 = -54
        // degrees, the middle of face 1. Long ticks end at 88 + 5.5 = 93.5 px and short ones at
        // 91, both inside the radius of 100.
        const float length = (j % 4 == 0 ? 0.055f : 0.03f) * kR;
        EXPECT_NEAR(RadiusAt(from), kOuter, 2e-3f) << "tick " << j;
        EXPECT_NEAR(RadiusAt(to), kOuter + length, 2e-3f)
            << "tick " << j << (j % 4 == 0 ? " (long)" : " (short)");
        EXPECT_TRUE(SameAngle(AngleAt(to), static_cast<float>(j) * 9 - 90)) << "tick " << j;
    }

    const auto fills = OfKind(list, DrawKind::Fill);
    // The hub is filled after the faces, so it is the last fill. Its radius of 48 px stays short
    // of the ring's inner edge at 54.
    const DrawCommand& hub = *fills.back();
    EXPECT_TRUE(Near(hub.State.FillColor, kHub)) << Describe(hub.State.FillColor);
    ASSERT_EQ(Points(hub).size(), 49u);
    for (const Vec2 p : Points(hub))
        EXPECT_NEAR(RadiusAt(p), 0.48f * kR, 2e-3f);
    EXPECT_EQ(Points(*strokes[4]).size(), 49u);
    EXPECT_NEAR(RadiusAt(Points(*strokes[4])[7]), 0.48f * kR, 2e-3f) << "the hub's ring";
    // Comparing the address with the list's last command shows that nothing at all, fill or
    // stroke, follows the hub's ring.
    EXPECT_EQ(&list.Commands.back(), strokes[4]) << "the hub ring is drawn last";
}

// A palette overwrites only as many faces as it has entries. All ten are first made red so that
// the faces beyond the fifth have a known colour to keep.
TEST(CpWheelDiscPaint, AShortPaletteChangesOnlyItsFaces)
{
    Art<CpWheelDisc> a;
    std::array<CpHue, 10> all;
    all.fill(CpHue::Red);
    a.art->SetPalette(all);
    const std::array<CpHue, 5> five{CpHue::Violet, CpHue::Green | CpHue::Violet, CpHue::Green, CpHue::None,
                                    CpHue::Red | CpHue::Violet};
    a.art->SetPalette(five);
    const std::array<CpHue, 10> expected{CpHue::Violet,
                                         CpHue::Green | CpHue::Violet,
                                         CpHue::Green,
                                         CpHue::None,
                                         CpHue::Red | CpHue::Violet,
                                         CpHue::Red,
                                         CpHue::Red,
                                         CpHue::Red,
                                         CpHue::Red,
                                         CpHue::Red};
    EXPECT_EQ(a.art->Hues(), expected);
    const DrawList list = a.Record();
    const auto fills = OfKind(list, DrawKind::Fill);
    ASSERT_EQ(fills.size(), 21u);
    // An outer band is at twice its face number, so these are fills 10, 12, 14, 16 and 18.
    for (std::size_t face = 5; face < 10; ++face)
        EXPECT_TRUE(Near(fills[2 * face]->State.FillColor, kRed)) << face;
    EXPECT_TRUE(Near(fills[2]->State.FillColor, kGreen)) << "face 1 outer";
    EXPECT_TRUE(Near(fills[3]->State.FillColor, kViolet)) << "face 1 inner";

    // A palette longer than the wheel is cut off at ten entries; the two extra ones must not be
    // written anywhere.
    std::array<CpHue, 12> twelve;
    twelve.fill(CpHue::Green);
    a.art->SetPalette(twelve);
    std::array<CpHue, 10> green;
    green.fill(CpHue::Green);
    EXPECT_EQ(a.art->Hues(), green) << "only the first ten count";
}

TEST(CpWheelDiscPaint, ASetPaletteAsksForARepaint)
{
    Art<CpWheelDisc> a;
    // Cleared first, so that the flag seen afterwards can only come from SetPalette.
    a.art->ClearRepaintDirty();
    a.art->SetPalette(std::array<CpHue, 1>{CpHue::Red});
    EXPECT_TRUE(a.art->IsRepaintDirty());
}

// The elements must pick up a style that changes after they were first laid out. The sheet's
// two-class rule outranks the plain one, so once settled the green ink and the line width both
// take their new values.
TEST(CpWheelArtStyle, ANewResolvedStyleRepaintsInItsColours)
{
    const Color recoloured = Rgb(10, 120, 250);
    Art<CpWheelDisc> disc;
    disc.art->AddClass("recoloured");
    disc.Settle();
    EXPECT_TRUE(disc.art->IsRepaintDirty());
    const DrawList dial = disc.Record();
    const auto fills = OfKind(dial, DrawKind::Fill);
    ASSERT_EQ(fills.size(), 21u);
    EXPECT_TRUE(Near(fills[0]->State.FillColor, recoloured)) << "the green ink is the text colour";
    EXPECT_FLOAT_EQ(OfKind(dial, DrawKind::Stroke)[0]->State.LineWidth, 6);

    Art<CpWheelMark> mark;
    // The pointer alone is drawn in the needle and outline inks, so a green landed face is needed
    // for the changed text colour to show.
    mark.art->SetLanded(1, CpHue::Green);
    mark.art->AddClass("recoloured");
    mark.Settle();
    const DrawList pointer = mark.Record();
    ASSERT_EQ(pointer.Commands.size(), 5u);
    EXPECT_TRUE(Near(pointer.Commands[0].State.FillColor, recoloured));
    // With a landed face the commands are two bands, the outline, the needle and the head, which
    // puts the needle at index 3.
    EXPECT_FLOAT_EQ(pointer.Commands[3].State.LineWidth, 6) << "the needle";
}

TEST(CpWheelDiscPaint, PaddingShrinksTheDialIntoTheContentBox)
{
    // Ten pixels of padding on each side reduce the 200 px box to 180, so the outer ring shrinks
    // from 88 to 0.88 * 90 = 79.2 px.
    Art<CpWheelDisc> a({}, "padded");
    const DrawList list = a.Record();
    const auto strokes = OfKind(list, DrawKind::Stroke);
    ASSERT_EQ(strokes.size(), 5u);
    // Content box 180 x 180 at (10, 10): the same centre, R = 90.
    for (const Vec2 p : Points(*strokes[1]))
        EXPECT_NEAR(RadiusAt(p), 0.88f * 90, 2e-3f);
}

// The classes are kept apart because one case takes the width from the host and the other takes
// the line width from the element itself.
struct SkipCase
{
    std::string_view HostClasses;
    std::string_view ArtClasses;
    const char* Why;
};

class CpWheelArtSkips : public ::testing::TestWithParam<SkipCase>
{
};

TEST_P(CpWheelArtSkips, NothingIsDrawn)
{
    const SkipCase& row = GetParam();
    Art<CpWheelDisc> disc(row.HostClasses, row.ArtClasses);
    EXPECT_TRUE(disc.Record().IsEmpty()) << "dial: " << row.Why;
    Art<CpWheelMark> mark(row.HostClasses, row.ArtClasses);
    // A landed face gives the mark its full set of commands to draw, so an empty recording shows
    // that the face is skipped together with the pointer.
    mark.art->SetLanded(4, CpHue::Red);
    EXPECT_TRUE(mark.Record().IsEmpty()) << "mark: " << row.Why;
}

// Both "thin" and "flat" override a rule of equal weight and work only because they come later in
// the sheet; moved above it they would have no effect.
INSTANTIATE_TEST_SUITE_P(Cases, CpWheelArtSkips,
                         ::testing::Values(SkipCase{{}, "thin", "no line width"},
                                           SkipCase{"flat", {}, "a host of no width"}),
                         TestNames::From([](const SkipCase& c) { return std::string(c.Why); }));

// --- the pointer and the landed face

TEST(CpWheelMarkPaint, ThePointerAloneWhenNoFaceLanded)
{
    Art<CpWheelMark> a;
    a.art->SetPosition(2.5f); // pointing right, along 0 degrees
    const DrawList list = a.Record();
    // The count is asserted before the commands are indexed. The needle comes first, so the head
    // is painted over its outer end.
    ASSERT_EQ(list.Commands.size(), 2u) << "needle and head";

    const DrawCommand& needle = list.Commands[0];
    ASSERT_EQ(needle.Kind, DrawKind::Stroke);
    EXPECT_TRUE(Near(needle.State.StrokeColor, kNeedle)) << Describe(needle.State.StrokeColor);
    EXPECT_FLOAT_EQ(needle.State.LineWidth, kLineWidth);
    EXPECT_EQ(needle.State.Cap, Platform::Ui::LineCap::Round);
    EXPECT_EQ(needle.State.Join, Platform::Ui::LineJoin::Round);
    const auto line = Points(needle);
    ASSERT_EQ(line.size(), 2u);
    // The needle crosses the ring from edge to edge, here from (154, 100) to (188, 100).
    EXPECT_NEAR(line[0].X, kCentre.X + kInner, 1e-3f);
    EXPECT_NEAR(line[0].Y, kCentre.Y, 1e-3f);
    EXPECT_NEAR(line[1].X, kCentre.X + kOuter, 1e-3f);
    EXPECT_NEAR(line[1].Y, kCentre.Y, 1e-3f);

    const DrawCommand& head = list.Commands[1];
    ASSERT_EQ(head.Kind, DrawKind::Fill);
    EXPECT_TRUE(Near(head.State.FillColor, kOutline)) << Describe(head.State.FillColor);
    EXPECT_TRUE(Closed(head));
    const auto corners = Points(head);
    // The head's corners are the tip, one back corner, the middle of the back edge and the other
    // back corner.
    ASSERT_EQ(corners.size(), 4u);
    // The back of the head lies outside the ring, at 88 + 7.5 = 95.5 px.
    const float back = kOuter + 0.075f * kR;
    // The half width is turned into an angle: atan(5.5 / 88) is about 3.58 degrees. The two outer
    // corners lie that far to either side of the needle's direction.
    const float h = std::atan(0.055f * kR / kOuter) * 180.0f / std::numbers::pi_v<float>;
    // The tip is 4 px inside the outer edge, at a radius of 84.
    EXPECT_NEAR(corners[0].X, kCentre.X + kOuter - 0.04f * kR, 1e-3f) << "the tip reaches inside the rim";
    EXPECT_NEAR(corners[0].Y, kCentre.Y, 1e-3f);
    EXPECT_NEAR(RadiusAt(corners[1]), back, 1e-3f);
    EXPECT_TRUE(SameAngle(AngleAt(corners[1]), -h));
    EXPECT_NEAR(corners[2].X, kCentre.X + back, 1e-3f);
    EXPECT_NEAR(corners[2].Y, kCentre.Y, 1e-3f);
    EXPECT_NEAR(RadiusAt(corners[3]), back, 1e-3f);
    EXPECT_TRUE(SameAngle(AngleAt(corners[3]), h));
    // Half the head's width is 0.055 R at the outer radius.
    EXPECT_NEAR(std::tan(h * std::numbers::pi_v<float> / 180.0f) * kOuter, 0.055f * kR, 1e-3f);
}

// The position may run past a whole turn. At 23.16 the angle is 743.76 degrees, which points the
// same way as 23.76, so the comparison has to ignore full turns. The needle's outer end is the
// point measured.
TEST(CpWheelMarkPaint, ThePointerFollowsItsPosition)
{
    struct Row
    {
        float At;
        float Degrees;
    };
    for (const Row row : {Row{0, -90}, Row{0.5f, -72}, Row{7, 162}, Row{23.16f, 23.16f * 36 - 90}}) {
        Art<CpWheelMark> a;
        a.art->SetPosition(row.At);
        const DrawList list = a.Record();
        ASSERT_EQ(list.Commands.size(), 2u);
        const auto line = Points(list.Commands[0]);
        EXPECT_TRUE(SameAngle(AngleAt(line[1]), row.Degrees, 0.1f)) << row.At << " at " << AngleAt(line[1]);
    }
}

// The colours carried by the landed face and the ink expected in each band.
struct LandedCase
{
    CpHue Hue;
    Color Outer;
    Color Inner;
    const char* Why;
};

class CpWheelMarkLanded : public ::testing::TestWithParam<LandedCase>
{
};

TEST_P(CpWheelMarkLanded, TheLandedFaceInItsColoursOutlinedWhole)
{
    const LandedCase& row = GetParam();
    Art<CpWheelMark> a;
    a.art->SetLanded(6, row.Hue);
    // The landed face and the pointer's position are set separately; position 6 aims the pointer
    // at the centre of face 6, at 126 degrees.
    a.art->SetPosition(6);
    const DrawList list = a.Record();
    // The landed face is painted before the pointer, so the needle and head stay visible on top of
    // it.
    ASSERT_EQ(list.Commands.size(), 5u) << "outer band, inner band, outline, needle, head";
    const DrawCommand& outer = list.Commands[0];
    const DrawCommand& inner = list.Commands[1];
    const DrawCommand& outline = list.Commands[2];
    ASSERT_EQ(outer.Kind, DrawKind::Fill);
    ASSERT_EQ(inner.Kind, DrawKind::Fill);
    ASSERT_EQ(outline.Kind, DrawKind::Stroke);
    EXPECT_TRUE(Near(outer.State.FillColor, row.Outer)) << row.Why << ": " << Describe(outer.State.FillColor);
    EXPECT_TRUE(Near(inner.State.FillColor, row.Inner)) << row.Why << ": " << Describe(inner.State.FillColor);
    EXPECT_TRUE(Near(outline.State.StrokeColor, kOutline)) << row.Why;
    ExpectBand(outer, 6, kBand, kOuter, "outer band");
    ExpectBand(inner, 6, kInner, kBand, "inner band");
    // The outline goes round both bands as one shape, from the inner to the outer radius, so no
    // line is drawn where the bands meet.
    ExpectBand(outline, 6, kInner, kOuter, "outline");
}

// Two-colour faces split as they do on the dial. The exception is a face without colours: it shows
// violet in both bands here, where the dial paints it green.
INSTANTIATE_TEST_SUITE_P(
    Cases, CpWheelMarkLanded,
    ::testing::Values(LandedCase{CpHue::Green, kGreen, kGreen, "green"},
                      LandedCase{CpHue::Red, kRed, kRed, "red"},
                      LandedCase{CpHue::Violet, kViolet, kViolet, "violet alone"},
                      LandedCase{CpHue::None, kViolet, kViolet, "no colour shows violet"},
                      LandedCase{CpHue::Green | CpHue::Violet, kGreen, kViolet, "green and violet"},
                      LandedCase{CpHue::Red | CpHue::Violet, kRed, kViolet, "red and violet"}),
    TestNames::From([](const LandedCase& c) { return std::string(c.Why); }));

TEST(CpWheelMarkPaint, ClearingTheLandedFaceLeavesThePointer)
{
    Art<CpWheelMark> a;
    a.art->SetLanded(3, CpHue::Green);
    // Five commands first prove that the face was painted, so the later count of two is the result
    // of clearing it.
    ASSERT_EQ(a.Record().Commands.size(), 5u);
    a.art->SetLanded(CpWheelMark::NoFace, CpHue::None);
    EXPECT_EQ(a.art->Landed(), -1);
    EXPECT_EQ(a.Record().Commands.size(), 2u);
}

// Tiny moves of the pointer must not cost a repaint. The tolerance scales with the value: at 12 it
// is about 0.000012, so a step of 0.000001 is dropped and the old position kept, while 0.001 is
// taken.
TEST(CpWheelMarkPaint, APositionWithinFloatToleranceIsNoChange)
{
    Art<CpWheelMark> a;
    a.art->SetPosition(12.0f);
    a.art->ClearRepaintDirty();
    a.art->SetPosition(12.0f + 1e-6f);
    EXPECT_FALSE(a.art->IsRepaintDirty()) << "a millionth of 12 is the tolerance";
    EXPECT_FLOAT_EQ(a.art->Position(), 12.0f);
    a.art->SetPosition(12.001f);
    EXPECT_TRUE(a.art->IsRepaintDirty());
    EXPECT_FLOAT_EQ(a.art->Position(), 12.001f);

    // A fresh mark starts at 0, so setting 0 changes nothing.
    Art<CpWheelMark> b;
    b.art->ClearRepaintDirty();
    b.art->SetPosition(0.0f);
    EXPECT_FALSE(b.art->IsRepaintDirty()) << "already at 0";
    // At 0 a relative tolerance shrinks to almost nothing, so even a step as small as this is a
    // real change and asks for a repaint.
    b.art->SetPosition(1e-30f);
    EXPECT_TRUE(b.art->IsRepaintDirty()) << "near 0 only a few denormals count as equal";
}

} // namespace
} // namespace Casino::Games::ColorPrediction
