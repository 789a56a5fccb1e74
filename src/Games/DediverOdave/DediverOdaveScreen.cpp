/*
 * Carries an over of the table from closed betting, through the turn of two cards, to the paid
 * result and its bead on the road. Attach binds the layout and the motion starts the feed, whose
 * events then drive the rest. Phase hooks start the run-up and clear the table, a draw starts a
 * timed reveal, and a settlement that arrives during that reveal is held until it ends. _outcome
 * and _outcomeRoundId link the draw to the settlement, so a bead is added only for the round on
 * show. _creditsBound decides whether wallet figures may write the balance.
 */
#include "Games/DediverOdave/DediverOdaveScreen.h"

#include "Feel/Money/Money.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MotionTokens.h"
#include "Feel/Motion/MultiplierHeat.h"
#include "GameArt/Table/PlayingCardElement.h"
#include "GameKit/Live/PublishedPrices.h"
#include "GameKit/RoundCards/ResultBanner.h"
#include "GameKit/RoundCards/RoundProofSheet.h"
#include "GameKit/RoundCards/StakeRail.h"
#include "GameKit/RoundCards/TablePacing.h"
#include "Games/DediverOdave/CcPitchElement.h"
#include "Json/JsonValue.h"
#include "Models/BalanceChangedEvent.h"
#include "Models/BalanceFigure.h"
#include "Models/FairnessRecords.h"
#include "Models/RoundViews.h"
#include "Net/Realtime/SocketClient.h"
#include "Net/Rest/ApiClient.h"
#include "Net/Session/TokenStore.h"
#include "Platform/Async/Clock.h"
#include "Platform/Core/Log.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/ScrollView.h"
#include "Platform/Ui/Events/Events.h"
#include "Platform/Ui/Tree/Element.h"

#include <algorithm>
#include <cmath>

