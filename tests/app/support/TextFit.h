#pragma once

#include "Platform/Paint/PangoTextMeasurer.h"
#include "Platform/Ui/Controls/Label.h"

#include <cmath>

namespace Casino::AppLevel {

// Whether a label shows its text as one line that is not cut: its content box is as wide as the
// text set unbounded and no taller than one line of it. Measured with the same text engine the
// host lays out and paints with.
[[nodiscard]] inline bool ShowsWholeOnOneLine(const Platform::Ui::Label& label)
{
    // Sub-pixel slack for the layout's rounding.
    constexpr float kSlackPx = 0.5F;
    Platform::Paint::PangoTextMeasurer measurer;
    const Platform::Ui::Vec2 line = measurer.Measure(label.Text(), label.Computed(), std::nanf(""));
    const Platform::Ui::Rect box = label.ContentRect();
    return box.Width + kSlackPx >= line.X && box.Height <= line.Y + kSlackPx;
}

} // namespace Casino::AppLevel
