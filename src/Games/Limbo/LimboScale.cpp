/*
 * Pure logarithmic mapping between multipliers and plot height, with the timing curves of a run;
 * arguments are clamped or sent down a separate branch before a logarithm could divide by zero or
 * go negative.
 */
#include "Games/Limbo/LimboScale.h"

#include <algorithm>
#include <cmath>

namespace Casino::Games::Limbo {

double LimboScale::AxisTop(double target, double head)
{
    const double fromTarget =
        target > 1 ? std::max(std::pow(target, 1.0 / TargetAnchor), MinAxisTop) : MinAxisTop;
    // For a target of 2 the top is 2^(1/0.6), about 3.17; the head's term takes over once the head
    // passes about 2.83.
    return std::max(fromTarget, head * TopHeadroom);
}

double LimboScale::Normalise(double m, double axisTop)
{
    if (!(m > 1)) return 0;
    const double span = std::log(std::max(axisTop, MinAxisTop));
    return std::clamp(std::log(m) / span, 0.0, 1.0);
}

double LimboScale::ProjectY(double m, double h, double axisTop)
{
    if (!(h > 0)) return 0;
    return h - Normalise(m, axisTop) * h;
}

double LimboScale::ValueAt(double fraction, double axisTop)
{
    return std::pow(std::max(axisTop, MinAxisTop), fraction);
}

double LimboScale::HeadAt(double progress, double final)
{
    const double u = std::clamp(progress, 0.0, 1.0);
    if (!(final > 1)) return 1 + u * (final - 1);
    // Halfway through a run to 10, u^2.4 is about 0.19 and the head has only reached about 1.55.
    return std::exp(std::pow(u, CurveShape) * std::log(final));
}

double LimboScale::Level(double x)
{
    if (!(x > 1)) return 0;
    return std::clamp(std::log(x) / std::log(FullRunAt), 0.0, 1.0);
}

double LimboScale::RunLengthFor(double x, double slowMs, double celebrateMs)
{
    if (!(celebrateMs > slowMs) || !(x > 1)) return slowMs;
    return slowMs + (celebrateMs - slowMs) * Level(x);
}

} // namespace Casino::Games::Limbo
