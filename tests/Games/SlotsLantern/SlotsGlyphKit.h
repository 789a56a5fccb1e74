#pragma once

#include "Platform/Ui/Tree/Painter2D.h"

#include <algorithm>
#include <limits>
#include <string>

// What the slot symbol tests read back from a glyph on the recording painter: its fills and
// strokes in order, and the outermost points its shapes name.
namespace Casino::Games::SlotsLantern::Testing {

// "F" fill, "S" stroke, in order.
inline std::string Kinds(const Platform::Ui::DrawList& list)
{
    std::string kinds;
    for (const auto& command : list.Commands)
        kinds += command.Kind == Platform::Ui::DrawKind::Fill ? 'F' : 'S';
    return kinds;
}

struct Extent
{
    float Left = std::numeric_limits<float>::max();
    float Top = std::numeric_limits<float>::max();
    float Right = std::numeric_limits<float>::lowest();
    float Bottom = std::numeric_limits<float>::lowest();

    void Take(Platform::Ui::Vec2 p, float radius = 0)
    {
        Left = std::min(Left, p.X - radius);
        Top = std::min(Top, p.Y - radius);
        Right = std::max(Right, p.X + radius);
        Bottom = std::max(Bottom, p.Y + radius);
    }
};

// Every point a list's paths name, in pixels: ends and curve handles, circles by centre and
// radius.
inline Extent Reach(const Platform::Ui::DrawList& list)
{
    using Platform::Ui::PathVerb;
    Extent extent;
    for (const auto& command : list.Commands)
        for (const auto& segment : command.Path)
            switch (segment.Verb) {
            case PathVerb::MoveTo:
            case PathVerb::LineTo:
                extent.Take(segment.P0);
                break;
            case PathVerb::CubicTo:
                extent.Take(segment.P0);
                extent.Take(segment.P1);
                extent.Take(segment.P2);
                break;
            case PathVerb::Arc:
                extent.Take(segment.P0, segment.Radius);
                break;
            case PathVerb::ArcTo:
            case PathVerb::Close:
                break;
            }
    return extent;
}

} // namespace Casino::Games::SlotsLantern::Testing
