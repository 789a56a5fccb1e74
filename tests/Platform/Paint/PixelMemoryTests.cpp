// Pixel buffers and the allocator: a screen's rasters freed must leave the heap as small as it was,
// however many screens came and went before. Without the fixed threshold the first large free
// teaches glibc to carve the next raster of that size out of the heap, where a small block
// allocated after it pins it resident once it is freed.
#include "Platform/Paint/PixelMemory.h"
#include "Platform/Paint/Raster.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Platform::Paint {
namespace {

#if defined(__GLIBC__)
std::size_t HeapBytes()
{
    // Bytes the main heap holds from the system, in use or free: what stays resident.
    return mallinfo2().arena;
}

TEST(PixelMemory, FreedRastersLeaveTheHeapAsItWas)
{
    ASSERT_TRUE(PixelMemory::KeepLargeBlocksOutOfHeap());
    // A table's worth of rasters (a quarter screen each), shown, closed, shown again.
    constexpr int kSide = 512;
    constexpr int kScreens = 4;
    constexpr std::size_t kRasterBytes = std::size_t{kSide} * kSide * 4;
    std::vector<std::unique_ptr<int>> pins;
    const std::size_t before = HeapBytes();
    for (int screen = 0; screen < kScreens; ++screen) {
        std::vector<std::unique_ptr<Raster>> shown;
        for (int i = 0; i < 3; ++i) {
            shown.push_back(std::make_unique<Raster>(kSide, kSide));
            // What the app allocates meanwhile (an element, a text) lies above it in the heap.
            pins.push_back(std::make_unique<int>(i));
        }
        ASSERT_NE(cairo_surface_status(shown.back()->Surface()), CAIRO_STATUS_NO_MEMORY);
    }
    EXPECT_LT(HeapBytes(), before + kRasterBytes)
        << "freed rasters stayed in the heap: " << (HeapBytes() - before) / 1024 << " KiB more";
}
#endif

} // namespace
} // namespace Platform::Paint
