#pragma once

#include "Platform/Ui/Tree/Painter2D.h"

#include <cairo.h>

#include <span>

namespace Platform::Paint {

// Draws a run of meshes recorded one after another, each mesh as its own layer.
//
// Cairo's mesh rasterizer colours whole pixels: every pixel an outline touches, with no
// coverage. So each mesh is painted through two clips. Edges it shares with another mesh of the
// run are cut by pixel centres (an aliased clip), giving each pixel on the edge to exactly one
// of them, so translucent neighbours show no seam. Its outer edges are cut with Cairo's
// anti-aliasing; the pattern reaches a pixel past them (a skirt in the edge's colours), so the
// partly covered pixels there have colour to fade.
//
// A mesh covering many device pixels is shaded into an image of its own (Gouraud, by pixel
// centres, the later triangle winning as in a mesh pattern) and painted through the same clips:
// Cairo's mesh rasteriser subdivides every patch down to pixels and is far too slow there.
class MeshRasterizer
{
public:
    static void DrawRun(cairo_t* cr, std::span<const Ui::Mesh* const> meshes);
};

} // namespace Platform::Paint
