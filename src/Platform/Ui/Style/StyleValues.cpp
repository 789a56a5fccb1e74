/*
 * Turns a time fraction into eased progress, and sorts properties into those that inherit and
 * those that animate. Evaluate clamps the time, then handles linear and step kinds by arithmetic;
 * the curve kinds go through CubicBezier, which solves the curve's x for its parameter and reads y
 * there. No state is kept, so calls may come in any order.
 */
#include "Platform/Ui/Style/StyleValues.h"

#include <algorithm>

namespace Platform::Ui {

namespace {

constexpr int kNewtonIterations = 8;
constexpr int kBisectionIterations = 40;
constexpr float kSolveEpsilon = 1e-6f;
constexpr float kMinSlope = 1e-6f;

// One coordinate of a cubic Bezier from (0,0) to (1,1) with inner control values a and b.
float Bezier(float t, float a, float b)
{
    const float u = 1 - t;
    return 3 * u * u * t * a + 3 * u * t * t * b + t * t * t;
}

float BezierSlope(float t, float a, float b)
{
    const float u = 1 - t;
    return 3 * u * u * a + 6 * u * t * (b - a) + 3 * t * t * (1 - b);
}

// The curve parameter whose x is `x`: Newton first, bisection when the slope is too flat.
float SolveCurveX(float x, float x1, float x2)
{
    // On a diagonal curve x is already the parameter, so it makes a close first guess.
    float t = x;
    for (int i = 0; i < kNewtonIterations; ++i) {
        const float error = Bezier(t, x1, x2) - x;
        if (std::fabs(error) < kSolveEpsilon) return t;
        const float slope = BezierSlope(t, x1, x2);
        if (std::fabs(slope) < kMinSlope) break;
        t -= error / slope;
    }
    // Newton may have left 0..1 or stalled, so the search restarts in a full bracket. Halving
    // works only because x never falls as t rises, which the clamp in CubicBezier ensures.
    float lo = 0, hi = 1;
    t = x;
    for (int i = 0; i < kBisectionIterations; ++i) {
        const float value = Bezier(t, x1, x2);
        if (std::fabs(value - x) < kSolveEpsilon) return t;
        if (value < x)
            lo = t;
        else
            hi = t;
        t = (lo + hi) / 2;
    }
    return t;
}

float CubicBezier(float t, float x1, float y1, float x2, float y2)
{
    // x control values outside 0..1 make the curve non-monotonic in x; clamp as CSS requires.
    x1 = std::clamp(x1, 0.0f, 1.0f);
    x2 = std::clamp(x2, 0.0f, 1.0f);
    // y1 and y2 stay unclamped, so progress may overshoot 0..1 between the ends.
    return Bezier(SolveCurveX(t, x1, x2), y1, y2);
}

} // namespace

float Easing::Evaluate(float t) const
{
    if (!(t > 0)) t = 0; // NaN counts as the start
    if (t > 1) t = 1;
    // Zero or negative Steps count as one, which keeps the divisions below defined.
    const int steps = std::max(Steps, 1);
    switch (Kind) {
    case EasingKind::Linear:
        return t;
    case EasingKind::Ease:
        return CubicBezier(t, 0.25f, 0.1f, 0.25f, 1.0f);
    case EasingKind::EaseIn:
        return CubicBezier(t, 0.42f, 0.0f, 1.0f, 1.0f);
    case EasingKind::EaseOut:
        return CubicBezier(t, 0.0f, 0.0f, 0.58f, 1.0f);
    case EasingKind::EaseInOut:
        return CubicBezier(t, 0.42f, 0.0f, 0.58f, 1.0f);
    case EasingKind::CubicBezier:
        if (t == 0 || t == 1) return t;
        return CubicBezier(t, X1, Y1, X2, Y2);
    case EasingKind::StepStart:
        // With 4 steps, t = 0.3 gives (1 + 1) / 4 = 0.5 here and 1 / 4 = 0.25 for StepEnd. At t =
        // 1 the sum would be 5 / 4, hence the min.
        return std::min(1.0f, (std::floor(t * static_cast<float>(steps)) + 1) / static_cast<float>(steps));
    case EasingKind::StepEnd:
        return std::floor(t * static_cast<float>(steps)) / static_cast<float>(steps);
    }
    return t;
}

bool IsInherited(PropertyId id)
{
    switch (id) {
    case PropertyId::Color:
    case PropertyId::FontSize:
    case PropertyId::FontFamily:
    case PropertyId::FontWeight:
    case PropertyId::FontStyle:
    case PropertyId::TextAlign:
    case PropertyId::VerticalAlign:
    case PropertyId::WhiteSpace:
    case PropertyId::LetterSpacing:
        return true;
    default:
        return false;
    }
}

bool IsAnimatable(PropertyId id)
{
    using P = PropertyId;
    // Relies on declaration order: a property inserted between these two enumerators becomes
    // animatable without being listed.
    if (id >= P::Width && id <= P::BorderBottomLeftRadius) return true; // sizes, margins, paddings, borders
    switch (id) {
    case P::Left:
    case P::Top:
    case P::Right:
    case P::Bottom:
    case P::FlexGrow:
    case P::Opacity:
    case P::Color:
    case P::BackgroundColor:
    case P::BackgroundTintColor:
    case P::TranslateX:
    case P::TranslateY:
    case P::Rotate:
    case P::ScaleX:
    case P::ScaleY:
        return true;
    default:
        return false;
    }
}

} // namespace Platform::Ui
