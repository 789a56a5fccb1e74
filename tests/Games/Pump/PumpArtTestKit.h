#pragma once

#include "GameArt/support/ClassWords.h"
#include "GameArt/support/DrawReaders.h"
#include "Games/Pump/PumpBalloonElement.h"
#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/Documents/PanelScheduler.h"
#include "Platform/Ui/RecordKit.h"
#include "Platform/Ui/Style/StyleSheet.h"
#include "Platform/Ui/Tree/Element.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// What the Pump art tests share: a panel with one small sheet, and readers of recorded draw lists.
namespace Casino::Games::Pump::PumpArtTest {

using Games::Testing::Describe;
using Games::Testing::Near;
using Games::Testing::OfKind;
using Games::Testing::Rgb;
using Platform::Testing::Record;
using Platform::Ui::Color;
using Platform::Ui::DrawCommand;
using Platform::Ui::DrawKind;
using Platform::Ui::DrawList;
using Platform::Ui::PathVerb;
using Platform::Ui::Vec2;

// The balloon paints its nozzle itself and the glow and the body in child layers: what all of them
// draw, in painting order, in the balloon's coordinates (the layers lie over its padding box at
// its origin in the test sheets: no top or left border).
inline DrawList Record(PumpBalloonElement& balloon)
{
    DrawList list = Platform::Testing::Record(static_cast<Platform::Ui::Element&>(balloon));
    for (const auto& layer : balloon.Children()) {
        DrawList part = Platform::Testing::Record(*layer);
        const auto meshes = static_cast<uint32_t>(list.Meshes.size());
        for (auto& command : part.Commands) {
            command.MeshIndex += meshes;
            list.Commands.push_back(std::move(command));
        }
        for (auto& mesh : part.Meshes)
            list.Meshes.push_back(std::move(mesh));
    }
    return list;
}

// A panel with one test sheet on its root, updated at a fixed time (no real clock).
class ArtPanel
{
public:
    explicit ArtPanel(std::string_view css)
    {
        panel.SetSize({1600, 1600});
        panel.Root().AddStyleSheet(Platform::Ui::StyleSheet::Parse(css, "pump-art-test.css"));
    }

    template <typename T> std::shared_ptr<T> Add(std::string_view classes)
    {
        auto e = std::make_shared<T>();
        Games::Testing::AddClasses(*e, classes);
        panel.Root().Add(e);
        return e;
    }

    // A few passes, enough for style and layout to settle.
    void Settle()
    {
        for (int i = 0; i < 3; ++i)
            panel.Update(0);
    }

    Platform::Ui::Panel panel;
};

inline const Color& PaintOf(const DrawCommand& c)
{
    return c.Kind == DrawKind::Stroke ? c.State.StrokeColor : c.State.FillColor;
}

// The commands of one kind painted in (about) this colour.
std::vector<const DrawCommand*> InColour(DrawList&& list, DrawKind kind, const Color& colour) = delete;
inline std::vector<const DrawCommand*> InColour(const DrawList& list, DrawKind kind, const Color& colour)
{
    std::vector<const DrawCommand*> found;
    for (const auto& c : list.Commands)
        if (c.Kind == kind && Near(PaintOf(c), colour)) found.push_back(&c);
    return found;
}

// Every point a path names (move and line targets, curve controls and ends, arc centres), in order.
inline std::vector<Vec2> PathPoints(const DrawCommand& command)
{
    std::vector<Vec2> points;
    for (const auto& s : command.Path) {
        switch (s.Verb) {
        case PathVerb::MoveTo:
        case PathVerb::LineTo:
            points.push_back(s.P0);
            break;
        case PathVerb::CubicTo:
            points.push_back(s.P0);
            points.push_back(s.P1);
            points.push_back(s.P2);
            break;
        case PathVerb::Arc:
        case PathVerb::ArcTo:
            points.push_back(s.P0);
            break;
        case PathVerb::Close:
            break;
        }
    }
    return points;
}

// The points a path moves and draws lines through and ends its curves on, in order.
inline std::vector<Vec2> Corners(const DrawCommand& command)
{
    std::vector<Vec2> points;
    for (const auto& s : command.Path) {
        if (s.Verb == PathVerb::MoveTo || s.Verb == PathVerb::LineTo) points.push_back(s.P0);
        if (s.Verb == PathVerb::CubicTo) points.push_back(s.P2);
    }
    return points;
}

// A full circle (one arc): its centre and radius, or a radius of -1 for any other path.
struct Circle
{
    Vec2 Centre;
    float Radius = -1;
};
inline Circle CircleOf(const DrawCommand& command)
{
    for (const auto& s : command.Path)
        if (s.Verb == PathVerb::Arc) return {s.P0, s.Radius};
    return {};
}

struct Bounds
{
    float Left = 0, Top = 0, Right = 0, Bottom = 0;
    [[nodiscard]] float Width() const { return Right - Left; }
    [[nodiscard]] float Height() const { return Bottom - Top; }
};
// The box of the points a path passes through (curve ends, not their controls).
inline Bounds BoundsOf(const std::vector<Vec2>& points)
{
    Bounds b{points.front().X, points.front().Y, points.front().X, points.front().Y};
    for (const Vec2& p : points) {
        b.Left = std::min(b.Left, p.X);
        b.Right = std::max(b.Right, p.X);
        b.Top = std::min(b.Top, p.Y);
        b.Bottom = std::max(b.Bottom, p.Y);
    }
    return b;
}

} // namespace Casino::Games::Pump::PumpArtTest
