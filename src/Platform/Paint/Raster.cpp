/*
 * Holds one premultiplied ARGB32 image with its Cairo pattern and measures where its ink lies, so
 * that painters can skip clear parts and treat opaque ones specially. Each measuring method scans
 * the pixel words on its first call, sets a flag and hands out the kept result from then on, so it
 * should first be asked once the drawing is finished. InkRunShare rests on InkRuns, and UniformInk
 * on InkBox. ReleasePixels drops the image but keeps what was measured, and RestorePixels makes an
 * empty image of the same size. Halved builds smaller copies on demand, and DifferingTiles
 * compares two rasters to find what changed between them.
 */
#include "Platform/Paint/Raster.h"

#include "Platform/Paint/PixelMemory.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace Platform::Paint {

namespace {

// One halving of a premultiplied ARGB32 image across (byX) or down: each output pixel is the
// rounded mean of the two it covers, the missing one of an odd edge transparent.
cairo_surface_t* HalveOnce(cairo_surface_t* source, bool byX)
{
    // Drawing Cairo still holds back has to land in the image before its bytes are read directly;
    // the measuring methods below flush for the same reason.
    cairo_surface_flush(source);
    const int width = cairo_image_surface_get_width(source);
    const int height = cairo_image_surface_get_height(source);
    // Rounded up so that an odd edge keeps its last pixel: a width of 5 gives 3 columns, the third
    // covering column 4 and a missing column 5.
    const int outWidth = byX ? (width + 1) / 2 : width;
    const int outHeight = byX ? height : (height + 1) / 2;
    cairo_surface_t* out = PixelMemory::NewImage(outWidth, outHeight);
    // The failed surface itself is returned rather than null, so the caller checks its status and
    // still has to destroy it.
    if (cairo_surface_status(out) != CAIRO_STATUS_SUCCESS) return out;
    const unsigned char* in = cairo_image_surface_get_data(source);
    unsigned char* data = cairo_image_surface_get_data(out);
    const int inStride = cairo_image_surface_get_stride(source);
    const int outStride = cairo_image_surface_get_stride(out);
    const auto pixel = [&](int x, int y) -> uint32_t {
        // Only the second pixel of a pair can fall outside, at an odd edge. Counting it as clear
        // fades that edge: an opaque 255 there becomes (255 + 0 + 1) >> 1 = 128.
        if (x >= width || y >= height) return 0;
        return reinterpret_cast<const uint32_t*>(in + static_cast<std::ptrdiff_t>(y) * inStride)[x];
    };
    for (int y = 0; y < outHeight; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * outStride);
        for (int x = 0; x < outWidth; ++x) {
            const uint32_t a = byX ? pixel(2 * x, y) : pixel(x, 2 * y);
            const uint32_t b = byX ? pixel(2 * x + 1, y) : pixel(x, 2 * y + 1);
            uint32_t mean = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                // The added 1 rounds a half up: 254 and 255 give 510 >> 1 = 255. The largest sum,
                // 511, also halves to 255, so no channel spills into the next one.
                const uint32_t sum = ((a >> shift) & 0xffu) + ((b >> shift) & 0xffu) + 1u;
                mean |= (sum >> 1) << shift;
            }
            row[x] = mean;
        }
    }
    // The pixels were written without Cairo's knowledge, so it has to be told before it next uses
    // the surface.
    cairo_surface_mark_dirty(out);
    return out;
}

// The first column in [from, to) holding a non-transparent pixel, `to` when none; eight at a
// time where a run of them is transparent.
int FirstInk(const uint32_t* row, int from, int to)
{
    int x = from;
    // A block with ink only ends this loop; the single steps below find the exact column. With ink
    // at column 10 of 20, the block 0 to 7 is passed, the block 8 to 15 stops the loop, and two
    // single steps reach 10.
    for (; x + 8 <= to; x += 8) {
        uint32_t any = 0;
        for (int i = 0; i < 8; ++i)
            any |= row[x + i];
        if (any != 0) break;
    }
    while (x < to && row[x] == 0)
        ++x;
    return x;
}

