/*
 * Steers a wheel round on screen by passing feed events to the shared core and round table, and
 * keeps what this game adds: the outcome, recent spins and live bets. Attach binds elements,
 * builds wheel, board and bonus stage, hooks the table and only then lets the feed start. A round
 * runs from ClearRound through OnLocked to OnRoundDrawn, which stores _outcome; the core's landing
 * hooks read it later to fill the hub and history. Elements may be missing from the document, so
 * the render methods check for null.
 */
#include "Games/NeonTime/NeonTimeScreen.h"

#include "Feel/Depth/GlowLayer.h"
#include "Feel/Money/CurrencyGlyph.h"
#include "Feel/Money/Money.h"
#include "Feel/Motion/MotionTokens.h"
#include "GameArt/Wheels/ControlGloss.h"
#include "GameArt/Wheels/WheelElement.h"
#include "GameArt/Wheels/WheelSpin.h"
#include "GameKit/GameShows/ShowText.h"
#include "GameKit/Live/PublishedPrices.h"
#include "Games/NeonTime/NtBoard.h"
#include "Games/NeonTime/NtTheatreStage.h"
#include "Games/NeonTime/NtWheel.h"
#include "Platform/Core/Log.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/ScrollView.h"
#include "Platform/Ui/Tree/Element.h"

#include <algorithm>
#include <utility>

