/*
 * Turns feed events, taps and table hooks into the wheel show's state and texts. Attach binds the
 * elements, builds the wheel and cells, makes the bonus stage and hooks the table, and only then
 * lets the feed start. A draw fills _outcome and asks the core to land the wheel; the hooks given
 * to the core read _outcome to show the result and extend the history. The bet count and peer
 * strip last one round, while the spins carry over from round to round. Bound elements may be
 * missing, so the drawing code tests them first.
 */
#include "Games/CrazyTime/CrazyTimeScreen.h"

#include "Feel/Depth/GlowLayer.h"
#include "Feel/Money/CurrencyGlyph.h"
#include "Feel/Money/Money.h"
#include "Feel/Motion/MotionTokens.h"
#include "GameArt/Wheels/ControlGloss.h"
#include "GameArt/Wheels/WheelElement.h"
#include "GameArt/Wheels/WheelSpin.h"
#include "GameKit/GameShows/ShowText.h"
#include "GameKit/Live/PublishedPrices.h"
#include "GameKit/Rounds/RoundPushRule.h"
#include "Games/CrazyTime/CtBoard.h"
#include "Games/CrazyTime/CtBonusRounds.h"
#include "Games/CrazyTime/CtWheel.h"
#include "Net/Rest/ApiClient.h"
#include "Net/Session/TokenStore.h"
#include "Platform/Core/Log.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/ScrollView.h"
#include "Platform/Ui/Documents/Scheduler.h"
#include "Platform/Ui/Tree/Element.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace Casino::Games::CrazyTime {

using Client::Feel::GameSound;
using Models::Money;
using Models::RoundPhase;
using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;

namespace {

constexpr std::string_view kShown = "is-shown";

std::optional<std::string> PositionOfSelection(const Net::JsonValue& selection)
{
    return CtBoard::PositionOf(selection);
}

bool IsPickableKey(std::string_view key)
{
    return CtBoard::IsPickable(key);
}

} // namespace

GameShows::ShowRules CrazyTimeScreen::Rules()
{
    // The kit's common table rules come first and this show's three volumes are then written over
    // them.
    GameShows::ShowRules rules =
        GameShows::MoneyWheelScreen::TableRules(kSlug, "ct-root", CtBoard::MinStake(), &PositionOfSelection);
    rules.Rail.TickVolume = kStakeTickVolume;
    rules.LossVolume = kLossVolume;
    rules.CoinVolume = kCoinVolume;
    return rules;
}

GameShows::MoneyWheelRules CrazyTimeScreen::WheelRules()
{
    GameShows::MoneyWheelRules rules;
    rules.ScreenName = "CrazyTimeScreen";
    rules.DocumentPath = kDocumentPath;
    rules.Segments = kSegments;
    rules.RimMarkFill = kRimMarkFill;
    rules.RimMarkFloor = kRimMarkFloor;
    rules.IsPickable = &IsPickableKey;
    return rules;
}

void CrazyTimeScreen::Install()
{
    CrazyTimeScreenComponent::Install();
}

CrazyTimeScreen::CrazyTimeScreen(FeedFactory feedFactory) : _feedFactory(std::move(feedFactory)) {}

CrazyTimeScreen::~CrazyTimeScreen()
{
    // A screen destroyed without an explicit Detach still unsubscribes its feed.
    Detach();
}

std::string CrazyTimeScreen::Describe(std::string_view code, const std::optional<std::string>& message)
{
    return GameShows::ShowTable::Describe(Rules().Words, code, message);
}

// --- attach

void CrazyTimeScreen::Attach(Element* documentRoot, Client::Framework::GameContext context)
{
    Element* root = _core.Attach(documentRoot, std::move(context));
    // With no root nothing below runs, so _root stays null and the feed is never started by this
    // call.
    if (root == nullptr) return;
    _root = root;
    Bind();
    BuildWheel();
    BuildBoard();
    // The stage needs the bound root, and must exist before the hooks and the feed can report to
    // it. Feed() still returns null at this point, so a stage has to ask for the feed later, not
    // in its constructor.
    _bonus = _makeBonus ? _makeBonus(_root, *this) : std::make_unique<CtBonusRounds>(_root, *this);
    _core.SetStage(_bonus.get());
    HookTable();
    _core.StartMotion([this] { StartFeed(); });
}

