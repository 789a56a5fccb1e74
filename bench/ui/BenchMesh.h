#pragma once

#include "Platform/Ui/Tree/MeshGenerationContext.h"

// The mesh art of a busy screen, drawn like the gallery's mesh card: a grid of quads whose
// vertices run through the hues (one mesh of 64 triangles), a flat square and a triangle
// blended between three colours, over a painter outline.
struct BenchMesh
{
    static constexpr float kWidth = 320;
    static constexpr float kHeight = 160;

    static void Paint(Platform::Ui::MeshGenerationContext& context);
};
