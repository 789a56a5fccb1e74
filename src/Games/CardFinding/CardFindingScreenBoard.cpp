// The Card Finding board: one tappable card per position, its classes, the fit to the table,
// the idle demonstration, the search blink and the turning waves.
#include "Feel/Dress/GameIcons.h"
#include "GameArt/Table/Card.h"
#include "GameArt/Table/PlayingCardElement.h"
#include "GameKit/Framework/ScreenTimers.h"
#include "Games/CardFinding/CardFindingBoardFit.h"
#include "Games/CardFinding/CardFindingRules.h"
#include "Games/CardFinding/CardFindingScreen.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace Casino::Games::CardFinding {

using Client::Feel::GameIcons;
using Client::Feel::GameSound;
using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;
using Platform::Ui::Length;
using Platform::Ui::PickingMode;

namespace {

constexpr std::string_view kCardClass = "cf-screen__card";
constexpr std::string_view kBackClass = "cf-screen__pcard";
constexpr std::string_view kBackShellClass = "cf-screen__pcard-shell";
constexpr std::string_view kFaceClass = "cf-screen__card-face";
constexpr std::string_view kMarkClass = "cf-screen__card-mark";
constexpr std::string_view kIndexClass = "cf-screen__card-index";
constexpr std::string_view kGridRegular = "cf-screen__grid--regular";
constexpr std::string_view kGridDense = "cf-screen__grid--dense";
constexpr std::string_view kGridDeck = "cf-screen__grid--deck";
constexpr std::string_view kTableDeck = "is-deck";
constexpr std::string_view kPicked = "is-picked";
constexpr std::string_view kTurned = "is-turned";
constexpr std::string_view kPrize = "is-prize";
constexpr std::string_view kHit = "is-hit";
constexpr std::string_view kMiss = "is-miss";
constexpr std::string_view kIdleCard = "is-idle-card";
constexpr std::string_view kDimmed = "is-dimmed-card";
constexpr std::string_view kFlipping = "is-flipping";
constexpr std::string_view kScanning = "is-scanning";
// Both thresholds are inclusive: with the deck test made first in BuildGrid, 19 cards get the
// regular grid, 20 to 51 the dense one, and 52 or more the deck.
constexpr int32_t kDenseFrom = 20;
constexpr int32_t kDeckFrom = 52;
// The card width is restyled only for a change of at least this much, so layout cannot loop.
constexpr float kRestyleSlack = 1.0f;

// NaN counts as not positive, like zero and negative sizes, so callers can use this one test both
// for a size not yet known and for an empty one.
bool Positive(float value)
{
    return !std::isnan(value) && value > 0;
}

} // namespace

