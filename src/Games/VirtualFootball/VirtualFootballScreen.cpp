/*
 * Builds the football betting board under a layout document and drives it from round events.
 * Attach creates the round flow, binds the named elements, lays one cell per bet, then gives the
 * flow a callback that runs Begin. Begin asks for prices and wires the feed, whose opened and
 * locked events move the phase. Cells, prices and stakes are keyed or reset around the current
 * round, and the board stays locked in every phase but Open. Detach ends all of this once,
 * starting with the flow.
 */
#include "Games/VirtualFootball/VirtualFootballScreen.h"

#include "Feel/Feedback/GameFeedback.h"
#include "Feel/Money/CurrencyGlyph.h"
#include "Feel/Money/Money.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MotionTokens.h"
#include "GameKit/VirtualSports/RowGrid.h"
#include "GameKit/VirtualSports/SportContext.h"
#include "GameKit/VirtualSports/SportGloss.h"
#include "Games/VirtualFootball/LiveVirtualFootballFeed.h"
#include "Games/VirtualFootball/VfPitchElement.h"
#include "Games/VirtualFootball/VfTexts.h"
#include "Platform/Core/Log.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/ScrollView.h"
#include "Platform/Ui/Tree/Element.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace Casino::Games::VirtualFootball {

using Models::Money;
using Models::RoundPhase;
using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;
using VirtualSports::MarketCell;

namespace {

std::string Upper(std::string_view text)
{
    std::string out(text);
    // The cast parameter is unsigned because toupper is undefined for negative values, which bytes
    // above 127 can be as plain char. It works byte by byte, so in the default "C" locale only
    // ASCII letters change.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return out;
}

std::shared_ptr<Label> NewLabel(std::string_view text, std::initializer_list<std::string_view> classes)
{
    auto label = std::make_shared<Label>();
    for (const std::string_view cls : classes)
        label->AddClass(cls);
    label->SetText(std::string(text));
    return label;
}

} // namespace

void VirtualFootballScreen::Install()
{
    VirtualFootballScreenComponent::Install();
}

VirtualFootballScreen::VirtualFootballScreen(FeedFactory feedFactory) : _feedFactory(std::move(feedFactory))
{
}

VirtualFootballScreen::~VirtualFootballScreen()
{
    // Harmless if the screen was never attached or has already been detached, since Detach checks
    // both.
    Detach();
}

Money VirtualFootballScreen::Stake() const
{
    // The rail exists only between Bind and Detach; outside that span the default stake answers.
    return _rail ? _rail->Stake() : Money(Platform::Decimal(DefaultStake));
}

std::string VirtualFootballScreen::Amount(const Money& amount) const
{
    return _context.Amounts().Amount(amount.Value());
}

bool VirtualFootballScreen::IsBoardExpanded() const
{
    return _tabs && _tabs->IsBoardExpanded();
}

int VirtualFootballScreen::OpenMarket() const
{
    return _tabs ? _tabs->Open() : -1;
}

// --- start-up

void VirtualFootballScreen::Attach(Element* documentRoot, Client::Framework::GameContext context)
{
    if (documentRoot == nullptr) {
        Platform::Log::Error("VirtualFootballScreen: needs its layout document " +
                             std::string(kDocumentPath) + " as its source.");
        return;
    }
    // A second Attach does nothing. Detach leaves _root set, so an instance attaches at most once,
    // even after it has stopped.
    if (_root != nullptr) return;
    _context = std::move(context);
    _flow = std::make_unique<RoundCards::RoundTableFlow>();
    _root = _flow->AttachUnder(*documentRoot, kRootName, _context);
    Bind();
    BuildBoard();
    // This comes after Bind and BuildBoard so that the elements, tabs and cells exist by the time
    // Begin runs. Binding the callback to _life ties it to the screen's lifetime.
    _motion = _flow->StartMotion(_ladder, _context.Feedback, _life.Bind([this] { Begin(); }));
    SetReducedMotion(false);
}

