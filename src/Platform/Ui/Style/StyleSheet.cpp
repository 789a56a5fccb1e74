/*
 * Reads sheet text into a StyleSheet and inline declarations into a DeclarationBlock, both through
 * SheetReader. The reader first blanks comments without changing any offset, then walks rules,
 * splits their blocks into declarations and passes names and values to StyleValueParser. Problems
 * are logged with file and line, and the faulty piece is dropped while reading goes on. Once all
 * rules are in, an index by rightmost compound is built. Offsets into the one blanked text tie the
 * steps together, as line numbers are derived from them.
 */
#include "Platform/Ui/Style/StyleSheet.h"

#include "Platform/Core/Log.h"
#include "Platform/Ui/Style/StyleSelectors.h"
#include "Platform/Ui/Style/StyleSheetData.h"
#include "Platform/Ui/Style/StyleValueParser.h"

#include <algorithm>
#include <cctype>

namespace Platform::Ui {

namespace {

constexpr std::string_view kImportant = "!important";
// Bounds the newline padding ParseDeclarationList allocates, to just under 1 MiB.
constexpr int kMaxFirstLine = 1 << 20;

// Copies name and text into owned strings, since the views passed in can point into the reader's
// text, which is gone once the reader is destroyed.
Declaration MakeDeclaration(Declaration::Kind kind, PropertyId id, StyleValue value, std::string_view name,
                            std::string_view text, int line)
{
    Declaration d;
    d.What = kind;
    d.Id = id;
    d.Value = std::move(value);
    d.Name = std::string(name);
    d.Text = std::string(text);
    d.Line = line;
    return d;
}

// Reads a sheet: comments blanked (newlines kept, so offsets still give lines), then rules of
// "selectors { declarations }". Every error is one log line; the reader resumes after it.
class SheetReader
{
public:
    // StripComments runs in the initializer list, before the file name and line starts are filled
    // in. It therefore only records an unclosed comment, and SkipSpace logs it later.
    SheetReader(std::string_view text, std::string_view fileName) : _text(StripComments(text)), _data()
    {
        _data.FileName = std::string(fileName);
        for (std::size_t i = 0; i < _text.size(); ++i)
            if (_text[i] == '\n') _lineStarts.push_back(i + 1);
    }

    // Call once: the result is moved out of the reader. Each branch moves _pos forward, even on an
    // error, so the loop ends.
    StyleSheet::Data Read()
    {
        while (true) {
            SkipSpace();
            if (_pos >= _text.size()) break;
            const char c = _text[_pos];
            if (c == '}') {
                Warn(_pos, "unexpected '}'");
                ++_pos;
            } else if (c == '@') {
                SkipAtRule();
            } else {
                ReadRule();
            }
        }
        BuildIndex();
        return std::move(_data);
    }

    // Declarations of an inline style attribute, for InlineStyle::SetFromText.
    void ReadDeclarationList(std::size_t begin, std::size_t end, DeclarationBlock& block)
    {
        ReadDeclarations(begin, end, block);
    }
    [[nodiscard]] std::size_t Size() const { return _text.size(); }

private:
    std::string StripComments(std::string_view text)
    {
        std::string out(text);
        for (std::size_t i = 0; i + 1 < out.size(); ++i) {
            if (out[i] == '"' || out[i] == '\'') {
                const char quote = out[i];
                for (++i; i < out.size() && out[i] != quote && out[i] != '\n'; ++i) {
                }
                continue;
            }
            if (out[i] != '/' || out[i + 1] != '*') continue;
            const std::size_t close = out.find("*/", i + 2);
            const std::size_t stop = close == std::string::npos ? out.size() : close + 2;
            if (close == std::string::npos) _unclosedComment = i;
            for (std::size_t j = i; j < stop; ++j)
                if (out[j] != '\n') out[j] = ' ';
            i = stop - 1;
        }
        return out;
    }

    [[nodiscard]] int LineAt(std::size_t offset) const
    {
        return static_cast<int>(std::upper_bound(_lineStarts.begin(), _lineStarts.end(), offset) -
                                _lineStarts.begin()) +
               1;
    }

    void Warn(std::size_t offset, std::string_view message)
    {
        Log::Warning(_data.FileName + ":" + std::to_string(LineAt(offset)) + ": " + std::string(message));
    }

    void SkipSpace()
    {
        // Checked before and after skipping: a rule may already have carried _pos past the
        // comment, or the skip itself may cross its blanked text. The reset keeps the warning to
        // one.
        if (_unclosedComment && _pos >= *_unclosedComment) {
            Warn(*_unclosedComment, "unclosed comment");
            _unclosedComment.reset();
        }
        while (_pos < _text.size() && std::isspace(static_cast<unsigned char>(_text[_pos])))
            ++_pos;
        if (_unclosedComment && _pos >= *_unclosedComment) {
            Warn(*_unclosedComment, "unclosed comment");
            _unclosedComment.reset();
        }
    }

