#pragma once

#include "Platform/Ui/Tree/Geometry.h"

#include <cstdint>
#include <vector>

namespace Platform::Ui {

enum class LineCap : uint8_t
{
    Butt,
    Round,
    Square
};
enum class LineJoin : uint8_t
{
    Miter,
    Round,
    Bevel
};
enum class FillRule : uint8_t
{
    NonZero,
    EvenOdd
};

enum class PathVerb : uint8_t
{
    MoveTo,
    LineTo,
    CubicTo,
    Arc,
    ArcTo,
    Close
};

// One path segment as recorded. Arc: P0 = centre, Radius, StartDeg and EndDeg (clockwise on
// screen, y down), Anticlockwise; ArcTo: P0, P1 = tangent points, Radius; CubicTo: P0, P1
// control points, P2 end.
struct PathSegment
{
    PathVerb Verb = PathVerb::MoveTo;
    Vec2 P0, P1, P2;
    float Radius = 0;
    float StartDeg = 0;
    float EndDeg = 0;
    bool Anticlockwise = false;
};

struct PaintState
{
    Color FillColor = Color::White();
    Color StrokeColor = Color::Black();
    float LineWidth = 1;
    LineCap Cap = LineCap::Butt;
    LineJoin Join = LineJoin::Miter;
    float MiterLimit = 10;
};

enum class DrawKind : uint8_t
{
    Fill,
    Stroke,
    Mesh
};

// One drawing operation in element-local pixels: a filled or stroked path with the state it was
// drawn with, or a mesh (index into DrawList::Meshes).
struct DrawCommand
{
    DrawKind Kind = DrawKind::Fill;
    std::vector<PathSegment> Path;
    PaintState State;
    FillRule Rule = FillRule::NonZero;
    uint32_t MeshIndex = 0;
};

struct MeshVertex
{
    Vec2 Position; // element-local pixels
    Color Tint;
};

struct Mesh
{
    std::vector<MeshVertex> Vertices;
    std::vector<uint16_t> Indices; // triangles
};

// What an element's paint callbacks produced, replayed by the rasterizer and read by tests.
struct DrawList
{
    std::vector<DrawCommand> Commands;
    std::vector<Mesh> Meshes;
    void Clear()
    {
        Commands.clear();
        Meshes.clear();
    }
    [[nodiscard]] bool IsEmpty() const { return Commands.empty(); }
};

// One command of list by what reaches the pixels (a fill's colour, a stroke's colour and pen, the
// path, a mesh's own vertices), so the same shape hashes the same wherever it stands in its list.
[[nodiscard]] std::size_t DrawCommandHash(const DrawList& list, const DrawCommand& command);

// The vector painter handed to paint callbacks. It records; nothing touches pixels until the
// panel rasterizes the element's list.
class Painter2D
{
public:
    explicit Painter2D(DrawList& target) : _target(target) {}

    void BeginPath();
    void MoveTo(Vec2 p);
    void LineTo(Vec2 p);
    void BezierCurveTo(Vec2 c1, Vec2 c2, Vec2 end);
    // Degrees, measured clockwise on screen from +x; the sweep goes clockwise unless anticlockwise.
    void Arc(Vec2 centre, float radius, float startDeg, float endDeg, bool anticlockwise = false);
    void ArcTo(Vec2 p1, Vec2 p2, float radius);
    void ClosePath();
    void Fill(FillRule rule = FillRule::NonZero);
    void Stroke();

    PaintState& State() { return _state; }
    void SetFillColor(Color c) { _state.FillColor = c; }
    void SetStrokeColor(Color c) { _state.StrokeColor = c; }
    void SetLineWidth(float w) { _state.LineWidth = w; }
    void SetLineCap(LineCap c) { _state.Cap = c; }
    void SetLineJoin(LineJoin j) { _state.Join = j; }
    void SetMiterLimit(float m) { _state.MiterLimit = m; }
    [[nodiscard]] Color FillColor() const { return _state.FillColor; }
    [[nodiscard]] Color StrokeColor() const { return _state.StrokeColor; }
    [[nodiscard]] float LineWidth() const { return _state.LineWidth; }

private:
    DrawList& _target;
    std::vector<PathSegment> _path;
    PaintState _state;
};

} // namespace Platform::Ui
