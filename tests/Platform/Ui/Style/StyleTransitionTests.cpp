/*
 * Checks how style transitions start, step, get interrupted and end, using hand-fed times instead
 * of a clock. The fixture parses a sheet, styles one element at time 0, and each test then changes
 * a class or an inline value. A resolve notices the changed target and starts the transition; a
 * later advance moves the computed value along. Tests that must tell the two phases apart call the
 * engine directly instead of going through Tick.
 */
#include "Platform/Ui/Style/StyleEngine.h"
#include "Platform/Ui/Style/StyleProperties.h"
#include "Platform/Ui/Style/StyleSheet.h"
#include "Platform/Ui/Style/StyleTestTree.h"

#include <gtest/gtest.h>

namespace Platform::Ui {
namespace {

using StyleTest::Child;
using StyleTest::Make;

constexpr float kTolerance = 1e-3f;

// One element under a root with the given sheet, first styled at time 0.
class Transitions : public ::testing::Test
{
protected:
    // Replaces root, so a second call in the same test drops the earlier tree, and an element
    // reference from the earlier call must not be used any more.
    Element& Start(std::string_view sheet, std::initializer_list<std::string_view> classes = {"box"})
    {
        root = Make();
        root->AddStyleSheet(StyleSheet::Parse(sheet, "transitions.uss"));
        Element& e = Child(*root, "", "", classes);
        // This gives the element a computed style, the old value that a later class change
        // transitions away from.
        StyleEngine::Resolve(*root, 0);
        return e;
    }

    // One UI update as the panel runs it: transitions step, then style resolves.
    bool Tick(int64_t nowMs)
    {
        // Stepping comes first, so a transition started by the resolve below is first stepped on
        // the next Tick. The returned flag likewise describes the state before that resolve and
        // does not report a transition it has just started.
        const bool running = StyleEngine::AdvanceTransitions(*root, nowMs);
        StyleEngine::Resolve(*root, nowMs);
        return running;
    }

