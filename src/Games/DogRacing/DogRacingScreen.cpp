/*
 * Runs the dog racing table by turning feed events into what the player sees. Attach finds the
 * layout's elements and starts the motion, whose callback Begin starts the tick and connects a
 * feed. From there a race moves through opened, locked, drawn and settled; the handlers set the
 * phase and restart or clear one shared clock, which Tick reads to move the bar and the pack. The
 * player's result comes separately and is held back while a reveal runs. Detach stops it for good,
 * and the _stopped flag makes the event handlers ignore what comes later.
 */
#include "Games/DogRacing/DogRacingScreen.h"

#include "Feel/Feedback/GameFeedback.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MotionTokens.h"
#include "Feel/Motion/MultiplierHeat.h"
#include "GameKit/Racing/Track/RaceSettlement.h"
#include "GameKit/Rounds/RoundText.h"
#include "Games/DogRacing/DrTexts.h"
#include "Games/DogRacing/LiveDogRacingFeed.h"
#include "Platform/Core/Log.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/ScrollView.h"
#include "Platform/Ui/Events/Events.h"
#include "Platform/Ui/Tree/Element.h"

#include <algorithm>
#include <utility>

namespace Casino::Games::DogRacing {

using Models::Money;
using Models::RoundPhase;
using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;

namespace {

// Indexed by SetPhase: 0 is open, 1 serves both locked and drawn, 2 is settled. A change of order
// here changes the look of the phases.
constexpr std::string_view kPhaseClasses[] = {"dr__phase-label--open", "dr__phase-label--locked",
                                              "dr__phase-label--settled"};
constexpr std::string_view kBarLocked = "dr__phase-bar--locked";
constexpr std::string_view kPhaseOffline = "dr__phase-label--offline";

// A missing text is passed on as no value and not as an empty string, so Money::FromServer can
// tell the two apart.
Money ReadMoney(const std::optional<std::string>& text)
{
    return Money::FromServer(text ? std::optional<std::string_view>(*text) : std::nullopt);
}

} // namespace

void DogRacingScreen::Install()
{
    DogRacingScreenComponent::Install();
}

DogRacingScreen::DogRacingScreen(FeedFactory feedFactory) : _feedFactory(std::move(feedFactory)) {}

DogRacingScreen::~DogRacingScreen()
{
    Detach();
}

Money DogRacingScreen::Stake() const
{
    // The rail owns the stake. Before Bind creates it, and after Detach releases it, the default
    // stake is reported.
    return _rail ? _rail->Stake() : Money(Platform::Decimal(DefaultStake));
}

std::string DogRacingScreen::Amount(const Money& amount) const
{
    return _context.Amounts().Amount(amount.Value());
}

// --- start-up and the feed's life

void DogRacingScreen::Attach(Element* documentRoot, Client::Framework::GameContext context)
{
    if (documentRoot == nullptr) {
        Platform::Log::Error("DogRacingScreen: needs its layout document " + std::string(kDocumentPath) +
                             " as its source.");
        return;
    }
    // Attaching twice is harmless to the first set-up, because a root already found ends the call.
    // _root is not cleared by Detach, so an ended screen cannot be attached again either.
    if (_root != nullptr) return;
    // The context must be stored before the flow is attached, as the flow is given _context and
    // not the moved-from parameter.
    _context = std::move(context);
    _flow = std::make_unique<RoundCards::RoundTableFlow>();
    _root = _flow->AttachUnder(*documentRoot, kRootName, _context);
    // Bind looks up the elements by name, so it has to come before the geometry callback below,
    // which tests _track.
    Bind();
    BuildTrack();
    if (_track != nullptr)
        _track->RegisterCallback<Platform::Ui::GeometryChangedEvent>(_life.Bind(
            [this](Platform::Ui::GeometryChangedEvent& event) { FitStage(event.NewRect.Height); }));
    BuildCard();
    DressControls();
    _context.Feel().ArmOnFirstGesture(_root);
    // Begin is reached through this callback. Binding it to _life makes it lead nowhere once
    // Detach has ended that life.
    _motion = _flow->StartMotion(_ladder, _context.Feedback, _life.Bind([this] { Begin(); }));
    SetReducedMotion(false);
}

void DogRacingScreen::Bind()
{
    Element* root = _root;
    _phaseBar = root->Q<Element>("phase-bar");
    _phaseLabel = root->Q<Label>("phase-label");
    _phaseClock = root->Q<Label>("phase-clock");
    _track = root->Q<Element>("track");
    _trackCaption = root->Q<Label>("track-caption");
    _marginLine = root->Q<Label>("margin-line");
    _sealedCard = root->Q<Element>("sealed-card");
    _sealedRound = root->Q<Label>("sealed-round");
    _sealedCommit = root->Q<Label>("sealed-commit");
    _photo = root->Q<Element>("photo");
    _photoFirst = root->Q<Label>("photo-first");
    _photoSecond = root->Q<Label>("photo-second");
    _trendsBox = root->Q<Element>("trends");
    _trendNote = root->Q<Label>("trend-note");
    _proofBox = root->Q<Element>("proof");
    _proofCount = root->Q<Label>("proof-count");
    _contextPanel = root->Q<Element>("context");
    _contextToggle = root->Q<Element>("context-toggle");
    _card = root->Q<Element>("card");
    _forecastRow = root->Q<Element>("forecast-row");
    _forecastLine = root->Q<Label>("forecast-line");
    _slipBox = root->Q<Element>("slip");
    _slipPanel = root->Q<Element>("slip-panel");
    _slipToggleLabel = root->Q<Label>("slip-toggle-label");
    _betlineTotal = root->Q<Label>("betline-total");
    _betlineError = root->Q<Label>("betline-error");

    // The slip still scrolls and springs back at its ends; just the bars are hidden.
    if (auto* scroll = root->Q<Platform::Ui::ScrollView>("slip-scroll")) {
        scroll->SetVerticalScrollerVisibility(Platform::Ui::ScrollerVisibility::Hidden);
        scroll->SetHorizontalScrollerVisibility(Platform::Ui::ScrollerVisibility::Hidden);
        scroll->SetElastic(true);
    }
    _flow->BindBalance(root->Q<Label>("balance-amount"));
    // Runs when the error line changes and lets its text decide whether it is visible, so an empty
    // error takes up no styled line.
    _flow->BindError(_betlineError, [this] {
        if (_betlineError == nullptr) return;
        if (_betlineError->Text().empty())
            _betlineError->RemoveClass("is-shown");
        else
            _betlineError->AddClass("is-shown");
    });
    _flow->SetPlaceWord("card");
    _banner = std::make_unique<RoundCards::ResultBanner>(root, "dr", _context.Amounts(),
                                                         RoundCards::ResultBanner::Kind::Lost);
    // The amount formatter is captured by value, so the slip's callback does not depend on this
    // screen's context.
    _slip = std::make_unique<Racing::RaceSlip>(
        root, Racing::RaceSlipRules{"dr", Racing::RaceSlipRules::WonBy::PayoutAboveStake,
                                    [amounts = _context.Amounts()](const Platform::Decimal& value) {
                                        return amounts.Amount(value);
                                    },
                                    SlipMax});
    _bed = std::make_unique<Racing::RaceFieldBed>(
        Racing::RaceFieldBedTuning{FieldBedPitchFloor, FieldBedPitchCeil, FieldBedVolumeFloor,
                                   FieldBedVolumeCeil, PawbeatVolume, StrideTicksPerBeat},
        _context.Feedback);
    RoundCards::StakeRailRules rules;
    rules.Presets = {10, 100, 500};
    rules.StakeCut = RoundCards::StakeRailRules::Cut::WholeHalf;
    // A stake change is felt, not heard.
    rules.TickVolume = 0.0f;
    // FIXME: the rail ends its "is-bumped" on the label's own scheduler, so a bump under way when
    // the screen stops still ends (harmless: the label lives with the document); the kit's rail
    // would need a lifetime for it.
    _rail = std::make_unique<RoundCards::StakeRail>(
        root, std::move(rules), [this] { return _flow ? static_cast<float>(_flow->FastMs()) : 1.0f; },
        _context.Feedback);

    BindMarketTab("tab-win", DrMarket::Win);
    BindMarketTab("tab-place", DrMarket::Place);
    BindMarketTab("tab-forecast", DrMarket::Forecast);
    if (auto* clear = root->Q<Button>("forecast-clear"))
        _uiHooks.push_back(clear->Clicked.Subscribe([this] {
            // Zero stands for no pick. Both places are cleared together, so a second pick cannot
            // be left without a first.
            _pickFirst = 0;
            _pickSecond = 0;
            RenderCard();
        }));
    if (auto* toggle = root->Q<Button>("slip-toggle"))
        _uiHooks.push_back(toggle->Clicked.Subscribe([this] { ToggleSlip(); }));
    // The handler reads _roundId at the moment of the click, so it opens the race then shown and
    // not the one at binding time.
    if (auto* sealed = root->Q<Button>("sealed-card"))
        _uiHooks.push_back(sealed->Clicked.Subscribe([this] { OpenFairness(_roundId); }));
    if (auto* verify = root->Q<Button>("result-verify"))
        _uiHooks.push_back(verify->Clicked.Subscribe([this] { OpenFairness(_roundId); }));
    if (auto* toggle = root->Q<Button>("context-toggle"))
        _uiHooks.push_back(toggle->Clicked.Subscribe([this] { ToggleContext(); }));
    // The panels are drawn once in their empty state here, before a feed exists, so the screen
    // does not wait for the first event to look right.
    SetMargin("");
    RenderProof();
    RenderSlipToggle();
    SetMarket(DrMarket::Win);
    RenderTrends();
    RenderBetline();
}

void DogRacingScreen::Begin()
{
    // Motion may report in after the screen was detached, when _flow is already gone.
    if (_stopped) return;
    // Unknown has no case of its own in SetPhase, so the label shows the idle word until the first
    // event arrives.
    SetPhase(RoundPhase::Unknown);
    _flow->StartTick(TickMs, [this] { Tick(); });
    // When credits are bound, they own the balance shown, and the balance figures in feed events
    // are passed over from then on.
    _creditsBound = _flow->BindCredits(_context.Demo.get());
    // Without a feed the screen stays up in its idle phase and the tick goes on; the log records
    // why no race appears.
    if (!ResolveFeed()) {
        Platform::Log::Warning(std::string(DrTexts::kNoTransportWarning));
        return;
    }
    WireFeed();
}

// Sources are tried in order: the feed already held, the injected factory, the live transport
// handed over, and last the context's own connection. A factory that returns null falls through to
// the next one.
bool DogRacingScreen::ResolveFeed()
{
    if (_feed) return true;
    if (_feedFactory) _feed = _feedFactory();
    if (!_feed && _liveApi && _liveSocket) _feed = std::make_shared<LiveDogRacingFeed>(_liveApi, _liveSocket);
    if (!_feed && _context.Api && _context.Socket)
        _feed = std::make_shared<LiveDogRacingFeed>(_context.Api, _context.Socket);
    return _feed != nullptr;
}

void DogRacingScreen::WireFeed()
{
    // The _wired flag keeps a second call from subscribing again, which would handle each event
    // twice.
    if (!_feed || _wired) return;
    IDogRacingFeed& feed = *_feed;
    _feedHooks.push_back(feed.Opened().Subscribe([this](const Rounds::RoundOpened& e) { OnOpened(e); }));
    _feedHooks.push_back(feed.LockedEvent().Subscribe([this](const Rounds::RoundLocked& e) { OnLocked(e); }));
    _feedHooks.push_back(feed.Drawn().Subscribe([this](const DrDrawn& e) { OnDrawn(e); }));
    _feedHooks.push_back(
        feed.SettledEvent().Subscribe([this](const Rounds::RoundSettled& e) { OnSettled(e); }));
    _feedHooks.push_back(
        feed.MyResult().Subscribe([this](const Rounds::MyRoundResult& r) { OnMyResult(r); }));
    _feedHooks.push_back(
        feed.BalanceMoved().Subscribe([this](const Rounds::BalanceChanged& e) { OnBalanceMoved(e); }));
    _feedHooks.push_back(feed.BetSeen().Subscribe([this](const DrBetSeen& bet) { OnBetSeen(bet); }));
    _feedHooks.push_back(feed.BetCountSeen().Subscribe([this](int32_t count) { OnBetCountSeen(count); }));
    _feedHooks.push_back(
        feed.FairnessSeen().Subscribe([this](const DrFairness& record) { OnFairnessSeen(record); }));
    _feedHooks.push_back(feed.LinkChanged().Subscribe([this](bool up) { OnLinkChanged(up); }));
    _wired = true;
    // The handlers are in place before the room is joined, so events sent in answer to joining are
    // not missed.
    feed.AttachRoom();
    feed.Subscribe();
    // A link that was down before the subscription sends no change, so the state is read once by
    // hand.
    if (!feed.LinkUp()) OnLinkChanged(false);
}

void DogRacingScreen::DetachFeed()
{
    if (_wired && _feed) {
        // The hooks go before the room is left, so an event set off by leaving finds no handler
        // here.
        _feedHooks.clear();
        _wired = false;
        _feed->DetachRoom();
        _feed->Unsubscribe();
    }
    // Also covers a feed that was resolved but not wired. Dropping the feed afterwards makes
    // ResolveFeed build a new one when it is next asked.
    _feedHooks.clear();
    _feed.reset();
}

void DogRacingScreen::UseLiveTransport(std::shared_ptr<Net::ApiClient> api,
                                       std::shared_ptr<Net::SocketClient> socket)
{
    // Both halves are needed; with one missing, the current feed stays as it is.
    if (!api || !socket) return;
    // The old feed is let go, as ResolveFeed would otherwise keep returning it ahead of the new
    // transport. A factory, where set, still comes before that transport.
    DetachFeed();
    _liveApi = std::move(api);
    _liveSocket = std::move(socket);
}

void DogRacingScreen::Detach()
{
    // Covers a screen that was not attached and a second call, which happens when the owner
    // detaches and the destructor follows.
    if (_root == nullptr || _stopped) return;
    // Set first, so an event that arrives while the parts below are taken down is already ignored.
    _stopped = true;
    if (_bed) _bed->Stop();
    // The flow goes first: its tick, its reveal steps and its error clearing end with it.
    _flow.reset();
    // The rail's bump ends with the rail.
    _rail.reset();
    // Comes while _feed is still held, since leaving the room needs it.
    DetachFeed();
    _uiHooks.clear();
    _trendHooks.clear();
    // Every answer still on its way reaches nothing now.
    _life.End();
}

// --- the phase and the tick

void DogRacingScreen::SetPhase(RoundPhase phase)
{
    _phase = phase;
    // Idle is the starting word and the class starts empty, so a phase without a case shows a
    // plain idle label.
    std::string_view word = DrTexts::kPhaseIdle;
    std::string_view cls;
    switch (phase) {
    case RoundPhase::Open:
        word = DrTexts::kPhaseOpen;
        cls = kPhaseClasses[0];
        break;
    case RoundPhase::Locked:
        word = DrTexts::kPhaseLocked;
        cls = kPhaseClasses[1];
        break;
    case RoundPhase::Drawn:
        word = DrTexts::kPhaseDrawn;
        cls = kPhaseClasses[1];
        break;
    case RoundPhase::Settled:
        word = DrTexts::kPhaseSettled;
        cls = kPhaseClasses[2];
        break;
    default:
        break;
    }
    if (_phaseLabel != nullptr) {
        // The label may carry the class of the last phase or of a dropped link, so they are
        // cleared before the new one is added.
        for (std::string_view each : kPhaseClasses)
            _phaseLabel->RemoveClass(each);
        _phaseLabel->RemoveClass(kPhaseOffline);
        _phaseLabel->SetText(std::string(word));
        if (!cls.empty()) _phaseLabel->AddClass(cls);
    }
    // A phase can change while the link is marked down. The phase is still recorded, but the label
    // goes back to the offline wording.
    if (!_linkUp) ShowLinkDown();
    RenderCard();
    if (_phaseBar != nullptr) {
        // Open is the one phase in which the bar counts down to the end of betting; the others
        // share the locked look.
        if (phase == RoundPhase::Open)
            _phaseBar->RemoveClass(kBarLocked);
        else
            _phaseBar->AddClass(kBarLocked);
    }
}

void DogRacingScreen::Tick()
{
    if (_phaseBar == nullptr) return;
    // No countdown runs on a dropped link: the phase line says the link is down instead.
    if (!_linkUp) {
        _phaseBar->Style().SetWidth(Platform::Ui::Length::Percent(0));
        if (_phaseClock != nullptr) _phaseClock->SetText("");
        return;
    }
    const bool running = _clock.IsRunning();
    // Held to 0..1, so the bar cannot pass its ends and the pack receives a usable share.
    const double p = std::clamp(static_cast<double>(_clock.Progress01()), 0.0, 1.0);
    if (running) {
        // The bar shows the time left, not the time gone: a progress of 0.25 gives a width of 75
        // percent.
        _phaseBar->Style().SetWidth(Platform::Ui::Length::Percent(static_cast<float>((1 - p) * 100)));
        if (_phaseClock != nullptr)
            _phaseClock->SetText(Rounds::RoundText::Int(_clock.RemainingSeconds()) + "s");
    } else {
        _phaseBar->Style().SetWidth(Platform::Ui::Length::Percent(0));
        if (_phaseClock != nullptr) _phaseClock->SetText("");
    }
    // The pack runs on the same progress as the bar, so dogs and countdown stay in step. A lock
    // without a draw time has no running clock and leaves the pack where OnLocked put it.
    if (_phase == RoundPhase::Locked && running) RunningStep(p);
}

// --- round events

void DogRacingScreen::OnOpened(const Rounds::RoundOpened& e)
{
    if (_stopped) return;
    AdoptLimits(e.MinStake, e.MaxStake);
    // Clears the last race before the phase changes, because SetPhase draws the card and would
    // otherwise draw it with the old stakes and slip.
    StartRace(e.RoundId);
    _clock.Start(e.LocksInMs);
    SetPhase(RoundPhase::Open);
    if (_trackCaption != nullptr) _trackCaption->SetText(std::string(DrTexts::kCaptionTraps));
    SetMargin("");
    if (_sealedCard != nullptr) _sealedCard->RemoveClass("is-shown");
    if (_photo != nullptr) _photo->RemoveClass("is-shown");
    RenderCard();
}

void DogRacingScreen::StartRace(int64_t roundId)
{
    // Drops what belongs to the race before: totals, outcome, slip, bet list and banner. It serves
    // both an opening and a lock whose opening was not seen, so anything kept per race has to be
    // reset here.
    _roundTotal = Money();
    _roundId = roundId;
    // Answers are booked against the race shown.
    _flow->ResyncRound(_roundId);
    ++_revealGen;
    _outcome = DrOutcome{};
    // A result held for the last race is given up together with its reveal, so it cannot be
    // presented over the new race.
    _revealRunning = false;
    _haveHeldResult = false;
    _quietRun = false;
    _stakedByTrap.clear();
    _proof.clear();
    _betCount = 0;
    ClearSlip();
    _banner->Hide();
    ResetTrack();
    ClearError();
    RenderBetline();
    RenderProof();
}

void DogRacingScreen::OnLocked(const Rounds::RoundLocked& e)
{
    if (_stopped) return;
    // A race whose opening never reached the screen (joined part-way, or opened while the link
    // was down) is the race shown from its lock: its number and commitment go on the sealed card.
    if (e.RoundId > _roundId) StartRace(e.RoundId);
    _quietRun = false;
    // A draw time of 0 or less means no countdown. The clock is cleared so that the betting
    // countdown does not run on into the race.
    if (e.DrawsInMs > 0)
        _clock.Start(e.DrawsInMs);
    else
        _clock.Clear();
    SetPhase(RoundPhase::Locked);
    if (_trackCaption != nullptr) _trackCaption->SetText(std::string(DrTexts::kCaptionRunning));
    SetMargin("");
    if (_track != nullptr) {
        _track->AddClass("is-running");
        _track->RemoveClass("is-finishing");
    }
    // Puts the pack back at its starting place; Tick moves it from there.
    SetPackPosition(PackFromPercent);
    ShowSealedCard();
    _bed->Start();
}

void DogRacingScreen::OnDrawn(const DrDrawn& e)
{
    if (_stopped) return;
    // Stored before anything is drawn, since MarkRunnersFromOutcome and the reveal work from
    // _outcome and not from the event.
    _outcome = e.Outcome;
    // Ends the countdown and with it the running steps, so Tick no longer moves the pack while the
    // finish is shown.
    _clock.Clear();
    SetPhase(RoundPhase::Drawn);
    if (_track != nullptr) _track->RemoveClass("is-running");
    if (_sealedCard != nullptr) _sealedCard->RemoveClass("is-shown");
    // An outcome flagged as immediate has its order put up at once, with no reveal.
    if (e.Immediate) {
        ShowOrderImmediately(_outcome);
        return;
    }
    StartReveal();
}

void DogRacingScreen::OnSettled(const Rounds::RoundSettled& e)
{
    if (_stopped) return;
    // The clock is used again, now for the wait until the next race.
    _clock.Start(e.NextRoundInMs);
    SetPhase(RoundPhase::Settled);
    if (e.BetCount > 0) {
        // The count does not go backwards: with 7 bets already counted, a settlement that reports
        // 5 leaves 7.
        _betCount = std::max(_betCount, e.BetCount);
        RenderProof();
    }
    // In demo play the result is asked for here, and the answer goes through OnMyResult like one
    // sent by the feed, so late and held results are treated the same.
    if (_context.OnDemo()) {
        _context.Demo->Refresh();
        if (_feed)
            _feed->FetchDemoSettlement(e.RoundId, _life.Bind([this](const Rounds::MyRoundResult& result) {
                if (!_stopped) OnMyResult(result);
            }));
    }
}

void DogRacingScreen::OnMyResult(const Rounds::MyRoundResult& result)
{
    if (_stopped) return;
    // With race 42 on screen, a result for race 41 is dropped, balance included. A round number of
    // 0 on either side means the order is not known, and the result is let through.
    if (_roundId > 0 && result.RoundId > 0 && result.RoundId < _roundId) return;
    if (!_creditsBound && result.Balance && !result.Balance->empty()) SetBalance(ReadMoney(result.Balance));
    // Showing the verdict now would give away the finish, so the result waits for the reveal to
    // end. One slot is enough: a later result replaces the one held.
    if (_revealRunning) {
        _heldResult = result;
        _haveHeldResult = true;
        return;
    }
    PresentSettlement(result);
}

void DogRacingScreen::OnBalanceMoved(const Rounds::BalanceChanged& e)
{
    // With credits bound, the balance comes from them, and a figure from the feed would overwrite
    // it.
    if (_stopped || _creditsBound) return;
    // An empty figure is an unknown balance: the one shown stays.
    if (e.Balance.empty()) return;
    SetBalance(ReadMoney(e.Balance));
}

void DogRacingScreen::OnLinkChanged(bool up)
{
    // A repeated report is ignored; otherwise a second "up" would empty the bet list again.
    if (_stopped || up == _linkUp) return;
    _linkUp = up;
    if (!up) {
        // Nothing more is heard of the race until the link is back: the run goes silent and the
        // countdown stops rather than sit at "0s".
        if (_bed) _bed->Stop();
        _quietRun = true;
        ShowLinkDown();
        // Runs at once so that the bar and the clock go blank together with the label, without
        // waiting for the next tick.
        Tick();
        return;
    }
    // The room's answer replays the race's bets: the list starts again from it.
    _proof.clear();
    RenderProof();
    // The phase has not changed, but its label was overwritten by the offline wording. Setting it
    // again brings back the word and the class and redraws the card.
    SetPhase(_phase);
    Tick();
}

void DogRacingScreen::ShowLinkDown()
{
    if (_phaseLabel == nullptr) return;
    // The phase classes give way to the offline one, so the label does not wear two states at a
    // time.
    for (std::string_view each : kPhaseClasses)
        _phaseLabel->RemoveClass(each);
    _phaseLabel->AddClass(kPhaseOffline);
    _phaseLabel->SetText(std::string(DrTexts::kPhaseLinkDown));
}

void DogRacingScreen::SetBalance(const Money& balance)
{
    // The flow is gone after Detach, and a late balance is then dropped.
    if (_flow) _flow->SetBalance(balance);
}

void DogRacingScreen::SetMargin(const std::string& text)
{
    if (_marginLine == nullptr) return;
    _marginLine->SetText(text);
    // The text itself decides whether the line is visible, so callers hide it by passing an empty
    // string.
    if (text.empty())
        _marginLine->RemoveClass("is-shown");
    else
        _marginLine->AddClass("is-shown");
}

void DogRacingScreen::SetReducedMotion(bool on)
{
    _reduced = on;
    if (_root == nullptr) return;
    if (on)
        _root->AddClass("reduce-motion");
    else
        _root->RemoveClass("reduce-motion");
}

void DogRacingScreen::FitStage(float trackHeight)
{
    // The lane list is tested because its size is the divisor below; a size change before
    // BuildTrack has filled it does nothing.
    if (_track == nullptr || _track->Parent() == nullptr || _lanes.empty()) return;
    Element* stage = _track->Parent();
    // What counts is the height of one lane, not of the track: 300 px over 6 lanes gives 50 px to
    // compare with RoomyLanePx.
    const bool roomy = trackHeight / static_cast<float>(_lanes.size()) >= RoomyLanePx;
    if (roomy)
        stage->AddClass(RoomyClass);
    else
        stage->RemoveClass(RoomyClass);
}

void DogRacingScreen::ToggleContext()
{
    if (_contextPanel == nullptr) return;
    // The panel's class is the state itself, with no separate flag to fall out of step; the toggle
    // button is made to follow it.
    const bool shown = !_contextPanel->HasClass("is-shown");
    if (shown)
        _contextPanel->AddClass("is-shown");
    else
        _contextPanel->RemoveClass("is-shown");
    if (_contextToggle != nullptr) {
        if (shown)
            _contextToggle->AddClass("is-open");
        else
            _contextToggle->RemoveClass("is-open");
    }
    _context.Feel().LightPulse();
}

void DogRacingScreen::MarkRunnersFromOutcome()
{
    if (!_outcome.IsPresent) return;
    // The position in the order decides the mark: index 0 has won, index 1 is placed, and from
    // index 2 on the dogs are beaten. The three classes are set or cleared together, so a mark
    // from an earlier order does not linger.
    for (std::size_t i = 0; i < _outcome.Order.size(); ++i) {
        const auto it = _runners.find(_outcome.Order[i]);
        // A number in the order without a runner on screen is skipped, and the others keep their
        // places.
        if (it == _runners.end()) continue;
        it->second.SetClass("is-won", i == 0);
        it->second.SetClass("is-placed", i == 1);
        it->second.SetClass("is-beaten", i >= 2);
    }
}

void DogRacingScreen::PresentSettlement(const Rounds::MyRoundResult& result)
{
    // A player without bets in this race gets no banner and no celebration, just a fresh bet line.
    if (result.Bets.empty()) {
        RenderBetline();
        return;
    }
    std::vector<Racing::RaceSettledRow> rows;
    rows.reserve(result.Bets.size());
    for (const Rounds::MyBet& bet : result.Bets)
        rows.push_back({bet.BetId, Money::FromServer(bet.Stake), Money::FromServer(bet.Payout),
                        Money::FromServer(bet.Multiplier).Value(), false});
    // The slip is settled first because its sum is what the banner and the ladder show. The bet
    // line comes last, so it is drawn from the settled slip.
    const Racing::RaceSettledSum sum = Racing::SettleRows(*_slip, rows);
    MarkRunnersFromOutcome();
    Racing::ShowRaceResult(sum, {*_banner, _ladder.get(), _context.Feel(), _context.Demo.get()});
    RenderBetline();
}

} // namespace Casino::Games::DogRacing
