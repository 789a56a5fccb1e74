#pragma once

#include "Platform/Ui/Layout/LayoutEngine.h"
#include "Platform/Ui/Layout/detail/LayoutBox.h"
#include "Platform/Ui/Tree/Geometry.h"
#include "Platform/Ui/Tree/detail/LayoutData.h"

#include <vector>

namespace Platform::Ui {

class Element;
class ITextMeasurer;
namespace detail {
struct FlexFrame;
}

// One layout run over a tree: sizes boxes by the flex rules, answers repeated questions from
// each element's cache, writes the children's rectangles and records every one that moved.
class FlexLayout
{
public:
    FlexLayout(ITextMeasurer& measurer, std::vector<GeometryChange>& changes);

    // The root fills `size` at the origin of its parent space.
    void LayoutRoot(Element& root, Vec2 size);
    // The border-box size of `element` for `key`; with `perform` its children are positioned too.
    [[nodiscard]] Vec2 Compute(Element& element, const detail::LayoutKey& key, bool perform);

private:
    [[nodiscard]] Vec2 ComputeBox(Element& element, const detail::LayoutKey& key, bool perform);
    [[nodiscard]] Vec2 MeasureText(Element& element, const std::string& text, float maxWidth);
    [[nodiscard]] Vec2 LayoutContainer(detail::FlexFrame& frame, bool perform);

    // FlexLayoutLines.cpp: the items' sizes.
    void ComputeBasis(const detail::FlexFrame& frame, Element& child);
    void BreakLines(detail::FlexFrame& frame);
    void ResolveFlexibleLengths(const detail::FlexFrame& frame, detail::FlexLine& line);
    void ComputeItemCross(const detail::FlexFrame& frame, Element& child);

    // FlexLayoutPlacement.cpp: positions.
    void PlaceItems(detail::FlexFrame& frame);
    void PlaceAbsoluteChildren(Element& node, Vec2 size, const detail::BoxEdges& padding,
                               const detail::BoxEdges& border);
    void Place(Element& element, const Rect& rect);

    ITextMeasurer& _measurer;
    std::vector<GeometryChange>& _changes;
};

} // namespace Platform::Ui
