// The table half of the screen: the joker cut and turned, the two piles dealt card by card from
// the shoe on a fixed timetable, the count cells lighting and the counters warming as the deal
// goes on, the piles fanned to fit their rows, the winner named, and the last deal (or the
// example) kept as a dimmed ghost between deals. Every scheduled step carries the deal epoch it
// was scheduled under; a felt reset raises the epoch and so voids them all.
#include "Games/AndarBahar/AndarBaharScreen.h"

#include "Feel/Depth/GlowLayer.h"
#include "GameArt/Table/CardTravel.h"
#include "GameArt/Table/FeltArtElement.h"
#include "GameArt/Table/PlayingCardElement.h"
#include "GameArt/Table/SeatSpotElement.h"
#include "Json/JsonValue.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/ScrollView.h"
#include "Platform/Ui/Tree/Element.h"

#include <algorithm>

namespace Casino::Games::AndarBahar {

using Client::Feel::GameSound;
using Models::RoundPhase;
using Platform::Ui::Element;
using Table::PlayingCardElement;

namespace {

// A card carries one of these two size classes at a time; Fan swaps them as the width changes.
constexpr std::string_view kSmall = "pcard--sm";
constexpr std::string_view kLarge = "pcard--lg";
constexpr std::string_view kGhostClasses[] = {"is-dimmed", "is-ghost"};

// Switches both ghost classes together, so a card is never left with just one of them.
void Ghost(Element& element, bool on)
{
    for (const std::string_view each : kGhostClasses)
        element.EnableClass(each, on);
}

std::string CardsDealt(int32_t n)
{
    return n == 1 ? std::string("1 card dealt") : std::to_string(n) + " cards dealt";
}

// NAN stands for "not measured yet" in the fan's stored values, and layout sizes are tested the
// same way.
bool Known(float value)
{
    return std::isfinite(value);
}

} // namespace

// Needs a rank from 1 to 13 and one of the suit letters s, h, d or c. A missing suit or another
// letter gives Unknown, so rank 7 with suit "x" is Unknown and not a seven without a suit.
Table::Card AndarBaharScreen::ToCard(const AbCard& card)
{
    if (!card.IsPresent() || !card.Suit) return Table::Card::Unknown;
    const std::string& s = *card.Suit;
    const Table::CardSuit suit = s == "s"   ? Table::CardSuit::Spades
                                 : s == "h" ? Table::CardSuit::Hearts
                                 : s == "d" ? Table::CardSuit::Diamonds
                                 : s == "c" ? Table::CardSuit::Clubs
                                            : Table::CardSuit::None;
    return suit == Table::CardSuit::None ? Table::Card::Unknown : Table::Card(card.Rank, suit);
}

std::shared_ptr<PlayingCardElement> AndarBaharScreen::BuildCard(const AbCard& card) const
{
    auto element = std::make_shared<PlayingCardElement>();
    element->AddClass(kSmall);
    element->AddClass("ab__dealt");
    const Table::Card value = ToCard(card);
    // The flag is on just for a card that could not be read; callers that show a known joker pass
    // false.
    element->Set(value, value == Table::Card::Unknown);
    return element;
}

// --- the deal

void AndarBaharScreen::OnRoundDrawn(const Models::RoundDrawnEvent& e)
{
    // A round the flow does not admit changes nothing, neither the stored outcome nor the phase.
    if (!_flow.AdmitRound(e.RoundId)) return;
    // Step 1: the phase is Drawn whatever the outcome says.
    _outcome = AbOutcome::FromJson(e.Outcome);
    _phases.SetPhase(RoundPhase::Drawn, {});
    // Step 2: no usable outcome leaves the felt as it is.
    if (!_outcome.IsPresent()) return;
    // Step 3.
    _flow.SetRevealRunning(true);
    // The old joker goes before the new one turns, while ghost cards in the piles stay until the
    // first new card lands.
    SweepGhostJoker();
    const int32_t epoch = _dealEpoch;
    // Step 4: the joker turns.
    if (_joker != nullptr) {
        _joker->RemoveClass(PlayingCardElement::kChargingClass);
        // The turn ends later, and a reset may come in between. The epoch captured above tells the
        // two cases apart: in a newer deal the joker is put face down again instead of showing the
        // old card.
        _joker->Reveal(ToCard(_outcome.Joker), _motion.get(), _life.Bind([this, epoch] {
            if (epoch == _dealEpoch)
                _context.Feel().LightPulse();
            else if (_joker != nullptr)
                _joker->DealFaceDown();
        }));
        _context.Feel().Play(GameSound::ShoeDraw, SnapVolume);
    }
    // Step 5: the cards, alternately andar and bahar from card 1.
    const int64_t start = _flow.RevealMs() + _flow.NormalMs();
    // A step of at least 1 ms gives each card its own time, even if the instant duration is 0.
    const int64_t step = std::max<int64_t>(_flow.InstantMs(), 1);
    // Card n lands at start + step * (n - 1): with a step of 100 ms, card 4 lands 300 ms after
    // card 1. A card missing from its pile is skipped, but its time slot stays, so later cards
    // keep their times.
    for (int32_t n = 1; n <= _outcome.Position; ++n) {
        const AbCard* card = _outcome.CardAt(n);
        if (card == nullptr) continue;
        // A copy goes into the scheduled step, because _outcome may be replaced before the step
        // runs.
        const AbCard value = *card;
        const bool match = n == _outcome.Position;
        _flow.Later(start + step * (n - 1),
                    [this, epoch, n, value, match] { LandCard(epoch, n, value, match); });
    }
    // Step 6: one reveal time after the last card.
    _flow.Later(start + _flow.RevealMs() + step * std::max(_outcome.Position - 1, 0),
                [this, epoch] { FinishDeal(epoch); });
}

// Puts card n on its pile and updates everything that follows the count. Odd numbers go to andar
// and even ones to bahar, the same rule CardAt uses. A step from an older epoch returns before
// touching the felt.
void AndarBaharScreen::LandCard(int32_t epoch, int32_t n, const AbCard& value, bool match)
{
    if (epoch != _dealEpoch) return;
    Pile& pile = n % 2 == 1 ? _andar : _bahar;
    Pile& other = n % 2 == 1 ? _bahar : _andar;
    if (pile.Cards == nullptr) return;
    // Must come before the new card is added, since the sweep clears both piles. It happens once
    // per deal because the sweep also drops _ghostShown.
    if (_ghostShown) SweepGhostRuns();
    auto card = BuildCard(value);
    if (match) card->AddClass("is-match");
    pile.Cards->Add(card);
    Table::CardTravel::FromShoe(card.get(), _shoe, 1, _context.Feedback);
    // Fan counts the pile's children, so the card has to be in the pile by now.
    Fan(pile);
    ScrollPileTo(pile, card.get());
    std::weak_ptr<Element> weakCard = card;
    // The class comes a moment later, so the card first stands in the pile without it. The weak
    // pointer covers a pile emptied in the meantime.
    _flow.Later(1, [weakCard] {
        if (auto landed = weakCard.lock()) landed->AddClass("is-landed");
    });
    // The later the count range, the hotter the deal, and the slide sound grows with it:
    // CardVolume at heat 0, CardVolume * DealBuild at heat 1.
    const float heat = std::clamp(SetLiveBucket(n), 0.0f, 1.0f);
    if (match)
        _context.Feel().Play(GameSound::CardSnap, SnapVolume);
    else
        _context.Feel().Play(GameSound::CardSlide, CardVolume * (1.0f + (DealBuild - 1.0f) * heat));
    if (other.Box != nullptr) other.Box->RemoveClass("is-dealing");
    if (pile.Box != nullptr) pile.Box->AddClass("is-dealing");
    if (pile.Count != nullptr) {
        // Cards on this side so far: card 5 is andar's third, (5 + 1) / 2, and card 4 is bahar's
        // second, 4 / 2.
        pile.Count->SetText(std::to_string(&pile == &_andar ? (n + 1) / 2 : n / 2));
        Bump(pile.Count);
    }
    SetDealReadout(CardsDealt(n));
    Bump(_readout);
    SetHeat(heat);
    _context.Feel().LightPulse();
}

void AndarBaharScreen::FinishDeal(int32_t epoch)
{
    if (epoch != _dealEpoch) return;
    EndReveal();
}

// Both the timed deal and the one laid at once end here. The flow receives the naming of the
// winner and the showing of a settlement held back during the reveal.
void AndarBaharScreen::EndReveal()
{
    _flow.EndReveal([this] { NameWinner(); },
                    [this](const Models::RoundSettledEvent& held) { PresentSettlement(held); });
}

// Moves the felt from dealing to result: marks the boxes, turns the felt's focus, lights the
// winner's glow and adds the side to the history. Each box drops the opposite class first, so it
// never carries both.
void AndarBaharScreen::NameWinner()
{
    if (!_outcome.IsPresent()) return;
    const bool andar = _outcome.AndarWins();
    Pile& winner = andar ? _andar : _bahar;
    Pile& loser = andar ? _bahar : _andar;
    if (winner.Box != nullptr) {
        winner.Box->RemoveClass("is-beaten");
        winner.Box->AddClass("is-winner");
    }
    if (loser.Box != nullptr) {
        loser.Box->RemoveClass("is-winner");
        loser.Box->AddClass("is-beaten");
    }
    if (_feltArt != nullptr) _feltArt->SetFocus(andar ? Table::FeltFocus::Left : Table::FeltFocus::Right);
    CoolDeal();
    if (loser.Glow != nullptr) loser.Glow->SetHidden(true);
    if (winner.Glow != nullptr) {
        winner.Glow->SetHidden(false);
        winner.Glow->SetLit(true);
    }
    // For a deal won by andar at position 7 this reads "ANDAR on card 7".
    SetDealReadout(std::string(andar ? "ANDAR" : "BAHAR") + " on card " + std::to_string(_outcome.Position));
    PushHistory(andar ? "andar" : "bahar");
}

void AndarBaharScreen::ShowDealImmediately()
{
    // The reset empties the felt and voids scheduled cards, so none can land on top of the piles
    // laid below. It leaves _outcome alone, which the following lines read.
    ResetFelt(false);
    if (_joker != nullptr) _joker->Set(ToCard(_outcome.Joker), false);
    const bool andar = _outcome.AndarWins();
    LayWholePile(_andar, _outcome.Andar, andar);
    LayWholePile(_bahar, _outcome.Bahar, !andar);
    if (_andar.Count != nullptr) _andar.Count->SetText(std::to_string(_outcome.Andar.size()));
    if (_bahar.Count != nullptr) _bahar.Count->SetText(std::to_string(_outcome.Bahar.size()));
    // A resync that lays the deal at once voids the deal's finish, which would have shown the
    // settlement held while the cards flew.
    EndReveal();
}

// Adds a full pile without travel or timers, so the cards get their landed class at once. The last
// card is marked as the match only on request; ghost and example piles pass false.
void AndarBaharScreen::LayWholePile(Pile& pile, const std::vector<AbCard>& cards, bool marksMatch)
{
    if (pile.Cards == nullptr) return;
    Element* last = nullptr;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        auto card = BuildCard(cards[i]);
        card->AddClass("is-landed");
        if (marksMatch && i + 1 == cards.size()) card->AddClass("is-match");
        pile.Cards->Add(card);
        last = card.get();
    }
    // Fans both piles; an empty one, or one whose fan has not changed, returns early from Fan.
    Fan(_andar);
    Fan(_bahar);
    if (last != nullptr) ScrollPileTo(pile, last);
}

