/*
 * Gives the wheel art tests a world that is 600 by 600 by default and small geometric readers of
 * draw commands, beside the shared readers it brings in.
 */
#pragma once

#include "GameArt/ArtTestKit.h"

#include <cmath>
#include <vector>

namespace Casino::Games::Wheels::Testing {

// Wheels are drawn larger than the other art.
struct PaintWorld : Games::Testing::PaintWorld
{
    explicit PaintWorld(std::string_view css, Platform::Ui::Vec2 size = {600, 600})
        : Games::Testing::PaintWorld(css, size)
    {
    }
};

using Games::Testing::CommandsIn;
using Games::Testing::Near;
using Games::Testing::SameColour;

// Returns where each subpath starts, in path order; a path without a MoveTo gives an empty vector.
inline std::vector<Platform::Ui::Vec2> MovePoints(const Platform::Ui::DrawCommand& command)
{
    std::vector<Platform::Ui::Vec2> points;
    for (const auto& segment : command.Path)
        if (segment.Verb == Platform::Ui::PathVerb::MoveTo) points.push_back(segment.P0);
    return points;
}

inline float Distance(Platform::Ui::Vec2 a, Platform::Ui::Vec2 b)
{
    return std::hypot(a.X - b.X, a.Y - b.Y);
}

} // namespace Casino::Games::Wheels::Testing
