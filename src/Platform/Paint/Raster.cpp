#include "Platform/Paint/Raster.h"

#include <algorithm>
#include <cstdint>

namespace Platform::Paint {

Raster::Raster(int width, int height)
    : _surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      _pattern(cairo_pattern_create_for_surface(_surface)), _width(width), _height(height)
{
}

Raster::~Raster()
{
    cairo_pattern_destroy(_pattern);
    cairo_surface_destroy(_surface);
}

const std::vector<InkSpan>& Raster::InkSpans() const
{
    if (_inkKnown) return _ink;
    _inkKnown = true;
    _ink.assign(static_cast<std::size_t>((_height + InkBandRows - 1) / InkBandRows), InkSpan{_width, 0});
    if (cairo_surface_status(_surface) != CAIRO_STATUS_SUCCESS) return _ink;
    cairo_surface_flush(_surface);
    const unsigned char* data = cairo_image_surface_get_data(_surface);
    const int stride = cairo_image_surface_get_stride(_surface);
    if (!data) return _ink;
    for (int y = 0; y < _height; ++y) {
        // Premultiplied: a transparent pixel is the zero word whatever its colour.
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        int left = 0;
        while (left < _width && row[left] == 0)
            ++left;
        if (left == _width) continue;
        int right = _width;
        while (row[right - 1] == 0)
            --right;
        InkSpan& band = _ink[static_cast<std::size_t>(y / InkBandRows)];
        band.Left = std::min(band.Left, left);
        band.Right = std::max(band.Right, right);
    }
    return _ink;
}

} // namespace Platform::Paint