// One past the last column in [from, to) holding a non-transparent pixel, `from` when none.
int InkEnd(const uint32_t* row, int from, int to)
{
    int end = to;
    // The mirror of FirstInk: each block covers the eight columns just before `end`, and since
    // `end` is exclusive the single steps test the column at end - 1.
    for (; end - 8 >= from; end -= 8) {
        uint32_t any = 0;
        for (int i = 1; i <= 8; ++i)
            any |= row[end - i];
        if (any != 0) break;
    }
    while (end > from && row[end - 1] == 0)
        --end;
    return end;
}

// Calls run(first, end) for each run of consecutive set flags (a row of tiles), left to right.
template <class TFlag, class TRun> void ForEachRun(const std::vector<TFlag>& flags, TRun run)
{
    const int count = static_cast<int>(flags.size());
    for (int c = 0; c < count;) {
        if (flags[static_cast<std::size_t>(c)] == 0) {
            ++c;
            continue;
        }
        // The flag at `first` is set, so the loop below moves on by at least one and no run is
        // empty. Flags 0 1 1 0 1 give run(1, 3) and run(4, 5).
        const int first = c;
        while (c < count && flags[static_cast<std::size_t>(c)] != 0)
            ++c;
        run(first, c);
    }
}

} // namespace

// Members are initialised in the order they are declared, so _surface must be declared ahead of
// _pattern, which is made from it. A failed allocation shows only in the surface's status, which
// the measuring methods check before they read.
Raster::Raster(int width, int height)
    : _surface(PixelMemory::NewImage(width, height)), _pattern(cairo_pattern_create_for_surface(_surface)),
      _width(width), _height(height)
{
}

// Both Cairo calls accept null, so a raster whose pixels were already released needs no case of
// its own. The pattern holds its own reference to the surface, so the buffer is freed only when
// both have gone.
Raster::~Raster()
{
    cairo_pattern_destroy(_pattern);
    cairo_surface_destroy(_surface);
}

// Takes both boxes while there are still pixels to read; their flags are then set, so OpaqueBox
// and InkBox go on answering without an image.
void Raster::ReleasePixels()
{
    if (!_surface) return;
    (void)OpaqueBox();
    (void)InkBox();
    // The smaller copies have images of their own, which would otherwise stay in memory after the
    // full one had gone.
    _halved.clear();
    cairo_pattern_destroy(_pattern);
    cairo_surface_destroy(_surface);
    _pattern = nullptr;
    _surface = nullptr;
}

// The new image is transparent: the old picture does not come back and has to be drawn again. What
// was measured earlier is left as it was, so it fits only if the same picture is drawn.
void Raster::RestorePixels()
{
    if (_surface) return;
    _surface = PixelMemory::NewImage(_width, _height);
    _pattern = cairo_pattern_create_for_surface(_surface);
}

const std::vector<InkSpan>& Raster::InkSpans() const
{
    if (_inkKnown) return _ink;
    _inkKnown = true;
    // The band count is rounded up so that a short last band has its entry. Left = _width with
    // Right = 0 is an empty span: the first inked row replaces both through min and max, and a
    // band without ink keeps it.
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
        // No lower bound is needed: the scan from the left found ink in this row, so this one
        // stops there at the latest.
        int right = _width;
        while (row[right - 1] == 0)
            --right;
        InkSpan& band = _ink[static_cast<std::size_t>(y / InkBandRows)];
        band.Left = std::min(band.Left, left);
        band.Right = std::max(band.Right, right);
    }
    return _ink;
}

