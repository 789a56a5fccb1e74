// The kabaddi mat through the recording painter, on the panel's manual clock: the surface's
// perspective, what a box and a line unit give, which style channel draws which layer and what a
// transparent one leaves out, a raid's jump, run and return with its fallen defenders, lit half,
// beam, glow and trail, the warm-up's quarter, the clamps, the raider figure, and the generation
// that keeps a superseded raid's timers off the mat.
#include "Games/VirtualKabaddi/VkMatElement.h"
#include "Games/VirtualKabaddi/VkRaiderElement.h"

#include "GameKit/VirtualSports/SportArt.h"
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
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace Casino::Games::VirtualKabaddi {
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
using M = VkMatElement;

// Each channel its own colour, so a command tells which layer drew it. The mat's content box is
// 400 x 300 with a line unit of 2 px (the bottom border; the box is border-box).
constexpr std::string_view kSheet = R"(
.mat { position: absolute; left: 0; top: 0; width: 400px; height: 302px;
  color: #f0f0e0; background-tint-color: #c05030;
  border-top-color: #ffd040; border-left-color: #3050a0; border-bottom-color: rgba(0, 0, 0, 0);
  border-left-width: 0; border-top-width: 0; border-right-width: 0; border-bottom-width: 2px; }
.vk__mat-ink--angaar { color: #e06020; }
.vk__mat-ink--toofan { color: #2080e0; }
.vk__mat-ink--crowd { color: #8060a0; }
.vk__mat-ink--arena { color: #101820; }
.vk__mat-ink--steel { color: #708090; }
.vk__mat-ink--flood { color: #fff0c0; }
.vk__mat-ink--heat { color: #ffe030; }
.vk__mat-ink--floor { color: rgba(64, 48, 40, 0.6); }
.vk__mat-raider { position: absolute; width: 20px; height: 40px; color: #ffffff; }
.no-unit { height: 300px; border-bottom-width: 0; }
.thin { height: 300.5px; border-bottom-width: 0.5px; }
.no-width { width: 0; }
.no-height { height: 2px; }
.no-angaar .vk__mat-ink--angaar { color: rgba(224, 96, 32, 0); }
.no-toofan .vk__mat-ink--toofan { color: rgba(32, 128, 224, 0); }
.no-crowd .vk__mat-ink--crowd { color: rgba(128, 96, 160, 0); }
.no-arena .vk__mat-ink--arena { color: rgba(16, 24, 32, 0); }
.no-steel .vk__mat-ink--steel { color: rgba(112, 128, 144, 0); }
.no-flood .vk__mat-ink--flood { color: rgba(255, 240, 192, 0); }
.no-heat .vk__mat-ink--heat { color: rgba(255, 224, 48, 0); }
.no-floor .vk__mat-ink--floor { color: rgba(64, 48, 40, 0); }
.no-line { color: rgba(240, 240, 224, 0); }
.no-lobby { border-left-color: rgba(48, 80, 160, 0); }
.no-raider .vk__mat-raider { color: rgba(255, 255, 255, 0); }
.flat-raider .vk__mat-raider { height: 0; }
)";

// These repeat the colours in kSheet, and the layer checks find commands by them. A change to one
// side needs the same change on the other.
const Color kLine = Rgb(0xf0, 0xf0, 0xe0);
const Color kMat = Rgb(0xc0, 0x50, 0x30);
const Color kLit = Rgb(0xff, 0xd0, 0x40);
const Color kLobby = Rgb(0x30, 0x50, 0xa0);
const Color kAngaar = Rgb(0xe0, 0x60, 0x20);
const Color kToofan = Rgb(0x20, 0x80, 0xe0);
const Color kCrowd = Rgb(0x80, 0x60, 0xa0);
const Color kArena = Rgb(0x10, 0x18, 0x20);
const Color kSteel = Rgb(0x70, 0x80, 0x90);
const Color kFlood = Rgb(0xff, 0xf0, 0xc0);
const Color kHeat = Rgb(0xff, 0xe0, 0x30);
const Color kFloor = Rgb(0x40, 0x30, 0x28).WithAlpha(0.6f); // the benches take 0.95

// In pixels where positions and widths are compared, which absorbs the rounding of the worked
// values in these tests.
constexpr float kTol = 0.02f;
// The content box and line unit that the default sheet gives: 302 px of height less the 2 px
// bottom border leaves 300, and that border is the unit.
constexpr float kW = 400, kH = 300, kU = 2;

// The points a command moves and draws lines to, in order.
std::vector<Vec2> Points(const DrawCommand& command)
{
    // Arcs and the closing verb are left out, so a closed quad counts four points, not five.
    std::vector<Vec2> points;
    for (const auto& s : command.Path)
        if (s.Verb == PathVerb::MoveTo || s.Verb == PathVerb::LineTo) points.push_back(s.P0);
    return points;
}

float MinX(const DrawCommand& c)
{
    // The command needs at least one move or line, since the element found is dereferenced. The
    // points are kept in a local because Points returns them by value.
    const auto p = Points(c);
    return std::min_element(p.begin(), p.end(), [](Vec2 a, Vec2 b) { return a.X < b.X; })->X;
}

float MaxX(const DrawCommand& c)
{
    const auto p = Points(c);
    return std::max_element(p.begin(), p.end(), [](Vec2 a, Vec2 b) { return a.X < b.X; })->X;
}

// The arcs of a command: the figures' heads.
std::vector<const Platform::Ui::PathSegment*> Arcs(const DrawCommand& command)
{
    std::vector<const Platform::Ui::PathSegment*> arcs;
    for (const auto& s : command.Path)
        if (s.Verb == PathVerb::Arc) arcs.push_back(&s);
    return arcs;
}

// Those of the commands with that many points (a beam's triangle against a half's quad when
// their alphas are too near to tell apart).
std::vector<const DrawCommand*> WithPoints(const std::vector<const DrawCommand*>& commands, std::size_t count)
{
    std::vector<const DrawCommand*> kept;
    for (const DrawCommand* c : commands)
        if (Points(*c).size() == count) kept.push_back(c);
    return kept;
}

std::size_t Subpaths(const DrawCommand& command)
{
    // Each MoveTo starts a new subpath, so this counts the separate shapes batched into one
    // command.
    return static_cast<std::size_t>(std::count_if(command.Path.begin(), command.Path.end(),
                                                  [](const auto& s) { return s.Verb == PathVerb::MoveTo; }));
}

// Reads the inline style, not the laid-out position. A property that was not set gives -1, which
// matches none of the expected percentages and so fails the comparison.
float PercentOf(const Platform::Ui::Element& e, Platform::Ui::PropertyId id)
{
    const auto* value = e.Style().Get(id);
    if (value == nullptr) return -1;
    const auto length = std::get<Platform::Ui::Length>(*value);
    EXPECT_EQ(length.Unit, Platform::Ui::LengthUnit::Percent);
    return length.Value;
}

class VkMat : public Testing::ArtPanel<M>
{
protected:
    // The base gets the sheet and the class that sizes the mat. A test wanting a variation passes
    // Make one of the sheet's other classes, such as "thin" or "no-heat".
    VkMat() : ArtPanel(kSheet, "vk-mat.css", "mat") {}
};

// ---- the surface --------------------------------------------------------------------------------

struct SurfaceRow
{
    const char* Why;
    // P runs across the mat from side a's end (0) to side b's (1), and U runs from the far line
    // (0) to the near one (1).
    float P, U;
    float T, Y, L, R, X; // worked from t = 0.085 + 0.83 u
};

class VkMatSurface : public ::testing::TestWithParam<SurfaceRow>
{
};

TEST_P(VkMatSurface, MapsAcrossAndDepthIntoTheTrapezoid)
{
    const SurfaceRow& r = GetParam();
    EXPECT_NEAR(M::SurfaceT(r.U), r.T, 1e-5f);
    EXPECT_NEAR(M::MatYFraction(r.U), r.Y, 1e-5f);
    EXPECT_NEAR(M::EdgeL(r.T), r.L, 1e-5f);
    EXPECT_NEAR(M::EdgeR(r.T), r.R, 1e-5f);
    EXPECT_NEAR(M::MatXFraction(r.P, r.U), r.X, 1e-5f);
}

// The near corners lie at -0.033 and 1.033, so the surface runs past the box on both sides. The
// last row uses a u below 0 to reach t = 0, which shows that these functions do not clamp.
INSTANTIATE_TEST_SUITE_P(
    Table, VkMatSurface,
    ::testing::Values(
        SurfaceRow{"far_left_corner", 0, 0, 0.085f, 0.25038f, 0.14115f, 0.85885f, 0.14115f},
        SurfaceRow{"near_right_corner", 1, 1, 0.915f, 0.77162f, -0.03315f, 1.03315f, 1.03315f},
        SurfaceRow{"mid_line_stays_central", 0.5f, 0.3f, 0.334f, 0.406752f, 0.08886f, 0.91114f, 0.5f},
        SurfaceRow{"raider_home", 0.06f, 0.56f, 0.5498f, 0.5422744f, 0.043542f, 0.956458f, 0.09831696f},
        SurfaceRow{"lobby_edges_of_the_whole_mat", 0, -0.10240964f, 0, 0.197f, 0.159f, 0.841f, 0.159f}),
    TestNames::From(&SurfaceRow::Why));

// ---- raid tables --------------------------------------------------------------------------------

struct KindRow
{
    const char* Why;
    const char* Kind;
    // Depths are in percent across the mat and mirror each other, so each pair adds up to 100: a
    // super raid reaches 84 from side a's end and 16 from side b's.
    float DepthA, DepthB;
    int Down;
    bool Held;
};

class VkMatKind : public ::testing::TestWithParam<KindRow>
{
};

// The tables are looked up by the kind's text, so a kind they do not know must still give usable
// values.
TEST_P(VkMatKind, ReachesKnocksDownAndHoldsByKind)
{
    const KindRow& r = GetParam();
    EXPECT_FLOAT_EQ(M::DepthOf(true, r.Kind), r.DepthA);
    EXPECT_FLOAT_EQ(M::DepthOf(false, r.Kind), r.DepthB);
    EXPECT_EQ(M::MenDownFor(r.Kind), r.Down);
    EXPECT_EQ(M::HeldBy(r.Kind), r.Held);
}

// The unknown and empty kinds share the tackle's depth of 56 but are not held, so being held has
// to come from the kind and cannot be read off the depth.
INSTANTIATE_TEST_SUITE_P(Table, VkMatKind,
                         ::testing::Values(KindRow{"touch", "touch", 74, 26, 1, false},
                                           KindRow{"tackle", "tackle", 56, 44, 0, true},
                                           KindRow{"bonus", "bonus", 66, 34, 0, false},
                                           KindRow{"super_tackle", "super_tackle", 56, 44, 0, true},
                                           KindRow{"super_raid", "super_raid", 84, 16, 3, false},
                                           KindRow{"undefined", "dive", 56, 44, 0, false},
                                           KindRow{"empty", "", 56, 44, 0, false}),
                         TestNames::From(&KindRow::Why));

// ---- nothing to draw ----------------------------------------------------------------------------

struct BlankRow
{
    const char* Why;
    const char* Class;
};

// VkMat is already a googletest fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second Test base.
class VkMatBlank : public VkMat, public ::testing::WithParamInterface<BlankRow>
{
};

// The raid is running when the mat is painted, so the layers that need one would show here if the
// size check let them through.
TEST_P(VkMatBlank, PaintsNothing)
{
    auto mat = Make(GetParam().Class);
    mat->Raid(true, "super_raid", 400);
    Advance(1);
    EXPECT_TRUE(Paint(*mat).IsEmpty());
}

// With border-box sizing, the 2 px height of "no-height" is used up by the 2 px bottom border,
// which leaves no content. "no-unit" keeps its 300 px of content and loses only the border that
// sets the line unit.
INSTANTIATE_TEST_SUITE_P(Table, VkMatBlank,
                         ::testing::Values(BlankRow{"zero_line_unit", "no-unit"},
                                           BlankRow{"zero_width", "no-width"},
                                           BlankRow{"zero_content_height", "no-height"}),
                         TestNames::From(&BlankRow::Why));

// ---- the 400 x 300 mat --------------------------------------------------------------------------

TEST_F(VkMat, TheFourHundredByThreeHundredMatLaysItsSurfaceLinesAndFloorToSize)
{
    auto mat = Make();
    const DrawList list = Paint(*mat);
    ASSERT_FALSE(list.IsEmpty());
    // The first command is checked so that cap and join are known from the start of the list
    // rather than carried over from an earlier painter.
    EXPECT_EQ(list.Commands.front().State.Cap, Platform::Ui::LineCap::Butt);
    EXPECT_EQ(list.Commands.front().State.Join, Platform::Ui::LineJoin::Miter);

    // The arena first, the whole box.
    ASSERT_EQ(InColour(list, DrawKind::Fill, kArena).size(), 1U);
    // Compares addresses: the arena fill must be the very first command, or it would cover layers
    // drawn before it.
    EXPECT_EQ(&list.Commands.front(), InColour(list, DrawKind::Fill, kArena)[0]);

    // The playing surface: far corners (56.46, 75.114) and (343.54, 75.114), near corners
    // (413.26, 231.486) and (-13.26, 231.486).
    const std::vector<Vec2> corners{
        {56.46f, 75.114f}, {343.54f, 75.114f}, {413.26f, 231.486f}, {-13.26f, 231.486f}};
    const auto surface = InColour(list, DrawKind::Fill, kMat);
    ASSERT_EQ(surface.size(), 1U);
    const auto outline = InColour(list, DrawKind::Stroke, kLine.WithAlpha(0.78f));
    ASSERT_EQ(outline.size(), 1U);
    // The fill and the outline must share their corners, so both go through the same check.
    for (const DrawCommand* c : {surface[0], outline[0]}) {
        const auto points = Points(*c);
        ASSERT_EQ(points.size(), 4U);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(points[i].X, corners[i].X, kTol) << i;
            EXPECT_NEAR(points[i].Y, corners[i].Y, kTol) << i;
        }
    }
    EXPECT_EQ(outline[0]->Path.back().Verb, PathVerb::Close);
    // 1.6 units of 2 px each make a stroke of 3.2 px.
    EXPECT_NEAR(outline[0]->State.LineWidth, 1.6f * kU, kTol);

    // The mid line at x 200 from the far edge to the near, 2.4 units wide; both baulk lines in
    // one stroke; the bonus lines' 22 dashes, 1.2 units wide.
    const auto mid = InColour(list, DrawKind::Stroke, kLine.WithAlpha(0.92f));
    ASSERT_EQ(mid.size(), 1U);
    const auto midPoints = Points(*mid[0]);
    ASSERT_EQ(midPoints.size(), 2U);
    EXPECT_NEAR(midPoints[0].X, 200, kTol);
    EXPECT_NEAR(midPoints[0].Y, 75.114f, kTol);
    EXPECT_NEAR(midPoints[1].X, 200, kTol);
    EXPECT_NEAR(midPoints[1].Y, 231.486f, kTol);
    EXPECT_NEAR(mid[0]->State.LineWidth, 2.4f * kU, kTol);
    const auto baulk = InColour(list, DrawKind::Stroke, kLine.WithAlpha(0.7f));
    ASSERT_EQ(baulk.size(), 1U);
    EXPECT_EQ(Subpaths(*baulk[0]), 2U);
    // p 0.2114 at the far edge: 0.14115 + 0.7177 x 0.2114 of the width.
    EXPECT_NEAR(Points(*baulk[0])[0].X, kW * (0.14115f + 0.7177f * 0.2114f), kTol);
    const auto bonus = InColour(list, DrawKind::Stroke, kLine.WithAlpha(0.4f));
    ASSERT_EQ(bonus.size(), 1U);
    EXPECT_EQ(Subpaths(*bonus[0]), 22U);
    EXPECT_NEAR(bonus[0]->State.LineWidth, 1.2f * kU, kTol);

    // The floor from 0.803 of the height down, full width.
    const auto floor = InColour(list, DrawKind::Fill, kFloor);
    ASSERT_EQ(floor.size(), 1U);
    const auto floorPoints = Points(*floor[0]);
    EXPECT_NEAR(floorPoints[0].Y, 240.9f, kTol);
    EXPECT_NEAR(floorPoints[2].Y, kH, kTol);
    EXPECT_NEAR(MaxX(*floor[0]) - MinX(*floor[0]), kW, kTol);

    // Idle: the right half lit (0.132), the left dark (0.44); both beams at 0.055; no heat.
    const auto lightHalf = InColour(list, DrawKind::Fill, kArena.WithAlpha(0.132f));
    ASSERT_EQ(lightHalf.size(), 1U);
    EXPECT_NEAR(MinX(*lightHalf[0]), 200, kTol);
    const auto darkHalf = InColour(list, DrawKind::Fill, kArena.WithAlpha(0.44f));
    ASSERT_EQ(darkHalf.size(), 1U);
    EXPECT_NEAR(MaxX(*darkHalf[0]), 200, kTol);
    // Without a raid neither beam is favoured, so both share one alpha.
    EXPECT_EQ(InColour(list, DrawKind::Fill, kFlood.WithAlpha(0.055f)).size(), 2U);
    // Heat is used both in strokes, for the hot mid line and the trail, and in fills, for the
    // glow, so both kinds have to be absent.
    EXPECT_TRUE(InRgb(list, DrawKind::Stroke, kHeat).empty());
    EXPECT_TRUE(InRgb(list, DrawKind::Fill, kHeat).empty());
}

// The pixel minimum acts on the thinnest line alone here: the mid line, 2.4 x 0.5 = 1.2 px, is
// above it and keeps its computed width.
TEST_F(VkMat, ATinyUnitKeepsTheBonusLinesAPixelWide)
{
    auto mat = Make("thin");
    const DrawList list = Paint(*mat);
    const auto bonus = InColour(list, DrawKind::Stroke, kLine.WithAlpha(0.4f));
    ASSERT_EQ(bonus.size(), 1U);
    EXPECT_NEAR(bonus[0]->State.LineWidth, 1, kTol) << "1.2 x 0.5 is below a pixel";
    EXPECT_NEAR(InColour(list, DrawKind::Stroke, kLine.WithAlpha(0.92f))[0]->State.LineWidth, 1.2f, kTol);
}

TEST_F(VkMat, TheStandSeatsFiveRowsOfFortyEight)
{
    auto mat = Make();
    const DrawList list = Paint(*mat);
    // Seat side max(0.021 x 400 x 0.42, 1) = 3.528 at a pitch of max(8.4, 1.7 x 3.528) = 8.4, from
    // x 4.2 while x <= 400: 48 a row. Rows between 20.25 and 44.4, the first at 22.665.
    std::size_t seats = 0;
    // Seats of a row are taken by their centre height, since their horizontal places are nudged
    // one by one.
    std::vector<Vec2> firstRow;
    // Seats come in four inks, and three of these also colour other things, so the loop takes
    // every fill in them and sorts out the seats by shape.
    for (const Color& ink : {kAngaar, kToofan, kSteel, kCrowd})
        for (const DrawCommand* c : InRgb(list, DrawKind::Fill, ink)) {
            const auto points = Points(*c);
            // Many seats share one fill, four points to a seat. Anything else that happens to have
            // a multiple of four points is dropped by the size test that follows.
            if (points.size() % 4 != 0) continue;
            const float side = points[1].X - points[0].X;
            if (std::abs(side - 3.528f) > kTol || std::abs(points[2].Y - points[1].Y - 3.528f) > kTol)
                continue;
            for (std::size_t i = 0; i < points.size(); i += 4) {
                ++seats;
                const Vec2 centre{(points[i].X + points[i + 2].X) / 2, (points[i].Y + points[i + 2].Y) / 2};
                if (std::abs(centre.Y - 22.665f) < kTol) firstRow.push_back(centre);
            }
        }
    // Five rows of 48. The last seat of a row starts from 4.2 + 47 x 8.4 = 399, and a 49th would
    // be at 407.4, past the edge.
    EXPECT_EQ(seats, 240U);
    ASSERT_EQ(firstRow.size(), 48U);
    // The first seat: seed trunc(4.2 x 7) = 29, nudged by Hash01(29) - 0.5 of a seat.
    const float nudge = (VirtualSports::SportArt::Hash01(29) - 0.5f) * 3.528f;
    EXPECT_NEAR(
        std::min_element(firstRow.begin(), firstRow.end(), [](Vec2 a, Vec2 b) { return a.X < b.X; })->X,
        4.2f + nudge, kTol);
    // The plain crowd fades by a tenth a row: 0.58 at the front, 0.58 x 0.6 at the back.
    EXPECT_EQ(InColour(list, DrawKind::Fill, kCrowd.WithAlpha(0.58f)).size(), 1U);
    EXPECT_EQ(InColour(list, DrawKind::Fill, kCrowd.WithAlpha(0.58f * 0.6f)).size(), 1U);
}

// ---- channels -----------------------------------------------------------------------------------

struct LayerRow
{
    const char* Why;
    const char* Class;
    // Matched by colour without regard to alpha, since one ink is drawn at several strengths.
    Color Gone;
    DrawKind Kind;
    // Needed where a layer is drawn during raids only, as the heat is: without one, the check that
    // the layer normally shows would fail.
    bool Raid;         // paint during a super raid by side a
    // False for the row that takes the line ink away, whose outline goes with it.
    bool Lines = true; // the line ink stays
};

class VkMatLayer : public VkMat, public ::testing::WithParamInterface<LayerRow>
{
};

// Paints the same scene twice, with and without the ink. The first painting proves that the ink
// would show, so finding nothing in the second means something.
TEST_P(VkMatLayer, ATransparentChannelSkipsItsLayerAlone)
{
    const LayerRow& row = GetParam();
    auto paint = [&](std::string_view cls) {
        auto mat = Make(cls);
        if (row.Raid) {
            mat->Raid(true, "super_raid", 5000);
            Advance(1);
        }
        DrawList list = Paint(*mat);
        // Takes the mat off the panel so that the second painting starts with a fresh mat and no
        // earlier one beside it.
        panel.Root().Remove(*mat);
        return list;
    };
    const DrawList whole = paint("");
    ASSERT_FALSE(InRgb(whole, row.Kind, row.Gone).empty()) << "the layer shows with its colour";
    const DrawList list = paint(row.Class);
    EXPECT_TRUE(InRgb(list, row.Kind, row.Gone).empty());
    // The other layers stay: the mat, its outline and a side's figures.
    EXPECT_EQ(InColour(list, DrawKind::Fill, kMat).size(), 1U);
    if (row.Lines) {
        EXPECT_EQ(InColour(list, DrawKind::Stroke, kLine.WithAlpha(0.78f)).size(), 1U);
    }
    // Looks at the side whose ink is still there; the figures of the other side are gone by design
    // in the rows that remove an ink.
    const Color other = row.Class == std::string_view("no-angaar") ? kToofan : kAngaar;
    EXPECT_FALSE(InColour(list, DrawKind::Fill, other).empty()) << "standing figures stay";
}

// Heat has two rows because its glow is a fill and its trail a stroke, and a row checks one kind.
// The side rows hide more than figures, since seats and boards use the same ink.
INSTANTIATE_TEST_SUITE_P(
    Table, VkMatLayer,
    ::testing::Values(
        LayerRow{"crowd_no_seats", "no-crowd", kCrowd, DrawKind::Fill, false},
        LayerRow{"flood_no_haze_beams_lamps_or_pool", "no-flood", kFlood, DrawKind::Fill, true},
        LayerRow{"heat_no_glow", "no-heat", kHeat, DrawKind::Fill, true},
        LayerRow{"heat_no_trail", "no-heat", kHeat, DrawKind::Stroke, true},
        LayerRow{"steel_no_rigs", "no-steel", kSteel, DrawKind::Fill, false},
        LayerRow{"floor_no_floor_or_benches", "no-floor", kFloor, DrawKind::Fill, false},
        LayerRow{"arena_no_shade", "no-arena", kArena, DrawKind::Fill, true},
        LayerRow{"side_a_no_figures_seats_or_boards", "no-angaar", kAngaar, DrawKind::Fill, false},
        LayerRow{"side_b_no_figures_seats_or_boards", "no-toofan", kToofan, DrawKind::Fill, true},
        LayerRow{"line_ink_no_lines", "no-line", kLine, DrawKind::Stroke, false, false},
        LayerRow{"lobby_no_strips", "no-lobby", kLobby, DrawKind::Fill, false}),
    TestNames::From(&LayerRow::Why));

TEST_F(VkMat, TheVignetteDeepensInSixPasses)
{
    auto mat = Make();
    const DrawList list = Paint(*mat);
    for (int i = 0; i < 6; ++i) {
        // Falls from 0.55 / 6 = 0.0917 on the first pass to 0.55 / 36 = 0.0153 on the last. The
        // passes overlap at the rim, which is therefore the darkest.
        const float alpha = (1 - static_cast<float>(i) / 6) * 0.55f / 6;
        const auto passes = InColour(list, DrawKind::Fill, kArena.WithAlpha(alpha));
        ASSERT_FALSE(passes.empty()) << "pass " << i;
        // Takes the last match, since the arena ink serves other layers too and the vignette is
        // drawn at the end.
        const DrawCommand& pass = *passes.back();
        // One band for each side of the box, all in a single fill.
        ASSERT_EQ(Subpaths(pass), 4U);
        // The top band is 0.02 H + 0.6 x 0.018 W i deep.
        EXPECT_NEAR(Points(pass)[2].Y, 6 + 0.6f * 7.2f * static_cast<float>(i), kTol) << "pass " << i;
    }
    // The final pass must be the last command of all, so that the darkening lies over everything
    // else on the mat.
    EXPECT_EQ(&list.Commands.back(), InColour(list, DrawKind::Fill, kArena.WithAlpha(0.55f / 36)).back());
}

// ---- raids --------------------------------------------------------------------------------------

TEST_F(VkMat, ASuperRaidBySideARunsDeepFellsThreeAndGoesHomeAfterItsHold)
{
    auto mat = Make();
    mat->Raid(true, "super_raid", 400);
    // The jump home at the raid lane.
    EXPECT_TRUE(mat->Raider().HasClass(M::PlacingClass));
    EXPECT_FALSE(mat->Raider().HasClass(M::RaidingClass));
    EXPECT_FLOAT_EQ(mat->RaiderP(), 0.06f);
    EXPECT_FLOAT_EQ(mat->RaiderU(), 0.69f);
    EXPECT_EQ(mat->Raided(), 1);

    Advance(1);
    EXPECT_FALSE(mat->Raider().HasClass(M::PlacingClass));
    EXPECT_TRUE(mat->Raider().HasClass(M::RaidingClass));
    EXPECT_FALSE(mat->Raider().HasClass(M::HeldClass));
    // Depth 84 of the super raid as a fraction; the raid lane, 0.69, does not change during the
    // run.
    EXPECT_FLOAT_EQ(mat->RaiderP(), 0.84f);
    EXPECT_FLOAT_EQ(mat->RaiderU(), 0.69f);

    // Side b's slots by squared distance to (0.84, 0.69): 3 (0.0027), 5 (0.013), 2 (0.0335),
    // 1 (0.09832), 4 (0.09844), 0 (0.2813).
    EXPECT_EQ(mat->NearestToRaider(false), (std::array<int, 6>{3, 5, 2, 1, 4, 0}));

    const DrawList list = Paint(*mat);
    // The alpha of 0.88 marks the fallen, while standing figures have their side's full colour.
    const auto fallen = InColour(list, DrawKind::Fill, kToofan.WithAlpha(0.88f));
    ASSERT_EQ(fallen.size(), 3U);
    // Fallen heads (x - 0.46 h, f - 0.8 x 0.19 h), radius 0.15 h, h the slot's figure size.
    struct Head
    {
        float X, Y, R;
    };
    const std::vector<Head> heads{{264.439f, 158.503f, 2.9115f},
                                  {319.059f, 184.356f, 3.1875f},
                                  {351.450f, 165.846f, 2.9899f}}; // slots 2, 3 and 5, left to right
    std::vector<Head> seen;
    for (const DrawCommand* c : fallen) {
        const auto arcs = Arcs(*c);
        ASSERT_EQ(arcs.size(), 1U);
        seen.push_back({arcs[0]->P0.X, arcs[0]->P0.Y, arcs[0]->Radius});
    }
    // Sorted by x, because the order in which the mat draws its fallen is not what is being
    // tested.
    std::sort(seen.begin(), seen.end(), [](Head a, Head b) { return a.X < b.X; });
    for (std::size_t i = 0; i < heads.size(); ++i) {
        EXPECT_NEAR(seen[i].X, heads[i].X, kTol) << i;
        EXPECT_NEAR(seen[i].Y, heads[i].Y, kTol) << i;
        EXPECT_NEAR(seen[i].R, heads[i].R, kTol) << i;
    }
    EXPECT_EQ(InColour(list, DrawKind::Fill, kToofan).size(), 3U) << "the other three stand";
    // Side a shows five because its sixth is out raiding as a separate child element, which paints
    // itself.
    EXPECT_EQ(InColour(list, DrawKind::Fill, kAngaar).size(), 5U) << "the raider is the child";

    // The glow, 0.30 for three down, at the raider's point (330.32, 183.01), 0.72 x 0.24 of its size.
    const auto glow = InColour(list, DrawKind::Fill, kHeat.WithAlpha(0.30f));
    ASSERT_EQ(glow.size(), 1U);
    // The figure size at this depth is 0.073 x 300 x (0.551 + 0.599 x 0.6577) = 20.69 px, and 0.72
    // of that is the 14.90 px on either side of the raider.
    EXPECT_NEAR(MaxX(*glow[0]), 330.32f + 14.900f, kTol);
    EXPECT_NEAR(MinX(*glow[0]), 330.32f - 14.900f, kTol);
    EXPECT_EQ(Points(*glow[0]).size(), 29U);

    // The right beam strong (0.055 x 2.4), its apex over the right rig; the right half lit.
    const auto strong = WithPoints(InColour(list, DrawKind::Fill, kFlood.WithAlpha(0.132f)), 3);
    ASSERT_EQ(strong.size(), 1U);
    EXPECT_NEAR(Points(*strong[0])[0].X, 0.764f * kW, kTol);
    // The other beam keeps its idle strength, so exactly one is left at 0.055.
    EXPECT_EQ(InColour(list, DrawKind::Fill, kFlood.WithAlpha(0.055f)).size(), 1U);
    const auto litHalf = WithPoints(InColour(list, DrawKind::Fill, kFlood.WithAlpha(0.13f)), 4);
    ASSERT_EQ(litHalf.size(), 1U);
    EXPECT_NEAR(MinX(*litHalf[0]), 200, kTol);

    // The heated mid line and the trail: 14 strokes, stronger and wider toward the raider.
    const auto hotLine = InColour(list, DrawKind::Stroke, kHeat.WithAlpha(0.6f));
    ASSERT_EQ(hotLine.size(), 1U);
    // The segments go from alpha 0.06 and 1.8 px at the mid line to alpha 0.636 and 5.33 px at the
    // raider. Each has its own alpha, so the colour alone picks it out.
    for (int i = 0; i < 14; ++i) {
        const float a = static_cast<float>(i) / 14;
        const auto segment = InColour(list, DrawKind::Stroke, kHeat.WithAlpha(0.06f + 0.62f * a));
        ASSERT_EQ(segment.size(), 1U) << "segment " << i;
        EXPECT_NEAR(segment[0]->State.LineWidth, (0.9f + 1.9f * a) * kU, kTol) << "segment " << i;
        if (i == 0) {
            EXPECT_NEAR(Points(*segment[0])[0].X, 200, kTol) << "starts on the mid line";
        }
        if (i == 13) {
            EXPECT_NEAR(Points(*segment[0])[1].X, 330.32f, kTol) << "ends at the raider";
        }
    }

    // The clock now stands at 399 ms of the 400. The hold is counted from the call to Raid, not
    // from the start of the run a millisecond later.
    Advance(398);
    EXPECT_EQ(mat->Raided(), 1) << "still shown before the hold ends";
    Advance(1);
    EXPECT_EQ(mat->Raided(), -1);
    EXPECT_FALSE(mat->Event().has_value());
    EXPECT_FALSE(mat->Raider().HasClass(M::RaidingClass));
    EXPECT_FLOAT_EQ(mat->RaiderP(), 0.06f);
    // Home lies at depth 0.56, not in the raid lane at 0.69, so the end of a raid moves the raider
    // in both directions.
    EXPECT_FLOAT_EQ(mat->RaiderU(), 0.56f);
    const DrawList idle = Paint(*mat);
    EXPECT_TRUE(InRgb(idle, DrawKind::Fill, kHeat).empty());
    EXPECT_TRUE(InColour(idle, DrawKind::Fill, kToofan.WithAlpha(0.88f)).empty());
    // All six of both sides are back: the fallen stand again and the raider's place in side a's
    // line is filled.
    EXPECT_EQ(InColour(idle, DrawKind::Fill, kToofan).size(), 6U);
    EXPECT_EQ(InColour(idle, DrawKind::Fill, kAngaar).size(), 6U);
}

TEST_F(VkMat, ATackleBySideBHoldsTheRaiderFellsNoOneAndLightsTheLeftHalf)
{
    auto mat = Make();
    mat->Raid(false, "tackle", 600);
    // The mirror of side a's 0.06, since 1 - 0.06 = 0.94.
    EXPECT_FLOAT_EQ(mat->RaiderP(), 0.94f) << "side b's home";
    Advance(1);
    // Held and raiding exclude each other: a tackle gets the held class in place of the running
    // one.
    EXPECT_TRUE(mat->Raider().HasClass(M::HeldClass));
    EXPECT_FALSE(mat->Raider().HasClass(M::RaidingClass));
    EXPECT_FLOAT_EQ(mat->RaiderP(), 0.44f);
    EXPECT_FALSE(mat->HomeIsLeft());

    const DrawList list = Paint(*mat);
    EXPECT_TRUE(InColour(list, DrawKind::Fill, kAngaar.WithAlpha(0.88f)).empty());
    // Side a keeps its six on the mat and side b, which is raiding, is one short.
    EXPECT_EQ(InColour(list, DrawKind::Fill, kAngaar).size(), 6U);
    EXPECT_EQ(InColour(list, DrawKind::Fill, kToofan).size(), 5U);
    const auto litHalf = WithPoints(InColour(list, DrawKind::Fill, kFlood.WithAlpha(0.13f)), 4);
    ASSERT_EQ(litHalf.size(), 1U);
    EXPECT_NEAR(MaxX(*litHalf[0]), 200, kTol);
    // The lit half follows the surface to its near left corner, which lies outside the box at
    // -13.26.
    EXPECT_NEAR(MinX(*litHalf[0]), -13.26f, kTol);
    ASSERT_EQ(InColour(list, DrawKind::Fill, kArena.WithAlpha(0.132f)).size(), 1U);
    EXPECT_NEAR(MaxX(*InColour(list, DrawKind::Fill, kArena.WithAlpha(0.132f))[0]), 200, kTol);
    const auto strong = WithPoints(InColour(list, DrawKind::Fill, kFlood.WithAlpha(0.132f)), 3);
    ASSERT_EQ(strong.size(), 1U);
    EXPECT_NEAR(Points(*strong[0])[0].X, 0.236f * kW, kTol) << "the left beam";
    EXPECT_EQ(InColour(list, DrawKind::Fill, kHeat.WithAlpha(0.16f)).size(), 1U) << "the plain glow";

    Advance(599);
    EXPECT_EQ(mat->Raided(), -1);
    EXPECT_FALSE(mat->Raider().HasClass(M::HeldClass));
    // The raid ends, but the home end stays with side b. Only NewDuel below puts it back to side
    // a's end.
    EXPECT_FLOAT_EQ(mat->RaiderP(), 0.94f) << "home is the last raid's end";
    mat->NewDuel();
    EXPECT_TRUE(mat->HomeIsLeft());
    EXPECT_FLOAT_EQ(mat->RaiderP(), 0.06f);
}

TEST_F(VkMat, ATouchBySideBFellsTheNearestOfSideA)
{
    auto mat = Make();
    mat->Raid(false, "touch", 600);
    Advance(1);
    // Side a's slots by squared distance to (0.26, 0.69): 3 (0.0107), 2 (0.0155), 5, 4, 1, 0.
    EXPECT_EQ(mat->NearestToRaider(true), (std::array<int, 6>{3, 2, 5, 4, 1, 0}));
    const auto fallen = InColour(Paint(*mat), DrawKind::Fill, kAngaar.WithAlpha(0.88f));
    ASSERT_EQ(fallen.size(), 1U);
    // Slot 3 of side a: foot at p 0.17, u 0.741; the head 0.46 h ahead, facing right.
    const float t = 0.085f + 0.83f * 0.741f;
    // The foot comes to 71.17 px and the figure size to 21.25 px, which puts the head at 71.17 +
    // 0.46 x 21.25 = 80.94. Side b's fallen have the same offset with the opposite sign.
    const float footX = kW * ((0.159f - 0.21f * t) + (0.682f + 0.42f * t) * 0.17f);
    const float h = 0.073f * kH * (0.551f + 0.599f * t);
    const auto arcs = Arcs(*fallen[0]);
    ASSERT_EQ(arcs.size(), 1U);
    EXPECT_NEAR(arcs[0]->P0.X, footX + 0.46f * h, kTol);
}

TEST_F(VkMat, AKindWithoutADefinitionRunsToTheMiddleDepthAndFellsNoOne)
{
    for (const bool byA : {true, false}) {
        auto mat = Make();
        mat->Raid(byA, "dive", 500);
        Advance(1);
        // The depth falls back to 56 from side a and 44 from side b, the same values as in the
        // kind table.
        EXPECT_FLOAT_EQ(mat->RaiderP(), byA ? 0.56f : 0.44f);
        EXPECT_TRUE(mat->Raider().HasClass(M::RaidingClass)) << "not held";
        const DrawList list = Paint(*mat);
        EXPECT_TRUE(InColour(list, DrawKind::Fill, (byA ? kToofan : kAngaar).WithAlpha(0.88f)).empty());
        // The plain glow still appears, so a kind the mat does not know looks like an ordinary
        // raid without a fall.
        EXPECT_EQ(InColour(list, DrawKind::Fill, kHeat.WithAlpha(0.16f)).size(), 1U);
        // Each turn of the loop makes its own mat, so the first is taken off before the second
        // joins.
        panel.Root().Remove(*mat);
    }
}

TEST_F(VkMat, TheRaiderChildSitsAtItsSurfacePointInPercent)
{
    auto mat = Make();
    // Home: p 0.06 at depth 0.56 is 9.8317 % across and 54.2274 % down.
    EXPECT_NEAR(PercentOf(mat->Raider(), Platform::Ui::PropertyId::Left), 9.831696f, 1e-3f);
    EXPECT_NEAR(PercentOf(mat->Raider(), Platform::Ui::PropertyId::Top), 54.22744f, 1e-3f);
    // Read before the clock moves, so this is the jump to the raid lane: p is still 0.06, yet x
    // differs from home because the trapezoid is wider nearer the viewer.
    mat->Raid(true, "bonus", 500);
    // The raid lane at depth 0.69: 7.8377 % across, 61.0036 % down.
    EXPECT_NEAR(PercentOf(mat->Raider(), Platform::Ui::PropertyId::Left), 7.837704f, 1e-3f);
    EXPECT_NEAR(PercentOf(mat->Raider(), Platform::Ui::PropertyId::Top), 61.00356f, 1e-3f);
}

struct ClampRow
{
    const char* Why;
    bool Depth; // Lift, else Place
    // Given in percent, 0 to 100, while Held is the fraction the mat keeps: 25 is held as 0.25.
    float Percent;
    float Held;
};

class VkMatClamp : public VkMat, public ::testing::WithParamInterface<ClampRow>
{
};

// Besides the clamp, the inline style must agree with the held values, so a value clamped in one
// place and not in the other is caught.
TEST_P(VkMatClamp, HoldsTheRaiderOnTheSurface)
{
    const ClampRow& r = GetParam();
    auto mat = Make();
    if (r.Depth)
        mat->Lift(r.Percent);
    else
        mat->Place(r.Percent);
    EXPECT_FLOAT_EQ(r.Depth ? mat->RaiderU() : mat->RaiderP(), r.Held);
    const float p = mat->RaiderP(), u = mat->RaiderU();
    EXPECT_NEAR(PercentOf(mat->Raider(), Platform::Ui::PropertyId::Left), M::MatXFraction(p, u) * 100, 1e-3f);
    EXPECT_NEAR(PercentOf(mat->Raider(), Platform::Ui::PropertyId::Top), M::MatYFraction(u) * 100, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Table, VkMatClamp,
                         ::testing::Values(ClampRow{"lift_past_the_near_edge", true, 150, 1},
                                           ClampRow{"lift_inside", true, 25, 0.25f},
                                           ClampRow{"place_before_side_a_end", false, -5, 0},
                                           ClampRow{"place_inside", false, 70, 0.7f},
                                           ClampRow{"place_past_side_b_end", false, 101, 1}),
                         TestNames::From(&ClampRow::Why));

// ---- the generation -----------------------------------------------------------------------------

TEST_F(VkMat, ASupersededRaidsTimersLeaveTheNewerRaidAlone)
{
    auto mat = Make();
    mat->Raid(true, "super_raid", 400);
    Advance(200);
    // The first raid would end at 400 ms. This one starts at 200 ms and lasts 1000 ms, so it ends
    // at 1200 ms.
    mat->Raid(false, "tackle", 1000);
    Advance(400 - 200); // past the first raid's hold
    // 0 stands for side b, 1 for side a and -1 for no raid, so a timer of the first raid that
    // still acted would show as -1 here.
    EXPECT_EQ(mat->Raided(), 0);
    EXPECT_TRUE(mat->Raider().HasClass(M::HeldClass));
    EXPECT_FLOAT_EQ(mat->RaiderP(), 0.44f);
    Advance(800); // the second raid's hold
    EXPECT_EQ(mat->Raided(), -1);
}

TEST_F(VkMat, AResetSilencesAPendingRaidAndLetsGoOfTheJump)
{
    auto mat = Make();
    mat->Raid(true, "touch", 400);
    // Called before the clock moves, so both the run and the end of the hold are still pending and
    // both must be dropped.
    mat->Reset(); // before the run
    EXPECT_FALSE(mat->Raider().HasClass(M::PlacingClass)) << "free to run the warm-up";
    Advance(1);
    EXPECT_FLOAT_EQ(mat->RaiderP(), 0.06f) << "the run stays quiet";
    EXPECT_FALSE(mat->Raider().HasClass(M::RaidingClass));
    // Moves the raider off its home point. If the old hold still ended in a reset, it would go
    // back to 0.06, and the check after 500 ms, past the 400 ms hold, would see it.
    mat->Place(30);
    const uint64_t generation = mat->Generation();
    Advance(500);
    EXPECT_FLOAT_EQ(mat->RaiderP(), 0.3f) << "the hold's reset stays quiet";
    EXPECT_EQ(mat->Generation(), generation);
}

// ---- warm-up ------------------------------------------------------------------------------------

TEST_F(VkMat, TheWarmUpPacesInsideTheHomeQuarter)
{
    for (const bool homeLeft : {true, false}) {
        auto mat = Make();
        if (!homeLeft) {
            // The shortest raid that moves the home end to side b: a hold of 1 ms has run out
            // after the next step of the clock.
            mat->Raid(false, "bonus", 1);
            Advance(1);
        }
        ASSERT_EQ(mat->HomeIsLeft(), homeLeft);
        int steps = 0;
        mat->StartWarmup(300, [&steps] { ++steps; });
        EXPECT_TRUE(mat->IsWarmingUp());
        // The first hop comes a millisecond after the start, not a whole beat later, so the loop
        // begins with beat 1 already counted.
        Advance(1);
        // The quarter runs from 0.04 to 0.26 on the left and, mirrored, from 0.74 to 0.96 on the
        // right.
        const float lo = homeLeft ? 0.04f : 0.74f;
        // Forty beats, because each hop is placed by a hash of the beat count and a few might stay
        // within the bounds by chance.
        for (int beat = 1; beat <= 40; ++beat) {
            EXPECT_EQ(steps, beat);
            EXPECT_GE(mat->RaiderP(), lo) << beat;
            EXPECT_LE(mat->RaiderP(), lo + 0.22f) << beat;
            EXPECT_GE(mat->RaiderU(), 0.38f) << beat;
            EXPECT_LE(mat->RaiderU(), 0.74f) << beat;
            // The beat is split into two halves of 150 ms, so a hop that came early would be
            // counted at the middle.
            Advance(150);
            EXPECT_EQ(steps, beat) << "nothing between beats";
            Advance(150);
        }
        mat->StopWarmup();
        EXPECT_FALSE(mat->IsWarmingUp());
        const int stopped = steps;
        // More than three beats long, enough for a timer left running to show.
        Advance(1000);
        EXPECT_EQ(steps, stopped);
        panel.Root().Remove(*mat);
    }
}

TEST_F(VkMat, TheWarmUpHopsByTheBeatCountWhichARestartCarriesOn)
{
    auto mat = Make();
    mat->StartWarmup(100);
    Advance(1);   // beat 1
    Advance(100); // beat 2
    mat->Sealed();
    mat->StartWarmup(100);
    Advance(1); // beat 3
    using VirtualSports::SportArt;
    // A beat n uses the seeds 2n and 2n + 1, so beat 3 uses 6 and 7. Had the restart begun again
    // at 1, the seeds would be 2 and 3 and the raider would be elsewhere.
    EXPECT_NEAR(mat->RaiderP(), (4 + SportArt::Hash01(6) * 22) / 100, 1e-6f);
    EXPECT_NEAR(mat->RaiderU(), (38 + SportArt::Hash01(7) * 36) / 100, 1e-6f);
}

TEST_F(VkMat, ARaidOrAResetEndsTheWarmUp)
{
    for (const bool byRaid : {true, false}) {
        auto mat = Make();
        int steps = 0;
        mat->StartWarmup(0, [&steps] { ++steps; });
        Advance(1);
        Advance(1); // a beat below a millisecond hops every millisecond
        ASSERT_EQ(steps, 2);
        // Both ways of ending the warm-up have to stop its timer as well as clear the flag; the
        // 300 ms that follow would hold some 300 hops at this rate.
        if (byRaid)
            mat->Raid(true, "touch", 5000);
        else
            mat->Reset();
        EXPECT_FALSE(mat->IsWarmingUp());
        Advance(300);
        EXPECT_EQ(steps, 2) << (byRaid ? "raid" : "reset");
        panel.Root().Remove(*mat);
    }
}

// ---- the raider figure --------------------------------------------------------------------------

TEST_F(VkMat, TheRaiderIsOneFigureLeaningForwardInItsTextColour)
{
    auto mat = Make();
    const DrawList list = Paint(mat->Raider());
    ASSERT_EQ(list.Commands.size(), 1U);
    const DrawCommand& figure = list.Commands[0];
    EXPECT_EQ(figure.Kind, DrawKind::Fill);
    // The raider takes its own text colour, white in the sheet, and not the ink of the side it
    // raids for.
    EXPECT_TRUE(Casino::Games::Testing::Near(figure.State.FillColor, Color::White()));
    // 20 x 40: a = 10, b = 6.8, shoulders c = 40 - 26.4 = 13.6; the head at (a + 0.9 b,
    // c - 0.75 x 5.8), radius 5.8.
    const auto arcs = Arcs(figure);
    ASSERT_EQ(arcs.size(), 1U);
    EXPECT_NEAR(arcs[0]->P0.X, 16.12f, kTol);
    EXPECT_NEAR(arcs[0]->P0.Y, 9.25f, kTol);
    EXPECT_NEAR(arcs[0]->Radius, 5.8f, kTol);
    EXPECT_EQ(Subpaths(figure), 5U) << "torso, two legs, an arm and the head";
    // The reaching hand is the rightmost point: a + 2.1 b plus the arm's half width.
    EXPECT_GT(MaxX(figure), 10 + 2.1f * 6.8f);
    EXPECT_LT(MaxX(figure), 10 + 2.1f * 6.8f + 1.8f);
}

// Where parts of a figure overlap, windings in opposite directions would cancel under a nonzero
// fill and leave a hole. With one direction throughout, the overlap stays filled.
TEST_F(VkMat, EveryPartOfAFigureTurnsTheSameWaySoOneFillIsTheirUnion)
{
    auto mat = Make();
    mat->Raid(true, "super_raid", 5000);
    Advance(1);
    std::vector<DrawList> lists{Paint(*mat), Paint(mat->Raider())};
    int figures = 0;
    for (const DrawList& list : lists)
        for (const DrawCommand& c : list.Commands) {
            // A head is an arc, and the mat's other fills have none, so this picks out the
            // figures.
            if (c.Kind != DrawKind::Fill || Arcs(c).empty()) continue;
            ++figures;
            // Every polygon's signed area has the sign a clockwise arc has on a y-down screen.
            std::vector<Vec2> ring;
            auto close = [&] {
                // A subpath with fewer than three points has no area to judge, as when a move only
                // leads to an arc.
                if (ring.size() < 3) return;
                float sum = 0;
                for (std::size_t i = 0; i < ring.size(); ++i) {
                    const Vec2 a = ring[i], b = ring[(i + 1) % ring.size()];
                    // The shoelace sum, twice the signed area. With y pointing down, a unit square
                    // taken as (0,0), (1,0), (1,1), (0,1) gives +2, so a positive sum means
                    // clockwise.
                    sum += a.X * b.Y - b.X * a.Y;
                }
                EXPECT_GT(sum, 0);
            };
            for (const auto& s : c.Path) {
                if (s.Verb == PathVerb::MoveTo) {
                    close();
                    ring = {s.P0};
                } else if (s.Verb == PathVerb::LineTo) {
                    ring.push_back(s.P0);
                } else if (s.Verb == PathVerb::Arc) {
                    EXPECT_FALSE(s.Anticlockwise);
                    // The point that led to the arc is thrown away, because the arc's direction
                    // has been checked by its flag.
                    ring.clear();
                }
            }
            // The last polygon has no MoveTo after it to trigger its check.
            close();
        }
    // Counting the figures makes sure that the loop looked at some. Side b's six include the three
    // that have fallen.
    EXPECT_EQ(figures, 5 + 6 + 1) << "side a's five, side b's six, the raider";
}

struct RaiderBlankRow
{
    const char* Why;
    const char* Class;
};

class VkMatRaiderBlank : public VkMat, public ::testing::WithParamInterface<RaiderBlankRow>
{
};

// Painting the mat as well shows that the raider's own colour and size decide about the raider
// alone.
TEST_P(VkMatRaiderBlank, PaintsNothing)
{
    auto mat = Make(GetParam().Class);
    EXPECT_TRUE(Paint(mat->Raider()).IsEmpty());
    EXPECT_FALSE(Paint(*mat).IsEmpty()) << "the mat still draws";
}

// The first row has a box and no visible colour, the second a colour and a box without height;
// either is enough to draw nothing.
INSTANTIATE_TEST_SUITE_P(Table, VkMatRaiderBlank,
                         ::testing::Values(RaiderBlankRow{"transparent_colour", "no-raider"},
                                           RaiderBlankRow{"empty_box", "flat-raider"}),
                         TestNames::From(&RaiderBlankRow::Why));

// ---- construction -------------------------------------------------------------------------------

TEST_F(VkMat, BuildsItsProbesThenItsRaiderAtHome)
{
    auto mat = Make();
    ASSERT_EQ(mat->Probes().Count(), 8U);
    // The order matters: a probe is reached by its index, so a name moved here or in the mat would
    // give a layer another layer's ink.
    const std::vector<std::string> names{"angaar", "toofan", "crowd", "arena",
                                         "steel",  "flood",  "heat",  "floor"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        const Platform::Ui::Element* probe = mat->Probes().Probe(i);
        ASSERT_NE(probe, nullptr);
        EXPECT_TRUE(probe->HasClass("vk__mat-ink"));
        EXPECT_TRUE(probe->HasClass("vk__mat-ink--" + names[i])) << i;
        EXPECT_EQ(mat->IndexOf(*probe), static_cast<int>(i));
    }
    EXPECT_TRUE(mat->Raider().HasClass("vk__mat-raider"));
    // The raider comes after the eight probes, as the last child.
    EXPECT_EQ(mat->IndexOf(mat->Raider()), 8);
    // Neither the mat nor the raider takes pointer input, so the stage's decoration does not catch
    // clicks.
    EXPECT_EQ(mat->Raider().Picking(), Platform::Ui::PickingMode::Ignore);
    EXPECT_EQ(mat->Picking(), Platform::Ui::PickingMode::Ignore);
    EXPECT_EQ(mat->Raided(), -1);
    EXPECT_TRUE(mat->HomeIsLeft());
    EXPECT_FLOAT_EQ(mat->RaiderP(), 0.06f);
    EXPECT_FLOAT_EQ(mat->RaiderU(), 0.56f);
}

TEST_F(VkMat, AsksForARepaintAMillisecondAfterJoiningAPanel)
{
    panel.Update(now);
    // Built by hand to control when the mat joins the panel and when the clock moves.
    auto mat = std::make_shared<M>();
    mat->AddClass("mat");
    panel.Root().Add(mat);
    panel.Update(now); // laid out and styled, not yet a millisecond on
    // Joining, styling and layout mark elements dirty on their own. Clearing both flags means that
    // any mark found after the next millisecond comes from the request under test.
    mat->ClearRepaintDirty();
    mat->Raider().ClearRepaintDirty();
    Advance(1);
    EXPECT_TRUE(mat->IsRepaintDirty());
    EXPECT_TRUE(mat->Raider().IsRepaintDirty());
    mat->ClearRepaintDirty();
    Advance(1);
    // A request that repeated itself would repaint an idle mat every millisecond.
    EXPECT_FALSE(mat->IsRepaintDirty()) << "once";
}

} // namespace
} // namespace Casino::Games::VirtualKabaddi
