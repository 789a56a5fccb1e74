#pragma once

// Internal layout of the JSON tree, shared by the JsonValue*.cpp files only.

#include "Json/JsonValue.h"

#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Casino::Net {

// Every node starts with one word: the kind in the low byte, above it the text length in bytes
// (Number, String) or the flag (Bool). Containers keep their count in their own field.
struct JsonValue::Node
{
    static constexpr int KindBits = 8;
    static constexpr uint64_t KindMask = (uint64_t{1} << KindBits) - 1;

    uint64_t Head = 0;

    [[nodiscard]] JsonKind Kind() const noexcept { return static_cast<JsonKind>(Head & KindMask); }
    [[nodiscard]] size_t Size() const noexcept { return static_cast<size_t>(Head >> KindBits); }
    static constexpr uint64_t MakeHead(JsonKind kind, size_t size) noexcept
    {
        return static_cast<uint64_t>(kind) | (static_cast<uint64_t>(size) << KindBits);
    }

    // Bridges for the internals, which reach the handle through this friend.
    static JsonValue Wrap(std::shared_ptr<Node> node) noexcept { return JsonValue(std::move(node)); }
    static const std::shared_ptr<Node>& HandleOf(const JsonValue& value) noexcept { return value._node; }
};

using JsonNode = JsonValue::Node;

// Every text a node points at (lexemes, strings, keys) is followed by at least this many
// readable bytes, so the writer may copy and scan whole words past its end.
inline constexpr size_t JsonTextPadding = 16;

// A Number's lexeme or a String's decoded text; the bytes live in the node's owner.
struct JsonTextNode : JsonNode
{
    const char* Data = nullptr;

    [[nodiscard]] std::string_view Text() const noexcept { return {Data, Size()}; }
};

struct JsonMemberSlot
{
    const char* Key;
    size_t KeyLength;
    JsonNode* Value; // null for JSON null

    [[nodiscard]] std::string_view KeyText() const noexcept { return {Key, KeyLength}; }
};

// Open-addressing table of member positions (position + 1; 0 marks a free bucket).
struct JsonKeyIndex
{
    uint32_t Mask = 0;
    uint32_t* Buckets = nullptr;
};

// Owners of values stored into a container from another owner, by slot position: reading the
// slot hands out a handle that shares that owner, and replacing the slot releases it.
using JsonKeepList = std::vector<std::shared_ptr<const void>>;

class JsonArena;

struct JsonContainerNode : JsonNode
{
    uint32_t Count = 0;
    uint32_t Capacity = 0;
    void* Slots = nullptr; // JsonNode*[] for an Array, JsonMemberSlot[] for an Object
    JsonArena* Owner = nullptr;
    JsonKeepList* Keep = nullptr;
    JsonKeyIndex* Index = nullptr;

    [[nodiscard]] JsonNode** Items() const noexcept { return static_cast<JsonNode**>(Slots); }
    [[nodiscard]] JsonMemberSlot* Members() const noexcept { return static_cast<JsonMemberSlot*>(Slots); }
};

// Bump allocator owning a document's bytes and nodes. Nothing allocated here is destroyed one
// by one: every node type is trivially destructible; keep lists are owned separately.
class JsonArena
{
public:
    static constexpr size_t Alignment = 8;

    JsonArena() = default;
    explicit JsonArena(size_t firstBlockBytes) { AddBlock(firstBlockBytes); }
    JsonArena(const JsonArena&) = delete;
    JsonArena& operator=(const JsonArena&) = delete;
    // Releases what the keep lists hold without recursing once per nesting level, so a built
    // chain of any depth is destroyed with a bounded stack.
    ~JsonArena();