void VirtualFootballScreen::Bind()
{
    Element* root = _root;
    _history = root->Q<Element>("history");
    _phaseBar = root->Q<Element>("phase-bar");
    _board = root->Q<Element>("board");
    _stage = root->Q<Element>("stage");
    _timeline = root->Q<Element>("timeline");
    _contextPanel = root->Q<Element>("context");
    _contextToggle = root->Q<Element>("context-toggle");
    _phaseLabel = root->Q<Label>("phase-label");
    _phaseClock = root->Q<Label>("phase-clock");
    _balanceAmount = root->Q<Label>("balance-amount");
    _betlineTotal = root->Q<Label>("betline-total");
    _betlineError = root->Q<Label>("betline-error");
    _teamAName = root->Q<Label>("team-a-name");
    _teamBName = root->Q<Label>("team-b-name");
    _teamAScore = root->Q<Label>("team-a-score");
    _teamBScore = root->Q<Label>("team-b-score");
    _verdict = root->Q<Label>("verdict");
    _sealedLine = root->Q<Label>("sealed-line");
    _fixtureId = root->Q<Label>("fixture-id");
    _proofLine = root->Q<Label>("proof-line");
    _readGoals = root->Q<Label>("read-goals");
    _readBtts = root->Q<Label>("read-btts");
    _readDraws = root->Q<Label>("read-draws");
    _boardScroll = root->Q<Platform::Ui::ScrollView>("board-scroll");
    _resultVerify = root->Q<Button>("result-verify");

    if (_stage != nullptr) {
        auto pitch = std::make_shared<VfPitchElement>();
        pitch->AddClass("vf__pitch");
        // _pitch is only a plain pointer; the stage holds the element from the insert on. Index 0
        // puts the pitch ahead of whatever the layout already placed there.
        _pitch = pitch.get();
        _stage->Insert(0, pitch);
    }
    _banner = std::make_unique<RoundCards::ResultBanner>(root, kPrefix, _context.Amounts(),
                                                         RoundCards::ResultBanner::Kind::Lost);
    RoundCards::StakeRailRules rules;
    rules.Presets = {10, 100, 500};
    rules.StakeCut = RoundCards::StakeRailRules::Cut::WholeHalf;
    // A stake change is felt, not heard.
    rules.TickVolume = 0.0f;
    // The length is asked for through a callback, not fixed here, so it follows the flow's current
    // value. FastMs answers 1 without a flow, which keeps the callback valid once Detach has reset
    // it.
    _rail = std::make_unique<RoundCards::StakeRail>(
        root, std::move(rules), [this] { return static_cast<float>(FastMs()); }, _context.Feedback);
    Client::Feel::CurrencyGlyph::Paint(root);
    VirtualSports::SportGloss::HideScrollers(_boardScroll);
    if (_teamAName != nullptr) _teamAName->SetText(Upper(VfBoard::Teams[0]));
    if (_teamBName != nullptr) _teamBName->SetText(Upper(VfBoard::Teams[1]));
    // Looked up again as a Button because _contextToggle is held as a plain Element, which offers
    // no Clicked.
    if (auto* toggle = root->Q<Button>("context-toggle"))
        _uiHooks.push_back(toggle->Clicked.Subscribe([this] { ToggleContext(); }));
    _context.Feel().ArmOnFirstGesture(root);
    // FIXME: "result-verify" opens the fairness sheet once the round flow keeps its records.
    GlossTheDock();

    VirtualSports::MarketTabRules tabRules;
    tabRules.Scroller = _boardScroll;
    tabRules.RowClass = std::string(kRowClass);
    _tabs = std::make_unique<VirtualSports::MarketTabs>(std::move(tabRules));
    BindMarketTab("tab-result", "group-result");
    BindMarketTab("tab-total", "group-total");
    BindMarketTab("tab-btts", "group-btts");
    BindMarketTab("tab-score", "group-score");
    // Runs once all four groups are bound, but before BuildBoard fills them, so the groups hold no
    // price cells yet.
    ShowGroup(0);
    _flow->BindBalance(_balanceAmount);
    _flow->BindCountdown(_phaseBar, _phaseClock);
    _flow->BindError(_betlineError, [this] { SyncBetlineRow(); });
    RenderBetline();
}

