#pragma once

#include "Platform/Ui/Tree/Geometry.h"
#include "Platform/Ui/Tree/MeshGenerationContext.h"

#include <array>
#include <span>
#include <vector>

namespace Casino::Client::Feel {

// Clips recorded meshes to a convex outline, interpolating vertex colours along the cut, so
// soft art drawn past its box (radial ramps) stays inside the box's rounded corners.
class MeshClip
{
public:
    MeshClip() = delete;

    // Writes every triangle of source's meshes, clipped to the convex polygon, into target.
    static void Into(Platform::Ui::MeshGenerationContext& target, const Platform::Ui::DrawList& source,
                     std::span<const Platform::Ui::Vec2> convex);
    // A rounded rectangle's outline with its own radius per corner (top-left, top-right,
    // bottom-right, bottom-left), each clamped to half the smaller side.
    [[nodiscard]] static std::vector<Platform::Ui::Vec2>
    RoundedBox(const Platform::Ui::Rect& r, const std::array<float, 4>& radii, int segments);
};

} // namespace Casino::Client::Feel
