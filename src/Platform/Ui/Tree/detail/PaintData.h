#pragma once

#include "Platform/Ui/Tree/Painter2D.h"

#include <memory>

namespace Platform::Ui::detail {

// What a renderer keeps per element (its cached raster and compose record). The renderer derives
// from it in its own library, so the toolkit never sees the drawing backend's types.
class PaintCacheEntry
{
public:
    virtual ~PaintCacheEntry() = default;
};

struct PaintData
{
    // The element's paint callbacks' output, recorded again only when the element is repaint-dirty.
    DrawList Recorded;
    std::unique_ptr<PaintCacheEntry> Cache;
};

} // namespace Platform::Ui::detail
