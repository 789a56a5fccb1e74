/*
 * Stateless layout arithmetic for the plot: the pitch measured from the labels decides which grid
 * lines show, and two chains of clamps place a label and the readout.
 */
#include "Games/Limbo/LimboPlot.h"

#include <algorithm>
#include <cmath>

namespace Casino::Games::Limbo {

float LimboPlot::AxisLabelPitch(std::span<const LabelBox> labels)
{
    if (labels.empty()) return 0;
    for (const LabelBox& label : labels) {
        if (!(label.Height > 0)) continue;
        const float margin = label.MarginBottom > 0 ? label.MarginBottom : 0.0f;
        return label.Height + margin;
    }
    const float font = labels.front().FontSize;
    return font > 0 ? font : 0.0f;
}

std::vector<bool> LimboPlot::SelectAxisTicks(std::span<const float> ys, float pitch)
{
    std::vector<bool> shown(ys.size(), false);
    for (std::size_t i = 0; i < ys.size(); ++i) {
        bool crowded = false;
        // Hidden lines don't crowd later ones: at a pitch of 20, ys of 90, 75 and 60 show the
        // first and third, because 60 is compared with 90 only.
        for (std::size_t j = 0; j < i && !crowded; ++j)
            crowded = shown[j] && std::abs(ys[i] - ys[j]) < pitch;
        shown[i] = !crowded;
    }
    return shown;
}

float LimboPlot::LabelTop(float y, float labelHeight, float plotHeight)
{
    const float height = labelHeight > 0 ? labelHeight : 0.0f;
    const float top = y + height > plotHeight ? y - height : y;
    return std::max(top, 0.0f);
}

float LimboPlot::ReadoutTop(float headY, float readoutHeight, float railBottom, float consoleTop)
{
    const float top = std::max(headY - readoutHeight, std::max(railBottom, 0.0f));
    // The console bound is applied last, so it wins over the rail's when the gap between them is
    // shorter than the readout.
    return std::min(top, consoleTop - readoutHeight);
}

} // namespace Casino::Games::Limbo