// Marks the inked tiles of one tile row at a time and joins neighbours into runs. Runs are not
// joined downwards, so they come out top to bottom, left to right, and do not overlap.
const std::vector<InkRun>& Raster::InkRuns() const
{
    if (_runsKnown) return _runs;
    _runsKnown = true;
    _runs.clear();
    // If the pixels cannot be read, the result is no runs with a share of 1, which tells it apart
    // from a fully transparent image: that has no runs and a share of 0.
    _runShare = 1;
    if (cairo_surface_status(_surface) != CAIRO_STATUS_SUCCESS || _width <= 0 || _height <= 0) return _runs;
    cairo_surface_flush(_surface);
    const unsigned char* data = cairo_image_surface_get_data(_surface);
    const int stride = cairo_image_surface_get_stride(_surface);
    if (!data) return _runs;
    const int columns = (_width + InkTileSide - 1) / InkTileSide;
    std::vector<uint32_t> inked(static_cast<std::size_t>(columns));
    long inkedArea = 0;
    for (int top = 0; top < _height; top += InkTileSide) {
        const int bottom = std::min(top + InkTileSide, _height);
        std::fill(inked.begin(), inked.end(), 0u);
        for (int y = top; y < bottom; ++y) {
            // Premultiplied: a transparent pixel is the zero word whatever its colour, so a
            // tile's words OR to zero exactly when it holds no ink.
            const auto* row =
                reinterpret_cast<const uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
            for (int c = 0; c < columns; ++c) {
                const int from = c * InkTileSide, to = std::min(from + InkTileSide, _width);
                uint32_t any = 0;
                for (int x = from; x < to; ++x)
                    any |= row[x];
                inked[static_cast<std::size_t>(c)] |= any;
            }
        }
        ForEachRun(inked, [&](int first, int end) {
            const int x = first * InkTileSide;
            // The last tile may stick out past the image, so the run is cut at its edge. With a
            // side of 16 and a width of 40, a run over tiles 1 and 2 starts at 16 and is min(48,
            // 40) - 16 = 24 wide.
            const InkRun run{x, top, std::min(end * InkTileSide, _width) - x, bottom - top};
            inkedArea += static_cast<long>(run.Width) * run.Height;
            _runs.push_back(run);
        });
    }
    // This is the share of the image the runs cover, clear pixels within inked tiles included, so
    // it is at least the share that holds ink.
    _runShare = static_cast<double>(inkedArea) / (static_cast<double>(_width) * _height);
    return _runs;
}

