#include "Platform/Paint/PolylineThinning.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Platform::Paint {

void PolylineThinning::Keep(std::span<const Ui::Vec2> points, double tolerance,
                            std::vector<std::size_t>& kept)
{
    kept.clear();
    const std::size_t n = points.size();
    if (n == 0) return;
    kept.push_back(0);
    if (n == 1) return;
    const double eps = std::isfinite(tolerance) ? std::max(tolerance, 0.0) : 0.0;
    std::size_t anchor = 0;
    // Angles are taken against the first skipped point's direction, so the wedge never wraps.
    double reference = 0, lo = 0, hi = 0, reach = 0;
    bool narrowed = false;
    for (std::size_t j = 1; j < n; ++j) {
        const double dx = static_cast<double>(points[j].X) - points[anchor].X;
        const double dy = static_cast<double>(points[j].Y) - points[anchor].Y;
        const double d = std::hypot(dx, dy);
        const double angle =
            narrowed ? std::remainder(std::atan2(dy, dx) - reference, 2 * std::numbers::pi) : 0.0;
        const bool fits = !narrowed || (angle >= lo && angle <= hi && d + eps >= reach);
        if (!fits || !std::isfinite(d)) {
            // The chord to j would miss a skipped point: the one before j ends this chord. A
            // point that is not a number is kept as it is, with its neighbours.
            if (j - 1 != anchor) kept.push_back(j - 1);
            anchor = j - 1;
            narrowed = false;
            reach = 0;
            if (!std::isfinite(d)) {
                kept.push_back(j);
                anchor = j;
                continue;
            }
            --j;
            continue;
        }
        if (j == n - 1) {
            kept.push_back(j);
            break;
        }
        // j is skipped: the wedge narrows to the chords that pass within eps of it.
        if (d <= eps) continue;
        const double half = std::asin(std::min(eps / d, 1.0));
        if (!narrowed) {
            reference = std::atan2(dy, dx);
            lo = -half;
            hi = half;
            narrowed = true;
        } else {
            lo = std::max(lo, angle - half);
            hi = std::min(hi, angle + half);
        }
        reach = std::max(reach, d);
    }
}

} // namespace Platform::Paint
