// The two hands on the felt: cards dealt from the shoe and turned over, the dealer's three backs
// while hidden, the category badges, the live ranking row, the status line before settlement,
// the ghost of a previous hand (or the built-in illustration) and the chips on the player's spot.
#include "Games/TeenPatti/TeenPattiScreen.h"

#include "Feel/Money/Money.h"
#include "Feel/Motion/MotionTokens.h"
#include "GameArt/Table/Card.h"
#include "GameArt/Table/CardTravel.h"
#include "GameArt/Table/ChipStackElement.h"
#include "GameArt/Table/LastHand.h"
#include "GameArt/Table/PlayingCardElement.h"
#include "GameArt/Table/SeatSpotElement.h"
#include "GameArt/Table/StyleMetrics.h"
#include "GameArt/Table/TableShoeElement.h"
#include "GameKit/Framework/ScreenTimers.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Style/StyleValues.h"

#include <algorithm>
#include <cmath>

namespace Casino::Games::TeenPatti {

using Client::Feel::GameSound;
using Client::Framework::ScreenTimers::WholeMs;
using Platform::Ui::Element;
using Platform::Ui::Label;
using Table::Card;
using Table::PlayingCardElement;

namespace {

constexpr std::string_view kBonusClass = "is-bonus";
constexpr std::string_view kLiveClass = "is-live";
constexpr std::string_view kDemoClass = "is-demo";
constexpr std::string_view kOverlapMetric = "space-3";
constexpr int32_t kDealerBacks = 3;
// Rows hold three cards; only a longer row overlaps.
constexpr std::size_t kOverlapFrom = 3;

} // namespace

// Unknown, like a value outside the enum, drops out of the switch and reads as NoFigure.
std::string_view TeenPattiScreen::CategoryWord(HandCategory category)
{
    switch (category) {
    case HandCategory::HighCard:
        return "HIGH CARD";
    case HandCategory::Pair:
        return "PAIR";
    case HandCategory::Colour:
        return "COLOUR";
    case HandCategory::Sequence:
        return "SEQUENCE";
    case HandCategory::PureSequence:
        return "PURE SEQUENCE";
    case HandCategory::Trail:
        return "TRAIL";
    case HandCategory::Unknown:
        break;
    }
    return NoFigure;
}

// Draws the whole view and returns the ms the longer of the two deals takes, 0 when no face is
// dealt. The ghost goes first because it lies in the rows that Populate fills next; the status
// goes last because in Idle it paints the ghost back onto those rows.
int64_t TeenPattiScreen::Render(bool animate)
{
    if (_view.State != TeenPattiState::Idle) SweepGhost();
    const int64_t player = RenderPlayerHand(animate);
    const int64_t dealer = RenderDealerHand(animate);
    MarkLiveRank();
    RenderDock();
    RenderStatus();
    return std::max(player, dealer);
}

int64_t TeenPattiScreen::RenderPlayerHand(bool animate)
{
    Element* row = Find("player-hand");
    if (row == nullptr) return 0;
    const std::vector<Card> cards =
        Card::ParseAll(std::span<const std::optional<std::string>>(_view.PlayerCards));
    // _playerSeen still holds the count from the previous render, so cards from that index on are
    // the new ones. It may be updated only after this call.
    const int64_t time = Populate(row, _playerCards, cards, _playerSeen, 0, animate, PlayerCardSize);
    _playerSeen = static_cast<int32_t>(cards.size());
    RenderBadge(Find("player-category"), FindLabel("player-category-value"), _view.PlayerCategory,
                !cards.empty(), _view.AnteBonusKey.has_value());
    // Before settlement the view has no total yet, and "0.00" staked on a hand in play would be
    // plainly wrong: the ante is what lies on the spot until the settlement says more.
    std::string stake;
    if (!_view.AnteStake.empty() && _view.State != TeenPattiState::Idle) {
        const bool totalled = _view.TotalStaked && !_view.TotalStaked->empty();
        stake = AmountText(totalled ? _view.TotalStaked : std::optional<std::string>(_view.AnteStake));
    }
    SetText("player-stake", stake);
    return time;
}

int64_t TeenPattiScreen::RenderDealerHand(bool animate)
{
    Element* row = Find("dealer-hand");
    if (row == nullptr) return 0;
    std::vector<Card> cards;
    if (!_view.DealerHidden && _view.DealerCards)
        cards = Card::ParseAll(std::span<const std::optional<std::string>>(*_view.DealerCards));
    const int32_t extra = _view.DealerHidden && _view.State != TeenPattiState::Idle ? kDealerBacks : 0;
    const int64_t time = Populate(row, _dealerCards, cards, _dealerSeen, extra, animate, DealerCardSize);
    // Counts only turned-up cards. While the dealer is hidden this stays 0, so at an animated
    // reveal cards 0, 1 and 2 are all new to Populate and flip, although three backs already lay
    // there.
    _dealerSeen = static_cast<int32_t>(
        std::count_if(cards.begin(), cards.end(), [](const Card& c) { return c.IsKnown(); }));
    RenderBadge(Find("dealer-category"), FindLabel("dealer-category-value"), _view.DealerCategory,
                !_view.DealerHidden, false);
    SetText("dealer-note", _view.DealerHidden ? "face down until you decide" : "turned over");
    return time;
}

// Brings one row to its faces followed by extra backs, and returns the ms until the last new face
// has turned. Cards below index seen are set at once, the rest are dealt if animate is on. list
// mirrors the cards in the row in order, so both must change together.
int64_t TeenPattiScreen::Populate(Element* row, std::vector<std::shared_ptr<PlayingCardElement>>& list,
                                  const std::vector<Card>& cards, int32_t seen, int32_t extra, bool animate,
                                  std::string_view sizeClass)
{
    // 1-2. As many card elements as cards and backs.
    const std::size_t total = cards.size() + static_cast<std::size_t>(std::max(0, extra));
    while (list.size() > total) {
        row->Remove(*list.back());
        list.pop_back();
    }
    while (list.size() < total) {
        auto card = std::make_shared<PlayingCardElement>();
        card->AddClass(sizeClass);
        row->Add(card);
        list.push_back(card);
    }
    // 3. The beats, in whole ms.
    const int64_t fast = _motion ? WholeMs(_motion->FastMs()) : 1;
    const int64_t reveal = _motion ? WholeMs(_motion->RevealMs()) : 1;
    const int64_t normal = _motion ? WholeMs(_motion->NormalMs()) : 1;
    // Counts the cards dealt in this call, not the index: with two of three cards already up, the
    // third leaves at once instead of two beats later.
    int64_t k = 0;
    int64_t time = 0;
    // 4. New cards leave the shoe one after another and turn over once they have landed.
    for (std::size_t i = 0; i < cards.size(); ++i) {
        PlayingCardElement* element = list[i].get();
        if (static_cast<int32_t>(i) >= seen && animate) {
            element->DealFaceDown();
            Table::CardTravel::FromShoe(element, _shoe.get(), fast * k, _context.Feedback);
            // The flip runs later from a timer, when the card may have left the row or the motion
            // tokens may be gone, so both are held weakly. The card is copied because cards refers
            // to a local of the caller.
            std::weak_ptr<PlayingCardElement> weak = list[i];
            std::weak_ptr<const Client::Feel::MotionTokens> motion = _motion;
            const Card card = cards[i];
            After(normal + fast * k, [weak, motion, card, feel = _context.Feedback] {
                auto target = weak.lock();
                if (!target) return;
                target->Reveal(card, motion.lock().get(), [feel] {
                    if (feel) feel->Play(GameSound::CardSnap, CardVolume);
                });
            });
            // Without motion tokens each beat is 1 ms: three new cards start to turn at 1, 2 and 3
            // ms and give 3, 4 and 5 here, so time ends at 5. Cards set at once add nothing.
            time = std::max(time, fast + reveal + normal + fast * k);
            ++k;
        } else {
            element->Set(cards[i], false);
        }
    }
    // 5. The face-down backs; their flights do not hold the table.
    for (std::size_t j = cards.size(); j < list.size(); ++j) {
        // Backs follow the faces in the list, so j - cards.size() counts them from 0 and they
        // leave at 1, fast + 1 and 2 * fast + 1 ms.
        list[j]->DealFaceDown();
        if (static_cast<int32_t>(j) >= seen && animate)
            Table::CardTravel::FromShoe(list[j].get(), _shoe.get(),
                                        fast * static_cast<int64_t>(j - cards.size()) + 1, _context.Feedback);
    }
    // 6-7. Overlap a long row, and show the seat taken while it holds a card.
    const float gap = list.size() > kOverlapFrom && _metrics ? _metrics->Px(kOverlapMetric) : 0.0f;
    // Each margin is written every time, so a row that shrinks from four cards to three loses its
    // overlap. Four cards give 0 for the first and -gap for the others.
    for (std::size_t i = 0; i < list.size(); ++i)
        list[i]->Style().Set(Platform::Ui::PropertyId::MarginLeft,
                             Platform::Ui::StyleValue(Platform::Ui::Length::Px(i == 0 ? 0.0f : -gap)));
    Table::SeatSpotElement* spot = row == Find("player-hand") ? _playerSpot.get() : _dealerSpot.get();
    if (spot != nullptr) spot->SetOccupied(!list.empty());
    return time;
}

// Either element may be absent. The bonus class comes off first, or the badge would keep it into
// the next hand.
void TeenPattiScreen::RenderBadge(Element* badge, Label* value, HandCategory category, bool known, bool bonus)
{
    if (value != nullptr) value->SetText(std::string(known ? CategoryWord(category) : NoFigure));
    if (badge == nullptr) return;
    badge->RemoveClass(kBonusClass);
    if (known && bonus) badge->AddClass(kBonusClass);
}

// Each row is switched on or off, so the pass that lights the new row also puts out the old one.
// With an Unknown category no row is lit.
void TeenPattiScreen::MarkLiveRank()
{
    for (const auto& [category, row] : _rankRows)
        row->EnableClass(kLiveClass, category == _view.PlayerCategory && category != HandCategory::Unknown);
}

// Writes the line for the states before settlement. For Settled and Void it only clears the
// outcome classes; RenderOutcome sets text and class for those, so it has to run after this.
void TeenPattiScreen::RenderStatus()
{
    Element* status = Find("status");
    if (status == nullptr) return;
    for (std::string_view cls : {"tp__status--win", "tp__status--loss", "tp__status--push"})
        status->RemoveClass(cls);
    status->EnableClass(kDemoClass, _view.State == TeenPattiState::Idle && _ghostIsDemo);
    switch (_view.State) {
    case TeenPattiState::Idle:
        // Lowering the flag lets PaintGhost paint again, since Populate may just have marked the
        // spots empty. It stays down only if there are no ghost cards, and so picks the text.
        _ghostShown = false;
        PaintGhost();
        if (!_ghostShown)
            SetText("status", "POST YOUR ANTE");
        else
            SetText("status", _ghostIsDemo ? "ILLUSTRATION  \u00b7  A TRAIL TAKES A PURE SEQUENCE"
                                           : "LAST HAND  \u00b7  POST YOUR ANTE");
        break;
    case TeenPattiState::Dealing:
        SetText("status", "DEALING");
        break;
    case TeenPattiState::PlayerDecision:
        SetText("status", "PLAY OR FOLD");
        break;
    case TeenPattiState::DealerReveal:
        SetText("status", "DEALER SHOWS");
        break;
    case TeenPattiState::Settled:
    case TeenPattiState::Void:
        break;
    }
}

// The illustration goes in only while neither hand has cards, so it does not replace a real last
// hand.
void TeenPattiScreen::SeedDemoHand()
{
    if (!_ghostPlayer.empty() || !_ghostDealer.empty()) return;
    _ghostPlayer = Table::LastHand::Decode(DemoPlayerHand);
    _ghostDealer = Table::LastHand::Decode(DemoDealerHand);
    _ghostIsDemo = !_ghostPlayer.empty() || !_ghostDealer.empty();
}

void TeenPattiScreen::PaintGhost()
{
    if (_ghostShown || (_ghostPlayer.empty() && _ghostDealer.empty())) return;
    Table::LastHand::Paint(Find("player-hand"), _ghostPlayer, PlayerCardSize);
    Table::LastHand::Paint(Find("dealer-hand"), _ghostDealer, DealerCardSize);
    // The rows now show ghost cards, which Populate must not count as its own.
    _playerCards.clear();
    _dealerCards.clear();
    _ghostShown = true;
    if (_playerSpot) _playerSpot->SetOccupied(!_ghostPlayer.empty());
    if (_dealerSpot) _dealerSpot->SetOccupied(!_ghostDealer.empty());
    // The ghost cards are see-through: a spot printed under them would show its ring across the
    // cards' edges and its empty-seat marks over their faces, so the spots stand aside meanwhile.
    ShowSpots(false);
}

void TeenPattiScreen::ShowSpots(bool shown)
{
    const auto display = shown ? Platform::Ui::Display::Flex : Platform::Ui::Display::None;
    for (Table::SeatSpotElement* spot : {_playerSpot.get(), _dealerSpot.get()})
        if (spot != nullptr) spot->Style().SetDisplay(display);
}

// Clears the painted ghost but keeps its cards in _ghostPlayer and _ghostDealer, so it can be
// painted again at the next Idle. With no ghost up it does nothing, which is what lets Render call
// it on every pass of a running hand.
void TeenPattiScreen::SweepGhost()
{
    if (!_ghostShown) return;
    _ghostShown = false;
    for (Element* row : {Find("player-hand"), Find("dealer-hand")})
        Table::LastHand::Sweep(row);
    _playerCards.clear();
    _dealerCards.clear();
    if (_playerSpot) _playerSpot->SetOccupied(false);
    if (_dealerSpot) _dealerSpot->SetOccupied(false);
    ShowSpots(true);
}

// Without a chip stack nothing happens, not even the sound; without a source only the flight is
// left out.
void TeenPattiScreen::LandChip(int32_t count, Element* source)
{
    if (!_chips) return;
    _chips->SetChips(count);
    if (source != nullptr) {
        std::weak_ptr<Element> weak = source->weak_from_this();
        _chips->Land(
            [weak]() -> Platform::Ui::Vec2 {
                // The source may be gone when its position is asked for. NaN then stands for no
                // position, where 0, 0 would be a real point.
                if (auto from = weak.lock()) return from->WorldBound().Center();
                return {std::nanf(""), std::nanf("")};
            },
            _context.Feedback);
    }
    _context.Feel().Play(GameSound::ChipPlace, ChipVolume);
}

} // namespace Casino::Games::TeenPatti