// Rebuilds the whole board from _layout. _cards, _marks and _cardClicks are filled in the same
// pass, so one index means the same position in all three; without a grid element nothing changes.
void CardFindingScreen::BuildGrid()
{
    Element* grid = Find("grid");
    if (grid == nullptr) return;
    _cardClicks.clear();
    grid->Clear();
    _cards.clear();
    _marks.clear();
    _idleTable = false;
    // Forgetting the old side makes FitBoard style the new cards. With the old value kept, an
    // unchanged fit would return early there and leave them without a size.
    _cardSide = std::numeric_limits<float>::quiet_NaN();
    for (std::string_view cls : {kGridRegular, kGridDense, kGridDeck})
        grid->RemoveClass(cls);
    grid->AddClass(_layout >= kDeckFrom ? kGridDeck : _layout >= kDenseFrom ? kGridDense : kGridRegular);
    if (Element* table = Find("table")) table->EnableClass(kTableDeck, _layout >= kDeckFrom);
    for (int32_t i = 0; i < _layout; ++i) {
        auto card = std::make_shared<Button>();
        card->SetName("card-" + std::to_string(i));
        card->SetText("");
        card->AddClass(kCardClass);
        // The back fades in a plain shell of its own: a fade of the painted back itself would
        // record its art again every frame of it, 52 at once when a bet turns the board back.
        auto shell = std::make_shared<Element>();
        shell->AddClass(kBackShellClass);
        // Everything inside the card ignores the pointer, so a press anywhere on it reaches the
        // button.
        shell->SetPickingMode(PickingMode::Ignore);
        auto back = std::make_shared<Table::PlayingCardElement>();
        back->AddClass(kBackClass);
        back->Set(Table::Card::Unknown, true);
        back->SetPickingMode(PickingMode::Ignore);
        shell->Add(back);
        card->Add(shell);
        auto face = std::make_shared<Element>();
        face->AddClass(kFaceClass);
        face->SetPickingMode(PickingMode::Ignore);
        auto mark = std::make_shared<Label>();
        mark->AddClass(kMarkClass);
        mark->SetPickingMode(PickingMode::Ignore);
        face->Add(mark);
        card->Add(face);
        auto index = std::make_shared<Label>();
        // Players see numbers from 1, while element names, picks and results count from 0:
        // "card-0" shows 1.
        index->SetText(std::to_string(i + 1));
        index->AddClass(kIndexClass);
        index->SetPickingMode(PickingMode::Ignore);
        card->Add(index);
        _cardClicks.push_back(card->Clicked.Subscribe(_life.Bind([this, i] { TogglePick(i); })));
        grid->Add(card);
        _cards.push_back(card);
        _marks.push_back(mark);
    }
    // The order matters: ResetCards strips the turned and prize classes, so the idle demonstration
    // has to be painted after it.
    ResetCards();
    RenderHeat();
    FitBoard();
    PaintIdleTable();
}

// Returns the cards to face down without rebuilding them. The dimmed, flipping and scanning
// classes are left alone; ClearIdleTable, the turn timers and StopShuffle take those off.
void CardFindingScreen::ResetCards()
{
    for (std::size_t i = 0; i < _cards.size(); ++i) {
        Button& card = *_cards[i];
        for (std::string_view cls : {kTurned, kPrize, kHit, kMiss, kIdleCard})
            card.RemoveClass(cls);
        // The picked class is set from _picks rather than removed, so named cards stay named
        // through a reset.
        card.EnableClass(kPicked, _picks.contains(static_cast<int32_t>(i)));
        GameIcons::Write(_marks[i].get(), "");
    }
}

void CardFindingScreen::PaintIdleTable()
{
    // State() reads as Finding while the flow is busy, so this also keeps the demonstration off
    // the board during a bet. The _idleTable test makes a repeated call do nothing.
    if (State() != CardFindingBetState::Idle || _review >= 0 || !_picks.empty() || _idleTable ||
        _cards.empty())
        return;
    _idleTable = true;
    _cards.front()->AddClass(kTurned);
    _cards.front()->AddClass(kPrize);
    GameIcons::Write(_marks.front().get(), PrizeGlyph);
    for (const auto& card : _cards)
        card->AddClass(kDimmed);
    SetStatus(CardFindingRules::kOneCardHoldsThePrize);
}

void CardFindingScreen::ClearIdleTable()
{
    // Without this return, a call on a board in real use would wipe its turned cards and overwrite
    // the status line.
    if (!_idleTable) return;
    _idleTable = false;
    for (const auto& card : _cards)
        card->RemoveClass(kDimmed);
    // The reset turns the demonstration's first card back and clears its mark; the dimming had to
    // go separately, as ResetCards does not touch it.
    ResetCards();
    SetStatus(CardFindingRules::kNameYourCards);
}

