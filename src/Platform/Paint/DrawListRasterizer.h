#pragma once

#include "Platform/Ui/Tree/Geometry.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <cairo.h>

#include <cstddef>
#include <span>

namespace Platform::Paint {

// Replays the painter's recorded commands on a Cairo context in the context's current user space
// (element-local pixels once the caller set the transform). Angles are degrees clockwise on
// screen with y down, which is Cairo's own sense of increasing angle.
class DrawListRasterizer
{
public:
    static void Replay(cairo_t* cr, const Ui::DrawList& list);
    // Appends one recorded path to the context's current path.
    static void AppendPath(cairo_t* cr, std::span<const Ui::PathSegment> path);
    // Where the list puts ink, in its own coordinates (strokes with their width, caps and joins);
    // empty for an empty list.
    [[nodiscard]] static Ui::Rect InkBounds(const Ui::DrawList& list);
    // Whether two lists draw the same thing (a repaint that changed nothing keeps its raster).
    [[nodiscard]] static bool SameDrawing(const Ui::DrawList& a, const Ui::DrawList& b);
    // Equal for lists SameDrawing holds equal.
    [[nodiscard]] static std::size_t DrawingHash(const Ui::DrawList& list);

private:
    // Appends the run of LineTo segments starting at `from`, thinned (PolylineThinning) when it
    // is long; returns the index past it.
    static std::size_t AppendLineRun(cairo_t* cr, std::span<const Ui::PathSegment> path, std::size_t from);
    static void ApplyState(cairo_t* cr, const Ui::PaintState& state);
};

} // namespace Platform::Paint
