/*
 * Checks what the tower shaft element paints by recording its draw commands and comparing counts,
 * positions and colours with the style sheet below. The element reads its measures and colours
 * from ordinary style properties: corner radii carry the sizes and border colours the tints, while
 * the border width stays zero. Each test builds a Shaft, optionally with modifier classes that
 * turn off one style value, sets the courses and records. Rectangles are identified by their place
 * in the recorded order, so a change to the painting order breaks the position tests even if the
 * picture looks the same.
 */
#include "Games/DragonTower/TowerShaftElement.h"
#include "TestNames.h"
#include "TowerArtTestKit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace Casino::Games::DragonTower {
namespace {

using namespace TowerTest;

// A 280 x 400 shaft padded by 10: content box (10, 10, 260, 380). Walls E 20, merlons M 16,
// courses R 2; the walls run from x 10 to 30 and from 250 to 270, below y 26.
constexpr std::string_view kSheet = R"(
.dragontower-screen__shaft { position: absolute; left: 0; top: 0; width: 280px; height: 400px;
  padding: 10px; border-width: 0;
  background-tint-color: #1a1020; color: #06070c;
  border-top-color: #3a3040; border-right-color: rgba(233, 185, 73, 0.5); border-bottom-color: rgba(0, 0, 0, 0.6);
  border-top-right-radius: 20px; border-top-left-radius: 16px; border-bottom-right-radius: 2px; }
.no-walls { border-top-right-radius: 0; }
.no-merlons { border-top-left-radius: 0; }
.no-courses { border-bottom-right-radius: 0; }
.wide-mortar { border-bottom-right-radius: 6px; }
.no-stone { border-top-color: rgba(58, 48, 64, 0); }
.no-shadow { border-bottom-color: rgba(0, 0, 0, 0); }
.no-backdrop { background-tint-color: rgba(26, 16, 32, 0); color: rgba(6, 7, 12, 0); }
.bottom-only { background-tint-color: rgba(26, 16, 32, 0); }
.narrow { width: 30px; }
.empty { width: 0; padding: 0; }
)";

// The content box, 280 x 400 less the padding of 10 on each side. These constants mirror kSheet by
// hand, so both must change together.
const Rect kBox{10, 10, 260, 380};
constexpr float kE = 20, kM = 16, kR = 2;
const Color kTop = Rgb(26, 16, 32);
const Color kBottom = Rgb(6, 7, 12);
const Color kStone = Rgb(58, 48, 64);
const Color kMortar = Rgb(233, 185, 73, 0.5f);
const Color kShadow = Rgb(0, 0, 0, 0.6f);
const std::vector<float> kThreeCourses{100, 200, 300};

// One shaft on its own art panel. The modifier is a space-separated class list; the shaft's own
// class is not passed, because the element brings it along.
struct Shaft
{
    explicit Shaft(std::string_view modifier = {})
    {
        element = art.Add(std::make_shared<TowerShaftElement>(), modifier);
    }
    ArtPanel art{kSheet};
    std::shared_ptr<TowerShaftElement> element;
};

// One row of the table: the modifier applied, the number of filled rectangles expected and whether
// the backdrop mesh is drawn. Why also names the test, so its text must differ from row to row.
struct PartsCase
{
    const char* Why;
    const char* Modifier;
    int Fills;
    bool Backdrop;
};

class TowerShaftParts : public ::testing::TestWithParam<PartsCase>
{
};

// With three courses the whole shaft is a backdrop quad and 17 rectangles: two walls, two
// shading strips, seven merlons, and a mortar course and its shadow per row.
TEST_P(TowerShaftParts, EachStyleValueSwitchesItsOwnParts)
{
    const PartsCase& row = GetParam();
    Shaft s(row.Modifier);
    s.element->SetCourses(kThreeCourses);
    // The backdrop is recorded as a mesh and everything else as fills, which lets the two be
    // checked apart.
    const auto list = Record(*s.element);
    EXPECT_EQ(Count(list, DrawKind::Fill), row.Fills) << row.Why;
    EXPECT_EQ(Count(list, DrawKind::Stroke), 0) << row.Why;
    EXPECT_EQ(list.Meshes.size(), row.Backdrop ? 1U : 0U) << row.Why;
}

