// What the Card Finding layer remembers, on screen: the price the current stake would win, the
// landing heat of the board, the rail of past bets and the review of one of them.
#include "Feel/Money/Money.h"
#include "Feel/Motion/MultiplierHeat.h"
#include "Games/CardFinding/CardFindingRules.h"
#include "Games/CardFinding/CardFindingScreen.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"

namespace Casino::Games::CardFinding {

using Platform::Decimal;
using Platform::Ui::Button;
using Platform::Ui::Display;
using Platform::Ui::Element;
using Platform::Ui::Label;
using Platform::Ui::PickingMode;
using Money = Client::Feel::Money;

namespace {

constexpr std::string_view kShownClass = "is-shown";
constexpr std::string_view kHeatCell = "cf-screen__heat-cell";
constexpr std::string_view kHot = "is-hot";
constexpr std::string_view kWarm = "is-warm";
constexpr std::string_view kChip = "history-strip__item";
constexpr std::string_view kRailChip = "cf-screen__rail-item";
constexpr std::string_view kChipWon = "history-strip__item--won";
constexpr std::string_view kChipLost = "history-strip__item--lost";
constexpr std::string_view kChipLabel = "history-strip__item-label";
constexpr std::string_view kReviewing = "is-reviewing";
constexpr std::string_view kStampReview = "cf-screen__stamp--review";

} // namespace

// Shows the price only while a bet can still be named: a settled board, an open review or a
// missing price from the memory empties the text and hides the box. The text and the class change
// together, so no old amount stays behind in a hidden box.
void CardFindingScreen::RenderToWin()
{
    Label* value = FindLabel("price-value");
    if (value == nullptr) return;
    Element* price = Find("price");
    const auto toWin = _memory.ToWin(_stake, _layout, static_cast<int32_t>(_picks.size()));
    if (!toWin || State() == CardFindingBetState::Settled || _review >= 0) {
        value->SetText("");
        if (price != nullptr) price->RemoveClass(kShownClass);
        return;
    }
    value->SetText(_context.Amounts().Amount(*toWin));
    if (price != nullptr) price->AddClass(kShownClass);
}

void CardFindingScreen::RenderHeat()
{
    Element* bars = Find("heat-bars");
    if (bars == nullptr) return;
    const std::vector<LandingHeat> heat = _memory.Heat(_layout);
    // The row is restyled in place while the board keeps its size: a settlement moves a cell or
    // two, and a row built afresh would style, lay out and draw all 52 again in that frame.
    if (bars->ChildCount() != heat.size()) {
        bars->Clear();
        for (std::size_t i = 0; i < heat.size(); ++i) {
            auto cell = std::make_shared<Element>();
            cell->AddClass(kHeatCell);
            cell->SetPickingMode(PickingMode::Ignore);
            bars->Add(cell);
        }
    }
    // Both classes are set from the heat on each pass, so a reused cell that has cooled loses its
    // old class instead of keeping it.
    for (std::size_t i = 0; i < heat.size(); ++i) {
        Element& cell = *bars->ChildAt(i);
        cell.EnableClass(kHot, heat[i] == LandingHeat::Hot);
        cell.EnableClass(kWarm, heat[i] == LandingHeat::Warm);
    }
}

void CardFindingScreen::RenderRail()
{
    Element* items = Find("rail-items");
    if (items == nullptr) return;
    // The subscriptions belong to the chips of the last build, so they are dropped together with
    // those chips.
    _railClicks.clear();
    items->Clear();
    const auto& history = _memory.History();
    for (std::size_t k = 0; k < history.size(); ++k) {
        const CardFindingResult& entry = history[k];
        auto chip = std::make_shared<Button>();
        chip->SetName("rail-chip-" + std::to_string(k));
        // The caption sits in a child label that ignores the pointer, so a press on the text still
        // lands on the chip.
        chip->SetText("");
        chip->AddClass(kChip);
        chip->AddClass(kRailChip);
        chip->AddClass(entry.Won ? kChipWon : kChipLost);
        if (static_cast<int32_t>(k) == _review) chip->AddClass(kReviewing);
        auto label = std::make_shared<Label>();
        // Number of named cards over board size: three picks on a board of 52 read "3/52".
        label->SetText(std::to_string(entry.Picks.size()) + "/" + std::to_string(entry.Layout));
        label->AddClass(kChipLabel);
        label->SetPickingMode(PickingMode::Ignore);
        chip->Add(label);
        const auto index = static_cast<int32_t>(k);
        // The handler holds a copy of the position in the history, not the entry. The position
        // holds only for this build of the rail, and ToggleReview checks its range again.
        _railClicks.push_back(chip->Clicked.Subscribe(_life.Bind([this, index] { ToggleReview(index); })));
        items->Add(chip);
    }
    if (Element* empty = Find("rail-empty"))
        empty->Style().SetDisplay(history.empty() ? Display::Flex : Display::None);
}

// Puts a past bet back on the table. A second press on the chip under review leaves the review
// instead.
void CardFindingScreen::ToggleReview(int32_t index)
{
    const auto& history = _memory.History();
    if (index < 0 || _flow.Busy() || index >= static_cast<int32_t>(history.size())) return;
    if (index == _review) {
        ExitReview();
        Render();
        return;
    }
    // Set before any drawing below, because RenderRail marks the chip and RenderToWin hides the
    // price by this index.
    _review = index;
    const CardFindingResult entry = history[static_cast<std::size_t>(index)];
    // An entry without a positive layout keeps the present board size. The size must be settled
    // before the picks, which are filtered against it: on 52 cards, 0 to 51 pass and 52 is
    // dropped.
    if (entry.Layout > 0) _layout = entry.Layout;
    _picks.clear();
    for (const int32_t pick : entry.Picks)
        if (pick >= 0 && pick < _layout) _picks.insert(pick);
    // The loop below walks _cards, so the grid is rebuilt for the entry's layout first.
    BuildGrid();
    for (int32_t i = 0; i < static_cast<int32_t>(_cards.size()); ++i)
        TurnOne(entry, i, false);
    ShowOutcome(entry, Money::Parse(std::optional<std::string_view>(entry.Multiplier)),
                Money::Parse(std::optional<std::string_view>(entry.Payout)), false);
    SetStatus(CardFindingRules::kReviewing);
    if (Element* stamp = Find("stamp")) stamp->AddClass(kStampReview);
    RenderRail();
    Render();
}

// Does nothing without a review. It does not call Render itself; ToggleReview does so afterwards.
void CardFindingScreen::ExitReview()
{
    if (_review < 0) return;
    // Cleared before RenderRail runs, so that no chip is marked.
    _review = -1;
    _state = CardFindingBetState::Idle;
    HideVerdict();
    ClearPayout();
    SetStatus(CardFindingRules::kNameYourCards);
    ResetCards();
    PaintIdleTable();
    RenderRail();
}

} // namespace Casino::Games::CardFinding
