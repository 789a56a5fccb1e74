/*
 * These tests check Random in three steps: exact output for known seeds, the limits and spread of
 * the range methods, and the shared generator under several threads. Every generator gets a fixed
 * seed, so a failure repeats on the next run. The shared generator is process-wide state, so its
 * test reseeds it before comparing it with a private generator of the same seed.
 */
#include "Platform/Core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <thread>
#include <vector>

using Platform::Random;

TEST(RandomSequence, PinsTheAlgorithmWithKnownOutputs)
{
    // xoshiro256** seeded through splitmix64, as published; a replay must not depend on the build.
    Random fromZero(0);
    // Seed zero is worth pinning because xoshiro never leaves an all-zero state; splitmix64
    // spreads the seed into a usable one. A change to the seeding, the state update or the output
    // step shows up here.
    const uint64_t expectedZero[] = {0x99EC5F36CB75F2B4ULL, 0xBF6E1F784956452AULL, 0x1A5F849D4933E6E0ULL,
                                     0x6AA594F1262D2D2CULL};
    for (const uint64_t expected : expectedZero)
        EXPECT_EQ(fromZero.NextUInt64(), expected);
    Random from42(42);
    EXPECT_EQ(from42.NextUInt64(), 0x15780B2E0C2EC716ULL);
    EXPECT_EQ(from42.NextUInt64(), 0x6104D9866D113A7EULL);
}

TEST(RandomSequence, SameSeedSameSequenceOverMixedCalls)
{
    Random a(123456789);
    Random b(123456789);
    Random other(123456790);
    bool differs = false;
    for (int i = 0; i < 200; ++i) {
        // Kept in a variable because it is compared twice; a second call would advance a and put
        // it out of step with b.
        const int32_t x = a.Next(1000);
        EXPECT_EQ(x, b.Next(1000));
        EXPECT_EQ(a.NextDouble(), b.NextDouble());
        EXPECT_EQ(a.NextInt64(-5, 5), b.NextInt64(-5, 5));
        EXPECT_EQ(a.Next(), b.Next());
        // Until the first difference, other makes the same calls as a, so the draws compared are
        // at the same position. After that the short circuit skips its draw, as the answer is
        // settled.
        differs = differs || x != other.Next(1000);
        (void)other.NextDouble();
        (void)other.NextInt64(-5, 5);
        (void)other.Next();
    }
    EXPECT_TRUE(differs) << "a neighbouring seed gives another sequence";

    // Eleven is not a multiple of eight, so filling by 64-bit words would have to end with a
    // partial one.
    std::array<uint8_t, 11> bytesA{};
    std::array<uint8_t, 11> bytesB{};
    Random(7).NextBytes(bytesA);
    Random(7).NextBytes(bytesB);
    EXPECT_EQ(bytesA, bytesB);
}

TEST(RandomBounds, StaysInsideEveryRangeAndCoversIt)
{
    Random random(99);
    std::array<int, 10> seen{};
    for (int i = 0; i < 10'000; ++i) {
        const int32_t below = random.Next(10);
        ASSERT_GE(below, 0);
        ASSERT_LT(below, 10);
        // The ASSERTs above end the test on a bad value, so it can never index outside the ten
        // counters.
        ++seen[static_cast<size_t>(below)];

        const int32_t ranged = random.Next(-5, 5);
        ASSERT_GE(ranged, -5);
        ASSERT_LT(ranged, 5);

        // The width of this range, 2^32 - 1, does not fit int32_t, so computing it in that type
        // would overflow.
        const int32_t wide =
            random.Next(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
        ASSERT_LT(wide, std::numeric_limits<int32_t>::max());

        ASSERT_GE(random.Next(), 0);
        ASSERT_LT(random.Next(), std::numeric_limits<int32_t>::max());

        const double unit = random.NextDouble();
        ASSERT_GE(unit, 0.0);
        ASSERT_LT(unit, 1.0);

        const int64_t big = random.NextInt64(-3'000'000'000LL, 3'000'000'000LL);
        ASSERT_GE(big, -3'000'000'000LL);
        ASSERT_LT(big, 3'000'000'000LL);
        ASSERT_GE(random.NextInt64(), 0);
    }
    // Each value of ten should show about 1000 times; a biased reduction would skew this.
    for (const int count : seen) {
        // With 10,000 draws over ten values the standard deviation is about 30, so a margin of 150
        // is roughly five deviations.
        EXPECT_GT(count, 850);
        EXPECT_LT(count, 1150);
    }
}

TEST(RandomBounds, DegenerateAndInvalidRanges)
{
    Random random(1);
    // A bound of zero and a pair of equal bounds are accepted and return the lower bound; only
    // negative bounds or reversed pairs throw.
    EXPECT_EQ(random.Next(0), 0);
    EXPECT_EQ(random.Next(1), 0);
    EXPECT_EQ(random.Next(5, 5), 5);
    EXPECT_EQ(random.NextInt64(-8, -7), -8);
    EXPECT_EQ(random.NextInt64(0), 0);
    EXPECT_THROW((void)random.Next(-1), std::invalid_argument);
    EXPECT_THROW((void)random.Next(5, 4), std::invalid_argument);
    EXPECT_THROW((void)random.NextInt64(-1), std::invalid_argument);
    EXPECT_THROW((void)random.NextInt64(2, 1), std::invalid_argument);
    // The full int64 width must not overflow the range computation.
    const int64_t full =
        random.NextInt64(std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
    // The upper bound stays exclusive even at full width.
    EXPECT_LT(full, std::numeric_limits<int64_t>::max());
}

TEST(RandomShared, ReseedsForTestsAndStaysConsistentAcrossThreads)
{
    Random::SeedSharedForTests(2024);
    Random reference(2024);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(Random::Shared().NextUInt64(), reference.NextUInt64());

    // Draws from four threads at once must be exactly the sequence one thread would see, in
    // some order: a lost or doubled state update would change the set.
    constexpr int kThreads = 4;
    constexpr int kDrawsPerThread = 2'000;
    Random::SeedSharedForTests(77);
    // One inner vector per thread, created before the threads start, so each thread appends only
    // to its own and the test needs no lock.
    std::vector<std::vector<uint64_t>> drawn(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&drawn, t] {
            for (int i = 0; i < kDrawsPerThread; ++i)
                drawn[static_cast<size_t>(t)].push_back(Random::Shared().NextUInt64());
        });
    }
    for (auto& thread : threads)
        thread.join();
    std::vector<uint64_t> all;
    for (const auto& part : drawn)
        all.insert(all.end(), part.begin(), part.end());
    std::vector<uint64_t> expected;
    Random sequential(77);
    for (int i = 0; i < kThreads * kDrawsPerThread; ++i)
        expected.push_back(sequential.NextUInt64());
    // The order in which threads draw is unpredictable, so both lists of 8,000 values are sorted.
    // Comparing whole lists, not sets, also catches a value drawn twice.
    std::sort(all.begin(), all.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(all, expected);
}
