// The football pitch through the recording painter, on the panel's manual clock: where the pitch,
// markings, seats, boards, goals and players stand for a box, which style channel draws which
// layer and what a transparent one leaves out, the goal strike and the generation that keeps an
// older strike's timer quiet, the idle play and the ball's place on screen.
#include "Games/VirtualFootball/VfPitchElement.h"

#include "GameKit/VirtualSports/SportArt.h"
#include "Games/support/DrawListQueries.h"
#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/RecordKit.h"
#include "Platform/Ui/Style/InlineStyle.h"
#include "Platform/Ui/Style/StyleSheet.h"
#include "Platform/Ui/Tree/Painter2D.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace Casino::Games::VirtualFootball {
namespace {

using Casino::Games::Testing::InColour;
using Platform::Ui::Color;
using Platform::Ui::DrawCommand;
using Platform::Ui::DrawKind;
using Platform::Ui::DrawList;
using Platform::Ui::PathVerb;
using Platform::Ui::Vec2;
using VirtualSports::SportArt;
using P = VfPitchElement;

// Each channel its own colour, so a command tells which layer drew it. The pitch's content box is
// 400 x 600 with a line width of 2 px (the bottom border; the box is border-box). The floodlight
// is half transparent, so its boost shows in the alpha and reaches the clamp on the lamps.
constexpr std::string_view kSheet = R"(
.pitch { position: absolute; left: 0; top: 0; width: 400px; height: 602px;
  color: #f0f0e0; background-tint-color: #208040;
  border-top-color: #ffd040; border-left-color: #e0e0ff; border-bottom-color: rgba(0, 0, 0, 0);
  border-left-width: 0; border-top-width: 0; border-right-width: 0; border-bottom-width: 2px; }
.vf__pitch-ink--home { color: #c02020; }
.vf__pitch-ink--away { color: #2040c0; }
.vf__pitch-ink--keeper { color: #a0e020; }
.vf__pitch-ink--crowd { color: #8060a0; }
.vf__pitch-ink--stand { color: #101820; }
.vf__pitch-ink--stripe { color: #40a060; }
.vf__pitch-ink--net { color: #d0d8e0; }
.vf__pitch-ink--steel { color: #708090; }
.vf__pitch-ink--flood { color: rgba(255, 240, 192, 0.5); }
.vf__pitch-ink--home.recoloured { color: #ff8000; }
.wide { width: 600px; height: 402px; }
.thick { height: 605px; border-bottom-width: 5px; }
.no-unit { height: 600px; border-bottom-width: 0; }
.no-width { width: 0; }
.no-height { height: 2px; }
.no-home .vf__pitch-ink--home { color: rgba(192, 32, 32, 0); }
.no-away .vf__pitch-ink--away { color: rgba(32, 64, 192, 0); }
.no-keeper .vf__pitch-ink--keeper { color: rgba(160, 224, 32, 0); }
.no-crowd .vf__pitch-ink--crowd { color: rgba(128, 96, 160, 0); }
.no-stand .vf__pitch-ink--stand { color: rgba(16, 24, 32, 0); }
.no-stripe .vf__pitch-ink--stripe { color: rgba(64, 160, 96, 0); }
.no-net .vf__pitch-ink--net { color: rgba(208, 216, 224, 0); }
.no-steel .vf__pitch-ink--steel { color: rgba(112, 128, 144, 0); }
.no-flood .vf__pitch-ink--flood { color: rgba(255, 240, 192, 0); }
.no-accent { border-top-color: rgba(255, 208, 64, 0); }
)";

// Red, green and blue are bytes scaled to 0..1, while alpha is already a fraction. So 0x80 becomes
// about 0.502, and a sheet colour of #208040 can be compared with Rgb(0x20, 0x80, 0x40).
constexpr Color Rgb(int r, int g, int b, float a = 1)
{
    return {static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255, a};
}

// These constants repeat the colours of the sheet above and must change together with it. No two
// may share a hue, because the tests tell the layers apart by colour.
const Color kMarks = Rgb(0xf0, 0xf0, 0xe0);
const Color kGrass = Rgb(0x20, 0x80, 0x40);
const Color kAccent = Rgb(0xff, 0xd0, 0x40);
const Color kFrame = Rgb(0xe0, 0xe0, 0xff);
const Color kHome = Rgb(0xc0, 0x20, 0x20);
const Color kAway = Rgb(0x20, 0x40, 0xc0);
const Color kKeeper = Rgb(0xa0, 0xe0, 0x20);
const Color kCrowd = Rgb(0x80, 0x60, 0xa0);
const Color kStand = Rgb(0x10, 0x18, 0x20);
const Color kStripe = Rgb(0x40, 0xa0, 0x60);
const Color kNet = Rgb(0xd0, 0xd8, 0xe0);
const Color kSteel = Rgb(0x70, 0x80, 0x90);
const Color kFlood = Rgb(0xff, 0xf0, 0xc0);
// The sheet's own alpha for the floodlight, kept apart from kFlood so that a test can multiply it
// by a layer's share and by the goal boost.
constexpr float kFloodAlpha = 0.5f;

// Geometry is compared to a hundredth of a pixel, which is why the expected sizes below carry
// several decimals.
constexpr float kTol = 0.01f;
// kU is the line width, taken from the 2 px bottom border; the box is 602 px high so that 600 px
// of content remain.
constexpr float kW = 400, kH = 600, kU = 2;
// The Part's worked example for 400 x 600: the pitch 322.51 x 498 from (38.74, 51).
constexpr float kPw = 322.51427f, kPh = 498, kX0 = 38.742863f, kY0 = 51;
// Marks inset by 0.07 of the pitch width and 0.03 of its height.
constexpr float kMw = 0.86f * kPw, kMh = 0.94f * kPh;
// In numbers the marking rectangle starts at about (61.32, 65.94) and measures 277.36 x 468.12, so
// it ends at (338.68, 534.06). Most expectations below are fractions of these two lengths.
constexpr float kMl = kX0 + 0.07f * kPw, kMt = kY0 + 0.03f * kPh;
// The pitch is centred in its box, so the centre spot falls on the middle of the box, (200, 300).
constexpr float kCx = kW / 2, kMy = kH / 2;

// The commands of one kind whose colour has these red, green and blue, whatever its alpha.
std::vector<const DrawCommand*> OfHue(const DrawList& list, DrawKind kind, const Color& colour)
{
    // Holds pointers into the list's commands, so the list must outlive the result. Callers that
    // pass a temporary may use the result only within the same expression.
    std::vector<const DrawCommand*> found;
    for (const DrawCommand& c : list.Commands) {
        // A stroke is judged by its stroke colour and any other kind by its fill colour, since a
        // command's state carries both.
        const Color& k = kind == DrawKind::Stroke ? c.State.StrokeColor : c.State.FillColor;
        // The limit of 0.004 is just over one byte step (1 / 255 = 0.0039), enough for rounding.
        // Alpha is left out so that the faded rows and boards still count towards their layer.
        if (c.Kind == kind && std::abs(k.R - colour.R) <= 0.004f && std::abs(k.G - colour.G) <= 0.004f &&
            std::abs(k.B - colour.B) <= 0.004f)
            found.push_back(&c);
    }
    return found;
}

// The straight-edged figures of a path, each as its corner points (a close adds none).
std::vector<std::vector<Vec2>> Figures(const DrawCommand& command)
{
    std::vector<std::vector<Vec2>> figures;
    for (const auto& s : command.Path) {
        // A figure begins at a move. Arc segments add no point, so a circle or a head shows up as
        // a figure with only its opening move, and that still takes up an index in the result.
        if (s.Verb == PathVerb::MoveTo) figures.emplace_back();
        // The empty check drops a line that comes before the first move, where back() would have
        // no figure to refer to.
        if ((s.Verb == PathVerb::MoveTo || s.Verb == PathVerb::LineTo) && !figures.empty())
            figures.back().push_back(s.P0);
    }
    return figures;
}

struct Box
{
    // The box starts inside out, so the first point sets all four sides. With no points it stays
    // that way, and a comparison with a real box then fails.
    float Left = std::numeric_limits<float>::max(), Top = std::numeric_limits<float>::max();
    float Right = std::numeric_limits<float>::lowest(), Bottom = std::numeric_limits<float>::lowest();
};

Box BoxOf(const std::vector<Vec2>& points)
{
    Box b;
    for (const Vec2 p : points) {
        b.Left = std::min(b.Left, p.X);
        b.Right = std::max(b.Right, p.X);
        b.Top = std::min(b.Top, p.Y);
        b.Bottom = std::max(b.Bottom, p.Y);
    }
    return b;
}

void ExpectBox(const Box& b, float left, float top, float right, float bottom, const std::string& what)
{
    EXPECT_NEAR(b.Left, left, kTol) << what;
    EXPECT_NEAR(b.Top, top, kTol) << what;
    EXPECT_NEAR(b.Right, right, kTol) << what;
    EXPECT_NEAR(b.Bottom, bottom, kTol) << what;
}

// The arcs of a path (circles and the arcs of the markings).
std::vector<Platform::Ui::PathSegment> Arcs(const DrawCommand& command)
{
    // Segments are copied in path order, so the result stays valid after the command and its list
    // are gone, and an index tells which arc is meant.
    std::vector<Platform::Ui::PathSegment> arcs;
    for (const auto& s : command.Path)
        if (s.Verb == PathVerb::Arc) arcs.push_back(s);
    return arcs;
}

float PercentOf(const Platform::Ui::Element& e, Platform::Ui::PropertyId id)
{
    const auto* value = e.Style().Get(id);
    // A property that was never set inline gives NaN. No nearness check accepts NaN, so a missing
    // position fails the test instead of passing as 0.
    if (value == nullptr) return std::numeric_limits<float>::quiet_NaN();
    const auto length = std::get<Platform::Ui::Length>(*value);
    // The number alone would not show a switch to pixels, and the ball must be placed in percent
    // to follow the size of the pitch.
    EXPECT_EQ(length.Unit, Platform::Ui::LengthUnit::Percent);
    return length.Value;
}

// Puts pitches on a panel whose time moves only when a test passes a new reading to Update. Make
// adds a pitch and settles it, Advance lets timers run, and Stadium and Players record the two
// drawing layers separately. Pitches stay in the panel for the whole test; the sheet positions
// them absolutely, so a second one does not push the first aside.
class VfPitch : public ::testing::Test
{
protected:
    VfPitch()
    {
        // Large enough for the biggest box in the sheet: 600 px wide with the class "wide", 605 px
        // high with "thick".
        panel.SetSize({700, 700});
        panel.Root().AddStyleSheet(Platform::Ui::StyleSheet::Parse(kSheet, "vf-pitch.css"));
    }

    // The extra class is added before the pitch joins the panel, so its first styling already
    // includes it. After Settle the box and the channel colours can be read.
    std::shared_ptr<P> Make(std::string_view extra = "")
    {
        auto pitch = std::make_shared<P>();
        pitch->AddClass("pitch");
        if (!extra.empty()) pitch->AddClass(extra);
        panel.Root().Add(pitch);
        Settle();
        return pitch;
    }
    void Settle()
    {
        // The three updates use the same clock reading: styles and layout get several passes while
        // no time goes by, so a strike's hold or a beat is not used up.
        for (int i = 0; i < 3; ++i)
            panel.Update(now);
    }
    // Moves the clock in one step and updates once. Tests that need to see each beat therefore
    // advance beat by beat.
    void Advance(int64_t ms)
    {
        now += ms;
        panel.Update(now);
    }
    // Records the pitch element itself, without the players, who are drawn by the child that
    // Figures() returns. That split lets idle play repaint one layer and leave the other.
    static DrawList Stadium(P& pitch) { return Platform::Testing::Record(pitch); }
    static DrawList Players(P& pitch) { return Platform::Testing::Record(pitch.Figures()); }

    Platform::Ui::Panel panel;
    // Later readings are counted from here, so after Make a strike held for 600 ms ends at 1600.
    int64_t now = 1000;
};

// ---- where things stand -------------------------------------------------------------------------

struct FrameRow
{
    const char* Why;
    float W, H;
    float Pw, Ph, X0, Y0; // worked by hand: pw = min(0.83 W, 0.83 H / 1.5441177), ph = 1.5441177 pw
};

class VfPitchFrameTable : public ::testing::TestWithParam<FrameRow>
{
};

// The expected values come from the row and not from a second call into the code. For 600 x 400
// the height decides: the pitch is 215.01 wide and 332 high, which leaves (600 - 215.01) / 2 =
// 192.50 at the sides and 34 at the ends.
TEST_P(VfPitchFrameTable, CentresAPortraitPitchAndInsetsItsMarkings)
{
    const FrameRow& r = GetParam();
    // The box starts at (10, 20), not at zero, so a result that forgets the box's origin, or adds
    // it twice, fails.
    const auto f = VfPitchFrame::Of({10, 20, r.W, r.H}, kU);
    ASSERT_TRUE(f.has_value());
    EXPECT_NEAR(f->Pitch.Width, r.Pw, kTol);
    EXPECT_NEAR(f->Pitch.Height, r.Ph, kTol);
    EXPECT_NEAR(f->Pitch.X, 10 + r.X0, kTol);
    EXPECT_NEAR(f->Pitch.Y, 20 + r.Y0, kTol);
    EXPECT_NEAR(f->Marks.X, 10 + r.X0 + 0.07f * r.Pw, kTol);
    EXPECT_NEAR(f->Marks.Y, 20 + r.Y0 + 0.03f * r.Ph, kTol);
    EXPECT_NEAR(f->Marks.Width, 0.86f * r.Pw, kTol);
    EXPECT_NEAR(f->Marks.Height, 0.94f * r.Ph, kTol);
    EXPECT_NEAR(f->Cx, 10 + r.W / 2, kTol);
    EXPECT_NEAR(f->My, 20 + r.H / 2, kTol);
    // The inset is a share of the box and does not include its origin: 38.74 / 400 = 0.0969 across
    // and 51 / 600 = 0.085 along. The ball's percentages are built from these two numbers.
    EXPECT_NEAR(f->InsetFractions().X, r.X0 / r.W, 1e-5f);
    EXPECT_NEAR(f->InsetFractions().Y, r.Y0 / r.H, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Table, VfPitchFrameTable,
    ::testing::Values(
        // 0.83 x 600 / 1.5441177 = 322.51 < 332: the height decides.
        FrameRow{"four_hundred_by_six_hundred", 400, 600, kPw, kPh, kX0, kY0},
        // 0.83 x 400 / 1.5441177 = 215.01 < 498.
        FrameRow{"landscape_box_keeps_the_pitch_upright", 600, 400, 215.00952f, 332, 192.49524f, 34},
        // 0.83 x 300 = 249 < 0.83 x 1000 / 1.5441177: the width decides.
        FrameRow{"tall_box_fills_the_width", 300, 1000, 249, 384.48531f, 25.5f, 307.75735f}),
    TestNames::From(&FrameRow::Why));

// One row per way a box can be unusable, with the other values left good so that a single cause is
// tested.
struct EmptyRow
{
    const char* Why;
    float W, H, U;
};

class VfPitchNoFrame : public ::testing::TestWithParam<EmptyRow>
{
};

TEST_P(VfPitchNoFrame, GivesNothingToDraw)
{
    // The result must be empty, not a frame of size zero. The NaN rows matter because each ordered
    // comparison with NaN is false, so a check for "zero or less" alone would let them through.
    const EmptyRow& r = GetParam();
    EXPECT_FALSE(VfPitchFrame::Of({0, 0, r.W, r.H}, r.U).has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Table, VfPitchNoFrame,
    ::testing::Values(EmptyRow{"zero_line_width", 400, 600, 0}, EmptyRow{"negative_line_width", 400, 600, -1},
                      EmptyRow{"line_width_not_a_number", 400, 600, std::numeric_limits<float>::quiet_NaN()},
                      EmptyRow{"zero_width", 0, 600, 2}, EmptyRow{"negative_height", 400, -5, 2},
                      EmptyRow{"height_not_a_number", 400, std::numeric_limits<float>::quiet_NaN(), 2}),
    TestNames::From(&EmptyRow::Why));

TEST_F(VfPitch, TheFourHundredBySixHundredPitchPaintsItsGrassMarkingsAndGoalsToSize)
{
    auto pitch = Make();
    const DrawList list = Stadium(*pitch);

    // InColour also compares alpha, unlike OfHue, so this finds just the layer painted at full
    // strength.
    const auto grass = InColour(list, DrawKind::Fill, kGrass);
    ASSERT_EQ(grass.size(), 1U);
    // The right and bottom edges are 38.74 + 322.51 = 361.26 and 51 + 498 = 549.
    ExpectBox(BoxOf(Figures(*grass[0]).at(0)), 38.74f, 51, 361.26f, 549, "grass");

    // One stroke for every line: the marking rectangle first, then the halfway line.
    const auto lines = InColour(list, DrawKind::Stroke, kMarks);
    // The perimeter is stroked in the same hue at 0.55 alpha, so it is not counted here.
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_NEAR(lines[0]->State.LineWidth, kU, kTol);
    // Butt ends and mitred corners keep the lines to their exact length and the boxes square;
    // round ones would reach half a line width further.
    EXPECT_EQ(lines[0]->State.Cap, Platform::Ui::LineCap::Butt);
    EXPECT_EQ(lines[0]->State.Join, Platform::Ui::LineJoin::Miter);
    const auto figures = Figures(*lines[0]);
    // The indexes below rest on the drawing order: rectangle, halfway line, the circle's move, two
    // penalty boxes, two goal areas. A line added between them shifts each later index.
    ASSERT_GE(figures.size(), 7U);
    ExpectBox(BoxOf(figures[0]), kMl, kMt, kMl + kMw, kMt + kMh, "marking rectangle");
    // A level line has no height, so top and bottom are both 300.
    ExpectBox(BoxOf(figures[1]), kMl, kMy, kMl + kMw, kMy, "halfway line");
    // After the circle's move: both boxes, then both goal areas.
    ExpectBox(BoxOf(figures[3]), kCx - 0.3f * kMw, kMt, kCx + 0.3f * kMw, kMt + 0.155f * kMh, "top box");
    // The bottom box is measured back from the lower goal line: 534.06 - 72.56 = 461.50. The goal
    // areas follow the same pattern with 0.15 and 0.055.
    ExpectBox(BoxOf(figures[4]), kCx - 0.3f * kMw, kMt + kMh - 0.155f * kMh, kCx + 0.3f * kMw, kMt + kMh,
              "bottom box");
    ExpectBox(BoxOf(figures[5]), kCx - 0.15f * kMw, kMt, kCx + 0.15f * kMw, kMt + 0.055f * kMh, "top six");
    ExpectBox(BoxOf(figures[6]), kCx - 0.15f * kMw, kMt + kMh - 0.055f * kMh, kCx + 0.15f * kMw, kMt + kMh,
              "bottom six");

    // The top D starts on the box's inner edge (its move before the arc).
    ASSERT_GE(figures.size(), 8U);
    EXPECT_NEAR(figures[7].at(0).Y, kMt + 0.155f * kMh, kTol) << "the D's end on the box line";
    // The circle, the two arcs of the D and the four corners, by centre, radius and sweep.
    const auto arcs = Arcs(*lines[0]);
    // One centre circle, two D arcs and four corner arcs. Boxes and straight lines add no arcs to
    // the path.
    ASSERT_EQ(arcs.size(), 7U);
    struct ArcRow
    {
        float X, Y, R, From, To;
    };
    // The D's ends stand on the box line: its centre r sin 28 degrees back inside the box.
    const float d = 0.4f * 0.135f * kMw;
    // The factor is the sine of 28 degrees. With a radius of 14.98 the centre lies 7.03 inside the
    // box line, so an arc that starts at 28 degrees begins exactly on the line.
    const float sink = d * 0.46947156f;
    const float c = 0.05f * kMw;
    // Angles grow clockwise because y points down. The top D sweeps from 28 to 152 through 90,
    // bulging towards the halfway line, and the bottom D goes through 270 for the same reason.
    // Each corner arc covers the quarter turn that lies inside the markings.
    const ArcRow expected[] = {{kCx, kMy, 0.135f * kMw, 0, 360},
                               {kCx, kMt + 0.155f * kMh - sink, d, 28, 152},
                               {kCx, kMt + kMh - 0.155f * kMh + sink, d, 208, 332},
                               {kMl, kMt, c, 0, 90},
                               {kMl + kMw, kMt, c, 90, 180},
                               {kMl + kMw, kMt + kMh, c, 180, 270},
                               {kMl, kMt + kMh, c, 270, 360}};
    for (std::size_t i = 0; i < arcs.size(); ++i) {
        EXPECT_NEAR(arcs[i].P0.X, expected[i].X, kTol) << "arc " << i;
        EXPECT_NEAR(arcs[i].P0.Y, expected[i].Y, kTol) << "arc " << i;
        EXPECT_NEAR(arcs[i].Radius, expected[i].R, kTol) << "arc " << i;
        EXPECT_NEAR(arcs[i].StartDeg, expected[i].From, kTol) << "arc " << i;
        EXPECT_NEAR(arcs[i].EndDeg, expected[i].To, kTol) << "arc " << i;
        // The direction has to be checked as well: the same two angles drawn anticlockwise would
        // give the other part of the circle.
        EXPECT_FALSE(arcs[i].Anticlockwise) << "arc " << i;
    }

    // The centre spot 0.03 mw, the penalty spots 0.024 mw, 0.105 mh from each goal line.
    const auto spots = InColour(list, DrawKind::Fill, kMarks);
    // The three spots share one fill, so they are told apart by arc order: centre, top, bottom.
    // The radii are 8.32 for the centre and 6.66 for the penalty spots.
    ASSERT_EQ(spots.size(), 1U);
    const auto dots = Arcs(*spots[0]);
    ASSERT_EQ(dots.size(), 3U);
    EXPECT_NEAR(dots[0].Radius, 0.03f * kMw, kTol);
    EXPECT_NEAR(dots[1].Radius, 0.024f * kMw, kTol);
    EXPECT_NEAR(dots[1].P0.Y, kMt + 0.105f * kMh, kTol);
    EXPECT_NEAR(dots[2].P0.Y, kMt + kMh - 0.105f * kMh, kTol);

    // Both goals behind their lines, 0.24 mw wide and 0.032 mh deep, framed at twice the width.
    const auto frames = InColour(list, DrawKind::Stroke, kFrame);
    // Two strokes, the top goal first. No goal has been struck, so both have the plain frame
    // colour; after a strike one of them would be missing from this search.
    ASSERT_EQ(frames.size(), 2U);
    const float g = 0.032f * kMh;
    // The goal is 14.98 deep and lies outside the marking rectangle, from 50.96 to the goal line
    // at 65.94.
    ExpectBox(BoxOf(Figures(*frames[0]).at(0)), kCx - 0.12f * kMw, kMt - g, kCx + 0.12f * kMw, kMt,
              "top goal");
    ExpectBox(BoxOf(Figures(*frames[1]).at(0)), kCx - 0.12f * kMw, kMt + kMh, kCx + 0.12f * kMw,
              kMt + kMh + g, "bottom goal");
    EXPECT_NEAR(frames[0]->State.LineWidth, 2 * kU, kTol);
    // Three lines each way across each net.
    const auto nets = OfHue(list, DrawKind::Stroke, kNet);
    // Searched by hue because the nets are drawn at a reduced alpha.
    ASSERT_EQ(nets.size(), 2U);
    EXPECT_EQ(Figures(*nets[0]).size(), 6U);
    EXPECT_NEAR(nets[0]->State.LineWidth, kU, kTol) << "the width restored after a frame";
    // The first line across lies a quarter of the depth in from the back of the goal: 50.96 + 3.74
    // = 54.70.
    EXPECT_NEAR(BoxOf(Figures(*nets[0])[0]).Top, kMt - g + 0.25f * g, kTol);
}

TEST_F(VfPitch, SeatsRowsAndBoardsFollowTheBox)
{
    auto pitch = Make();
    const DrawList list = Stadium(*pitch);
    // Seat spacing 0.042 x 400 = 16.8, side 8.4; 51 / 16.8 rounds to 3 end rows, 38.74 / 16.8 to
    // 2 side rows.
    const auto rows = OfHue(list, DrawKind::Fill, kCrowd);
    // Each row is one fill, three end rows first and then two side rows, so rows[0] and rows[3]
    // are the two front rows.
    ASSERT_EQ(rows.size(), 5U);
    const auto front = Figures(*rows[0]);
    // x0, x0 + 16.8, ... up to x1 = 361.26: 20 seats above the pitch and 20 below.
    ASSERT_EQ(front.size(), 40U);
    const float d = 8.4f;
    // A seat is moved by a hash of its position, less one half, so the crowd looks uneven yet is
    // the same on each repaint. The key is cut to a whole number: 7 x 38.74 = 271.2 gives 271. For
    // a hash between 0 and 1 the shift is at most half a seat, 4.2 px.
    const float shift = d * (SportArt::Hash01(static_cast<int64_t>(7 * kX0)) - 0.5f);
    // The front row stands 0.7 of a row out from the grass: 51 x 0.7 / 3 = 11.9, so the seat
    // centres are at y = 39.1. The shift moves them along the row and never towards the pitch.
    ExpectBox(BoxOf(front[0]), kX0 + shift - d / 2, kY0 - 51 * 0.7f / 3 - d / 2, kX0 + shift + d / 2,
              kY0 - 51 * 0.7f / 3 + d / 2, "first seat of the front row above");
    ExpectBox(BoxOf(front[1]), kX0 + shift - d / 2, 549 + 51 * 0.7f / 3 - d / 2, kX0 + shift + d / 2,
              549 + 51 * 0.7f / 3 + d / 2, "its twin below");
    // The back end row: (2 + 0.7) / 3 of the stand's depth out, 31 in its hash.
    const auto back = Figures(*rows[2]);
    // The row index times 31 is added to the key, here 271.2 + 62, cut to 333. Without it the rows
    // would repeat the same pattern behind each other.
    const float backShift = d * (SportArt::Hash01(static_cast<int64_t>(7 * kX0 + 31 * 2)) - 0.5f);
    EXPECT_NEAR(BoxOf(back[0]).Left, kX0 + backShift - d / 2, kTol);
    EXPECT_NEAR(BoxOf(back[0]).Top, kY0 - 51 * 2.7f / 3 - d / 2, kTol);
    // Side rows: y = 8.4, 25.2, ... up to 600, 36 a side, the left and right seat of each pair.
    const auto side = Figures(*rows[3]);
    // From 8.4 in steps of 16.8 the 36th seat stands at 596.4, still within the 600 px of the box.
    // Side rows span the whole box height, while end rows span just the pitch's width.
    ASSERT_EQ(side.size(), 72U);
    // Side seats shift along y and use a key of their own: 11 x 8.4 = 92.4, cut to 92.
    const float sideShift = d * (SportArt::Hash01(static_cast<int64_t>(11 * 8.4f)) - 0.5f);
    ExpectBox(BoxOf(side[0]), kX0 - kX0 * 0.7f / 2 - d / 2, 8.4f + sideShift - d / 2,
              kX0 - kX0 * 0.7f / 2 + d / 2, 8.4f + sideShift + d / 2,
              "first seat of the front row on the left");
    EXPECT_NEAR(BoxOf(side[1]).Left, 361.26f + kX0 * 0.7f / 2 - d / 2, kTol);

    // Boards 0.042 pw deep: 15 down each side, 7 along each end, each its slot less 22 %.
    const auto faces = OfHue(list, DrawKind::Fill, kAccent);
    ASSERT_EQ(faces.size(), 2U) << "the boards, then the corner flags";
    const auto boards = Figures(*faces[0]);
    // 2 x 15 side boards followed by 2 x 7 end boards. The first board above the pitch is
    // therefore number 30.
    ASSERT_EQ(boards.size(), 44U);
    const float a = 0.042f * kPw;
    // A slot on the side is 498 / 15 = 33.2 long and the board fills 25.9 of it, leaving the gap
    // after the board. Its depth of 13.55 lies outside the grass.
    ExpectBox(BoxOf(boards[0]), kX0 - a, kY0, kX0, kY0 + 0.78f * kPh / 15, "first board on the left");
    ExpectBox(BoxOf(boards[30]), kX0, kY0 - a, kX0 + 0.78f * kPw / 7, kY0, "first board above");
    // The frame strips, 22 % of the depth: on the left edge of a side run, the top of an end run.
    const auto strips = InColour(list, DrawKind::Fill, kSteel.WithAlpha(0.5f));
    // Unlike the boards, the strips run the full length of each side without gaps, so there are
    // four figures and not 44.
    ASSERT_EQ(strips.size(), 1U);
    const auto strip = Figures(*strips[0]);
    ASSERT_EQ(strip.size(), 4U);
    ExpectBox(BoxOf(strip[0]), kX0 - a, kY0, kX0 - a + 0.22f * a, kY0 + kPh, "left run's strip");
    // The strips are not mirrored. The right run's strip is on its left edge, next to the grass,
    // while the left run's is on the far side; the same holds for the bottom and top runs.
    ExpectBox(BoxOf(strip[1]), kX0 + kPw, kY0, kX0 + kPw + 0.22f * a, kY0 + kPh, "right run's strip");
    ExpectBox(BoxOf(strip[2]), kX0, kY0 - a, kX0 + kPw, kY0 - a + 0.22f * a, "top run's strip");
    ExpectBox(BoxOf(strip[3]), kX0, kY0 + kPh, kX0 + kPw, kY0 + kPh + 0.22f * a, "bottom run's strip");
}

TEST_F(VfPitch, FlagsRiseAboveEachCornerAndLeanInward)
{
    auto pitch = Make();
    const DrawList list = Stadium(*pitch);
    const auto faces = OfHue(list, DrawKind::Fill, kAccent);
    // Boards and flags share the accent hue but not the alpha, and the boards are painted first,
    // so the flags are the second command.
    ASSERT_EQ(faces.size(), 2U);
    const auto flags = Figures(*faces[1]);
    ASSERT_EQ(flags.size(), 4U);
    // f is 24.96, which makes a flag 0.55 f = 13.73 wide and 0.42 f = 10.48 high.
    const float f = 0.09f * kMw;
    // Top-left leans right (k = +1), top-right left; each spans 0.42 f above its corner.
    ExpectBox(BoxOf(flags[0]), kMl, kMt - 0.42f * f, kMl + 0.55f * f, kMt, "top-left flag");
    // The right-hand flag is mirrored, so its box ends at the corner and does not begin there.
    ExpectBox(BoxOf(flags[1]), kMl + kMw - 0.55f * f, kMt - 0.42f * f, kMl + kMw, kMt, "top-right flag");
    ExpectBox(BoxOf(flags[3]), kMl, kMt + kMh - 0.42f * f, kMl + 0.55f * f, kMt + kMh, "bottom-left flag");
}

// The channel for the stand's corner radius is the element's own top-left border radius. One arc
// per corner shows that it reaches all four, and a pitch without the class must draw the stand
// with no arcs at all.
TEST_F(VfPitch, TheStandTakesTheTopLeftRadius)
{
    panel.Root().AddStyleSheet(
        Platform::Ui::StyleSheet::Parse(".rounded { border-top-left-radius: 24px; }", "round.css"));
    auto pitch = Make("rounded");
    const DrawList list = Stadium(*pitch);
    const auto stand = InColour(list, DrawKind::Fill, kStand);
    ASSERT_EQ(stand.size(), 1U);
    const auto corners = Arcs(*stand[0]);
    ASSERT_EQ(corners.size(), 4U);
    EXPECT_NEAR(corners[0].Radius, 24, kTol);
    auto square = Make();
    // The recorded list is a temporary that lives to the end of this expression. That is long
    // enough because the arcs are read within it; keeping the found command would leave a dangling
    // pointer.
    EXPECT_TRUE(Arcs(*InColour(Stadium(*square), DrawKind::Fill, kStand).at(0)).empty());
}

// ---- channels -----------------------------------------------------------------------------------

struct BlankRow
{
    const char* Why;
    const char* Class;
};

class VfPitchBlank : public VfPitch, public ::testing::WithParamInterface<BlankRow>
{
};

// Each class removes one size and keeps the others. "no-unit" drops the border but lowers the
// height to 600, so the content stays 400 x 600; "no-height" gives 2 px that the 2 px border uses
// up. Both layers must stay empty, since both are drawn from the same frame.
TEST_P(VfPitchBlank, PaintsNeitherTheStadiumNorThePlayers)
{
    auto pitch = Make(GetParam().Class);
    EXPECT_TRUE(Stadium(*pitch).IsEmpty());
    EXPECT_TRUE(Players(*pitch).IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Table, VfPitchBlank,
                         ::testing::Values(BlankRow{"no_line_width", "no-unit"},
                                           BlankRow{"zero_width", "no-width"},
                                           BlankRow{"zero_content_height", "no-height"}),
                         TestNames::From(&BlankRow::Why));

// Stand 1, crowd 3 + 2 rows, roof 1, boards and their strips 2, perimeter 1, grass 1, stripes 1,
// lines and spots 2, each goal's net and frame 4, flags 1, and per pylon three beams, a head and a
// row of lamps (4 x 5).
constexpr std::size_t kWholeStadium = 1 + 5 + 1 + 2 + 1 + 1 + 1 + 2 + 4 + 1 + 20;
// Home, away and the two keepers.
constexpr std::size_t kWholeTeams = 3;

// The sum above comes to 39 commands. The layer tests below subtract from it, so a layer added to
// the stadium has to change the constant first.
TEST_F(VfPitch, AWholeStadiumHasEveryLayer)
{
    auto pitch = Make();
    EXPECT_EQ(Stadium(*pitch).Commands.size(), kWholeStadium);
    EXPECT_EQ(Players(*pitch).Commands.size(), kWholeTeams);
}

struct LayerRow
{
    const char* Why;
    const char* Class;
    Color Gone;                 // no command of this hue, whatever its alpha
    DrawKind Kind;              // of this kind
    // Commands and not figures: the crowd takes 5 from the stadium because it is one fill per row,
    // however many seats a row has.
    std::size_t Stadium, Teams; // commands the layer takes from each
};

class VfPitchLayer : public VfPitch, public ::testing::WithParamInterface<LayerRow>
{
};

// Compares a whole pitch with one that has a single channel made transparent. The hue has to be
// gone, and the exact count shows that nothing else went with it: without steel 39 - 6 = 33
// commands remain, without floodlights 39 - 20 = 19.
TEST_P(VfPitchLayer, ATransparentChannelSkipsItsLayerAlone)
{
    const LayerRow& row = GetParam();
    auto whole = Make();
    const bool inStadium = !OfHue(Stadium(*whole), row.Kind, row.Gone).empty();
    // Guards against an empty success. If the hue never showed on a whole pitch, finding none
    // later would prove nothing. A layer belongs to the stadium or to the players, so one of the
    // two is enough.
    ASSERT_TRUE(inStadium || !OfHue(Players(*whole), row.Kind, row.Gone).empty())
        << "the layer shows with its colour";
    auto pitch = Make(row.Class);
    const DrawList stadium = Stadium(*pitch);
    const DrawList teams = Players(*pitch);
    EXPECT_TRUE(OfHue(stadium, row.Kind, row.Gone).empty());
    EXPECT_TRUE(OfHue(teams, row.Kind, row.Gone).empty());
    // This also covers commands of another hue that depend on the channel. The pylon heads are
    // steel, yet they leave with the floodlight and are part of its 20.
    EXPECT_EQ(stadium.Commands.size(), kWholeStadium - row.Stadium) << "the other layers stay";
    EXPECT_EQ(teams.Commands.size(), kWholeTeams - row.Teams);
    EXPECT_EQ(InColour(stadium, DrawKind::Fill, kGrass).size(), 1U) << "the grass stays";
}

INSTANTIATE_TEST_SUITE_P(Table, VfPitchLayer,
                         ::testing::Values(LayerRow{"crowd_no_seats", "no-crowd", kCrowd, DrawKind::Fill, 5,
                                                    0},
                                           LayerRow{"stand", "no-stand", kStand, DrawKind::Fill, 1, 0},
                                           LayerRow{"stripes", "no-stripe", kStripe, DrawKind::Fill, 1, 0},
                                           LayerRow{"nets", "no-net", kNet, DrawKind::Stroke, 2, 0},
                                           // The roof, the board strips and the four pylon heads.
                                           LayerRow{"steel", "no-steel", kSteel, DrawKind::Fill, 6, 0},
                                           // Twelve beams and four rows of lamps; the heads go with them.
                                           LayerRow{"floodlights", "no-flood", kFlood, DrawKind::Fill, 20, 0},
                                           // The boards and their strips, and the flags.
                                           LayerRow{"accent", "no-accent", kAccent, DrawKind::Fill, 3, 0},
                                           LayerRow{"home_kit", "no-home", kHome, DrawKind::Fill, 0, 1},
                                           LayerRow{"away_kit", "no-away", kAway, DrawKind::Fill, 0, 1},
                                           LayerRow{"keepers", "no-keeper", kKeeper, DrawKind::Fill, 0, 1}),
                         TestNames::From(&LayerRow::Why));

TEST_F(VfPitch, ATransparentCrowdLeavesTheRoofAndBoards)
{
    auto pitch = Make("no-crowd");
    const DrawList list = Stadium(*pitch);
    EXPECT_TRUE(OfHue(list, DrawKind::Fill, kCrowd).empty());
    // The roof and the boards are found by hue and exact alpha, which sets them apart from the
    // strips and heads in the same steel and from the flags in the same accent.
    EXPECT_EQ(InColour(list, DrawKind::Fill, kSteel.WithAlpha(0.42f)).size(), 1U) << "roof";
    EXPECT_EQ(InColour(list, DrawKind::Fill, kAccent.WithAlpha(0.72f)).size(), 1U) << "boards";
}

// One hue serves several layers at different strengths, so each search names the share expected of
// it. A changed share makes its own line fail.
TEST_F(VfPitch, FadedLayersTakeTheirShareOfTheirAlpha)
{
    auto pitch = Make();
    const DrawList list = Stadium(*pitch);
    // The front rows of the ends and of the sides are both at full alpha.
    EXPECT_EQ(InColour(list, DrawKind::Fill, kCrowd).size(), 2U) << "front rows";
    // Row i of n keeps 1 - 0.34 i / n of the alpha. The three end rows therefore stand at 1, 0.887
    // and 0.773, and the second of two side rows at 0.83.
    for (int i = 1; i < 3; ++i)
        EXPECT_EQ(
            InColour(list, DrawKind::Fill, kCrowd.WithAlpha(1 - 0.34f * static_cast<float>(i) / 3)).size(),
            1U)
            << "end row " << i;
    EXPECT_EQ(InColour(list, DrawKind::Fill, kCrowd.WithAlpha(1 - 0.34f / 2)).size(), 1U) << "back side row";
    EXPECT_EQ(InColour(list, DrawKind::Fill, kSteel.WithAlpha(0.42f)).size(), 1U) << "roof";
    EXPECT_EQ(InColour(list, DrawKind::Fill, kSteel.WithAlpha(0.5f)).size(), 1U) << "board strips";
    EXPECT_EQ(InColour(list, DrawKind::Fill, kSteel).size(), 4U) << "pylon heads";
    EXPECT_EQ(InColour(list, DrawKind::Fill, kAccent.WithAlpha(0.72f)).size(), 1U) << "board faces";
    EXPECT_EQ(InColour(list, DrawKind::Stroke, kMarks.WithAlpha(0.55f)).size(), 1U) << "perimeter";
    // The five bands are figures of a single fill, so the count of commands is 1 and the bands are
    // counted on the next line.
    EXPECT_EQ(InColour(list, DrawKind::Fill, kStripe.WithAlpha(0.55f)).size(), 1U) << "stripes";
    EXPECT_EQ(Figures(*InColour(list, DrawKind::Fill, kStripe.WithAlpha(0.55f)).at(0)).size(), 5U)
        << "bands 1, 3, 5, 7 and 9";
    EXPECT_EQ(InColour(list, DrawKind::Stroke, kNet.WithAlpha(0.45f)).size(), 2U) << "nets";
    EXPECT_EQ(InColour(list, DrawKind::Fill, kFlood.WithAlpha(kFloodAlpha * 0.05f)).size(), 8U)
        << "two wide beams a pylon";
    EXPECT_EQ(InColour(list, DrawKind::Fill, kFlood.WithAlpha(kFloodAlpha * 0.06f)).size(), 4U)
        << "one narrow beam a pylon";
    // The lamps keep the channel's whole alpha of 0.5, while the beams come down to 0.025 and
    // 0.03.
    EXPECT_EQ(InColour(list, DrawKind::Fill, kFlood.WithAlpha(kFloodAlpha)).size(), 4U) << "lamps";
}

TEST_F(VfPitch, PylonsStandInTheCornersAndAimAtThePitchCentre)
{
    auto pitch = Make();
    const DrawList list = Stadium(*pitch);
    const auto heads = InColour(list, DrawKind::Fill, kSteel);
    ASSERT_EQ(heads.size(), 4U);
    // Half the width and half the height of a head: 10.4 and 16.5. A head thus measures 20.8 x 33
    // and its centre is (m, n) from its corner of the box.
    const float m = 0.026f * kW, n = 0.0275f * kH;
    ExpectBox(BoxOf(Figures(*heads[0]).at(0)), 0, 0, 2 * m, 2 * n, "top-left head");
    // The third head stands diagonally opposite the first, so the two checks together pin the
    // box's far edges as well as its origin.
    ExpectBox(BoxOf(Figures(*heads[2]).at(0)), kW - 2 * m, kH - 2 * n, kW, kH, "bottom-right head");
    // The first lamp of the first head: 0.25 m wide from 0.125 m in, 0.56 n either side.
    const auto lamps = InColour(list, DrawKind::Fill, kFlood.WithAlpha(kFloodAlpha));
    // In numbers the lamp spans 1.3 to 3.9 across and 7.26 to 25.74 down.
    ExpectBox(BoxOf(Figures(*lamps[0]).at(0)), 0.125f * m, n - 0.56f * n, 0.375f * m, n + 0.56f * n,
              "first lamp");
    EXPECT_EQ(Figures(*lamps[0]).size(), 4U);
    // The widest beam: from the head's centre, 1.25 x 600 along the line to (200, 300), 0.42 of
    // that either side at the far end.
    const auto wide = InColour(list, DrawKind::Fill, kFlood.WithAlpha(kFloodAlpha * 0.05f));
    const auto beam = Figures(*wide[0]).at(0);
    ASSERT_EQ(beam.size(), 3U);
    // The apex is searched for by position, so the test does not depend on which corner the beam's
    // path starts from.
    const auto apex = std::find_if(beam.begin(), beam.end(), [m, n](Vec2 p) {
        return std::abs(p.X - m) < kTol && std::abs(p.Y - n) < kTol;
    });
    ASSERT_NE(apex, beam.end()) << "the beam starts at the head's centre";
    std::vector<Vec2> far;
    for (auto it = beam.begin(); it != beam.end(); ++it)
        if (it != apex) far.push_back(*it);
    // 1.25 x 600 = 750, measured from the head along the aim line. The centre is only 341.06 away,
    // so the beam ends well beyond it.
    const float reach = 1.25f * kH;
    // The two far corners lie at equal distances either side of the aim line, so their middle is
    // on the line itself, at about (427.3, 639.9). This checks the direction apart from the width.
    const Vec2 tipMid = (far[0] + far[1]) * 0.5f;
    const float toX = kCx - m, toY = kMy - n, len = std::hypot(toX, toY);
    EXPECT_NEAR(tipMid.X, m + reach * toX / len, 0.05f);
    EXPECT_NEAR(tipMid.Y, n + reach * toY / len, 0.05f);
    // The full width at the far end is 2 x 0.42 x 750 = 630.
    EXPECT_NEAR(std::hypot(far[0].X - far[1].X, far[0].Y - far[1].Y), 2 * 0.42f * reach, 0.05f);
}

// ---- goals --------------------------------------------------------------------------------------

struct GoalRow
{
    const char* Why;
    int Strikes; // 0 none, else the goal shown
    bool Home;
    // Expected frame colours by place on screen. The goal that lights is the one scored into, so a
    // home goal sets Bottom.
    Color Top, Bottom;
};

class VfPitchGoal : public VfPitch, public ::testing::WithParamInterface<GoalRow>
{
};

TEST_P(VfPitchGoal, LightsTheFrameOfTheGoalScoredInto)
{
    const GoalRow& row = GetParam();
    auto pitch = Make();
    // The clock is not advanced in this test, so the goal is still showing when the stadium is
    // recorded, whatever the hold.
    if (row.Strikes > 0) pitch->Strike(row.Home, 5000);
    const DrawList list = Stadium(*pitch);
    // The top goal's frame is drawn first.
    std::vector<const DrawCommand*> frames;
    // Frames are found by their doubled line width, not by colour, because the colour is what is
    // being tested.
    for (const DrawCommand& c : list.Commands)
        if (c.Kind == DrawKind::Stroke && std::abs(c.State.LineWidth - 2 * kU) < kTol) frames.push_back(&c);
    ASSERT_EQ(frames.size(), 2U);
    EXPECT_TRUE(Casino::Games::Testing::Near(frames[0]->State.StrokeColor, row.Top));
    EXPECT_TRUE(Casino::Games::Testing::Near(frames[1]->State.StrokeColor, row.Bottom));
    // Confirms by position that the first frame is the upper goal, so the two colour checks above
    // cannot pass with the goals swapped.
    EXPECT_LT(BoxOf(Figures(*frames[0]).at(0)).Top, kMy);
    // The floodlights 2.4 times brighter while a goal shows; the lamps held at full.
    const float boost = row.Strikes > 0 ? 2.4f : 1;
    EXPECT_EQ(InColour(list, DrawKind::Fill, kFlood.WithAlpha(kFloodAlpha * 0.06f * boost)).size(), 4U);
    EXPECT_EQ(InColour(list, DrawKind::Fill, kFlood.WithAlpha(std::min(kFloodAlpha * boost, 1.0f))).size(),
              4U);
}

INSTANTIATE_TEST_SUITE_P(
    Table, VfPitchGoal,
    ::testing::Values(GoalRow{"no_goal_both_plain", 0, false, kFrame, kFrame},
                      GoalRow{"home_goal_lights_the_bottom_goal", 1, true, kFrame, kAccent},
                      GoalRow{"away_goal_lights_the_top_goal", 1, false, kAccent, kFrame}),
    TestNames::From(&GoalRow::Why));

TEST_F(VfPitch, AStrikeShowsTheBallAtTheScoringEndUntilItsHoldEnds)
{
    auto pitch = Make();
    pitch->Strike(true, 600);
    EXPECT_EQ(pitch->Struck(), P::HomeGoal);
    EXPECT_TRUE(pitch->Ball().HasClass(P::StruckClass));
    // X runs along the pitch from the top goal line (0) to the bottom one (100), and Y runs across
    // it. A home goal leaves the ball at 98.5, just short of the bottom line.
    EXPECT_FLOAT_EQ(pitch->BallAt().X, 98.5f);
    EXPECT_FLOAT_EQ(pitch->BallAt().Y, 50);
    // One millisecond before the end the goal still shows; the next step ends it. Together the two
    // steps fix the hold at exactly 600 ms.
    Advance(599);
    EXPECT_EQ(pitch->Struck(), P::HomeGoal);
    Advance(1);
    EXPECT_EQ(pitch->Struck(), P::NoGoal);
    EXPECT_FALSE(pitch->Ball().HasClass(P::StruckClass));
    // When the hold ends, the ball returns to the centre as well as losing its mark.
    EXPECT_FLOAT_EQ(pitch->BallAt().X, 50);

    // A hold of zero is raised to 1 ms. The update at the same reading must not end the goal,
    // otherwise it could vanish before it was ever drawn.
    pitch->Strike(false, 0);
    EXPECT_EQ(pitch->Struck(), P::AwayGoal);
    EXPECT_FLOAT_EQ(pitch->BallAt().X, 1.5f);
    Advance(0);
    EXPECT_EQ(pitch->Struck(), P::AwayGoal) << "a hold of at least 1 ms";
    Advance(1);
    EXPECT_EQ(pitch->Struck(), P::NoGoal);
}

// ---- the generation -----------------------------------------------------------------------------

TEST_F(VfPitch, AResetSilencesThePendingStrikeTimer)
{
    auto pitch = Make();
    pitch->Strike(true, 600);
    Advance(300);
    pitch->Reset();
    // Read after the reset, which itself raises the count, so a further change can come only from
    // the old timer.
    const uint64_t generation = pitch->Generation();
    // Any place off the centre will do: a late reset would bring the ball back to (50, 50) and
    // give itself away.
    pitch->PlaceBall(20, 30);
    Advance(300); // the strike's own timer
    EXPECT_EQ(pitch->Generation(), generation) << "no second reset";
    EXPECT_FLOAT_EQ(pitch->BallAt().X, 20) << "the ball stays where it was put";
    EXPECT_FLOAT_EQ(pitch->BallAt().Y, 30);
}

// Counted from the first strike, the second comes at 300, the first timer falls due at 600 and the
// second at 900. At 600 the away goal must still show, because the older timer belongs to an
// earlier generation.
TEST_F(VfPitch, AnOlderStrikesTimerNeverEndsANewerGoal)
{
    auto pitch = Make();
    pitch->Strike(true, 600);
    Advance(300);
    pitch->Strike(false, 600);
    Advance(300); // the first goal's hold is over
    EXPECT_EQ(pitch->Struck(), P::AwayGoal);
    EXPECT_TRUE(pitch->Ball().HasClass(P::StruckClass));
    EXPECT_FLOAT_EQ(pitch->BallAt().X, 1.5f);
    Advance(300); // the second's
    EXPECT_EQ(pitch->Struck(), P::NoGoal);
}

// Runs the same checks on a fresh pitch for each of the two calls, which must leave the same state
// behind.
TEST_F(VfPitch, ResetAndSealedBringTheBallHomeAndStopThePlay)
{
    for (const bool sealed : {false, true}) {
        auto pitch = Make();
        pitch->Strike(true, 5000);
        // Play is started after the strike because a strike ends idle play. In the other order the
        // check that play is running would fail.
        pitch->StartPlay(100);
        Advance(1);
        ASSERT_TRUE(pitch->IsPlaying());
        const uint64_t before = pitch->Generation();
        if (sealed)
            pitch->Sealed();
        else
            pitch->Reset();
        // One step exactly: the count goes up once per call, even though a goal and idle play are
        // both being cleared.
        EXPECT_EQ(pitch->Generation(), before + 1) << (sealed ? "sealed" : "reset");
        EXPECT_EQ(pitch->Struck(), P::NoGoal);
        EXPECT_FALSE(pitch->Ball().HasClass(P::StruckClass));
        EXPECT_FALSE(pitch->IsPlaying());
        EXPECT_FLOAT_EQ(pitch->BallAt().X, 50);
        EXPECT_FLOAT_EQ(pitch->BallAt().Y, 50);
    }
}

// ---- idle play ----------------------------------------------------------------------------------

TEST_F(VfPitch, IdlePlayMovesTheBallEveryBeatAndTouches)
{
    auto pitch = Make();
    int touches = 0;
    pitch->StartPlay(400, [&touches] { ++touches; });
    EXPECT_TRUE(pitch->IsPlaying());
    // The first beat comes a millisecond after the start and not a whole beat later; the following
    // ones are 400 ms apart.
    Advance(1);
    // Each round starts just after beat p. The first 200 ms must bring nothing, and the second 200
    // ms bring beat p + 1, so the loop leaves five touches behind.
    for (int p = 1; p <= 4; ++p) {
        EXPECT_EQ(touches, p);
        EXPECT_EQ(pitch->PlayBeat(), static_cast<uint64_t>(p));
        // The place depends on the beat's number alone, with keys 2p and 2p + 1, so a test can
        // work it out. With hashes between 0 and 1 the ball keeps to 34..66 along the pitch and
        // 22..78 across it.
        EXPECT_FLOAT_EQ(pitch->BallAt().X, 34 + 32 * SportArt::Hash01(2 * p)) << "beat " << p;
        EXPECT_FLOAT_EQ(pitch->BallAt().Y, 22 + 56 * SportArt::Hash01(2 * p + 1)) << "beat " << p;
        Advance(200);
        EXPECT_EQ(touches, p) << "nothing between beats";
        Advance(200);
    }
    pitch->StopPlay();
    EXPECT_FALSE(pitch->IsPlaying());
    // Taken after stopping, so it includes the fifth beat. The 2000 ms that follow would hold five
    // more if a timer were still alive.
    const int stopped = touches;
    Advance(2000);
    EXPECT_EQ(touches, stopped);
}

// Beats at 1 ms and 101 ms make two. Reset stops the play but not the count, so the restarted play
// opens with beat 3 and the key 2 x 3 = 6. A count that began again would repeat the same passes.
TEST_F(VfPitch, TheBeatCountCarriesOverARestart)
{
    auto pitch = Make();
    pitch->StartPlay(100);
    Advance(1);
    Advance(100);
    ASSERT_EQ(pitch->PlayBeat(), 2U);
    pitch->Reset();
    pitch->StartPlay(100);
    Advance(1);
    EXPECT_EQ(pitch->PlayBeat(), 3U);
    EXPECT_FLOAT_EQ(pitch->BallAt().X, 34 + 32 * SportArt::Hash01(6));
}

TEST_F(VfPitch, AStrikeEndsTheIdlePlay)
{
    auto pitch = Make();
    int touches = 0;
    pitch->StartPlay(100, [&touches] { ++touches; });
    Advance(1);
    pitch->Strike(true, 5000);
    EXPECT_FALSE(pitch->IsPlaying());
    Advance(500);
    // The one touch is the beat before the strike. At 100 ms a beat, the 500 ms afterwards had
    // room for five.
    EXPECT_EQ(touches, 1);
    EXPECT_FLOAT_EQ(pitch->BallAt().X, 98.5f) << "the ball stays in the goal";
}

// A beat of -5 is raised to 1 ms, so each step of a millisecond brings one touch. Without a lower
// limit the timer would have a delay of zero or less.
TEST_F(VfPitch, ABeatBelowOneMillisecondPlaysEveryMillisecond)
{
    auto pitch = Make();
    int touches = 0;
    pitch->StartPlay(-5, [&touches] { ++touches; });
    Advance(1);
    Advance(1);
    Advance(1);
    EXPECT_EQ(touches, 3);
}

TEST_F(VfPitch, IdlePlayRepaintsOnlyThePlayers)
{
    auto pitch = Make();
    // Making the pitch has already asked for repaints. Both marks are cleared so that whatever is
    // set afterwards comes from the play.
    pitch->ClearRepaintDirty();
    pitch->Figures().ClearRepaintDirty();
    pitch->StartPlay(100);
    Advance(1);
    EXPECT_TRUE(pitch->Figures().IsRepaintDirty());
    EXPECT_FALSE(pitch->IsRepaintDirty()) << "the stadium stands still";
}

// ---- the players --------------------------------------------------------------------------------

struct LeanRow
{
    const char* Why;
    float BallX;
    // The place is clamped to 0..100 first and then scaled: at 75 it is (0.75 - 0.5) x 0.3 =
    // 0.075. So 140 leans no further than 100, and NaN counts as 0.
    float Lean; // of the marking height
};

class VfPitchLean : public ::testing::TestWithParam<LeanRow>
{
};

TEST_P(VfPitchLean, FollowsTheBallUpToTheEnds)
{
    EXPECT_NEAR(P::LeanOf(GetParam().BallX), GetParam().Lean, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(
    Table, VfPitchLean,
    ::testing::Values(LeanRow{"centre_spot", 50, 0}, LeanRow{"top_goal_line", 0, -0.15f},
                      LeanRow{"bottom_goal_line", 100, 0.15f}, LeanRow{"three_quarters", 75, 0.075f},
                      LeanRow{"beyond_the_bottom", 140, 0.15f}, LeanRow{"beyond_the_top", -30, -0.15f},
                      LeanRow{"not_a_number_as_the_top", std::numeric_limits<float>::quiet_NaN(), -0.15f}),
    TestNames::From(&LeanRow::Why));

struct PlayerRow
{
    const char* Why;
    int Team, J;
    float BallX;
    float Depth; // 0.2 + 0.11 (j div 3) home, 0.8 - 0.11 (j div 3) away
    // Players stand three to a row, so J = 4 is row 1, lane 1. The tenth, J = 9, is alone in row 3
    // and takes the left lane, not the middle.
    float Lane;  // ((j mod 3) + 0.5) / 3
};

class VfPitchPlayer : public ::testing::TestWithParam<PlayerRow>
{
};

TEST_P(VfPitchPlayer, StandsInItsRowLeaningAfterTheBall)
{
    const PlayerRow& r = GetParam();
    const auto f = VfPitchFrame::Of({0, 0, kW, kH}, kU);
    ASSERT_TRUE(f.has_value());
    const P::Figure who = P::Outfielder(*f, r.Team, r.J, r.BallX);
    // Each outfielder has a key of his own, 211 to 220 for home and 221 to 230 for away. The
    // offsets -74 and -140 below give ranges that do not overlap, so place and phase do not draw
    // on the same hash.
    const int64_t k = 211 + 10 * r.Team + r.J;
    // The lanes end up at 0.26, 0.5 and 0.74 of the marking width. The hash adds at most 0.06
    // either way, so the lanes stay apart.
    const float u =
        std::clamp(r.Lane * 0.72f + 0.14f + (SportArt::Hash01(k - 74) - 0.5f) * 0.12f, 0.1f, 0.94f);
    // The same lean is added for both teams, so they shift the same way and do not close in on
    // each other.
    const float lean = (std::clamp(r.BallX, 0.0f, 100.0f) / 100 - 0.5f) * 0.3f;
    // For the home player in row 1 with the ball at 100 this is 0.15 + 0.31 = 0.46 before the
    // hash's 0.025 either way. The clamp keeps the feet inside the marking rectangle.
    const float v = std::clamp(lean + r.Depth + (SportArt::Hash01(k - 140) - 0.5f) * 0.05f, 0.04f, 0.96f);
    EXPECT_NEAR(who.Foot.X, kMl + kMw * u, kTol);
    EXPECT_NEAR(who.Foot.Y, kMt + kMh * v, kTol);
    EXPECT_NEAR(who.Height, 0.105f * kMw, kTol) << "29.12 px beats six line widths";
    // Home looks towards the bottom goal and away towards the top one.
    EXPECT_FLOAT_EQ(who.Facing, r.Team == 0 ? 1.0f : -1.0f);
    EXPECT_FLOAT_EQ(who.Phase, SportArt::Hash01(k));
}

INSTANTIATE_TEST_SUITE_P(
    Table, VfPitchPlayer,
    ::testing::Values(PlayerRow{"home_first_at_rest", 0, 0, 50, 0.2f, 0.5f / 3},
                      PlayerRow{"home_middle_of_second_row", 0, 4, 50, 0.31f, 1.5f / 3},
                      PlayerRow{"home_tenth_alone_in_the_fourth_row", 0, 9, 50, 0.53f, 0.5f / 3},
                      PlayerRow{"away_first", 1, 0, 50, 0.8f, 0.5f / 3},
                      PlayerRow{"away_right_of_third_row", 1, 8, 50, 0.58f, 2.5f / 3},
                      PlayerRow{"home_pressing_the_bottom_goal", 0, 5, 100, 0.31f, 2.5f / 3},
                      PlayerRow{"away_back_at_the_top", 1, 2, 0, 0.8f, 2.5f / 3}),
    TestNames::From(&PlayerRow::Why));

// A keeper is worked out from the frame and the goal alone; there is no ball argument, so keepers
// do not lean. Their phase is fixed at 0.5 and not hashed.
TEST_F(VfPitch, KeepersGuardBothGoals)
{
    const auto f = VfPitchFrame::Of({0, 0, kW, kH}, kU);
    ASSERT_TRUE(f.has_value());
    const float hp = 0.105f * kMw;
    const P::Figure top = P::Keeper(*f, 0);
    const P::Figure bottom = P::Keeper(*f, 1);
    EXPECT_NEAR(top.Foot.X, kCx, kTol);
    // The top keeper's feet are a full player's height below the line, at 95.06. With the feet
    // nearer the line, the body, which is drawn upwards from them, would stand in the goal.
    EXPECT_NEAR(top.Foot.Y, kMt + hp, kTol);
    EXPECT_FLOAT_EQ(top.Facing, 1);
    // The bottom keeper needs just 0.02 of the height, 9.36 px, because the body already rises
    // into the pitch.
    EXPECT_NEAR(bottom.Foot.Y, kMt + kMh - 0.02f * kMh, kTol);
    EXPECT_FLOAT_EQ(bottom.Facing, -1);
    EXPECT_FLOAT_EQ(top.Phase, 0.5f);
    EXPECT_FLOAT_EQ(bottom.Phase, 0.5f);
}

// In a small box the share of the width would give figures too thin for their lines, so six line
// widths is the lower limit.
TEST_F(VfPitch, AThinBoxKeepsPlayersSixLineWidthsTall)
{
    const auto f = VfPitchFrame::Of({0, 0, 100, 160}, 3);
    ASSERT_TRUE(f.has_value());
    // mw = 0.86 x 83 = 71.38, so 0.105 mw = 7.49 < 18.
    EXPECT_NEAR(P::PlayerSize(*f), 18, kTol);
}

TEST_F(VfPitch, EachTeamIsOneFillOfTenPlayersDrawnToTheirFigures)
{
    auto pitch = Make();
    const DrawList list = Players(*pitch);
    const auto home = InColour(list, DrawKind::Fill, kHome);
    ASSERT_EQ(home.size(), 1U);
    // Per player: a shirt, two legs and an arm, then the head.
    EXPECT_EQ(Figures(*home[0]).size(), 10U * 5U);
    const auto heads = Arcs(*home[0]);
    ASSERT_EQ(heads.size(), 10U);
    const auto f = VfPitchFrame::Of({0, 0, kW, kH}, kU);
    // The ball of an untouched pitch is at 50, so the figure worked out here has no lean, just
    // like the one that was drawn.
    const P::Figure first = P::Outfielder(*f, 0, 0, 50);
    const float h = first.Height;
    const float shoulders = first.Foot.Y - 0.7f * h;
    EXPECT_NEAR(heads[0].Radius, 0.145f * h, kTol);
    // The head's centre is 0.95 of its radius above the shoulders, so the circle dips slightly
    // into the shirt and no gap shows between them.
    EXPECT_NEAR(heads[0].P0.X, first.Foot.X, kTol);
    EXPECT_NEAR(heads[0].P0.Y, shoulders - 0.95f * 0.145f * h, kTol);
    // The shirt: 0.17 h either side at the shoulders, 0.68 of that at the hips.
    const auto shirt = Figures(*home[0])[0];
    ExpectBox(BoxOf(shirt), first.Foot.X - 0.17f * h, shoulders, first.Foot.X + 0.17f * h,
              first.Foot.Y - 0.42f * h, "shirt");
    // The legs run from the hips to a stride either side of the feet: each quad's middle is
    // halfway along its limb.
    const float a = 0.17f * h;
    // The phase sets how far the legs are apart: with h = 29.12 the stride goes from 2.91 at phase
    // 0 to 7.57 at phase 1, so it never closes completely.
    const float stride = (0.16f * first.Phase + 0.1f) * h;
    const float hips = first.Foot.Y - 0.42f * h;
    // Figure 1 is the leg on the left and figure 2 the one on the right; the sign mirrors the
    // expected place.
    for (const auto& [figure, side] : {std::pair{1, -1.0f}, std::pair{2, 1.0f}}) {
        const auto leg = Figures(*home[0])[static_cast<std::size_t>(figure)];
        ASSERT_EQ(leg.size(), 4U);
        // The mean of the four corners is the middle of the limb whatever its thickness and
        // whichever corner comes first.
        const Vec2 middle = (leg[0] + leg[1] + leg[2] + leg[3]) * 0.25f;
        // The leg starts 0.4 of the half shirt width from the centre and ends a stride away, so
        // its middle is the mean of the two.
        EXPECT_NEAR(middle.X, first.Foot.X + side * (0.4f * a + stride) / 2, kTol) << figure;
        EXPECT_NEAR(middle.Y, (hips + first.Foot.Y) / 2, kTol) << figure;
    }
    EXPECT_EQ(InColour(list, DrawKind::Fill, kAway).size(), 1U);
    const auto keepers = InColour(list, DrawKind::Fill, kKeeper);
    ASSERT_EQ(keepers.size(), 1U);
    // Both keepers share one fill, one head each, and are not part of either team's ten.
    EXPECT_EQ(Arcs(*keepers[0]).size(), 2U);
}

// Signed area of a figure, y down: above 0 when it runs clockwise on screen.
float TwiceArea(const std::vector<Vec2>& points)
{
    // The shoelace sum. A unit square taken (0,0), (1,0), (1,1), (0,1), which is clockwise with y
    // down, gives 0 + 1 + 1 + 0 = 2; taken the other way round it gives -2.
    float sum = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 a = points[i];
        // The remainder joins the last point to the first, since Figures adds no point for a
        // close.
        const Vec2 b = points[(i + 1) % points.size()];
        sum += a.X * b.Y - b.X * a.Y;
    }
    return sum;
}

TEST_F(VfPitch, EveryPartOfAPlayerWindsOneWaySoOverlapsNeverCutHoles)
{
    // A team is one non-zero fill: a leg or an arm wound against the shirt would cancel it where
    // they cross and leave a hole. Heads are clockwise arcs, so every quad must be clockwise too.
    auto pitch = Make();
    // The rest position and the two furthest leans, so the winding is checked at both ends of the
    // players' movement.
    for (const float ballX : {0.0f, 50.0f, 100.0f}) {
        pitch->PlaceBall(ballX, 50);
        const DrawList list = Players(*pitch);
        // Each kit must come out as exactly one fill; split into several, the question of overlaps
        // would no longer be tested in one path.
        for (const Color& kit : {kHome, kAway, kKeeper}) {
            const auto fills = InColour(list, DrawKind::Fill, kit);
            ASSERT_EQ(fills.size(), 1U);
            for (const auto& figure : Figures(*fills[0])) {
                if (figure.size() < 3) continue; // a head's opening move
                EXPECT_GT(TwiceArea(figure), 0) << "ball at " << ballX;
            }
            for (const auto& head : Arcs(*fills[0]))
                EXPECT_FALSE(head.Anticlockwise);
        }
    }
}

// Links the drawing to the calculation: with the ball at the bottom line, the painted heads must
// stand where Outfielder puts them for the same ball.
TEST_F(VfPitch, ThePlayersPaintLeansAfterTheBall)
{
    auto pitch = Make();
    const auto f = VfPitchFrame::Of({0, 0, kW, kH}, kU);
    pitch->PlaceBall(100, 50);
    // The arcs are copies, so they may outlive the recorded list, which is gone at the end of this
    // statement. They come in player order, which the loop below relies on.
    const auto heads = Arcs(*InColour(Players(*pitch), DrawKind::Fill, kAway).at(0));
    ASSERT_EQ(heads.size(), 10U);
    for (int j = 0; j < 10; ++j) {
        const P::Figure at = P::Outfielder(*f, 1, j, 100);
        EXPECT_NEAR(heads[static_cast<std::size_t>(j)].P0.X, at.Foot.X, kTol) << j;
        EXPECT_NEAR(heads[static_cast<std::size_t>(j)].P0.Y,
                    at.Foot.Y - 0.7f * at.Height - 0.95f * 0.145f * at.Height, kTol)
            << j;
    }
    // At the bottom goal line the whole away side stands 0.15 mh lower than at rest (none of them
    // reaches the clamp at 0.96).
    const P::Figure rest = P::Outfielder(*f, 1, 0, 50);
    const P::Figure pressed = P::Outfielder(*f, 1, 0, 100);
    // Subtracting the two places cancels the row and the hash and leaves the lean: 0.15 x 468.12 =
    // 70.22 px.
    EXPECT_NEAR(pressed.Foot.Y - rest.Foot.Y, 0.15f * kMh, kTol);
}

// ---- the ball on screen -------------------------------------------------------------------------

struct BallRow
{
    const char* Why;
    float X, Y;      // pitch units
    float Left, Top; // percent: 100 (b + (1 - 2 b) y / 100) across, by x along
};

class VfPitchBall : public VfPitch, public ::testing::WithParamInterface<BallRow>
{
};

// For 400 x 600 the pitch stands 38.74 / 400 = 0.096857 in from each side and 51 / 600 = 0.085
// from each end.
TEST_P(VfPitchBall, SitsOnThePitchByLeftAndTopPercent)
{
    const BallRow& r = GetParam();
    auto pitch = Make();
    pitch->PlaceBall(r.X, r.Y);
    // The axes trade places: Y, across the pitch, sets Left, and X, along it, sets Top. At (98.5,
    // 50) Left is 50 and Top is 8.5 + 83 x 0.985 = 90.255.
    EXPECT_NEAR(PercentOf(pitch->Ball(), Platform::Ui::PropertyId::Left), r.Left, 1e-3f);
    EXPECT_NEAR(PercentOf(pitch->Ball(), Platform::Ui::PropertyId::Top), r.Top, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Table, VfPitchBall,
                         ::testing::Values(BallRow{"centre_spot", 50, 50, 50, 50},
                                           BallRow{"home_goal_end", 98.5f, 50, 50, 8.5f + 83 * 0.985f},
                                           BallRow{"away_goal_end", 1.5f, 50, 50, 8.5f + 83 * 0.015f},
                                           BallRow{"top_left_corner", 0, 0, 9.6857153f, 8.5f},
                                           BallRow{"bottom_right_corner", 100, 100, 90.314285f, 91.5f}),
                         TestNames::From(&BallRow::Why));

// Without a layout there is no frame to take an inset from, so 0.085 serves in both directions. At
// (0, 100) that gives 100 x (0.085 + 0.83) = 91.5 from the left and 8.5 from the top.
TEST_F(VfPitch, TheBallUsesTheStandInsetBeforeTheBoxIsKnown)
{
    auto pitch = std::make_shared<P>(); // never laid out
    pitch->PlaceBall(0, 100);
    EXPECT_NEAR(PercentOf(pitch->Ball(), Platform::Ui::PropertyId::Left), 91.5f, 1e-3f);
    EXPECT_NEAR(PercentOf(pitch->Ball(), Platform::Ui::PropertyId::Top), 8.5f, 1e-3f);
}

TEST_F(VfPitch, ANewSizePlacesTheBallAgain)
{
    auto pitch = Make();
    pitch->PlaceBall(50, 100);
    EXPECT_NEAR(PercentOf(pitch->Ball(), Platform::Ui::PropertyId::Left), 90.314285f, 1e-3f);
    // The class makes the content 600 x 400. The test does not place the ball again, so the move
    // from 90.31 to 67.92 percent has to come from the change of size itself.
    pitch->AddClass("wide");
    Settle();
    // 600 x 400: the pitch 215.01 wide from 192.50, 0.320825 of the width.
    EXPECT_NEAR(PercentOf(pitch->Ball(), Platform::Ui::PropertyId::Left), 100 * (1 - 0.32082540f), 1e-3f);
}

// ---- construction and repaints ------------------------------------------------------------------

TEST_F(VfPitch, BuildsItsProbesTheFiguresLayerAndTheBallInOrder)
{
    auto pitch = Make();
    const std::vector<std::string> names{"home",   "away", "keeper", "crowd", "stand",
                                         "stripe", "net",  "steel",  "flood"};
    // The order of the names is part of the contract: probes are looked up by index, as with
    // Probe(0) for the home kit in the restyle test.
    ASSERT_EQ(pitch->Probes().Count(), names.size());
    // Nine probes, the players' layer and the ball make eleven children. The last two are found by
    // position below.
    ASSERT_EQ(pitch->ChildCount(), names.size() + 2);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const Platform::Ui::Element* probe = pitch->Probes().Probe(i);
        ASSERT_NE(probe, nullptr);
        EXPECT_EQ(pitch->ChildAt(i), probe);
        EXPECT_TRUE(probe->HasClass("vf__pitch-ink"));
        EXPECT_TRUE(probe->HasClass("vf__pitch-ink--" + names[i])) << i;
        // A pitch is there to be looked at, so the probes, the players' layer, the ball and the
        // element itself all ignore the pointer.
        EXPECT_EQ(probe->Picking(), Platform::Ui::PickingMode::Ignore);
    }
    EXPECT_EQ(pitch->ChildAt(names.size()), &pitch->Figures());
    EXPECT_EQ(pitch->ChildAt(names.size() + 1), &pitch->Ball());
    EXPECT_TRUE(pitch->Ball().HasClass("vf__pitch-ball"));
    EXPECT_EQ(pitch->Ball().Picking(), Platform::Ui::PickingMode::Ignore);
    EXPECT_EQ(pitch->Figures().Picking(), Platform::Ui::PickingMode::Ignore);
    EXPECT_EQ(pitch->Picking(), Platform::Ui::PickingMode::Ignore);
    // The layer covers the element inside its borders.
    const auto layer = pitch->Figures().Layout();
    EXPECT_NEAR(layer.X, 0, kTol);
    EXPECT_NEAR(layer.Y, 0, kTol);
    EXPECT_NEAR(layer.Width, kW, kTol);
    EXPECT_NEAR(layer.Height, kH, kTol);
    EXPECT_EQ(pitch->Struck(), P::NoGoal);
    EXPECT_FLOAT_EQ(pitch->BallAt().X, 50);
    EXPECT_FLOAT_EQ(pitch->BallAt().Y, 50);
}

TEST_F(VfPitch, AskForARepaintOfBothLayersAMillisecondAfterJoiningAPanel)
{
    // Brings the panel to the clock's 1000 before the pitch joins. The next update has the same
    // reading, so the delay of a millisecond is not over when the marks are cleared.
    panel.Update(now);
    auto pitch = std::make_shared<P>();
    pitch->AddClass("pitch");
    panel.Root().Add(pitch);
    panel.Update(now);
    pitch->ClearRepaintDirty();
    pitch->Figures().ClearRepaintDirty();
    Advance(1);
    EXPECT_TRUE(pitch->IsRepaintDirty());
    EXPECT_TRUE(pitch->Figures().IsRepaintDirty());
    // Clearing the mark again and moving on by another millisecond shows that the request does not
    // repeat.
    pitch->ClearRepaintDirty();
    Advance(1);
    EXPECT_FALSE(pitch->IsRepaintDirty()) << "once";
}

TEST_F(VfPitch, ARestyleRepaintsThePlayersWhereverItLands)
{
    // The kits live on the probes and the line width on the element: a sheet that changes either
    // must reach the players' layer, not only the stadium.
    for (const bool onProbe : {true, false}) {
        auto pitch = Make();
        // Cleared after the pitch has settled, so a mark found later was set by the restyle.
        pitch->ClearRepaintDirty();
        pitch->Figures().ClearRepaintDirty();
        // The first case recolours the home probe, a child of the pitch. The second raises the
        // bottom border to 5 px together with the height to 605, so the content stays 400 x 600
        // and just the line width changes.
        if (onProbe)
            pitch->Probes().Probe(0)->AddClass("recoloured");
        else
            pitch->AddClass("thick");
        Settle();
        EXPECT_TRUE(pitch->Figures().IsRepaintDirty()) << (onProbe ? "probe" : "element");
        const DrawList players = Players(*pitch);
        if (onProbe) {
            // The mark alone would not prove that the new kit is used, so the layer is recorded
            // again and searched for the new colour.
            EXPECT_EQ(InColour(players, DrawKind::Fill, Rgb(0xff, 0x80, 0x00)).size(), 1U);
        } else {
            // 6 x 5 px = 30 beats 0.105 mw = 29.12.
            const auto heads = Arcs(*InColour(players, DrawKind::Fill, kHome).at(0));
            // The head's radius goes from 0.145 x 29.12 = 4.22 to 4.35, a difference well above
            // the tolerance of 0.01.
            EXPECT_NEAR(heads.at(0).Radius, 0.145f * 30, kTol);
        }
    }
}

} // namespace
} // namespace Casino::Games::VirtualFootball
