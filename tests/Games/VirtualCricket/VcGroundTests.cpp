// The cricket ground through the recording painter, on the panel's manual clock: where the rope,
// strip, players and seats stand for a box, which style channel draws which layer and what a
// transparent one leaves out, the ball's flight and return by delivery, the wagon wheel by innings,
// the struck stumps and the brighter floodlights, the warm-up hops and the generation that keeps an
// older ball's timer off a newer ball.
#include "Games/VirtualCricket/VcGroundElement.h"

#include "Games/support/ArtPanel.h"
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
#include <numbers>
#include <string>
#include <vector>

namespace Casino::Games::VirtualCricket {
namespace {

using Casino::Games::Testing::InColour;
using Casino::Games::Testing::InRgb;
using Casino::Games::Testing::Rgb;
using Platform::Ui::Color;
using Platform::Ui::DrawCommand;
using Platform::Ui::DrawKind;
using Platform::Ui::DrawList;
using Platform::Ui::PathVerb;
using Platform::Ui::Vec2;
using G = VcGroundElement;

// Each channel its own colour, so a command tells which layer drew it. The ground's content box
// is 400 x 300 with a stroke unit of 2 px (the bottom border; the box is border-box).
constexpr std::string_view kSheet = R"(
.ground { position: absolute; left: 0; top: 0; width: 400px; height: 302px;
  color: #f0f0e0; background-tint-color: #208040;
  border-top-color: #ffd040; border-left-color: #c0a070; border-bottom-color: rgba(0, 0, 0, 0);
  border-left-width: 0; border-top-width: 0; border-right-width: 0; border-bottom-width: 2px; }
.vc__ground-ink--team-a { color: #2050c0; }
.vc__ground-ink--team-b { color: #c02050; }
.vc__ground-ink--crowd { color: #8060a0; }
.vc__ground-ink--stand { color: #101820; }
.vc__ground-ink--stripe { color: #40a060; }
.vc__ground-ink--sight { color: #e8e8f0; }
.vc__ground-ink--steel { color: #708090; }
.vc__ground-ink--flood { color: #fff0c0; }
.no-unit { height: 300px; border-bottom-width: 0; }
.thick { height: 305px; border-bottom-width: 5px; }
.no-width { width: 0; }
.no-height { height: 2px; }
.no-team-a .vc__ground-ink--team-a { color: rgba(32, 80, 192, 0); }
.no-team-b .vc__ground-ink--team-b { color: rgba(192, 32, 80, 0); }
.no-crowd .vc__ground-ink--crowd { color: rgba(128, 96, 160, 0); }
.no-stand .vc__ground-ink--stand { color: rgba(16, 24, 32, 0); }
.no-stripe .vc__ground-ink--stripe { color: rgba(64, 160, 96, 0); }
.no-sight .vc__ground-ink--sight { color: rgba(232, 232, 240, 0); }
.no-steel .vc__ground-ink--steel { color: rgba(112, 128, 144, 0); }
.no-flood .vc__ground-ink--flood { color: rgba(255, 240, 192, 0); }
.no-lit { border-top-color: rgba(255, 208, 64, 0); }
)";

// These repeat the colours of kSheet by value, so a change in the sheet has to be made here as
// well. Chalk, grass, lit and pitch come from the ground's own color, background-tint-color,
// border-top-color and border-left-color; the other eight come from the ink probes. They must stay
// distinct, because the queries recognise a layer by its colour.
const Color kChalk = Rgb(0xf0, 0xf0, 0xe0);
const Color kGrass = Rgb(0x20, 0x80, 0x40);
const Color kLit = Rgb(0xff, 0xd0, 0x40);
const Color kPitch = Rgb(0xc0, 0xa0, 0x70);
const Color kTeamA = Rgb(0x20, 0x50, 0xc0);
const Color kTeamB = Rgb(0xc0, 0x20, 0x50);
const Color kCrowd = Rgb(0x80, 0x60, 0xa0);
const Color kStand = Rgb(0x10, 0x18, 0x20);
const Color kStripe = Rgb(0x40, 0xa0, 0x60);
const Color kSight = Rgb(0xe8, 0xe8, 0xf0);
const Color kSteel = Rgb(0x70, 0x80, 0x90);
const Color kFlood = Rgb(0xff, 0xf0, 0xc0);

// Pixels for drawn geometry. Fractions of the ground, such as BallAt, are compared more tightly.
constexpr float kTol = 0.01f;
// The content box and stroke unit that .ground gives: 302 px of border-box height less the 2 px
// bottom border leaves 300. The expected positions below are worked out from these.
constexpr float kW = 400, kH = 300, kU = 2;

float Rad(float degrees)
{
    return degrees * std::numbers::pi_v<float> / 180;
}

// The bounding box of a set of points, y growing downwards, so Top is the smallest y.
struct Extent
{
    // Starts inside out, so the first point sets all four sides. If no point is read, Left stays
    // greater than Right and a size check fails instead of passing on a zero box.
    float Left = std::numeric_limits<float>::max(), Top = std::numeric_limits<float>::max();
    float Right = std::numeric_limits<float>::lowest(), Bottom = std::numeric_limits<float>::lowest();
    [[nodiscard]] float Width() const { return Right - Left; }
    [[nodiscard]] float Height() const { return Bottom - Top; }
};

// Measures up to count points of a path, starting at path entry from. The two arguments count
// differently: from is an index over every verb, count covers only MoveTo and LineTo points. With
// 0 and 4 it measures the first quad of a path that holds many.
Extent ExtentOf(const DrawCommand& command, std::size_t from = 0, std::size_t count = SIZE_MAX)
{
    Extent e;
    std::size_t seen = 0;
    for (std::size_t i = from; i < command.Path.size() && seen < count; ++i) {
        const auto& s = command.Path[i];
        // Arcs and closes neither widen the box nor use up the count, so a figure's round head is
        // not part of its extent; ArcRadii reads those.
        if (s.Verb != PathVerb::MoveTo && s.Verb != PathVerb::LineTo) continue;
        ++seen;
        e.Left = std::min(e.Left, s.P0.X);
        e.Right = std::max(e.Right, s.P0.X);
        e.Top = std::min(e.Top, s.P0.Y);
        e.Bottom = std::max(e.Bottom, s.P0.Y);
    }
    return e;
}

// The radii of the arcs in a command (the players' heads).
std::vector<float> ArcRadii(const DrawCommand& command)
{
    std::vector<float> radii;
    for (const auto& s : command.Path)
        if (s.Verb == PathVerb::Arc) radii.push_back(s.Radius);
    return radii;
}

// The segments of a stroked path as (from, to) pairs.
std::vector<std::pair<Vec2, Vec2>> Segments(const DrawCommand& command)
{
    std::vector<std::pair<Vec2, Vec2>> out;
    Vec2 at;
    for (const auto& s : command.Path) {
        // A MoveTo only lifts the pen and gives no segment, so separate strokes in one path, such
        // as three stumps or two creases, come out as separate pairs.
        if (s.Verb == PathVerb::MoveTo) at = s.P0;
        if (s.Verb == PathVerb::LineTo) {
            out.emplace_back(at, s.P0);
            // The end becomes the next start, so a polyline gives a chain of joined segments. A
            // closing edge is not reported.
            at = s.P0;
        }
    }
    return out;
}

// Shared fixture for the tests that need a styled, painted ground. A class name passed to Make
// selects one of the kSheet variants, and Advance moves the clock in milliseconds, which is what
// lets the timer tests below name exact instants.
class VcGround : public Testing::ArtPanel<G>
{
protected:
    VcGround() : ArtPanel(kSheet, "vc-ground.css", "ground") {}
};

// ---- where things stand -------------------------------------------------------------------------

struct FrameRow
{
    const char* Why;
    float W, H, U;
    // Expected sizes in pixels. Rope, ring and strip values are half-extents from the centre,
    // while Player, Stumps and Seat are full sizes.
    float Rx, Ry, RingX, RingY, StripX, StripY, Player, Stumps, Seat;
};

class VcGroundFrameTable : public ::testing::TestWithParam<FrameRow>
{
};

// Checks the frame arithmetic alone, with no panel or style sheet, so a failure here points at the
// proportions and not at painting.
TEST_P(VcGroundFrameTable, SizesFollowTheBoxAndTheUnit)
{
    const FrameRow& r = GetParam();
    // The box starts at 10, 20 and not at the origin, so a centre worked out from the size alone
    // would fail: for 400 x 300 it must be 210, 170.
    const auto f = VcGroundFrame::Of({10, 20, r.W, r.H}, r.U);
    ASSERT_TRUE(f.has_value());
    EXPECT_NEAR(f->Centre.X, 10 + r.W / 2, kTol);
    EXPECT_NEAR(f->Centre.Y, 20 + r.H / 2, kTol);
    EXPECT_NEAR(f->Rx, r.Rx, kTol);
    EXPECT_NEAR(f->Ry, r.Ry, kTol);
    EXPECT_NEAR(f->RingX, r.RingX, kTol);
    EXPECT_NEAR(f->RingY, r.RingY, kTol);
    EXPECT_NEAR(f->StripX, r.StripX, kTol);
    EXPECT_NEAR(f->StripY, r.StripY, kTol);
    // The larger of two sizes wins. At 300 px high and a unit of 2, 0.085 x 300 = 25.5 beats 6 x 2
    // = 12; a unit of 5 gives 30 and takes over. The stumps change over later: 3 x 5 = 15 is still
    // under 24, but 3 x 10 = 30 is not.
    EXPECT_NEAR(f->Player, r.Player, kTol);
    EXPECT_NEAR(f->StumpsHeight, r.Stumps, kTol);
    // In the 50 px box 0.016 x 50 is 0.8, so the one pixel floor decides.
    EXPECT_NEAR(f->SeatSide, r.Seat, kTol);
    // The bat point is a fraction of the box width plus the box's left edge: 10 + 242.33 for a 400
    // px box. The ball's home and the start of each shot line use the same fraction.
    EXPECT_NEAR(f->BatPoint().X, 10 + 0.605825f * r.W, kTol);
}

// Rope 0.415 W x 0.4 H; ring 0.26352498 W x 0.254 H; strip half 0.15023 W x 0.0956 H; player
// max(0.085 H, 6u); stumps max(0.08 H, 3u); seat max(0.016 W, 1).
INSTANTIATE_TEST_SUITE_P(Table, VcGroundFrameTable,
                         ::testing::Values(FrameRow{"four_hundred_by_three_hundred", 400, 300, 2, 166, 120,
                                                    105.41f, 76.2f, 60.092f, 28.68f, 25.5f, 24, 6.4f},
                                           FrameRow{"thick_unit_sizes_the_players", 400, 300, 5, 166, 120,
                                                    105.41f, 76.2f, 60.092f, 28.68f, 30, 24, 6.4f},
                                           FrameRow{"thicker_unit_sizes_the_stumps_too", 400, 300, 10, 166,
                                                    120, 105.41f, 76.2f, 60.092f, 28.68f, 60, 30, 6.4f},
                                           FrameRow{"small_box_keeps_a_one_pixel_seat", 50, 40, 0.5f, 20.75f,
                                                    16, 13.176249f, 10.16f, 7.5115f, 3.824f, 3.4f, 3.2f, 1}),
                         TestNames::From(&FrameRow::Why));

struct EmptyRow
{
    const char* Why;
    float W, H, U;
};

class VcGroundNoFrame : public ::testing::TestWithParam<EmptyRow>
{
};

// A box or unit that cannot be drawn yields an empty optional, not a frame of zeros. The
// not-a-number rows matter because NaN compares false with everything, so a guard that only asks
// whether a value is at or below zero would let them through.
TEST_P(VcGroundNoFrame, GivesNothingToDraw)
{
    const EmptyRow& r = GetParam();
    EXPECT_FALSE(VcGroundFrame::Of({0, 0, r.W, r.H}, r.U).has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Table, VcGroundNoFrame,
    ::testing::Values(EmptyRow{"zero_unit", 400, 300, 0}, EmptyRow{"negative_unit", 400, 300, -1},
                      EmptyRow{"unit_not_a_number", 400, 300, std::numeric_limits<float>::quiet_NaN()},
                      EmptyRow{"zero_width", 0, 300, 2}, EmptyRow{"zero_height", 400, 0, 2},
                      EmptyRow{"width_not_a_number", std::numeric_limits<float>::quiet_NaN(), 300, 2}),
    TestNames::From(&EmptyRow::Why));

// Follows the painted commands back to pixel sizes for the 400 x 300 box. It relies on paint
// order: rope, ring, then creases among the chalk strokes, and fielders, keeper, then bowler among
// the fielding side's fills.
TEST_F(VcGround, TheFourHundredByThreeHundredGroundPaintsItsRopeStripSeatsAndPlayersToSize)
{
    auto ground = Make();
    const DrawList list = Paint(*ground);
    const float cx = kW / 2, cy = kH / 2;

    // The rope and the inner ring, both chalk ellipses round the centre.
    const auto chalkRings = InColour(list, DrawKind::Stroke, kChalk);
    // Has to stop the test on a wrong count, since the entries are indexed below. The ground is
    // fresh, so no shot line adds a fourth chalk stroke.
    ASSERT_EQ(chalkRings.size(), 3U) << "rope, ring, creases";
    const Extent rope = ExtentOf(*chalkRings[0]);
    // The rope is a polygon, so it reaches its full radii only if points fall on, or very close
    // to, both axes. These four checks therefore fix the placing of the points as well as the
    // radii.
    EXPECT_NEAR(rope.Left, cx - 166, kTol);
    EXPECT_NEAR(rope.Right, cx + 166, kTol);
    EXPECT_NEAR(rope.Top, cy - 120, kTol);
    EXPECT_NEAR(rope.Bottom, cy + 120, kTol);
    EXPECT_EQ(chalkRings[0]->Path.size(), 50U) << "49 points and the close";
    const Extent ring = ExtentOf(*chalkRings[1]);
    EXPECT_NEAR(ring.Width(), 2 * 105.41f, kTol);
    EXPECT_NEAR(ring.Height(), 2 * 76.2f, kTol);
    EXPECT_NEAR(chalkRings[0]->State.LineWidth, kU, kTol);

    // The strip, 120.184 x 57.36 about the centre; the creases 0.62 of its half-width out.
    const auto strip = InColour(list, DrawKind::Fill, kPitch);
    ASSERT_EQ(strip.size(), 1U);
    const Extent s = ExtentOf(*strip[0]);
    EXPECT_NEAR(s.Width(), 120.184f, kTol);
    EXPECT_NEAR(s.Height(), 57.36f, kTol);
    EXPECT_NEAR(s.Left, cx - 60.092f, kTol);
    const auto creases = Segments(*chalkRings[2]);
    ASSERT_EQ(creases.size(), 2U);
    // 0.62 x 60.092 is 37.257, so the creases stand at x = 162.743 and 237.257, inside the strip's
    // ends at 139.908 and 260.092.
    EXPECT_NEAR(creases[0].first.X, cx - 0.62f * 60.092f, kTol);
    EXPECT_NEAR(creases[1].first.X, cx + 0.62f * 60.092f, kTol);

    // The first seat of the first ring: a 6.4 px square at angle 0, 1 + 0.85 x 0.215 / 3 of the
    // rope out, nudged by Hash01(0) - 0.5 of a seat.
    const auto seats = InRgb(list, DrawKind::Fill, kCrowd);
    // InRgb and not InColour, because the rings share a colour but fade in alpha.
    ASSERT_EQ(seats.size(), 3U) << "one fill a ring";
    // A ring's seats share one path, so only the first four points belong to the first seat.
    const Extent seat = ExtentOf(*seats[0], 0, 4);
    EXPECT_NEAR(seat.Width(), 6.4f, kTol);
    EXPECT_NEAR(seat.Height(), 6.4f, kTol);
    const float out = 1 + 0.85f * 0.215f / 3;
    const float nudge = 6.4f * (0.0f - 0.5f);
    // With the numbers in: 1.0609 x 166 = 176.112 out from 200, less the 3.2 nudge, gives x =
    // 372.912. The angle is 0, so y has the nudge alone: 146.8.
    EXPECT_NEAR((seat.Left + seat.Right) / 2, cx + out * 166 + nudge, kTol);
    EXPECT_NEAR((seat.Top + seat.Bottom) / 2, cy + nudge, kTol);

    // Player size 25.5: the batters' heads are 0.145 K, the keeper's 0.145 x 0.78 K.
    const auto batters = InColour(list, DrawKind::Fill, kTeamA);
    ASSERT_EQ(batters.size(), 2U);
    for (const DrawCommand* batter : batters) {
        const auto radii = ArcRadii(*batter);
        // One arc a batter, so a figure is one command and its only arc is the head: 0.145 x 25.5
        // = 3.6975 px.
        ASSERT_EQ(radii.size(), 1U);
        EXPECT_NEAR(radii[0], 0.145f * 25.5f, kTol);
    }
    const auto fielders = InColour(list, DrawKind::Fill, kTeamB);
    ASSERT_EQ(fielders.size(), 11U) << "nine fielders, the keeper, the bowler";
    // Index 9 is the keeper because the nine fielders are painted first; his head comes to 2.884
    // px. A change in that order breaks this line even when the sizes are right.
    EXPECT_NEAR(ArcRadii(*fielders[9]).at(0), 0.145f * 0.78f * 25.5f, kTol);
}

// The .thick class raises the height by as much as the border, so the content box stays 400 x 300
// and only the unit changes: 6 x 5 = 30 overtakes 0.085 x 300 = 25.5.
TEST_F(VcGround, AThickUnitSizesThePlayersBySixUnits)
{
    auto ground = Make("thick");
    const auto batters = InColour(Paint(*ground), DrawKind::Fill, kTeamA);
    ASSERT_EQ(batters.size(), 2U);
    EXPECT_NEAR(ArcRadii(*batters[0]).at(0), 0.145f * 30, kTol);
}

// ---- channels -----------------------------------------------------------------------------------

struct BlankRow
{
    const char* Why;
    const char* Class;
};

class VcGroundBlank : public VcGround, public ::testing::WithParamInterface<BlankRow>
{
};

// Ties the empty frame to the painter: with no frame not even the stand or the grass is drawn. In
// the no-height row the 2 px height is all taken by the 2 px bottom border, which leaves a content
// height of zero.
TEST_P(VcGroundBlank, PaintsNothing)
{
    auto ground = Make(GetParam().Class);
    EXPECT_TRUE(Paint(*ground).IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Table, VcGroundBlank,
                         ::testing::Values(BlankRow{"zero_stroke_unit", "no-unit"},
                                           BlankRow{"zero_width", "no-width"},
                                           BlankRow{"zero_content_height", "no-height"}),
                         TestNames::From(&BlankRow::Why));

// Stand 1, crowd 3 rings, roof 1, sight screens 1, grass 1, mowing 5 + 3 stripes, boards 1,
// rope 1, ring 1, strip 1, creases 1, fielding side 11, batters 2, stumps 2, and per pylon three
// beams, a housing and a row of lamps (6 x 5).
constexpr std::size_t kWholeGround = 1 + 3 + 1 + 1 + 1 + 8 + 1 + 1 + 1 + 1 + 1 + 11 + 2 + 2 + 30;

TEST_F(VcGround, AWholeGroundHasEveryLayer)
{
    auto ground = Make();
    // 65 commands in all. No ball has been bowled, so no shot line is counted. A new layer has to
    // be added to kWholeGround, and to VcGroundLayer if a channel can switch it off.
    EXPECT_EQ(Paint(*ground).Commands.size(), kWholeGround);
}

struct LayerRow
{
    const char* Why;
    const char* Class;
    Color Gone;         // no command of this colour, whatever its alpha
    DrawKind Kind;      // of this kind
    // Everything the channel takes away, not just the commands of Kind. The two steel rows switch
    // off the same channel, so both lose 7, one stroke and six fills, and leave 58.
    std::size_t Layers; // commands the layer takes
};

class VcGroundLayer : public VcGround, public ::testing::WithParamInterface<LayerRow>
{
};

// Makes one channel transparent and checks both sides of the result: its layer is skipped, and the
// command count falls by that layer alone.
TEST_P(VcGroundLayer, ATransparentChannelSkipsItsLayerAlone)
{
    const LayerRow& row = GetParam();
    auto whole = Make();
    // Without this the absence check below could pass for a wrong colour or kind that is never
    // painted at all.
    ASSERT_FALSE(InRgb(Paint(*whole), row.Kind, row.Gone).empty()) << "the layer shows with its colour";
    auto ground = Make(row.Class);
    const DrawList list = Paint(*ground);
    // The sheet's transparent variants keep their red, green and blue, so a layer that was painted
    // with zero alpha instead of being skipped would still be found here.
    EXPECT_TRUE(InRgb(list, row.Kind, row.Gone).empty());
    EXPECT_EQ(list.Commands.size(), kWholeGround - row.Layers) << "the other layers stay";
    // One fill for the grass and five for the mowing bands in the same colour. The three stripe
    // fills have their own channel, so the six remain even in the stripes row.
    EXPECT_EQ(InColour(list, DrawKind::Fill, kGrass).size(), 6U) << "the grass and its bands stay";
}

INSTANTIATE_TEST_SUITE_P(Table, VcGroundLayer,
                         ::testing::Values(LayerRow{"crowd_no_seats", "no-crowd", kCrowd, DrawKind::Fill, 3},
                                           LayerRow{"stand", "no-stand", kStand, DrawKind::Fill, 1},
                                           LayerRow{"stripes", "no-stripe", kStripe, DrawKind::Fill, 3},
                                           LayerRow{"sight_screens", "no-sight", kSight, DrawKind::Fill, 1},
                                           // The roof ring and the six housings.
                                           LayerRow{"steel_roof", "no-steel", kSteel, DrawKind::Stroke, 7},
                                           LayerRow{"steel_housings", "no-steel", kSteel, DrawKind::Fill, 7},
                                           // Eighteen beams and six rows of lamps.
                                           LayerRow{"floodlights", "no-flood", kFlood, DrawKind::Fill, 24},
                                           LayerRow{"boards", "no-lit", kLit, DrawKind::Fill, 1},
                                           LayerRow{"batting_kit", "no-team-a", kTeamA, DrawKind::Fill, 2},
                                           LayerRow{"fielding_kit", "no-team-b", kTeamB, DrawKind::Fill, 11}),
                         TestNames::From(&LayerRow::Why));

// The sheet's channels are opaque, so each layer's share appears directly as the command's alpha.
// The crowd rings, for example, come out at 1, 0.887 and 0.773.
TEST_F(VcGround, FadedLayersTakeTheirShareOfTheProbesAlpha)
{
    auto ground = Make();
    const DrawList list = Paint(*ground);
    // Crowd rings fade by 0.34 over three rings.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(
            InColour(list, DrawKind::Fill, kCrowd.WithAlpha(1 - 0.34f * static_cast<float>(i) / 3)).size(),
            1U)
            << "ring " << i;
    EXPECT_EQ(InColour(list, DrawKind::Stroke, kSteel.WithAlpha(0.45f)).size(), 1U) << "roof ring";
    EXPECT_EQ(InColour(list, DrawKind::Fill, kStripe.WithAlpha(0.5f)).size(), 3U) << "stripes";
    EXPECT_EQ(InColour(list, DrawKind::Fill, kLit.WithAlpha(0.7f)).size(), 1U) << "boards";
    // Six pylons with two wide beams each. Wide and narrow beams differ in alpha, which is how
    // they are told apart here.
    EXPECT_EQ(InColour(list, DrawKind::Fill, kFlood.WithAlpha(0.045f)).size(), 12U)
        << "two wide beams a pylon";
    EXPECT_EQ(InColour(list, DrawKind::Fill, kFlood.WithAlpha(0.055f)).size(), 6U)
        << "one narrow beam a pylon";
    EXPECT_EQ(InColour(list, DrawKind::Fill, kFlood).size(), 6U) << "lamps at full";
    const auto roof = InColour(list, DrawKind::Stroke, kSteel.WithAlpha(0.45f));
    EXPECT_NEAR(roof[0]->State.LineWidth, 2 * kU, kTol);
    // 1.3 x 166 = 215.8, more than half the 400 px box, so the roof ring reaches past its left and
    // right edges.
    EXPECT_NEAR(ExtentOf(*roof[0]).Width(), 2 * 1.3f * 166, kTol);
}

// ---- deliveries ---------------------------------------------------------------------------------

struct ReachRow
{
    const char* Why;
    int Runs;
    float Reach;
};

class VcGroundReach : public ::testing::TestWithParam<ReachRow>
{
};

// Reach is a share of the rope's radius: 1 lands on the rope and more lands beyond it. The table
// also covers a negative count, which gets the same 1.14 as five and six.
TEST_P(VcGroundReach, GrowsWithTheRuns)
{
    EXPECT_FLOAT_EQ(G::ReachOf(GetParam().Runs), GetParam().Reach);
}

INSTANTIATE_TEST_SUITE_P(Table, VcGroundReach,
                         ::testing::Values(ReachRow{"dot_near_the_middle", 0, 0.1f},
                                           ReachRow{"one", 1, 0.34f}, ReachRow{"two", 2, 0.55f},
                                           ReachRow{"three", 3, 0.76f}, ReachRow{"four_on_the_rope", 4, 1.0f},
                                           ReachRow{"five_over_it", 5, 1.14f},
                                           ReachRow{"six_over_it", 6, 1.14f},
                                           ReachRow{"negative_over_it", -1, 1.14f}),
                         TestNames::From(&ReachRow::Why));

struct ShotRow
{
    const char* Why;
    int Ball;
    int Runs;
    // The second remainder is needed because C++ keeps the sign of a negative one: -13 gives -1,
    // plus 12 is 11, the last line at 160 degrees. Ball 13 gives 1, then 13, then 1 again, the
    // line at 24 degrees.
    float Degrees; // Fan[((ball mod 12) + 12) mod 12]
    float Reach;
    bool Away;
};

class VcGroundShot : public VcGround, public ::testing::WithParamInterface<ShotRow>
{
};

// Checks one delivery in three places that must agree: the shot kept on the wheel, the ball's
// position as a fraction of the ground, and the painted line in pixels.
TEST_P(VcGroundShot, FliesTheBallAlongItsFanLineAndDrawsIt)
{
    const ShotRow& row = GetParam();
    auto ground = Make();
    ground->Deliver("a", row.Ball, row.Runs, false, 500);
    ASSERT_EQ(ground->Wheel().size(), 1U);
    const G::Shot shot = ground->Wheel().back();
    EXPECT_FLOAT_EQ(shot.Degrees, row.Degrees);
    EXPECT_FLOAT_EQ(shot.Reach, row.Reach);
    EXPECT_EQ(shot.Boundary, row.Away);
    EXPECT_EQ(ground->Ball().HasClass(G::AwayClass), row.Away);
    EXPECT_FALSE(ground->Ball().HasClass(G::LostClass));

    // Reach scales the rope's own fractions, 0.415 of the width and 0.4 of the height. Six at 128
    // degrees gives 0.5 - 0.291 = 0.209 across and 0.5 + 0.359 = 0.859 down; y grows downwards, so
    // a negative angle flies up the screen.
    const float x = 0.5f + row.Reach * 0.415f * std::cos(Rad(row.Degrees));
    const float y = 0.5f + row.Reach * 0.4f * std::sin(Rad(row.Degrees));
    // The clamp does not change these rows, as the longest throw is 1.14 x 0.415 = 0.473 from the
    // middle. PlaceBall's own test covers the limits.
    EXPECT_NEAR(ground->BallAt().X, std::clamp(x, 0.0f, 1.0f), 1e-5f);
    EXPECT_NEAR(ground->BallAt().Y, std::clamp(y, 0.0f, 1.0f), 1e-5f);

    // The shot line runs from the striker out to where the ball landed, in the unit and a half.
    const DrawList list = Paint(*ground);
    // A boundary is drawn in the lit colour, other shots in chalk. Chalk also draws the rope, ring
    // and creases, so the shot is taken from the back of the list, where the newest line is.
    const auto lines = InColour(list, DrawKind::Stroke, row.Away ? kLit : kChalk);
    ASSERT_FALSE(lines.empty());
    const auto seg = Segments(*lines.back());
    ASSERT_EQ(seg.size(), 1U);
    // The line starts at the bat, x = 242.33, although its far end is measured from the centre of
    // the ground.
    EXPECT_NEAR(seg[0].first.X, 0.605825f * kW, kTol);
    EXPECT_NEAR(seg[0].first.Y, kH / 2, kTol);
    EXPECT_NEAR(seg[0].second.X, kW / 2 + 166 * row.Reach * std::cos(Rad(row.Degrees)), 0.02f);
    EXPECT_NEAR(seg[0].second.Y, kH / 2 + 120 * row.Reach * std::sin(Rad(row.Degrees)), 0.02f);
    EXPECT_NEAR(lines.back()->State.LineWidth, 1.5f * kU, kTol);
}

INSTANTIATE_TEST_SUITE_P(
    Table, VcGroundShot,
    ::testing::Values(ShotRow{"first_ball_dot", 0, 0, -58, 0.1f, false},
                      ShotRow{"ball_thirteen_takes_the_second_line", 13, 1, 24, 0.34f, false},
                      ShotRow{"ball_minus_one_takes_the_last_line", -1, 2, 160, 0.55f, false},
                      ShotRow{"ball_minus_thirteen_too", -13, 3, 160, 0.76f, false},
                      ShotRow{"four_lands_on_the_rope", 4, 4, -96, 1.0f, true},
                      ShotRow{"six_lands_beyond_it", 5, 6, 128, 1.14f, true},
                      ShotRow{"twenty_fourth_ball_starts_again", 24, 1, -58, 0.34f, false}),
    TestNames::From(&ShotRow::Why));

// Offsets are fractions of the ground. Each axis is limited to 0..1 on its own and written to the
// ball's inline left and top as a percentage, so 0.25 becomes 25%.
TEST_F(VcGround, PlaceBallHoldsEachOffsetToTheGroundInPercent)
{
    auto ground = Make();
    ground->PlaceBall(1.2f, -0.3f);
    EXPECT_FLOAT_EQ(ground->BallAt().X, 1);
    EXPECT_FLOAT_EQ(ground->BallAt().Y, 0);
    ground->PlaceBall(0.25f, 0.75f);
    const auto* left = ground->Ball().Style().Get(Platform::Ui::PropertyId::Left);
    const auto* top = ground->Ball().Style().Get(Platform::Ui::PropertyId::Top);
    ASSERT_NE(left, nullptr);
    ASSERT_NE(top, nullptr);
    // The property is a variant, and std::get throws if it holds something other than a Length,
    // which fails the test.
    const auto l = std::get<Platform::Ui::Length>(*left);
    const auto t = std::get<Platform::Ui::Length>(*top);
    EXPECT_EQ(l.Unit, Platform::Ui::LengthUnit::Percent);
    EXPECT_FLOAT_EQ(l.Value, 25);
    EXPECT_FLOAT_EQ(t.Value, 75);
}

// Follows one ball to the exact millisecond: away through 499, home at 500 with the placing class
// on, and the class off again at 501.
TEST_F(VcGround, TheBallComesBackToTheBatAfterTheHold)
{
    auto ground = Make();
    ground->Deliver("a", 1, 4, false, 500);
    Advance(499);
    EXPECT_TRUE(ground->Ball().HasClass(G::AwayClass)) << "still out at the rope";
    Advance(1);
    EXPECT_FALSE(ground->Ball().HasClass(G::AwayClass));
    EXPECT_TRUE(ground->Ball().HasClass(G::PlacingClass)) << "jumps home";
    EXPECT_FLOAT_EQ(ground->BallAt().X, G::BatX);
    EXPECT_FLOAT_EQ(ground->BallAt().Y, 0.5f);
    Advance(1);
    EXPECT_FALSE(ground->Ball().HasClass(G::PlacingClass)) << "free to fly the next ball";
    EXPECT_EQ(ground->Wheel().size(), 1U) << "the line stays on the wheel";
}

// A wicket adds no shot to the wheel and does not fly the ball: it goes straight to the bat,
// marked lost and placing. The picture is compared before and after to show what the struck state
// changes.
TEST_F(VcGround, AWicketKeepsTheWheelStrikesTheStumpsAndBoostsTheLights)
{
    auto ground = Make();
    ground->Deliver("a", 0, 1, false, 100);
    ground->Deliver("a", 1, 2, false, 100);
    // Taken before the wicket, with only a one and a two bowled. Their lines are chalk; a boundary
    // here would add a lit stroke and upset the count of struck stumps below.
    const DrawList before = Paint(*ground);
    ground->Deliver("a", 2, 0, true, 100);

    EXPECT_EQ(ground->Wheel().size(), 2U);
    EXPECT_TRUE(ground->Bowled());
    EXPECT_TRUE(ground->Ball().HasClass(G::LostClass));
    EXPECT_TRUE(ground->Ball().HasClass(G::PlacingClass));
    EXPECT_FLOAT_EQ(ground->BallAt().X, G::BatX);
    EXPECT_FLOAT_EQ(ground->BallAt().Y, 0.5f);

    const DrawList after = Paint(*ground);
    // Upright, both sets are the pitch's colour; struck, the batting end's are lit and splayed.
    EXPECT_EQ(InColour(before, DrawKind::Stroke, kPitch).size(), 2U);
    const auto struck = InColour(after, DrawKind::Stroke, kLit);
    ASSERT_EQ(struck.size(), 1U);
    // s is the stumps' height, 0.08 x 300. The batting end's stumps stand at the strip's right
    // end, x = 260.092, centred on the middle line.
    const float s = 24, x = kW / 2 + 60.092f, y = kH / 2;
    const auto stumps = Segments(*struck[0]);
    ASSERT_EQ(stumps.size(), 3U);
    for (int k = -1; k <= 1; ++k) {
        const auto& [from, to] = stumps[static_cast<std::size_t>(k + 1)];
        // Stumps are 0.11 x 24 = 2.64 px apart, so their feet are at 257.452, 260.092 and 262.732,
        // all at y = 162.
        const float xk = x + 0.11f * s * static_cast<float>(k);
        EXPECT_NEAR(from.X, xk, kTol);
        EXPECT_NEAR(from.Y, y + s / 2, kTol);
        // The outer stumps splay by 0.45 x 24 = 10.8 px, to 246.652 and 273.532. The middle one
        // has k = 0, so it does not lean and is only shortened.
        EXPECT_NEAR(to.X, xk + 0.45f * s * static_cast<float>(k), kTol) << "stump " << k;
        EXPECT_NEAR(to.Y, y, kTol) << "leans to half height";
    }
    const auto upright = InColour(after, DrawKind::Stroke, kPitch);
    ASSERT_EQ(upright.size(), 1U) << "the bowling end stands";
    // An upright stump runs the full height, from y = 162 to 138, where a struck one stops at 150.
    EXPECT_NEAR(Segments(*upright[0])[0].second.Y, y - s / 2, kTol);

    // The beams 2.4 times brighter: 0.045 and 0.055 of the flood's alpha become 0.108 and 0.132.
    EXPECT_EQ(InColour(before, DrawKind::Fill, kFlood.WithAlpha(0.045f)).size(), 12U);
    EXPECT_EQ(InColour(after, DrawKind::Fill, kFlood.WithAlpha(0.045f * 2.4f)).size(), 12U);
    EXPECT_EQ(InColour(after, DrawKind::Fill, kFlood.WithAlpha(0.055f * 2.4f)).size(), 6U);

    Advance(1);
    EXPECT_FALSE(ground->Ball().HasClass(G::PlacingClass));
    EXPECT_TRUE(ground->Ball().HasClass(G::LostClass)) << "lost until the next ball";
}

// The boundary boost is tied to the ball being out, not to the shot on the wheel: when the hold
// ends at 300 ms the beams drop back while the line is kept.
TEST_F(VcGround, ABoundaryBoostsTheLightsOnlyWhileTheBallIsAway)
{
    auto ground = Make();
    ground->Deliver("a", 3, 6, false, 300);
    EXPECT_EQ(InColour(Paint(*ground), DrawKind::Fill, kFlood.WithAlpha(0.055f * 2.4f)).size(), 6U);
    Advance(300);
    EXPECT_EQ(InColour(Paint(*ground), DrawKind::Fill, kFlood.WithAlpha(0.055f)).size(), 6U);
}

// The side's name decides both things: a different name from the last delivery empties the wheel
// before the new shot is added, and the batting colour goes to the new side.
TEST_F(VcGround, ANewSideStartsANewWheelAndSwapsTheKits)
{
    auto ground = Make();
    ground->Deliver("a", 0, 1, false, 100);
    ground->Deliver("a", 1, 4, false, 100);
    EXPECT_EQ(ground->Wheel().size(), 2U);
    const DrawList aBats = Paint(*ground);
    EXPECT_EQ(InColour(aBats, DrawKind::Fill, kTeamA).size(), 2U);
    EXPECT_EQ(InColour(aBats, DrawKind::Fill, kTeamB).size(), 11U);

    ground->Deliver("b", 0, 2, false, 100);
    ASSERT_EQ(ground->Wheel().size(), 1U);
    // 0.55 is the reach of a two, so the remaining shot is side b's and not a leftover from side
    // a.
    EXPECT_FLOAT_EQ(ground->Wheel()[0].Reach, 0.55f);
    EXPECT_EQ(ground->Side(), std::optional<std::string>("b"));
    const DrawList bBats = Paint(*ground);
    EXPECT_EQ(InColour(bBats, DrawKind::Fill, kTeamB).size(), 2U);
    EXPECT_EQ(InColour(bBats, DrawKind::Fill, kTeamA).size(), 11U);
    EXPECT_TRUE(InColour(bBats, DrawKind::Stroke, kLit).empty()) << "the first innings' four has gone";

    ground->Deliver("b", 1, 1, false, 100);
    EXPECT_EQ(ground->Wheel().size(), 2U) << "the same side carries on";
}

// Sets up every state a reset has to undo, a side, a wheel with a boundary, struck stumps and a
// lost ball, and then checks that the paint matches a fresh ground.
TEST_F(VcGround, ResetEmptiesTheGroundAndSnapsTheBallHome)
{
    auto ground = Make();
    ground->Deliver("b", 0, 4, false, 400);
    ground->Deliver("b", 1, 0, true, 400);
    ground->Reset();
    EXPECT_FALSE(ground->Side().has_value());
    EXPECT_TRUE(ground->Wheel().empty());
    EXPECT_FALSE(ground->Bowled());
    EXPECT_FALSE(ground->Ball().HasClass(G::LostClass));
    EXPECT_FALSE(ground->Ball().HasClass(G::AwayClass));
    EXPECT_TRUE(ground->Ball().HasClass(G::PlacingClass));
    EXPECT_FLOAT_EQ(ground->BallAt().X, G::BatX);
    Advance(1);
    EXPECT_FALSE(ground->Ball().HasClass(G::PlacingClass));
    const DrawList list = Paint(*ground);
    EXPECT_EQ(list.Commands.size(), kWholeGround) << "no wheel, stumps upright";
    // Side b batted before the reset. With no side set, the batters fall back to side a's colour.
    EXPECT_EQ(InColour(list, DrawKind::Fill, kTeamA).size(), 2U) << "side a's kit bats";
}

TEST_F(VcGround, ABallBowledStraightAfterAResetStillFlies)
{
    // The reset's own release of the jump is not tied to its generation: the next ball must not
    // keep jumping through its whole flight.
    auto ground = Make();
    ground->Sealed();
    ground->Deliver("a", 0, 2, false, 500);
    // One millisecond is enough for the release of the jump, and far short of the 500 ms hold.
    Advance(1);
    EXPECT_FALSE(ground->Ball().HasClass(G::PlacingClass));
    // Ball 0 flies at -58 degrees, so a two reaches x = 0.5 + 0.55 x 0.415 x 0.53 = 0.621, just
    // past the bat at 0.606. A different ball number or run count could land left of the bat and
    // break this check.
    EXPECT_GT(ground->BallAt().X, G::BatX) << "still out on its shot";
}

// ---- the generation -----------------------------------------------------------------------------

TEST_F(VcGround, AnOlderBallsHoldNeverMovesANewerBall)
{
    auto ground = Make();
    ground->Deliver("a", 0, 2, false, 500);
    Advance(200);
    ground->Deliver("a", 1, 1, false, 1000);
    const Vec2 second = ground->BallAt();
    Advance(400); // past the first ball's hold
    // The second ball rests at about 0.629, 0.555, clear of the bat at 0.606, 0.5, so a return by
    // the first ball's timer would show.
    EXPECT_FLOAT_EQ(ground->BallAt().X, second.X);
    EXPECT_FLOAT_EQ(ground->BallAt().Y, second.Y);
    EXPECT_FALSE(ground->Ball().HasClass(G::PlacingClass));
    Advance(600); // the second ball's hold
    EXPECT_FLOAT_EQ(ground->BallAt().X, G::BatX);
    EXPECT_TRUE(ground->Ball().HasClass(G::PlacingClass));
}

TEST_F(VcGround, AnOlderBallsHoldNeverTouchesAWicketAfterIt)
{
    auto ground = Make();
    ground->Deliver("a", 0, 4, false, 500);
    Advance(100);
    ground->Deliver("a", 1, 0, true, 500);
    Advance(1);
    // The wicket's own jump must be released first; otherwise the check after the wait could not
    // tell it from a jump caused by the four's return.
    ASSERT_FALSE(ground->Ball().HasClass(G::PlacingClass));
    // Brings the clock to 601 ms, past the end of the four's hold at 500.
    Advance(500);
    EXPECT_FALSE(ground->Ball().HasClass(G::PlacingClass)) << "the four's return stays quiet";
    EXPECT_TRUE(ground->Ball().HasClass(G::LostClass));
}

TEST_F(VcGround, AResetSilencesAPendingReturn)
{
    auto ground = Make();
    ground->Deliver("a", 0, 3, false, 500);
    Advance(10);
    ground->Reset();
    Advance(1);
    const uint64_t generation = ground->Generation();
    // The reset has already put the ball at the bat, so a stray return would move nothing. Placing
    // it elsewhere makes such a return visible.
    ground->PlaceBall(0.2f, 0.2f);
    Advance(600);
    EXPECT_FLOAT_EQ(ground->BallAt().X, 0.2f) << "the ball stays where it was put";
    EXPECT_FALSE(ground->Ball().HasClass(G::PlacingClass));
    // The generation is read after the reset, so this shows that neither PlaceBall nor the passing
    // of the old hold changes it.
    EXPECT_EQ(ground->Generation(), generation);
}

// ---- warm-up ------------------------------------------------------------------------------------

TEST_F(VcGround, TheWarmUpHopsBetweenTheEndsEveryBeat)
{
    auto ground = Make();
    ground->Sealed();
    int steps = 0;
    ground->StartWarmup(400, [&steps] { ++steps; });
    EXPECT_TRUE(ground->IsWarmingUp());
    const std::vector<float> ends{G::BatX, G::BowlX, G::BatX, G::BowlX};
    Advance(1);
    for (std::size_t hop = 0; hop < ends.size(); ++hop) {
        EXPECT_EQ(steps, static_cast<int>(hop) + 1) << "hop " << hop;
        EXPECT_FLOAT_EQ(ground->BallAt().X, ends[hop]) << "hop " << hop;
        EXPECT_FLOAT_EQ(ground->BallAt().Y, 0.5f);
        EXPECT_FALSE(ground->Ball().HasClass(G::PlacingClass));
        // Half a beat, to catch a timer that runs too fast; the second half brings the next hop.
        Advance(200);
        EXPECT_EQ(steps, static_cast<int>(hop) + 1) << "nothing between beats";
        Advance(200);
    }
    ground->StopWarmup();
    EXPECT_FALSE(ground->IsWarmingUp());
    // The loop's last half beat has already caused a fifth hop, so the count is read after the
    // stop instead of being assumed to be four.
    const int stopped = steps;
    Advance(2000);
    EXPECT_EQ(steps, stopped);
}

// The hop number survives both Reset and a new StartWarmup. Hops 0, 1 and 2 have run, so the next
// is hop 3, which is odd and goes to the bowler's end; a count that began again would go to the
// bat.
TEST_F(VcGround, TheWarmUpCountCarriesOverARestart)
{
    auto ground = Make();
    int steps = 0;
    ground->StartWarmup(100, [&steps] { ++steps; });
    Advance(1);   // hop 0: the bat
    Advance(100); // hop 1: the bowler
    Advance(100); // hop 2: the bat
    ASSERT_EQ(steps, 3);
    ground->Reset();
    // The step callback is optional; here only the ball's position is of interest.
    ground->StartWarmup(100);
    Advance(1);
    EXPECT_FLOAT_EQ(ground->BallAt().X, G::BowlX) << "the fourth hop is to the bowler's end";
}

// A beat of 0 is raised to 1 ms. The clock moves in three single steps so that each one makes
// exactly one hop due.
TEST_F(VcGround, ABeatBelowOneMillisecondHopsEveryMillisecond)
{
    auto ground = Make();
    int steps = 0;
    ground->StartWarmup(0, [&steps] { ++steps; });
    Advance(1);
    Advance(1);
    Advance(1);
    EXPECT_EQ(steps, 3);
}

// Both ways out cancel the pending hop and leave the callback uncalled. Each pass builds a new
// ground with its own count.
TEST_F(VcGround, ADeliveryOrAResetEndsTheWarmUp)
{
    for (const bool byDelivery : {true, false}) {
        auto ground = Make();
        int steps = 0;
        ground->StartWarmup(100, [&steps] { ++steps; });
        Advance(1);
        if (byDelivery)
            ground->Deliver("a", 0, 1, false, 5000);
        else
            ground->Reset();
        EXPECT_FALSE(ground->IsWarmingUp());
        // Three beats of 100 ms, which would bring the count to 4 if the warm-up were still
        // running. The delivery's 5000 ms hold keeps the ball's return out of this span.
        Advance(300);
        EXPECT_EQ(steps, 1) << (byDelivery ? "delivery" : "reset");
    }
}

// ---- construction -------------------------------------------------------------------------------

TEST_F(VcGround, BuildsItsProbesAndItsBallAtTheBat)
{
    auto ground = Make();
    // Probes are found by index, so their order is part of what is checked: the names below must
    // follow it. Chalk, grass, lit and pitch have no probe, as they are read from the ground's own
    // style.
    ASSERT_EQ(ground->Probes().Count(), 8U);
    const std::vector<std::string> names{"team-a", "team-b", "crowd", "stand",
                                         "stripe", "sight",  "steel", "flood"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        const Platform::Ui::Element* probe = ground->Probes().Probe(i);
        ASSERT_NE(probe, nullptr);
        EXPECT_TRUE(probe->HasClass("vc__ground-ink"));
        EXPECT_TRUE(probe->HasClass("vc__ground-ink--" + names[i])) << i;
    }
    EXPECT_TRUE(ground->Ball().HasClass("vc__ground-ball"));
    EXPECT_EQ(ground->Ball().Parent(), ground.get());
    // The ball and the ground both ignore picking, so neither becomes the target of a pointer.
    EXPECT_EQ(ground->Ball().Picking(), Platform::Ui::PickingMode::Ignore);
    EXPECT_EQ(ground->Picking(), Platform::Ui::PickingMode::Ignore);
    EXPECT_FLOAT_EQ(ground->BallAt().X, 0.605825f);
    EXPECT_FLOAT_EQ(ground->BallAt().Y, 0.5f);
}

// Builds the ground by hand instead of through Make, so the test decides how much time passes
// between joining the panel and the repaint request.
TEST_F(VcGround, AskForARepaintAMillisecondAfterJoiningAPanel)
{
    panel.Update(now);
    auto ground = std::make_shared<G>();
    ground->AddClass("ground");
    panel.Root().Add(ground);
    panel.Update(now); // laid out and styled, not yet a millisecond on
    // Joining and layout may mark the element dirty themselves. Clearing the mark here means that
    // only the delayed request can set it again.
    ground->ClearRepaintDirty();
    Advance(1);
    EXPECT_TRUE(ground->IsRepaintDirty());
    ground->ClearRepaintDirty();
    // A second millisecond shows that the request does not repeat, which would otherwise repaint
    // an idle ground over and over.
    Advance(1);
    EXPECT_FALSE(ground->IsRepaintDirty()) << "once";
}

} // namespace
} // namespace Casino::Games::VirtualCricket
