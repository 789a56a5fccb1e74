#include "Platform/Ui/Tree/Painter2D.h"

namespace Platform::Ui {

namespace {
PathSegment Segment(PathVerb verb, Vec2 p0 = {}, Vec2 p1 = {}, Vec2 p2 = {})
{
    PathSegment s;
    s.Verb = verb;
    s.P0 = p0;
    s.P1 = p1;
    s.P2 = p2;
    return s;
}
} // namespace

void Painter2D::BeginPath()
{
    _path.clear();
}

void Painter2D::MoveTo(Vec2 p)
{
    _path.push_back(Segment(PathVerb::MoveTo, p));
}

void Painter2D::LineTo(Vec2 p)
{
    _path.push_back(Segment(PathVerb::LineTo, p));
}

void Painter2D::BezierCurveTo(Vec2 c1, Vec2 c2, Vec2 end)
{
    _path.push_back(Segment(PathVerb::CubicTo, c1, c2, end));
}

void Painter2D::Arc(Vec2 centre, float radius, float startDeg, float endDeg, bool anticlockwise)
{
    PathSegment s = Segment(PathVerb::Arc, centre);
    s.Radius = radius;
    s.StartDeg = startDeg;
    s.EndDeg = endDeg;
    s.Anticlockwise = anticlockwise;
    _path.push_back(s);
}

void Painter2D::ArcTo(Vec2 p1, Vec2 p2, float radius)
{
    PathSegment s = Segment(PathVerb::ArcTo, p1, p2);
    s.Radius = radius;
    _path.push_back(s);
}

void Painter2D::ClosePath()
{
    _path.push_back(Segment(PathVerb::Close));
}

void Painter2D::Fill(FillRule rule)
{
    DrawCommand& command = _target.Commands.emplace_back();
    command.Kind = DrawKind::Fill;
    command.Path = _path;
    command.State = _state;
    command.Rule = rule;
}

void Painter2D::Stroke()
{
    DrawCommand& command = _target.Commands.emplace_back();
    command.Kind = DrawKind::Stroke;
    command.Path = _path;
    command.State = _state;
}

} // namespace Platform::Ui