    // The offset of the '}' closing the block opened just before `from`, or npos.
    [[nodiscard]] std::size_t BlockEnd(std::size_t from) const
    {
        int depth = 1;
        char quote = 0;
        for (std::size_t i = from; i < _text.size(); ++i) {
            const char c = _text[i];
            if (quote) {
                if (c == quote || c == '\n') quote = 0; // a string ends at its line, as in CSS
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '{') {
                ++depth;
            } else if (c == '}' && --depth == 0) {
                return i;
            }
        }
        return std::string::npos;
    }

    // Skips to the ';' of a statement or past the whole block, so rules nested in the block are
    // dropped with it.
    void SkipAtRule()
    {
        const std::size_t start = _pos;
        std::size_t i = _pos;
        while (i < _text.size() && _text[i] != ';' && _text[i] != '{')
            ++i;
        Warn(start, "unsupported at-rule skipped");
        if (i >= _text.size()) {
            _pos = i;
        } else if (_text[i] == ';') {
            _pos = i + 1;
        } else {
            const std::size_t end = BlockEnd(i + 1);
            _pos = end == std::string::npos ? _text.size() : end + 1;
        }
    }

    // Looks for '{' and treats an earlier ';' or '}' as the end of a broken rule, resuming just
    // after it. An unclosed block drops the rest of the sheet, as there is no point to resume
    // from.
    void ReadRule()
    {
        const std::size_t start = _pos;
        std::size_t open = _pos;
        while (open < _text.size() && _text[open] != '{' && _text[open] != '}' && _text[open] != ';')
            ++open;
        if (open >= _text.size()) {
            Warn(start, "malformed rule: expected '{'");
            _pos = _text.size();
            return;
        }
        if (_text[open] != '{') {
            Warn(start, "malformed rule: expected '{' before '" + std::string(1, _text[open]) + "'");
            _pos = open + 1;
            return;
        }
        const std::size_t close = BlockEnd(open + 1);
        if (close == std::string::npos) {
            Warn(start, "malformed rule: unclosed block");
            _pos = _text.size();
            return;
        }
        // Set before the selectors are parsed, so a rule with a bad selector is skipped along with
        // its block.
        _pos = close + 1;
        const std::string_view prelude =
            StyleValueParser::Trim(std::string_view(_text).substr(start, open - start));
        auto selectors = StyleSelectors::ParseList(prelude);
        if (auto* error = std::get_if<std::string>(&selectors)) {
            Warn(start, "rule skipped: " + *error + " in \"" + std::string(prelude) + "\"");
            return;
        }
        DeclarationBlock block;
        ReadDeclarations(open + 1, close, block);
        // Selectors of one rule share a block by index: "a, b { ... }" adds one block and two
        // rules. Order equals the rule's position in Rules, which the index relies on.
        const auto blockIndex = static_cast<uint32_t>(_data.Blocks.size());
        _data.Blocks.push_back(std::move(block));
        for (Selector& selector : std::get<std::vector<Selector>>(selectors)) {
            const auto order = static_cast<uint32_t>(_data.Rules.size());
            _data.Rules.push_back({std::move(selector), blockIndex, order});
        }
    }

    // Splits [begin, end) at semicolons outside quotes and brackets, so "f(x;y)" stays in one
    // value.
    void ReadDeclarations(std::size_t begin, std::size_t end, DeclarationBlock& block)
    {
        std::size_t itemStart = begin;
        int depth = 0;
        char quote = 0;
        for (std::size_t i = begin; i <= end; ++i) {
            // A made-up ';' at end flushes the last declaration, which needs no semicolon of its
            // own. It also works inside an open quote or bracket.
            const char c = i < end ? _text[i] : ';';
            if (quote && i < end) {
                if (c == quote || c == '\n') quote = 0;
                continue;
            }
            if (c == '"' || c == '\'')
                quote = c;
            else if (c == '(' || c == '{')
                ++depth;
            else if ((c == ')' || c == '}') && depth > 0)
                --depth;
            else if (c == ';' && (depth == 0 || i == end)) {
                ReadDeclaration(itemStart, i, block);
                itemStart = i + 1;
                depth = 0;
            }
        }
    }

