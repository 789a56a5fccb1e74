#pragma once

#include "Platform/Ui/Tree/Geometry.h"

#include <cairo.h>

#include <cstdint>
#include <vector>

namespace Platform::Paint {

// Where a source image is clear far enough round: a tile is marked when it and the eight tiles
// about it hold only transparent pixels, so the turned sampler can pass over four samples that
// start in it without reading them (the hollow middle of a ring, the corners about a disc).
struct ClearTileMap
{
    static constexpr int Side = 8;

    int Columns = 0;
    int Rows = 0;
    // Row by row, one per tile: 1 when clear about it.
    std::vector<uint8_t> Clear;
    // The image's outermost rows and columns hold no ink (a label's box round its text), so a
    // sample whose texels reach past the edge reads only clear ones and can be passed over.
    bool ClearRim = false;

    // Read from the pixels of an ARGB32 image (none for anything else).
    [[nodiscard]] static ClearTileMap Of(cairo_surface_t* source);
    // Whether the tile holding texel (x, y), which lies inside the image, is clear about it.
    [[nodiscard]] bool At(int x, int y) const
    {
        return Clear[static_cast<std::size_t>((y / Side) * Columns + x / Side)] != 0;
    }
    [[nodiscard]] bool Fits(cairo_surface_t* source) const;
};

// Composes pixels straight into the image a context draws on, as Cairo's paint would, for blits
// so small that Cairo's setup for each (patterns, an image each for source, mask and target,
// the clip's own composite) costs as much as the pixels or many times them: a pulsing dot's
// frame is a handful of them, a shimmering placeholder's a few thousand. Four pixels go at a
// time, as in pixman's own vector loops. Only the plain case is taken: an identity matrix, an
// ARGB32 image target, a clip of one whole-pixel rectangle; anything else is left to Cairo.
class PixelBlit
{
public:
    // Blits larger than this many pixels are left to Cairo: there its setup is a small share of
    // the work, and its loops skip runs of clear and opaque pixels as these do.
    static constexpr float MaxPixels = 128 * 128;

    // Paints the ARGB32 `source`, its corner at (x, y) (whole device px), faded by `alpha` with
    // the context's operator (OVER, or SOURCE unfaded), within `area` and the context's clip, as
    // cairo_paint_with_alpha does with a NEAREST filter. False, nothing drawn, when the case is
    // not plain: the caller paints through Cairo then.
    static bool Paint(cairo_t* cr, cairo_surface_t* source, float x, float y, float alpha,
                      const Ui::Rect& area);

    // Paints the ARGB32 `source` through `sourceFromUser` (user px to source px, an affine map
    // such as a turned raster's), sampled bilinear and transparent past its edges, faded by
    // `alpha`, OVER, within `area` (rounded out to whole pixels: the caller's bound of the samples)
    // and the context's clip, as cairo_paint_with_alpha does with a
    // BILINEAR surface pattern: Cairo's general affine path costs several times these loops, and a
    // turned wheel pays it every frame. Only texels the map can reach are read, row by row. A clip
    // of whole-pixel rectangles is composed straight into the target; any other clip (rounded,
    // between pixels) through a kept scratch image that Cairo then paints through the clip. False,
    // nothing drawn, for another operator, a context matrix other than the identity or a target
    // that is not an ARGB32 image. With `clear` (the source's own map), four samples starting in a
    // clear tile are passed over: the same bytes, without the reads.
    static bool PaintTransformed(cairo_t* cr, cairo_surface_t* source, const cairo_matrix_t& sourceFromUser,
                                 float alpha, const Ui::Rect& area, const ClearTileMap* clear = nullptr);

    // The turned sampler goes eight pixels at a time where the processor can (AVX2), to the same
    // bytes as four at a time; wanted by default. Whether it can: tests compare the two.
    static bool UseWideSampling(bool wanted);
};

} // namespace Platform::Paint
