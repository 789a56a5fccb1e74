#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace Casino::Games::Limbo {

// The plot's pure layout: which grid lines fit their labels, where a label and the readout sit.
class LimboPlot
{
public:
    // Grid line heights as fractions of the plot height, lowest line first.
    static constexpr double GridAt[3] = {0.25, 0.5, 0.75};

    struct LabelBox
    {
        // Resolved height; not positive when the label has not laid out.
        float Height = 0;
        // Bottom margin; negative or undefined (NaN) counts 0.
        float MarginBottom = 0;
        float FontSize = 0;
    };

    // The first label with a height: its height plus its bottom margin; with none laid out, the
    // first label's font size (0 when not positive); 0 without labels.
    [[nodiscard]] static float AxisLabelPitch(std::span<const LabelBox> labels);
    // From the first line to the last: a line shows unless a line already shown lies closer than
    // the pitch.
    [[nodiscard]] static std::vector<bool> SelectAxisTicks(std::span<const float> ys, float pitch);
    // A label at its line, or above it when it would run past the plot floor; never above 0.
    [[nodiscard]] static float LabelTop(float y, float labelHeight, float plotHeight);
    // The readout's top beside a head at headY: r above it, no higher than the top rail's bottom
    // and no lower than the console's top less r.
    [[nodiscard]] static float ReadoutTop(float headY, float readoutHeight, float railBottom,
                                          float consoleTop);
};

} // namespace Casino::Games::Limbo
