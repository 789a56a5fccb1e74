#pragma once

#include "Platform/Ui/Style/StyleSheet.h"
#include "Platform/Ui/Style/StyleValueParser.h"
#include "Platform/Ui/Style/StyleValues.h"
#include "Platform/Ui/Tree/Element.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Platform::Ui {

// How a compound relates to the compound on its left.
enum class Combinator : uint8_t
{
    None,
    Descendant,
    Child,
    Adjacent, // "A + B": B right after A, under the same parent
    Sibling,  // "A ~ B": B somewhere after A, under the same parent
};

struct CompoundSelector
{
    std::string Type; // empty: any type
    std::string Name; // empty: any name
    std::vector<std::string> Classes;
    PseudoState Pseudo = PseudoState::None;
    Combinator Relation = Combinator::None; // to the compound on the left; None for the leftmost
};

struct Selector
{
    std::vector<CompoundSelector> Compounds; // left to right; matched right to left
    uint32_t Specificity = 0;
    // Holds a sibling combinator: whether it matches depends on the element's earlier siblings.
    bool ReadsSiblings = false;
};

// One declared value. A value holding var() is kept as text and parsed per element once its
// custom properties are known; a custom property ("--x") keeps its text as declared.
struct Declaration
{
    enum class Kind : uint8_t
    {
        Value,
        Custom,
        Deferred
    };
    Kind What = Kind::Value;
    PropertyId Id = PropertyId::Count; // Value
    StyleValue Value;                  // Value
    std::string Name;                  // Custom ("--x") or Deferred (a longhand or shorthand name)
    std::string Text;                  // Custom and Deferred: the declared text
    int Line = 0;
    // Deferred: the last substituted text and what it parsed to, since most elements see the
    // same theme values (UI thread only, like the rest of the toolkit). CachedFor is the custom
    // property set it was substituted with; held so its address cannot be reused by another.
    mutable std::shared_ptr<const void> CachedFor;
    mutable bool CachedForValid = false;
    mutable std::string CachedText;
    mutable std::vector<ParsedDeclaration> CachedValues;
    mutable bool CachedValid = false;
    mutable bool Warned = false; // a failing substitution is logged once
};

struct DeclarationBlock
{
    std::vector<Declaration> Declarations;
    bool HasCustom = false;
};

struct StyleRule
{
    Selector Match;
    uint32_t Block = 0; // index into Blocks; a selector list shares one block
    uint32_t Order = 0; // source order within the sheet
};

struct StringHash
{
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
using RuleIndex = std::unordered_map<std::string, std::vector<uint32_t>, StringHash, std::equal_to<>>;

struct StyleSheet::Data
{
    std::string FileName;
    std::vector<StyleRule> Rules;
    std::vector<DeclarationBlock> Blocks;
    // Rules by the key of their rightmost compound: its name, else its first class, else its
    // type, else universal. An element looks up only the buckets of its own keys.
    RuleIndex ByName;
    RuleIndex ByClass;
    RuleIndex ByType;
    std::vector<uint32_t> Universal;
};

// Parses a declaration list without selectors (a document's style attribute); errors are logged
// against sourceName, counting lines from firstLine.
[[nodiscard]] DeclarationBlock ParseDeclarationList(std::string_view text, std::string_view sourceName,
                                                    int firstLine);

} // namespace Platform::Ui
