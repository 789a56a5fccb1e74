#include "Platform/Paint/DamageRegion.h"

#include <cmath>
#include <limits>

namespace Platform::Paint {

namespace {
// Two disjoint rectangles are merged when their union adds no more than this many pixels...
constexpr double kSmallWastePx = 32.0 * 32.0;
// ...or no more than this share of the union: one compose pass costs a walk of the tree and a
// blit per layer it meets, which a little over-painting is cheaper than.
constexpr double kWasteShare = 0.25;

double Area(const Ui::Rect& r)
{
    return r.IsEmpty() ? 0.0 : static_cast<double>(r.Width) * static_cast<double>(r.Height);
}

// The pixels a merge would repaint that neither rectangle needs.
double Waste(const Ui::Rect& a, const Ui::Rect& b)
{
    const Ui::Rect both = a.Intersection(b);
    return Area(a.Union(b)) - Area(a) - Area(b) + Area(both);
}

bool ShouldMerge(const Ui::Rect& a, const Ui::Rect& b)
{
    if (a.Intersects(b)) return true;
    const double waste = Waste(a, b);
    return waste <= kSmallWastePx || waste <= kWasteShare * Area(a.Union(b));
}

Ui::Rect RoundOut(const Ui::Rect& r)
{
    const float l = std::floor(r.X), t = std::floor(r.Y);
    return {l, t, std::ceil(r.Right()) - l, std::ceil(r.Bottom()) - t};
}

bool IsFinite(const Ui::Rect& r)
{
    return std::isfinite(r.X) && std::isfinite(r.Y) && std::isfinite(r.Width) && std::isfinite(r.Height);
}
} // namespace

void DamageRegion::Add(const Ui::Rect& rect)
{
    if (rect.IsEmpty() || !IsFinite(rect)) return;
    Insert(RoundOut(rect));
    while (_rects.size() > MaxRects)
        MergeClosestPair();
}

void DamageRegion::Insert(Ui::Rect rect)
{
    JoinInto(_rects, rect, ShouldMerge);
}

void DamageRegion::MergeClosestPair()
{
    std::size_t first = 0, second = 1;
    double best = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < _rects.size(); ++i) {
        for (std::size_t j = i + 1; j < _rects.size(); ++j) {
            const double waste = Waste(_rects[i], _rects[j]);
            if (waste < best) {
                best = waste;
                first = i;
                second = j;
            }
        }
    }
    const Ui::Rect merged = _rects[first].Union(_rects[second]);
    // second > first: removing it first leaves the other index valid.
    _rects[second] = _rects.back();
    _rects.pop_back();
    _rects[first] = _rects.back();
    _rects.pop_back();
    Insert(merged);
}

void DamageRegion::ClipTo(const Ui::Rect& bound)
{
    std::size_t kept = 0;
    for (const Ui::Rect& r : _rects) {
        const Ui::Rect inside = r.Intersection(bound);
        if (!inside.IsEmpty()) _rects[kept++] = inside;
    }
    _rects.resize(kept);
}

Ui::Rect DamageRegion::Bounds() const
{
    Ui::Rect bounds;
    for (const Ui::Rect& r : _rects)
        bounds = bounds.Union(r);
    return bounds;
}

} // namespace Platform::Paint
