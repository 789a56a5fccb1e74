/*
 * Checks the geometry an Element derives from its layout rectangle and computed style: the padding
 * and content boxes, the local and world transforms, and the conversion of points and rectangles
 * between elements. Tests that depend on real layout results build a tree through Harness and run
 * it. The others use Placed to set the rectangle and style by hand, which leaves only the
 * transform arithmetic under test. Expected values follow from y pointing down and from transforms
 * applied about an origin that defaults to the box's centre.
 */
#include "Platform/Ui/Layout/LayoutTestTree.h"
#include "TestNames.h"

#include <gtest/gtest.h>

namespace Platform::Ui {
namespace {

using LayoutTest::Harness;
using LayoutTest::StyleFn;

// Rotations go through float sines and cosines, so a 90 degree turn does not land exactly on whole
// numbers.
constexpr float kTolerance = 1e-3f;

// A failure is reported at the lines in this helper, so why is what tells the calling checks
// apart.
void ExpectNear(Vec2 got, Vec2 want, const char* why)
{
    EXPECT_NEAR(got.X, want.X, kTolerance) << why;
    EXPECT_NEAR(got.Y, want.Y, kTolerance) << why;
}

// Makes an element with no parent and no layout run. An empty style function is allowed and leaves
// the computed style at its defaults.
std::shared_ptr<Element> Placed(const Rect& layout, const StyleFn& style = {})
{
    auto e = std::make_shared<Element>();
    e->SetLayout(layout);
    if (style) style(e->MutableComputed());
    return e;
}

TEST(ElementGeometry, PaddingAndContentRectsUseTheLaidOutEdges)
{
    Harness h;
    h.Root = LayoutTest::Build({"root",
                                [](ComputedStyle& s) { s.AlignItems = Align::FlexStart; },
                                {{"box", [](ComputedStyle& s) {
                                      s.Width = Length::Px(50), s.Height = Length::Px(40);
                                      s.BorderLeftWidth = 2, s.BorderTopWidth = 3, s.BorderRightWidth = 4,
                                      s.BorderBottomWidth = 5;
                                      s.PaddingLeft = Length::Px(10), s.PaddingTop = Length::Percent(5);
                                      s.PaddingBottom = Length::Px(1);
                                  }}}});
    (void)h.Run();
    // The border comes off the 50 x 40 box: 50 - 2 - 4 = 44 wide and 40 - 3 - 5 = 32 high,
    // starting at (2, 3).
    EXPECT_EQ(h["box"].PaddingRect(), (Rect{2, 3, 44, 32}));
    // Padding comes off next: x 2 + 10 = 12, y 3 + 5 = 8, width 44 - 10 = 34, height 32 - 5 - 1 =
    // 26. Percentage padding resolves against the parent's width even for the top edge, as in CSS.
    EXPECT_EQ(h["box"].ContentRect(), (Rect{12, 8, 34, 26})); // 5% of the root's 100px width
    EXPECT_EQ(h["box"].LocalBound(), (Rect{0, 0, 50, 40}));
}

TEST(ElementGeometry, NothingTurnsNaNBeforeTheFirstLayout)
{
    auto e = std::make_shared<Element>();
    // Rotation and scale need the centre of the box and a percentage translate needs its width.
    // With no size yet, each of these would spread NaN into the matrix if it were used as it is.
    e->MutableComputed().Rotate = 30;
    e->MutableComputed().ScaleX = 2;
    e->MutableComputed().TranslateX = Length::Percent(50);
    e->MutableComputed().PaddingLeft = Length::Px(3);
    const Transform2D t = e->WorldTransform();
    for (float v : {t.A, t.B, t.C, t.D, t.E, t.F})
        EXPECT_TRUE(std::isfinite(v));
    EXPECT_EQ(e->WorldBound(), (Rect{0, 0, 0, 0}));
    ExpectNear(e->LocalToWorld(e->WorldToLocal({5, 5})), {5, 5}, "an unlaid box still inverts");
    EXPECT_EQ(e->ContentRect().X, 3);
    // The content size itself stays NaN, so an element without a layout can still be told from one
    // laid out at size zero; only transforms and world bounds hide it.
    EXPECT_TRUE(std::isnan(e->ContentRect().Width));
}

struct TransformCase
{
    const char* Why;
    StyleFn Style;
    Vec2 TopLeft;     // where the local (0, 0) lands in the parent
    Vec2 BottomRight; // where the local (40, 20) lands
};

class LocalTransforms : public ::testing::TestWithParam<TransformCase>
{
};

// The box sits at (10, 20) and is 40 x 20; the origin defaults to its centre (20, 10).
TEST_P(LocalTransforms, MapCornersIntoTheParent)
{
    const TransformCase& c = GetParam();
    // Placed gives the box no parent, and LocalTransform maps into the parent's space, so the
    // layout position (10, 20) is part of the result.
    auto e = Placed({10, 20, 40, 20}, c.Style);
    const Transform2D t = e->LocalTransform();
    ExpectNear(t.Apply({0, 0}), c.TopLeft, c.Why);
    ExpectNear(t.Apply({40, 20}), c.BottomRight, c.Why);
}

// The centre (20, 10) lies at (30, 30) in the parent. Turning 90 degrees clockwise sends an offset
// (x, y) to (-y, x), so the top left at (-20, -10) from the centre goes to (10, -20), which is
// (40, 10). Scaling by 2 doubles that offset to (-40, -20), which gives (-10, 10).
const TransformCase kTransforms[] = {
    {"only the layout position", {}, {10, 20}, {50, 40}},
    {"translate in px",
     [](ComputedStyle& s) { s.TranslateX = Length::Px(5), s.TranslateY = Length::Px(-5); },
     {15, 15},
     {55, 35}},
    {"translate in % of the own size",
     [](ComputedStyle& s) { s.TranslateX = Length::Percent(50), s.TranslateY = Length::Percent(100); },
     {30, 40},
     {70, 60}},
    {"rotate 90 clockwise about the centre", [](ComputedStyle& s) { s.Rotate = 90; }, {40, 10}, {20, 50}},
    {"scale 2 about the centre", [](ComputedStyle& s) { s.ScaleX = s.ScaleY = 2; }, {-10, 10}, {70, 50}},
    {"scale about the top left origin",
     [](ComputedStyle& s) {
         // With the origin at the corner, (10, 20) stays fixed and only the far corner moves: 10 +
         // 2 * 40 = 90 and 20 + 3 * 20 = 80.
         s.ScaleX = 2, s.ScaleY = 3;
         s.TransformOriginX = s.TransformOriginY = Length::Px(0);
     },
     {10, 20},
     {90, 80}},
    {"translate applies after rotating about the origin",
     [](ComputedStyle& s) {
         // Fixes the order. The corner stays at (10, 20) under the turn and then moves right by 10
         // to (20, 20); if the translate were turned as well, it would end at (0, 20).
         s.Rotate = 180, s.TranslateX = Length::Px(10);
         s.TransformOriginX = s.TransformOriginY = Length::Px(0);
     },
     {20, 20},
     {-20, 0}},
};
INSTANTIATE_TEST_SUITE_P(Transforms, LocalTransforms, ::testing::ValuesIn(kTransforms),
                         TestNames::From(&TransformCase::Why));

TEST(ElementGeometry, PointsRoundTripThroughNestedTransforms)
{
    // Every style is used both as parent and as child, 16 pairs in all. No scale may be 0 here,
    // since such a transform has no inverse and the round trip could not hold.
    const StyleFn styles[] = {
        {},
        [](ComputedStyle& s) { s.Rotate = 30; },
        [](ComputedStyle& s) { s.ScaleX = 0.5f, s.ScaleY = 3, s.TranslateX = Length::Percent(-20); },
        [](ComputedStyle& s) { s.Rotate = -75, s.ScaleX = 1.5f, s.TransformOriginX = Length::Px(0); },
    };
    for (const StyleFn& outer : styles)
        for (const StyleFn& inner : styles) {
            auto parent = Placed({30, 40, 100, 60}, outer);
            auto child = Placed({10, 5, 20, 30}, inner);
            parent->Add(child);
            // Two of the points lie outside the child's 20 x 30 box: conversion is plain
            // arithmetic and does not clamp to the element.
            for (Vec2 p : {Vec2{0, 0}, Vec2{12.5f, -7}, Vec2{300, 200}}) {
                ExpectNear(child->WorldToLocal(child->LocalToWorld(p)), p, "local -> world -> local");
                ExpectNear(child->LocalToWorld(child->WorldToLocal(p)), p, "world -> local -> world");
            }
        }
}

TEST(ElementGeometry, ARotatedParentCarriesItsChild)
{
    auto parent = Placed({100, 100, 100, 100}, [](ComputedStyle& s) { s.Rotate = 90; });
    auto child = Placed({0, 0, 10, 10});
    parent->Add(child);
    // The parent's top-left corner turns to the top-right about its centre (150, 150).
    ExpectNear(child->LocalToWorld({0, 0}), {200, 100}, "child origin");
    // The child's far corner (10, 10) turns to (190, 110), so the bound runs from 190 to 200 and
    // from 100 to 110. Its top left is therefore not where the child's own origin went.
    const Rect bound = child->WorldBound();
    EXPECT_TRUE(LayoutTest::Near(bound, {190, 100, 10, 10})) << bound;
    ExpectNear(child->WorldToLocal({195, 105}), {5, 5}, "picking inside the turned child");
}

TEST(ElementGeometry, ChangeCoordinatesBetweenElements)
{
    auto root = Placed({0, 0, 200, 200});
    auto a = Placed({0, 0, 50, 50});
    // Local x in b covers twice the distance in the root, starting at 50. So (60, 5) in a, which
    // shares the root's coordinates, becomes ((60 - 50) / 2, 5 / 2) = (5, 2.5) in b.
    auto b = Placed({50, 0, 50, 50}, [](ComputedStyle& s) {
        s.ScaleX = s.ScaleY = 2;
        s.TransformOriginX = s.TransformOriginY = Length::Px(0);
    });
    root->Add(a);
    root->Add(b);
    ExpectNear(a->ChangeCoordinatesTo(*b, Vec2{60, 5}), {5, 2.5f}, "into a scaled sibling");
    ExpectNear(b->ChangeCoordinatesTo(*a, Vec2{5, 2.5f}), {60, 5}, "and back");
    EXPECT_TRUE(LayoutTest::Near(a->ChangeCoordinatesTo(*b, Rect{50, 0, 20, 10}), {0, 0, 10, 5}));
    EXPECT_TRUE(LayoutTest::Near(b->ChangeCoordinatesTo(*root, b->LocalBound()), {50, 0, 100, 100}));
    EXPECT_TRUE(LayoutTest::Near(b->WorldBound(), {50, 0, 100, 100}));
}

TEST(ElementGeometry, TransformsNeverMoveTheLayout)
{
    Harness h;
    h.Root = LayoutTest::Build({"root",
                                {},
                                {{"a", [](ComputedStyle& s) { s.Height = Length::Px(10); }},
                                 {"b", [](ComputedStyle& s) { s.Height = Length::Px(10); }}}});
    (void)h.Run();
    // Copies, not references, so the comparisons after the second run are against the rectangles
    // from before the restyle.
    const Rect a = h["a"].Layout(), b = h["b"].Layout();
    LayoutTest::Restyle(h["a"], [](ComputedStyle& s) {
        s.Rotate = 45, s.ScaleX = 3, s.TranslateX = Length::Px(30), s.TranslateY = Length::Percent(200);
    });
    // An empty result means the second run had nothing to report, even though rotation, scale and
    // translate were all changed.
    EXPECT_TRUE(h.Run().empty());
    EXPECT_EQ(h["a"].Layout(), a);
    EXPECT_EQ(h["b"].Layout(), b);
    // Shows that the new style did take effect; without this, the equal layouts above would also
    // pass if the restyle had done nothing.
    EXPECT_NE(h["a"].WorldBound(), a);
}

} // namespace
} // namespace Platform::Ui
