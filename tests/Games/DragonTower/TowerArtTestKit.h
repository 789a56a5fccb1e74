#pragma once

#include "GameArt/support/ClassWords.h"
#include "GameArt/support/DrawReaders.h"
#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/Events/Events.h"
#include "Platform/Ui/RecordKit.h"
#include "Platform/Ui/Style/StyleSheet.h"
#include "Platform/Ui/Tree/Element.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// What the tower art tests share: a panel with one small sheet, and readers of recorded draw lists.
namespace Casino::Games::DragonTower::TowerTest {

using Games::Testing::Describe;
using Games::Testing::Near;
using Games::Testing::OfKind;
using Games::Testing::Rgb;
using Platform::Testing::Record;
using Platform::Ui::Color;
using Platform::Ui::DrawCommand;
using Platform::Ui::DrawKind;
using Platform::Ui::DrawList;
using Platform::Ui::PathSegment;
using Platform::Ui::PathVerb;
using Platform::Ui::Rect;
using Platform::Ui::Vec2;

// A panel with one test sheet on its root, updated at a fixed time (no real clock).
class ArtPanel
{
public:
    explicit ArtPanel(std::string_view css)
    {
        panel.SetSize({1200, 1200});
        panel.Root().AddStyleSheet(Platform::Ui::StyleSheet::Parse(css, "tower-art-test.css"));
    }

    // Adds the element with the classes (space separated) under the root and settles.
    template <typename T> std::shared_ptr<T> Add(std::shared_ptr<T> e, std::string_view classes = {})
    {
        Games::Testing::AddClasses(*e, classes);
        panel.Root().Add(e);
        Settle();
        return e;
    }

    // A few passes, enough for style and layout to settle.
    void Settle()
    {
        for (int i = 0; i < 3; ++i)
            panel.Update(0);
    }

    // Tells the element its border box now has this size, as a layout pass would.
    void Resize(Platform::Ui::Element& element, float width, float height)
    {
        Platform::Ui::GeometryChangedEvent moved;
        moved.OldRect = element.Layout();
        moved.NewRect = {element.Layout().X, element.Layout().Y, width, height};
        panel.SendEvent(moved, element);
    }
    void Restyle(Platform::Ui::Element& element)
    {
        Platform::Ui::CustomStyleResolvedEvent resolved;
        panel.SendEvent(resolved, element);
    }

    Platform::Ui::Panel panel;
};

inline int Count(const DrawList& list, DrawKind kind)
{
    return static_cast<int>(std::count_if(list.Commands.begin(), list.Commands.end(),
                                          [kind](const DrawCommand& c) { return c.Kind == kind; }));
}

// Every point a path passes through or steers by, in order: move and line targets, the two
// controls and the end of each cubic, the centre of an arc.
inline std::vector<Vec2> PathPoints(const DrawCommand& command)
{
    std::vector<Vec2> points;
    for (const PathSegment& s : command.Path) {
        if (s.Verb == PathVerb::MoveTo || s.Verb == PathVerb::LineTo || s.Verb == PathVerb::Arc)
            points.push_back(s.P0);
        if (s.Verb == PathVerb::CubicTo) {
            points.push_back(s.P0);
            points.push_back(s.P1);
            points.push_back(s.P2);
        }
    }
    return points;
}

inline int CountVerb(const DrawCommand& command, PathVerb verb)
{
    return static_cast<int>(std::count_if(command.Path.begin(), command.Path.end(),
                                          [verb](const PathSegment& s) { return s.Verb == verb; }));
}

// The smallest box holding the path's points (its controls included).
inline Rect BoundsOf(const std::vector<Vec2>& points)
{
    if (points.empty()) return {};
    float l = points.front().X, t = points.front().Y, r = l, b = t;
    for (const Vec2& p : points) {
        l = std::min(l, p.X);
        t = std::min(t, p.Y);
        r = std::max(r, p.X);
        b = std::max(b, p.Y);
    }
    return {l, t, r - l, b - t};
}

// A filled disc (one full arc): its centre and radius, or a radius of -1 for any other path.
struct Disc
{
    Vec2 Centre;
    float Radius = -1;
};
inline Disc DiscOf(const DrawCommand& command)
{
    for (const auto& s : command.Path)
        if (s.Verb == PathVerb::Arc) return {s.P0, s.Radius};
    return {};
}

// The point (u, v) of the unit square on the box.
inline Vec2 On(const Rect& box, float u, float v)
{
    return {box.X + box.Width * u, box.Y + box.Height * v};
}

inline bool NearPoint(Vec2 a, Vec2 b, float tolerance = 1e-3f)
{
    return std::abs(a.X - b.X) <= tolerance && std::abs(a.Y - b.Y) <= tolerance;
}

} // namespace Casino::Games::DragonTower::TowerTest
