#pragma once

#include "Platform/Ui/Tree/Geometry.h"
#include "Platform/Ui/Tree/MeshGenerationContext.h"

#include <span>

namespace Casino::Client::Feel {

// Clips recorded meshes to a convex outline, interpolating vertex colours along the cut, so
// soft art drawn past its box (radial ramps) stays inside the box's rounded corners (the
// outline of DepthMesh::Outline).
class MeshClip
{
public:
    MeshClip() = delete;

    // Writes every triangle of source's meshes, clipped to the convex polygon, into target.
    static void Into(Platform::Ui::MeshGenerationContext& target, const Platform::Ui::DrawList& source,
                     std::span<const Platform::Ui::Vec2> convex);
};

} // namespace Casino::Client::Feel
