#pragma once

#include "Platform/Ui/Tree/Painter2D.h"

#include <cstddef>
#include <span>

namespace Platform::Ui {

class Element;

// What a paint callback receives: the painter and room for meshes, both recorded in call order
// into the element's draw list.
class MeshGenerationContext
{
public:
    MeshGenerationContext(Element& element, DrawList& list) : _element(element), _list(list), _painter(list)
    {
    }

    [[nodiscard]] Element& VisualElement() const { return _element; }
    [[nodiscard]] Painter2D& Painter() { return _painter; }

    struct MeshWriteData
    {
        std::span<MeshVertex> Vertices;
        std::span<uint16_t> Indices;
    };
    // Room for one mesh; more than 65535 vertices cannot be indexed and allocate nothing.
    MeshWriteData Allocate(std::size_t vertexCount, std::size_t indexCount);

private:
    Element& _element;
    DrawList& _list;
    Painter2D _painter;
};

} // namespace Platform::Ui
