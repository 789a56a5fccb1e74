#pragma once

#include <cairo.h>

namespace Platform::Paint {

// One element raster: an ARGB32 image and the pattern that blits it.
class Raster
{
public:
    Raster(int width, int height);
    ~Raster();
    Raster(const Raster&) = delete;
    Raster& operator=(const Raster&) = delete;

    [[nodiscard]] int Width() const { return _width; }
    [[nodiscard]] int Height() const { return _height; }
    [[nodiscard]] cairo_surface_t* Surface() const { return _surface; }
    [[nodiscard]] cairo_pattern_t* Pattern() const { return _pattern; }

private:
    cairo_surface_t* _surface = nullptr;
    cairo_pattern_t* _pattern = nullptr;
    int _width = 0;
    int _height = 0;
};

}  // namespace Platform::Paint