// --- resets and ghosts

void AndarBaharScreen::ResetFelt(bool keepGhost)
{
    // Step 1: every step of the old deal is void from here.
    ++_dealEpoch;
    // Step 2.
    if (_joker != nullptr) _joker->RemoveClass(PlayingCardElement::kChargingClass);
    // The winner's signs go whichever way the reset runs: focus returns to the centre, the heat
    // drops and both glows are unlit and hidden.
    if (_feltArt != nullptr) _feltArt->SetFocus(Table::FeltFocus::Centre);
    CoolDeal();
    for (Pile* pile : {&_andar, &_bahar}) {
        if (pile->Glow == nullptr) continue;
        pile->Glow->SetLit(false);
        pile->Glow->SetHidden(true);
    }
    // Cleared first because GhostHost only ever sets it; after this it is true only if the joker
    // or a pile really left something behind.
    _ghostShown = false;
    bool jokerGhosted = false;
    if (keepGhost) {
        // Step 3: what was on the felt stays, dimmed.
        if (_joker != nullptr && !_joker->FaceDown()) {
            Ghost(*_joker, true);
            jokerGhosted = true;
        }
        GhostHost(_andar);
        GhostHost(_bahar);
        _ghostShown = _ghostShown || jokerGhosted;
        // The caption is chosen before _exampleShown is updated on the next line, so a kept
        // example still reads as an example.
        SetDealReadout(_exampleShown ? std::string(ExampleCaption) : std::string(GhostCaption));
        _exampleShown = _exampleShown && _ghostShown;
    } else {
        // Step 4.
        _exampleShown = false;
        if (_joker != nullptr) {
            Ghost(*_joker, false);
            _joker->DealFaceDown();
        }
        EmptyPile(_andar);
        EmptyPile(_bahar);
        SetDealReadout("");
    }
    // Steps 5 and 6.
    SetSpots(jokerGhosted);
    for (Pile* pile : {&_andar, &_bahar})
        if (pile->Box != nullptr) {
            pile->Box->RemoveClass("is-winner");
            pile->Box->RemoveClass("is-beaten");
        }
}

