#pragma once

#include "Platform/Ui/Tree/Geometry.h"

#include <memory>
#include <vector>

namespace Platform::Ui {

class Element;
class ITextMeasurer;

struct GeometryChange
{
    std::weak_ptr<Element> Target; // a handler may remove elements reported after it
    Rect OldRect;
    Rect NewRect;
};

// Flex layout of a tree whose root fills `size`. Only dirty subtrees are laid out again; every
// element whose Layout() rectangle changed is reported, parents before children.
class LayoutEngine
{
public:
    // `visited`, when given, counts the dirty elements walked.
    static std::vector<GeometryChange> Run(Element& root, Vec2 size, ITextMeasurer& measurer,
                                           int* visited = nullptr);
};

} // namespace Platform::Ui
