#include "Platform/Paint/PixelMemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Platform::Paint {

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
#if defined(__GLIBC__)
    (void)malloc_trim(0);
#endif
}

} // namespace Platform::Paint
