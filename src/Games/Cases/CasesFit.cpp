#include "Games/Cases/CasesFit.h"

#include <cmath>

namespace Casino::Games::Cases {

namespace {

bool Positive(float v)
{
    return v > 0 && std::isfinite(v);
}

} // namespace

float CasesFit::Hidden(StageFit fit, float leanCost, float bareCost) noexcept
{
    switch (fit) {
    case StageFit::Lean:
        return leanCost;
    case StageFit::Bare:
        return leanCost + bareCost;
    case StageFit::Full:
        break;
    }
    return 0;
}

std::optional<StageFit> CasesFit::Choose(StageFit current, float floor, float frame, float leanCost,
                                         float bareCost) noexcept
{
    if (!Positive(floor) || !Positive(leanCost) || !Positive(bareCost) || !std::isfinite(frame))
        return std::nullopt;
    // The frame grows by what the current fit hides, so the frame with everything shown is the
    // measured one less that. Adding it instead would flip a frame just short of the floor
    // between Full and Lean on every measure.
    const float shown = frame - Hidden(current, leanCost, bareCost);
    if (shown >= floor) return StageFit::Full;
    if (shown + leanCost >= floor) return StageFit::Lean;
    return StageFit::Bare;
}

float CasesFit::OuterHeight(float height, float marginTop, float marginBottom) noexcept
{
    if (!std::isfinite(height)) return 0;
    return height + (std::isfinite(marginTop) ? marginTop : 0) +
           (std::isfinite(marginBottom) ? marginBottom : 0);
}

} // namespace Casino::Games::Cases
