#pragma once

// Word-at-a-time byte scans for the JSON parser and writer. Callers guarantee that a word
// starting at any position they pass can be read (padding after the text, or a length check).

#include <bit>
#include <cstdint>
#include <cstring>

namespace Casino::Net::JsonScan {

static_assert(std::endian::native == std::endian::little, "the scans take the lowest byte as the first");

inline constexpr size_t WordBytes = sizeof(uint64_t);
inline constexpr uint64_t Ones = 0x0101010101010101ULL;
inline constexpr uint64_t Highs = 0x8080808080808080ULL;
inline constexpr uint64_t kFirstPlain = 0x20; // bytes below this are control characters

[[nodiscard]] inline uint64_t Load(const char* p) noexcept
{
    uint64_t word;
    std::memcpy(&word, p, WordBytes);
    return word;
}

// High bit set in each byte of the word that is zero. Bits above the first hit may be false
// positives (borrows), the lowest one is exact: only the first hit is ever used.
[[nodiscard]] constexpr uint64_t ZeroBytes(uint64_t word) noexcept
{
    return (word - Ones) & ~word & Highs;
}

[[nodiscard]] constexpr uint64_t BytesEqual(uint64_t word, unsigned char c) noexcept
{
    return ZeroBytes(word ^ (Ones * c));
}

// Bytes below 0x20.
[[nodiscard]] constexpr uint64_t ControlBytes(uint64_t word) noexcept
{
    return (word - Ones * kFirstPlain) & ~word & Highs;
}

[[nodiscard]] constexpr size_t FirstHit(uint64_t mask) noexcept
{
    return static_cast<size_t>(std::countr_zero(mask)) / 8;
}

// The first '"' or '\\' at or after p; the text must hold one (the parser's padding does).
template <typename Char> [[nodiscard]] inline Char* FindQuoteOrBackslash(Char* p) noexcept
{
    for (;;) {
        const uint64_t word = Load(p);
        const uint64_t hits = BytesEqual(word, '"') | BytesEqual(word, '\\');
        if (hits != 0) return p + FirstHit(hits);
        p += WordBytes;
    }
}

// Length of the leading run of bytes a JSON string may hold unescaped.
[[nodiscard]] inline size_t PlainRun(const char* p, size_t length) noexcept
{
    size_t i = 0;
    for (; i + WordBytes <= length; i += WordBytes) {
        const uint64_t word = Load(p + i);
        const uint64_t hits = BytesEqual(word, '"') | BytesEqual(word, '\\') | ControlBytes(word);
        if (hits != 0) return i + FirstHit(hits);
    }
    for (; i < length; ++i) {
        const auto c = static_cast<unsigned char>(p[i]);
        if (c < kFirstPlain || c == '"' || c == '\\') return i;
    }
    return length;
}

} // namespace Casino::Net::JsonScan
