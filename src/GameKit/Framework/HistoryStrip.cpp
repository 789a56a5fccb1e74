/*
 * Keeps a row of result pills inside elements that the screen's tree owns. Each push builds a
 * pill, gives it a colour class where one applies, and passes it to Insert, which puts it first,
 * trims the oldest and refreshes the empty text. Pills are counted from the tree itself by their
 * class, so there is no separate list to keep in step. The elements are held weakly and locked on
 * each use, which turns calls into no-ops once the tree has gone.
 */
#include "GameKit/Framework/HistoryStrip.h"

#include "Feel/Money/Money.h"
#include "Feel/Motion/MotionTokens.h"
#include "Feel/Motion/MultiplierHeat.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Element.h"

#include <algorithm>
#include <string>
#include <utility>

namespace Casino::Client::Framework {

using Platform::Ui::Element;
using Platform::Ui::Label;

namespace {
// Pills are told from the strip's own children, which share the element when there is no
// "-items" holder.
bool IsPill(const Element& element)
{
    return element.HasClass(HistoryStrip::kItemClass);
}
} // namespace

HistoryStrip HistoryStrip::Bind(Element* panelRoot, std::shared_ptr<const Feel::MotionTokens> motion,
                                std::string_view name)
{
    HistoryStrip strip;
    strip._motion = std::move(motion);
    // An empty name is refused before the query, and the strip returned then has no elements, so
    // IsPresent is false.
    Element* root = panelRoot != nullptr && !name.empty() ? panelRoot->Q(name) : nullptr;
    if (root == nullptr) return strip;
    strip._root = root->Self();
    const std::string base(name);
    Element* items = root->Q(base + std::string(kItemsSuffix));
    strip._items = items != nullptr ? items->Self() : root->Self();
    if (Label* empty = root->Q<Label>(base + std::string(kEmptySuffix)))
        strip._empty = std::static_pointer_cast<Label>(empty->Self());
    strip.UpdateEmptyState();
    return strip;
}

void HistoryStrip::SetCapacity(int32_t capacity)
{
    // The floor matters to Trim, which casts the capacity to an unsigned type: a negative value
    // would become huge there and nothing would be trimmed.
    _capacity = std::max<int32_t>(capacity, 1);
    Trim();
    UpdateEmptyState();
}

bool HistoryStrip::IsPresent() const
{
    return !_root.expired() && !_items.expired();
}

void HistoryStrip::PushMultiplier(const Platform::Decimal& multiplier)
{
    if (!IsPresent()) return;
    auto pill = MakePill(Feel::Money::ToMultiplier(multiplier) + "x");
    Feel::MultiplierHeat::ApplyTier(pill.get(), Feel::MultiplierHeat::TierOf(multiplier));
    Insert(pill);
}

void HistoryStrip::PushVerdict(std::string_view label, bool won)
{
    if (!IsPresent()) return;
    auto pill = MakePill(label);
    pill->AddClass(won ? kWonClass : kLostClass);
    Insert(pill);
}

void HistoryStrip::PushTagged(std::string_view label, const Platform::Decimal& paid)
{
    if (!IsPresent()) return;
    auto pill = MakePill(label);
    const Platform::Decimal one(1);
    // Paid 2.5 takes a heat tier; 1 and 0.5 both count as won, since something came back; 0 is
    // lost.
    if (paid > one)
        Feel::MultiplierHeat::ApplyTier(pill.get(), Feel::MultiplierHeat::TierOf(paid));
    else
        pill->AddClass(paid > Platform::Decimal(0) ? kWonClass : kLostClass);
    Insert(pill);
}

void HistoryStrip::PushNeutral(std::string_view label)
{
    if (!IsPresent()) return;
    Insert(MakePill(label));
}

void HistoryStrip::Clear()
{
    if (auto items = _items.lock()) {
        // Runs from the back so that a removal shifts only children already visited. The test
        // comes before the decrement, so an empty holder never enters the loop.
        for (std::size_t i = items->ChildCount(); i-- > 0;)
            if (IsPill(*items->ChildAt(i))) items->RemoveAt(i);
    }
    UpdateEmptyState();
}

void HistoryStrip::SetLoading(bool on)
{
    if (auto root = _root.lock()) root->EnableClass(kLoadingClass, on);
}

std::shared_ptr<Element> HistoryStrip::MakePill(std::string_view label) const
{
    auto pill = std::make_shared<Element>();
    pill->AddClass(kItemClass);
    pill->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    auto text = std::make_shared<Label>();
    text->AddClass(kItemLabelClass);
    text->SetText(std::string(label));
    text->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    pill->Add(text);
    return pill;
}

void HistoryStrip::Insert(const std::shared_ptr<Element>& pill)
{
    auto items = _items.lock();
    if (!items) return;
    // The class must be on the pill before it joins the tree; the scheduled step then takes it
    // off, and that change is what the entry transition runs on.
    pill->AddClass(kEnteringClass);
    items->Insert(0, pill);
    std::weak_ptr<Element> weak = pill;
    pill->Schedule()
        .Execute([weak] {
            if (auto entered = weak.lock()) entered->RemoveClass(kEnteringClass);
        })
        .StartingIn(kEntryStepMs);
    Trim();
    UpdateEmptyState();
}

void HistoryStrip::Trim()
{
    auto items = _items.lock();
    if (!items) return;
    // Oldest pills are last; the strip's own caption and empty text are never trimmed away.
    std::size_t kept = 0;
    // With capacity 2 and children C, B, A, caption, pill A raises the count to 3 and is removed
    // at index 2. The caption slides into index 2, so the index must not advance after a removal
    // or that child would be skipped.
    for (std::size_t i = 0; i < items->ChildCount();) {
        if (IsPill(*items->ChildAt(i)) && ++kept > static_cast<std::size_t>(_capacity)) {
            items->RemoveAt(i);
            continue;
        }
        ++i;
    }
}

void HistoryStrip::UpdateEmptyState()
{
    auto empty = _empty.lock();
    auto items = _items.lock();
    if (!empty || !items) return;
    // Counts pills and not children, because the empty text may itself be a child of the same
    // element.
    const auto pills =
        std::ranges::count_if(items->Children(), [](const auto& child) { return IsPill(*child); });
    empty->Style().SetDisplay(pills == 0 ? Platform::Ui::Display::Flex : Platform::Ui::Display::None);
}

} // namespace Casino::Client::Framework
