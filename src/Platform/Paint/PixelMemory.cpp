#include "Platform/Paint/PixelMemory.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace Platform::Paint {

namespace {

struct Block
{
    unsigned char* Data = nullptr;
    std::size_t Bytes = 0;
};

// Maps a fresh block's pages in one call: faulted one by one as the first draw or copy touches
// them, a screen-sized layer spent a millisecond and more in the kernel. Where the system cannot
// (before Linux 5.14), the pages fault in as they are touched, as before.
void Prefault(unsigned char* data, std::size_t bytes)
{
#if defined(MADV_POPULATE_WRITE)
    static const auto pageBytes = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(data);
    const auto page = start & ~(pageBytes - 1);
    (void)madvise(reinterpret_cast<void*>(page), bytes + (start - page), MADV_POPULATE_WRITE);
#else
    (void)data;
    (void)bytes;
#endif
}

class KeptBlocks
{
public:
    unsigned char* Take(std::size_t bytes)
    {
        const std::lock_guard lock(_mutex);
        // Newest first: the buffer a layer freed when it was last drawn.
        for (auto it = _blocks.rbegin(); it != _blocks.rend(); ++it) {
            if (it->Bytes != bytes) continue;
            unsigned char* data = it->Data;
            _bytes -= it->Bytes;
            _blocks.erase(std::next(it).base());
            return data;
        }
        return nullptr;
    }

    void Give(Block block)
    {
        std::deque<Block> dropped;
        {
            const std::lock_guard lock(_mutex);
            if (block.Bytes > PixelMemory::kKeptBytesMax) {
                dropped.push_back(block);
            } else {
                while (_bytes + block.Bytes > PixelMemory::kKeptBytesMax) {
                    _bytes -= _blocks.front().Bytes;
                    dropped.push_back(_blocks.front());
                    _blocks.pop_front();
                }
                _bytes += block.Bytes;
                _blocks.push_back(block);
            }
        }
        for (const Block& b : dropped)
            std::free(b.Data);
    }

    void DropAll()
    {
        std::deque<Block> dropped;
        {
            const std::lock_guard lock(_mutex);
            dropped.swap(_blocks);
            _bytes = 0;
        }
        for (const Block& b : dropped)
            std::free(b.Data);
    }

    std::size_t Bytes() const
    {
        const std::lock_guard lock(_mutex);
        return _bytes;
    }

private:
    mutable std::mutex _mutex;
    std::deque<Block> _blocks;
    std::size_t _bytes = 0;
};

KeptBlocks& Kept()
{
    // Never destroyed: a surface freed during exit still hands its buffer back.
    static auto* kept = new KeptBlocks;
    return *kept;
}

const cairo_user_data_key_t kBlockKey{};

void GiveBack(void* block)
{
    auto* owned = static_cast<Block*>(block);
    Kept().Give(*owned);
    delete owned;
}

} // namespace

bool PixelMemory::KeepLargeBlocksOutOfHeap()
{
#if defined(__GLIBC__)
    // Setting the threshold at all also switches off its growth on each free.
    return mallopt(M_MMAP_THRESHOLD, static_cast<int>(kOwnMappingBytes)) == 1;
#else
    return false;
#endif
}

void PixelMemory::GiveBackFreePages()
{
    Kept().DropAll();
#if defined(__GLIBC__)
    (void)malloc_trim(0);
#endif
}

cairo_surface_t* PixelMemory::NewImage(int width, int height)
{
    const int stride = width > 0 ? cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width) : -1;
    if (stride <= 0 || height <= 0) return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    const std::size_t bytes = static_cast<std::size_t>(stride) * static_cast<std::size_t>(height);
    if (bytes < kOwnMappingBytes) return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);

    const std::size_t capacity = BufferBytes(width, height);
    unsigned char* data = Kept().Take(capacity);
    if (data != nullptr) {
        std::memset(data, 0, bytes);
    } else {
        // A fresh mapping is zero already.
        data = static_cast<unsigned char*>(std::calloc(capacity, 1));
        if (data == nullptr) return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
        if (capacity >= kPrefaultBytes) Prefault(data, capacity);
    }
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, width, height, stride);
    auto* block = new Block{data, capacity};
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_set_user_data(surface, &kBlockKey, block, GiveBack) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        delete block;
        std::free(data);
        return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    }
    return surface;
}

std::size_t PixelMemory::BufferBytes(int width, int height)
{
    const int stride = width > 0 ? cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width) : -1;
    if (stride <= 0 || height <= 0) return 0;
    const std::size_t bytes = static_cast<std::size_t>(stride) * static_cast<std::size_t>(height);
    if (bytes < kOwnMappingBytes) return bytes;
    // Quarter steps between powers of two: a quarter wasted at most, and a sprite that grows or
    // shrinks a little frame by frame keeps landing on the buffer it freed.
    std::size_t power = kOwnMappingBytes;
    while (power * 2 <= bytes)
        power *= 2;
    const std::size_t step = power / 4;
    return (bytes + step - 1) / step * step;
}

std::size_t PixelMemory::KeptBytes()
{
    return Kept().Bytes();
}

} // namespace Platform::Paint
