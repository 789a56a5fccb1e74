/*
 * Turns selector text into Selector objects and tests those against elements. ParseList cuts the
 * text at commas and gives each piece to a SelectorReader, which returns a Selector or an error
 * message. A Selector keeps its compounds in written order, each holding in Relation the
 * combinator to its left. Matches starts at the last compound and MatchLeft recurses towards the
 * first, testing candidates with MatchesCompound and drawing on one step budget shared by the
 * whole search.
 */
#include "Platform/Ui/Style/StyleSelectors.h"

#include "Platform/Ui/Tree/Element.h"

#include <algorithm>
#include <bit>
#include <cctype>

namespace Platform::Ui {

namespace {

// Sixteen compounds are accepted and the 17th makes Read return an error. For a parsed selector
// this also bounds the recursion of MatchLeft, which goes one compound further left per call.
constexpr std::size_t kMaxCompounds = 16;
// Backtracking over descendant combinators is bounded so a hostile selector cannot hang a frame.
constexpr int kMaxMatchSteps = 4096;
// Each specificity count gets ten bits, so 1023 is the largest that fits. Without the clamp, 1024
// classes would spill into the names field.
constexpr uint32_t kSpecificityFieldMax = 1023;
constexpr int kNameShift = 20;
constexpr int kClassShift = 10;

struct PseudoName
{
    std::string_view Name;
    PseudoState State;
};
constexpr PseudoName kPseudoNames[] = {{"hover", PseudoState::Hover},
                                       {"active", PseudoState::Active},
                                       {"focus", PseudoState::Focus},
                                       {"checked", PseudoState::Checked},
                                       {"disabled", PseudoState::Disabled}};

// Bytes from 0x80 up are accepted, so UTF-8 names pass through undecoded. The cast matters because
// std::isalnum is undefined for negative char values.
bool IsIdentChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' ||
           static_cast<unsigned char>(c) >= 0x80;
}

// Cursor over one selector. It holds a view, so the text must outlive the reader.
class SelectorReader
{
public:
    explicit SelectorReader(std::string_view text) : _text(text) {}

    // Alternates between a compound and the combinator after it. In "A > B" the sign is read after
    // A, kept in pending and stored as the Relation of B, while A keeps None.
    std::variant<Selector, std::string> Read()
    {
        Selector selector;
        Combinator pending = Combinator::None;
        SkipSpace();
        while (_pos < _text.size()) {
            CompoundSelector compound;
            if (auto error = ReadCompound(compound)) return *error;
            compound.Relation = selector.Compounds.empty() ? Combinator::None : pending;
            selector.Compounds.push_back(std::move(compound));
            if (selector.Compounds.size() > kMaxCompounds) return std::string("selector too long");
            const bool spaced = SkipSpace();
            if (_pos >= _text.size()) break;
            // The sign is tested before the space: in "A > B" a space also follows A, and testing
            // that first would make the relation Descendant and leave '>' to be read as a
            // compound.
            if (const std::optional<Combinator> explicitOne = ExplicitCombinator(_text[_pos])) {
                const char sign = _text[_pos];
                ++_pos;
                SkipSpace();
                pending = *explicitOne;
                if (_pos >= _text.size()) return std::string("selector ends with '") + sign + "'";
            } else if (spaced) {
                pending = Combinator::Descendant;
            } else {
                return std::string("unsupported selector syntax at '") + _text[_pos] + "'";
            }
        }
        if (selector.Compounds.empty()) return std::string("empty selector");
        // A match is shared among elements alike under alike parents, which holds only while
        // siblings decide nothing above the element's own parent: sibling combinators may stand
        // only after the last descendant or child one ("A B + C", not "A + B C").
        bool ancestorSeen = false;
        // Walks from the right. For "A B + C", C is Adjacent before any ancestor combinator, so it
        // passes and sets ReadsSiblings. For "A + B C", C sets ancestorSeen and B, being Adjacent,
        // is then refused.
        for (auto it = selector.Compounds.rbegin(); it != selector.Compounds.rend(); ++it) {
            const bool sibling = it->Relation == Combinator::Adjacent || it->Relation == Combinator::Sibling;
            if (sibling && ancestorSeen)
                return std::string(
                    "unsupported selector syntax: a sibling combinator left of an ancestor one");
            selector.ReadsSiblings = selector.ReadsSiblings || sibling;
            ancestorSeen =
                ancestorSeen || it->Relation == Combinator::Descendant || it->Relation == Combinator::Child;
        }
        uint32_t names = 0, classes = 0, types = 0;
        for (const CompoundSelector& c : selector.Compounds) {
            names += c.Name.empty() ? 0 : 1;
            // A repeated class counts each time, but pseudo states are bits of one mask, so
            // ":hover:hover" counts once.
            classes += static_cast<uint32_t>(c.Classes.size()) +
                       static_cast<uint32_t>(std::popcount(uint8_t(c.Pseudo)));
            types += c.Type.empty() ? 0 : 1;
        }
        // The field order lets a plain integer comparison rank names above classes above types.
        // "#a .b:hover C" gives 1 << 20 | 2 << 10 | 1 = 1050625.
        selector.Specificity = (std::min(names, kSpecificityFieldMax) << kNameShift) |
                               (std::min(classes, kSpecificityFieldMax) << kClassShift) |
                               std::min(types, kSpecificityFieldMax);
        return selector;
    }

private:
    static std::optional<Combinator> ExplicitCombinator(char c)
    {
        switch (c) {
        case '>':
            return Combinator::Child;
        case '+':
            return Combinator::Adjacent;
        case '~':
            return Combinator::Sibling;
        default:
            return std::nullopt;
        }
    }

