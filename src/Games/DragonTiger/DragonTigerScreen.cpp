/*
 * Wires the two-card table to its round feed and drives what the felt shows during a round. Attach
 * finds the elements, builds the board and starts the feed from the motion set-up's callback.
 * Phase hooks then clear the round and deal from the shoe at the lock; a drawn outcome turns the
 * cards one after the other, and the verdict and any held settlement follow. Cards left face up
 * when a round is cleared stay as a dimmed ghost until they are swept. These steps share _outcome,
 * _ghostShown and the flow's reveal flag, so their order matters.
 */
#include "Games/DragonTiger/DragonTigerScreen.h"

#include "GameKit/RoundCards/TablePacing.h"

#include "Feel/Money/Money.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MotionTokens.h"
#include "Feel/Motion/MultiplierHeat.h"
#include "GameArt/Cards/Dress/ControlGlossElement.h"
#include "GameArt/Cards/Dress/TableOrnamentElement.h"
#include "GameArt/Table/CardTravel.h"
#include "GameArt/Table/FeltArtElement.h"
#include "GameArt/Table/PlayingCardElement.h"
#include "GameArt/Table/TableShoeElement.h"
#include "GameKit/Live/PublishedPrices.h"
#include "GameKit/RoundCards/ResultBanner.h"
#include "GameKit/RoundCards/RoundProofSheet.h"
#include "GameKit/RoundCards/StakeRail.h"
#include "Games/DragonTiger/DragonTigerBeastArt.h"
#include "Games/DragonTiger/DragonTigerRoad.h"
#include "Games/DragonTiger/SuitPipElement.h"
#include "Json/JsonValue.h"
#include "Models/BalanceChangedEvent.h"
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
#include "Platform/Ui/Tree/Element.h"

#include <algorithm>
#include <cmath>