// The joker's spot follows the argument, while each pile's spot follows its current children. Call
// it after the piles have been filled or emptied.
void AndarBaharScreen::SetSpots(bool joker)
{
    if (_jokerSpot != nullptr) _jokerSpot->SetOccupied(joker);
    for (Pile* pile : {&_andar, &_bahar})
        if (pile->Spot != nullptr)
            pile->Spot->SetOccupied(pile->Cards != nullptr && pile->Cards->ChildCount() > 0);
}

// Dims the cards already in a pile and takes the match mark off. Cards added later are not dimmed,
// so a pile is laid first and ghosted afterwards.
void AndarBaharScreen::GhostHost(Pile& pile)
{
    if (pile.Cards == nullptr) return;
    const bool hasCards = pile.Cards->ChildCount() > 0;
    pile.Cards->EnableClass("is-ghost", hasCards);
    for (const auto& card : pile.Cards->Children()) {
        card->RemoveClass("is-match");
        Ghost(*card, true);
    }
    if (hasCards) _ghostShown = true;
}

void AndarBaharScreen::EmptyPile(Pile& pile)
{
    if (pile.Cards != nullptr) {
        pile.Cards->Clear();
        pile.Cards->RemoveClass("is-ghost");
    }
    // Forgetting the last fan makes the next one apply in full, because Fan skips only when
    // overlap and width are known.
    pile.Overlap = NAN;
    pile.Width = NAN;
    pile.Fanned = 0;
    if (pile.Count != nullptr) pile.Count->SetText("0");
}

