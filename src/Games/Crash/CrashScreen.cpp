/*
 * Follows a crash round from betting window to flight and draws it. On first enable it builds the
 * plot and bets panel, binds the layout's elements and makes two slips; the feed starts only once
 * the motion tokens have resolved. Feed events reach handler methods, while a repeating tick reads
 * the phase and round timestamps in the members, turns server time into a multiplier and passes it
 * to the readout, slips and curve. Disabling drops the feed and tick but keeps the bound scene, so
 * a later enable only needs a new feed.
 */
#include "Games/Crash/CrashScreen.h"

#include "App/GameScreenRegistry.h"
#include "Feel/Depth/ScreenDepth.h"
#include "Feel/Money/Money.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MotionTokens.h"
#include "Feel/Motion/MultiplierHeat.h"
#include "Feel/Motion/NumberTicker.h"
#include "Games/Crash/CrashBetSlip.h"
#include "Games/Crash/CrashBetsPanel.h"
#include "Games/Crash/CrashCabinetElement.h"
#include "Games/Crash/CrashCurve.h"
#include "Games/Crash/CrashCurveElement.h"
#include "Games/Crash/CrashFeed.h"
#include "Games/Crash/CrashPlotOverlay.h"
#include "Games/Crash/CrashSkyElement.h"
#include "Games/Crash/CrashTargetSheet.h"
#include "Platform/Core/ArgumentException.h"
#include "Platform/Core/Log.h"
#include "Platform/Host/DocumentView.h"
#include "Platform/Host/GameObject.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/TemplateContainer.h"
#include "Platform/Ui/Events/Events.h"

#include <algorithm>
#include <utility>

