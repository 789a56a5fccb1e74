#include "Platform/Ui/Style/StyleEngine.h"

#include "Platform/Core/Log.h"
#include "Platform/Ui/Style/StyleBounds.h"
#include "Platform/Ui/Style/StyleProperties.h"
#include "Platform/Ui/Style/StyleSelectors.h"
#include "Platform/Ui/Style/StyleSheetData.h"
#include "Platform/Ui/Style/StyleTransitions.h"
#include "Platform/Ui/Style/StyleValueParser.h"
#include "Platform/Ui/Tree/Element.h"
#include "Platform/Ui/Tree/ElementDetail.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <functional>
#include <tuple>
#include <unordered_map>

namespace Platform::Ui {

namespace {

using detail::CustomProperties;
using detail::MatchedBlock;
using detail::StyleData;

uint64_t NextContext()
{
    static uint64_t next = 0;
    return ++next;
}

const ComputedStyle& InitialStyle()
{
    static const ComputedStyle initial;
    return initial;
}

// Where a declared value comes from, for the warning when it is out of range.
struct Source
{
    const StyleSheet* Sheet = nullptr;
    int Line = 0;
    bool Inline = false;
};

void WarnClamped(const PropertyInfo& info, float declared, const Source& from)
{
    std::string where = from.Inline ? std::string("inline style")
                                    : (from.Sheet ? from.Sheet->FileName() : std::string("style")) + ":" +
                                          std::to_string(from.Line);
    std::array<char, 32> number{};
    const auto end = std::to_chars(number.data(), number.data() + number.size(), declared).ptr;
    Log::Warning(where + ": \"" + std::string(info.Name) + "\" of " + std::string(number.data(), end) +
                 " is out of its range " + StyleBounds::RangeOf(info.Id) +
                 " and was clamped (further values of this kind are clamped without a warning)");
}

void Apply(ComputedStyle& style, PropertyId id, const StyleValue& value, const Source& from)
{
    const PropertyInfo& info = StyleProperties::Info(id);
    if (info.Kind == ValueKind::Keyword) {
        const int* k = std::get_if<int>(&value);
        if (!k || *k < 0 || static_cast<std::size_t>(*k) >= info.Keywords.size()) return;
    }
    info.Write(style, value);
    // Bounded where the value is resolved, so painting, text and transitions all see the range.
    if (const auto declared = StyleBounds::Clamp(style, id); declared && StyleBounds::FirstClampOfItsKind(id))
        WarnClamped(info, *declared, from);
}

void WarnOnce(const Declaration& d, const StyleSheet* sheet, std::string_view why)
{
    if (d.Warned) return;
    d.Warned = true;
    const std::string file = sheet ? sheet->FileName() : std::string("style");
    Log::Warning(file + ":" + std::to_string(d.Line) + ": declaration of \"" + d.Name +
                 "\" ignored: " + std::string(why));
}

// What rule matching reads of an element and, through its parent's context, of its ancestors:
// elements with equal keys match the same rules, so one pass matches each key once.
// What a shared match was made for: the first element of the pass that matched so, held for the
// pass, compared field by field so a match is only ever shared between equal inputs.
struct MatchKey
{
    uint64_t ParentContext = 0;
    std::shared_ptr<const Element> First;
    uint32_t FirstVersion = 0;
    PseudoState Pseudo = PseudoState::None;

    [[nodiscard]] bool Is(const Element& element, uint64_t parentContext) const
    {
        // A handler may have changed the first element since; its match then stands for nothing.
        if (ParentContext != parentContext || Pseudo != element.PseudoStates() ||
            First->MatchInputsVersion() != FirstVersion)
            return false;
        if (First.get() == &element) return true;
        return First->Name() == element.Name() && First->TypeName() == element.TypeName() &&
               First->Classes() == element.Classes() && First->StyleSheets() == element.StyleSheets();
    }
};

std::size_t HashOf(const Element& element, uint64_t parentContext)
{
    const auto mix = [](std::size_t h, std::size_t v) {
        return h ^ (v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2));
    };
    std::size_t h = std::hash<uint64_t>{}(parentContext);
    h = mix(h, std::hash<std::string_view>{}(element.TypeName()));
    h = mix(h, std::hash<std::string_view>{}(element.Name()));
    for (const std::string& c : element.Classes())
        h = mix(h, std::hash<std::string_view>{}(c));
    h = mix(h, static_cast<std::size_t>(element.PseudoStates()));
    for (const auto& sheet : element.StyleSheets())
        h = mix(h, std::hash<const void*>{}(sheet.get()));
    return h;
}

struct SharedMatch
{
    MatchKey Key;
    uint64_t Context = 0;
    std::shared_ptr<const std::vector<MatchedBlock>> Matched;
    bool MatchedCustom = false;
};

// What an element's cascade reads: the values its parent passes down (named by the parent's
// inherit token), its matched rules and its custom properties. Equal keys cascade to the same style.
struct CascadeKey
{
    uint64_t ParentToken = 0;
    const void* Matched = nullptr;
    const void* Custom = nullptr;