namespace Casino::Games::DediverOdave {

using Client::Feel::GameSound;
using Client::Feel::HeatTier;
using Models::Money;
using Models::RoundPhase;
using Platform::Decimal;
using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;
using RoundCards::ResultBanner;

namespace {

// The order matters: ShowVerdictOnFelt picks by index, 0 for batter, 1 for bowler and 2 for tie.
// The same list is used to strip an old tone before a new one goes on.
constexpr std::string_view kDeliveryTones[] = {"cc__delivery--batter", "cc__delivery--bowler",
                                               "cc__delivery--tie"};

} // namespace

void DediverOdaveScreen::Install()
{
    DediverOdaveScreenComponent::Install();
}

DediverOdaveScreen::DediverOdaveScreen(FeedFactory feedFactory) : _feedFactory(std::move(feedFactory)) {}

DediverOdaveScreen::~DediverOdaveScreen()
{
    // Destruction takes the same path as an explicit Detach, so the run-up timer and the feed are
    // ended in both cases.
    Detach();
}

bool DediverOdaveScreen::HasSession() const
{
    return _context.SignedIn();
}

// --- attach

void DediverOdaveScreen::Attach(Element* documentRoot, Client::Framework::GameContext context)
{
    if (documentRoot == nullptr) {
        Platform::Log::Error("DediverOdaveScreen: no UI document root for " + std::string(kDocumentPath) +
                             ".");
        return;
    }
    // A second Attach is ignored while a root is set. Binding again would subscribe the buttons
    // twice, and one tap would then place two bets.
    if (_root != nullptr) return;
    _context = std::move(context);
    // The context has to be stored first, because AttachUnder and Bind both use it, and Bind looks
    // up its elements under the root returned here.
    _root = _flow.AttachUnder(*documentRoot, "cc-root", _context);
    Bind();
    BuildBoard();
    _context.Feel().ArmOnFirstGesture(_root);
    // The feed opens from this callback and not straight from Attach, so the elements are bound
    // before any round event can reach them.
    _motion = _flow.StartMotion(_ladder, _context.Feedback, [this] { StartFeed(); });
}

void DediverOdaveScreen::Bind()
{
    // Lookups may come back null, and the methods that use these pointers check for that, so a
    // layout can leave out a label or a seat.
    Element* root = _root;
    _board = root->Q<Element>("board");
    _history = root->Q<Platform::Ui::ScrollView>("history");
    _phaseBar = root->Q<Element>("phase-bar");
    _roadCounts = root->Q<Label>("road-counts");
    _roadStreak = root->Q<Label>("road-streak");
    _pulseCount = root->Q<Label>("pulse-count");
    _pulseLast = root->Q<Label>("pulse-last");
    _guest = root->Q<Button>("guest-cta");
    _rebet = root->Q<Button>("rebet");
    _rebetLabel = root->Q<Label>("rebet-label");
    _limits = root->Q<Label>("stake-limits");
    _betboard = root->Q<Element>("betboard");
    _drawer = root->Q<Element>("drawer");
    _moreBets = root->Q<Button>("more-bets");
    _moreBetsLabel = root->Q<Label>("more-bets-label");
    _felt = root->Q<Element>("felt");
    _feltRow = root->Q<Element>("felt-row");
    _seatBatter = root->Q<Element>("seat-batter");
    _seatBowler = root->Q<Element>("seat-bowler");
    _slotBatter = root->Q<Element>("slot-batter");
    _slotBowler = root->Q<Element>("slot-bowler");
    if (_felt != nullptr) {
        // A rebuilt layer must not stack a second ground under the first.
        while (auto* old = _felt->ChildOfExactType<CcPitchElement>())
            old->RemoveFromHierarchy();
        auto pitch = std::make_shared<CcPitchElement>();
        // Index 0 places the ground ahead of the felt's other children, so that it lies behind
        // them. The tree holds the element and _pitch is a plain pointer to it.
        _felt->Insert(0, pitch);
        _pitch = pitch.get();
    }
    // Makes one face-down card for a slot. The null returned for a missing slot is kept in
    // _cardBatter or _cardBowler, and later steps test for it.
    const auto dealCard = [](Element* slot) -> Table::PlayingCardElement* {
        if (slot == nullptr) return nullptr;
        auto card = std::make_shared<Table::PlayingCardElement>();
        card->AddClass("cc__card");
        card->DealFaceDown();
        slot->Add(card);
        return card.get();
    };
    _cardBatter = dealCard(_slotBatter);
    _cardBowler = dealCard(_slotBowler);
    _noteBatter = root->Q<Label>("seat-batter-note");
    _noteBowler = root->Q<Label>("seat-bowler-note");
    _delivery = root->Q<Label>("delivery");
    _phaseLabel = root->Q<Label>("phase-label");
    _phaseClock = root->Q<Label>("phase-clock");
    _balanceLabel = root->Q<Label>("balance-amount");
    _betline = root->Q<Label>("betline-total");
    _error = root->Q<Label>("betline-error");
    // The banner must exist before BindPhases at the end of this method, which hands its raw
    // pointer to the phases.
    _banner = std::make_unique<ResultBanner>(root, "cc", _context.Amounts());
    // This table's rail has no preset chips, and a tap clicks before its pulse.
    _rail = std::make_unique<RoundCards::StakeRail>(
        root, RoundCards::StakeRailRules{{}, RoundCards::StakeRailRules::Feedback::ClickThenPulse},
        [this] { return static_cast<float>(_flow.FastMs()); }, _context.Feedback);
    BindTab("tab-batter", "group-batter");
    BindTab("tab-bowler", "group-bowler");
    // Runs after both BindTab calls and selects the first pair that was really bound, which need
    // not be the batter's.
    if (!_groups.empty()) ShowGroup(0);
    if (_moreBets != nullptr) _uiHooks.push_back(_moreBets->Clicked.Subscribe([this] { ToggleDrawer(); }));
    SyncDrawer();
    if (_history != nullptr) {
        _history->SetHorizontalScrollerVisibility(Platform::Ui::ScrollerVisibility::Hidden);
        _history->SetVerticalScrollerVisibility(Platform::Ui::ScrollerVisibility::Hidden);
        _history->SetElastic(true);
    }
    if (_rebet != nullptr) _uiHooks.push_back(_rebet->Clicked.Subscribe([this] { Rebet(); }));
    // Sizes flow downwards: the felt's height sets the seat row, the row changes the slots, and
    // each slot's own geometry event then refits its card.
    if (_felt != nullptr)
        _felt->RegisterCallback<Platform::Ui::GeometryChangedEvent>(
            _life.Bind([this](Platform::Ui::GeometryChangedEvent& e) { LayoutSeats(e.NewRect.Height); }));
    // Slot and card are copied into the handler, as the loop's pair is gone by the time the event
    // fires. A missing slot has no geometry to follow.
    for (const auto& seat : {std::pair{_slotBatter, _cardBatter}, std::pair{_slotBowler, _cardBowler}}) {
        auto* slot = seat.first;
        auto* card = seat.second;
        if (slot == nullptr) continue;
        slot->RegisterCallback<Platform::Ui::GeometryChangedEvent>(
            _life.Bind([this, slot, card](Platform::Ui::GeometryChangedEvent&) { FitCard(slot, card); }));
    }
    if (auto* guestLabel = root->Q<Label>("guest-cta-label")) guestLabel->SetText("Sign in to play");
    if (_guest != nullptr)
        _uiHooks.push_back(_guest->Clicked.Subscribe([this] {
            // May-play is called here for its effect on a guest. The result is dropped because no
            // bet follows from this button.
            _context.Feel().LightPulse();
            (void)_context.MayPlay();
        }));
    RefreshGuest();
    // A placeholder stands in the balance until a real figure arrives, so that no false zero is
    // shown.
    if (_balanceLabel != nullptr) _balanceLabel->SetText(std::string(Client::Feel::Money::kNoFigure));
    RenderRoad();
    RenderPulse();
    RenderRebet();
    RenderBetline();
    if (_context.Api) Live::PublishedPrices::Apply(root, _context.Api, kSlug);
    _flow.BindBalance(_balanceLabel);
    _flow.BindCountdown(_phaseBar, _phaseClock);
    _flow.BindError(_error);
    BindPhases();
}

void DediverOdaveScreen::SetReducedMotion(bool on)
{
    if (_root != nullptr) _root->EnableClass("reduce-motion", on);
}

void DediverOdaveScreen::StartFeed()
{
    // An open feed is kept, so a repeated call does not connect twice.
    if (_flow.Feed() != nullptr) return;
    // Written again after a returning link refills the balance pills with the wallet's figure.
    _creditsBound = _flow.BindCredits(_context.Demo.get());
    IDediverOdaveFeed* feed =
        _flow.MakeFeed<LiveDediverOdaveFeed>(_feedFactory, _context, kNoTransportWarning, kNoTransportText);
    // Without a feed no round will come, so the phase is set to Unknown and the tick is never
    // started.
    if (feed == nullptr) {
        _phases.SetPhase(RoundPhase::Unknown, {});
        return;
    }
    // The third argument is true only for a signed-in player without bound demo credits. The tick
    // passed last runs the flow's clock every kTickMs.
    _flow.OpenFeed(*feed, *this, !_creditsBound && HasSession(), kTickMs, [this] { _flow.Tick(); });
}

void DediverOdaveScreen::Detach()
{
    // The run-up goes first because its step callback captures this screen and plays a sound
    // through it. Dropping the feed then ends the flow of events.
    if (_pitch != nullptr) _pitch->StopRunUp();
    _flow.DropFeed();
}

// --- round numbers and phases

void DediverOdaveScreen::BindPhases()
{
    // Connects the shared phase logic to this table. The hooks carry what is particular to it: the
    // run-up when betting locks, the clearing of an over, the limits and a resync.
    _phases.Bind(_phaseLabel, _phaseBar, {_board, _betboard}, _banner.get());
    RoundCards::RoundPhaseHooks hooks;
    hooks.EnableBets = RoundCards::RoundPhaseHooks::CellButtons(_cells);
    hooks.Locked = [this] { StartRunUp(); };
    hooks.ClearRound = [this] { ClearOver(); };
    hooks.LimitsAdopted = [this](bool) { RenderLimits(); };
    hooks.Resynced = [this](const Models::SubscribeAck& ack) {
        // The count only rises within an over, so a resync that is behind the live bets cannot
        // take it back. ClearOver is what returns it to zero.
        if (ack.BetCount > _tableBets) _tableBets = ack.BetCount;
        // The last bet in the list gives the line about another player. Demo play and bets without
        // a name leave the line as it was.
        if (!ack.Bets.empty() && !_context.OnDemo() && !ack.Bets.back().DisplayName.empty())
            _lastPeer = ack.Bets.back().DisplayName + "  " + _flow.Amount(ack.Bets.back().Stake);
        RenderPulse();
    };
    hooks.ShowOutcome = [this](const Models::RoundView& view) {
        _outcome = CcOutcome::FromJson(view.Outcome);
        // Zero stands for "no outcome". PresentSettlement compares this id with the current round
        // before it adds a bead.
        _outcomeRoundId = _outcome.IsPresent() ? view.RoundId : 0;
        if (_outcome.IsPresent()) ShowCardsImmediately();
    };
    _phases.SetHooks(std::move(hooks));
}

void DediverOdaveScreen::ClearOver()
{
    // Must come before _staked is cleared, or the rebet offer would lose the bets of the over that
    // just ended.
    RememberLastOver();
    _staked.clear();
    _outcome = CcOutcome{};
    _outcomeRoundId = 0;
    _roundTotal = Money::Zero;
    // Needed for a fresh count: the other writers only ever raise this number, so the last over's
    // figure would stay.
    _tableBets = 0;
    _lastPeer.clear();
    RenderPulse();
    for (auto& [key, cell] : _cells)
        cell.OnRoundOpen();
    ResetCards();
    RenderBetline();
    // Comes after RememberLastOver, so the button shows the new offer and its total.
    RenderRebet();
    RefreshGuest();
}

// Starts the wait between closed betting and the draw: both cards get the charging look and the
// ball starts to step. Later FlipCard or ShowCardsImmediately takes that look off, or ResetCards
// if neither ran.
void DediverOdaveScreen::StartRunUp()
{
    for (auto* card : {_cardBatter, _cardBowler})
        if (card != nullptr) card->AddClass(Table::PlayingCardElement::kChargingClass);
    if (_pitch != nullptr)
        _pitch->StartRunUp(std::max<int64_t>(_flow.NormalMs(), 1),
                           [this] { _context.Feel().Play(GameSound::ChipPlace, kRunUpVolume); });
}

void DediverOdaveScreen::OnRoundDrawn(const Models::RoundDrawnEvent& e)
{
    // Rounds the flow does not admit are dropped before the outcome is touched, so a stale draw
    // cannot replace the cards on show.
    if (!_flow.AdmitRound(e.RoundId)) return;
    _outcome = CcOutcome::FromJson(e.Outcome);
    _outcomeRoundId = _outcome.IsPresent() ? _flow.RoundId() : 0;
    _phases.SetPhase(RoundPhase::Drawn, {});
    // Without both cards there is nothing to turn: the run-up goes on until the next over.
    if (!_outcome.IsPresent()) return;
    // Set before the timers start, so a settlement that arrives while the cards turn is held and
    // does not give the result away early.
    _flow.SetRevealRunning(true);
    if (_pitch != nullptr) _pitch->Deliver();
    const int64_t reveal = _flow.RevealMs();
    FlipCard(_cardBatter, _outcome.Batter);
    // The copy keeps the card for the timer, since _outcome may be replaced or cleared before the
    // second flip.
    const CcCard bowler = _outcome.Bowler;
    // The second card starts halfway through the first one's turn. With a reveal of 600 and a
    // normal step of 200, the batter's card turns at 0, the bowler's at 300 and FinishReveal runs
    // at 600 + 300 + 200 = 1100.
    _flow.Later(reveal / 2, [this, bowler] { FlipCard(_cardBowler, bowler); });
    _flow.Later(reveal + reveal / 2 + std::max<int64_t>(_flow.NormalMs(), 1), [this] { FinishReveal(); });
}

// Drops the charging look, starts the turn and plays the snap at once; the light pulse waits for
// the callback. That callback captures the feedback object by value and not the screen.
void DediverOdaveScreen::FlipCard(Table::PlayingCardElement* card, const CcCard& value)
{
    if (card == nullptr) return;
    card->RemoveClass(Table::PlayingCardElement::kChargingClass);
    card->Reveal(ToCard(value), _motion.get(), [feel = _context.Feedback] {
        if (feel) feel->LightPulse();
    });
    _context.Feel().Play(GameSound::CardSnap, kCardVolume);
}

void DediverOdaveScreen::FinishReveal()
{
    // The timer can fire after a resync has already laid the cards and ended the reveal. The
    // verdict would then run a second time without this check.
    if (!_flow.RevealRunning()) return;
    EndReveal();
}

// Maps the feed's suit letter to the card art, so "h" with a rank becomes that rank of Hearts. A
// missing card, a missing suit or another letter gives Unknown, so bad data does not turn into a
// wrong card.
Table::Card DediverOdaveScreen::ToCard(const CcCard& card)
{
    static constexpr std::pair<std::string_view, Table::CardSuit> kSuits[] = {
        {"s", Table::CardSuit::Spades},
        {"h", Table::CardSuit::Hearts},
        {"d", Table::CardSuit::Diamonds},
        {"c", Table::CardSuit::Clubs}};
    if (!card.IsPresent() || !card.Suit) return Table::Card::Unknown;
    for (const auto& [letter, suit] : kSuits)
        if (*card.Suit == letter) return Table::Card(card.Rank, suit);
    return Table::Card::Unknown;
}

void DediverOdaveScreen::ShowVerdictOnFelt()
{
    if (_noteBatter != nullptr) _noteBatter->SetText(_outcome.Batter.SideBetCaption());
    if (_noteBowler != nullptr) _noteBowler->SetText(_outcome.Bowler.SideBetCaption());
    // Both seats are cleared first, as a resync can show a verdict over an earlier one and only
    // one seat may look beaten.
    for (Element* seat : {_seatBatter, _seatBowler})
        if (seat != nullptr) seat->RemoveClass("is-beaten");
    const std::string result = _outcome.ResultWord();
    // The tie is the default: no seat is beaten and the call is the dead ball. A result word other
    // than batter or bowler therefore also reads as a tie.
    Element* beaten = nullptr;
    std::string_view call = "DEAD BALL";
    std::string_view tone = kDeliveryTones[2];
    if (result == "batter") {
        // The beaten seat is the loser's, so a batter result marks the bowler's seat, and the
        // other way round.
        beaten = _seatBowler;
        call = "SIX!";
        tone = kDeliveryTones[0];
    } else if (result == "bowler") {
        beaten = _seatBatter;
        call = "WICKET!";
        tone = kDeliveryTones[1];
    }
    if (beaten != nullptr) beaten->AddClass("is-beaten");
    if (_delivery != nullptr) {
        _delivery->SetText(std::string(call));
        // The tones exclude one another, so the old ones come off before the new one is added.
        for (const std::string_view each : kDeliveryTones)
            _delivery->RemoveClass(each);
        _delivery->AddClass(tone);
    }
    if (_pitch != nullptr) _pitch->Settle(result);
    if (result == "bowler") _context.Feel().Play(GameSound::DiceKnock, kClatterVolume);
}

void DediverOdaveScreen::ShowCardsImmediately()
{
    // The path without a turn, for an outcome that arrives with a resync. The charging look is
    // removed here because FlipCard, which would do it, is not called.
    for (auto* card : {_cardBatter, _cardBowler})
        if (card != nullptr) card->RemoveClass(Table::PlayingCardElement::kChargingClass);
    if (_cardBatter != nullptr) _cardBatter->Set(ToCard(_outcome.Batter), false);
    if (_cardBowler != nullptr) _cardBowler->Set(ToCard(_outcome.Bowler), false);
    // A resync that lays the cards at once voids the reveal's end, which would have shown the
    // settlement held while the cards turned.
    EndReveal();
}

// Both ways out of a reveal meet here, the timer and a resync. The flow gets one callback for the
// verdict and one for a settlement held back by HoldOrPresent.
void DediverOdaveScreen::EndReveal()
{
    _flow.EndReveal([this] { ShowVerdictOnFelt(); },
                    [this](const Models::RoundSettledEvent& held) { PresentSettlement(held); });
}

// Takes back everything a reveal put on the felt: card faces, notes, the call with its tone, the
// beaten seat and the pitch. Anything new that ShowVerdictOnFelt sets needs its undo here.
void DediverOdaveScreen::ResetCards()
{
    for (auto* card : {_cardBatter, _cardBowler}) {
        if (card == nullptr) continue;
        card->RemoveClass(Table::PlayingCardElement::kChargingClass);
        card->DealFaceDown();
    }
    for (Label* note : {_noteBatter, _noteBowler, _delivery})
        if (note != nullptr) note->SetText("");
    if (_delivery != nullptr)
        for (const std::string_view each : kDeliveryTones)
            _delivery->RemoveClass(each);
    for (Element* seat : {_seatBatter, _seatBowler})
        if (seat != nullptr) seat->RemoveClass("is-beaten");
    if (_pitch != nullptr) _pitch->Reset();
}

void DediverOdaveScreen::LayoutSeats(float feltHeight)
{
    if (_feltRow == nullptr || !std::isfinite(feltHeight) || feltHeight <= 0) return;
    const float band = kSeatBandH * feltHeight;
    const float lift = kSeatFootY * feltHeight;
    // Changes below one pixel in both figures are ignored. If the felt's height moves the band by
    // 0.4 and the lift by 0.1, the styles are left alone, which saves a layout pass that nobody
    // would see.
    if (std::abs(band - _seatBand) < 1 && std::abs(lift - _seatLift) < 1) return;
    _seatBand = band;
    _seatLift = lift;
    _feltRow->Style().SetHeight(Platform::Ui::Length::Px(band));
    _feltRow->Style().SetBottom(Platform::Ui::Length::Px(lift));
}

void DediverOdaveScreen::FitCard(Element* slot, Table::PlayingCardElement* card)
{
    if (slot == nullptr || card == nullptr) return;
    const Platform::Ui::Rect box = slot->ContentRect();
    // Before the first layout a box can be empty or not finite, and a width worked out from it
    // would be useless.
    if (!std::isfinite(box.Width) || !std::isfinite(box.Height) || box.Width <= 1 || box.Height <= 1) return;
    // The card takes the smaller of two widths, one set by the slot's height and one by its share
    // of the slot's width. Were the aspect 1.4 and the share 0.9, a slot of 100 by 112 would give
    // min(80, 90) = 80.
    const float width = std::min(box.Height / kCardAspect, box.Width * kCardWidthShare);
    // The card is restyled only when it is off by a pixel or more, so a refit that changes nothing
    // does not set off another layout.
    if (width > 1 && std::abs(width - card->Resolved().Width()) >= 1)
        card->Style().SetWidth(Platform::Ui::Length::Px(width));
}

// --- settlements

void DediverOdaveScreen::OnRoundSettled(const Models::RoundSettledEvent& e)
{
    // An earlier over's settlement still moves the money; nothing of this over changes.
    if (!_flow.AdmitRound(e.RoundId)) {
        if (!_creditsBound && e.Balance) _flow.SetBalance(*e.Balance);
        return;
    }
    // Phase and balance change at once, even while the cards turn. Only the bead, the cells and
    // the banner wait for the reveal.
    _phases.SetPhase(RoundPhase::Settled, e.NextRoundIn);
    if (!_creditsBound && e.Balance) _flow.SetBalance(*e.Balance);
    HoldOrPresent(e);
}

void DediverOdaveScreen::HoldOrPresent(const Models::RoundSettledEvent& e)
{
    // The flag is raised in OnRoundDrawn. A held event comes back through EndReveal, which passes
    // it to PresentSettlement.
    if (_flow.RevealRunning()) {
        _flow.HoldSettlement(e);
        return;
    }
    PresentSettlement(e);
}

void DediverOdaveScreen::OnPublicSettled(const Models::RoundSettledEvent& e)
{
    // The public message can raise the count of bets but not lower it, like the other sources of
    // this number.
    if (e.BetCount > _tableBets) {
        _tableBets = e.BetCount;
        RenderPulse();
    }
    // Outside demo play nothing more is taken from the public message. In demo play it sets the
    // phase and prompts a fetch of the demo bets' own result.
    if (!_context.OnDemo()) return;
    _phases.SetPhase(RoundPhase::Settled, e.NextRoundIn);
    _flow.FetchDemoSettlement(_flow.Feed(), _context.Demo.get(), e.RoundId,
                              [this](const Models::RoundSettledEvent& demo) { PresentSettlement(demo); });
}

void DediverOdaveScreen::PresentSettlement(const Models::RoundSettledEvent& e)
{
    // The bead needs an outcome that belongs to the current round. It is added before the check
    // for bets, so an over the player sat out still appears on the road.
    if (_outcome.IsPresent() && _outcomeRoundId == _flow.RoundId()) PushBead(_flow.RoundId(), _outcome);
    if (e.Bets.empty()) {
        RenderBetline();
        return;
    }
    // Bets on a cell that the layout lacks are passed over. A stake of 10 with a payout of 5 shows
    // "+" and 5, while a payout of 0 shows the lost 10 without a sign.
    for (const auto& [key, bet] : RoundCards::BetsByCell(e, RoundCards::SelectionKey)) {
        if (const auto it = _cells.find(key); it != _cells.end())
            it->second.OnSettled(bet, bet.Payout.IsPositive() ? "+" + _flow.Amount(bet.Payout)
                                                              : _flow.Amount(bet.Stake));
    }
    // The totals cover the whole settlement, so the banner speaks for the over and not for a
    // single cell. The tier may be empty, and the comparisons below are then false and no coins
    // fall.
    const std::optional<HeatTier> tier = RoundCards::RoundTableFlow::ShowVerdict(
        *_banner, _ladder.get(), _context, RoundCards::SettlementTotals::Of(e),
        {"WON", "HALF BACK", "LOST", kLossVolume});
    // A six's big wins shower coins over the celebration.
    if (tier == HeatTier::High || tier == HeatTier::Max)
        _context.Feel().Play(GameSound::CoinShower, kShowerVolume);
    RenderBetline();
}

// --- figures

void DediverOdaveScreen::OnBalanceChanged(const Models::BalanceChangedEvent& push)
{
    // With demo credits bound, a wallet push must not reach the pill. Otherwise an unknown balance
    // is shown as unknown and the old figure does not stay.
    if (!_creditsBound) {
        if (push.BalanceKnown)
            _flow.SetBalance(push.Balance);
        else
            _flow.ShowBalanceUnknown();
    }
    RefreshGuest();
}

void DediverOdaveScreen::OnPeerBet(const CcPeerBet& bet)
{
    // Taking the larger value guards against pushes out of order: a count of 7 followed by a late
    // 5 stays at 7.
    _tableBets = std::max(_tableBets, bet.BetCount);
    if (!bet.DisplayName.empty() && !_context.OnDemo())
        _lastPeer = bet.DisplayName + "  " + _flow.Amount(bet.Stake);
    RenderPulse();
}

// Zero bets give an empty label, one bet has its own singular text, and 4 reads "4 bets on this
// over".
void DediverOdaveScreen::RenderPulse()
{
    if (_pulseCount != nullptr)
        _pulseCount->SetText(_tableBets < 1    ? std::string()
                             : _tableBets == 1 ? std::string("1 bet on this over")
                                               : std::to_string(_tableBets) + " bets on this over");
    if (_pulseLast != nullptr) _pulseLast->SetText(_lastPeer);
}

void DediverOdaveScreen::RefreshGuest()
{
    // A guest has neither a session nor demo play. The sign-in button and the rebet button swap
    // places on this one flag.
    const bool guest = !HasSession() && !_context.OnDemo();
    if (_guest != nullptr) _guest->EnableClass("is-shown", guest);
    if (_rebet != nullptr) _rebet->EnableClass("is-hidden", guest);
}

// --- the results road

void DediverOdaveScreen::PushBead(int64_t roundId, const CcOutcome& outcome)
{
    if (!outcome.IsPresent()) return;
    _road.push_back(CcBead{roundId, outcome.ResultWord()});
    // The window drops from the front, where the oldest bead is, because new ones are added at the
    // back.
    while (_road.size() > kRoadWindow)
        _road.pop_front();
    RenderRoad();
}

// Ties are the remainder and are not counted themselves: 10 beads with 5 for the batter and 4 for
// the bowler end in "= 1". An empty road gives an empty text and not three zeros.
std::string DediverOdaveScreen::RoadCountsText(const std::deque<CcBead>& road)
{
    if (road.empty()) return {};
    std::size_t batter = 0;
    std::size_t bowler = 0;
    for (const CcBead& bead : road) {
        batter += bead.IsBatter() ? 1 : 0;
        bowler += bead.IsBowler() ? 1 : 0;
    }
    const std::string gap = "   \u00b7   ";
    return "B " + std::to_string(batter) + gap + "W " + std::to_string(bowler) + gap + "= " +
           std::to_string(road.size() - batter - bowler);
}

// Length of the run at the newest end, walking back until the side changes or a tie breaks it.
// Batter, tie, batter, batter gives 2, and a road that ends in a tie gives 0.
std::size_t DediverOdaveScreen::RunOf(const std::deque<CcBead>& road)
{
    if (road.empty() || road.back().IsTie()) return 0;
    const std::string& side = road.back().Result;
    std::size_t run = 0;
    for (auto it = road.rbegin(); it != road.rend() && !it->IsTie() && it->Result == side; ++it)
        ++run;
    return run;
}

void DediverOdaveScreen::RenderRoad()
{
    if (_history == nullptr) return;
    Element* content = _history->ContentContainer();
    // The road is rebuilt from _road each time. The old subscriptions go together with their
    // buttons, so _beadHooks holds entries for the beads on show and does not grow.
    content->Clear();
    _beadHooks.clear();
    const auto glyphOf = [](std::string_view text) {
        auto glyph = std::make_shared<Label>(std::string(text));
        glyph->AddClass("cc__bead-glyph");
        return glyph;
    };
    // An empty road shows a single dash that ignores the pointer, since there is no round for it
    // to open.
    if (_road.empty()) {
        auto placeholder = std::make_shared<Element>();
        placeholder->AddClass("cc__bead");
        placeholder->AddClass("cc__bead--empty");
        placeholder->SetPickingMode(Platform::Ui::PickingMode::Ignore);
        placeholder->Add(glyphOf("\u2014"));
        content->Add(placeholder);
    }
    for (const CcBead& bead : _road) {
        auto button = std::make_shared<Button>();
        button->AddClass("cc__bead");
        button->AddClass(bead.IsBatter()   ? "cc__bead--batter"
                         : bead.IsBowler() ? "cc__bead--bowler"
                                           : "cc__bead--tie");
        button->Add(glyphOf(bead.IsBatter() ? "B" : bead.IsBowler() ? "W" : "="));
        // The round id is copied for the handler, because the bead it came from may leave the
        // window before the button is pressed.
        const int64_t round = bead.RoundId;
        _beadHooks.push_back(button->Clicked.Subscribe([this, round] { OpenRoundProof(round); }));
        content->Add(button);
    }
    if (_roadCounts != nullptr) _roadCounts->SetText(RoadCountsText(_road));
    if (_roadStreak != nullptr) {
        _roadStreak->RemoveClass("is-batter");
        _roadStreak->RemoveClass("is-bowler");
        const std::size_t run = RunOf(_road);
        // A streak starts at two, so a single win shows nothing and three in a row for the batter
        // read "B ×3". The newest bead cannot be a tie here, as RunOf would have returned 0.
        if (run >= 2) {
            const bool batter = _road.back().IsBatter();
            _roadStreak->SetText(std::string(batter ? "B" : "W") + " \u00d7" + std::to_string(run));
            _roadStreak->AddClass(batter ? "is-batter" : "is-bowler");
        } else {
            _roadStreak->SetText("");
        }
    }
    if (_road.empty()) return;
    Platform::Ui::ScrollView* history = _history;
    // The scroll waits a short step so that the new beads can be laid out first. The last child is
    // looked up when the timer fires, as the road may have been rebuilt by then.
    _flow.Later(_flow.FastMs(), [history] {
        Element* items = history->ContentContainer();
        if (items->ChildCount() > 0) history->ScrollTo(*items->ChildAt(items->ChildCount() - 1));
    });
}

void DediverOdaveScreen::OpenRoundProof(int64_t roundId)
{
    if (roundId <= 0 || _flow.Feed() == nullptr) return;
    // The sheet is made at the first use and then reused for later rounds. Without a "toasts"
    // element it is hosted by the root.
    if (!_proof) {
        Element* host = _root->Q<Element>("toasts");
        _proof = std::make_unique<RoundCards::RoundProofSheet>(host != nullptr ? host : _root, _motion,
                                                               RoundCards::ProofSheetWords{"cc", "over"},
                                                               _context.Sheets);
    }
    // The sheet opens before the record is requested, so the press has an effect at once. Fill
    // gets the round id with the answer, which may hold no record.
    _proof->Open(roundId);
    _flow.Feed()->FetchRoundFairness(
        roundId, _life.Bind([this, roundId](const std::optional<Models::RoundFairness>& record) {
            if (_proof) _proof->Fill(roundId, record);
        }));
}

} // namespace Casino::Games::DediverOdave
