/*
 * Checks flex layout against tables of cases written as data. Each case describes a small element
 * tree and the rectangles wanted for some of its elements, and a single parameterised test builds
 * the tree, runs the layout engine once on it and compares the results. Rectangles are relative to
 * the parent's outer corner, so a nested element's numbers do not include where its parent sits.
 * Small helpers return style edits, which the tree builder applies to each element's computed
 * style before the run. A separate test at the end covers hidden elements, since it has to look at
 * NaN sizes and at the reported changes.
 */
#include "Platform/Ui/Layout/LayoutTestTree.h"
#include "TestNames.h"

#include <gtest/gtest.h>

namespace Platform::Ui {
namespace {

using LayoutTest::Build;
using LayoutTest::FakeMeasurer;
using LayoutTest::Find;
using LayoutTest::Node;
using LayoutTest::StyleFn;

constexpr Length Px(float v)
{
    return Length::Px(v);
}
constexpr Length Pct(float v)
{
    return Length::Percent(v);
}

// A negative argument leaves that side's style untouched, so 0 still counts as a real size.
// Sized(30, 5) fixes both sides, while Sized(kAuto, 5) sets only the height and lets alignment or
// content decide the width.
StyleFn Sized(float w, float h)
{
    return [=](ComputedStyle& s) {
        if (w >= 0) s.Width = Px(w);
        if (h >= 0) s.Height = Px(h);
    };
}
// Must stay negative, because the size helpers tell "leave it alone" from a real size by the sign.
constexpr float kAuto = -1;

// Writes all three properties on each use, so a plain Row() also sets AlignItems to Stretch. That
// is why children with an open height come out 100 high in the row cases.
StyleFn Row(Justify justify = Justify::FlexStart, Align align = Align::Stretch)
{
    return [=](ComputedStyle& s) {
        s.FlexDirection = FlexDirection::Row;
        s.JustifyContent = justify;
        s.AlignItems = align;
    };
}

// One wanted rectangle, matched to an element by name. X and Y count from the parent's outer
// corner, border and padding included: a child in a box with padding 10 and border 5 sits at 15,
// 15.
struct Expect
{
    const char* Name;
    Rect Layout;
};

struct FlexCase
{
    // Serves both as the text of a failure message and as the source of the generated test name.
    // gtest rejects duplicate parameter names within one instantiation, so keep these texts
    // distinct inside a table.
    const char* Why;
    Node Root;
    // Elements left out of this list are not checked, so a case can name only the ones that prove
    // its point.
    std::vector<Expect> Expected;
    // The panel given to the engine. The cases here keep the default, so free space in an unpadded
    // root is 100 minus the items, and a percentage of the root equals the same number of pixels.
    Vec2 Size{100, 100};
};

class FlexCases : public ::testing::TestWithParam<FlexCase>
{
};

// Runs once per table entry. The tree is built afresh from the constant case data, so no layout
// state passes from one case to the next.
TEST_P(FlexCases, LaysOutToTheExpectedRectangles)
{
    const FlexCase& c = GetParam();
    auto root = Build(c.Root);
    FakeMeasurer measurer;
    (void)LayoutEngine::Run(*root, c.Size, measurer);
    // The root has no size in its style in these cases; it must fill the panel exactly, so no
    // tolerance is used here.
    EXPECT_EQ(root->Layout(), (Rect{0, 0, c.Size.X, c.Size.Y}));
    for (const Expect& e : c.Expected) {
        // The lookup throws when no element has the name, so a misspelt name in a table fails the
        // case instead of being skipped.
        const Rect got = Find(*root, e.Name).Layout();
        // Flexing divides floats, so small differences are accepted. A NaN side fails the
        // comparison, which means an element that was not laid out cannot pass by accident.
        EXPECT_TRUE(LayoutTest::Near(got, e.Layout))
            << c.Why << ": " << e.Name << " got " << got << " want " << e.Layout;
    }
}

// In the reversed cases the first child sits at the far edge: with widths 20 and 30, a starts at
// 100 - 20 = 80 and b at 80 - 30 = 50. In the unstretched row, the width is 10 + 20 = 30 and the
// height 8 comes from y alone; x has an open height and is stretched to those 8, not to the panel.
const FlexCase kDirections[] = {
    {"column is the default and stretches across",
     {"root", {}, {{"a", Sized(kAuto, 10)}, {"b", Sized(kAuto, 20)}, {"c", Sized(30, 5)}}},
     {{"a", {0, 0, 100, 10}}, {"b", {0, 10, 100, 20}}, {"c", {0, 30, 30, 5}}}},
    {"row stretches heights",
     {"root", Row(), {{"a", Sized(20, kAuto)}, {"b", Sized(30, kAuto)}}},
     {{"a", {0, 0, 20, 100}}, {"b", {20, 0, 30, 100}}}},
    {"row-reverse starts at the right",
     {"root",
      [](ComputedStyle& s) { s.FlexDirection = FlexDirection::RowReverse; },
      {{"a", Sized(20, 10)}, {"b", Sized(30, 10)}}},
     {{"a", {80, 0, 20, 10}}, {"b", {50, 0, 30, 10}}}},
    {"column-reverse starts at the bottom",
     {"root",
      [](ComputedStyle& s) { s.FlexDirection = FlexDirection::ColumnReverse; },
      {{"a", Sized(kAuto, 10)}, {"b", Sized(kAuto, 20)}}},
     {{"a", {0, 90, 100, 10}}, {"b", {0, 70, 100, 20}}}},
    {"a column sizes to its children when its height is open",
     {"root",
      {},
      {{"box", {}, {{"x", Sized(kAuto, 10)}, {"y", Sized(kAuto, 15)}}}, {"after", Sized(kAuto, 5)}}},
     {{"box", {0, 0, 100, 25}}, {"y", {0, 10, 100, 15}}, {"after", {0, 25, 100, 5}}}},
    {"a row that is not stretched fits its children's widths",
     {"root",
      [](ComputedStyle& s) { s.AlignItems = Align::FlexStart; },
      {{"row", Row(), {{"x", Sized(10, kAuto)}, {"y", Sized(20, 8)}}}}},
     {{"row", {0, 0, 30, 8}}, {"x", {0, 0, 10, 8}}, {"y", {10, 0, 20, 8}}}},
};
// The first argument becomes the prefix of the test names and must differ between instantiations
// of the same fixture. It also allows one table to be run alone with a gtest filter.
INSTANTIATE_TEST_SUITE_P(Directions, FlexCases, ::testing::ValuesIn(kDirections),
                         TestNames::From(&FlexCase::Why));

// Growing: 100 - 20 leaves 80, split 1:3 into 20 and 60. Shrinking: two items of 60 overflow by
// 20, and the weights are 60 * 1 and 60 * 3, so a loses 20 * 60 / 240 = 5 and b loses 15. Item a
// sets no shrink factor there, so the case also relies on a default of 1. With a limit, the rest
// is shared again: both growing items would get 50, a stops at 30, and b ends at 70 rather than
// 50.
const FlexCase kFlexing[] = {
    {"grow shares the remaining space by factor",
     {"root",
      Row(),
      {{"a", Sized(20, kAuto)},
       {"b", [](ComputedStyle& s) { s.FlexGrow = 1; }},
       {"c", [](ComputedStyle& s) { s.FlexGrow = 3; }}}},
     {{"a", {0, 0, 20, 100}}, {"b", {20, 0, 20, 100}}, {"c", {40, 0, 60, 100}}}},
    {"grow adds to each basis",
     {"root",
      Row(),
      {{"a", [](ComputedStyle& s) { s.FlexBasis = Px(10), s.FlexGrow = 1; }},
       {"b", [](ComputedStyle& s) { s.FlexBasis = Px(30), s.FlexGrow = 1; }}}},
     {{"a", {0, 0, 40, 100}}, {"b", {40, 0, 60, 100}}}},
    {"basis wins over width",
     {"root", Row(), {{"a", [](ComputedStyle& s) { s.FlexBasis = Px(25), s.Width = Px(70); }}}},
     {{"a", {0, 0, 25, 100}}}},
    {"a percent basis refers to the container",
     {"root", Row(), {{"a", [](ComputedStyle& s) { s.FlexBasis = Pct(30); }}}},
     {{"a", {0, 0, 30, 100}}}},
    {"a grow factor under one takes only that share",
     {"root", Row(), {{"a", [](ComputedStyle& s) { s.FlexGrow = 0.5f; }}}},
     {{"a", {0, 0, 50, 100}}}},
    {"shrink removes the overflow weighted by basis",
     {"root",
      Row(),
      {{"a", [](ComputedStyle& s) { s.Width = Px(60); }},
       {"b", [](ComputedStyle& s) { s.Width = Px(60), s.FlexShrink = 3; }}}},
     {{"a", {0, 0, 55, 100}}, {"b", {55, 0, 45, 100}}}},
    {"shrink 0 keeps its size",
     {"root",
      Row(),
      {{"a", [](ComputedStyle& s) { s.Width = Px(80), s.FlexShrink = 0; }}, {"b", Sized(40, kAuto)}}},
     {{"a", {0, 0, 80, 100}}, {"b", {80, 0, 20, 100}}}},
    {"a grown item stopped by its max passes the rest on",
     {"root",
      Row(),
      {{"a", [](ComputedStyle& s) { s.FlexGrow = 1, s.MaxWidth = Px(30); }},
       {"b", [](ComputedStyle& s) { s.FlexGrow = 1; }}}},
     {{"a", {0, 0, 30, 100}}, {"b", {30, 0, 70, 100}}}},
    {"a shrunk item stopped by its min passes the rest on",
     {"root",
      Row(),
      {{"a", [](ComputedStyle& s) { s.Width = Px(80), s.MinWidth = Px(70); }}, {"b", Sized(80, kAuto)}}},
     {{"a", {0, 0, 70, 100}}, {"b", {70, 0, 30, 100}}}},
    {"an overflowing column shrinks its items",
     {"root", {}, {{"a", Sized(kAuto, 100)}, {"b", Sized(kAuto, 100)}}},
     {{"a", {0, 0, 100, 50}}, {"b", {0, 50, 100, 50}}}},
};
// The min case mirrors the max case: two items of 80 overflow by 60 and would lose 30 each, but a
// stops at 70, so b must give up 50 and ends at 30.
INSTANTIATE_TEST_SUITE_P(Flexing, FlexCases, ::testing::ValuesIn(kFlexing), TestNames::From(&FlexCase::Why));

// Items are 40 wide in the first case, so two fit (80) and a third would need 120. The second line
// starts at y = 20 although 50 of the height is unused, so by default lines are packed at the
// start. In the second case 60 + 40 fills the line exactly, which must not cause a break.
const FlexCase kWrapping[] = {
    {"wrap breaks lines where the next item overflows",
     {"root",
      [](ComputedStyle& s) { s.FlexDirection = FlexDirection::Row, s.FlexWrap = FlexWrap::Wrap; },
      {{"a", Sized(40, 20)}, {"b", Sized(40, 20)}, {"c", Sized(40, 20)}, {"d", Sized(40, 30)}}},
     {{"a", {0, 0, 40, 20}}, {"b", {40, 0, 40, 20}}, {"c", {0, 20, 40, 20}}, {"d", {40, 20, 40, 30}}}},
    {"items stretch to their line, not the container",
     {"root",
      [](ComputedStyle& s) { s.FlexDirection = FlexDirection::Row, s.FlexWrap = FlexWrap::Wrap; },
      {{"a", Sized(60, 20)}, {"b", Sized(40, kAuto)}, {"c", Sized(50, 30)}}},
     {{"b", {60, 0, 40, 20}}, {"c", {0, 20, 50, 30}}}},
    {"align-content center groups the lines in the middle",
     {"root",
      [](ComputedStyle& s) {
          // Two items of 60 cannot share a line of 100, which gives two lines of 20. Of the 60
          // left over, half goes above them, so they start at 30 and 50.
          s.FlexDirection = FlexDirection::Row, s.FlexWrap = FlexWrap::Wrap, s.AlignContent = Align::Center;
      },
      {{"a", Sized(60, 20)}, {"b", Sized(60, 20)}}},
     {{"a", {0, 30, 60, 20}}, {"b", {0, 50, 60, 20}}}},
    {"align-content flex-end packs the lines at the bottom",
     {"root",
      [](ComputedStyle& s) {
          // The same two lines, with all 60 of free height placed before the first one.
          s.FlexDirection = FlexDirection::Row, s.FlexWrap = FlexWrap::Wrap, s.AlignContent = Align::FlexEnd;
      },
      {{"a", Sized(60, 20)}, {"b", Sized(60, 20)}}},
     {{"a", {0, 60, 60, 20}}, {"b", {0, 80, 60, 20}}}},
    {"align-content stretch grows the lines and their stretched items",
     {"root",
      [](ComputedStyle& s) {
          // The lines start at 20 and 0 high, because b has neither a height nor content. The 80
          // left is split evenly, giving lines of 60 and 40. Item b fills its line, while a keeps
          // its definite 20.
          s.FlexDirection = FlexDirection::Row, s.FlexWrap = FlexWrap::Wrap, s.AlignContent = Align::Stretch;
      },
      {{"a", Sized(60, 20)}, {"b", Sized(60, kAuto)}}},
     {{"a", {0, 0, 60, 20}}, {"b", {0, 60, 60, 40}}}},
    {"wrap-reverse stacks lines from the bottom",
     {"root",
      [](ComputedStyle& s) { s.FlexDirection = FlexDirection::Row, s.FlexWrap = FlexWrap::WrapReverse; },
      {{"a", Sized(60, 20)}, {"b", Sized(60, 20)}}},
     {{"a", {0, 80, 60, 20}}, {"b", {0, 60, 60, 20}}}},
};
// In the wrap-reverse case only the stacking of lines turns round: the first line ends at the
// bottom edge, at 100 - 20 = 80, and the next one sits above it at 60.
INSTANTIATE_TEST_SUITE_P(Wrapping, FlexCases, ::testing::ValuesIn(kWrapping),
                         TestNames::From(&FlexCase::Why));

// Two items of 20 leave 60 free. Space-around gives each item 30, half on either side, so a starts
// at 15 and b at 15 + 20 + 30 = 65. Space-evenly makes three gaps of 20, so b starts at 60. An
// item of 140 leaves -40: centring puts half of that on each side and starts at -20, while
// space-evenly falls back to the start. Those items need FlexShrink 0, or they would be shrunk to
// fit and nothing would overflow.
const FlexCase kJustify[] = {
    {"flex-start",
     {"root", Row(Justify::FlexStart), {{"a", Sized(20, 10)}, {"b", Sized(20, 10)}}},
     {{"a", {0, 0, 20, 10}}, {"b", {20, 0, 20, 10}}}},
    {"center",
     {"root", Row(Justify::Center), {{"a", Sized(20, 10)}, {"b", Sized(20, 10)}}},
     {{"a", {30, 0, 20, 10}}, {"b", {50, 0, 20, 10}}}},
    {"flex-end",
     {"root", Row(Justify::FlexEnd), {{"a", Sized(20, 10)}, {"b", Sized(20, 10)}}},
     {{"a", {60, 0, 20, 10}}, {"b", {80, 0, 20, 10}}}},
    {"space-between",
     {"root", Row(Justify::SpaceBetween), {{"a", Sized(20, 10)}, {"b", Sized(20, 10)}}},
     {{"a", {0, 0, 20, 10}}, {"b", {80, 0, 20, 10}}}},
    {"space-between with one item starts it",
     {"root", Row(Justify::SpaceBetween), {{"a", Sized(20, 10)}}},
     {{"a", {0, 0, 20, 10}}}},
    {"space-around gives half a gap at the ends",
     {"root", Row(Justify::SpaceAround), {{"a", Sized(20, 10)}, {"b", Sized(20, 10)}}},
     {{"a", {15, 0, 20, 10}}, {"b", {65, 0, 20, 10}}}},
    {"space-evenly gives equal gaps",
     {"root", Row(Justify::SpaceEvenly), {{"a", Sized(20, 10)}, {"b", Sized(20, 10)}}},
     {{"a", {20, 0, 20, 10}}, {"b", {60, 0, 20, 10}}}},
    {"center lets an overflowing line spill on both sides",
     {"root",
      Row(Justify::Center),
      {{"a", [](ComputedStyle& s) { s.Width = Px(140), s.Height = Px(10), s.FlexShrink = 0; }}}},
     {{"a", {-20, 0, 140, 10}}}},
    {"space-evenly does not push an overflowing line off the start",
     {"root",
      Row(Justify::SpaceEvenly),
      {{"a", [](ComputedStyle& s) { s.Width = Px(140), s.Height = Px(10), s.FlexShrink = 0; }}}},
     {{"a", {0, 0, 140, 10}}}},
    {"row-reverse flex-end packs at the left",
     {"root",
      [](ComputedStyle& s) {
          // In a reversed row the main axis ends at the left edge. Item a still comes first along
          // that axis, so it lies to the right of b, at 20.
          s.FlexDirection = FlexDirection::RowReverse, s.JustifyContent = Justify::FlexEnd;
      },
      {{"a", Sized(20, 10)}, {"b", Sized(20, 10)}}},
     {{"a", {20, 0, 20, 10}}, {"b", {0, 0, 20, 10}}}},
};
INSTANTIATE_TEST_SUITE_P(Justify, FlexCases, ::testing::ValuesIn(kJustify), TestNames::From(&FlexCase::Why));

// Takes the same "negative means open" sizes as Sized. An open cross size matters with
// Align::Stretch, since a definite one is not stretched.
StyleFn AlignSelf(Align a, float w, float h)
{
    return [=](ComputedStyle& s) {
        Sized(w, h)(s);
        s.AlignSelf = a;
    };
}

// These trees are mostly columns, where alignment works on X; in the row cases it works on Y.
// Centring gives (100 - 20) / 2 = 40. An open width under flex-start falls to the content, which
// is 0 for an empty element. In the align-self case the root centres its items, so b is 100 wide
// only because its own Stretch wins.
const FlexCase kAlign[] = {
    {"align-items center in a column",
     {"root", [](ComputedStyle& s) { s.AlignItems = Align::Center; }, {{"a", Sized(20, 10)}}},
     {{"a", {40, 0, 20, 10}}}},
    {"align-items flex-end in a row",
     {"root", Row(Justify::FlexStart, Align::FlexEnd), {{"a", Sized(20, 10)}}},
     {{"a", {0, 90, 20, 10}}}},
    {"align-items flex-start leaves an auto width at its content",
     {"root", [](ComputedStyle& s) { s.AlignItems = Align::FlexStart; }, {{"a", Sized(kAuto, 10)}}},
     {{"a", {0, 0, 0, 10}}}},
    {"align-self overrides align-items",
     {"root",
      [](ComputedStyle& s) { s.AlignItems = Align::Center; },
      {{"a", AlignSelf(Align::FlexEnd, 20, 10)},
       {"b", AlignSelf(Align::Stretch, kAuto, 10)},
       {"c", AlignSelf(Align::FlexStart, 20, 10)}}},
     {{"a", {80, 0, 20, 10}}, {"b", {0, 10, 100, 10}}, {"c", {0, 20, 20, 10}}}},
    {"stretch stops at max-width",
     {"root", {}, {{"a", [](ComputedStyle& s) { s.Height = Px(10), s.MaxWidth = Px(60); }}}},
     {{"a", {0, 0, 60, 10}}}},
    {"a definite cross size is not stretched",
     {"root", Row(), {{"a", Sized(20, 30)}}},
     {{"a", {0, 0, 20, 30}}}},
};
INSTANTIATE_TEST_SUITE_P(Align, FlexCases, ::testing::ValuesIn(kAlign), TestNames::From(&FlexCase::Why));

// Percentages use the parent's content box: with 10 of padding left and right it is 80 wide, so
// 50% gives 40 and a 10% margin gives 8, which puts b at 10 + 8 = 18. A box cannot be smaller than
// its own padding and border, so a width of 2 with a left padding of 6 comes out as 6. An item
// with a 25% maximum stops at 25 while growing, and its 10% minimum height has no effect on a
// height already stretched to 100.
const FlexCase kBox[] = {
    {"margins push items apart and shrink their stretch",
     {"root",
      {},
      {{"a",
        [](ComputedStyle& s) {
            // The margins take 5 from each side, so a stretches to 90. Neighbouring margins add up
            // instead of collapsing: b starts at 5 + 10 + 5 + 3 = 23.
            s.Height = Px(10), s.MarginLeft = s.MarginTop = s.MarginRight = s.MarginBottom = Px(5);
        }},
       {"b", [](ComputedStyle& s) { s.Height = Px(10), s.MarginTop = Px(3); }}}},
     {{"a", {5, 5, 90, 10}}, {"b", {0, 23, 100, 10}}}},
    {"an auto main margin takes the free space",
     {"root",
      Row(),
      {{"a", [](ComputedStyle& s) { s.Width = Px(20), s.Height = Px(10), s.MarginLeft = Length::Auto(); }}}},
     {{"a", {80, 0, 20, 10}}}},
    {"auto margins on both sides centre in both axes",
     {"root",
      Row(),
      {{"a",
        [](ComputedStyle& s) {
            s.Width = Px(20), s.Height = Px(10);
            // In a row the left and right margins share the free main space, (100 - 20) / 2 = 40,
            // and the top and bottom ones the free cross space, (100 - 10) / 2 = 45. The row's
            // Stretch alignment would otherwise leave the item at the top.
            s.MarginLeft = s.MarginRight = s.MarginTop = s.MarginBottom = Length::Auto();
        }}}},
     {{"a", {40, 45, 20, 10}}}},
    {"padding and border inset the children; width includes them",
     {"root",
      [](ComputedStyle& s) {
          // Padding takes a Length, and so can be a percentage, while border widths are plain
          // numbers. Together they inset the box by 10 + 5 = 15.
          s.PaddingLeft = s.PaddingTop = s.PaddingRight = s.PaddingBottom = Px(10);
          s.BorderLeftWidth = s.BorderTopWidth = s.BorderRightWidth = s.BorderBottomWidth = 5;
      },
      {{"box",
        [](ComputedStyle& s) {
            // The width counts padding and border, so the content is 50 - 2 * 15 = 20 wide, which
            // is what the inner element stretches to.
            s.Width = Px(50), s.Height = Px(40);
            s.PaddingLeft = s.PaddingTop = s.PaddingRight = s.PaddingBottom = Px(10);
            s.BorderLeftWidth = s.BorderTopWidth = s.BorderRightWidth = s.BorderBottomWidth = 5;
        },
        {{"inner", Sized(kAuto, 4)}}}}},
     {{"box", {15, 15, 50, 40}}, {"inner", {15, 15, 20, 4}}}},
    {"an open box is at least its padding and border",
     {"root",
      [](ComputedStyle& s) { s.AlignItems = Align::FlexStart; },
      {{"a", [](ComputedStyle& s) { s.PaddingLeft = Px(6), s.BorderTopWidth = 3, s.Width = Px(2); }}}},
     {{"a", {0, 0, 6, 3}}}},
    {"min-width and min-height raise a small box",
     {"root",
      [](ComputedStyle& s) { s.AlignItems = Align::FlexStart; },
      {{"a", [](ComputedStyle& s) { s.Width = Px(10), s.MinWidth = Px(40), s.MinHeight = Px(15); }}}},
     {{"a", {0, 0, 40, 15}}}},
    {"max-height caps a tall box",
     {"root", {}, {{"a", [](ComputedStyle& s) { s.Height = Px(200), s.MaxHeight = Px(50); }}}},
     {{"a", {0, 0, 100, 50}}}},
    {"percent sizes refer to the parent's content box",
     {"root",
      [](ComputedStyle& s) { s.PaddingLeft = s.PaddingRight = Px(10), s.AlignItems = Align::FlexStart; },
      {{"a", [](ComputedStyle& s) { s.Width = Pct(50), s.Height = Pct(25); }},
       {"b", [](ComputedStyle& s) { s.Width = Px(10), s.Height = Px(10), s.MarginLeft = Pct(10); }}}},
     {{"a", {10, 0, 40, 25}}, {"b", {18, 25, 10, 10}}}},
    {"percent heights refer to a parent sized by flexing",
     {"root",
      {},
      {{"box",
        [](ComputedStyle& s) { s.FlexGrow = 1; },
        {{"a", [](ComputedStyle& s) { s.Height = Pct(50); }}}}}},
     {{"box", {0, 0, 100, 100}}, {"a", {0, 0, 100, 50}}}},
    {"min and max in percent",
     {"root",
      Row(),
      {{"a", [](ComputedStyle& s) { s.FlexGrow = 1, s.MaxWidth = Pct(25), s.MinHeight = Pct(10); }}}},
     {{"a", {0, 0, 25, 100}}}},
};
INSTANTIATE_TEST_SUITE_P(Box, FlexCases, ::testing::ValuesIn(kBox), TestNames::From(&FlexCase::Why));

// All six arguments have the same type, so the compiler does not notice a swapped pair: the order
// is left, top, right, bottom, width, height.
StyleFn Absolute(Length l, Length t, Length r, Length b, Length w, Length h)
{
    return [=](ComputedStyle& s) {
        s.Position = Position::Absolute;
        s.Left = l, s.Top = t, s.Right = r, s.Bottom = b, s.Width = w, s.Height = h;
    };
}
// Marks an offset or size as open, kept short so that the calls in the table stay on one line.
constexpr Length A = Length::Auto();

// With only far offsets the size is subtracted too: 100 - 10 - 30 = 60 across and 100 - 10 - 20 =
// 70 down. With both offsets set and an open size, the box fills what is between them: 100 - 10 -
// 20 = 70 wide and 100 - 0 - 50 = 50 high.
const FlexCase kAbsolute[] = {
    {"left and top place it",
     {"root", {}, {{"abs", Absolute(Px(10), Px(20), A, A, Px(30), Px(40))}}},
     {{"abs", {10, 20, 30, 40}}}},
    {"right and bottom place it from the far edges",
     {"root", {}, {{"abs", Absolute(A, A, Px(10), Px(10), Px(30), Px(20))}}},
     {{"abs", {60, 70, 30, 20}}}},
    {"left and right stretch an auto width",
     {"root", {}, {{"abs", Absolute(Px(10), Px(0), Px(20), Px(50), A, A)}}},
     {{"abs", {10, 0, 70, 50}}}},
    {"percent offsets refer to the parent",
     {"root", {}, {{"abs", Absolute(Pct(50), Pct(25), A, A, Pct(10), Px(5))}}},
     {{"abs", {50, 25, 10, 5}}}},
    {"offsets start at the padding box, inside the border",
     {"root",
      [](ComputedStyle& s) {
          // The containing area is the root without its border, 90 wide and starting at 5. The
          // left padding is set only to show that it does not move the box, which would otherwise
          // start at 15.
          s.BorderLeftWidth = s.BorderTopWidth = s.BorderRightWidth = s.BorderBottomWidth = 5;
          s.PaddingLeft = Px(10);
      },
      {{"abs", Absolute(Px(0), Px(0), Px(0), A, A, Px(5))}}},
     {{"abs", {5, 5, 90, 5}}}},
    {"an absolute box takes no space from its siblings",
     {"root", {}, {{"abs", Absolute(Px(0), Px(0), A, A, Px(50), Px(50))}, {"next", Sized(kAuto, 10)}}},
     {{"abs", {0, 0, 50, 50}}, {"next", {0, 0, 100, 10}}}},
    {"an absolute box sizes to its content",
     {"root",
      {},
      {{"abs",
        [](ComputedStyle& s) { s.Position = Position::Absolute, s.Left = Px(3), s.Top = Px(4); },
        {{"x", Sized(25, 15)}}}}},
     {{"abs", {3, 4, 25, 15}}, {"x", {0, 0, 25, 15}}}},
};
INSTANTIATE_TEST_SUITE_P(Absolute, FlexCases, ::testing::ValuesIn(kAbsolute),
                         TestNames::From(&FlexCase::Why));

// The height is there to make a mistake visible: if a hidden element still took space, the sibling
// after it would start at h instead of 0.
StyleFn Hidden(float h)
{
    return [=](ComputedStyle& s) {
        s.Height = Px(h);
        s.Display = Display::None;
    };
}

// The card sits at (100 - 60) / 2 = 20 and (100 - 50) / 2 = 25. Its body starts below the header
// and its own margin, at 10 + 5 = 15, and grows into the remaining 35.
const FlexCase kNested[] = {
    {"display none takes no space",
     {"root", {}, {{"gone", Hidden(10)}, {"b", Sized(kAuto, 10)}}},
     {{"b", {0, 0, 100, 10}}}},
    {"columns in a row, each sharing its height",
     {"root",
      Row(),
      {{"left",
        [](ComputedStyle& s) { s.FlexGrow = 1; },
        {{"l1", [](ComputedStyle& s) { s.FlexGrow = 1; }}, {"l2", [](ComputedStyle& s) { s.FlexGrow = 3; }}}},
       {"right",
        [](ComputedStyle& s) { s.FlexGrow = 1, s.PaddingTop = Px(10); },
        {{"r1", Sized(kAuto, 20)}}}}},
     {{"left", {0, 0, 50, 100}},
      {"l1", {0, 0, 50, 25}},
      {"l2", {0, 25, 50, 75}},
      {"right", {50, 0, 50, 100}},
      {"r1", {0, 10, 50, 20}}}},
    {"a centred card with a header and a growing body",
     {"root",
      [](ComputedStyle& s) { s.JustifyContent = Justify::Center, s.AlignItems = Align::Center; },
      {{"card",
        Sized(60, 50),
        {{"header", Sized(kAuto, 10)},
         {"body", [](ComputedStyle& s) { s.FlexGrow = 1, s.MarginTop = Px(5); }}}}}},
     {{"card", {20, 25, 60, 50}}, {"header", {0, 0, 60, 10}}, {"body", {0, 15, 60, 35}}}},
};
INSTANTIATE_TEST_SUITE_P(Nested, FlexCases, ::testing::ValuesIn(kNested), TestNames::From(&FlexCase::Why));

// On a first layout there is no earlier rectangle to keep, so the hidden element still has its
// initial NaN size. The same must hold for its child, even though that child has a definite size
// and is not hidden itself.
TEST(FlexLayout, DisplayNoneKeepsItsRectAndSkipsItsChildren)
{
    auto root =
        Build({"root", {}, {{"gone", Hidden(10), {{"inner", Sized(5, 5)}}}, {"b", Sized(kAuto, 10)}}});
    FakeMeasurer measurer;
    const auto changes = LayoutEngine::Run(*root, {100, 100}, measurer);
    EXPECT_TRUE(std::isnan(Find(*root, "gone").Layout().Width));
    EXPECT_TRUE(std::isnan(Find(*root, "inner").Layout().Width));
    for (const GeometryChange& c : changes) {
        // Changes refer to their elements weakly. The root owns the whole tree here, so each lock
        // should succeed; the assertion stops the test before a null target is used.
        const auto target = c.Target.lock();
        ASSERT_TRUE(target);
        EXPECT_NE(target->Name(), "gone");
        EXPECT_NE(target->Name(), "inner");
    }
}

} // namespace
} // namespace Platform::Ui