    [[nodiscard]] bool operator==(const CascadeKey&) const = default;
};

struct CascadeKeyHash
{
    std::size_t operator()(const CascadeKey& k) const
    {
        const auto mix = [](std::size_t h, std::size_t v) {
            return h ^ (v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2));
        };
        std::size_t h = std::hash<uint64_t>{}(k.ParentToken);
        h = mix(h, std::hash<const void*>{}(k.Matched));
        return mix(h, std::hash<const void*>{}(k.Custom));
    }
};

// A cascade made this pass, before inline style, and the inherit token of the elements that take
// it unchanged. It holds what its key points at, so no other list or set takes that address.
struct SharedCascade
{
    ComputedStyle Style;
    uint64_t Token = 0;
    std::shared_ptr<const std::vector<MatchedBlock>> Matched;
    std::shared_ptr<const CustomProperties> Custom;
};

// What resolving one element gives its children: the token of the values they inherit.
struct Resolved
{
    bool TransformOnly = false;
    uint64_t Token = 0;
    // Its children inherit the same values and custom properties as before the resolve.
    bool PassesSame = false;
};

struct Candidate
{
    uint32_t Specificity;
    uint32_t SheetIndex;
    uint32_t Order;
    MatchedBlock Match;
};

class Resolver
{
public:
    Resolver(Element& root, int64_t nowMs) : _nowMs(nowMs)
    {
        std::vector<const Element*> ancestors;
        for (const Element* a = root.Parent(); a; a = a->Parent())
            ancestors.push_back(a);
        for (auto it = ancestors.rbegin(); it != ancestors.rend(); ++it)
            for (const auto& sheet : (*it)->StyleSheets())
                _chain.push_back(sheet.get());
    }

    void Run(Element& root)
    {
        // A parent this pass does not resolve passes down values no token of this pass names.
        Visit(root, false, root.Parent() ? NextToken() : kNoParent);
    }
    [[nodiscard]] int Visited() const { return _visited; }

private:
    // The values a root without a parent inherits: the initial ones.
    static constexpr uint64_t kNoParent = 0;

    uint64_t NextToken() { return ++_lastToken; }

    // parentToken names the values the element's parent passes down: equal tokens in one pass
    // stand for equal inherited values.
    void Visit(Element& element, bool force, uint64_t parentToken)
    {
        const bool dirty = force || element.IsStyleDirty();
        // Below an element whose classes alone changed, only the elements a rule naming one of
        // them may reach match again; the walk goes through all of them to find those.
        const bool reached = !dirty && _invalidating && Reached(element);
        const bool self = dirty || reached;
        if (!self && !element.HasDirtyStyleBelow() && !_invalidating) return;
        ++_visited;
        const std::vector<std::string>* changed = force ? nullptr : element.ClassChangesOnly();
        std::vector<std::string> changedClasses = changed ? *changed : std::vector<std::string>{};
        // Cleared first: a resolved-event handler that dirties the element again is kept for the next pass.
        element.ClearStyleDirty();
        const std::size_t chainSize = _chain.size();
        const std::size_t reachSize = _reach.size();
        const std::size_t classesSize = _invalidClasses.size();
        const bool wasInvalidating = _invalidating;
        for (const auto& sheet : element.StyleSheets()) {
            _chain.push_back(sheet.get());
            if (_invalidating) CollectReach(*sheet);
        }
        // A change of the element's transform alone gives its subtree nothing new to inherit or
        // match, so only the children that are dirty themselves resolve.
        Resolved resolved{false, NextToken()};
        const bool narrow = reached || !changedClasses.empty();
        if (self) resolved = ResolveOne(element, parentToken, narrow);
        bool forceChildren = self && !resolved.TransformOnly;
        if (forceChildren && narrow && resolved.PassesSame) {
            forceChildren = false;
            if (!changedClasses.empty()) {
                for (std::string& c : changedClasses)
                    if (std::find(_invalidClasses.begin(), _invalidClasses.end(), c) == _invalidClasses.end())
                        _invalidClasses.push_back(std::move(c));
                _reach.resize(reachSize);
                for (const StyleSheet* sheet : _chain)
                    CollectReach(*sheet);
            }
            _invalidating = true;
        } else if (!self && _invalidating && element.StyleState) {
            // An ancestor matched again under a new context, which this element's no longer
            // stands for: nothing may share a match through it.
            element.StyleState->Context = NextContext();
        }
        for (std::size_t i = 0; i < element.ChildCount(); ++i) {
            const std::shared_ptr<Element> child = element.Children()[i];
            Visit(*child, forceChildren, resolved.Token);
        }
        _chain.resize(chainSize);
        _reach.resize(reachSize);
        _invalidClasses.resize(classesSize);
        _invalidating = wasInvalidating;
    }