    void ReadDeclaration(std::size_t begin, std::size_t end, DeclarationBlock& block)
    {
        std::string_view item = std::string_view(_text).substr(begin, end - begin);
        std::size_t lead = 0;
        while (lead < item.size() && std::isspace(static_cast<unsigned char>(item[lead])))
            ++lead;
        // Blank items are silent, so a trailing ';' or ";;" gives no warning.
        if (lead == item.size()) return;
        const std::size_t at = begin + lead;
        const std::size_t colon = item.find(':');
        if (colon == std::string_view::npos) {
            Warn(at, "malformed declaration \"" + std::string(StyleValueParser::Trim(item)) + "\"");
            return;
        }
        std::string name(StyleValueParser::Trim(item.substr(0, colon)));
        std::string_view value = StyleValueParser::Trim(item.substr(colon + 1));
        // The suffix is cut off and leaves no mark on the Declaration, which then ranks like one
        // written without it.
        if (value.size() >= kImportant.size() && value.substr(value.size() - kImportant.size()) == kImportant)
            value = StyleValueParser::Trim(value.substr(0, value.size() - kImportant.size()));
        const int line = LineAt(at);
        // Tested before lowercasing, so custom names keep their case. Their value is stored as
        // text, unparsed. A bare "--" is too short and takes the ordinary path.
        if (name.size() > 2 && name.starts_with("--")) {
            block.Declarations.push_back(
                MakeDeclaration(Declaration::Kind::Custom, PropertyId::Count, {}, name, value, line));
            block.HasCustom = true;
            return;
        }
        std::transform(name.begin(), name.end(), name.begin(),
                       [](char c) { return char(std::tolower(static_cast<unsigned char>(c))); });
        if (!StyleValueParser::IsKnownProperty(name)) {
            Warn(at, "unknown property \"" + name + "\" skipped");
            return;
        }
        // A value with a variable reference cannot be parsed yet, so its text is kept with the
        // property name. The name check comes first, so an unknown property is reported even then.
        if (StyleValueParser::HasVar(value)) {
            block.Declarations.push_back(
                MakeDeclaration(Declaration::Kind::Deferred, PropertyId::Count, {}, name, value, line));
            return;
        }
        std::vector<ParsedDeclaration> parsed;
        if (auto error = StyleValueParser::ParseDeclaration(name, value, parsed)) {
            Warn(at, "declaration of \"" + name + "\" skipped: " + *error);
            return;
        }
        // One written declaration can yield several entries; all of them carry the same line.
        for (ParsedDeclaration& p : parsed)
            block.Declarations.push_back(
                MakeDeclaration(Declaration::Kind::Value, p.Id, std::move(p.Value), {}, {}, line));
    }

    // Files each rule in exactly one bucket by its rightmost compound: name first, then first
    // class, then type. ".a.b" is found only under "a", and ":hover" lands in Universal, so a
    // bucket hit still needs a full match. Compounds is never empty here because the selector
    // reader refuses empty selectors.
    void BuildIndex()
    {
        for (const StyleRule& rule : _data.Rules) {
            const CompoundSelector& key = rule.Match.Compounds.back();
            if (!key.Name.empty())
                _data.ByName[key.Name].push_back(rule.Order);
            else if (!key.Classes.empty())
                _data.ByClass[key.Classes.front()].push_back(rule.Order);
            else if (!key.Type.empty())
                _data.ByType[key.Type].push_back(rule.Order);
            else
                _data.Universal.push_back(rule.Order);
        }
    }

    // Must stay declared before _text: members are initialized in declaration order, and
    // StripComments sets this one while _text is being built. Placed later, it would be reset to
    // empty afterwards.
    std::optional<std::size_t> _unclosedComment;
    std::string _text;
    StyleSheet::Data _data;
    std::vector<std::size_t> _lineStarts;
    std::size_t _pos = 0;
};

} // namespace

StyleSheet::StyleSheet(std::unique_ptr<Data> data) : _data(std::move(data)) {}

// Defined where Data is a complete type, which unique_ptr needs in order to delete it.
StyleSheet::~StyleSheet() = default;

// Returns a sheet even for faulty text; it then holds just the rules that could be read.
std::shared_ptr<StyleSheet> StyleSheet::Parse(std::string_view text, std::string_view fileName)
{
    SheetReader reader(text, fileName);
    return std::make_shared<StyleSheet>(std::make_unique<Data>(reader.Read()));
}

const std::string& StyleSheet::FileName() const
{
    return _data->FileName;
}

DeclarationBlock ParseDeclarationList(std::string_view text, std::string_view sourceName, int firstLine)
{
    // Leading newlines make the reader's line numbers start at firstLine.
    const std::string padded(static_cast<std::size_t>(std::clamp(firstLine, 1, kMaxFirstLine) - 1), '\n');
    SheetReader reader(padded + std::string(text), sourceName);
    DeclarationBlock block;
    reader.ReadDeclarationList(padded.size(), reader.Size(), block);
    return block;
}

} // namespace Platform::Ui
