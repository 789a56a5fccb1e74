// Pixel buffers and the allocator: a screen's rasters freed must leave the heap as small as it was,
// however many screens came and went before. Without the fixed threshold the first large free
// teaches glibc to carve the next raster of that size out of the heap, where a small block
// allocated after it pins it resident once it is freed.
#include "Platform/Paint/PixelMemory.h"
#include "Platform/Paint/Raster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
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

// What a reused buffer must not carry over: the previous image's pixels.
bool AllTransparent(cairo_surface_t* surface)
{
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const int width = cairo_image_surface_get_width(surface);
    for (int y = 0; y < cairo_image_surface_get_height(surface); ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x)
            if (row[x] != 0) return false;
    }
    return true;
}

void FillOpaque(cairo_surface_t* surface)
{
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgba(cr, 0.9, 0.2, 0.1, 1);
    cairo_paint(cr);
    cairo_destroy(cr);
}

TEST(PixelMemory, ImagesMadeAfterOnesFreedComeBackTransparentAtTheirSize)
{
    struct Case
    {
        int Width, Height;
        bool Reused; // large enough to take the freed buffer of its size
    };
    // 64 x 128 is the smallest buffer kept; below it the allocator's own blocks serve.
    const Case cases[] = {{64, 128, true}, {705, 1171, true}, {63, 128, false}, {16, 16, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Width << "x" << c.Height);
        PixelMemory::GiveBackFreePages();
        cairo_surface_t* first = PixelMemory::NewImage(c.Width, c.Height);
        ASSERT_EQ(cairo_surface_status(first), CAIRO_STATUS_SUCCESS);
        EXPECT_TRUE(AllTransparent(first));
        FillOpaque(first);
        const unsigned char* firstData = cairo_image_surface_get_data(first);
        cairo_surface_destroy(first);
        EXPECT_EQ(PixelMemory::KeptBytes() > 0, c.Reused);

        cairo_surface_t* second = PixelMemory::NewImage(c.Width, c.Height);
        ASSERT_EQ(cairo_surface_status(second), CAIRO_STATUS_SUCCESS);
        EXPECT_EQ(cairo_image_surface_get_width(second), c.Width);
        EXPECT_EQ(cairo_image_surface_get_height(second), c.Height);
        if (c.Reused) {
            EXPECT_EQ(cairo_image_surface_get_data(second), firstData);
        }
        EXPECT_EQ(PixelMemory::KeptBytes(), 0u);
        EXPECT_TRUE(AllTransparent(second)) << "a reused buffer kept the freed image's pixels";
        cairo_surface_destroy(second);
    }
    PixelMemory::GiveBackFreePages();
    EXPECT_EQ(PixelMemory::KeptBytes(), 0u);
}

TEST(PixelMemory, AnImageALittleOtherThanOneFreedTakesItsBufferCleared)
{
    struct Case
    {
        int FreedWidth, FreedHeight, Width, Height;
        bool Reused;
    };
    // A car on the road grows a few px a frame as the camera closes in; one twice its size does not fit.
    const Case cases[] = {{300, 130, 304, 132, true},
                          {304, 132, 300, 130, true},
                          {300, 130, 600, 260, false},
                          {600, 260, 300, 130, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.FreedWidth << "x" << c.FreedHeight << " then " << c.Width << "x" << c.Height);
        PixelMemory::GiveBackFreePages();
        cairo_surface_t* freed = PixelMemory::NewImage(c.FreedWidth, c.FreedHeight);
        FillOpaque(freed);
        const unsigned char* freedData = cairo_image_surface_get_data(freed);
        cairo_surface_destroy(freed);
        cairo_surface_t* next = PixelMemory::NewImage(c.Width, c.Height);
        ASSERT_EQ(cairo_surface_status(next), CAIRO_STATUS_SUCCESS);
        EXPECT_EQ(cairo_image_surface_get_data(next) == freedData, c.Reused);
        EXPECT_EQ(PixelMemory::KeptBytes() == 0, c.Reused);
        EXPECT_EQ(cairo_image_surface_get_width(next), c.Width);
        EXPECT_TRUE(AllTransparent(next));
        cairo_surface_destroy(next);
    }
    PixelMemory::GiveBackFreePages();
}