    [[nodiscard]] bool Reached(const Element& element) const
    {
        for (const CompoundSelector* compound : _reach)
            if (StyleSelectors::MatchesCompound(*compound, element)) return true;
        return false;
    }

    // The subjects of the sheet's rules that name one of the classes left of their subject: the
    // elements those rules may start or stop matching below the changed one.
    void CollectReach(const StyleSheet& sheet)
    {
        const std::vector<std::string>& classes = _invalidClasses;
        for (const StyleRule& rule : sheet.Contents().Rules) {
            const std::vector<CompoundSelector>& compounds = rule.Match.Compounds;
            bool names = false;
            for (std::size_t i = 0; i + 1 < compounds.size() && !names; ++i)
                for (const std::string& c : compounds[i].Classes)
                    if (std::find(classes.begin(), classes.end(), c) != classes.end()) {
                        names = true;
                        break;
                    }
            if (names) _reach.push_back(&compounds.back());
        }
    }

    // Resolves one element; says whether only its transform changed (see
    // CustomStyleResolvedEvent::TransformOnly), which leaves it and its subtree unrepainted.
    // narrow: whether to tell if its children inherit and see the same values as before.
    Resolved ResolveOne(Element& element, uint64_t parentToken, bool narrow)
    {
        if (!element.StyleState) element.StyleState = std::make_unique<StyleData>();
        StyleData& data = *element.StyleState;
        const Element* parent = element.Parent();
        const StyleData* parentData = parent ? parent->StyleState.get() : nullptr;
        const uint64_t parentContext = parentData ? parentData->Context : 0;
        const bool rematched = !MatchStillHolds(data, element, parentContext);
        if (rematched) Rematch(data, element, parentContext);

        const std::shared_ptr<const CustomProperties> inheritedCustom =
            parentData ? parentData->Custom : nullptr;
        const std::shared_ptr<const CustomProperties> oldCustom = std::move(data.Custom);
        data.Custom = data.MatchedCustom ? ComputeCustom(data, inheritedCustom) : inheritedCustom;
        const bool sameCustom =
            oldCustom == data.Custom || (oldCustom && data.Custom && *oldCustom == *data.Custom);

        // Repeated items (rows, tiles, chips) cascade alike: the first one's result is copied.
        const CascadeKey key{parentToken, data.Matched.get(), data.Custom.get()};
        auto shared = _cascades.find(key);
        if (shared == _cascades.end())
            shared = _cascades
                         .emplace(key, SharedCascade{Cascade(element, data), NextToken(), data.Matched,
                                                     data.Custom})
                         .first;
        ComputedStyle next = shared->second.Style;
        uint64_t token = shared->second.Token;
        bool inlineInherited = false;
        for (const auto& [id, value] : element.Style().Declarations()) {
            Apply(next, id, value, {.Inline = true});
            inlineInherited = inlineInherited || IsInherited(id);
        }

        bool passesSame = false;
        if (narrow && sameCustom) {
            const ComputedStyle& before = StyleTransitions::Target(element, _scratch);
            passesSame = true;
            for (const PropertyInfo* info : StyleProperties::Inherited())
                if (!info->Equal(before, next)) {
                    passesSame = false;
                    break;
                }
        }
        StyleTransitions::Update(element, data, element.Computed(), next, _nowMs);

        const bool first = !data.Resolved;
        bool changed = first, layout = first, transform = false;
        if (!first)
            for (const PropertyInfo& info : StyleProperties::All())
                if (!info.Equal(element.Computed(), next)) {
                    if (StyleProperties::IsTransform(info.Id)) {
                        transform = true;
                        continue;
                    }
                    changed = true;
                    if (info.AffectsLayout) {
                        layout = true;
                        break;
                    }
                }
        element.MutableComputed() = std::move(next);
        data.Resolved = true;
        // A transform moves the cached raster; the renderer composes it anew without a repaint.
        if (changed) element.MarkDirtyRepaint();
        if (layout) element.MarkLayoutDirty();
        const bool transformOnly = transform && !changed && !rematched && sameCustom;
        // Children inherit this element's values under its cascade's token only when its inline
        // style changed none of them. (A running transition leaves them be: children inherit its
        // target, which is the cascaded value.)
        if (inlineInherited) token = NextToken();

        if (element.HasCallbacks(EventType::CustomStyleResolved)) {
            CustomStyleResolvedEvent event;
            event.SetTarget(&element);
            event.SetCurrentTarget(&element);
            event.SetPhase(PropagationPhase::AtTarget);
            event.SetTransformOnly(transformOnly);
            event.SetUnchanged(!changed && !transform && sameCustom);
            element.InvokeCallbacks(event);
        }
        return {transformOnly, token, passesSame};
    }