// The counts follow from 2 walls + 2 shading strips + 7 merlons + 3 x 2 course rectangles = 17.
// Without stone the shading goes along with the walls and merlons, leaving 6. Without a shadow
// both strips and three course shadows go: 17 - 5 = 12. The narrow shaft has a content box 10
// wide, less than two walls of 20, so the 6 course rectangles go and 11 remain.
INSTANTIATE_TEST_SUITE_P(
    Table, TowerShaftParts,
    ::testing::Values(PartsCase{"the whole shaft", "", 17, true},
                      PartsCase{"no wall width: no walls and no wall shading", "no-walls", 13, true},
                      PartsCase{"no merlon height: no merlons", "no-merlons", 10, true},
                      PartsCase{"no course half-height: no courses", "no-courses", 11, true},
                      PartsCase{"no stone: courses only", "no-stone", 6, true},
                      PartsCase{"no shadow: no shading, mortar without its shadow", "no-shadow", 12, true},
                      PartsCase{"neither backdrop colour: nothing", "no-backdrop", 0, false},
                      PartsCase{"one backdrop colour is enough", "bottom-only", 17, true},
                      PartsCase{"narrower than two walls: walls and merlons, no courses", "narrow", 11, true},
                      PartsCase{"an empty box: nothing", "empty", 0, false}),
    TestNames::From(&PartsCase::Why));

TEST(TowerShaft, CarriesItsClassAndLetsThePointerThrough)
{
    Shaft s;
    EXPECT_TRUE(s.element->HasClass(TowerShaftElement::ClassName));
    EXPECT_EQ(s.element->Picking(), Platform::Ui::PickingMode::Ignore);
}

TEST(TowerShaft, TheBackdropRunsFromTheTintAtTheTopToTheTextColourAtTheBottom)
{
    // No courses are set: the backdrop does not depend on them.
    Shaft s;
    const auto list = Record(*s.element);
    ASSERT_EQ(list.Meshes.size(), 1U);
    const auto& quad = list.Meshes[0].Vertices;
    ASSERT_EQ(quad.size(), 4U);
    // Each corner is judged by its own position, so the order of the vertices in the quad does not
    // matter.
    for (const auto& v : quad) {
        EXPECT_TRUE(v.Position.X == kBox.X || v.Position.X == kBox.Right()) << v.Position.X;
        if (v.Position.Y == kBox.Y) {
            EXPECT_TRUE(Near(v.Tint, kTop)) << Describe(v.Tint);
        } else {
            EXPECT_FLOAT_EQ(v.Position.Y, kBox.Bottom());
            EXPECT_TRUE(Near(v.Tint, kBottom)) << Describe(v.Tint);
        }
    }
}

// A filled rectangle reduced to its edges and colour, in the order left, top, right, bottom.
struct Box
{
    float Left, Top, Right, Bottom;
    Color Colour;
};

// Turns the fills into boxes in drawing order. The boxes are copies, so callers may pass a
// temporary draw list; the fill pointers used here would not outlive it.
std::vector<Box> Rectangles(const DrawList& list)
{
    std::vector<Box> boxes;
    for (const auto* fill : OfKind(list, DrawKind::Fill)) {
        const Rect r = BoundsOf(PathPoints(*fill));
        boxes.push_back({r.Left(), r.Top(), r.Right(), r.Bottom(), fill->State.FillColor});
    }
    return boxes;
}

void ExpectBox(const Box& actual, const Box& expected, const std::string& what)
{
    EXPECT_NEAR(actual.Left, expected.Left, 1e-3) << what;
    EXPECT_NEAR(actual.Top, expected.Top, 1e-3) << what;
    EXPECT_NEAR(actual.Right, expected.Right, 1e-3) << what;
    EXPECT_NEAR(actual.Bottom, expected.Bottom, 1e-3) << what;
    EXPECT_TRUE(Near(actual.Colour, expected.Colour)) << what << ": " << Describe(actual.Colour);
}

