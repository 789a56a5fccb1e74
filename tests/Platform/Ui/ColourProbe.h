#pragma once
// What the pixel-probe tests ask of a rendered colour.
#include "Platform/Ui/Tree/Geometry.h"

#include <algorithm>
#include <cmath>

namespace Platform::Testing {

// The hue of a colour in degrees, 0..360 (red 0, yellow 60, blue 240); 0 for a grey.
inline float HueDeg(const Ui::Color& c)
{
    const float hi = std::max({c.R, c.G, c.B}), lo = std::min({c.R, c.G, c.B});
    const float span = hi - lo;
    if (span <= 0) return 0;
    float h = 0;
    if (hi == c.R)
        h = std::fmod((c.G - c.B) / span, 6.0f);
    else if (hi == c.G)
        h = (c.B - c.R) / span + 2.0f;
    else
        h = (c.R - c.G) / span + 4.0f;
    h *= 60.0f;
    return h < 0 ? h + 360.0f : h;
}

} // namespace Platform::Testing
