#include "Json/JsonValueNode.h"
#include "Json/JsonValueScan.h"

#include <algorithm>
#include <array>

namespace Casino::Net {

namespace {

static_assert(JsonTextPadding >= 2 * JsonScan::WordBytes, "lexemes are copied as two whole words");

constexpr size_t kLongestEscape = 6; // \u001f
// Room asked before each value or separator: literals and punctuation, written as whole words.
constexpr size_t kPieceRoom = 4 * JsonScan::WordBytes;
// Strings are escaped in chunks so a long one never asks for six times its length at once.
constexpr size_t kEscapeChunk = 4096;
constexpr size_t kShortLexeme = 2 * JsonScan::WordBytes;
constexpr size_t kInlineFrames = JsonValue::MaxDepth + 2;
constexpr char kHexDigits[] = "0123456789abcdef";
constexpr int kNibbleBits = 4;
constexpr unsigned char kNibbleMask = 0x0F;

inline void Store(char* out, uint64_t word) noexcept
{
    std::memcpy(out, &word, JsonScan::WordBytes);
}

[[nodiscard]] constexpr uint64_t WordOf(std::string_view text) noexcept
{
    uint64_t word = 0;
    for (size_t i = 0; i < text.size(); ++i)
        word |= static_cast<uint64_t>(static_cast<unsigned char>(text[i])) << (8 * i);
    return word;
}

constexpr std::string_view kNullText = "null";
constexpr std::string_view kTrueText = "true";
constexpr std::string_view kFalseText = "false";
constexpr uint64_t kNullWord = WordOf(kNullText);
constexpr uint64_t kTrueWord = WordOf(kTrueText);
constexpr uint64_t kFalseWord = WordOf(kFalseText);

// The letter of a two-character escape, or 0 for the \u form.
constexpr std::array<char, 256> kEscapeLetters = [] {
    std::array<char, 256> letters{};
    letters['"'] = '"';
    letters['\\'] = '\\';
    letters['\b'] = 'b';
    letters['\t'] = 't';
    letters['\n'] = 'n';
    letters['\f'] = 'f';
    letters['\r'] = 'r';
    return letters;
}();

[[nodiscard]] inline uint64_t NeedsEscape(uint64_t word) noexcept
{
    return JsonScan::BytesEqual(word, '"') | JsonScan::BytesEqual(word, '\\') | JsonScan::ControlBytes(word);
}

// Escapes `length` bytes of padded text into out, which has room for six bytes per input byte
// plus a word. Whole words are copied first and the escape, if any, then overwrites its place.
char* EscapeInto(char* out, const char* p, size_t length) noexcept
{
    const char* const stop = p + length;
    while (p < stop) {
        const uint64_t word = JsonScan::Load(p);
        Store(out, word);
        const uint64_t hits = NeedsEscape(word);
        const size_t plain = hits != 0 ? JsonScan::FirstHit(hits) : JsonScan::WordBytes;
        if (plain >= static_cast<size_t>(stop - p)) return out + (stop - p);
        p += plain;
        out += plain;
        if (hits == 0) continue;
        const auto c = static_cast<unsigned char>(*p++);
        const char letter = kEscapeLetters[c];
        out[0] = '\\';
        if (letter != 0) {
            out[1] = letter;
            out += 2;
        } else {
            out[1] = 'u';
            out[2] = '0';
            out[3] = '0';
            out[4] = kHexDigits[c >> kNibbleBits];
            out[5] = kHexDigits[c & kNibbleMask];
            out += kLongestEscape;
        }
    }
    return out;
}

struct Room
{
    char* Out;
    char* End;
};

// Writes straight into the builder's bytes: the builder is grown ahead of each piece and cut
// back to what was written at the end (also when an allocation fails midway).
class Sink
{
public:
    explicit Sink(std::string& builder) : _builder(builder), _committed(builder.size()) {}
    Sink(const Sink&) = delete;
    Sink& operator=(const Sink&) = delete;
    ~Sink() { _builder.resize(_committed); }

