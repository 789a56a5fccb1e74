#pragma once

#include "GameArt/support/ClassWords.h"
#include "GameArt/support/DrawReaders.h"
#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/RecordKit.h"
#include "Platform/Ui/Style/StyleSheet.h"
#include "Platform/Ui/Tree/Element.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// What the Mines art tests share: a panel with one small sheet, and readers of recorded draw lists.
namespace Casino::Games::Mines::ArtTest {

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
using Platform::Ui::Vec2;

// A panel with one test sheet on its root, updated at times the test gives (no real clock).
class ArtPanel
{
public:
    explicit ArtPanel(std::string_view css)
    {
        panel.SetSize({1200, 1200});
        panel.Root().AddStyleSheet(Platform::Ui::StyleSheet::Parse(css, "mines-art-test.css"));
    }

    template <typename T = Platform::Ui::Element>
    std::shared_ptr<T> Add(std::string_view classes = {}, Platform::Ui::Element* parent = nullptr)
    {
        auto e = std::make_shared<T>();
        Dress(*e, classes);
        (parent != nullptr ? *parent : panel.Root()).Add(e);
        return e;
    }

    static void Dress(Platform::Ui::Element& e, std::string_view classes)
    {
        Games::Testing::AddClasses(e, classes);
    }

    // A few passes at the current time, enough for style and layout to settle.
    void Settle()
    {
        for (int i = 0; i < 3; ++i)
            panel.Update(nowMs);
    }
    // Moves time on by ms and updates once.
    void Advance(int64_t ms)
    {
        nowMs += ms;
        panel.Update(nowMs);
    }

    Platform::Ui::Panel panel;
    int64_t nowMs = 0;
};

// The colour a command paints with: its fill colour for a fill, its stroke colour for a stroke.
inline Color PaintOf(const DrawCommand& c)
{
    return c.Kind == DrawKind::Stroke ? c.State.StrokeColor : c.State.FillColor;
}

// The commands painted in a colour (within the tolerance), in order.
std::vector<const DrawCommand*> InColour(DrawList&& list, const Color& colour) = delete;
inline std::vector<const DrawCommand*> InColour(const DrawList& list, const Color& colour)
{
    std::vector<const DrawCommand*> found;
    for (const auto& c : list.Commands)
        if (Near(PaintOf(c), colour)) found.push_back(&c);
    return found;
}

// The points a path moves and draws lines to (and the end points of its cubics), in order.
inline std::vector<Vec2> PathPoints(const DrawCommand& command)
{
    std::vector<Vec2> points;
    for (const auto& s : command.Path) {
        if (s.Verb == PathVerb::MoveTo || s.Verb == PathVerb::LineTo) points.push_back(s.P0);
        if (s.Verb == PathVerb::CubicTo) points.push_back(s.P2);
    }
    return points;
}

inline int CountVerb(const DrawCommand& command, PathVerb verb)
{
    int n = 0;
    for (const auto& s : command.Path)
        n += s.Verb == verb ? 1 : 0;
    return n;
}

// A filled disc or stroked circle (one full arc): its centre and radius, or a radius of -1.
struct Circle
{
    Vec2 Centre;
    float Radius = -1;
};
inline Circle CircleOf(const DrawCommand& command)
{
    for (const auto& s : command.Path)
        if (s.Verb == PathVerb::Arc && std::abs(std::abs(s.EndDeg - s.StartDeg) - 360.0f) < 1e-3f)
            return {s.P0, s.Radius};
    return {};
}

// The rectangle a four-point filled path covers: left, top, right, bottom.
struct Box
{
    float Left = 0, Top = 0, Right = 0, Bottom = 0;
};
inline Box BoxOf(const DrawCommand& command)
{
    const auto points = PathPoints(command);
    Box b{points.at(0).X, points.at(0).Y, points.at(0).X, points.at(0).Y};
    for (const Vec2& p : points) {
        b.Left = std::min(b.Left, p.X);
        b.Right = std::max(b.Right, p.X);
        b.Top = std::min(b.Top, p.Y);
        b.Bottom = std::max(b.Bottom, p.Y);
    }
    return b;
}

// The straight segments of a stroked path: each move and the line after it.
struct Segment
{
    Vec2 From;
    Vec2 To;
};
inline std::vector<Segment> Segments(const DrawCommand& command)
{
    std::vector<Segment> found;
    Vec2 at{};
    for (const auto& s : command.Path) {
        if (s.Verb == PathVerb::MoveTo) at = s.P0;
        if (s.Verb == PathVerb::LineTo) {
            found.push_back({at, s.P0});
            at = s.P0;
        }
    }
    return found;
}

inline float Length(const Segment& s)
{
    return std::hypot(s.To.X - s.From.X, s.To.Y - s.From.Y);
}

} // namespace Casino::Games::Mines::ArtTest