TEST(TowerShaft, WallsMerlonsAndCoursesSitWhereTheStyleSays)
{
    Shaft s;
    s.element->SetCourses(std::vector<float>{200});
    const auto boxes = Rectangles(Record(*s.element));
    ASSERT_EQ(boxes.size(), 2U + 2U + 7U + 2U);
    // The space between the walls runs from a = 30 to b = 250, and the walls from y0 = 26, below
    // the merlons, down to y1 = 390.
    const float a = kBox.X + kE, b = kBox.Right() - kE, y0 = kBox.Y + kM, y1 = kBox.Bottom();
    const float shade = std::max(kR, 0.22f * kE); // 4.4
    ExpectBox(boxes[0], {kBox.X, y0, a, y1, kStone}, "left wall");
    ExpectBox(boxes[1], {b, y0, kBox.Right(), y1, kStone}, "right wall");
    // Both strips lie on the walls, along the side facing the shaft: x 25.6 to 30 on the left and
    // 250 to 254.4 on the right. The left one is darker, with alpha 0.42 against 0.18.
    ExpectBox(boxes[2], {a - shade, y0, a, y1, kShadow.WithAlpha(0.6f * 0.7f)}, "left wall's inner edge");
    ExpectBox(boxes[3], {b, y0, b + shade, y1, kShadow.WithAlpha(0.6f * 0.3f)}, "right wall's inner strip");
    // Seven equal cells span the box, each with a merlon of 0.58 of its width in the middle. A
    // cell is 260 / 7 = 37.14 wide and a merlon 21.54, so the first runs from about 17.80 to
    // 39.34.
    const float cell = kBox.Width / 7;
    for (int i = 0; i < 7; ++i) {
        const float left = kBox.X + cell * static_cast<float>(i) + (cell - 0.58f * cell) / 2;
        ExpectBox(boxes[static_cast<std::size_t>(4 + i)], {left, kBox.Y, left + 0.58f * cell, y0, kStone},
                  "merlon " + std::to_string(i));
    }
    // The seam at y 200 divides the pair: mortar from 200 to 204, shadow from 198 to 200, with
    // alpha 0.6 x 0.55 = 0.33.
    ExpectBox(boxes[11], {a, 200, b, 200 + 2 * kR, kMortar}, "mortar under the seam");
    ExpectBox(boxes[12], {a, 200 - kR, b, 200, kShadow.WithAlpha(0.6f * 0.55f)}, "shadow over the seam");
}

TEST(TowerShaft, WallShadingIsTheCourseHalfHeightOrAFifthOfTheWallWhicheverIsMore)
{
    struct Row
    {
        const char* Modifier;
        float Shade;
    };
    // With R = 2 the wall's share wins, 0.22 x 20 = 4.4; with R = 6 the course half-height wins.
    for (const Row& row : {Row{"", 0.22f * kE}, Row{"wide-mortar", 6.0f}}) {
        Shaft s(row.Modifier);
        const auto boxes = Rectangles(Record(*s.element));
        ASSERT_GE(boxes.size(), 4U);
        EXPECT_NEAR(boxes[2].Right - boxes[2].Left, row.Shade, 1e-3) << row.Modifier;
        EXPECT_NEAR(boxes[3].Right - boxes[3].Left, row.Shade, 1e-3) << row.Modifier;
    }
}

TEST(TowerShaft, WithoutMerlonsTheWallsStartAtTheTop)
{
    Shaft s("no-merlons");
    const auto boxes = Rectangles(Record(*s.element));
    // Two walls and two shading strips; no courses were set.
    ASSERT_EQ(boxes.size(), 4U);
    EXPECT_NEAR(boxes[0].Top, kBox.Y, 1e-3);
    EXPECT_NEAR(boxes[1].Top, kBox.Y, 1e-3);
}

// Drawn counts seams, not rectangles.
struct CourseCase
{
    const char* Why;
    std::vector<float> Ys;
    int Drawn;
};

