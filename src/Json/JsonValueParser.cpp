/*
 * Turns JSON text into a tree of nodes that live in one arena together with a padded copy of the
 * text. ParseText makes the copy and runs the parser, which reads one value at a time, collects
 * the children of open containers on per-thread scratch stacks and moves them into the arena when
 * a container closes. Strings and numbers point into the copy, and escapes are decoded over it, so
 * error offsets are taken from the untouched input. The public entry points differ only in how
 * they report a missing text or a failure.
 */
#include "Json/JsonValueNode.h"
#include "Json/JsonValueScan.h"
#include "Platform/Core/Utf16.h"

#include <array>
#include <string>

namespace Casino::Net {

namespace {

using Platform::Utf16;

// The input is copied into the document's arena followed by this many quote bytes, so every
// scan may read a word past its cursor and every string scan stops without a bounds test.
constexpr size_t kPadding = 32;
// Being a quote, the sentinel stops string scans, but it also looks like the start or end of a
// string. Code that accepts a quote must therefore check the position against _n as well.
constexpr char kSentinel = '"';
// Strings and lexemes point straight into the copy, so its padding must also cover what the writer
// reads past a text's end.
static_assert(kPadding >= JsonTextPadding);
// Node memory is about the size of the text for typical documents; the rest comes in blocks.
constexpr size_t kFirstBlockSlack = 512;
// A container may open at depth 64 and then takes frame 64, so 65 frames are needed. Its first
// child would sit at depth 65 and is refused before another frame is taken.
constexpr size_t kMaxFrames = static_cast<size_t>(JsonValue::MaxDepth) + 1;
constexpr size_t kHexDigits = 4;
constexpr size_t kUnicodeEscapeLength = 2 + kHexDigits;
// Scratch stacks are kept per thread between parses unless they grew beyond this.
constexpr size_t kScratchKeepLimit = size_t{1} << 16;
constexpr std::string_view kPrefix = "Malformed JSON: ";
constexpr uint64_t kEightSpaces = JsonScan::Ones * ' ';

constexpr char32_t kTwoByteStart = 0x80;
constexpr char32_t kThreeByteStart = 0x800;
constexpr unsigned char kSurrogateLead = 0xED;
// In this three-byte form the high surrogates run from ED A0 80 to ED AF BF; a second byte of B0
// or more belongs to a low surrogate.
constexpr unsigned char kHighSurrogateSecondFirst = 0xA0;
constexpr unsigned char kHighSurrogateSecondLast = 0xAF;
constexpr char32_t kSupplementaryStart = 0x10000;
constexpr int kSurrogateBits = 10;
constexpr int kContinuationBits = 6;
constexpr unsigned char kContinuationMask = 0x3F;
constexpr unsigned char kContinuationTag = 0x80;
constexpr unsigned char kTwoByteLead = 0xC0;
constexpr unsigned char kThreeByteLead = 0xE0;
constexpr unsigned char kFourByteLead = 0xF0;
constexpr unsigned char kThreeByteLeadPayload = 0x0F;
constexpr ptrdiff_t kSurrogateBytes = 3; // a surrogate's WTF-8 form

// Children of all open containers, innermost on top: array elements in Items, object members in
// Members. Each frame remembers where its own part starts.
struct ParseScratch
{
    std::vector<JsonNode*> Items;
    std::vector<JsonMemberSlot> Members;
};

// Shared by every parse on the thread, so two parses must not overlap on one thread.
thread_local ParseScratch tScratch;

// Trivial, so the parser's frame array costs nothing until a container opens.
struct Frame
{
    bool IsObject;
    // Index of the container's first child in its scratch stack. For [1,[2,3],4] the outer base is
    // 0 and the inner one 1; closing the inner array cuts the stack back to one entry, and its
    // node is then pushed as the outer array's second.
    uint32_t Base;
    const char* Key; // the member whose value is being parsed
    size_t KeyLength;
    JsonKeyIndex* Index; // duplicate detection once the object is large
};

constexpr bool IsWhiteSpace(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

constexpr bool IsDigit(char c)
{
    // The cast wraps characters below '0' to large values ('/' becomes 255), so one comparison
    // tests both ends of the range.
    return static_cast<unsigned char>(c - '0') < 10;
}

constexpr int HexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Writes one UTF-16 unit as UTF-8 at out. A low surrogate right after the WTF-8 form of a high
// one (escaped or not) in the same string joins it into one 4-byte character.
char* AppendUnit(char* out, const char* textStart, char32_t unit)
{
    if (unit < kTwoByteStart) {
        *out++ = static_cast<char>(unit);
        return out;
    }
    if (unit < kThreeByteStart) {
        *out++ = static_cast<char>(kTwoByteLead | (unit >> kContinuationBits));
        *out++ = static_cast<char>(kContinuationTag | (unit & kContinuationMask));
        return out;
    }
    // The size test keeps the look back inside this string. A surrogate that finds no partner
    // falls through and is kept in its three-byte form.
    if (Utf16::IsLowSurrogate(unit) && out - textStart >= kSurrogateBytes) {
        const auto lead = static_cast<unsigned char>(out[-kSurrogateBytes]);
        const auto second = static_cast<unsigned char>(out[-2]);
        if (lead == kSurrogateLead && second >= kHighSurrogateSecondFirst &&
            second <= kHighSurrogateSecondLast) {
            const char32_t high = Utf16::HighSurrogateFirst +
                                  ((second & kThreeByteLeadPayload) << kContinuationBits) +
                                  (static_cast<unsigned char>(out[-1]) & kContinuationMask);
            const char32_t cp = kSupplementaryStart + ((high - Utf16::HighSurrogateFirst) << kSurrogateBits) +
                                (unit - Utf16::LowSurrogateFirst);
            // Steps back over the high surrogate, so the four-byte character replaces it and the
            // output grows by one byte only.
            out -= kSurrogateBytes;
            *out++ = static_cast<char>(kFourByteLead | (cp >> (3 * kContinuationBits)));
            *out++ =
                static_cast<char>(kContinuationTag | ((cp >> (2 * kContinuationBits)) & kContinuationMask));
            *out++ = static_cast<char>(kContinuationTag | ((cp >> kContinuationBits) & kContinuationMask));
            *out++ = static_cast<char>(kContinuationTag | (cp & kContinuationMask));
            return out;
        }
    }
    *out++ = static_cast<char>(kThreeByteLead | (unit >> (2 * kContinuationBits)));
    *out++ = static_cast<char>(kContinuationTag | ((unit >> kContinuationBits) & kContinuationMask));
    *out++ = static_cast<char>(kContinuationTag | (unit & kContinuationMask));
    return out;
}

// One parse over the arena copy of the input. Containers are parsed with an explicit stack of
// at most kMaxFrames frames, so no input can recurse.
class Parser
{
public:
    // text must be the writable copy of original, followed by kPadding sentinel bytes; both views
    // use the same byte indexes. The arena must outlive the nodes that Run returns.
    Parser(std::string_view original, char* text, JsonArena& arena)
        : _original(original), _s(text), _n(original.size()), _arena(arena)
    {
    }

    // The root, or false with the failure's detail.
    bool Run(JsonNode*& root);

    std::string Detail;
    // Whether TryParse puts the common prefix before Detail; only the trailing content error
    // clears it.
    bool Prefixed = true;

private:
    bool ParseString(const char*& data, size_t& length);
    bool ParseEscapedString(char* start, char* p, const char*& data, size_t& length);
    bool ParseNumber(JsonNode*& node);
    bool ParseLiteral(JsonNode*& node);
    bool ReadKey(Frame& frame);
    void StoreMember(Frame& frame, JsonNode* value);
    JsonNode* CloseArray(const Frame& frame);
    JsonNode* CloseObject(const Frame& frame);

    void SkipWhiteSpace()
    {
        if (!IsWhiteSpace(_s[_i])) return;
        // Indentation comes in long runs of spaces: step over whole words of them first.
        do {
            ++_i;
            // Loading a whole word here may read past the text, which the padding allows; a
            // sentinel quote ends the run at the latest.
            while (JsonScan::Load(_s + _i) == kEightSpaces)
                _i += JsonScan::WordBytes;
        } while (IsWhiteSpace(_s[_i]));
    }

    size_t Offset(size_t byteIndex) const { return Utf16::CodeUnitOffset(_original, byteIndex); }
    std::string CharacterAt(size_t byteIndex) const
    {
        const auto sequence = Utf16::DecodeAt(_original, byteIndex);
        // A sequence of length zero still yields one byte, so the message shows something for
        // input that cannot be decoded.
        return std::string(_original.substr(byteIndex, sequence.ByteLength == 0 ? 1 : sequence.ByteLength));
    }
    bool Fail(std::string detail)
    {
        Detail = std::move(detail);
        return false;
    }
    bool FailAt(std::string_view what, size_t byteIndex)
    {
        return Fail(std::string(what) + " at offset " + std::to_string(Offset(byteIndex)));
    }

    // Used for error texts only: decoding escapes overwrites parts of _s, so characters and
    // offsets read from there could be wrong.
    std::string_view _original;
    char* _s;
    size_t _n;
    size_t _i = 0;
    JsonArena& _arena;
    ParseScratch& _scratch = tScratch;
    std::array<Frame, kMaxFrames> _frames;
    size_t _depth = 0; // open containers: the depth of the next value
};

// The outer loop reads a value, and the inner loop hands it to the innermost open container. In
// [[1]] the 1 is stored, the first bracket closes the inner array, which becomes the value and is
// stored in turn, and the second closes the outer one as the root. A root of null with a true
// result means JSON null.
bool Parser::Run(JsonNode*& root)
{
    // A parse that failed returns with its children still on the stacks, so they are emptied here.
    _scratch.Items.clear();
    _scratch.Members.clear();
    SkipWhiteSpace();
    for (;;) {
        // One value at depth _depth; an opened non-empty container loops back for its first.
        if (_depth > static_cast<size_t>(JsonValue::MaxDepth)) return Fail("nesting too deep");
        SkipWhiteSpace();
        // Must come before the character is looked at, or the sentinel would be taken for the
        // opening quote of a string.
        if (_i >= _n) return Fail("unexpected end of input");
        JsonNode* value = nullptr;
        const char c = _s[_i];
        if (c == '"') {
            const char* data = nullptr;
            size_t length = 0;
            if (!ParseString(data, length)) return false;
            auto* text = _arena.New<JsonTextNode>();
            text->Head = JsonNode::MakeHead(JsonKind::String, length);
            text->Data = data;
            value = text;
        } else if (c == '[' || c == '{') {
            const bool isObject = c == '{';
            ++_i;
            SkipWhiteSpace();
            // At the end of the text the sentinel matches neither bracket; the container then
            // opens and the failure comes from reading its first key or value.
            if (_s[_i] == (isObject ? '}' : ']')) {
                ++_i;
                // An empty container is finished at once: it takes no frame, adds no depth and has
                // no slots.
                auto* empty = _arena.New<JsonContainerNode>();
                empty->Head = JsonNode::MakeHead(isObject ? JsonKind::Object : JsonKind::Array, 0);
                empty->Owner = &_arena;
                value = empty;
            } else {
                Frame& frame = _frames[_depth++];
                frame.IsObject = isObject;
                frame.Index = nullptr;
                frame.Base =
                    static_cast<uint32_t>(isObject ? _scratch.Members.size() : _scratch.Items.size());
                if (isObject && !ReadKey(frame)) return false;
                // Nothing is finished yet, so the inner loop is skipped and the first child is
                // read next.
                continue;
            }
        } else if (c == 't' || c == 'f' || c == 'n') {
            if (!ParseLiteral(value)) return false;
        } else if (!ParseNumber(value)) {
            return false;
        }

        // Hand the finished value to its container, closing every container that ends here.
        for (;;) {
            // The root is complete, and only white space may follow it.
            if (_depth == 0) {
                SkipWhiteSpace();
                if (_i != _n) {
                    Prefixed = false;
                    return Fail("trailing content at offset " + std::to_string(Offset(_i)));
                }
                root = value;
                return true;
            }
            Frame& frame = _frames[_depth - 1];
            if (frame.IsObject) {
                StoreMember(frame, value);
            } else {
                _scratch.Items.push_back(value);
            }
            SkipWhiteSpace();
            if (_i >= _n) return Fail(frame.IsObject ? "unterminated object" : "unterminated array");
            const char next = _s[_i];
            if (next == ',') {
                ++_i;
                // After a comma a key or value is required: {"a":1,} fails here with "expected a
                // key", while [1,] goes back for a value and fails on the ']'.
                if (frame.IsObject && !ReadKey(frame)) return false;
                break;
            }
            if (next == (frame.IsObject ? '}' : ']')) {
                ++_i;
                // The frame is still needed by the close, so the depth drops afterwards. The
                // closed node becomes the value for the next enclosing container.
                value = frame.IsObject ? CloseObject(frame) : CloseArray(frame);
                --_depth;
                continue;
            }
            return FailAt(frame.IsObject ? "expected ',' or '}'" : "expected ',' or ']'", _i);
        }
    }
}

bool Parser::ReadKey(Frame& frame)
{
    SkipWhiteSpace();
    // The end test is what separates a real key from the sentinel, which is a quote too.
    if (_i >= _n || _s[_i] != '"') return FailAt("expected a key", _i);
    if (!ParseString(frame.Key, frame.KeyLength)) return false;
    SkipWhiteSpace();
    if (_s[_i] != ':' || _i >= _n) return FailAt("expected ':'", _i);
    ++_i;
    return true;
}

void Parser::StoreMember(Frame& frame, JsonNode* value)
{
    auto& members = _scratch.Members;
    // Inner objects have already removed their members, so everything above Base belongs to this
    // object.
    const auto count = static_cast<uint32_t>(members.size() - frame.Base);
    const std::string_view key(frame.Key, frame.KeyLength);
    // A repeated key replaces the earlier value in the earlier position.
    const int64_t existing = JsonKeys::Find(frame.Index, members.data() + frame.Base, count, key);
    if (existing >= 0) {
        members[frame.Base + static_cast<size_t>(existing)].Value = value;
        return;
    }
    // The member must be on the stack before it is indexed, because the index hashes the key it
    // finds at that position. The push may also move the stack, so data() is read again below.
    members.push_back({frame.Key, frame.KeyLength, value});
    if (frame.Index != nullptr) {
        JsonKeys::Insert(_arena, frame.Index, members.data() + frame.Base, count);
    } else if (count + 1 > JsonKeys::LinearLimit) {
        // The 17th member brings the index in, built over all 17; until then Find compares keys in
        // order.
        frame.Index = JsonKeys::BuildIndex(_arena, members.data() + frame.Base, count + 1);
    }
}

// Moves a container's finished children from the scratch stack into the arena.
template <typename Slot>
JsonNode* CloseContainer(JsonArena& arena, JsonKind kind, std::vector<Slot>& stack, const Frame& frame)
{
    // Called for containers with at least one child. Only the slots are copied, as the children
    // themselves are already in the arena, and cutting the stack back to Base uncovers the
    // parent's entries.
    const auto count = static_cast<uint32_t>(stack.size() - frame.Base);
    auto* node = arena.New<JsonContainerNode>();
    node->Head = JsonNode::MakeHead(kind, 0);
    node->Count = count;
    node->Capacity = count;
    node->Owner = &arena;
    auto* slots = arena.NewArray<Slot>(count);
    std::memcpy(slots, stack.data() + frame.Base, count * sizeof(Slot));
    node->Slots = slots;
    stack.resize(frame.Base);
    return node;
}

JsonNode* Parser::CloseArray(const Frame& frame)
{
    return CloseContainer(_arena, JsonKind::Array, _scratch.Items, frame);
}

JsonNode* Parser::CloseObject(const Frame& frame)
{
    JsonNode* node = CloseContainer(_arena, JsonKind::Object, _scratch.Members, frame);
    // The index was built on positions relative to Base, and the copy keeps that order, so it fits
    // the arena slots unchanged.
    static_cast<JsonContainerNode*>(node)->Index = frame.Index;
    return node;
}

// Cursor on the opening quote. A string without escapes is a view of the copied input; escapes
// are decoded in place, which never outgrows the escaped text.
inline bool Parser::ParseString(const char*& data, size_t& length)
{
    // Steps over the opening quote, so start is the first byte of the text.
    char* const start = _s + (++_i);
    char* p = JsonScan::FindQuoteOrBackslash(start);
    if (*p != '"') return ParseEscapedString(start, p, data, length);
    const auto end = static_cast<size_t>(p - _s);
    // A quote at or beyond _n is the sentinel, not a closing quote.
    if (end >= _n) return Fail("unterminated string");
    data = start;
    length = static_cast<size_t>(p - start);
    _i = end + 1;
    return true;
}

// The first escape is at p; the text from start to p is plain.
bool Parser::ParseEscapedString(char* const start, char* p, const char*& data, size_t& length)
{
    // out never passes p, so each write lands on bytes that were already read.
    char* out = p;
    for (;;) {
        // p is on a backslash.
        const auto at = static_cast<size_t>(p - _s);
        // With the backslash as the last byte of the text, the sentinel after it would pass for an
        // escaped quote.
        if (at + 1 >= _n) return Fail("unterminated escape");
        const char letter = p[1];
        switch (letter) {
        case '"':
        case '/':
        case '\\':
            *out++ = letter;
            break;
        case 'b':
            *out++ = '\b';
            break;
        case 'f':
            *out++ = '\f';
            break;
        case 'n':
            *out++ = '\n';
            break;
        case 'r':
            *out++ = '\r';
            break;
        case 't':
            *out++ = '\t';
            break;
        case 'u': {
            const size_t digits = at + 2;
            // The check above ensures digits is at most _n, so the subtraction cannot wrap.
            if (_n - digits < kHexDigits) return Fail("truncated \\u escape");
            char32_t unit = 0;
            for (size_t k = 0; k < kHexDigits; ++k) {
                const int v = HexValue(_s[digits + k]);
                if (v < 0) {
                    // Fewer than four units may remain even when four bytes do.
                    if (Utf16::Length(_original.substr(digits)) < kHexDigits)
                        return Fail("truncated \\u escape");
                    return FailAt("bad hex digit in \\u escape", digits + k);
                }
                unit = (unit << 4) | static_cast<char32_t>(v);
            }
            // Six escaped bytes become at most three, or add one byte when they complete a
            // surrogate pair, so decoding in place has room.
            out = AppendUnit(out, start, unit);
            p += kUnicodeEscapeLength;
            break;
        }
        default: {
            // Takes the whole character, so a multi-byte one is not cut in the message. The
            // reported offset is the one just after it.
            const std::string shown = CharacterAt(at + 1);
            return FailAt("bad escape '\\" + shown + "'", at + 1 + shown.size());
        }
        }
        if (letter != 'u') p += 2;
        char* next = JsonScan::FindQuoteOrBackslash(p);
        const auto run = static_cast<size_t>(next - p);
        // Moves the plain run up to the next quote or backslash down to the output; source and
        // target may overlap, hence memmove. If a backslash follows, the loop decodes it next.
        std::memmove(out, p, run);
        out += run;
        p = next;
        if (*p == '"') {
            const auto end = static_cast<size_t>(p - _s);
            if (end >= _n) return Fail("unterminated string");
            data = start;
            length = static_cast<size_t>(out - start);
            _i = end + 1;
            return true;
        }
    }
}

// Finds the end of the lexeme and keeps its text; no numeric value is computed, so digits and
// scale survive exactly.
bool Parser::ParseNumber(JsonNode*& node)
{
    const size_t start = _i;
    size_t p = start;
    if (_s[p] == '-' || _s[p] == '+') ++p;
    const size_t integerStart = p;
    while (IsDigit(_s[p]))
        ++p;
    // Digits on both sides of the point are counted together, so .5 and 5. pass, while a lone sign
    // or point has none and fails.
    size_t digits = p - integerStart;
    if (_s[p] == '.') {
        const size_t fractionStart = ++p;
        while (IsDigit(_s[p]))
            ++p;
        digits += p - fractionStart;
    }
    if (digits == 0) return FailAt("unexpected character '" + CharacterAt(start) + "'", start);
    if (_s[p] == 'e' || _s[p] == 'E') {
        ++p;
        if (_s[p] == '-' || _s[p] == '+') ++p;
        while (IsDigit(_s[p]))
            ++p;
    }
    // The sentinel bytes are no digits, so a scan never leaves the text.
    auto* number = _arena.New<JsonTextNode>();
    number->Head = JsonNode::MakeHead(JsonKind::Number, p - start);
    number->Data = _s + start;
    node = number;
    _i = p;
    return true;
}

bool Parser::ParseLiteral(JsonNode*& node)
{
    static constexpr std::string_view kTrue = "true";
    static constexpr std::string_view kFalse = "false";
    static constexpr std::string_view kNull = "null";
    const char c = _s[_i];
    // The caller has seen 't', 'f' or 'n', so the first letter settles which word must follow.
    const std::string_view literal = c == 't' ? kTrue : c == 'f' ? kFalse : kNull;
    // The padding differs from every letter, so a short text cannot match.
    if (std::memcmp(_s + _i, literal.data(), literal.size()) != 0 || _i + literal.size() > _n)
        return FailAt("expected '" + std::string(literal) + "'", _i);
    _i += literal.size();
    if (c == 'n') {
        // JSON null has no node; a null pointer stands for it in slots and as the root.
        node = nullptr;
        return true;
    }
    auto* flag = _arena.New<JsonNode>();
    flag->Head = JsonNode::MakeHead(JsonKind::Bool, c == 't' ? 1 : 0);
    node = flag;
    return true;
}

// Fills the error text as TryParse reports it; the detail alone goes to Parse's exception.
struct Outcome
{
    JsonValue Value;
    std::string Detail;
    bool Prefixed = true;
    bool Ok = false;
};

Outcome ParseText(std::string_view text)
{
    Outcome outcome;
    // One block usually holds everything: 1000 bytes of text give 2544, of which the copy with its
    // padding takes 1032 and 1512 remain for nodes.
    auto arena = std::make_shared<JsonArena>(2 * text.size() + kPadding + kFirstBlockSlack);
    char* copy = arena->AllocateText(text.size() + kPadding);
    if (!text.empty()) std::memcpy(copy, text.data(), text.size());
    std::memset(copy + text.size(), kSentinel, kPadding);

    Parser parser(text, copy, *arena);
    JsonNode* root = nullptr;
    const bool ok = parser.Run(root);
    if (tScratch.Items.capacity() > kScratchKeepLimit) tScratch.Items = {};
    if (tScratch.Members.capacity() > kScratchKeepLimit) tScratch.Members = {};
    if (!ok) {
        // On failure the arena goes away with this function, so the detail has to be a string of
        // its own.
        outcome.Detail = std::move(parser.Detail);
        outcome.Prefixed = parser.Prefixed;
        return outcome;
    }
    outcome.Ok = true;
    // The handle points at the root but shares ownership of the arena, so it keeps the text copy
    // and all nodes alive. A null root leaves Value as the shared Null, and the arena is released.
    if (root != nullptr) outcome.Value = JsonNode::Wrap(std::shared_ptr<JsonNode>(std::move(arena), root));
    return outcome;
}

} // namespace

JsonParseException::JsonParseException(std::string_view detail)
    : std::runtime_error(std::string(kPrefix) + std::string(detail))
{
}

// On success error is left as it was, so callers must go by the result and not by an empty error.
bool JsonValue::TryParse(std::string_view text, JsonValue& value, std::string& error)
{
    Outcome outcome = ParseText(text);
    if (!outcome.Ok) {
        value = JsonValue();
        error = outcome.Prefixed ? std::string(kPrefix) + outcome.Detail : std::move(outcome.Detail);
        return false;
    }
    value = std::move(outcome.Value);
    return true;
}

bool JsonValue::TryParse(const std::optional<std::string>& text, JsonValue& value, std::string& error)
{
    if (!text) {
        value = JsonValue();
        error = "empty payload";
        return false;
    }
    return TryParse(std::string_view(*text), value, error);
}

bool JsonValue::TryParse(const char* text, JsonValue& value, std::string& error)
{
    // nullopt selects the optional overload, so a null pointer reports "empty payload", whereas a
    // text of length zero is parsed and fails with "unexpected end of input".
    return text != nullptr ? TryParse(std::string_view(text), value, error)
                           : TryParse(std::nullopt, value, error);
}

JsonValue JsonValue::Parse(std::string_view text)
{
    Outcome outcome = ParseText(text);
    // The exception adds the prefix itself, so Prefixed is not consulted, and here a trailing
    // content error carries the prefix too.
    if (!outcome.Ok) throw JsonParseException(outcome.Detail);
    return std::move(outcome.Value);
}

} // namespace Casino::Net
