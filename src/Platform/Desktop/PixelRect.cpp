#include "Platform/Desktop/PixelRect.h"

#include <algorithm>
#include <cmath>

namespace Platform::Desktop {

PixelRect PixelRect::Covering(const Ui::Rect& damage, float scale, int imageWidth, int imageHeight)
{
    if (!(scale > 0)) return {};
    // Damage that is not a number is a fault upstream; showing stale pixels would hide it worse
    // than redrawing everything.
    if (std::isnan(damage.X) || std::isnan(damage.Y) || std::isnan(damage.Width) || std::isnan(damage.Height))
        return {0, 0, imageWidth, imageHeight};
    if (damage.IsEmpty()) return {};
    const double left = std::floor(static_cast<double>(damage.Left()) * scale);
    const double top = std::floor(static_cast<double>(damage.Top()) * scale);
    const double right = std::ceil(static_cast<double>(damage.Right()) * scale);
    const double bottom = std::ceil(static_cast<double>(damage.Bottom()) * scale);
    if (!std::isfinite(left) || !std::isfinite(top) || !std::isfinite(right) || !std::isfinite(bottom)) {
        // An unbounded damage (an infinite rectangle) means the whole image.
        return {0, 0, imageWidth, imageHeight};
    }
    const int l = static_cast<int>(std::clamp(left, 0.0, static_cast<double>(imageWidth)));
    const int t = static_cast<int>(std::clamp(top, 0.0, static_cast<double>(imageHeight)));
    const int r = static_cast<int>(std::clamp(right, 0.0, static_cast<double>(imageWidth)));
    const int b = static_cast<int>(std::clamp(bottom, 0.0, static_cast<double>(imageHeight)));
    if (r <= l || b <= t) return {};
    return {l, t, r - l, b - t};
}

} // namespace Platform::Desktop
