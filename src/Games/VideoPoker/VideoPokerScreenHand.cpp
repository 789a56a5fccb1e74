// The hand row (five slots: lamp, card, shelf) and the sealed draw pile.
#include "Games/VideoPoker/VideoPokerScreen.h"

#include "Feel/Dress/GameIcons.h"
#include "GameArt/Cards/Dress/ControlGlossElement.h"
#include "GameArt/Table/CardTravel.h"
#include "GameArt/Table/PlayingCardElement.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Style/StyleValues.h"

#include <algorithm>
#include <cmath>

namespace Casino::Games::VideoPoker {

using Client::Feel::GameSound;
using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;
using Platform::Ui::PickingMode;
using Table::PlayingCardElement;

namespace {

constexpr std::string_view kSampleNote =
    "A sample hand: a pair of jacks is the lowest that pays. Deal to play your own.";
constexpr std::string_view kPileNote = "Fixed at the shuffle, before the deal. Turned over whole at the end.";

// Turns NaN, infinity, zero and negative lengths into 0, so an unresolved style value adds nothing
// to the sums in SizeDeck instead of spoiling them.
float Number(float value)
{
    return std::isfinite(value) && value > 0 ? value : 0.0f;
}

// The label ignores picking, so a press on its text goes to the slot button around it.
std::shared_ptr<Label> QuietLabel(std::string_view cls)
{
    auto label = std::make_shared<Label>();
    label->AddClass(cls);
    label->SetPickingMode(PickingMode::Ignore);
    return label;
}

} // namespace

// Counts outside the range are absorbed: five or more reads as standing and zero or less as a full
// draw. Holding two gives 5 - 2, so "DRAW 3".
std::string VideoPokerScreen::HoldSummary(int32_t held)
{
    if (held >= static_cast<int32_t>(VpView::kCards)) return "STAND \u2014 DRAW NONE";
    if (held <= 0) return "DRAW FIVE";
    return "DRAW " + std::to_string(static_cast<int32_t>(VpView::kCards) - held);
}

// An unrecognised suit yields an empty mark, which RenderShelves can pass on as it stands.
std::string_view VideoPokerScreen::SuitMark(Table::CardSuit suit)
{
    switch (suit) {
    case Table::CardSuit::Spades:
        return "\u2660";
    case Table::CardSuit::Hearts:
        return "\u2665";
    case Table::CardSuit::Diamonds:
        return "\u2666";
    case Table::CardSuit::Clubs:
        return "\u2663";
    default:
        return {};
    }
}

int32_t VideoPokerScreen::HeldCount() const
{
    return static_cast<int32_t>(std::count(_holds.begin(), _holds.end(), true));
}

// Rebuilds the row from nothing. The slot, lamp, card and shelf vectors run in parallel: entry i
// of each belongs to slot i, and the render methods rely on that, so every one must be cleared and
// filled together.
void VideoPokerScreen::BuildDeck()
{
    Element* hand = Find("hand");
    if (hand == nullptr) return;
    hand->Clear();
    _slots.clear();
    _lamps.clear();
    _lampLabels.clear();
    _cards.clear();
    _shelves.clear();
    _shelfLabels.clear();
    _shelfRanks.clear();
    _shelfSuits.clear();
    // Forgetting the old width makes SizeDeck apply a width to the new elements; otherwise an
    // unchanged size would hit its half-pixel test and leave them unsized.
    _cardWidth = 0;
    for (std::size_t i = 0; i < VpView::kCards; ++i) {
        auto slot = std::make_shared<Button>();
        slot->SetName("slot-" + std::to_string(i));
        slot->AddClass("vp-screen__slot");
        if (i + 1 == VpView::kCards) slot->AddClass("is-last");
        auto lamp = std::make_shared<Element>();
        lamp->AddClass("vp-screen__lamp");
        lamp->SetPickingMode(PickingMode::Ignore);
        auto lampLabel = QuietLabel("vp-screen__lamp-label");
        lamp->Add(lampLabel);
        auto card = std::make_shared<PlayingCardElement>();
        card->AddClass("pcard--lg");
        card->AddClass("vp-screen__card");
        auto shelf = std::make_shared<Element>();
        shelf->AddClass("vp-screen__shelf");
        shelf->SetPickingMode(PickingMode::Ignore);
        auto shelfLabel = QuietLabel("vp-screen__shelf-label");
        auto shelfRank = QuietLabel("vp-screen__shelf-rank");
        auto shelfSuit = QuietLabel("vp-screen__shelf-suit");
        shelf->Add(shelfLabel);
        shelf->Add(shelfRank);
        shelf->Add(shelfSuit);
        slot->Add(lamp);
        slot->Add(card);
        slot->Add(shelf);
        const auto index = static_cast<int32_t>(i);
        // The index is captured by value, since the loop variable is gone by the time a click
        // arrives.
        _subscriptions.push_back(slot->Clicked.Subscribe(_life.Bind([this, index] { ToggleHold(index); })));
        hand->Add(slot);
        _slots.push_back(slot);
        _lamps.push_back(lamp);
        _lampLabels.push_back(lampLabel);
        _cards.push_back(card);
        _shelves.push_back(shelf);
        _shelfLabels.push_back(shelfLabel);
        _shelfRanks.push_back(shelfRank);
        _shelfSuits.push_back(shelfSuit);
    }
    // Sizing is deferred because it reads the row's resolved size and margins, not just the
    // elements created here.
    After(1, [this] { SizeDeck(); });
}

// Five cards as large as the row allows: by its width, by its height less the lamps and shelves,
// and no narrower than the floor under them asks for.
void VideoPokerScreen::SizeDeck()
{
    Element* hand = Find("hand");
    if (hand == nullptr || _slots.empty()) return;
    const float rowWidth = hand->ContentRect().Width;
    // Written as a negated comparison so that a NaN width is refused too, which a plain "<= 1"
    // would let through.
    if (!(rowWidth > 1)) return;
    const float gap = Number(_slots.front()->Resolved().MarginRight());
    // Five cards leave four gaps: a row 540 wide with gaps of 10 gives (540 - 40) / 5 = 100 per
    // card.
    const float widthByRow = (rowWidth - 4 * gap) / 5;
    if (!(widthByRow > 1)) return;
    const auto lampStyle = _lamps.front()->Resolved();
    const auto shelfStyle = _shelves.front()->Resolved();
    const float lampH = Number(lampStyle.Height()) + Number(lampStyle.MarginBottom());
    const float shelfH = Number(shelfStyle.Height()) + Number(shelfStyle.MarginTop());
    const Element* floor = Find("card-floor");
    const float floorH = floor != nullptr ? Number(floor->Resolved().Height()) : 0.0f;
    const float h = hand->ContentRect().Height - lampH - shelfH;
    // CardAspect is height over width. With an aspect of 1.5 and a row width of 100 per card, a
    // free height of 120 is below 150, so the width becomes 80. An unusable height falls back to
    // the row width.
    float width = (std::isfinite(h) && h > 1 && h < widthByRow * CardAspect) ? h / CardAspect : widthByRow;
    // The floor may widen the cards again, but never past what the row holds. Continuing the
    // example, a floor of 135 exceeds 80 * 1.5, so the width rises to min(100, 90) = 90.
    if (floorH > 1 && floorH > width * CardAspect) width = std::min(widthByRow, floorH / CardAspect);
    width = std::floor(width);
    // Skipping changes under half a pixel keeps repeated calls from rewriting the same styles.
    if (!(width > 1) || std::abs(width - _cardWidth) < 0.5f) return;
    _cardWidth = width;
    for (auto& slot : _slots)
        slot->Style().SetWidth(Platform::Ui::Length::Px(width));
    for (auto& card : _cards)
        card->Style().SetWidth(Platform::Ui::Length::Px(width));
}

// Holds can change only in the Holding state; clicks in any other state, or with an index outside
// the five slots, do nothing. The shelves are not redrawn because they stay blank until the hand
// settles.
void VideoPokerScreen::ToggleHold(int32_t index)
{
    if (_state != VpState::Holding || index < 0 || index >= static_cast<int32_t>(VpView::kCards)) return;
    auto& held = _holds[static_cast<std::size_t>(index)];
    held = !held;
    _context.Feel().LightPulse();
    _context.Feel().Play(GameSound::Button, held ? HoldOnVolume : HoldOffVolume);
    RenderHolds();
    RenderVerdictRow();
    Render();
}

// Derives each slot's look from _state, _holds and _illustration alone, so it can be called again
// after any of them changes. Slots accept clicks only while holding.
void VideoPokerScreen::RenderHolds()
{
    const bool holding = _state == VpState::Holding;
    const bool settled = _state == VpState::Settled;
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        const bool held = _holds[i];
        _slots[i]->SetEnabled(holding);
        _slots[i]->EnableClass("vp-screen__slot--kept", settled && held);
        _lamps[i]->EnableClass("vp-screen__lamp--held", held && (holding || settled));
        _lamps[i]->EnableClass("vp-screen__lamp--drew", settled && !held);
        _lamps[i]->EnableClass("vp-screen__lamp--sample", _illustration);
        _cards[i]->EnableClass("is-kept", held && (holding || settled));
        _cards[i]->EnableClass("is-drawn", settled && !held);
        std::string_view lamp;
        // The sample caption comes first because the sample is shown in Idle, where the other
        // branches would leave the lamp blank.
        if (_illustration)
            lamp = "SAMPLE";
        else if (holding)
            lamp = held ? "HELD" : "HOLD";
        else if (settled)
            lamp = held ? "HELD" : "DREW";
        _lampLabels[i]->SetText(std::string(lamp));
    }
}