void CrazyTimeScreen::Bind()
{
    Element* root = _root;
    _core.BindControls();
    _history = root->Q<Platform::Ui::ScrollView>("history");
    if (_history != nullptr) {
        _history->SetHorizontalScrollerVisibility(Platform::Ui::ScrollerVisibility::Hidden);
        _history->SetVerticalScrollerVisibility(Platform::Ui::ScrollerVisibility::Hidden);
        _history->SetElastic(true);
    }
    _drought = root->Q<Label>("bonus-drought");
    _pulse = root->Q<Element>("pulse");
    _pulseCount = root->Q<Label>("pulse-count");
    _pulseLast = root->Q<Label>("pulse-last");
    _limits = root->Q<Label>("stake-limits");
    _demoCard = root->Q<Element>("demo-card");
    _demoHead = root->Q<Label>("demo-head");
    _demoNote = root->Q<Label>("demo-note");
    _guest = root->Q<Button>("guest-cta");
    if (auto* guestLabel = root->Q<Label>("guest-cta-label")) guestLabel->SetText("Sign in to play");
    if (_guest != nullptr) {
        // The subscription is kept in a member so that it lasts beyond Bind.
        _uiHooks.push_back(_guest->Clicked.Subscribe([this] {
            _context.Feel().LightPulse();
            (void)_context.MayPlay();
        }));
    }
    // These first draws give the guest button, hub, history and pulse a defined state before any
    // event arrives: an idle mark, one empty chip and a blank pulse.
    SyncGuest();
    SetHub("", std::string(kHubIdleMark), "");
    RenderHistory();
    RenderPulse();
    if (_context.Api) Live::PublishedPrices::Apply(root, _context.Api, kSlug);
}

void CrazyTimeScreen::BuildBoard()
{
    std::vector<std::string_view> keys;
    for (const CtPosition& position : CtBoard::All())
        keys.push_back(position.Key);
    // Each cell is given the number of wheel segments its key holds, or no figure if the board
    // does not know the key.
    _core.BuildCells(keys, [](std::string_view key) -> std::optional<int32_t> {
        const CtPosition* position = CtBoard::Find(key);
        return position != nullptr ? std::optional<int32_t>(position->Segments) : std::nullopt;
    });
}

void CrazyTimeScreen::HookTable()
{
    // The hooks capture this. The table that holds them belongs to _core, a member, so they do not
    // outlive the screen.
    GameShows::ShowTableHooks hooks;
    hooks.ClearRound = [this] { ClearRound(); };
    hooks.Locked = [this] { OnLocked(); };
    hooks.LimitsAdopted = [this] { RenderLimits(); };
    hooks.Resynced = [this](const Models::SubscribeAck& ack) { OnResyncLines(ack); };
    hooks.ShowLanded = [this](const Models::RoundView& view) { return ShowLandedAtOnce(view); };
    _core.HookTable(std::move(hooks));
    // Both callbacks read _outcome rather than take the result as an argument, so it must be
    // filled before the core is told to land.
    _core.SetHooks(
        {.ShowLanded = [this] { ShowLandedOnFelt(); }, .Landed = [this] { PushHistory(_outcome.Landed); }});
}

