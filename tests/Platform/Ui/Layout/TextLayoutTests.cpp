/*
 * Lays out small trees that hold text and compares the boxes that come back with sums worked out
 * by hand. A tree is built into a harness, the harness runs layout, and elements are then looked
 * up by name. The harness's measurer counts its calls, which lets the caching tests tell a reused
 * measurement from a new one. The last test skips layout and asks a text measurer for widths
 * directly.
 */
#include "Platform/Ui/Layout/LayoutTestTree.h"
#include "TestNames.h"

#include <gtest/gtest.h>

namespace Platform::Ui {
namespace {

using LayoutTest::Harness;
using LayoutTest::Node;
using LayoutTest::StyleFn;
using LayoutTest::TextElement;

// 20px font: 10px per character, 20px per line. "aaaa bbbb cccc" is 140px on one line and
// wraps to "aaaa bbbb" (90px) + "cccc" under 100px.
constexpr const char* kText = "aaaa bbbb cccc";

// The font size is set before `more` runs, so a case can still override it. The default `more` is
// empty and is therefore tested before the call. It is captured by value because the returned
// function outlives this parameter.
StyleFn Font20(StyleFn more = {})
{
    return [more](ComputedStyle& s) {
        s.FontSize = 20;
        if (more) more(s);
    };
}

// Rows fill this by position, so the order of the fields matters. `Text` and `Size` come last
// because they have defaults and most rows leave them out; a row that sets `Size` has to spell out
// `Text` as well.
struct TextCase
{
    const char* Why;
    StyleFn RootStyle;
    StyleFn TextStyle;
    Rect Expected;
    const char* Text = kText;
    Vec2 Size{100, 100};
};

class TextCases : public ::testing::TestWithParam<TextCase>
{
};

TEST_P(TextCases, SizesTextThroughTheMeasurer)
{
    const TextCase& c = GetParam();
    Harness h;
    h.Size = c.Size;
    h.Root = LayoutTest::Build({"root", c.RootStyle, {{"label", Font20(c.TextStyle), {}, c.Text}}});
    (void)h.Run();
    EXPECT_TRUE(LayoutTest::Near(h["label"].Layout(), c.Expected))
        << c.Why << ": got " << h["label"].Layout();
    // A matching box alone could come from style values, as with a fixed width, so this also
    // demands that the text was measured.
    EXPECT_GT(h.Measurer.Calls, 0);
}

// Worked sums: under a max width of 50px each 40px word takes its own line, giving 3 x 20 = 60
// high, and centring puts the box at (100 - 40) / 2 = 30. With 10px padding on both sides 80px
// remain, too few for the 90px "aaaa bbbb", so three lines plus 3px of top padding make 63. The
// shrinking row item goes from 140 to 100 and wraps into two lines.
const TextCase kTextCases[] = {
    {"a stretched label wraps at the column's width", {}, {}, {0, 0, 100, 40}},
    {"a label that is not stretched fits its wrapped lines",
     [](ComputedStyle& s) { s.AlignItems = Align::FlexStart; },
     {},
     {0, 0, 90, 40}},
    {"a centred label under a max width fits its longest line",
     [](ComputedStyle& s) { s.AlignItems = Align::Center; },
     [](ComputedStyle& s) { s.MaxWidth = Length::Px(50); },
     {30, 0, 40, 60}},
    {"padding narrows the width the text wraps in",
     {},
     [](ComputedStyle& s) { s.PaddingLeft = s.PaddingRight = Length::Px(10), s.PaddingTop = Length::Px(3); },
     {0, 0, 100, 63}},
    {"a fixed width wraps into more lines",
     [](ComputedStyle& s) { s.AlignItems = Align::FlexStart; },
     [](ComputedStyle& s) { s.Width = Length::Px(50); },
     {0, 0, 50, 60}},
    {"nowrap keeps one line in a stretched box",
     {},
     [](ComputedStyle& s) { s.WhiteSpace = WhiteSpace::NoWrap; },
     {0, 0, 100, 20}},
    {"a row item shrinks from its one-line width and wraps",
     [](ComputedStyle& s) { s.FlexDirection = FlexDirection::Row, s.AlignItems = Align::FlexStart; },
     {},
     {0, 0, 100, 40}},
    {"a row item that may not shrink stays on one line",
     [](ComputedStyle& s) { s.FlexDirection = FlexDirection::Row, s.AlignItems = Align::FlexStart; },
     [](ComputedStyle& s) { s.FlexShrink = 0; },
     {0, 0, 140, 20}},
    {"a word longer than the line keeps its width",
     [](ComputedStyle& s) { s.AlignItems = Align::FlexStart; },
     {},
     {0, 0, 120, 20},
     "aaaaaaaaaaaa"},
    {"wrapped lines make a row item taller than its row",
     [](ComputedStyle& s) { s.FlexDirection = FlexDirection::Row, s.AlignItems = Align::FlexStart; },
     [](ComputedStyle& s) { s.Width = Length::Px(50); },
     {0, 0, 50, 60},
     kText,
     {100, 30}},
};
// The names are built from `Why`, and gtest wants parameter names to be unique, so give a new row
// its own wording.
INSTANTIATE_TEST_SUITE_P(Text, TextCases, ::testing::ValuesIn(kTextCases), TestNames::From(&TextCase::Why));

TEST(TextLayout, RelayoutReusesTheMeasurementUntilTheTextChanges)
{
    Harness h;
    h.Root = LayoutTest::Build({"root", {}, {{"label", Font20(), {}, kText}, {"other", {}}}});
    (void)h.Run();
    // Kept as a baseline instead of an exact number, since one layout pass may measure the same
    // text more than once.
    const int first = h.Measurer.Calls;
    ASSERT_GT(first, 0);

    // A sibling's change relays out the label without measuring again.
    LayoutTest::Restyle(h["other"], [](ComputedStyle& s) { s.Height = Length::Px(7); });
    (void)h.Run();
    EXPECT_EQ(h.Measurer.Calls, first);
    // Marked dirty itself but with the same text and font: the text cache answers.
    h["label"].MarkLayoutDirty();
    (void)h.Run();
    EXPECT_EQ(h.Measurer.Calls, first);

    // The cast is unchecked: it relies on the node having been built with text.
    auto& label = static_cast<TextElement&>(h["label"]);
    label.SetText("aaaa");
    const auto changes = h.Run();
    EXPECT_GT(h.Measurer.Calls, first);
    // "aaaa" fits on one line, so the height drops from 40 to 20 while stretching keeps the width
    // at 100. The sibling follows from y 40 to y 20.
    EXPECT_EQ(label.Layout(), (Rect{0, 0, 100, 20}));
    EXPECT_EQ(h["other"].Layout(), (Rect{0, 20, 100, 7}));
    EXPECT_EQ(changes.size(), 2u); // the label shrank and the sibling moved up
}

TEST(TextLayout, AFontSizeChangeMeasuresAgain)
{
    Harness h;
    h.Root = LayoutTest::Build({"root", {}, {{"label", Font20(), {}, "ab"}}});
    (void)h.Run();
    // One line is as high as the font size, so the height shows which size was measured.
    EXPECT_EQ(h["label"].Layout().Height, 20);
    LayoutTest::Restyle(h["label"], [](ComputedStyle& s) { s.FontSize = 30; });
    (void)h.Run();
    EXPECT_EQ(h["label"].Layout().Height, 30);
}

TEST(TextLayout, ChildrenOfATextElementSitInsideItsBox)
{
    Harness h;
    h.Root = LayoutTest::Build(
        {"root",
         [](ComputedStyle& s) { s.AlignItems = Align::FlexStart; },
         {{"label",
           Font20([](ComputedStyle& s) { s.PaddingLeft = Length::Px(4); }),
           {{"icon", [](ComputedStyle& s) { s.Width = Length::Px(8), s.Height = Length::Px(8); }}},
           "ab"}}});
    (void)h.Run();
    // Two characters give 20px and the left padding 4px, hence 24. The 8px icon adds nothing to
    // that width; it starts at the padding edge, where the text starts too.
    EXPECT_EQ(h["label"].Layout(), (Rect{0, 0, 24, 20}));
    EXPECT_EQ(h["icon"].Layout(), (Rect{4, 0, 8, 8}));
}

} // namespace
} // namespace Platform::Ui

namespace Platform::Ui {
namespace {

TEST(ApproximateMeasurer, CountsLetterSpacingAfterEveryCodePointAsThePaintersMeasurerDoes)
{
    // Without it a spaced caption is laid out narrower than it is drawn and wraps or ellipsizes.
    ApproximateTextMeasurer measurer;
    ComputedStyle style;
    style.FontSize = 20;
    EXPECT_FLOAT_EQ(measurer.Measure("LOBBY", style, NAN).X, 5 * 11.0f);
    style.LetterSpacing = 2;
    // Spacing counts after the last letter as well: 5 x (11 + 2) = 65, where spacing between
    // letters alone would give 63. At -20 the sum would be 5 x -9 = -45, which is held at 0.
    EXPECT_FLOAT_EQ(measurer.Measure("LOBBY", style, NAN).X, 5 * 13.0f);
    EXPECT_FLOAT_EQ(measurer.Measure("\u00e9t\u00e9", style, NAN).X, 3 * 13.0f) << "code points, not bytes";
    style.LetterSpacing = -20;
    EXPECT_FLOAT_EQ(measurer.Measure("LOBBY", style, NAN).X, 0.0f) << "never a negative width";
}

} // namespace
} // namespace Platform::Ui
