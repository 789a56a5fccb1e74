/*
 * Lays out the card table and moves the card in hand. LayoutCards derives one card size from the
 * space it is given, places the hand and the bust mark by it, and rebuilds the deck backs from
 * _view and the fan from _fan. It also stores the deck mouth, which StackMouth turns into the
 * point TurnCard slides from, so a layout has to come before a turn. The example table borrows the
 * same fan, hand and deck under the _illustration flag, and ClearExampleTable hands them back.
 */
#include "Games/Hilo/HiloScreen.h"

#include "Feel/Dress/GameIcons.h"
#include "Feel/Motion/MotionTokens.h"
#include "GameArt/Table/CardTravel.h"
#include "GameArt/Table/FeltArtElement.h"
#include "GameArt/Table/PlayingCardElement.h"
#include "GameArt/Table/StyleMetrics.h"
#include "GameKit/Framework/ScreenTimers.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Style/StyleValues.h"

#include <array>
#include <cmath>
#include <initializer_list>

namespace Casino::Games::Hilo {

using Client::Feel::GameSound;
using Client::Framework::ScreenTimers::WholeMs;
using Platform::Ui::Element;
using Platform::Ui::Length;
using Platform::Ui::Vec2;
using Table::PlayingCardElement;

namespace {

constexpr std::string_view kIllustrationClass = "is-illustration";
constexpr std::string_view kShownClass = "is-shown";
constexpr std::string_view kChargingClass = "is-charging";
constexpr std::string_view kFlippingClass = "is-flipping";
// LayoutCards cuts the first 8 characters, "is-type-", and compares the rest with the result of
// TypeStepFor. A new class must keep that prefix length and end in a step name.
constexpr std::array<std::string_view, 3> kTypeClasses{"is-type-lg", "is-type-md", "is-type-sm"};
constexpr std::string_view kSpaceUnit = "space-8";

HiloCard Example(int32_t rank, int32_t suit)
{
    HiloCard card;
    card.Rank = rank;
    card.Suit = suit;
    // Without this flag Deck would turn the card into Unknown, and the example would lie face
    // down.
    card.Present = true;
    return card;
}

void Place(Element& element, float left, float top, float width, float height)
{
    element.Style().SetLeft(Length::Px(left));
    element.Style().SetTop(Length::Px(top));
    element.Style().SetWidth(Length::Px(width));
    element.Style().SetHeight(Length::Px(height));
}

// Drops the inline shift and tilt, so the card rests exactly where Place put it.
void ClearFlight(Element& element)
{
    element.Style().SetTranslate(std::nullopt, std::nullopt);
    element.Style().SetRotate(std::nullopt);
}

} // namespace

const HiloCard HiloScreen::ExampleInHand = Example(7, 1);
const HiloCard HiloScreen::ExamplePast1 = Example(4, 3);
const HiloCard HiloScreen::ExamplePast2 = Example(12, 2);

// Suits run from 0 to 3 here and one higher in Table::CardSuit, so suit 1 becomes value 2. An
// absent card or a suit out of range gives Unknown, which the callers show as a card back.
Table::Card HiloScreen::Deck(const HiloCard& card)
{
    if (!card.Present || card.Suit < 0 || card.Suit > 3) return Table::Card::Unknown;
    return Table::Card(card.Rank, static_cast<Table::CardSuit>(card.Suit + 1));
}

// The test is written as !(unit > 0) so that NaN is caught along with zero and negatives. With a
// unit of 60, a card 60 wide is "md" and one 59 wide is "sm".
std::string_view HiloScreen::TypeStepFor(float cardWidth, float unit)
{
    if (!(unit > 0)) return "sm";
    if (cardWidth >= TypeStepLarge * unit) return "lg";
    if (cardWidth >= unit) return "md";
    return "sm";
}

// The stack thins as the sequence runs out: none at 0, one back for 1 or 2 cards, two for 3 to 7,
// and the full stack from 8 up.
int32_t HiloScreen::BacksFor(int32_t cardsRemaining)
{
    if (cardsRemaining < 1) return 0;
    if (cardsRemaining <= 2) return 1;
    if (cardsRemaining <= 7) return 2;
    return MaxBacksShown;
}

// ---- layout

void HiloScreen::LayoutCards()
{
    Element* cards = Find("cards");
    if (cards == nullptr) return;
    const float w = cards->Resolved().Width();
    const float h = cards->Resolved().Height();
    // A container that has no size yet gives zero or NaN, and both fail these tests. The last
    // layout then stays as it is.
    if (!(w > 0) || !(h > 0)) return;
    _laidW = w;
    _laidH = h;
    LayoutCards(w, h);
}

// Each layout rebuilds the deck and fan elements, so a change smaller than RelayoutStep in both
// directions is ignored. While _laidW is NaN nothing has been laid out, and the first real size
// goes through.
void HiloScreen::LayoutCardsOnGeometry()
{
    Element* cards = Find("cards");
    if (cards == nullptr) return;
    const float w = cards->Resolved().Width();
    const float h = cards->Resolved().Height();
    if (!(w > 0) || !(h > 0)) return;
    if (!std::isnan(_laidW) && std::abs(w - _laidW) < RelayoutStep && std::abs(h - _laidH) < RelayoutStep)
        return;
    _laidW = w;
    _laidH = h;
    LayoutCards(w, h);
}

void HiloScreen::LayoutCards(float width, float height)
{
    if (Find("cards") == nullptr || !_handCard) return;
    // 1. The readout keeps a band at the top; the cards sit on the stage below it.
    const float band = ReadoutBandFrac * height;
    const float stage = height - band;
    // A zero or negative stage would give cards without a usable size, so the old layout is kept.
    if (stage <= 0) return;
    // 2. The hand card fills most of the stage unless the width cap binds.
    float w = CardHeightFrac * stage / CardAspect;
    float h = CardHeightFrac * stage;
    // When the width binds, the height is worked out again from it to keep the card's shape. With
    // a cap of 0.3 on a table 400 wide, a card 150 wide comes down to 120.
    if (w > CardWidthCap * width) {
        w = CardWidthCap * width;
        h = CardAspect * w;
    }
    // A narrow table cannot hold a full fan, the hand and the deck side by side at that size:
    // the three shrink together and the row is centred, so no card runs off the table's side.
    const float reach = PlayedScale + FanGap + FanStep * static_cast<float>(MaxPlayedShown - 1);
    // Both sums are in hand-card widths. The reach is what lies left of the hand, and the span is
    // the whole row. DeckOffset counts from the hand's left edge, so the hand's own width is
    // already inside it.
    const float span = reach + DeckOffset + StackStep * static_cast<float>(MaxBacksShown - 1) + BackScale;
    const float room = width * (1 - 2 * TableEdgeFrac);
    float left = (width - w) / 2;
    // Say the reach is 2, the span 5, the edge 0.1, the table 600 wide and the card 100. The hand
    // starts at 250 and the fan at 50, short of the 60 margin. The card becomes 480 / 5 = 96, the
    // row is 480 wide and starts at 60, and the hand starts at 60 + 192 = 252.
    if (left - reach * w < width * TableEdgeFrac) {
        w = std::min(w, room / span);
        h = CardAspect * w;
        left = (width - span * w) / 2 + reach * w;
    }
    _probeW = w;
    _probeH = h;
    // 3. The type step of the hand card's face.
    const float unit = _metrics ? _metrics->Px(kSpaceUnit) : 0.0f;
    _typeStep = TypeStepFor(w, unit);
    for (std::string_view cls : kTypeClasses)
        _handCard->EnableClass(cls, cls.substr(8) == _typeStep);
    // 4. The hand card.
    const float top = band + (stage - h) / 2;
    Place(*_handCard, left, top, w, h);
    // 5. The bust mark over it.
    if (Element* mark = Find("bustmark")) {
        const float m = BustMarkFrac * w;
        Place(*mark, left + (w - m) / 2, top + (h - m) / 2, m, m);
    }
    // 6. The deck backs, deepest first so the top one is drawn last.
    _deckRightmost = left + w;
    _deckMouthRight = left + w;
    // NaN means that there is no deck mouth. It stays that way when no back is drawn, and
    // StackMouth tests for it.
    _stackMouth = {NAN, NAN};
    if (Element* deck = Find("deck")) {
        deck->Clear();
        // The example table has no bet behind it, so the remaining cards in _view don't count
        // there and the full stack is shown.
        const int32_t backs = _illustration ? MaxBacksShown : BacksFor(_view.CardsRemaining);
        const float bw = BackScale * w;
        const float bh = BackScale * h;
        const float bt = band + (stage - bh) / 2;
        for (int32_t n = backs - 1; n >= 0; --n) {
            auto back = std::make_shared<PlayingCardElement>();
            back->AddClass("hilo-screen__back");
            back->Set(Table::Card::Unknown, true);
            if (n == 1) back->AddClass("is-depth-1");
            if (n == 2) back->AddClass("is-depth-2");
            const float bl = left + w * (DeckOffset + StackStep * static_cast<float>(n));
            Place(*back, bl, bt, bw, bh);
            deck->Add(back);
            // The deepest back sets the far edge of the stack and the top one sets the mouth. With
            // a single back, n meets both tests and the two edges are the same.
            if (n == backs - 1) _deckRightmost = bl + bw;
            if (n == 0) {
                _deckMouthRight = bl + bw;
                // The point is in the deck element's own coordinates; StackMouth converts it when
                // it is needed.
                _stackMouth = {bl + bw / 2, bt + bh / 2};
            }
        }
    }
    // 7. The played fan, oldest first, the newest nearest the hand.
    _fanLeftmost = left;
    _fanNewestRight = left;
    if (Element* played = Find("played")) {
        played->Clear();
        const float pw = PlayedScale * w;
        const float ph = PlayedScale * h;
        const float pt = band + (stage - ph) / 2;
        const auto count = static_cast<int32_t>(_fan.size());
        // _fan holds the newest card at 0, so counting down adds that one last and draws it over
        // the older ones.
        for (int32_t i = count - 1; i >= 0; --i) {
            const PlayedCard& played_ = _fan[static_cast<std::size_t>(i)];
            auto card = std::make_shared<PlayingCardElement>();
            card->AddClass("hilo-screen__past");
            const Table::Card face = Deck(played_.Card);
            // A card that can't be mapped to a face is laid face down.
            card->Set(face, !face.IsKnown());
            if (i == 1) card->AddClass("is-depth-1");
            if (i == 2) card->AddClass("is-depth-2");
            const std::string_view glyph = played_.WasSkip   ? SkipGlyph
                                           : played_.Correct ? CorrectGlyph
                                                             : WrongGlyph;
            auto mark = Client::Feel::GameIcons::NewLabel(glyph, {"hilo-screen__mark"});
            if (!played_.WasSkip)
                mark->AddClass(played_.Correct ? "hilo-screen__mark--correct" : "hilo-screen__mark--wrong");
            mark->SetPickingMode(Platform::Ui::PickingMode::Ignore);
            card->Add(mark);
            // A card's right edge lies FanGap plus i steps to the left of the hand. For the last
            // card of a full fan this comes to left - reach * w, so a change here must also be
            // made in the reach above.
            const float pl = (left - pw) - w * (FanGap + FanStep * static_cast<float>(i));
            Place(*card, pl, pt, pw, ph);
            played->Add(card);
            if (i == count - 1) _fanLeftmost = pl;
            if (i == 0) _fanNewestRight = pl + pw;
        }
    }
}

Vec2 HiloScreen::StackMouth() const
{
    // The mouth is usable only while the deck is in a panel and a back was drawn. Otherwise the
    // card comes from the middle of the table's right edge, and from the origin if that has no
    // width either.
    Element* deck = Find("deck");
    if (deck != nullptr && deck->GetPanel() != nullptr && !std::isnan(_stackMouth.X)) {
        const Vec2 world = deck->LocalToWorld(_stackMouth);
        if (!std::isnan(world.X) && !std::isnan(world.Y)) return world;
    }
    if (Element* cards = Find("cards")) {
        const Platform::Ui::Rect bound = cards->WorldBound();
        if (bound.Width > 0) return {bound.Right(), bound.Y + bound.Height / 2};
    }
    return {0, 0};
}

// ---- the hand card

void HiloScreen::PlaceCard(const HiloCard& card)
{
    // Puts a card in the hand at once, without slide, sound or callback. The charging and flipping
    // classes go first, so that an interrupted turn leaves no trace on it.
    if (!_handCard) return;
    _handCard->RemoveClass(kChargingClass);
    _handCard->RemoveClass(kFlippingClass);
    const Table::Card face = Deck(card);
    _handCard->Set(face, !face.IsKnown());
}

void HiloScreen::BeginCharge()
{
    if (!_handCard) return;
    _handCard->RemoveClass(kFlippingClass);
    _handCard->AddClass(kChargingClass);
}

void HiloScreen::EndCharge()
{
    if (!_handCard) return;
    _handCard->RemoveClass(kChargingClass);
    _handCard->RemoveClass(kFlippingClass);
}

// The card leaves the deck mouth face down, tilted, slides home, turns, and the outcome reads a
// beat after the face shows.
void HiloScreen::TurnCard(const HiloCard& card, std::function<void()> then)
{
    // The callback carries the rest of the step, so it has to run even when nothing can be
    // animated. Without a hand card or a positive motion time it runs before this method returns,
    // otherwise after three timers. With times of 200, 120 and 80 ms the face shows at 320 and the
    // callback runs at 400.
    const Table::Card face = Deck(card);
    if (!_handCard) {
        then();
        return;
    }
    if (!_motion || !(_motion->NormalMs() > 0)) {
        _handCard->RemoveClass(kChargingClass);
        _handCard->RemoveClass(kFlippingClass);
        _handCard->Set(face, !face.IsKnown());
        _context.Feel().Play(GameSound::CardSnap, TurnVolume);
        then();
        return;
    }
    const int64_t slide = WholeMs(_motion->NormalMs());
    const int64_t turn = WholeMs(_motion->FastMs());
    const int64_t read = WholeMs(_motion->InstantMs());
    _handCard->RemoveClass(kChargingClass);
    _handCard->RemoveClass(kFlippingClass);
    // The old face is hidden before the slide, so the card travels as a back and the new face
    // stays unseen until the flip ends.
    _handCard->Set(Table::Card::Unknown, true);
    _context.Feel().Play(GameSound::CardSlide, CardSlideVolume);
    Table::CardTravel::FromPoint(
        _handCard.get(), [this] { return StackMouth(); }, 1, DealTilt, 0.0f, _context.Feedback);
    // The lambdas are mutable so that the callback can be moved on from one timer to the next; in
    // a const lambda the move would turn into a copy.
    After(slide, [this, face, turn, read, then = std::move(then)]() mutable {
        ClearFlight(*_handCard);
        _handCard->AddClass(kFlippingClass);
        After(turn, [this, face, read, then = std::move(then)]() mutable {
            _handCard->RemoveClass(kFlippingClass);
            _handCard->Set(face, !face.IsKnown());
            _context.Feel().Play(GameSound::CardSnap, TurnVolume);
            After(read, std::move(then));
        });
    });
}

// ---- the example table and the settled paint

void HiloScreen::ShowExampleTable()
{
    // The example is for an idle table only. In other states it would overwrite the fan and the
    // hand of a real chain.
    if (_state != HiloBetState::Idle || !_handCard) return;
    // Set before LayoutCards runs, because the layout reads it to choose the number of deck backs.
    _illustration = true;
    _fan = {PlayedCard{ExamplePast1, true, false}, PlayedCard{ExamplePast2, true, false}};
    _handCard->Set(Deck(ExampleInHand), false);
    for (std::string_view name : {"hand", "played", "deck"})
        if (Element* e = Find(name)) e->AddClass(kIllustrationClass);
    if (Element* note = Find("idle-note")) note->AddClass(kShownClass);
    LayoutCards();
}

void HiloScreen::ClearExampleTable()
{
    for (std::string_view name : {"hand", "played", "deck"})
        if (Element* e = Find(name)) e->RemoveClass(kIllustrationClass);
    if (Element* note = Find("idle-note")) note->RemoveClass(kShownClass);
    // Beyond this point the fan and the hand are wiped, which must not happen to a real chain. The
    // classes and the note above can be taken off at any time. No layout runs here, so the
    // example's fan stays drawn until the next LayoutCards.
    if (!_illustration) return;
    _illustration = false;
    _fan.clear();
    if (_handCard) _handCard->Set(Table::Card::Unknown, true);
}

// Takes off what OnWin, OnBust and OnVoid painted on the cards, deck and felt. The verdict and the
// multiplier readout aren't touched here.
void HiloScreen::ClearSettledPaint()
{
    if (Element* cards = Find("cards")) {
        cards->RemoveClass("is-busted");
        cards->RemoveClass("is-won");
    }
    if (_feltArt) _feltArt->SetFocus(Table::FeltFocus::Centre);
    if (Element* deck = Find("deck")) deck->RemoveClass("is-swept");
    if (Element* mark = Find("bustmark")) mark->RemoveClass(kShownClass);
    // The timer in FlashLossWash may still be pending, so the wash is ended here; removing the
    // classes again later does no harm.
    if (Element* wash = Find("wash")) {
        wash->RemoveClass("is-washing");
        wash->RemoveClass("game-screen__wash--loss");
    }
    if (!_handCard) return;
    for (std::string_view cls :
         std::initializer_list<std::string_view>{"is-busted", "is-banked", kChargingClass, kFlippingClass})
        _handCard->RemoveClass(cls);
    // A turn that was cut short can leave the hand card shifted and tilted, so its flight is
    // cleared as well.
    ClearFlight(*_handCard);
}

} // namespace Casino::Games::Hilo
