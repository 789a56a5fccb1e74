// The table's binding, its feed and the round flow. The deal and the felt are in
// AndarBaharDeal.cpp, the player's half (bets, settlements, history, figures) in
// AndarBaharScreenPlay.cpp.
#include "Games/AndarBahar/AndarBaharScreen.h"

#include "GameKit/RoundCards/TablePacing.h"

#include "Feel/Depth/GlowLayer.h"
#include "Feel/Money/Money.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MotionTokens.h"
#include "GameArt/Table/FeltArtElement.h"
#include "GameArt/Table/PlayingCardElement.h"
#include "GameArt/Table/SeatSpotElement.h"
#include "GameArt/Table/TableShoeElement.h"
#include "GameKit/Live/PublishedPrices.h"
#include "GameKit/RoundCards/ResultBanner.h"
#include "GameKit/RoundCards/StakeRail.h"
#include "Games/AndarBahar/AbControlFaceElement.h"
#include "Games/AndarBahar/AbTableOrnamentElement.h"
#include "Json/JsonValue.h"
#include "Models/BalanceChangedEvent.h"
#include "Models/RoundViews.h"
#include "Net/Realtime/SocketClient.h"
#include "Net/Rest/ApiClient.h"
#include "Platform/Async/Clock.h"
#include "Platform/Core/Log.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/ScrollView.h"
#include "Platform/Ui/Events/Events.h"
#include "Platform/Ui/Tree/Element.h"

#include <algorithm>

