#pragma once

#include "Platform/Async/Event.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Ui {
class Button;
class Element;
} // namespace Platform::Ui

namespace Casino::Games::VirtualSports {

struct MarketTabRules
{
    // The board's scroller ("board-scroll"): back to the top left at each ShowGroup, and where
    // "is-expanded" lives. May be missing.
    Platform::Ui::Element* Scroller = nullptr;
    // The class of a group's rows ("vk__row"): a group of more than one row expands the board,
    // and a tap on the open tab flips it. Empty: the board never expands and a tap on any tab
    // shows its group again.
    std::string RowClass;
    // Runs after every ShowGroup with its index (cricket's pick rule and cell fitting).
    std::function<void(int)> AfterShow;
};

// A board's market tabs and their groups, paired in binding order: index i of the tabs is index i
// of the groups (a missing pair is left out, so later indexes shift down). One group is shown at a
// time, its tab selected. UI thread; the tabs' taps are unhooked when this goes.
class MarketTabs
{
public:
    static constexpr std::string_view kShownClass = "is-shown";
    static constexpr std::string_view kSelectedClass = "is-selected";
    static constexpr std::string_view kExpandedClass = "is-expanded";

    explicit MarketTabs(MarketTabRules rules = {});
    MarketTabs(const MarketTabs&) = delete;
    MarketTabs& operator=(const MarketTabs&) = delete;

    // Appends the pair when both exist (a tap on the tab runs TapMarket with its index); returns
    // whether it did.
    bool Bind(Platform::Ui::Button* tab, Platform::Ui::Element* group);
    // The same for the elements of those names under root.
    bool Bind(Platform::Ui::Element* root, std::string_view tabName, std::string_view groupName);

    // Shows the group at index (every other loses "is-shown", its tab "is-selected"; an index out
    // of range shows none), sets the expansion by its rows, scrolls the board to the top left.
    void ShowGroup(int index);
    // The open tab flips the expansion (with rows to count); another tab shows its group.
    void TapMarket(int index);

    // The shown group's index, -1 before the first ShowGroup.
    [[nodiscard]] int Open() const { return _open; }
    [[nodiscard]] int Count() const { return static_cast<int>(_groups.size()); }
    [[nodiscard]] Platform::Ui::Button* Tab(int index) const;
    [[nodiscard]] Platform::Ui::Element* Group(int index) const;

    // "is-expanded" on the scroller; false without one.
    [[nodiscard]] bool IsBoardExpanded() const;
    void SetBoardExpanded(bool on);

    // The direct children of group classed rowClass; 0 for no group.
    [[nodiscard]] static int RowsIn(const Platform::Ui::Element* group, std::string_view rowClass);

private:
    [[nodiscard]] bool Expands() const { return !_rules.RowClass.empty(); }

    MarketTabRules _rules;
    std::vector<Platform::Ui::Button*> _tabs;
    std::vector<Platform::Ui::Element*> _groups;
    std::vector<Platform::Subscription> _taps;
    int _open = -1;
};

} // namespace Casino::Games::VirtualSports
