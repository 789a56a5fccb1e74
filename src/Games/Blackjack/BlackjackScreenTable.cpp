// The table drawn from the stored view: the dealer's row, the focus hand, the strip of split
// hands, the card-row engine that deals only new cards from the shoe, the card sizing, the total
// badges, the status line before settlement and the ghost hand of an idle table.
#include "Games/Blackjack/BlackjackScreen.h"

#include "Feel/Money/Money.h"
#include "Feel/Motion/MotionTokens.h"
#include "GameArt/Table/CardTravel.h"
#include "GameArt/Table/LastHand.h"
#include "GameArt/Table/PlayingCardElement.h"
#include "GameArt/Table/SeatSpotElement.h"
#include "GameArt/Table/StyleMetrics.h"
#include "GameKit/Framework/ScreenTimers.h"
#include "Json/JsonValue.h"
#include "Models/BetHistory.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Style/StyleValues.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

namespace Casino::Games::Blackjack {

using Client::Feel::GameSound;
using Client::Framework::ScreenTimers::WholeMs;
using Platform::Ui::Element;
using Platform::Ui::Label;
using Table::Card;
using Table::PlayingCardElement;

namespace {

// SetTotal reads this dash as "no total", so a row without cards and a ghost hand without a figure
// both pass it to get an empty badge.
constexpr std::string_view kDash = "\u2014";
constexpr std::string_view kEmptyClass = "is-empty";
// SetTotal removes all of these before it adds one. A new badge modifier has to be listed here
// too, or it stays on the badge after the state that set it has passed.
constexpr std::array<std::string_view, 4> kTotalClasses{"ptotal--soft", "ptotal--bust", "ptotal--win",
                                                        "ptotal--push"};
// RenderStrip strips this whole list from a pill before it adds the current marks, so any class it
// adds must appear here.
constexpr std::array<std::string_view, 6> kPillClasses{"is-focused", "is-live", "is-bust",
                                                       "is-won",     "is-lost", "is-push"};
constexpr float kCardVolume = 0.3f;
// The most cards a row is sized for side by side.
constexpr float kRowCards = 5.0f;

// Counts codes, not readable cards: an unreadable code still counts, so the total is shown beside
// a face-down card.
bool HasCards(const CardTexts& cards)
{
    return !cards.empty();
}

} // namespace

// Redraws everything from _view and returns the milliseconds until the last newly dealt card has
// turned over, 0 when nothing was animated. The ghost goes first because its cards are not in
// _dealerCards or _focusCards, so Populate could not remove them. RenderStatus has to follow both
// rows: on an idle table it paints the ghost over the rows and totals they have just emptied.
int64_t BlackjackScreen::Render(bool animate)
{
    if (_view.State != BlackjackState::Idle) SweepGhost();
    const int64_t dealer = RenderDealer(animate);
    const int64_t focus = RenderFocusHand(animate);
    RenderStrip();
    RenderDock();
    RenderStatus();
    RenderTurnClock();
    return std::max(dealer, focus);
}

int64_t BlackjackScreen::RenderDealer(bool animate)
{
    Element* row = Find("dealer-hand");
    if (row == nullptr) return 0;
    const DealerView& d = _view.Dealer;
    // HoleCardDown becomes Populate's face-down tail, so a dealer with one code still shows two
    // cards.
    const int64_t time =
        Populate(row, _dealerCards, d.Cards, _dealerSeen, d.HoleCardDown, animate, LargeCard);
    std::string_view suffix;
    if (d.HoleCardDown)
        suffix = "showing";
    else if (d.IsSoft)
        suffix = "soft";
    std::string_view modifier;
    // The order sets the priority: bust beats blackjack, and blackjack beats soft. While the hole
    // card is down a soft total gets no colour, and the label says "showing".
    if (d.IsBust)
        modifier = "ptotal--bust";
    else if (d.IsBlackjack)
        modifier = "ptotal--win";
    else if (!d.HoleCardDown && d.IsSoft)
        modifier = "ptotal--soft";
    SetTotal("dealer-total", "dealer-total-value", "dealer-total-label",
             HasCards(d.Cards) ? std::to_string(d.Total) : std::string(kDash), suffix, modifier);
    return time;
}

int64_t BlackjackScreen::RenderFocusHand(bool animate)
{
    Element* row = Find("focus-hand");
    if (row == nullptr) return 0;
    // With no hands the row is swept and the elements are forgotten together, since Populate takes
    // _focusCards to be exactly the cards it put in the row. The seat spot is left alone while a
    // ghost lies on it.
    const std::size_t count = _view.HandCount();
    if (count == 0) {
        Table::LastHand::Sweep(row);
        _focusCards.clear();
        if (auto spot = Table::SeatSpotElement::In(row); spot && !_ghostShown) spot->SetOccupied(false);
        SetTotal("focus-total", "focus-total-value", "focus-total-label", std::string(kDash), {}, {});
        SetText("focus-label", "YOUR HAND");
        SetText("focus-stake", "");
        return 0;
    }
    // The focus may point past the hands of a newer view. Index 3 with two hands is drawn as index
    // 1, while _focusIndex itself stays 3.
    const auto index = static_cast<std::size_t>(std::clamp(_focusIndex, 0, static_cast<int32_t>(count) - 1));
    const BlackjackHand& hand = (*_view.Hands)[index];
    // Cards fly only into the hand being played. Looking at another split hand, or any focus from
    // 0 up while ActiveHand is -1, sets the cards at once.
    const bool moving = animate && _focusIndex == _view.ActiveHand;
    // A fifth hand and beyond has no slot of its own: it shares the last one's memory.
    CardTexts& seen = _seen[std::min(index, HandSlots - 1)];
    const int64_t time = Populate(row, _focusCards, hand.Cards, seen, false, moving, LargeCard);
    // Hands are counted from 1 on screen: index 1 of three hands reads "HAND 2 OF 3".
    SetText("focus-label", count < 2 ? std::string("YOUR HAND")
                                     : "HAND " + std::to_string(index + 1) + " OF " + std::to_string(count));
    std::string stake;
    if (hand.Stake && !hand.Stake->empty())
        stake = AmountOf(hand.Stake) + (hand.Doubled ? " \u00b7 DOUBLED" : "");
    SetText("focus-stake", stake);
    std::string_view suffix;
    if (hand.IsBlackjack)
        suffix = "blackjack";
    else if (hand.IsSoft)
        suffix = "soft";
    std::string_view modifier;
    // Bust is tested before the outcome, and soft comes last, so a won soft hand is coloured as a
    // win. A lost hand gets no colour unless it is bust or soft.
    if (hand.IsBust)
        modifier = "ptotal--bust";
    else if (hand.Outcome == HandOutcome::Won || hand.Outcome == HandOutcome::Blackjack)
        modifier = "ptotal--win";
    else if (hand.Outcome == HandOutcome::Push)
        modifier = "ptotal--push";
    else if (hand.IsSoft)
        modifier = "ptotal--soft";
    SetTotal("focus-total", "focus-total-value", "focus-total-label",
             HasCards(hand.Cards) ? std::to_string(hand.Total) : std::string(kDash), suffix, modifier);
    return time;
}

// Brings one row in line with its codes and returns when its last new card will have turned, in
// milliseconds from now. els holds the row's card elements in order, and seen holds the codes of
// the previous pass, which tell new cards from old. Elements are reused by position, so a card
// that stays keeps its element.
int64_t BlackjackScreen::Populate(Element* row, std::vector<std::shared_ptr<PlayingCardElement>>& els,
                                  const CardTexts& wire, CardTexts& seen, bool faceDownTail, bool animate,
                                  std::string_view sizeClass)
{
    // Without motion tokens each duration falls back to 1 ms, so the timers still run in the same
    // order.
    const int64_t fast = _motion ? WholeMs(_motion->FastMs()) : 1;
    const int64_t normal = _motion ? WholeMs(_motion->NormalMs()) : 1;
    const int64_t reveal = _motion ? WholeMs(_motion->RevealMs()) : 1;
    // 1-2. As many card elements as codes, and one more for a face-down tail.
    const std::vector<Card> cards = Card::ParseAll(std::span<const std::optional<std::string>>(wire));
    // One dealer code with the hole card down gives n = 2: element 0 shows the code and element 1
    // is the tail. When the second code arrives n is still 2, so the tail's element becomes the
    // real card.
    const std::size_t n = wire.size() + (faceDownTail ? 1 : 0);
    bool added = false;
    // Surplus cards leave from the end, from the row and from els in the same step. If the two
    // drifted apart, later passes would update elements that are no longer on the table.
    while (els.size() > n) {
        row->Remove(*els.back());
        els.pop_back();
    }
    while (els.size() < n) {
        auto card = std::make_shared<PlayingCardElement>();
        card->AddClass(sizeClass);
        row->Add(card);
        els.push_back(card);
        added = true;
    }
    // 3. Only new codes fly from the shoe and turn over once they have landed.
    int64_t k = 0;
    int64_t finish = 0;
    for (std::size_t i = 0; i < wire.size(); ++i) {
        PlayingCardElement* element = els[i].get();
        // A code is new when its position was not filled last time or held something else. With
        // seen of two codes and wire of the same two plus a third, only index 2 is dealt.
        const bool isNew = i >= seen.size() || seen[i] != wire[i];
        if (isNew && animate) {
            // The card is turned down before it travels, so its face cannot show before Reveal
            // runs.
            element->DealFaceDown();
            Table::CardTravel::FromShoe(element, _shoe.get(), fast * k, _context.Feedback);
            // The timer may fire after a later pass has removed the card, so it holds only weak
            // references: a card that is gone is skipped and is not kept alive by the timer.
            std::weak_ptr<PlayingCardElement> weak = els[i];
            std::weak_ptr<const Client::Feel::MotionTokens> motion = _motion;
            const Card card = cards[i];
            // k counts only the new cards, so each one starts a FastMs step after the one before,
            // and its turn is delayed by the same step.
            After(normal + fast * k, [weak, motion, card, feel = _context.Feedback] {
                if (auto target = weak.lock())
                    target->Reveal(card, motion.lock().get(), [feel] {
                        if (feel) feel->Play(GameSound::CardSnap, kCardVolume);
                    });
            });
            // For example, with steps of 100, 200 and 300 ms for fast, normal and reveal, the
            // second new card (k = 1) gives 100 + 200 + 300 + 100 = 700. The face-down tail adds
            // nothing to this time.
            finish = std::max(finish, fast * k + normal + reveal + fast);
            ++k;
        } else {
            // A known card, or any card in a pass without animation, shows its face immediately
            // and leaves finish unchanged.
            element->Set(cards[i], false);
        }
    }
    // 4. What this row shows now.
    seen = wire;
    // 5. The dealer's hole card lies face down at the end.
    if (faceDownTail && n > 0 && els.size() == n) {
        els.back()->DealFaceDown();
        // The tail flies only in a pass that created an element; on later passes it already lies
        // there. Its delay puts it after the k new cards: with k = 1 and a fast step of 100 ms it
        // leaves at 101 ms.
        if (added && animate)
            Table::CardTravel::FromShoe(els.back().get(), _shoe.get(), fast * k + 1, _context.Feedback);
    }
    // 6. Overlap, size, fit once laid out, and the seat spot.
    ApplyOverlap(els);
    // New cards take the known width now, while the refit waits a moment because the row's
    // rectangle is only right after layout. Binding to _life ties the delayed call to the screen's
    // lifetime.
    SizeRow(row);
    After(1, _life.Bind([this] { FitCards(); }));
    if (auto spot = Table::SeatSpotElement::In(row)) spot->SetOccupied(!els.empty());
    return finish;
}

void BlackjackScreen::SetTotal(std::string_view badge, std::string_view value, std::string_view label,
                               const std::string& text, std::string_view suffix, std::string_view modifier)
{
    // An empty badge loses its label as well as its figure, so a suffix passed along with a dash
    // is never shown.
    const bool empty = text.empty() || text == kDash || text == "-";
    SetText(value, empty ? std::string() : text);
    SetText(label, empty ? std::string_view() : suffix);
    Element* el = Find(badge);
    // The texts are already set by now, so a missing badge element costs only the classes.
    if (el == nullptr) return;
    el->EnableClass(kEmptyClass, empty);
    for (std::string_view cls : kTotalClasses)
        el->RemoveClass(cls);
    if (!modifier.empty()) el->AddClass(modifier);
}

// Cards overlap by a negative left margin that depends on their number: none below FlatCards, the
// smaller step at exactly FlatCards and the other step above it. Without metrics they lie side by
// side.
void BlackjackScreen::ApplyOverlap(const std::vector<std::shared_ptr<PlayingCardElement>>& els)
{
    float gap = 0;
    if (_metrics && els.size() > FlatCards)
        gap = _metrics->Px("space-6");
    else if (_metrics && els.size() == FlatCards)
        gap = _metrics->Px("space-3");
    // Every margin is written again on each call, because one more card can change the gap for the
    // whole row. The first card always gets 0, so the row does not shift left.
    for (std::size_t i = 0; i < els.size(); ++i)
        els[i]->Style().Set(Platform::Ui::PropertyId::MarginLeft,
                            Platform::Ui::StyleValue(Platform::Ui::Length::Px(i == 0 ? 0.0f : -gap)));
}

void BlackjackScreen::SizeRow(Element* row)
{
    // Until FitCards has found a width, the cards keep the size their style class gives them.
    if (row == nullptr || !(_cardWidth > 0)) return;
    for (std::size_t i = 0; i < row->ChildCount(); ++i) {
        Element* child = row->ChildAt(i);
        // Only exact PlayingCardElement children are sized; the seat spot and other children are
        // passed over, and so would be a class derived from the card.
        if (typeid(*child) != typeid(PlayingCardElement)) continue;
        // The style's width, not the layout's: a card just added has no layout yet.
        if (!(std::abs(child->Resolved().Width() - _cardWidth) <= 1))
            child->Style().SetWidth(Platform::Ui::Length::Px(_cardWidth));
    }
}

// The large cards take the biggest width that both rows can hold five of, at the style's card
// proportions.
void BlackjackScreen::FitCards()
{
    if (!_metrics) return;
    const float unit = _metrics->Px("space-8");
    const float height = _metrics->Px("pcard-lg-height");
    if (!(unit > 0) || !(height > 0)) return;
    // Height over width of a large card: a height of 140 and a unit of 100 give 1.4.
    const float ratio = height / unit;
    Element* dealer = Find("dealer-hand");
    Element* focus = Find("focus-hand");
    if (dealer == nullptr || focus == nullptr) return;
    const Platform::Ui::Rect a = dealer->ContentRect();
    const Platform::Ui::Rect b = focus->ContentRect();
    // A row not laid out yet has no usable height. Leaving here keeps the old width, and the next
    // Populate schedules another try.
    if (!(a.Height > 1) || !(b.Height > 1)) return;
    const float wide = std::max(a.Width, b.Width);
    if (!(wide > 1)) return;
    // With row heights of 210 and 280, both rows 600 wide and a ratio of 1.4, the height allows
    // 150 and the width 600 / 5 = 120, so cards become 120 wide.
    const float width = std::min(std::min(a.Height, b.Height) / ratio, wide / kRowCards);
    // Each Populate asks for a new fit, so changes of a pixel or less are ignored to keep the
    // cards from being resized over and over.
    if (!(width > 1) || std::abs(width - _cardWidth) <= 1) return;
    _cardWidth = width;
    SizeRow(dealer);
    SizeRow(focus);
}

// Builds a fixed set of HandSlots pills once; RenderStrip later fills, shows or hides them. The
// order of children is a contract with RenderStrip, which finds them by index: the cards at 0 and
// the foot at 1.
void BlackjackScreen::BuildStrip()
{
    Element* strip = Find("hand-strip");
    if (strip == nullptr) return;
    strip->Clear();
    for (std::size_t i = 0; i < HandSlots; ++i) {
        auto pill = std::make_shared<Platform::Ui::Button>();
        pill->AddClass("bj__pill");
        if (i + 1 == HandSlots) pill->AddClass("is-last");
        auto cards = std::make_shared<Element>();
        cards->AddClass("phand");
        cards->AddClass("bj__pill-cards");
        // The cards, the foot and its labels ignore the pointer, so a click anywhere on the pill
        // reaches the button.
        cards->SetPickingMode(Platform::Ui::PickingMode::Ignore);
        (void)Table::SeatSpotElement::In(cards.get());
        pill->Add(cards);
        // The old card elements went with the cleared strip, so the list that tracks them starts
        // empty too.
        _pillCards[i].clear();
        auto foot = std::make_shared<Element>();
        foot->AddClass("bj__pill-foot");
        foot->SetPickingMode(Platform::Ui::PickingMode::Ignore);
        // RenderStrip writes total, stake and state to labels 1, 2 and 3; only the name at 0 is
        // fixed here. Reordering these entries would put texts in the wrong labels.
        const std::array<std::pair<std::string, std::string_view>, 4> labels{{
            {"H" + std::to_string(i + 1), "bj__pill-name"},
            {std::string(kDash), "bj__pill-total"},
            {std::string(), "bj__pill-stake"},
            {std::string(), "bj__pill-state"},
        }};
        for (const auto& [text, cls] : labels) {
            auto label = std::make_shared<Label>(text);
            label->AddClass(cls);
            label->SetPickingMode(Platform::Ui::PickingMode::Ignore);
            foot->Add(label);
        }
        pill->Add(foot);
        strip->Add(pill);
        _pills[i] = pill;
        const auto slot = static_cast<int32_t>(i);
        // The handler takes its own copy of the slot, and the subscription is kept in _clicks. It
        // reads _view at click time, so a slot without a hand in the current view does nothing.
        _clicks.push_back(pill->Clicked.Subscribe(_life.Bind([this, slot] {
            if (static_cast<int32_t>(_view.HandCount()) <= slot) return;
            _focusIndex = slot;
            _context.Feel().LightPulse();
            (void)Render(false);
        })));
    }
}

// Updates the pills in place, without animation. Hands beyond HandSlots get no pill, though the
// focus row's label still counts them.
void BlackjackScreen::RenderStrip()
{
    Element* strip = Find("hand-strip");
    if (strip == nullptr) return;
    const std::size_t count = _view.HandCount();
    // A single hand is already shown in the focus row, so the strip appears only from two hands
    // on.
    Show(strip, count >= 2);
    for (std::size_t i = 0; i < HandSlots; ++i) {
        Platform::Ui::Button* pill = _pills[i].get();
        if (pill == nullptr) continue;
        pill->Style().SetDisplay(i < count ? Platform::Ui::Display::Flex : Platform::Ui::Display::None);
        if (i >= count) continue;
        const BlackjackHand& h = (*_view.Hands)[i];
        const bool active = static_cast<int32_t>(i) == _view.ActiveHand;
        Element* host = pill->ChildAt(0);
        Element* foot = pill->ChildAt(1);
        if (foot != nullptr && foot->ChildCount() >= 4) {
            static_cast<Label*>(foot->ChildAt(1))
                ->SetText(HasCards(h.Cards) ? std::to_string(h.Total) : std::string(kDash));
            static_cast<Label*>(foot->ChildAt(2))->SetText(h.Stake ? AmountOf(h.Stake) : std::string());
            static_cast<Label*>(foot->ChildAt(3))->SetText(std::string(StateWord(h, active)));
        }
        const std::vector<Card> cards = Card::ParseAll(std::span<const std::optional<std::string>>(h.Cards));
        auto& els = _pillCards[i];
        // The same matching by position as in Populate, but with no memory of seen codes, because
        // pill cards never fly.
        while (els.size() > cards.size()) {
            host->Remove(*els.back());
            els.pop_back();
        }
        while (els.size() < cards.size()) {
            auto card = std::make_shared<PlayingCardElement>();
            card->AddClass(PillCard);
            host->Add(card);
            els.push_back(card);
        }
        for (std::size_t c = 0; c < cards.size(); ++c)
            els[c]->Set(cards[c], false);
        ApplyOverlap(els);
        if (auto spot = Table::SeatSpotElement::In(host)) spot->SetOccupied(!cards.empty());
        for (std::string_view cls : kPillClasses)
            pill->RemoveClass(cls);
        if (static_cast<int32_t>(i) == _focusIndex) pill->AddClass("is-focused");
        // The active hand is marked live only while the player is to act, even if ActiveHand is
        // still set in another state.
        if (active && _view.State == BlackjackState::PlayerActing) pill->AddClass("is-live");
        switch (h.Outcome) {
        case HandOutcome::Bust:
            pill->AddClass("is-bust");
            break;
        case HandOutcome::Won:
        case HandOutcome::Blackjack:
            pill->AddClass("is-won");
            break;
        case HandOutcome::Lost:
            pill->AddClass("is-lost");
            break;
        case HandOutcome::Push:
            pill->AddClass("is-push");
            break;
        // An unfinished hand gets no result colour. With no default case, a compiler that warns
        // about unhandled values can point out a new outcome here.
        case HandOutcome::Live:
        case HandOutcome::Stood:
            break;
        }
    }
}

// A finished or stood hand is named by its outcome alone; isActive matters only for a live hand,
// where it separates "LIVE" from "WAITING".
std::string_view BlackjackScreen::StateWord(const BlackjackHand& hand, bool isActive)
{
    switch (hand.Outcome) {
    case HandOutcome::Stood:
        return "STOOD";
    case HandOutcome::Bust:
        return "BUST";
    case HandOutcome::Won:
        return "WON";
    case HandOutcome::Lost:
        return "LOST";
    case HandOutcome::Push:
        return "PUSH";
    case HandOutcome::Blackjack:
        return "BLACKJACK";
    case HandOutcome::Live:
        break;
    }
    return isActive ? "LIVE" : "WAITING";
}

void BlackjackScreen::RenderStatus()
{
    Element* status = Find("status");
    if (status == nullptr) return;
    // Result colours from an earlier round must go before any state sets its text, or the next bet
    // would start with them.
    for (std::string_view cls : {"bj__status--win", "bj__status--loss", "bj__status--push"})
        status->RemoveClass(cls);
    switch (_view.State) {
    case BlackjackState::Idle:
        // Clearing the flag forces PaintGhost to paint again, because the row passes of the same
        // Render have just blanked the totals and the dealer's seat spot. Afterwards the flag
        // tells whether there was a hand to paint.
        _ghostShown = false;
        PaintGhost();
        if (!_ghostShown)
            SetText("status", "PLACE YOUR BET");
        else
            SetText("status", _ghostIsExample ? "EXAMPLE HAND  \u00b7  PLACE YOUR BET"
                                              : "LAST HAND  \u00b7  PLACE YOUR BET");
        HideVerdict();
        break;
    case BlackjackState::Dealing:
        // An undealt bet found on reopening waits for the player's DEAL.
        SetText("status", _flow.Busy() ? "DEALING" : "YOUR BET IS IN  \u00b7  DEAL WHEN READY");
        break;
    case BlackjackState::Insurance:
        SetText("status", "INSURANCE?");
        break;
    case BlackjackState::PlayerActing:
        // ActiveHand counts from 0 and the text from 1, so ActiveHand 1 reads "PLAYING HAND 2".
        SetText("status", _view.HandCount() > 1 ? "PLAYING HAND " + std::to_string(_view.ActiveHand + 1)
                                                : std::string("YOUR MOVE"));
        break;
    case BlackjackState::DealerActing:
        SetText("status", "DEALER DRAWS");
        break;
    case BlackjackState::Settled:
        // The dealer's cards of a settled reply are still turning: the verdict waits for them.
        if (_revealing) {
            SetText("status", "DEALER DRAWS");
            HideVerdict();
            break;
        }
        ShowSettlement();
        break;
    case BlackjackState::Void:
        ShowVoid();
        break;
    }
}

// Takes the first settled row whose dealer and first player hand both decode, and ignores the
// rest. If none qualifies, the current ghost stays as it is.
void BlackjackScreen::ReadGhost(const std::vector<Models::BetHistoryEntry>& rows)
{
    for (const Models::BetHistoryEntry& row : rows) {
        if (!Settled(row)) continue;
        const Net::JsonValue v = row.Selection["view"];
        if (v.IsNull()) continue;
        std::vector<Card> dealer = Table::LastHand::Decode(v["dealer"]);
        std::vector<Card> player = Table::LastHand::Decode(v["hands"][0]["cards"]);
        if (dealer.empty() || player.empty()) continue;
        // The old ghost leaves the rows before its cards are replaced. On an idle table the new
        // one is painted at once through RenderStatus; otherwise it waits for the next idle pass.
        SweepGhost();
        _ghostDealer = std::move(dealer);
        _ghostPlayer = std::move(player);
        _ghostDealerTotal = v["dealerTotal"].AsInt(0);
        _ghostPlayerTotal = v["hands"][0]["total"].AsInt(0);
        _ghostIsExample = false;
        if (_view.State == BlackjackState::Idle) RenderStatus();
        return;
    }
}

void BlackjackScreen::EnsureRestHand()
{
    // The example only fills a gap: a hand already read from the history is never overwritten.
    if (!_ghostDealer.empty() || !_ghostPlayer.empty()) return;
    _ghostDealer = Table::LastHand::Decode(RestExampleDealer);
    _ghostPlayer = Table::LastHand::Decode(RestExamplePlayer);
    if (_ghostDealer.empty() || _ghostPlayer.empty()) return;
    _ghostIsExample = true;
    _ghostDealerTotal = RestExampleDealerTotal;
    _ghostPlayerTotal = RestExamplePlayerTotal;
}

void BlackjackScreen::PaintGhost()
{
    // RenderStatus clears this flag first when it wants a repaint; any other call with a ghost on
    // the table does nothing.
    if (_ghostShown) return;
    EnsureRestHand();
    if (_ghostDealer.empty() || _ghostPlayer.empty()) return;
    Element* dealer = Find("dealer-hand");
    Element* focus = Find("focus-hand");
    Table::LastHand::Paint(dealer, _ghostDealer, LargeCard);
    Table::LastHand::Paint(focus, _ghostPlayer, LargeCard);
    // The rows now hold cards painted by LastHand, not by Populate, so the tracking lists must be
    // empty or Populate would go on using elements from before the ghost.
    _dealerCards.clear();
    _focusCards.clear();
    _ghostShown = true;
    for (Element* row : {dealer, focus}) {
        if (auto spot = Table::SeatSpotElement::In(row)) spot->SetOccupied(true);
        SizeRow(row);
    }
    const std::string_view mark = _ghostIsExample ? "example" : "last";
    // A total below 1 means no figure is known. It becomes the dash, which SetTotal shows as an
    // empty badge, so the "last" or "example" mark disappears with it.
    auto figure = [](int32_t total) { return total < 1 ? std::string(kDash) : std::to_string(total); };
    SetTotal("dealer-total", "dealer-total-value", "dealer-total-label", figure(_ghostDealerTotal), mark, {});
    SetTotal("focus-total", "focus-total-value", "focus-total-label", figure(_ghostPlayerTotal), mark, {});
}

void BlackjackScreen::SweepGhost()
{
    // Without this check a call during a round would clear the real cards from both rows.
    if (!_ghostShown) return;
    _ghostShown = false;
    for (Element* row : {Find("dealer-hand"), Find("focus-hand")}) {
        Table::LastHand::Sweep(row);
        if (auto spot = Table::SeatSpotElement::In(row)) spot->SetOccupied(false);
    }
    _dealerCards.clear();
    _focusCards.clear();
}

} // namespace Casino::Games::Blackjack