// Returns rectangles that cover every differing pixel, rounded out to tiles. An empty list means
// the pixels are equal; one rectangle over the whole image is the answer when the two cannot be
// compared. Above `most` rectangles, their common bounding box is returned instead.
std::vector<InkRun> DifferingTiles(const Raster& before, const Raster& after, std::size_t most)
{
    const int width = after.Width(), height = after.Height();
    const InkRun whole{0, 0, width, height};
    // Tested ahead of HasPixels, so a raster compared with itself gives no difference even after
    // its pixels were released.
    if (&before == &after) return {};
    if (!before.HasPixels() || !after.HasPixels() || before.Width() != width || before.Height() != height)
        return {whole};
    cairo_surface_flush(before.Surface());
    cairo_surface_flush(after.Surface());
    const unsigned char* a = cairo_image_surface_get_data(before.Surface());
    const unsigned char* b = cairo_image_surface_get_data(after.Surface());
    const int strideA = cairo_image_surface_get_stride(before.Surface());
    const int strideB = cairo_image_surface_get_stride(after.Surface());
    if (a == nullptr || b == nullptr || width <= 0 || height <= 0) return {whole};
    const int side = Raster::InkTileSide;
    const int columns = (width + side - 1) / side;
    const auto rowBytes = static_cast<std::size_t>(width) * 4;
    std::vector<char> differs(static_cast<std::size_t>(columns));
    std::vector<InkRun> rects;
    // Rectangles the tile row above ended with, open to the next one running alike.
    std::vector<std::size_t> open, nextOpen;
    // Starts inside out, so the first run sets all four edges through min and max.
    InkRun box{width, height, 0, 0}; // right and bottom as edges while it is gathered
    for (int top = 0; top < height; top += side) {
        const int bottom = std::min(top + side, height);
        std::fill(differs.begin(), differs.end(), char{0});
        bool any = false;
        for (int y = top; y < bottom; ++y) {
            const unsigned char* ra = a + static_cast<std::ptrdiff_t>(y) * strideA;
            const unsigned char* rb = b + static_cast<std::ptrdiff_t>(y) * strideB;
            // Most rows of a redrawn layer are as they were: one compare clears the whole row.
            if (std::memcmp(ra, rb, rowBytes) == 0) continue;
            any = true;
            for (int c = 0; c < columns; ++c) {
                // One differing row is enough to mark a tile, so its remaining rows need no
                // compare.
                if (differs[static_cast<std::size_t>(c)] != 0) continue;
                const int from = c * side, to = std::min(from + side, width);
                const auto offset = static_cast<std::size_t>(from) * 4;
                if (std::memcmp(ra + offset, rb + offset, static_cast<std::size_t>(to - from) * 4) != 0)
                    differs[static_cast<std::size_t>(c)] = 1;
            }
        }
        // Cleared even when the tile row has no differences; after the swap nothing is open, so a
        // rectangle never grows across an unchanged row.
        nextOpen.clear();
        if (any) {
            ForEachRun(differs, [&](int first, int end) {
                const int x = first * side, right = std::min(end * side, width);
                box = {std::min(box.X, x), std::min(box.Y, top), std::max(box.Width, right),
                       std::max(box.Height, bottom)};
                // Only a run with the same left edge and width extends the rectangle above, which
                // keeps the result exact to the tile. Anything else starts a new rectangle.
                const auto joins = std::ranges::find_if(
                    open, [&](std::size_t i) { return rects[i].X == x && rects[i].Width == right - x; });
                if (joins != open.end()) {
                    rects[*joins].Height = bottom - rects[*joins].Y;
                    nextOpen.push_back(*joins);
                } else {
                    nextOpen.push_back(rects.size());
                    rects.push_back({x, top, right - x, bottom - top});
                }
            });
        }
        std::swap(open, nextOpen);
    }
    // Exceeding `most` takes at least one rectangle, so the box has been filled by then. Its last
    // two fields are still edges and become a width and height here.
    if (rects.size() > most) return {{box.X, box.Y, box.Width - box.X, box.Height - box.Y}};
    return rects;
}

// The share is worked out as part of InkRuns, so that has to run before the field is read.
double Raster::InkRunShare() const
{
    (void)InkRuns();
    return _runShare;
}