// Once settled, a kept slot says so and a replaced slot names the dealt card that was there before
// the draw. In every other state the texts are written empty, which wipes the previous hand.
void VideoPokerScreen::RenderShelves()
{
    const bool settled = _state == VpState::Settled;
    for (std::size_t i = 0; i < _shelves.size(); ++i) {
        std::string label, rank;
        std::string_view suit;
        bool red = false;
        if (settled && _holds[i]) {
            label = "KEPT";
        } else if (settled) {
            label = "WAS";
            // _dealtCards may be shorter than the row; a missing or unknown card leaves "WAS" with
            // no rank or suit.
            const Table::Card card = i < _dealtCards.size() ? _dealtCards[i] : Table::Card::Unknown;
            if (card.IsKnown()) {
                rank = card.RankLabel();
                suit = SuitMark(card.Suit);
                red = card.IsRed();
            }
        }
        _shelfLabels[i]->SetText(label);
        _shelfRanks[i]->SetText(rank);
        Client::Feel::GameIcons::Write(_shelfSuits[i].get(), suit);
        _shelfSuits[i]->EnableClass("vp-screen__shelf-suit--red", red);
    }
}

void VideoPokerScreen::ShowSampleHand()
{
    if (_cards.empty() || _state != VpState::Idle) return;
    // Set before the render calls below, since RenderHolds reads it to caption the lamps.
    _illustration = true;
    for (std::size_t i = 0; i < _cards.size() && i < SampleHand.size(); ++i)
        _cards[i]->Set(Table::Card::Parse(SampleHand[i]), false);
    SetText("deck-note", kSampleNote);
    RenderHolds();
    RenderShelves();
    RenderVerdictRow();
}

