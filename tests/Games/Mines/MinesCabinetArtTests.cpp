/*
 * Checks the painted cabinet: a body gradient, a marquee glow, a recessed well, two lips and a
 * baseline, recorded in one draw list. The colours and sizes come from style properties on the
 * cabinet and on a hidden ink child, so the tests change the look by putting a modifier class on a
 * host element around both. Layers are told apart by hue, kind of command and position, with ten
 * body slices first and ten marquee slices next. The last tests cover the ink child itself and the
 * repaint that follows a change in its style.
 */
#include "Games/Mines/MinesCabinetArt.h"
#include "MinesArtTestKit.h"
#include "TestNames.h"

#include <gtest/gtest.h>

namespace Casino::Games::Mines {
namespace {

using namespace ArtTest;

// A 200 x 100 cabinet with corner radius 20, line width 2 and a rim of 8: the well is
// (8, 8, 184, 84) with radius 12.
constexpr std::string_view kSheet = R"(
.cab { position: absolute; left: 0; top: 0; width: 200px; height: 100px; border-width: 0;
  border-bottom-width: 2px; border-bottom-color: rgba(0, 0, 0, 0); border-top-left-radius: 20px;
  color: #ff0000; background-tint-color: #0000ff; border-right-color: #00ff00;
  border-left-color: #ffff00; border-top-color: #00ffff; }
.mines-screen__cabinet-ink { display: none; color: rgba(255, 255, 255, 0.5); border-width: 0;
  border-top-color: #ff00ff; border-bottom-width: 8px; }
.no-line .cab { border-bottom-width: 0; }
.no-body .cab { color: rgba(255, 0, 0, 0); background-tint-color: rgba(0, 0, 255, 0); }
.top-only .cab { background-tint-color: rgba(0, 0, 255, 0); }
.bottom-only .cab { color: rgba(255, 0, 0, 0); }
.no-well .cab { border-right-color: rgba(0, 255, 0, 0); }
.no-lips .cab { border-left-color: rgba(255, 255, 0, 0); border-top-color: rgba(0, 255, 255, 0); }
.wide-rim .mines-screen__cabinet-ink { border-bottom-width: 50px; }
.no-marquee .mines-screen__cabinet-ink { color: rgba(255, 255, 255, 0); }
.no-baseline .mines-screen__cabinet-ink { border-top-color: rgba(255, 0, 255, 0); }
.narrow .cab { width: 60px; border-top-left-radius: 40px; }
.empty .cab { width: 0; }
.is-deep-1 .mines-screen__cabinet-ink { color: rgba(255, 128, 0, 0.75); }
)";

// These mirror the sheet: on the cabinet, color is the body's top, the tint its bottom, and the
// right, left and top border colours are the well and the upper and lower lips. On the ink, color
// is the marquee and border-top-color the baseline. Each hue must stay distinct, or LayersOf would
// count one layer as another.
const Color kTop = Rgb(255, 0, 0);
const Color kBottom = Rgb(0, 0, 255);
const Color kWell = Rgb(0, 255, 0);
const Color kUpperLip = Rgb(255, 255, 0);
const Color kLowerLip = Rgb(0, 255, 255);
const Color kMarquee = Rgb(255, 255, 255, 0.5f);
const Color kBaseline = Rgb(255, 0, 255);

// A settled cabinet inside a host element that carries the modifier.
struct Cabinet
{
    explicit Cabinet(std::string_view modifier = {})
    {
        // The modifier goes on the host because the sheet's rules are written for descendants;
        // from there one class can restyle the cabinet or its ink child.
        host = world.Add(modifier);
        art = world.Add<MinesCabinetArt>("cab", host.get());
        world.Settle();
    }
    ArtPanel world{kSheet};
    std::shared_ptr<Platform::Ui::Element> host;
    std::shared_ptr<MinesCabinetArt> art;
};

// The layers a cabinet painted, told apart by their colours.
struct Layers
{
    std::size_t Body = 0; // slices between the top and bottom body colours
    std::size_t Marquee = 0;
    std::size_t Well = 0;
    std::size_t UpperLip = 0;
    std::size_t LowerLip = 0;
    std::size_t Baseline = 0;
    // Counts every command, recognised or not, so that a stray layer shows up even when the counts
    // above are right.
    std::size_t Total = 0;
};

// Body slices are opaque mixes of red and blue with no green. That keeps out the white marquee,
// the green well and the lips, and the last condition keeps out black. The first slice, for
// example, is 0.95 red and 0.05 blue.
bool IsBody(const Color& c)
{
    return c.G < 0.01f && c.A > 0.99f && (c.R > 0.01f || c.B > 0.01f);
}

Layers LayersOf(const DrawList& list)
{
    Layers l;
    l.Total = list.Commands.size();
    for (const auto& c : list.Commands) {
        const Color paint = PaintOf(c);
        if (c.Kind == DrawKind::Fill && IsBody(paint)) ++l.Body;
        // Each marquee slice has its own alpha, so only the hue is compared. The other layers have
        // one fixed colour and are matched whole.
        if (c.Kind == DrawKind::Fill && Near(paint.WithAlpha(1), Rgb(255, 255, 255))) ++l.Marquee;
        if (c.Kind == DrawKind::Fill && Near(paint, kWell)) ++l.Well;
        if (c.Kind == DrawKind::Stroke && Near(paint, kUpperLip)) ++l.UpperLip;
        if (c.Kind == DrawKind::Stroke && Near(paint, kLowerLip)) ++l.LowerLip;
        if (c.Kind == DrawKind::Stroke && Near(paint, kBaseline)) ++l.Baseline;
    }
    return l;
}

struct LayerCase
{
    const char* Why;
    const char* Modifier;
    // Read in the order Body, Marquee, Well, UpperLip, LowerLip, Baseline, Total. The whole
    // cabinet is 10 + 10 slices and 4 single commands, 24 in all.
    Layers Expected;
};

class MinesCabinetLayers : public ::testing::TestWithParam<LayerCase>
{
};

// Most missing colours remove their own layer alone, but two sizes reach further. A line width of
// 0 blanks everything, fills included. A rim of 50 in a cabinet 100 high leaves the well no
// height, and the lips and baseline go with it.
TEST_P(MinesCabinetLayers, PaintsTheLayersItsColoursAllow)
{
    const LayerCase& row = GetParam();
    Cabinet c(row.Modifier);
    const Layers l = LayersOf(Record(*c.art));
    EXPECT_EQ(l.Body, row.Expected.Body) << row.Why;
    EXPECT_EQ(l.Marquee, row.Expected.Marquee) << row.Why;
    EXPECT_EQ(l.Well, row.Expected.Well) << row.Why;
    EXPECT_EQ(l.UpperLip, row.Expected.UpperLip) << row.Why;
    EXPECT_EQ(l.LowerLip, row.Expected.LowerLip) << row.Why;
    EXPECT_EQ(l.Baseline, row.Expected.Baseline) << row.Why;
    EXPECT_EQ(l.Total, row.Expected.Total) << row.Why << ": nothing else";
}

INSTANTIATE_TEST_SUITE_P(
    Table, MinesCabinetLayers,
    ::testing::Values(
        LayerCase{"the whole cabinet", "", {10, 10, 1, 1, 1, 1, 24}},
        LayerCase{"no line width paints nothing, not even the body", "no-line", {0, 0, 0, 0, 0, 0, 0}},
        LayerCase{"without body colours the rest still shows", "no-body", {0, 10, 1, 1, 1, 1, 14}},
        LayerCase{
            "a rim of half the shorter side leaves body and marquee", "wide-rim", {10, 10, 0, 0, 0, 0, 20}},
        LayerCase{"no marquee colour", "no-marquee", {10, 0, 1, 1, 1, 1, 14}},
        LayerCase{"no well colour keeps the lips", "no-well", {10, 10, 0, 1, 1, 1, 23}},
        LayerCase{"no lip colours", "no-lips", {10, 10, 1, 0, 0, 1, 22}},
        LayerCase{"no baseline colour", "no-baseline", {10, 10, 1, 1, 1, 0, 23}},
        LayerCase{"an empty box", "empty", {0, 0, 0, 0, 0, 0, 0}}),
    TestNames::From(&LayerCase::Why));

TEST(MinesCabinetArt, TheBodyRunsFromTheTextColourToTheTint)
{
    Cabinet c;
    const auto drawn = Record(*c.art);
    ASSERT_GE(drawn.Commands.size(), 10U);
    for (std::size_t i = 0; i < 10; ++i) {
        const float t = (static_cast<float>(i) + 0.5f) / 10;
        EXPECT_TRUE(Near(drawn.Commands[i].State.FillColor, Color::Lerp(kTop, kBottom, t), 1e-4f))
            << "slice " << i;
        EXPECT_NEAR(BoxOf(drawn.Commands[i]).Top, 10.0f * static_cast<float>(i), 1e-4);
    }
    EXPECT_NEAR(BoxOf(drawn.Commands[9]).Bottom, 100, 1e-4);
    // At the very top a corner of radius 20 moves the side in by the full 20.
    EXPECT_GT(BoxOf(drawn.Commands[0]).Left, 5.0f) << "the first slice follows the corner of radius 20";
}

// A transparent end takes over the other end's colour. Without that, the body would fade out
// towards the side that has no colour.
TEST(MinesCabinetArt, OneBodyColourAloneGivesAFlatFill)
{
    struct Row
    {
        const char* Modifier;
        Color Flat;
    };
    for (const Row& row : {Row{"top-only", kTop}, Row{"bottom-only", kBottom}}) {
        Cabinet c(row.Modifier);
        const auto drawn = Record(*c.art);
        ASSERT_GE(drawn.Commands.size(), 10U);
        for (std::size_t i = 0; i < 10; ++i)
            EXPECT_TRUE(Near(drawn.Commands[i].State.FillColor, row.Flat)) << row.Modifier << " slice " << i;
    }
}

TEST(MinesCabinetArt, TheMarqueeFadesDownOverTheTopTwentyTwoHundredths)
{
    Cabinet c;
    const auto drawn = Record(*c.art);
    ASSERT_GE(drawn.Commands.size(), 20U);
    for (std::size_t i = 0; i < 10; ++i) {
        // The marquee is painted straight after the ten body slices, so its first slice is command
        // 10.
        const DrawCommand& slice = drawn.Commands[10 + i];
        EXPECT_NEAR(slice.State.FillColor.A, 0.5f * (1 - (static_cast<float>(i) + 0.5f) / 10), 1e-4) << i;
        EXPECT_NEAR(BoxOf(slice).Top, 2.2f * static_cast<float>(i), 1e-4) << i;
    }
    EXPECT_NEAR(BoxOf(drawn.Commands[19]).Bottom, 22, 1e-4);
}

// The corner radius shrinks with the rim, 20 - 8 = 12, which keeps the rim equally wide round the
// bend.
TEST(MinesCabinetArt, TheWellSitsInsideTheRimWithTheCornerLessTheRim)
{
    Cabinet c;
    const auto drawn = Record(*c.art);
    const auto well = InColour(drawn, kWell);
    ASSERT_EQ(well.size(), 1U);
    const auto& path = well[0]->Path;
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.front().Verb, PathVerb::MoveTo);
    EXPECT_FLOAT_EQ(path.front().P0.X, 8 + 12);
    EXPECT_FLOAT_EQ(path.front().P0.Y, 8);
    ASSERT_EQ(CountVerb(*well[0], PathVerb::Arc), 4);
    // Index 0 is the move, so the arcs begin at 1.
    EXPECT_FLOAT_EQ(path[1].Radius, 12);
    EXPECT_FLOAT_EQ(path[1].P0.X, 8 + 184 - 12) << "the top-right corner first";
    EXPECT_FLOAT_EQ(path[1].P0.Y, 8 + 12);
}

// The lips run down the middle of the rim: 8 - 4 = 4 above the well and 92 + 4 = 96 below it,
// between the points where the well's corners end, 8 + 12 = 20 and 192 - 12 = 180. The baseline is
// 2 px wide and centred on 99, so it fills 98 to 100 without spilling over the foot.
TEST(MinesCabinetArt, LipsAndBaselineLieHalfARimOutsideTheWellAndOnTheFoot)
{
    Cabinet c;
    const auto drawn = Record(*c.art);
    struct Row
    {
        const char* Why;
        Color Colour;
        Segment Expected;
    };
    const Row rows[] = {
        {"upper lip", kUpperLip, {{20, 4}, {180, 4}}},
        {"lower lip", kLowerLip, {{20, 96}, {180, 96}}},
        {"baseline", kBaseline, {{20, 99}, {180, 99}}},
    };
    for (const Row& row : rows) {
        const auto found = InColour(drawn, row.Colour);
        ASSERT_EQ(found.size(), 1U) << row.Why;
        const auto segments = Segments(*found[0]);
        ASSERT_EQ(segments.size(), 1U) << row.Why;
        EXPECT_NEAR(segments[0].From.X, row.Expected.From.X, 1e-4) << row.Why;
        EXPECT_NEAR(segments[0].From.Y, row.Expected.From.Y, 1e-4) << row.Why;
        EXPECT_NEAR(segments[0].To.X, row.Expected.To.X, 1e-4) << row.Why;
        EXPECT_NEAR(segments[0].To.Y, row.Expected.To.Y, 1e-4) << row.Why;
        EXPECT_FLOAT_EQ(found[0]->State.LineWidth, 2) << row.Why;
        // Butt caps end the line exactly at its end points; round ones would reach a pixel further
        // into the corners.
        EXPECT_EQ(found[0]->State.Cap, Platform::Ui::LineCap::Butt) << row.Why;
        EXPECT_EQ(found[0]->State.Join, Platform::Ui::LineJoin::Round) << row.Why;
    }
}

TEST(MinesCabinetArt, ANarrowCabinetKeepsItsWellButHasNoLipsOrBaseline)
{
    // 60 wide with radius 40: the well (8, 8, 44, 84) is no wider than twice its radius 32, and
    // the corners leave no room for a baseline.
    Cabinet c("narrow");
    const Layers l = LayersOf(Record(*c.art));
    // Compared with zero and not with ten: the radius is fitted to 30, so a slice that touches the
    // very top is closed from both sides of a width of 60.
    EXPECT_GT(l.Body, 0U);
    EXPECT_GT(l.Marquee, 0U);
    EXPECT_EQ(l.Well, 1U);
    EXPECT_EQ(l.UpperLip + l.LowerLip, 0U);
    EXPECT_EQ(l.Baseline, 0U);
}

// Both elements ignore picking, so neither the art nor its ink child takes the pointer from what
// lies beneath. The child exists to carry style values, and the sheet here keeps it out of the
// layout with display: none.
TEST(MinesCabinetArt, OwnsOneInkChildThatLetsThePointerThrough)
{
    Cabinet c;
    ASSERT_EQ(c.art->ChildCount(), 1U);
    Platform::Ui::Element* ink = c.art->ChildAt(0);
    EXPECT_EQ(ink, &c.art->Ink());
    EXPECT_TRUE(ink->HasClass("mines-screen__cabinet-ink"));
    EXPECT_EQ(ink->Picking(), Platform::Ui::PickingMode::Ignore);
    EXPECT_EQ(c.art->Picking(), Platform::Ui::PickingMode::Ignore);
}

TEST(MinesCabinetArt, ADeeperBoardRecoloursTheMarquee)
{
    Cabinet c;
    ASSERT_EQ(LayersOf(Record(*c.art)).Marquee, 10U);
    // Cleared before each step, because a flag left from settling would make the checks below pass
    // without any repaint being asked for.
    c.art->ClearRepaintDirty();
    c.art->Refresh();
    EXPECT_TRUE(c.art->IsRepaintDirty()) << "Refresh asks for a repaint";
    c.art->ClearRepaintDirty();
    // The class changes the ink's color and nothing on the cabinet itself, so the repaint has to
    // be passed on from child to parent.
    c.host->AddClass("is-deep-1");
    c.world.Settle();
    EXPECT_TRUE(c.art->IsRepaintDirty()) << "the ink's new style repaints the cabinet";
    const auto drawn = Record(*c.art);
    // Command 10 is the first marquee slice. Its middle is 0.05 of the way down the fade, so 0.95
    // of the new alpha of 0.75 remains, about 0.71.
    ASSERT_GE(drawn.Commands.size(), 11U);
    EXPECT_TRUE(Near(drawn.Commands[10].State.FillColor, Rgb(255, 128, 0, 0.75f * 0.95f)))
        << "the deeper glow";
}

} // namespace
} // namespace Casino::Games::Mines
