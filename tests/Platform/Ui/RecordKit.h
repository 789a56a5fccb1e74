#pragma once
// What an element's paint callbacks draw, through the recording painter.
#include "Platform/Ui/Tree/Element.h"
#include "Platform/Ui/Tree/MeshGenerationContext.h"
#include "Platform/Ui/Tree/Painter2D.h"

namespace Platform::Testing {

// What the element's paint callbacks draw now.
inline Ui::DrawList Record(Ui::Element& element)
{
    Ui::DrawList list;
    Ui::MeshGenerationContext context(element, list);
    element.RunPaintCallbacks(context);
    return list;
}

} // namespace Platform::Testing