void AndarBaharScreen::SweepGhostJoker()
{
    if (_joker != nullptr) {
        Ghost(*_joker, false);
        _joker->DealFaceDown();
    }
    if (_jokerSpot != nullptr) _jokerSpot->SetOccupied(false);
}

// Clears both piles and the ghost flags but leaves the joker, which by the first landing card
// belongs to the new deal.
void AndarBaharScreen::SweepGhostRuns()
{
    EmptyPile(_andar);
    EmptyPile(_bahar);
    SetDealReadout("");
    for (Pile* pile : {&_andar, &_bahar})
        if (pile->Spot != nullptr) pile->Spot->SetOccupied(false);
    _ghostShown = false;
    _exampleShown = false;
}

// --- heat

float AndarBaharScreen::SetLiveBucket(int32_t cardNumber)
{
    float heat = 0;
    const std::size_t count = _buckets.size();
    for (std::size_t k = 0; k < count; ++k) {
        // Card 0 matches no cell, which is how CoolDeal switches them all off.
        const bool live = cardNumber >= 1 && _buckets[k].Range.Contains(cardNumber);
        _buckets[k].Button->EnableClass("is-live", live);
        // Heat is the cell's place in the list: with six cells the third gives 2 / 5 = 0.4 and the
        // last gives 1. A card outside all ranges leaves it at 0.
        if (live) heat = count > 1 ? static_cast<float>(k) / static_cast<float>(count - 1) : 0.0f;
    }
    return heat;
}

