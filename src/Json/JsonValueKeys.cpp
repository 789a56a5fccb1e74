/*
 * Hashes object keys and keeps an open-addressing table from a key to its member's position.
 * Building and inserting place positions by linear probing; lookup walks the same path and
 * compares the real keys, or scans the members in order when there is no table. A table holds
 * positions only, so it must be passed with the member array it was built on.
 */
#include "Json/JsonValueNode.h"
#include "Json/JsonValueScan.h"

#include <algorithm>
#include <bit>

namespace Casino::Net::JsonKeys {

namespace {

constexpr uint64_t kSeed = 0x9E3779B97F4A7C15ULL;
constexpr uint64_t kMultiplier = 0xBF58476D1CE4E5B9ULL;
constexpr int kFoldShift = 31;
constexpr uint32_t kMinBuckets = 64;
constexpr uint32_t kLoadDivisor = 2; // buckets per member at most half full

constexpr uint64_t Mix(uint64_t h) noexcept
{
    h *= kMultiplier;
    return h ^ (h >> kFoldShift);
}

bool KeyEquals(const JsonMemberSlot& member, std::string_view key) noexcept
{
    // The empty test guards the read of Key[0], as an empty key has no first byte.
    return member.KeyLength == key.size() &&
           (key.empty() || (member.Key[0] == key[0] && std::memcmp(member.Key, key.data(), key.size()) == 0));
}

void Place(JsonKeyIndex& index, const JsonMemberSlot* members, uint32_t position) noexcept
{
    uint64_t bucket = Hash(members[position].KeyText()) & index.Mask;
    while (index.Buckets[bucket] != 0)
        bucket = (bucket + 1) & index.Mask;
    index.Buckets[bucket] = position + 1;
}

} // namespace

uint64_t Hash(std::string_view key) noexcept
{
    // The length seeds the hash because the tail is zero-padded: otherwise "a" and "a" plus a zero
    // byte would hash alike.
    uint64_t h = kSeed ^ key.size();
    const char* p = key.data();
    size_t left = key.size();
    for (; left >= JsonScan::WordBytes; left -= JsonScan::WordBytes, p += JsonScan::WordBytes)
        h = Mix(h ^ JsonScan::Load(p));
    if (left != 0) {
        uint64_t tail = 0;
        std::memcpy(&tail, p, left);
        h = Mix(h ^ tail);
    }
    return Mix(h);
}

JsonKeyIndex* BuildIndex(JsonArena& arena, const JsonMemberSlot* members, uint32_t count)
{
    // 17 members ask for 68 buckets and get 128; a power of two lets Mask stand in for a modulo.
    const uint32_t buckets = std::bit_ceil(std::max(kMinBuckets, count * kLoadDivisor * 2));
    auto* index = arena.New<JsonKeyIndex>();
    index->Mask = buckets - 1;
    index->Buckets = arena.NewArray<uint32_t>(buckets);
    std::memset(index->Buckets, 0, sizeof(uint32_t) * buckets);
    for (uint32_t i = 0; i < count; ++i)
        Place(*index, members, i);
    return index;
}

int64_t Find(const JsonKeyIndex* index, const JsonMemberSlot* members, uint32_t count,
             std::string_view key) noexcept
{
    if (index == nullptr) {
        for (uint32_t i = 0; i < count; ++i)
            if (KeyEquals(members[i], key)) return i;
        return -1;
    }
    // The walk ends because at least half the buckets are free.
    uint64_t bucket = Hash(key) & index->Mask;
    for (uint32_t entry; (entry = index->Buckets[bucket]) != 0; bucket = (bucket + 1) & index->Mask)
        if (KeyEquals(members[entry - 1], key)) return entry - 1;
    return -1;
}

void Insert(JsonArena& arena, JsonKeyIndex*& index, const JsonMemberSlot* members, uint32_t position)
{
    // With 128 buckets the 65th member triggers a rebuild into 512, which already places
    // members[position].
    if ((position + 1) * kLoadDivisor > index->Mask + 1) {
        index = BuildIndex(arena, members, position + 1);
        return;
    }
    Place(*index, members, position);
}

} // namespace Casino::Net::JsonKeys