void CrazyTimeScreen::StartFeed()
{
    // A feed already held makes a second call do nothing; Detach clears it, after which a new one
    // can be made.
    if (_feed) return;
    _feed = _feedFactory ? _feedFactory() : nullptr;
    // The live feed is the fallback when there is no factory or it returned null, and it needs
    // both the api and the socket. Without any feed the screen stays up but only shows the
    // warning.
    if (!_feed && _context.Api && _context.Socket) _feed = std::make_shared<LiveCrazyTimeFeed>(_context);
    if (!_feed) {
        _table.ShowNoTransport(kNoTransportWarning);
        return;
    }
    ICrazyTimeFeed& feed = *_feed;
    _table.Keep(feed.RoundDrawn().Subscribe([this](const Models::RoundDrawnEvent& e) { OnRoundDrawn(e); }));
    _table.Keep(feed.PublicRoundSettled().Subscribe(
        [this](const Models::RoundSettledEvent& e) { OnPublicSettled(e); }));
    _table.Keep(feed.PeerBetPlaced().Subscribe([this](const CtPeerBet& bet) { OnPeerBet(bet); }));
    // The event's content is not used here; it is a cue to look again at who is playing and
    // whether the demo card applies.
    _table.Keep(feed.BalanceChanged().Subscribe([this](const Models::BalanceChangedEvent&) { SyncGuest(); }));
    _table.Keep(feed.BonusAnnounced().Subscribe([this](const Models::RoundBonusEvent& e) {
        if (_bonus) _bonus->OnBonusAnnounced(e);
    }));
    // Joining comes last, so that whatever the join brings finds its handlers already subscribed.
    _table.Join(feed);
}

void CrazyTimeScreen::Detach()
{
    _core.Leave();
    // The feed is told to unsubscribe while it is still held; the reset then makes Feed() null and
    // FeedStarted() false.
    if (_feed) _feed->Unsubscribe();
    _feed.reset();
}

void CrazyTimeScreen::SetReducedMotion(bool on)
{
    // Takes effect only once Attach has bound the root; an earlier call is not remembered.
    if (_root != nullptr) _root->EnableClass("reduce-motion", on);
}

// --- the round

void CrazyTimeScreen::ClearRound()
{
    // Everything tied to the previous round goes: bets that may pick, outcome, bet count and
    // peers. _spins is left alone because the history spans rounds.
    _core.PickableBets().clear();
    _outcome = CtOutcome{};
    if (_bonus) _bonus->OnRoundOpen();
    _tableBets = 0;
    _peers.clear();
    RenderPulse();
    SyncGuest();
    ShowLastResult();
}

void CrazyTimeScreen::ShowLastResult()
{
    // The last result comes from the core, since ClearRound has just emptied _outcome. A key the
    // board does not know is shown as it stands, and with nothing to recall the hub shows the idle
    // mark.
    if (_core.RecallLast()) {
        const std::string& last = _core.LastLanded();
        const CtPosition* position = CtBoard::Find(last);
        SetHub("", position != nullptr ? std::string(position->Mark) : last, "");
        return;
    }
    SetHub("", std::string(kHubIdleMark), "");
}

void CrazyTimeScreen::OnLocked()
{
    // The hub is wiped before the wheel speeds up, so the previous result is not read as this
    // spin's.
    SetHub("", std::string(kHubIdleMark), "");
    _core.SpinUp();
}

void CrazyTimeScreen::OnRoundDrawn(const Models::RoundDrawnEvent& e)
{
    _outcome = CtOutcome::FromJson(e.Outcome);
    _table.SetPhase(RoundPhase::Drawn);
    if (_bonus) _bonus->OnDrawn();
    // The phase and the bonus stage have moved on to the draw by now; without an outcome only the
    // landing is skipped.
    if (!_outcome.IsPresent()) return;
    _core.Land(_outcome.Position, _outcome.Landed, CtWheel::At(_outcome.Position));
}

void CrazyTimeScreen::ShowLandedOnFelt()
{
    // An unknown key still gets a readout: the raw key stands in for both the mark and the name.
    const CtPosition* position = CtBoard::Find(_outcome.Landed);
    SetHub("STOPPED ON", position != nullptr ? std::string(position->Mark) : _outcome.Landed,
           position != nullptr ? std::string(position->Label) : _outcome.Landed);
    if (_bonus) _bonus->ShowLanded(_outcome);
}