void AndarBaharScreen::SetHeat(float heat)
{
    const bool hot = heat >= HotFrom;
    // Warm excludes hot, so the counters and readout show at most one of the two.
    const bool warm = heat >= WarmFrom && !hot;
    for (Element* each : {static_cast<Element*>(_andar.Count), static_cast<Element*>(_bahar.Count),
                          static_cast<Element*>(_readout)}) {
        if (each == nullptr) continue;
        each->EnableClass("is-warm", warm);
        each->EnableClass("is-hot", hot);
    }
}

void AndarBaharScreen::CoolDeal()
{
    (void)SetLiveBucket(0);
    SetHeat(0);
    for (Pile* pile : {&_andar, &_bahar})
        if (pile->Box != nullptr) pile->Box->RemoveClass("is-dealing");
}

void AndarBaharScreen::Bump(Element* element)
{
    if (element == nullptr) return;
    element->AddClass("is-bumped");
    std::weak_ptr<Element> weak = element->Self();
    // This step carries no epoch: the class must come off even after a reset, and the weak pointer
    // covers an element that is gone.
    _flow.Later(_flow.FastMs(), [weak] {
        if (auto bumped = weak.lock()) bumped->RemoveClass("is-bumped");
    });
}

// An empty text also hides the readout. The example look depends on an exact match with
// ExampleCaption, so any other text removes it.
void AndarBaharScreen::SetDealReadout(const std::string& text)
{
    if (_readout == nullptr) return;
    _readout->SetText(text);
    _readout->EnableClass("is-shown", !text.empty());
    _readout->EnableClass("is-example", text == ExampleCaption);
}

// --- the example and the last deal

void AndarBaharScreen::PaintExampleDeal()
{
    // The example is only for a bare felt: no ghost, no outcome, no running reveal and no cards in
    // either pile.
    if (_root == nullptr || !_root->IsAttached() || _ghostShown || _exampleShown || _outcome.IsPresent() ||
        _flow.RevealRunning())
        return;
    if (_andar.Cards == nullptr || _bahar.Cards == nullptr || _andar.Cards->ChildCount() > 0 ||
        _bahar.Cards->ChildCount() > 0)
        return;
    const auto c = [](int32_t rank, const char* suit) { return AbCard{rank, std::string(suit)}; };
    if (_joker != nullptr) {
        _joker->Set(ToCard(c(7, "d")), false);
        Ghost(*_joker, true);
    }
    // A deal decided on card 7: element (7 - 1) / 2 = 3 of andar is a seven, like the joker. The
    // counters below are written by hand and must change with these lists.
    LayWholePile(_andar, {c(3, "s"), c(13, "h"), c(9, "c"), c(7, "s")}, false);
    LayWholePile(_bahar, {c(12, "d"), c(5, "c"), c(1, "h")}, false);
    if (_andar.Count != nullptr) _andar.Count->SetText("4");
    if (_bahar.Count != nullptr) _bahar.Count->SetText("3");
    // Ghosting follows the laying because it works on the cards present; the spots come last for
    // the same reason.
    GhostHost(_andar);
    GhostHost(_bahar);
    SetDealReadout(std::string(ExampleCaption));
    _ghostShown = true;
    _exampleShown = true;
    SetSpots(true);
}

