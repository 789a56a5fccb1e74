/*
 * Stores an element's inline values as a flat list of id and value pairs, searched linearly and
 * holding at most one entry per property. Changes made through Set, Clear and ClearAll mark the
 * owner for restyling, and for layout where the property calls for it, while calls that change
 * nothing return before that. SetApplied is the exception, storing a transform with no more than a
 * change note.
 */
#include "Platform/Ui/Style/InlineStyle.h"

#include "Platform/Core/Log.h"
#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/Style/StyleProperties.h"
#include "Platform/Ui/Style/StyleSheetData.h"
#include "Platform/Ui/Tree/Element.h"

#include <algorithm>

namespace Platform::Ui {

namespace {

// Layout is marked only for properties flagged as affecting it, so other changes cost a restyle
// alone.
void MarkOwner(Element& owner, PropertyId id)
{
    owner.MarkStyleDirty();
    if (StyleProperties::Info(id).AffectsLayout) owner.MarkLayoutDirty();
}

} // namespace

void InlineStyle::Set(PropertyId id, StyleValue value)
{
    // Count is the end marker of the ids, not a property, so it never gets into the list.
    if (id >= PropertyId::Count) return;
    const auto it =
        std::find_if(_values.begin(), _values.end(), [&](const auto& p) { return p.first == id; });
    // A value set again as it is (a size refreshed every frame) changes nothing to restyle.
    if (it != _values.end() && it->second == value) return;
    if (it != _values.end())
        it->second = std::move(value);
    else
        _values.emplace_back(id, std::move(value));
    MarkOwner(_owner, id);
}

void InlineStyle::SetApplied(PropertyId id, StyleValue value)
{
    if (id >= PropertyId::Count) return;
    // Only transforms may skip the restyle; a width passed here still marks style and layout dirty
    // through Set.
    if (!StyleProperties::IsTransform(id)) {
        Set(id, std::move(value));
        return;
    }
    const auto it =
        std::find_if(_values.begin(), _values.end(), [&](const auto& p) { return p.first == id; });
    if (it != _values.end() && it->second == value) return;
    if (it != _values.end())
        it->second = std::move(value);
    else
        _values.emplace_back(id, std::move(value));
    // Inline values outrank every sheet and a transform neither inherits nor lays out, so the
    // computed style already holds what a restyle would give; a later restyle reads this value.
    _owner.NoteChange();
}

void InlineStyle::Clear(PropertyId id)
{
    const auto it =
        std::find_if(_values.begin(), _values.end(), [&](const auto& p) { return p.first == id; });
    // Releasing a property that was never set leaves the owner clean.
    if (it == _values.end()) return;
    _values.erase(it);
    MarkOwner(_owner, id);
}

void InlineStyle::ClearAll()
{
    if (_values.empty()) return;
    // Has to be worked out before the list is emptied. One layout property among the values is
    // enough to require a layout.
    const bool layout = std::any_of(_values.begin(), _values.end(), [](const auto& p) {
        return StyleProperties::Info(p.first).AffectsLayout;
    });
    _values.clear();
    _owner.MarkStyleDirty();
    if (layout) _owner.MarkLayoutDirty();
}

// The pointer refers into the list, so a later Set, SetApplied, Clear or ClearAll may invalidate
// it. Null means the property has no inline value.
const StyleValue* InlineStyle::Get(PropertyId id) const
{
    const auto it =
        std::find_if(_values.begin(), _values.end(), [&](const auto& p) { return p.first == id; });
    return it == _values.end() ? nullptr : &it->second;
}

// Each side is compared on its own, so repeating the same margin marks nothing, and nullopt
// releases all four.
void InlineStyle::SetMargins(std::optional<Length> v)
{
    SetOrClear(PropertyId::MarginLeft, v);
    SetOrClear(PropertyId::MarginTop, v);
    SetOrClear(PropertyId::MarginRight, v);
    SetOrClear(PropertyId::MarginBottom, v);
}

void InlineStyle::SetPaddings(std::optional<Length> v)
{
    SetOrClear(PropertyId::PaddingLeft, v);
    SetOrClear(PropertyId::PaddingTop, v);
    SetOrClear(PropertyId::PaddingRight, v);
    SetOrClear(PropertyId::PaddingBottom, v);
}

// Adds to the values already present instead of replacing the whole list; a property named twice
// keeps its last value.
int InlineStyle::SetFromText(std::string_view declarations, std::string_view sourceName, int line)
{
    const DeclarationBlock block = ParseDeclarationList(declarations, sourceName, line);
    int set = 0;
    for (const Declaration& d : block.Declarations) {
        if (d.What == Declaration::Kind::Value) {
            Set(d.Id, d.Value);
            // Counts accepted declarations, including those whose value was already set and so
            // changed nothing.
            ++set;
        } else {
            Log::Warning(std::string(sourceName) + ":" + std::to_string(d.Line) +
                         ": inline declaration of \"" + d.Name +
                         "\" skipped: inline style takes no custom properties or var()");
        }
    }
    return set;
}

} // namespace Platform::Ui