// Sizes the cards to the scroll view. It gives up without a change while any needed size is
// unknown or not positive, so it can be called before layout has run.
void CardFindingScreen::FitBoard()
{
    auto* scroll = _root ? _root->Q<Platform::Ui::ScrollView>("table-scroll") : nullptr;
    if (scroll == nullptr || _cards.empty()) return;
    const auto viewport = scroll->ContentViewport().Resolved();
    const float s = scroll->Resolved().Width();
    const float v = viewport.Width();
    const float h = viewport.Height();
    if (!Positive(v) || !Positive(h)) return;
    // As tall as the viewport, so a board that fits sits in the middle of the table.
    if (Element* grid = Find("grid")) {
        const Platform::Ui::StyleValue tall{Length::Px(std::floor(h))};
        const Platform::Ui::StyleValue* current = grid->Style().Get(Platform::Ui::PropertyId::MinHeight);
        // The height is written only when it differs, so a repeated fit at the same size does not
        // set off another layout.
        if (current == nullptr || *current != tall)
            grid->Style().Set(Platform::Ui::PropertyId::MinHeight, tall);
    }
    // The scroll bar's gutter only grows at one width, so the cards do not jump as it comes and
    // goes.
    const float gutter = !std::isnan(s) && s > v ? s - v : 0.0f;
    // Example: with an outer width of 400 and a viewport of 388, 12 is reserved. When the bar goes
    // and the viewport grows to 400, the gutter is 0 but the reserve stays 12, so the cards are
    // still fitted to 388. An outer width that moves by more than the slack starts the measurement
    // again.
    if (std::isnan(_reserveWidth) || std::fabs(_reserveWidth - s) > kRestyleSlack) {
        _reserveWidth = s;
        _reserve = gutter;
    } else {
        _reserve = std::max(_reserve, gutter);
    }
    const float width = (std::isnan(s) ? v : s) - _reserve;
    if (!Positive(width)) return;
    const auto first = _cards.front()->Resolved();
    // The first card's side margins stand for those of every card; a margin that is unknown or not
    // positive adds nothing.
    float gap = 0;
    if (Positive(first.MarginLeft())) gap += first.MarginLeft();
    if (Positive(first.MarginRight())) gap += first.MarginRight();
    float floor = 0;
    if (_cardFloor) {
        const float probe = _cardFloor->Resolved().Width();
        if (!std::isnan(probe) && probe >= 0) floor = probe;
    }
    const float side = CardFindingBoardFit::FitFor(width, h, static_cast<int32_t>(_cards.size()), gap, floor);
    if (!Positive(side)) return;
    if (!std::isnan(_cardSide) && std::fabs(_cardSide - side) < kRestyleSlack) return;
    _cardSide = side;
    const float markSize = CardFindingBoardFit::MarkFontSize(side);
    for (std::size_t i = 0; i < _cards.size(); ++i) {
        _cards[i]->Style().SetWidth(Length::Px(side));
        _cards[i]->Style().SetHeight(Length::Px(side * CardFindingBoardFit::kCardAspect));
        _marks[i]->Style().SetFontSize(markSize);
    }
}

void CardFindingScreen::PlaceTableRing()
{
    Element* table = Find("table");
    Element* ring = Find("table-ring");
    // The table's box is copied to the ring as it is, which only lines up when both are placed
    // within the same parent.
    if (table == nullptr || ring == nullptr || table->Parent() != ring->Parent()) return;
    // Offsets of an absolute child start inside its parent's border; the stage has none.
    const Platform::Ui::Rect box = table->Layout();
    if (!Positive(box.Width) || !Positive(box.Height)) return;
    auto& style = ring->Style();
    style.SetLeft(Length::Px(box.X));
    style.SetTop(Length::Px(box.Y));
    style.SetWidth(Length::Px(box.Width));
    style.SetHeight(Length::Px(box.Height));
}