    std::shared_ptr<Element> root;
};

TEST_F(Transitions, AClassAddedAfterTheFirstStylingAnimatesIn)
{
    Element& e = Start(R"(
        .box { opacity: 0; width: 100px; transition: opacity 100ms linear, width 100ms linear 50ms; }
        .box.on { opacity: 1; width: 200px; }
    )");
    ASSERT_EQ(e.Computed().Opacity, 0) << "the first resolution takes its value without a transition";
    e.AddClass("on");
    // Both transitions start here, so elapsed time is the row's time minus 1. At 76, opacity is
    // 75/100 = 0.75, while width has spent 50 of its 75 ms waiting and stands at 100 + 100 *
    // 25/100 = 125.
    Tick(1);
    struct Row
    {
        int64_t Now;
        float Opacity;
        float Width; // the width waits out its 50 ms delay
        bool Running;
    };
    // The last row is 150 ms after the start, exactly delay plus duration. The step that lands on
    // the final width already reports that nothing is running.
    const Row rows[] = {
        {1, 0.0f, 100, true},   {26, 0.25f, 100, true},  {51, 0.5f, 100, true},
        {76, 0.75f, 125, true}, {101, 1.0f, 150, true}, // opacity is done, the width is not
        {126, 1.0f, 175, true}, {151, 1.0f, 200, false},
    };
    for (const Row& row : rows) {
        const bool running = Tick(row.Now);
        EXPECT_NEAR(e.Computed().Opacity, row.Opacity, kTolerance) << row.Now;
        EXPECT_EQ(running, row.Running) << row.Now;
        EXPECT_NEAR(e.Computed().Width.Value, row.Width, kTolerance) << row.Now;
    }
    EXPECT_EQ(e.Computed().Width, Length::Px(200));
}

TEST_F(Transitions, ATransitionOnTheClassReplaysWhenTheClassComesBackNextTick)
{
    // Only the .flash rule declares a transition, so the style after the change decides: adding
    // the class animates, while removing it leaves no transition and snaps.
    Element& e = Start(R"(
        .box { opacity: 0; }
        .box.flash { opacity: 1; transition: opacity 100ms linear; }
    )");
    e.AddClass("flash");
    Tick(1);
    // This is 199 ms after the start, well past the 100 ms duration, so the value must be exactly
    // 1.
    Tick(200);
    ASSERT_EQ(e.Computed().Opacity, 1);
    e.RemoveClass("flash");
    Tick(300);
    EXPECT_EQ(e.Computed().Opacity, 0) << "the removal resolves to the old value";
    e.AddClass("flash");
    // The resolve at 316 starts a new run from 0, which makes 366 its halfway point.
    Tick(316);
    EXPECT_EQ(e.Computed().Opacity, 0) << "the re-add starts from the current value";
    Tick(366);
    EXPECT_NEAR(e.Computed().Opacity, 0.5f, kTolerance) << "and plays the transition again";
}

TEST_F(Transitions, ATransitionOnTheBaseRunsBackAndTheReAddStartsFromTheCurrentValue)
{
    Element& e = Start(R"(
        .box { opacity: 0; transition: opacity 100ms linear; }
        .box.flash { opacity: 1; }
    )");
    e.AddClass("flash");
    Tick(1);
    Tick(200);
    e.RemoveClass("flash");
    // The way back from 1 to 0 starts at 300, so the tick at 316 has covered 16 of 100 ms and
    // shows 1 - 0.16 = 0.84.
    Tick(300);
    Tick(316);
    ASSERT_NEAR(e.Computed().Opacity, 0.84f, kTolerance) << "running back";
    e.AddClass("flash");
    // The same time is ticked again so that the resolve sees the class while the value is still
    // 0.84. The new run covers the remaining 0.16, and at 366 half of it is done: 0.92.
    Tick(316);
    Tick(366);
    EXPECT_NEAR(e.Computed().Opacity, 0.84f + 0.16f * 0.5f, kTolerance);
}

TEST_F(Transitions, AnInterruptionStartsFromTheMidValue)
{
    Element& e = Start(R"(
        .box { translate: 0 0; transition: translate 100ms linear; }
        .box.moved { translate: 100px 40px; }
    )");
    e.AddClass("moved");
    Tick(0);
    Tick(50);
    ASSERT_NEAR(e.Computed().TranslateX.Value, 50, kTolerance);
    e.RemoveClass("moved");
    // The reversal starts at 50 ms from (50, 20) and gets the full 100 ms again. At 100 it is
    // halfway to zero, at (25, 10), and at 150 it ends.
    Tick(50);
    Tick(100);
    EXPECT_NEAR(e.Computed().TranslateX.Value, 25, kTolerance) << "halfway from 50 back to 0";
    EXPECT_NEAR(e.Computed().TranslateY.Value, 10, kTolerance);
    Tick(150);
    EXPECT_EQ(e.Computed().TranslateX, Length::Px(0));
}

TEST_F(Transitions, WhatInterpolatesAndWhatSnaps)
{
    struct Row
    {
        std::string_view Sheet;
        PropertyId Id;
        // For a property that snaps, this is already the end value, because the change lands at
        // once.
        StyleValue Midpoint; // at 50 of 100 ms
        std::string_view Why;
    };
    // In the last row the second duration, 1 s, belongs to opacity, so 50 ms is 5% of the way and
    // 1 - 0.05 = 0.95. The timing list has one entry, which is reused for the second property.
    const Row rows[] = {
        {".box { background-color: #ff0000; transition: background-color 100ms linear; } .on { "
         "background-color: #0000ff; }",
         PropertyId::BackgroundColor, Color{0.5f, 0, 0.5f, 1}, "colours per channel"},
        {".box { border-top-color: #00000000; transition: border-color 100ms linear; } .on { "
         "border-top-color: #ffffffff; }",
         PropertyId::BorderTopColor, Color{0.5f, 0.5f, 0.5f, 0.5f}, "a shorthand name covers its longhands"},
        {".box { rotate: 0; transition: all 100ms linear; } .on { rotate: 90deg; }", PropertyId::Rotate,
         45.0f, "all"},
        {".box { scale: 1; transition: scale 100ms linear; } .on { scale: 3 2; }", PropertyId::ScaleY, 1.5f,
         "scale"},
        {".box { width: 10%; transition: width 100ms linear; } .on { width: 30%; }", PropertyId::Width,
         Length::Percent(20), "same unit"},
        {".box { width: auto; transition: width 100ms linear; } .on { width: 30px; }", PropertyId::Width,
         Length::Px(30), "auto to px snaps"},
        {".box { width: 10px; transition: width 100ms linear; } .on { width: 50%; }", PropertyId::Width,
         Length::Percent(50), "px to % snaps"},
        {".box { opacity: 1; transition: opacity 0s; } .on { opacity: 0; }", PropertyId::Opacity, 0.0f,
         "zero duration"},
        {".box { opacity: 1; transition: width 100ms; } .on { opacity: 0; }", PropertyId::Opacity, 0.0f,
         "not covered"},
        {".box { display: flex; transition: all 100ms; } .on { display: none; }", PropertyId::Display,
         int(Display::None), "keywords never animate"},
        {".box { opacity: 1; transition-property: width, opacity; transition-duration: 100ms, 1s;"
         " transition-timing-function: linear; } .on { opacity: 0; }",
         PropertyId::Opacity, 0.95f, "lists repeat cyclically: opacity takes 1 s and the linear curve"},
    };
    for (const Row& row : rows) {
        // A fresh tree per row keeps a transition from one sheet out of the next row.
        Element& e = Start(row.Sheet);
        e.AddClass("on");
        Tick(0);
        Tick(50);
        // The type held by the expected value picks the comparison: floats and colours get a
        // tolerance, lengths and keywords must match exactly.
        const StyleValue actual = StyleProperties::Info(row.Id).Read(e.Computed());
        if (const auto* f = std::get_if<float>(&row.Midpoint)) {
            ASSERT_TRUE(std::holds_alternative<float>(actual)) << row.Why;
            EXPECT_NEAR(std::get<float>(actual), *f, kTolerance) << row.Why;
        } else if (const auto* c = std::get_if<Color>(&row.Midpoint)) {
            const Color a = std::get<Color>(actual);
            EXPECT_NEAR(a.R, c->R, kTolerance) << row.Why;
            EXPECT_NEAR(a.G, c->G, kTolerance) << row.Why;
            EXPECT_NEAR(a.B, c->B, kTolerance) << row.Why;
            EXPECT_NEAR(a.A, c->A, kTolerance) << row.Why;
        } else {
            EXPECT_TRUE(actual == row.Midpoint) << row.Why;
        }
    }
}

TEST_F(Transitions, EasingShapesTheProgress)
{
    Element& e = Start(".box { opacity: 0; transition: opacity 100ms ease-in; } .on { opacity: 1; }");
    e.AddClass("on");
    Tick(0);
    Tick(50);
    // The expected value comes from the easing curve itself, at half the duration. The second
    // check rules out a linear run, which would give 0.5.
    EXPECT_NEAR(e.Computed().Opacity, Easing{EasingKind::EaseIn}.Evaluate(0.5f), kTolerance);
    EXPECT_LT(e.Computed().Opacity, 0.5f);
}

TEST_F(Transitions, InlineChangesTransitionToo)
{
    Element& e = Start(".box { transition: translate 100ms linear, width 100ms linear; width: 10px; }");
    // The sheet sets no translate, so the run starts from the initial zero offset.
    e.Style().SetTranslate(Length::Px(100), Length::Px(0));
    e.Style().SetWidth(Length::Px(30));
    Tick(0);
    // Clears what the tick at 0 raised, so the dirty checks below see only flags set by the tick
    // at 50.
    e.ClearLayoutDirty();
    root->ClearLayoutDirty();
    e.ClearRepaintDirty();
    Tick(50);
    EXPECT_NEAR(e.Computed().TranslateX.Value, 50, kTolerance);
    EXPECT_NEAR(e.Computed().Width.Value, 20, kTolerance);
    EXPECT_TRUE(e.IsRepaintDirty());
    EXPECT_TRUE(e.IsLayoutDirty()) << "a moving size lays out again";
    EXPECT_EQ(e.Resolved().Translate().X, 50) << "resolved style reads the current value";
}

TEST_F(Transitions, AWaitingDelayAsksForFramesButRepaintsNothing)
{
    Element& e = Start(".box { opacity: 0; transition: opacity 100ms linear 200ms; } .on { opacity: 1; }");
    e.AddClass("on");
    Tick(0);
    e.ClearRepaintDirty();
    // Advancing without a resolve shows what the step alone marks dirty. At 100 the 200 ms delay
    // is still running; at 250 the animation is 50 of 100 ms in.
    EXPECT_TRUE(StyleEngine::AdvanceTransitions(*root, 100));
    EXPECT_FALSE(e.IsRepaintDirty());
    EXPECT_EQ(e.Computed().Opacity, 0);
    EXPECT_TRUE(StyleEngine::AdvanceTransitions(*root, 250));
    EXPECT_TRUE(e.IsRepaintDirty());
    EXPECT_NEAR(e.Computed().Opacity, 0.5f, kTolerance);
}

TEST_F(Transitions, ADetachedElementSnapsToTheEnd)
{
    Element& e = Start(".box { opacity: 0; transition: opacity 100ms linear; } .on { opacity: 1; }");
    e.AddClass("on");
    Tick(0);
    Tick(50);
    // Shares ownership, so the element survives its removal and can still be read.
    const auto keep = e.Self();
    root->Remove(e);
    // At 60 ms the transition would be only 60% done, so a value of 1 proves a snap and not a
    // normal finish.
    EXPECT_FALSE(StyleEngine::AdvanceTransitions(*root, 60));
    EXPECT_EQ(keep->Computed().Opacity, 1);
}

TEST_F(Transitions, ASubtreeResolvedOnItsOwnStillStepsWithItsTree)
{
    Element& e = Start(".box { opacity: 0; transition: opacity 100ms linear; } .on { opacity: 1; }");
    e.AddClass("on");
    // The resolve begins at the element, not at root, yet stepping from root must still find the
    // transition.
    StyleEngine::Resolve(e, 0);
    EXPECT_TRUE(StyleEngine::AdvanceTransitions(*root, 50));
    EXPECT_NEAR(e.Computed().Opacity, 0.5f, kTolerance);
}

TEST_F(Transitions, ATreeMovedUnderAnotherRootKeepsAnimatingThere)
{
    Element& e = Start(".box { opacity: 0; transition: opacity 100ms linear; } .on { opacity: 1; }");
    e.AddClass("on");
    Tick(0);
    auto panelRoot = Make();
    panelRoot->Add(root); // a tree built apart, then attached
    // No resolve has run on the new root, so the running transition must have come along with the
    // attached tree.
    EXPECT_TRUE(StyleEngine::AdvanceTransitions(*panelRoot, 50));
    EXPECT_NEAR(e.Computed().Opacity, 0.5f, kTolerance);
    panelRoot->Remove(*root);
    EXPECT_FALSE(StyleEngine::AdvanceTransitions(*panelRoot, 60)) << "and leaving that root ends it";
    EXPECT_EQ(e.Computed().Opacity, 1);
}

TEST_F(Transitions, AnUnchangedRestyleKeepsTheTransitionRunning)
{
    Element& e = Start(".box { opacity: 0; transition: opacity 100ms linear; } .on { opacity: 1; }");
    e.AddClass("on");
    Tick(0);
    Tick(50);
    // No rule matches this class, so the target stays 1. If the restyle began a new run from 0.5,
    // the value at 75 would be 0.5 + 0.5 * 0.25 = 0.625 instead of 0.75.
    e.AddClass("unrelated");
    Tick(50);
    EXPECT_NEAR(e.Computed().Opacity, 0.5f, kTolerance) << "the restyle shows the running value";
    Tick(75);
    EXPECT_NEAR(e.Computed().Opacity, 0.75f, kTolerance) << "and the transition goes on from where it was";
}

} // namespace
} // namespace Platform::Ui
