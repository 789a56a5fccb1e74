#pragma once

namespace Casino::Games::Limbo {

// The plot's logarithmic scale and the climb's timing. The target sits TargetAnchor of the height
// above the floor (axis top = target^(1/0.6), never below MinAxisTop) until the head climbs within
// TopHeadroom of the top, after which the axis grows with the head. Pure.
class LimboScale
{
public:
    static constexpr double TargetAnchor = 0.6;
    static constexpr double MinAxisTop = 1.3;
    static constexpr double TopHeadroom = 1.12;
    static constexpr double CurveShape = 2.4;
    // The draw at which a run takes its whole length, and the rising loop its top.
    static constexpr double FullRunAt = 20.0;

    [[nodiscard]] static double AxisTop(double target, double head);
    // 0 for m at most 1, else ln m / ln(max(axisTop, 1.3)) clamped to [0, 1].
    [[nodiscard]] static double Normalise(double m, double axisTop);
    // Pixels from the top of a plot h high; 0 when h is not positive.
    [[nodiscard]] static double ProjectY(double m, double h, double axisTop);
    // The multiplier at a fraction of the height.
    [[nodiscard]] static double ValueAt(double fraction, double axisTop);
    // The head at a progress u of a run towards final: linear for a final of at most 1, else
    // exp(u^2.4 ln final), so the climb crowds towards its start.
    [[nodiscard]] static double HeadAt(double progress, double final);
    // ln(x) / ln 20 clamped to [0, 1]; 0 for x at most 1. Sets both a run's length and the rising
    // loop's pitch and volume.
    [[nodiscard]] static double Level(double x);
    // The run's length in ms: slow for a draw at most 1 (or when celebrate is not above slow), the
    // whole celebrate from 20 up, between them by Level.
    [[nodiscard]] static double RunLengthFor(double x, double slowMs, double celebrateMs);
};

} // namespace Casino::Games::Limbo