class TowerShaftCourses : public ::testing::TestWithParam<CourseCase>
{
};

TEST_P(TowerShaftCourses, OnlySeamsInsideTheBoxAreDrawn)
{
    const CourseCase& row = GetParam();
    // With walls and merlons off, and the shading with them, just the courses are filled, two
    // rectangles for each seam drawn.
    Shaft s("no-walls no-merlons");
    s.element->SetCourses(row.Ys);
    EXPECT_EQ(Count(Record(*s.element), DrawKind::Fill), 2 * row.Drawn) << row.Why;
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// The box runs from y 10 to 390 and both edges are excluded. The seam's own position decides: at
// 10.5 the shadow would reach up to 8.5, yet the seam counts as inside. In the mixed row 120 and
// 240 are drawn, and the bad values between them do not stop the rest.
INSTANTIATE_TEST_SUITE_P(Table, TowerShaftCourses,
                         ::testing::Values(CourseCase{"one inside", {150}, 1},
                                           CourseCase{"on the top edge", {10}, 0},
                                           CourseCase{"on the bottom edge", {390}, 0},
                                           CourseCase{"just inside both edges", {10.5f, 389.5f}, 2},
                                           CourseCase{"above and below the box", {-40, 5, 395, 900}, 0},
                                           CourseCase{"not numbers", {kNaN, kInf, -kInf}, 0},
                                           CourseCase{"mixed, in list order", {390, 120, kNaN, 240, 10}, 2},
                                           CourseCase{"none", {}, 0}),
                         TestNames::From(&CourseCase::Why));

TEST(TowerShaft, SetCoursesCopiesAndAlwaysRepaintsResetOnlyWhenThereAreCourses)
{
    Shaft s;
    std::vector<float> ys{120, 240};
    // The dirty flag is cleared before each step, so a later check sees the effect of that step
    // alone.
    s.element->ClearRepaintDirty();
    s.element->ResetCourses();
    EXPECT_FALSE(s.element->IsRepaintDirty()) << "nothing to reset";

    s.element->SetCourses(ys);
    EXPECT_TRUE(s.element->IsRepaintDirty());
    // Changing and growing the caller's vector would show up in Courses() if the shaft merely
    // pointed at it.
    ys[0] = 999;
    ys.push_back(300);
    ASSERT_EQ(s.element->Courses().size(), 2U) << "the shaft keeps its own copy";
    EXPECT_FLOAT_EQ(s.element->Courses()[0], 120);

    s.element->ClearRepaintDirty();
    s.element->SetCourses(s.element->Courses().size() == 2 ? std::vector<float>{120, 240} : ys);
    EXPECT_TRUE(s.element->IsRepaintDirty()) << "the same courses again still repaint";

    s.element->ClearRepaintDirty();
    s.element->SetCourses({});
    EXPECT_TRUE(s.element->IsRepaintDirty()) << "none empties the list and repaints";
    EXPECT_TRUE(s.element->Courses().empty());

    s.element->SetCourses(std::vector<float>{200});
    s.element->ClearRepaintDirty();
    s.element->ResetCourses();
    EXPECT_TRUE(s.element->IsRepaintDirty());
    EXPECT_TRUE(s.element->Courses().empty());
    EXPECT_EQ(Count(Record(*s.element), DrawKind::Fill), 11) << "walls, shading and merlons remain";
}

TEST(TowerShaft, RepaintsOnEveryGeometryChangeAndStyleResolution)
{
    Shaft s;
    s.element->ClearRepaintDirty();
    // The width grows by just 0.2, so a repaint that waited for a whole unit of change would fail
    // here.
    s.art.Resize(*s.element, 280.2f, 400);
    EXPECT_TRUE(s.element->IsRepaintDirty()) << "even a fraction of a unit";
    s.element->ClearRepaintDirty();
    s.art.Restyle(*s.element);
    EXPECT_TRUE(s.element->IsRepaintDirty());
}

} // namespace
} // namespace Casino::Games::DragonTower
