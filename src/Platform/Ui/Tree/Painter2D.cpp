#include "Platform/Ui/Tree/Painter2D.h"

#include <cstdint>
#include <cstring>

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

namespace {

void Mix(std::size_t& h, std::size_t v)
{
    h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
}

// By its bits, with -0 folded into 0 so values that compare equal hash equal.
void MixFloat(std::size_t& h, float v)
{
    if (v == 0.0f) v = 0.0f;
    uint32_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    Mix(h, bits);
}

void MixColor(std::size_t& h, const Color& c)
{
    for (const float v : {c.R, c.G, c.B, c.A})
        MixFloat(h, v);
}

} // namespace

std::size_t DrawCommandHash(const DrawList& list, const DrawCommand& command)
{
    std::size_t h = static_cast<std::size_t>(command.Kind) + 1;
    if (command.Kind == DrawKind::Mesh) {
        if (command.MeshIndex < list.Meshes.size()) {
            const Mesh& mesh = list.Meshes[command.MeshIndex];
            Mix(h, mesh.Vertices.size());
            for (const MeshVertex& vertex : mesh.Vertices) {
                MixFloat(h, vertex.Position.X);
                MixFloat(h, vertex.Position.Y);
                MixColor(h, vertex.Tint);
            }
            for (const uint16_t index : mesh.Indices)
                Mix(h, index);
        }
        return h;
    }
    Mix(h, static_cast<std::size_t>(command.Rule));
    const PaintState& s = command.State;
    MixColor(h, command.Kind == DrawKind::Fill ? s.FillColor : s.StrokeColor);
    if (command.Kind == DrawKind::Stroke) {
        MixFloat(h, s.LineWidth);
        Mix(h, static_cast<std::size_t>(s.Cap) * 7 + static_cast<std::size_t>(s.Join));
        MixFloat(h, s.MiterLimit);
    }
    for (const PathSegment& segment : command.Path) {
        Mix(h, static_cast<std::size_t>(segment.Verb));
        for (const float v : {segment.P0.X, segment.P0.Y, segment.P1.X, segment.P1.Y, segment.P2.X,
                              segment.P2.Y, segment.Radius, segment.StartDeg, segment.EndDeg})
            MixFloat(h, v);
        Mix(h, segment.Anticlockwise ? 1 : 0);
    }
    return h;
}

} // namespace Platform::Ui