// Grows two boxes from the centre pixel and keeps the larger. The result is fully opaque but not
// always the largest such box, and it is empty when the centre pixel is not opaque, even if other
// parts are.
const InkRun& Raster::OpaqueBox() const
{
    if (_opaqueKnown) return _opaque;
    _opaqueKnown = true;
    _opaque = {};
    if (cairo_surface_status(_surface) != CAIRO_STATUS_SUCCESS || _width <= 0 || _height <= 0) return _opaque;
    cairo_surface_flush(_surface);
    const unsigned char* data = cairo_image_surface_get_data(_surface);
    const int stride = cairo_image_surface_get_stride(_surface);
    if (!data) return _opaque;
    constexpr uint32_t kOpaque = 0xff000000u;
    const auto row = [&](int y) {
        return reinterpret_cast<const uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    };
    const int cx = _width / 2, cy = _height / 2;
    const uint32_t* centre = row(cy);
    if ((centre[cx] & kOpaque) != kOpaque) return _opaque;
    // First box: the whole opaque stretch of the centre row, then as many rows up and down as are
    // opaque over that full stretch. This suits a rectangle with plain edges.
    int left = cx, right = cx + 1;
    while (left > 0 && (centre[left - 1] & kOpaque) == kOpaque)
        --left;
    while (right < _width && (centre[right] & kOpaque) == kOpaque)
        ++right;
    const auto opaqueRow = [&](int y) {
        const uint32_t* r = row(y);
        // ANDing the words keeps the alpha byte at 0xff only if each pixel has 0xff there, so one
        // test at the end settles the row.
        uint32_t all = kOpaque;
        for (int x = left; x < right; ++x)
            all &= r[x];
        return (all & kOpaque) == kOpaque;
    };
    int top = cy, bottom = cy + 1;
    while (top > 0 && opaqueRow(top - 1))
        --top;
    while (bottom < _height && opaqueRow(bottom))
        ++bottom;
    _opaque = {left, top, right - left, bottom - top};
    // A box that fills the image cannot be beaten, so the second search is spared.
    if (_opaque.Width == _width && _opaque.Height == _height) return _opaque;
    // A round shape (a disc) holds a far larger box grown alike every way from the centre than
    // its widest row's: each side moves out while the line it takes in is opaque.
    const auto opaqueSpan = [&](int y, int from, int to) {
        const uint32_t* r = row(y);
        uint32_t all = kOpaque;
        for (int x = from; x < to; ++x)
            all &= r[x];
        return (all & kOpaque) == kOpaque;
    };
    const auto opaqueColumn = [&](int x, int from, int to) {
        uint32_t all = kOpaque;
        for (int y = from; y < to; ++y)
            all &= row(y)[x];
        return (all & kOpaque) == kOpaque;
    };
    int l = cx, r = cx + 1, t = cy, b = cy + 1;
    for (bool grew = true; grew;) {
        // Each test uses the sides as already moved in this pass, so the new corners are checked
        // too. A blocked side is tried again next pass, and the loop ends after a pass in which no
        // side moved.
        grew = false;
        if (l > 0 && opaqueColumn(l - 1, t, b)) grew = (--l, true);
        if (r < _width && opaqueColumn(r, t, b)) grew = (++r, true);
        if (t > 0 && opaqueSpan(t - 1, l, r)) grew = (--t, true);
        if (b < _height && opaqueSpan(b, l, r)) grew = (++b, true);
    }
    // A disc of radius 50 shows the gain: its centre row gives a box about 100 wide but very few
    // rows high, while the even growth reaches about 70 x 70. On a tie the first box stays.
    if (static_cast<int64_t>(r - l) * (b - t) > static_cast<int64_t>(_opaque.Width) * _opaque.Height)
        _opaque = {l, t, r - l, b - t};
    return _opaque;
}

const ClearTileMap& Raster::ClearTiles() const
{
    if (_clearKnown) return _clear;
    _clearKnown = true;
    if (_surface != nullptr) _clear = ClearTileMap::Of(_surface);
    return _clear;
}

// Finds the tightest box round the non-transparent pixels; it stays empty when there are none or
// the image cannot be read.
const InkRun& Raster::InkBox() const
{
    if (_inkBoxKnown) return _inkBox;
    _inkBoxKnown = true;
    _inkBox = {};
    if (!_surface || cairo_surface_status(_surface) != CAIRO_STATUS_SUCCESS) return _inkBox;
    cairo_surface_flush(_surface);
    const unsigned char* data = cairo_image_surface_get_data(_surface);
    const int stride = cairo_image_surface_get_stride(_surface);
    if (!data) return _inkBox;
    const auto rowAt = [&](int y) {
        return reinterpret_cast<const uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    };
    // The first and last ink rows are found from either end; between them only the columns
    // outside the box found so far are read, so a full-width band (a vignette) costs two rows.
    int top = 0;
    while (top < _height && FirstInk(rowAt(top), 0, _width) == _width)
        ++top;
    if (top == _height) return _inkBox;
    int left = FirstInk(rowAt(top), 0, _width);
    int right = InkEnd(rowAt(top), left, _width);
    int bottom = _height;
    // The row at `top` is known to hold ink, so the scan stops above it and `bottom` ends at least
    // one past `top`.
    while (bottom - 1 > top && FirstInk(rowAt(bottom - 1), 0, _width) == _width)
        --bottom;
    for (int y = top + 1; y < bottom; ++y) {
        const uint32_t* row = rowAt(y);
        // Both helpers return the bound they were given when they find nothing, so the sides only
        // move outwards. With the box at 10 to 20, ink at columns 5 and 30 makes it 5 to 31.
        if (left > 0) left = FirstInk(row, 0, left);
        if (right < _width) right = InkEnd(row, right, _width);
    }
    if (left < right) _inkBox = {left, top, right - left, bottom - top};
    return _inkBox;
}

