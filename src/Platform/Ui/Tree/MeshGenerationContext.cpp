#include "Platform/Ui/Tree/MeshGenerationContext.h"

#include <cstdint>
#include <limits>

namespace Platform::Ui {

namespace {
// Indices are 16-bit, so a mesh can address at most this many vertices.
constexpr std::size_t kMaxMeshVertices = std::numeric_limits<uint16_t>::max();
} // namespace

MeshGenerationContext::MeshWriteData MeshGenerationContext::Allocate(std::size_t vertexCount,
                                                                     std::size_t indexCount)
{
    if (vertexCount == 0 || vertexCount > kMaxMeshVertices) return {};
    // The command goes in now, so the mesh draws between the painter's commands issued before and after.
    const auto meshIndex = static_cast<uint32_t>(_list.Meshes.size());
    Mesh& mesh = _list.Meshes.emplace_back();
    mesh.Vertices.resize(vertexCount);
    mesh.Indices.resize(indexCount);
    DrawCommand& command = _list.Commands.emplace_back();
    command.Kind = DrawKind::Mesh;
    command.MeshIndex = meshIndex;
    // Growing Meshes later moves Mesh objects but not their vectors' storage, so the spans stay valid.
    return {mesh.Vertices, mesh.Indices};
}

} // namespace Platform::Ui
