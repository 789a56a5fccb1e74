#pragma once

#include "Platform/Paint/PixelBlit.h"

#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Platform::Paint {

// Where a band of raster rows holds ink: columns [Left, Right), empty when Left >= Right.
struct InkSpan
{
    int Left = 0;
    int Right = 0;
};

// A run of whole ink tiles along one tile row of a raster, raster px (cut at the raster's edge).
struct InkRun
{
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
};

class Raster;

// Where two rasters of one size differ, as whole tiles of InkTileSide px (raster px, cut at the
// edge), tiles running alike from one tile row to the next joined into one rectangle. At most
// `most` rectangles; past that, the one box round every differing tile. None when they are
// equal; the whole raster when either holds no pixels or their sizes differ.
[[nodiscard]] std::vector<InkRun> DifferingTiles(const Raster& before, const Raster& after, std::size_t most);

// One element raster: an ARGB32 image and the pattern that blits it.
class Raster
{
public:
    // Raster rows per InkSpan.
    static constexpr int InkBandRows = 8;
    // The side of an ink tile, raster px.
    static constexpr int InkTileSide = 32;

    Raster(int width, int height);
    ~Raster();
    Raster(const Raster&) = delete;
    Raster& operator=(const Raster&) = delete;

    [[nodiscard]] int Width() const { return _width; }
    [[nodiscard]] int Height() const { return _height; }
    [[nodiscard]] cairo_surface_t* Surface() const { return _surface; }
    [[nodiscard]] cairo_pattern_t* Pattern() const { return _pattern; }
    // Whether it holds its pixels: a raster hidden under opaque ones gives them back and keeps
    // only its size and what was read from them (ink and opaque box), until it is drawn again.
    [[nodiscard]] bool HasPixels() const { return _surface != nullptr; }
    // Frees the image, its pattern and its halved copies (the opaque box is read first).
    void ReleasePixels();
    // A fresh, transparent image of the same size, to be drawn as the released one was.
    void RestorePixels();
    // The columns holding non-transparent pixels, per band of InkBandRows rows (top first).
    // Read from the pixels on the first call: call it only once the raster is drawn.
    [[nodiscard]] const std::vector<InkSpan>& InkSpans() const;
    // The tiles holding non-transparent pixels, as runs along each tile row (top first, left to
    // right), and what share of the raster's area they cover. Read from the pixels on the first
    // call: call it only once the raster is drawn.
    [[nodiscard]] const std::vector<InkRun>& InkRuns() const;
    [[nodiscard]] double InkRunShare() const;
    // A box of fully opaque pixels about the raster's centre (raster px; empty when the centre
    // pixel is not opaque): the larger of the widest opaque run through the centre row, as far up
    // and down as every row keeps it opaque, and the box grown from the centre pixel each way
    // while the line taken in is opaque (a disc's inner square). Read from the pixels on the
    // first call.
    [[nodiscard]] const InkRun& OpaqueBox() const;
    // The bounds of its non-transparent pixels (raster px; empty when it has none): a box's
    // anti-aliasing pad is transparent on whole pixels. Read from the pixels on the first call.
    [[nodiscard]] const InkRun& InkBox() const;
    // The one premultiplied pixel word every pixel of the ink box holds (a plain box's fill, a
    // wash), or 0 when they differ or it has no ink. Read from the pixels on the first call.
    [[nodiscard]] uint32_t UniformInk() const;
    // Which tiles are clear about them, for the turned sampler to pass over. Read from the pixels
    // on the first call: call it only once the raster is drawn.
    [[nodiscard]] const ClearTileMap& ClearTiles() const;
    // The raster averaged down by 2^halvesX across and 2^halvesY down (each pixel of it the mean
    // of the 2 x 2, 2 x 1 or 1 x 2 it covers, an odd edge padded with transparency), made once
    // and kept: a blit that shrinks the raster hard samples this instead of filtering it whole.
    // Itself for no halving; none when the image cannot be made. Call it only once the raster
    // is drawn.
    [[nodiscard]] cairo_pattern_t* Halved(int halvesX, int halvesY) const;

private:
    struct HalvedCopy
    {
        int HalvesX = 0;
        int HalvesY = 0;
        std::unique_ptr<cairo_pattern_t, void (*)(cairo_pattern_t*)> Pattern{nullptr, cairo_pattern_destroy};
    };

    cairo_surface_t* _surface = nullptr;
    cairo_pattern_t* _pattern = nullptr;
    int _width = 0;
    int _height = 0;
    mutable std::vector<InkSpan> _ink;
    mutable bool _inkKnown = false;
    mutable std::vector<InkRun> _runs;
    mutable double _runShare = 1;
    mutable bool _runsKnown = false;
    mutable InkRun _opaque;
    mutable bool _opaqueKnown = false;
    mutable InkRun _inkBox;
    mutable bool _inkBoxKnown = false;
    mutable uint32_t _uniform = 0;
    mutable bool _uniformKnown = false;
    mutable ClearTileMap _clear;
    mutable bool _clearKnown = false;
    mutable std::vector<HalvedCopy> _halved;
};

} // namespace Platform::Paint