    // The element's style from its parent's values and its matched rules, before inline style.
    ComputedStyle Cascade(const Element& element, const StyleData& data)
    {
        ComputedStyle next = InitialStyle();
        if (const Element* parent = element.Parent()) {
            const ComputedStyle& from = StyleTransitions::Target(*parent, _scratch);
            for (const PropertyInfo* info : StyleProperties::Inherited())
                info->Copy(next, from);
        }
        for (const MatchedBlock& match : *data.Matched)
            for (const Declaration& d : match.Block->Declarations) {
                if (d.What == Declaration::Kind::Value)
                    Apply(next, d.Id, d.Value, {match.Sheet, d.Line});
                else if (d.What == Declaration::Kind::Deferred)
                    ApplyDeferred(next, d, match.Sheet, data.Custom);
            }
        return next;
    }

    static bool MatchStillHolds(const StyleData& data, const Element& element, uint64_t parentContext)
    {
        return data.MatchValid && data.ParentContext == parentContext &&
               data.MatchInputsVersion == element.MatchInputsVersion() &&
               data.Pseudo == element.PseudoStates();
    }

    void Rematch(StyleData& data, const Element& element, uint64_t parentContext)
    {
        data.MatchValid = true;
        data.ParentContext = parentContext;
        data.MatchInputsVersion = element.MatchInputsVersion();
        data.Pseudo = element.PseudoStates();
        data.OwnSheets = element.StyleSheets();

        // Without a styled parent the context does not stand for the ancestors, so nothing is
        // shared; nor is the match of an element no shared pointer holds.
        std::shared_ptr<const Element> self = parentContext == 0 ? nullptr : element.weak_from_this().lock();
        if (!self) {
            data.Context = NextContext();
            (void)MatchRules(data, element);
            return;
        }
        const std::size_t hash = HashOf(element, parentContext);
        auto [first, last] = _shared.equal_range(hash);
        for (; first != last; ++first)
            if (first->second.Key.Is(element, parentContext)) {
                const SharedMatch& shared = first->second;
                data.Context = shared.Context;
                data.Matched = shared.Matched;
                data.MatchedCustom = shared.MatchedCustom;
                return;
            }
        data.Context = NextContext();
        // A match that read the element's siblings is its own: an alike element elsewhere in the
        // row may have others before it.
        if (MatchRules(data, element)) return;
        SharedMatch& shared = _shared.emplace(hash, SharedMatch{})->second;
        shared.Key.ParentContext = parentContext;
        shared.Key.First = std::move(self);
        shared.Key.FirstVersion = data.MatchInputsVersion;
        shared.Key.Pseudo = data.Pseudo;
        shared.Context = data.Context;
        shared.Matched = data.Matched;
        shared.MatchedCustom = data.MatchedCustom;
    }

    // The rules of the chain that match the element, in cascade order. True when a rule's match
    // read the element's siblings; its parent is told, so that sibling changes match it again.
    bool MatchRules(StyleData& data, const Element& element)
    {
        _candidates.clear();
        bool readsSiblings = false;
        for (std::size_t s = 0; s < _chain.size(); ++s) {
            const StyleSheet::Data& sheet = _chain[s]->Contents();
            const auto consider = [&](const std::vector<uint32_t>& rules) {
                for (uint32_t r : rules) {
                    const StyleRule& rule = sheet.Rules[r];
                    if (rule.Match.ReadsSiblings &&
                        StyleSelectors::MatchesCompound(rule.Match.Compounds.back(), element))
                        readsSiblings = true;
                    if (!StyleSelectors::Matches(rule.Match, element)) continue;
                    _candidates.push_back({rule.Match.Specificity,
                                           static_cast<uint32_t>(s),
                                           rule.Order,
                                           {&sheet.Blocks[rule.Block], _chain[s]}});
                }
            };
            const auto bucket = [&](const RuleIndex& index, std::string_view key) {
                if (const auto it = index.find(key); it != index.end()) consider(it->second);
            };
            if (!element.Name().empty()) bucket(sheet.ByName, element.Name());
            for (const std::string& c : element.Classes())
                bucket(sheet.ByClass, c);
            bucket(sheet.ByType, element.TypeName());
            consider(sheet.Universal);
        }
        std::sort(_candidates.begin(), _candidates.end(), [](const Candidate& a, const Candidate& b) {
            return std::tie(a.Specificity, a.SheetIndex, a.Order) <
                   std::tie(b.Specificity, b.SheetIndex, b.Order);
        });
        auto matched = std::make_shared<std::vector<MatchedBlock>>();
        matched->reserve(_candidates.size());
        data.MatchedCustom = false;
        for (const Candidate& c : _candidates) {
            matched->push_back(c.Match);
            data.MatchedCustom = data.MatchedCustom || c.Match.Block->HasCustom;
        }
        data.Matched = std::move(matched);
        if (readsSiblings && element.Parent() != nullptr) element.Parent()->NoteChildrenReadSiblings();
        return readsSiblings;
    }

