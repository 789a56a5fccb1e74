/*
 * Records what a mark element draws and checks the draw commands for counts, colours, stroke
 * widths, path points and repaint behaviour. A small helper puts the element on its own panel with
 * a fixed sheet, so the expected numbers follow from one known content box. Tables cover the rules
 * that vary by mark or style, and single tests pin the geometry as fractions of that box. The last
 * two tests keep one element alive through a list of steps, where the order matters because each
 * step builds on the state before it.
 */
#include "Games/DragonTower/TowerMarkArt.h"
#include "TestNames.h"
#include "TowerArtTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Casino::Games::DragonTower {
namespace {

using namespace TowerTest;

// A 100 x 60 mark padded by 5: content box (5, 5, 90, 50), stroke width 0.07 x 50 = 3.5.
constexpr std::string_view kSheet = R"(
.mark { position: absolute; left: 0; top: 0; width: 100px; height: 60px; padding: 5px; border-width: 0;
  color: rgba(244, 226, 180, 0.8); background-tint-color: #6a3a10; }
.no-ink { color: rgba(244, 226, 180, 0); }
.no-tint { background-tint-color: rgba(106, 58, 16, 0); }
.tiny { width: 10px; height: 10px; padding: 0; }
.empty { height: 0; padding: 0; }
)";

// Path points are expected in the element's own coordinates with the padding included, so
// fractions of the box start at (5, 5). The unequal sides reveal a mix-up of width and height.
const Rect kBox{5, 5, 90, 50};
const Color kInk = Rgb(244, 226, 180, 0.8f);
const Color kTint = Rgb(106, 58, 16);
// Must follow the sheet: 0.07 of the smaller content side, 50, before each mark applies its own
// factor.
constexpr float kStroke = 3.5f;

// One laid-out element together with the panel that styles it. The panel lives as long as the
// element, so later events and restyles still have a tree to work on.
struct Mark
{
    explicit Mark(TowerMark mark, std::string_view modifier = {})
    {
        // The modifier's rule stands after .mark in the sheet and is equally specific, so by CSS
        // order it overrides the base values.
        element = art.Add(std::make_shared<TowerMarkArt>(mark), std::string("mark ") + std::string(modifier));
    }
    // Declared before the element because members are built in this order, and the constructor
    // body needs a finished panel.
    ArtPanel art{kSheet};
    std::shared_ptr<TowerMarkArt> element;
};

struct PaintCase
{
    const char* Why;
    TowerMark Shown;
    const char* Modifier;
    // Counts draw commands, not shapes: the nine arches of the egg's markings share one path and
    // so make one stroke.
    int Fills;
    int Strokes;
};

class TowerMarkPaint : public ::testing::TestWithParam<PaintCase>
{
};

TEST_P(TowerMarkPaint, DrawsItsMarkFromItsStyle)
{
    const PaintCase& row = GetParam();
    Mark m(row.Shown, row.Modifier);
    const auto list = Record(*m.element);
    EXPECT_EQ(Count(list, DrawKind::Fill), row.Fills) << row.Why;
    EXPECT_EQ(Count(list, DrawKind::Stroke), row.Strokes) << row.Why;
    // The marks are expected to be drawn as paths alone, with no mesh geometry.
    EXPECT_TRUE(list.Meshes.empty()) << row.Why;
}

// The two transparent colours act differently. Without ink nothing is drawn at all, but without
// tint the details remain in a fallback colour, so the egg keeps its one fill and one stroke.
INSTANTIATE_TEST_SUITE_P(
    Table, TowerMarkPaint,
    ::testing::Values(PaintCase{"an egg: the shell and its markings", TowerMark::Egg, "", 1, 1},
                      PaintCase{"a dragon: body, horn and eye, and the mouth line", TowerMark::Dragon, "", 3,
                                1},
                      PaintCase{"the scale pattern: two arches", TowerMark::Scale, "", 0, 1},
                      PaintCase{"none paints nothing", TowerMark::None, "", 0, 0},
                      PaintCase{"no ink: nothing, though the tint is set", TowerMark::Egg, "no-ink", 0, 0},
                      PaintCase{"no ink on a dragon: nothing", TowerMark::Dragon, "no-ink", 0, 0},
                      PaintCase{"no tint: the egg still has its markings", TowerMark::Egg, "no-tint", 1, 1},
                      PaintCase{"an empty box: nothing", TowerMark::Scale, "empty", 0, 0}),
    TestNames::From(&PaintCase::Why));

struct DetailCase
{
    const char* Why;
    const char* Modifier;
    Color Detail;
};

class TowerMarkDetail : public ::testing::TestWithParam<DetailCase>
{
};

TEST_P(TowerMarkDetail, DetailsTakeTheTintElseTheInkAtHalfAlpha)
{
    const DetailCase& row = GetParam();
    Mark egg(TowerMark::Egg, row.Modifier);
    const auto eggList = Record(*egg.element);
    const auto eggFills = OfKind(eggList, DrawKind::Fill);
    const auto eggStrokes = OfKind(eggList, DrawKind::Stroke);
    // The counts are fatal checks because the lines below index into these lists.
    ASSERT_EQ(eggFills.size(), 1U);
    ASSERT_EQ(eggStrokes.size(), 1U);
    EXPECT_TRUE(Near(eggFills[0]->State.FillColor, kInk)) << "the shell is the ink";
    EXPECT_TRUE(Near(eggStrokes[0]->State.StrokeColor, row.Detail))
        << row.Why << ": " << Describe(eggStrokes[0]->State.StrokeColor);

    Mark dragon(TowerMark::Dragon, row.Modifier);
    const auto dragonList = Record(*dragon.element);
    const auto fills = OfKind(dragonList, DrawKind::Fill);
    const auto strokes = OfKind(dragonList, DrawKind::Stroke);
    // The index stands for paint order: body, horn, then eye. The eye has to come after the body,
    // or the body would cover it.
    ASSERT_EQ(fills.size(), 3U);
    ASSERT_EQ(strokes.size(), 1U);
    EXPECT_TRUE(Near(fills[0]->State.FillColor, kInk)) << "the body";
    EXPECT_TRUE(Near(fills[1]->State.FillColor, kInk)) << "the horn";
    EXPECT_TRUE(Near(fills[2]->State.FillColor, row.Detail)) << row.Why << ": the eye";
    EXPECT_TRUE(Near(strokes[0]->State.StrokeColor, row.Detail)) << row.Why << ": the mouth";
}

// The ink has alpha 0.8, so half of it gives 0.4 in the fallback row.
INSTANTIATE_TEST_SUITE_P(Table, TowerMarkDetail,
                         ::testing::Values(DetailCase{"a tint", "", kTint},
                                           DetailCase{"a transparent tint", "no-tint", kInk.WithAlpha(0.4f)}),
                         TestNames::From(&DetailCase::Why));

struct StrokeCase
{
    const char* Why;
    const char* Modifier;
    float Stroke;
};

class TowerMarkStroke : public ::testing::TestWithParam<StrokeCase>
{
};

TEST_P(TowerMarkStroke, StrokesScaleWithTheSmallerSideAndNeverUnderOne)
{
    const StrokeCase& row = GetParam();
    // The factor thins the base stroke for each mark: on the normal box the egg draws 0.8 x 3.5 =
    // 2.8, and the other two 0.9 x 3.5 = 3.15. None is left out because it has no stroke to
    // measure.
    const struct
    {
        TowerMark Shown;
        float Factor;
    } marks[] = {{TowerMark::Egg, 0.8f}, {TowerMark::Dragon, 0.9f}, {TowerMark::Scale, 0.9f}};
    for (const auto& mark : marks) {
        Mark m(mark.Shown, row.Modifier);
        const auto list = Record(*m.element);
        const auto strokes = OfKind(list, DrawKind::Stroke);
        ASSERT_EQ(strokes.size(), 1U);
        // The floor of 1 applies to the base width before the factor. On the 10 px tile the base
        // of 0.7 becomes 1, so the egg's line is 0.8 wide and the other two are 0.9.
        EXPECT_NEAR(strokes[0]->State.LineWidth, mark.Factor * row.Stroke, 1e-4)
            << row.Why << ", mark " << static_cast<int>(mark.Shown);
        EXPECT_EQ(strokes[0]->State.Cap, Platform::Ui::LineCap::Round);
        EXPECT_EQ(strokes[0]->State.Join, Platform::Ui::LineJoin::Round);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, TowerMarkStroke,
                         ::testing::Values(StrokeCase{"0.07 of the smaller side", "", kStroke},
                                           StrokeCase{"a 10 px tile would draw 0.7, held at 1", "tiny",
                                                      1.0f}),
                         TestNames::From(&StrokeCase::Why));

TEST(TowerMark, TheEggStretchesWithItsBox)
{
    Mark m(TowerMark::Egg);
    const auto list = Record(*m.element);
    const auto fills = OfKind(list, DrawKind::Fill);
    ASSERT_EQ(fills.size(), 1U);
    const auto shell = PathPoints(*fills[0]);
    // The start gives one point and each cubic three, so indexes 3, 6 and 9 are the curve ends and
    // those between are controls.
    ASSERT_EQ(shell.size(), 10U) << "a start and three cubics";
    // On the 90 x 50 box this is (50, 9). Width and height scale separately, so a wide box gives a
    // wide egg; keeping the box square is up to the style sheet.
    EXPECT_TRUE(NearPoint(shell.front(), On(kBox, 0.50f, 0.08f))) << "the top of the shell";
    EXPECT_TRUE(NearPoint(shell[3], On(kBox, 0.68f, 0.82f)));
    EXPECT_TRUE(NearPoint(shell[6], On(kBox, 0.32f, 0.82f)));
    EXPECT_TRUE(NearPoint(shell.back(), shell.front())) << "the shell closes where it started";
    EXPECT_EQ(fills[0]->Rule, Platform::Ui::FillRule::NonZero);
}

// Nine arches in three rows; the arches of a row touch end to end and the rows widen downward.
TEST(TowerMark, TheEggsMarkingsTouchEndToEndAndWidenDownward)
{
    Mark m(TowerMark::Egg);
    const auto list = Record(*m.element);
    const auto strokes = OfKind(list, DrawKind::Stroke);
    ASSERT_EQ(strokes.size(), 1U);
    const auto& path = strokes[0]->Path;
    ASSERT_EQ(CountVerb(*strokes[0], PathVerb::MoveTo), 9);
    ASSERT_EQ(CountVerb(*strokes[0], PathVerb::CubicTo), 9);
    struct Arch
    {
        Vec2 From, To;
    };
    std::vector<Arch> arches;
    // Pairs each start with the cubic right after it and keeps only the two ends. Writing the
    // bound as i + 1 < size avoids the unsigned wrap that size - 1 would give on an empty path.
    for (std::size_t i = 0; i + 1 < path.size(); ++i)
        if (path[i].Verb == PathVerb::MoveTo && path[i + 1].Verb == PathVerb::CubicTo)
            arches.push_back({path[i].P0, path[i + 1].P2});
    // Getting nine pairs from nine starts and nine cubics proves that every cubic directly follows
    // its own start.
    ASSERT_EQ(arches.size(), 9U);
    // Starting at zero also makes the top row prove that it runs from left to right.
    float lastWidth = 0;
    for (int i = 0; i < 3; ++i) {
        // One arch's width as a share of the box: 0.15, 0.17 and 0.19 going down. Three arches
        // centred on 0.5 reach 1.5 widths to either side, so the top row runs from 0.275 to 0.725,
        // or x 29.75 to 70.25.
        const float a = 0.15f + 0.02f * static_cast<float>(i);
        const float v = 0.42f + 0.16f * static_cast<float>(i);
        // Arches are stored row by row, three to a row, so row 1 starts at index 3 and ends at
        // index 5.
        const auto& first = arches[static_cast<std::size_t>(3 * i)];
        const auto& last = arches[static_cast<std::size_t>(3 * i + 2)];
        EXPECT_TRUE(NearPoint(first.From, On(kBox, 0.5f - 1.5f * a, v))) << "row " << i;
        EXPECT_TRUE(NearPoint(last.To, On(kBox, 0.5f + 1.5f * a, v))) << "row " << i;
        for (int j = 0; j < 2; ++j)
            EXPECT_TRUE(NearPoint(arches[static_cast<std::size_t>(3 * i + j)].To,
                                  arches[static_cast<std::size_t>(3 * i + j + 1)].From))
                << "row " << i << ": arch " << j << " meets the next";
        const float width = last.To.X - first.From.X;
        EXPECT_GT(width, lastWidth) << "row " << i << " is wider than the one above";
        lastWidth = width;
    }
    // Each arch bows upward.
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        if (path[i + 1].Verb == PathVerb::CubicTo) {
            // Y grows downward, so a first control with a smaller Y than the start pulls the curve
            // up.
            EXPECT_LT(path[i + 1].P0.Y, path[i].P0.Y);
        }
    }
}

TEST(TowerMark, TheDragonsEyeIsADiscOfFourHundredthsOfTheWidth)
{
    Mark m(TowerMark::Dragon);
    const auto list = Record(*m.element);
    const auto fills = OfKind(list, DrawKind::Fill);
    ASSERT_EQ(fills.size(), 3U);
    const Disc eye = DiscOf(*fills[2]);
    // The radius follows the width alone: 0.04 x 90 = 3.6, where the smaller side would give 2. A
    // path without an arc yields a radius of -1 and fails here.
    EXPECT_NEAR(eye.Radius, 0.04f * kBox.Width, 1e-4);
    // The centre does stretch with the box, to (62.6, 26), while the disc itself stays round.
    EXPECT_TRUE(NearPoint(eye.Centre, On(kBox, 0.64f, 0.42f)));
    const auto horn = PathPoints(*fills[1]);
    ASSERT_EQ(horn.size(), 3U);
    EXPECT_TRUE(NearPoint(horn[1], On(kBox, 0.96f, 0.06f))) << "the horn's tip";
    const auto strokes = OfKind(list, DrawKind::Stroke);
    const auto mouth = PathPoints(*strokes[0]);
    ASSERT_EQ(mouth.size(), 2U);
    EXPECT_TRUE(NearPoint(mouth[0], On(kBox, 0.12f, 0.56f)));
    EXPECT_TRUE(NearPoint(mouth[1], On(kBox, 0.44f, 0.62f)));
}

TEST(TowerMark, TheScaleIsTwoNestedArches)
{
    Mark m(TowerMark::Scale);
    const auto list = Record(*m.element);
    const auto strokes = OfKind(list, DrawKind::Stroke);
    ASSERT_EQ(strokes.size(), 1U);
    EXPECT_TRUE(Near(strokes[0]->State.StrokeColor, kInk));
    const auto points = PathPoints(*strokes[0]);
    // Each arch is a start and one cubic, four points in all: 0 to 3 belong to the outer arch and
    // 4 to 7 to the inner one.
    ASSERT_EQ(points.size(), 8U);
    EXPECT_TRUE(NearPoint(points[0], On(kBox, 0.24f, 0.62f)));
    EXPECT_TRUE(NearPoint(points[3], On(kBox, 0.76f, 0.62f)));
    EXPECT_TRUE(NearPoint(points[4], On(kBox, 0.36f, 0.78f)));
    EXPECT_TRUE(NearPoint(points[7], On(kBox, 0.64f, 0.78f)));
    // These boxes include the control points, so they can reach above the drawn curve. That is
    // enough to compare two arches of the same form.
    const Rect outer = BoundsOf({points.begin(), points.begin() + 4});
    const Rect inner = BoundsOf({points.begin() + 4, points.end()});
    EXPECT_LT(outer.X, inner.X);
    EXPECT_GT(outer.Right(), inner.Right());
    EXPECT_LT(outer.Y, inner.Y) << "the inner arch sits inside and below the outer one";
}

TEST(TowerMark, MadeWithNonePaintsNothingUntilAMarkIsSet)
{
    Mark m(TowerMark::None);
    // The mark must not take the pointer, so that a press on the art reaches the tile beneath it.
    EXPECT_EQ(m.element->Picking(), Platform::Ui::PickingMode::Ignore);
    EXPECT_TRUE(Record(*m.element).IsEmpty());
    struct Step
    {
        TowerMark Next;
        bool Repaints;
        int Fills;
    };
    // The steps run on one element, and each depends on the mark set before it. Setting the
    // current mark again must not ask for a repaint, while going back to None must, or the old
    // picture would stay on screen.
    const Step steps[] = {{TowerMark::None, false, 0},
                          {TowerMark::Egg, true, 1},
                          {TowerMark::Egg, false, 1},
                          {TowerMark::Dragon, true, 3},
                          {TowerMark::None, true, 0}};
    for (const Step& step : steps) {
        // Clears the request left by the step before, so the flag tells only what this call did.
        m.element->ClearRepaintDirty();
        m.element->SetMark(step.Next);
        EXPECT_EQ(m.element->IsRepaintDirty(), step.Repaints) << static_cast<int>(step.Next);
        EXPECT_EQ(m.element->Mark(), step.Next);
        EXPECT_EQ(Count(Record(*m.element), DrawKind::Fill), step.Fills) << static_cast<int>(step.Next);
    }
}

TEST(TowerMark, RepaintsOnlyWhenItsSizeMovedAWholeUnit)
{
    Mark m(TowerMark::Scale);
    struct Step
    {
        const char* Why;
        float Width;
        float Height;
        bool Repaints;
    };
    // The third step is only 0.3 taller than the second yet repaints, because it is a full unit
    // from the original 60. Skipped sizes therefore do not become the new reference, or slow
    // growth would never repaint. Comparing whole parts would not do either: in the last step they
    // change from 61 to 60 with no repaint expected.
    const Step steps[] = {
        {"the laid-out size", 100.0f, 60.0f, false},
        {"a settling layout", 100.4f, 60.7f, false},
        {"a unit taller", 100.4f, 61.0f, true},
        {"a unit narrower", 99.0f, 61.0f, true},
        {"back by less than a unit", 99.9f, 60.2f, false},
    };
    for (const Step& step : steps) {
        m.element->ClearRepaintDirty();
        // Sends only the geometry event with the new size, so the element's own response is tested
        // without a layout pass.
        m.art.Resize(*m.element, step.Width, step.Height);
        EXPECT_EQ(m.element->IsRepaintDirty(), step.Repaints) << step.Why;
    }
    m.element->ClearRepaintDirty();
    // No size changes here. The colours may have, so a style event has to repaint without the
    // one-unit test.
    m.art.Restyle(*m.element);
    EXPECT_TRUE(m.element->IsRepaintDirty()) << "a style resolution repaints";
}

} // namespace
} // namespace Casino::Games::DragonTower