// --- the board

void VirtualFootballScreen::BuildBoard()
{
    // The second argument must equal a bet's Group() exactly; a key that matches no bet leaves the
    // group without cells and raises no error. The last is the number of cells in a row.
    BuildRowGroup("group-result", "result", 3);
    BuildRowGroup("group-total", "total", 2);
    BuildRowGroup("group-btts", "btts", 2);
    BuildScoreGroup("group-score");
}

// Takes the layout's note out of the group so the caller can add it back below the new cells. Only
// direct children that are labels count, and the first match wins; null means there is no note to
// restore.
std::shared_ptr<Element> VirtualFootballScreen::DetachNote(Element* host)
{
    if (host == nullptr) return nullptr;
    for (const auto& child : host->Children()) {
        if (child != nullptr && child->HasClass("vf__group-note") &&
            dynamic_cast<Label*>(child.get()) != nullptr) {
            // The copy keeps the note alive once its parent lets go. Removal may change the list
            // being walked, so the method returns at once instead of looping on.
            std::shared_ptr<Element> note = child;
            note->RemoveFromHierarchy();
            return note;
        }
    }
    return nullptr;
}

void VirtualFootballScreen::LayGroup(Element* group, std::string_view key, int perRow)
{
    // Cells keep the order of VfBoard::All(), which therefore decides their places on screen.
    // MakeCell also registers each one in _cells, so laying a group twice would replace its
    // entries.
    std::vector<std::shared_ptr<Element>> cells;
    for (const VfBet& bet : VfBoard::All())
        if (bet.Group() == key) cells.push_back(MakeCell(bet));
    VirtualSports::RowGrid::Lay(group, cells, perRow, kRowClass);
}

void VirtualFootballScreen::BuildRowGroup(std::string_view groupName, std::string_view key, int perRow)
{
    Element* group = _root->Q<Element>(groupName);
    // Without the group no cells are made, so its bets have no entry in _cells and later price
    // updates pass them by.
    if (group == nullptr) return;
    std::shared_ptr<Element> note = DetachNote(group);
    LayGroup(group, key, perRow);
    if (note) group->Add(note);
}

void VirtualFootballScreen::BuildScoreGroup(std::string_view groupName)
{
    Element* group = _root->Q<Element>(groupName);
    if (group == nullptr) return;
    std::shared_ptr<Element> note = DetachNote(group);
    // The order fixes the layout: axis title first, then the score grid, then the note at the
    // bottom.
    group->Add(NewLabel(VfTexts::AxisTitle(), {"vf__axis-title"}));
    LayGroup(group, "score", ScoresPerRow);
    if (note) group->Add(note);
}

// Builds one bet's button and the MarketCell that updates it. The cell gets plain pointers to the
// button and its labels, so the returned button must stay in the tree for as long as _cells holds
// the entry.
std::shared_ptr<Button> VirtualFootballScreen::MakeCell(const VfBet& bet)
{
    auto button = std::make_shared<Button>();
    button->AddClass("vf__cell");
    button->AddClass("vf__cell--tall");
    auto odds = NewLabel("", {"vf__cell-odds", "t-num", MarketCell::kEmptyClass});
    auto chance = NewLabel(bet.ChanceLabel(), {"vf__cell-chance", "t-num"});
    auto stake = NewLabel("", {"vf__cell-stake", "t-num"});
    button->Add(NewLabel(bet.Label(), {"vf__cell-name"}));
    button->Add(odds);
    button->Add(chance);
    button->Add(stake);
    Gloss(button.get());
    VirtualSports::MarketCellRules rules;
    // The formatter captures its own copy of the amounts, so it needs neither this screen nor
    // _context later.
    rules.Amount = [amounts = _context.Amounts()](const Platform::Decimal& value) {
        return amounts.Amount(value);
    };
    auto cell = std::make_unique<MarketCell>(bet.Key(), button.get(), stake.get(), odds.get(), chance.get(),
                                             std::move(rules));
    // Moving the unique_ptr into the map leaves the cell's address unchanged, so the click
    // handler's pointer stays good. That relies on each key being used once: a repeat would
    // destroy the earlier cell while its handler still points to it.
    MarketCell* raw = cell.get();
    _uiHooks.push_back(button->Clicked.Subscribe([this, raw] { OnCellPressed(*raw); }));
    _cells[bet.Key()] = std::move(cell);
    // Shows whatever _prices holds now. During Attach's build that is still empty, because prices
    // are first requested in Begin.
    ApplyPrice(*raw);
    return button;
}