bool CrazyTimeScreen::ShowLandedAtOnce(const Models::RoundView& view)
{
    _outcome = CtOutcome::FromJson(view.Outcome);
    // False tells the table that the view held no result to show; _outcome has been replaced by
    // then in either case.
    if (!_outcome.IsPresent()) return false;
    _core.LandAtOnce(_outcome.Position, _outcome.Landed);
    return true;
}

void CrazyTimeScreen::OnPublicSettled(const Models::RoundSettledEvent& e)
{
    // The count can only grow within a round, so a late event with a lower figure does not pull it
    // back: with 7 shown, a count of 5 leaves 7. Only ClearRound returns it to zero.
    _tableBets = std::max(_tableBets, e.BetCount);
    RenderPulse();
    _table.OnPublicSettled(e);
}

void CrazyTimeScreen::OnPeerBet(const CtPeerBet& bet)
{
    _tableBets = std::max(_tableBets, bet.BetCount);
    RecordPeer(bet.DisplayName, bet.Stake);
    RenderPulse();
}

void CrazyTimeScreen::OnResyncLines(const Models::SubscribeAck& ack)
{
    _tableBets = std::max(_tableBets, ack.BetCount);
    // Without an api there are no tokens to compare with, and the check below is handed null.
    const Net::TokenStore* tokens = _context.Api ? _context.Api->Tokens().get() : nullptr;
    // The strip names other players, so the player's own bets are left out of it, though the count
    // above is the server's figure for the table.
    for (const Models::RoundBetView& bet : ack.Bets)
        if (!Rounds::RoundPushRule::IsThisPlayer(bet.Raw["userId"].AsInt(0), tokens))
            RecordPeer(bet.DisplayName, bet.Stake);
    RenderPulse();
}

void CrazyTimeScreen::RenderLimits()
{
    if (_limits == nullptr) return;
    const Money& min = _table.Phases().ServerMin();
    const Money& max = _table.Phases().ServerMax();
    // Both limits must be positive before the line is written; if either is not, the text is
    // emptied rather than showing half a range.
    _limits->SetText(min.IsPositive() && max.IsPositive()
                         ? "WHEEL TAKES  " + _table.Flow().Amount(min) + "  -  " + _table.Flow().Amount(max)
                         : std::string());
}

// --- the felt's figures

void CrazyTimeScreen::SetHub(const std::string& caption, const std::string& value, const std::string& landed)
{
    _core.SetHub(caption, value, landed);
}

void CrazyTimeScreen::PushHistory(const std::string& key)
{
    _spins.push_back(key);
    // The newest spin is at the back, so the 25th pushes out the oldest.
    while (_spins.size() > kHistoryWindow)
        _spins.pop_front();
    RenderHistory();
}

void CrazyTimeScreen::RenderHistory()
{
    if (_history != nullptr) {
        Element* strip = _history->ContentContainer();
        // The strip is rebuilt from _spins on each call, so its chips always match the window,
        // including the spins dropped from the front.
        strip->Clear();
        const auto chip = [strip](std::string_view glyph, bool bonus, bool empty) {
            auto item = GameShows::MoneyWheelScreen::HistoryChip(glyph, bonus, empty);
            strip->Add(item);
            return item.get();
        };
        Element* last = nullptr;
        for (const std::string& key : _spins) {
            const CtPosition* position = CtBoard::Find(key);
            // A key missing from the board shows as a question mark and does not count as a bonus.
            last = chip(position != nullptr ? position->Mark : std::string_view("?"),
                        position != nullptr && position->Group == CtGroup::Bonuses, false);
        }
        // An empty history gets a single dash chip. It is not recorded as the last chip, so no
        // scroll is scheduled for it.
        if (_spins.empty()) chip("\u2014", false, true);
        if (last != nullptr) {
            Platform::Ui::ScrollView* history = _history;
            _table.Flow().Later(_table.Flow().FastMs(), [history, last] { history->ScrollTo(*last); });
        }
    }
    RenderDrought();
}

