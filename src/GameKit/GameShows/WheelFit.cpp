/*
 * Turns measured lengths into sizes for the wheel, its rim marks and its hub mark, without keeping
 * state. Tests written as !(x > 0) turn away NaN as well as zero and negatives.
 */
#include "GameKit/GameShows/WheelFit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Casino::Games::GameShows {

bool WheelFit::Moves(float shown, float want)
{
    // NaN compares false with everything, so without the finite test an unset size would never be
    // replaced.
    return !std::isfinite(shown) || std::fabs(shown - want) >= kEpsilon;
}

float WheelFit::Reserve(float height, float bottom)
{
    if (!(height > 0) || !std::isfinite(height)) return 0;
    return height + (bottom >= 0 && std::isfinite(bottom) ? bottom : 0.0f);
}

std::optional<float> WheelFit::Side(float w, float h, float reserve, float bleed)
{
    if (!std::isfinite(w) || !std::isfinite(h)) return std::nullopt;
    const float side = std::min(w * bleed, h - reserve);
    if (!(side > 0)) return std::nullopt;
    return side;
}

std::optional<float> WheelFit::RimMarkFont(float layerWidth, float margin, float base, float widest,
                                           float line, int segments, float fill, float floor)
{
    if (!(layerWidth > 0) || !std::isfinite(margin) || segments < 1) return std::nullopt;
    if (!(base > 0) || !(widest > 0) || !(line > 0)) return std::nullopt;
    const float radius = layerWidth / 2 - margin - line / 2;
    if (!(radius > 0)) return std::nullopt;
    const float arc = radius * 2 * std::numbers::pi_v<float> / static_cast<float>(segments);
    const float scale = std::clamp(arc * fill / widest, floor, 1.0f);
    return base * scale;
}

std::optional<float> WheelFit::HubMarkFont(float inner, float base, float widestChars)
{
    if (!(inner > 0) || !(base > 0)) return std::nullopt;
    // Inner 60, base 20 and 4 characters give 15; the bound of 1 keeps the divisor off zero.
    return std::min(base, inner * base / std::max(widestChars * base, 1.0f));
}

} // namespace Casino::Games::GameShows