namespace Casino::Games::AndarBahar {

using Models::Money;
using Models::RoundPhase;
using Platform::Decimal;
using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;

namespace {

// State classes a cell button can carry during a round. ClearRound strips the whole list from the
// cells, so a state class added elsewhere has to be added here too, or it would stay on the button
// into the next round.
constexpr std::string_view kCellClasses[] = {"is-pending", "is-staked", "is-won", "is-lost", "is-live"};

} // namespace

void AndarBaharScreen::Install()
{
    AndarBaharScreenComponent::Install();
}

AndarBaharScreen::AndarBaharScreen(FeedFactory feedFactory) : _feedFactory(std::move(feedFactory)) {}

AndarBaharScreen::~AndarBaharScreen()
{
    // The destructor can follow an explicit Detach, so dropping the feed has to tolerate being
    // asked for twice.
    Detach();
}

// Counts accepted stakes only: _staked is written when a bet's answer comes back ok, so a bet
// still in flight is not included. A cell without a bet reads as zero instead of gaining a map
// entry.
Money AndarBaharScreen::StakedOn(std::string_view key) const
{
    const auto it = _staked.find(key);
    return it == _staked.end() ? Money::Zero : it->second;
}

// --- attach

void AndarBaharScreen::Attach(Element* documentRoot, Client::Framework::GameContext context)
{
    if (documentRoot == nullptr) {
        Platform::Log::Error("AndarBaharScreen needs a UI document built from " + std::string(kDocumentPath) +
                             ".");
        return;
    }
    // _root doubles as the mark of an attached screen. A second call stops here, before it could
    // subscribe the same buttons twice and send two bets for one tap.
    if (_root != nullptr) return;
    _context = std::move(context);
    _root = _flow.AttachUnder(*documentRoot, "ab-root", _context);
    // Passed as a question, not as a value, because the context can move in or out of demo after
    // this line has run.
    _flow.IgnoreBalanceWhile([this] { return _context.OnDemo(); });
    // Binding and the board come before the motion step, because its callback starts the feed, and
    // feed events paint the elements and cells found here.
    Bind();
    BuildBoard();
    _motion = _flow.StartMotion(_ladder, _context.Feedback, [this] { StartFeed(); });
}

// Looks up the document's elements once and wires the shared flow to them. A lookup may find
// nothing, so later code tests the pointers before use. The banner has to be built before
// BindPhases, which hands its raw pointer to the phase table.
void AndarBaharScreen::Bind()
{
    Element* root = _root;
    _board = root->Q<Element>("board");
    _historyRail = root->Q<Element>("history-rail");
    _phaseBar = root->Q<Element>("phase-bar");
    if (Element* slot = root->Q<Element>("joker-slot")) {
        auto card = std::make_shared<Table::PlayingCardElement>();
        card->AddClass("pcard--lg");
        card->DealFaceDown();
        slot->Add(card);
        // Plain pointer for later access: the card is held by the slot it was added to, not by the
        // screen.
        _joker = card.get();
    }
    if (Element* felt = root->Q<Element>("felt")) {
        _feltArt = Table::FeltArtElement::In(felt).get();
        _shoe = Table::TableShoeElement::In(felt, "table-shoe--tr").get();
        if (_shoe != nullptr) _shoe->AddClass("table-shoe--sm");
        (void)AbTableOrnamentElement::In(felt);
    }
    _jokerSpot = Table::SeatSpotElement::In(root->Q<Element>("joker-slot")).get();
    _contextPanel = root->Q<Element>("context");
    _contextToggle = root->Q<Button>("context-toggle");
    if (_contextToggle != nullptr)
        _uiHooks.push_back(_contextToggle->Clicked.Subscribe([this] { ToggleContext(); }));
    BindPile(_andar, "andar");
    BindPile(_bahar, "bahar");
    _readout = root->Q<Label>("deal-readout");
    _phaseLabel = root->Q<Label>("phase-label");
    _phaseClock = root->Q<Label>("phase-clock");
    _roundLabel = root->Q<Label>("round-id");
    _balanceLabel = root->Q<Label>("balance-amount");
    _betline = root->Q<Element>("betline");
    _betlineTotal = root->Q<Label>("betline-total");
    _error = root->Q<Label>("betline-error");
    _flow.BindBalance(_balanceLabel);
    _flow.BindRoundLabel(_roundLabel);
    _flow.BindCountdown(_phaseBar, _phaseClock);
    // The bet line is visible for a stake or for an error text, so a change of the error has to
    // redraw the line as well.
    _flow.BindError(_error, [this] { RenderBetline(); });
    _socialCount = root->Q<Label>("social-count");
    _socialTicker = root->Q<Label>("social-ticker");
    _streak = root->Q<Element>("streak");
    _streakText = root->Q<Label>("streak-text");
    _rebet = root->Q<Button>("rebet");
    _rebetLabel = root->Q<Label>("rebet-label");
    if (_rebet != nullptr) _uiHooks.push_back(_rebet->Clicked.Subscribe([this] { Rebet(); }));
    for (const std::string_view chip : {"stake-10", "stake-100", "stake-500"})
        (void)AbControlFaceElement::In(root->Q<Element>(chip), AbControlFaceElement::ChipClass);
    _banner = std::make_unique<RoundCards::ResultBanner>(root, "ab", _context.Amounts());
    _rail = std::make_unique<RoundCards::StakeRail>(
        root, RoundCards::StakeRailRules{{10, 100, 500}, RoundCards::StakeRailRules::Feedback::PulseThenTick},
        [this] { return static_cast<float>(_flow.FastMs()); }, _context.Feedback);
    _stakeRow = root->Q<Element>("stake-row");
    _stakeCurrency = root->Q<Label>("stake-currency");
    _stakeAmount = root->Q<Label>("stake-amount");
    // Fitting compares all three widths, so the callbacks are registered only when the three
    // elements exist. Each of them can change size by itself, for example the amount when it gains
    // a digit.
    if (_stakeRow != nullptr && _stakeCurrency != nullptr && _stakeAmount != nullptr) {
        for (Element* each :
             {_stakeRow, static_cast<Element*>(_stakeCurrency), static_cast<Element*>(_stakeAmount)})
            each->RegisterCallback<Platform::Ui::GeometryChangedEvent>(
                _life.Bind([this](Platform::Ui::GeometryChangedEvent&) { FitStakeRow(); }));
    }
    if (_historyRail != nullptr)
        _historyRail->RegisterCallback<Platform::Ui::GeometryChangedEvent>(
            _life.Bind([this](Platform::Ui::GeometryChangedEvent&) { FitRail(); }));
    RenderSocial();
    RenderRebet();
    RenderBetline();
    if (_balanceLabel != nullptr) _balanceLabel->SetText(std::string(Client::Feel::Money::kNoFigure));
    if (_context.Api) Live::PublishedPrices::Apply(root, _context.Api, kSlug);
    // Comes last, because the phase table takes the label, bar, board and banner that were set
    // above.
    BindPhases();
}

// Derives the element names from the side: "andar" gives pile-andar, pile-andar-cards,
// pile-andar-scroll and pile-andar-count. The pile is captured by reference in the layout
// callbacks, so it must be one of the screen's own members and not a local.
void AndarBaharScreen::BindPile(Pile& pile, std::string_view side)
{
    const std::string base = "pile-" + std::string(side);
    pile.Box = _root->Q<Element>(base);
    pile.Cards = _root->Q<Element>(base + "-cards");
    pile.Scroll = _root->Q<Platform::Ui::ScrollView>(base + "-scroll");
    pile.Count = _root->Q<Label>(base + "-count");
    if (pile.Scroll != nullptr) {
        pile.Spot = Table::SeatSpotElement::In(pile.Scroll).get();
        // The fan measures the viewport, which can change inside a scroll view that keeps its box.
        for (Element* box : {static_cast<Element*>(pile.Scroll), &pile.Scroll->ContentViewport()})
            box->RegisterCallback<Platform::Ui::GeometryChangedEvent>(
                _life.Bind([this, &pile](Platform::Ui::GeometryChangedEvent&) { Fan(pile); }));
    }
    if (pile.Box != nullptr) {
        auto glow = Client::Feel::GlowLayer::For(pile.Box, Client::Feel::GlowHue::Win,
                                                 Client::Feel::GlowReach::Medium);
        // Created dark, so that neither pile looks like the winner before a result is known.
        glow->SetHidden(true);
        pile.Glow = glow.get();
    }
}

void AndarBaharScreen::BuildBoard()
{
    _buckets.clear();
    for (const AbBet& bet : AbBoard::All()) {
        auto* button = _root->Q<Button>("bet-" + bet.Key);
        // A bet without a button in the document gets no cell. PlaceStake then refuses its key and
        // Rebet passes over it.
        if (button == nullptr) continue;
        _cells.emplace(bet.Key, Cell{bet, button, _root->Q<Label>("stakeon-" + bet.Key)});
        // The click handler outlives this loop, so it keeps its own copy of the key.
        const std::string key = bet.Key;
        _uiHooks.push_back(button->Clicked.Subscribe([this, key] { OnCellPressed(key); }));
        const bool side = key == "andar" || key == "bahar";
        (void)AbControlFaceElement::In(button, side ? AbControlFaceElement::SideClass : std::string_view());
        if (const auto range = AbBoard::CountRangeOf(key)) _buckets.push_back({*range, button});
    }
    // The live bucket's index becomes its heat, so the order must follow the card counts and not
    // the order of the board's bets. With five buckets, the third has index 2 and gives 2 / 4 =
    // 0.5.
    std::sort(_buckets.begin(), _buckets.end(),
              [](const CountBucket& a, const CountBucket& b) { return a.Range.Lo < b.Range.Lo; });
}

// Runs when the motion timings have resolved. It makes the feed, settles which source owns the
// balance figure, opens the feed and then asks for the last outcome to show on the felt.
void AndarBaharScreen::StartFeed()
{
    if (_flow.Feed() != nullptr) return;
    IAndarBaharFeed* feed =
        _flow.MakeFeed<LiveAndarBaharFeed>(_feedFactory, _context, kNoTransportWarning, kNoTransportText);
    if (feed == nullptr) {
        // Without a feed no event will name a phase, so the table is put in the unknown phase,
        // where presses on cells and on rebet are refused.
        _phases.SetPhase(RoundPhase::Unknown, {});
        return;
    }
    // Must be known before the feed opens. Once demo credits are the figure, balances carried by
    // pushes, bet answers and settlements are all ignored, since they would overwrite the credits
    // with another account's money.
    _creditsBound = _flow.BindCredits(_context.Demo.get());
    _flow.OpenFeed(*feed, *this, !_creditsBound, TickMs, [this] { _flow.Tick(); });
    // The answer can arrive much later, so the callback is bound to the screen's lifetime.
    feed->FetchLastOutcome(_life.Bind([this](const Net::JsonValue& json) { PaintGhostFromOutcome(json); }));
    PaintExampleDeal();
}

void AndarBaharScreen::Detach()
{
    _flow.DropFeed();
}

// --- round ids and phases

void AndarBaharScreen::BindPhases()
{
    _phases.Bind(_phaseLabel, _phaseBar, {_board}, _banner.get());
    RoundCards::RoundPhaseHooks hooks;
    hooks.EnableBets = RoundCards::RoundPhaseHooks::CellButtons(_cells);
    // The rebet offer depends on the phase, so it is worked out again when betting opens.
    hooks.Opened = [this] { RenderRebet(); };
    hooks.Locked = [this] { ChargeJoker(); };
    hooks.ClearRound = [this] { ClearRound(); };
    hooks.Resynced = [this](const Models::SubscribeAck& ack) {
        // A count of zero leaves the shown figure alone; only a positive count from the
        // acknowledgement replaces it.
        if (ack.BetCount > 0) {
            _betCount = ack.BetCount;
            RenderSocial();
        }
    };
    hooks.ShowOutcome = [this](const Models::RoundView& view) {
        _outcome = AbOutcome::FromJson(view.Outcome);
        // Joining a round whose cards are already drawn lays the finished deal at once instead of
        // playing it from the start.
        if (_outcome.IsPresent()) ShowDealImmediately();
    };
    _phases.SetHooks(std::move(hooks));
    // An opening moves the round shown only when it names one, as every other event does.
    _phases.SetOpenAdmission(RoundCards::OpenAdmission::Round);
}

// Returns the table to an empty round. The fields are reset first, because the render calls at the
// end read them. _lastRoundBets is left untouched: it is what the rebet button offers in the new
// round.
void AndarBaharScreen::ClearRound()
{
    _staked.clear();
    _outcome = AbOutcome{};
    _betCount = 0;
    _lastPublicBet.clear();
    // Has to be zero before RenderRebet runs, since rebet is offered only while nothing is staked
    // on the round.
    _roundTotal = Money::Zero;
    for (auto& [key, cell] : _cells) {
        for (const std::string_view each : kCellClasses)
            cell.Button->RemoveClass(each);
        if (cell.StakeLabel != nullptr) cell.StakeLabel->SetText("");
    }
    ResetFelt(true);
    RenderBetline();
    RenderSocial();
    RenderRebet();
}

void AndarBaharScreen::ChargeJoker()
{
    RenderRebet();
    // The previous round's joker is swept before the charging class goes on, so the effect plays
    // on this round's card.
    SweepGhostJoker();
    if (_joker != nullptr) _joker->AddClass(Table::PlayingCardElement::kChargingClass);
}

} // namespace Casino::Games::AndarBahar
