#include "Platform/Paint/Raster.h"

namespace Platform::Paint {

Raster::Raster(int width, int height)
    : _surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      _pattern(cairo_pattern_create_for_surface(_surface)),
      _width(width),
      _height(height)
{
}

Raster::~Raster()
{
    cairo_pattern_destroy(_pattern);
    cairo_surface_destroy(_surface);
}

}  // namespace Platform::Paint
