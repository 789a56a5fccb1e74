#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <span>

namespace Platform {

// A seedable pseudo-random generator (xoshiro256** over a 256-bit state seeded by splitmix64):
// the same seed gives the same sequence on every platform. Not for secrets. Every instance
// guards its state with a mutex, so any instance (Shared() above all) may be used from any
// thread. Bounded draws are unbiased (rejection sampling).
class Random
{
public:
    // Seeded from std::random_device.
    Random();
    explicit Random(uint64_t seed);
    Random(const Random&) = delete;
    Random& operator=(const Random&) = delete;

    // The process-wide instance, seeded from std::random_device on first use.
    static Random& Shared();
    // Reseeds Shared() so a test can replay what it draws.
    static void SeedSharedForTests(uint64_t seed);

    // 0 <= result < INT32_MAX, as .NET's Next().
    [[nodiscard]] int32_t Next();
    // 0 <= result < maxExclusive (0 when maxExclusive is 0); throws std::invalid_argument when negative.
    [[nodiscard]] int32_t Next(int32_t maxExclusive);
    // minInclusive <= result < maxExclusive (minInclusive when equal); throws std::invalid_argument
    // when minInclusive > maxExclusive.
    [[nodiscard]] int32_t Next(int32_t minInclusive, int32_t maxExclusive);
    // 0 <= result < INT64_MAX.
    [[nodiscard]] int64_t NextInt64();
    [[nodiscard]] int64_t NextInt64(int64_t maxExclusive);
    [[nodiscard]] int64_t NextInt64(int64_t minInclusive, int64_t maxExclusive);
    // 0 <= result < 1, with 53 random bits.
    [[nodiscard]] double NextDouble();
    // All 64 bits of one step.
    [[nodiscard]] uint64_t NextUInt64();
    void NextBytes(std::span<uint8_t> buffer);

private:
    void Seed(uint64_t seed);
    uint64_t Step();                         // caller holds _gate
    uint64_t Below(uint64_t boundExclusive); // caller holds _gate; 0 for a zero bound

    std::mutex _gate;
    std::array<uint64_t, 4> _state{};
};

} // namespace Platform