CrazyTimeScreen::Drought CrazyTimeScreen::DroughtOf(const std::deque<std::string>& spins)
{
    // With no spins there is nothing to measure: blank text, not dry.
    if (spins.empty()) return {};
    const auto isBonus = [](const std::string& key) {
        const CtPosition* position = CtBoard::Find(key);
        return position != nullptr && position->Group == CtGroup::Bonuses;
    };
    // Searching from the newest end makes the distance the number of spins since the last bonus. A
    // bonus followed by two other results gives 2, a bonus just landed gives 0, and none in the
    // window leaves it unset.
    const auto newest = std::find_if(spins.rbegin(), spins.rend(), isBonus);
    std::optional<std::size_t> since;
    if (newest != spins.rend()) since = static_cast<std::size_t>(newest - spins.rbegin());
    Drought drought;
    drought.Text = GameShows::MoneyWheelScreen::DroughtLine(since, spins.size());
    // With no bonus in the window, all of its spins count as dry.
    const auto n = static_cast<int32_t>(since.value_or(spins.size()));
    const int32_t bonusSegments = CtBoard::BonusSegments();
    // The threshold is the average gap between bonuses, in whole spins. With 9 bonus segments, for
    // example, 54 / 9 = 6, so the sixth spin without one reads dry. Testing for at least one
    // segment first keeps the division from meeting zero.
    drought.Dry = bonusSegments >= 1 && n >= kSegments / bonusSegments;
    return drought;
}

void CrazyTimeScreen::RenderDrought()
{
    if (_drought == nullptr) return;
    const Drought drought = DroughtOf(_spins);
    _drought->SetText(drought.Text);
    _drought->EnableClass("is-dry", drought.Dry);
}

void CrazyTimeScreen::RecordPeer(const std::string& name, const Money& stake)
{
    // A nameless bet is left off the strip but still counts in the table's total, which is kept
    // separately.
    if (name.empty()) return;
    _peers.push_back(name + " " + stake.ToAmount(nullptr, Money::DisplayDecimals));
    // Only the latest three peers are kept; a fourth drops the oldest.
    while (_peers.size() > kPeerStripSize)
        _peers.pop_front();
}

void CrazyTimeScreen::RenderPulse()
{
    if (_pulseCount != nullptr)
        _pulseCount->SetText(_tableBets < 1    ? std::string()
                             : _tableBets == 1 ? std::string("1 bet on this spin")
                                               : std::to_string(_tableBets) + " bets on this spin");
    if (_pulseLast != nullptr) {
        std::string line;
        // The separator goes in only once the line has text, so none leads or trails.
        for (const std::string& peer : _peers)
            line += (line.empty() ? "" : std::string(kPeerSeparator)) + peer;
        _pulseLast->SetText(line);
    }
    // Either figure is enough to show the pulse, as a named peer may be known while the count is
    // still zero.
    if (_pulse != nullptr) _pulse->EnableClass(kShown, _tableBets >= 1 || !_peers.empty());
}

void CrazyTimeScreen::SyncGuest()
{
    // A guest is neither signed in nor on demo; a demo player does not get the sign-in button.
    const bool guest = !_context.SignedIn() && !_context.OnDemo();
    if (_guest != nullptr) _guest->EnableClass(kShown, guest);
    if (_root != nullptr) _root->EnableClass("is-guest", guest);
    RenderDemoCard();
}

void CrazyTimeScreen::RenderDemoCard()
{
    if (_demoCard == nullptr) return;
    // An empty reason means there is no refusal to show: the card is hidden and both its texts are
    // blanked.
    const std::string reason = _core.DemoRefusal();
    const bool shown = !reason.empty();
    if (_demoHead != nullptr) _demoHead->SetText(shown ? "CRAZY TIME CANNOT BE PLAYED IN DEMO" : "");
    if (_demoNote != nullptr) _demoNote->SetText(reason);
    _demoCard->EnableClass(kShown, shown);
}

} // namespace Casino::Games::CrazyTime