namespace Casino::Games::Crash {

using Client::Feel::GameSound;
using Client::Feel::HeatTier;
using Client::Feel::Money;
using Client::Feel::MultiplierHeat;
using Platform::Decimal;
using Platform::Ui::Element;
using Platform::Ui::Label;

const Decimal CrashScreen::OpeningTarget = Decimal::Parse("2.00");
// TrendText compares with >=, so a round that crashed at exactly 2.00 counts as over.
const Decimal CrashScreen::TrendThreshold = Decimal::Parse("2.00");

namespace {

// SetStatus strips each of these before adding a modifier. A modifier that is not listed here
// would stay on the label after the next status.
constexpr std::string_view kStatusClasses[] = {"crash__status--loss", "crash__status--win",
                                               "crash__status--pending"};
constexpr std::string_view kVerdictWon = "crash__verdict--won";
constexpr std::string_view kVerdictLost = "crash__verdict--lost";
constexpr std::string_view kShown = "is-shown";
constexpr std::string_view kLive = "is-live";
constexpr std::string_view kIdle = "is-idle";
constexpr float kRisingPitch = 1.0f;

Decimal OneHundredth()
{
    return Decimal::Parse("1.00");
}

} // namespace

CrashScreen::CrashScreen(Client::Framework::GameContext context, Services services)
    : _context(std::move(context)), _services(std::move(services)), _liveMultiplier(OneHundredth())
{
    // The default factory captures the clients by value, so it does not reach back into the
    // screen. It runs at each StartFeed, giving every start its own feed, and returns null without
    // an Api or Socket, which StartFeed turns into "NOT CONNECTED".
    if (!_services.MakeFeed)
        _services.MakeFeed = [api = _context.Api, socket = _context.Socket,
                              clock = _context.Clock]() -> std::shared_ptr<ICrashFeed> {
            if (api == nullptr || socket == nullptr) return nullptr;
            return std::make_shared<CrashFeed>(api, socket, clock);
        };
}

void CrashScreen::Install()
{
    const bool known = App::GameScreenRegistry::SetScreen(kSlug, [](Platform::Host::GameObject& layer) {
        layer.AddComponent<CrashScreen>(Client::Framework::GameContext::ForApp());
    });
    if (!known) Platform::Log::Error("[crash] the game-layer registry has no \"crash\" row.");
}

// The geometry callback, the tick and the feed handlers all capture this, while the root and the
// feed are shared objects that may live longer. Each is therefore detached here, even if OnDisable
// did not run first.
CrashScreen::~CrashScreen()
{
    if (auto root = _root.lock(); root != nullptr && _geometryCallback != 0)
        root->UnregisterCallback(_geometryCallback);
    if (_tick) _tick->Cancel();
    _feedHandlers.clear();
    if (_feedSource) _feedSource->Unsubscribe();
}

// Read only while OnEnable binds for the first time; once _bound is set, a new view changes
// nothing.
void CrashScreen::SetDocument(std::shared_ptr<Platform::Host::DocumentView> view)
{
    _givenView = std::move(view);
}

// Returns a borrowed pointer: the lock on the root ends with this call, so use the result at once
// and do not store it. Null means either that the root is gone or that no element has that name
// and type.
template <typename T> T* CrashScreen::Find(std::string_view name) const
{
    auto root = _root.lock();
    return root != nullptr ? root->Q<T>(name) : nullptr;
}

Element* CrashScreen::Named(std::string_view name) const
{
    return Find<Element>(name);
}

// Null until OnEnable has built the plot, which owns the curve element.
CrashCurveElement* CrashScreen::Curve() const
{
    return _plot ? &_plot->Curve() : nullptr;
}

bool CrashScreen::HasSession() const
{
    return _context.SignedIn();
}

bool CrashScreen::CanPlay() const
{
    return _context.OnDemo() || HasSession();
}

// --- life

void CrashScreen::OnEnable()
{
    if (_bound) {
        // Enabled again on the same layout: the scene stands, only the feed starts anew.
        if (auto root = _root.lock()) WatchRootSize(*root);
        // The plot, slips and subscriptions in _wiring survived OnDisable. Running Bind again
        // would build a second pair of slips and wire the buttons twice.
        if (_motion) _motion->ResolveWhenReady([this] { StartFeed(); });
        return;
    }
    std::shared_ptr<Platform::Host::DocumentView> view = _givenView;
    if (!view) view = GameObject().GetComponent<Platform::Host::DocumentView>();
    const std::shared_ptr<Platform::Ui::TemplateContainer> documentRoot = view ? view->Root() : nullptr;
    // Leaves _bound false, so the next enable tries the whole binding again.
    if (!documentRoot) {
        Platform::Log::Error(NoLayoutError);
        return;
    }
    // Kept apart from _root because OpenFairness looks for a button in the whole document, not
    // just under "crash-root".
    _documentRoot = documentRoot;
    Element* root = documentRoot->Q<Element>("crash-root");
    if (root == nullptr) root = documentRoot.get();
    _root = root->Self();
    WatchRootSize(*root);

    // Both must exist before Bind, which raises the panel's placeholders and then renders the
    // history, where the panel is asked whether its placeholder is showing.
    _plot = std::make_unique<CrashPlotOverlay>(root);
    _bets = std::make_unique<CrashBetsPanel>(root, _context.Amounts());
    Bind(*root);
    _plot->BuildScene();
    _plot->BuildCurve();
    _plot->BuildGrid();

    _motion = std::make_shared<Client::Feel::MotionTokens>(root);
    _ladder = std::make_unique<Client::Feel::CelebrationLadder>(Named("sparks"), Named("wash"), _motion);
    _ladder->PlayThrough(_context.Feedback);
    _plot->SetMotion(_motion);
    _bets->SetMotion(_motion);

    // The binding outlives nothing: it ends when the root leaves its panel, with the screen.
    _creditsBound = _context.Demo != nullptr &&
                    _context.Demo->BindCredits(root, [this](const std::optional<Decimal>& credits) {
                        if (credits)
                            SetBalance(*credits);
                        else
                            ShowBalanceUnknown();
                    });

    _context.Feel().ArmOnFirstGesture(root);
    _plot->SetReducedMotion(false);
    _bound = true;
    // Waiting for the tokens means that round events cannot arrive before the durations SetReadout
    // takes from _motion are resolved.
    _motion->ResolveWhenReady([this] {
        if (_plot) _plot->DressControls();
        StartFeed();
    });
}

// The sound loop is stopped here because the tick that tunes it is about to go. _bound, the phase
// and the last readout are left as they are.
void CrashScreen::OnDisable()
{
    _context.Feel().StopLoop();
    if (auto root = _root.lock(); root != nullptr && _geometryCallback != 0) {
        root->UnregisterCallback(_geometryCallback);
        // Zero means "not registered"; without this reset WatchRootSize would return early on the
        // next enable and width changes would go unheard.
        _geometryCallback = 0;
    }
    StopFeed();
}

void CrashScreen::WatchRootSize(Element& root)
{
    if (_geometryCallback != 0) return;
    _geometryCallback = root.RegisterCallback<Platform::Ui::GeometryChangedEvent>(
        [this](Platform::Ui::GeometryChangedEvent& e) {
            if (_plot) _plot->OnRootGeometryChanged(e.NewRect.Width);
        });
}

// Handlers go before Unsubscribe, so anything the feed raises while closing no longer reaches the
// screen. Clearing _feedSource last is what lets StartFeed run again, since it refuses while a
// feed is held.
void CrashScreen::StopFeed()
{
    if (_tick) {
        _tick->Pause();
        _tick->Cancel();
        _tick.reset();
    }
    _feedHandlers.clear();
    if (_feedSource) _feedSource->Unsubscribe();
    _feedSource.reset();
}

void CrashScreen::Bind(Element& root)
{
    // A missing element becomes an empty weak pointer, and the methods that use it skip their work
    // when the lock fails. That makes most of the layout's parts optional.
    const auto weak = [&](std::string_view name) -> std::weak_ptr<Element> {
        Element* e = root.Q<Element>(name);
        return e != nullptr ? e->Self() : std::shared_ptr<Element>{};
    };
    // Q<Label> has already matched the type, so the static cast needs no further check.
    const auto weakLabel = [&](std::string_view name) -> std::weak_ptr<Label> {
        Label* e = root.Q<Label>(name);
        return e != nullptr ? std::static_pointer_cast<Label>(e->Self()) : std::shared_ptr<Label>{};
    };
    // The one element the screen refuses to do without. Throwing here leaves OnEnable before
    // _bound is set.
    _mult = weak("mult");
    if (_mult.expired())
        throw Platform::ArgumentException("the crash layout has no \"mult\" element", "mult");
    _multValue = weakLabel("mult-value");
    _status = weakLabel("status");
    _livePip = weak("live-pip");
    _verdict = weak("verdict");
    _verdictGlyph = weakLabel("verdict-glyph");
    _verdictLabel = weakLabel("verdict-label");
    // The verdict is optional as a whole but not in part: a layout without "verdict" passes, while
    // one with "verdict" and only a glyph throws and names "verdict-label".
    if (!_verdict.expired() && (_verdictGlyph.expired() || _verdictLabel.expired()))
        throw Platform::ArgumentException("the crash verdict needs \"verdict-glyph\" and \"verdict-label\"",
                                          _verdictGlyph.expired() ? "verdict-glyph" : "verdict-label");
    _countdownBar = weak("countdown-bar");
    _countdownLabel = weakLabel("countdown-label");
    _history = weak("history");
    _historyChips = weak("history-chips");
    _trend = weakLabel("trend");
    _roundIdLabel = weakLabel("round-id");
    _fairnessLine = weak("fairness-line");
    _fairnessLabel = weakLabel("fairness-label");
    _nudge = weak("nudge");
    _nudgeLabel = weakLabel("nudge-label");
    _balanceAmount = weakLabel("balance-amount");

    Slip::Bind(
        &root, "fairness-line", [this] { OpenFairness(); }, _wiring);
    Slip::Bind(
        &root, "nudge-dismiss", [this] { HideNudge(); }, _wiring);

    _a = std::make_unique<Slip>(*this, &root, "slip-a");
    _b = std::make_unique<Slip>(*this, &root, "slip-b");
    // The second slip is always built and merely hidden, because Tick and EnterRunning call both
    // slips without a null check.
    _b->SetVisible(false);
    // Must come before RenderContext, which leaves the history chips untouched while the panel's
    // placeholder is up.
    _bets->RaisePlaceholders();
    RenderContext();
    Slip::Bind(
        &root, "add-second-bet", [this] { ToggleSecondSlip(); }, _wiring);
}

void CrashScreen::StartFeed()
{
    // The motion callback can arrive after the screen was disabled, or when a feed already runs.
    // Either case ends here, so there is never a second set of handlers or a second tick.
    if (_feedSource || !IsActiveAndEnabled()) return;
    std::shared_ptr<ICrashFeed> feed = _services.MakeFeed ? _services.MakeFeed() : nullptr;
    auto root = _root.lock();
    // No feed is stored on this path, so the next enable makes another attempt.
    if (!feed || !root) {
        Platform::Log::Error(NoFeedError);
        SetStatus("NOT CONNECTED", "crash__status--loss");
        return;
    }
    // Stored before anything is subscribed, so a handler that runs during Subscribe already finds
    // the feed.
    _feedSource = feed;
    _feedHandlers.push_back(feed->RoundOpened().Subscribe([this](const RoundOpen& e) { OnRoundOpened(e); }));
    _feedHandlers.push_back(
        feed->RoundLockedEvent().Subscribe([this](const RoundLocked& e) { OnRoundLocked(e); }));
    _feedHandlers.push_back(
        feed->RoundDrawnEvent().Subscribe([this](const RoundDrawn& e) { OnRoundDrawn(e); }));
    _feedHandlers.push_back(
        feed->RoundSettledEvent().Subscribe([this](const RoundSettled& e) { OnRoundSettled(e); }));
    _feedHandlers.push_back(feed->BetsReset().Subscribe([this] { OnBetsReset(); }));
    _feedHandlers.push_back(
        feed->BetsRestored().Subscribe([this](const BetsSnapshot& e) { OnBetsRestored(e); }));
    _feedHandlers.push_back(
        feed->PeerBetPlaced().Subscribe([this](const PeerBet& e) { OnPeerBetPlaced(e); }));
    _feedHandlers.push_back(
        feed->PeerCashedOut().Subscribe([this](const PeerCashOut& e) { OnPeerCashedOut(e); }));
    _feedHandlers.push_back(
        feed->BalanceChanged().Subscribe([this](const std::string& b) { OnBalanceChanged(b); }));
    _feedHandlers.push_back(
        feed->MyBetSettled().Subscribe([this](const MyBetSettlement& s) { OnMyBetSettled(s); }));
    _feedHandlers.push_back(
        feed->RoundMissed().Subscribe([this](const std::string& id) { OnRoundMissed(id); }));
    _feedHandlers.push_back(
        feed->MyBetCashedOut().Subscribe([this](const MyBetSettlement& s) { OnMyBetCashedOut(s); }));
    _feedHandlers.push_back(feed->LinkChanged().Subscribe([this](bool up) { OnLinkChanged(up); }));
    // Called after every handler is attached; an event raised from within Subscribe would
    // otherwise be lost.
    feed->Subscribe();
    _tick = root->Schedule().Execute([this] { Tick(); }).Every(TickMs);
}

// --- the tick

void CrashScreen::Tick()
{
    if (!_feedSource) return;
    const int64_t now = _feedSource->ServerNowUnixMs();
    // The countdown runs on server time and comes before the stale check, so the bar keeps moving
    // while the link is down.
    UpdateCountdown(now);
    // Without the link the round may have crashed already: nothing moves on until it is heard.
    if (_stale) return;
    // The start of the flight is decided here by the clock: once server time reaches the announced
    // start, a locked round becomes a running one.
    if (_phase == CrashPhase::Locked && now >= _curveStartsAtUnixMs) EnterRunning();
    CrashCurveElement* curve = Curve();
    if (_phase != CrashPhase::Running) {
        // A broken curve is the picture of the last crash, so the plane is parked only when no
        // such picture is standing.
        if (curve != nullptr && !curve->IsBroken() && _plot) _plot->ParkPlane();
        return;
    }
    int64_t elapsed = now - _curveStartsAtUnixMs;
    // Server time can fall back behind the curve start when its estimate is corrected; the last
    // frame then stays up.
    if (elapsed < 0) return;
    // The multiplier never passes what the announced draw time shows, however late the event.
    const int64_t drawSpan = _drawsAtUnixMs - _curveStartsAtUnixMs;
    // With a start at 10000 and a draw at 15000, a tick at 15400 has elapsed 5400 and is held at
    // 5000. A draw time of 0 sets no cap.
    if (_drawsAtUnixMs > 0 && drawSpan >= 0 && elapsed > drawSpan) elapsed = drawSpan;
    const Decimal m = CrashCurve::MultiplierAt(static_cast<double>(elapsed));
    // Text, classes and slips are touched only when the multiplier changes, and the art and sound
    // only when its tier does, which keeps most of the work out of a 16 ms tick.
    if (m != _liveMultiplier) {
        _liveMultiplier = m;
        const HeatTier tier = MultiplierHeat::TierOf(m);
        if (tier != _liveTier) {
            _liveTier = tier;
            ApplyTierToArt(tier);
            _context.Feel().TuneLoop(LoopPitch(tier), LoopVolume(tier));
        }
        SetReadout(m, tier, false);
        _a->OnMultiplierTick(m);
        _b->OnMultiplierTick(m);
    }
    // Pushed even when the multiplier repeats, because elapsed time still moves the curve along.
    if (curve != nullptr) curve->Push(static_cast<float>(elapsed), m.ToDouble());
    ++_curveTicks;
    if (_plot) {
        if (auto* sky = _plot->Sky()) sky->MarkDirtyRepaint();
        if (auto* bezel = _plot->Bezel()) bezel->MarkDirtyRepaint();
        // The plane and grid come after Push, when the curve already holds this tick's point.
        _plot->RidePlane();
        _plot->UpdateGrid();
        SyncTargetMarker();
    }
}

// Sets the phase first, so that the panel and slips called further down already see a running
// round through Phase().
void CrashScreen::EnterRunning()
{
    _phase = CrashPhase::Running;
    if (auto mult = _mult.lock()) mult->RemoveClass(kIdle);
    SetLive(true);
    SetStatus("RIDING", "crash__status--pending");
    if (_plot) _plot->ForgetPlaneHead();
    _curveTicks = 0;
    // A curve that is still broken here means the previous round's verdict was never cleared, and
    // it would otherwise hang over the new flight.
    if (CrashCurveElement* curve = Curve(); curve != nullptr && curve->IsBroken()) ClearRoundVerdict();
    // Starts at the base pitch and volume; from here on Tick retunes the loop only when the tier
    // changes.
    _context.Feel().StartLoop(GameSound::Rising, kRisingPitch, LoopBaseVolume);
    if (_bets) {
        _bets->SetRunning(true);
        _bets->RenderBetCount();
    }
    _a->OnCurveStarted();
    _b->OnCurveStarted();
}

void CrashScreen::ApplyTierToArt(HeatTier tier)
{
    if (_plot) _plot->ApplyHeat(tier);
}

// Relies on the numeric order of HeatTier: a tier with value 2 plays at 1 + 0.18 * 2 = 1.36, and
// LoopVolume gives it 0.4 + 0.1 * 2 = 0.6. Reordering the enumerators would change the sound.
float CrashScreen::LoopPitch(HeatTier tier)
{
    return 1.0f + LoopPitchPerTier * static_cast<float>(tier);
}

float CrashScreen::LoopVolume(HeatTier tier)
{
    return LoopBaseVolume + LoopVolumePerTier * static_cast<float>(tier);
}

// Truncates instead of rounding. For 4321 ms, tenths is 43 and the whole seconds are 4, so the
// digit is 43 - 40 = 3 and the text says 4.3s. Anything under 100 ms shows 0.0s, and negative time
// counts as zero.
std::string CrashScreen::CountdownText(int64_t leftMs)
{
    const int64_t left = std::max<int64_t>(0, leftMs);
    const int64_t tenths = left / 100;
    return "BETS CLOSE IN " + std::to_string(left / 1000) + "." +
           std::to_string(tenths - (left / 1000) * 10) + "s";
}

void CrashScreen::UpdateCountdown(int64_t now)
{
    auto bar = _countdownBar.lock();
    if (!bar) return;
    const int64_t span = _phaseToUnixMs - _phaseFromUnixMs;
    // No phase window is set, or it is empty: the bar is emptied and the division below is
    // avoided.
    if (span < 1) {
        bar->Style().SetWidth(Platform::Ui::Length::Percent(0));
        return;
    }
    // The timestamps are subtracted as integers before the cast, since a float cannot hold a Unix
    // time in milliseconds exactly. With a window of 5000 ms and 1000 ms left, share is 0.2 and
    // the bar is 20 percent wide.
    const float share =
        std::clamp(static_cast<float>(_phaseToUnixMs - now) / static_cast<float>(span), 0.0f, 1.0f);
    bar->Style().SetWidth(Platform::Ui::Length::Percent(share * 100.0f));
    // The bar serves whatever phase has a window, but the "BETS CLOSE IN" text belongs to the open
    // phase alone.
    if (_phase != CrashPhase::Open) return;
    auto status = _status.lock();
    if (!status) return;
    const int64_t left = std::max<int64_t>(0, _phaseToUnixMs - now);
    // At 16 ms a tick, about six ticks fall within one tenth of a second; only the first of them
    // writes the label. The initial -1 matches no tenth, so the first write goes through.
    if (left / 100 == _lastCountdownTenths) return;
    _lastCountdownTenths = left / 100;
    status->SetText(CountdownText(left));
}

// --- readout, status, verdict, balance

void CrashScreen::SetReadout(const Decimal& multiplier, HeatTier tier, bool roll)
{
    if (auto value = _multValue.lock()) {
        // Made on first use, because it needs the label. It is handed a raw pointer, so it is used
        // only inside this block, where the label is locked.
        if (!_multTicker)
            _multTicker = std::make_unique<Client::Feel::NumberTicker>(
                value.get(), [](const Decimal& v) { return Money::ToMultiplier(v); });
        // Rolling suits single jumps. Tick passes false, as a roll restarted on every change would
        // trail behind the live value.
        if (roll)
            _multTicker->RollTo(multiplier, _motion ? _motion->FastMs() : 0.0f);
        else
            _multTicker->SetImmediate(multiplier);
        Client::Feel::ScreenDepth::Lit(value.get(), tier == HeatTier::High || tier == HeatTier::Max);
    }
    MultiplierHeat::ApplyTier(_mult.lock().get(), tier);
}

// An empty modifier leaves the label with none of the status classes, which is the neutral look.
void CrashScreen::SetStatus(std::string_view text, std::string_view modifier)
{
    auto status = _status.lock();
    if (!status) return;
    status->SetText(std::string(text));
    for (std::string_view c : kStatusClasses)
        status->RemoveClass(c);
    if (!modifier.empty()) status->AddClass(modifier);
}

void CrashScreen::SetLive(bool on)
{
    if (auto pip = _livePip.lock()) pip->EnableClass(kLive, on);
}

// Both outcome classes are removed first, so a win that follows a loss does not carry both. The
// texts are set before the shown class, so an old verdict does not flash up.
void CrashScreen::ShowVerdict(std::string_view glyph, std::string_view label, std::string_view modifier)
{
    auto verdict = _verdict.lock();
    if (!verdict) return;
    if (auto g = _verdictGlyph.lock()) g->SetText(std::string(glyph));
    if (auto l = _verdictLabel.lock()) l->SetText(std::string(label));
    verdict->RemoveClass(kVerdictWon);
    verdict->RemoveClass(kVerdictLost);
    if (!modifier.empty()) verdict->AddClass(modifier);
    verdict->AddClass(kShown);
}

void CrashScreen::HideVerdict()
{
    auto verdict = _verdict.lock();
    if (!verdict) return;
    verdict->RemoveClass(kShown);
    verdict->RemoveClass(kVerdictWon);
    verdict->RemoveClass(kVerdictLost);
}

// _balance keeps its last figure, so only _balanceKnown tells whether that figure still holds.
void CrashScreen::ShowBalanceUnknown()
{
    _balanceKnown = false;
    if (auto amount = _balanceAmount.lock()) amount->SetText(std::string(Money::kNoFigure));
    if (_a) _a->OnBalanceUnknown();
    if (_b) _b->OnBalanceUnknown();
}

// The figure is stored before the slips are told, so a slip that reads Balance() in response gets
// the new one.
void CrashScreen::SetBalance(const Decimal& value)
{
    _balance = value;
    _balanceKnown = true;
    if (auto amount = _balanceAmount.lock()) amount->SetText(_context.Amounts().BalanceFigure(value));
    if (_a) _a->OnBalance(value);
    if (_b) _b->OnBalance(value);
}

void CrashScreen::SetCountdownLabel(std::string_view text)
{
    if (auto label = _countdownLabel.lock()) label->SetText(std::string(text));
}

bool CrashScreen::InPlay() const
{
    return _phase == CrashPhase::Open || _phase == CrashPhase::Locked || _phase == CrashPhase::Running;
}

// Only the first slip's target is marked on the plot; the second slip's has no marker.
void CrashScreen::SyncTargetMarker()
{
    if (_plot && _a) _plot->SyncTargetMarker(_a->Target(), InPlay());
}

// Hiding keeps the slip object and its state. The caption is chosen after the flip, so it names
// what the next press will do.
void CrashScreen::ToggleSecondSlip()
{
    _b->SetVisible(!_b->Visible());
    Element* button = Named("add-second-bet");
    Label* caption = button != nullptr ? button->Q<Label>() : nullptr;
    if (caption != nullptr) caption->SetText(_b->Visible() ? "\u2212 remove second bet" : "+ second bet");
}

void CrashScreen::SyncGuestState()
{
    _a->RefreshFace();
    _b->RefreshFace();
}

// Acts on the first call only. The panel is told before RenderContext, because the history chips
// are drawn only when the panel reports no placeholder.
void CrashScreen::MarkConnected()
{
    if (_connected) return;
    _connected = true;
    if (_bets) _bets->MarkConnected();
    SyncGuestState();
    RenderContext();
}

} // namespace Casino::Games::Crash
