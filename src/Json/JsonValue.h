#pragma once

#include "Platform/Core/DateTime.h"
#include "Platform/Core/Decimal.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Casino::Net {

enum class JsonKind : int32_t
{
    Null = 0,
    Bool = 1,
    Number = 2,
    String = 3,
    Array = 4,
    Object = 5,
};

// A syntax error in JSON text. Its message is "Malformed JSON: " followed by the detail.
class JsonParseException final : public std::runtime_error
{
public:
    explicit JsonParseException(std::string_view detail);
};

// The system's one JSON value: null, bool, number (kept as its exact lexeme), string, array or
// object (insertion-ordered, case-sensitive keys). A JsonValue is a cheap shared handle to a
// node: copies share the node, a sub-tree keeps what it came from alive, and two handles are
// equal only when they refer to the same node. A default-constructed handle is the shared Null.
// Misses never fail: they return the shared Null; typed readers return the caller's fallback.
// Text is UTF-8; lengths and offsets in error texts count UTF-16 code units.
class JsonValue
{
public:
    class Items;
    class Members;
    struct Member;

    // The shared Null.
    JsonValue() noexcept = default;

    // --- builders
    static JsonValue Object();
    static JsonValue Array();
    static JsonValue Str(std::string_view text);
    // Null for a missing text.
    static JsonValue Str(const std::optional<std::string>& text);
    static JsonValue Str(const char* text);
    static JsonValue Str(const std::string& text) { return Str(std::string_view(text)); }
    static JsonValue Bool(bool flag);
    static JsonValue Num(int32_t value);
    static JsonValue Num(int64_t value);
    // The decimal's invariant text, scale kept, no exponent (2.50 -> 2.50).
    static JsonValue Num(const Platform::Decimal& value);
    // The lexeme verbatim, unchecked; Null for an empty text.
    static JsonValue RawNum(std::string_view lexeme);
    static const JsonValue& Null();

    // --- mutators: each returns the value it was called on; wrong kinds change nothing.
    JsonValue& Set(std::string_view key, const JsonValue& value);
    JsonValue& Set(std::string_view key, std::string_view text);
    JsonValue& Set(std::string_view key, const char* text);
    JsonValue& Set(std::string_view key, const std::string& text) { return Set(key, std::string_view(text)); }
    // A missing text stores JSON null.
    JsonValue& Set(std::string_view key, const std::optional<std::string>& text);
    JsonValue& Set(std::string_view key, int32_t value);
    JsonValue& Set(std::string_view key, int64_t value);
    JsonValue& Set(std::string_view key, bool value) = delete; // use Set(key, JsonValue::Bool(b))
    // Stores the text only when it is neither missing nor empty.
    JsonValue& SetIfPresent(std::string_view key, std::string_view text);
    JsonValue& SetIfPresent(std::string_view key, const std::optional<std::string>& text);
    JsonValue& SetIfPresent(std::string_view key, const std::string& text)
    {
        return SetIfPresent(key, std::string_view(text));
    }
    JsonValue& SetIfPresent(std::string_view key, const char* text)
    {
        return text != nullptr ? SetIfPresent(key, std::string_view(text)) : *this;
    }
    JsonValue& Add(const JsonValue& value);

    // --- identity and kind
    friend bool operator==(const JsonValue& a, const JsonValue& b) noexcept
    {
        return a.NodeId() == b.NodeId();
    }
    JsonKind Kind() const noexcept;
    bool IsNull() const noexcept { return Kind() == JsonKind::Null; }
    bool IsBool() const noexcept { return Kind() == JsonKind::Bool; }
    bool IsNumber() const noexcept { return Kind() == JsonKind::Number; }
    bool IsString() const noexcept { return Kind() == JsonKind::String; }
    bool IsArray() const noexcept { return Kind() == JsonKind::Array; }
    bool IsObject() const noexcept { return Kind() == JsonKind::Object; }

    // --- access
    // Members of an Object, elements of an Array, else 0.
    int32_t Count() const noexcept;
    // The live elements of an Array; empty for every other kind.
    Items GetItems() const noexcept;
    // The live members of an Object in first-stored order; empty for every other kind.
    Members GetMembers() const noexcept;
    // The member, or Null on a miss or a non-Object.
    JsonValue operator[](std::string_view key) const;
    JsonValue operator[](const char* key) const { return (*this)[std::string_view(key)]; }
    JsonValue operator[](const std::string& key) const { return (*this)[std::string_view(key)]; }
    // The element, or Null when out of range or not an Array.
    JsonValue operator[](int32_t index) const;
    bool Has(std::string_view key) const noexcept;
    // Range-for over an Array's elements; nothing for every other kind (Objects included).
    auto begin() const noexcept;
    auto end() const noexcept;

