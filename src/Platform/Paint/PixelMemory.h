#pragma once

#include <cairo.h>

#include <cstddef>

namespace Platform::Paint {

// Where the pixels of rasters and composed layers live. Left to itself, glibc's allocator raises
// its mmap threshold to the size of every large block freed, so after the first screen of
// rasters goes (a game's table closed) the next ones are carved out of the heap, and freeing them
// leaves them resident among live blocks: the process kept the memory of the biggest screen it
// ever showed. With the threshold fixed, every pixel buffer is a mapping of its own, handed back
// to the system the moment its raster goes. Process-wide, once at start (the launcher calls it).
class PixelMemory
{
public:
    PixelMemory() = delete;

    // Blocks of at least this many bytes (a 64 x 128 raster) are mapped on their own: a feed
    // row's or a caption's raster, drawn again every few seconds, freed in the heap left a hole
    // that small blocks split, and the next one was carved from the top, lap after lap.
    static constexpr std::size_t kOwnMappingBytes = 32 * 1024;

    // Fixes the threshold; false where the allocator has no such setting.
    static bool KeepLargeBlocksOutOfHeap();
    // Hands the heap's wholly free pages back to the system. A screen's small rasters and
    // elements freed among live blocks leave free pages in the middle of the heap, which glibc
    // never returns on its own (it trims only the top); worth it when a screen closes, not per frame.
    // (Also drops the buffers kept for reuse below.)
    static void GiveBackFreePages();

    // A transparent ARGB32 image. One of kOwnMappingBytes or more takes the buffer of a freed
    // image whose size rounds to the same BufferBytes when one is kept: a fresh mapping costs a page fault
    // per 4 KiB on first touch, and a layer redrawn every frame at one size paid that for its whole raster.
    // The buffer goes back for reuse when the surface's last reference goes. Any thread.
    [[nodiscard]] static cairo_surface_t* NewImage(int width, int height);
    // A fresh buffer of at least this many bytes (a 256 x 256 raster) has its pages mapped when it
    // is made rather than one fault at a time as it is first drawn into.
    static constexpr std::size_t kPrefaultBytes = 256 * 1024;
    // Freed buffers kept for reuse: at most this many bytes, the oldest dropped first.
    static constexpr std::size_t kKeptBytesMax = 16 * 1024 * 1024;
    [[nodiscard]] static std::size_t KeptBytes();
    // The bytes the buffer of an image of this size holds: its rows, rounded up to a quarter
    // step between powers of two once kOwnMappingBytes or more.
    [[nodiscard]] static std::size_t BufferBytes(int width, int height);
};

} // namespace Platform::Paint
