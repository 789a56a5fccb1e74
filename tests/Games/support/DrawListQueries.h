#pragma once

// What the art tests ask of a recording painter's draw list: colours compared within the rounding
// a style's colour takes on its way to the painter, and the commands of one kind in one colour
// (or in one colour's red, green and blue at any alpha).

#include "Platform/Ui/RecordKit.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace Casino::Games::Testing {

// A colour from 8-bit channels, as a style sheet writes it.
constexpr Platform::Ui::Color Rgb(int r, int g, int b, float a = 1)
{
    return {static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255, a};
}

// Within a style colour's 8-bit rounding on every channel, alpha included.
inline bool Near(const Platform::Ui::Color& a, const Platform::Ui::Color& b)
{
    constexpr float kTolerance = 0.004f;
    return std::abs(a.R - b.R) <= kTolerance && std::abs(a.G - b.G) <= kTolerance &&
           std::abs(a.B - b.B) <= kTolerance && std::abs(a.A - b.A) <= kTolerance;
}

// The commands of `kind` drawn in `colour` (a stroke's colour for strokes, else the fill's), in
// drawing order. The list must outlive the pointers.
inline std::vector<const Platform::Ui::DrawCommand*>
InColour(const Platform::Ui::DrawList& list, Platform::Ui::DrawKind kind, const Platform::Ui::Color& colour)
{
    std::vector<const Platform::Ui::DrawCommand*> found;
    for (const Platform::Ui::DrawCommand& c : list.Commands) {
        if (c.Kind != kind) continue;
        if (Near(kind == Platform::Ui::DrawKind::Stroke ? c.State.StrokeColor : c.State.FillColor, colour))
            found.push_back(&c);
    }
    return found;
}

// The commands of `kind` whose colour has the red, green and blue of `colour` within the same
// rounding, whatever either alpha (the layers that fade one colour), in drawing order. The list
// must outlive the pointers.
inline std::vector<const Platform::Ui::DrawCommand*>
InRgb(const Platform::Ui::DrawList& list, Platform::Ui::DrawKind kind, const Platform::Ui::Color& colour)
{
    std::vector<const Platform::Ui::DrawCommand*> found;
    for (const Platform::Ui::DrawCommand& c : list.Commands) {
        if (c.Kind != kind) continue;
        const Platform::Ui::Color& k =
            kind == Platform::Ui::DrawKind::Stroke ? c.State.StrokeColor : c.State.FillColor;
        if (Near(k.WithAlpha(1), colour.WithAlpha(1))) found.push_back(&c);
    }
    return found;
}

// How many commands of `kind` the list holds.
inline std::size_t Count(const Platform::Ui::DrawList& list, Platform::Ui::DrawKind kind)
{
    return static_cast<std::size_t>(
        std::count_if(list.Commands.begin(), list.Commands.end(),
                      [kind](const Platform::Ui::DrawCommand& c) { return c.Kind == kind; }));
}

} // namespace Casino::Games::Testing
