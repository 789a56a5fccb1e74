#pragma once

#include "Platform/Ui/Tree/Geometry.h"

#include <cstddef>
#include <vector>

namespace Platform::Paint {

// Adds `rect` to `rects`, joined with every one `joins(other, rect)` says it should join: a joined
// rectangle is larger and may now reach others, so it is looked at again until none joins.
template <class TJoins> void JoinInto(std::vector<Ui::Rect>& rects, Ui::Rect rect, TJoins joins)
{
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < rects.size(); ++i) {
            if (!joins(rects[i], rect)) continue;
            rect = rect.Union(rects[i]);
            rects[i] = rects.back();
            rects.pop_back();
            joined = true;
            break;
        }
    }
    rects.push_back(rect);
}

// The damaged part of the screen as a few whole-pixel rectangles, device px. Two motions far
// apart stay two rectangles, so neither drags the screen between them into the repaint.
// Rectangles that overlap are merged, as are close ones whose union adds little area; past
// `MaxRects` the pair whose union adds the least area is merged.
class DamageRegion
{
public:
    static constexpr std::size_t MaxRects = 8;

    // Rounded out to whole pixels; empty or non-finite rectangles are ignored.
    void Add(const Ui::Rect& rect);
    // Keeps only what lies inside `bound`.
    void ClipTo(const Ui::Rect& bound);
    void Clear() { _rects.clear(); }

    // Pairwise disjoint, at most MaxRects.
    [[nodiscard]] const std::vector<Ui::Rect>& Rects() const { return _rects; }
    [[nodiscard]] Ui::Rect Bounds() const;
    [[nodiscard]] bool IsEmpty() const { return _rects.empty(); }

private:
    // Adds a whole-pixel rectangle, merging it with every rectangle it should join.
    void Insert(Ui::Rect rect);
    void MergeClosestPair();

    std::vector<Ui::Rect> _rects;
};

} // namespace Platform::Paint
