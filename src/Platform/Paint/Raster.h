#pragma once

#include <cairo.h>

#include <vector>

namespace Platform::Paint {

// Where a band of raster rows holds ink: columns [Left, Right), empty when Left >= Right.
struct InkSpan
{
    int Left = 0;
    int Right = 0;
};

// One element raster: an ARGB32 image and the pattern that blits it.
class Raster
{
public:
    // Raster rows per InkSpan.
    static constexpr int InkBandRows = 8;

    Raster(int width, int height);
    ~Raster();
    Raster(const Raster&) = delete;
    Raster& operator=(const Raster&) = delete;

    [[nodiscard]] int Width() const { return _width; }
    [[nodiscard]] int Height() const { return _height; }
    [[nodiscard]] cairo_surface_t* Surface() const { return _surface; }
    [[nodiscard]] cairo_pattern_t* Pattern() const { return _pattern; }
    // The columns holding non-transparent pixels, per band of InkBandRows rows (top first).
    // Read from the pixels on the first call: call it only once the raster is drawn.
    [[nodiscard]] const std::vector<InkSpan>& InkSpans() const;

private:
    cairo_surface_t* _surface = nullptr;
    cairo_pattern_t* _pattern = nullptr;
    int _width = 0;
    int _height = 0;
    mutable std::vector<InkSpan> _ink;
    mutable bool _inkKnown = false;
};

} // namespace Platform::Paint
