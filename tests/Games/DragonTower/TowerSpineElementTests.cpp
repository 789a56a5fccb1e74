/*
 * Checks how the spine element paints a route through the picked eggs: a wide halo, a line over
 * it, a dot on each point and, for a broken route, a crack rising from the last point. The line
 * width, halo margin and dot radius come from style properties set in the sheet below. Each test
 * builds a Spine, calls SetRoute and reads the recorded strokes and fills. Strokes are told apart
 * by order alone, first halo, then line, then crack, so that order is part of what is tested.
 */
#include "Games/DragonTower/TowerSpineElement.h"
#include "TestNames.h"
#include "TowerArtTestKit.h"

#include <gtest/gtest.h>

#include <vector>

namespace Casino::Games::DragonTower {
namespace {

using namespace TowerTest;

// Line width a 3 (border-bottom), halo margin b 4 (border-top), dot radius r 5; the border
// colours stay transparent so the toolkit draws no border of its own.
constexpr std::string_view kSheet = R"(
.spine { position: absolute; left: 0; top: 0; width: 300px; height: 500px;
  border-color: rgba(0, 0, 0, 0); border-bottom-width: 3px; border-top-width: 4px;
  border-top-left-radius: 5px; color: #e9b949; background-tint-color: rgba(233, 185, 73, 0.3); }
.no-line { border-bottom-width: 0; }
.no-halo { border-top-width: 0; }
.no-tint { background-tint-color: rgba(233, 185, 73, 0); }
.no-dots { border-top-left-radius: 0; }
.empty { width: 0; }
)";

// These mirror the values in kSheet and must change with them.
const Color kInk = Rgb(233, 185, 73);
const Color kHalo = Rgb(233, 185, 73, 0.3f);
constexpr float kA = 3, kB = 4, kR = 5;
// The points run from the bottom of the tower upwards: y grows downwards, so each later point has
// a smaller y.
const std::vector<Vec2> kThree{{150, 450}, {90, 380}, {210, 310}};
const std::vector<Vec2> kOne{{150, 450}};

// One spine on its own art panel. The element has no class of its own, so the spine class is
// passed here; without it no rule of the sheet would apply.
struct Spine
{
    explicit Spine(std::string_view modifier = {})
    {
        element =
            art.Add(std::make_shared<TowerSpineElement>(), std::string("spine ") + std::string(modifier));
    }
    ArtPanel art{kSheet};
    std::shared_ptr<TowerSpineElement> element;
};

// One row of the table: a style modifier, a route and the number of strokes and fills it should
// leave.
struct RouteCase
{
    const char* Why;
    const char* Modifier;
    std::vector<Vec2> Route;
    bool Broken;
    int Strokes; // halo, line and crack
    int Dots;
};

class TowerSpineRoute : public ::testing::TestWithParam<RouteCase>
{
};

TEST_P(TowerSpineRoute, DrawsHaloLineDotsAndCrackAsTheRouteAndStyleAllow)
{
    const RouteCase& row = GetParam();
    Spine s(row.Modifier);
    s.element->SetRoute(row.Route, row.Broken);
    const auto list = Record(*s.element);
    EXPECT_EQ(Count(list, DrawKind::Stroke), row.Strokes) << row.Why;
    EXPECT_EQ(Count(list, DrawKind::Fill), row.Dots) << row.Why;
    // The spine paints with strokes and fills and never adds a mesh.
    EXPECT_TRUE(list.Meshes.empty());
}

// The line and halo need two points, so a single egg gives a dot alone. The crack needs just one
// point but also a dot radius, since it is scaled by it: without a radius three eggs and a dragon
// leave 2 strokes, halo and line. A zero line width turns off everything, dots included.
INSTANTIATE_TEST_SUITE_P(
    Table, TowerSpineRoute,
    ::testing::Values(RouteCase{"three eggs: halo, line and three dots", "", kThree, false, 2, 3},
                      RouteCase{"three eggs and a dragon: the crack too", "", kThree, true, 3, 3},
                      RouteCase{"one egg: only its dot", "", kOne, false, 0, 1},
                      RouteCase{"one egg then a dragon: its dot and the crack", "", kOne, true, 1, 1},
                      RouteCase{"an empty route paints nothing", "", {}, true, 0, 0},
                      RouteCase{"a zero line width paints nothing at all", "no-line", kThree, true, 0, 0},
                      RouteCase{"no halo margin: no halo", "no-halo", kThree, false, 1, 3},
                      RouteCase{"a transparent halo: no halo", "no-tint", kThree, false, 1, 3},
                      RouteCase{"no dot radius: no dots and no crack", "no-dots", kThree, true, 2, 0},
                      RouteCase{"an empty box: nothing", "empty", kThree, true, 0, 0}),
    TestNames::From(&RouteCase::Why));

TEST(TowerSpine, HasNoClassOfItsOwnAndLetsThePointerThrough)
{
    // Checked without a panel or a sheet, so whatever classes it had would be its own.
    TowerSpineElement spine;
    EXPECT_TRUE(spine.Classes().empty());
    EXPECT_EQ(spine.Picking(), Platform::Ui::PickingMode::Ignore);
}

TEST(TowerSpine, TheHaloIsTheLineWidenedByItsMarginOnEachSide)
{
    Spine s;
    s.element->SetRoute(kThree, false);
    const auto list = Record(*s.element);
    const auto strokes = OfKind(list, DrawKind::Stroke);
    ASSERT_EQ(strokes.size(), 2U);
    // The halo comes first so that the line is painted over it. Its width is 3 + 2 x 4 = 11, which
    // leaves 4 showing on each side.
    const struct
    {
        const char* What;
        float Width;
        Color Colour;
    } expected[] = {{"halo", kA + 2 * kB, kHalo}, {"line", kA, kInk}};
    for (std::size_t i = 0; i < 2; ++i) {
        const auto* stroke = strokes[i];
        EXPECT_NEAR(stroke->State.LineWidth, expected[i].Width, 1e-4) << expected[i].What;
        EXPECT_TRUE(Near(stroke->State.StrokeColor, expected[i].Colour)) << expected[i].What;
        EXPECT_EQ(stroke->State.Cap, Platform::Ui::LineCap::Round) << expected[i].What;
        EXPECT_EQ(stroke->State.Join, Platform::Ui::LineJoin::Round) << expected[i].What;
        // The points come back exactly as given, although the sheet sets a top border of 4: the
        // route is not shifted by the border.
        const auto points = PathPoints(*stroke);
        ASSERT_EQ(points.size(), kThree.size()) << expected[i].What;
        for (std::size_t k = 0; k < kThree.size(); ++k)
            EXPECT_TRUE(NearPoint(points[k], kThree[k])) << expected[i].What << " point " << k;
    }
}

TEST(TowerSpine, ADotSitsOnEveryPointOfTheRoute)
{
    Spine s;
    s.element->SetRoute(kThree, false);
    const auto list = Record(*s.element);
    const auto fills = OfKind(list, DrawKind::Fill);
    ASSERT_EQ(fills.size(), kThree.size());
    // Dots are drawn in route order, each with the radius and the text colour from the style.
    for (std::size_t k = 0; k < kThree.size(); ++k) {
        const Disc dot = DiscOf(*fills[k]);
        EXPECT_NEAR(dot.Radius, kR, 1e-4);
        EXPECT_TRUE(NearPoint(dot.Centre, kThree[k])) << "dot " << k;
        EXPECT_TRUE(Near(fills[k]->State.FillColor, kInk));
    }
}

TEST(TowerSpine, TheCrackZigzagsUpFromTheLastDotWithSharpCorners)
{
    Spine s;
    s.element->SetRoute(kThree, true);
    const auto list = Record(*s.element);
    const auto strokes = OfKind(list, DrawKind::Stroke);
    ASSERT_EQ(strokes.size(), 3U);
    // The crack is the last stroke, so it lies over the line. Butt ends and mitred corners keep it
    // jagged, where the line and halo are round.
    const auto* crack = strokes.back();
    EXPECT_EQ(crack->State.Cap, Platform::Ui::LineCap::Butt);
    EXPECT_EQ(crack->State.Join, Platform::Ui::LineJoin::Miter);
    EXPECT_NEAR(crack->State.LineWidth, kA, 1e-4);
    EXPECT_TRUE(Near(crack->State.StrokeColor, kInk));
    const Vec2 p = kThree.back();
    // Offsets are multiples of the dot radius. From (210, 310) with radius 5 the crack goes to
    // (205.5, 304), (215.5, 299.5) and (207, 294).
    const Vec2 expected[] = {p, p + Vec2{-0.9f, -1.2f} * kR, p + Vec2{1.1f, -2.1f} * kR,
                             p + Vec2{-0.6f, -3.2f} * kR};
    const auto points = PathPoints(*crack);
    ASSERT_EQ(points.size(), 4U);
    for (std::size_t k = 0; k < 4; ++k)
        EXPECT_TRUE(NearPoint(points[k], expected[k])) << "crack point " << k;
    for (std::size_t k = 1; k < 4; ++k)
        EXPECT_LT(points[k].Y, points[k - 1].Y) << "the crack climbs";
}

TEST(TowerSpine, SetRouteCopiesThePointsAndRepaints)
{
    Spine s;
    std::vector<Vec2> route = kThree;
    s.element->ClearRepaintDirty();
    s.element->SetRoute(route, true);
    EXPECT_TRUE(s.element->IsRepaintDirty());
    EXPECT_TRUE(s.element->Broken());
    // Both changes are made after the call, so a spine that kept a reference would lose its route
    // here.
    route[0] = {1, 1};
    route.clear();
    ASSERT_EQ(s.element->Route().size(), kThree.size()) << "the spine keeps its own copy";
    EXPECT_TRUE(NearPoint(s.element->Route()[0], kThree[0]));

    s.element->ClearRepaintDirty();
    // An empty route clears the earlier points and the broken flag and still asks for a repaint,
    // so the old drawing does not stay.
    s.element->SetRoute({}, false);
    EXPECT_TRUE(s.element->IsRepaintDirty());
    EXPECT_TRUE(s.element->Route().empty());
    EXPECT_FALSE(s.element->Broken());
    EXPECT_TRUE(Record(*s.element).IsEmpty());
}

TEST(TowerSpine, RepaintsOnEveryGeometryChangeAndStyleResolution)
{
    Spine s;
    s.element->ClearRepaintDirty();
    // A change of 0.3 in width is enough to need a repaint.
    s.art.Resize(*s.element, 300.3f, 500);
    EXPECT_TRUE(s.element->IsRepaintDirty());
    s.element->ClearRepaintDirty();
    s.art.Restyle(*s.element);
    EXPECT_TRUE(s.element->IsRepaintDirty());
}

} // namespace
} // namespace Casino::Games::DragonTower