// Returns the one pixel word that fills the whole ink box, or 0 when the words differ or cannot be
// read.
uint32_t Raster::UniformInk() const
{
    if (_uniformKnown) return _uniform;
    _uniformKnown = true;
    _uniform = 0;
    const InkRun& box = InkBox();
    // The box outlives released pixels, so a filled box alone does not mean there is an image to
    // read.
    if (!_surface || box.Width <= 0 || box.Height <= 0) return _uniform;
    cairo_surface_flush(_surface);
    const unsigned char* data = cairo_image_surface_get_data(_surface);
    const int stride = cairo_image_surface_get_stride(_surface);
    if (!data) return _uniform;
    const uint32_t first =
        reinterpret_cast<const uint32_t*>(data + static_cast<std::ptrdiff_t>(box.Y) * stride)[box.X];
    // Most rasters differ within their first row (an anti-aliased corner): the scan ends there.
    for (int y = box.Y; y < box.Y + box.Height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = box.X; x < box.X + box.Width; ++x)
            if (row[x] != first) return _uniform;
    }
    _uniform = first;
    return _uniform;
}

// Returns a pattern over the image halved this many times on each axis, or null if a copy cannot
// be made. The raster owns the pattern, and ReleasePixels destroys the smaller copies, so a caller
// must not hold one past that without a reference of its own.
cairo_pattern_t* Raster::Halved(int halvesX, int halvesY) const
{
    if (halvesX <= 0 && halvesY <= 0) return _pattern;
    for (const HalvedCopy& copy : _halved)
        if (copy.HalvesX == halvesX && copy.HalvesY == halvesY) return copy.Pattern.get();
    if (cairo_surface_status(_surface) != CAIRO_STATUS_SUCCESS) return nullptr;
    // Built from the nearest smaller copy already kept, so a shrinking element halves each
    // level once.
    cairo_surface_t* from = cairo_surface_reference(_surface);
    int doneX = 0, doneY = 0;
    for (const HalvedCopy& copy : _halved) {
        // A copy halved too far on either axis cannot serve; among the rest the one with the most
        // halvings wins. For 2 across and 1 down with (1, 0), (1, 1) and (2, 2) kept, the first
        // two are taken in turn and the third is passed over, which leaves one halving across.
        if (copy.HalvesX > halvesX || copy.HalvesY > halvesY || copy.HalvesX + copy.HalvesY <= doneX + doneY)
            continue;
        cairo_surface_t* kept = nullptr;
        cairo_pattern_get_surface(copy.Pattern.get(), &kept);
        cairo_surface_destroy(from);
        // cairo_pattern_get_surface lends the surface without adding a reference, so one is taken
        // here to match the later destroy.
        from = cairo_surface_reference(kept);
        doneX = copy.HalvesX;
        doneY = copy.HalvesY;
    }
    for (; doneX < halvesX || doneY < halvesY;) {
        // Halvings across are done before those down. Steps on the way are dropped; only the size
        // asked for is kept.
        const bool byX = doneX < halvesX;
        cairo_surface_t* next = HalveOnce(from, byX);
        cairo_surface_destroy(from);
        from = next;
        if (cairo_surface_status(from) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(from);
            return nullptr;
        }
        (byX ? doneX : doneY) += 1;
    }
    HalvedCopy copy;
    copy.HalvesX = halvesX;
    copy.HalvesY = halvesY;
    copy.Pattern.reset(cairo_pattern_create_for_surface(from));
    // The new pattern has its own reference, so dropping this one leaves the image alive for as
    // long as the pattern lives.
    cairo_surface_destroy(from);
    _halved.push_back(std::move(copy));
    return _halved.back().Pattern.get();
}

} // namespace Platform::Paint
