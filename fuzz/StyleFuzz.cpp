// libFuzzer target for style text: the input as a whole style sheet, as an element's inline
// style (a declaration list) and, when it reads "name: value", as one declaration. A sheet never
// fails: its rules point at blocks it has, every rule sits in exactly one index bucket, each
// declaration is of its kind, and every problem is logged as "<file>:<line>: ...". Inline style
// holds each property once, and a list without braces, comments, quotes or at-rules gives the
// same longhands as a sheet's block holding it. A failed declaration appends nothing.

#include "FuzzSupport.h"
#include "Platform/Ui/Style/InlineStyle.h"
#include "Platform/Ui/Style/StyleSheet.h"
#include "Platform/Ui/Style/StyleSheetData.h"
#include "Platform/Ui/Style/StyleValueParser.h"
#include "Platform/Ui/Tree/Element.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

using namespace Platform::Ui;
using Casino::Fuzz::Require;

namespace {

// The two names differ so that CheckLogged can tell whether a problem was reported against the
// source it came from.
constexpr std::string_view kSheetName = "fuzz.css";
constexpr std::string_view kInlineName = "fuzz.xml";
constexpr int kFirstLine = 7;

// "<name>:<digits>: " at the start of the line.
bool NamesPlace(std::string_view line, std::string_view name)
{
    // The size test must come before the index: a line that is exactly the name passes starts_with
    // but has no character at name.size().
    if (!line.starts_with(name) || line.size() <= name.size() || line[name.size()] != ':') return false;
    std::size_t at = name.size() + 1;
    const std::size_t digits = at;
    while (at < line.size() && line[at] >= '0' && line[at] <= '9')
        ++at;
    // At least one digit is required. "fuzz.css:12: bad" passes, while "fuzz.css:: bad" and
    // "fuzz.css:12 bad" do not.
    return at > digits && line.substr(at).starts_with(": ");
}

// An empty log passes as well: the check is about the form of the lines, not about whether a
// problem should have been logged.
void CheckLogged(const Casino::Fuzz::QuietLog& log, std::string_view name)
{
    for (const auto& line : log.Lines())
        Require(NamesPlace(line.Text, name), "every style problem names its file and line");
}

void CheckDeclarations(const DeclarationBlock& block)
{
    // Worked out from the declarations alone, then compared with the block's own flag, so the flag
    // can be neither missing nor set without cause.
    bool custom = false;
    for (const Declaration& d : block.Declarations) {
        switch (d.What) {
        case Declaration::Kind::Value:
            // PropertyId::Count is the bound past the real properties, so an id equal to it names
            // none.
            Require(d.Id < PropertyId::Count, "a value declaration names a property");
            break;
        case Declaration::Kind::Custom:
            Require(d.Name.starts_with("--") && d.Name.size() > 2, "a custom property is --name");
            custom = true;
            break;
        case Declaration::Kind::Deferred:
            // A value with var() cannot be read before the variable is known, so it is kept as
            // text under its property's name. A plain value kept this way would have missed its
            // parsing.
            Require(StyleValueParser::HasVar(d.Text), "only a value with var() waits");
            Require(StyleValueParser::IsKnownProperty(d.Name), "a deferred value names a known property");
            break;
        }
        Require(d.Line >= 1, "a declaration has its line");
    }
    Require(block.HasCustom == custom, "HasCustom is a custom property in the block");
}

// Keeps order and repeats but leaves out custom and deferred declarations. Comparing two such
// lists therefore compares which longhands were set, not their values.
std::vector<PropertyId> ValueIds(const DeclarationBlock& block)
{
    std::vector<PropertyId> ids;
    for (const Declaration& d : block.Declarations)
        if (d.What == Declaration::Kind::Value) ids.push_back(d.Id);
    return ids;
}

void CheckSheet(std::string_view text)
{
    // The log has to exist before the parse, as it gathers the lines written while it is alive.
    Casino::Fuzz::QuietLog log;
    const std::shared_ptr<StyleSheet> sheet = StyleSheet::Parse(text, kSheetName);
    Require(sheet != nullptr && sheet->FileName() == kSheetName, "a sheet is always made, with its name");
    const StyleSheet::Data& data = sheet->Contents();
    // One counter for each rule, raised whenever an index refers to it.
    std::vector<int> buckets(data.Rules.size(), 0);
    for (std::size_t i = 0; i < data.Rules.size(); ++i) {
        const StyleRule& rule = data.Rules[i];
        Require(rule.Order == i, "rules are in source order");
        Require(rule.Block < data.Blocks.size(), "a rule's block exists");
        Require(!rule.Match.Compounds.empty(), "a selector has a compound");
        Require(rule.Match.Compounds.front().Relation == Combinator::None,
                "the leftmost compound has no relation");
    }
    const auto count = [&buckets](const std::vector<uint32_t>& rules) {
        for (const uint32_t rule : rules) {
            // Checked before the counter is touched, since a wrong rule number would write outside
            // the vector.
            Require(rule < buckets.size(), "an index names a rule");
            ++buckets[rule];
        }
    };
    for (const RuleIndex* index : {&data.ByName, &data.ByClass, &data.ByType})
        for (const auto& [key, rules] : *index) {
            Require(!key.empty(), "an index key is not empty");
            count(rules);
        }
    count(data.Universal);
    // A count of 0 would be a rule that no lookup finds, and 2 one that could be found twice. A
    // selector like "Label.big" has both a type and a class but must still be filed under just one
    // of them.
    for (const int seen : buckets)
        Require(seen == 1, "every rule sits in exactly one index bucket");
    for (const DeclarationBlock& block : data.Blocks)
        CheckDeclarations(block);
    CheckLogged(log, kSheetName);
}

void CheckInline(std::string_view text)
{
    Casino::Fuzz::QuietLog log;
    const auto element = std::make_shared<Element>();
    const int set = element->Style().SetFromText(text, kInlineName, kFirstLine);
    const auto& declarations = element->Style().Declarations();
    // The count may exceed what is held, because a later declaration of the same property replaces
    // the earlier one: "color: red; color: blue" leaves a single entry.
    Require(set >= 0 && declarations.size() <= static_cast<std::size_t>(set),
            "inline style sets what it counts");
    for (std::size_t i = 0; i < declarations.size(); ++i) {
        Require(declarations[i].first < PropertyId::Count, "inline style holds properties");
        // Addresses are compared, so Get must return the stored value itself and not an equal one.
        // This holds because nothing changes the style during the loop.
        Require(element->Style().Get(declarations[i].first) == &declarations[i].second, "Get finds each one");
        for (std::size_t j = 0; j < i; ++j)
            Require(declarations[j].first != declarations[i].first, "a property is held once");
    }
    CheckLogged(log, kInlineName);

    const DeclarationBlock block = ParseDeclarationList(text, kInlineName, kFirstLine);
    CheckDeclarations(block);
    // These characters could end the block early or start a comment, string or at-rule once the
    // text is wrapped in braces. "width: 1px} A {" would become two rules, and the comparison
    // below would mean nothing.
    if (text.find_first_of("{}/\"'@") != std::string_view::npos) return;
    Casino::Fuzz::QuietLog sheetLog;
    const std::shared_ptr<StyleSheet> sheet =
        StyleSheet::Parse("Label {" + std::string(text) + "}", kSheetName);
    const StyleSheet::Data& data = sheet->Contents();
    // This holds for empty input too: "Label {}" still has to give one rule with one empty block.
    Require(data.Rules.size() == 1 && data.Blocks.size() == 1, "one rule of one block");
    Require(ValueIds(data.Blocks.front()) == ValueIds(block),
            "a sheet's block reads as the inline list does");
    element->Style().ClearAll();
    Require(element->Style().Declarations().empty(), "ClearAll clears");
}

void CheckDeclaration(std::string_view text)
{
    // The split is at the first colon, so any later ones stay in the value. Text without a colon
    // is no declaration and is skipped.
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) return;
    const std::string_view name = StyleValueParser::Trim(text.substr(0, colon));
    const std::string_view value = StyleValueParser::Trim(text.substr(colon + 1));
    // The list starts with a placeholder entry, which shows that the parser appends without
    // clearing. On failure the size must still be 1, and on success the new longhands begin at
    // index 1.
    std::vector<ParsedDeclaration> out(1, ParsedDeclaration{PropertyId::Count, StyleValue()});
    const std::optional<std::string> error = StyleValueParser::ParseDeclaration(name, value, out);
    if (error) {
        Require(out.size() == 1 && !error->empty(), "a failed declaration appends nothing and says why");
    } else {
        // More than one may be added, as a shorthand spreads over several longhands.
        Require(out.size() > 1, "a declaration gives at least one longhand");
        Require(StyleValueParser::IsKnownProperty(name), "only a known property parses");
        for (std::size_t i = 1; i < out.size(); ++i)
            Require(out[i].Id < PropertyId::Count, "a longhand is a property");
    }
    (void)StyleValueParser::ParseLength(value);
    (void)StyleValueParser::ParseColor(value);
    (void)StyleValueParser::ParseTimeMs(value);
    (void)StyleValueParser::ParseEasing(value);
    // The value is split here even if the declaration was refused, so the splitter also meets text
    // that no property accepts.
    for (const std::string_view component : StyleValueParser::Components(value))
        Require(!component.empty(), "components are not empty");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The same text goes through all three checks, whatever it looks like; a check that has no use
    // for it returns early.
    const std::string_view text = Casino::Fuzz::AsText(data, size);
    CheckSheet(text);
    CheckInline(text);
    CheckDeclaration(text);
    return 0;
}