// Shows an earlier deal, read from JSON, as a dimmed ghost. It may replace the example, but not a
// ghost of a real deal.
void AndarBaharScreen::PaintGhostFromOutcome(const Net::JsonValue& json)
{
    // Step 1: a real deal on the felt, or a ghost of one, is never replaced.
    if (_root == nullptr || !_root->IsAttached() || json.IsNull() || _outcome.IsPresent() ||
        _flow.RevealRunning() || (_ghostShown && !_exampleShown))
        return;
    // Step 2.
    const AbOutcome ghost = AbOutcome::FromJson(json);
    // Checked before the example is cleared, so an outcome that cannot be used leaves the example
    // in place. The result stays in a local, and _outcome keeps meaning the current deal.
    if (!ghost.IsPresent()) return;
    // Step 3: the example gives way.
    if (_exampleShown) {
        _exampleShown = false;
        _ghostShown = false;
        if (_joker != nullptr) Ghost(*_joker, false);
        EmptyPile(_andar);
        EmptyPile(_bahar);
        SetDealReadout("");
    }
    // Steps 4 and 5.
    if (_andar.Cards == nullptr || _andar.Cards->ChildCount() > 0) return;
    // The joker and both piles go down undimmed and are then ghosted, as in the example.
    if (_joker != nullptr) {
        _joker->Set(ToCard(ghost.Joker), false);
        Ghost(*_joker, true);
    }
    LayWholePile(_andar, ghost.Andar, false);
    LayWholePile(_bahar, ghost.Bahar, false);
    if (_andar.Count != nullptr) _andar.Count->SetText(std::to_string(ghost.Andar.size()));
    if (_bahar.Count != nullptr) _bahar.Count->SetText(std::to_string(ghost.Bahar.size()));
    GhostHost(_andar);
    GhostHost(_bahar);
    SetDealReadout(std::string(GhostCaption));
    _ghostShown = true;
    SetSpots(true);
}

// --- fanning

