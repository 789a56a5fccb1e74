/*
 * Seeding, raw steps and bounded draws are layered here: Seed expands one 64-bit value into the
 * four state words, Step advances them, and Below turns steps into unbiased values under a bound.
 * The public methods check their arguments, take the mutex once and then call Step or Below, which
 * must not lock because std::mutex is not recursive. Replaying a seed gives the same values only
 * if the calls come in the same order with the same arguments.
 */
#include "Platform/Core/Random.h"

#include <bit>
#include <limits>
#include <random>
#include <stdexcept>

namespace Platform {

namespace {

constexpr uint64_t kSplitMixIncrement = 0x9E3779B97F4A7C15ULL;
constexpr uint64_t kSplitMixMultiplier1 = 0xBF58476D1CE4E5B9ULL;
constexpr uint64_t kSplitMixMultiplier2 = 0x94D049BB133111EBULL;
constexpr int kDoubleMantissaBits = 53;
constexpr double kDoubleUnit = 1.0 / static_cast<double>(uint64_t{1} << kDoubleMantissaBits);
constexpr int kBitsPerByte = 8;

// Advances the caller's state and returns a scrambled copy of it, so repeated calls on one
// variable give a different word each time.
uint64_t SplitMix64(uint64_t& state)
{
    uint64_t z = (state += kSplitMixIncrement);
    z = (z ^ (z >> 30)) * kSplitMixMultiplier1;
    z = (z ^ (z >> 27)) * kSplitMixMultiplier2;
    return z ^ (z >> 31);
}

uint64_t DeviceSeed()
{
    std::random_device device;
    return (static_cast<uint64_t>(device()) << 32) ^ static_cast<uint64_t>(device());
}

} // namespace

Random::Random() : Random(DeviceSeed()) {}

Random::Random(uint64_t seed)
{
    Seed(seed);
}

Random& Random::Shared()
{
    static Random shared;
    return shared;
}

void Random::SeedSharedForTests(uint64_t seed)
{
    Shared().Seed(seed);
}

// Works on its own copy of seed, which SplitMix64 moves forward for each word. The lock keeps a
// concurrent draw from seeing a half-replaced state.
void Random::Seed(uint64_t seed)
{
    const std::lock_guard lock(_gate);
    // splitmix64 never yields four zero words in a row, so the state is never all zero.
    for (auto& word : _state)
        word = SplitMix64(seed);
}

uint64_t Random::Step()
{
    // xoshiro256** (Blackman and Vigna).
    const uint64_t result = std::rotl(_state[1] * 5, 7) * 9;
    // Taken before _state[1] changes below. The updates feed each other, so reordering them
    // changes the sequence for every seed.
    const uint64_t t = _state[1] << 17;
    _state[2] ^= _state[0];
    _state[3] ^= _state[1];
    _state[1] ^= _state[2];
    _state[0] ^= _state[3];
    _state[2] ^= t;
    _state[3] = std::rotl(_state[3], 45);
    return result;
}

// For a bound of 10 the threshold is 2^64 mod 10 = 6: draws 0 to 5 are rejected and the rest split
// evenly over ten residues. A rejection costs an extra step.
uint64_t Random::Below(uint64_t boundExclusive)
{
    // Avoids a modulo by zero and leaves the state untouched.
    if (boundExclusive == 0) return 0;
    // Draws below this threshold would favour the small residues; reject them.
    const uint64_t threshold = (0 - boundExclusive) % boundExclusive;
    for (;;) {
        const uint64_t draw = Step();
        if (draw >= threshold) return draw % boundExclusive;
    }
}

int32_t Random::Next()
{
    const std::lock_guard lock(_gate);
    return static_cast<int32_t>(Below(std::numeric_limits<int32_t>::max()));
}

int32_t Random::Next(int32_t maxExclusive)
{
    if (maxExclusive < 0) throw std::invalid_argument("Random::Next: maxExclusive is negative");
    const std::lock_guard lock(_gate);
    return static_cast<int32_t>(Below(static_cast<uint64_t>(maxExclusive)));
}

int32_t Random::Next(int32_t minInclusive, int32_t maxExclusive)
{
    if (minInclusive > maxExclusive) throw std::invalid_argument("Random::Next: minInclusive > maxExclusive");
    // Widened first, as INT32_MAX - INT32_MIN does not fit in 32 bits.
    const auto range = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    const std::lock_guard lock(_gate);
    return static_cast<int32_t>(minInclusive + static_cast<int64_t>(Below(range)));
}

int64_t Random::NextInt64()
{
    const std::lock_guard lock(_gate);
    return static_cast<int64_t>(Below(std::numeric_limits<int64_t>::max()));
}

int64_t Random::NextInt64(int64_t maxExclusive)
{
    if (maxExclusive < 0) throw std::invalid_argument("Random::NextInt64: maxExclusive is negative");
    const std::lock_guard lock(_gate);
    return static_cast<int64_t>(Below(static_cast<uint64_t>(maxExclusive)));
}

int64_t Random::NextInt64(int64_t minInclusive, int64_t maxExclusive)
{
    if (minInclusive > maxExclusive)
        throw std::invalid_argument("Random::NextInt64: minInclusive > maxExclusive");
    // Unsigned wrap-around gives the exact width even for the full int64 range.
    const uint64_t range = static_cast<uint64_t>(maxExclusive) - static_cast<uint64_t>(minInclusive);
    const std::lock_guard lock(_gate);
    return static_cast<int64_t>(static_cast<uint64_t>(minInclusive) + Below(range));
}

double Random::NextDouble()
{
    const std::lock_guard lock(_gate);
    return static_cast<double>(Step() >> (64 - kDoubleMantissaBits)) * kDoubleUnit;
}

uint64_t Random::NextUInt64()
{
    const std::lock_guard lock(_gate);
    return Step();
}

// Bytes come from each word lowest first. Ten bytes take two steps, and the unused six bytes of
// the second are dropped, so two calls for five bytes differ from one for ten.
void Random::NextBytes(std::span<uint8_t> buffer)
{
    const std::lock_guard lock(_gate);
    for (size_t i = 0; i < buffer.size();) {
        uint64_t word = Step();
        for (size_t b = 0; b < sizeof(word) && i < buffer.size(); ++b, ++i) {
            buffer[i] = static_cast<uint8_t>(word);
            word >>= kBitsPerByte;
        }
    }
}

} // namespace Platform