    [[nodiscard]] Room Start() noexcept
    {
        char* at = _builder.data() + _committed;
        return {at, _builder.data() + _builder.size()};
    }
    [[nodiscard]] Room Grow(char* out, size_t bytes)
    {
        _committed = static_cast<size_t>(out - _builder.data());
        _builder.resize(std::max({_committed + bytes, _builder.size() * 2, _builder.capacity()}));
        return {_builder.data() + _committed, _builder.data() + _builder.size()};
    }
    void Finish(const char* out) noexcept { _committed = static_cast<size_t>(out - _builder.data()); }

private:
    std::string& _builder;
    size_t _committed;
};

// The output cursor; every write is preceded by an Ensure of its room.
class Writer
{
public:
    explicit Writer(std::string& builder) : _sink(builder)
    {
        const Room room = _sink.Start();
        _out = room.Out;
        _end = room.End;
    }
    ~Writer() { _sink.Finish(_out); }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    void Ensure(size_t bytes)
    {
        if (static_cast<size_t>(_end - _out) >= bytes) return;
        const Room room = _sink.Grow(_out, bytes);
        _out = room.Out;
        _end = room.End;
    }
    void Char(char c) { *_out++ = c; }
    void Word(uint64_t word, size_t length)
    {
        Store(_out, word);
        _out += length;
    }
    void Lexeme(std::string_view text)
    {
        Ensure(text.size() + kShortLexeme);
        if (text.size() <= kShortLexeme) {
            Store(_out, JsonScan::Load(text.data()));
            Store(_out + JsonScan::WordBytes, JsonScan::Load(text.data() + JsonScan::WordBytes));
        } else {
            std::memcpy(_out, text.data(), text.size());
        }
        _out += text.size();
    }
    void String(std::string_view text)
    {
        const char* p = text.data();
        size_t left = text.size();
        Ensure(std::min(left, kEscapeChunk) * kLongestEscape + kPieceRoom);
        Char('"');
        while (left > kEscapeChunk) {
            _out = EscapeInto(_out, p, kEscapeChunk);
            p += kEscapeChunk;
            left -= kEscapeChunk;
            Ensure(std::min(left, kEscapeChunk) * kLongestEscape + kPieceRoom);
        }
        _out = EscapeInto(_out, p, left);
        Char('"');
    }

private:
    Sink _sink;
    char* _out;
    char* _end;
};

struct WriteFrame
{
    const JsonContainerNode* Node;
    uint32_t Next;
    bool IsObject;
};

// Frames of the containers being written: parsed trees fit inline; built ones may go deeper.
class FrameStack
{
public:
    [[nodiscard]] bool Empty() const noexcept { return _depth == 0; }
    [[nodiscard]] size_t Depth() const noexcept { return _depth; }
    WriteFrame& At(size_t index) noexcept
    {
        return index < kInlineFrames ? _inline[index] : _deep[index - kInlineFrames];
    }
    WriteFrame& Top() noexcept { return At(_depth - 1); }
    void Push(const WriteFrame& frame)
    {
        if (_depth < kInlineFrames) {
            _inline[_depth] = frame;
        } else {
            _deep.push_back(frame);
        }
        ++_depth;
    }
    void Pop()
    {
        if (_depth > kInlineFrames) _deep.pop_back();
        --_depth;
    }

private:
    std::array<WriteFrame, kInlineFrames> _inline;
    std::vector<WriteFrame> _deep;
    size_t _depth = 0;
};

// Writes a scalar, an empty container or a container's opener (pushing its frame).
inline void PutValue(Writer& writer, FrameStack& frames, const JsonNode* node)
{
    writer.Ensure(kPieceRoom);
    if (node == nullptr) {
        writer.Word(kNullWord, kNullText.size());
        return;
    }
    switch (node->Kind()) {
    case JsonKind::Null:
        writer.Word(kNullWord, kNullText.size());
        return;
    case JsonKind::Bool:
        if (node->Size() != 0) {
            writer.Word(kTrueWord, kTrueText.size());
        } else {
            writer.Word(kFalseWord, kFalseText.size());
        }
        return;
    case JsonKind::Number:
        writer.Lexeme(static_cast<const JsonTextNode*>(node)->Text());
        return;
    case JsonKind::String:
        writer.String(static_cast<const JsonTextNode*>(node)->Text());
        return;
    case JsonKind::Array:
    case JsonKind::Object: {
        const auto* container = static_cast<const JsonContainerNode*>(node);
        const bool isObject = node->Kind() == JsonKind::Object;
        writer.Char(isObject ? '{' : '[');
        if (container->Count == 0) {
            writer.Char(isObject ? '}' : ']');
            return;
        }
        frames.Push({container, 0, isObject});
        return;
    }
    }
}

} // namespace

void WriteJsonNode(std::string& builder, const JsonNode* node)
{
    Writer writer(builder);
    FrameStack frames;
    PutValue(writer, frames, node);
    while (!frames.Empty()) {
        // Writes the top container's remaining children until one opens a container of its own.
        WriteFrame& frame = frames.Top();
        const JsonContainerNode* container = frame.Node;
        const uint32_t count = container->Count;
        const bool isObject = frame.IsObject;
        uint32_t position = frame.Next;
        const size_t depth = frames.Depth();
        bool opened = false;
        while (position < count) {
            writer.Ensure(kPieceRoom);
            if (position != 0) writer.Char(',');
            const JsonNode* child;
            if (isObject) {
                const JsonMemberSlot& member = container->Members()[position];
                writer.String(member.KeyText());
                writer.Char(':');
                child = member.Value;
            } else {
                child = container->Items()[position];
            }
            ++position;
            PutValue(writer, frames, child);
            if (frames.Depth() != depth) { // `frame` may have moved: resume it after the child
                opened = true;
                break;
            }
        }
        if (opened) {
            frames.At(depth - 1).Next = position;
            continue;
        }
        writer.Ensure(1);
        writer.Char(isObject ? '}' : ']');
        frames.Pop();
    }
}

void JsonValue::WriteString(std::string& builder, std::string_view text)
{
    // The caller's text has no padding: escape a padded copy of short texts, else go by chunks.
    constexpr size_t kStackCopy = 256;
    if (text.size() <= kStackCopy) {
        std::array<char, kStackCopy + JsonTextPadding> padded{};
        if (!text.empty()) std::memcpy(padded.data(), text.data(), text.size());
        Writer writer(builder);
        writer.String({padded.data(), text.size()});
        return;
    }
    std::string copy;
    copy.reserve(text.size() + JsonTextPadding);
    copy.assign(text);
    copy.append(JsonTextPadding, '\0');
    Writer writer(builder);
    writer.String({copy.data(), text.size()});
}

} // namespace Casino::Net