// Does nothing unless the sample is showing, so real cards are never blanked by it.
void VideoPokerScreen::ClearSampleHand()
{
    if (!_illustration) return;
    _illustration = false;
    for (auto& card : _cards)
        card->Set(Table::Card::Unknown, true);
    RenderHolds();
}

// Gives the top middle of the deck, or of the hand row when there is no deck: X 100 and width 60
// give 130. Without a usable layout it falls back to the origin.
Platform::Ui::Vec2 VideoPokerScreen::DealerEdge() const
{
    const Element* from = Find("deck");
    if (from == nullptr) from = Find("hand");
    if (from == nullptr) return {0, 0};
    const Platform::Ui::Rect world = from->WorldBound();
    if (!(world.Width > 0) || !std::isfinite(world.X)) return {0, 0};
    return {world.X + world.Width * 0.5f, world.Y};
}

void VideoPokerScreen::DealFrom(PlayingCardElement* card, int64_t delayMs)
{
    if (card == nullptr) return;
    // The callback captures the screen, so it checks this watch before touching it and returns the
    // origin once the screen's lifetime has ended.
    const Platform::LifetimeWatch alive = _life.Watch();
    Table::CardTravel::FromPoint(
        card,
        [this, alive] {
            return !alive.Ended() ? DealerEdge() : Platform::Ui::Vec2{0, 0};
        },
        delayMs, DealTilt, 0.0f, _context.Feedback);
}

void VideoPokerScreen::SlideAt(int64_t delayMs, float volume)
{
    // A delay of zero or less is raised to 1. The callback holds the feedback object itself rather
    // than the screen, and stays silent if there is none.
    After(std::max<int64_t>(delayMs, 1), [volume, feel = _context.Feedback] {
        if (feel) feel->Play(GameSound::CardSlide, volume);
    });
}

// Lays out five face-down cards, replacing any earlier pile; no card value is set here.
void VideoPokerScreen::BuildPile()
{
    Element* pile = Find("pile");
    if (pile == nullptr) return;
    pile->Clear();
    _pileCards.clear();
    for (std::size_t i = 0; i < VpView::kCards; ++i) {
        auto card = std::make_shared<PlayingCardElement>();
        card->AddClass("pcard--xs");
        card->AddClass("vp-screen__pile-card");
        card->DealFaceDown();
        pile->Add(card);
        _pileCards.push_back(card);
    }
    SetText("pile-note", kPileNote);
}

void VideoPokerScreen::DressControls()
{
    using Cards::Dress::ControlGlossElement;
    (void)ControlGlossElement::In(Find("glass"), false);
    ControlGlossElement::All(Find("hand"), "vp-screen__lamp", false);
    if (Element* slip = Find("slip")) {
        ControlGlossElement::All(slip, "betslip__step", false);
        ControlGlossElement::All(slip, "chip", false);
    }
    (void)ControlGlossElement::In(Find("slip-action"), true);
}

} // namespace Casino::Games::VideoPoker
