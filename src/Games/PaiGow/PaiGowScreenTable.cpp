// The table: the dealer's seven slots, the player's five behind and two in front, how a slot is
// painted, the dimmed demonstration hand before the first deal, and the fitting of the cards so
// that the three rows fit the felt's height and each row's width.
#include "Games/PaiGow/PaiGowScreen.h"

#include "GameArt/Table/Card.h"
#include "GameArt/Table/PlayingCardElement.h"
#include "GameArt/Table/StyleMetrics.h"
#include "Games/PaiGow/PaiGowTableFit.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Style/StyleValues.h"

#include <algorithm>
#include <cmath>

namespace Casino::Games::PaiGow {

using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;
using Platform::Ui::PickingMode;
using Table::PlayingCardElement;

namespace {

// Builds the card slots, paints card codes into them and sizes the cards to the felt. Each slot
// holds a playing card and a joker label, and the painters reach the card by querying the slot.
// BuildDealer and BuildPlayer must run before painting or fitting has any effect, as the other
// methods walk the three slot lists they fill. FitTable runs after each build and again whenever
// the dealer's row or the back row changes size. Its own writes can cause such a change, so it
// writes only where a size really differs.
constexpr std::string_view kSlotClass = "pg-screen__slot";
constexpr std::string_view kSplitClass = "pg-screen__slot--split";
constexpr std::string_view kTappableClass = "pg-screen__slot--tappable";
constexpr std::string_view kCardClass = "pg-screen__pcard";
constexpr std::string_view kJokerClass = "pg-screen__joker";
constexpr std::string_view kIsJoker = "is-joker";
constexpr std::string_view kIsIdleHand = "is-idle-hand";
constexpr std::string_view kIsDimmed = "is-dimmed";
constexpr std::string_view kIsSelected = "is-selected";
constexpr std::string_view kJokerCode = "JK";
constexpr std::string_view kDealerSize = "pcard--xs";
constexpr std::string_view kPlayerSize = "pcard--lg";
constexpr std::size_t kDealerSlots = 7;
// The dealer's slots 0 to 4 are the five behind, and slot 5 is the first of the two in front, so
// it carries the class that sets the hands apart.
constexpr std::size_t kSplitAt = 5;

double Safe(float value)
{
    // A size that is not yet a finite number counts as zero. A NaN would spread through every sum
    // here and also slip past tests such as "inner <= 1.0", which is false for NaN.
    return std::isfinite(value) ? static_cast<double>(value) : 0.0;
}

bool Shown(const Element* element)
{
    // A missing or undisplayed element takes no room, so Outer and Frame count it as zero rather
    // than charging the cards for it.
    return element != nullptr && element->Resolved().Display() != Platform::Ui::Display::None;
}

// Height and vertical margins.
double Outer(const Element* element)
{
    if (!Shown(element)) return 0;
    const auto style = element->Resolved();
    return Safe(style.Height()) + Safe(style.MarginTop()) + Safe(style.MarginBottom());
}

// Vertical margins, borders and paddings.
double Frame(const Element* element)
{
    if (!Shown(element)) return 0;
    const auto style = element->Resolved();
    return Safe(style.MarginTop()) + Safe(style.MarginBottom()) + Safe(style.BorderTopWidth()) +
           Safe(style.BorderBottomWidth()) + Safe(style.PaddingTop()) + Safe(style.PaddingBottom());
}

PlayingCardElement* CardOf(const Element* slot)
{
    // The cast lets const methods such as CardAspect use the same lookup as the painters. The
    // result is null for a null slot or one without a card, and callers check for that.
    return slot != nullptr ? const_cast<Element*>(slot)->Q<PlayingCardElement>() : nullptr;
}

} // namespace

std::shared_ptr<Element> PaiGowScreen::MakeSlot(bool tappable, std::string_view name,
                                                std::string_view sizeClass)
{
    std::shared_ptr<Element> slot;
    if (tappable) {
        // BuildPlayer casts tappable slots back to Button without a runtime check, so this branch
        // must go on creating one.
        auto button = std::make_shared<Button>();
        button->SetText({});
        button->AddClass(kTappableClass);
        slot = button;
    } else {
        slot = std::make_shared<Element>();
        slot->SetPickingMode(PickingMode::Ignore);
    }
    slot->SetName(std::string(name));
    slot->AddClass(kSlotClass);
    auto card = std::make_shared<PlayingCardElement>();
    card->AddClass(sizeClass);
    card->AddClass(kCardClass);
    // The card and the joker label both ignore the pointer, so a tap on either reaches the button
    // around them.
    card->SetPickingMode(PickingMode::Ignore);
    card->Set(Table::Card::Unknown, true);
    auto joker = std::make_shared<Label>();
    joker->SetText("JOKER");
    joker->AddClass(kJokerClass);
    joker->SetPickingMode(PickingMode::Ignore);
    slot->Add(card);
    slot->Add(joker);
    return slot;
}

// Empties the row and _dealerCards together, so that the list's order matches the elements on the
// felt, then makes slots named "dealer-card-0" to "dealer-card-6". The closing FitTable sizes the
// cards at once if the layout is already known; otherwise the geometry callback does it later.
void PaiGowScreen::BuildDealer()
{
    Element* row = Find("dealer-row");
    if (row == nullptr) return;
    row->Clear();
    _dealerCards.clear();
    for (std::size_t i = 0; i < kDealerSlots; ++i) {
        auto slot = MakeSlot(false, "dealer-card-" + std::to_string(i), kDealerSize);
        if (i == kSplitAt) slot->AddClass(kSplitClass);
        row->Add(slot);
        _dealerCards.push_back(slot);
    }
    row->RegisterCallback<Platform::Ui::GeometryChangedEvent>(
        _life.Bind([this](Platform::Ui::GeometryChangedEvent&) { FitTable(); }));
    FitTable();
}

void PaiGowScreen::BuildPlayer()
{
    Element* back = Find("back-row");
    Element* front = Find("front-row");
    // Both rows are checked before either is cleared, so the two slot lists are rebuilt together
    // or not at all. PaintIdleTable relies on this when it tests only the back list.
    if (back == nullptr || front == nullptr) return;
    back->Clear();
    front->Clear();
    _backSlots.clear();
    _frontSlots.clear();
    auto build = [&](Element* row, std::vector<std::shared_ptr<Element>>& list, PaiGowHand::Zone zone,
                     std::size_t count, std::string_view prefix) {
        for (std::size_t i = 0; i < count; ++i) {
            auto slot = MakeSlot(true, std::string(prefix) + std::to_string(i), kPlayerSize);
            const auto index = static_cast<int32_t>(i);
            // The handler takes zone and index by value, because it runs long after the loop and
            // the lambda's own arguments are gone. The subscription is stored so that it lasts
            // beyond this call.
            _subscriptions.push_back(std::static_pointer_cast<Button>(slot)->Clicked.Subscribe(
                _life.Bind([this, zone, index] { OnSlot(zone, index); })));
            row->Add(slot);
            list.push_back(slot);
        }
    };
    build(back, _backSlots, PaiGowHand::Zone::Back, PaiGowHand::kBackSize, "back-slot-");
    build(front, _frontSlots, PaiGowHand::Zone::Front, PaiGowHand::kFrontSize, "front-slot-");
    // Only the back row is watched, since the front cards take the width worked out for the back
    // ones.
    back->RegisterCallback<Platform::Ui::GeometryChangedEvent>(
        _life.Bind([this](Platform::Ui::GeometryChangedEvent&) { FitTable(); }));
    FitTable();
}

void PaiGowScreen::PaintSlot(Element* slot, const std::optional<std::string>& code, bool faceDown)
{
    if (slot == nullptr) return;
    PlayingCardElement* card = CardOf(slot);
    // A joker counts only when face up, so a face-down slot never gives away what it holds.
    const bool joker = !faceDown && code && *code == kJokerCode;
    // Set on each paint, before the card is looked up, so a slot that held the joker last hand
    // loses the mark when another card lands in it.
    slot->EnableClass(kIsJoker, joker);
    if (card == nullptr) return;
    // The joker is not parsed as a card: the card beneath is turned face down, and the class on
    // the slot marks it as the joker.
    if (faceDown || joker) {
        card->Set(Table::Card::Unknown, true);
        return;
    }
    const Table::Card parsed =
        Table::Card::Parse(code ? std::optional<std::string_view>(*code) : std::nullopt);
    // A code that does not read stays face down.
    card->Set(parsed, !parsed.IsKnown());
}

void PaiGowScreen::DealFaceDown()
{
    for (const auto* list : {&_dealerCards, &_backSlots, &_frontSlots}) {
        for (const auto& slot : *list) {
            // The joker and selection marks sit on the slot, not on the card, so turning the card
            // over would not remove them. The idle dimming is left alone here; ClearIdleTable
            // takes that off.
            slot->RemoveClass(kIsJoker);
            slot->RemoveClass(kIsSelected);
            if (PlayingCardElement* card = CardOf(slot.get())) card->DealFaceDown();
        }
    }
}

void PaiGowScreen::RenderPlayer()
{
    if (!_flow) return;
    const PgState state = _flow->State();
    const bool setting = state == PgState::Setting;
    const PaiGowHand& hand = _flow->Hand();
    const PgCards& player = _flow->Player();
    auto paint = [&](std::vector<std::shared_ptr<Element>>& slots, const std::vector<int32_t>& indices,
                     PaiGowHand::Zone zone) {
        for (std::size_t i = 0; i < slots.size(); ++i) {
            Element* slot = slots[i].get();
            // The hand stores positions in the dealt cards, not the cards themselves, so a swap
            // only exchanges indices. If the back list is {0, 2, 3, 5, 6}, back slot 3 shows
            // player[5]. A slot with no entry gets -1 and is painted face down.
            const int32_t at = i < indices.size() ? indices[i] : -1;
            // The sign is tested before the cast, as -1 would turn into a huge unsigned value. The
            // upper bound covers the time when fewer cards are known than the hand refers to.
            if (at >= 0 && static_cast<std::size_t>(at) < player.size())
                PaintSlot(slot, player[static_cast<std::size_t>(at)], false);
            else
                PaintSlot(slot, std::nullopt, true);
            slot->SetEnabled(setting);
            // Zone and index are both compared, because index 1 exists in the back and in the
            // front. Requiring the setting state drops the highlight once the hand is no longer
            // being set, even if a selection is still stored.
            const bool selected = setting && hand.Selected() && hand.Selected()->Where == zone &&
                                  hand.Selected()->Index == static_cast<int32_t>(i);
            slot->EnableClass(kIsSelected, selected);
        }
    };
    paint(_backSlots, hand.Back(), PaiGowHand::Zone::Back);
    paint(_frontSlots, hand.Front(), PaiGowHand::Zone::Front);
}

void PaiGowScreen::PaintIdleTable()
{
    // The demonstration hand goes up only while the flow is idle and the slots exist. _idleTable
    // stops a second call from repainting it until ClearIdleTable lowers the flag.
    if (State() != PgState::Idle || _idleTable || _dealerCards.empty() || _backSlots.empty()) return;
    _idleTable = true;
    // The codes parameter is generic because the three demonstration arrays differ in length and
    // so in type. A slot beyond the end of its array is painted face down.
    auto paint = [this](std::vector<std::shared_ptr<Element>>& slots, auto codes) {
        for (std::size_t i = 0; i < slots.size(); ++i)
            PaintSlot(slots[i].get(), i < codes.size() ? std::optional<std::string>(codes[i]) : std::nullopt,
                      i >= codes.size());
    };
    paint(_dealerCards, IdleDealer);
    paint(_backSlots, IdleBack);
    paint(_frontSlots, IdleFront);
    DimTable(true);
    SetStatus("A HAND SET THE HOUSE WAY");
    SetText("dealer-back-cat", "FIVE BEHIND");
    SetText("dealer-front-cat", "TWO IN FRONT");
    SetText("back-cat", {});
    SetText("front-cat", {});
    ClearComparisons("THE HIGHER HAND", "IT MUST RANK LOWER");
    PaintStamp("FIVE BEHIND, TWO IN FRONT", "THE FIVE MUST BEAT THE TWO");
}

void PaiGowScreen::ClearIdleTable()
{
    // Without this test, a call during a real hand would wipe that hand's comparison chips. Only
    // the dimming and the chips are undone; the demonstration cards and the stamp stay until
    // something paints over them.
    if (!_idleTable) return;
    _idleTable = false;
    DimTable(false);
    ClearComparisons({}, {});
}

void PaiGowScreen::DimTable(bool on)
{
    for (const auto* list : {&_dealerCards, &_backSlots, &_frontSlots}) {
        for (const auto& slot : *list) {
            slot->EnableClass(kIsIdleHand, on);
            if (PlayingCardElement* card = CardOf(slot.get())) card->EnableClass(kIsDimmed, on);
        }
    }
}

// ---- fitting

double PaiGowScreen::CardBudget() const
{
    // Works out the height left for the three rows of cards: the felt's inner height less
    // everything on it that is not a card. An inner height of 580 with 200 of labels and bars, 16
    // of band frame and 4 of row margins leaves 360.
    const Element* felt = Find("felt");
    if (felt == nullptr) return 0;
    const auto style = felt->Resolved();
    const double inner = Safe(style.Height()) - Safe(style.PaddingTop()) - Safe(style.PaddingBottom());
    // A height this small means that the felt has not been laid out yet, and 0 reports that there
    // is no budget to work with.
    if (inner <= 1.0) return 0;
    double budget = inner;
    for (std::string_view name : {"phase", "clock", "rail", "bandhead", "catrow", "head-high", "head-low"})
        budget -= Outer(Find(name));
    // Only the band's edges and the row's margins are charged. Their heights include the dealer's
    // cards, which this budget is meant to size, so counting them would make the result depend on
    // the previous fit.
    budget -= Frame(Find("dealer-band"));
    if (const Element* row = Find("dealer-row")) {
        const auto rowStyle = row->Resolved();
        budget -= Safe(rowStyle.MarginTop()) + Safe(rowStyle.MarginBottom());
    }
    return budget;
}

// The card keeps its height at its own ratio to its width; read off a card in the middle of a
// relayout, the ratio lags the width just written and the fitting would chase it.
double PaiGowScreen::CardAspect() const
{
    for (const auto& slot : _backSlots) {
        const PlayingCardElement* card = CardOf(slot.get());
        if (card == nullptr) continue;
        const auto style = card->Resolved();
        // The measured size serves only to show that a card has been laid out; the ratio returned
        // is the fixed one. Until some back card has a real size, the method returns 0.
        if (Safe(style.Width()) > 1.0 && Safe(style.Height()) > 1.0) return PlayingCardElement::Aspect;
    }
    return 0;
}

void PaiGowScreen::FitTable()
{
    if (!_metrics) return;
    auto rowOf = [this](const std::vector<std::shared_ptr<Element>>& slots, std::string_view rowName,
                        double extra, std::string_view ceiling) {
        PaiGowTableFit::Row row;
        row.Extra = extra;
        row.Floor = _metrics->Px("space-6");
        row.Ceiling = _metrics->Px(ceiling);
        const Element* element = Find(rowName);
        // The row goes back without slots or width when there is nothing to measure, and the fit
        // has to cope with that.
        if (element == nullptr || slots.empty()) return row;
        const auto style = element->Resolved();
        row.InnerWidth = Safe(style.Width()) - Safe(style.PaddingLeft()) - Safe(style.PaddingRight());
        row.Slots = static_cast<int32_t>(slots.size());
        const auto first = slots.front()->Resolved();
        // The first slot stands for all of them. In the dealer's row it does not carry the split
        // class, so the gap before the front hand is passed separately as Extra.
        row.Chrome = Safe(first.MarginLeft()) + Safe(first.MarginRight()) + Safe(first.BorderLeftWidth()) +
                     Safe(first.BorderRightWidth());
        return row;
    };
    PaiGowTableFit::Table table;
    table.Dealer = rowOf(_dealerCards, "dealer-row",
                         std::max(0.0f, _metrics->Px("space-3") - _metrics->Px("space-1")), "space-7");
    table.Back = rowOf(_backSlots, "back-row", 0.0, "space-8");
    table.Budget = CardBudget();
    table.Aspect = CardAspect();
    const PaiGowTableFit::Fit fit = PaiGowTableFit::FitTable(table);
    // The height goes with the width: a card never grows past its slot's last height, and the
    // slot is only as tall as the card was.
    auto apply = [](const std::vector<std::shared_ptr<Element>>& slots, int32_t width) {
        // A width of zero or less means that the fit had no answer, so the cards keep the size
        // they have.
        if (width <= 0) return;
        // Rounded to whole pixels: at a ratio of 1.5, a width of 41 gives 61.5 and so a height of
        // 62.
        const float height = std::round(PlayingCardElement::Aspect * static_cast<float>(width));
        for (const auto& slot : slots) {
            PlayingCardElement* card = CardOf(slot.get());
            // Writing a size changes the layout, which can bring the geometry callback back here.
            // Skipping cards that already have the width lets that cycle end; the height needs no
            // test of its own because it follows from the width.
            if (card == nullptr || !PaiGowTableFit::NeedsWrite(card->Resolved().Width(), width)) continue;
            card->Style().SetWidth(Platform::Ui::Length::Px(static_cast<float>(width)));
            card->Style().SetHeight(Platform::Ui::Length::Px(height));
        }
    };
    apply(_dealerCards, fit.DealerWidth);
    apply(_backSlots, fit.PlayerWidth);
    apply(_frontSlots, fit.PlayerWidth);
    // The dealer's two category labels stand under their own hands: as wide as the five and the two.
    if (fit.DealerWidth > 0) {
        // With cards 40 wide, 4 of chrome and a split of 8, a slot takes 44, the label for the
        // five is 220 wide and the one for the two is 2 * 44 + 8 = 96.
        const double slot = fit.DealerWidth + table.Dealer.Chrome;
        const double split = table.Dealer.Extra;
        auto widen = [this](std::string_view name, double width) {
            Element* label = Find(name);
            if (label != nullptr && PaiGowTableFit::NeedsWrite(label->Resolved().Width(), width))
                label->Style().SetWidth(Platform::Ui::Length::Px(static_cast<float>(width)));
        };
        widen("dealer-back-cat", 5 * slot);
        widen("dealer-front-cat", 2 * slot + split);
    }
    Element* low = Find("lowrow");
    if (low == nullptr) return;
    if (fit.LowRowHeight) {
        if (PaiGowTableFit::NeedsWrite(low->Resolved().Height(), *fit.LowRowHeight))
            low->Style().SetHeight(Platform::Ui::Length::Px(static_cast<float>(*fit.LowRowHeight)));
        // Remembers that the row's height is being held from here, so that it is released once
        // when a later fit asks for none.
        _lowHeld = true;
    } else if (_lowHeld) {
        // Removing the inline height, rather than writing a number, hands the row back to its
        // stylesheet.
        low->Style().SetHeight(std::nullopt);
        _lowHeld = false;
    }
}

} // namespace Casino::Games::PaiGow