// --- tabs

void VirtualFootballScreen::BindMarketTab(std::string_view tabName, std::string_view groupName)
{
    _tabs->Bind(_root, tabName, groupName);
}

void VirtualFootballScreen::ShowGroup(int index)
{
    if (_tabs) _tabs->ShowGroup(index);
}

void VirtualFootballScreen::TapMarket(int index)
{
    if (_tabs) _tabs->TapMarket(index);
}

void VirtualFootballScreen::SetBoardExpanded(bool on)
{
    if (_tabs) _tabs->SetBoardExpanded(on);
}

// --- gloss, prices, the context panel, motion

void VirtualFootballScreen::Gloss(Element* element)
{
    VirtualSports::SportGloss::Gloss(element, kPrefix);
}

void VirtualFootballScreen::GlossTheDock()
{
    VirtualSports::SportGloss::GlossEvery(_root, "chip", kPrefix);
    VirtualSports::SportGloss::GlossEvery(_root, "betslip__step", kPrefix);
    Gloss(_root->Q<Element>({}, "vf__stake"));
    Gloss(_resultVerify);
    Gloss(_contextToggle);
}

void VirtualFootballScreen::ApplyPrice(MarketCell& cell)
{
    cell.ShowPrice(_prices);
}

void VirtualFootballScreen::AdoptPrices(const VfPrices::PriceMap& published)
{
    // The map is replaced whole, not merged, so a key absent from the new one loses its old price.
    // It must be stored before the loop, as ApplyPrice reads _prices.
    _prices = published;
    for (auto& [key, cell] : _cells)
        ApplyPrice(*cell);
}

void VirtualFootballScreen::ToggleContext()
{
    VirtualSports::SportContext::Toggle(_contextPanel, _contextToggle, &_context.Feel());
}

void VirtualFootballScreen::SetReducedMotion(bool on)
{
    if (_root == nullptr) return;
    if (on)
        _root->AddClass("reduce-motion");
    else
        _root->RemoveClass("reduce-motion");
}

int64_t VirtualFootballScreen::FastMs() const
{
    // The floor of 1 keeps a zero or negative length from reaching callers, and the same 1 stands
    // in when there is no flow.
    return _flow ? std::max<int64_t>(1, _flow->FastMs()) : 1;
}

int64_t VirtualFootballScreen::NormalMs() const
{
    return _flow ? std::max<int64_t>(1, _flow->NormalMs()) : 1;
}

int64_t VirtualFootballScreen::SlowMs() const
{
    if (!_motion) return 1;
    // Unlike the other two, this length comes from _motion. The cast drops any fraction before the
    // floor applies, so a value under 1 ends up as 1.
    return std::max<int64_t>(1, static_cast<int64_t>(_motion->SlowMs()));
}

// --- the round flow's start and the records the bets need

void VirtualFootballScreen::Begin()
{
    if (_stopped) return;
    // Unknown locks the board, which then stays locked until an admitted round opens.
    SetPhase(RoundPhase::Unknown);
    _creditsBound = _flow->BindCredits(_context.Demo.get());
    // Requested before the feed is resolved, so the cells can still get prices when there is no
    // live transport. The callback uses this, and passing _life limits it to the screen's
    // lifetime.
    VfPrices::Fetch(
        _context.Api, [this](VfPrices::PriceMap prices) { AdoptPrices(prices); }, _life);
    if (!ResolveFeed()) {
        Platform::Log::Warning(std::string(VfTexts::kNoTransportWarning));
        return;
    }
    WireFeed();
}