TEST(PixelMemory, ABufferStaysWithItsImageWhileAPatternStillShowsIt)
{
    PixelMemory::GiveBackFreePages();
    cairo_surface_t* shown = PixelMemory::NewImage(256, 256);
    FillOpaque(shown);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(shown);
    cairo_surface_destroy(shown); // the raster let go; a composed copy's pattern has not
    EXPECT_EQ(PixelMemory::KeptBytes(), 0u);
    cairo_surface_t* next = PixelMemory::NewImage(256, 256);
    EXPECT_NE(cairo_image_surface_get_data(next), cairo_image_surface_get_data(shown));
    EXPECT_FALSE(AllTransparent(shown)) << "the shown image was cleared under its pattern";
    cairo_surface_destroy(next);
    cairo_pattern_destroy(pattern);
    EXPECT_GT(PixelMemory::KeptBytes(), 0u);
    PixelMemory::GiveBackFreePages();
}

TEST(PixelMemory, KeptBuffersStayUnderTheirCapOldestDroppedFirst)
{
    PixelMemory::GiveBackFreePages();
    // A screen's worth of 720 x 1280 layers freed at once: more than the cap holds.
    constexpr int kWidth = 720, kHeight = 1280;
    const std::size_t bytes = PixelMemory::BufferBytes(kWidth, kHeight);
    ASSERT_GE(bytes, std::size_t{kWidth} * kHeight * 4);
    const auto fit = PixelMemory::kKeptBytesMax / bytes;
    std::vector<cairo_surface_t*> shown;
    for (std::size_t i = 0; i < fit + 3; ++i)
        shown.push_back(PixelMemory::NewImage(kWidth, kHeight));
    const unsigned char* newest = cairo_image_surface_get_data(shown.back());
    for (cairo_surface_t* s : shown) {
        cairo_surface_destroy(s);
        EXPECT_LE(PixelMemory::KeptBytes(), PixelMemory::kKeptBytesMax);
    }
    EXPECT_EQ(PixelMemory::KeptBytes(), fit * bytes);
    cairo_surface_t* again = PixelMemory::NewImage(kWidth, kHeight);
    EXPECT_EQ(cairo_image_surface_get_data(again), newest) << "the newest freed buffer is taken first";
    cairo_surface_destroy(again);
    PixelMemory::GiveBackFreePages();
    EXPECT_EQ(PixelMemory::KeptBytes(), 0u);
}

TEST(PixelMemory, SizesWithoutPixelsKeepNothing)
{
    for (const auto& [w, h] : {std::pair{0, 10}, std::pair{10, 0}, std::pair{-5, 40}, std::pair{40, -5}}) {
        cairo_surface_t* s = PixelMemory::NewImage(w, h);
        ASSERT_NE(s, nullptr);
        if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
            EXPECT_EQ(cairo_image_surface_get_width(s) * cairo_image_surface_get_height(s), 0);
        }
        cairo_surface_destroy(s);
    }
    EXPECT_EQ(PixelMemory::KeptBytes(), 0u);
}

#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
// How many of the pages under [data, data + bytes) are in memory.
std::size_t ResidentPages(const unsigned char* data, std::size_t bytes, std::size_t& pages)
{
    const auto pageBytes = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(data) & ~(pageBytes - 1);
    const auto end = reinterpret_cast<std::uintptr_t>(data) + bytes;
    pages = (end - start + pageBytes - 1) / pageBytes;
    std::vector<unsigned char> in(pages);
    if (mincore(reinterpret_cast<void*>(start), end - start, in.data()) != 0) return 0;
    return static_cast<std::size_t>(
        std::count_if(in.begin(), in.end(), [](unsigned char c) { return (c & 1) != 0; }));
}

// A fresh screen-sized layer comes with its pages mapped, so its first draw faults none of them in.
TEST(PixelMemory, AFreshLargeImageHasItsPagesMapped)
{
    // The system must be able to map a range's pages at once (Linux 5.14 and later).
    void* probe = mmap(nullptr, 4096, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(probe, MAP_FAILED);
    const bool populates = madvise(probe, 4096, MADV_POPULATE_WRITE) == 0;
    munmap(probe, 4096);
    if (!populates) GTEST_SKIP() << "no MADV_POPULATE_WRITE here";
    ASSERT_TRUE(PixelMemory::KeepLargeBlocksOutOfHeap());
    // No kept buffer is handed out: each image below takes a fresh mapping.
    PixelMemory::GiveBackFreePages();
    for (const auto& [width, height] : {std::pair{720, 1051}, std::pair{300, 300}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        cairo_surface_t* s = PixelMemory::NewImage(width, height);
        ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
        const std::size_t bytes =
            static_cast<std::size_t>(cairo_image_surface_get_stride(s)) * static_cast<std::size_t>(height);
        std::size_t pages = 0;
        EXPECT_EQ(ResidentPages(cairo_image_surface_get_data(s), bytes, pages), pages);
        cairo_surface_destroy(s);
    }
    PixelMemory::GiveBackFreePages();
}
#endif

} // namespace
} // namespace Platform::Paint
