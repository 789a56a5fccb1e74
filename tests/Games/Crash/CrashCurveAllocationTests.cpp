// MultiplierAt runs on every screen tick and must allocate nothing beyond its decimal result. The
// binary's global allocator counts the allocations made on this thread while a probe is open.
// Under AddressSanitizer the allocator is the sanitizer's own (a replacement would pair its
// frees with the sanitizer's news), so the probe is not installed there and the tests skip.
#include "Games/Crash/CrashCurve.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kProbeInstalled = false;
#else
constexpr bool kProbeInstalled = true;
#endif
thread_local bool tCounting = false;
thread_local long tAllocations = 0;

} // namespace

#if !defined(__SANITIZE_ADDRESS__)

// Out of line, so the compiler never pairs an inlined malloc with a delete it cannot see through.
[[gnu::noinline]] void* operator new(std::size_t size)
{
    if (tCounting) ++tAllocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    ::operator delete(p);
}
#endif

namespace Casino::Games::Crash {
namespace {

// Counts what this thread allocates while it lives.
class AllocationProbe
{
public:
    AllocationProbe()
    {
        tAllocations = 0;
        tCounting = true;
    }
    ~AllocationProbe() { tCounting = false; }
    AllocationProbe(const AllocationProbe&) = delete;
    AllocationProbe& operator=(const AllocationProbe&) = delete;
    [[nodiscard]] long Count() const { return tAllocations; }
};

TEST(CrashCurveAllocation, TheProbeSeesAnAllocation)
{
    if (!kProbeInstalled) GTEST_SKIP() << "the sanitizer owns the allocator";
    AllocationProbe probe;
    auto* held = new int(7);
    delete held;
    EXPECT_EQ(probe.Count(), 1) << "the probe would miss the allocations the next test looks for";
}

TEST(CrashCurveAllocation, MultiplierAtAllocatesNothing)
{
    if (!kProbeInstalled) GTEST_SKIP() << "the sanitizer owns the allocator";
    Platform::Decimal last;
    long allocations = 0;
    {
        AllocationProbe probe;
        // A long round at the crash screen's 16 ms tick, and the edges.
        for (double ms = -32; ms < 60000; ms += 16)
            last = CrashCurve::MultiplierAt(ms);
        last = CrashCurve::MultiplierAt(1e9);
        allocations = probe.Count();
    }
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(last.Scale(), 2);
}

} // namespace
} // namespace Casino::Games::Crash