    // The element's custom properties: the inherited ones, then its own in cascade order, each
    // with var() substituted; one whose substitution fails (unset name, cycle) is dropped.
    static std::shared_ptr<const CustomProperties>
    ComputeCustom(const StyleData& data, const std::shared_ptr<const CustomProperties>& inherited)
    {
        CustomProperties own;
        for (const MatchedBlock& match : *data.Matched)
            for (const Declaration& d : match.Block->Declarations)
                if (d.What == Declaration::Kind::Custom) own[d.Name] = d.Text;
        auto result = std::make_shared<CustomProperties>(inherited ? *inherited : CustomProperties{});
        const StyleValueParser::VarLookup lookup = [&](std::string_view name) -> const std::string* {
            if (const auto it = own.find(name); it != own.end()) return &it->second;
            if (inherited)
                if (const auto it = inherited->find(name); it != inherited->end()) return &it->second;
            return nullptr;
        };
        for (const auto& [name, text] : own) {
            auto value = StyleValueParser::SubstituteVars(text, lookup);
            if (value)
                (*result)[name] = std::move(*value);
            else
                result->erase(name);
        }
        return result;
    }

    static void ApplyDeferred(ComputedStyle& style, const Declaration& d, const StyleSheet* sheet,
                              const std::shared_ptr<const CustomProperties>& custom)
    {
        // Elements sharing one custom property set share the parse.
        if (!d.CachedForValid || d.CachedFor != custom) {
            const StyleValueParser::VarLookup lookup =
                [&custom](std::string_view name) -> const std::string* {
                if (!custom) return nullptr;
                const auto it = custom->find(name);
                return it == custom->end() ? nullptr : &it->second;
            };
            auto text = StyleValueParser::SubstituteVars(d.Text, lookup);
            if (!text) {
                WarnOnce(d, sheet, "var() names an unset custom property in \"" + d.Text + "\"");
                d.CachedValues.clear();
                d.CachedValid = false;
            } else if (!d.CachedValid || d.CachedText != *text) {
                d.CachedValues.clear();
                if (auto error = StyleValueParser::ParseDeclaration(d.Name, *text, d.CachedValues)) {
                    WarnOnce(d, sheet, *error);
                    d.CachedValues.clear();
                }
                d.CachedText = std::move(*text);
                d.CachedValid = true;
            }
            d.CachedFor = custom;
            d.CachedForValid = true;
        }
        for (const ParsedDeclaration& p : d.CachedValues)
            Apply(style, p.Id, p.Value, {sheet, d.Line});
    }

    int64_t _nowMs;
    int _visited = 0;
    std::vector<const StyleSheet*> _chain; // sheets of the ancestors and the element, outermost first
    std::vector<Candidate> _candidates;
    // Matches made this pass, by key.
    std::unordered_multimap<std::size_t, SharedMatch> _shared;
    // Cascades made this pass, by what they read.
    std::unordered_map<CascadeKey, SharedCascade, CascadeKeyHash> _cascades;
    uint64_t _lastToken = kNoParent;
    // Inside the subtree of an element whose classes alone changed: those classes, and the
    // subjects of the rules that name them left of the subject.
    bool _invalidating = false;
    std::vector<std::string> _invalidClasses;
    std::vector<const CompoundSelector*> _reach;
    ComputedStyle _scratch; // a parent's target style, when it is mid-transition
};

} // namespace

int StyleEngine::Resolve(Element& root, int64_t nowMs)
{
    Resolver resolver(root, nowMs);
    resolver.Run(root);
    return resolver.Visited();
}

} // namespace Platform::Ui