namespace Casino::Games::NeonTime {

using Client::Feel::GameSound;
using Models::Money;
using Models::RoundPhase;
using Platform::Ui::Element;
using Platform::Ui::Label;

namespace {

constexpr std::string_view kShown = "is-shown";

std::optional<std::string> PositionOfSelection(const Net::JsonValue& selection)
{
    return NtBoard::PositionOf(selection);
}

bool IsPickableKey(std::string_view key)
{
    return NtBoard::IsPickable(key);
}

// A key the board doesn't know counts as no bonus.
bool IsBonus(std::string_view key)
{
    const NtPosition* position = NtBoard::Find(key);
    return position != nullptr && position->Group == NtGroup::Bonuses;
}

// An unknown key is shown as it came, so the hub still has something to say.
std::string LabelOf(const std::string& key)
{
    const NtPosition* position = NtBoard::Find(key);
    return position != nullptr ? std::string(position->Label) : key;
}

void ScrollerHidden(Platform::Ui::ScrollView* view)
{
    if (view == nullptr) return;
    view->SetHorizontalScrollerVisibility(Platform::Ui::ScrollerVisibility::Hidden);
    view->SetVerticalScrollerVisibility(Platform::Ui::ScrollerVisibility::Hidden);
    view->SetElastic(true);
}

} // namespace

// Static because _core is initialised from this and WheelRules while the screen is still being
// constructed; neither may depend on the screen's state. Describe also builds a set of its own for
// its wording.
GameShows::ShowRules NeonTimeScreen::Rules()
{
    GameShows::ShowRules rules =
        GameShows::MoneyWheelScreen::TableRules(kSlug, "nt-root", NtBoard::MinStake(), &PositionOfSelection);
    rules.Words.ClosedWhileSpinning = "Bets are closed while the wheel is spinning.";
    rules.Words.ClosedBetweenRounds = "Bets open again in a moment.";
    // The table's settlement closes the round for everyone watching; the player's own carries
    // the banner.
    rules.PublicSettlesPhase = true;
    rules.Rail.TickVolume = kStakeTickVolume;
    rules.LossVolume = kLossVolume;
    rules.CoinVolume = kCoinVolume;
    return rules;
}

GameShows::MoneyWheelRules NeonTimeScreen::WheelRules()
{
    GameShows::MoneyWheelRules rules;
    rules.ScreenName = "NeonTimeScreen";
    rules.DocumentPath = kDocumentPath;
    rules.Segments = kSegments;
    rules.RimMarkFill = kRimMarkFill;
    rules.RimMarkFloor = kRimMarkFloor;
    // The landed segment lights as the wheel starts to land, so the eye can follow it home.
    rules.MarkAtDraw = true;
    rules.HubLongClass = "nt__readout-value--long";
    rules.HubShortValue = kHubShortValue;
    rules.IsPickable = &IsPickableKey;
    return rules;
}

void NeonTimeScreen::Install()
{
    NeonTimeScreenComponent::Install();
}

NeonTimeScreen::NeonTimeScreen(FeedFactory feedFactory) : _feedFactory(std::move(feedFactory)) {}

NeonTimeScreen::~NeonTimeScreen()
{
    Detach();
}

std::string NeonTimeScreen::Describe(std::string_view code, const std::optional<std::string>& message)
{
    return GameShows::ShowTable::Describe(Rules().Words, code, message);
}

// --- attach

void NeonTimeScreen::Attach(Element* documentRoot, Client::Framework::GameContext context)
{
    // The context moves into the core; _context is a reference to the core's copy, so the steps
    // below read it from there. A null root ends the attach before anything is bound.
    Element* root = _core.Attach(documentRoot, std::move(context));
    if (root == nullptr) return;
    _root = root;
    // Each attach starts with full motion. SetReducedMotion does nothing without a root, so it has
    // to be called after this.
    _root->RemoveClass("reduce-motion");
    Bind();
    BuildWheel();
    BuildBoard();
    // The stage gets the whole screen, so it is made once the elements, wheel and cells exist.
    // _bonus owns it and the core is given only a raw pointer.
    _bonus = _makeBonus ? _makeBonus(_root, *this) : std::make_unique<NtTheatreStage>(_root, *this);
    _core.SetStage(_bonus.get());
    // The hooks go in before the feed can start, so the first round event already finds them.
    HookTable();
    _core.StartMotion([this] { StartFeed(); });
}

void NeonTimeScreen::Bind()
{
    Element* root = _root;
    _core.BindControls();
    ScrollerHidden(root->Q<Platform::Ui::ScrollView>("history-scroll"));
    ScrollerHidden(root->Q<Platform::Ui::ScrollView>("pick-scroll"));
    _history = root->Q<Element>("history");
    _drought = root->Q<Label>("drought");
    _liveBand = root->Q<Element>("live");
    _liveRail = root->Q<Element>("live-rail");
    _liveCount = root->Q<Label>("live-count");
    _demoCard = root->Q<Element>("demo-card");
    _demoHead = root->Q<Label>("demo-head");
    _demoLine = root->Q<Label>("demo-line");
    _demoNext = root->Q<Label>("demo-next");
    // These first renders put the empty state in place: no drought text, no live chips, and the
    // demo card according to the core's refusal.
    RenderDrought();
    RenderLive();
    RenderDemoCard();
    if (_context.Api) Live::PublishedPrices::Apply(root, _context.Api, kSlug);
}

void NeonTimeScreen::BuildBoard()
{
    std::vector<std::string_view> keys;
    for (const NtPosition& position : NtBoard::All())
        keys.push_back(position.Key);
    // Gives the core the number of wheel segments for a key, or none when the board has no such
    // position.
    _core.BuildCells(keys, [](std::string_view key) -> std::optional<int32_t> {
        const NtPosition* position = NtBoard::Find(key);
        return position != nullptr ? std::optional<int32_t>(position->Segments) : std::nullopt;
    });
}

void NeonTimeScreen::HookTable()
{
    GameShows::ShowTableHooks hooks;
    hooks.ClearRound = [this] { ClearRound(); };
    hooks.Locked = [this] { OnLocked(); };
    hooks.Resynced = [this](const Models::SubscribeAck& ack) { OnResyncLines(ack); };
    hooks.ShowLanded = [this](const Models::RoundView& view) { return ShowLandedAtOnce(view); };
    // Only the bazaar_dash bet's settlement is passed to the stage.
    hooks.BetSettled = [this](const std::string& key, const Models::SettledBet& bet) {
        if (key == "bazaar_dash" && _bonus) _bonus->OnSettledDash(bet);
    };
    hooks.Presented = [this](const Models::RoundSettledEvent&) {
        if (_bonus) _bonus->OnPresented(_outcome);
    };
    _core.HookTable(std::move(hooks));
    // Two separate moments of a landing: the first writes the hub and tells the stage, the second
    // adds the result to the history.
    _core.SetHooks(
        {.ShowLanded = [this] { ShowLandedOnFelt(); }, .Landed = [this] { PushHistory(_outcome.Landed); }});
}

void NeonTimeScreen::StartFeed()
{
    // A second call must not subscribe the handlers again. Detach clears _feed, which lets a later
    // call make a new one.
    if (_feed) return;
    _feed = _feedFactory ? _feedFactory() : nullptr;
    // The live feed is the fallback when there is no factory or it returned null, and it needs
    // both clients. Without them the table shows the warning and nothing is subscribed.
    if (!_feed && _context.Api && _context.Socket) _feed = std::make_shared<LiveNeonTimeFeed>(_context);
    if (!_feed) {
        _table.ShowNoTransport(kNoTransportWarning);
        return;
    }
    INeonTimeFeed& feed = *_feed;
    _table.Keep(feed.RoundDrawn().Subscribe([this](const Models::RoundDrawnEvent& e) { OnRoundDrawn(e); }));
    _table.Keep(
        feed.TableSettled().Subscribe([this](const Models::RoundSettledEvent& e) { OnTableSettled(e); }));
    _table.Keep(feed.BetPlaced().Subscribe([this](const Models::RoundBetEvent& e) { OnBetPlaced(e); }));
    // A changed balance matters here only while the table has no credits bound; the demo card is
    // then worked out again.
    _table.Keep(feed.BalanceChanged().Subscribe([this](const Models::BalanceChangedEvent&) {
        if (!_table.CreditsBound()) RenderDemoCard();
    }));
    _table.Keep(
        feed.BonusAnnounced().Subscribe([this](const Models::RoundBonusEvent& e) { OnBonusAnnounced(e); }));
    // Joining comes last, so that events which follow from it find the handlers above in place.
    _table.Join(feed);
}

void NeonTimeScreen::Detach()
{
    // The core leaves first, while the feed still exists; then the feed is unsubscribed and
    // released, after which Feed returns null.
    _core.Leave();
    if (_feed) _feed->Unsubscribe();
    _feed.reset();
}

void NeonTimeScreen::SetReducedMotion(bool on)
{
    if (_root != nullptr) _root->EnableClass("reduce-motion", on);
}

// --- the round

void NeonTimeScreen::ClearRound()
{
    // The old outcome and bets are dropped before the stage hears of the new round, so a stage
    // reading them through the screen doesn't see the last round's. A _betCount of -1 means no
    // count yet and renders as empty text.
    _core.PickableBets().clear();
    _outcome = NtOutcome{};
    _betCount = -1;
    _live.clear();
    if (_bonus) _bonus->OnRoundOpen();
    RenderLive();
    ShowLastResult();
}

void NeonTimeScreen::ShowLastResult()
{
    // RecallLast says whether there is an earlier result to show; the first round seen has none
    // and gets the plain caption.
    if (_core.RecallLast()) {
        SetHub("LAST", LabelOf(_core.LastLanded()));
        return;
    }
    SetHub("BETS OPEN", "");
}

void NeonTimeScreen::OnLocked()
{
    SetHub("SPINNING", "");
    _core.SpinUp();
}

void NeonTimeScreen::OnRoundDrawn(const Models::RoundDrawnEvent& e)
{
    // Stored before the phase changes and the stage is told, so both see the new outcome. If the
    // event carries none, the phase still becomes Drawn but the wheel isn't landed.
    _outcome = NtOutcome::FromJson(e.Outcome);
    _table.SetPhase(RoundPhase::Drawn);
    if (_bonus) _bonus->OnDrawn();
    if (!_outcome.IsPresent()) return;
    _core.Land(_outcome.Position, _outcome.Landed, NtWheel::At(_outcome.Position));
}

void NeonTimeScreen::ShowLandedOnFelt()
{
    SetHub("STOPPED ON", LabelOf(_outcome.Landed));
    if (_bonus) _bonus->ShowLanded(_outcome);
}

// Puts the wheel on its result without a spin, from a round view instead of a draw event. False
// tells the table that the view had no outcome and nothing was landed.
bool NeonTimeScreen::ShowLandedAtOnce(const Models::RoundView& view)
{
    _outcome = NtOutcome::FromJson(view.Outcome);
    if (!_outcome.IsPresent()) return false;
    _core.LandAtOnce(_outcome.Position, _outcome.Landed);
    return true;
}

void NeonTimeScreen::OnTableSettled(const Models::RoundSettledEvent& e)
{
    _table.OnPublicSettled(e);
}

void NeonTimeScreen::OnBetPlaced(const Models::RoundBetEvent& e)
{
    // A bet is dropped only when both round ids are known and differ: with round 41 on screen, 40
    // is dropped but 0 passes.
    if (RoundId() > 0 && e.RoundId > 0 && e.RoundId != RoundId()) return;
    // A count of zero or less leaves the last known count standing.
    if (e.BetCount > 0) _betCount = e.BetCount;
    if (!e.DisplayName.empty()) {
        // Newest goes in front and the oldest falls off the back beyond kLiveChips. A bet without
        // a name still updates the count but gets no chip.
        _live.push_front(LiveBet{e.DisplayName, e.Stake});
        while (_live.size() > kLiveChips)
            _live.pop_back();
    }
    RenderLive();
}

void NeonTimeScreen::OnResyncLines(const Models::SubscribeAck& ack)
{
    if (ack.BetCount > 0) _betCount = ack.BetCount;
    if (!ack.Bets.empty()) {
        _live.clear();
        // Read from the back so the last listed bet comes first, matching push_front above: A, B,
        // C, D gives D, C, B. Nameless bets are skipped without using up a place.
        for (auto it = ack.Bets.rbegin(); it != ack.Bets.rend() && _live.size() < kLiveChips; ++it)
            if (!it->DisplayName.empty()) _live.push_back(LiveBet{it->DisplayName, it->Stake});
    }
    RenderLive();
}

void NeonTimeScreen::OnBonusAnnounced(const Models::RoundBonusEvent& e)
{
    // Stricter than for bets: once a round is known, the ids must match exactly, so an event with
    // id 0 is dropped too.
    if (RoundId() > 0 && e.RoundId != RoundId()) return;
    if (_bonus) _bonus->OnBonusAnnounced(e);
}

// --- the felt's figures

void NeonTimeScreen::SetHub(const std::string& caption, const std::string& value)
{
    _core.SetHub(caption, value);
}

void NeonTimeScreen::PushHistory(const std::string& key)
{
    if (key.empty()) return;
    // _spins and the strip's chips share one order and one limit, kRailWindow. The spins are kept
    // even without a history element, since the drought line is worked out from them.
    _spins.push_front(key);
    while (_spins.size() > kRailWindow)
        _spins.pop_back();
    if (_history != nullptr) {
        const NtPosition* position = NtBoard::Find(key);
        auto item = GameShows::MoneyWheelScreen::HistoryChip(
            position != nullptr ? std::string_view(position->Label) : std::string_view("?"), IsBonus(key),
            false);
        // The placeholder goes before the first chip is inserted, so it doesn't count towards the
        // limit.
        if (auto* empty = _history->Q<Element>("history-empty")) empty->RemoveFromHierarchy();
        _history->Insert(0, item);
        while (_history->ChildCount() > kRailWindow)
            _history->RemoveAt(_history->ChildCount() - 1);
    }
    RenderDrought();
}

NeonTimeScreen::Drought NeonTimeScreen::DroughtOf(const std::deque<std::string>& spins)
{
    if (spins.empty()) return {};
    const auto newest =
        std::find_if(spins.begin(), spins.end(), [](const std::string& key) { return IsBonus(key); });
    // The newest bonus's index equals the number of spins since it: a bonus in third place gives
    // 2. It stays empty when the window holds no bonus.
    std::optional<std::size_t> since;
    if (newest != spins.end()) since = static_cast<std::size_t>(newest - spins.begin());
    // An empty optional differs from 0, so no bonus at all also reads dry; only a bonus on the
    // latest spin does not.
    return {GameShows::MoneyWheelScreen::DroughtLine(since, spins.size()), since != std::size_t{0}};
}

void NeonTimeScreen::RenderDrought()
{
    if (_drought == nullptr) return;
    if (_spins.empty()) {
        _drought->SetText("");
        return;
    }
    const Drought drought = DroughtOf(_spins);
    _drought->SetText(drought.Text);
    _drought->EnableClass("is-dry", drought.Dry);
}

void NeonTimeScreen::RenderLive()
{
    // -1 and 0 both give empty text, 1 gives "1 BET" and 5 gives "5 BETS".
    if (_liveCount != nullptr)
        _liveCount->SetText(_betCount < 1    ? std::string()
                            : _betCount == 1 ? std::string("1 BET")
                                             : std::to_string(_betCount) + " BETS");
    if (_liveBand != nullptr && (_betCount > 0 || !_live.empty())) _liveBand->AddClass(kShown);
    if (_liveRail == nullptr) return;
    // The chips are rebuilt from _live on every call, so callers change the list first and then
    // render.
    _liveRail->Clear();
    for (const LiveBet& bet : _live) {
        auto chip = std::make_shared<Element>();
        chip->AddClass("nt__live-chip");
        chip->SetPickingMode(Platform::Ui::PickingMode::Ignore);
        auto name = std::make_shared<Label>(bet.Name);
        name->AddClass("nt__live-name");
        auto stake = std::make_shared<Label>(Client::Feel::Money::Feed(bet.Stake.Value()));
        stake->AddClass("nt__live-stake");
        stake->AddClass("t-num");
        chip->Add(name);
        chip->Add(stake);
        _liveRail->Add(chip);
    }
}

void NeonTimeScreen::RenderDemoCard()
{
    if (_demoCard == nullptr) return;
    // An empty reason means demo play isn't refused; the texts are then cleared as well as the
    // card hidden.
    const std::string reason = _core.DemoRefusal();
    const bool shown = !reason.empty();
    if (_demoHead != nullptr) _demoHead->SetText(shown ? "NEON TIME CANNOT BE PLAYED IN DEMO" : "");
    if (_demoLine != nullptr) _demoLine->SetText(reason);
    if (_demoNext != nullptr)
        _demoNext->SetText(
            shown ? "The wheel runs for everyone \u2014 watch a spin, then sign in to play it for real."
                  : "");
    _demoCard->EnableClass(kShown, shown);
}

} // namespace Casino::Games::NeonTime
