#pragma once

// The unsigned arithmetic under Decimal: a fixed 224-bit integer and the few operations the
// decimal rules need. Private to Platform/Core; inline so the word loops stay in the caller.
#include "Platform/Core/Decimal.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace Platform::DecimalWide {

inline constexpr uint32_t kTenToThe9 = 1'000'000'000u;
inline constexpr int kDigitsPerChunk = 9;

// An unsigned integer of 224 bits, low word first: room for a 96-bit coefficient scaled by 10^28
// (190 bits), for a 192-bit product, and for their sums.
struct Wide
{
    static constexpr int Words = 7;
    std::array<uint32_t, Words> W{};
};

inline Wide WideOf(const Decimal& d)
{
    Wide v;
    v.W[0] = d.Lo();
    v.W[1] = d.Mid();
    v.W[2] = d.Hi();
    return v;
}

inline bool IsZeroWide(const Wide& v)
{
    for (uint32_t w : v.W) {
        if (w != 0) {
            return false;
        }
    }
    return true;
}

inline bool Fits96(const Wide& v)
{
    for (int i = 3; i < Wide::Words; ++i) {
        if (v.W[i] != 0) {
            return false;
        }
    }
    return true;
}

inline bool FitsWord(const Wide& v)
{
    for (int i = 1; i < Wide::Words; ++i) {
        if (v.W[i] != 0) {
            return false;
        }
    }
    return true;
}

inline bool IsOdd(const Wide& v)
{
    return (v.W[0] & 1u) != 0;
}

inline int CompareWide(const Wide& a, const Wide& b)
{
    for (int i = Wide::Words - 1; i >= 0; --i) {
        if (a.W[i] != b.W[i]) {
            return a.W[i] < b.W[i] ? -1 : 1;
        }
    }
    return 0;
}

inline void MulSmall(Wide& v, uint32_t m)
{
    uint64_t carry = 0;
    for (uint32_t& w : v.W) {
        const uint64_t t = uint64_t{w} * m + carry;
        w = static_cast<uint32_t>(t);
        carry = t >> 32;
    }
}

inline void AddSmall(Wide& v, uint32_t a)
{
    uint64_t carry = a;
    for (int i = 0; i < Wide::Words && carry != 0; ++i) {
        const uint64_t t = uint64_t{v.W[i]} + carry;
        v.W[i] = static_cast<uint32_t>(t);
        carry = t >> 32;
    }
}

// Divides in place and returns the remainder.
inline uint32_t DivSmall(Wide& v, uint32_t d)
{
    uint64_t rem = 0;
    for (int i = Wide::Words - 1; i >= 0; --i) {
        const uint64_t cur = (rem << 32) | v.W[i];
        v.W[i] = static_cast<uint32_t>(cur / d);
        rem = cur % d;
    }
    return static_cast<uint32_t>(rem);
}

inline void AddWide(Wide& a, const Wide& b)
{
    uint64_t carry = 0;
    for (int i = 0; i < Wide::Words; ++i) {
        const uint64_t t = uint64_t{a.W[i]} + b.W[i] + carry;
        a.W[i] = static_cast<uint32_t>(t);
        carry = t >> 32;
    }
}

// a -= b; a must not be below b.
inline void SubWide(Wide& a, const Wide& b)
{
    int64_t borrow = 0;
    for (int i = 0; i < Wide::Words; ++i) {
        const int64_t t = int64_t{a.W[i]} - b.W[i] - borrow;
        a.W[i] = static_cast<uint32_t>(t);
        borrow = t < 0 ? 1 : 0;
    }
}

inline void MulPow10(Wide& v, int power)
{
    constexpr std::array<uint32_t, kDigitsPerChunk> kSmallPowers = {
        1, 10, 100, 1'000, 10'000, 100'000, 1'000'000, 10'000'000, 100'000'000};
    for (; power >= kDigitsPerChunk; power -= kDigitsPerChunk) {
        MulSmall(v, kTenToThe9);
    }
    if (power > 0) {
        MulSmall(v, kSmallPowers[static_cast<size_t>(power)]);
    }
}

inline Wide Multiply(const Wide& a, const Wide& b)
{
    constexpr int kInputWords = 3;
    Wide p;
    for (int i = 0; i < kInputWords; ++i) {
        uint64_t carry = 0;
        for (int j = 0; j < kInputWords; ++j) {
            const uint64_t t = uint64_t{a.W[i]} * b.W[j] + p.W[i + j] + carry;
            p.W[i + j] = static_cast<uint32_t>(t);
            carry = t >> 32;
        }
        p.W[i + kInputWords] = static_cast<uint32_t>(carry);
    }
    return p;
}

inline int HighestBit(const Wide& v)
{
    for (int i = Wide::Words - 1; i >= 0; --i) {
        if (v.W[i] != 0) {
            return i * 32 + (31 - std::countl_zero(v.W[i]));
        }
    }
    return -1;
}

// Quotient into num, remainder returned. Binary long division: only the rare divisors wider
// than 32 bits come here.
inline Wide DivModWide(Wide& num, const Wide& den)
{
    Wide rem;
    if (FitsWord(den)) {
        rem.W[0] = DivSmall(num, den.W[0]);
        return rem;
    }
    Wide quo;
    for (int bit = HighestBit(num); bit >= 0; --bit) {
        MulSmall(rem, 2);
        rem.W[0] |= (num.W[static_cast<size_t>(bit / 32)] >> (bit % 32)) & 1u;
        if (CompareWide(rem, den) >= 0) {
            SubWide(rem, den);
            quo.W[static_cast<size_t>(bit / 32)] |= 1u << (bit % 32);
        }
    }
    num = quo;
    return rem;
}

} // namespace Platform::DecimalWide