    bool SkipSpace()
    {
        const std::size_t start = _pos;
        while (_pos < _text.size() && std::isspace(static_cast<unsigned char>(_text[_pos])))
            ++_pos;
        return _pos > start;
    }

    std::string_view Ident()
    {
        const std::size_t start = _pos;
        while (_pos < _text.size() && IsIdentChar(_text[_pos]))
            ++_pos;
        return _text.substr(start, _pos - start);
    }

    // Returns an error message, or nullopt on success. _pos must be inside the text on entry,
    // which the loop condition in Read ensures. A type or '*' can only stand first; class, name
    // and pseudo parts may follow in any order without spaces.
    std::optional<std::string> ReadCompound(CompoundSelector& compound)
    {
        bool any = false;
        if (_text[_pos] == '*') {
            ++_pos;
            any = true;
        } else if (IsIdentChar(_text[_pos])) {
            compound.Type = std::string(Ident());
            any = true;
        }
        while (_pos < _text.size()) {
            const char c = _text[_pos];
            if (c != '.' && c != '#' && c != ':') break;
            ++_pos;
            const std::string_view ident = Ident();
            if (ident.empty()) return std::string("unsupported selector syntax after '") + c + "'";
            if (c == '.') {
                compound.Classes.emplace_back(ident);
            } else if (c == '#') {
                if (!compound.Name.empty() && compound.Name != ident)
                    compound.Name = "#"; // two names: no element is named "#"
                else
                    compound.Name = std::string(ident);
            } else {
                const auto* found = std::find_if(std::begin(kPseudoNames), std::end(kPseudoNames),
                                                 [&](const PseudoName& p) { return p.Name == ident; });
                if (found == std::end(kPseudoNames)) return "unsupported pseudo-class :" + std::string(ident);
                compound.Pseudo = compound.Pseudo | found->State;
            }
            any = true;
        }
        if (!any) return std::string("unsupported selector syntax at '") + _text[_pos] + "'";
        // A compound has to stop at a space, a combinator or the end, so "a[b]" is refused here at
        // '['.
        if (_pos < _text.size() && !std::isspace(static_cast<unsigned char>(_text[_pos])) &&
            !ExplicitCombinator(_text[_pos]))
            return std::string("unsupported selector syntax at '") + _text[_pos] + "'";
        return std::nullopt;
    }

