/*
 * Feeds out-of-range style values through sheets, inline style and transitions, and checks that
 * each ends up inside its range. A bad declared value also logs a warning, once for each kind of
 * property, while a transition that overshoots is clamped silently. Which kinds have warned is
 * remembered across style passes and elements, so the tests must reset that memory to get
 * repeatable logs. A log capture that lives as long as the tree under test collects the warnings.
 */
#include "Platform/Core/Log.h"
#include "Platform/Ui/Style/StyleBounds.h"
#include "Platform/Ui/Style/StyleEngine.h"
#include "Platform/Ui/Style/StyleSheet.h"
#include "Platform/Ui/Style/StyleTestTree.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>

namespace Platform::Ui {
namespace {

using StyleTest::Child;
using StyleTest::Make;

// Each test starts with no kind warned yet, as a fresh program does.
class StyleBoundsTest : public ::testing::Test
{
protected:
    // The memory of warned kinds outlives a single test. Clearing it here makes the first bad
    // value warn, and clearing it again in the destructor leaves nothing behind for tests that use
    // another fixture.
    StyleBoundsTest() { StyleBounds::ResetForTests(); }
    ~StyleBoundsTest() override { StyleBounds::ResetForTests(); }
};

TEST_F(StyleBoundsTest, AValueOutOfItsRangeResolvesClampedWithAWarningNamingItsSource)
{
    struct Row
    {
        std::string Declaration;
        // Takes the element and not a resolved style, so that a row can read the computed style
        // instead.
        std::function<float(const Element&)> Read;
        float Expected;
        const char* Logged; // fragment of the one warning; null when the value is in range
    };
    const auto fontSize = [](const Element& e) { return e.Resolved().FontSize(); };
    const auto topLeftRadius = [](const Element& e) { return e.Resolved().BorderTopLeftRadius(); };
    const auto bottomLeftRadius = [](const Element& e) { return e.Resolved().BorderBottomLeftRadius(); };
    // The painter reads the computed border width, not the resolved one.
    const auto topBorder = [](const Element& e) { return e.Computed().BorderTopWidth; };
    const auto opacity = [](const Element& e) { return e.Resolved().Opacity(); };
    const auto firstDuration = [](const Element& e) { return e.Resolved().TransitionDuration()[0]; };
    const auto secondDuration = [](const Element& e) { return e.Resolved().TransitionDuration()[1]; };
    // Limits are inclusive: 100000px, 0 and opacity 1 pass without a warning. Messages show the
    // value after parsing, so 150% opacity reads 1.5 and -1s reads -1000, while a radius
    // percentage stays -50. The two rows with the same transition show that the bad second
    // duration is raised to 0 and its good neighbour keeps 1000.
    const Row rows[] = {
        {"font-size: -4px", fontSize, 0, "bounds.uss:1: \"font-size\" of -4 is out of its range 0..100000px"},
        {"font-size: 3000000px", fontSize, StyleBounds::kMaxFontSizePx, "\"font-size\" of 3e+06"},
        {"font-size: 100000px", fontSize, 100000, nullptr},
        {"font-size: 0", fontSize, 0, nullptr},
        {"border-top-left-radius: -6px", topLeftRadius, 0, "\"border-top-left-radius\" of -6"},
        {"border-radius: 2px 2px 2px -50%", bottomLeftRadius, 0, "\"border-bottom-left-radius\" of -50"},
        {"border-top-width: -3px", topBorder, 0, "\"border-top-width\" of -3 is out of its range 0 or more"},
        {"opacity: 1.5", opacity, 1, "\"opacity\" of 1.5 is out of its range 0..1"},
        {"opacity: 150%", opacity, 1, "\"opacity\" of 1.5"},
        {"opacity: -0.25", opacity, 0, "\"opacity\" of -0.25"},
        {"opacity: 1", opacity, 1, nullptr},
        {"transition-duration: -200ms", firstDuration, 0, "\"transition-duration\" of -200"},
        {"transition: opacity 1s, width -1s", secondDuration, 0, "\"transition-duration\" of -1000"},
        {"transition: opacity 1s, width -1s", firstDuration, 1000, "\"transition-duration\" of -1000"},
    };
    for (const Row& row : rows) {
        // Needed for each row: several rows share a kind, and after the first of them the others
        // would log nothing and fail the count below.
        StyleBounds::ResetForTests();
        LogCapture log;
        auto root = Make();
        root->AddStyleSheet(StyleSheet::Parse(".e { " + row.Declaration + "; }", "bounds.uss"));
        Element& e = Child(*root, "", "", {"e"});
        // Gives the percentage radius a box to be taken from, since the getters read resolved
        // pixels.
        e.SetLayout({0, 0, 40, 20});
        StyleEngine::Resolve(*root, 0);
        EXPECT_FLOAT_EQ(row.Read(e), row.Expected) << row.Declaration;
        // Counts all lines, not just the matching one, so an extra warning from parsing or
        // resolving fails the row too.
        EXPECT_EQ(log.Lines().size(), row.Logged ? 1u : 0u) << row.Declaration;
        if (row.Logged) {
            EXPECT_TRUE(log.Contains(row.Logged))
                << row.Declaration << "\n got: " << (log.Lines().empty() ? "" : log.Lines()[0].Text);
        }
    }
}

TEST_F(StyleBoundsTest, InlineStyleIsClampedToo)
{
    LogCapture log;
    auto root = Make();
    Element& e = Child(*root);
    e.Style().SetFontSize(5'000'000.0f);
    e.Style().SetOpacity(-1.0f);
    StyleEngine::Resolve(*root, 0);
    EXPECT_EQ(e.Resolved().FontSize(), StyleBounds::kMaxFontSizePx);
    EXPECT_EQ(e.Resolved().Opacity(), 0);
    // Inline values have no sheet or line number, so the message names the inline style as its
    // source. The two properties are of different kinds, so one element can cause both warnings.
    EXPECT_EQ(log.Count("inline style: \"font-size\""), 1u);
    EXPECT_EQ(log.Count("inline style: \"opacity\""), 1u);
}

TEST_F(StyleBoundsTest, EachKindWarnsOnceNotPerElementOrRestyle)
{
    LogCapture log;
    auto root = Make();
    root->AddStyleSheet(StyleSheet::Parse(R"(
        .e { font-size: -1px; border-radius: -4px; border-width: -1px; opacity: 2;
             transition-duration: -1s; }
        .e.later { font-size: 9000000px; opacity: -1; }
    )",
                                          "flood.uss"));
    // With 40 elements, five bad kinds and four style passes, a warning per element or per pass
    // would show up as dozens of lines.
    constexpr int kElements = 40;
    for (int i = 0; i < kElements; ++i)
        Child(*root, "", "", {"e"});
    StyleEngine::Resolve(*root, 0);
    // Restyle every element a few times, with other out-of-range values of the same kinds.
    for (int pass = 1; pass <= 3; ++pass) {
        for (std::size_t i = 0; i < root->ChildCount(); ++i) {
            Element& child = *root->Children()[i];
            if (pass % 2 == 1)
                child.AddClass("later");
            else
                child.RemoveClass("later");
        }
        StyleEngine::Resolve(*root, pass);
    }
    // Pass 3 is the last and is odd, so the 9000000px rule applies at the end. It is still clamped
    // although the font size warning was used up in the first pass.
    EXPECT_EQ(root->Children()[0]->Computed().FontSize, StyleBounds::kMaxFontSizePx)
        << "odd passes add .later";
    struct Row
    {
        const char* Fragment;
        const char* Kind;
    };
    // The closing quote ties each fragment to the end of a property name. "-radius" with its quote
    // fits all four corners, so separate warnings for them would count 4 instead of 1.
    const Row kinds[] = {
        {"\"font-size\"", "font size"},
        {"-radius\"", "the four corners share one warning"},
        {"-width\"", "the four borders share one warning"},
        {"\"opacity\"", "opacity"},
        {"\"transition-duration\"", "duration"},
    };
    for (const Row& kind : kinds)
        EXPECT_EQ(log.Count(kind.Fragment), 1u) << kind.Kind;
    EXPECT_EQ(log.Lines().size(), std::size(kinds)) << "nothing but one line per kind";
}

TEST_F(StyleBoundsTest, AnEasingThatOvershootsKeepsOpacityWithinOneWithoutAWarning)
{
    // A "back" curve: it runs past its end value before it settles.
    const Easing back{EasingKind::CubicBezier, 0.3f, 1.8f, 0.6f, 1.6f};
    constexpr int64_t kDurationMs = 100;
    constexpr int64_t kPeakMs = 60;
    // Checks the premise: if the curve stayed below 1 here, the clamping checks would pass without
    // testing anything. The cast comes before the division because 60 / 100 in integers is 0.
    ASSERT_GT(back.Evaluate(static_cast<float>(kPeakMs) / kDurationMs), 1.05f) << "the curve must overshoot";

    LogCapture log;
    auto root = Make();
    root->AddStyleSheet(StyleSheet::Parse(R"(
        .box { opacity: 0; border-top-left-radius: 8px;
               transition: opacity 100ms cubic-bezier(0.3, 1.8, 0.6, 1.6),
                           border-top-left-radius 100ms cubic-bezier(0.3, 1.8, 0.6, 1.6); }
        .box.on { opacity: 1; border-top-left-radius: 0; }
    )",
                                          "overshoot.uss"));
    Element& e = Child(*root, "", "", {"box"});
    StyleEngine::Resolve(*root, 0);
    e.AddClass("on");
    // The first pass fixed the starting values; this one, after the class change, starts both
    // transitions at time 0, so `now` is also the time elapsed.
    StyleEngine::Resolve(*root, 0);
    // The step must land on `kPeakMs`, or the check inside the loop would be skipped without
    // notice. Steps of 5 reach 60 on the way to 100.
    for (int64_t now = 0; now <= kDurationMs; now += 5) {
        // Advancing comes first so that the pass and the checks see the values for this moment. At
        // a progress of 1.05 the radius would be 8 - 8 x 1.05 = -0.4 if it were not held at 0.
        StyleEngine::AdvanceTransitions(*root, now);
        StyleEngine::Resolve(*root, now);
        EXPECT_LE(e.Computed().Opacity, 1.0f) << now;
        EXPECT_GE(e.Computed().BorderTopLeftRadius.Value, 0.0f) << now << ": 8px towards 0 runs past 0";
        if (now == kPeakMs) {
            EXPECT_EQ(e.Computed().Opacity, 1.0f) << "held at 1 while the curve is above it";
        }
    }
    EXPECT_TRUE(log.Lines().empty()) << "an overshoot is the curve's, not a bad value";
}

} // namespace
} // namespace Platform::Ui