void AndarBaharScreen::Fan(Pile& pile)
{
    // Step 1: the measuring box.
    if (pile.Cards == nullptr || pile.Cards->ChildCount() == 0) return;
    // The viewport's width is the room to fill. The card container is only the fallback when there
    // is no scroll view.
    const Element* box = pile.Scroll != nullptr ? &pile.Scroll->ContentViewport() : pile.Cards;
    const float W = box->ContentRect().Width;
    const float H = box->ContentRect().Height;
    if (!Known(W) || W <= 1) return;
    const auto cards = pile.Cards->Children();
    Element& first = *cards.front();
    // Step 2: the small width, measured once.
    if (!Known(_cardStep)) {
        // Measured from a card before the fan has set a width on it, then kept for both piles.
        // Measuring again would feed the fan's own result back in. Without a usable width the fan
        // waits for a later call.
        const float c = first.Resolved().Width();
        if (!Known(c) || c <= 1) return;
        _cardStep = first.HasClass(kLarge) ? c / LargeStepRatio : c;
    }
    const float s = _cardStep;
    const float L = s * LargeStepRatio;
    // Step 3.
    float w = Known(H) && H >= L * CardAspect ? L : s;
    // A card is w * CardAspect high, so this cap keeps it inside the row.
    if (Known(H) && H > 1) w = std::min(w, H / CardAspect);
    // Step 4.
    const float marginRaw = first.Resolved().MarginRight();
    const float m = Known(marginRaw) && marginRaw > 0 ? marginRaw : 0.0f;
    // The last card's right margin also takes room, so it comes off the width available to the
    // cards.
    const float A = W - m;
    if (A <= 1) return;
    // Step 5.
    const auto k = static_cast<float>(cards.size());
    float stride = 0;
    if (cards.size() >= 2) {
        // The width at which k cards, each showing FanMinRatio of itself and the last one whole,
        // exactly fill A. It is capped by the height's width and kept from going below s *
        // MinCardRatio.
        float f = A / ((k - 1) * FanMinRatio + 1);
        f = std::min(f, w);
        f = std::max(f, s * MinCardRatio);
        w = std::min(w, f);
        // Distance between left edges that puts the last card's end at A: with A = 300, w = 50 and
        // 11 cards it is 250 / 10 = 25.
        stride = (A - w) / (k - 1);
    }
    // Step 6.
    const float v = std::max(std::min(stride, m + w), w * FanMinRatio);
    // The stride never exceeds a card plus its margin, so few cards lie side by side, and never
    // falls below the minimum strip, where the row grows past its box and scrolls. With w = 50, m
    // = 4 and a stride of 25 the overlap is 29; with three cards in 300 the stride caps at 54 and
    // the overlap is 0.
    const float o = std::max(m + w - v, 0.0f);
    // Step 7. A card added since the last fan has neither width nor overlap yet, so an unchanged
    // fan is skipped only while the pile holds the same cards.
    if (Known(pile.Overlap) && Known(pile.Width) && std::abs(pile.Overlap - o) < 0.5f &&
        std::abs(pile.Width - w) < 0.5f && pile.Fanned == cards.size())
        return;
    pile.Overlap = o;
    pile.Width = w;
    pile.Fanned = cards.size();
    // Step 8.
    const bool large = w >= (s + L) / 2;
    // The large class starts halfway between the small and large widths, while the exact size is
    // set on each card. The first card gets no negative margin, or the row would start outside its
    // box.
    for (std::size_t i = 0; i < cards.size(); ++i) {
        Element& card = *cards[i];
        card.EnableClass(kLarge, large);
        card.EnableClass(kSmall, !large);
        card.Style().SetWidth(Platform::Ui::Length::Px(w));
        // The card keeps its shape at any width.
        card.Style().SetHeight(Platform::Ui::Length::Px(w * CardAspect));
        card.Style().Set(Platform::Ui::PropertyId::MarginLeft,
                         Platform::Ui::StyleValue(Platform::Ui::Length::Px(i == 0 ? 0.0f : -o)));
    }
}

void AndarBaharScreen::ScrollPileTo(Pile& pile, Element* card)
{
    if (pile.Scroll == nullptr || card == nullptr) return;
    std::weak_ptr<Element> weakCard = card->Self();
    std::weak_ptr<Element> weakScroll = pile.Scroll->Self();
    // Waits a moment so that layout can take in the new card and its fan. Card and scroll view are
    // held weakly, since either may be gone or detached by then.
    _flow.Later(1, [weakCard, weakScroll] {
        auto target = weakCard.lock();
        auto scrollElement = weakScroll.lock();
        if (!target || !scrollElement || !target->IsAttached() || !scrollElement->IsAttached()) return;
        auto& scroll = static_cast<Platform::Ui::ScrollView&>(*scrollElement);
        const Element* content = scroll.ContentContainer();
        const float laidOut = content != nullptr ? content->Layout().Width : NAN;
        // Content that fits needs no scrolling, with 1 px allowed for rounding: 300.6 in a view of
        // 300 stays put. An unknown width still scrolls.
        if (Known(laidOut) && laidOut <= scroll.ContentViewport().ContentRect().Width + 1) return;
        scroll.ScrollTo(*target);
    });
}

} // namespace Casino::Games::AndarBahar