// A feed already held wins, then the factory's. The live feed is the last resort, also when a
// factory returns null, and it needs both the API client and the socket.
bool VirtualFootballScreen::ResolveFeed()
{
    if (_feed) return true;
    if (_feedFactory) _feed = _feedFactory();
    if (!_feed && _context.Api && _context.Socket)
        _feed = std::make_shared<LiveVirtualFootballFeed>(_context.Api, _context.Socket);
    return _feed != nullptr;
}

void VirtualFootballScreen::WireFeed()
{
    if (!_feed || _wired) return;
    IVirtualFootballFeed& feed = *_feed;
    // Handlers go on before the room is attached and the feed subscribed, so an event raised by
    // either call is not missed. The _wired check above keeps a second call from doubling them.
    _feedHooks.push_back(feed.Opened().Subscribe([this](const Rounds::RoundOpened& e) { OnOpened(e); }));
    _feedHooks.push_back(feed.LockedEvent().Subscribe([this](const Rounds::RoundLocked& e) { OnLocked(e); }));
    _feedHooks.push_back(
        feed.BalanceMoved().Subscribe([this](const Rounds::BalanceChanged& e) { OnBalanceMoved(e); }));
    _wired = true;
    feed.AttachRoom();
    feed.Subscribe();
}

void VirtualFootballScreen::DetachFeed()
{
    if (_wired && _feed) {
        // Hooks are dropped first so nothing raised while leaving the room or unsubscribing calls
        // back into a screen being taken down.
        _feedHooks.clear();
        _wired = false;
        _feed->DetachRoom();
        _feed->Unsubscribe();
    }
    // Covers a feed that was resolved but never wired; after a wired teardown the list is already
    // empty.
    _feedHooks.clear();
    _feed.reset();
}

void VirtualFootballScreen::Detach()
{
    if (_root == nullptr || _stopped) return;
    // Set before any teardown, so a repeated or nested Detach returns early and a late Begin does
    // nothing.
    _stopped = true;
    // The flow goes first: its tick and its error clearing end with it.
    _flow.reset();
    _rail.reset();
    DetachFeed();
    _uiHooks.clear();
    // Every answer still on its way reaches nothing now.
    _life.End();
}

void VirtualFootballScreen::SetPhase(RoundPhase phase)
{
    // The phase is recorded even when the layout has no board; only the class change is skipped.
    _phase = phase;
    if (_board != nullptr) {
        if (phase == RoundPhase::Open)
            _board->RemoveClass("is-locked");
        else
            _board->AddClass("is-locked");
    }
}

void VirtualFootballScreen::OnOpened(const Rounds::RoundOpened& e)
{
    // A round the flow refuses must leave everything untouched, since the lines below wipe the
    // stakes and total of the current one.
    if (!_flow->AdmitOpen(e.RoundId)) return;
    _roundId = e.RoundId;
    _staked.clear();
    _roundTotal = Money();
    // Cells drop their old round state before the new limits and the Open phase apply, so the
    // board unlocks only once it is clean. The bet line is drawn last, from the reset total.
    for (auto& [key, cell] : _cells)
        cell->OnRoundOpen();
    AdoptLimits(e.MinStake, e.MaxStake);
    SetPhase(RoundPhase::Open);
    RenderBetline();
}

void VirtualFootballScreen::OnLocked(const Rounds::RoundLocked& e)
{
    // A lock the flow judges stale is dropped here; otherwise it could close a board that is open
    // for another round. Stakes are not touched on a lock and stay until the next admitted open.
    if (_flow->IsStale(e.RoundId)) return;
    SetPhase(RoundPhase::Locked);
}

} // namespace Casino::Games::VirtualFootball
