/*
 * Switches a board between market groups by toggling classes on paired tabs and groups. Bind
 * stores each pair and subscribes to the tab's click; a click runs TapMarket, which either flips
 * the board's expansion or calls ShowGroup. The expansion is not stored here: it is read from and
 * written to the scroller's class.
 */
#include "GameKit/VirtualSports/MarketTabs.h"

#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/ScrollView.h"
#include "Platform/Ui/Tree/Element.h"

#include <utility>

namespace Casino::Games::VirtualSports {

using Platform::Ui::Button;
using Platform::Ui::Element;

MarketTabs::MarketTabs(MarketTabRules rules) : _rules(std::move(rules)) {}

bool MarketTabs::Bind(Button* tab, Element* group)
{
    if (tab == nullptr || group == nullptr) return false;
    // Taken before the pushes, so it equals the new pair's position; pairs are never removed,
    // which keeps the index captured by the click handler valid.
    const int index = Count();
    _tabs.push_back(tab);
    _groups.push_back(group);
    _taps.push_back(tab->Clicked.Subscribe([this, index] { TapMarket(index); }));
    return true;
}

bool MarketTabs::Bind(Element* root, std::string_view tabName, std::string_view groupName)
{
    if (root == nullptr) return false;
    return Bind(root->Q<Button>(tabName), root->Q<Element>(groupName));
}

void MarketTabs::ShowGroup(int index)
{
    _open = index;
    for (int i = 0; i < Count(); ++i) {
        _groups[i]->EnableClass(kShownClass, i == index);
        _tabs[i]->EnableClass(kSelectedClass, i == index);
    }
    // Set anew at each show, overriding an earlier flip by tap: two rows expand the board, one row
    // or an index out of range collapses it.
    if (Expands()) SetBoardExpanded(Group(index) != nullptr && RowsIn(Group(index), _rules.RowClass) > 1);
    // The cast gives null for a missing scroller and for an element that is not a ScrollView; the
    // latter still carries the expanded class but is not scrolled.
    if (auto* scroller = dynamic_cast<Platform::Ui::ScrollView*>(_rules.Scroller))
        scroller->SetScrollOffset({0.0f, 0.0f});
    // Runs last, so the callback sees the new classes, expansion and scroll position.
    if (_rules.AfterShow) _rules.AfterShow(index);
}

void MarketTabs::TapMarket(int index)
{
    if (Expands() && index == _open) {
        SetBoardExpanded(!IsBoardExpanded());
        // Leaving here means a flip neither scrolls the board nor runs AfterShow.
        return;
    }
    ShowGroup(index);
}

Button* MarketTabs::Tab(int index) const
{
    return index >= 0 && index < Count() ? _tabs[index] : nullptr;
}

Element* MarketTabs::Group(int index) const
{
    return index >= 0 && index < Count() ? _groups[index] : nullptr;
}

bool MarketTabs::IsBoardExpanded() const
{
    return _rules.Scroller != nullptr && _rules.Scroller->HasClass(kExpandedClass);
}

void MarketTabs::SetBoardExpanded(bool on)
{
    if (_rules.Scroller != nullptr) _rules.Scroller->EnableClass(kExpandedClass, on);
}

int MarketTabs::RowsIn(const Element* group, std::string_view rowClass)
{
    if (group == nullptr) return 0;
    int rows = 0;
    for (const auto& child : group->Children())
        rows += child->HasClass(rowClass) ? 1 : 0;
    return rows;
}

} // namespace Casino::Games::VirtualSports