void CardFindingScreen::StartShuffle()
{
    // Ends any earlier run first, so two schedules never blink the same cards.
    StopShuffle();
    if (!_root) return;
    auto tick = std::make_shared<int32_t>(0);
    // Parity of position plus tick decides who is lit: with 4 and 5 named, tick 1 lights 5 and
    // tick 2 lights 4, while 4 and 6 would blink together. _picks is read afresh on each run,
    // hence the range check against the current board.
    _shuffle =
        _root->Schedule()
            .Execute(_life.Bind([this, tick] {
                *tick += 1;
                // Named neighbours blink in turn; unnamed cards stay still.
                for (const int32_t i : _picks)
                    if (i >= 0 && i < static_cast<int32_t>(_cards.size()))
                        _cards[static_cast<std::size_t>(i)]->EnableClass(kScanning, (i + *tick) % 2 == 0);
                _context.Feel().Play(GameSound::BetTick, SearchVolume);
            }))
            .Every(FastMs());
}

// Can be called with no search running. The class is taken off every card, not just the named
// ones, so none stays lit if the picks have changed since.
void CardFindingScreen::StopShuffle()
{
    if (_shuffle) _shuffle->Cancel();
    _shuffle.reset();
    for (const auto& card : _cards)
        card->RemoveClass(kScanning);
}

// Turns one wave, then schedules itself for the next, and calls Settle after the last. With 52
// cards, a wave of 10 and a cadence of 80, waves start at 0, 80 and so on to 400, the last holding
// two cards, and Settle runs 120 later, at 520. The wave must be at least 1, as it is what moves
// the start forward.
void CardFindingScreen::TurnCards(const CardFindingResult& result, int32_t from, int32_t wave,
                                  int64_t cadence)
{
    const int32_t count = static_cast<int32_t>(_cards.size());
    const int32_t to = std::min(from + wave, count);
    const int64_t half = std::max<int64_t>(cadence / 2, 1);
    for (int32_t i = from; i < to; ++i) {
        Button* card = _cards[static_cast<std::size_t>(i)].get();
        card->AddClass(kFlipping);
        // Held weakly, so a waiting timer does not keep alive a card that BuildGrid has since
        // replaced.
        std::weak_ptr<Element> weak = card->weak_from_this();
        // The face changes halfway through the flip. The result is copied into the timer because
        // the caller's reference may be gone by then, and only the first card is audible, giving
        // one sound per wave.
        After(card, half, [this, weak, result, i, audible = i == from] {
            if (auto live = weak.lock()) live->RemoveClass(kFlipping);
            TurnOne(result, i, audible);
        });
    }
    if (to < count) {
        After(_root.get(), cadence,
              [this, result, to, wave, cadence] { TurnCards(result, to, wave, cadence); });
        return;
    }
    // The last cards show their faces after half a cadence, so the added wait, at least 1 even for
    // a zero cadence, puts the settlement after them.
    After(_root.get(), half + std::max<int64_t>(cadence, 1), [this, result] { Settle(result); });
}

void CardFindingScreen::TurnOne(const CardFindingResult& result, int32_t index, bool audible)
{
    if (index < 0 || index >= static_cast<int32_t>(_cards.size())) return;
    Button& card = *_cards[static_cast<std::size_t>(index)];
    // The answer's picks, not the screen's: a reviewed bet turns as it was played.
    const bool named = CardFindingBoardFit::Contains(result.Picks, index);
    const bool prize = index == result.Prize;
    GameIcons::Write(_marks[static_cast<std::size_t>(index)].get(), prize ? PrizeGlyph : std::string_view{});
    card.AddClass(kTurned);
    // With picks 2 and 7 and the prize at 7, card 7 becomes prize and hit, card 2 a miss and the
    // rest idle. If that bet is voided, 7 is only the prize and 2 is idle like the others.
    if (prize) {
        card.AddClass(kPrize);
        if (named && !result.Voided) card.AddClass(kHit);
    } else if (named && !result.Voided) {
        // A voided bet lost nothing: its named cards are not marked as misses.
        card.AddClass(kMiss);
    } else {
        card.AddClass(kIdleCard);
    }
    if (audible) _context.Feel().Play(GameSound::BetTick, CardVolume);
}

} // namespace Casino::Games::CardFinding