namespace Casino::Games::DragonTiger {

using Client::Feel::GameSound;
using Models::Money;
using Models::RoundPhase;
using Platform::Decimal;
using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;
using RoundCards::ResultBanner;

namespace {

// The bet cell's stake states. ClearRound strips them all without asking which is set, so a state
// class missing from this list would carry over into the next round.
constexpr std::string_view kStakedClasses[] = {"is-pending", "is-staked", "is-won", "is-half", "is-lost"};

} // namespace

void DragonTigerScreen::Install()
{
    DragonTigerScreenComponent::Install();
}

DragonTigerScreen::DragonTigerScreen(FeedFactory feedFactory) : _feedFactory(std::move(feedFactory)) {}

DragonTigerScreen::~DragonTigerScreen()
{
    Detach();
}

// A code without a stake reads as zero, so callers need not test for it first.
Money DragonTigerScreen::StakedOn(const std::string& code) const
{
    const auto it = _staked.find(code);
    return it == _staked.end() ? Money::Zero : it->second;
}

// --- attach

void DragonTigerScreen::Attach(Element* documentRoot, Client::Framework::GameContext context)
{
    if (documentRoot == nullptr) {
        Platform::Log::Error("DragonTigerScreen: no UI document root for " + std::string(kDocumentPath) +
                             ".");
        return;
    }
    // A root already bound means the screen is attached; going on would subscribe every button a
    // second time.
    if (_root != nullptr) return;
    _context = std::move(context);
    _root = _flow.AttachUnder(*documentRoot, "dt-root", _context);
    Bind();
    BuildBoard();
    // The feed starts from this callback, after Bind and BuildBoard, so its first events find the
    // labels, hooks and cells in place.
    _motion = _flow.StartMotion(_ladder, _context.Feedback, [this] { StartFeed(); });
}

void DragonTigerScreen::Bind()
{
    Element* root = _root;
    DragonTigerBeastArt::In(root->Q<Element>("beast-dragon"), DtBeast::Dragon);
    DragonTigerBeastArt::In(root->Q<Element>("beast-tiger"), DtBeast::Tiger);
    // Puts a face-down card into a slot and returns a plain pointer. The slot holds the shared
    // ownership, so the pointer is good only while the card stays in the tree. A missing slot
    // gives null, which is why the card pointers are tested wherever they are used.
    const auto dealCard = [](Element* slot) -> Table::PlayingCardElement* {
        if (slot == nullptr) return nullptr;
        auto card = std::make_shared<Table::PlayingCardElement>();
        card->AddClass("dt__card");
        card->DealFaceDown();
        slot->Add(card);
        return card.get();
    };
    _cardDragon = dealCard(root->Q<Element>("slot-dragon"));
    _cardTiger = dealCard(root->Q<Element>("slot-tiger"));
    Element* felt = root->Q<Element>("felt");
    if (felt != nullptr) {
        _feltArt = Table::FeltArtElement::In(felt).get();
        _shoe = Table::TableShoeElement::In(felt, "table-shoe--tr").get();
        if (_shoe != nullptr) _shoe->AddClass("table-shoe--sm");
    }
    _banner = std::make_unique<ResultBanner>(root, "dt", _context.Amounts());
    // The rail gets a callable rather than a number, so it can read the current fast duration
    // whenever it needs one.
    _rail = std::make_unique<RoundCards::StakeRail>(
        root, RoundCards::StakeRailRules{{10, 100, 500}, RoundCards::StakeRailRules::Feedback::PulseThenTick},
        [this] { return static_cast<float>(_flow.FastMs()); }, _context.Feedback);
    for (const auto& [tabName, groupName] :
         {std::pair{"tab-dragon", "group-dragon"}, std::pair{"tab-tiger", "group-tiger"}}) {
        auto* tab = root->Q<Button>(tabName);
        auto* group = root->Q<Element>(groupName);
        // A pair is taken only when both halves exist, which keeps _tabs and _groups in step. If
        // the dragon pair is incomplete, the tiger pair gets index 0 and becomes the group shown
        // first.
        if (tab == nullptr || group == nullptr) continue;
        const std::size_t index = _tabs.size();
        _tabs.push_back(tab);
        _groups.push_back(group);
        _uiHooks.push_back(tab->Clicked.Subscribe([this, index] { ShowGroup(index); }));
    }
    if (!_groups.empty()) ShowGroup(0);
    _drawer = root->Q<Element>("board-scroll");
    _drawerToggle = root->Q<Button>("sidebets-toggle");
    if (_drawerToggle != nullptr)
        _uiHooks.push_back(_drawerToggle->Clicked.Subscribe([this] { ToggleDrawer(); }));
    BuildSuitPips();
    if (felt != nullptr) Cards::Dress::TableOrnamentElement::In(felt, true);
    _guest = root->Q<Button>("guest-cta");
    if (auto* guestLabel = root->Q<Label>("guest-cta-label")) guestLabel->SetText("Sign in to play");
    if (_guest != nullptr) {
        _uiHooks.push_back(_guest->Clicked.Subscribe([this] {
            _context.Feel().LightPulse();
            (void)_context.MayPlay();
        }));
    }
    RefreshGuest();
    _board = root->Q<Element>("board");
    _phaseBar = root->Q<Element>("phase-bar");
    _phaseLabel = root->Q<Label>("phase-label");
    _phaseClock = root->Q<Label>("phase-clock");
    _pulseCount = root->Q<Label>("pulse-count");
    _pulseLast = root->Q<Label>("pulse-last");
    _seatDragon = root->Q<Element>("seat-dragon");
    _seatTiger = root->Q<Element>("seat-tiger");
    _champDragon = root->Q<Element>("champ-dragon");
    _champTiger = root->Q<Element>("champ-tiger");
    _noteDragon = root->Q<Label>("seat-dragon-note");
    _noteTiger = root->Q<Label>("seat-tiger-note");
    _balanceLabel = root->Q<Label>("balance-amount");
    _betline = root->Q<Label>("betline-total");
    _error = root->Q<Label>("betline-error");
    // A tapped bead comes back here with its round id and opens that round's proof.
    _roadView = std::make_unique<DragonTigerRoad>(
        root, [this](int64_t round) { OpenRoundProof(round); },
        [this] { return static_cast<float>(_flow.FastMs()); });
    // Draws the placeholder bead at once, since no result has been pushed yet.
    _roadView->RenderRoad();
    RenderPulse();
    RenderBetline();
    // Shows the no-figure text until a balance is known, rather than a zero that could be read as
    // one.
    if (_balanceLabel != nullptr) _balanceLabel->SetText(std::string(Client::Feel::Money::kNoFigure));
    if (_context.Api) Live::PublishedPrices::Apply(root, _context.Api, kSlug);
    _flow.BindBalance(_balanceLabel);
    _flow.BindCountdown(_phaseBar, _phaseClock);
    _flow.BindError(_error);
    // Comes last because it hands over the phase label, phase bar, board and banner, which must
    // have been looked up or made by then.
    BindPhases();
}

// Makes a cell for every bet whose button is in the document; a bet without a button gets no cell
// and cannot be pressed. The stake label may be null, so users of a cell must test it.
void DragonTigerScreen::BuildBoard()
{
    for (const DtBet& bet : DtBoard::All()) {
        auto* button = _root->Q<Button>("bet-" + bet.Key);
        if (button == nullptr) continue;
        Cell cell{bet, button, _root->Q<Label>("stakeon-" + bet.Key)};
        _cells.emplace(bet.Key, cell);
        // The handler keeps its own copy of the key and looks nothing up through the loop
        // variable.
        const std::string code = bet.Key;
        _uiHooks.push_back(button->Clicked.Subscribe([this, code] { OnCellPressed(code); }));
        Cards::Dress::ControlGlossElement::In(button, false);
        if (auto* chance = _root->Q<Label>("chance-" + bet.Key))
            chance->SetText(std::string(DtBoard::WinChanceOf(bet.Key)));
    }
}

// Reads the suit from the text after the key's last underscore, so a key shaped like a_b_c yields
// c. Keys with no underscore, or whose ending is not a suit, keep their markup unchanged.
void DragonTigerScreen::BuildSuitPips()
{
    for (const DtBet& bet : DtBoard::All()) {
        const std::size_t underscore = bet.Key.rfind('_');
        if (underscore == std::string::npos) continue;
        const Table::CardSuit suit =
            SuitPipElement::FromWire(std::string_view(bet.Key).substr(underscore + 1));
        if (suit == Table::CardSuit::None) continue;
        if (auto* placeholder = _root->Q<Element>("pip-" + bet.Key))
            SuitPipElement::Replace(placeholder, suit);
    }
}

void DragonTigerScreen::StartFeed()
{
    // One feed per attachment: a second call while a feed is held would open another beside it.
    if (_flow.Feed() != nullptr) return;
    IDragonTigerFeed* feed =
        _flow.MakeFeed<LiveDragonTigerFeed>(_feedFactory, _context, kNoTransportWarning, kNoTransportText);
    // Without a feed no phase event will arrive, so the phase is set to Unknown here instead of
    // being left unset.
    if (feed == nullptr) {
        _phases.SetPhase(RoundPhase::Unknown, {});
        return;
    }
    // Must precede OpenFeed, which is told whether the credits are already bound.
    _creditsBound = _flow.BindCredits(_context.Demo.get());
    if (_context.OnDemo()) _playSuffix = std::string(kDemoSuffix);
    _flow.OpenFeed(*feed, *this, !_creditsBound, kTickMs, [this] { _flow.Tick(); });
    // Asks for the previous result so that a player who arrives between rounds sees cards instead
    // of two backs. The answer may come late, so PaintGhostFromOutcome checks the table again
    // before painting.
    feed->FetchLastOutcome(_life.Bind([this](const Net::JsonValue& json) { PaintGhostFromOutcome(json); }));
}

// Lets go of the feed and leaves the bound elements and cells as they are. The destructor comes
// through here too, even for a screen that was never attached.
void DragonTigerScreen::Detach()
{
    _flow.DropFeed();
}

// --- round numbers and phases

void DragonTigerScreen::BindPhases()
{
    _phases.Bind(_phaseLabel, _phaseBar, {_board}, _banner.get());
    RoundCards::RoundPhaseHooks hooks;
    hooks.EnableBets = RoundCards::RoundPhaseHooks::CellButtons(_cells);
    hooks.Locked = [this] { DealFromShoe(); };
    hooks.ClearRound = [this] { ClearRound(); };
    hooks.Resynced = [this](const Models::SubscribeAck& ack) {
        // A resync can raise the count but not lower it: with 5 held, an answer of 3 is ignored
        // and 8 replaces it.
        if (ack.BetCount > _tableBets) {
            _tableBets = ack.BetCount;
            RenderPulse();
        }
    };
    hooks.ShowOutcome = [this](const Models::RoundView& view) {
        const DtOutcome outcome = DtOutcome::FromJson(view.Outcome);
        if (!outcome.IsPresent()) return;
        // Stored before the cards are laid, because ShowCardsImmediately reads _outcome and not an
        // argument.
        _outcome = outcome;
        _outcomeRoundId = view.RoundId;
        ShowCardsImmediately();
    };
    _phases.SetHooks(std::move(hooks));
}

// Returns the table to an empty round: stakes, totals, outcome and table activity go first, then
// the widgets are redrawn from the cleared values.
void DragonTigerScreen::ClearRound()
{
    _staked.clear();
    _roundTotal = Money::Zero;
    _outcome = DtOutcome{};
    _outcomeRoundId = 0;
    _tableBets = 0;
    _lastPeer.clear();
    RenderPulse();
    for (auto& [code, cell] : _cells) {
        for (const std::string_view each : kStakedClasses)
            cell.Button->RemoveClass(each);
        if (cell.StakeLabel != nullptr) cell.StakeLabel->SetText("");
    }
    // Does not take the cards away; those still face up become the ghost of the finished round.
    ResetCards();
    RenderBetline();
    RefreshGuest();
}

void DragonTigerScreen::DealFromShoe()
{
    // Turns any ghost face down and removes its dimming first, so the cards that travel from the
    // shoe are plain backs.
    SweepGhost();
    _context.Feel().Play(GameSound::ShoeDraw, kShoeVolume);
    // The delay of 1 sends the dragon card first; the tiger card follows one fast step later.
    if (_cardDragon != nullptr) Table::CardTravel::FromShoe(_cardDragon, _shoe, 1, _context.Feedback);
    if (_cardTiger != nullptr)
        Table::CardTravel::FromShoe(_cardTiger, _shoe, _flow.FastMs(), _context.Feedback);
    // Marks the cards as charging once the deal has had time to land: with fast 100 and normal 200
    // that is after 300 ms. A card already turned by then is left alone.
    _flow.Later(std::max<int64_t>(_flow.NormalMs() + _flow.FastMs(), 1), [this] {
        for (auto* card : {_cardDragon, _cardTiger})
            if (card != nullptr && card->FaceDown())
                card->AddClass(Table::PlayingCardElement::kChargingClass);
    });
    SetFeltFocus(static_cast<int>(Table::FeltFocus::Centre));
}

// Runs the reveal for an admitted round. With a reveal time of 600 ms the dragon turns at once,
// the tiger at 300 ms, and the end comes at 900 ms plus one fast and one normal step, leaving time
// for the second card to finish.
void DragonTigerScreen::OnRoundDrawn(const Models::RoundDrawnEvent& e)
{
    if (!_flow.AdmitRound(e.RoundId)) return;
    _outcome = DtOutcome::FromJson(e.Outcome);
    // Stays 0 when the outcome could not be read, so the id never points at a round whose cards
    // are not held.
    _outcomeRoundId = _outcome.IsPresent() ? _flow.RoundId() : 0;
    _phases.SetPhase(RoundPhase::Drawn, {});
    if (!_outcome.IsPresent()) return;
    // Raised before the first flip; FinishReveal does nothing unless the flag is still up when its
    // timer fires.
    _flow.SetRevealRunning(true);
    const int64_t reveal = _flow.RevealMs();
    FlipCard(_cardDragon, _outcome.Dragon);
    // Copied for the delayed flip, so a later change to _outcome cannot swap the card being
    // turned.
    const DtCard tiger = _outcome.Tiger;
    _flow.Later(reveal / 2, [this, tiger] { FlipCard(_cardTiger, tiger); });
    _flow.Later(reveal + reveal / 2 + _flow.FastMs() + _flow.NormalMs(), [this] { FinishReveal(); });
}

void DragonTigerScreen::FlipCard(Table::PlayingCardElement* card, const DtCard& value)
{
    if (card == nullptr) return;
    // A card may still be charging or styled as a ghost; any of these classes would stay on the
    // open face.
    for (const std::string_view each : {Table::PlayingCardElement::kChargingClass,
                                        std::string_view("is-dimmed"), std::string_view("is-ghost")})
        card->RemoveClass(each);
    // The callback captures the feedback handle and not the screen, and tests it because there may
    // be none.
    card->Reveal(ToCard(value), _motion.get(), [feel = _context.Feedback] {
        if (feel) feel->LightPulse();
    });
    _context.Feel().Play(GameSound::CardSnap, kCardVolume);
}

void DragonTigerScreen::FinishReveal()
{
    // The timer can outlast its reveal: a resync may already have laid the cards and ended it, and
    // the verdict must not be shown again.
    if (!_flow.RevealRunning()) return;
    EndReveal();
}

// An absent card or an unreadable suit becomes Card::Unknown, so incomplete data does not pass for
// a real card. A missing suit is read as empty text first.
Table::Card DragonTigerScreen::ToCard(const DtCard& card)
{
    Table::CardSuit suit = SuitPipElement::FromWire(card.Suit.value_or(""));
    if (!card.IsPresent() || suit == Table::CardSuit::None) return Table::Card::Unknown;
    return Table::Card(card.Rank, suit);
}

void DragonTigerScreen::ClearVerdict()
{
    for (Element* each : {_seatDragon, _seatTiger, _champDragon, _champTiger}) {
        if (each == nullptr) continue;
        each->RemoveClass("is-beaten");
        each->RemoveClass("is-won");
    }
}

// Writes the captions and marks the winner from the stored outcome. A result that is neither
// "dragon" nor "tiger" marks nobody and centres the light, which is how a tie looks.
void DragonTigerScreen::ShowVerdictOnFelt()
{
    if (_noteDragon != nullptr) _noteDragon->SetText(_outcome.Dragon.SideBetCaption());
    if (_noteTiger != nullptr) _noteTiger->SetText(_outcome.Tiger.SideBetCaption());
    // Old marks go before new ones, otherwise a seat could carry won and beaten at once.
    ClearVerdict();
    const std::string result = _outcome.ResultText();
    const auto mark = [](Element* winner, Element* loser, Element* loserChamp) {
        if (winner != nullptr) winner->AddClass("is-won");
        if (loser != nullptr) loser->AddClass("is-beaten");
        if (loserChamp != nullptr) loserChamp->AddClass("is-beaten");
    };
    if (result == "dragon") {
        mark(_seatDragon, _seatTiger, _champTiger);
        SetFeltFocus(static_cast<int>(Table::FeltFocus::Left));
    } else if (result == "tiger") {
        mark(_seatTiger, _seatDragon, _champDragon);
        SetFeltFocus(static_cast<int>(Table::FeltFocus::Right));
    } else {
        SetFeltFocus(static_cast<int>(Table::FeltFocus::Centre));
    }
}

// The focus arrives as an int and is cast back, so callers must pass a FeltFocus value. Without
// felt art it does nothing.
void DragonTigerScreen::SetFeltFocus(int focus)
{
    if (_feltArt != nullptr) _feltArt->SetFocus(static_cast<Table::FeltFocus>(focus));
}

// Lays both cards open without the staged flip, for a round whose outcome is already known on
// joining. _outcome must be set beforehand.
void DragonTigerScreen::ShowCardsImmediately()
{
    SweepGhost();
    for (auto* card : {_cardDragon, _cardTiger})
        if (card != nullptr) card->RemoveClass(Table::PlayingCardElement::kChargingClass);
    if (_cardDragon != nullptr) _cardDragon->Set(ToCard(_outcome.Dragon), false);
    if (_cardTiger != nullptr) _cardTiger->Set(ToCard(_outcome.Tiger), false);
    // A resync that lays the cards at once voids the reveal's end, which would have shown the
    // settlement held while the cards turned.
    EndReveal();
}

// The common end of a timed reveal and of an immediate one. It gives the flow two callbacks: one
// for the verdict, one for a settlement held back while the cards were turning.
void DragonTigerScreen::EndReveal()
{
    _flow.EndReveal([this] { ShowVerdictOnFelt(); },
                    [this](const Models::RoundSettledEvent& held) { PresentSettlement(held); });
}

// Shows the previous result dimmed while the table waits. It gives way to anything newer: an
// outcome already held, a ghost already shown, or a dragon card that is missing or face up.
void DragonTigerScreen::PaintGhostFromOutcome(const Net::JsonValue& json)
{
    if (_root == nullptr || !_root->IsAttached() || json.IsNull() || _ghostShown || _outcome.IsPresent())
        return;
    if (_cardDragon == nullptr || !_cardDragon->FaceDown()) return;
    const DtOutcome ghost = DtOutcome::FromJson(json);
    if (!ghost.IsPresent()) return;
    _cardDragon->Set(ToCard(ghost.Dragon), false);
    if (_cardTiger != nullptr) _cardTiger->Set(ToCard(ghost.Tiger), false);
    for (auto* card : {_cardDragon, _cardTiger}) {
        if (card == nullptr) continue;
        card->AddClass("is-dimmed");
        card->AddClass("is-ghost");
    }
    _ghostShown = true;
}

// Prepares the felt for the next round without hiding the last one. Face-up cards are dimmed and
// kept as the ghost, while face-down cards stay plain.
void DragonTigerScreen::ResetCards()
{
    // Lowered first and raised again by any open card, so the flag ends up telling whether a ghost
    // is really on the felt.
    _ghostShown = false;
    for (auto* card : {_cardDragon, _cardTiger}) {
        if (card == nullptr) continue;
        card->RemoveClass(Table::PlayingCardElement::kChargingClass);
        card->RemoveClass("is-highlit");
        if (!card->FaceDown()) {
            card->AddClass("is-dimmed");
            card->AddClass("is-ghost");
            _ghostShown = true;
        }
    }
    SetFeltFocus(static_cast<int>(Table::FeltFocus::Centre));
    if (_noteDragon != nullptr) _noteDragon->SetText("");
    if (_noteTiger != nullptr) _noteTiger->SetText("");
    ClearVerdict();
}

// Clears the ghost look and turns both cards face down, whether or not a ghost was showing.
// Lowering the flag alone would leave the old faces under the next deal.
void DragonTigerScreen::SweepGhost()
{
    _ghostShown = false;
    for (auto* card : {_cardDragon, _cardTiger}) {
        if (card == nullptr) continue;
        card->RemoveClass("is-dimmed");
        card->RemoveClass("is-ghost");
        card->DealFaceDown();
    }
}

} // namespace Casino::Games::DragonTiger