    // 8-aligned raw bytes.
    [[nodiscard]] void* Allocate(size_t bytes)
    {
        bytes = (bytes + Alignment - 1) & ~(Alignment - 1);
        if (static_cast<size_t>(_end - _cursor) < bytes) AddBlock(bytes);
        std::byte* result = _cursor;
        _cursor += bytes;
        return result;
    }
    // Bytes for text (rounded up, so the cursor stays aligned).
    [[nodiscard]] char* AllocateText(size_t bytes) { return static_cast<char*>(Allocate(bytes)); }
    template <typename T> [[nodiscard]] T* New()
    {
        static_assert(std::is_trivially_destructible_v<T>);
        return std::construct_at(static_cast<T*>(Allocate(sizeof(T))));
    }
    template <typename T> [[nodiscard]] T* NewArray(size_t count)
    {
        static_assert(std::is_trivially_destructible_v<T> && std::is_trivially_default_constructible_v<T>);
        return static_cast<T*>(Allocate(sizeof(T) * count));
    }
    // A copy followed by JsonTextPadding zero bytes.
    [[nodiscard]] std::string_view CopyText(std::string_view text)
    {
        char* bytes = AllocateText(text.size() + JsonTextPadding);
        if (!text.empty()) std::memcpy(bytes, text.data(), text.size());
        std::memset(bytes + text.size(), 0, JsonTextPadding);
        return {bytes, text.size()};
    }
    JsonKeepList& KeepListOf(JsonContainerNode& container)
    {
        if (container.Keep == nullptr)
            container.Keep = _keepLists.emplace_back(std::make_unique<JsonKeepList>()).get();
        return *container.Keep;
    }

private:
    static constexpr size_t MinBlockBytes = 256;

    void AddBlock(size_t atLeast)
    {
        size_t size = atLeast > _nextBlockBytes ? atLeast : _nextBlockBytes;
        auto block = std::make_unique_for_overwrite<std::byte[]>(size);
        _cursor = block.get();
        if (_firstBlock) {
            _moreBlocks.push_back(std::move(block));
        } else {
            _firstBlock = std::move(block);
        }
        _end = _cursor + size;
        _nextBlockBytes = size * 2;
    }

    std::unique_ptr<std::byte[]> _firstBlock; // most documents need no other
    std::vector<std::unique_ptr<std::byte[]>> _moreBlocks;
    std::vector<std::unique_ptr<JsonKeepList>> _keepLists;
    std::byte* _cursor = nullptr;
    std::byte* _end = nullptr;
    size_t _nextBlockBytes = MinBlockBytes;
};

// A builder-made container: its own small arena for child arrays and new keys.
struct JsonBuiltContainer
{
    JsonArena Arena;
    JsonContainerNode Node;
};

// A builder-made scalar owning its padded text: inline when short, else on the heap.
struct JsonBuiltText
{
    static constexpr size_t InlineBytes = 48;

    explicit JsonBuiltText(JsonKind kind, std::string_view text)
    {
        const size_t needed = text.size() + JsonTextPadding;
        char* bytes = Inline;
        if (needed > InlineBytes) {
            Heap = std::make_unique_for_overwrite<char[]>(needed);
            bytes = Heap.get();
        }
        if (!text.empty()) std::memcpy(bytes, text.data(), text.size());
        std::memset(bytes + text.size(), 0, JsonTextPadding);
        Node.Head = JsonNode::MakeHead(kind, text.size());
        Node.Data = bytes;
    }
    JsonBuiltText(const JsonBuiltText&) = delete;
    JsonBuiltText& operator=(const JsonBuiltText&) = delete;

    JsonTextNode Node;
    std::unique_ptr<char[]> Heap;
    char Inline[InlineBytes];
};

// Key hashing shared by the parser (duplicate detection) and lookups on large objects.
namespace JsonKeys {

// Objects with more members than this get a hash index; smaller ones are searched in order.
inline constexpr uint32_t LinearLimit = 16;

[[nodiscard]] uint64_t Hash(std::string_view key) noexcept;
// The table for `count` members (load at most one half).
[[nodiscard]] JsonKeyIndex* BuildIndex(JsonArena& arena, const JsonMemberSlot* members, uint32_t count);
// Position of the key among members, or -1.
[[nodiscard]] int64_t Find(const JsonKeyIndex* index, const JsonMemberSlot* members, uint32_t count,
                           std::string_view key) noexcept;
// Records members[position] (not yet present) in the table, growing it when half full.
void Insert(JsonArena& arena, JsonKeyIndex*& index, const JsonMemberSlot* members, uint32_t position);

} // namespace JsonKeys

// The compact writer over raw nodes.
void WriteJsonNode(std::string& builder, const JsonNode* node);

} // namespace Casino::Net
