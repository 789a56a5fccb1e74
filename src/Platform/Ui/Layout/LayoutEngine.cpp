#include "Platform/Ui/Layout/LayoutEngine.h"

#include "Platform/Ui/Layout/FlexLayout.h"
#include "Platform/Ui/Tree/Element.h"
#include "Platform/Ui/Tree/ElementDetail.h"

namespace Platform::Ui {

namespace {

// Dirty flags run from each changed element up to the root, so the dirty elements form a tree
// under the root: only it is walked. Their cached sizes go; the clean rest keeps answering.
int TakeDirtyFlags(Element& element)
{
    if (!element.IsLayoutDirty()) return 0;
    element.ClearLayoutDirty();
    if (element.LayoutState) element.LayoutState->Invalidate();
    int taken = 1;
    for (const auto& child : element.Children())
        taken += TakeDirtyFlags(*child);
    return taken;
}

} // namespace

std::vector<GeometryChange> LayoutEngine::Run(Element& root, Vec2 size, ITextMeasurer& measurer, int* visited)
{
    std::vector<GeometryChange> changes;
    const int taken = TakeDirtyFlags(root);
    if (visited) *visited = taken;
    if (root.Computed().Display == Display::None) return changes;
    FlexLayout layout(measurer, changes);
    layout.LayoutRoot(root, size);
    return changes;
}

} // namespace Platform::Ui
