#pragma once

#include "Platform/Ui/Tree/Geometry.h"

namespace Platform::Desktop {

// A rectangle of whole device pixels, as textures are updated.
struct PixelRect
{
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;

    [[nodiscard]] bool IsEmpty() const { return Width <= 0 || Height <= 0; }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;

    // The pixels a damaged area touches: scaled to device pixels, rounded outward (a partly
    // covered pixel changed too) and clipped to the image. Empty damage gives nothing; NaN or unbounded
    // damage gives the whole image.
    [[nodiscard]] static PixelRect Covering(const Ui::Rect& damage, float scale, int imageWidth,
                                            int imageHeight);
};

} // namespace Platform::Desktop
