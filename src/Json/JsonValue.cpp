/*
 * Builds, edits, reads and writes JSON trees through JsonValue handles that share ownership of
 * their nodes; an empty handle is JSON null. Each built container carries an arena that holds its
 * slots, keys and the scalars made for it. Children from another owner stay where they are, and a
 * keep list beside the slots holds that owner alive. Set and Add store through StoreMember and
 * KeepSlot, and reads return through ChildHandle, which picks the right owner. Calls on the wrong
 * kind do nothing or return an empty result.
 */
#include "Json/JsonValue.h"

#include "Json/JsonValueNode.h"

#include <algorithm>
#include <charconv>

namespace Casino::Net {

namespace {

constexpr uint32_t kFirstCapacity = 4;
// The longest int64_t text, -9223372036854775808, takes 20 characters, so the conversion cannot
// run out of room.
constexpr size_t kIntegerTextBytes = 24;

// The kind check is what makes the downcast valid: null handles, scalars and the other container
// kind give nullptr.
JsonContainerNode* ContainerOf(const std::shared_ptr<JsonNode>& node, JsonKind kind) noexcept
{
    if (!node || node->Kind() != kind) return nullptr;
    return static_cast<JsonContainerNode*>(node.get());
}

// Compares control blocks, not addresses: a child and its container are different nodes but may
// share one owner.
bool SameOwner(const std::shared_ptr<JsonNode>& a, const std::shared_ptr<JsonNode>& b) noexcept
{
    return !a.owner_before(b) && !b.owner_before(a);
}

// A handle to a container's child: it shares the owner the child lives in.
JsonValue ChildHandle(const std::shared_ptr<JsonNode>& container, const JsonContainerNode& node,
                      uint32_t position, JsonNode* child)
{
    if (child == nullptr) return {};
    // A child from another owner must share that owner. Sharing the container's instead would
    // leave the handle dangling once the slot is overwritten and its keep entry released.
    if (node.Keep != nullptr && position < node.Keep->size() && (*node.Keep)[position])
        return JsonNode::Wrap(std::shared_ptr<JsonNode>((*node.Keep)[position], child));
    return JsonNode::Wrap(std::shared_ptr<JsonNode>(container, child));
}

// Records who keeps the value at a slot alive: nobody extra when it lives in the container's
// own owner, else its owner, released again when the slot is overwritten.
void KeepSlot(JsonContainerNode& node, const std::shared_ptr<JsonNode>& container, uint32_t position,
              const std::shared_ptr<JsonNode>& value)
{
    // The container's own owner is never recorded: its arena would then hold a reference to itself
    // and never be freed.
    if (value && !SameOwner(value, container)) {
        JsonKeepList& keep = node.Owner->KeepListOf(node);
        // The list grows just to the position needed, so it may be shorter than the slots, and a
        // missing or empty entry means the container's own owner.
        if (keep.size() <= position) keep.resize(position + 1);
        keep[position] = value;
    } else if (node.Keep != nullptr && position < node.Keep->size()) {
        (*node.Keep)[position].reset();
    }
}

// Makes room for one more slot, with capacities running 4, 8, 16 and so on. The old array is left
// to the arena, so slot pointers taken before this call may point to outdated slots.
template <typename Slot> void EnsureRoom(JsonContainerNode& node)
{
    if (node.Count < node.Capacity) return;
    const uint32_t capacity = std::max(kFirstCapacity, node.Capacity * 2);
    auto* slots = node.Owner->NewArray<Slot>(capacity);
    if (node.Count != 0) std::memcpy(slots, node.Slots, sizeof(Slot) * node.Count);
    node.Slots = slots;
    node.Capacity = capacity;
}

// Stores child (living in the owner or kept by `value`) under the key.
void StoreMember(JsonContainerNode& node, const std::shared_ptr<JsonNode>& container, std::string_view key,
                 JsonNode* child, const std::shared_ptr<JsonNode>& value)
{
    // A repeated key keeps its position and stored key text, and just its value changes.
    int64_t position = JsonKeys::Find(node.Index, node.Members(), node.Count, key);
    if (position < 0) {
        EnsureRoom<JsonMemberSlot>(node);
        // The key is copied because the caller's text may not outlive this call.
        const std::string_view stored = node.Owner->CopyText(key);
        position = node.Count;
        // The slot is filled before the index is touched, since the index works from the member
        // slots.
        node.Members()[position] = {stored.data(), stored.size(), child};
        ++node.Count;
        if (node.Index != nullptr) {
            JsonKeys::Insert(*node.Owner, node.Index, node.Members(), static_cast<uint32_t>(position));
        } else if (node.Count > JsonKeys::LinearLimit) {
            node.Index = JsonKeys::BuildIndex(*node.Owner, node.Members(), node.Count);
        }
    } else {
        node.Members()[position].Value = child;
    }
    // Runs last, so the slot already points to the new child when the old child's owner is
    // released.
    KeepSlot(node, container, static_cast<uint32_t>(position), value);
}

// A scalar made for a container lives in the container's owner: nobody else holds it yet.
JsonNode* OwnedText(JsonArena& owner, JsonKind kind, std::string_view text)
{
    auto* node = owner.New<JsonTextNode>();
    const std::string_view stored = owner.CopyText(text);
    node->Head = JsonNode::MakeHead(kind, stored.size());
    node->Data = stored.data();
    return node;
}

JsonValue BuiltText(JsonKind kind, std::string_view text)
{
    auto built = std::make_shared<JsonBuiltText>(kind, text);
    // The handle points to the node but shares ownership of the whole holder, so the node lives as
    // long as the handle.
    return JsonNode::Wrap(std::shared_ptr<JsonNode>(built, &built->Node));
}

JsonValue BuiltContainer(JsonKind kind)
{
    auto built = std::make_shared<JsonBuiltContainer>();
    built->Node.Head = JsonNode::MakeHead(kind, 0);
    // The node's arena sits in the same holder, so the two live and die together.
    built->Node.Owner = &built->Arena;
    return JsonNode::Wrap(std::shared_ptr<JsonNode>(built, &built->Node));
}

// The view points into the caller's buffer and must be used before that buffer goes.
template <typename Integer> std::string_view IntegerText(Integer value, char (&buffer)[kIntegerTextBytes])
{
    const auto result = std::to_chars(buffer, buffer + kIntegerTextBytes, value);
    return {buffer, static_cast<size_t>(result.ptr - buffer)};
}

} // namespace

// Frees long chains of kept values in a loop instead of by recursion, so deep nesting cannot
// exhaust the stack. If A keeps B and B keeps C, clearing A's list destroys B, which hands C to
// pending and returns; the loop then releases C.
JsonArena::~JsonArena()
{
    // The outermost arena being destroyed on this thread drains what inner ones hand it.
    thread_local JsonKeepList* tPending = nullptr;
    if (_keepLists.empty()) return;
    if (tPending != nullptr) {
        // An outer arena is draining on this thread, so the owners are moved to it and none is
        // released here.
        for (auto& list : _keepLists)
            for (auto& owner : *list)
                if (owner) tPending->push_back(std::move(owner));
        return;
    }
    JsonKeepList pending;
    tPending = &pending;
    for (auto& list : _keepLists)
        list->clear();
    while (!pending.empty()) {
        // The owner leaves the vector before it is released, because releasing it may push more
        // entries and reallocate the vector.
        std::shared_ptr<const void> owner = std::move(pending.back());
        pending.pop_back();
        owner.reset();
    }
    // The pending list is a local, so the pointer must be cleared before it goes out of scope.
    tPending = nullptr;
}

// --- builders

JsonValue JsonValue::Object()
{
    return BuiltContainer(JsonKind::Object);
}

JsonValue JsonValue::Array()
{
    return BuiltContainer(JsonKind::Array);
}

JsonValue JsonValue::Str(std::string_view text)
{
    return BuiltText(JsonKind::String, text);
}

JsonValue JsonValue::Str(const std::optional<std::string>& text)
{
    // No text gives JSON null, while an empty text stays a string.
    return text ? Str(std::string_view(*text)) : JsonValue();
}

JsonValue JsonValue::Str(const char* text)
{
    return text != nullptr ? Str(std::string_view(text)) : JsonValue();
}

JsonValue JsonValue::Bool(bool flag)
{
    auto node = std::make_shared<JsonNode>();
    // The flag travels in the head's size field as 1 or 0, so a boolean needs neither text nor
    // arena.
    node->Head = JsonNode::MakeHead(JsonKind::Bool, flag ? 1 : 0);
    return JsonValue(std::move(node));
}

JsonValue JsonValue::Num(int32_t value)
{
    char buffer[kIntegerTextBytes];
    return BuiltText(JsonKind::Number, IntegerText(value, buffer));
}

JsonValue JsonValue::Num(int64_t value)
{
    char buffer[kIntegerTextBytes];
    return BuiltText(JsonKind::Number, IntegerText(value, buffer));
}

JsonValue JsonValue::Num(const Platform::Decimal& value)
{
    return BuiltText(JsonKind::Number, value.ToString());
}

JsonValue JsonValue::RawNum(std::string_view lexeme)
{
    // The lexeme is passed on as written, with no check that it is a number; an empty one gives
    // JSON null.
    return lexeme.empty() ? JsonValue() : BuiltText(JsonKind::Number, lexeme);
}

const JsonValue& JsonValue::Null()
{
    // One shared null, which lets the Set overloads store null by reference.
    static const JsonValue kNull;
    return kNull;
}

// --- mutators

JsonValue& JsonValue::Set(std::string_view key, const JsonValue& value)
{
    if (auto* node = ContainerOf(_node, JsonKind::Object))
        StoreMember(*node, _node, key, value._node.get(), value._node);
    return *this;
}

JsonValue& JsonValue::Set(std::string_view key, std::string_view text)
{
    if (auto* node = ContainerOf(_node, JsonKind::Object))
        StoreMember(*node, _node, key, OwnedText(*node->Owner, JsonKind::String, text), nullptr);
    return *this;
}

JsonValue& JsonValue::Set(std::string_view key, const char* text)
{
    // A null pointer still writes the member, with JSON null as its value; SetIfPresent is the way
    // to leave a key out.
    return text != nullptr ? Set(key, std::string_view(text)) : Set(key, Null());
}

JsonValue& JsonValue::Set(std::string_view key, const std::optional<std::string>& text)
{
    return text ? Set(key, std::string_view(*text)) : Set(key, Null());
}

JsonValue& JsonValue::Set(std::string_view key, int32_t value)
{
    char buffer[kIntegerTextBytes];
    if (auto* node = ContainerOf(_node, JsonKind::Object))
        StoreMember(*node, _node, key, OwnedText(*node->Owner, JsonKind::Number, IntegerText(value, buffer)),
                    nullptr);
    return *this;
}

JsonValue& JsonValue::Set(std::string_view key, int64_t value)
{
    char buffer[kIntegerTextBytes];
    if (auto* node = ContainerOf(_node, JsonKind::Object))
        StoreMember(*node, _node, key, OwnedText(*node->Owner, JsonKind::Number, IntegerText(value, buffer)),
                    nullptr);
    return *this;
}

JsonValue& JsonValue::SetIfPresent(std::string_view key, std::string_view text)
{
    return text.empty() ? *this : Set(key, text);
}

JsonValue& JsonValue::SetIfPresent(std::string_view key, const std::optional<std::string>& text)
{
    // A present but empty text is skipped as well, through the overload above.
    return text ? SetIfPresent(key, std::string_view(*text)) : *this;
}

JsonValue& JsonValue::Add(const JsonValue& value)
{
    auto* node = ContainerOf(_node, JsonKind::Array);
    if (node == nullptr) return *this;
    EnsureRoom<JsonNode*>(*node);
    const uint32_t position = node->Count;
    // A null value is stored as a null pointer and still counts as an item.
    node->Items()[position] = value._node.get();
    ++node->Count;
    KeepSlot(*node, _node, position, value._node);
    return *this;
}

// --- identity, kind and access

const void* JsonValue::NodeId() const noexcept
{
    // Handles to the same node give the same id, and JSON null gives nullptr.
    return _node.get();
}

JsonKind JsonValue::Kind() const noexcept
{
    return _node ? _node->Kind() : JsonKind::Null;
}

int32_t JsonValue::Count() const noexcept
{
    if (!_node) return 0;
    const JsonKind kind = _node->Kind();
    // Scalars have no count field, so the kind is checked before the cast.
    if (kind != JsonKind::Array && kind != JsonKind::Object) return 0;
    return static_cast<int32_t>(static_cast<const JsonContainerNode*>(_node.get())->Count);
}

JsonValue::Items JsonValue::GetItems() const noexcept
{
    // Other kinds yield a range over JSON null, whose Count is 0.
    return Items(IsArray() ? *this : JsonValue());
}

JsonValue::Members JsonValue::GetMembers() const noexcept
{
    return Members(IsObject() ? *this : JsonValue());
}

JsonValue JsonValue::operator[](std::string_view key) const
{
    const auto* node = ContainerOf(_node, JsonKind::Object);
    if (node == nullptr) return {};
    const int64_t position = JsonKeys::Find(node->Index, node->Members(), node->Count, key);
    // A missing key and a stored null look the same here; Has tells them apart.
    if (position < 0) return {};
    return ChildHandle(_node, *node, static_cast<uint32_t>(position), node->Members()[position].Value);
}

JsonValue JsonValue::operator[](int32_t index) const
{
    const auto* node = ContainerOf(_node, JsonKind::Array);
    // The sign is tested before the cast, which would turn -1 into a huge position.
    if (node == nullptr || index < 0 || static_cast<uint32_t>(index) >= node->Count) return {};
    const auto position = static_cast<uint32_t>(index);
    return ChildHandle(_node, *node, position, node->Items()[position]);
}

bool JsonValue::Has(std::string_view key) const noexcept
{
    const auto* node = ContainerOf(_node, JsonKind::Object);
    return node != nullptr && JsonKeys::Find(node->Index, node->Members(), node->Count, key) >= 0;
}

JsonValue::Member JsonValue::MemberAt(int32_t index) const
{
    const auto* node = ContainerOf(_node, JsonKind::Object);
    if (node == nullptr || index < 0 || static_cast<uint32_t>(index) >= node->Count) return {};
    const auto position = static_cast<uint32_t>(index);
    const JsonMemberSlot& slot = node->Members()[position];
    // The key is a view of the stored text and does not keep the object alive; the value handle
    // holds its own owner.
    return {slot.KeyText(), ChildHandle(_node, *node, position, slot.Value)};
}

std::string_view JsonValue::RawText() const noexcept
{
    if (!_node) return {};
    const JsonKind kind = _node->Kind();
    // Booleans and containers give an empty view, as does an empty string, so Kind is needed to
    // tell them apart.
    if (kind != JsonKind::Number && kind != JsonKind::String) return {};
    return static_cast<const JsonTextNode*>(_node.get())->Text();
}

// --- text out

std::string JsonValue::ToJson() const
{
    static constexpr size_t kInitialCapacity = 256;
    std::string builder;
    builder.reserve(kInitialCapacity);
    Write(builder);
    return builder;
}

// Appends to what the builder already holds; JSON null reaches the writer as a null pointer.
void JsonValue::Write(std::string& builder) const
{
    WriteJsonNode(builder, _node.get());
}

} // namespace Casino::Net
