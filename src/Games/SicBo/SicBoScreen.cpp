// The round flow of the table: binding, the feed's events, round adoption and the settlement.
// Bets are in SicBoScreenBets.cpp, the dice in SicBoScreenDice.cpp.
#include "Games/SicBo/SicBoScreen.h"

#include "Feel/Money/Money.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MotionTokens.h"
#include "GameKit/Live/PublishedPrices.h"
#include "GameKit/RoundCards/ResultBanner.h"
#include "GameKit/RoundCards/StakeRail.h"
#include "Games/SicBo/SbDie.h"
#include "Json/JsonValue.h"
#include "Models/BalanceChangedEvent.h"
#include "Models/RoundViews.h"
#include "Platform/Core/Log.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Element.h"

#include <algorithm>
#include <utility>

namespace Casino::Games::SicBo {

using Models::Money;
using Models::RoundPhase;
using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;

namespace {

constexpr std::string_view kCellRoundClasses[] = {"is-pending", "is-staked", "is-won", "is-lost"};
// The order matters: RenderPhaseDot uses its tone as the index into this array.
constexpr std::string_view kDotClasses[] = {"sb__phase-dot--open", "sb__phase-dot--locked",
                                            "sb__phase-dot--settled"};

} // namespace

void SicBoScreen::Install()
{
    SicBoScreenComponent::Install();
}

SicBoScreen::SicBoScreen(FeedFactory feedFactory) : _feedFactory(std::move(feedFactory)) {}

SicBoScreen::~SicBoScreen()
{
    Detach();
}

// Replaces the feed factory, so it has to run before StartFeed makes the feed. The factory reads
// _context only when it is called, which picks up what Attach stored, and swaps the transport in a
// copy, leaving the screen's own context as it was. If either pointer is null, the earlier factory
// stays.
void SicBoScreen::UseLiveTransport(std::shared_ptr<Net::ApiClient> api,
                                   std::shared_ptr<Net::SocketClient> socket)
{
    if (!api || !socket) return;
    _feedFactory = [this, api = std::move(api), socket = std::move(socket)]() -> std::shared_ptr<ISicBoFeed> {
        Client::Framework::GameContext own = _context;
        own.Api = api;
        own.Socket = socket;
        return std::make_shared<LiveSicBoFeed>(own);
    };
}

Money SicBoScreen::CurrentStakeOn(std::string_view key) const
{
    // A key without a stake reads as zero, so callers need no check of their own.
    const auto it = _staked.find(key);
    return it == _staked.end() ? Money::Zero : it->second;
}

// --- binding

void SicBoScreen::Attach(Element* documentRoot, Client::Framework::GameContext context)
{
    if (documentRoot == nullptr) {
        Platform::Log::Error("SicBoScreen: needs its layout document " + std::string(kDocumentPath) + ".");
        return;
    }
    // A second call while a root is set changes nothing, which keeps the click subscriptions from
    // doubling.
    if (_root != nullptr) return;
    // The order below matters: _life is renewed before callbacks are bound to it, the context is
    // stored before the flow and the feed factory use it, and the cells exist before prices are
    // fetched. The feed starts from the callback given to StartMotion, not directly from here.
    _life.Renew();
    _context = std::move(context);
    _root = _flow.AttachUnder(*documentRoot, "sb-root", _context);
    Bind();
    BuildBoard();
    FetchPrices();
    _motion = _flow.StartMotion(_ladder, _context.Feedback, _life.Bind([this] { StartFeed(); }));
}

// Looks up the layout's elements by name and wires the helpers to them. Several labels are
// optional and are checked for null where they are used. BindPhases comes last because it hands
// over the banner, board and phase labels set up above it.
void SicBoScreen::Bind()
{
    Element* root = _root;
    _board = root->Q<Element>("board");
    _history = root->Q<Element>("history");
    _phaseBar = root->Q<Element>("phase-bar");
    _phaseDot = root->Q<Element>("phase-dot");
    _total = root->Q<Element>("total");
    _totalValue = root->Q<Label>("total-value");
    _totalVerdict = root->Q<Label>("total-verdict");
    _phaseLabel = root->Q<Label>("phase-label");
    _phaseClock = root->Q<Label>("phase-clock");
    _balanceLabel = root->Q<Label>("balance-amount");
    _betline = root->Q<Label>("betline-total");
    _error = root->Q<Label>("betline-error");
    _players = root->Q<Label>("players");
    _roundMeta = root->Q<Label>("round-meta");
    _repeat = root->Q<Button>("repeat-last");
    if (_repeat != nullptr) {
        _uiHooks.push_back(_repeat->Clicked.Subscribe([this] { RepeatLast(); }));
        // Repeat starts disabled; RenderRepeat decides on it again when a round opens or locks and
        // after a settlement.
        _repeat->SetEnabled(false);
    }
    RenderSocial();
    BindDice();
    _banner = std::make_unique<RoundCards::ResultBanner>(root, "sb", _context.Amounts());
    // The rail's taps give the light pulse alone: the bet tick belongs to a stake sent.
    _rail = std::make_unique<RoundCards::StakeRail>(
        root,
        RoundCards::StakeRailRules{{10, 100, 500}, RoundCards::StakeRailRules::Feedback::PulseThenTick, 0.0f},
        [this] { return static_cast<float>(_flow.FastMs()); }, _context.Feedback);
    BindTabs();
    RenderBetline();
    // Shows the no-figure placeholder rather than a zero until a balance is known.
    if (_balanceLabel != nullptr) _balanceLabel->SetText(std::string(Client::Feel::Money::kNoFigure));
    _flow.BindBalance(_balanceLabel);
    _flow.BindCountdown(_phaseBar, _phaseClock);
    _flow.BindError(_error);
    BindPhases();
}

void SicBoScreen::BindTabs()
{
    static constexpr std::pair<const char*, const char*> kPairs[] = {
        {"tab-main", "group-main"},   {"tab-totals", "group-totals"}, {"tab-triples", "group-triples"},
        {"tab-pairs", "group-pairs"}, {"tab-combos", "group-combos"}, {"tab-faces", "group-faces"}};
    for (const auto& [tabName, groupName] : kPairs) {
        auto* tab = _root->Q<Button>(tabName);
        auto* group = _root->Q<Element>(groupName);
        // A tab without its group, or a group without its tab, is skipped whole, so _tabs and
        // _groups stay parallel. The index is taken from the list and not from kPairs: with the
        // triples pair absent, pairs gets index 2.
        if (tab == nullptr || group == nullptr) continue;
        const std::size_t index = _tabs.size();
        _tabs.push_back(tab);
        _groups.push_back(group);
        _uiHooks.push_back(tab->Clicked.Subscribe([this, index] { ShowGroup(index); }));
    }
    if (!_groups.empty()) ShowGroup(0);
}

void SicBoScreen::ShowGroup(std::size_t index)
{
    // Sets both classes on every entry, so exactly one tab and its group are on whenever the index
    // is in range.
    for (std::size_t i = 0; i < _groups.size(); ++i) {
        _groups[i]->EnableClass("is-shown", i == index);
        _tabs[i]->EnableClass("is-selected", i == index);
    }
}

void SicBoScreen::BuildBoard()
{
    for (const SbBet& bet : SbBoard::All()) {
        auto* button = _root->Q<Button>("bet-" + bet.Key);
        // A bet whose button is not in the layout gets no cell; later code therefore looks keys up
        // and does not assume that all 52 are there.
        if (button == nullptr) continue;
        _cells.emplace(bet.Key, Cell{bet, button, _root->Q<Label>("stakeon-" + bet.Key)});
        // The click handler owns its copy of the key, which OnCellPressed receives on each tap.
        const std::string key = bet.Key;
        _uiHooks.push_back(button->Clicked.Subscribe([this, key] { OnCellPressed(key); }));
        // The empty name leaves the class as the only filter, so this finds the odds label inside
        // this one button.
        if (auto* odds = button->Q<Label>({}, kOddsClass)) _oddsLabels.emplace(bet.Key, odds);
    }
}

// Runs after BuildBoard, since the answer is written into _oddsLabels. A key without a published
// price, or with a price that gives no text, keeps the label the layout gave it. The callback is
// bound to _life, which Detach ends.
void SicBoScreen::FetchPrices()
{
    if (!_context.Api) return;
    Live::PublishedPrices::Fetch(_context.Api, kSlug,
                                 _life.Bind([this](const Live::PublishedPrices::PriceMap& prices) {
                                     for (const auto& [key, label] : _oddsLabels) {
                                         const auto price = prices.find(key);
                                         if (price == prices.end()) continue;
                                         const auto text = Live::PublishedPrices::Label(price->second);
                                         if (text && !text->empty()) label->SetText(*text);
                                     }
                                 }));
}

void SicBoScreen::StartFeed()
{
    // Keeps an open feed, so a repeated call cannot open a second one.
    if (_flow.Feed() != nullptr) return;
    ISicBoFeed* feed =
        _flow.MakeFeed<LiveSicBoFeed>(_feedFactory, _context, kNoTransportWarning, kNoTransportText);
    // Without a feed no round can arrive, so the phase is set to Unknown and nothing is opened.
    if (feed == nullptr) {
        _phases.SetPhase(RoundPhase::Unknown, {});
        return;
    }
    // Credits are bound first because OpenFeed takes the result. When the demo credits drive the
    // balance, _creditsBound also makes OnBalanceChanged and AdoptSettlement leave the figure
    // alone.
    _creditsBound = _flow.BindCredits(_context.Demo.get());
    _flow.OpenFeed(*feed, *this, !_creditsBound, kTickMs, [this] { _phases.Tick(); });
}

// Also called by the destructor, so it may run twice. _life ends first, before the dice, the
// rattle and the feed are stopped, so that callbacks bound to it are closed off ahead of the
// teardown.
void SicBoScreen::Detach()
{
    _life.End();
    StopDice();
    StopRattle();
    _flow.DropFeed();
}

// --- phases and round adoption

void SicBoScreen::BindPhases()
{
    _phases.Bind(_phaseLabel, _phaseBar, {_board}, _banner.get());
    RoundCards::RoundPhaseHooks hooks;
    hooks.EnableBets = RoundCards::RoundPhaseHooks::CellButtons(_cells);
    hooks.Opened = [this] { RenderRepeat(); };
    hooks.Locked = [this] { RenderRepeat(); };
    hooks.ClearRound = [this] { ClearRound(); };
    hooks.Ticked = [this] { RenderPhaseDot(); };
    hooks.Resynced = [this](const Models::SubscribeAck& ack) {
        _betCount = ack.BetCount;
        RenderSocial();
    };
    hooks.ShowOutcome = [this](const Models::RoundView& view) {
        _outcome = SbOutcome::FromJson(view.Outcome);
        if (_outcome.IsPresent()) ShowRollImmediately(_outcome);
    };
    _phases.SetHooks(std::move(hooks));
}

void SicBoScreen::RenderPhaseDot()
{
    if (_phaseDot == nullptr) return;
    const RoundPhase phase = _phases.Phase();
    // Open gives tone 0, Locked and Drawn share tone 1, and every other phase, Unknown included,
    // falls to the settled tone 2.
    const std::size_t tone = phase == RoundPhase::Open                                   ? 0
                             : phase == RoundPhase::Locked || phase == RoundPhase::Drawn ? 1
                                                                                         : 2;
    for (std::size_t i = 0; i < std::size(kDotClasses); ++i)
        _phaseDot->EnableClass(kDotClasses[i], i == tone);
}

// Returns the table to an empty round: stakes, outcome, cell marks, dice and counts. _lastStakes
// is left alone, so the previous stakes can still be repeated in the new round.
void SicBoScreen::ClearRound()
{
    ++_rollGeneration;
    _staked.clear();
    _roundTotal = Money::Zero;
    _outcome = SbOutcome{};
    // Zero means that no settlement has been adopted yet; a leftover id would make AdoptSettlement
    // treat that round as done.
    _settledRoundId = 0;
    for (auto& [key, cell] : _cells) {
        for (const std::string_view each : kCellRoundClasses)
            cell.Button->RemoveClass(each);
        if (cell.StakeLabel != nullptr) cell.StakeLabel->SetText("");
    }
    ResetFelt();
    _betCount = 0;
    RenderSocial();
    RenderBetline();
}

void SicBoScreen::OnResynced(const Models::SubscribeAck& ack)
{
    // A snapshot of another round than the one shown means the rounds between were missed: the
    // old round's stakes, cells and banner go first, as a round opening clears them. (The phase
    // table resets a later round itself.)
    if (ack.Ok && ack.Round) {
        const int64_t shown = _flow.RoundId();
        const int64_t view = ack.Round->RoundId;
        // Example: with round 50 shown, a snapshot of 48 is reset here, while 53 counts as later
        // and is left to the phase table. With no round shown, any view above 0 is reset here too.
        const bool later = shown > 0 && view > shown;
        if (view != shown && !later) _phases.ResetRound();
    }
    _phases.OnResynced(ack);
}

void SicBoScreen::OnRoundDrawn(const Models::RoundDrawnEvent& e)
{
    if (!_flow.AdmitRound(e.RoundId)) return;
    _outcome = SbOutcome::FromJson(e.Outcome);
    _phases.SetPhase(RoundPhase::Drawn, {});
    // An outcome without three dice still moves the phase to Drawn, but starts neither the tumble
    // nor the demo fetch.
    if (!_outcome.IsPresent()) return;
    StartTumble();
    FetchDemoSettlement(e.RoundId);
}

void SicBoScreen::OnRoundSettled(const Models::RoundSettledEvent& e)
{
    if (!_flow.AdmitRound(e.RoundId)) return;
    _phases.SetPhase(RoundPhase::Settled, e.NextRoundIn);
    AdoptSettlement(e);
}

void SicBoScreen::OnPublicSettled(const Models::RoundSettledEvent& e)
{
    if (!_flow.AdmitRound(e.RoundId)) return;
    // A count of zero is taken as not sent and keeps the last figure.
    if (e.BetCount > 0) _betCount = e.BetCount;
    RenderSocial();
    // Outside demo play this event only updates the bet count. In demo play it also moves the
    // phase, refreshes the credits and fetches the settlement, which the drawn event may already
    // have asked for.
    if (!_context.OnDemo()) return;
    _phases.SetPhase(RoundPhase::Settled, e.NextRoundIn);
    _context.Demo->Refresh();
    FetchDemoSettlement(e.RoundId);
}

void SicBoScreen::OnPeerBet(const SbPeerBet& bet)
{
    // Drops a bet only when both round ids are known and differ; if either is 0, it is let
    // through.
    if (_flow.RoundId() > 0 && bet.RoundId > 0 && bet.RoundId != _flow.RoundId()) return;
    // The event carries the running count, so it replaces the figure and is not added to it.
    if (bet.BetCount > 0) _betCount = bet.BetCount;
    RenderSocial();
}

void SicBoScreen::OnBalanceChanged(const Models::BalanceChangedEvent& e)
{
    if (_creditsBound) return;
    // An unknown balance is shown as unknown and not as the event's number.
    if (e.BalanceKnown)
        _flow.SetBalance(e.Balance);
    else
        _flow.ShowBalanceUnknown();
}

void SicBoScreen::RenderSocial()
{
    if (_players != nullptr) {
        _players->SetText(_betCount < 1    ? std::string("no bets yet")
                          : _betCount == 1 ? std::string("1 bet this round")
                                           : std::to_string(_betCount) + " bets this round");
    }
    if (_roundMeta != nullptr)
        _roundMeta->SetText(_flow.RoundId() >= 1 ? "round #" + std::to_string(_flow.RoundId())
                                                 : std::string());
}

// --- settlement

void SicBoScreen::FetchDemoSettlement(int64_t roundId)
{
    // Needs a real round id, an open feed and demo play, and skips a round already adopted. Both
    // the drawn and the public settled event lead here, so two fetches can be under way for one
    // round; AdoptSettlement drops the second answer.
    if (roundId < 1 || _flow.Feed() == nullptr || roundId == _settledRoundId || !_context.OnDemo()) return;
    _flow.Feed()->FetchDemoSettlement(
        roundId, _life.Bind([this](const Models::RoundSettledEvent& e) { AdoptSettlement(e); }));
}

// Single entry for settlements, from the player's own event or from a demo fetch. With round 70
// shown, an event for 69 is dropped, and so is a second one for 70. A settlement without a round
// id passes this check.
void SicBoScreen::AdoptSettlement(const Models::RoundSettledEvent& e)
{
    if (e.RoundId > 0 &&
        ((_flow.RoundId() > 0 && e.RoundId != _flow.RoundId()) || e.RoundId == _settledRoundId))
        return;
    // Recorded before the reveal check, so a repeat that arrives while the dice are still rolling
    // is dropped as well.
    _settledRoundId = e.RoundId;
    // While the dice roll the kit holds the figure too: the money moves when they land.
    if (e.Balance && !_creditsBound) _flow.SetBalance(*e.Balance);
    // Showing the result now would give it away before the dice land, so the flow keeps the
    // settlement until the reveal is over.
    if (_flow.RevealRunning()) {
        _flow.HoldSettlement(e);
        return;
    }
    PresentSettlement(e);
}

void SicBoScreen::PresentSettlement(const Models::RoundSettledEvent& e)
{
    // A round without bets leaves _lastStakes untouched, so sitting one out does not lose the
    // stakes to repeat.
    if (e.Bets.empty()) {
        RenderBetline();
        return;
    }
    _lastStakes.clear();
    for (const Models::SettledBet& bet : e.Bets) {
        const std::string key = RoundCards::SelectionKey(bet);
        if (key.empty()) {
            Platform::Log::Warning("sic_bo: settled bet " + std::to_string(bet.BetId) +
                                   " carries no readable selection; its cell cannot be marked.");
            continue;
        }
        // Adds up stakes on the same key and keeps the order of first appearance: 10 on small, 20
        // on odd and 10 on small become small 20, odd 20. A linear search is enough for a list
        // this short.
        auto last = std::find_if(_lastStakes.begin(), _lastStakes.end(),
                                 [&key](const auto& entry) { return entry.first == key; });
        if (last == _lastStakes.end())
            _lastStakes.emplace_back(key, bet.Stake);
        else
            last->second += bet.Stake;
        // Only logged: the stake is already in _lastStakes, and the marking loop below skips keys
        // without a cell.
        if (!_cells.contains(key))
            Platform::Log::Warning("sic_bo: settled bet " + std::to_string(bet.BetId) + " is on '" + key +
                                   "', which is not a cell on this board.");
    }
    // Each cell shows its key's bets together: two taps on one key are one stake on the felt.
    for (const auto& [key, bet] : RoundCards::BetsByCell(e, RoundCards::SelectionKey)) {
        const auto it = _cells.find(key);
        if (it == _cells.end()) continue;
        Cell& cell = it->second;
        cell.Button->RemoveClass("is-pending");
        cell.Button->RemoveClass("is-staked");
        // Any positive payout marks the cell as won, even one below the stake: 20 staked with 10
        // paid shows +10. A cell that paid nothing shows its stake instead.
        cell.Button->AddClass(bet.Payout.IsPositive() ? "is-won" : "is-lost");
        if (cell.StakeLabel != nullptr)
            cell.StakeLabel->SetText(bet.Payout.IsPositive() ? "+" + _flow.Amount(bet.Payout)
                                                             : _flow.Amount(bet.Stake));
    }
    const RoundCards::SettlementTotals totals = RoundCards::SettlementTotals::Of(e);
    // Judged on the whole round: one paying bet is enough for it not to count as lost, whatever
    // the other cells did. The light pulse below also needs a positive stake.
    const bool lost = !totals.Paid.IsPositive();
    (void)RoundCards::RoundTableFlow::ShowVerdict(*_banner, _ladder.get(), _context, totals,
                                                  {"WON", "PART BACK", "LOST", kBustLevel});
    if (lost && totals.Staked.IsPositive()) _context.Feel().LightPulse();
    RenderBetline();
    RenderRepeat();
}

} // namespace Casino::Games::SicBo