    std::string_view _text;
    std::size_t _pos = 0;
};

// Null for an element without a parent and for a first child.
const Element* PreviousSibling(const Element& element)
{
    const Element* parent = element.Parent();
    if (parent == nullptr) return nullptr;
    const int index = parent->IndexOf(element);
    return index > 0 ? parent->ChildAt(static_cast<std::size_t>(index - 1)) : nullptr;
}

// Matches compounds [0, count) leftwards from `right`, the element the compound at `count`
// matched, across `relation`, the combinator between the two.
bool MatchLeft(const Selector& selector, std::size_t count, const Element& right, Combinator relation,
               int& budget)
{
    if (count == 0) return true;
    const CompoundSelector& compound = selector.Compounds[count - 1];
    // Spends one step before testing. A candidate succeeds only if everything to its left matches
    // too, which the recursion checks from that candidate with the compound's own Relation.
    const auto tryOne = [&](const Element* candidate) {
        return candidate != nullptr && --budget >= 0 &&
               StyleSelectors::MatchesCompound(compound, *candidate) &&
               MatchLeft(selector, count - 1, *candidate, compound.Relation, budget);
    };
    switch (relation) {
    case Combinator::Child:
        return tryOne(right.Parent());
    case Combinator::Adjacent:
        return tryOne(PreviousSibling(right));
    case Combinator::Descendant:
        // A failed try does not end the walk. For "A > B C" the nearest B above C may not be a
        // child of A while a higher B is.
        for (const Element* a = right.Parent(); a; a = a->Parent()) {
            if (budget <= 0) return false;
            if (tryOne(a)) return true;
        }
        return false;
    case Combinator::Sibling:
        for (const Element* s = PreviousSibling(right); s; s = PreviousSibling(*s)) {
            // A spent budget counts as no match and ends the walk early.
            if (budget <= 0) return false;
            if (tryOne(s)) return true;
        }
        return false;
    case Combinator::None:
        break;
    }
    return false;
}

} // namespace

// One bad selector discards the whole list. An empty piece, as in "a,,b" or an empty text, is an
// error as well.
std::variant<std::vector<Selector>, std::string> StyleSelectors::ParseList(std::string_view text)
{
    std::vector<Selector> list;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        // i runs one past the last character, so the end of the text closes the final selector
        // just as a comma would.
        if (i < text.size() && text[i] != ',') continue;
        auto one = SelectorReader(text.substr(start, i - start)).Read();
        if (auto* error = std::get_if<std::string>(&one)) return *error;
        list.push_back(std::move(std::get<Selector>(one)));
        start = i + 1;
    }
    return list;
}

// Empty parts set no condition, so the compound read from "*" matches every element. With several
// pseudo states the element must have all of them at once.
bool StyleSelectors::MatchesCompound(const CompoundSelector& compound, const Element& element)
{
    if (!compound.Name.empty() && compound.Name != element.Name()) return false;
    if (!compound.Type.empty() && compound.Type != element.TypeName()) return false;
    for (const std::string& c : compound.Classes)
        if (!element.HasClass(c)) return false;
    if (compound.Pseudo != PseudoState::None && (element.PseudoStates() & compound.Pseudo) != compound.Pseudo)
        return false;
    return true;
}

bool StyleSelectors::Matches(const Selector& selector, const Element& element)
{
    const std::size_t count = selector.Compounds.size();
    if (count == 0 || !MatchesCompound(selector.Compounds.back(), element)) return false;
    // The budget is fresh for each call, so a costly selector takes nothing from the next one.
    int budget = kMaxMatchSteps;
    return MatchLeft(selector, count - 1, element, selector.Compounds.back().Relation, budget);
}

} // namespace Platform::Ui
