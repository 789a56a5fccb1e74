/*
 * Reads styles back as plain pixel values, the way calling code sees them after the cascade and
 * layout have both run. Each test parses a sheet, builds a tree and resolves it, then asks
 * elements for their resolved style. The boxes are set by hand instead of running the layout
 * engine, which keeps the percentage bases known. Values that cannot be worked out yet come back
 * as NaN, so the tests check for that with `isnan` and not by comparison.
 */
#include "Platform/Ui/Style/StyleEngine.h"
#include "Platform/Ui/Style/StyleSheet.h"
#include "Platform/Ui/Style/StyleTestTree.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Platform::Ui {
namespace {

using StyleTest::Child;
using StyleTest::Make;

TEST(ResolvedStyle, ValuesInPixels)
{
    auto root = Make();
    root->AddStyleSheet(StyleSheet::Parse(R"(
        .parent { padding: 10px; border-width: 5px; }
        .e { margin: 10% 4px 0 25%; padding-top: 10%; border-width: 2px -3px 1px 4px; border-color: red;
             border-radius: 6px 50%; min-width: 50%; max-height: none; left: 10%; top: 50%;
             position: absolute; opacity: 0.4; font-size: 22px; rotate: 30deg; scale: 2 3; translate: 10px 50%;
             flex-grow: 2; flex-shrink: 0; background-tint-color: #00ff0080;
             transition: opacity 200ms, width 1s 50ms; }
    )",
                                          "resolved.uss"));
    Element& parent = Child(*root, "", "", {"parent"});
    Element& e = Child(parent, "", "", {"e"});
    StyleEngine::Resolve(*root, 0);
    // Read and checked before the boxes are set below, because these two checks depend on there
    // being no layout yet.
    const ResolvedStyle before = e.Resolved();
    EXPECT_TRUE(std::isnan(before.Width())) << "no size before layout";
    EXPECT_TRUE(std::isnan(before.MarginLeft())) << "a percentage needs the laid-out parent";

    // As the layout engine would place them: the parent's content box is 200 x 100.
    parent.SetLayout({0, 0, 230, 130});
    // The parent's 230 x 130 box loses 10px of padding and 5px of border on each side, which
    // leaves the 200 x 100. This element's own 80 x 40 is the base for its radius and translate
    // percentages.
    e.SetLayout({3, 4, 80, 40});
    const ResolvedStyle r = e.Resolved();
    struct Row
    {
        float Actual;
        float Expected;
        std::string_view Why;
    };
    // Vertical margin and padding use the width: 10% of 200 is 20, where the height would give 10.
    // Left and top use the content box although the element is absolute: 10% of 200 is 20, while
    // the padding box, 220 wide, would give 22.
    const Row rows[] = {
        {r.Width(), 80, "laid-out width"},
        {r.Height(), 40, "laid-out height"},
        {r.MarginTop(), 20, "margin % takes the parent's content width"},
        {r.MarginRight(), 4, "px"},
        {r.MarginBottom(), 0, "bare zero"},
        {r.MarginLeft(), 50, "25% of 200"},
        {r.PaddingTop(), 20, "padding % takes the width too"},
        {r.BorderTopWidth(), 2, "px"},
        {r.BorderRightWidth(), 0, "a negative width counts as none"},
        {r.BorderLeftWidth(), 4, "px"},
        {r.BorderTopLeftRadius(), 6, "px"},
        {r.BorderTopRightRadius(), 40, "radius % of the element's width"},
        {r.MinWidth(), 100, "min-width % of the parent's width"},
        {r.Left(), 20, "left % of the parent's width"},
        {r.Top(), 50, "top % of the parent's height"},
        {r.Opacity(), 0.4f, "opacity"},
        {r.FontSize(), 22, "font size"},
        {r.Rotate(), 30, "degrees"},
        {r.Scale().X, 2, "scale x"},
        {r.Scale().Y, 3, "scale y"},
        {r.Translate().X, 10, "px"},
        {r.Translate().Y, 20, "translate % of the element's own height"},
        {r.FlexGrow(), 2, "grow"},
        {r.FlexShrink(), 0, "shrink"},
    };
    for (const Row& row : rows)
        EXPECT_FLOAT_EQ(row.Actual, row.Expected) << row.Why;
    EXPECT_TRUE(std::isnan(r.MaxHeight())) << "none is no limit";
    EXPECT_EQ(r.BorderBottomColor(), Color::Rgba8(255, 0, 0));
    EXPECT_EQ(r.BackgroundTintColor(), Color::Rgba8(0, 255, 0, 128));
    // The size is asserted first because indexing a shorter list would run past its end. In an
    // entry with two times, the first is the duration and the second the delay, both read back in
    // milliseconds.
    ASSERT_EQ(r.TransitionDuration().size(), 2u);
    EXPECT_EQ(r.TransitionDuration()[0], 200);
    EXPECT_EQ(r.TransitionDuration()[1], 1000);
    ASSERT_EQ(r.TransitionDelay().size(), 2u);
    EXPECT_EQ(r.TransitionDelay()[1], 50);
}

TEST(ResolvedStyle, HiddenProbesReadTheirDeclaredSizes)
{
    auto root = Make();
    root->AddStyleSheet(StyleSheet::Parse(R"(
        .probe { display: none; width: 120px; height: 50%; }
        .inner { width: 30px; }
    )",
                                          "probe.uss"));
    Element& probe = Child(*root, "", "", {"probe"});
    Element& inner = Child(probe, "", "", {"inner"});
    StyleEngine::Resolve(*root, 0);
    // No box is set in this test, so 120 can come from the declaration alone. The inner element
    // has no `display: none` of its own; its parent's is enough to make its declared width
    // readable.
    EXPECT_EQ(probe.Resolved().Width(), 120);
    EXPECT_TRUE(std::isnan(probe.Resolved().Height())) << "only px is known without layout";
    EXPECT_EQ(inner.Resolved().Width(), 30) << "inside a hidden probe too";
    EXPECT_EQ(probe.Resolved().Display(), Display::None);
    EXPECT_TRUE(probe.Resolved().TransitionDuration().empty());
}

} // namespace
} // namespace Platform::Ui