    // --- typed readers (never throw)
    std::string AsString(std::string_view fallback) const;
    // No value where AsString would give its fallback.
    std::optional<std::string> AsString() const;
    bool AsBool(bool fallback) const noexcept;
    int32_t AsInt(int32_t fallback) const noexcept;
    int64_t AsLong(int64_t fallback) const noexcept;
    std::optional<int32_t> AsNullableInt() const noexcept;
    double AsDouble(double fallback) const noexcept;
    Platform::Decimal AsDecimal(const Platform::Decimal& fallback) const noexcept;
    Platform::DateTime AsTimestamp(Platform::DateTime fallback) const noexcept;
    std::optional<Platform::DateTime> AsNullableTimestamp() const noexcept;
    // The Number's lexeme or the String's text without a copy; empty for other kinds.
    std::string_view RawText() const noexcept;

    // --- text in and out
    // Never throws on malformed text: false with value Null and the error text.
    static bool TryParse(std::string_view text, JsonValue& value, std::string& error);
    // A missing text ("empty payload").
    static bool TryParse(const std::optional<std::string>& text, JsonValue& value, std::string& error);
    static bool TryParse(const std::string& text, JsonValue& value, std::string& error)
    {
        return TryParse(std::string_view(text), value, error);
    }
    // A null pointer is a missing text.
    static bool TryParse(const char* text, JsonValue& value, std::string& error);
    // Throws JsonParseException ("Malformed JSON: " + detail, the prefix once).
    static JsonValue Parse(std::string_view text);
    std::string ToJson() const;
    std::string ToString() const { return ToJson(); }
    void Write(std::string& builder) const;
    static void WriteString(std::string& builder, std::string_view text);

    // Nesting allowed below the top value.
    static constexpr int MaxDepth = 64;

    struct Node;

private:
    friend struct Node;
    explicit JsonValue(std::shared_ptr<Node> node) noexcept : _node(std::move(node)) {}
    const void* NodeId() const noexcept;

    // Null for the shared Null; otherwise the node, possibly aliasing the arena it lives in.
    std::shared_ptr<Node> _node;

private:
    // The member at a position of an Object (Key empty and Value Null out of range).
    Member MemberAt(int32_t index) const;
};

// One member of an Object: the key is valid while the object lives.
struct JsonValue::Member
{
    std::string_view Key;
    JsonValue Value;
};

// Read-only live view of an Array's elements; iterators keep the array alive.
class JsonValue::Items
{
public:
    class iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = JsonValue;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = JsonValue;
        iterator() = default;
        JsonValue operator*() const { return _owner[_index]; }
        iterator& operator++()
        {
            ++_index;
            return *this;
        }
        iterator operator++(int)
        {
            iterator copy = *this;
            ++_index;
            return copy;
        }
        friend bool operator==(const iterator& a, const iterator& b) { return a._index == b._index; }

    private:
        friend class Items;
        iterator(JsonValue owner, int32_t index) : _owner(std::move(owner)), _index(index) {}
        JsonValue _owner;
        int32_t _index = 0;
    };

    int32_t Count() const noexcept { return _owner.Count(); }
    bool Empty() const noexcept { return Count() == 0; }
    JsonValue operator[](int32_t index) const { return _owner[index]; }
    iterator begin() const { return iterator(_owner, 0); }
    iterator end() const { return iterator(_owner, Count()); }

private:
    friend class JsonValue;
    explicit Items(JsonValue owner) : _owner(std::move(owner)) {}
    JsonValue _owner; // an Array, or the shared Null
};

// Read-only live view of an Object's members in first-stored order.
class JsonValue::Members
{
public:
    using Member = JsonValue::Member;
    class iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Member;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = Member;
        iterator() = default;
        Member operator*() const { return _owner.MemberAt(_index); }
        iterator& operator++()
        {
            ++_index;
            return *this;
        }
        iterator operator++(int)
        {
            iterator copy = *this;
            ++_index;
            return copy;
        }
        friend bool operator==(const iterator& a, const iterator& b) { return a._index == b._index; }

    private:
        friend class Members;
        iterator(JsonValue owner, int32_t index) : _owner(std::move(owner)), _index(index) {}
        JsonValue _owner;
        int32_t _index = 0;
    };

    int32_t Count() const noexcept { return _owner.Count(); }
    bool Empty() const noexcept { return Count() == 0; }
    Member At(int32_t index) const { return _owner.MemberAt(index); }
    iterator begin() const { return iterator(_owner, 0); }
    iterator end() const { return iterator(_owner, Count()); }

private:
    friend class JsonValue;
    explicit Members(JsonValue owner) : _owner(std::move(owner)) {}
    JsonValue _owner; // an Object, or the shared Null
};

inline auto JsonValue::begin() const noexcept
{
    return GetItems().begin();
}
inline auto JsonValue::end() const noexcept
{
    return GetItems().end();
}

} // namespace Casino::Net
