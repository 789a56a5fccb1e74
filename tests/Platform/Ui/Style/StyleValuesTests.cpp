#include "Platform/Ui/Style/StyleProperties.h"
#include "Platform/Ui/Style/StyleValues.h"

#include <gtest/gtest.h>

namespace Platform::Ui {
namespace {

constexpr float kTolerance = 1e-3f;

Easing Bezier(float x1, float y1, float x2, float y2)
{
    Easing e{EasingKind::CubicBezier};
    e.X1 = x1;
    e.Y1 = y1;
    e.X2 = x2;
    e.Y2 = y2;
    return e;
}

Easing Steps(EasingKind kind, int steps)
{
    Easing e{kind};
    e.Steps = steps;
    return e;
}

TEST(Easing, CurvesAtKnownPoints)
{
    struct Row
    {
        Easing Curve;
        float T;
        float Expected;
        std::string_view Why;
    };
    const Row rows[] = {
        {Easing{EasingKind::Linear}, 0.3f, 0.3f, "linear"},
        {Easing{EasingKind::Ease}, 0.5f, 0.8024f, "ease"},
        {Easing{EasingKind::EaseIn}, 0.5f, 0.3154f, "ease-in"},
        {Easing{EasingKind::EaseOut}, 0.5f, 0.6846f, "ease-out"},
        {Easing{EasingKind::EaseInOut}, 0.5f, 0.5f, "ease-in-out is symmetric"},
        {Easing{EasingKind::EaseInOut}, 0.25f, 0.1292f, "ease-in-out early"},
        {Bezier(0, 0, 1, 1), 0.3f, 0.3f, "a straight bezier is linear"},
        {Bezier(0.25f, 0.1f, 0.25f, 1), 0.5f, 0.8024f, "the bezier of ease"},
        {Bezier(0, 1, 0, 1), 0.0f, 0.0f, "ends are exact"},
        {Bezier(0, 1, 0, 1), 1.0f, 1.0f, "ends are exact"},
        {Bezier(1, 0, 0, 1), 0.45f, 0.1769f, "x is flat at the middle: Newton alone stalls there"},
        {Bezier(1, 0, 1, 0), 0.5f, 0.0088f, "a slow start in y"},
        {Steps(EasingKind::StepStart, 4), 0.0f, 0.25f, "jumps at the start"},
        {Steps(EasingKind::StepStart, 4), 0.3f, 0.5f, "second step"},
        {Steps(EasingKind::StepEnd, 4), 0.3f, 0.25f, "jumps at the end"},
        {Steps(EasingKind::StepEnd, 4), 1.0f, 1.0f, "ends at one"},
        {Easing{EasingKind::StepEnd}, 0.99f, 0.0f, "step-end holds until the end"},
        {Easing{EasingKind::StepStart}, 0.01f, 1.0f, "step-start jumps at once"},
        {Easing{EasingKind::Ease}, -1.0f, 0.0f, "time clamps below"},
        {Easing{EasingKind::Ease}, 2.0f, 1.0f, "time clamps above"},
    };
    for (const Row& row : rows)
        EXPECT_NEAR(row.Curve.Evaluate(row.T), row.Expected, kTolerance) << row.Why;
}

TEST(Easing, BezierWithOvershootLeavesTheUnitRange)
{
    const Easing back = Bezier(0.68f, -0.55f, 0.27f, 1.55f);
    EXPECT_LT(back.Evaluate(0.1f), 0.0f);
    EXPECT_GT(back.Evaluate(0.9f), 1.0f);
    float previous = -1;
    const Easing monotonic = Bezier(0.42f, 0, 0.58f, 1);
    for (int i = 0; i <= 100; ++i) {
        const float v = monotonic.Evaluate(static_cast<float>(i) / 100);
        EXPECT_GE(v, previous) << i;
        previous = v;
    }
}

TEST(StyleValues, InheritedAndAnimatableSets)
{
    using P = PropertyId;
    const P inherited[] = {P::Color,     P::FontSize,      P::FontFamily, P::FontWeight,   P::FontStyle,
                           P::TextAlign, P::VerticalAlign, P::WhiteSpace, P::LetterSpacing};
    const P animatable[] = {P::Opacity,
                            P::Color,
                            P::BackgroundColor,
                            P::BackgroundTintColor,
                            P::BorderLeftColor,
                            P::BorderBottomColor,
                            P::TranslateX,
                            P::TranslateY,
                            P::Rotate,
                            P::ScaleX,
                            P::ScaleY,
                            P::Width,
                            P::Height,
                            P::MinWidth,
                            P::MaxHeight,
                            P::Left,
                            P::Top,
                            P::Right,
                            P::Bottom,
                            P::MarginLeft,
                            P::PaddingBottom,
                            P::BorderTopWidth,
                            P::BorderTopLeftRadius,
                            P::FlexGrow};
    for (const PropertyInfo& info : StyleProperties::All()) {
        const bool expectInherited =
            std::find(std::begin(inherited), std::end(inherited), info.Id) != std::end(inherited);
        EXPECT_EQ(IsInherited(info.Id), expectInherited) << info.Name;
    }
    for (P id : animatable)
        EXPECT_TRUE(IsAnimatable(id)) << StyleProperties::Info(id).Name;
    for (P id : {P::Display, P::Position, P::FlexDirection, P::FontFamily, P::TransitionDuration, P::Overflow,
                 P::FlexShrink})
        EXPECT_FALSE(IsAnimatable(id)) << StyleProperties::Info(id).Name;
}

TEST(StyleValues, EveryPropertyHasAUniqueNameFoundAgain)
{
    for (const PropertyInfo& info : StyleProperties::All()) {
        const PropertyInfo* found = StyleProperties::Find(info.Name);
        ASSERT_NE(found, nullptr) << info.Name;
        EXPECT_EQ(found->Id, info.Id) << info.Name;
        // Each property reads back what it writes.
        ComputedStyle style;
        const StyleValue initial = info.Read(style);
        EXPECT_TRUE(info.Write(style, initial)) << info.Name;
        EXPECT_TRUE(info.Equal(style, ComputedStyle{})) << info.Name;
    }
    EXPECT_EQ(StyleProperties::Find("margin"), nullptr) << "shorthands are the parser's";
}

} // namespace
} // namespace Platform::Ui
